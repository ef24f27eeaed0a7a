// The section of the section benchmarks: a corbel tie section of 30 x 50 cm,
// C30/37 (f_cd 17 N/mm2), B500 (f_yd 500/1.15, rising to 525/1.15 at 25 per
// mille), layers 5 cm from both edges.
#pragma once

#include "section/section_model.h"

inline CrossSection Bench_Corbel_Section() {
    CrossSection s{};
    Init_Section_Defaults(&s);
    s.height = 0.5;
    s.stripBottom[0] = 0.5;
    s.widthTop[0] = s.widthBottom[0] = s.widthBase[0] = 0.3;
    s.referenceDepth = 0.25;
    s.topLayerDepth = 0.05;
    s.bottomLayerDepth = 0.45;
    s.concrete.fc = 17000.0;
    for (SteelLaw &law : s.steel) {
        law.fy = law.fyC = 500000.0 / 1.15;
        law.k = law.kC = 1.05;
        law.epsU = law.epsUC = 0.025;
        law.epsXiLimit = 500000.0 / 1.15 / 2e8;
        law.Es = law.EsC = 2e8;
    }
    return s;
}
