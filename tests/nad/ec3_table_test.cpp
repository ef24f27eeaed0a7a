// The EC3 table against the two part records: every field has one row, the
// defaults lie in their ranges, the places of a part section follow one
// another, a written record reads back whole, and the compare, the check,
// the print and the page reach every row they walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "nad/nad_active.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_files.h"
#include "nad/nad_pages.h"
#include "nad/nad_relevance.h"
#include "printlist/paragraph.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nad::EC3Block;
using kvo::nad::EC3Parameter;
using kvo::nad::EC3Part;
using kvo::nad::EC3Range;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

const std::vector<EC3Parameter> &Rows() { return kvo::nad::EC3_Parameters(); }

std::size_t Count_Of(const EC3Parameter &p) {
    AnnexRecordEC3 r{};
    return p.integer != nullptr ? 1 : p.doubles(r).size();
}

// Stands for any value in an aggregate initialisation; each array element
// takes one, so the largest count a record takes is its number of values.
struct AnyValue {
    template <class T> constexpr operator T() const { return T{}; }
};
template <class T, std::size_t... I> constexpr bool Takes(std::index_sequence<I...>) {
    return requires { T{((void)I, AnyValue{})...}; };
}
template <class T, std::size_t N> constexpr bool kTakes = Takes<T>(std::make_index_sequence<N>{});

// Part 1: subVersion, 6 partial factors, 8 single values, 2 x 5 bow
// imperfections; part 8: subVersion, 6 joint factors, 4 single values and
// 4 fatigue factors; the whole record: the switch and the two parts. A new
// field changes a count: give it its row.
constexpr std::size_t kPart1Values = 1 + 6 + 8 + 10, kPart8Values = 1 + 6 + 4 + 4;
static_assert(kTakes<AnnexRecordEC3_1, kPart1Values> && !kTakes<AnnexRecordEC3_1, kPart1Values + 1>,
              "AnnexRecordEC3_1 has a field the EC3 table does not know");
static_assert(kTakes<AnnexRecordEC3_8, kPart8Values> && !kTakes<AnnexRecordEC3_8, kPart8Values + 1>,
              "AnnexRecordEC3_8 has a field the EC3 table does not know");
static_assert(kTakes<AnnexRecordEC3, 3> && !kTakes<AnnexRecordEC3, 4>, "AnnexRecordEC3 has a new field");

bool In_Range(const kvo::nad::EC3RangeSpec &g, int decimals, double v) {
    const bool above = g.lowOpen ? v > g.low : v >= g.low;
    const double scaled = v * std::pow(10.0, decimals);
    return above && v <= g.high && std::fabs(scaled - std::round(scaled)) < 1e-6;
}

// Every value its own number with at most six decimals (the section's %lf)
// and every int off its EN value.
AnnexRecordEC3 All_Distinct() {
    AnnexRecordEC3 r;
    Set_EC3_Annex_Defaults(&r);
    int n = 0;
    for (const EC3Parameter &p : Rows()) {
        if (p.integer != nullptr) {
            *p.integer(r) = 10 + ++n;
            continue;
        }
        for (double &v : p.doubles(r))
            v = 1.0 + 0.001 * ++n;
    }
    return r;
}

class EC3TableTree : public kvo::nadtest::AnnexTree {};

} // namespace

TEST(EC3AnnexTable, EveryFieldHasExactlyOneRowInItsPart) {
    AnnexRecordEC3 r{};
    const char *base = reinterpret_cast<const char *>(&r);
    std::vector<int> owner(sizeof r, -1);
    const auto at = [&](const void *p) {
        return static_cast<std::size_t>(static_cast<const char *>(p) - base);
    };
    const auto claim = [&](const void *p, std::size_t size, int row) {
        for (std::size_t i = at(p); i < at(p) + size; ++i) {
            EXPECT_EQ(owner[i], -1) << "byte " << i << " has two rows";
            owner[i] = row;
        }
    };
    std::size_t values[2] = {0, 0};
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const EC3Parameter &p = Rows()[i];
        ASSERT_NE(p.doubles == nullptr, p.integer == nullptr) << p.member;
        const void *first = p.integer != nullptr ? static_cast<void *>(p.integer(r)) : p.doubles(r).data();
        const std::size_t size = p.integer != nullptr ? sizeof(int) : p.doubles(r).size_bytes();
        const bool one = p.part == EC3Part::One;
        const void *part = one ? static_cast<void *>(&r.part1) : &r.part8;
        const std::size_t partSize = one ? sizeof r.part1 : sizeof r.part8;
        EXPECT_TRUE(at(first) >= at(part) && at(first) + size <= at(part) + partSize) << p.member;
        claim(first, size, static_cast<int>(i));
        values[one ? 0 : 1] += Count_Of(p);
    }
    // Not parameters: the switch the header sets and the versions read.
    claim(&r.naDeSwitch, sizeof r.naDeSwitch, -2);
    claim(&r.part1.subVersion, sizeof(int), -2);
    claim(&r.part8.subVersion, sizeof(int), -2);
    EXPECT_EQ(values[0] + 1, kPart1Values);
    EXPECT_EQ(values[1] + 1, kPart8Values);
    // What no row claims is the padding before a double.
    for (std::size_t i = 0; i < owner.size(); ++i)
        if (owner[i] == -1) {
            EXPECT_TRUE(i % 8 >= 4) << "byte " << i << " belongs to no row";
        }
}

TEST(EC3AnnexTable, DefaultsLieInTheirRanges) {
    std::map<int, int> groupDecimals; // a group holds its values to one count of decimals
    for (const EC3Parameter &p : Rows()) {
        const std::size_t count = Count_Of(p);
        EXPECT_EQ(p.en.size(), count) << p.member;
        EXPECT_TRUE(p.din.empty() || p.din.size() == count) << p.member;
        if (p.integer != nullptr) {
            EXPECT_EQ(p.range, EC3Range::None) << p.member;
            for (const std::vector<double> *column : {&p.en, &p.din})
                for (double v : *column)
                    EXPECT_EQ(v, std::round(v)) << p.member;
            continue;
        }
        ASSERT_NE(p.range, EC3Range::None) << p.member << ": every factor of the section has its range";
        const auto [it, first] = groupDecimals.emplace(static_cast<int>(p.range), p.decimals);
        EXPECT_EQ(it->second, p.decimals) << p.member;
        const kvo::nad::EC3RangeSpec &g = kvo::nad::EC3_Range(p.range);
        for (double v : p.en)
            EXPECT_TRUE(In_Range(g, p.decimals, v)) << p.member << " EN " << v;
        for (double v : p.din)
            EXPECT_TRUE(In_Range(g, p.decimals, v)) << p.member << " DIN " << v;
    }
    // The EN and the German defaults pass the check of a loaded annex.
    auto annex = std::make_unique<AnnexRecord>();
    Reset_Annex_Record(annex.get());
    Set_EC3_Annex_Defaults_DE(&annex->ec3);
    EXPECT_EQ(Check_Annex_Plausibility(annex.get()), "");
}

TEST(EC3AnnexTable, PlacesOfEachPartFollowOneAnotherRowByRow) {
    for (const EC3Part part : {EC3Part::One, EC3Part::Eight}) {
        std::map<int, std::vector<int>> rows;     // file row -> columns
        std::vector<std::pair<int, int>> byPlace; // place, version
        for (const EC3Parameter &p : Rows()) {
            if (p.part != part) continue;
            EXPECT_EQ(p.slots.size(), Count_Of(p)) << p.member;
            EXPECT_TRUE(p.version >= 0 && p.version <= kvo::nad::EC3_Part_Version(part)) << p.member;
            for (int slot : p.slots)
                rows[slot / 100].push_back(slot % 100), byPlace.push_back({slot, p.version});
        }
        rows[kvo::nad::kEC3VersionSlot / 100].push_back(kvo::nad::kEC3VersionSlot % 100);
        int expectedRow = 1;
        for (auto &[row, columns] : rows) {
            EXPECT_EQ(row, expectedRow++);
            std::sort(columns.begin(), columns.end());
            for (std::size_t i = 0; i < columns.size(); ++i)
                EXPECT_EQ(columns[i], static_cast<int>(i) + 1) << "row " << row;
        }
        // The values a version brought stand after those of the versions before,
        // and the values a short read keeps stand last.
        std::sort(byPlace.begin(), byPlace.end());
        for (std::size_t i = 1; i < byPlace.size(); ++i)
            EXPECT_LE(byPlace[i - 1].second, byPlace[i].second) << "place " << byPlace[i].first;
    }
    int lastChecked[2] = {0, 0}, firstUnchecked[2] = {10000, 10000};
    for (const EC3Parameter &p : Rows()) {
        const int part = p.part == EC3Part::One ? 0 : 1;
        for (int slot : p.slots)
            if (p.readUnchecked)
                firstUnchecked[part] = std::min(firstUnchecked[part], slot);
            else
                lastChecked[part] = std::max(lastChecked[part], slot);
    }
    EXPECT_LT(lastChecked[0], firstUnchecked[0]);
    EXPECT_LT(lastChecked[1], firstUnchecked[1]);
}

TEST(EC3AnnexTable, WrittenRecordReadsBackWhole) {
    const AnnexRecordEC3 w = All_Distinct();
    const std::string text = Text_Written_By([&](std::FILE *f) { Write_EC3_Annex_Section(f, &w); });
    AnnexRecordEC3 r;
    std::FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_EC3_Annex_Section(f, &r, 1), 0);
    std::fclose(f);
    EXPECT_EQ(r.part1.subVersion, kvo::nad::kEC3_1Version);
    EXPECT_EQ(r.part8.subVersion, kvo::nad::kEC3_8Version);
    for (const EC3Parameter &p : Rows()) {
        if (p.integer != nullptr) {
            EXPECT_EQ(Int(p, r), Int(p, w)) << p.member;
            continue;
        }
        const std::span<const double> a = Values(p, w), b = Values(p, r);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(b[i], a[i], 1e-9) << p.member << "[" << i << "]";
    }
}

TEST(EC3AnnexTable, CompareSeesEveryValueBeyondTheTolerance) {
    const AnnexRecordEC3 a = All_Distinct();
    for (std::size_t k = 0; k < Rows().size(); ++k) {
        const EC3Parameter &p = Rows()[k];
        const std::size_t count = Count_Of(p);
        for (std::size_t i = 0; i < count; ++i) {
            AnnexRecordEC3 b = a, c = a;
            if (p.integer != nullptr) {
                *p.integer(b) += 1;
            } else {
                p.doubles(b)[i] += 0.001;   // beyond the records' tolerance of 0.0001
                p.doubles(c)[i] += 0.00005; // within it
            }
            EXPECT_EQ(Compare_EC3_Annex(&a, &b), 1) << p.member << "[" << i << "]";
            EXPECT_EQ(Compare_EC3_Annex(&a, &c), 0) << p.member << "[" << i << "]";
        }
    }
}

// Each factor just beyond its range is named by its group; a value its switch
// leaves unused is not checked.
TEST_F(EC3TableTree, EC3CheckNamesEveryFactorOutOfItsRange) {
    auto base = std::make_unique<AnnexRecord>();
    Reset_Annex_Record(base.get());
    base->ec3.part1.factorFGiven = 1, base->ec3.part1.kcFromTable = 0;
    ASSERT_EQ(Check_Annex_Plausibility(base.get()), "");
    for (const EC3Parameter &p : Rows()) {
        if (p.range == EC3Range::None) continue;
        const kvo::nad::EC3RangeSpec &g = kvo::nad::EC3_Range(p.range);
        for (std::size_t i = 0; i < Count_Of(p); ++i) {
            auto x = std::make_unique<AnnexRecord>(*base);
            p.doubles(x->ec3)[i] = g.high + 1.0;
            const std::string message = Check_Annex_Plausibility(x.get());
            EXPECT_NE(message.find(std::string("Wert ") + g.name + " = "), std::string::npos)
                << p.member << ": " << message;
            if (p.checkedWhen == nullptr) continue;
            x->ec3.part1.factorFGiven = 0, x->ec3.part1.kcFromTable = 1;
            EXPECT_EQ(Check_Annex_Plausibility(x.get()), "") << p.member;
        }
    }
}

// With every position shown, each factor row of a walked block prints with
// its symbol, value and meaning, and has its field on the page.
TEST_F(EC3TableTree, EC3PrintAndPageShowEveryFactorRowOfTheirBlocks) {
    Reset_Annex_Row_Flags();
    Reset_Annex_Page_Bands();
    Reset_Oli_Paragraph_Layer();
    for (int b = 0; b < kAnnexBandCount; ++b)
        *Annex_Band_Flag(static_cast<AnnexBand>(b)) = 1;
    AnnexRecordEC3 *r = Get_Active_EC3_Annex();
    const AnnexRecordEC3 distinct = All_Distinct();
    r->part1 = distinct.part1, r->part8 = distinct.part8;
    const std::string print = Text_Written_By([](std::FILE *f) { Print_EC3_Annex(f); });
    const AnnexPageContent page = Build_EC3_Annex_Page_Content(r, 1);
    const auto on_page = [&](const double *value) {
        for (const AnnexPageSection &s : page)
            for (const AnnexPageGroup &g : s.groups)
                for (const AnnexPageField &f : g.fields)
                    if (f.number == value) return true;
        return false;
    };
    int walked = 0;
    for (const EC3Parameter &p : Rows()) {
        const EC3Block block = p.block;
        if (block != EC3Block::Steel && block != EC3Block::SteelAccidental && block != EC3Block::Fire &&
            block != EC3Block::Joints)
            continue;
        ++walked;
        char row[200];
        std::snprintf(row, sizeof row, "              %-11.11s = %-5.2lf               %-40s\n", p.symbol,
                      Values(p, *r)[0], p.meaning);
        EXPECT_EQ(print.find(row) != std::string::npos, p.printed) << p.member;
        EXPECT_TRUE(on_page(&Values(p, *r)[0])) << p.member;
    }
    EXPECT_GE(walked, 14); // the factor rows of steel, fire and joints
    Reset_Annex_Page_Bands();
    Reset_Annex_Row_Flags();
}

namespace {

// What a walked block needs of its rows: a Table names each line and heads
// each column, Beside rows follow a Table with as many lines, a Switch is an
// int with its print form, a value row one double.
TEST(EC3AnnexTable, EveryRowHasWhatItsFormNeeds) {
    using kvo::nad::EC3Form;
    const std::vector<EC3Parameter> &rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EC3Parameter &p = rows[i];
        switch (p.form) {
        case EC3Form::Table: {
            ASSERT_NE(p.doubles, nullptr) << p.member;
            ASSERT_GT(p.columns, 0) << p.member;
            const std::size_t lines = Count_Of(p) / static_cast<std::size_t>(p.columns);
            EXPECT_EQ(Count_Of(p) % static_cast<std::size_t>(p.columns), 0u) << p.member;
            EXPECT_EQ(p.names.size(), lines) << p.member;
            std::size_t columns = static_cast<std::size_t>(p.columns), j = i + 1;
            for (; j < rows.size() && rows[j].form == EC3Form::Beside; ++j) {
                EXPECT_EQ(Count_Of(rows[j]), lines * static_cast<std::size_t>(rows[j].columns))
                    << rows[j].member;
                EXPECT_EQ(rows[j].block, p.block) << rows[j].member;
                columns += static_cast<std::size_t>(rows[j].columns);
            }
            EXPECT_EQ(p.printHeads.size(), columns) << p.member;
            EXPECT_GT(p.columnWidth, 0) << p.member;
            break;
        }
        case EC3Form::Beside:
            ASSERT_GT(i, 0u);
            EXPECT_TRUE(rows[i - 1].form == EC3Form::Table || rows[i - 1].form == EC3Form::Beside)
                << p.member;
            break;
        case EC3Form::Switch:
            EXPECT_NE(p.integer, nullptr) << p.member;
            EXPECT_TRUE(p.printTexts.empty() || p.printTexts.size() == 2u) << p.member;
            break;
        case EC3Form::Factor:
        case EC3Form::Value:
            ASSERT_NE(p.doubles, nullptr) << p.member;
            EXPECT_EQ(Count_Of(p), 1u) << p.member;
            break;
        }
    }
}

// With every position shown and every band open, each value of every row
// has its field on the page and its text in the print (but gamma_Mu, kept
// off the print); the switches offer each of their buttons.
TEST_F(EC3TableTree, EC3PrintAndPageShowEveryValueOfEveryRow) {
    using kvo::nad::EC3Form;
    std::filesystem::create_directories(exec() + "/KALD");
    kvo::test::Write_File(exec() + "/KALD/APP0127.DEF", "#NADS -1\n0 0 0 11111111111 0 0 0 0 0 0\n");
    Reset_National_Annex_State();
    Activate_Annex_By_Name("EC-Standardparameter");
    Reset_Annex_Row_Flags();
    Reset_Annex_Page_Bands();
    Reset_Oli_Paragraph_Layer();
    for (int b = 0; b < kAnnexBandCount; ++b)
        *Annex_Band_Flag(static_cast<AnnexBand>(b)) = 1;
    AnnexRecordEC3 *r = Get_Active_EC3_Annex();
    ASSERT_NE(r, nullptr);
    // Each value its own text at its printed decimals; the bow's 1/101 and on.
    int n = 0;
    for (const EC3Parameter &p : Rows())
        if (p.doubles != nullptr)
            for (double &v : p.doubles(*r))
                v = p.decimals == 0 ? 100 + ++n : 1.0 + 0.01 * ++n;
    // The switches as the standard annex has them: f applied, k_c given, note 3.
    r->part1.applyFactorF = 1, r->part1.factorFGiven = 0, r->part1.kcFromTable = 0, r->part8.shearLagNote = 3;
    const std::string print = Text_Written_By([](std::FILE *f) { Print_EC3_Annex(f); });
    const AnnexPageContent page = Build_EC3_Annex_Page_Content(r, 1);
    const auto fields_of = [&](const void *value) {
        std::vector<AnnexPageField> found;
        for (const AnnexPageSection &s : page)
            for (const AnnexPageGroup &g : s.groups)
                for (const AnnexPageField &f : g.fields)
                    if (static_cast<const void *>(f.number) == value ||
                        static_cast<const void *>(f.cell) == value)
                        found.push_back(f);
        return found;
    };
    for (const EC3Parameter &p : Rows()) {
        if (p.integer != nullptr) {
            const std::vector<AnnexPageField> fields = fields_of(p.integer(*r));
            EXPECT_EQ(fields.size(), std::max<std::size_t>(1, p.pageButtons.size())) << p.member;
            continue;
        }
        for (double &v : p.doubles(*r)) {
            EXPECT_EQ(fields_of(&v).size(), 1u) << p.member;
            if (!p.printed || p.member == std::string("factorF")) continue; // f: printed while given
            char text[32];
            std::snprintf(text, sizeof text,
                          p.decimals == 0   ? "1/%-3.0lf"
                          : p.decimals == 3 ? "%.3lf"
                                            : "%.2lf",
                          v);
            EXPECT_NE(print.find(text), std::string::npos) << p.member << " " << text;
        }
    }
    Reset_Annex_Page_Bands();
    Reset_Annex_Row_Flags();
}

} // namespace
