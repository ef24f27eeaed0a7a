// Detailing: bar spacing (EN 1992-1-1, 8.2), bending-roller diameters (8.3,
// Table 8.1N; German NA Table 8.1DE), bond and anchorage (8.4.2, 8.4.3,
// 8.4.4) and the nominal cover (4.4.1), with their printed derivations.
#include "host/base/cp850.h"
#include "material/bars.h"
#include "material/detailing.h"
#include "nad/nad_active.h"
#include "nad/nad_record.h"
#include "printlist/paragraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Everything a print writes into a temporary print list.
class PrintCapture {
  public:
    PrintCapture() : file_(std::tmpfile()) { Reset_Oli_Paragraph_Layer(); }
    ~PrintCapture() {
        if (file_) std::fclose(file_);
        Reset_Oli_Paragraph_Layer();
    }
    FILE *file() { return file_; }
    std::string text() {
        End_Oli_Text(file_);
        std::fflush(file_);
        std::rewind(file_);
        std::string s;
        char buffer[512];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            s.append(buffer, n);
        std::fseek(file_, 0, SEEK_END);
        return s;
    }

  private:
    FILE *file_;
};

// The active annex's NA-DE switch for the bending-roller rule.
class ActiveSwitch {
  public:
    explicit ActiveSwitch(int value) {
        Get_Active_Annex_NA_DE_Switch(); // activates the annex once
        keep_ = Get_Active_Annex_Record()->naDeSwitch;
        Get_Active_Annex_Record()->naDeSwitch = value;
    }
    ~ActiveSwitch() { Get_Active_Annex_Record()->naDeSwitch = keep_; }

  private:
    int keep_;
};

AnnexRecordEC2 Ec_Annex() {
    AnnexRecordEC2 a{};
    Set_EC2_Annex_Defaults(&a);
    return a;
}

// The German annex values of the cover and bond rules (DIN EN 1992-1-1/NA, Table 4.4DE, NDP 4.4.1.3).
AnnexRecordEC2 German_Annex() {
    AnnexRecordEC2 a = Ec_Annex();
    a.naDeSwitch = 1;
    const double cMinDur[12] = {0, 1.0, 1.0, 2.0, 2.0, 2.5, 3.0, 3.5, 4.0, 3.0, 3.5, 4.0};
    const double gammaAdd[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
    for (int i = 0; i < 12; ++i) {
        a.cMinDur[i] = cMinDur[i];
        a.deltaCDurGamma[i] = gammaAdd[i];
    }
    a.deltaCDev = 1.5;
    a.alphaCc = 0.85;
    a.alphaCt = 0.85;
    return a;
}

TEST(BarSpacing, MinimumAxisDistance) {
    AnnexRecordEC2 annex = Ec_Annex();
    // (d1 + d2)/2 + max(k1 dmax, 2 cm): 1.8 + 2.0.
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(2.0, 1.6, nullptr), 3.8);
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(2.0, 1.6, &annex), 3.8);
    annex.k1BarSpacing = 1.5;
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(2.0, 1.6, &annex), 4.8);
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(0, 0, &annex), 2.0);
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(0, 1.0, nullptr), 3.0); // 1.0 + 2.0
    EXPECT_DOUBLE_EQ(Get_Min_Bar_Axis_Spacing(2.5, 0, nullptr), 5.0); // 2.5 + 2.5
}

TEST(BendingRoller, DiametersByRule) {
    struct Case {
        int norm, lightweight, barKind, naDe;
        double diameter, cover, unit, expected;
    };
    const Case cases[] = {
        // Bars under EN without the German rules: 4 phi below 16 mm, else 7 phi.
        {4, 0, 1, 0, 1.6, 3.0, 10, 11.2},
        {4, 0, 1, 0, 1.4, 3.0, 10, 5.6},
        {4, 1, 1, 0, 1.4, 3.0, 10, 8.4}, // lightweight concrete: 1.5 D
        {21, 0, 1, 0, 2.5, 3.0, 10, 17.5},
        // Stirrups and loops, every norm: 4 phi below 20 mm, else 7 phi.
        {4, 0, 0, 1, 1.2, 3.0, 10, 4.8},
        {4, 0, 2, 0, 2.0, 3.0, 10, 14.0},
        // German rules (Table 8.1DE) by the cover c: 20 phi for c <= 50 mm,
        // 15 phi for c > 50 mm and > 3 phi, 10 phi for c > 100 mm and > 7 phi.
        {4, 0, 1, 1, 2.0, 11.0, 10, 30.0},  // 110 mm is not above 140 mm: 15 phi
        {4, 0, 1, 1, 2.0, 15.0, 10, 20.0},  // 150 mm > 140 mm: 10 phi
        {4, 0, 1, 1, 2.0, 4.0, 10, 40.0},   // 40 mm: 20 phi
        {4, 0, 1, 1, 2.5, 6.0, 10, 50.0},   // 60 mm is not above 3 * 25 mm: 20 phi
        {-1, 0, 1, 0, 2.0, 11.0, 10, 30.0}, // the German-rules variant without the switch
        // Other norms: 4 phi below 20 mm.
        {1, 0, 1, 1, 1.6, 3.0, 10, 6.4},
        // A unit factor of 0 counts as 1: the diameter given in mm.
        {4, 0, 1, 0, 16.0, 30.0, 0, 112.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.norm << " " << c.barKind << " " << c.diameter << " " << c.cover);
        ActiveSwitch active(c.naDe);
        EXPECT_NEAR(Get_Bending_Roller_Diameter(c.norm, c.lightweight, c.barKind, c.diameter, c.cover, c.unit,
                                                nullptr),
                    c.expected, 1e-9);
    }
}

TEST(BendingRoller, PrintsTheRuleItApplied) {
    {
        ActiveSwitch active(0);
        PrintCapture print;
        Get_Bending_Roller_Diameter(4, 1, 1, 1.6, 3.0, 10, print.file());
        const std::string text = print.text();
        EXPECT_NE(
            text.find(
                "Biegerollendurchmesser für Stäbe: D = 7╬/.╬rî╬\\s╬r = 11.2 cm für î╬\\s╬r = 16 mm ‗ 16 mm\n"_cp),
            std::string::npos)
            << text;
        EXPECT_NE(text.find("Leichtbeton 1.5╬/.╬rD = 16.8 cm\n"_cp), std::string::npos) << text;
    }
    {
        ActiveSwitch active(1);
        PrintCapture print;
        Get_Bending_Roller_Diameter(4, 0, 1, 2.0, 11.0, 10, print.file());
        EXPECT_NE(
            print.text().find(
                "Biegerollendurchmesser für Stäbe: D = 15╬/.╬rî╬\\s╬r = 30.0 cm für min c = 110.0 mm > 50 mm und > 3╬/.╬rî╬\\s╬r = 60 mm\n"_cp),
            std::string::npos);
    }
    {
        PrintCapture print;
        Get_Bending_Roller_Diameter(4, 0, 0, 1.2, 3.0, 10, print.file());
        EXPECT_NE(
            print.text().find(
                "Biegerollendurchmesser für Bügel/Schlaufen: D = 4╬/.╬rî╬\\s╬r = 4.8 cm für î╬\\s╬r = 12 mm < 20 mm\n"_cp),
            std::string::npos);
    }
}

// EN 1992-1-1, 8.4.2 and 8.4.3, C30/37, gamma_c 1.5, alpha_ct 1.0, B500 (f_yd = 434.78):
//   f_ctk,0.05 = 0.7 * 0.30 * 30^(2/3) = 2.02753, f_ctd = 1.35168,
//   f_bd = 2.25 * 1.0 * 1.0 * 1.35168 = 3.04129 N/mm2 (good bond),
//   phi 16: l_b,rqd = 16/4 * 434.78 / 3.04129 = 571.84 mm.
constexpr double kFbdGood = 3.041291561507733;
constexpr double kLbRqd16 = 57.18394305873218;

struct AnchorCase {
    int norm, steel, concrete;
    double fyk, gammaS, fck, density, gammaC, below, above, diameter, asRequired, asProvided, alpha;
    int kind, naDe;
    double design, basic, minimum;
    int poor;
};

TEST(Anchorage, LengthsOfEnAndTheGermanRules) {
    // clang-format off
    const AnchorCase cases[] = {
        // Good bond (h = 45 cm, bar 5 cm above the bottom): l_b,min = max(0.3 * 57.18, 10 phi = 16, 10) = 17.15.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 5, 40, 1.6, 1, 1, 1.0, 0, 0, kLbRqd16, kLbRqd16, 0.3 * kLbRqd16, 0},
        // Poor bond: the concrete above the bar vanishes, eta1 = 0.7.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 40, 0.005, 1.6, 1, 1, 1.0, 0, 0,
         kLbRqd16 / 0.7, kLbRqd16 / 0.7, 0.3 * kLbRqd16 / 0.7, 1},
        // h = 70 cm > 60 cm: good only with at least 30 cm above the bar.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 45, 25, 1.6, 1, 1, 1.0, 0, 0,
         kLbRqd16 / 0.7, kLbRqd16 / 0.7, 0.3 * kLbRqd16 / 0.7, 1},
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 40, 30, 1.6, 1, 1, 1.0, 0, 0, kLbRqd16, kLbRqd16, 0.3 * kLbRqd16, 0},
        // h = 50 cm, 20 cm above the bar: poor under EN (250 mm zone), good under NA-DE (300 mm).
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 30, 20, 1.6, 1, 1, 1.0, 0, 0,
         kLbRqd16 / 0.7, kLbRqd16 / 0.7, 0.3 * kLbRqd16 / 0.7, 1},
        // German rules, alpha 0.7, A_s,erf/A_s,vorh = 0.5: l_b,min = max(0.3 * 0.7 * 57.18 = 12.0, 16) = 16,
        // l_bd = 0.7 * 0.5 * 57.18 = 20.01.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 30, 20, 1.6, 1, 2, 0.7, 0, 1, 0.35 * kLbRqd16, kLbRqd16, 16.0, 0},
        // Kind 1: the additional floor of 20 cm.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 30, 20, 1.6, 1, 2, 0.7, 1, 1, 0.35 * kLbRqd16, kLbRqd16, 20.0, 0},
        // EN without the switch, A_s,erf/A_s,vorh = 0.5: the basic length is reported as r * l_b,rqd.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 5, 40, 1.6, 1, 2, 1.0, 0, 0,
         0.5 * kLbRqd16, 0.5 * kLbRqd16, 0.3 * kLbRqd16, 0},
        // C70/85 counts as C60/75: f_ctm = 2.12 ln(1 + 68/10) = 4.35474, f_bd = 2.25 * 0.7 * 4.35474 / 1.5
        // = 4.57248; phi 25: l_b,rqd = 25/4 * 434.78 / 4.57248 = 594.29 mm; l_b,min = max(17.83, 25, 10) = 25.
        {4, 4, 16, 500, 1.15, 70, 2200, 1.5, 5, 40, 2.5, 1, 1, 1.0, 0, 0, 59.42927344412217, 59.42927344412217, 25.0, 0},
        // phi 40 mm: eta2 = (132 - 40)/100 = 0.92, f_bd = 2.79799, l_b,rqd = 40/4 * 434.78 / 2.79799 = 1553.91 mm.
        {4, 4, 9, 500, 1.15, 30, 2200, 1.5, 5, 40, 4.0, 1, 1, 1.0, 0, 0,
         155.39114961612, 155.39114961612, 0.3 * 155.39114961612, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.diameter << " below " << c.below << " above "
                                        << c.above << " naDe " << c.naDe << " kind " << c.kind);
        AnnexRecordEC2 annex = c.naDe ? German_Annex() : Ec_Annex();
        const double geometry[2] = {c.below, c.above};
        double basic = -1, minimum = -1;
        int flags = 0;
        const double design = Get_Anchorage_Length(
            c.norm, c.steel, c.fyk, c.gammaS, c.concrete, c.fck, c.density, 0, c.gammaC, geometry, c.diameter,
            c.asRequired, c.asProvided, c.alpha, 10, &basic, &minimum, c.kind, &annex, &flags, nullptr);
        EXPECT_NEAR(design, c.design, 1e-9);
        EXPECT_NEAR(basic, c.basic, 1e-9);
        EXPECT_NEAR(minimum, c.minimum, 1e-9);
        EXPECT_EQ(flags & kAnchoragePoorBond, c.poor);
    }
}

// A lap (kind 1) under EN without the German switch has the minimum of
// EN 1992-1-1 Eq. (8.11), max(0.3 alpha_6 l_b,rqd, 15 phi, 200 mm); an
// anchorage (kind 0) keeps Eq. (8.6). C30/37, good bond, l_b,rqd(phi 16) =
// 57.184 cm, l_b,rqd(phi 10) = 57.184 * 10/16 = 35.740 cm, A_s,erf/A_s,vorh
// = 0.1 so that the minimum governs:
//   phi 16, alpha_6 1.0: max(17.16, 24, 20) = 24 (kind 0: max(17.16, 16, 10) = 17.16)
//   phi 16, alpha_6 1.5: max(0.3 * 1.5 * 57.184 = 25.73, 24, 20) = 25.73
//   phi 10, alpha_6 1.0: max(10.72, 15, 20) = 20 (kind 0: max(10.72, 10, 10) = 10.72)
TEST(Anchorage, LapMinimumOfEn) {
    const AnnexRecordEC2 annex = Ec_Annex();
    const double geometry[2] = {5, 40};
    struct Case {
        double diameter, alpha;
        int kind;
        double minimum;
    } cases[] = {
        {1.6, 1.0, 1, 24.0},
        {1.6, 1.0, 0, 0.3 * kLbRqd16},
        {1.6, 1.5, 1, 0.3 * 1.5 * kLbRqd16},
        {1.0, 1.0, 1, 20.0},
        {1.0, 1.0, 0, 0.3 * kLbRqd16 * 10.0 / 16.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "phi " << c.diameter << " alpha " << c.alpha << " kind " << c.kind);
        double minimum = 0;
        const double design =
            Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, c.diameter, 1, 10, c.alpha,
                                 15, nullptr, &minimum, c.kind, &annex, nullptr, nullptr);
        EXPECT_NEAR(minimum, c.minimum, 1e-9);
        EXPECT_NEAR(design, c.minimum, 1e-9);
    }
}

// Lightweight concrete LC30/33 of 1800 kg/m3 takes alpha_lct (EN 1992-1-1
// 11.3.5(2); 0.85 in both shipped annexes) in place of alpha_ct, also where
// the German rules set alpha_ct = 1: eta_1 = 0.4 + 0.6 * 1800/2200 = 0.89091,
// f_lctm = 2.89647 * 0.89091 = 2.58049, f_bd = 2.25 * 0.7 * 2.58049 * 0.85/1.5
// = 2.30309 N/mm2 (with 1.0: 2.70951), l_b,rqd(phi 16) = 0.4 * 434.78/2.30309
// = 75.513 cm (64.186 with 1.0). Normal-weight concrete keeps alpha_ct.
TEST(Anchorage, LightweightConcreteTakesAlphaLct) {
    const double geometry[2] = {5, 40};
    for (int naDe : {0, 1}) {
        SCOPED_TRACE(naDe);
        AnnexRecordEC2 annex = naDe ? German_Annex() : Ec_Annex();
        annex.alphaLct = 0.85;
        double basic = 0;
        EXPECT_NEAR(Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 1800, 0, 1.5, geometry, 1.6, 1, 1, 1, 10,
                                         &basic, nullptr, 0, &annex, nullptr, nullptr),
                    75.51301004154308, 1e-9);
        EXPECT_NEAR(basic, 75.51301004154308, 1e-9);
        EXPECT_NEAR(Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 1, 1, 10,
                                         nullptr, nullptr, 0, &annex, nullptr, nullptr),
                    kLbRqd16, 1e-9);
        PrintCapture print;
        Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 1800, 0, 1.5, geometry, 1.6, 1, 1, 1, 10, nullptr,
                             nullptr, 0, &annex, nullptr, print.file());
        EXPECT_NE(print.text().find("f╬\\bd╬r = 2.30 N/mm²"_cp), std::string::npos) << print.text();
    }
}

TEST(Anchorage, BridgeAlphaCtAndOldStandard) {
    AnnexRecordEC2 annex = Ec_Annex();
    annex.alphaCt = 0.85;
    annex.alphaCtBridge = 1.0;
    const double geometry[2] = {5, 40};
    // EN 1992-1-1 with alpha_ct 0.85: f_bd = 0.85 * 3.04129; EN 1992-2 takes its own 1.0.
    EXPECT_NEAR(Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 1, 1, 10,
                                     nullptr, nullptr, 0, &annex, nullptr, nullptr),
                kLbRqd16 / 0.85, 1e-9);
    EXPECT_NEAR(Get_Anchorage_Length(21, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 1, 1, 10,
                                     nullptr, nullptr, 0, &annex, nullptr, nullptr),
                kLbRqd16, 1e-9);
    // DIN 1045 (7.88): l0 = fyk phi / (4 gamma tau1), BSt 420 in B25 (zul tau1 = 1.8):
    // 420 * 1.6 / (4 * 1.75 * 1.8) = 53.33 cm; h = 40 with the bar 30 cm up: half the bond stress.
    const double low[2] = {5, 15};
    const double high[2] = {30, 10};
    double basic = 0, minimum = 0;
    EXPECT_NEAR(Get_Anchorage_Length(0, 1, 420, 1.75, 1, 0, 2200, 0, 1.0, low, 1.6, 1, 1, 1, 10, &basic,
                                     &minimum, 0, nullptr, nullptr, nullptr),
                420.0 * 1.6 / (4 * 1.75 * 1.8), 1e-9);
    EXPECT_DOUBLE_EQ(minimum, 16.0);
    EXPECT_NEAR(Get_Anchorage_Length(0, 1, 420, 1.75, 1, 0, 2200, 0, 1.0, high, 1.6, 1, 1, 1, 10, nullptr,
                                     nullptr, 1, nullptr, nullptr, nullptr),
                2.0 * 420.0 * 1.6 / (4 * 1.75 * 1.8), 1e-9);
    EXPECT_DOUBLE_EQ(Get_Anchorage_Length(0, 3, 500, 1.75, 1, 0, 2200, 0, 1.0, low, 1.6, 1, 1, 1, 10, nullptr,
                                          nullptr, 0, nullptr, nullptr, nullptr),
                     -1.0);
}

TEST(Anchorage, UnusableInputGivesMinusOne) {
    AnnexRecordEC2 annex = Ec_Annex();
    const double geometry[2] = {5, 40};
    struct Case {
        int norm, steel, concrete;
        double fck, gammaS, gammaC, asProvided;
        bool withAnnex;
    };
    const Case cases[] = {
        {4, 4, 9, 30, 1.15, 1.5, 0.0, true},  // no provided area
        {4, 4, 9, 30, 0.0, 1.5, 1.0, true},   // no gamma_s
        {4, 4, 9, 30, 1.15, 0.0, 1.0, true},  // no gamma_c
        {4, -1, 9, 30, 1.15, 1.5, 1.0, true}, // negative steel index
        {4, 4, -1, 30, 1.15, 1.5, 1.0, true}, // negative concrete index
        {4, 4, 9, 30, 1.15, 1.5, 1.0, false}, // EN without annex record
        {4, 13, 30, 0, 1.15, 1.5, 1.0, true}, // free concrete of no strength: no bond
    };
    for (const auto &c : cases) {
        double basic = 7, minimum = 7;
        EXPECT_DOUBLE_EQ(Get_Anchorage_Length(c.norm, c.steel, 500, c.gammaS, c.concrete, c.fck, 2200, 0,
                                              c.gammaC, geometry, 1.6, 1, c.asProvided, 1, 10, &basic,
                                              &minimum, 0, c.withAnnex ? &annex : nullptr, nullptr, nullptr),
                         -1.0);
        EXPECT_DOUBLE_EQ(basic, 0.0);
        EXPECT_DOUBLE_EQ(minimum, 0.0);
    }
    // Other kinds give length 0.
    EXPECT_DOUBLE_EQ(Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 1, 1, 10,
                                          nullptr, nullptr, 2, &annex, nullptr, nullptr),
                     0.0);
}

TEST(Anchorage, PrintsTheDerivation) {
    AnnexRecordEC2 annex = Ec_Annex();
    const double geometry[2] = {5, 40};
    PrintCapture print;
    const double length = Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 1, 1,
                                               10, nullptr, nullptr, 0, &annex, nullptr, print.file());
    EXPECT_NEAR(Round_to_Tenth(length), 57.2, 1e-9);
    const std::string text = print.text();
    const char *lines[] = {
        "Verbundbereich für h = 45.0 cm, h╬\\z╬r = 40.00 cm: gut\n"_cp,
        "Bemessungswert der Verbundfestigkeit für f╬\\ck╬r = 30.0 N/mm², î╬\\s╬r = 16.0 mm: f╬\\bd╬r = 3.04 N/mm²\n"_cp,
        "Grundwert der Verankerungslänge für f╬\\yd╬r = 434.8 N/mm²: l╬\\b,rqd╬r = 0.25╬/.╬rî╬\\s╬r╬/.╬rf╬\\yd╬r/f╬\\bd╬r = 57.18 cm\n"_cp,
        "Bemessungswert der Verankerungslänge für ║╬\\i╬r = 1.00: l╬\\b╬r = ║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 57.18 cm\n"_cp,
    };
    for (const char *line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The minimum of Eq. (8.6) stands in the derivation under EN as well:
    // max(0.3 * 57.1839 = 17.16, 10 * 1.6 = 16, 10) = 17.16 cm.
    EXPECT_NE(
        text.find(
            "Mindestverankerungslänge: l╬\\b,min╬r = max(0.3╬/.╬rl╬\\b,rqd╬r = 17.16 cm; 10╬/.╬rî╬\\s╬r = 16.00 cm; 10 cm) = 17.16 cm\n"_cp),
        std::string::npos)
        << text;

    // An EN lap (kind 1) with alpha_6 = 1.5 and A_s,erf/A_s,vorh = 1/2: the minimum of
    // Eq. (8.11) max(0.3 * 1.5 * 57.1839 = 25.73, 15 * 1.6 = 24, 20) = 25.73 cm, and the
    // length with the ratio it holds, 0.5 * 1.5 * 57.1839 = 42.89 cm (not 1.5 * 57.18 = 85.78).
    PrintCapture lap;
    Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 2, 1.5, 15, nullptr, nullptr,
                         1, &annex, nullptr, lap.file());
    EXPECT_NE(
        lap.text().find(
            "Mindestverankerungslänge für ║╬\\i╬r = 1.50: l╬\\b,min╬r = max(0.3╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 25.73 cm; 15╬/.╬rî╬\\s╬r = 24.00 cm; 20 cm) = 25.73 cm\n"_cp),
        std::string::npos)
        << lap.text();
    EXPECT_NE(lap.text().find(", A╬\\s,erf╬r = 1.00 cm², A╬\\s,vorh╬r = 2.00 cm²:\n"_cp), std::string::npos)
        << lap.text();
    EXPECT_NE(
        lap.text().find("  l╬\\b╬r = A╬\\s,erf╬r/A╬\\s,vorh╬r╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 42.89 cm\n"_cp),
        std::string::npos);

    // German rules with A_s,erf != A_s,vorh: the minimum line and the area ratio.
    AnnexRecordEC2 german = German_Annex();
    PrintCapture print2;
    Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 2, 0.7, 10, nullptr, nullptr,
                         1, &german, nullptr, print2.file());
    const std::string text2 = print2.text();
    EXPECT_NE(
        text2.find(
            "Mindestverankerungslänge für ║╬\\i╬r = 0.70: l╬\\b,min╬r = max(0.3╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 12.01 cm; 10╬/.╬rî╬\\s╬r = 16.00 cm; 20 cm) = 20.00 cm\n"_cp),
        std::string::npos)
        << text2;
    EXPECT_NE(text2.find(", A╬\\s,erf╬r = 1.00 cm², A╬\\s,vorh╬r = 2.00 cm²:\n"_cp), std::string::npos);
    // The factor of the minimum is printed as used: two thirds of 10 at a
    // direct support is "6.67", not "7"; max(12.01, 6.67 * 1.6 = 10.67) = 12.01.
    PrintCapture print3;
    Get_Anchorage_Length(4, 4, 500, 1.15, 9, 30, 2200, 0, 1.5, geometry, 1.6, 1, 2, 0.7, 6.6666665, nullptr,
                         nullptr, 0, &german, nullptr, print3.file());
    EXPECT_NE(print3.text().find("= 12.01 cm; 6.67╬/.╬rî╬\\s╬r = 10.67 cm) = 12.01 cm\n"_cp),
              std::string::npos)
        << print3.text();
    EXPECT_NE(text2.find("  l╬\\b╬r = A╬\\s,erf╬r/A╬\\s,vorh╬r╬/.╬r║╬\\i╬r╬/.╬rl╬\\b,rqd╬r = 20.01 cm\n"_cp),
              std::string::npos);
}

TEST(Rounding, DetailingLengthsToTenths) {
    // The corbel rounds every length with 5/9: 57.1839 -> 57.2, 17.1552 -> 17.2, 20.0139 -> 20.0, 16.04
    // -> 16.1.
    EXPECT_NEAR(Round_to_Tenth(kLbRqd16), 57.2, 1e-12);
    EXPECT_NEAR(Round_to_Tenth(0.3 * kLbRqd16), 17.2, 1e-12);
    EXPECT_NEAR(Round_to_Tenth(20.01388), 20.0, 1e-12);
    EXPECT_NEAR(Round_to_Tenth(16.04), 16.0, 1e-12);
    EXPECT_NEAR(Round_to_Tenth(16.045), 16.1, 1e-12);
}

TEST(NominalCover, ExposureClassesUnderEcAndGermanAnnex) {
    const AnnexRecordEC2 ec = Ec_Annex();
    const AnnexRecordEC2 de = German_Annex();
    struct Case {
        const AnnexRecordEC2 *annex;
        int exposure;
        double inner, bar, expected;
    };
    // c_nom = c_min + delta c_dev, c_min = max(c_min,b = phi, c_min,dur + delta c_dur,gamma, 10 mm)
    // (EN 1992-1-1, Eq. (4.1), (4.2)); the German annex takes delta c_dev = 10 mm for XC1.
    const Case cases[] = {
        {&ec, 4, 0, 1.2, 3.5},   // XC3: 25 + 10
        {&ec, 2, 0, 2.0, 3.0},   // XC1: bar 20 mm governs, 20 + 10
        {&ec, 6, 0, 1.0, 4.5},   // XD1: 35 + 10
        {&ec, 2, 4.0, 1.0, 4.0}, // stirrup outside a 40 mm bar: 40 + 10 - 10
        {&de, 2, 0, 1.0, 2.0},   // XC1: 10 + 10
        {&de, 4, 0, 1.2, 3.5},   // XC3: 20 + 15
        {&de, 6, 0, 1.2, 5.5},   // XD1: 30 + 10 + 15
        {&de, 4, 0, 2.5, 3.5},   // XC3, 25 mm bar: max(20 + 15, 25 + 10), the NA's 10 mm for c_min,b
        {nullptr, 4, 0, 1.2, 2.2}, {nullptr, 1, 0, 0.5, 1.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.exposure << " " << c.bar);
        EXPECT_NEAR(Get_Nominal_Cover(0, c.exposure, c.inner, c.bar, c.annex), c.expected, 1e-12);
    }
    // With the floor flag the durability part is at least 1 cm.
    AnnexRecordEC2 low = ec;
    low.cMinDur[3] = 0.5;
    EXPECT_NEAR(Get_Nominal_Cover(1, 3, 0, 0.6, &low), 2.0, 1e-12);    // max(1.0, 0.5) + 1.0
    EXPECT_NEAR(Get_Nominal_Cover(1, -1, 0, 0.6, &de), 1.6, 1e-12);    // f 1, delta 1: bar 0.6 + 1
    EXPECT_NEAR(Get_Nominal_Cover(1, 2, 0, 0.6, nullptr), 2.1, 1e-12); // bar 0.6 + 1.5
}

TEST(Detailing, ConstantStubs) {
    EXPECT_EQ(Return_Zero(), 0);
    EXPECT_EQ(Return_One(), 1);
}

} // namespace
