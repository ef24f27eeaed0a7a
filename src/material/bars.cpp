// Bar table and rounding of the reinforcement unit.
#include "material/bars.h"

#include <cmath>
#include <cstdio>

#include "foundation/geometry/transform.h"

namespace {

// Looks up bar diameters by index or from the caller's value in mm, and rounds report values with
// the shared offset. Both tables must list the same bars in the same order. Rounding works on the
// magnitude and then restores the sign.
constexpr int kDiameterMm[kBarTableCount] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};
constexpr double kDiameterCm[kBarTableCount] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8, 3.2};

double Sign_Of(double x) { return x < 0.0 ? -1.0 : 1.0; }

} // namespace

int Get_Bar_Diameter_Mm(int index, double userValue) {
    if (index >= 0 && index < kBarTableCount) return kDiameterMm[index];
    // A user value up to 0.01 counts as missing and gives 0. Here 25.5 becomes 26, while the cm
    // variant keeps 2.55.
    if (index == kBarUserDefined && userValue > 0.01)
        return static_cast<int>(std::fabs(userValue) + kRoundingOffset);
    return 0;
}

double Get_Bar_Diameter_Cm(int index, double userValue) {
    if (index >= 0 && index < kBarTableCount) return kDiameterCm[index];
    if (index == kBarUserDefined && userValue > 0.01) return 0.1 * userValue;
    return 0.0;
}

const char *Format_Bar_Diameter(int index, double userValue) {
    static char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", Get_Bar_Diameter_Mm(index, userValue));
    return buffer;
}

double Get_Circle_Area(double d) { return kQuarterPi * d * d; }

double Round_to_Integer(double x) { return Sign_Of(x) * std::trunc(std::fabs(x) + kRoundingOffset); }

double Round_to_Tenth(double x) {
    return Sign_Of(x) * std::trunc(10.0 * std::fabs(x) + kRoundingOffset) * 0.1;
}

double Round_to_Half(double x) {
    // The value in rounded tenths: 2.34 gives 23, whose last digit 3 yields 2.5; 2.8 gives 28 and
    // goes on to 3.
    const double i = std::trunc(10.0 * std::fabs(x) + kRoundingOffset);
    const double lastDigit = std::fmod(i, 10.0);
    if (lastDigit >= 3.0 && lastDigit <= 7.0) return Sign_Of(x) * (std::floor(i / 10.0) + 0.5);
    return Sign_Of(x) * std::trunc(std::fabs(x) + kRoundingOffset);
}
