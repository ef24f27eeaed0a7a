#include "dialog/widgets/grade_records.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kNormalClasses = 15;
constexpr int kLightClasses = 11;
constexpr double kNormalDensity = 2200;

// DIN 1045-1, Table 9: fck in N/mm² and the parabola-rectangle values.
struct ConcreteClass {
    const char *name;
    const char *lightName;
    double fck;
    double eps_c2_permille, eps_c2u_permille, n;
};
constexpr ConcreteClass kClasses[kNormalClasses] = {
    {"C12/15", "LC12/13", 12, -2.0, -3.5, 2.0},   {"C16/20", "LC16/18", 16, -2.0, -3.5, 2.0},
    {"C20/25", "LC20/22", 20, -2.0, -3.5, 2.0},   {"C25/30", "LC25/28", 25, -2.0, -3.5, 2.0},
    {"C30/37", "LC30/33", 30, -2.0, -3.5, 2.0},   {"C35/45", "LC35/38", 35, -2.0, -3.5, 2.0},
    {"C40/50", "LC40/44", 40, -2.0, -3.5, 2.0},   {"C45/55", "LC45/50", 45, -2.0, -3.5, 2.0},
    {"C50/60", "LC50/55", 50, -2.0, -3.5, 2.0},   {"C55/67", "LC55/60", 55, -2.03, -3.1, 2.0},
    {"C60/75", "LC60/66", 60, -2.06, -2.7, 1.9},  {"C70/85", nullptr, 70, -2.1, -2.5, 1.8},
    {"C80/95", nullptr, 80, -2.14, -2.4, 1.7},    {"C90/105", nullptr, 90, -2.17, -2.3, 1.6},
    {"C100/115", nullptr, 100, -2.2, -2.2, 1.55},
};

// EN 1992-1-1, Annex C, Table C.1 (DIN 1045-1 BSt 500 S (A) and (B)).
struct SteelClass {
    const char *name;
    double fyk_MPa, k, eps_uk;
};
constexpr SteelClass kSteels[2] = {{"BSt 500 (A)", 500, 1.05, 0.025}, {"BSt 500 (B)", 500, 1.08, 0.050}};
constexpr double kEs = 200000000; // kN/m²

} // namespace

double Get_Ecm_DIN1045_1(double fck) {
    const double fcm = fck / 1000 + 8; // N/mm²
    const double alpha = fck < 80000 ? 0.8 + fcm / 440 : 1.0;
    return 9500000 * std::cbrt(fcm) * alpha;
}

void Init_Concrete_Grade_Record(ConcreteGradeRecord *r, int classIndex, int lightweight, double density) {
    if (!r) return;
    r->lightweight = lightweight;
    r->density = lightweight ? density : kNormalDensity;
    if (classIndex < 0 || classIndex >= kNormalClasses || (lightweight && classIndex >= kLightClasses))
        return;
    const ConcreteClass &c = kClasses[classIndex];
    std::snprintf(r->name, sizeof r->name, "%s", lightweight ? c.lightName : c.name);
    r->fck = c.fck * 1000;
    r->factor = lightweight ? 0.8 : 0.85;
    r->eps_c2 = c.eps_c2_permille / 1000;
    r->eps_cu2 = c.eps_c2u_permille / 1000;
    r->n = c.n;
    r->modulusAutomatic = 1;
    r->Ecm = Get_Ecm_DIN1045_1(r->fck);
    if (lightweight) {
        // DIN 1045-1, 9.1.7: E_lcm = eta_E * E_cm with eta_E = (rho / 2200)².
        const double etaE = (r->density / kNormalDensity) * (r->density / kNormalDensity);
        r->Ecm *= etaE;
    }
}

void Init_Steel_Grade_Record(SteelGradeRecord *r, int index) {
    if (!r || index < 0 || index > 1) return;
    const SteelClass &s = kSteels[index];
    std::snprintf(r->name, sizeof r->name, "%s", s.name);
    r->fyk = s.fyk_MPa * 1000;
    r->ftk = r->fyk * s.k;
    r->eps_uk = s.eps_uk;
    r->Es = kEs;
}
