// Sections of the bending tests in kernel units, filled by hand so that every
// value the hand calculations use is visible: C30/37 with alpha_cc 0.85
// (f_cd = 0.85*30/1.5 = 17 N/mm2), parabola-rectangle law (eps_c2 -2 per
// mille, eps_cu2 -3.5, n = 2); B500 with f_yd = 500/1.15, the rising top
// branch to k*f_yd = 525/1.15 at eps_ud = 25 per mille, E_s = 200000 N/mm2.
#pragma once

#include "material/stbmat.h"
#include "section/section_model.h"

#include <cmath>

namespace kvo::test {

inline constexpr double kFcd = 17000.0;         // kN/m2
inline constexpr double kFyd = 500000.0 / 1.15; // kN/m2
inline constexpr double kFtd = 525000.0 / 1.15; // kN/m2
inline constexpr double kEs = 2.0e8;            // kN/m2
inline constexpr double kEpsYd = kFyd / kEs;    // 2.174 per mille
inline constexpr double kEpsUd = 0.025;

inline SteelLaw B500_Law() {
    SteelLaw law{};
    law.fy = law.fyC = kFyd;
    law.k = law.kC = 1.05;
    law.epsU = law.epsUC = kEpsUd;
    law.epsXiLimit = kEpsYd;
    law.Es = law.EsC = kEs;
    return law;
}

// Stress of the bilinear B500 law with its rising branch (kN/m2), |eps| >= 0.
inline double B500_Stress(double eps) {
    const double e = std::fabs(eps);
    const double s = e <= kEpsYd ? e * kEs : kFyd + (kFtd - kFyd) * (e - kEpsYd) / (kEpsUd - kEpsYd);
    return eps < 0.0 ? -s : s;
}

// b x h rectangle, layers at d1 from both edges, reference axis at h/2, no
// own layers.
inline CrossSection Rectangle_Section(double b, double h, double d1) {
    CrossSection s{};
    Init_Section_Defaults(&s);
    s.stripCount = 1;
    s.height = h;
    s.stripTop[0] = 0.0;
    s.stripBottom[0] = h;
    s.widthTop[0] = s.widthBottom[0] = s.widthBase[0] = b;
    s.widthSlope[0] = 0.0;
    s.referenceDepth = h / 2.0;
    s.topLayerDepth = d1;
    s.bottomLayerDepth = h - d1;
    s.concrete.fc = kFcd;
    for (SteelLaw &law : s.steel)
        law = B500_Law();
    s.layerCount = 0;
    return s;
}

// Parabola-rectangle stress block of a rectangular compression zone with the
// edge strain ec (per mille, magnitude): fullness alpha_R and the depth of
// its resultant k_a (as fractions of x).
inline void Stress_Block(double ec, double *alphaR, double *ka) {
    if (ec <= 2.0) {
        *alphaR = ec / 2.0 - ec * ec / 12.0;
        *ka = (8.0 - ec) / (4.0 * (6.0 - ec));
    } else {
        *alphaR = 1.0 - 2.0 / (3.0 * ec);
        *ka = (ec * (3.0 * ec - 4.0) + 2.0) / (2.0 * ec * (3.0 * ec - 2.0));
    }
}

// Moment resistance of a b x h rectangle with As at depth d in pure bending,
// by hand with the parabola-rectangle block (Stress_Block). Domain 3: the
// edge at -3.5 per mille, alpha_R = 17/21, k_a = 99/238, the steel force
// As*sigma_s(eps_s), eps_s = 3.5 (1 - xi)/xi on the rising B500 branch;
// alpha_R b xi d fcd = As sigma_s by fixed-point iteration on xi. When that
// gives eps_s > 25 per mille, domain 2: the steel at eps_ud (f_td) and the
// edge strain ec by bisection on alpha_R(ec) b xi d fcd = As f_td with
// xi = ec/(ec + 25). M_Rd = As sigma_s d (1 - k_a xi).
inline double Moment_Resistance(double b, double d, double As) {
    double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    double xi = 0.2;
    for (int i = 0; i < 200; ++i)
        xi = As * B500_Stress(0.0035 * (1.0 - xi) / xi) / (alphaR * b * d * kFcd);
    double epsS = 0.0035 * (1.0 - xi) / xi;
    if (epsS > kEpsUd) {
        double lo = 0.0, hi = 3.5;
        for (int i = 0; i < 200; ++i) {
            const double ec = (lo + hi) / 2.0;
            Stress_Block(ec, &alphaR, &ka);
            xi = ec / (ec + 25.0);
            (alphaR * xi * b * d * kFcd < As * kFtd ? lo : hi) = ec;
        }
        epsS = kEpsUd;
    }
    return As * B500_Stress(epsS) * d * (1.0 - ka * xi);
}

// Resultants of a b x h rectangle with the layers at d1 from both edges for
// the plane epsTop..epsBottom whose neutral axis lies inside the section, by
// hand: the parabola-rectangle block over x = h*|eps_top|/(|eps_top| +
// eps_bottom) and the B500 law at the layers; M about h/2.
inline void Hand_Resultants(double b, double h, double d1, double aTop, double aBottom, double epsTop,
                            double epsBottom, double *N, double *M) {
    const double ec = -epsTop * 1000.0;
    const double x = h * -epsTop / (epsBottom - epsTop);
    double alphaR, ka;
    Stress_Block(ec, &alphaR, &ka);
    const double Fc = alphaR * b * x * kFcd;
    const double sTop = B500_Stress(epsTop + (epsBottom - epsTop) * d1 / h);
    const double sBottom = B500_Stress(epsTop + (epsBottom - epsTop) * (h - d1) / h);
    *N = -Fc + aTop * sTop + aBottom * sBottom;
    *M = Fc * (h / 2.0 - ka * x) - aTop * sTop * (h / 2.0 - d1) + aBottom * sBottom * (h / 2.0 - d1);
}

// A material set filled by hand for the builder: C30/37 and B500 in the
// set's units (N/mm2, per mille), the compression steel with f_yd 400.
struct ComponentSet {
    MaterialSet set{};
    ComponentSet() {
        Init_Material_Set(&set);
        Alloc_Material_Set(&set, 1, 2);
        ConcreteEntry &c = set.concretes[0];
        c.fcd = 17.0;
        c.epsCu2 = -3.5;
        c.epsC2 = -2.0;
        c.exponent = 2.0;
        c.initialStrain = 0.1;
        c.fctm = 2.9;
        c.tensionLimitStrain = 0.2;
        c.fctStrain = 0.1;
        c.lawKind = 0;
        SteelEntry *steel = set.steels;
        steel[0].fyd = 500.0 / 1.15;
        steel[0].ftd = 525.0 / 1.15;
        steel[0].epsUk = 25.0;
        steel[0].es = 200000.0;
        steel[0].epsLimit = 2.174;
        steel[1] = steel[0];
        steel[1].fyd = 400.0; // the compression steel differs
        steel[1].ftd = 400.0;
        set.netSection = 1;
    }
    ~ComponentSet() { Free_Material_Set(&set); }
};

} // namespace kvo::test
