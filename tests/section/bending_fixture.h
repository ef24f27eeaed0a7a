// Sections of the bending tests in kernel units, filled by hand so that every
// value the hand calculations use is visible: C30/37 with alpha_cc 0.85
// (f_cd = 0.85*30/1.5 = 17 N/mm2), parabola-rectangle law (eps_c2 -2 per
// mille, eps_cu2 -3.5, n = 2); B500 with f_yd = 500/1.15, the rising top
// branch to k*f_yd = 525/1.15 at eps_ud = 25 per mille, E_s = 200000 N/mm2.
#pragma once

#include "section/section_model.h"

#include <cmath>

namespace kvo::test {

inline constexpr double kFcd = 17000.0;         // kN/m2
inline constexpr double kFyd = 500000.0 / 1.15; // kN/m2
inline constexpr double kFtd = 525000.0 / 1.15; // kN/m2
inline constexpr double kEs = 2.0e8;            // kN/m2
inline constexpr double kEpsYd = kFyd / kEs;    // 2.174 per mille
inline constexpr double kEpsUd = 0.025;

inline SteelLaw B500_Law() {
    SteelLaw law{};
    law.fy = law.fyC = kFyd;
    law.k = law.kC = 1.05;
    law.epsU = law.epsUC = kEpsUd;
    law.epsXiLimit = kEpsYd;
    law.Es = law.EsC = kEs;
    return law;
}

// Stress of the bilinear B500 law with its rising branch (kN/m2), |eps| >= 0.
inline double B500_Stress(double eps) {
    const double e = std::fabs(eps);
    const double s = e <= kEpsYd ? e * kEs : kFyd + (kFtd - kFyd) * (e - kEpsYd) / (kEpsUd - kEpsYd);
    return eps < 0.0 ? -s : s;
}

// b x h rectangle, layers at d1 from both edges, reference axis at h/2, no
// own layers.
inline CrossSection Rectangle_Section(double b, double h, double d1) {
    CrossSection s{};
    Init_Section_Defaults(&s);
    s.stripCount = 1;
    s.height = h;
    s.stripTop[0] = 0.0;
    s.stripBottom[0] = h;
    s.widthTop[0] = s.widthBottom[0] = s.widthBase[0] = b;
    s.widthSlope[0] = 0.0;
    s.referenceDepth = h / 2.0;
    s.topLayerDepth = d1;
    s.bottomLayerDepth = h - d1;
    s.concrete.fc = kFcd;
    for (SteelLaw &law : s.steel)
        law = B500_Law();
    s.layerCount = 0;
    return s;
}

// Parabola-rectangle stress block of a rectangular compression zone with the
// edge strain ec (per mille, magnitude): fullness alpha_R and the depth of
// its resultant k_a (as fractions of x).
inline void Stress_Block(double ec, double *alphaR, double *ka) {
    if (ec <= 2.0) {
        *alphaR = ec / 2.0 - ec * ec / 12.0;
        *ka = (8.0 - ec) / (4.0 * (6.0 - ec));
    } else {
        *alphaR = 1.0 - 2.0 / (3.0 * ec);
        *ka = (ec * (3.0 * ec - 4.0) + 2.0) / (2.0 * ec * (3.0 * ec - 2.0));
    }
}

} // namespace kvo::test
