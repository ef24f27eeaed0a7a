// The support-corbel strut-and-tie engine: every method against hand
// calculations of its strut-and-tie model, the variants, the beam corbel,
// the notes and the failures.
//
// Unless a case says otherwise the corbel is the nib at a beam end:
//   b = 30 cm, beam h = 80 cm, d_1 = 5 cm, nib h_k = 40 cm, d_1k = 5 cm,
//   da = 15 cm, e_1 = 5 cm -> e = 0.20 m, d_k = 0.35 m, A = 300 kN, H = 0,
//   bearing plate 15 x 20 cm -> sigma_p = 300/(0.15*0.20)/1000 = 10 N/mm2.
// Materials: C30/37, B500B, gamma_c 1.5, gamma_s 1.15, f_yd = 434.7826 N/mm2,
// f_ctm = 0.3*30^(2/3) = 2.896468 N/mm2; f_cd = 0.85*30/1.5 = 17.0 N/mm2
// under the German annex (alpha_cc 0.85), 1.0*30/1.5 = 20.0 N/mm2 under the
// recommended values.
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_print.h"
#include "konsole/print_lines.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

#include "host/base/cp850.h"
#include "host/env.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "support/material/en_material_set.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

constexpr double kFyd = 500.0 / 1.15;

// Steel area in cm2 of a force in kN at f_yd.
double Area(double force) { return force / kFyd * 10.0; }

// The corbel design's material set (one concrete, two steels) under one of
// the shipped annexes, copied in by the derivation.
struct CorbelMaterial {
    MaterialSet set{};
    explicit CorbelMaterial(const char *annex, int concreteClass = 9 /* C30/37 */) {
        Init_Material_Set(&set);
        Alloc_Material_Set(&set, 1, 2);
        Activate_Annex_By_Name(annex);
        kvo::test::Fill_En_Material_Set(&set, concreteClass, kSteelB500B);
        derived = Derive_Material_Set(&set, 1);
        naDe = set.annex->naDeSwitch;
    }
    ~CorbelMaterial() { Free_Material_Set(&set); }
    CorbelMaterial(const CorbelMaterial &) = delete;
    CorbelMaterial &operator=(const CorbelMaterial &) = delete;
    int derived = 1;
    int naDe = -1;
};

// The shipped annex files of the source tree, for the life of a test.
struct ShippedAnnexes {
    ShippedAnnexes() {
        const char *data = KVOGetEnv("DATA");
        hadData = data != nullptr;
        if (data) keptData = data;
        KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
        Reset_Active_Annex();
    }
    ~ShippedAnnexes() {
        Reset_Active_Annex();
        KVOSetEnv("DATA", hadData ? keptData.c_str() : "", 1);
    }
    bool hadData = false;
    std::string keptData;
};

SupportCorbelEngineInput Base_Corbel(MaterialSet *set, int method) {
    SupportCorbelEngineInput r{};
    r.loadTransfer = kSupportVariant1;
    r.methodType = method;
    r.materialSet = set;
    r.input.corbelWidth = 30;
    r.memberHeight = 80;
    r.memberAxisDistance = 5;
    r.input.corbelHeight = 40;
    r.input.tieAxisDistance = 5;
    r.input.loadDistance = 15;
    r.input.edgeDistance = 5;
    r.input.verticalForce = 300;
    r.input.bearingLength = 15;
    r.input.bearingWidth = 20;
    r.strutAngleInput = 60;
    return r;
}

// One engine run with a table stream; the rows it wrote come back.
struct EngineRun {
    int result;
    std::string rows;
};

EngineRun Design(SupportCorbelEngineInput &r, int mode = 1) {
    std::FILE *f = std::tmpfile();
    corbelNoteCount = 0;
    const int result = Design_Support_Corbel(mode, &r, f);
    std::string text = kvo::test::Read_Back(f);
    std::fclose(f);
    return {result, text};
}

// The table writer puts a blank before every message text.
std::string Row(const char *text) { return " " + std::string(text) + "\n"; }

void Expect_Failed_Areas(const SupportCorbelEngineInput &r) {
    EXPECT_EQ(r.result.outcome, Outcome::Failed);
    EXPECT_EQ(r.result.strutAction, -1.0);
    EXPECT_EQ(r.requiredFieldAnchorageArea, -1.0);
    EXPECT_EQ(r.requiredAnchorageArea, -1.0);
    EXPECT_EQ(r.result.requiredInclinedArea, -1.0);
    EXPECT_EQ(r.result.requiredSuspensionArea, -1.0);
    EXPECT_EQ(r.result.requiredTieArea, -1.0);
}

class SupportCorbelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Corbel_Shared_State();
        ASSERT_EQ(german.derived, 0);
        ASSERT_EQ(standard.derived, 0);
        ASSERT_EQ(german.naDe, 1);
        ASSERT_EQ(standard.naDe, 0);
        // Premises of every hand calculation below.
        ASSERT_NEAR(german.set.concretes[0].fcd, 17.0, 1e-9);
        ASSERT_NEAR(standard.set.concretes[0].fcd, 20.0, 1e-9);
        ASSERT_NEAR(german.set.steels[0].fyd, kFyd, 1e-9);
        ASSERT_NEAR(german.set.concretes[0].fctm, 2.896468, 1e-6);
    }
    ShippedAnnexes annexes;
    CorbelMaterial german{"Deutschland"};
    CorbelMaterial standard{"EC-Standardparameter"};
};

// The old grade a concrete reaches is the last one whose strength it exceeds
// by more than 0.001: C25/30 stays B15, C30/37 is B25, C55/67 is B45.
TEST(CorbelSharedTest, OldConcreteGradeOfAStrength) {
    struct Case {
        double fck;
        int grade;
    } cases[] = {{12.0, -1}, {14.0, -1}, {15.0, -1}, {16.0, 0}, {24.99, 0}, {25.0, 0},   {25.002, 1},
                 {30.0, 1},  {35.0, 1},  {45.0, 2},  {50.0, 3}, {55.0, 3},  {55.002, 4}, {90.0, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(Get_Old_Concrete_Grade(c.fck), c.grade) << c.fck;
}

// The J.3 range of a load at a_c from the face of a corbel of height h_c =
// 0.40 m: each bound holds up to 1 mm above it; zeta = 2 a_c/h_c - 1 within
// 0..1.
TEST(CorbelSharedTest, J3RangeOfTheLoadDistance) {
    struct Case {
        double ac;
        J3Range range;
        double zeta;
    } cases[] = {{0.10, J3Range::Short, 0.0},         {0.2009, J3Range::Short, 0.0045},
                 {0.2011, J3Range::Slender, 0.0055},  {0.30, J3Range::Slender, 0.5},
                 {0.4009, J3Range::Slender, 1.0},     {0.4011, J3Range::VerySlender, 1.0},
                 {0.6009, J3Range::VerySlender, 1.0}, {0.6011, J3Range::Beyond, 1.0}};
    for (const Case &c : cases) {
        EXPECT_EQ(Get_J3_Range(c.ac, 0.40), c.range) << c.ac;
        EXPECT_NEAR(Get_J3_Vertical_Share(c.ac, 0.40), c.zeta, 1e-12) << c.ac;
    }
}

// EN 1992-1-1 6.5 with a dry bearing joint (H = 0.2 A = 60 kN, raised by the
// combination's design before the engine runs), theta given as 60 degrees.
//   da_c = (d_1k + dh) H/A = 0.05*60/300 = 0.01 m, s = e + da_c = 0.21 m
//   d' = d_k - 0.03 = 0.32 m, lambda 0.8, eta 0.75
//   x_c = d' - sqrt(d'^2 - 2 s A/(b f_cd eta))
//     German:   0.32 - sqrt(0.1024 - 126/3825) = 0.32 - sqrt(0.0694588) = 0.0564496 m
//     standard: 0.32 - sqrt(0.1024 - 126/4500) = 0.32 - sqrt(0.0744)    = 0.0472364 m
//   z_k = d' - x_c/2 = 0.2917752 m, resp. 0.2963818 m
//   Z = (e/z_k) A + ((dh + d_1k)/z_k + 1) H = 275.9196 kN, resp. 272.5636 kN
//   A_s,h = Z/f_yd*10 = 6.3462 cm2, resp. 6.2690 cm2; A_s,v = A/f_yd*10 = 6.90 cm2
//   x = x_c/0.8 = 7.056 cm, resp. 5.905 cm, <= 0.4 d' = 12.8 cm
//   theta 60 > 50 -> 45 degrees: z_3 = ((h - d_1) - d_k)/tan = (75 - 35)/1 = 40 cm,
//   Z_h1 = 0.5 A/tan = 150 kN -> A_s,h1 = 3.45 cm2
//   da = 0.15 m < 0.5 h_k = 0.20 m: horizontal links 0.3 A_s,h (EN 1992-1-1, J.3(2))
//   bearing, dry joint: limit 0.4 eta_1 f_cd = 6.8 resp. 8.0 N/mm2 < 10: exceeded
//   total A_s,h + A_s,v = 13.2462 cm2, resp. 13.1690 cm2
// The J.3 ranges of an EC 2-1-1 6.5 nib are taken with its own height h_k =
// 40 cm, not the beam's h = 80 cm: da = 30 cm lies between 0.5 h_k = 20 and
// 0.5 h = 40 cm, so both kinds of links (J.3(3)). German, A = 200, H = 0:
//   e = 0.35 m, x_c = 0.32 - sqrt(0.1024 - 2*0.35*200/3825) = 0.0634874 m,
//   z_k = 0.2882563 m, Z = 0.35/z_k*200 = 242.8395 kN, A_s,h = 5.58531 cm2
//   kappa = 2*0.30/0.40 - 1 = 0.5: A_sb,h = 0.3 (1 - kappa) A_s,h = 0.83780 cm2,
//   A_sb,v = kappa A/f_yd*10 = 100/434.78*10 = 2.3 cm2
TEST_F(SupportCorbelTest, Ec2ClauseStirrupRangesByTheNibHeight) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportEc2Clause65);
    r.input.loadDistance = 30;
    r.input.verticalForce = 200;
    ASSERT_EQ(Design(r).result, 0);
    EXPECT_NEAR(r.result.requiredTieArea, 5.5853076, 1e-6);
    EXPECT_STREQ(r.result.stirrupLabel, kStirrupsBoth);
    EXPECT_NEAR(r.result.requiredStirrupArea, 0.3 * 0.5 * 5.5853076, 1e-6);
    EXPECT_NEAR(r.result.stirrupForce, 2.3, 1e-9);
}

// What the design print shows of the splitting reinforcement is what the
// engine chose, in each range of EN 1992-1-1, J.3 and under both annexes:
// the range and the ratio by the nib's height h_k = 40 cm (not the beam's h
// = 80 cm), the formula, its areas from the record and the kind of stirrups.
// A = 200 kN, H = 0, so the vertical stirrups take zeta A/f_yd:
//   da = 15 cm: da/h_k = 0.375 <= 0.5, horizontal links 0.3 A_s,h;
//   da = 30 cm: 0.75, zeta = 2*0.75 - 1 = 0.5: 0.3 (1 - zeta) A_s,h and
//     0.5*200/434.78*10 = 2.30 cm2 (da < 0.5 h: once printed as compact,
//     with the vertical links left out);
//   da = 50 cm: 1.25, zeta = 1: vertical links 200/434.78*10 = 4.60 cm2.
std::string Printed_Line(const SupportCorbelEngineInput &r, const char *part);

TEST_F(SupportCorbelTest, PrintShowsTheJ3RangeTheEngineUsed) {
    auto fixed = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    const std::string dot = multiplicationDot;
    struct Case {
        double da;
        char kind;
        double vertical; // cm2
        const char *range;
    } cases[] = {
        {15, 'h', 0.0, " für úa/h╬\\k╬r = 0.38 ¾ 0.5 (gedrungene Konsole)"_cp},
        {30, ' ', 2.3, " für 0.5 < úa/h╬\\k╬r = 0.75 ¾ 1.0 (schlanke Konsole)"_cp},
        {50, 'v', 4.6, " für 1.0 < úa/h╬\\k╬r = 1.25 ¾ 1.5 (sehr schlanke Konsole)"_cp},
    };
    for (CorbelMaterial *material : {&german, &standard}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(material->naDe) + " da " + std::to_string(c.da));
            SupportCorbelEngineInput r = Base_Corbel(&material->set, kSupportEc2Clause65);
            r.input.loadDistance = c.da;
            r.input.verticalForce = 200;
            ASSERT_EQ(Design(r).result, 0);
            ASSERT_NE(r.result.stirrupLabel, nullptr);
            EXPECT_EQ(r.result.stirrupLabel[0], c.kind);
            const std::string head = "Spaltzugbewehrung: " + std::string(r.result.stirrupLabel) + c.range;
            // the paragraph layer puts a blank before every line
            EXPECT_EQ(Printed_Line(r, "Spaltzugbewehrung"), " " + head);
            std::string formula;
            if (c.kind == 'h') {
                EXPECT_NEAR(r.result.requiredStirrupArea, 0.3 * r.result.requiredTieArea, 1e-12);
                formula = "  ê  erf A╬\\sb,h╬r = 0.3"_cp + dot + "A╬\\s,h╬r = "_cp +
                          fixed(r.result.requiredStirrupArea) + " cm²"_cp;
            } else if (c.kind == ' ') {
                EXPECT_NEAR(r.result.requiredStirrupArea, 0.3 * 0.5 * r.result.requiredTieArea, 1e-12);
                EXPECT_NEAR(r.result.stirrupForce, c.vertical, 1e-9);
                formula = "horizontal: erf A╬\\sb,h╬r = 0.3"_cp + dot + "(1-╗)"_cp + dot + "A╬\\s,h╬r = "_cp +
                          fixed(r.result.requiredStirrupArea) + ", vertikal: erf A╬\\sb,v╬r = ╗"_cp + dot +
                          "A/f╬\\yd╬r = "_cp + fixed(r.result.stirrupForce) + " cm² (╗ = 0.50)"_cp;
                formula.insert(formula.find(", vertikal"), " cm²"_cp);
            } else {
                EXPECT_NEAR(r.result.requiredStirrupArea, c.vertical, 1e-9);
                formula = "  ê  erf A╬\\sb,v╬r = ╗"_cp + dot + "A/f╬\\yd╬r = "_cp +
                          fixed(r.result.requiredStirrupArea) + " cm² (╗ = 1.00)"_cp;
            }
            EXPECT_EQ(Printed_Line(r, formula.c_str()), " " + formula);
        }
    }
}

TEST_F(SupportCorbelTest, Ec2ClauseSixFiveWithADryBearingJoint) {
    struct Case {
        MaterialSet *set;
        double xc, zk, Z, limit;
    } cases[] = {{&german.set, 0.0564496, 0.2917752, 275.9196, 6.8},
                 {&standard.set, 0.0472364, 0.2963818, 272.5636, 8.0}};
    for (const Case &c : cases) {
        SupportCorbelEngineInput r = Base_Corbel(c.set, kSupportEc2Clause65);
        r.input.dryBearingJoint = 1;
        r.input.horizontalForce = 60;
        const EngineRun run = Design(r);
        ASSERT_EQ(run.result, 0);
        EXPECT_NEAR(r.lengths.horizontalLeverShift, 1.0, 1e-9);
        EXPECT_NEAR(r.lengths.compressionBlockDepth, c.xc * 100, 1e-4);
        EXPECT_NEAR(r.lengths.compressionDepthFull, c.xc / 0.8 * 100, 1e-4);
        EXPECT_NEAR(r.lengths.compressionDepthLimit, 12.8, 1e-9);
        EXPECT_NEAR(r.lengths.leverArm, c.zk * 100, 1e-4);
        EXPECT_NEAR(r.lengths.effectiveDepth, 35.0, 1e-9);
        EXPECT_NEAR(r.tieForce, c.Z, 1e-3);
        EXPECT_NEAR(r.result.requiredTieArea, Area(c.Z), 1e-4);
        EXPECT_NEAR(r.result.requiredSuspensionArea, 6.90, 1e-9);
        EXPECT_NEAR(r.result.requiredTieArea + r.result.requiredSuspensionArea +
                        r.result.requiredInclinedArea,
                    Area(c.Z) + 6.90, 1e-4);
        EXPECT_EQ(r.result.requiredInclinedArea, 0.0);
        EXPECT_NEAR(r.result.strutAngleDeg, 45.0, 1e-12);
        EXPECT_NEAR(r.anchorageHeight, 40.0, 1e-9);
        EXPECT_NEAR(r.fieldAnchorageForce, 150.0, 1e-9);
        EXPECT_NEAR(r.requiredFieldAnchorageArea, 3.45, 1e-9);
        EXPECT_STREQ(r.result.stirrupLabel, kStirrupsHorizontal);
        EXPECT_NEAR(r.result.requiredStirrupArea, 0.3 * Area(c.Z), 1e-4);
        EXPECT_NEAR(r.result.slendernessRatio, 0.15 / 0.35, 1e-12);
        EXPECT_NEAR(r.result.bearingPressure, 10.0, 1e-9);
        EXPECT_NEAR(r.pressureLimit, c.limit, 1e-9);
        EXPECT_EQ(run.rows, Row(" Lagerpressung überschritten !"_cp));
        EXPECT_EQ(corbelNoteCount, 0);
    }
}

// The strut angle of EN 1992-1-1 6.5 within 15..50 degrees, else cot 3 or 1
// (German annex, H = 0): z_3 = 40 cm/tan theta, Z_h1 = 0.5 A/tan theta.
TEST_F(SupportCorbelTest, Ec2StrutAngleIsClampedToItsRange) {
    struct Case {
        double input, deg, tanTheta;
    } cases[] = {{10.0, 18.43494882292201, 1.0 / 3.0}, {30.0, 30.0, 0.5773502691896257}, {60.0, 45.0, 1.0}};
    for (const Case &c : cases) {
        SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportEc2Clause65);
        r.strutAngleInput = c.input;
        ASSERT_EQ(Design(r).result, 0);
        EXPECT_NEAR(r.result.strutAngleDeg, c.deg, 1e-12);
        EXPECT_NEAR(r.anchorageHeight, 40.0 / c.tanTheta, 1e-9);
        EXPECT_NEAR(r.fieldAnchorageForce, 150.0 / c.tanTheta, 1e-9);
        EXPECT_NEAR(r.requiredFieldAnchorageArea, Area(150.0 / c.tanTheta), 1e-9);
    }
}

// The classical methods, Variante 1, German annex (f_cd = 17 N/mm2).
//
// F. Leonhardt, H = 30 kN: z = z_k = 0.8 d_k = 0.28 m
//   min b = 1/0.95 sqrt(e^2 + z^2)(e A + d_1k H)/(e z)/(0.3 d_k f_cd)
//         = 1/0.95*0.344093*61.5/0.056/1785 = 0.222844 m
//   Z = (0.2/0.28) 300 + (0.05/0.28 + 1) 30 = 249.6429 kN
//   Z_V = min(0.35 h/h_k, 1) A = 0.7*300 = 210 kN
//   min h_k = 4 A/(b f_cd) = 0.235294 m; bearing limit 0.8 f_cd = 13.6
// Heft 399 (C30/37 taken as B25: tau_zul 3.0, tau_012 0.75, one note):
//   z = 0.9 d_k = 0.315 m, tau_0 = 0.3/(0.3*0.315) = 3.174603 N/mm2 > 3.0 (row)
//   z_k = d_k (1 - 0.4 tau_0/tau_zul) = 0.2018519 m, Z = e A/z_k = 297.2477 kN
//   r = 4 h_k/h = 2 -> k = h_k (r - 1) = 0.4 m, Z_V = A (1 + k/h) = 450 kN
//   c = 1 - h_k/h = 0.5: Z_V,1 = c Z = 148.6239 kN, theta = atan 0.5 = 26.565 deg,
//   z_3 = (75 - 35)/c = 80 cm; da = 0.15 < 0.5 d_k: A_sb,h = 0.5 A_s,h
// Heft 600: nu = 0.7 - 30/200 = 0.55, V_Rd,max = 0.5 nu f_cd 0.9 d_k b
//   = 0.5*0.55*17000*0.315*0.3 = 441.7875 kN; z_k = d_k (1 - 0.4 A/V_Rd,max)
//   = 0.2549317 m, Z = 235.3572 kN; c = 0.5 as above; da = 0.15 < 0.5 h_k:
//   A > 0.3 V_Rd,max = 132.536 kN -> A_sb,h = 0.5 A_s,h; bearing on the node that
//   anchors the tie (EN 1992-1-1 6.5.4(4)b, German k_2 0.75, nu' 1.0): 0.75*17 = 12.75
// K.-H. Reineck, H = 30 kN: z = 0.9 (h - d_1) = 0.675 m, z_k = z + d_1 + d_k - h
//   = 0.275 m; da_c = d_1k H/A = 0.5 cm -> e = 0.205 m, e/z_k = 0.7454545
//   Z = H + (e/z_k) A = 253.6364 kN, Z_V = Z_V,1 = A = 300 kN,
//   z_3 = 40 cm/(z_k/e) = 29.81818 cm, V_Rd,max = 0.5*0.55*17000*0.9*0.35*0.3 = 441.7875 kN,
//   F_b = A 2/3 (e/z_k - 0.5) = 49.09091 kN, theta = atan(0.275/0.205) = 53.2971 deg,
//   bearing limit 0.75 eta_1 f_cd = 12.75
TEST_F(SupportCorbelTest, ClassicalMethodsAgainstHandCalculations) {
    struct Case {
        const char *name;
        int method;
        double H;
        double zk, Z, ZV, anchorageForce, anchorageHeight, strutAngle, limit;
        const char *label;
        double stirrups;
        int notes;
        std::string rows;
    } cases[] = {
        {"Leonhardt", kSupportLeonhardt, 30, 0.28, 249.6428571, 210, 0, 0, 0, 13.6, kStirrupsNominal, 0, 0,
         ""},
        {"Heft 399", kSupportHeft399, 0, 0.2018519, 297.2477064, 450, 148.6238532, 80, 26.56505118, 13.6,
         kStirrupsHorizontal, 0.5 * Area(297.2477064), 1,
         Row(" Betongüte geändert !"_cp) + Row(" Nachweis der Querkraft Í_0 > Í_zul !"_cp)},
        {"Heft 600", kSupportHeft600, 0, 0.2549317, 235.3571845, 300, 117.6785922, 80, 26.56505118, 12.75,
         kStirrupsHorizontal, 0.5 * Area(235.3571845), 0, ""},
        {"Reineck", kSupportReineck, 30, 0.275, 253.6363636, 300, 300, 29.8181818, 53.29714497, 12.75,
         kStirrupsVerticalOnly, Area(49.0909091), 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SupportCorbelEngineInput r = Base_Corbel(&german.set, c.method);
        r.input.horizontalForce = c.H;
        const EngineRun run = Design(r);
        ASSERT_EQ(run.result, 0);
        EXPECT_NEAR(r.lengths.leverArm, c.zk * 100, 1e-4);
        EXPECT_NEAR(r.tieForce, c.Z, 1e-5);
        EXPECT_NEAR(r.result.requiredTieArea, Area(c.Z), 1e-6);
        EXPECT_NEAR(r.result.suspensionForce, c.ZV, 1e-9);
        EXPECT_NEAR(r.result.requiredSuspensionArea, Area(c.ZV), 1e-9);
        EXPECT_NEAR(r.anchorageForce, c.anchorageForce, 1e-5);
        EXPECT_NEAR(r.requiredAnchorageArea, Area(c.anchorageForce), 1e-6);
        EXPECT_NEAR(r.anchorageHeight, c.anchorageHeight, 1e-5);
        EXPECT_NEAR(r.result.strutAngleDeg, c.strutAngle, 1e-6);
        EXPECT_NEAR(r.result.bearingPressure, 10.0, 1e-9);
        EXPECT_NEAR(r.pressureLimit, c.limit, 1e-9);
        EXPECT_STREQ(r.result.stirrupLabel, c.label);
        EXPECT_NEAR(r.result.requiredStirrupArea, c.stirrups, 1e-6);
        EXPECT_EQ(corbelNoteCount, c.notes);
        EXPECT_EQ(run.rows, c.rows);
        EXPECT_EQ(r.result.requiredInclinedArea, 0.0);
    }
}

// The method-specific values of the table above.
TEST_F(SupportCorbelTest, MethodSpecificChecks) {
    SupportCorbelEngineInput leonhardt = Base_Corbel(&german.set, kSupportLeonhardt);
    leonhardt.input.horizontalForce = 30;
    ASSERT_EQ(Design(leonhardt).result, 0);
    EXPECT_NEAR(leonhardt.lengths.minStrutWidth, 22.2844087, 1e-5);
    EXPECT_NEAR(leonhardt.lengths.minCorbelHeight, 23.5294118, 1e-5);
    EXPECT_NEAR(leonhardt.lengths.shearLeverArm, 28.0, 1e-9);
    EXPECT_EQ(leonhardt.requiredFieldAnchorageArea, 0.0); // no field anchorage in this method

    SupportCorbelEngineInput heft399 = Base_Corbel(&german.set, kSupportHeft399);
    ASSERT_EQ(Design(heft399).result, 0);
    EXPECT_NEAR(heft399.result.strutAction, 3.1746032, 1e-6);
    EXPECT_EQ(heft399.result.strutLimit, 3.0);
    EXPECT_EQ(heft399.result.stirrupForce, 0.75); // tau_012 of B25
    EXPECT_NEAR(heft399.requiredFieldAnchorageArea, heft399.result.requiredTieArea, 1e-12);

    SupportCorbelEngineInput heft600 = Base_Corbel(&german.set, kSupportHeft600);
    ASSERT_EQ(Design(heft600).result, 0);
    EXPECT_NEAR(heft600.result.strutLimit, 441.7875, 1e-9);
    EXPECT_EQ(heft600.result.strutAction, 300.0);
    EXPECT_NEAR(heft600.result.stirrupForce, 132.53625, 1e-9); // 0.3 V_Rd,max

    SupportCorbelEngineInput reineck = Base_Corbel(&german.set, kSupportReineck);
    reineck.input.horizontalForce = 30;
    ASSERT_EQ(Design(reineck).result, 0);
    EXPECT_NEAR(reineck.lengths.horizontalLeverShift, 0.5, 1e-12);
    EXPECT_NEAR(reineck.lengths.shearLeverArm, 67.5, 1e-9);
    EXPECT_NEAR(reineck.result.strutLimit, 441.7875, 1e-9);
    EXPECT_NEAR(reineck.result.stirrupForce, 49.0909091, 1e-6);
    EXPECT_NEAR(reineck.result.slendernessRatio, 0.7454545, 1e-6);
    EXPECT_EQ(reineck.requiredT3StirrupArea, 0.0);
}

// The same corbels with the recommended values (f_cd = 20 N/mm2): the ties do
// not depend on f_cd but for Heft 600, whose z_k follows V_Rd,max =
// 0.5*0.55*20000*0.315*0.3 = 519.75 kN: z_k = 0.35 (1 - 0.4*300/519.75) =
// 0.2691919 m, Z = 0.2/z_k*300 = 222.8893 kN; the concrete limits do.
//   bearing: F. Leonhardt, Heft 399 0.8 f_cd = 16; Heft 600 k_2 nu' f_cd =
//   0.85*(1 - 30/250)*20 = 14.96 (EN 1992-1-1 6.5.4(4)b);
//   K.-H. Reineck 0.75 f_cd = 15; Heft 430 sigma_lim = 0.75 f_cd = 15 N/mm2
//   F. Leonhardt (H = 0): min b = 1/0.95*0.344093*(0.2*300)/0.056/(0.3*0.35*20000)
//   = 0.184798 m, min h_k = 4*300/(0.3*20000) = 0.2 m
//   Heft 430: a_w = 300/(0.3*15000) = 0.0666667 m, tan theta = 2/(0.211640 + 2.209611)
//   = 0.826018 -> 39.5573 deg, sigma_d = 13.13390 N/mm2 (Z as before: z_k stays 0.9 d_k)
TEST_F(SupportCorbelTest, RecommendedValuesChangeTheConcreteLimitsOnly) {
    struct Case {
        int method;
        double limit;
    } cases[] = {{kSupportLeonhardt, 16.0},
                 {kSupportHeft399, 16.0},
                 {kSupportHeft430, 15.0},
                 {kSupportHeft600, 14.96},
                 {kSupportReineck, 15.0}};
    for (const Case &c : cases) {
        SupportCorbelEngineInput g = Base_Corbel(&german.set, c.method);
        SupportCorbelEngineInput s = Base_Corbel(&standard.set, c.method);
        ASSERT_EQ(Design(g).result, 0);
        ASSERT_EQ(Design(s).result, 0);
        if (c.method == kSupportHeft600)
            EXPECT_NEAR(s.result.requiredTieArea, Area(222.8893058), 1e-6);
        else
            EXPECT_NEAR(s.result.requiredTieArea, g.result.requiredTieArea, 1e-9) << c.method;
        EXPECT_NEAR(s.pressureLimit, c.limit, 1e-9) << c.method;
        if (c.method == kSupportLeonhardt) {
            EXPECT_NEAR(s.lengths.minStrutWidth, 18.4798, 1e-4);
            EXPECT_NEAR(s.lengths.minCorbelHeight, 20.0, 1e-9);
        }
        if (c.method == kSupportHeft430) {
            EXPECT_NEAR(s.result.strutAngleDeg, 39.5573135, 1e-6);
            EXPECT_NEAR(s.result.strutStress, 13.1338984, 1e-6);
        }
    }
}

// A slender Heft 600 corbel (da = 25 cm, e = 0.30 m), recommended values:
//   z_k = 0.2691919 m as before, Z = 0.30/z_k*300 = 334.3340 kN, A_s,h = 7.68968 cm2
//   V_Rd,c (EN 1992-1-1, Eq. (6.2a)): k = 1 + sqrt(200/350) = 1.755929,
//   rho_l = 768.968/(300*350) = 0.0073235, v = 0.18/1.5 k (100 rho_l 30)^(1/3) = 0.590158,
//   v_min = 0.035 k^1.5 30^0.5 = 0.446056 -> V_Rd,c = 0.590158*300*350/1000 = 61.9666 kN
//   da > 0.5 h_k and A > min(V_Rd,max, V_Rd,c): vertical links 0.7 A/f_yd = 4.83 cm2
TEST_F(SupportCorbelTest, SlenderHeft600CorbelGetsVerticalLinks) {
    SupportCorbelEngineInput r = Base_Corbel(&standard.set, kSupportHeft600);
    r.input.loadDistance = 25;
    ASSERT_EQ(Design(r).result, 0);
    EXPECT_NEAR(r.result.requiredTieArea, 7.68968, 1e-5);
    EXPECT_NEAR(r.result.stirrupForce, 61.9666, 1e-3);
    EXPECT_STREQ(r.result.stirrupLabel, kStirrupsVertical);
    EXPECT_NEAR(r.result.requiredStirrupArea, 4.83, 1e-9);
}

// Heft 430 where the section design's lever arm is above 0.9 d_k (a small
// moment M = e A = 60 kNm on the 30 x 40 cm nib puts the compression
// resultant about 2 cm below the face, so z_k = 0.35 - a > 0.315 m):
//   z_k := 0.9 d_k = 0.315 m (note), Z = e A/z_k = 190.4762 kN
//   z = d_1k + z_k + (h - d_1 - h_k) = 0.715 m > 0.9 (h - d_1) = 0.675 m (note)
//   a_1 = da - l_p/2 = 0.075 m, a_1/z_k = 0.238 < 0.3 (note)
//   sigma_lim = eta_1 f_cd 0.75 = 12750 kN/m2, a_w = A/(b sigma_lim) = 0.0784314 m
//   T = 0.6 f_ctm b z_k = 0.6*2896.468*0.3*0.315 = 164.2297 kN
//   tan theta = 2/(a_w/z_k + 1/(1 - T/A)) = 2/(0.248989 + 2.209611) = 0.813470 -> 39.1273 deg
//   Z_V = A + (1 - z_k/z) Z = 401.5873 kN
//   l = 1.5 sqrt((z - z_k) z_k) = 0.5051237 m, Z_V,1 = Z 4/9 l/z = 63.35081 kN
//   sigma_d = A/(sin theta b (a_w sin theta + 2 d_1k cos theta)) = 12.47101 N/mm2
//   short (da < 0.5 d_k): u = tan(atan(3 e/z_k)/2) = 0.6044357,
//   F_b = (1 - u T/A)(A/z_k)((e/z_k)(da - e) + z_k - d_1k) u = 89.84395 kN
TEST_F(SupportCorbelTest, Heft430WithLimitedLeverArms) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportHeft430);
    const EngineRun run = Design(r);
    ASSERT_EQ(run.result, 0);
    EXPECT_NEAR(r.lengths.leverArm, 31.5, 1e-9);
    EXPECT_NEAR(r.lengths.shearLeverArm, 67.5, 1e-9);
    EXPECT_NEAR(r.tieForce, 190.4761905, 1e-6);
    EXPECT_NEAR(r.result.requiredTieArea, Area(190.4761905), 1e-6);
    EXPECT_NEAR(r.result.suspensionForce, 401.5873016, 1e-6);
    EXPECT_NEAR(r.anchorageForce, 63.3508129, 1e-6);
    EXPECT_NEAR(r.anchorageHeight, 50.5123747, 1e-6);
    EXPECT_NEAR(r.result.strutAngleDeg, 39.1273169, 1e-6);
    EXPECT_NEAR(r.result.strutStress, 12.4710147, 1e-6);
    EXPECT_NEAR(r.pressureLimit, 12.75, 1e-9);
    EXPECT_NEAR(r.result.slendernessRatio, 0.075 / 0.315, 1e-12);
    EXPECT_STREQ(r.result.stirrupLabel, kStirrupsHorizontalAbbr);
    EXPECT_NEAR(r.result.stirrupForce, 89.8439505, 1e-6);
    EXPECT_NEAR(r.result.requiredStirrupArea, Area(89.8439505), 1e-6);
    EXPECT_NEAR(r.requiredFieldAnchorageArea, r.result.requiredTieArea, 1e-12);
    EXPECT_EQ(corbelNoteCount, 3);
    EXPECT_EQ(run.rows, Row(" aus Bemessung: zk > 0.9 hk, wird zu 0.9 hk gesetzt !") +
                            Row(" z > 0.9 h, wird zu 0.9 h gesetzt !") +
                            Row(" a1/zk = 7.5/31.5 = 0.24 < 0.3, Verfahren i.A. nicht zulässig !"_cp));
}

// Heft 430 with the tie of the section design itself (e = 0.60 m, M = 180 kNm):
// the tie balances the moment about the compression resultant,
// A_s,h sigma_s z_k = M, with sigma_s between f_yd and f_td = 1.08 f_yd of B500B.
TEST_F(SupportCorbelTest, Heft430TakesTheTieOfTheSectionDesign) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportHeft430);
    r.input.loadDistance = 55;
    const EngineRun run = Design(r);
    ASSERT_EQ(run.result, 0);
    ASSERT_LT(r.lengths.leverArm, 31.5);
    ASSERT_GT(r.lengths.leverArm, 20.0);
    const double atYield = r.result.requiredTieArea * 0.1 * kFyd * r.lengths.leverArm * 0.01;
    EXPECT_LE(atYield, 180.0 * 1.001);
    EXPECT_GE(atYield, 180.0 / 1.08);
    EXPECT_NEAR(r.tieForce, r.result.requiredTieArea * 0.1 * kFyd, 1e-9);
    EXPECT_EQ(run.rows.find("Druckbewehrung"), std::string::npos);
}

// Heft 430 with a moment beyond the plain section: M = e A = 0.2*1500 = 300 kNm
// needs compression bars in the nib (a warning row that counts no note). Equilibrium
// with N = H = 0 and both layers at f_yd, d - d_2 = h_k - 2 d_1k = 0.30 m:
//   C_s = A_s2 f_yd, C_c = Z - C_s, M = C_c z_k + C_s (d - d_2).
TEST_F(SupportCorbelTest, Heft430NibNeedsCompressionBars) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportHeft430);
    r.input.verticalForce = 1500;
    const EngineRun run = Design(r);
    ASSERT_EQ(run.result, 0);
    double compressionArea = 0.0;
    const std::string head = Row(" Achtung: Druckbewehrung (").substr(0, 27);
    ASSERT_EQ(run.rows.rfind(head, 0), 0u) << run.rows;
    ASSERT_EQ(std::sscanf(run.rows.c_str() + head.size(), "%lf", &compressionArea), 1);
    EXPECT_NE(run.rows.find(" cm²) in der Nase erforderlich !\n"_cp), std::string::npos);
    EXPECT_GT(compressionArea, 1.0);
    const double Z = r.result.requiredTieArea * 0.1 * kFyd;
    const double Cs = compressionArea * 0.1 * kFyd;
    EXPECT_NEAR((Z - Cs) * r.lengths.leverArm * 0.01 + Cs * 0.30, 300.0, 300.0 * 0.005);
    EXPECT_EQ(corbelNoteCount, 1); // a_1/z_k = 7.5/26.0 < 0.3 only
    EXPECT_NE(run.rows.find(" < 0.3, Verfahren i.A. nicht zulässig !"_cp), std::string::npos);
}

// Heft 430, short corbel with a small load: the concrete's tension T = 164.2 kN
// exceeds F/u = 50/0.6044 = 82.7 kN, so 1 - u T/F < 0: no stirrups are needed.
TEST_F(SupportCorbelTest, Heft430NegativeStirrupDemandMeansNone) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportHeft430);
    r.input.verticalForce = 50;
    ASSERT_EQ(Design(r).result, 0);
    EXPECT_NEAR(r.lengths.leverArm, 31.5, 1e-9);
    EXPECT_STREQ(r.result.stirrupLabel, kStirrupsHorizontalAbbr);
    EXPECT_EQ(r.result.stirrupForce, 0.0);
    EXPECT_EQ(r.result.requiredStirrupArea, 0.0);
}

// Heft 430 without a vertical force on the strut (only H, or Variante 2 with
// every part of A on the inclined bars): no strut or stirrup term from A,
// and nothing undefined in the record.
TEST_F(SupportCorbelTest, Heft430WithoutVerticalStrutForce) {
    SupportCorbelEngineInput onlyH = Base_Corbel(&german.set, kSupportHeft430);
    onlyH.input.verticalForce = 0;
    onlyH.input.horizontalForce = 50;
    SupportCorbelEngineInput allInclined = Base_Corbel(&german.set, kSupportHeft430);
    allInclined.loadTransfer = kSupportVariant2;
    allInclined.input.loadShare = 0;
    allInclined.input.inclinedBarAngle = 45;
    for (SupportCorbelEngineInput *r : {&onlyH, &allInclined}) {
        ASSERT_EQ(Design(*r).result, 0);
        EXPECT_EQ(r->result.strutStress, 0.0);
        EXPECT_EQ(r->result.requiredStirrupArea, 0.0);
        EXPECT_EQ(r->result.stirrupForce, 0.0);
        EXPECT_NEAR(r->result.strutAngleDeg, 90.0, 1e-12);
        for (double v :
             {r->result.requiredTieArea, r->result.requiredSuspensionArea, r->requiredAnchorageArea,
              r->result.requiredInclinedArea, r->tieForce, r->anchorageHeight, r->result.slendernessRatio})
            EXPECT_TRUE(std::isfinite(v));
    }
    // Variante 2: the whole A on inclined bars, Z_S = 300/sin 45 = 424.2641 kN.
    EXPECT_NEAR(allInclined.result.inclinedForce, 424.2640687, 1e-6);
    EXPECT_NEAR(allInclined.result.requiredSuspensionArea, 0.0, 1e-12);
}

// Variante 2 by EN 1992-1-1 6.5, share 0.6, alpha 45 degrees, German annex:
//   A_V = 180 kN, A_S = 120 kN; x_c = 0.32 - sqrt(0.1024 - 2*0.2*180/3825) = 0.0309040 m
//   z_k = 0.3045480 m, Z = (e/z_k) A_V = 118.2080 kN, Z_V = A_V = 180 kN,
//   Z_S = 120/sin 45 = 169.7056 kN -> A_s,s = 3.90323 cm2
// With alpha = 0.5 degrees the inclined bars do not count: Variante 1, share 1.
TEST_F(SupportCorbelTest, Variant2HangsUpItsShare) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportEc2Clause65);
    r.loadTransfer = kSupportVariant2;
    r.input.loadShare = 0.6;
    r.input.inclinedBarAngle = 45;
    ASSERT_EQ(Design(r).result, 0);
    EXPECT_NEAR(r.lengths.compressionBlockDepth, 3.09040, 1e-4);
    EXPECT_NEAR(r.verticalPart, 180.0, 1e-9);
    EXPECT_NEAR(r.inclinedPart, 120.0, 1e-9);
    EXPECT_NEAR(r.tieForce, 118.2080, 1e-3);
    EXPECT_NEAR(r.result.suspensionForce, 180.0, 1e-9);
    EXPECT_NEAR(r.result.requiredSuspensionArea, 4.14, 1e-9);
    EXPECT_NEAR(r.result.inclinedForce, 169.7056275, 1e-6);
    EXPECT_NEAR(r.result.requiredInclinedArea, 3.9032294, 1e-6);
    EXPECT_NEAR(r.result.strutAngleDeg, 45.0, 1e-12);

    SupportCorbelEngineInput flat = r;
    flat.input.inclinedBarAngle = 0.5;
    SupportCorbelEngineInput direct = Base_Corbel(&german.set, kSupportEc2Clause65);
    ASSERT_EQ(Design(flat).result, 0);
    ASSERT_EQ(Design(direct).result, 0);
    EXPECT_EQ(flat.result.requiredInclinedArea, 0.0);
    EXPECT_EQ(flat.result.requiredTieArea, direct.result.requiredTieArea);
    EXPECT_EQ(flat.result.requiredSuspensionArea, direct.result.requiredSuspensionArea);
}

// A beam corbel per metre (EN 1992-1-1 6.5 whatever the method): b = b_p = 1 m,
// h_k = 30, d_1k = 4, h = 60, d_1 = 4, da = 10, e_1 = 5 cm, l_p = 10 cm, A = 200 kN/m.
// The lever is e = da + e_1 = 0.15 m, as for every other corbel (the print says so).
//   d' = 0.26 - 0.03 = 0.23 m, x_c = 0.23 - sqrt(0.0529 - 2*0.15*200/12750) = 0.0104684 m
//   z_k = 0.2247658 m > 0.85 d' = 0.1955 m (note) -> z_k = 0.1955 m
//   Z = (e/z_k) A = 0.15/0.1955*200 = 153.4527 kN (with e = da alone it was 102.30 kN),
//   Z_V = 2 A (0.625 + 0.75 (1 - z_k/d_k)) = 324.4231 kN
//   sigma_p = 200/(1*0.1)/1000 = 2.0 N/mm2 > 0.1 f_cd = 1.7 (two rows, one note),
//   within the node limit 0.75*1.0*17 = 12.75 (German annex, 6.5.4(4)b)
//   e/z_k = 0.7673 <= 1: no slenderness row
TEST_F(SupportCorbelTest, BeamCorbelPerMetre) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportLeonhardt);
    r.loadTransfer = kSupportBeamCorbel;
    r.input.corbelWidth = 25; // replaced by 1 m
    r.input.corbelHeight = 30;
    r.input.tieAxisDistance = 4;
    r.memberHeight = 60;
    r.memberAxisDistance = 4;
    r.input.loadDistance = 10;
    r.input.bearingLength = 10;
    r.input.bearingWidth = 0; // replaced by 1 m
    r.input.verticalForce = 200;
    const EngineRun run = Design(r);
    ASSERT_EQ(run.result, 0);
    EXPECT_NEAR(r.lengths.leverArm, 19.55, 1e-9);
    EXPECT_NEAR(r.tieForce, 153.4526854, 1e-6);
    EXPECT_NEAR(r.result.requiredTieArea, Area(153.4526854), 1e-6);
    EXPECT_NEAR(r.lengths.compressionBlockDepth, 1.04684, 1e-4);
    EXPECT_NEAR(r.result.suspensionForce, 324.4230769, 1e-6);
    EXPECT_NEAR(r.result.requiredSuspensionArea, Area(324.4230769), 1e-6);
    EXPECT_NEAR(r.result.bearingPressure, 2.0, 1e-9);
    EXPECT_NEAR(r.pressureLimit, 12.75, 1e-9);
    EXPECT_NEAR(r.result.slendernessRatio, 0.15 / 0.1955, 1e-12);
    EXPECT_EQ(r.result.stirrupLabel, nullptr); // no stirrup rule for a beam corbel
    EXPECT_EQ(r.requiredFieldAnchorageArea, 0.0);
    EXPECT_EQ(corbelNoteCount, 2);
    EXPECT_EQ(run.rows, Row(" Trägerkonsole: zk > 0.85 d, wird zu 0.85 d gesetzt !"_cp) +
                            Row(" Trägerkonsole: Lagerpressung > 0.1 f╬\\cd╬r:"_cp) +
                            Row("   bei hochbeanspruchten Trägerkonsole ist auf eine gute Ausbildung der "
                                "Zuggurtbewehrung zu achten !"_cp));
}

// Notes on the load distance: each is one row and one note, and the design
// goes on.
//   Heft 600 with e = da = 2 cm: z_k = 25.5 cm > 2.5 e = 5 cm -> z_k = 5 cm, and
//   da/d_k = 2/35 = 0.06 < 0.3
//   F. Leonhardt with da/d_k = 7/35 = 0.2
//   Heft 399 with da = 40 cm: da/d_k = 1.14 > 1.0 (and the changed grade)
TEST_F(SupportCorbelTest, LoadDistanceNotes) {
    struct Case {
        int method;
        double da, e1;
        std::string rows;
        int notes;
        double zk;
    } cases[] = {
        {kSupportHeft600, 2, 0,
         Row(" e/zk = 2.0/25.5 = 0.08 < 0.4  ê  zk = 2.5 e"_cp) +
             Row(" úa/dk = 2.0/35.0 = 0.06 < 0.3, i.A. nicht zulässig !"_cp),
         2, 5.0},
        {kSupportLeonhardt, 7, 5, Row(" úa/hk = 7.0/35.0 = 0.20 < 0.3, i.A. nicht zulässig !"_cp), 1, 28.0},
        {kSupportHeft399, 40, 5,
         Row(" Betongüte geändert !"_cp) + Row(" Nachweis der Querkraft Í_0 > Í_zul !"_cp) +
             Row(" úa/hk = 40.0/35.0 = 1.14 > 1.0, Kragarm !"_cp),
         2, 20.1851852},
    };
    for (const Case &c : cases) {
        SupportCorbelEngineInput r = Base_Corbel(&german.set, c.method);
        r.input.loadDistance = c.da;
        r.input.edgeDistance = c.e1;
        const EngineRun run = Design(r);
        ASSERT_EQ(run.result, 0);
        EXPECT_EQ(run.rows, c.rows);
        EXPECT_EQ(corbelNoteCount, c.notes);
        EXPECT_NEAR(r.lengths.leverArm, c.zk, 1e-6);
    }
}

// K.-H. Reineck with a short corbel (da = 5, e_1 = 0: e/z_k = 0.05/0.275 = 0.18):
// T_3 = 0.2 A = 60 kN in horizontal stirrups, theta = atan(z_k/e) = 79.695 deg,
// and the note cot theta < 0.25.
TEST_F(SupportCorbelTest, ShortReineckCorbelGetsT3Stirrups) {
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportReineck);
    r.input.loadDistance = 5;
    r.input.edgeDistance = 0;
    const EngineRun run = Design(r);
    ASSERT_EQ(run.result, 0);
    EXPECT_NEAR(r.t3Force, 60.0, 1e-9);
    EXPECT_NEAR(r.requiredT3StirrupArea, Area(60.0), 1e-9);
    EXPECT_STREQ(r.result.stirrupLabel, kStirrupsShortNominal);
    EXPECT_EQ(r.result.requiredStirrupArea, 0.0);
    EXPECT_EQ(r.result.strutAction, 0.0); // no shear check for a short corbel
    EXPECT_NEAR(r.result.strutAngleDeg, std::atan(0.275 / 0.05) * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(run.rows, Row(" cot ░A < 0.25, i.A. nicht zulässig !"_cp));
    EXPECT_EQ(corbelNoteCount, 1);
}

// Global safety factors (mode 0): every steel area carries gamma_Z = 1.75,
// the strut of F. Leonhardt gamma_D = 2.1.
TEST_F(SupportCorbelTest, GlobalSafetyFactors) {
    SupportCorbelEngineInput design = Base_Corbel(&german.set, kSupportLeonhardt);
    SupportCorbelEngineInput global = design;
    ASSERT_EQ(Design(design, 1).result, 0);
    ASSERT_EQ(Design(global, 0).result, 0);
    EXPECT_NEAR(global.result.requiredTieArea, 1.75 * design.result.requiredTieArea, 1e-9);
    EXPECT_NEAR(global.result.requiredSuspensionArea, 1.75 * design.result.requiredSuspensionArea, 1e-9);
    EXPECT_NEAR(global.lengths.minStrutWidth, 2.1 * design.lengths.minStrutWidth, 1e-9);
}

// Failures: the rows written so far stay, the areas are -1, no note counts.
TEST_F(SupportCorbelTest, FailuresMarkTheAreas) {
    struct Case {
        const char *name;
        void (*change)(SupportCorbelEngineInput &);
        std::string rows;
    } cases[] = {
        {"nib as high as its tie",
         [](SupportCorbelEngineInput &r) { r.input.corbelHeight = r.input.tieAxisDistance = 5; },
         Row(" Konsolhöhe zu klein !"_cp)},
        {"negative forces, no width",
         [](SupportCorbelEngineInput &r) {
             r.input.horizontalForce = -1;
             r.input.verticalForce = -1;
             r.input.corbelWidth = 0;
         },
         Row(" Horizontalkraft < 0 !") + Row(" Auflagerkraft < 0 !") + Row(" Breite ¾ 0 !"_cp)},
        {"no load distance",
         [](SupportCorbelEngineInput &r) {
             r.input.loadDistance = 0;
             r.input.edgeDistance = 0;
         },
         Row(" e ¾ 0 !"_cp)},
        {"share above 1",
         [](SupportCorbelEngineInput &r) {
             r.loadTransfer = kSupportVariant2;
             r.input.inclinedBarAngle = 45;
             r.input.loadShare = 1.2;
         },
         Row(" Verteilungszahl > 1 !")},
        // 2 e A/(b f_cd eta) = 2*0.2*1000/3825 = 0.1046 > d'^2 = 0.1024: no
        // stress block fits; the strut capacity is exceeded.
        {"strut exceeded", [](SupportCorbelEngineInput &r) { r.input.verticalForce = 1000; },
         Row(" Druckstrebentragfähigkeit überschritten, Verfahren nicht anwendbar !"_cp)},
        // K.-H. Reineck: z_k = d_k - 0.1 (h - d_1) = 0.35 - 0.395 < 0.
        {"no lever arm",
         [](SupportCorbelEngineInput &r) {
             r.methodType = kSupportReineck;
             r.memberHeight = 400;
         },
         Row(" zk ¾ 0.0, Verfahren nicht anwendbar !"_cp)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportEc2Clause65);
        c.change(r);
        const EngineRun run = Design(r);
        EXPECT_EQ(run.result, 1);
        Expect_Failed_Areas(r);
        EXPECT_EQ(corbelNoteCount, 0);
        EXPECT_EQ(run.rows, c.rows);
    }
    // Heft 399 counts the changed grade before its lever arm fails.
    SupportCorbelEngineInput r = Base_Corbel(&german.set, kSupportHeft399);
    r.input.verticalForce = 1000; // tau_0 = 10.58 > tau_zul/0.4: z_k < 0
    const EngineRun run = Design(r);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(corbelNoteCount, 0);
    EXPECT_NE(run.rows.find(" zk ¾ 0.0, Verfahren nicht anwendbar !"_cp), std::string::npos);
}

// Heft 399 needs an old grade, as the column engine does: C12/15 reaches the
// cube strength of B 15 and designs with its tau_03 = 2.0 N/mm2; a free
// concrete of f_ck = 10 N/mm2 lies below every old grade, so the method is
// refused instead of borrowing the shear stresses of B 15.
TEST_F(SupportCorbelTest, Heft399RefusesAConcreteBelowTheOldGrades) {
    CorbelMaterial c1215{"Deutschland", 5 /* C12/15 */};
    ASSERT_EQ(c1215.derived, 0);
    SupportCorbelEngineInput r = Base_Corbel(&c1215.set, kSupportHeft399);
    r.input.verticalForce = 100;
    EngineRun run = Design(r);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(r.result.strutLimit, 2.0);
    EXPECT_NE(run.rows.find(" Betongüte geändert !"_cp), std::string::npos);

    c1215.set.concretes[0].classIndex = kConcreteFreeClass;
    c1215.set.concretes[0].fck = 10.0;
    r = Base_Corbel(&c1215.set, kSupportHeft399);
    r.input.verticalForce = 100;
    run = Design(r);
    EXPECT_EQ(run.result, 1);
    Expect_Failed_Areas(r);
    EXPECT_EQ(run.rows, Row(" Betongüte zu gering, Verfahren nicht anwendbar !"_cp));
}

// The combination's design runs the engine twice on the same record: the
// second run with the table stream gives the same results and writes the
// rows the first one only counted.
TEST_F(SupportCorbelTest, SecondRunOnTheSameRecordRepeatsTheFirst) {
    for (int method = kSupportLeonhardt; method <= kSupportEc2Clause65; ++method) {
        SupportCorbelEngineInput r = Base_Corbel(&german.set, method);
        r.input.horizontalForce = 10;
        r.input.dryBearingJoint = 1; // H < 0.2 A: one note each run
        corbelNoteCount = 0;
        ASSERT_EQ(Design_Support_Corbel(1, &r, nullptr), 0);
        const int notes = corbelNoteCount;
        const SupportCorbelEngineInput first = r;
        const EngineRun second = Design(r);
        ASSERT_EQ(second.result, 0);
        EXPECT_EQ(corbelNoteCount, notes) << method;
        EXPECT_NE(second.rows.find(" Hinweis: H < 0.2 A !"), std::string::npos);
        EXPECT_EQ(r.result.requiredTieArea, first.result.requiredTieArea);
        EXPECT_EQ(r.result.requiredSuspensionArea, first.result.requiredSuspensionArea);
        EXPECT_EQ(r.result.requiredStirrupArea, first.result.requiredStirrupArea);
        EXPECT_EQ(r.anchorageHeight, first.anchorageHeight);
        EXPECT_EQ(r.result.stirrupLabel, first.result.stirrupLabel);
    }
}

TEST_F(SupportCorbelTest, ClearEmptiesTheRecord) {
    supportCorbelInput = Base_Corbel(&german.set, kSupportHeft600);
    ASSERT_EQ(Design(supportCorbelInput).result, 0);
    EXPECT_EQ(Clear_Support_Corbel_Input(&supportCorbelInput), &supportCorbelInput);
    EXPECT_EQ(supportCorbelInput.materialSet, nullptr);
    EXPECT_EQ(supportCorbelInput.result.requiredTieArea, 0.0);
    EXPECT_EQ(supportCorbelInput.result.stirrupLabel, nullptr);
    EXPECT_EQ(supportCorbelInput.input.bearingLength, 0.0);
}

// The line of the design print that holds the given text (empty if none).
std::string Printed_Line(const SupportCorbelEngineInput &r, const char *part) {
    supportCorbelInput = r;
    std::FILE *f = std::tmpfile();
    Print_Support_Corbel_Design(1, f, 0);
    End_Oli_Text(f);
    const std::string all = kvo::test::Read_Back(f);
    std::fclose(f);
    Reset_Oli_Paragraph_Layer();
    Reset_Oli_Markup_State();
    Clear_Support_Corbel_Input(&supportCorbelInput);
    return kvo::test::Line_Holding(all, part);
}

// The check row, the count the combination's design fails on and the printed
// verdict by one condition, just below and above each limit. Recommended
// values (f_cd = 20 N/mm2), design values (gamma_Z = gamma_D = 1), no plate.
// EN 1992-1-1 6.5: s = e = 0.20 m, d' = 0.32 m, limit x = 0.4 d' = 12.8 cm,
// exceeded 1 mm above it; x_c = d' - sqrt(d'^2 - 2 s A/(b f_cd 0.75)), x = x_c/0.8:
//   A = 617.35 -> x = 12.750 cm, A = 621.27 -> 12.850 cm, A = 625.17 -> 12.950 cm
// F. Leonhardt, da = 12, e_1 = 0 (e = 0.12 m, z = 0.28 m), d_k = 35 cm:
//   min h_k = 4 A_V/(b f_cd) = A_V/1500 m against d_k, exceeded without margin
//   with vertical suspension only, 1 mm above d_k with inclined bars (share 0.5,
//   alpha 45 degrees, A_V = A_S = A/2, min d_k = min h_k < h_k = 40 cm):
//   Variante 1: A = 524.9 -> 34.993 cm, A = 525.1 -> 35.007 cm
//   Variante 2: A = 1051.5 -> 35.050 cm, A = 1054.5 -> 35.150 cm
//   min b = (1/0.95) sqrt(e^2 + z^2)/z A_V/(0.3 d_k f_cd) <= 28.70 cm < b
// The inclined suspension's min d_k = 4 A_S/(b f_cd tan alpha) is checked
// against d_k = 35 cm, 1 mm above it (not against h_k = 40 cm): share 0.2,
// A_S = 0.8 A, min d_k = 0.8 A/1500 m: A = 656.0 -> 34.99 cm, A = 659.1 ->
// 35.152 cm, A = 703.1 -> 37.50 cm (below h_k, above d_k: exceeded). min h_k
// = 0.2 A/1500 <= 9.4 cm and min b <= 7.7 cm stay within their limits.
TEST_F(SupportCorbelTest, CheckRowAndPrintedVerdictAgreeAtTheLimits) {
    struct Case {
        int method;
        bool inclined;
        double A;
        const char *row, *printed;
        bool exceeded;
        double share = 0.5;
    } cases[] = {
        {kSupportEc2Clause65, false, 617.35, "Druckstrebentragfähigkeit überschritten !"_cp, "zul x = 0.4",
         false},
        {kSupportEc2Clause65, false, 621.27, "Druckstrebentragfähigkeit überschritten !"_cp, "zul x = 0.4",
         false},
        {kSupportEc2Clause65, false, 625.17, "Druckstrebentragfähigkeit überschritten !"_cp, "zul x = 0.4",
         true},
        {kSupportLeonhardt, false, 524.9, " min hk > hk !", " min h╬\\k╬r = "_cp, false},
        {kSupportLeonhardt, false, 525.1, " min hk > hk !", " min h╬\\k╬r = "_cp, true},
        {kSupportLeonhardt, true, 1051.5, "lotrechte Aufhängung: min hk > hk !"_cp, " min h╬\\k╬r = "_cp,
         false},
        {kSupportLeonhardt, true, 1054.5, "lotrechte Aufhängung: min hk > hk !"_cp, " min h╬\\k╬r = "_cp,
         true},
        {kSupportLeonhardt, true, 656.0, " Schrägaufhängung: min dk > dk !"_cp, " min d╬\\k╬r = "_cp, false,
         0.2},
        {kSupportLeonhardt, true, 659.1, " Schrägaufhängung: min dk > dk !"_cp, " min d╬\\k╬r = "_cp, true,
         0.2},
        {kSupportLeonhardt, true, 703.1, " Schrägaufhängung: min dk > dk !"_cp, " min d╬\\k╬r = "_cp, true,
         0.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " A = " << c.A);
        SupportCorbelEngineInput r = Base_Corbel(&standard.set, c.method);
        r.input.verticalForce = c.A;
        r.input.bearingLength = r.input.bearingWidth = 0;
        if (c.method == kSupportLeonhardt) {
            r.input.loadDistance = 12;
            r.input.edgeDistance = 0;
        }
        if (c.inclined) {
            r.loadTransfer = kSupportVariant2;
            r.input.loadShare = c.share;
            r.input.inclinedBarAngle = 45;
        }
        corbelExceededChecks = 0;
        const EngineRun run = Design(r);
        ASSERT_EQ(run.result, 0);
        EXPECT_EQ(run.rows.find(c.row) != std::string::npos, c.exceeded) << run.rows;
        EXPECT_EQ(corbelExceededChecks > 0, c.exceeded) << run.rows;
        const std::string line = Printed_Line(r, c.printed);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.find("nicht ok") != std::string::npos, c.exceeded) << line;
    }
}

} // namespace
