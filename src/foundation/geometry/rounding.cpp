/*
 * Rounds, divides and interpolates doubles with fixed tolerances, and answers 1e100 or -1e100
 * where no usable number results, so callers have to test for these values. Round_to_Decimals also
 * decides when the guarded division treats a divisor as zero. The two-way table lookup runs the
 * column lookup on two neighbouring columns and interpolates between the results. Nothing is kept
 * between calls, so their order does not matter.
 */
#include "foundation/geometry/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double kPowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
constexpr double kTolerance = 0.00001;
}  // namespace

double Round_to_Decimals(double x, int n) {
    if (n < 0) n = 0;
    if (n <= 13) {
        const double p = kPowersOfTen[n];
        return std::floor(x * p + 0.5) / p;
    }
    // The long form: the tiny lift decides exact halves upward in the text.
    const double s = x + std::pow(10.0, -(n + 6));
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", n);
    char text[200];
    int len = std::snprintf(text, sizeof text, format, s);
    // A text that does not fit leaves x unrounded: 1e200 with 14 decimals needs more than 200
    // characters.
    if (len < 0 || len >= static_cast<int>(sizeof text)) return x;
    return std::strtod(text, nullptr);
}

int Round_Coordinate(double x) {
    const double sign = x >= 0 ? 1.0 : -1.0;
    // The sign is taken off first so that both sides round alike: 2.45 becomes 3.0056 and gives 3,
    // -2.45 gives -3, while 2.44 becomes 2.9956 and gives 2.
    return static_cast<int>(sign * std::trunc(std::fabs(x) + 0.5555555555555556));
}

double Snap_to_Unit(double x) {
    if (std::fabs(x) < 0.001) return 0.0;
    if (std::fabs(x - 1.0) < 0.001) return 1.0;
    if (std::fabs(x + 1.0) < 0.001) return -1.0;
    return x;
}

double Raise_Power_Safe(double base, double exponent) {
    if (base <= 0) return 0.0;
    if (exponent == 2.0) return base * base;
    return std::pow(base, exponent);
}

double Divide_Guarded_Rounded(double a, double b, int n) {
    // With n = 10 a divisor of 4e-11 rounds to 0 and gives a sentinel, while 6e-11 still divides.
    // The sentinel takes its sign from a alone, and 0 / 0 gives 1e100.
    if (Round_to_Decimals(std::fabs(b), n) > 0) return a / b;
    return a >= 0 ? kInfinite : kNegativeInfinite;
}

double Divide_Guarded(double a, double b) { return Divide_Guarded_Rounded(a, b, 10); }

double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int keyColumn,
                                int valueColumn, int extrapolate) {
    // A single row has nothing to interpolate, so its value holds for any x.
    if (!table || rows < 2) return rows == 1 && table ? table[valueColumn] : kNegativeInfinite;
    auto K = [&](int i) { return table[i * stride + keyColumn]; };
    auto V = [&](int i) { return table[i * stride + valueColumn]; };
    const bool ascending = K(rows - 1) > K(0);

    // The last pair of rows is preset for an x beyond the last key; an x before the first key
    // stops at row 1 and so uses the first pair.
    int u = rows - 1;
    for (int i = 1; i < rows; ++i)
        if (ascending ? x <= K(i) : x >= K(i)) {
            u = i;
            break;
        }
    int l = u - 1;

    // Setting both rows to the same end makes the value difference 0, so the end value is returned
    // below. With keys 10, 20 and values 100, 200, x = 25 gives 200 here and 250 when
    // extrapolating.
    if (!extrapolate) {
        if (ascending) {
            if (x > K(rows - 1) + kTolerance) l = u = rows - 1;
            else if (x < K(0) - kTolerance) l = u = 0;
        } else {
            if (x < K(rows - 1) - kTolerance) l = u = rows - 1;
            else if (x > K(0) + kTolerance) l = u = 0;
        }
    }

    const double y0 = V(l), y1 = V(u);
    if (std::fabs(y0 - y1) < kTolerance) return y0;
    // Equal keys with different values would divide by 0; they fall through to a sentinel instead.
    if (K(l) != K(u)) return y0 + (y1 - y0) / (K(u) - K(l)) * (x - K(l));
    return x >= 0 ? kInfinite : kNegativeInfinite;
}

double Interpolate_Table_2D(const double* table, int rows, int columns, double rowKey, double columnKey,
                            int extrapolate) {
    if (!table || rows < 2 || columns < 2) return kNegativeInfinite;
    // The first row holds the column keys at positions 1 to columns, and column 0 of the later
    // rows holds the row keys. rows counts only the data rows, so the table has (rows + 1) *
    // (columns + 1) values.
    const int width = columns + 1;
    auto H = [&](int j) { return table[j]; };
    const bool descending = H(1) > H(2);

    // Picks the left column of the pair around columnKey. For keys 1, 2, 3, 4 and columnKey 2.5
    // the loop stops at j = 2, giving columns 2 and 3.
    int h = 1;
    if (columns > 2 && (descending ? columnKey < H(2) : columnKey > H(2))) {
        h = columns - 1;
        for (int j = 2; j <= columns - 1; ++j)
            if (descending ? columnKey >= H(j + 1) : columnKey <= H(j + 1)) {
                h = j;
                break;
            }
    }
    int m = h + 1;

    if (!extrapolate) {
        if (descending) {
            if (columnKey < H(columns) - kTolerance) h = m = columns;
            else if (columnKey > H(1) + kTolerance) h = m = 1;
        } else {
            if (columnKey > H(columns) + kTolerance) h = m = columns;
            else if (columnKey < H(1) - kTolerance) h = m = 1;
        }
    }

    const double* data = table + width;
    const double r1 = Interpolate_Table_Column(data, rows, width, rowKey, 0, h, extrapolate);
    const double r2 = Interpolate_Table_Column(data, rows, width, rowKey, 0, m, extrapolate);
    if (std::fabs(r1 - r2) < kTolerance) return r1;
    if (H(h) != H(m)) return r1 + (r2 - r1) / (H(m) - H(h)) * (columnKey - H(h));
    return columnKey >= 0 ? kInfinite : kNegativeInfinite;
}

int Count_Decimal_Digits(int n) {
    double v = n;
    int count = 0;
    // The body runs before the test, so 0 counts as one digit.
    do {
        v *= 0.1;
        ++count;
    } while (!(std::floor((v - 1) * 1e8 + 0.5) < 0));
    return count;
}

double Get_Max_Of_Array(int n, const double* values) {
    double best = kNegativeInfinite;
    for (int i = 0; i < n; ++i)
        if (values[i] > best) best = values[i];
    return best;
}

double Get_Min_Of_Array(int n, const double* values) {
    double best = kInfinite;
    for (int i = 0; i < n; ++i)
        if (values[i] < best) best = values[i];
    return best;
}

int Get_Max_Index_Of_Array(int n, const double* values) {
    double best = kNegativeInfinite;
    // Stays -1 for an empty array, or when no value exceeds the starting sentinel; NaN never wins
    // a comparison.
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (values[i] > best) best = values[i], index = i;
    return index;
}

int Get_Min_Index_Of_Array(int n, const double* values) {
    double best = kInfinite;
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (values[i] < best) best = values[i], index = i;
    return index;
}

double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance) {
    double fa = f(a);
    const double fb = f(b);
    // The ends must have values of strictly opposite sign, and a must lie below b for the interval
    // width to mean anything.
    if (fa * fb >= 0) return kNegativeInfinite;
    if (b - a <= tolerance) return (a + b) / 2;
    // The step limit ends the search even when the tolerance is finer than neighbouring doubles
    // can get.
    for (int step = 1; step <= 100; ++step) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if (fm == 0) return m;
        // The half with the sign change is kept, and fa moves along with a so that it remains the
        // value at the left end.
        if (fa * fm < 0) b = m;
        else a = m, fa = fm;
        if (!(b - a > tolerance)) break;
    }
    return (a + b) / 2;
}

int Round_Half_Away_To_Int(double x) {
    // The negated comparison also catches NaN, which must not reach the conversion.
    if (!(x > -2147483648.0)) return -2147483647 - 1;
    if (!(x < 2147483647.0)) return 2147483647;
    return static_cast<int>(std::lround(x));
}
