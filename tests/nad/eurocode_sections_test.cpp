// Sections of the other Eurocode records: EC0, EC3, EC5, EC6 and EC9.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nad/nad_ec0.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6_ec9.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nadtest::Lines_Of;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// The record starts zeroed, so a value the text lacks stays 0 unless the passed reader sets it.
// Readers that fill their own defaults can be passed as they are; the EC0 callers set the defaults
// inside the lambda, before reading.
template <class Record, class Reader> Record Read_From(const std::string &text, Reader read) {
    Record r{};
    std::FILE *f = Stream_Of(text);
    read(f, &r);
    std::fclose(f);
    return r;
}

AnnexRecordEC0 Ec0_Defaults() {
    AnnexRecordEC0 r;
    Set_EC0_Annex_Defaults(&r);
    return r;
}

std::string Ec0_Text(const AnnexRecordEC0 &r) {
    return Text_Written_By([&](std::FILE *f) { Write_EC0_Annex_Section(f, &r); });
}

TEST(EC0AnnexSection, RoundTripKeepsTwoDecimals) {
    AnnexRecordEC0 w = Ec0_Defaults();
    w.bridgeFactors[2][14][0] = 1.25;
    w.railPsi1ByTracks[2] = 0.55;
    w.buildingPsi[11][3] = 0.45;
    w.buildingFactors[0][0][0] = 1.345; // written as "1.34" or "1.35"
    const std::string text = Ec0_Text(w);
    // The sum is 155 lines: 40 before the sub-version line, that line itself, 60 bridge rows (4
    // situations of 15), 53 more, and the closing line with psi2,E. The next test cuts the text at
    // these same positions, so a change of layout has to be made in both.
    EXPECT_EQ(Lines_Of(text).size(), 28u + 12 + 1 + 60 + 14 + 7 + 31 + 1 + 1);
    const auto r = Read_From<AnnexRecordEC0>(text, [](std::FILE *f, AnnexRecordEC0 *p) {
        Set_EC0_Annex_Defaults(p);
        Read_EC0_Annex_Section(f, p, 1);
    });
    // 1.345 has no exact binary form, so the expected value goes through the same "%.2f"
    // conversion instead of being fixed at one neighbour.
    char written[16];
    std::snprintf(written, sizeof written, "%.2f", 1.345);
    EXPECT_EQ(r.buildingFactors[0][0][0], std::stod(written));
    // The original takes over the rounded value, so that the compare judges the other fields and
    // not the lost third decimal.
    w.buildingFactors[0][0][0] = r.buildingFactors[0][0][0];
    EXPECT_EQ(Compare_EC0_Annex(&w, &r), 0);
    EXPECT_EQ(r.subVersion, 5);
    AnnexRecordEC0 other = r;
    other.subVersion = 9;
    EXPECT_EQ(Compare_EC0_Annex(&r, &other), 0); // the sub-version is not compared
}

TEST(EC0AnnexSection, OlderSubVersions) {
    AnnexRecordEC0 w = Ec0_Defaults();
    // Row 6 gets 1.6, 1.7, 1.8 and 1.9 for the four situations, so a row filled from the wrong
    // situation shows up.
    for (int s = 0; s < 4; ++s)
        w.bridgeFactors[s][6][0] = 1.6 + 0.1 * s; // road traffic
    std::vector<std::string> lines = Lines_Of(Ec0_Text(w));
    auto section = [&](int sub) {
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += lines[i] + "\n";
        text += " " + std::to_string(sub) + "\n";
        // Below sub-version 4 the row with index 7 does not exist, so 56 bridge rows remain
        // instead of 60. The last row copied is 41 + 15 * 3 + 14 = 100, and the following block
        // starts at 101.
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 15; ++k)
                if (sub >= 4 || k != 7) text += lines[41 + 15 * s + k] + "\n";
        for (int i = 101; i < 101 + 14 + 7 + 31 + 1; ++i)
            text += lines[i] + "\n";
        // The psi2,E line is appended for every sub-version, with 0.11 where the default is 0.3. A
        // reader that took it before sub-version 5 would therefore be noticed.
        return text + " 0.11 0.11 0.11 0.11 0.11 0.11 0.11 0.11 0.11 0.11 0.11 0.11";
    };
    auto read = [](const std::string &text) {
        return Read_From<AnnexRecordEC0>(text, [](std::FILE *f, AnnexRecordEC0 *p) {
            Set_EC0_Annex_Defaults(p);
            Read_EC0_Annex_Section(f, p, 1);
        });
    };
    const AnnexRecordEC0 v3 = read(section(3));
    // The missing row 7 takes the value of row 6 of its own situation, for example 1.9 in
    // situation 3.
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(v3.bridgeFactors[s][7][0], v3.bridgeFactors[s][6][0]) << s;
    EXPECT_NEAR(v3.bridgeFactors[3][7][0], 1.9, 1e-12);
    EXPECT_EQ(v3.buildingPsi[0][3], 0.3); // psi2,E at its default
    const AnnexRecordEC0 v4 = read(section(4));
    EXPECT_EQ(v4.bridgeFactors[3][14][0], 0.0);
    EXPECT_EQ(v4.buildingPsi[0][3], 0.3);
    EXPECT_EQ(read(section(5)).buildingPsi[0][3], 0.11);
}

// The old list has 7 rows of two factors and 12 rows of three psi values, without any rows for
// further situations. The last argument of the reader is 0 here and 1 in the other EC0 tests.
TEST(EC0AnnexSection, OldListVersion0FillsOnlyTheFirstSituation) {
    std::string text = " Lastfaktoren 0\n";
    for (int k = 0; k < 7; ++k)
        text += " 2.0 0.5\n";
    for (int i = 0; i < 12; ++i)
        text += " 0.1 0.2 0.3\n";
    text += "#NAD\n";
    const auto r = Read_From<AnnexRecordEC0>(text, [](std::FILE *f, AnnexRecordEC0 *p) {
        Set_EC0_Annex_Defaults(p);
        Read_EC0_Annex_Section(f, p, 0);
    });
    EXPECT_EQ(r.buildingFactors[0][6][0], 2.0);
    EXPECT_EQ(r.buildingFactors[1][0][0], 1.0); // situation 1 keeps its default
    // Last row and last column of the list: all 12 psi rows were consumed.
    EXPECT_EQ(r.buildingPsi[11][2], 0.3);
}

TEST(EC3AnnexSection, OlderPartVersionsAndTheirDefaults) {
    // EC3-1 of version 3: gamma_M and gamma_M,fi; the rest at the EC-Standard values.
    const auto p1 = Read_From<AnnexRecordEC3_1>(" 3 1.05 1.1 1.25 1.0 1.0 1.15 1 1.2\n",
                                                [](std::FILE *f, AnnexRecordEC3_1 *p) {
                                                    // The German defaults go in before the read, so the
                                                    // record is not empty when the reader meets a line
                                                    // that ends after eight values.
                                                    Set_EC3_1_Defaults_DE(p);
                                                    EXPECT_EQ(Read_EC3_1_Section(f, p), 0);
                                                });
    EXPECT_EQ(p1.subVersion, 3);
    EXPECT_EQ(p1.gammaM[0][0], 1.05);
    EXPECT_EQ(p1.gammaMfi, 1.2);
    EXPECT_EQ(p1.imperfectionElastic[0], 350); // EN 1993-1-1 Table 5.1, curve a0
    EXPECT_EQ(p1.lambdaLT0, 0.4);
    // No defaults are set here and the record starts zeroed, so the eta of 1.2 expected below,
    // which the six values do not include, comes from the reader itself.
    const auto p8 =
        Read_From<AnnexRecordEC3_8>(" 1 1.3 1.0 1.0 1.0 1.1 1.1\n", [](std::FILE *f, AnnexRecordEC3_8 *p) {
            EXPECT_EQ(Read_EC3_8_Section(f, p), 0);
        });
    EXPECT_EQ(p8.subVersion, 1);
    EXPECT_EQ(p8.jointGammaM[0], 1.3);
    EXPECT_EQ(p8.eta, 1.2);
    // With sub-version 0 on one side, eta 1.2 against 9 does not count as a difference. The EC3-1
    // pair below shows the same for beta with sub-version 1.
    AnnexRecordEC3_8 a = p8, b = p8;
    a.subVersion = 0, b.eta = 9;
    EXPECT_EQ(Compare_EC3_8(&a, &b), 0);
    AnnexRecordEC3_1 c = p1, d = p1;
    c.subVersion = 1, d.beta = 9;
    EXPECT_EQ(Compare_EC3_1(&c, &d), 0);
}

TEST(EC3AnnexSection, RoundTripAndAMissingSecondPart) {
    AnnexRecordEC3 w;
    Set_EC3_Annex_Defaults_DE(&w);
    w.part8.gammaMu = 1.2;
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC3_Annex_Section(f, &w); });
    const auto r = Read_From<AnnexRecordEC3>(
        text, [](std::FILE *f, AnnexRecordEC3 *p) { Read_EC3_Annex_Section(f, p, 1); });
    w.naDeSwitch = r.naDeSwitch; // the switch comes from the annex header, not from the section
    EXPECT_EQ(Compare_EC3_Annex(&w, &r), 0);
    EXPECT_EQ(r.part1.gammaM[0][1], 1.1);
    EXPECT_EQ(r.part8.gammaMu, 1.2);
    // Cutting at " EC3-8" leaves the first part alone. The second part then reports sub-version 0,
    // and gammaMu falls back to 1.1 instead of the 1.2 that was written.
    const auto s =
        Read_From<AnnexRecordEC3>(text.substr(0, text.find(" EC3-8")),
                                  [](std::FILE *f, AnnexRecordEC3 *p) { Read_EC3_Annex_Section(f, p, 1); });
    EXPECT_EQ(s.part8.subVersion, 0);
    EXPECT_EQ(s.part8.gammaMu, 1.1);
}

// Writes a section in the current layout and only exchanges the number on its first line. The text
// then holds more values than the older version knows, and the reader has to stop at those
// belonging to the version. The switch travels within the section, unlike that of EC3.
AnnexRecordEC5 Ec5_Of_Version(int version, int naDe) {
    AnnexRecordEC5 w;
    Set_EC5_Annex_Defaults(&w);
    w.naDeSwitch = naDe;
    std::string text = Text_Written_By([&](std::FILE *f) { Write_EC5_Annex_Section(f, &w); });
    // Only the characters before the first line break are replaced, so the values keep their
    // lines.
    text.replace(0, text.find('\n'), " " + std::to_string(version));
    // Keep the items of the version: count values in reading order.
    return Read_From<AnnexRecordEC5>(
        text, [](std::FILE *f, AnnexRecordEC5 *p) { Read_EC5_Annex_Section(f, p, 1); });
}

// The copies take the values and leave the target's sub-version (the
// version its own section was read in); EC3 also leaves its national switch,
// EC6 has no sub-version and copies all. A null pointer copies nothing.
TEST(EurocodeAnnexCopies, TakeTheValuesAndKeepTheTargetsSubVersion) {
    // Source and target get different sub-versions, 7 and 13, so that a copied one cannot pass for
    // a kept one.
    AnnexRecordEC0 s0{}, d0{};
    s0.subVersion = 7, d0.subVersion = 13;
    s0.buildingFactors[0][0][0] = 1.35;
    s0.railPsi1ByTracks[2] = 0.6; // the last of the 383 values
    Copy_EC0_Annex(&d0, &s0);
    EXPECT_EQ(d0.subVersion, 13);
    EXPECT_EQ(d0.buildingFactors[0][0][0], 1.35);
    EXPECT_EQ(d0.railPsi1ByTracks[2], 0.6);
    // The calls with a null pointer have no expectation after them; they only have to return.
    Copy_EC0_Annex(&d0, nullptr);
    Copy_EC0_Annex(nullptr, &s0);

    // EC3 has a sub-version in each of its two parts, and both have to stay as they were in the
    // target.
    AnnexRecordEC3 s3{}, d3{};
    s3.naDeSwitch = 1, d3.naDeSwitch = 0;
    s3.part1.subVersion = 7, d3.part1.subVersion = 13;
    s3.part8.subVersion = 8, d3.part8.subVersion = 14;
    s3.part1.gammaM[0][1] = 1.1;
    s3.part8.gammaMu = 1.25;
    Copy_EC3_Annex(&d3, &s3);
    EXPECT_EQ(d3.naDeSwitch, 0);
    EXPECT_EQ(d3.part1.subVersion, 13);
    EXPECT_EQ(d3.part8.subVersion, 14);
    EXPECT_EQ(d3.part1.gammaM[0][1], 1.1);
    EXPECT_EQ(d3.part8.gammaMu, 1.25);
    Copy_EC3_Annex(&d3, nullptr);
    Copy_EC3_1(nullptr, &s3.part1);
    Copy_EC3_8(&d3.part8, nullptr);

    // Here the national switch is copied along with the values, in contrast to EC3.
    AnnexRecordEC5 s5{}, d5{};
    s5.naDeSwitch = 1, s5.subVersion = 7, d5.subVersion = 13;
    s5.gammaMPanels[9] = 1.2;
    Copy_EC5_Annex(&d5, &s5);
    EXPECT_EQ(d5.naDeSwitch, 1);
    EXPECT_EQ(d5.subVersion, 13);
    EXPECT_EQ(d5.gammaMPanels[9], 1.2);
    Copy_EC5_Annex(nullptr, &s5);

    AnnexRecordEC6 s6{}, d6{};
    s6.naDeSwitch = 1, s6.gammaMSls = 1.0, s6.gammaMUls[2] = 1.2;
    Copy_EC6_Annex(&d6, &s6);
    EXPECT_EQ(d6.naDeSwitch, 1);
    EXPECT_EQ(d6.gammaMSls, 1.0);
    EXPECT_EQ(d6.gammaMUls[2], 1.2);
    Copy_EC6_Annex(&d6, nullptr);

    AnnexRecordEC9 s9{}, d9{};
    s9.naDeSwitch = 1, s9.subVersion = 7, d9.subVersion = 13;
    s9.constantC = 50;
    Copy_EC9_Annex(&d9, &s9);
    EXPECT_EQ(d9.naDeSwitch, 1);
    EXPECT_EQ(d9.subVersion, 13);
    EXPECT_EQ(d9.constantC, 50);
    Copy_EC9_Annex(nullptr, &s9);
}

TEST(EC5AnnexSection, OptionsAVersionLacksFollowTheNationalSwitch) {
    struct Case {
        int version, naDe;
        int option;
        double kShapeC, kShapeMax;
    } cases[] = {{9, 1, 1, 0.05, 1.3}, {9, 0, 0, 0.15, 2.0}, {14, 1, 0, 0.05, 1.3}, {14, 0, 0, 0.15, 2.0}};
    for (const auto &c : cases) {
        const AnnexRecordEC5 r = Ec5_Of_Version(c.version, c.naDe);
        EXPECT_EQ(r.subVersion, c.version);
        // The message joins version and switch without a gap: "141" is version 14 with the German
        // switch.
        EXPECT_EQ(r.sillPressureIncrease, c.option) << c.version << c.naDe;
        EXPECT_EQ(r.wallReduction, c.option) << c.version << c.naDe;
        EXPECT_EQ(r.tensionReduction, c.option) << c.version << c.naDe;
        EXPECT_EQ(r.kShapeCoefficient, c.kShapeC) << c.version << c.naDe;
        EXPECT_EQ(r.kShapeMaximum, c.kShapeMax) << c.version << c.naDe;
    }
    EXPECT_EQ(Ec5_Of_Version(9, 0).gammaMFire, 1.0);
}

TEST(EC5AnnexSection, RoundTripAndCompare) {
    AnnexRecordEC5 w;
    Set_EC5_Annex_Defaults(&w);
    w.kmod[2][1] = 0.85;
    w.kcrEcRule = 2;
    w.gammaMClt = 1.25;
    w.kShapeCoefficient = 0.1;
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC5_Annex_Section(f, &w); });
    const auto r = Read_From<AnnexRecordEC5>(
        text, [](std::FILE *f, AnnexRecordEC5 *p) { Read_EC5_Annex_Section(f, p, 1); });
    EXPECT_EQ(Compare_EC5_Annex(&w, &r), 0);
    // The changes to this copy add up. gammaMFire is not among the compared values, so it leaves
    // the result at 0; kdef is compared exactly, so 1e-9 is enough for 1; sub-version 9 then
    // switches the comparison off although both changes remain.
    AnnexRecordEC5 a = r;
    a.gammaMFire = 2;
    EXPECT_EQ(Compare_EC5_Annex(&a, &r), 0);
    a.kdef[1] += 1e-9;
    EXPECT_EQ(Compare_EC5_Annex(&a, &r), 1);
    a.subVersion = 9;
    EXPECT_EQ(Compare_EC5_Annex(&a, &r), 0);
}

TEST(EC6EC9AnnexSections, ReadersFillWhatTheVersionCarries) {
    const auto v0 = Read_From<AnnexRecordEC6>(
        " 0\n 1\n", [](std::FILE *f, AnnexRecordEC6 *p) { Read_EC6_Annex_Section(f, p); });
    EXPECT_EQ(v0.gammaMUls[0], 1.5); // a short section keeps the EN 1996-1-1 value, never 0
    EXPECT_EQ(v0.gammaMSls, 1.0);
    EXPECT_EQ(v0.naDeSwitch, 1);
    AnnexRecordEC6 de;
    Set_EC6_Annex_Defaults_DE(&de);
    const auto e6 =
        Read_From<AnnexRecordEC6>(Text_Written_By([&](std::FILE *f) { Write_EC6_Annex_Section(f, &de); }),
                                  [](std::FILE *f, AnnexRecordEC6 *p) { Read_EC6_Annex_Section(f, p); });
    // The Equal functions return 1 for equal records, the opposite of the Compare functions above,
    // which return 0. A null pointer counts as not equal.
    EXPECT_EQ(Equal_EC6_Annex(&de, &e6), 1);
    EXPECT_EQ(Equal_EC6_Annex(&de, nullptr), 0);

    AnnexRecordEC9 w;
    Set_EC9_Annex_Defaults(&w);
    w.gammaM1 = 1.2;
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC9_Annex_Section(f, &w); });
    auto read9 = [](const std::string &t) {
        return Read_From<AnnexRecordEC9>(
            t, [](std::FILE *f, AnnexRecordEC9 *p) { Read_EC9_Annex_Section(f, p); });
    };
    const AnnexRecordEC9 v5 = read9(text);
    EXPECT_EQ(Equal_EC9_Annex(&w, &v5), 1);
    EXPECT_EQ(v5.gammaM1, 1.2); // at the end of a version-5 line
    // In version 4 gamma_M1 is the second value, so 1.3 belongs to it and the last value, 1.25, is
    // constantC. Read in the order of version 5, the same line would give gamma_M1 the 1.25.
    const AnnexRecordEC9 v4 = read9(" 4\n 0\n 1.0 1.3 1.4 1.5 1.2 1.1 1.3 3.1 1.05 1.25\n");
    EXPECT_EQ(v4.gammaM0, 1.0);
    EXPECT_EQ(v4.gammaM1, 1.3);
    EXPECT_EQ(v4.constantC, 1.25);
    // Version 1 has three values and no gamma_M1, which therefore takes the 1.05 of gamma_M0.
    // gammaMw is missing too and gets its default of 1.25 from the reader.
    const AnnexRecordEC9 v1 = read9(" 1\n 0\n 1.05 1.3 1.35\n");
    EXPECT_EQ(v1.gammaM1, 1.05);
    EXPECT_EQ(v1.gammaMw, 1.25);
    EXPECT_EQ(Equal_EC9_Annex(nullptr, &w), 0);
}

} // namespace
