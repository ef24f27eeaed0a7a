// The column-corbel engine: the tie, stirrups, strut and bearing checks of
// every method against hand calculations of the strut-and-tie models, under
// the EC-Standard and the German annex; indirect loads, the beam corbel and
// the failures with their -1 areas.
//
// Unless a case says otherwise: C40/50 (f_ck 40, gamma_c 1.5), B500A
// (f_yd = 500/1.15 = 434.78 N/mm2), b = 40 cm, h_k = 50 cm, d_1 = 5 cm so
// d = 45 cm, l_k = 40 cm, bearing plate 15 x 20 cm, direct load A at a.
// EC-Standard: f_cd = 1.0*40/1.5 = 26.667 N/mm2; German annex (NDP 3.1.6(1)P,
// alpha_cc = 0.85): f_cd = 0.85*40/1.5 = 22.667 N/mm2.
#include "column_corbel_fixture.h"

#include "section/bending_design.h"
#include "section/section_model.h"

#include <cmath>
#include <cstring>

namespace kvo::test {
namespace {

bool Contains(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

int Row_Count(const std::string &rows) {
    int n = 0;
    for (char c : rows)
        n += c == '\n';
    return n;
}

struct TieCase {
    const char *name;
    const char *annex;
    int method;
    double A, a;      // kN, cm
    double tieArea;   // A_s,h cm2
    double stirrups;  // A_sb cm2
    char stirrupKind; // first character of the label
    double leverArm;  // cm
    int notes;
};

// Hand calculations, kN and m:
//  Heft 600 (EN 1992-1-1 6.2.3 with theta = 45 deg, as DAfStb Heft 600 gives
//  for corbels), A = 400, a = 0.15: nu = 0.5 (f_ck = 40), V_Rd,max =
//  0.5*nu*f_cd*b*0.9 d. EC: 0.5*0.5*26667*0.4*0.9*0.45 = 1080 kN; z_0 =
//  (1 - 0.4*400/1080)*0.45 = 0.3833, a/z_0 = 0.391 < 0.4 so z_0 = 2.5 a (one
//  note) and Z_A = 0.4*400 = 160 kN, A_s,h = 160/434.78*10 = 3.68 cm2. a <
//  h_k/2 and V_Ed = 400 > 0.3*1080 = 324: horizontal stirrups 0.5*A_s,h =
//  1.84 cm2.
//  German (alpha_cc 0.85): V_Rd,max = 0.85*1080 = 918 kN, z_0 = (1 -
//  0.4*400/918)*0.45 = 0.371569, a/z_0 = 0.404 (no note), Z_A =
//  400*0.15/0.371569 = 161.478 kN, A_s,h = 3.71398 cm2, A_sb,h = 1.85699.
//  EC 2-1-1 6.5, A = 300, a = 0.20: nu' = 0.55 + 0.4*0.2/0.5 = 0.71;
//  EC: x_0 = 300/(26667*0.4*0.71) = 0.039613, a_c = 0.2 + x_0/2 = 0.219806,
//  x_c = 0.45 - sqrt(0.45^2 - 2*0.039613*0.219806) = 0.019784, z_k = d -
//  x_c/2 = 0.440108, Z_A = 300*0.219806/0.440108 = 149.831, A_s,h = 3.44612,
//  a < h_k/2: A_sb,h = 0.3*A_s,h = 1.03384.
//  German: x_0 = 0.046603, a_c = 0.223302, x_c = 0.023753, z_k = 0.438124,
//  Z_A = 152.903, A_s,h = 3.51677, A_sb,h = 1.05503.
//  K.-H. Reineck, A = 300, a = 0.20 (k = 0.95, lambda = 0.8):
//  EC: x_0 = 300/(26667*0.4*0.95) = 0.029605, a' = 0.214803, x_c = 0.014361,
//  z = 0.442820, Z_A = 145.524, A_s,h = 3.34705; a'/z = 0.485 < 0.5: T_3 =
//  0.2*A = 60 kN, A_sb,h = 60/434.78*10 = 1.38.
//  German: x_0 = 0.034830, a' = 0.217415, x_c = 0.017155, z = 0.441423,
//  A_s,h = 3.39847, a'/z = 0.4925: A_sb,h = 1.38.
//  F. Leonhardt, A = 300, a = 0.20: z = 0.8 d = 0.36, Z_A = 300*0.2/0.36 =
//  166.667, A_s,h = 3.83333; a/d = 0.444 < 0.5 (one note); no stirrups.
//  Heft 399, C30/37 (old grade B 25, tau_03 = 3.0, tau_012 = 0.75), A = 300,
//  a = 0.20: a/d = 0.444 < 0.5 so z = 1.8 a = 0.36, tau_0 = 0.3/(0.4*0.36) =
//  2.0833, z_0 = (1 - 0.4*2.0833/3)*0.45 = 0.325, Z_A = 300*0.2/0.325 =
//  184.615, A_s,h = 4.24615; a < d/2 and tau_0 > 0.75: horizontal stirrups
//  0.5*A_s,h = 2.12308; the concrete change is one note.
const TieCase kTieCases[] = {
    {"Heft600 EC", "EC-Standardparameter", kColumnHeft600, 400, 15, 3.68, 1.84, 'h', 37.5, 1},
    {"Heft600 DE", "Deutschland", kColumnHeft600, 400, 15, 3.7139842, 1.8569921, 'h', 37.156863, 0},
    {"EC2 6.5 EC", "EC-Standardparameter", kColumnEc2Clause65, 300, 20, 3.4461174, 1.0338352, 'h', 44.010798,
     0},
    {"EC2 6.5 DE", "Deutschland", kColumnEc2Clause65, 300, 20, 3.5167711, 1.0550313, 'h', 43.812372, 0},
    {"Reineck EC", "EC-Standardparameter", kColumnReineck, 300, 20, 3.3470477, 1.38, 'h', 44.281955, 0},
    {"Reineck DE", "Deutschland", kColumnReineck, 300, 20, 3.3984723, 1.38, 'h', 44.142262, 0},
    {"Leonhardt EC", "EC-Standardparameter", kColumnLeonhardt, 300, 20, 3.8333333, 0.0, 'A', 36.0, 1},
};

TEST_F(ColumnCorbelTest, TieAndStirrupsOfEachMethodUnderBothAnnexes) {
    for (const TieCase &c : kTieCases) {
        SCOPED_TRACE(c.name);
        Use_Annex(c.annex, kC40);
        Fill_Direct(c.method, c.A, c.a);
        int result = -1;
        Design_With_Rows(&result);
        ASSERT_EQ(result, 0);
        EXPECT_NEAR(r.result.requiredTieArea, c.tieArea, 1e-6);
        EXPECT_NEAR(r.result.requiredStirrupArea, c.stirrups, 1e-6);
        ASSERT_NE(r.result.stirrupLabel, nullptr);
        EXPECT_EQ(r.result.stirrupLabel[0], c.stirrupKind);
        EXPECT_NEAR(r.lengths.leverArm, c.leverArm, 1e-5);
        EXPECT_NEAR(r.lengths.effectiveDepth, 45.0, 1e-12);
        EXPECT_NEAR(r.tieForceFromA * 10.0 / kFyd, r.result.requiredTieArea, 1e-9); // H = 0
        EXPECT_EQ(r.tieForceFromH, 0.0);
        EXPECT_EQ(corbelNoteCount, c.notes);
        EXPECT_EQ(r.result.requiredSuspensionArea, 0.0);
        EXPECT_EQ(r.result.requiredInclinedArea, 0.0);
    }
}

TEST_F(ColumnCorbelTest, Heft600StrutBearingAndStirrupChecks) {
    // sigma_p = 0.4 MN/(0.15*0.20) = 13.33 MN/m2 against the node limit
    // k_2 nu' f_cd (EN 1992-1-1 6.5.4(4)b): EC 0.85*(1 - 40/250)*26.667 =
    // 19.04, German 0.75*1.0*22.667 = 17.0; a dry joint allows 0.4 f_cd =
    // 10.67 / 9.07 (10.9.5.2): "Betonpressung" exceeded, no note.
    // V_Rd,max 1080 kN (EC) and 918 kN (German), z_0 = 2.5 a = 0.375 and
    // 0.371569 (see the tie cases above).
    struct Case {
        const char *annex;
        int dry;
        double limit;
        bool exceeded;
        double vRdMax, z0;
    } cases[] = {{"EC-Standardparameter", 0, 0.85 * 0.84 * 40 / 1.5, false, 1080.0, 0.375},
                 {"Deutschland", 0, 0.75 * 0.85 * 40 / 1.5, false, 918.0, 0.3715686},
                 {"EC-Standardparameter", 1, 0.4 * 40 / 1.5, true, 1080.0, 0.375},
                 {"Deutschland", 1, 0.4 * 0.85 * 40 / 1.5, true, 918.0, 0.3715686}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.annex) + (c.dry ? " dry" : ""));
        Use_Annex(c.annex, kC40);
        Fill_Direct(kColumnHeft600, 400, 15);
        r.input.dryBearingJoint = c.dry;
        r.input.horizontalForce = c.dry ? 80.0 : 0.0; // the raised 0.2 A: no hint
        int result = -1;
        const std::string rows = Design_With_Rows(&result);
        ASSERT_EQ(result, 0);
        EXPECT_NEAR(r.result.bearingPressure, 0.4 / 0.03, 1e-9);
        EXPECT_NEAR(r.strutStressLimit, c.limit, 1e-9);
        EXPECT_EQ(Contains(rows, "  Betonpressung überschritten !\n"_cp), c.exceeded);
        EXPECT_FALSE(Contains(rows, "trockene"));
        EXPECT_NEAR(r.result.strutAction, 400.0, 1e-12);
        EXPECT_NEAR(r.result.strutLimit, c.vRdMax, 1e-9);
        EXPECT_NEAR(r.result.stirrupForce, 0.3 * c.vRdMax, 1e-9);
        EXPECT_NEAR(r.lengths.ratioLeverArm, 0.9 * 45.0, 1e-12);
        EXPECT_NEAR(r.result.slendernessRatio, 15.0 / 50.0, 1e-12);
        EXPECT_NEAR(r.lengths.leverArm, c.z0 * 100.0, 1e-4);
        EXPECT_EQ(Contains(rows, " a/z0 = 15.0/38.3 = 0.39 < 0.4  ê  z0 = 2.5 a"_cp), c.vRdMax > 1000.0);
        if (c.dry) {
            // H = 80 acts at the top face, (0 + 0.05) above the tie on z_0:
            // EC Z_H = 80 + 80*0.05/0.375 = 90.667, A_s,h = (160 +
            // 90.667)/434.78*10 = 5.76533; German Z_H = 80 + 80*0.05/0.371569
            // = 90.765, A_s,h = (161.478 + 90.765)/434.78*10 = 5.80158.
            EXPECT_NEAR(r.tieForceFromH, 80.0 + 80.0 * 0.05 / c.z0, 1e-4);
            EXPECT_NEAR(r.result.requiredTieArea, c.vRdMax > 1000.0 ? 5.7653333 : 5.8015831, 1e-6);
        }
    }
    // Without the raise the engine only hints at the dry joint (one more note).
    Use_Annex("EC-Standardparameter", kC40);
    Fill_Direct(kColumnHeft600, 400, 15);
    r.input.dryBearingJoint = 1;
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    EXPECT_TRUE(Contains(rows, " Hinweis (trockene Lagerfuge): H < 0.2 A !"));
    EXPECT_EQ(corbelNoteCount, 2);

    // A long corbel (a = 0.30 > h_k/2): z_0 = (1 - 0.4*300/1080)*0.45 = 0.4,
    // Z_A = 300*0.3/0.4 = 225, A_s,h = 5.175 cm2. V_Rd,c (EN 1992-1-1 6.2.2):
    // k = 1 + sqrt(200/450) = 1.667, rho_l = 517.5/(400*450) = 0.002875,
    // 0.12*k*(100*rho_l*40)^(1/3) = 0.4514 < v_min = 0.035 k^1.5 sqrt(40) =
    // 0.4763 N/mm2, V_Rd,c = 0.4763*400*450 = 85.73 kN < V_Ed = 300: vertical
    // stirrups 0.7*300/434.78*10 = 4.83 cm2.
    Fill_Direct(kColumnHeft600, 300, 30);
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_NEAR(r.result.requiredTieArea, 5.175, 1e-9);
    EXPECT_EQ(r.result.stirrupLabel[0], 'v');
    EXPECT_NEAR(r.result.requiredStirrupArea, 4.83, 1e-9);
    EXPECT_NEAR(r.result.stirrupForce, 85.732141, 1e-4);
}

// The plate of a Heft 600 or EC 2-1-1 6.5 corbel sits on the node that
// anchors the tie: k_2 nu' f_cd (EN 1992-1-1, 6.5.4(4)b, Eq. (6.57N)).
//   C25/30 EC: 0.85*(1 - 25/250)*16.667 = 0.85*0.9*16.67 = 12.75 N/mm2
//   C25/30 German (k_2 0.75, nu' 1.0): 0.75*1.0*(0.85*25/1.5 = 14.167) = 10.625
//   C60/75 EC: 0.85*(1 - 60/250)*40 = 0.85*0.76*40 = 25.84
//   C60/75 German: nu' = 1.1 - 60/500 = 0.98: 0.75*0.98*(0.85*60/1.5 = 34) = 24.99
TEST_F(ColumnCorbelTest, BearingLimitOfTheTieNodeUnderBothAnnexes) {
    struct Case {
        const char *annex;
        int concreteClass;
        double limit;
    } cases[] = {{"EC-Standardparameter", kC30 - 1, 12.75},
                 {"Deutschland", kC30 - 1, 10.625},
                 {"EC-Standardparameter", kC30 + 6, 25.84},
                 {"Deutschland", kC30 + 6, 24.99}};
    for (const Case &c : cases)
        for (int method : {kColumnHeft600, kColumnEc2Clause65}) {
            SCOPED_TRACE(std::string(c.annex) + " " + std::to_string(c.concreteClass) + " " +
                         std::to_string(method));
            Use_Annex(c.annex, c.concreteClass);
            Fill_Direct(method, 100, 20);
            ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
            EXPECT_NEAR(r.strutStressLimit, c.limit, 1e-9);
        }
}

TEST_F(ColumnCorbelTest, EcClauseStirrupRangesByLoadDistance) {
    // EN 1992-1-1 J.3 as the engine grades it by a/h_k, A = 300 kN.
    // a = h_k = 0.5: kappa = 2a/h_k - 1 = 1, no horizontal part; the vertical
    // area kappa*A/f_yd = 300/434.78*10 = 6.9 cm2 (label with a blank).
    // a = 0.375: kappa = 0.5, horizontal 0.3*(1-0.5)*A_s,h, vertical 3.45.
    // a = 0.60 (h_k < a < 1.5 h_k): vertical stirrups A/f_yd = 6.9.
    // a = 0.80 >= 1.5 h_k: nominal only.
    r.corbelLength = 100;
    struct Case {
        double a;
        char kind;
        double horizontalShare; // of A_s,h
        double vertical;        // cm2 (stirrupForce or the area)
    } cases[] = {{50, ' ', 0.0, 6.9}, {37.5, ' ', 0.15, 3.45}, {60, 'v', 0.0, 6.9}, {80, 'A', 0.0, 0.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a);
        Fill_Direct(kColumnEc2Clause65, 300, c.a);
        r.corbelLength = 100;
        ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
        EXPECT_EQ(r.result.stirrupLabel[0], c.kind);
        if (c.kind == ' ') {
            EXPECT_NEAR(r.result.requiredStirrupArea, c.horizontalShare * r.result.requiredTieArea, 1e-9);
            EXPECT_NEAR(r.result.stirrupForce, c.vertical, 1e-9);
        } else {
            EXPECT_NEAR(r.result.requiredStirrupArea, c.vertical, 1e-9);
        }
    }
    // a = h_k: nu' = 0.55 + 0.4 = 0.95, x_0 = 300/(26667*0.4*0.95) = 0.029605,
    // a_c = 0.514803, z_k = 0.432375, A_s,h = 300*0.514803/0.432375/434.78*10.
    Fill_Direct(kColumnEc2Clause65, 300, 50);
    r.corbelLength = 100;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_NEAR(r.result.requiredTieArea, 8.2154026, 1e-6);
}

TEST_F(ColumnCorbelTest, EcClauseCompressionZoneBeyondTheLimit) {
    // A = 1500 at a = 0.20: x_0 = 1500/(26667*0.4*0.71) = 0.198063, a_c =
    // 0.299032, x_c = 0.45 - sqrt(0.2025 - 2*0.198063*0.299032) = 0.160094;
    // x_c/(0.8 d) = 0.445 > 0.4: the check row, no note, the design goes on
    // with z_k = 0.369953 and x = x_c/0.8 = 20.01 cm against 0.4 d = 18 cm.
    Fill_Direct(kColumnEc2Clause65, 1500, 20);
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(
        Contains(rows, " x/dk = 16.0/36.0 = 0.44 > 0.4  ê  Druckstrebentragfähigkeit überschritten !"_cp));
    EXPECT_EQ(corbelNoteCount, 0);
    EXPECT_NEAR(r.lengths.compressionBlockDepth, 16.009390, 1e-5);
    EXPECT_NEAR(r.lengths.compressionDepthFull, 20.011738, 1e-5);
    EXPECT_NEAR(r.lengths.compressionDepthLimit, 18.0, 1e-12);
    EXPECT_NEAR(r.lengths.leverArm, 36.995305, 1e-5);
    EXPECT_NEAR(r.tieForceFromA, 1500.0 * 0.2990317 / 0.3699530, 1e-3);
}

TEST_F(ColumnCorbelTest, Heft399ChangesTheConcreteToAnOldGrade) {
    Use_Annex("EC-Standardparameter", kC30);
    Fill_Direct(kColumnHeft399, 300, 20);
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(Contains(rows, " Betongüte geändert !"_cp));
    EXPECT_EQ(corbelNoteCount, 1);
    EXPECT_NEAR(r.result.strutAction, 0.3 / (0.4 * 0.36), 1e-12); // tau_0 on z = 1.8 a
    EXPECT_DOUBLE_EQ(r.result.strutLimit, 3.0);                   // tau_03 of B 25
    EXPECT_NEAR(r.lengths.ratioLeverArm, 36.0, 1e-12);
    EXPECT_NEAR(r.lengths.leverArm, 32.5, 1e-9);
    EXPECT_NEAR(r.result.requiredTieArea, 4.2461538, 1e-6);
    EXPECT_EQ(r.result.stirrupLabel[0], 'h');
    EXPECT_NEAR(r.result.requiredStirrupArea, 2.1230769, 1e-6);
    EXPECT_DOUBLE_EQ(r.result.stirrupForce, 0.75); // tau_012 of B 25
    // Bearing limit 0.8 f_cd = 0.8*30/1.5 = 16 N/mm2.
    EXPECT_NEAR(r.strutStressLimit, 16.0, 1e-9);

    // C12/15 reaches the cube strength of B 15 (tau_03 = 2.0); a weaker free
    // concrete has no old grade and the method cannot be used.
    Use_Annex("EC-Standardparameter", 5);
    Fill_Direct(kColumnHeft399, 300, 20);
    std::string weak = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(r.result.strutLimit, 2.0);
    EXPECT_TRUE(Contains(weak, " Betongüte geändert !"_cp));
    set.concretes[0].classIndex = kConcreteFreeClass;
    set.concretes[0].fck = 10.0;
    Fill_Direct(kColumnHeft399, 300, 20);
    weak = Design_With_Rows(&result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(weak, "  Betongüte zu gering, Verfahren nicht anwendbar !\n"_cp);
    EXPECT_EQ(r.result.requiredTieArea, -1.0);
}

// Heft 399 with C25/30 (f_ck 25 does not exceed B 25's 25 + 0.001, so the
// old grade is B 15: tau_03 = 2.0, tau_012 = 0.5 MN/m2), A = 200, a = 0.20:
// a/d = 0.444 < 0.5, z = 1.8 a = 0.36, tau_0 = 0.2/(0.4*0.36) = 1.38889;
// z_0 = (1 - 0.4*1.38889/2.0)*0.45 = 0.325, a/z_0 = 0.615 >= 0.4;
// Z_A = 200*0.2/0.325 = 123.077 kN, A_s,h = 123.077/434.78*10 = 2.83077 cm2;
// tau_0 > 0.5: horizontal stirrups 0.5*A_s,h = 1.41538 cm2.
// C30/37 exceeds B 25 (tau_03 = 3.0): z_0 = (1 - 0.4*1.38889/3)*0.45 =
// 0.366667, Z_A = 109.091 kN, A_s,h = 2.50909 cm2.
TEST_F(ColumnCorbelTest, Heft399OldGradeIsTheLastOneTheConcreteExceeds) {
    struct Case {
        int concreteClass;
        double tau03, tau012, z0, tieArea;
    } cases[] = {{kC30 - 1, 2.0, 0.5, 0.325, 2.8307692}, {kC30, 3.0, 0.75, 0.3666667, 2.5090909}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.concreteClass);
        Use_Annex("EC-Standardparameter", c.concreteClass);
        Fill_Direct(kColumnHeft399, 200, 20);
        int result = -1;
        const std::string rows = Design_With_Rows(&result);
        ASSERT_EQ(result, 0);
        EXPECT_TRUE(Contains(rows, " Betongüte geändert !"_cp));
        EXPECT_NEAR(r.result.strutAction, 0.2 / (0.4 * 0.36), 1e-12);
        EXPECT_DOUBLE_EQ(r.result.strutLimit, c.tau03);
        EXPECT_NEAR(r.lengths.leverArm, c.z0 * 100.0, 1e-5);
        EXPECT_NEAR(r.result.requiredTieArea, c.tieArea, 1e-6);
        EXPECT_EQ(r.result.stirrupLabel[0], 'h');
        EXPECT_NEAR(r.result.requiredStirrupArea, 0.5 * c.tieArea, 1e-6);
        EXPECT_DOUBLE_EQ(r.result.stirrupForce, c.tau012);
    }
}

TEST_F(ColumnCorbelTest, LeonhardtStrutWidthCheck) {
    // s = a z/sqrt(a^2 + z^2) = 0.2*0.36/0.41183 = 0.174831, D = 300*0.2/s =
    // 343.188 kN, min b = D/(0.95*0.3*0.45*26667) = 0.100347 m.
    Fill_Direct(kColumnLeonhardt, 300, 20);
    int result = -1;
    std::string rows = Design_With_Rows(&result);
    EXPECT_NEAR(r.lengths.minStrutWidth, 10.034727, 1e-5);
    EXPECT_FALSE(Contains(rows, "min b > b"));
    EXPECT_TRUE(Contains(rows, " úa/dk = 20.0/45.0 = 0.44 < 0.5, Verfahren i.A. nicht zulässig !"_cp));
    // A width of 8 cm is too narrow: the check row, no note, the design goes
    // on; min b does not depend on b.
    Fill_Direct(kColumnLeonhardt, 300, 20);
    r.input.corbelWidth = 8;
    rows = Design_With_Rows(&result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Contains(rows, " Nachweis der Betondruckstrebe: min b > b !"));
    EXPECT_EQ(corbelNoteCount, 1);
    EXPECT_NEAR(r.lengths.minStrutWidth, 10.034727, 1e-5);
}

TEST_F(ColumnCorbelTest, Heft430TakesTheTopLayerAsTie) {
    // A = 1500 kN at a = 0.20: x_0 = 1500/(26667*0.4) = 0.140625, M_F =
    // (0.2 + x_0/2)*1500 = 405.47 kNm, designed for N = 0, M = -405.47
    // (top in tension). From the design's strain plane the compression zone is
    // x = |eps_bottom|/(eps_top - eps_bottom)*h at the bottom face; with
    // eps_c = -3.5 per mille the parabola-rectangle resultant lies 0.416 x
    // above it (EN 1992-1-1 3.1.7), so z = h - 0.416 x - d_1.
    Fill_Direct(kColumnHeft430, 1500, 20);
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    CrossSection section{};
    ASSERT_EQ(Build_Section_From_Component(&section, 0, 50, 40, 0, 0, 0, 0, 5, 5, 25, &set), 1);
    BendingDesignResult design{};
    const double MF = (0.2 + 0.140625 / 2.0) * 1500.0;
    ASSERT_EQ(Design_Section_Bending_Axial(&section, 0.0, -MF, 1.0, 0, &design), 0);
    ASSERT_NEAR(design.epsBottom, -0.0035, 1e-9);
    const double x = 0.0035 / (design.epsTop + 0.0035) * 0.5;
    const double z = 0.5 - 0.416 * x - 0.05;
    EXPECT_NEAR(r.lengths.leverArm, z * 100.0, 0.01);
    EXPECT_LT(r.lengths.leverArm, 0.9 * 45.0);
    EXPECT_GT(design.areaTop, 0.0);
    EXPECT_EQ(design.areaBottom, 0.0);
    EXPECT_NEAR(r.result.requiredTieArea, design.areaTop * 1e4, 1e-12);
    EXPECT_NEAR(r.tieForceFromA, r.result.requiredTieArea * 0.1 * kFyd, 1e-9);
    // Equilibrium about the compression resultant: T z = M_F within the
    // hardening of the steel beyond f_yd (B500A: at most 5 %).
    EXPECT_GT(r.tieForceFromA * z, 0.95 * MF);
    EXPECT_LT(r.tieForceFromA * z, 1.0001 * MF);
    EXPECT_FALSE(Contains(rows, "Druckbewehrung"));
    EXPECT_FALSE(Contains(rows, "0.9 h"));
    EXPECT_NEAR(r.result.slendernessRatio, (0.2 - 0.075) / z, 1e-3); // a_l = a - l_p/2

    // A = 3000 kN needs compression bars in the bottom of the nib: the design
    // stops at xi_lim = 3.5/(3.5 + 2.174) = 0.6169 (EN 1992-1-1 5.6.3 with
    // eps_yd = 434.78/200000), so z = d - 0.416*0.6169*0.45 = 33.45 cm; the
    // tie is still the top layer and the bottom one is reported (one note).
    Fill_Direct(kColumnHeft430, 3000, 20);
    const std::string heavy = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    const double x0 = 3000.0 / (40.0 / 1.5 * 1000.0 * 0.4);
    ASSERT_EQ(Design_Section_Bending_Axial(&section, 0.0, -(0.2 + x0 / 2.0) * 3000.0, 1.0, 0, &design), 0);
    EXPECT_GT(design.areaBottom, 1e-7);
    EXPECT_NEAR(r.result.requiredTieArea, design.areaTop * 1e4, 1e-12);
    char note[120];
    std::snprintf(note, sizeof note, " Achtung: Druckbewehrung (%.2lf cm²) in der Nase erforderlich !"_cp,
                  design.areaBottom * 1e4);
    EXPECT_TRUE(Contains(heavy, note));
    EXPECT_EQ(corbelNoteCount, 1);
    EXPECT_NEAR(r.lengths.leverArm, (0.45 - 0.416 * 3.5 / (3.5 + kFyd / 200.0) * 0.45) * 100.0, 0.01);
}

TEST_F(ColumnCorbelTest, Heft430LeverArmBeyondTheLimit) {
    // A = 300 at a = 0.20: the design's lever arm exceeds 0.9 d, so z = 0.405,
    // x_0 = 300/(26667*0.4) = 0.028125, M_F = (0.2 + 0.0140625)*300 = 64.219,
    // Z_A = M_F/z = 158.565 kN, A_s,h = 3.64699 cm2 (one note).
    Fill_Direct(kColumnHeft430, 300, 20);
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(Contains(rows, " aus Bemessung: z > 0.9 h, wird zu 0.9 h gesetzt !"));
    EXPECT_NEAR(r.lengths.leverArm, 40.5, 1e-12);
    EXPECT_NEAR(r.tieForceFromA, 64.21875 / 0.405, 1e-9);
    EXPECT_NEAR(r.result.requiredTieArea, 64.21875 / 0.405 / kFyd * 10.0, 1e-9);
    EXPECT_EQ(r.tieForceFromH, 0.0);
    // Short corbel, a/z = 0.494 < 0.5 (DAfStb Heft 430 node model):
    // V_c = 0.6*3.5088*1000*0.4*0.405 = 341.06 kN, a_x = a + x_0/2 = 0.214063,
    // e = z - d_1 - x_0 a_x/(2z) = 0.347567, theta_1 = atan(3 a_x/z) = 57.76,
    // t = tan(theta_1/2) = 0.551599, t' = t (1 - V_c t/F) = 0.205697,
    // F_w = e t' F/z = 52.958 kN, A_sb,h = 1.21804 cm2; a_x/t' > e so
    // theta = atan(a_x/((1 - 0.5 e t'/a_x) z)) = 32.395 deg, sigma_d =
    // Z_A/(b sin theta (2 d_1 sin theta + x_0 cos theta)) = 9.5689 MN/m2
    // against 0.75 f_cd = 20.
    EXPECT_EQ(r.result.stirrupLabel[0], 'h');
    EXPECT_NEAR(r.result.stirrupForce, 52.958182, 1e-5);
    EXPECT_NEAR(r.result.requiredStirrupArea, 1.2180382, 1e-6);
    EXPECT_NEAR(r.result.strutAngleDeg, 11.623445, 1e-5);
    EXPECT_NEAR(r.strutAngle2Deg, 32.395419, 1e-5);
    EXPECT_NEAR(r.result.strutStress, 9.5689355, 1e-6);
    EXPECT_NEAR(r.strutStressLimit, 0.75 * 40 / 1.5, 1e-9);

    // Only a horizontal force: no stirrup or strut terms from A, no NaN.
    Fill_Direct(kColumnHeft430, 0, 20);
    r.input.horizontalForce = 50;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_EQ(r.result.requiredStirrupArea, 0.0);
    EXPECT_EQ(r.result.strutStress, 0.0);
    EXPECT_TRUE(std::isfinite(r.result.requiredTieArea));
    EXPECT_GT(r.result.requiredTieArea, 50.0 / kFyd * 10.0);
}

TEST_F(ColumnCorbelTest, IndirectLoadHangsUpItsShare) {
    // alpha = 0.6 of A = 300 (F = 180) by EC 2-1-1 6.5 at a = 0.20; H and the
    // plate are ignored. x_0 = 180/(26667*0.4*0.71) = 0.023768, a_c =
    // 0.211884, x_c = 0.011334, z_k = 0.444333;
    // Z_A = 85.834, A_s,h = 1.97419; Z_V = 180, A_s,v = 4.14. The inclined
    // bars at the position's beta = 45 deg hang up the other 120 kN by their
    // vertical component: Z_S = 120/sin 45 = 169.706, A_s,s = 3.90323.
    Fill_Direct(kColumnEc2Clause65, 300, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.loadShare = 0.6;
    r.input.horizontalForce = 50;
    r.input.dryBearingJoint = 1;
    r.tieBarDiameter = 1.6;
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_NEAR(r.result.requiredTieArea, 1.9741921, 1e-6);
    EXPECT_EQ(r.tieForceFromH, 0.0);
    EXPECT_NEAR(r.result.suspensionForce, 180.0, 1e-12);
    EXPECT_NEAR(r.result.requiredSuspensionArea, 4.14, 1e-9);
    EXPECT_NEAR(r.result.inclinedForce, 169.70563, 1e-4);
    EXPECT_NEAR(r.result.requiredInclinedArea, 3.9032294, 1e-6);
    EXPECT_EQ(r.inclinedAngleDeg, 45.0);
    EXPECT_EQ(r.result.stirrupLabel[0], 'h');
    EXPECT_NEAR(r.result.requiredStirrupArea, 0.3 * r.result.requiredTieArea, 1e-12);
    EXPECT_EQ(r.result.bearingPressure, 0.0);
    EXPECT_EQ(r.anchorageLength, 0.0);
    EXPECT_EQ(r.lengths.horizontalLeverShift, 0.0);
    // A share of 0 hangs nothing up: the tie vanishes, everything goes inclined.
    Fill_Direct(kColumnEc2Clause65, 300, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.loadShare = 0.0;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_EQ(r.result.requiredTieArea, 0.0);
    EXPECT_EQ(r.result.requiredSuspensionArea, 0.0);
    EXPECT_NEAR(r.result.inclinedForce, 300.0 * std::sqrt(2.0), 1e-9);
}

TEST_F(ColumnCorbelTest, InclinedBarsCarryTheLowerShareAtThePositionsAngle) {
    // alpha = 0.6 of A = 300: (1 - alpha) A = 120 kN hung up by bars at beta,
    // Z_S = 120/sin beta, A_s,s = Z_S/f_yd*10, whatever the method's lever:
    //   beta = 30: Z_S = 240.000, A_s,s = 5.52000
    //   beta = 60: Z_S = 138.564, A_s,s = 3.18697
    //   beta = 70: Z_S = 127.701, A_s,s = 2.93713
    struct Case {
        int method;
        double beta, force, area;
    } cases[] = {
        {kColumnEc2Clause65, 30.0, 240.0, 5.52},
        {kColumnEc2Clause65, 60.0, 138.56406, 3.1869734},
        {kColumnHeft600, 70.0, 127.70133, 2.9371306},
        {kColumnReineck, 60.0, 138.56406, 3.1869734},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " beta = " << c.beta);
        Fill_Direct(c.method, 300, 20);
        r.loadTransfer = kColumnIndirectLoad;
        r.input.loadShare = 0.6;
        r.input.inclinedBarAngle = c.beta;
        ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
        EXPECT_NEAR(r.result.inclinedForce, c.force, 1e-4);
        EXPECT_NEAR(r.result.requiredInclinedArea, c.area, 1e-6);
        EXPECT_EQ(r.inclinedAngleDeg, c.beta);
    }
}

TEST_F(ColumnCorbelTest, Heft399StirrupsOfAnIndirectLoadCompareTau0Itself) {
    // C30/37 as B 25: tau_03 = 3.0, tau_012 = 0.75, tau_011 = 0.5 MN/m2.
    // tau_0 is the stress of the hung-up share F = alpha A = 0.6 A, so it is
    // compared as it is (0.6 tau_0 would apply the share twice).
    //  a = 0.20 < 0.5 d = 0.225: z = 1.8 a = 0.36, A = 240, F = 144 kN,
    //  tau_0 = 0.001*144/(0.4*0.36) = 1.00 > 0.75 (0.6 tau_0 = 0.60 is not):
    //  z_0 = (1 - 0.4*1.0/3.0)*0.45 = 0.39, Z_A = 144*0.2/0.39 = 73.8462,
    //  A_s,h = 1.69846, horizontal stirrups 0.5 A_s,h = 0.849231 cm2.
    //  a = 0.25 > 0.5 d: z = 0.9 d = 0.405, A = 162, F = 97.2 kN, tau_0 =
    //  0.001*97.2/(0.4*0.405) = 0.60 > 0.5 (0.6 tau_0 = 0.36 is not):
    //  vertical stirrups 0.7 alpha A/f_yd*10 = 0.7*97.2/434.78*10 = 1.56492.
    //  a = 0.20, A = 120: tau_0 = 0.5 < 0.75, no stirrups.
    Use_Annex("EC-Standardparameter", kC30);
    struct Case {
        double A, a;
        double tau0;
        char kind;
        double area;
    } cases[] = {
        {240, 20, 1.0, 'h', 0.84923077},
        {162, 25, 0.6, 'v', 1.5649200},
        {120, 20, 0.5, 'A', 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "A = " << c.A << ", a = " << c.a);
        Fill_Direct(kColumnHeft399, c.A, c.a);
        r.loadTransfer = kColumnIndirectLoad;
        r.input.loadShare = 0.6;
        ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
        EXPECT_NEAR(r.result.strutAction, c.tau0, 1e-9);
        ASSERT_NE(r.result.stirrupLabel, nullptr);
        EXPECT_EQ(r.result.stirrupLabel[0], c.kind) << r.result.stirrupLabel;
        EXPECT_NEAR(r.result.requiredStirrupArea, c.area, 1e-6);
    }
    // The horizontal case's tie, the base of its stirrups.
    Fill_Direct(kColumnHeft399, 240, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.loadShare = 0.6;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_NEAR(r.result.requiredTieArea, 1.6984615, 1e-6);
}

TEST_F(ColumnCorbelTest, BeamCorbelIsDesignedPerMetreByTheEcClause) {
    // Heft 600 chosen, designed as EC 2-1-1 6.5 with b = b_p = 1 m: h_k = 40,
    // d_1 = 4 (d = 0.36), a = 0.15, e_1 = 0.05, l_p = 0.10, A = 300 kN/m.
    // nu' = 0.55 + 0.4*0.15/0.4 = 0.70, x_0 = 300/(26667*0.7) = 0.016071,
    // a_c = a + e_1 = 0.20, x_c = 0.009042, z_k = 0.355479 > 0.85 d = 0.306:
    // z_k = 0.306 (note); Z_A = 300*0.2/0.306 = 196.078, A_s,h = 4.50980;
    // Z_V = 2*300*(0.625 + 0.75*(1 - 0.306/0.36)) = 442.5, A_s,v = 10.1775.
    // sigma_p = 0.3/(0.1*1) = 3.0 > 0.1 f_cd = 2.67: the two rows, one note.
    Fill_Direct(kColumnHeft600, 300, 15);
    r.loadTransfer = kColumnBeamCorbel;
    r.input.corbelHeight = 40;
    r.input.tieAxisDistance = 4;
    r.input.edgeDistance = 5;
    r.input.bearingLength = 10;
    r.input.bearingWidth = 0;
    int result = -1;
    const std::string rows = Design_With_Rows(&result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(r.methodType, kColumnEc2Clause65);
    EXPECT_STREQ(r.methodName, "EC 2-1-1, 6.5");
    EXPECT_NEAR(r.lengths.leverArm, 30.6, 1e-9);
    EXPECT_NEAR(r.result.requiredTieArea, 4.5098039, 1e-6);
    EXPECT_NEAR(r.result.suspensionForce, 442.5, 1e-9);
    EXPECT_NEAR(r.result.requiredSuspensionArea, 10.1775, 1e-9);
    EXPECT_NEAR(r.result.bearingPressure, 3.0, 1e-12);
    EXPECT_EQ(r.result.stirrupLabel, nullptr);
    EXPECT_TRUE(Contains(rows, " Trägerkonsole: z > 0.85 dk, wird zu 0.85 dk gesetzt !"_cp));
    EXPECT_TRUE(Contains(rows, " Trägerkonsole: Lagerpressung > 0.1 f╬\\cd╬r:\n"_cp
                               "    bei hochbeanspruchten Trägerkonsolen ist auf eine gute Ausbildung der "_cp
                               "Zuggurtbewehrung zu achten !\n"_cp));
    EXPECT_EQ(corbelNoteCount, 2);
}

TEST_F(ColumnCorbelTest, FailuresLeaveMinusOneAreasAndNoNotes) {
    struct Case {
        const char *name;
        int method;
        double A, a, lk, b, hk;
        int rows; // error rows written
        const char *row;
    } cases[] = {
        // all three geometry errors: three rows, one failure
        {"geometry", kColumnEc2Clause65, 300, 20, 0, 0, 0, 3, " Konsolhöhe ¾ 0 !"_cp},
        // EC 2-1-1 6.5, A = 3000 at a = 0.40: x_0 = 3000/(26667*0.4*0.87) =
        // 0.3233, 2 x_0 a_c = 0.363 > d^2 = 0.2025: no stress block
        {"strut EC2", kColumnEc2Clause65, 3000, 40, 60, 40, 50, 1,
         "Druckstrebentragfähigkeit überschritten"_cp},
        {"strut Reineck", kColumnReineck, 3000, 40, 60, 40, 50, 1,
         "Druckstrebentragfähigkeit überschritten"_cp},
        // Heft 600: V_Ed = 3000 > 2.5 V_Rd,max = 2700 leaves no z_0
        {"z0 Heft600", kColumnHeft600, 3000, 20, 40, 40, 50, 2, " z0 ¾ 0.0, Verfahren nicht anwendbar !"_cp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fill_Direct(c.method, c.A, c.a);
        r.corbelLength = c.lk;
        r.input.corbelWidth = c.b;
        r.input.corbelHeight = c.hk;
        corbelNoteCount = 5;
        int result = -1;
        const std::string rows = Design_With_Rows(&result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Row_Count(rows), c.rows);
        EXPECT_TRUE(Contains(rows, c.row));
        EXPECT_EQ(corbelNoteCount, 0);
        EXPECT_EQ(r.result.outcome, Outcome::Failed);
        for (double v : {r.result.requiredTieArea, r.result.requiredSuspensionArea,
                         r.result.requiredInclinedArea, r.result.requiredStirrupArea})
            EXPECT_EQ(v, -1.0);
        for (double v : {r.lengths.leverArm, r.lengths.compressionDepthFull, r.lengths.compressionBlockDepth,
                         r.tieForceFromA})
            EXPECT_FALSE(std::isnan(v));
        // Only the four areas carry the mark: the acting shear of the
        // overloaded Heft 600 strut stays what it was (V_Ed = A).
        if (c.method == kColumnHeft600) {
            EXPECT_EQ(r.result.strutAction, c.A);
        }
        // The same record, not cleared, designed again with usable values
        // holds: nothing of the failure stays.
        r.methodType = kColumnEc2Clause65;
        r.input.verticalForce = 300;
        r.input.loadDistance = 20;
        r.corbelLength = 40;
        r.input.corbelWidth = 40;
        r.input.corbelHeight = 50;
        Design_With_Rows(&result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(r.result.outcome, Outcome::Holds);
        EXPECT_GT(r.result.requiredTieArea, 0.0);
    }
}

TEST_F(ColumnCorbelTest, MinimumTieAndAnchorageLength) {
    // A = 10 kN hardly needs a tie (0.10 cm2); the minimum for the cracking
    // moment M_cr = f_ctm b h_k^2/6 = 3.5088*40*50^2/6000 = 58.48 kNm with the
    // characteristic strength 500 (hardening to 525 for B500A) on a lever
    // between 0.9 d and d gives 58.48/(0.45*525000) = 2.475 to
    // 58.48/(0.405*500000) = 2.888 cm2.
    Fill_Direct(kColumnHeft600, 10, 20);
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_LT(r.result.requiredTieArea, 0.2);
    r.checkMinReinforcement = 1;
    const SteelEntry steels[2] = {set.steels[0], set.steels[1]};
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_GT(r.result.requiredTieArea, 2.475);
    EXPECT_LT(r.result.requiredTieArea, 2.888);
    // The engine reads the caller's set through a const pointer and designs
    // the minimum on a copy: the set keeps its design values, byte for byte.
    EXPECT_DOUBLE_EQ(set.gammaS, 1.15);
    EXPECT_NEAR(set.steels[0].fyd, kFyd, 1e-12);
    EXPECT_NEAR(set.steels[1].ftd, 525.0 / 1.15, 1e-12);
    EXPECT_EQ(std::memcmp(steels, set.steels, sizeof steels), 0);
    // Only the design-values run applies it.
    ASSERT_EQ(Design_Column_Corbel(0, &r, nullptr), 0);
    EXPECT_LT(r.result.requiredTieArea, 0.2);

    // A tie of diameter 16 mm, 5 cm below the top of a 50 cm corbel, lies in
    // moderate bond (EN 1992-1-1 8.4.2(2): h > 250 mm, upper 300 mm):
    // f_bd = 0.7*2.25*0.7*3.5088/1.5 = 2.579 N/mm2, l_bd = 16/4*434.78/2.579
    // = 674.3 mm with A_s,req = A_s,prov, above 10 phi; available l_k - a = 20.
    Fill_Direct(kColumnHeft600, 300, 20);
    r.tieBarDiameter = 1.6;
    ASSERT_EQ(Design_Column_Corbel(1, &r, nullptr), 0);
    EXPECT_NEAR(r.anchorageLength, 67.434721, 1e-5);
    EXPECT_NEAR(r.anchorageAvailable, 20.0, 1e-12);
}

TEST_F(ColumnCorbelTest, InputErrorsOfTheForces) {
    Fill_Direct(kColumnHeft600, -5, 20);
    r.input.horizontalForce = -1;
    int result = -1;
    std::string rows = Design_With_Rows(&result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(rows, " Horizontalkraft < 0 !"));
    EXPECT_TRUE(Contains(rows, " Vertikalkraft < 0 !"));
    // An indirect load ignores H but refuses a share above 1.
    Fill_Direct(kColumnHeft600, 300, 20);
    r.loadTransfer = kColumnIndirectLoad;
    r.input.horizontalForce = -1;
    r.input.loadShare = 1.2;
    rows = Design_With_Rows(&result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rows, "  Verteilungszahl > 1 !\n");
    // Inclined bars without an angle cannot hang anything up.
    r.input.loadShare = 0.6;
    r.input.inclinedBarAngle = 0.0;
    rows = Design_With_Rows(&result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(rows, "  Neigungswinkel ¾ 0 !\n"_cp);
    // The tie axis at the bottom face leaves no depth.
    Fill_Direct(kColumnHeft600, 300, 20);
    r.input.tieAxisDistance = 50;
    rows = Design_With_Rows(&result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(rows, " Konsolhöhe zu klein !"_cp));
}

} // namespace
} // namespace kvo::test
