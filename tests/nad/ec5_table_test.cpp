// The EC5 table against its record: every field in exactly one row, the EN
// values in their ranges, the section's places gapless line by line and in
// version order, a record of distinct values read back whole, the compare
// reaching every compared row, and each factor's group named when refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "nad/nad_ec5.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_files.h"
#include "nad/nad_record.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nad::EC5_Lines;
using kvo::nad::EC5_Parameters;
using kvo::nad::EC5Parameter;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// 21 ints and 53 doubles with the padding after the ints before gammaMSolid.
// A new field changes the size: give it its row.
static_assert(sizeof(AnnexRecordEC5) == 424, "AnnexRecordEC5 has a new field");

std::size_t Size_Of(const EC5Parameter &p) {
    return p.integer != nullptr ? sizeof(int) : static_cast<std::size_t>(p.count) * sizeof(double);
}

const void *First_Of(const EC5Parameter &p, AnnexRecordEC5 &r) {
    return p.integer != nullptr ? static_cast<const void *>(p.integer(r)) : p.doubles(r);
}

// Every value of its own, as the file writes and reads it.
AnnexRecordEC5 All_Distinct() {
    AnnexRecordEC5 r;
    Set_EC5_Annex_Defaults(&r);
    r.naDeSwitch = 1;
    int n = 0;
    for (const EC5Parameter &p : EC5_Parameters()) {
        ++n;
        if (p.integer != nullptr) {
            *p.integer(r) = n;
            continue;
        }
        for (int i = 0; i < p.count; ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "%.2f",
                          p.decimals == 0 ? 100 + 10 * n + i : 1.0 + 0.01 * (10 * n + i));
            p.doubles(r)[i] = std::stod(text);
        }
    }
    return r;
}

AnnexRecordEC5 Read_Section(const std::string &text) {
    AnnexRecordEC5 r;
    std::FILE *f = Stream_Of(text);
    Read_EC5_Annex_Section(f, &r, 1);
    std::fclose(f);
    return r;
}

} // namespace

TEST(EC5AnnexTable, EveryFieldHasExactlyOneRow) {
    AnnexRecordEC5 r{};
    const char *base = reinterpret_cast<const char *>(&r);
    std::vector<int> owner(sizeof r, -1);
    const auto claim = [&](const void *p, std::size_t size, int row) {
        const auto at = static_cast<std::size_t>(static_cast<const char *>(p) - base);
        for (std::size_t b = at; b < at + size; ++b) {
            EXPECT_EQ(owner[b], -1) << "byte " << b << " has two rows";
            owner[b] = row;
        }
    };
    for (std::size_t i = 0; i < EC5_Parameters().size(); ++i) {
        const EC5Parameter &p = EC5_Parameters()[i];
        ASSERT_NE(p.integer == nullptr, p.doubles == nullptr) << p.member;
        EXPECT_TRUE(p.integer == nullptr || p.count == 1) << p.member;
        claim(First_Of(p, r), Size_Of(p), static_cast<int>(i));
    }
    // Not parameters: the switch the header sets and the version read.
    claim(&r.naDeSwitch, sizeof(int), -2);
    claim(&r.subVersion, sizeof(int), -2);
    for (std::size_t b = 0; b < owner.size(); ++b)
        EXPECT_TRUE(owner[b] != -1 || b % 8 >= 4) << "byte " << b << " belongs to no row";
}

TEST(EC5AnnexTable, EnValuesLieInTheirRanges) {
    for (const EC5Parameter &p : EC5_Parameters()) {
        EXPECT_EQ(p.en.size(), static_cast<std::size_t>(p.count)) << p.member;
        EXPECT_TRUE(p.din.empty() || p.din.size() == p.en.size()) << p.member;
        // Only a value a version brought has a value of the older files' time.
        EXPECT_TRUE(p.din.empty() || p.version > 1) << p.member;
        if (p.integer != nullptr) {
            EXPECT_EQ(p.range, kvo::nad::EC5Range::None) << p.member;
            continue;
        }
        ASSERT_NE(p.range, kvo::nad::EC5Range::None)
            << p.member << ": every factor of the section has its range";
        EXPECT_STRNE(p.rangeName, "") << p.member;
        const kvo::nad::EC5RangeSpec &g = kvo::nad::EC5_Range(p.range);
        for (const std::vector<double> *column : {&p.en, &p.din})
            for (double v : *column) {
                EXPECT_TRUE((g.lowOpen ? v > g.low : v >= g.low) && v <= g.high) << p.member << " " << v;
                const double scale = p.decimals == 0 ? 1 : 100;
                EXPECT_NEAR(v * scale, std::round(v * scale), 1e-6) << p.member << " " << v;
            }
    }
    auto annex = std::make_unique<AnnexRecord>();
    Reset_Annex_Record(annex.get());
    EXPECT_EQ(Check_Annex_Plausibility(annex.get()), "");
}

TEST(EC5AnnexTable, PlacesFillTheLinesInVersionOrder) {
    std::map<int, std::set<int>> positions; // line -> positions
    std::map<int, int> lineVersion;
    for (const kvo::nad::EC5Line &line : EC5_Lines())
        lineVersion[line.line] = line.version;
    positions[kvo::nad::kEC5VersionPlace / 100].insert(kvo::nad::kEC5VersionPlace % 100);
    positions[kvo::nad::kEC5SwitchPlace / 100].insert(kvo::nad::kEC5SwitchPlace % 100);
    for (const EC5Parameter &p : EC5_Parameters()) {
        EXPECT_EQ(p.places.size(), static_cast<std::size_t>(p.count)) << p.member;
        EXPECT_TRUE(p.version >= 0 && p.version <= kEC5SectionVersion) << p.member;
        for (int place : p.places) {
            EXPECT_TRUE(positions[place / 100].insert(place % 100).second) << p.member << " place " << place;
            ASSERT_TRUE(lineVersion.count(place / 100)) << p.member << " place " << place;
            // A value stands on a line of its version or an older one.
            EXPECT_GE(p.version, lineVersion[place / 100]) << p.member;
        }
        for (int place : p.copies)
            EXPECT_TRUE(positions[place / 100].insert(place % 100).second) << p.member << " copy " << place;
    }
    int expectedLine = 1, lastVersion = 0;
    for (const auto &[line, taken] : positions) {
        EXPECT_EQ(line, expectedLine++);
        int expected = 1;
        for (int position : taken)
            EXPECT_EQ(position, expected++) << "line " << line;
        EXPECT_GE(lineVersion[line], lastVersion) << "line " << line;
        lastVersion = lineVersion[line];
    }
    EXPECT_EQ(positions.size(), EC5_Lines().size());
}

TEST(EC5AnnexTable, WrittenRecordReadsBackWhole) {
    const AnnexRecordEC5 w = All_Distinct();
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC5_Annex_Section(f, &w); });
    AnnexRecordEC5 r = Read_Section(text);
    EXPECT_EQ(r.subVersion, kEC5SectionVersion);
    EXPECT_EQ(r.naDeSwitch, 1);
    AnnexRecordEC5 &x = const_cast<AnnexRecordEC5 &>(w);
    for (const EC5Parameter &p : EC5_Parameters()) {
        if (p.integer != nullptr) {
            EXPECT_EQ(*p.integer(r), *p.integer(x)) << p.member;
            continue;
        }
        for (int i = 0; i < p.count; ++i)
            EXPECT_EQ(p.doubles(r)[i], p.doubles(x)[i]) << p.member << " " << i;
    }
    EXPECT_EQ(Compare_EC5_Annex(&r, &w), 0);
    // A section of version 14 lacks k_shape: it takes the German annex's
    // rules of its time under the German switch.
    std::string older = text;
    older.replace(0, older.find('\n'), " 14");
    const AnnexRecordEC5 o = Read_Section(older);
    EXPECT_EQ(o.kShapeCoefficient, 0.05);
    EXPECT_EQ(o.kShapeMaximum, 1.3);
    EXPECT_EQ(o.boreHoleIncrease, w.boreHoleIncrease);
}

TEST(EC5AnnexTable, CompareReachesEveryComparedRow) {
    const AnnexRecordEC5 w = All_Distinct();
    for (const EC5Parameter &p : EC5_Parameters())
        for (int i = 0; i < p.count; ++i) {
            AnnexRecordEC5 moved = w;
            if (p.integer != nullptr)
                *p.integer(moved) += 1;
            else
                p.doubles(moved)[i] += 1e-9; // the comparison is exact
            EXPECT_EQ(Compare_EC5_Annex(&moved, &w), p.compared ? 1 : 0) << p.member << " " << i;
            moved.subVersion = 9; // records of versions before 10 compare equal
            EXPECT_EQ(Compare_EC5_Annex(&moved, &w), 0) << p.member;
        }
}

TEST(EC5AnnexTable, EachFactorIsNamedWhenItsValueIsRefused) {
    auto annex = std::make_unique<AnnexRecord>();
    for (const EC5Parameter &p : EC5_Parameters()) {
        if (p.integer != nullptr) continue;
        for (int i = 0; i < p.count; ++i) {
            Reset_Annex_Record(annex.get());
            p.doubles(annex->ec5)[i] = -5;
            EXPECT_NE(
                Check_Annex_Plausibility(annex.get())
                    .find(std::string("unzul\x84ssiger Wert ") + p.rangeName + " = -5 im Abschnitt #EC5"),
                std::string::npos)
                << p.member << " " << i;
        }
    }
}

// The print walks the switch lines by their place: a place twice or a gap
// would drop or swap a line, and a line needs both texts of its switch.
TEST(EC5AnnexTable, SwitchLinesOfThePrintAreWholeAndInOrder) {
    std::vector<int> lines;
    for (const EC5Parameter &p : EC5_Parameters()) {
        if (p.printTexts.empty()) {
            EXPECT_EQ(p.printLine, 0) << p.member;
            continue;
        }
        EXPECT_NE(p.integer, nullptr) << p.member;
        ASSERT_EQ(p.printTexts.size(), 2u) << p.member;
        EXPECT_STRNE(p.printTexts[0], p.printTexts[1]) << p.member;
        EXPECT_NE(p.printMeaning == nullptr, std::string(p.printNote).empty()) << p.member;
        if (p.printLine > 0) lines.push_back(p.printLine);
    }
    std::sort(lines.begin(), lines.end());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], static_cast<int>(i) + 1);
}

// A value line of the print takes count / heads values: a head too many or
// too few would shift every later value into the wrong line.
TEST(EC5AnnexTable, PrintHeadsSplitTheirValuesEvenly) {
    for (const EC5Parameter &p : EC5_Parameters()) {
        if (p.printBlock == kvo::nad::EC5PrintBlock::None) {
            EXPECT_TRUE(p.printHeads.empty()) << p.member;
            continue;
        }
        ASSERT_NE(p.doubles, nullptr) << p.member;
        ASSERT_FALSE(p.printHeads.empty()) << p.member;
        EXPECT_EQ(p.count % static_cast<int>(p.printHeads.size()), 0) << p.member;
    }
}
