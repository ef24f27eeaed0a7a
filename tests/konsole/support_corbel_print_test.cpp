// The design print of a support corbel: records filled by hand (values of
// the EN 1992-1-1 6.5 corbel of the engine tests, rounded), read back as the
// text lines of the print list.
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_print.h"

#include "host/base/cp850.h"
#include "material/stbmat.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The printer gets no record as an argument: it reads the global supportCorbelInput, so a test
// changes that record in place and then calls Print. SetUp fills it with one consistent design and
// no engine runs, so the expected texts depend on the stored numbers and on how the printer picks
// and formats them.
class SupportCorbelPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The paragraph and markup layers keep state outside the fixture. Resetting them here and
        // again in TearDown keeps one test's open paragraph or markup out of the next one's lines.
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        Init_Material_Set(&set);
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        // Only fck is filled, no derived strengths. At 30 the compression depth is explained with
        // the factor 0.8; DetailedOutputShowsGeometryAndMethod raises it to 60 to get the other
        // factor.
        set.concretes[0].fck = 30.0;
        ok = Get_Ok_Verdict();
        notOk = Get_Not_Ok_Verdict();
        Fill_Ec2_Record();
    }
    // The EN 1992-1-1 6.5 corbel with a dry bearing joint of the engine tests.
    void Fill_Ec2_Record() {
        // Clearing first makes the fill repeatable: a loop over several methods can call it again
        // without keeping fields of the previous case. It also drops the material pointer, so
        // materialSet has to be assigned after this call.
        Clear_Support_Corbel_Input(&supportCorbelInput);
        SupportCorbelEngineInput &r = supportCorbelInput;
        r.loadTransfer = kSupportVariant1;
        r.methodType = kSupportEc2Clause65;
        r.materialSet = &set;
        r.input.dryBearingJoint = 1;
        r.input.corbelWidth = 30;
        r.memberHeight = 80;
        r.memberAxisDistance = 5;
        r.input.corbelHeight = 40;
        r.input.tieAxisDistance = 5;
        r.input.loadDistance = 15;
        r.input.edgeDistance = 5;
        r.input.verticalForce = 300;
        r.input.horizontalForce = 60;
        r.input.bearingLength = 15;
        r.input.bearingWidth = 20;
        // The results fit together by hand: Z = 275.92 kN at f_yd = 434.78 N/mm2 gives 6.3462 cm2,
        // and A = 300 kN gives 6.9 cm2. Change a force and its area together, or the printed line
        // contradicts itself.
        r.result.requiredTieArea = 6.3462;
        r.tieForce = 275.9196;
        r.result.suspensionForce = 300;
        r.result.requiredSuspensionArea = 6.9;
        r.result.bearingPressure = 10;
        // Set below the pressure of 10 on purpose, so the base record fails its bearing check.
        // Tests that expect no failed verdict have to override the pressure or this limit.
        r.pressureLimit = 6.8;
        r.result.strutAngleDeg = 45;
        r.anchorageHeight = 40;
        // Related to the block depth below by the factor 0.8: 5.64496 / 0.8 = 7.0562 cm. It stays
        // under the limit 0.4 * 32 = 12.8 cm, so the strut check holds.
        r.lengths.compressionDepthFull = 7.0562;
        r.lengths.compressionDepthLimit = 12.8;
        r.lengths.compressionBlockDepth = 5.64496;
        r.lengths.horizontalLeverShift = 1.0;
        r.result.stirrupLabel = kStirrupsHorizontal;
        // Horizontal stirrups of a compact nib take 0.3 of the tie area: 0.3 * 6.3462 = 1.90 cm2.
        // The label set with it names the kind of stirrups in the printed line.
        r.result.requiredStirrupArea = 1.9038;
        r.fieldAnchorageForce = 150;
        r.requiredFieldAnchorageArea = 3.45;
        r.lengths.leverArm = 29.1775;
        r.lengths.effectiveDepth = 35;
        r.lengths.shearLeverArm = 0;
        r.result.slendernessRatio = 0.4286;
    }
    void TearDown() override {
        // The global record points into this fixture's material set. It is cleared before the set
        // is freed, so no pointer to released memory outlives the test.
        Clear_Support_Corbel_Input(&supportCorbelInput);
        Free_Material_Set(&set);
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
    }

    // The text lines of the print list, without the blank the layer puts
    // before each.
    std::vector<std::string> Print(int outputMode, int perMetre = 0) {
        std::FILE *f = std::tmpfile();
        Print_Support_Corbel_Design(outputMode, f, perMetre);
        // The text has to be ended before the file is rewound and read; otherwise the last
        // paragraph could still be held in the layer.
        End_Oli_Text(f);
        std::string all;
        std::rewind(f);
        // ch is an int because EOF must stay distinct from the byte 0xFF; the print text uses byte
        // values above 127.
        for (int ch; (ch = std::fgetc(f)) != EOF;)
            all.push_back(static_cast<char>(ch));
        std::fclose(f);
        std::vector<std::string> lines;
        std::istringstream in(all);
        // Empty lines and lines without a leading blank are dropped silently. Exactly one blank is
        // removed, so an indented continuation such as "  mit x" keeps its own two blanks, and
        // expected texts must include them.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == ' ') lines.push_back(line.substr(1));
        return lines;
    }

    // A plain substring search, so an expected part may leave out the start of a line or its
    // verdict. It says nothing about order or about additional lines; tests that need those
    // compare whole vectors.
    static bool Contains(const std::vector<std::string> &lines, const std::string &part) {
        for (const std::string &l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    MaterialSet set{};
    std::string ok, notOk;
};

// Standard output starts with the design forces; every check carries its
// sign and verdict. The dry joint's bearing limit 6.8 N/mm2 is exceeded.
TEST_F(SupportCorbelPrintTest, Ec2DesignInStandardOutput) {
    // The whole list is compared, so an additional, missing or reordered line fails the test. The
    // ratio 15/40 = 0.375 appears as 0.38. \xCE is the code page 850 byte of the markup sign ╬,
    // written raw because it follows a string that is already converted.
    const std::vector<std::string> expected = {
        "Bemessungsgrößen: A = A╬\\v╬r = 300.00 kN (úa = 15.0 cm), H = A╬\\h╬r = 60.00 kN (úh = 0.0 cm)"_cp,
        "Lagerpressung (trockene Lagerfuge): ╠╬\\p╬r = 10.00 N/mm╬/2╬r > ╠╬\\Rd,max╬r = 6.80 N/mm╬/2╬r  "_cp +
            notOk,
        "Druckstrebenwinkel ░ = 45.0°"_cp,
        "Zugbewehrung ╬thorizontal: ╬tZ╬\\A+H╬r = 275.92 kN  ê  erf A╬\\s,h╬r = 6.35 cm╬/2"_cp,
        " ╬tvertikal: ╬tZ╬\\V╬r = 300.00 kN  ê  erf A╬\\s,v╬r = 6.90 cm╬/2"_cp,
        "Verankerung von A╬\\s,h╬r bei z╬\\3╬r = 40.0 cm für ░ = 45.0°"_cp,
        "Nachweis der Druckstrebe: x = 7.06 cm < zul x = 0.4╬/.╬rd = 12.8 cm  "_cp + ok + "\xCEr",
        "Spaltzugbewehrung: horizontale Bügelbewehrung (A╬\\sb,v╬r konstr.) für úa/h╬\\k╬r = 0.38 ¾ 0.5 "
        "(gedrungene "
        "Konsole)"_cp,
        "  ê  erf A╬\\sb,h╬r = 0.3╬/.╬rA╬\\s,h╬r = 1.90 cm²"_cp,
        "Verankerung der Feldbewehrung: Z╬\\h1╬r = 150.00 kN  ê  erf A╬\\s,h1╬r = 3.45 cm╬/2"_cp,
    };
    // Modes 1 and 0 must give the same lines. Printing twice in one test also requires the first
    // run to leave the record and the layers fit for a second one.
    EXPECT_EQ(Print(1), expected);
    EXPECT_EQ(Print(0), expected);
}

// Detailed output puts the variant, the sections, the axis distances and the
// method before the design forces, and explains the compression depth.
TEST_F(SupportCorbelPrintTest, DetailedOutputShowsGeometryAndMethod) {
    const std::vector<std::string> lines = Print(2);
    const std::vector<std::string> head = {
        "╬H╬_Variante 1"_cp,
        "╬HTrägerquerschnitt"_cp,
        "Breite b = 30.0 cm, Höhe h = 80.0 cm"_cp,
        "╬HKonsolquerschnitt"_cp,
        "Höhe h╬\\k╬r = 40.0 cm"_cp,
        "╬HLagerplatte"_cp,
        "Länge l╬\\p╬r = 15.0 cm, Breite b╬\\p╬r = 20.0 cm"_cp,
        "╬HAchsabstände"_cp,
        "d╬\\1╬r = 5.0 cm, d╬\\1k╬r = 5.0 cm (z╬\\k╬r = 29.2 cm, d╬\\k╬r = 35.0 cm)"_cp,
        "e╬\\1╬r = 5.0 cm  ê  e = úa + e╬\\1╬r = 20.0 cm"_cp,
        "╬HBemessung nach EC 2-1-1, 6.5╬r"_cp,
    };
    // Must be an ASSERT: the range and the index taken from head.size() below would run past the
    // end of a shorter list.
    ASSERT_GT(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    // rfind with position 0 tests the start of the line. It pins the design forces directly behind
    // the method heading, with nothing in between.
    EXPECT_EQ(lines[head.size()].rfind("Bemessungsgrößen: "_cp, 0), 0u);
    EXPECT_TRUE(Contains(lines, "Nachweis der Druckstrebe: x = x╬\\c╬r/0.8 = 7.06 cm < zul x"_cp));
    EXPECT_TRUE(Contains(lines, "  mit x╬\\c╬r = 5.64 cm, úa╬\\c╬r = 1.0 cm"_cp));
    // Above C50/60 the stress-block factor is 1 - f_ck/250.
    set.concretes[0].fck = 60.0;
    // The record points at this set, so the new fck reaches the printer. The depth stays 7.06
    // because the stored value is printed; recomputed with 1 - 60/250 = 0.76 it would be 5.64/0.76
    // = 7.43 cm.
    EXPECT_TRUE(Contains(Print(2), "x = x╬\\c╬r/(1-f╬\\ck╬r/250) = 7.06 cm"_cp));
}

// An area of -1 is the engine's mark of a failed design. The printer then stops after the forces,
// although the record still holds plausible later results. In detailed output the geometry still
// comes first, so only the last line is compared. With H = 0 the H part of the line disappears.
TEST_F(SupportCorbelPrintTest, FailedTiePrintsOnlyTheDesignForces) {
    supportCorbelInput.result.requiredTieArea = -1.0;
    supportCorbelInput.input.horizontalForce = 0.0;
    const std::vector<std::string> expected = {"Bemessungsgrößen: A = A╬\\v╬r = 300.00 kN (úa = 15.0 cm)"_cp};
    EXPECT_EQ(Print(1), expected);
    EXPECT_EQ(Print(2).back(), expected.back());
}

// At the limit the sign is the print font's less-or-equal and the check holds;
// 0.01 N/mm2 above it fails.
TEST_F(SupportCorbelPrintTest, BearingPressureAtAndAboveItsLimit) {
    // The outer cases differ from the limit by one unit of the last printed digit, so sign and
    // verdict must change exactly where the reader sees the numbers change.
    struct Case {
        double pressure;
        std::string sign, verdict;
    } cases[] = {{6.8, "¾"_cp, ok}, {6.81, ">", notOk}, {6.79, "<", ok}};
    for (const Case &c : cases) {
        supportCorbelInput.result.bearingPressure = c.pressure;
        char line[200];
        std::snprintf(line, sizeof line,
                      "Lagerpressung (trockene Lagerfuge): ╠╬\\p╬r = %.2f N/mm╬/2╬r %s "_cp, c.pressure,
                      c.sign.c_str());
        const std::string expected = std::string(line) + "╠╬\\Rd,max╬r = 6.80 N/mm╬/2╬r  "_cp + c.verdict;
        EXPECT_TRUE(Contains(Print(1), expected)) << c.pressure;
    }
}

// Heft 399, Variante 2 with share 0.6 and tau_0 = 1.0: the acting value
// 0.6*1.0 is shown in the stirrup line.
TEST_F(SupportCorbelPrintTest, Heft399Variant2ShowsTheSharedShearStress) {
    SupportCorbelEngineInput &r = supportCorbelInput;
    r.methodType = kSupportHeft399;
    r.loadTransfer = kSupportVariant2;
    r.input.inclinedBarAngle = 45;
    // The share splits A = 300 kN into 180 kN on the vertical and 120 kN on the inclined bars; the
    // latter carry 120/sin 45 = 169.71 kN. The parts below are stored, so they must be changed
    // along with the share.
    r.input.loadShare = 0.6;
    r.result.strutAction = 1.0;
    r.result.strutLimit = 3.0;
    r.result.slendernessRatio = 0.6;
    // What stirrupForce holds depends on the method: here the shear stress limit in N/mm2, for
    // Heft 430 a force in kN, for Heft 600 a shear resistance in kN, and for EC 2 with both kinds
    // of stirrups the vertical area in cm2.
    r.result.stirrupForce = 0.5;
    r.result.stirrupLabel = kStirrupsVertical;
    r.result.requiredStirrupArea = 2.9;
    r.verticalPart = 180;
    r.inclinedPart = 120;
    r.result.inclinedForce = 169.7056;
    r.result.requiredInclinedArea = 3.9032;
    const std::vector<std::string> lines = Print(1);
    EXPECT_TRUE(Contains(
        lines, "Nachweis der Druckstrebe: Í╬\\0╬r = 1.00 N/mm╬/2╬r < Í╬\\03╬r = 3.00 N/mm╬/2╬r  "_cp + ok));
    EXPECT_TRUE(Contains(lines, "Lastanteil der vertikalen Bewehrung A╬\\V╬r = 0.60╬/.╬rA = 180.00 kN"_cp));
    EXPECT_TRUE(Contains(lines, "Spaltzugbewehrung: vertikale Bügelbewehrung (A╬\\sb,h╬r konstr.)"_cp));
    EXPECT_TRUE(Contains(lines,
                         "úa/h╬\\k╬r > 0.5 und Í╬\\0╬r = 0.60 N/mm╬/2╬r > Í╬\\011╬r = 0.50 N/mm╬/2╬r  ê  "
                         "erf A╬\\sb,v╬r = 2.90 cm╬/2"_cp));
    EXPECT_TRUE(Contains(lines, "Lastanteil der schrägen Bewehrung A╬\\S╬r = 120.00 kN bei ║ = 45.0°"_cp));
    EXPECT_TRUE(
        Contains(lines, "Zugbewehrung schräg: Z╬\\S╬r = 169.71 kN  ê  erf A╬\\s,s╬r = 3.90 cm╬/2"_cp));
    // The value is requiredFieldAnchorageArea from the base record, not the tie area of 6.35 cm2,
    // although the text equates the two; the engine sets them equal for this method.
    EXPECT_TRUE(
        Contains(lines, "Verankerung der Feldbewehrung erf A╬\\s,h1╬r = erf A╬\\s,h╬r = 3.45 cm╬/2"_cp));
}

// The node and stirrup lines of Heft 430, Heft 600 and F. Leonhardt
// (Variante 2), with the values of the engine tests.
TEST_F(SupportCorbelPrintTest, MethodLinesOfTheClassicalMethods) {
    struct Case {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one
        // overwrites just the fields its method needs on top of a fresh base record.
        void (*fill)(SupportCorbelEngineInput &);
        std::vector<std::string> lines;
    } cases[] = {
        {"Heft 430",
         [](SupportCorbelEngineInput &r) {
             r.methodType = kSupportHeft430;
             r.lengths.shearLeverArm = 67.5;
             r.lengths.leverArm = 31.5;
             r.result.strutAngleDeg = 39.127;
             r.result.strutStress = 12.471;
             // This limit serves two checks: the bearing pressure 10 and the node stress 12.47
             // both stay below 12.75. With the base value 6.8 the line would end in a failed
             // verdict, which the loop below forbids.
             r.pressureLimit = 12.75;
             r.result.bearingPressure = 10;
             r.anchorageForce = 63.3508;
             r.requiredAnchorageArea = 1.4571;
             r.anchorageHeight = 50.512;
             r.result.stirrupLabel = kStirrupsHorizontalAbbr;
             r.result.stirrupForce = 89.844;
             r.result.requiredStirrupArea = 2.0664;
         },
         {"d╬\\1╬r = 5.0 cm, d╬\\1k╬r = 5.0 cm (z = 67.5 cm  ê  z╬\\k╬r = 31.5 cm)"_cp,
          "Druckstrebenwinkel ░ = 39.1°"_cp,
          "Verankerung von A╬\\s,h╬r: Z╬\\V,1╬r = 63.35 kN  ê  erf A╬\\s,v1╬r = 1.46 cm² bei z╬\\3╬r = 50.5 cm"_cp,
          "Nachweis der Druckstrebe im Auflagerknoten:",
          "╠╬\\d╬r = 12.47 N/mm╬/2╬r (╩╬\\A╬r = 39.1°) < zul ╠╬\\d╬r = 12.75 N/mm╬/2╬r  "_cp,
          "Spaltzugbewehrung: horizontale Bügelbew. (A╬\\sb,v╬r konstr.)"_cp,
          "Z' = 89.84 kN (╩╬\\A╬r = 39.1°)  ê  erf A╬\\sb,h╬r = 2.07 cm╬/2"_cp}},
        {"Heft 600",
         [](SupportCorbelEngineInput &r) {
             r.methodType = kSupportHeft600;
             // Zero pressure takes the base record's exceeded bearing check out of play, so the
             // search for "nicht ok" judges the method's own lines.
             r.result.bearingPressure = 0;
             r.input.loadDistance = 25;
             r.result.strutAction = 300;
             r.result.strutLimit = 519.74;
             r.result.slendernessRatio = 25.0 / 35.0;
             r.result.stirrupLabel = kStirrupsVertical;
             r.result.stirrupForce = 61.9666;
             r.result.requiredStirrupArea = 4.83;
         },
         {"Nachweis der Druckstrebe: V╬\\Ed╬r = 300.0 kN < V╬\\Rd,max╬r = 519.7 kN  "_cp,
          "Spaltzugbewehrung: vertikale Bügelbewehrung (A╬\\sb,h╬r konstr.)"_cp,
          "úa/d╬\\k╬r > 0.5 und V╬\\Ed╬r > V╬\\Rd,c╬r = 61.97 kN  ê  erf A╬\\sb,v╬r = 4.83 cm╬/2"_cp}},
        {"F. Leonhardt, Variante 2",
         [](SupportCorbelEngineInput &r) {
             r.methodType = kSupportLeonhardt;
             r.result.bearingPressure = 0;
             r.loadTransfer = kSupportVariant2;
             r.input.inclinedBarAngle = 45;
             r.input.loadShare = 0.6;
             // The three minimum sizes lie within the nib: 14.1 against h_k = 40 cm, 12.0 against
             // d_k = 35 cm and 22.3 against b = 30 cm. The share 0.6 becomes the printed 60 and 40
             // percent.
             r.lengths.minCorbelHeight = 14.1;
             r.lengths.minCorbelDepth = 12.0;
             r.lengths.minStrutWidth = 22.3;
             r.result.stirrupLabel = kStirrupsNominal;
             r.result.requiredStirrupArea = 0;
         },
         {"Abmessungen der Trägernase:"_cp,
          "60%ige lotrechte Aufhängung: min h╬\\k╬r = 14.1 cm < h╬\\k╬r  "_cp,
          "40%ige Schrägaufhängung: min d╬\\k╬r = 12.0 cm < d╬\\k╬r  "_cp,
          "Nachweis der Druckstrebe: min b = 22.3 cm < b  ",
          "Spaltzugbewehrung: A╬\\sb,h╬r und A╬\\sb,v╬r konstruktiv"_cp}},
    };
    for (const Case &c : cases) {
        Fill_Ec2_Record();
        c.fill(supportCorbelInput);
        // Detailed output is needed because the line with the axis distances, expected for Heft
        // 430, is missing from standard output.
        const std::vector<std::string> lines = Print(2);
        for (const std::string &l : c.lines)
            EXPECT_TRUE(Contains(lines, l)) << c.name << ": " << l;
        EXPECT_FALSE(Contains(lines, "nicht ok")) << c.name;
    }
}

// The inclined suspension's min d_k = 37.6 cm lies within h_k = 40 cm but
// beyond d_k = 40 - 5 = 35 cm, the depth its row names: ">" and "nicht ok".
TEST_F(SupportCorbelPrintTest, InclinedSuspensionDepthAgainstTheEffectiveDepth) {
    SupportCorbelEngineInput &r = supportCorbelInput;
    r.methodType = kSupportLeonhardt;
    r.result.bearingPressure = 0;
    r.loadTransfer = kSupportVariant2;
    r.input.inclinedBarAngle = 45;
    r.input.loadShare = 0.6;
    r.lengths.minCorbelHeight = 14.1;
    r.lengths.minCorbelDepth = 37.6;
    r.lengths.minStrutWidth = 22.3;
    r.result.stirrupLabel = kStirrupsNominal;
    const std::vector<std::string> lines = Print(2);
    EXPECT_TRUE(Contains(lines, "40%ige Schrägaufhängung: min d╬\\k╬r = 37.6 cm > d╬\\k╬r  "_cp + notOk));
    r.lengths.minCorbelDepth = 35.0; // within the 1 mm margin
    EXPECT_TRUE(Contains(Print(2), "40%ige Schrägaufhängung: min d╬\\k╬r = 35.0 cm ¾ d╬\\k╬r  "_cp + ok));
}

// A beam corbel is printed per metre and ends after the strut check: no
// splitting reinforcement, inclined suspension or field anchorage.
TEST_F(SupportCorbelPrintTest, BeamCorbelEndsAfterTheStrutCheck) {
    SupportCorbelEngineInput &r = supportCorbelInput;
    r.loadTransfer = kSupportBeamCorbel;
    r.methodType = kSupportLeonhardt; // the engine designs every beam corbel by EC 2-1-1 6.5
    // The second argument switches the force units to kN/m; the stored numbers are printed
    // unchanged.
    const std::vector<std::string> lines = Print(2, 1);
    EXPECT_EQ(lines.front(), "╬H╬_Trägerkonsole (Variante 1)"_cp);
    EXPECT_TRUE(Contains(lines, "╬HBemessung nach EC 2-1-1, 6.5╬r"_cp));
    EXPECT_TRUE(Contains(lines, "A = A╬\\v╬r = 300.00 kN/m (úa = 15.0 cm), H = A╬\\h╬r = 60.00 kN/m"_cp));
    EXPECT_EQ(lines.back().rfind("  mit x╬\\c╬r"_cp, 0), 0u);
    // The record still carries a stirrup label, stirrup area and field anchorage area from the
    // base fill. Their lines must be missing because of the load transfer, not because the fields
    // are empty.
    for (const char *absent : {"Spaltzug", "schräg"_cp, "Feldbewehrung", "Verankerung von"})
        EXPECT_FALSE(Contains(lines, absent)) << absent;
}

// The splitting reinforcement of EN 1992-1-1 6.5 by da against the nib's
// height h_k = 40 cm (the beam's h = 80 cm plays no part).
TEST_F(SupportCorbelPrintTest, Ec2StirrupRangesByLoadDistance) {
    struct Case {
        double da;
        const char *label;
        // vertical goes into stirrupForce, which holds the second area when both kinds are needed.
        // For da = 30: horizontal 0.3 * 0.5 * 6.3462 = 0.95 cm2, vertical 0.5 * 6.9 = 3.45 cm2.
        double area, vertical;
        std::vector<std::string> lines;
    } cases[] = {
        // 0.5 < da/h_k = 0.75 <= 1: zeta = 2 da/h_k - 1 = 0.5; da < 0.5 h, which
        // once chose the compact text
        {30,
         kStirrupsBoth,
         0.95,
         3.45,
         {"Spaltzugbewehrung:  Bügelbewehrung für 0.5 < úa/h╬\\k╬r = 0.75 ¾ 1.0 (schlanke Konsole)"_cp,
          "horizontal: erf A╬\\sb,h╬r = 0.3╬/.╬r(1-╗)╬/.╬rA╬\\s,h╬r = 0.95 cm², vertikal: erf A╬\\sb,v╬r = "
          "╗╬/.╬rA/f╬\\yd╬r = 3.45 cm² (╗ = 0.50)"_cp}},
        // 1.0 < da/h_k = 1.25 <= 1.5: zeta = 1
        {50,
         kStirrupsVertical,
         6.9,
         0,
         {"Spaltzugbewehrung: vertikale Bügelbewehrung (A╬\\sb,h╬r konstr.) für 1.0 < úa/h╬\\k╬r = 1.25 ¾ "
          "1.5 "
          "(sehr schlanke Konsole)"_cp,
          "  ê  erf A╬\\sb,v╬r = ╗╬/.╬rA/f╬\\yd╬r = 6.90 cm² (╗ = 1.00)"_cp}},
        // da/h_k = 1.75 > 1.5: by detailing
        {70, kStirrupsNominal, 0, 0, {"Spaltzugbewehrung: A╬\\sb,h╬r und A╬\\sb,v╬r konstruktiv"_cp}},
    };
    for (const Case &c : cases) {
        // No refill is needed between cases, since each sets the same four fields.
        // slendernessRatio keeps its base value 0.4286 throughout, so the printed ratio has to
        // come from loadDistance and corbelHeight, for example 30/40 = 0.75.
        SupportCorbelEngineInput &r = supportCorbelInput;
        r.input.loadDistance = c.da;
        r.result.stirrupLabel = c.label;
        r.result.requiredStirrupArea = c.area;
        r.result.stirrupForce = c.vertical;
        const std::vector<std::string> lines = Print(1);
        for (const std::string &l : c.lines)
            EXPECT_TRUE(Contains(lines, l)) << c.da << ": " << l;
        EXPECT_FALSE(Contains(lines, "úa/h ="_cp)) << c.da;
    }
}

// K.-H. Reineck, short corbel: the strut is covered by the T_3 stirrups; the
// method has no compression depth, so no x line is printed.
TEST_F(SupportCorbelPrintTest, ReineckShortCorbelPrintsT3Stirrups) {
    SupportCorbelEngineInput &r = supportCorbelInput;
    r.methodType = kSupportReineck;
    // The area belongs to T_3 = 0.2 * 300 = 60 kN: 60/434.78 * 10 = 1.38 cm2. strutAction is 0
    // because a short corbel has no shear check, and the stirrup line takes the place of the strut
    // comparison.
    r.requiredT3StirrupArea = 1.38;
    r.t3Force = 60;
    r.result.strutAction = 0;
    r.anchorageForce = 300;
    r.requiredAnchorageArea = 6.9;
    r.anchorageHeight = 7.3;
    r.result.slendernessRatio = 0.18;
    r.result.stirrupLabel = kStirrupsShortNominal;
    r.result.requiredStirrupArea = 0;
    const std::vector<std::string> lines = Print(1);
    EXPECT_TRUE(Contains(lines,
                         "Verankerung von A╬\\s,h╬r: Z╬\\V,1╬r = 300.00 kN  ê  erf A╬\\s,v1╬r = 6.90 cm² bei "
                         "z╬\\3╬r = 7.3 cm"_cp));
    EXPECT_TRUE(Contains(lines, "Nachweis der Druckstrebe: horizontale Bügelbewehrung für T╬\\3╬r = "
                                "0.2╬/.╬rA╬\\V╬r = 60.00 kN  ê  erf A╬\\sb,h╬r = 1.38 cm╬/2"_cp));
    EXPECT_TRUE(Contains(lines, "Spaltzugbewehrung: nicht erforderlich (cot ╩╬\\A╬r = 0.18 < 0.5)"_cp));
    // The compression depths of the base record are still set, so the missing x line follows from
    // the method and not from empty fields.
    EXPECT_FALSE(Contains(lines, "zul x"));
}

} // namespace
