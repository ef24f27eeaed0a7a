/*
 * Orders arrays either directly or through an index permutation that leaves the keys in place. The
 * sorts share one exact comparison, and the decimal tolerance enters only afterwards, when
 * neighbours in sorted order are merged or grouped. The qsort-style callbacks are separate: the
 * index forms read key pointers held in file-wide variables, so Set_Index_Sort_Keys has to run
 * before them.
 */
#include "foundation/geometry/sorting.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/rounding.h"
#include "foundation/ovan.h"

namespace {
// Borrowed pointers, shared by all users of the index callbacks; the arrays must stay alive while
// a callback may run, and a second user replaces the first one's keys.
const double *doubleSortKeys = nullptr;
const int *intSortKeys = nullptr;

// Exact order with NaN behind every number, so that any input gives a
// strict weak order.
bool Before(double a, double b) {
    // A plain < is false both ways against NaN, which would make NaN equal to every number and
    // break the ordering std::sort relies on.
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

// Index permutation by exact key; equal keys by index, so the result does
// not depend on the sort's inner working.
template <class Key> void Sort_Index(int n, const Key *keys, int *index, bool ascending) {
    if (n <= 0) return;
    for (int i = 0; i < n; ++i)
        index[i] = i;
    std::sort(index, index + n, [keys, ascending](int a, int b) {
        if (Before(keys[a], keys[b])) return ascending;
        // Swapping the roles instead of reversing the finished order keeps equal keys by rising
        // index in both directions. NaN comes first when descending.
        if (Before(keys[b], keys[a])) return !ascending;
        return a < b;
    });
}

void Sort_Exact(int n, double *values, bool ascending) {
    if (n <= 1) return;
    if (ascending)
        std::sort(values, values + n, Before);
    else
        std::sort(values, values + n, [](double a, double b) { return Before(b, a); });
}

int Compare_With_Tolerance(double a, double b) {
    // Such equality does not carry over: 0 equals 0.000006 and that equals 0.000012, yet 0 and
    // 0.000012 differ.
    if (a - b <= -kSortTolerance) return -1;
    if (a - b >= kSortTolerance) return 1;
    return 0;
}

// Comparing instead of subtracting avoids overflow for keys far apart.
int Compare_Exact(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool Rounds_To_Zero(double difference, int decimals) {
    // The magnitude is needed because rounding goes upward at halves: at 2 decimals -0.005 would
    // give 0 but 0.005 gives 0.01. It also serves descending order, where differences are
    // negative.
    return Round_to_Decimals(std::fabs(difference), decimals) == 0.0;
}
} // namespace

void Sort_Index_By_Value(const double *values, int *index, int n) { Sort_Index(n, values, index, true); }

void Sort_Index_By_Value_Dir(int n, const double *values, int *index, int ascending) {
    Sort_Index(n, values, index, ascending != 0);
}

void Sort_Index_By_Int_Dir(int n, const int *values, int *index, int ascending) {
    Sort_Index(n, values, index, ascending != 0);
}

void Sort_Doubles_Dir(int n, double *values, int ascending) { Sort_Exact(n, values, ascending != 0); }

int Sort_Doubles_Unique(int n, double *values, int ascending, int decimals) {
    if (n <= 0) return 0;
    Sort_Exact(n, values, ascending != 0);
    // Each value is compared with its sorted neighbour, not with the last one
    // kept: a chain of close steps collapses to its first value.
    CountedArray<double> kept(static_cast<std::size_t>(n));
    int count = 0;
    kept[count++] = values[0];
    // At 2 decimals 1.000, 1.004, 1.008 leaves only 1.000, although the outer two differ by 0.008.
    for (int j = 1; j < n; ++j)
        if (!Rounds_To_Zero(values[j] - values[j - 1], decimals)) kept[count++] = values[j];
    // Only the first count places are rewritten; the places behind them are not part of the
    // result.
    std::copy(kept.get(), kept.get() + count, values);
    return count;
}

void Sort_Points_By_X_Then_Y(int n, double *x, int ascending, double *y, int group, int decimals) {
    if (n <= 0) return;
    const auto size = static_cast<std::size_t>(n);
    // The permutation is applied from copies, since writing x and y in place would overwrite
    // points still to be read.
    CountedArray<double> xs(size), ys(size);
    CountedArray<int> order(size);
    std::copy(x, x + n, xs.get());
    std::copy(y, y + n, ys.get());
    Sort_Index(n, xs.get(), order.get(), ascending != 0);
    if (group > 0) {
        CountedArray<int> runOrder(size), runIndex(size);
        CountedArray<double> runY(size);
        int start = 0;
        while (start < n) {
            int end = start + 1;
            // Neighbours are compared, so a run may span more than the rounding step from its
            // first to its last x.
            while (end < n && Rounds_To_Zero(xs[order[end]] - xs[order[end - 1]], decimals))
                ++end;
            const int length = end - start;
            if (length > 1) {
                // Within a group y always ascends, whatever the x order.
                for (int k = 0; k < length; ++k) {
                    // The run's indices are saved because order is overwritten below while they
                    // are still needed. For (1,5), (1,2), (0,9) ascending, order is 2, 0, 1; the
                    // run 0, 1 has y 5, 2 and turns round, giving (0,9), (1,2), (1,5).
                    runIndex[k] = order[start + k];
                    runY[k] = ys[order[start + k]];
                }
                Sort_Index(length, runY.get(), runOrder.get(), true);
                for (int k = 0; k < length; ++k)
                    order[start + k] = runIndex[runOrder[k]];
            }
            start = end;
        }
    }
    for (int i = 0; i < n; ++i) {
        x[i] = xs[order[i]];
        y[i] = ys[order[i]];
    }
}

void Swap_Doubles(double *a, double *b) { std::swap(*a, *b); }
void Swap_Ints(int *a, int *b) { std::swap(*a, *b); }

int Find_Extreme_Index(int n, const double *values, int largest) {
    if (n < 2) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        // The strict comparison lets the first of equal extremes stand.
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}

void Set_Index_Sort_Keys(const double *doubleKeys, const int *intKeys) {
    doubleSortKeys = doubleKeys;
    intSortKeys = intKeys;
}

int Compare_Index_By_Value_Asc(const void *a, const void *b) {
    return Compare_With_Tolerance(doubleSortKeys[*static_cast<const int *>(a)],
                                  doubleSortKeys[*static_cast<const int *>(b)]);
}

// Exchanging the arguments reverses the order and leaves equal pairs at 0.
int Compare_Index_By_Value_Desc(const void *a, const void *b) { return Compare_Index_By_Value_Asc(b, a); }

int Compare_Index_By_Int_Asc(const void *a, const void *b) {
    return Compare_Exact(intSortKeys[*static_cast<const int *>(a)],
                         intSortKeys[*static_cast<const int *>(b)]);
}

int Compare_Index_By_Int_Desc(const void *a, const void *b) { return Compare_Index_By_Int_Asc(b, a); }

int Compare_Doubles_Asc(const void *a, const void *b) {
    return Compare_With_Tolerance(*static_cast<const double *>(a), *static_cast<const double *>(b));
}

int Compare_Doubles_Desc(const void *a, const void *b) { return Compare_Doubles_Asc(b, a); }
