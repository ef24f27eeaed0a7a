// The one conversion between the units of length that the engines and their
// records mix: the engines reckon in m, the records, bar spacings and areas
// per length in cm.
#pragma once

inline constexpr double kCentimetresPerMetre = 100.0;

inline constexpr double Metres_To_Cm(double m) { return m * kCentimetresPerMetre; }
