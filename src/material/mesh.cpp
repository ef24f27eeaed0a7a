// Welded meshes, provided bar areas and the effective flange width.
#include "material/mesh.h"

#include "foundation/geometry/transform.h"
#include "material/ctools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// One row of the table below. The getters reach a row through Find_Mesh, so a mesh index is
// nothing but the row's position in kMeshes.
struct Mesh {
    const char *name;
    double area; // cm2/m
    int barIndex;
    double spacing; // cm
    int bars;
    double weight; // kg
    double lengthValue;
};

// Standard meshes of 600 cm length, 230 cm width (Q636: 235 cm).
constexpr Mesh kMeshes[kMeshCount] = {
    {"Q188", 1.88, 0, 15, 16, 41.7, 20},  {"Q257", 2.57, 1, 15, 16, 56.8, 30},
    {"Q335", 3.35, 2, 15, 16, 74.3, 30},  {"Q424", 4.24, 3, 15, 16, 84.4, 40},
    {"Q524", 5.24, 4, 15, 16, 100.9, 40}, {"Q636", 6.36, 3, 10, 24, 132.0, 40},
    {"R188", 1.88, 0, 15, 16, 33.6, 20},  {"R257", 2.57, 1, 15, 16, 41.2, 20},
    {"R335", 3.35, 2, 15, 16, 50.2, 20},  {"R424", 4.24, 3, 15, 16, 67.2, 30},
    {"R524", 5.24, 4, 15, 16, 75.7, 30},
};
// Must stay the position of Q636 in kMeshes: Get_Mesh_Usable_Width picks the 235 cm width by this
// index.
constexpr int kQ636 = 5;
// The Q meshes fill rows 0 to 5 with rising areas. Select_Mesh_For_Area stops at this count and
// relies on that order for its first hit to be the smallest sufficient mesh.
constexpr int kQMeshCount = 6;

const Mesh *Find_Mesh(int index) { return index >= 0 && index < kMeshCount ? &kMeshes[index] : nullptr; }

// DIN 1045 (7.88), tables of 15.3: factor of a flange overhang by b/l0
// (rows) and hf/d (columns 0.15, 0.2, 0.3). Table 0: span kinds 0, 1, 4;
// table 1: span kinds 2, 3.
constexpr double kWidthRatios[9] = {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05};
constexpr double kDepthRatios[3] = {0.15, 0.2, 0.3};
constexpr double kOverhangFactors[2][3][9] = {
    {{0.2, 0.25, 0.33, 0.4, 0.49, 0.62, 0.78, 0.94, 1.0},
     {0.22, 0.27, 0.35, 0.42, 0.52, 0.64, 0.78, 0.94, 1.0},
     {0.33, 0.4, 0.5, 0.56, 0.63, 0.72, 0.83, 0.94, 1.0}},
    {{0.12, 0.14, 0.19, 0.23, 0.3, 0.38, 0.5, 0.74, 0.97},
     {0.13, 0.15, 0.2, 0.25, 0.3, 0.38, 0.5, 0.74, 0.97},
     {0.22, 0.25, 0.31, 0.36, 0.4, 0.47, 0.57, 0.74, 0.97}},
};

// Effective span l0 from the two spans by span kind; 0 for an unknown kind.
double Effective_Span(int norm, int kind, double spans) {
    const bool din88 = norm == 0;
    switch (kind) {
    case 0:
        return (din88 ? 0.8 : 0.85) * spans;
    case 1:
        return (din88 ? 0.6 : 0.7) * spans;
    case 2:
        return 1.5 * spans;
    case 3:
        return (din88 ? 0.2 : 0.15) * spans;
    case 4:
        return 1.0 * spans;
    default:
        // A zero span makes Get_Effective_Flange_Width fall back to the web width bw.
        return 0.0;
    }
}

// EN 1992-1-1, Eq. (5.7a) and (5.7b): b_eff,i = 0.2 b_i + 0.1 l0 <= 0.2 l0 and <= b_i.
double En_Overhang_Width(double b, double l0) { return std::min({0.2 * b + 0.1 * l0, b, 0.2 * l0}); }

// The overhang factor of the DIN 1045 (7.88) table, linear in b/l0 within
// its grid interval and linear in hf/d between two columns (extended beyond).
double Din_Overhang_Factor(int kind, double b, double l0, double depthRatio) {
    const auto &table = kOverhangFactors[kind == 2 || kind == 3 ? 1 : 0];
    // The clamp keeps b/l0 inside the grid, so width ratios are never extrapolated. The division
    // needs l0 above zero, which the caller has checked.
    const double ratio = std::clamp(b / l0, 0.05, 1.0);
    // The ratios fall from row to row, so the first grid value below the ratio closes the
    // interval. For 0.45 that is 0.4 at i = 4, giving row 3 and the interval 0.5 to 0.4. Row 7,
    // the interval 0.1 to 0.05, remains when no value matches.
    int row = 7;
    for (int i = 1; i < 8; ++i)
        if (ratio > kWidthRatios[i]) {
            row = i - 1;
            break;
        }
    // Two neighbouring depth columns are blended. With kind 0, b/l0 = 0.5 and hf/d = 0.25, columns
    // 1 and 2 give 0.42 and 0.56, and the factor halfway between them is 0.49.
    const int column = depthRatio < 0.2 ? 0 : 1;
    double y[2];
    for (int k = 0; k < 2; ++k)
        Interpolate_Linear_Checked(kWidthRatios[row], table[column + k][row], kWidthRatios[row + 1],
                                   table[column + k][row + 1], ratio, &y[k]);
    double factor = 0.0;
    Interpolate_Linear_Checked(kDepthRatios[column], y[0], kDepthRatios[column + 1], y[1], depthRatio,
                               &factor);
    return factor;
}

} // namespace

double Get_Mesh_Area(int index) { return Find_Mesh(index) ? Find_Mesh(index)->area : 0.0; }
double Get_Mesh_Bar_Spacing(int index) { return Find_Mesh(index) ? Find_Mesh(index)->spacing : 0.0; }
double Get_Mesh_Weight(int index) { return Find_Mesh(index) ? Find_Mesh(index)->weight : 0.0; }
double Get_Mesh_Length_Parameter(int index) { return Find_Mesh(index) ? Find_Mesh(index)->lengthValue : 0.0; }
// The fallback is -1 because 0 is a valid bar index, used by Q188 and R188.
int Get_Mesh_Bar_Diameter_Index(int index) { return Find_Mesh(index) ? Find_Mesh(index)->barIndex : -1; }
int Get_Mesh_Bar_Count(int index) { return Find_Mesh(index) ? Find_Mesh(index)->bars : -1; }

double Get_Mesh_Usable_Width(int index) {
    if (index < 0) return 0.0;
    const double width = index >= kMeshCount ? 0.0 : (index == kQ636 ? 235.0 : 230.0);
    return width - 2.0 * 2.5;
}

double Get_Mesh_Length() { return kMeshLength; }

const char *Get_Mesh_Name(int index) {
    static char name[8];
    std::snprintf(name, sizeof name, "%s", Find_Mesh(index) ? Find_Mesh(index)->name : "  ??  ");
    return name;
}

double Select_Mesh_For_Area(int *index, double a, double b) {
    if (!index) return -1.0;
    // An index of zero or more is a plain lookup; a and b are then ignored.
    if (*index >= 0) return *index < kMeshCount ? kMeshes[*index].area : -1.0;
    const double x = std::max(a, b);
    if (x < -0.001) return -1.0;
    if (x < 0.001) {
        *index = 0;
        return 0.0;
    }
    // The comparison is strict: 3.0 cm2/m selects Q335, while exactly 3.35 moves on to Q424. R
    // meshes are not offered.
    for (int i = 0; i < kQMeshCount; ++i)
        if (x < kMeshes[i].area) {
            *index = i;
            return kMeshes[i].area;
        }
    *index = -1;
    return -1.0;
}

double Get_Area_For_Bar_Spacing(double *spacing, double d, double n, double required) {
    if (!spacing) return 0.0;
    // No conversion from mm2 to cm2 takes place here, unlike in Get_Area_For_Bar_Count, so d, the
    // spacing and required must share one length unit.
    const double area = n * kPi / 4.0 * d * d;
    if (*spacing > 0.001) return area / *spacing;
    if (*spacing >= -0.001) return 0.0;
    if (required < -0.001) return -1.0;
    if (required < 0.001) {
        *spacing = 0.0;
        return 0.0;
    }
    if (d <= 0.001) return -1.0;
    *spacing = std::trunc(area / required);
    // Truncating the spacing keeps the provided area at or above required: an area of 3.14 with
    // 0.5 required gives 6.28, cut to 6, and provides 0.52. If required exceeds the area, the
    // spacing becomes 0 and the division is skipped.
    return *spacing == 0.0 ? 0.0 : area / *spacing;
}

double Get_Area_For_Bar_Count(int *count, double d, double required) {
    if (!count) return 0.0;
    const double barArea = kPi / 400.0 * d * d; // cm2 of one bar of d mm
    if (*count > 0) {
        const double area = *count * barArea;
        // A difference below 0.05 cm2 counts as a match and returns required itself. Four bars of
        // 10 mm have 3.14 cm2: required 3.10 returns 3.10, but required 3.00 returns 3.14.
        return std::fabs(area - required) < 0.05 ? required : area;
    }
    if (*count == 0) return 0.0;
    if (required < -0.001) return -1.0;
    if (required < 0.001) {
        *count = 0;
        return 0.0;
    }
    if (d <= 0.001) return -1.0;
    // Adding 0.99 nearly rounds up, and the next line adds a bar where that falls short. For 10 mm
    // bars, 4 cm2 needs 5.09 bars and gives 6; a need of 5.005 gives 5 first and then 6. The limit
    // of 99 is applied before the cast, so a huge quotient cannot overflow the int.
    const int g = static_cast<int>(std::min(std::trunc(required / barArea + 0.99), 99.0));
    *count = g * barArea < required ? g + 1 : g;
    return *count * barArea;
}

double Get_Effective_Flange_Width(int norm, double bw, double l1, double l2, double l0, int kind, double b1,
                                  double b2, double hf, double d) {
    if (l1 < 0.001 && l2 < 0.001) return bw;
    // A span l0 passed by the caller takes precedence; the span kind then matters just for the DIN
    // table.
    if (l0 < 0.001) l0 = Effective_Span(norm, kind, l1 + l2);
    if (l0 < 0.001) return bw;
    // This test must precede the one for norm > 0, which would also catch code 3.
    if (norm == 3) return bw + std::min(b1, 0.1 * l0) + std::min(b2, 0.1 * l0);
    // For norm 4, bw = 30, l0 = 425 and overhangs of 100, each side gets min(62.5, 100, 85) =
    // 62.5, so the width is 155.
    if (norm > 0) return bw + En_Overhang_Width(b1, l0) + En_Overhang_Width(b2, l0);
    // Without an effective depth hf/d has no value: no overhang is counted.
    if (!(d > 0.001)) return bw;
    const double depthRatio = hf / d;
    return bw + b1 * Din_Overhang_Factor(kind, b1, l0, depthRatio) +
           b2 * Din_Overhang_Factor(kind, b2, l0, depthRatio);
}

int Classify_Span_Position(int flag, double x, double start, int startType, double end, int endType) {
    const double length = end - start;
    const double e = x - start;
    // Both limits are distances from start, like e. A span of 500 without the flag has its limits
    // at 100 and 400.
    const double lo = (flag ? 0.15 : 0.2) * length;
    const double hi = (flag ? 0.85 : 0.8) * length;
    // The order of these tests matters: the pair 1 and 1 is settled first, then a 0 at either end,
    // so the mixed pairs below need no further check for 0.
    if (startType == 1 && endType == 1) return 4;
    if (startType == 0 || endType == 0) return 2;
    if (startType == 1 && endType == 2) return e < hi ? 0 : -3;
    if (startType == 2 && endType == 1) return e > lo ? 0 : 3;
    // A position exactly on a limit belongs to the end zone. In the span of 500, 100 gives 3, 250
    // gives 1 and 400 gives -3.
    if (e <= lo) return 3;
    if (e >= hi) return -3;
    return 1;
}
