#include "kaldo_ec2/konsole/engine/support_corbel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "foundation/geometry/transform.h"
#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/support_corbel_steps.h"
#include "kaldo_ec2/outcome_127.h"
#include "material/stbmat.h"
#include "printlist/errorlist.h"
#include "section/bending_design.h"
#include "section/section_model.h"
#include "section/shear_resistance.h"

SupportCorbelEngineInput supportCorbelInput{};

const char *const kStirrupsNominal = "A╬\\sb,h╬r und A╬\\sb,v╬r konstruktiv"_cp;
const char *const kStirrupsHorizontal = "horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.)"_cp;
const char *const kStirrupsVertical = "vertikale Bügelbewehrung (A╬\\sb,h╬r konstr.)"_cp;
const char *const kStirrupsHorizontalAbbr = "horizontale Bügelbew. (A╬\\sb,v╬r konstr.)"_cp;
const char *const kStirrupsVerticalAbbr = "vertikale Bügelbew. (A╬\\sb,h╬r konstr.)"_cp;
const char *const kStirrupsVerticalOnly = "vertikale Bügelbewehrung"_cp;
const char *const kStirrupsShortNominal = " (A╬\\sb,v╬r konstr.)"_cp;
const char *const kStirrupsBoth = " Bügelbewehrung"_cp;

SupportCorbelEngineInput *Clear_Support_Corbel_Input(SupportCorbelEngineInput *record) {
    if (record) *record = SupportCorbelEngineInput{};
    return record;
}

namespace support_engine {
namespace {

// The one message with a number that is not a ratio row is formatted here.
std::array<char, 400> engineMessageBuffer;

// ---- formulas ----

// Strut angle of the EC 2-1-1 6.5 method: the given angle within
// 15..50 degrees, else cot theta = 3 respectively 1.
void Ec2_Strut_Angle(double inputDeg, double *deg, double *tanTheta) {
    if (inputDeg < 15.0) {
        *deg = 18.43494882292201;
        *tanTheta = 1.0 / 3.0;
    } else if (inputDeg > 50.0) {
        *deg = 45.0;
        *tanTheta = 1.0;
    } else {
        *deg = inputDeg;
        *tanTheta = std::tan(inputDeg / kDegreesPerRadian);
    }
}

// A height divided by the tangent of a strut angle; 0 for a strut that does
// not rise (the node then lies on the tie).
double Height_Over_Tangent(double height, double tanTheta) {
    return std::fabs(tanTheta) > 1e-9 ? height / tanTheta : 0.0;
}

// ---- messages ----

// The _cp formats are not literals for the compiler; their arguments are
// checked by hand.
void Format_Message_Cp(const char *format, double a, double b, double c) {
    std::snprintf(engineMessageBuffer.data(), engineMessageBuffer.size(), format, a, b, c);
}

} // namespace

// ---- the design ----

// The materials (CorbelMaterialValues): f_cd in kN/m2, the others in N/mm2.
struct Engine : CorbelMaterialValues {
    SupportCorbelEngineInput *r;
    std::FILE *file;
    const MaterialSet *set;
    int method;
    const DesignMethodRow *row; // null for a method type no row has
    bool variant2;
    bool beam;
    // factors of the mode
    double gammaD, gammaZ, gammaSection, eta1, stressFactor;
    // geometry in m
    double b, h, hk, d1, d1k, da, dh, lp, bp, dk, e;
    // forces in kN
    double A, H, share, alpha;
    // lever arms and intermediate values
    double zk = 0.0;
    double z = 0.0;    // the beam's lever arm (Heft 430, K.-H. Reineck)
    double eRatio = 0; // e/z_k
    double tau0 = 0.0, tauZul = 0.0, vRdMax = 0.0;
    double Z = 0.0, Ash = 0.0;                       // the tie (first from the section design of Heft 430)
    double ZV = 0.0;                                 // the suspension force of the tie's method
    double aw = 0.0, theta430 = 0.0, sigmaLim = 0.0; // Heft 430: m, rad, kN/m2
    double thetaEcDeg = 0.0, tanThetaEc = 1.0;       // EC 2-1-1 6.5
    // m, to the record in cm at the end of the design; the anchorage height
    // z_3 is worked out in the record's cm from its heights.
    StrutTieLengths out;
};

namespace {

void Clear_Results(SupportCorbelEngineInput *r) {
    r->result = {};
    r->lengths = {};
    r->requiredAnchorageArea = r->requiredFieldAnchorageArea = 0.0;
    r->tieForce = r->anchorageForce = r->fieldAnchorageForce = r->verticalPart = r->inclinedPart = 0.0;
    r->pressureLimit = r->anchorageHeight = 0.0;
}

// A failed design leaves its areas and its shear check's acting value at
// the failed mark.
int Close_Design(SupportCorbelEngineInput *r, Outcome outcome) {
    StrutTieResults &res = r->result;
    return Close_Corbel_Design(outcome, &res,
                               {&res.strutAction, &r->requiredFieldAnchorageArea, &r->requiredAnchorageArea,
                                &res.requiredInclinedArea, &res.requiredSuspensionArea,
                                &res.requiredTieArea});
}

void Set_Up(Engine &g, int mode) {
    SupportCorbelEngineInput *r = g.r;
    const ConcreteEntry &c = g.set->concretes[0];
    g.gammaD = mode == 1 ? 1.0 : 2.1;
    g.gammaZ = mode == 1 ? 1.0 : 1.75;
    g.gammaSection = mode == 1 ? 1.0 : 0.0;
    g.eta1 = mode == 1 ? c.eta1 : 1.0;
    g.stressFactor = mode == 1 ? 0.75 : 0.8;
    Read_Corbel_Material_Values(*g.set, &g);

    g.b = r->input.corbelWidth * 0.01;
    g.h = r->memberHeight * 0.01;
    g.hk = r->input.corbelHeight * 0.01;
    g.d1 = r->memberAxisDistance * 0.01;
    g.d1k = r->input.tieAxisDistance * 0.01;
    g.da = r->input.loadDistance * 0.01;
    g.dh = r->input.horizontalForceHeight * 0.01;
    g.lp = r->input.bearingLength * 0.01;
    g.bp = r->input.bearingWidth * 0.01;
    g.dk = g.hk - g.d1k;
    g.e = g.da + r->input.edgeDistance * 0.01;
    g.A = r->input.verticalForce;
    g.H = r->input.horizontalForce;
    g.alpha = r->input.inclinedBarAngle;
    g.method = r->methodType;
    g.share = 1.0;
    g.variant2 = false;
    g.beam = false;
    if (r->loadTransfer == kSupportVariant2) {
        if (g.alpha >= 1.0 && g.alpha <= 89.0) {
            g.variant2 = true;
            g.share = r->input.loadShare;
        }
    } else if (r->loadTransfer == kSupportBeamCorbel) {
        g.beam = true;
        g.method = Beam_Corbel_Method().supportType;
        g.b = 1.0;
        g.bp = 1.0;
    }
    g.row = Find_Support_Method(g.method);
}

// 1 when at least one input is unusable.
int Check_Input(const Engine &g) {
    const SupportCorbelEngineInput *r = g.r;
    int errors = 0;
    auto check = [&](bool failed, const char *text) {
        if (failed) errors += Write_Error_List_Row(g.file, 1, text);
    };
    check(g.H < -0.001, " Horizontalkraft < 0 !");
    check(g.A < -0.001, " Auflagerkraft < 0 !");
    check(g.share > 1.001, " Verteilungszahl > 1 !");
    check(g.b < 0.001, " Breite ¾ 0 !"_cp);
    check(r->memberHeight < 0.1, " Höhe Träger ¾ 0 !"_cp);
    check(r->input.corbelHeight < 0.1, " Höhe Konsole ¾ 0 !"_cp);
    check(r->memberAxisDistance < 0.1, " Achsabstand Träger ¾ 0 !"_cp);
    check(r->input.tieAxisDistance < 0.1, " Achsabstand Konsole ¾ 0 !"_cp);
    check(g.e < 0.001, " e ¾ 0 !"_cp);
    check(g.hk < g.d1k + 0.001, " Konsolhöhe zu klein !"_cp);
    check(g.h < g.d1 + 0.001, " Trägerhöhe zu klein !"_cp);
    return errors > 0 ? 1 : 0;
}

const char *const kMethodNotApplicable = " zk ¾ 0.0, Verfahren nicht anwendbar !"_cp;

// Heft 399 and Heft 600: z_k from the strut utilisation, not above 2.5 e.
Outcome Limit_Lever_Arm_To_Load_Distance(Engine &g) {
    if (g.zk < 0.001) {
        Write_Corbel_Row(g.file, kMethodNotApplicable);
        return Outcome::Failed;
    }
    if (g.zk > 2.5 * g.e + 0.001) {
        Write_Corbel_Note(g.file,
                          Format_Corbel_Ratio(" e/zk = %.1lf/%.1lf = %.2lf", Metres_To_Cm(g.e),
                                              Metres_To_Cm(g.zk), g.e / g.zk, " < 0.4  ê  zk = 2.5 e"_cp));
        g.zk = 2.5 * g.e;
    }
    return Outcome::Holds;
}

// EC 2-1-1 6.5: the strut angle of the beam's shear design.
void Ec2_Strut_Angle(Engine &g) { Ec2_Strut_Angle(g.r->strutAngleInput, &g.thetaEcDeg, &g.tanThetaEc); }

} // namespace

Outcome Lever_Arm_Leonhardt(Engine &g) {
    const double z = 0.8 * g.dk;
    g.zk = z;
    const double minB = (g.gammaD / 0.95) * std::sqrt(g.e * g.e + z * z) *
                        (g.share * g.e * g.A + (g.dh + g.d1k) * g.H) / (g.e * z) / (0.3 * g.dk * g.fcd);
    g.out.minStrutWidth = minB;
    if (Corbel_Limit_Exceeded(Metres_To_Cm(minB), g.r->input.corbelWidth))
        Write_Corbel_Check(g.file, " Nachweis der Betondruckstrebe: min b > b !");
    g.out.shearLeverArm = z;
    return Outcome::Holds;
}

Outcome Lever_Arm_Heft399(Engine &g) {
    const double z = 0.9 * g.dk;
    // Below B15 (C12/15 has the cube strength of B15) the B15 values apply.
    const int grade = std::clamp(g.oldGrade, 0, 4);
    g.tau0 = g.A * 0.001 / (g.b * z);
    g.tauZul = kOldGradeTau03[grade];
    g.r->result.strutAction = g.tau0;
    g.r->result.strutLimit = g.tauZul;
    if (Corbel_Limit_Exceeded(g.r->result.strutAction, g.r->result.strutLimit))
        Write_Corbel_Check(g.file, " Nachweis der Querkraft Í_0 > Í_zul !"_cp);
    g.out.shearLeverArm = z;
    g.zk = g.dk * (1.0 - 0.4 * g.tau0 / g.tauZul);
    return Limit_Lever_Arm_To_Load_Distance(g);
}

Outcome Lever_Arm_Heft600(Engine &g) {
    const double z = 0.9 * g.dk;
    g.vRdMax = Get_Heft600_Strut_Resistance(Get_Heft600_Strut_Efficiency(g.fck), g.fcdN, g.b, z);
    g.r->result.strutLimit = g.vRdMax;
    g.r->result.strutAction = g.A;
    if (Corbel_Limit_Exceeded(g.r->result.strutAction, g.r->result.strutLimit))
        Write_Corbel_Check(g.file, " Nachweis der Querkraft: VEd > VRd,max !");
    g.out.shearLeverArm = z;
    g.zk = g.dk * (1.0 - 0.4 * g.A / g.vRdMax);
    return Limit_Lever_Arm_To_Load_Distance(g);
}

Outcome Lever_Arm_Ec2(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const double shift = g.A > 0.001 ? (g.d1k + g.dh) * g.H / g.A : 0.0;
    const double s = g.e + shift;
    const double lambda = Corbel_Block_Lambda(g.fck);
    // The block works at 0.75 of its strength in the nib.
    const double eta = 0.75 * Corbel_Block_Eta(g.fck);
    const double dPrime = g.dk - 0.03;
    double xc = 0.0;
    if (!Stress_Block_Depth(dPrime, s * g.share * g.A / (g.b * g.fcd * eta), &xc)) {
        // No stress block balances the moment: the strut cannot carry it.
        Write_Corbel_Row(g.file, " Druckstrebentragfähigkeit überschritten, Verfahren nicht anwendbar !"_cp);
        return Outcome::Failed;
    }
    if (xc < 0.001) {
        xc = 0.0;
        g.zk = dPrime;
    } else {
        g.zk = dPrime - xc / 2.0;
    }
    g.out.compressionDepthFull = xc / lambda;
    g.out.compressionDepthLimit = 0.4 * dPrime;
    if (Support_Compression_Depth_Exceeded(Metres_To_Cm(xc / lambda), Metres_To_Cm(0.4 * dPrime))) {
        Write_Corbel_Check(
            g.file, Format_Corbel_Ratio(" xc/(d-cnom-ds,bü) = %.1lf/%.1lf = %.2lf"_cp, Metres_To_Cm(xc),
                                        Metres_To_Cm(lambda * dPrime), xc / (lambda * dPrime),
                                        " > 0.4  ê  Druckstrebentragfähigkeit überschritten !"_cp));
    }
    g.out.compressionBlockDepth = xc;
    g.out.horizontalLeverShift = shift;
    if (g.zk < 0.001) {
        Write_Corbel_Row(g.file, kMethodNotApplicable);
        return Outcome::Failed;
    }
    if (g.beam && g.zk > 0.85 * dPrime) {
        Write_Corbel_Note(g.file, " Trägerkonsole: zk > 0.85 d, wird zu 0.85 d gesetzt !"_cp);
        g.zk = 0.85 * dPrime;
    }
    r->result.slendernessRatio = s / g.zk;
    Ec2_Strut_Angle(g);
    return Outcome::Holds;
}

Outcome Lever_Arm_Reineck(Engine &g) {
    g.z = 0.9 * (g.h - g.d1);
    g.zk = g.z + g.d1 + g.dk - g.h;
    if (g.zk < 0.001) {
        Write_Corbel_Row(g.file, kMethodNotApplicable);
        return Outcome::Failed;
    }
    if (g.zk > 0.9 * g.dk) {
        Write_Corbel_Note(g.file, " zk > 0.9 h, wird zu 0.9 hk gesetzt !");
        g.zk = 0.9 * g.dk;
    }
    g.out.shearLeverArm = g.z;
    double shift = 0.0;
    if (g.A > 0.001) {
        shift = (g.dh + g.d1k) * (g.H / g.A);
        // The load line moves for the rest of the method, by the shift as
        // the record holds it (cm).
        g.e += Metres_To_Cm(shift) / kCentimetresPerMetre;
    }
    g.out.horizontalLeverShift = shift;
    return Outcome::Holds;
}

// The lever arm of a two-layer section design of the nib: z_k = h_k - a - d_1k.
Outcome Lever_Arm_Heft430(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const char *const notApplicable = " Bemessung nicht möglich, Verfahren nicht anwendbar !"_cp;
    CrossSection section{};
    if (Build_Section_From_Component(&section, 0, r->input.corbelHeight, r->input.corbelWidth, 0, 0, 0, 0,
                                     r->input.tieAxisDistance, r->input.tieAxisDistance,
                                     r->input.corbelHeight / 2.0, g.set) == 0) {
        Write_Corbel_Row(g.file, notApplicable);
        return Outcome::Failed;
    }
    BendingDesignResult result{};
    const double M = g.share * g.e * g.A + g.H * (g.hk / 2.0 + g.dh);
    if (Design_Section_Bending_Axial(&section, g.H, M, g.gammaSection, 0, &result) != 0) {
        Write_Corbel_Row(g.file, notApplicable);
        return Outcome::Failed;
    }
    // The compressed face is the one with the smaller strain; the tie is the
    // layer at the other face, whatever the kernel calls the layers.
    const bool topCompressed = result.epsTop <= result.epsBottom;
    const double a = topCompressed ? result.compressionDepth : section.height - result.compressionDepth;
    const double tieArea = topCompressed ? result.areaBottom : result.areaTop;
    const double compressionArea = topCompressed ? result.areaTop : result.areaBottom;

    const bool oldRules = g.set->newStandards == 0;
    const double limit = oldRules ? 7.0 / 8.0 * g.dk : 0.9 * g.dk;
    g.zk = g.hk - a - g.d1k;
    const auto tieFromLeverArm = [&]() {
        g.Z = g.share * g.e * g.A / g.zk + g.H + (g.dh + g.d1k) * g.H / g.zk;
        g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    };
    if (g.zk >= 0.001 && g.zk > limit) {
        Write_Corbel_Note(g.file, oldRules ? " aus Bemessung: zk > 7/8 hk, wird zu 7/8 hk gesetzt !"
                                           : " aus Bemessung: zk > 0.9 hk, wird zu 0.9 hk gesetzt !");
        g.zk = limit;
        tieFromLeverArm();
    } else if (g.zk >= 0.001) {
        if (compressionArea > 1e-7) {
            Format_Message_Cp(" Achtung: Druckbewehrung (%.2lf cm²) in der Nase erforderlich !"_cp,
                              compressionArea * 10000.0, 0.0, 0.0);
            Write_Corbel_Row(g.file, engineMessageBuffer.data());
        }
        g.Ash = tieArea * 10000.0;
        g.Z = g.Ash * 0.1 * g.fyd / g.gammaZ;
    } else {
        Write_Corbel_Note(g.file, oldRules ? " aus Bemessung: zk ¾ 0.0, wird zu 7/8 hk gesetzt !"_cp
                                           : " aus Bemessung: zk ¾ 0.0, wird zu 0.9 hk gesetzt !"_cp);
        g.zk = limit;
        tieFromLeverArm();
    }

    g.z = g.d1k + g.zk + (g.h - g.d1 - g.hk);
    if (g.z < 0.001) {
        Write_Corbel_Row(g.file, " z ¾ 0.0, Verfahren nicht anwendbar !"_cp);
        return Outcome::Failed;
    }
    const double zLimit = oldRules ? 7.0 / 8.0 * (g.h - g.d1) : 0.9 * (g.h - g.d1);
    if (g.z > zLimit) {
        Write_Corbel_Note(g.file, oldRules ? " z > 7/8 h, wird zu 7/8 h gesetzt !"
                                           : " z > 0.9 h, wird zu 0.9 h gesetzt !");
        g.z = zLimit;
    }
    g.out.shearLeverArm = g.z;

    const double a1 = g.da - g.lp / 2.0;
    r->result.slendernessRatio = a1 / g.zk;
    const char *const a1Format = " a1/zk = %.1lf/%.1lf = %.2lf";
    if (a1 / g.zk < 0.299)
        Write_Corbel_Note(g.file,
                          Format_Corbel_Ratio(a1Format, Metres_To_Cm(a1), Metres_To_Cm(g.zk), a1 / g.zk,
                                              " < 0.3, Verfahren i.A. nicht zulässig !"_cp));
    else if (a1 / g.zk > 2.001)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(a1Format, Metres_To_Cm(a1), Metres_To_Cm(g.zk),
                                                      a1 / g.zk, " > 2.0, Kragarm !"));

    // Width of the bearing node and the strut inclination with the concrete's
    // tensile contribution T = 0.6 f_ctm b z_k.
    g.sigmaLim = g.eta1 * g.fcd * g.stressFactor;
    const double F = g.share * g.A;
    if (F > 0.001) {
        g.aw = F / (g.b * g.sigmaLim);
        const double tanTheta = 2.0 / (g.aw / g.zk + 1.0 / (1.0 - 0.6 * g.fctm * 1000.0 * g.b * g.zk / F));
        g.theta430 = std::max(std::atan(tanTheta), 0.001);
    } else {
        // Without a vertical force there is no inclined strut from A.
        g.aw = 0.0;
        g.theta430 = kHalfPi;
    }
    return Outcome::Holds;
}

namespace {

// Heft 430 node: anchorage of the tie over l = 1.5 sqrt((z - z_k) z_k) and
// the strut pressure in the bearing node.
void Node_Heft430(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const double l = 1.5 * std::sqrt(std::max(0.0, (g.z - g.zk) * g.zk));
    r->anchorageForce = g.Z * (4.0 / 9.0) * l / g.z;
    r->requiredAnchorageArea = Get_Corbel_Steel_Area(g.gammaZ, r->anchorageForce, g.fyd);
    const double sinT = std::sin(g.theta430), cosT = std::cos(g.theta430);
    const double denominator = sinT * g.b * (g.aw * sinT + 2.0 * g.d1k * cosT);
    const double sigmaD = g.share * g.A > 0.001 && denominator > 1e-12 ? g.A / denominator : 0.0;
    r->result.strutAngleDeg = g.theta430 * kDegreesPerRadian;
    r->result.strutStress = sigmaD * 0.001;
    r->pressureLimit = g.sigmaLim * 0.001;
    if (Corbel_Limit_Exceeded(r->result.strutStress, r->pressureLimit))
        Write_Corbel_Check(g.file, " Strebenpressung überschritten !"_cp);
    r->anchorageHeight = Metres_To_Cm(l);
}

// K.-H. Reineck node: the tie is anchored by the hung-up force; a slender
// corbel gets the shear check, a short one the T_3 stirrups.
void Node_Reineck(Engine &g, double hungUp, bool slender) {
    SupportCorbelEngineInput *r = g.r;
    const double t = g.zk / g.e;
    r->anchorageForce = hungUp;
    r->requiredAnchorageArea = Get_Corbel_Steel_Area(g.gammaZ, hungUp, g.fyd);
    r->anchorageHeight = ((r->memberHeight - r->memberAxisDistance) - Metres_To_Cm(g.dk)) / t;
    if (slender) {
        const double vRdMax =
            Get_Heft600_Strut_Resistance(Get_Heft600_Strut_Efficiency(g.fck), g.fcdN, g.b, 0.9 * g.dk);
        r->result.strutLimit = vRdMax;
        r->result.strutAction = g.A;
        if (Corbel_Limit_Exceeded(r->result.strutAction, r->result.strutLimit))
            Write_Corbel_Check(g.file, " Nachweis der Querkraft: VEd > VRd,max !");
    } else {
        const double t3 = 0.2 * hungUp;
        r->t3Force = t3;
        r->requiredT3StirrupArea = Get_Corbel_Steel_Area(g.gammaZ, t3, g.fyd);
        r->result.strutAngleDeg = std::atan(t) * kDegreesPerRadian;
    }
}

} // namespace

namespace {

// Heft 399 and Heft 600: the tie is anchored over the beam height left
// beside the nib, c = 1 - h_k/h.
double Anchorage_Share(const Engine &g) { return 1.0 - g.hk / g.h; }

// The tie of the methods whose H acts (delta h + d_1k) above it.
double Tie_Force_Of_H(const Engine &g) { return g.H * (1.0 + (g.dh + g.d1k) / g.zk); }

// The height z_3 over which the tie is anchored, along a strut of tan theta.
double Anchorage_Height(const Engine &g, double tanTheta) {
    const SupportCorbelEngineInput *r = g.r;
    return Height_Over_Tangent((r->memberHeight - r->memberAxisDistance) - Metres_To_Cm(g.dk), tanTheta);
}

// Heft 399 and Heft 600: the share c Z of the tie anchored up the beam, along a strut of tan theta.
void Anchor_Share_Of_Tie(Engine &g, double c, double tanTheta, double thetaRad) {
    SupportCorbelEngineInput *r = g.r;
    r->anchorageForce = c * g.Z;
    r->requiredAnchorageArea = Get_Corbel_Steel_Area(g.gammaZ, c * g.Z, g.fyd);
    r->result.strutAngleDeg = thetaRad * kDegreesPerRadian;
    r->anchorageHeight = Anchorage_Height(g, tanTheta);
}

// EC 2-1-1 6.5: the tie anchored along the strut of the beam's shear design.
void Anchor_Along_Beam_Strut(Engine &g) {
    g.r->result.strutAngleDeg = g.thetaEcDeg;
    g.r->anchorageHeight = Anchorage_Height(g, g.tanThetaEc);
}

// Z and A_s,h of the tie of A with its lever e/z_k and of H above it.
void Tie_Of_Whole_Load(Engine &g) {
    g.Z = g.eRatio * g.A + ((g.dh + g.d1k) / g.zk + 1.0) * g.H;
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    g.ZV = g.A;
}

// The tail of both variants: the tie and the vertical suspension.
void Store_Tie_And_Suspension(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    r->tieForce = g.Z;
    r->result.requiredTieArea = g.Ash;
    r->result.suspensionForce = g.ZV;
    r->result.requiredSuspensionArea = Get_Corbel_Steel_Area(g.gammaZ, g.ZV, g.fyd);
}

void Tie_Variant1(Engine &g) {
    g.row->support->variant1.run(g);
    Store_Tie_And_Suspension(g);
}

void Tie_Variant2(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const double AV = g.share * g.A;
    const double AS = g.A - AV;
    const double sinAlpha = std::sin(g.alpha / kDegreesPerRadian);
    g.ZV = AV;
    g.row->support->variant2.run(g);
    r->verticalPart = AV;
    r->inclinedPart = AS;
    r->result.inclinedForce = AS / sinAlpha;
    r->result.requiredInclinedArea = Get_Corbel_Steel_Area(g.gammaZ, AS / sinAlpha, g.fyd);
    Store_Tie_And_Suspension(g);
}

} // namespace

void Variant1_Leonhardt(Engine &g) {
    Tie_Of_Whole_Load(g);
    g.ZV = std::min(0.35 * g.h / g.hk, 1.0) * g.A;
    const double minHk = 4.0 * g.A * g.gammaZ / (g.b * g.fcd);
    g.out.minCorbelHeight = minHk;
    if (Support_Min_Height_Exceeded(Metres_To_Cm(minHk), Metres_To_Cm(g.dk), false))
        Write_Corbel_Check(g.file, " min hk > hk !");
}

void Variant1_Heft399(Engine &g) {
    Tie_Of_Whole_Load(g);
    const double ratio = 4.0 * g.hk / g.h;
    const double k = ratio > 2.0 ? g.hk : ratio >= 1.0 ? g.hk * (ratio - 1.0) : 0.0;
    g.ZV = g.A * (1.0 + k / g.h);
    const double c = Anchorage_Share(g);
    Anchor_Share_Of_Tie(g, c, c, std::atan(c));
}

void Variant1_Heft430(Engine &g) {
    // Z and A_s,h stand from the section design of the lever arm.
    g.ZV = g.A + (1.0 - g.zk / g.z) * g.Z;
    Node_Heft430(g);
}

void Variant1_Heft600(Engine &g) {
    Tie_Of_Whole_Load(g);
    const double c = Anchorage_Share(g);
    Anchor_Share_Of_Tie(g, c, c, std::atan(c));
}

void Variant1_Reineck(Engine &g) {
    g.Z = g.H + g.eRatio * g.A;
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    g.ZV = g.A;
    Node_Reineck(g, g.A, g.eRatio >= 0.5);
}

void Variant1_Ec2(Engine &g) {
    Tie_Of_Whole_Load(g);
    if (g.beam)
        g.ZV = 2.0 * g.A * (0.625 + 0.75 * (1.0 - g.zk / g.dk));
    else
        Anchor_Along_Beam_Strut(g);
}

void Variant2_Leonhardt(Engine &g) {
    const double AV = g.share * g.A;
    const double AS = g.A - AV;
    const double tanAlpha = std::tan(g.alpha / kDegreesPerRadian);
    const double minHk = 4.0 * g.gammaZ * AV / (g.b * g.fcd);
    g.out.minCorbelHeight = minHk;
    if (Support_Min_Height_Exceeded(Metres_To_Cm(minHk), Metres_To_Cm(g.dk), true))
        Write_Corbel_Check(g.file, " lotrechte Aufhängung: min hk > hk !"_cp);
    const double minDk = 4.0 * g.gammaZ * AS / (g.b * g.fcd * tanAlpha);
    g.out.minCorbelDepth = minDk;
    if (Support_Min_Depth_Exceeded(Metres_To_Cm(minDk), Metres_To_Cm(g.dk)))
        Write_Corbel_Check(g.file, " Schrägaufhängung: min dk > dk !"_cp);
    g.Z = (std::min(1.0, 0.25 * g.h / g.hk) * AS + AV) * g.eRatio + Tie_Force_Of_H(g);
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    g.ZV = std::min(1.0, 0.35 * g.h / g.hk) * AV;
}

void Variant2_Anchored(Engine &g) {
    g.Z = g.eRatio * g.share * g.A + Tie_Force_Of_H(g);
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    const double c = Anchorage_Share(g);
    const double theta1 = std::asin(std::clamp(c, -1.0, 1.0));
    Anchor_Share_Of_Tie(g, c, std::tan(theta1), theta1);
}

void Variant2_Heft430(Engine &g) {
    // Z and A_s,h stand from the section design of the lever arm.
    Node_Heft430(g);
}

void Variant2_Reineck(Engine &g) {
    const double AV = g.share * g.A;
    g.Z = g.eRatio * AV + g.H;
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    Node_Reineck(g, AV, g.eRatio > 0.5);
}

void Variant2_Ec2(Engine &g) {
    g.Z = g.eRatio * g.share * g.A + Tie_Force_Of_H(g);
    g.Ash = Get_Corbel_Steel_Area(g.gammaZ, g.Z, g.fyd);
    Anchor_Along_Beam_Strut(g);
}

double Bearing_Limit_Old_Methods(const Engine &g) { return Old_Method_Bearing_Limit(g.fcdN); }

double Bearing_Limit_Heft430(const Engine &g) { return g.sigmaLim * 0.001; }

double Bearing_Limit_Reineck(const Engine &g) { return Reineck_Bearing_Limit(g.fcdN, g.eta1); }

// Heft 600, EC 2-1-1 6.5
double Bearing_Limit_Tie_Node(const Engine &g) {
    return Tie_Node_Bearing_Limit(g.fcdN, g.fck, g.eta1, g.r->input.dryBearingJoint != 0, g.germanAnnex);
}

namespace {

const char *const kHighBearingPressureHint =
    "   bei hochbeanspruchten Trägerkonsole ist auf eine gute Ausbildung der Zuggurtbewehrung zu achten !"_cp;

void Check_Bearing_Pressure(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    if (g.bp * g.lp <= 0.001) return;
    const double sigmaP = g.A / (g.bp * g.lp) * 0.001;
    r->result.bearingPressure = sigmaP;
    const double limit = g.row->support->bearingLimit.run(g);
    r->pressureLimit = limit;
    if (Corbel_Limit_Exceeded(r->result.bearingPressure, r->pressureLimit)) {
        Write_Corbel_Check(g.file, " Lagerpressung überschritten !"_cp);
    } else if (g.beam && sigmaP > 0.1 * g.fcdN + 0.001) {
        Write_Corbel_Row(g.file, " Trägerkonsole: Lagerpressung > 0.1 f╬\\cd╬r:"_cp);
        Write_Corbel_Note(g.file, kHighBearingPressureHint);
    }
}

void Set_Stirrups(SupportCorbelEngineInput *r, const char *label, double area) {
    r->result.stirrupLabel = label;
    r->result.requiredStirrupArea = area;
}

// The ratio of the load's distance to the nib's depth, beside the stirrups.
void Set_Distance_Ratio(const Engine &g) { g.r->result.slendernessRatio = g.da / g.dk; }

void Write_Slenderness_Note(const Engine &g, const char *format) {
    const double ratio = g.da / g.dk;
    if (ratio < 0.299)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(format, Metres_To_Cm(g.da), Metres_To_Cm(g.dk), ratio,
                                                      " < 0.3, i.A. nicht zulässig !"_cp));
    else if (ratio > 1.001)
        Write_Corbel_Note(g.file, Format_Corbel_Ratio(format, Metres_To_Cm(g.da), Metres_To_Cm(g.dk), ratio,
                                                      " > 1.0, Kragarm !"));
}

} // namespace

void Stirrups_Nominal(Engine &g) {
    Set_Stirrups(g.r, kStirrupsNominal, 0.0);
    Set_Distance_Ratio(g);
}

void Stirrups_Heft399(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const int grade = std::clamp(g.oldGrade, 0, 4);
    const double acting = g.share * g.tau0;
    if (g.da > 0.5 * g.dk + 0.001 && acting > kOldGradeTau011[grade] + 0.001)
        Set_Stirrups(r, kStirrupsVertical, Get_Corbel_Steel_Area(g.gammaZ, 0.7 * g.share * g.A, g.fyd));
    else if (g.da >= 0.5 * g.dk + 0.001)
        Set_Stirrups(r, kStirrupsNominal, 0.0);
    else if (acting > kOldGradeTau012[grade] - 0.001)
        Set_Stirrups(r, kStirrupsHorizontal, 0.5 * g.Ash);
    else
        Set_Stirrups(r, kStirrupsNominal, 0.0);
    r->result.stirrupForce = g.da >= 0.5 * g.dk + 0.001 ? kOldGradeTau011[grade] : kOldGradeTau012[grade];
    Set_Distance_Ratio(g);
}

void Stirrups_Heft430(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const double F = g.share * g.A;
    const double T = 0.6 * g.fctm * 1000.0 * g.b * g.zk;
    double Fb = 0.0;
    const bool slender = g.da >= 0.5 * g.dk + 0.001;
    if (F > 0.001) {
        if (slender) {
            const double k = (1.0 - T / F) * g.eRatio;
            Fb = k * k * F;
        } else {
            const double u = std::tan(0.5 * std::atan(3.0 * g.eRatio));
            Fb = (1.0 - u * T / F) * (F / g.zk) * (g.eRatio * (g.da - g.e) + g.zk - g.d1k) * u;
            Fb = std::max(Fb, 0.0); // the concrete's tension carries it: no stirrups
        }
    }
    Set_Stirrups(r, slender ? kStirrupsVerticalAbbr : kStirrupsHorizontalAbbr,
                 Get_Corbel_Steel_Area(g.gammaZ, Fb, g.fyd));
    r->result.stirrupForce = Fb;
}

void Stirrups_Heft600(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    const double vRdc = Get_Shear_Resistance_VRdc(g.set, 1, g.dk * 1000.0, g.b * 1000.0, g.Ash * 100.0,
                                                  g.H / (g.h * g.b) * 0.001, 1.0, nullptr);
    const double vLimit = std::min(g.vRdMax, vRdc);
    if (g.da > 0.5 * g.hk + 0.001 && g.A > vLimit - 0.001)
        Set_Stirrups(r, kStirrupsVertical, Get_Corbel_Steel_Area(g.gammaZ, 0.7 * g.A, g.fyd));
    else if (g.da >= 0.5 * g.hk + 0.001)
        Set_Stirrups(r, kStirrupsNominal, 0.0);
    else if (g.A > 0.3 * g.vRdMax + 0.001)
        Set_Stirrups(r, kStirrupsHorizontal, 0.5 * g.Ash);
    else
        Set_Stirrups(r, kStirrupsNominal, 0.0);
    r->result.stirrupForce = g.da >= 0.5 * g.hk + 0.001 ? vLimit : 0.3 * g.vRdMax;
    Set_Distance_Ratio(g);
}

void Stirrups_Reineck(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    if (g.eRatio >= 0.499) {
        // Just below 0.5 the formula turns negative: no stirrups then.
        const double Fb = std::max(0.0, g.A * (2.0 / 3.0) * (g.eRatio - 0.5) * g.share);
        Set_Stirrups(r, kStirrupsVerticalOnly, Get_Corbel_Steel_Area(g.gammaZ, Fb, g.fyd));
        r->result.stirrupForce = Fb;
    } else {
        r->result.stirrupLabel = kStirrupsShortNominal;
    }
    r->result.strutAngleDeg = std::atan(g.zk / g.e) * kDegreesPerRadian;
    r->result.slendernessRatio = g.eRatio;
}

// EC 2-1-1 6.5, EN 1992-1-1, J.3: a_c against the nib's own height h_k
void Stirrups_J3(Engine &g) {
    const J3Stirrups j3 = Design_J3_Stirrups(g.da, g.hk, g.Ash, g.A, g.gammaZ, g.fyd);
    Set_Stirrups(g.r, j3.label, j3.area);
    if (j3.bothFaces) g.r->result.stirrupForce = j3.force;
    Set_Distance_Ratio(g);
}

void No_Field_Anchorage(Engine &) {}

// The field reinforcement is anchored for the corbel tie.
void Field_Anchorage_Of_Tie(Engine &g) {
    g.r->fieldAnchorageForce = g.Z;
    g.r->requiredFieldAnchorageArea = g.Ash;
}

void Field_Anchorage_Ec2(Engine &g) {
    g.r->fieldAnchorageForce = 0.5 * g.A / g.tanThetaEc;
    g.r->requiredFieldAnchorageArea = Get_Corbel_Steel_Area(g.gammaZ, 0.5 * g.A / g.tanThetaEc, g.fyd);
}

void No_Slenderness_Note(const Engine &) {}

void Slenderness_Note_Over_Hk(const Engine &g) {
    Write_Slenderness_Note(g, " úa/hk = %.1lf/%.1lf = %.2lf"_cp);
}

void Slenderness_Note_Over_Dk(const Engine &g) {
    Write_Slenderness_Note(g, " úa/dk = %.1lf/%.1lf = %.2lf"_cp);
}

void Slenderness_Note_Reineck(const Engine &g) {
    if (g.eRatio < 0.249)
        Write_Corbel_Note(g.file, " cot ░A < 0.25, i.A. nicht zulässig !"_cp);
    else if (g.eRatio > 2.001)
        Write_Corbel_Note(g.file, " cot ░A > 2.0, Kragarm !"_cp);
}

namespace {

// A beam corbel's ratio a_c/z_k; a single corbel's note by its method.
void Write_Slenderness_Rows(Engine &g) {
    SupportCorbelEngineInput *r = g.r;
    if (g.beam) {
        r->result.slendernessRatio = g.eRatio;
        if (g.eRatio > 1.001) {
            Write_Corbel_Note(g.file, Format_Corbel_Ratio(" ac/zk = %.1lf/%.1lf = %.2lf", Metres_To_Cm(g.e),
                                                          Metres_To_Cm(g.zk), g.eRatio,
                                                          " > 1.0, i.A. nicht zulässig !"_cp));
        }
        return;
    }
    g.row->support->slendernessNote.run(g);
}

Outcome Find_Lever_Arm(Engine &g) {
    if (!g.row) {
        Write_Corbel_Row(g.file, " Verfahren unbekannt !");
        return Outcome::Failed;
    }
    return g.row->support->leverArm.run(g);
}

// The design after the set-up; a failed one has written its rows.
Outcome Run_Design(Engine &g) {
    if (Check_Input(g)) return Outcome::Failed;

    if (g.row && g.row->oldGrades && g.classIndex > 4) {
        // As in the column engine: C12/15 reaches the cube strength of B 15;
        // a weaker concrete has no old grade whose shear stresses it may use.
        g.oldGrade = Get_Old_Concrete_Grade(g.fck);
        if (g.oldGrade < 0) {
            if (g.fck < 12.0 - 0.001) {
                Write_Corbel_Row(g.file, " Betongüte zu gering, Verfahren nicht anwendbar !"_cp);
                return Outcome::Failed;
            }
            g.oldGrade = 0;
        }
        Write_Corbel_Note(g.file, " Betongüte geändert !"_cp);
    }
    if (g.r->input.dryBearingJoint && g.H < 0.2 * g.A - 0.001)
        Write_Corbel_Note(g.file, " Hinweis: H < 0.2 A !");

    if (Find_Lever_Arm(g) == Outcome::Failed) return Outcome::Failed;
    g.out.leverArm = g.zk;
    g.out.effectiveDepth = g.dk;
    g.eRatio = g.e / g.zk;

    if (g.variant2)
        Tie_Variant2(g);
    else
        Tie_Variant1(g);
    Check_Bearing_Pressure(g);
    if (!g.beam) {
        g.row->support->stirrups.run(g);
        g.row->support->fieldAnchorage.run(g);
    }
    Write_Slenderness_Rows(g);
    return Outcome::Holds;
}

} // namespace
} // namespace support_engine

int Design_Support_Corbel(int mode, SupportCorbelEngineInput *record, std::FILE *file) {
    if (!record) return 1;
    using namespace support_engine;
    Clear_Results(record);
    const MaterialSet *set = record->materialSet;
    if (!Corbel_Material_Usable(set)) {
        Write_Corbel_Row(file, " Fehler bei den Materialdaten !");
        return Close_Design(record, Outcome::Failed);
    }
    Engine g{};
    g.r = record;
    g.file = file;
    g.set = set;
    Set_Up(g, mode);
    const Outcome outcome = Run_Design(g);
    record->lengths = Lengths_In_Cm(g.out);
    return Close_Design(record, outcome);
}
