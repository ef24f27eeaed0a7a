#include "kaldo_ec2/konsole/engine/column_corbel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/column_corbel_steps.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/outcome_127.h"
#include "material/detailing.h"
#include "material/stbmat.h"
#include "printlist/errorlist.h"
#include "section/bending_design.h"
#include "section/section_model.h"
#include "section/shear_resistance.h"

ColumnCorbelEngineInput columnCorbelInput{};

ColumnCorbelEngineInput *Clear_Column_Corbel_Input(ColumnCorbelEngineInput *record) {
    if (record) *record = ColumnCorbelEngineInput{};
    return record;
}

const char *Get_Column_Corbel_Method_Name(int methodType) {
    return Design_Method_Name(Find_Column_Method(methodType), "???");
}

namespace column_engine {
namespace {

// Old concrete grades B 15 .. B 55 (N/mm2): the shear limit tau_02 of
// E. Grasser's rule (the other old-grade limits are shared with the
// support-corbel engine).
constexpr double kTau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};

// ---- formulas (lengths m, forces kN, f_cd kN/m2, f_yd N/mm2) ----

// Reduced lever arm of the tie, z_0 = (1 - 0.4 utilisation) d (DAfStb Heft 399 and 600).
double Reduced_Lever_Arm(double utilisation, double d) { return (1.0 - 0.4 * utilisation) * d; }

// Strut factor of the node under the load for the EC 2-1-1 6.5 corbel model
// (in place of nu' of EN 1992-1-1, 6.5.2(2)): 0.55 + 0.4 a/h_k within 0.65 .. 0.95.
double Ec2_Corbel_Strut_Factor(double a, double hk) {
    const double term = 0.4 * a / hk;
    if (term < 0.1) return 0.65;
    if (term > 0.4) return 0.95;
    return 0.55 + term;
}

// Shift of the load line by H acting (delta h + d_1) above the tie: (H/F)(dh + d_1).
double Horizontal_Lever_Shift(double H, double F, double dh, double d1) {
    return F > 0.001 ? H / F * (dh + d1) : 0.0;
}

// ---- messages ----

std::array<char, 400> messageBuffer;

} // namespace

// ---- the design ----

// The materials (CorbelMaterialValues): f_cd in kN/m2 and N/mm2, the others N/mm2.
struct Engine : CorbelMaterialValues {
    ColumnCorbelEngineInput *r;
    std::FILE *file;
    const MaterialSet *set;
    int method;
    const DesignMethodRow *row; // null for a method type no row has
    bool indirect, beam;
    // factors of the standard family
    double ks, kc, eta, gammaSection, kStrut;
    // geometry (m) and forces (kN)
    double lk, hk, b, d1, e1, lp, bp, a, dh, d;
    double A, H, F, alpha;
    // the tie
    double z = 0.0;      // lever arm of the tie
    double ratio = 0.0;  // lever ratio of the tie, for the stirrup rules
    double x0 = 0.0;     // width of the compression node
    double shift = 0.0;  // delta a_H
    double lever = 0.0;  // a' or a_c
    double tau0 = 0.0;   // Heft 399, E. Grasser
    double vRdMax = 0.0; // Heft 600
    double ZA = 0.0, ZH = 0.0, Ash = 0.0;
    StrutTieLengths out; // m, to the record in cm at the end of the design
};

namespace {

void Clear_Results(ColumnCorbelEngineInput *r) {
    r->result = {};
    r->lengths = {};
    r->tieForceFromA = r->tieForceFromH = r->inclinedAngleDeg = r->strutAngle2Deg = r->strutStressLimit = 0.0;
}

// A failed design leaves its four areas at the failed mark.
int Close_Design(ColumnCorbelEngineInput *r, Outcome outcome) {
    StrutTieResults &res = r->result;
    return Close_Corbel_Design(outcome, &res,
                               {&res.requiredTieArea, &res.requiredSuspensionArea, &res.requiredInclinedArea,
                                &res.requiredStirrupArea});
}

void Set_Up(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const ConcreteEntry &c = g.set->concretes[0];
    const bool newStandards = g.set->newStandards != 0;
    g.ks = newStandards ? 1.0 : 1.75;
    g.kc = newStandards ? 1.0 : 2.1;
    g.eta = newStandards ? c.eta1 : 1.0;
    g.gammaSection = newStandards ? 1.0 : 0.0;
    g.kStrut = newStandards ? 0.75 : 0.8;
    Read_Corbel_Material_Values(*g.set, &g);

    g.lk = r->corbelLength * 0.01;
    g.hk = r->input.corbelHeight * 0.01;
    g.b = r->input.corbelWidth * 0.01;
    g.d1 = r->input.tieAxisDistance * 0.01;
    g.e1 = r->input.edgeDistance * 0.01;
    g.lp = r->input.bearingLength * 0.01;
    g.bp = r->input.bearingWidth * 0.01;
    g.a = r->input.loadDistance * 0.01;
    g.dh = r->input.horizontalForceHeight * 0.01;
    g.A = r->input.verticalForce;
    g.H = r->input.horizontalForce;
    g.method = r->methodType;
    g.indirect = r->loadTransfer == kColumnIndirectLoad;
    g.beam = r->loadTransfer == kColumnBeamCorbel;
    if (g.indirect) {
        // A hung-up load has neither H nor a bearing plate of its own.
        g.alpha = r->input.loadShare;
        g.H = g.dh = g.lp = g.bp = 0.0;
    } else {
        g.alpha = 1.0;
    }
    if (g.beam) {
        // A beam corbel is designed per metre run by EN 1992-1-1 6.5 only.
        g.method = Beam_Corbel_Method().columnType;
        r->methodType = g.method;
        r->methodName = Beam_Corbel_Method().name;
        g.b = g.bp = 1.0;
    }
    g.row = Find_Column_Method(g.method);
    g.F = g.alpha * g.A;
    g.d = g.hk - g.d1;
}

// 1 when an input is unusable; every fault gets its row.
int Check_Input(const Engine &g) {
    const ColumnCorbelEngineInput *r = g.r;
    int errors = 0;
    auto check = [&](bool failed, const char *text) {
        if (failed) errors += Write_Error_List_Row(g.file, 1, text);
    };
    if (g.indirect) {
        check(g.A < -0.001, " Vertikalkraft < 0 !");
        check(g.alpha > 1.001, " Verteilungszahl > 1 !");
        check(r->input.inclinedBarAngle < 0.001, " Neigungswinkel ¾ 0 !"_cp);
    } else {
        check(g.H < -0.001, " Horizontalkraft < 0 !");
        check(g.A < -0.001, " Vertikalkraft < 0 !");
    }
    check(r->corbelLength < 0.1, " Konsollänge ¾ 0 !"_cp);
    check(g.b < 0.001, " Konsolbreite ¾ 0 !"_cp);
    check(r->input.corbelHeight < 0.1, " Konsolhöhe ¾ 0 !"_cp);
    // Without a depth below the tie no strut-and-tie model exists.
    if (r->input.corbelHeight >= 0.1) check(g.d < 0.001, " Konsolhöhe zu klein !"_cp);
    return errors > 0 ? 1 : 0;
}

// The old grade of the shear tables. A C12/15 reaches the cube strength of
// B 15; a weaker concrete has no grade and the method cannot be used.
bool Find_Old_Grade(Engine &g) {
    if (!g.row || !g.row->oldGrades) return true;
    if (g.classIndex >= 0 && g.classIndex <= 4) return true;
    g.oldGrade = Get_Old_Concrete_Grade(g.fck);
    if (g.oldGrade < 0) {
        if (g.fck < 12.0 - 0.001) {
            Write_Corbel_Row(g.file, " Betongüte zu gering, Verfahren nicht anwendbar !"_cp);
            return false;
        }
        g.oldGrade = 0;
    }
    Write_Corbel_Note(g.file, " Betongüte geändert !"_cp);
    return true;
}

// The ratio row of F. Leonhardt, E. Grasser and Heft 399 (a/d) or Heft 600
// (a/h_k): too short below the lower limit, a cantilever above 1.
void Write_Ratio_Note(const Engine &g, const char *format, double length, double lowerLimit) {
    const double ratio = g.a / length;
    const char *suffix = nullptr;
    if (lowerLimit > 0.4 && ratio < 0.499)
        suffix = " < 0.5, Verfahren i.A. nicht zulässig !"_cp;
    else if (lowerLimit < 0.4 && ratio < 0.299)
        suffix = " < 0.3, Verfahren i.A. nicht zulässig !"_cp;
    else if (ratio > 1.001)
        suffix = " > 1.0, Kragarm !";
    if (suffix)
        Write_Corbel_Note(
            g.file, Format_Corbel_Ratio(format, Metres_To_Cm(g.a), Metres_To_Cm(length), ratio, suffix));
}

// Heft 399 and Heft 600: z_0 is capped at 2.5 a (a/z_0 >= 0.4). Returns
// false when the overloaded strut leaves no lever arm.
bool Cap_Reduced_Lever_Arm(Engine &g, double *z0, bool *capped) {
    *capped = false;
    if (*z0 < 0.001) {
        Write_Corbel_Row(g.file, " z0 ¾ 0.0, Verfahren nicht anwendbar !"_cp);
        return false;
    }
    if (g.a / *z0 < 0.399) {
        Write_Corbel_Note(g.file,
                          Format_Corbel_Ratio(" a/z0 = %.1lf/%.1lf = %.2lf", Metres_To_Cm(g.a),
                                              Metres_To_Cm(*z0), g.a / *z0, " < 0.4  ê  z0 = 2.5 a"_cp));
        *z0 = 2.5 * g.a;
        *capped = true;
    }
    return true;
}

// Where a tie method takes H.
enum class TieH {
    Above,         // (delta h + d_1) above the tie; the strut node takes no shift
    AboveNoted,    // the same, and a tie below 0.4 A is noted (the older methods)
    InTie,         // in the tie itself, the node shifted by delta a_H
    SectionDesign, // Z_H and A_s,h stand from the section design
};

// The tail of every tie method: the slenderness ratio the print shows with
// its lever arm, Z_H by where H acts and A_s,h from Z_A + Z_H.
Outcome Close_Tie(Engine &g, double slenderness, double slendernessLever, TieH h) {
    g.r->result.slendernessRatio = slenderness;
    g.out.ratioLeverArm = slendernessLever;
    switch (h) {
    case TieH::Above:
    case TieH::AboveNoted:
        g.ZH = g.H + g.H * (g.dh + g.d1) / g.z;
        if (h == TieH::AboveNoted && g.ZA + g.ZH < 0.4 * g.F - 0.001)
            Write_Corbel_Note(g.file, " Hinweis: Z < 0.4 A !");
        g.x0 = g.shift = 0.0;
        break;
    case TieH::InTie:
        g.ZH = g.H;
        break;
    case TieH::SectionDesign:
        return Outcome::Holds;
    }
    g.Ash = Get_Corbel_Steel_Area(g.ks, g.ZA + g.ZH, g.fyd);
    return Outcome::Holds;
}

} // namespace

Outcome Tie_Leonhardt(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    Write_Ratio_Note(g, " úa/dk = %.1lf/%.1lf = %.2lf"_cp, g.d, 0.5);
    g.z = 0.8 * g.d;
    // Strut force from the moment about the node over the strut's lever s.
    const double s = g.a * g.z / std::hypot(g.a, g.z);
    const double D = (g.H * (g.dh + g.d1) + g.a * g.F) / s;
    const double minB = g.kc * D / (0.95 * 0.3 * g.d * g.fcd);
    g.out.minStrutWidth = minB;
    if (Column_Strut_Width_Exceeded(Metres_To_Cm(minB), r->input.corbelWidth))
        Write_Corbel_Check(g.file, " Nachweis der Betondruckstrebe: min b > b !");
    g.ZA = g.F * g.a / g.z;
    g.ratio = g.a / g.z;
    return Close_Tie(g, g.a / g.d, g.z, TieH::AboveNoted);
}

Outcome Tie_Grasser(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const double ad = g.a / g.d;
    Write_Ratio_Note(g, " úa/dk = %.1lf/%.1lf = %.2lf"_cp, g.d, 0.3);
    g.z = ad >= 0.5 ? 0.85 * g.d : 1.7 * g.a;
    const int grade = g.oldGrade;
    const double tauZul = kOldGradeTau03[grade] + 0.5 * (kTau02[grade] - kOldGradeTau03[grade]) * ad;
    g.tau0 = 0.001 * g.F / (g.b * g.z);
    r->result.strutAction = g.tau0;
    r->result.strutLimit = tauZul;
    if (Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit))
        Write_Corbel_Check(g.file, " Nachweis der Querkraft: Í_0 > Í_zul !"_cp);
    g.ZA = g.F * g.a / g.z;
    g.ratio = g.a / g.z;
    return Close_Tie(g, ad, g.z, TieH::AboveNoted);
}

Outcome Tie_Heft399(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const double ad = g.a / g.d;
    Write_Ratio_Note(g, " úa/dk = %.1lf/%.1lf = %.2lf"_cp, g.d, 0.3);
    const double zV = ad >= 0.5 ? 0.9 * g.d : 1.8 * g.a;
    const double tau03 = kOldGradeTau03[g.oldGrade];
    g.tau0 = 0.001 * g.F / (g.b * zV);
    r->result.strutAction = g.tau0;
    r->result.strutLimit = tau03;
    if (Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit))
        Write_Corbel_Check(g.file, " Nachweis der Querkraft: Í_0 > Í_zul !"_cp);
    double z0 = Reduced_Lever_Arm(g.tau0 / tau03, g.d);
    bool capped = false;
    if (!Cap_Reduced_Lever_Arm(g, &z0, &capped)) return Outcome::Failed;
    g.z = z0;
    // F a/(2.5 a) = 0.4 F, also for a load at the face
    g.ZA = capped ? 0.4 * g.F : g.F * g.a / z0;
    g.ratio = g.a / z0;
    return Close_Tie(g, ad, zV, TieH::AboveNoted);
}

Outcome Tie_Heft600(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    Write_Ratio_Note(g, " úa/hk = %.1lf/%.1lf = %.2lf"_cp, g.hk, 0.3);
    // z = 0.9 d in the strut check.
    g.vRdMax = Get_Heft600_Strut_Resistance(Get_Heft600_Strut_Efficiency(g.fck), g.fcdN, g.b, 0.9 * g.d);
    const double vEd = g.F;
    r->result.strutAction = vEd;
    r->result.strutLimit = g.vRdMax;
    if (Column_Strut_Exceeded(r->result.strutAction, r->result.strutLimit))
        Write_Corbel_Check(g.file, " Nachweis der Querkraft: VEd > VRd,max !");
    double z0 = Reduced_Lever_Arm(vEd / g.vRdMax, g.d);
    bool capped = false;
    if (!Cap_Reduced_Lever_Arm(g, &z0, &capped)) return Outcome::Failed;
    g.z = z0;
    g.ZA = capped ? 0.4 * vEd : vEd * g.a / z0;
    g.ratio = g.a / z0;
    return Close_Tie(g, g.a / g.hk, 0.9 * g.d, TieH::Above);
}

namespace {

// A rectangle h_k x b with a bar layer d_1 from either face and the
// reference axis at mid-height (dimensions in cm), of the engine's set or
// another one.
int Build_Corbel_Section(const Engine &g, CrossSection *section, const MaterialSet *set = nullptr) {
    const ColumnCorbelEngineInput *r = g.r;
    return Build_Section_From_Component(section, 0, r->input.corbelHeight, Metres_To_Cm(g.b), 0, 0, 0, 0,
                                        r->input.tieAxisDistance, r->input.tieAxisDistance,
                                        r->input.corbelHeight / 2.0, set ? set : g.set);
}

// The tie (the layer on the tensile face) and the compression
// reinforcement (on the compressed face) of a two-layer design, and the depth
// of the concrete resultant below the top face; whichever way the kernel
// names its layers, the strains tell the faces apart.
struct SectionTie {
    double tieArea;         // m2
    double compressionArea; // m2
    double resultantDepth;  // m below the top face
};

SectionTie Read_Section_Tie(const BendingDesignResult &result) {
    const bool topInTension = result.epsTop >= result.epsBottom;
    return SectionTie{topInTension ? result.areaTop : result.areaBottom,
                      topInTension ? result.areaBottom : result.areaTop, result.compressionDepth};
}

} // namespace

Outcome Tie_Heft430(Engine &g) {
    const char *const notApplicable = " Bemessung nicht möglich, Verfahren nicht anwendbar !"_cp;
    g.x0 = g.kc * g.F / (g.fcd * g.b);
    const double MF = (g.a + g.x0 / 2.0) * g.F;
    CrossSection section{};
    if (Build_Corbel_Section(g, &section) == 0) {
        Write_Corbel_Row(g.file, notApplicable);
        return Outcome::Failed;
    }
    BendingDesignResult result{};
    const double M = -((g.hk / 2.0 + g.dh) * g.H + MF);
    if (Design_Section_Bending_Axial(&section, g.H, M, g.gammaSection, 0, &result) != 0) {
        Write_Corbel_Row(g.file, notApplicable);
        return Outcome::Failed;
    }
    const SectionTie tie = Read_Section_Tie(result);
    if (tie.compressionArea > 1e-7) {
        std::snprintf(messageBuffer.data(), messageBuffer.size(),
                      " Achtung: Druckbewehrung (%.2lf cm²) in der Nase erforderlich !"_cp,
                      tie.compressionArea * 10000.0);
        Write_Corbel_Note(g.file, messageBuffer.data());
    }
    g.z = tie.resultantDepth - g.d1;
    const bool tooSmall = g.z < 0.001;
    if (tooSmall || g.z > 0.9 * g.d) {
        Write_Corbel_Note(g.file, tooSmall ? " aus Bemessung: z ¾ 0.0, wird zu 0.9 h gesetzt !"_cp
                                           : " aus Bemessung: z > 0.9 h, wird zu 0.9 h gesetzt !");
        g.z = 0.9 * g.d;
        g.ZA = MF / g.z;
        // The share of H with its lever stands beside Z_A, so that the
        // printed Z_A+H is the force of the area.
        g.ZH = g.H + g.H * (g.dh + g.d1) / g.z;
        g.Ash = Get_Corbel_Steel_Area(g.ks, g.ZH + g.ZA, g.fyd);
    } else {
        g.Ash = tie.tieArea * 10000.0;
        g.ZA = g.Ash * 0.1 * g.fyd / g.ks;
        g.ZH = 0.0;
    }
    const double al = g.a - g.lp / 2.0;
    const double ratio = al / g.z;
    if (ratio < 0.299)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(" al/z = %.1lf/%.1lf = %.2lf", Metres_To_Cm(al),
                                                      Metres_To_Cm(g.z), ratio,
                                                      " < 0.3, Verfahren i.A. nicht zulässig !"_cp));
    else if (ratio > 2.001)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(" al/z = %.1lf/%.1lf = %.2lf", Metres_To_Cm(al),
                                                      Metres_To_Cm(g.z), ratio, " > 2.0, Kragarm !"));
    g.ratio = g.a / g.z;
    return Close_Tie(g, ratio, g.z, TieH::SectionDesign);
}

namespace {

// K.-H. Reineck and EN 1992-1-1 6.5: the stress block x_c under the node
// at g.lever and the lever arm z = d - x_c/2. False when the block does not
// fit (the strut capacity is exceeded) or leaves no lever arm.
bool Stress_Block_Lever_Arm(Engine &g, double lambda, const char *ratioFormat, const char *noLeverArm) {
    double xc = 0.0;
    if (!Stress_Block_Depth(g.d, g.x0 * g.lever, &xc)) {
        Write_Corbel_Row(g.file, " Druckstrebentragfähigkeit überschritten, Verfahren nicht anwendbar !"_cp);
        return false;
    }
    g.out.compressionDepthFull = xc / lambda;
    g.out.compressionDepthLimit = 0.4 * g.d;
    g.out.effectiveDepth = g.d;
    if (Column_Compression_Depth_Exceeded(Metres_To_Cm(xc / lambda), Metres_To_Cm(g.d)))
        Write_Corbel_Check(g.file,
                           Format_Corbel_Ratio(ratioFormat, Metres_To_Cm(xc), Metres_To_Cm(lambda * g.d),
                                               xc / (lambda * g.d),
                                               " > 0.4  ê  Druckstrebentragfähigkeit überschritten !"_cp));
    g.out.compressionBlockDepth = xc;
    g.out.horizontalLeverShift = g.shift;
    g.z = g.d - xc / 2.0;
    if (g.z < 0.001) {
        Write_Corbel_Row(g.file, noLeverArm);
        return false;
    }
    return true;
}

} // namespace

Outcome Tie_Reineck(Engine &g) {
    // The node factor falls by 0.002 f_ck above C50/60 like the block's eta.
    const double k = g.fck > 50.001 ? 1.05 - 0.002 * g.fck : 0.95;
    const double lambda = Corbel_Block_Lambda(g.fck);
    g.x0 = g.F / (g.fcd * g.b * k);
    g.shift = Horizontal_Lever_Shift(g.H, g.F, g.dh, g.d1);
    g.lever = g.a + g.x0 / 2.0 + g.shift;
    if (!Stress_Block_Lever_Arm(g, lambda, " x/d = %.1lf/%.1lf = %.2lf",
                                " z ¾ 0.0, Verfahren nicht anwendbar !"_cp))
        return Outcome::Failed;
    g.ratio = g.lever / g.z;
    if (g.ratio > 2.001)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(" a'/z = %.1lf/%.1lf = %.2lf", Metres_To_Cm(g.lever),
                                                      Metres_To_Cm(g.z), g.ratio, " > 2.0, Kragarm !"));
    g.ZA = g.F * g.lever / g.z;
    return Close_Tie(g, g.ratio, g.z, TieH::InTie);
}

Outcome Tie_Ec2(Engine &g) {
    const double lambda = Corbel_Block_Lambda(g.fck);
    const double nu = Ec2_Corbel_Strut_Factor(g.a, g.hk);
    g.x0 = g.F / (g.fcd * g.b * nu);
    g.shift = Horizontal_Lever_Shift(g.H, g.F, g.dh, g.d1);
    g.lever = g.a + g.shift + (g.beam ? g.e1 : g.x0 / 2.0);
    if (!Stress_Block_Lever_Arm(g, lambda, " x/dk = %.1lf/%.1lf = %.2lf",
                                " zk ¾ 0.0, Verfahren nicht anwendbar !"_cp))
        return Outcome::Failed;
    if (g.beam) {
        if (g.z > 0.85 * g.d) {
            Write_Corbel_Note(g.file, " Trägerkonsole: z > 0.85 dk, wird zu 0.85 dk gesetzt !"_cp);
            g.z = 0.85 * g.d;
        }
        g.ratio = g.lever / g.z;
        if (g.ratio > 1.001)
            Write_Corbel_Note(g.file, Format_Corbel_Ratio(" ac/zk = %.1lf/%.1lf = %.2lf",
                                                          Metres_To_Cm(g.lever), Metres_To_Cm(g.z), g.ratio,
                                                          " > 1.0, i.A. nicht zulässig !"_cp));
    } else {
        g.ratio = g.lever / g.z;
        if (g.ratio > 2.001)
            Write_Corbel_Note(g.file,
                              Format_Corbel_Ratio(" av/zk = %.1lf/%.1lf = %.2lf", Metres_To_Cm(g.lever),
                                                  Metres_To_Cm(g.z), g.ratio, " > 2.0, Kragarm !"));
    }
    g.ZA = g.F * g.lever / g.z;
    return Close_Tie(g, g.ratio, g.z, TieH::InTie);
}

namespace {

Outcome Design_Tie(Engine &g) {
    if (!g.row) {
        Write_Corbel_Row(g.file, " Verfahren unbekannt !");
        return Outcome::Failed;
    }
    return g.row->column.tie.run(g);
}

// The tie at least the area for the cracking moment f_ctm b h_k^2/6, with the
// characteristic steel strength: designed on a copy of the set whose steels
// carry f_yk and f_tk, so the caller's set stays as it is.
Outcome Apply_Minimum_Tie(Engine &g) {
    MaterialSet characteristic{};
    Init_Material_Set(&characteristic);
    Copy_Material_Set(g.set, &characteristic);
    bool designed = Corbel_Material_Usable(&characteristic);
    if (designed) {
        const double gammaS = characteristic.gammaS;
        for (int i = 0; i < std::min(characteristic.steelCount, 2); ++i) {
            characteristic.steels[i].fyd *= gammaS;
            characteristic.steels[i].ftd *= gammaS;
        }
        characteristic.gammaS = 1.0;
        CrossSection section{};
        BendingDesignResult result{};
        const double M =
            -g.fctm * Metres_To_Cm(g.b) * g.r->input.corbelHeight * g.r->input.corbelHeight / 6000.0;
        designed = Build_Corbel_Section(g, &section, &characteristic) != 0 &&
                   Design_Section_Bending_Axial(&section, 0.0, M, g.gammaSection, 0, &result) == 0;
        if (designed) g.Ash = std::max(g.Ash, Read_Section_Tie(result).tieArea * 10000.0);
    }
    Free_Material_Set(&characteristic);
    if (!designed) {
        Write_Corbel_Row(g.file, " Bemessung nicht möglich !"_cp);
        return Outcome::Failed;
    }
    return Outcome::Holds;
}

void Set_Stirrups(ColumnCorbelEngineInput *r, const char *label, double area) {
    r->result.stirrupLabel = label;
    r->result.requiredStirrupArea = area;
}

} // namespace

// Heft 430: the splitting force of the strut, reduced by the concrete's
// tensile share V_c, and the strut stress in the node.
void Stirrups_Heft430(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const double F = g.F;
    const double Vc = 0.6 * g.fctm * 1000.0 * g.b * g.z;
    const double az = g.a / g.z;
    const bool slender = az >= 0.499;
    double Fw = 0.0, theta = 0.0, sigmaD = 0.0, angle = 0.0;
    if (F > 0.001) {
        if (slender) {
            // V_c above F carries the splitting alone: no stirrups.
            const double u = std::max(0.0, 1.0 - Vc / F);
            const double t = az * az * u * u;
            Fw = t * F;
            const double ZA = std::max(0.001, g.ZA * (1.0 - t / 2.0));
            theta = std::max(0.001, std::atan(F / ZA));
            sigmaD = F / (std::sin(theta) * g.b * (2.0 * g.d1 * std::cos(theta) + g.x0 * std::sin(theta)));
            angle = std::atan(u);
        } else {
            const double ax = g.a + g.x0 / 2.0;
            const double e = g.z - g.d1 - g.x0 * ax / (2.0 * g.z);
            const double t = std::tan(std::atan(3.0 * ax / g.z) / 2.0);
            // A negative t' means the concrete carries the splitting: no stirrups.
            const double tr = std::max(0.0, t * (1.0 - Vc * t / F));
            Fw = std::max(0.0, e * tr * F / g.z);
            if (tr > 0.0 && ax / tr <= e)
                theta = std::atan(2.0 / (2.0 * g.d1 / ax + 1.0 / tr));
            else
                theta = std::atan(ax / ((1.0 - 0.5 * e * tr / ax) * g.z));
            sigmaD = g.ZA / (g.b * std::sin(theta) * (2.0 * g.d1 * std::sin(theta) + g.x0 * std::cos(theta)));
            angle = std::atan(tr);
        }
    }
    Set_Stirrups(r, slender ? kStirrupsVerticalAbbr : kStirrupsHorizontalAbbr,
                 Get_Corbel_Steel_Area(g.ks, Fw, g.fyd));
    r->result.stirrupForce = Fw;
    r->result.strutAngleDeg = angle * kDegreesPerRadian;
    const double limit = g.kStrut * g.eta * g.fcdN;
    r->strutAngle2Deg = theta * kDegreesPerRadian;
    r->result.strutStress = sigmaD * 0.001;
    r->strutStressLimit = limit;
    if (Corbel_Limit_Exceeded(r->result.strutStress, r->strutStressLimit))
        Write_Corbel_Check(g.file, " Strebenpressung überschritten !"_cp);
}

void Stirrups_Heft600(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const double vEd = g.F;
    const double sigmaCp = 0.001 * g.H / (g.hk * g.b);
    const double vRdc =
        Get_Shear_Resistance_VRdc(g.set, 1, g.d * 1000.0, g.b * 1000.0, g.Ash * 100.0, sigmaCp, 1.0, nullptr);
    const double vLimit = std::min(vRdc, g.vRdMax);
    const double halfHk = 0.5 * g.hk;
    if (g.a < halfHk + 0.001 && vEd > 0.3 * g.vRdMax + 0.001) {
        Set_Stirrups(r, kStirrupsHorizontal, 0.5 * g.Ash);
        r->result.stirrupForce = 0.3 * g.vRdMax;
    } else if (g.a <= halfHk - 0.001 || vEd <= vLimit - 0.001) {
        Set_Stirrups(r, kStirrupsNominal, 0.0);
        r->result.stirrupForce = g.a <= halfHk ? 0.3 * g.vRdMax : vLimit;
    } else {
        Set_Stirrups(r, kStirrupsVertical, Get_Corbel_Steel_Area(g.ks, 0.7 * vEd, g.fyd));
        r->result.stirrupForce = vLimit;
    }
}

void Stirrups_Nominal(Engine &g) { Set_Stirrups(g.r, kStirrupsNominal, 0.0); }

void Stirrups_Grasser(Engine &g) { Set_Stirrups(g.r, "", Get_Corbel_Steel_Area(g.ks, g.ZA / 3.0, g.fyd)); }

void Stirrups_Heft399(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    // tau_0 is already the stress of the share alpha A (F of the tie),
    // so the criterion takes it as it is.
    const double tau = g.tau0;
    if (g.a >= 0.5 * g.d) {
        r->result.stirrupForce = kOldGradeTau011[g.oldGrade];
        if (g.a > 0.5 * g.d && tau > kOldGradeTau011[g.oldGrade])
            Set_Stirrups(r, kStirrupsVertical, Get_Corbel_Steel_Area(g.ks, 0.7 * g.alpha * g.A, g.fyd));
        else
            Set_Stirrups(r, kStirrupsNominal, 0.0);
    } else {
        r->result.stirrupForce = kOldGradeTau012[g.oldGrade];
        if (tau > kOldGradeTau012[g.oldGrade])
            Set_Stirrups(r, kStirrupsHorizontal, 0.5 * g.Ash);
        else
            Set_Stirrups(r, kStirrupsNominal, 0.0);
    }
}

void Stirrups_Reineck(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    double Fw;
    if (g.ratio >= 0.499) {
        // Just below 0.5 the formula turns negative: no stirrups then.
        Fw = std::max(0.0, (2.0 / 3.0) * (g.ratio - 0.5) * g.alpha * g.A);
        Set_Stirrups(r, kStirrupsVertical, Get_Corbel_Steel_Area(g.ks, Fw, g.fyd));
    } else {
        Fw = 0.2 * g.alpha * g.A;
        Set_Stirrups(r, kStirrupsHorizontal, Get_Corbel_Steel_Area(g.ks, Fw, g.fyd));
    }
    r->result.stirrupForce = Fw;
    r->result.strutAngleDeg = std::atan(g.z / g.lever) * kDegreesPerRadian;
}

// EN 1992-1-1, J.3
void Stirrups_J3(Engine &g) {
    const J3Stirrups j3 = Design_J3_Stirrups(g.a, g.hk, g.Ash, g.alpha * g.A, g.ks, g.fyd);
    Set_Stirrups(g.r, j3.label, j3.area);
    if (j3.bothFaces) g.r->result.stirrupForce = j3.force;
}

namespace {

// The hung-up share alpha A and the inclined bars for the rest. The bars lie
// at the position's angle beta and hang up (1 - alpha) A by their vertical
// component: Z_S = (1 - alpha) A / sin beta.
void Design_Suspension(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    const double ZV = g.alpha * g.A;
    r->result.suspensionForce = ZV;
    r->result.requiredSuspensionArea = Get_Corbel_Steel_Area(g.ks, ZV, g.fyd);
    const double beta = r->input.inclinedBarAngle;
    const double ZS = (1.0 - g.alpha) * g.A / std::sin(beta / kDegreesPerRadian);
    r->result.inclinedForce = ZS;
    r->result.requiredInclinedArea = Get_Corbel_Steel_Area(g.ks, ZS, g.fyd);
    r->inclinedAngleDeg = beta;
}

} // namespace

double Bearing_Limit_Old_Methods(const Engine &g) { return Old_Method_Bearing_Limit(g.fcdN); }

double Bearing_Limit_Heft430(const Engine &g) { return g.r->strutStressLimit; }

double Bearing_Limit_Reineck(const Engine &g) { return Reineck_Bearing_Limit(g.fcdN, g.eta); }

// Heft 600, EN 1992-1-1 6.5
double Bearing_Limit_Tie_Node(const Engine &g) {
    return Tie_Node_Bearing_Limit(g.fcdN, g.fck, g.eta, g.r->input.dryBearingJoint != 0, g.germanAnnex);
}

namespace {

void Check_Bearing(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    if (g.lp * g.bp > 0.001) {
        const double sigmaP = 0.001 * g.A / (g.lp * g.bp);
        const double limit = g.row->column.bearingLimit.run(g);
        r->result.bearingPressure = sigmaP;
        r->strutStressLimit = limit;
        if (Corbel_Limit_Exceeded(r->result.bearingPressure, r->strutStressLimit)) {
            Write_Corbel_Check(g.file, " Betonpressung überschritten !"_cp);
        } else if (g.beam && sigmaP > 0.1 * g.fcdN + 0.001) {
            Write_Corbel_Row(g.file, " Trägerkonsole: Lagerpressung > 0.1 f╬\\cd╬r:"_cp);
            Write_Corbel_Note(g.file,
                              "   bei hochbeanspruchten Trägerkonsolen ist auf eine gute Ausbildung der "_cp
                              "Zuggurtbewehrung zu achten !"_cp);
        }
    }
    if (g.beam) {
        const double ZV = 2.0 * g.A * (0.625 + 0.75 * (1.0 - g.z / g.d));
        r->result.suspensionForce = ZV;
        r->result.requiredSuspensionArea = Get_Corbel_Steel_Area(g.ks, ZV, g.fyd);
    }
}

int Standard_Kind(const MaterialSet *set) {
    if (set->newStandards == 0) return 0;
    if (set->en1992Part1 || set->en1992Part2) return 4;
    if (set->onormB4700) return 3;
    return 1;
}

void Find_Anchorage(Engine &g) {
    ColumnCorbelEngineInput *r = g.r;
    if (r->tieBarDiameter <= 0.001) return;
    const ConcreteEntry &c = g.set->concretes[0];
    const SteelEntry &s = g.set->steels[0];
    const double geometry[2] = {r->input.corbelHeight - r->input.tieAxisDistance, r->input.tieAxisDistance};
    const double length =
        Get_Anchorage_Length(Standard_Kind(g.set), s.classIndex, s.fyk, g.set->gammaS, c.classIndex, c.fck,
                             c.density, c.fctm, g.set->gammaC, geometry, r->tieBarDiameter, g.Ash, g.Ash, 1.0,
                             10.0, nullptr, nullptr, 0, g.set->annex, nullptr, nullptr);
    // The library answers in cm like every length of the record.
    r->anchorageLength = length;
    r->anchorageAvailable = r->corbelLength - r->input.loadDistance;
}

// The design after the set-up; a failed one has written its rows.
Outcome Run_Design(Engine &g, int designValues) {
    if (Check_Input(g)) return Outcome::Failed;
    if (!Find_Old_Grade(g)) return Outcome::Failed;
    if (g.r->input.dryBearingJoint && !g.indirect && g.H < 0.2 * g.A - 0.001)
        Write_Corbel_Note(g.file, " Hinweis (trockene Lagerfuge): H < 0.2 A !");

    if (Design_Tie(g) == Outcome::Failed) return Outcome::Failed;
    if (designValues == 1 && g.r->checkMinReinforcement && Apply_Minimum_Tie(g) == Outcome::Failed)
        return Outcome::Failed;
    g.out.leverArm = g.z;
    g.out.effectiveDepth = g.d;
    g.r->tieForceFromA = g.ZA;
    g.r->tieForceFromH = g.ZH;
    g.r->result.requiredTieArea = g.Ash;

    if (!g.beam) g.row->column.stirrups.run(g);
    if (g.indirect) {
        Design_Suspension(g);
        return Outcome::Holds;
    }
    Check_Bearing(g);
    Find_Anchorage(g);
    return Outcome::Holds;
}

} // namespace
} // namespace column_engine

int Design_Column_Corbel(int designValues, ColumnCorbelEngineInput *record, std::FILE *file) {
    if (!record) return 1;
    column_engine::Clear_Results(record);
    if (!Corbel_Material_Usable(record->materialSet)) {
        Write_Corbel_Row(file, " Fehler bei den Materialdaten !");
        return column_engine::Close_Design(record, Outcome::Failed);
    }
    column_engine::Engine g{};
    g.r = record;
    g.file = file;
    g.set = record->materialSet;
    column_engine::Set_Up(g);
    const Outcome outcome = column_engine::Run_Design(g, designValues);
    record->lengths = Lengths_In_Cm(g.out);
    return column_engine::Close_Design(record, outcome);
}
