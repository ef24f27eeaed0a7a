/*
 * Exercises the sorting helpers on small arrays whose order is worked out by hand. The index sorts
 * write an order into a separate array and leave the keys alone, while the double and point sorts
 * rearrange the caller's arrays. The index callbacks receive just two indexes, so they depend on
 * key arrays registered beforehand through shared state. Where equal or nearly equal keys may land
 * either way, the tests check the keys or accept both orders. The sorts that need scratch memory
 * are also checked for leaving the count of live blocks unchanged.
 */
#include "foundation/geometry/sorting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "foundation/ovan.h"

namespace {

// Fills the result with -1, which is no valid index, so an entry the sort did not write shows up
// in the comparison.
std::vector<int> Index_Order(const std::vector<double> &values, int ascending) {
    std::vector<int> index(values.size(), -1);
    Sort_Index_By_Value_Dir(static_cast<int>(values.size()), values.data(), index.data(), ascending);
    return index;
}

TEST(IndexSort, OrdersTheIndexesAndLeavesTheValues) {
    const std::vector<double> values = {2.5, -1.0, 7.0, 0.0, 2.4};
    // Ascending keys are -1.0, 0.0, 2.4, 2.5, 7.0, which sit at positions 1, 3, 4, 0, 2. The
    // result lists where each key comes from, not the rank of each key.
    EXPECT_EQ(Index_Order(values, 1), (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_EQ(Index_Order(values, 0), (std::vector<int>{2, 0, 4, 3, 1}));
    std::vector<int> index(values.size());
    Sort_Index_By_Value(values.data(), index.data(), 5);
    EXPECT_EQ(index, (std::vector<int>{1, 3, 4, 0, 2}));
    EXPECT_EQ(values[0], 2.5);

    const int ints[4] = {3, -2, 3, 0};
    int asc[4], desc[4];
    Sort_Index_By_Int_Dir(4, ints, asc, 1);
    Sort_Index_By_Int_Dir(4, ints, desc, 0);
    // The key 3 occurs at positions 0 and 2, and either may come first. Looking the keys up
    // through the indexes keeps the test independent of how ties fall.
    EXPECT_EQ(ints[asc[0]], -2);
    EXPECT_EQ(ints[asc[1]], 0);
    EXPECT_EQ(ints[asc[2]], 3);
    EXPECT_EQ(ints[desc[0]], 3);
    EXPECT_EQ(ints[desc[3]], -2);
}

TEST(IndexSort, KeysWithinTheToleranceComeFirstInEitherOrder) {
    const double values[3] = {2.0, 1.0, 1.000001};
    int index[3];
    Sort_Index_By_Value(values, index, 3);
    EXPECT_TRUE((index[0] == 1 && index[1] == 2) || (index[0] == 2 && index[1] == 1));
    EXPECT_EQ(index[2], 0);

    // The filler -7 separates the two small counts: one key still gets its index 0 written, while
    // a count of zero must write nothing.
    int one[1] = {-7};
    Sort_Index_By_Value(values, one, 1);
    EXPECT_EQ(one[0], 0);
    int untouched[1] = {-7};
    Sort_Index_By_Value(values, untouched, 0);
    EXPECT_EQ(untouched[0], -7);
}

TEST(IndexSort, ManyNearlyEqualKeysStillGiveAPermutation) {
    // A chain of keys each 0.000004 above the one before: every neighbour pair
    // is "equal" within the tolerance, the ends are not. A sort driven by the
    // tolerance comparison has no consistent order here; the exact order must
    // still be a permutation with the keys ascending.
    std::vector<double> values(200);
    // 37 and 200 share no factor, so i * 37 modulo 200 takes each value from 0 to 199 once. That
    // gives 200 distinct keys in scrambled order, for example 37 * 0.000004 = 0.000148 at i = 1.
    for (int i = 0; i < 200; ++i)
        values[i] = ((i * 37) % 200) * 0.000004;
    std::vector<int> index(200);
    Sort_Index_By_Value(values.data(), index.data(), 200);
    std::vector<int> seen(200, 0);
    for (int k = 0; k < 200; ++k)
        ++seen[index[k]];
    // With 200 entries, an index that appears twice forces another to be absent, so a count of 1
    // everywhere proves a permutation.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(seen[i], 1);
    for (int k = 1; k < 200; ++k)
        EXPECT_LE(values[index[k - 1]], values[index[k]]);
}

// The results are compared with exactly -1, 0 and 1, not just by sign. A gap of 0.000009 counts as
// equal and one of 0.00002 does not, so the limit lies between them.
TEST(ToleranceCallbacks, EqualStrictlyInsideTheTolerance) {
    struct Case {
        double a, b;
        int expected;
    };
    const Case cases[] = {
        {1.0, 1.0, 0},      {1.0, 1.000009, 0}, {1.000009, 1.0, 0},
        {1.0, 1.00002, -1}, {1.00002, 1.0, 1},  {-5.0, 5.0, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Compare_Doubles_Asc(&c.a, &c.b), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(Compare_Doubles_Desc(&c.a, &c.b), -c.expected) << c.a << " " << c.b;
    }
    // The index callbacks compare the keys behind the indexes.
    const double keys[3] = {4.0, 4.000001, 3.0};
    const int ints[3] = {9, 9, 1};
    // The callbacks have the signature the runtime's sort expects, with no room for a key array.
    // The keys must therefore be registered before any index callback runs; one call sets both the
    // double and the int keys.
    Set_Index_Sort_Keys(keys, ints);
    const int i0 = 0, i1 = 1, i2 = 2;
    EXPECT_EQ(Compare_Index_By_Value_Asc(&i0, &i1), 0);
    EXPECT_EQ(Compare_Index_By_Value_Asc(&i0, &i2), 1);
    EXPECT_EQ(Compare_Index_By_Value_Desc(&i0, &i2), -1);
    EXPECT_EQ(Compare_Index_By_Int_Asc(&i0, &i1), 0);
    EXPECT_EQ(Compare_Index_By_Int_Asc(&i2, &i0), -1);
    EXPECT_EQ(Compare_Index_By_Int_Desc(&i2, &i0), 1);
    // Both key arrays are locals of this test, so the registration is cleared before they go out
    // of scope.
    Set_Index_Sort_Keys(nullptr, nullptr);

    // They serve the runtime's sort on well-separated values.
    double spread[4] = {3.0, -1.0, 2.0, 10.0};
    // Equality within a tolerance is not transitive: a may equal b and b equal c while a is less
    // than c. The runtime's sort needs a consistent order, which these values give because they
    // lie at least 1 apart.
    std::qsort(spread, 4, sizeof(double), Compare_Doubles_Desc);
    EXPECT_EQ(spread[0], 10.0);
    EXPECT_EQ(spread[3], -1.0);
}

TEST(DoubleSort, InPlaceBothWays) {
    double v[5] = {0.5, -3.0, 8.0, 0.5, 2.0};
    Sort_Doubles_Dir(5, v, 1);
    EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{-3.0, 0.5, 0.5, 2.0, 8.0}));
    // Starts from the ascending result, so this call has to reverse an already sorted array. Both
    // copies of 0.5 survive, unlike in the unique sort.
    Sort_Doubles_Dir(5, v, 0);
    EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{8.0, 2.0, 0.5, 0.5, -3.0}));
}

// The values are sorted first, then neighbours whose difference rounds to zero at the given
// decimals are dropped. In the descending case 3.001 and 3.0 differ by 0.001, which is 0.00 at 2
// decimals, so the first of them in sort order, 3.001, stays.
TEST(DoubleSort, UniqueDropsNeighboursThatRoundTogether) {
    struct Case {
        const char *name;
        std::vector<double> input;
        int ascending, decimals;
        std::vector<double> kept;
    };
    const Case cases[] = {
        // Steps of 0.004 round to 0.00 at 2 decimals: the chain collapses to
        // its first value although its ends lie 0.008 apart.
        {"chain, 2 decimals", {1.008, 2.0, 1.0, 1.004}, 1, 2, {1.0, 2.0}},
        {"chain, 3 decimals", {1.008, 2.0, 1.0, 1.004}, 1, 3, {1.0, 1.004, 1.008, 2.0}},
        {"descending", {1.0, 3.0, 3.001, 2.0}, 0, 2, {3.001, 2.0, 1.0}},
        {"all equal", {4.0, 4.0, 4.0}, 1, 6, {4.0}},
        // 0.005 rounds up to 0.01 at 2 decimals (halves upward): both stay.
        {"half step", {0.0, 0.005}, 1, 2, {0.0, 0.005}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> v = c.input;
        const int live = Get_Live_Block_Count();
        const int n = Sort_Doubles_Unique(static_cast<int>(v.size()), v.data(), c.ascending, c.decimals);
        EXPECT_EQ(Get_Live_Block_Count(), live); // the scratch array is released
        // A wrong count must stop the test here, because the next line builds a range of n
        // elements from the front of v. What lies behind those n elements is not checked.
        ASSERT_EQ(n, static_cast<int>(c.kept.size()));
        EXPECT_EQ(std::vector<double>(v.begin(), v.begin() + n), c.kept);
    }
    double none[1] = {5.0};
    EXPECT_EQ(Sort_Doubles_Unique(0, none, 1, 2), 0);
    EXPECT_EQ(none[0], 5.0);
}

// Traced for the first case: the points (1,4), (0,3), (1,2), (0,1) become (0,1), (0,3), (1,2),
// (1,4). The direction flag applies to x alone; y ascends inside a group either way.
TEST(PointSort, ByXThenByAscendingYWithinGroups) {
    struct Case {
        const char *name;
        std::vector<double> x, y;
        int ascending;
        std::vector<double> xs, ys;
    };
    const Case cases[] = {
        {"ascending", {1, 0, 1, 0}, {4, 3, 2, 1}, 1, {0, 0, 1, 1}, {1, 3, 2, 4}},
        {"descending x, y still ascending", {1, 0, 1, 0}, {4, 3, 2, 1}, 0, {1, 1, 0, 0}, {2, 4, 1, 3}},
        {"one x: sorted by y alone", {2, 2, 2}, {5, -1, 3}, 1, {2, 2, 2}, {-1, 3, 5}},
        // 1.0001 and 1.0 agree at 3 decimals: one group, ordered by y.
        {"near-equal x", {1.0001, 1.0, 3.0}, {9, 8, 0}, 1, {1.0, 1.0001, 3.0}, {8, 9, 0}},
        {"single points stay", {3, 1, 2}, {0, 1, 2}, 1, {1, 2, 3}, {1, 2, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x = c.x, y = c.y;
        const int live = Get_Live_Block_Count();
        // The last two arguments switch grouping on and set the decimals at which x values count
        // as one group. In the near-equal case y = 8 comes before y = 9, which moves x = 1.0 ahead
        // of 1.0001.
        Sort_Points_By_X_Then_Y(static_cast<int>(x.size()), x.data(), c.ascending, y.data(), 1, 3);
        EXPECT_EQ(Get_Live_Block_Count(), live);
        EXPECT_EQ(x, c.xs);
        EXPECT_EQ(y, c.ys);
    }
    // Without grouping the points still travel together.
    std::vector<double> x = {1, 0, 2}, y = {10, 0, 20};
    Sort_Points_By_X_Then_Y(3, x.data(), 1, y.data(), 0, 3);
    EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(y, (std::vector<double>{0, 10, 20}));
}

TEST(Extremes, FirstOfEqualExtremesAndSwaps) {
    const double v[3] = {5, 7, 7};
    EXPECT_EQ(Find_Extreme_Index(3, v, 1), 1);
    EXPECT_EQ(Find_Extreme_Index(3, v, 0), 0);
    const double w[4] = {2, -1, 4, -1};
    EXPECT_EQ(Find_Extreme_Index(4, w, 0), 1);
    EXPECT_EQ(Find_Extreme_Index(1, w, 1), 0);
    // An empty array also yields 0, the same as a hit on the first element, so a caller has to
    // check the count itself.
    EXPECT_EQ(Find_Extreme_Index(0, w, 1), 0);

    double a = 1.5, b = -2.0;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, -2.0);
    EXPECT_EQ(b, 1.5);
    int i = 3, j = 4;
    Swap_Ints(&i, &j);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(j, 3);
}

} // namespace
