// The EC0 table against its record: every cell in exactly one row, the EN
// values in their ranges, the matrices in the file by place and version, a
// record of distinct values read back whole, the compare and the copy
// reaching every cell, and each column's group named when it is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nad/nad_ec0.h"
#include "nad/nad_ec0_table.h"
#include "nad/nad_files.h"
#include "nad/nad_record.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nad::Cell;
using kvo::nad::Cell_Count;
using kvo::nad::EC0_Parameters;
using kvo::nad::EC0Parameter;
using kvo::nadtest::Lines_Of;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// The sub-version and its padding, then 383 doubles. A new field changes the
// size: give it its row.
static_assert(sizeof(AnnexRecordEC0) == 8 + 383 * sizeof(double), "AnnexRecordEC0 has a new field");

template <class F> void For_Each_Cell(const EC0Parameter &p, F f) {
    for (int s = 0; s < p.slices; ++s)
        for (int i = 0; i < p.rows; ++i)
            for (int c = 0; c < p.columns; ++c)
                f(s, i, c);
}

// Every cell a value of its own with two decimals, as the file holds it; the
// marks kept, since the reader takes them as they stand.
AnnexRecordEC0 All_Distinct() {
    AnnexRecordEC0 r;
    Set_EC0_Annex_Defaults(&r);
    int n = 0;
    for (const EC0Parameter &p : EC0_Parameters())
        For_Each_Cell(p, [&](int s, int i, int c) {
            if (Mark_At(p, i, c) != nullptr) return;
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", 0.01 * ++n);
            Cell(p, r, s, i, c) = std::stod(text);
        });
    return r;
}

AnnexRecordEC0 Read_Section(const std::string &text) {
    AnnexRecordEC0 r;
    Set_EC0_Annex_Defaults(&r);
    std::FILE *f = Stream_Of(text);
    Read_EC0_Annex_Section(f, &r, 1);
    std::fclose(f);
    return r;
}

} // namespace

TEST(EC0AnnexTable, EveryCellHasExactlyOneRow) {
    AnnexRecordEC0 r{};
    const char *base = reinterpret_cast<const char *>(&r);
    std::vector<int> owner(sizeof r, -1);
    for (std::size_t row = 0; row < EC0_Parameters().size(); ++row) {
        const EC0Parameter &p = EC0_Parameters()[row];
        EXPECT_EQ(static_cast<int>(p.id), static_cast<int>(row))
            << p.member << ": rows stand in their ids' order";
        For_Each_Cell(p, [&](int s, int i, int c) {
            const auto at =
                static_cast<std::size_t>(reinterpret_cast<const char *>(&Cell(p, r, s, i, c)) - base);
            ASSERT_LE(at + sizeof(double), sizeof r) << p.member;
            for (std::size_t b = at; b < at + sizeof(double); ++b) {
                EXPECT_EQ(owner[b], -1) << p.member << ": byte " << b << " has two rows";
                owner[b] = static_cast<int>(row);
            }
        });
    }
    for (std::size_t b = 0; b < sizeof(int); ++b)
        owner[b] = -2; // the sub-version read, not a parameter
    for (std::size_t b = 0; b < owner.size(); ++b)
        EXPECT_TRUE(owner[b] != -1 || b % 8 >= 4) << "byte " << b << " belongs to no row";
}

TEST(EC0AnnexTable, EnValuesLieInTheirRanges) {
    for (const EC0Parameter &p : EC0_Parameters()) {
        ASSERT_NE(p.en, nullptr) << p.member;
        ASSERT_NE(p.ranges, nullptr) << p.member;
        ASSERT_NE(p.rangeNames, nullptr) << p.member;
        EXPECT_EQ(p.decimals, 2) << p.member << ": the print shows two decimals";
        const double *v = p.en;
        For_Each_Cell(p, [&](int, int i, int c) {
            const double value = *v++;
            EXPECT_NEAR(value * 100, std::round(value * 100), 1e-6) << p.member;
            if (const kvo::nad::EC0Mark *mark = Mark_At(p, i, c)) {
                EXPECT_EQ(value, mark->mark) << p.member << " row " << i;
                return;
            }
            const kvo::nad::EC0RangeSpec &g = kvo::nad::EC0_Range(p.ranges[c]);
            EXPECT_TRUE((value >= g.low && value <= g.high) || (g.orNought && value == 0))
                << p.member << " row " << i << " column " << c << ": " << value;
        });
    }
    auto annex = std::make_unique<AnnexRecord>();
    Reset_Annex_Record(annex.get());
    EXPECT_EQ(Check_Annex_Plausibility(annex.get()), "");
}

TEST(EC0AnnexTable, PlacesFollowOneAnotherInVersionOrder) {
    std::vector<std::pair<int, int>> byPlace; // place, version
    for (const EC0Parameter &p : EC0_Parameters()) {
        EXPECT_TRUE(p.version >= 0 && p.version <= kvo::nad::kEC0SectionVersion) << p.member;
        byPlace.push_back({p.place, p.version});
    }
    std::sort(byPlace.begin(), byPlace.end());
    for (std::size_t i = 0; i < byPlace.size(); ++i) {
        EXPECT_EQ(byPlace[i].first, static_cast<int>(i));
        if (i > 0) {
            EXPECT_LE(byPlace[i - 1].second, byPlace[i].second) << "place " << i;
        }
    }
}

TEST(EC0AnnexTable, WrittenRecordReadsBackWhole) {
    const AnnexRecordEC0 w = All_Distinct();
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC0_Annex_Section(f, &w); });
    // A line a kind's pair or an action's factors, the version, and psi2,E on the last line.
    EXPECT_EQ(Lines_Of(text).size(), 28u + 12 + 1 + 60 + 14 + 7 + 31 + 1 + 1);
    const AnnexRecordEC0 r = Read_Section(text);
    EXPECT_EQ(r.subVersion, kvo::nad::kEC0SectionVersion);
    for (const EC0Parameter &p : EC0_Parameters())
        For_Each_Cell(p, [&](int s, int i, int c) {
            EXPECT_EQ(Cell(p, r, s, i, c), Cell(p, w, s, i, c))
                << p.member << " " << s << " " << i << " " << c;
        });
    // An older file without psi2,E keeps the values the record held.
    std::string older = text;
    const std::string version = "\n " + std::to_string(kvo::nad::kEC0SectionVersion) + "\n";
    older.replace(older.find(version), version.size(), "\n 4\n");
    const AnnexRecordEC0 o = Read_Section(older);
    const EC0Parameter &psi2E = kvo::nad::EC0_Row(kvo::nad::EC0Matrix::BuildingPsi2E);
    AnnexRecordEC0 defaults;
    Set_EC0_Annex_Defaults(&defaults);
    for (int i = 0; i < psi2E.rows; ++i)
        EXPECT_EQ(Cell(psi2E, o, 0, i, 0), Cell(psi2E, defaults, 0, i, 0));
}

TEST(EC0AnnexTable, CompareAndCopyReachEveryCell) {
    const AnnexRecordEC0 w = All_Distinct();
    for (const EC0Parameter &p : EC0_Parameters())
        For_Each_Cell(p, [&](int s, int i, int c) {
            AnnexRecordEC0 moved = w;
            Cell(p, moved, s, i, c) += 0.00005; // within the tolerance
            EXPECT_EQ(Compare_EC0_Annex(&moved, &w), 0) << p.member;
            Cell(p, moved, s, i, c) += 0.001;
            EXPECT_EQ(Compare_EC0_Annex(&moved, &w), 1) << p.member << " " << s << " " << i << " " << c;
            AnnexRecordEC0 copy;
            Set_EC0_Annex_Defaults(&copy);
            copy.subVersion = 3;
            Copy_EC0_Annex(&copy, &moved);
            EXPECT_EQ(Cell(p, copy, s, i, c), Cell(p, moved, s, i, c)) << p.member;
            EXPECT_EQ(copy.subVersion, 3); // the version read is the record's own
        });
}

TEST(EC0AnnexTable, EachGroupIsNamedWhenItsValueIsRefused) {
    auto annex = std::make_unique<AnnexRecord>();
    for (const EC0Parameter &p : EC0_Parameters())
        for (int c = 0; c < p.columns; ++c)
            for (int s = 0; s < p.slices; ++s) {
                int row = 0;
                while (Mark_At(p, row, c) != nullptr)
                    ++row;
                Reset_Annex_Record(annex.get());
                Cell(p, annex->ec0, s, row, c) = 3.5; // beyond every range
                const std::string problem = Check_Annex_Plausibility(annex.get());
                EXPECT_NE(problem.find(std::string("unzul\x84ssiger Wert ") + p.rangeNames[c]),
                          std::string::npos)
                    << p.member << " column " << c << ": " << problem;
                if (p.slices > 1) {
                    EXPECT_NE(problem.find(kvo::nad::EC0_Situation_Name(s)), std::string::npos) << problem;
                }
            }
    for (const EC0Parameter &p : EC0_Parameters())
        for (int m = 0; m < p.markCount; ++m) {
            Reset_Annex_Record(annex.get());
            Cell(p, annex->ec0, 0, p.marks[m].row, p.marks[m].column) = 0.5; // a value in place of the mark
            EXPECT_NE(Check_Annex_Plausibility(annex.get()).find(p.marks[m].name), std::string::npos)
                << p.member;
        }
    // A favourable factor above the unfavourable one of its kind.
    Reset_Annex_Record(annex.get());
    annex->ec0.bridgeFactors[1][4][0] = 1.0, annex->ec0.bridgeFactors[1][4][1] = 1.0;
    EXPECT_EQ(Check_Annex_Plausibility(annex.get()), "");
    annex->ec0.bridgeFactors[1][4][1] = 0.5, annex->ec0.bridgeFactors[1][4][0] = 0;
    EXPECT_NE(Check_Annex_Plausibility(annex.get())
                  .find("Br\x81"
                        "cken, au\xE1"
                        "ergew\x94hnlich, Einwirkung 5"),
              std::string::npos);
}
