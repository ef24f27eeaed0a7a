// EC2 annex record: defaults against EN 1992-1-1 / EN 1992-2 recommended
// values, copy, compare tolerance and the repair of method choices; the
// table of the parameters walked whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/version.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_file.h"
#include "nad/nad_ec2_table.h"

namespace {

AnnexRecordEC2 Ec_Defaults() {
    AnnexRecordEC2 r;
    Set_EC2_Annex_Defaults(&r);
    return r;
}

TEST(EC2AnnexDefaults, RecommendedValuesOfTheStandard) {
    const AnnexRecordEC2 r = Ec_Defaults();
    struct Case {
        const char *what;
        double value;
        double expected;
    } cases[] = {
        // EN 1992-1-1, 2.4.2.4(1), Table 2.1N
        {"gamma_c persistent", r.gammaC[0], 1.5},
        {"gamma_s persistent", r.gammaS[0], 1.15},
        {"gamma_c accidental", r.gammaC[3], 1.2},
        {"gamma_s accidental", r.gammaS[3], 1.0},
        {"alpha_cc 3.1.6(1)P", r.alphaCc, 1.0},
        {"alpha_ct 3.1.6(2)P", r.alphaCt, 1.0},
        // 6.2.2(1): C_Rd,c = 0.18/gamma_c, v_min = 0.035 k^3/2 fck^1/2 kept per gamma_c: 0.035 * 1.5
        {"C_Rd,c", r.cRdC, 0.18},
        {"v_min", r.vMin, 0.035 * 1.5},
        {"k1", r.k1Shear, 0.15},
        // 6.2.2(6) nu = 0.6 (1 - fck/250); 6.2.3(2) 1 <= cot theta <= 2.5
        {"nu", r.nuShear, 0.6},
        {"cot theta min", r.cotThetaMin, 1.0},
        {"cot theta max", r.cotThetaMax, 2.5},
        // 4.4.1.2(5) Table 4.4N, structural class S4: XC1 15 mm, XD3 45 mm; 4.4.1.3(1)P 10 mm
        {"c_min,dur XC1", r.cMinDur[2], 1.5},
        {"c_min,dur XD3", r.cMinDur[8], 4.5},
        {"delta c_dev", r.deltaCDev, 1.0},
        // 6.8.7(1) k1 = 0.85; 5.8.3.1(1) lambda_lim = 20 A B C with A 0.7, B 1.1, C 0.7
        {"k1 fatigue", r.k1Fatigue, 0.85},
        {"lambda_lim", r.lambdaLim, 20 * 0.7 * 1.1 * 0.7},
        // EN 1992-2, 3.1.6(101)P alpha_cc = 0.85
        {"alpha_cc bridge", r.alphaCcBridge, 0.85},
        // 7.2(5): the steel stress limit k5 f_yk under imposed deformation, k5 = 0.75
        {"k5", r.stressLimitK[4], 0.75},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-12) << c.what;
    EXPECT_EQ(r.naDeSwitch, 0);
    EXPECT_EQ(r.subVersion, 20);
    EXPECT_STREQ(r.exposureClassNames[11], "XS3");
    EXPECT_STREQ(r.roughnessNames[3], "sehr glatt");
    AnnexRecordEC2 checked = r;
    EXPECT_EQ(Check_EC2_Annex_Methods(&checked, 0), 0);
}

TEST(EC2AnnexDefaults, NormCodesOfTheDinFamily) {
    AnnexRecordEC2 ec = Ec_Defaults(), bridge;
    std::memset(&bridge, 0x55, sizeof bridge);
    Set_EC2_Annex_Defaults_By_Norm(21, &bridge);
    EXPECT_EQ(Compare_EC2_Annex(&ec, &bridge), 0);
    EXPECT_EQ(std::memcmp(&ec, &bridge, sizeof ec), 0);
}

TEST(EC2AnnexDefaults, DinJointValuesFollowTheEditionOfDin1045_1) {
    // DIN 1045-1:2001-07, 10.3.6 (c = 2.4 / 2.0 / 1.4, mu = 1.0 / 0.7 / 0.6 / 0.5, nu = 0.75)
    // against DIN 1045-1:2008-08 (c = 0.5 / 0.4 / 0.2, nu = 0.70 / 0.50 / 0.20).
    struct Case {
        int edition;
        double c[4], mu[4], nu[4];
    } cases[] = {{1, {2.4, 2.0, 1.4, 0}, {1.0, 0.7, 0.6, 0.5}, {0.75, 0.75, 0.75, 0.75}},
                 {0, {0.5, 0.4, 0.2, 0}, {0.9, 0.7, 0.6, 0.5}, {0.7, 0.5, 0.2, 0}}};
    for (const auto &c : cases) {
        Set_Norm_Edition_Switch(c.edition);
        AnnexRecordEC2 r = Ec_Defaults();
        r.stressLimitK[4] = 0.77; // kept by the DIN values
        Set_EC2_Annex_Defaults_By_Norm(1, &r);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.jointC[i], c.c[i]) << c.edition << " " << i;
            EXPECT_EQ(r.jointMu[i], c.mu[i]) << c.edition << " " << i;
            EXPECT_EQ(r.jointNu[i], c.nu[i]) << c.edition << " " << i;
        }
        EXPECT_EQ(r.stressLimitK[4], 0.77);
        EXPECT_EQ(r.alphaCc, 0.85);
        EXPECT_EQ(r.k4Crack, 5.0 / 18.0);
        EXPECT_EQ(r.k2Method, 1);
    }
    Reset_Version_Globals();
}

TEST(EC2AnnexCopy, KeepsTheSubVersionOfTheTarget) {
    AnnexRecordEC2 s = Ec_Defaults(), d = Ec_Defaults();
    s.subVersion = 7;
    s.alphaCc = 0.85;
    s.naDeSwitch = 1;
    d.subVersion = 13;
    Copy_EC2_Annex(&d, &s);
    EXPECT_EQ(d.subVersion, 13);
    EXPECT_EQ(d.alphaCc, 0.85);
    EXPECT_EQ(d.naDeSwitch, 1);
    Copy_EC2_Annex(&d, nullptr); // no effect, no crash
    Copy_EC2_Annex(nullptr, &s);
}

TEST(EC2AnnexCompare, ToleranceAndFieldsLeftOut) {
    const AnnexRecordEC2 a = Ec_Defaults();
    struct Case {
        const char *what;
        void (*change)(AnnexRecordEC2 &);
        int expected;
    } cases[] = {
        {"0.0001 in a double", [](AnnexRecordEC2 &r) { r.deltaCDurSt = 0.0001; }, 0},
        {"0.00011 in a double", [](AnnexRecordEC2 &r) { r.deltaCDurSt = 0.00011; }, 1},
        {"first double", [](AnnexRecordEC2 &r) { r.cMinDur[0] = 1; }, 1},
        {"last double", [](AnnexRecordEC2 &r) { r.rInfBonded = 1; }, 1},
        {"reservedFactor2", [](AnnexRecordEC2 &r) { r.reservedFactor2 = 5; }, 0},
        {"reservedFactor3", [](AnnexRecordEC2 &r) { r.reservedFactor3 = 5; }, 0},
        {"a name", [](AnnexRecordEC2 &r) { std::strcpy(r.roughnessNames[0], "x"); }, 0},
        {"reservedSwitch", [](AnnexRecordEC2 &r) { r.reservedSwitch = 1; }, 1},
        {"a method", [](AnnexRecordEC2 &r) { r.nu1BridgeMethod = 1; }, 1},
        {"lambdaCMethod", [](AnnexRecordEC2 &r) { r.lambdaCMethod = 2; }, 1},
        {"NA-DE switch", [](AnnexRecordEC2 &r) { r.naDeSwitch = 1; }, 1},
        {"subVersion 0 equals anything", [](AnnexRecordEC2 &r) { r.subVersion = 0, r.alphaCc = 9; }, 0},
    };
    for (const auto &c : cases) {
        AnnexRecordEC2 b = a;
        c.change(b);
        EXPECT_EQ(Compare_EC2_Annex(&a, &b), c.expected) << c.what;
    }
    EXPECT_EQ(Compare_EC2_Annex(&a, nullptr), 1);
}

TEST(EC2AnnexCheck, CountsAndRepairsChoicesOutOfRange) {
    for (int repair : {0, 1}) {
        AnnexRecordEC2 r = Ec_Defaults();
        r.asMinBeamMethod = 0;
        r.asMinColumnMethod = 3;
        r.gammaMFi = 1.3;
        EXPECT_EQ(Check_EC2_Annex_Methods(&r, repair), 2);
        EXPECT_EQ(r.asMinBeamMethod, repair ? 2 : 0);
        EXPECT_EQ(r.asMinColumnMethod, repair ? 2 : 3);
        EXPECT_EQ(r.gammaMFi, 1.0); // EN 1992-1-2, 2.3(2): gamma_M,fi = 1.0 always
    }
    AnnexRecordEC2 r = Ec_Defaults();
    r.fireSteelClass = 2, r.hscClass = 4, r.reservedSwitch = 3, r.lambdaCMethod = 7, r.naDeSwitch = 1;
    EXPECT_EQ(Check_EC2_Annex_Methods(&r, 1), 3);
    EXPECT_EQ(r.fireSteelClass, 0);
    EXPECT_EQ(r.hscClass, 1);
    EXPECT_EQ(r.reservedSwitch, 1);
    EXPECT_EQ(r.lambdaCMethod, 7); // no range
    EXPECT_EQ(r.kHscSection, 1.0); // forced under NA-DE
    EXPECT_EQ(r.kmHsc, 1.0);
    EXPECT_EQ(Check_EC2_Annex_Methods(nullptr, 1), 0);
}

} // namespace

// ---- the table of the EC2 parameters ----------------------------------------

namespace {

using kvo::nad::EC2Parameter;

bool In_Range(const kvo::nad::EC2RangeSpec &g, int decimals, double v) {
    const bool above = g.lowOpen ? v > g.low : v >= g.low;
    const double scaled = v * std::pow(10.0, decimals);
    const bool decimalsHeld = !g.printedDecimals || std::fabs(scaled - std::round(scaled)) < 1e-6;
    return above && v <= g.high && decimalsHeld;
}

// Stands for any value in an aggregate initialisation; each array element
// takes one, so the largest count the record takes is its number of values.
struct AnyValue {
    template <class T> constexpr operator T() const { return T{}; }
};
template <class T, std::size_t... I> constexpr bool Takes(std::index_sequence<I...>) {
    return requires { T{((void)I, AnyValue{})...}; };
}
template <class T, std::size_t N> constexpr bool kTakes = Takes<T>(std::make_index_sequence<N>{});

// naDeSwitch, subVersion and the 12 + 4 + 4 names of 5, 11 and 21 characters,
// then 137 doubles and 20 ints. A new field changes the count: give it its row.
constexpr std::size_t kRecordValues = 1 + 1 + 12 * 5 + 4 * 11 + 4 * 21 + 137 + 20;
static_assert(kTakes<AnnexRecordEC2, kRecordValues> && !kTakes<AnnexRecordEC2, kRecordValues + 1>,
              "AnnexRecordEC2 has a field the EC2 table does not know");

} // namespace

TEST(EC2AnnexTable, EveryFieldHasExactlyOneRow) {
    AnnexRecordEC2 r{};
    const char *base = reinterpret_cast<const char *>(&r);
    std::vector<int> owner(sizeof r, -1);
    const auto claim = [&](const void *at, std::size_t size, int row) {
        const std::size_t from = static_cast<std::size_t>(static_cast<const char *>(at) - base);
        for (std::size_t i = from; i < from + size; ++i) {
            EXPECT_EQ(owner[i], -1) << "byte " << i << " has two rows";
            owner[i] = row;
        }
    };
    std::size_t values = 0;
    const auto &rows = kvo::nad::EC2_Parameters();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EC2Parameter &p = rows[i];
        ASSERT_NE(p.doubles == nullptr, p.integer == nullptr) << p.member;
        if (p.integer != nullptr) {
            claim(p.integer(r), sizeof(int), static_cast<int>(i)), ++values;
        } else {
            claim(p.doubles(r).data(), p.doubles(r).size_bytes(), static_cast<int>(i));
            values += p.doubles(r).size();
        }
    }
    // Not parameters: the version read and the names.
    claim(&r.subVersion, sizeof r.subVersion, -2);
    claim(r.exposureClassNames, sizeof r.exposureClassNames, -2);
    claim(r.roughnessNames, sizeof r.roughnessNames, -2);
    claim(r.situationNames, sizeof r.situationNames, -2);
    EXPECT_EQ(values + 1 + 12 * 5 + 4 * 11 + 4 * 21, kRecordValues);
    // What no row claims is the padding before a double or at the end.
    for (std::size_t i = 0; i < owner.size(); ++i)
        if (owner[i] == -1) {
            EXPECT_TRUE(i % 8 >= 4) << "byte " << i << " belongs to no row";
        }
}

TEST(EC2AnnexTable, DefaultsLieInTheirRanges) {
    // A group that holds its values to the printed decimals has one count of them.
    std::map<int, int> groupDecimals;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters())
        if (p.range != kvo::nad::EC2Range::None && kvo::nad::EC2_Range(p.range).printedDecimals) {
            const auto [it, first] = groupDecimals.emplace(static_cast<int>(p.range), p.decimals);
            EXPECT_EQ(it->second, p.decimals) << p.member;
        }
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        const std::size_t count =
            p.integer != nullptr ? 1 : p.doubles(*std::make_unique<AnnexRecordEC2>()).size();
        EXPECT_EQ(p.en.size(), count) << p.member;
        EXPECT_TRUE(p.din.empty() || p.din.size() == count) << p.member;
        EXPECT_TRUE(p.din2001.empty() || p.din2001.size() == count) << p.member;
        if (p.integer != nullptr && p.low <= p.high) {
            EXPECT_TRUE(p.repair >= p.low && p.repair <= p.high) << p.member;
            for (const std::vector<double> *column : {&p.en, &p.din})
                for (double v : *column)
                    EXPECT_TRUE(v >= p.low && v <= p.high) << p.member << " " << v;
        }
        if (p.range == kvo::nad::EC2Range::None) continue;
        const kvo::nad::EC2RangeSpec &g = kvo::nad::EC2_Range(p.range);
        for (double v : p.en)
            EXPECT_TRUE(In_Range(g, p.decimals, v)) << p.member << " EN " << v;
        // DIN 1045-1 lets the struts lie down to cot theta = 0.58 (60 degrees); an
        // annex file keeps the limits of EN 1992-1-1, 1.0 to 3.0.
        const bool dinStrutsFlatter = g.low == 1.0 && std::string(g.name) == "cot theta";
        for (double v : p.din)
            EXPECT_TRUE(In_Range(g, p.decimals, v) || (dinStrutsFlatter && v == 0.5773503))
                << p.member << " DIN " << v;
    }
}

TEST(EC2AnnexTable, PlacesInTheFileFollowOneAnotherRowByRow) {
    std::map<int, std::vector<int>> rows; // file row -> columns
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        EXPECT_TRUE(p.slots.size() == (p.integer != nullptr ? 1 : p.en.size())) << p.member;
        EXPECT_TRUE(p.version >= 0 && p.version <= kEC2SectionVersion) << p.member;
        for (int slot : p.slots)
            rows[slot / 100].push_back(slot % 100);
    }
    rows[kvo::nad::kEC2VersionSlot / 100].push_back(kvo::nad::kEC2VersionSlot % 100);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.rbegin()->first, 30);
    for (auto &[row, columns] : rows) {
        std::sort(columns.begin(), columns.end());
        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(columns[i], static_cast<int>(i) + 1) << "row " << row;
    }
    // The values a version brought stand after those of the versions before.
    for (const EC2Parameter &a : kvo::nad::EC2_Parameters())
        for (const EC2Parameter &b : kvo::nad::EC2_Parameters())
            if (a.version < b.version && a.slots.front() > kvo::nad::kEC2VersionSlot) {
                EXPECT_LT(a.slots.front(), b.slots.back()) << a.member << " after " << b.member;
            }
}

TEST(EC2AnnexTable, WrittenRecordReadsBackWhole) {
    // Every value its own number with at most six decimals (the section's %lf),
    // every int choice in its range and off its EN value where it can be.
    AnnexRecordEC2 w = Ec_Defaults();
    int n = 0;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        if (p.integer != nullptr) {
            int &v = *p.integer(w);
            if (p.low <= p.high)
                v = v == p.high ? p.low : p.high;
            else
                v = v + 1;
            continue;
        }
        for (double &v : p.doubles(w))
            v = 0.25 + 0.001 * ++n;
    }
    w.gammaMFi = 1.0;              // forced by the check on reading
    w.kHscSection = w.kmHsc = 1.0; // forced under NA-DE
    ASSERT_EQ(w.naDeSwitch, 1);
    std::FILE *f = std::tmpfile();
    ASSERT_EQ(Write_EC2_Annex_Section(f, &w), 0);
    std::rewind(f);
    AnnexRecordEC2 r;
    EXPECT_EQ(Read_EC2_Annex_Section(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(r.subVersion, kEC2SectionVersion);
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        if (p.integer != nullptr) {
            EXPECT_EQ(kvo::nad::Int(p, r), kvo::nad::Int(p, w)) << p.member;
            continue;
        }
        const auto a = Values(p, w), b = Values(p, r);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(b[i], a[i], 1e-9) << p.member << "[" << i << "]";
    }
}

// The DIN column against the German annex reference: the values it lists as
// agreeing with the national annex, and those it names as DIN 1045-1's own.
TEST(EC2AnnexTable, DinColumnAsTheGermanAnnexReferenceLists) {
    const std::map<std::string, std::vector<double>> expected = {
        // agreeing with DIN EN 1992-1-1/NA
        {"gammaC", {1.5, 1.5, 1.5, 1.3}},
        {"gammaS", {1.15, 1.15, 1.15, 1.0}},
        {"deltaCDev", {1.5}},
        {"alphaLcc", {0.75}},
        {"gammaCE", {1.5}},
        {"cRdC", {0.15}},
        {"k1Shear", {0.12}},
        {"kL1", {0.12}},
        {"cotThetaMax", {3.0}},
        {"redistributionK", {0.64, 0.8, 0.72, 0.8, 0.7, 0.85}},
        {"k2Method", {1}},
        {"k4Method", {1}},
        {"rhoWMin", {0.16}},
        {"asMinColumn", {0.15}},
        {"asVMinWall", {0.0015}},
        {"asMinColumnLowerBound", {0}},
        {"asMinBeamLowerBound", {0}},
        {"k3Crack", {0}},
        {"k4Crack", {5.0 / 18.0}},
        {"k1Fatigue", {1.0}},
        {"beta1", {0.25}},
        {"lambdaLim", {16}},
        // DIN 1045-1's own
        {"alphaCt", {1.0}},
        {"alphaCcPl", {0.85}},
        {"alphaCtPl", {1.0}},
        {"alphaLct", {1.0}},
        {"vMin", {0}},
        {"nuShear", {0.75}},
        {"cotThetaMin", {0.5773503}},
        {"slendernessK", {1.0, 0.8, 0.6, 0.7, 2.4}},
        {"kFlangeJoint", {0}},
        {"cotThetaMinBridge", {0.5773503}},
        {"cotThetaMaxBridge", {3.0}},
        {"kP", {1.0}},
        {"lambdaCFactor", {0}},
    };
    std::size_t seen = 0;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        const auto it = expected.find(p.member);
        if (it == expected.end()) continue;
        ++seen;
        EXPECT_EQ(p.din, it->second) << p.member;
    }
    EXPECT_EQ(seen, expected.size());
}
