// Bar counts and spacings.
#include "material/barcount.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "foundation/units.h"
#include "host/base/cp850.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Converts required steel areas into bar counts, diameters and spacings and back, over one
// ascending diameter list. Nothing is kept between calls, so the functions can be called in any
// order. The diameter searches compare areas rounded to 6 decimals, and counts taken from a
// quotient go through To_Count, so that a zero divisor ends as 0.
constexpr double kFourOverPi = 4.0 / kPi;
// The ascending order is what lets the searches below stop at their first hit. The calculator's
// rows use the first nine entries by the same index.
constexpr double kDiameters[kStandardBarCount] = {0.006, 0.008, 0.01,  0.012, 0.014,
                                                  0.016, 0.02,  0.025, 0.028, 0.032};
constexpr double kNoSpacing = 1e100;

// A count from a quotient: 0 when it has no finite value that fits an int.
int To_Count(double x) {
    // Casting NaN, infinity or a value beyond int would be undefined behaviour, so these are
    // caught first.
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(x);
}

double Bar_Area(double n, double d) { return n * kPi / 4.0 * d * d; }

} // namespace

double Get_Standard_Bar_Diameter(int index) {
    return index >= 0 && index < kStandardBarCount ? kDiameters[index] : 0.0;
}

double Get_Next_Smaller_Bar_Diameter(double d) {
    if (d > kDiameters[kStandardBarCount - 1]) return kDiameters[kStandardBarCount - 1];
    // Going downward, the first entry below d is the largest one: 0.02 gives 0.016.
    for (int i = kStandardBarCount - 1; i >= 0; --i)
        if (kDiameters[i] < d) return kDiameters[i];
    return -1.0;
}

double Get_Layer_Axis_Distance(double cover, double stirrup, int layers, double d) {
    return std::abs(layers) <= 1 ? cover + stirrup + d / 2.0 : cover + stirrup + d;
}

// Area over pi/4 d^2: 0.001 m2 with d = 0.012 gives 8.84, hence 9 bars.
int Count_Bars_For_Area(double area, double d) { return To_Count(std::ceil(area * kFourOverPi / (d * d))); }

int Count_Bars_For_Remaining_Area(double area, double d, int groups, double provided) {
    // The result is per group: 0.001 still missing, d = 0.012 and 2 groups give 4.42, hence 5.
    // Zero groups end as 0 through To_Count.
    return To_Count(std::ceil((area - provided) * kFourOverPi / (d * d * std::abs(groups))));
}

double Get_Spacing_For_Area_Rounded(double areaPerLength, double d) {
    if (std::fabs(areaPerLength) < 1e-8) return 0.0;
    const double s = kPi / 4.0 * d * d / areaPerLength * kCentimetresPerMetre;
    const double whole = std::trunc(s);
    // A spacing of 16.16 cm becomes 0.16 m and 16.51 cm becomes 0.165 m. The limit 0.4999 lets a
    // half that came out slightly low still count as a half.
    return (s - whole > 0.4999 ? whole + 0.5 : whole) * 0.01;
}

int Find_Bar_Diameter_For_Area(double area, int barsPerGroup, int groups) {
    for (int i = 0; i < kStandardBarCount; ++i) {
        // Each group is rounded before multiplying: for 0.0008 m2, four bars of 0.016 give 4 *
        // 0.000201 = 0.000804, so index 5 is returned.
        const double provided = groups * Round_to_Decimals(Bar_Area(barsPerGroup, kDiameters[i]), 6);
        if (Round_to_Decimals(provided - area, 6) >= 0.0) return i;
    }
    return -1;
}

int Find_Bar_Count_And_Diameter(double area, int count, int first, int last, int groups, int *countOut,
                                int *indexOut) {
    // The search must end: each step adds a bar, so a finite area is reached
    // by the largest diameter after a bounded number of steps.
    if (first < 0 || last >= kStandardBarCount || first > last || groups <= 0 || !std::isfinite(area))
        return kNoBarFound;
    const double perBar = groups * Bar_Area(1, kDiameters[last]);
    const double bound = std::fmax(count, 0) + std::ceil(std::fmax(area, 0.0) / perBar) + 2.0;
    // Limits the work and keeps the loop's cast to int within range.
    if (bound > 1e7) return kNoBarFound;
    // The count is the outer loop, so fewer bars win over thinner ones. For 0.001 m2 from 4 bars
    // with indices 3..5, four bars reach at most 0.000804; five of 0.016 reach 0.001005.
    for (int n = count; n <= static_cast<int>(bound); ++n)
        for (int i = first; i <= last; ++i)
            if (Round_to_Decimals(Bar_Area(n, kDiameters[i]), 6) * groups >= area) {
                if (countOut) *countOut = n;
                if (indexOut) *indexOut = i;
                return n;
            }
    return kNoBarFound;
}

double Get_Bars_Area(double n, double d) { return Round_to_Decimals(Bar_Area(n, d), 6); }

double Get_Bundle_Area(double n, double barsPerBundle, double d) {
    if (barsPerBundle <= 0.0) return 0.0;
    // A bundle counts as one bar of diameter sqrt(barsPerBundle) * d; a negative n gives 0.
    return std::fmax(n * kPi / 4.0 * std::pow(std::sqrt(barsPerBundle) * d, 2.0), 0.0);
}

double Get_Spacing_For_Area(double areaPerLength, double d) {
    if (std::fabs(areaPerLength) < 1e-8) return 0.0;
    return Round_to_Decimals(kPi / 4.0 * d * d / areaPerLength, 6);
}

int Count_Bars_Over_Length(double length, double spacing) {
    if (!(spacing > 0.0)) return 0;
    // The added 1 is the bar at the start: 1.0 / 0.3 + 1 = 4.33 gives 4.
    const double n = std::trunc(length / spacing + 1.0);
    if (!std::isfinite(n)) return 0;
    return n < 2.0 ? 2 : To_Count(n);
}

int Count_Bar_Gaps(double width, double cover, double clearDistance, double d) {
    // The distance between the outer bars' axes. Width 0.30, cover 0.03, d and clear distance 0.02
    // leave 0.22 / 0.04 = 5.5, so 5 gaps.
    const double free = width - d - 2.0 * cover;
    const double pitch = clearDistance + d;
    if (pitch > free || !(pitch > 0.0)) return 0;
    return To_Count(std::trunc(free / pitch));
}

double Get_Chord_Spacing(int n, double r) { return n >= 1 ? 2.0 * r * std::sin(kPi / n) : kNoSpacing; }

double Get_Spacing_Of_Count(int n, double length) { return n >= 2 ? length / (n - 1) : kNoSpacing; }

int Count_Bars_On_Circle(double spacing, double r) {
    if (!(spacing > 0.0) || !(r > 0.0) || spacing > 2.0 * r) return 0;
    // Inverts the chord formula; a spacing of 2r gives asin(1) and so 2 bars. Anything larger
    // would leave the domain of asin.
    return To_Count(std::trunc(kPi / std::asin(spacing / (2.0 * r))));
}

double Compute_Bar_Area_Rows(const double counts[kCalculatorRows], double rowAreas[kCalculatorRows]) {
    double total = 0.0;
    for (int i = 0; i < kCalculatorRows; ++i) {
        const double n = counts ? std::trunc(counts[i]) : 0.0;
        const double d = kDiameters[i];
        // Rounding each row to 0.01 cm² before adding makes the displayed rows sum to the
        // displayed total.
        const double area = Round_to_Decimals(d * d * n * kPi / 4.0, 6);
        if (rowAreas) rowAreas[i] = area;
        total += area;
    }
    return total;
}

const char *Get_Bar_Area_Row_Label(int row) {
    static const char *const kLabels[kCalculatorRows] = {
        "î  6 ="_cp, "î  8 ="_cp, "î 10 ="_cp, "î 12 ="_cp, "î 14 ="_cp,
        "î 16 ="_cp, "î 20 ="_cp, "î 25 ="_cp, "î 28 ="_cp,
    };
    return row >= 0 && row < kCalculatorRows ? kLabels[row] : "";
}

void Format_Bar_Area_Cm2(double areaM2, char *buffer, int size) {
    if (!buffer || size <= 0) return;
    std::snprintf(buffer, static_cast<std::size_t>(size), "%6.2f cm²"_cp, areaM2 * 10000.0);
}
