// EC2 section of the annex file: round trip and the reading of older
// section versions. An older section is made from the rows of a version-20
// section: rows 1 to 7, the version in row 8, then the rows that version
// holds (row 9 from version 1, 10 from 2, 11 from 3, 12 from 4, 13 from 5,
// 14 from 6, 15-19 from 7, 20 from 8, 21 from 9, 22 from 10, 23 from 11,
// 24 from 12, 25-26 from 15, 27 from 16, 28-29 from 17, 30 from 18).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "nad/nad_ec2_file.h"
#include "nad/nad_ec2_table.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nadtest::Lines_Of;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// The method ints: an int choice of 1 (value) or 2 (factor).
std::vector<const kvo::nad::EC2Parameter *> Method_Ints() {
    std::vector<const kvo::nad::EC2Parameter *> methods;
    for (const kvo::nad::EC2Parameter &p : kvo::nad::EC2_Parameters())
        if (p.integer != nullptr && p.low == kEC2MethodValue && p.high == kEC2MethodFactor)
            methods.push_back(&p);
    return methods;
}

AnnexRecordEC2 Ec_Defaults() {
    AnnexRecordEC2 r;
    Set_EC2_Annex_Defaults(&r);
    return r;
}

std::vector<std::string> Rows_Of(const AnnexRecordEC2 &r) {
    auto rows = Lines_Of(Text_Written_By([&](std::FILE *f) { Write_EC2_Annex_Section(f, &r); }));
    EXPECT_EQ(rows.size(), 30u);
    return rows;
}

std::string Section_Of_Version(const std::vector<std::string> &rows, int version) {
    const int since[31] = {0, 0, 0, 0, 0, 0, 0,  0,  0,  1,  2,  3,  4,  5,  6, 7,
                           7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    std::string text;
    for (int row = 1; row <= 30; ++row) {
        if (row == 8) {
            text += " " + std::to_string(version) + "\n";
            continue;
        }
        if (since[row] > version) continue;
        std::string line = rows[row - 1];
        if (row == 30 && version < 20) line = line.substr(0, line.rfind(' ')); // theta0 only
        text += line + "\n";
        if (row == 11 && version == 19) text += " " + rows[29].substr(rows[29].rfind(' ') + 1) + "\n";
    }
    return text;
}

int Read_Text(const std::string &text, AnnexRecordEC2 *r) {
    std::FILE *f = Stream_Of(text);
    const int result = Read_EC2_Annex_Section(f, r);
    std::fclose(f);
    return result;
}

TEST(EC2AnnexSection, WrittenDefaultsReadBackEqual) {
    AnnexRecordEC2 written = Ec_Defaults();
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC2_Annex_Section(f, &written); });
    // Row 1: nine method ints, then delta c_dev etc. with six decimals.
    EXPECT_EQ(Lines_Of(text)[0], " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
    EXPECT_EQ(Lines_Of(text)[7], " 20");
    EXPECT_EQ(Lines_Of(text)[26],
              " 0.600000  0.450000  0.800000  1.000000 0.750000"); // k5 = 0.75, EN 1992-1-1, 7.2(5)
    AnnexRecordEC2 read;
    EXPECT_EQ(Read_Text(text, &read), 0);
    EXPECT_EQ(Compare_EC2_Annex(&written, &read), 0);
    EXPECT_EQ(read.subVersion, 20);
    EXPECT_EQ(read.gammaMFi, 1.0);
}

TEST(EC2AnnexSection, EveryFieldTravels) {
    // A record whose values all differ from the defaults comes back whole.
    AnnexRecordEC2 w = Ec_Defaults();
    int n = 0;
    for (const kvo::nad::EC2Parameter &p : kvo::nad::EC2_Parameters())
        if (p.doubles != nullptr && p.compared)
            for (double &x : p.doubles(w))
                x += 0.001 * ++n;
    EXPECT_EQ(n, 135); // 67 single doubles and 68 in arrays: all but the two reserved ones not compared
    w.gammaMFi = 1.0;
    w.naDeSwitch = 1, w.reservedSwitch = 2, w.nu1Method = 1, w.k2Method = 1, w.hscClass = 3,
    w.fireSteelClass = 1;
    w.lambdaCMethod = 2, w.nu1BridgeMethod = 1;
    w.kHscSection = w.kmHsc = 1.0; // forced under NA-DE on reading
    w.reservedFactor2 = 0.25, w.reservedFactor3 = 0.5;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 20), &r), 0);
    EXPECT_EQ(Compare_EC2_Annex(&w, &r), 0);
    EXPECT_EQ(r.reservedFactor2, 0.25);
    EXPECT_EQ(r.reservedFactor3, 0.5);
}

TEST(EC2AnnexSection, Version6IsBroughtUpToDate) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.vMin = 0.035; // older files kept the EN coefficient itself
    w.nuShear = 0.7, w.nuTorsion = 0.1, w.nuL = 0.45, w.nuLTorsion = 0.2;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 6), &r), 0);
    EXPECT_EQ(r.subVersion, 6);
    EXPECT_EQ(r.vMin, 0.035 * 1.5); // to the last bit
    EXPECT_EQ(r.nuTorsion, 0.7);
    EXPECT_EQ(r.nuLTorsion, 0.45);
    EXPECT_EQ(r.gammaCSls, 1.0);
    EXPECT_EQ(r.gammaSSls, 1.0);
    const double gc[4] = {1.5, 1.5, 1.5, 1.2}, gs[4] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.gammaCBridge[i], gc[i]);
        EXPECT_EQ(r.gammaSBridge[i], gs[i]);
    }
    EXPECT_EQ(r.rSupImmediate, 1.0);
    EXPECT_EQ(r.rInfBonded, 0.9);
}

TEST(EC2AnnexSection, Version12CarriesWordsWhereVersion13MustHaveNumbers) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.reservedFactor1 = 0.8;
    w.beta1 = 0.3;
    std::vector<std::string> rows = Rows_Of(w);
    // Version 12 keeps words for reservedFactor3 (row 4), reservedFactor2 (row 9) and the SLS factors (row
    // 15).
    auto replace_value = [](std::string &row, int index, const std::string &word) {
        std::size_t pos = 0;
        for (int i = 0; i <= index; ++i)
            pos = row.find(' ', pos + (i ? 1 : 0));
        const std::size_t end = row.find(' ', pos + 1);
        row = row.substr(0, pos + 1) + word + (end == std::string::npos ? "" : row.substr(end));
    };
    replace_value(rows[3], 3, "frei");
    replace_value(rows[8], 2, "frei");
    replace_value(rows[14], 4, "frei");
    replace_value(rows[14], 5, "frei");
    AnnexRecordEC2 r;
    EXPECT_EQ(Read_Text(Section_Of_Version(rows, 12), &r), 0);
    EXPECT_EQ(r.subVersion, 12);
    EXPECT_EQ(r.reservedFactor1, 0.8); // row 24, so everything in between was read in step
    EXPECT_EQ(r.beta1, 0.3);
    EXPECT_EQ(r.gammaCSls, 1.0);

    AnnexRecordEC2 s;
    EXPECT_EQ(Read_Text(Section_Of_Version(rows, 13), &s), 1);
    EXPECT_EQ(s.beta1, 0.15); // row 15 never reached
}

// A method int outside 1..2 in the file (3 here, in every method field) is
// repaired on reading to that field's default of the record, so that the
// annex print and the design read the same choice.
TEST(EC2AnnexSection, MethodIntOutOfRangeIsReadAsTheFieldsDefault) {
    AnnexRecordEC2 w = Ec_Defaults();
    const auto methods = Method_Ints();
    ASSERT_EQ(methods.size(), 16u);
    for (const kvo::nad::EC2Parameter *p : methods)
        *p->integer(w) = 3;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 20), &r), 0);
    AnnexRecordEC2 defaults = Ec_Defaults();
    for (const kvo::nad::EC2Parameter *p : methods)
        EXPECT_EQ(*p->integer(r), *p->integer(defaults)) << p->member;
    EXPECT_EQ(r.nu1Method, kEC2MethodFactor);
    EXPECT_EQ(Check_EC2_Annex_Methods(&r, 0), 0);
}

TEST(EC2AnnexSection, Version16UnderNaDeKeepsBridgeRowsAndGetsGermanBridgeFactors) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.naDeSwitch = 1;
    w.cotThetaMaxBridge = 1.75;
    w.nu1Bridge = 0.75, w.nu1BridgeMethod = 1;
    w.stressLimitK[4] = 0.66;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 16), &r), 0);
    EXPECT_EQ(r.cotThetaMaxBridge, 1.75);
    EXPECT_EQ(r.nu1BridgeMethod, 1);
    EXPECT_EQ(r.stressLimitK[4], 0.66);
    // DIN EN 1992-2/NA, NDP 2.4.2.4(1): gamma_c accidental 1.3
    EXPECT_EQ(r.gammaCBridge[3], 1.3);
    EXPECT_EQ(r.rSupImmediate, 1.05);
    EXPECT_EQ(r.rInfBonded, 0.9);
}

TEST(EC2AnnexSection, Version19CarriesGammaMfiAfterRow11) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.slendernessK[0] = 1.1;
    w.theta0Denominator = 150;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 19), &r), 0);
    EXPECT_EQ(r.slendernessK[0], 1.1);
    EXPECT_EQ(r.theta0Denominator, 150);
    EXPECT_EQ(r.subVersion, 19);
}

TEST(EC2AnnexSection, BrokenSectionKeepsWhatWasReadAndReportsIt) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.gammaC[3] = 1.3;
    w.k1Shear = 0.12;
    const std::string whole = Section_Of_Version(Rows_Of(w), 20);
    // Cut after row 15: rows 16 on are missing.
    std::size_t cut = 0;
    for (int i = 0; i < 15; ++i)
        cut = whole.find('\n', cut) + 1;
    AnnexRecordEC2 r;
    EXPECT_EQ(Read_Text(whole.substr(0, cut), &r), 1);
    EXPECT_EQ(r.k1Shear, 0.12);
    EXPECT_EQ(r.gammaC[3], 1.2);
    EXPECT_EQ(r.gammaS[0], 1.15);
    EXPECT_EQ(r.subVersion, 20);
}

TEST(EC2AnnexSection, InvalidMethodChoicesAreRepairedOnReading) {
    AnnexRecordEC2 w = Ec_Defaults();
    w.nuShearMethod = 0;
    w.hscClass = 9;
    AnnexRecordEC2 r;
    ASSERT_EQ(Read_Text(Section_Of_Version(Rows_Of(w), 20), &r), 0);
    EXPECT_EQ(r.nuShearMethod, 2);
    EXPECT_EQ(r.hscClass, 1);
}

} // namespace
