// The EC6 and EC9 factor tables against their records: every field has one
// row, the defaults lie in their ranges, the places of a section follow one
// another in version order, and a record of distinct values reads back
// whole and is told apart from one moved beyond the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "nad/nad_ec6_ec9.h"
#include "nad/nad_ec6_ec9_table.h"
#include "support/nad/nad_test_util.h"

namespace {

using kvo::nad::FactorRow;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

struct AnyValue {
    template <class T> constexpr operator T() const { return T{}; }
};
template <class T, std::size_t... I> constexpr bool Takes(std::index_sequence<I...>) {
    return requires { T{((void)I, AnyValue{})...}; };
}
template <class T, std::size_t N> constexpr bool kTakes = Takes<T>(std::make_index_sequence<N>{});

// EC6: the switch and 3 + 1 factors; EC9: the switch, the version and 10
// values. A new field changes a count: give it its row.
static_assert(kTakes<AnnexRecordEC6, 1 + 4> && !kTakes<AnnexRecordEC6, 1 + 5>,
              "AnnexRecordEC6 has a new field");
static_assert(kTakes<AnnexRecordEC9, 2 + 10> && !kTakes<AnnexRecordEC9, 2 + 11>,
              "AnnexRecordEC9 has a new field");

// Each table with its record's own calls.
template <class Record> struct Table {
    const char *name;
    const std::vector<FactorRow<Record>> &rows;
    int version;
    void (*write)(std::FILE *, const Record *);
    void (*read)(std::FILE *, Record *);
    int (*equal)(const Record *, const Record *);
    std::vector<std::size_t> fixed; // offsets of the fields no row holds
};

template <class Record> void Expect_Table_Holds(const Table<Record> &t) {
    Record r{};
    const char *base = reinterpret_cast<const char *>(&r);
    std::vector<int> owner(sizeof r, -1);
    const auto claim = [&](std::size_t from, std::size_t size, int row) {
        for (std::size_t i = from; i < from + size; ++i) {
            EXPECT_EQ(owner[i], -1) << t.name << ": byte " << i << " has two rows";
            owner[i] = row;
        }
    };
    std::vector<std::pair<int, int>> places; // place, version
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const FactorRow<Record> &row = t.rows[i];
        claim(static_cast<std::size_t>(reinterpret_cast<const char *>(row.value(r)) - base), sizeof(double),
              static_cast<int>(i));
        places.push_back({row.place, row.version});
        EXPECT_TRUE(row.version >= 1 && row.version <= t.version) << row.member;
        // The EN and the German value lie in the range the file checks, with two decimals.
        for (double v : {row.en, row.din != 0 ? row.din : row.en}) {
            EXPECT_TRUE(v >= row.low && v <= row.high) << row.member << " " << v;
            EXPECT_NEAR(v * 100, std::round(v * 100), 1e-6) << row.member << " " << v;
        }
        EXPECT_LT(row.low, row.high) << row.member;
    }
    for (std::size_t offset : t.fixed)
        claim(offset, sizeof(int), -2);
    for (std::size_t i = 0; i < owner.size(); ++i)
        EXPECT_TRUE(owner[i] != -1 || i % 8 >= 4) << t.name << ": byte " << i << " belongs to no row";
    // Places 0, 1, ... in the file, the values of a later version after those
    // of the earlier ones.
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].first, static_cast<int>(i)) << t.name;
        if (i > 0) {
            EXPECT_LE(places[i - 1].second, places[i].second) << t.name << " place " << i;
        }
    }
}

template <class Record> void Expect_Round_Trip(const Table<Record> &t) {
    Record w{};
    w.naDeSwitch = 1;
    int n = 0;
    for (const FactorRow<Record> &row : t.rows)
        *row.value(w) = 1.0 + 0.001 * ++n; // distinct, six decimals at most
    const std::string text = Text_Written_By([&](std::FILE *f) { t.write(f, &w); });
    Record r{};
    std::FILE *f = Stream_Of(text);
    t.read(f, &r);
    std::fclose(f);
    EXPECT_EQ(r.naDeSwitch, 1) << t.name;
    for (const FactorRow<Record> &row : t.rows)
        EXPECT_NEAR(*row.value(r), *row.value(w), 1e-9) << row.member;
    for (const FactorRow<Record> &row : t.rows) {
        Record near = w, far = w;
        *row.value(near) += 0.00005; // within the records' tolerance of 0.0001
        *row.value(far) += 0.001;
        EXPECT_EQ(t.equal(&w, &near), 1) << row.member;
        EXPECT_EQ(t.equal(&w, &far), 0) << row.member;
    }
}

Table<AnnexRecordEC6> EC6() {
    return {"EC6",
            kvo::nad::EC6_Parameters(),
            kvo::nad::kEC6SectionVersion,
            Write_EC6_Annex_Section,
            Read_EC6_Annex_Section,
            Equal_EC6_Annex,
            {offsetof(AnnexRecordEC6, naDeSwitch)}};
}

Table<AnnexRecordEC9> EC9() {
    return {"EC9",
            kvo::nad::EC9_Parameters(),
            kvo::nad::kEC9SectionVersion,
            Write_EC9_Annex_Section,
            Read_EC9_Annex_Section,
            Equal_EC9_Annex,
            {offsetof(AnnexRecordEC9, naDeSwitch), offsetof(AnnexRecordEC9, subVersion)}};
}

} // namespace

TEST(FactorTables, EveryFieldHasOneRowInRangeAndInItsPlace) {
    Expect_Table_Holds(EC6());
    Expect_Table_Holds(EC9());
}

TEST(FactorTables, WrittenRecordReadsBackWholeAndCompares) {
    Expect_Round_Trip(EC6());
    Expect_Round_Trip(EC9());
}

// Version 4 held gamma_M1 right after gamma_M0; the versions before it none,
// so that gamma_M0 stands for it.
TEST(FactorTables, Ec9GammaM1ByTheVersionThatHeldIt) {
    struct Case {
        const char *text;
        double gammaM1, constantC;
    } cases[] = {
        {" 3\n 0\n 1.05 1.3 1.35 1.4 1.45 1.5 3.5 1.15 1.1\n", 1.05, 1.1},
        {" 4\n 0\n 1.05 1.2 1.3 1.35 1.4 1.45 1.5 3.5 1.15 1.1\n", 1.2, 1.1},
        {" 5\n 0\n 1.05 1.3 1.35 1.4 1.45 1.5 3.5 1.15 1.1 1.2\n", 1.2, 1.1},
        {" 5\n 0\n 1.05 1.3 1.35 1.4 1.45 1.5 3.5 1.15 1.1\n", 1.05, 1.1}, // cut before gamma_M1
    };
    for (const Case &c : cases) {
        AnnexRecordEC9 r;
        std::FILE *f = Stream_Of(c.text);
        Read_EC9_Annex_Section(f, &r);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.gammaM0, 1.05) << c.text;
        EXPECT_DOUBLE_EQ(r.gammaM1, c.gammaM1) << c.text;
        EXPECT_DOUBLE_EQ(r.constantC, c.constantC) << c.text;
        EXPECT_DOUBLE_EQ(r.gammaM2, 1.3) << c.text;
        EXPECT_DOUBLE_EQ(r.gammaMa, 3.5) << c.text;
    }
}
