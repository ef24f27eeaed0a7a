// Cross-section records: defaults, builders from component dimensions and
// material sets, circles, T sections and the centroid of the strips.
#include "section/section_model.h"

#include "material/stbmat.h"

#include "foundation/geometry/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Fills a caller's CrossSection with strips, reinforcement depths and material laws. The component
// builder converts its lengths to metres, lays out the strips or hands a circle to the circle
// generator, and then reads the laws from the material set. The circle and T builders write
// geometry and leave the laws alone, and the component builder does the same without a usable
// material set, so the defaults must be set first wherever the laws may stay unfilled. The
// centroid and the turning routine work on the finished strips, which run from the top edge
// downward.
void Set_Default_Steel_Law(SteelLaw *law) {
    law->fy = 500000.0;
    law->k = 1.0;
    law->epsU = 0.005;
    law->epsXiLimit = 0.003;
    law->Es = 210000000.0;
    law->fyC = 500000.0;
    law->kC = 1.0;
    law->epsUC = 0.005;
    law->EsC = 210000000.0;
    law->netSection = 0;
    law->reserved = 0;
}

// The width law has slope 0 here, so its base equals the width. Edge widths and law describe the
// same strip twice and have to be set together.
void Set_Constant_Strip(CrossSection *section, int i, double top, double bottom, double width) {
    section->stripTop[i] = top;
    section->stripBottom[i] = bottom;
    section->widthTop[i] = width;
    section->widthBottom[i] = width;
    section->widthBase[i] = width;
    section->widthSlope[i] = 0.0;
}

// Both branches of a steel law from one entry of the material set (N/mm2 and
// per mille there, kN/m2 and plain strains here).
void Fill_Steel_Law(SteelLaw *law, const SteelEntry *entry, int netSection) {
    // The entry's fyd must not be 0, because the ratio k is formed by dividing by it: fyd 435 and
    // ftd 456.75 give fy 435000 and k 1.05. Tension and compression branches receive equal values.
    law->fy = law->fyC = entry->fyd * 1000.0;
    law->k = law->kC = entry->ftd / entry->fyd;
    law->epsU = law->epsUC = entry->epsUk * 0.001;
    law->Es = law->EsC = entry->es * 1000.0;
    law->epsXiLimit = entry->epsLimit * 0.001;
    law->netSection = netSection;
}

void Fill_Concrete_Law(ConcreteLaw *law, const ConcreteEntry *entry) {
    law->fc = entry->fcd * 1000.0;
    law->epsCu = entry->epsCu2 * 0.001;
    law->epsC2 = entry->epsC2 * 0.001;
    law->epsInitial = entry->initialStrain * 0.001;
    law->exponent = entry->exponent;
    // Only lawKind 1 selects the nonlinear law; every other code falls back to parabola-rectangle.
    law->kind = entry->lawKind == 1 ? 1 : 0;
    // Without a tensile strength the three tension fields keep what they held, which after
    // Init_Section_Defaults is 0, meaning no tension.
    if (entry->fctm > 0.001) {
        law->fct = entry->fctm * 1000.0;
        law->epsTensionLimit = entry->tensionLimitStrain * 0.001;
        law->epsFct = entry->fctStrain * 0.001;
    }
}

} // namespace

// Describes a slab strip 1 m wide and 0.2 m deep. Only strip 0 is written, so readers must stop at
// stripCount.
void Init_Section_Defaults(CrossSection *section) {
    section->stripCount = 1;
    section->height = 0.2;
    Set_Constant_Strip(section, 0, 0.0, 0.2, 1.0);
    section->referenceDepth = 0.1;
    // Both depths count from the top edge: the bottom layer at 0.16 lies 0.04 m above the lower
    // edge of the 0.2 m section.
    section->topLayerDepth = 0.03;
    section->bottomLayerDepth = 0.16;
    section->outerRingRadius = 0.0;
    section->innerRingRadius = 0.0;
    ConcreteLaw &c = section->concrete;
    c.fc = 17500.0;
    c.epsCu = -0.0035;
    c.epsC2 = -0.002;
    c.exponent = 2.0;
    c.fct = c.epsTensionLimit = c.epsFct = c.epsInitial = 0.0;
    c.kind = 0;
    for (SteelLaw &law : section->steel)
        Set_Default_Steel_Law(&law);
    section->designParam1 = 0.0;
    section->designParam2 = 100.0;
    section->designParam3 = 0.0;
    section->designParam4 = 0.0;
    section->layerCount = 0;
    for (int i = 0; i < kSectionMaxLayers; ++i)
        section->layerArea[i] = section->layerDepth[i] = 0.0;
    section->designFlags = 0;
    section->circleRadiusIncrease = 0.0;
}

int Build_Section_From_Component(CrossSection *section, int shape, double h, double bw, double t1, double b1,
                                 double t2, double b2, double dTop, double dBottom, double zRef,
                                 const MaterialSet *set) {
    // The shape is tested before the first write, which is what keeps the section untouched on a
    // refusal.
    if (shape < 0 || shape > 3) return 0;
    // The parameters are local copies, so from here on every length is in metres, including those
    // passed to the circle generator.
    h *= 0.01, bw *= 0.01, t1 *= 0.01, b1 *= 0.01, t2 *= 0.01, b2 *= 0.01;
    dTop *= 0.01, dBottom *= 0.01, zRef *= 0.01;
    // For a circle h is the outer and t1 the inner radius. The bars lie on rings measured from
    // these radii: h 50 cm and dBottom 5 cm give an outer ring of 0.45 m. Height and reference
    // depth come from the generator, and zRef is not used.
    if (shape == 3) {
        Build_Circular_Strips(section, h, t1);
        section->topLayerDepth = 0.0;
        section->bottomLayerDepth = 0.0;
        section->outerRingRadius = h - dBottom;
        section->innerRingRadius = t1 + dTop;
    } else {
        if (shape == 0) {
            section->stripCount = 1;
            Set_Constant_Strip(section, 0, 0.0, h, bw);
        } else if (shape == 1) {
            section->stripCount = 2;
            Set_Constant_Strip(section, 0, 0.0, t1, b1);
            Set_Constant_Strip(section, 1, t1, h, bw);
        } else {
            // Neighbouring strips share their edge depth, so no gap or overlap arises. With h 0.8,
            // t1 0.15 and t2 0.2 the strips are 0 to 0.15, 0.15 to 0.6 and 0.6 to 0.8.
            section->stripCount = 3;
            Set_Constant_Strip(section, 0, 0.0, t1, b1);
            Set_Constant_Strip(section, 1, t1, h - t2, bw);
            Set_Constant_Strip(section, 2, h - t2, h, b2);
        }
        section->height = h;
        section->referenceDepth = zRef;
        section->topLayerDepth = dTop;
        section->bottomLayerDepth = h - dBottom;
        section->outerRingRadius = 0.0;
        section->innerRingRadius = 0.0;
        // Reset so that a record that held a circle before does not carry its radius increase into
        // another shape.
        section->circleRadiusIncrease = 0.0;
    }
    section->designParam1 = 0.0;
    section->designParam2 = 100.0;
    section->designParam3 = shape == 3 ? -1.0 : 0.0;
    section->designParam4 = 0.0;
    section->layerCount = 2;
    section->layerArea[0] = section->layerArea[1] = 0.0;
    // Layer 0 is the bottom layer and layer 1 the top one; both start without area. For a circle
    // both depths are 0.
    section->layerDepth[0] = section->bottomLayerDepth;
    section->layerDepth[1] = section->topLayerDepth;
    section->designFlags = 0;

    if (set != nullptr && set->concretes != nullptr && set->concreteCount > 0)
        Fill_Concrete_Law(&section->concrete, &set->concretes[0]);
    if (set != nullptr && set->steels != nullptr && set->steelCount > 0) {
        // The first steel entry serves steel[1] to steel[3], the second the upper bar steel[0].
        // With a single entry all four laws are equal.
        const SteelEntry *tension = &set->steels[0];
        const SteelEntry *compression = set->steelCount > 1 ? &set->steels[1] : tension;
        Fill_Steel_Law(&section->steel[0], compression, set->netSection);
        for (int i = 1; i < 4; ++i)
            Fill_Steel_Law(&section->steel[i], tension, set->netSection);
    }
    return 1;
}

int Build_Circular_Strips(CrossSection *section, double r, double ri) {
    // sqrt(pi / (64 sin(pi/64))): the 128-corner polygon of the strips then
    // has the area of the circle of radius r.
    const double enlargement = 1.0002008339103527;
    const double R = r * enlargement;
    const double Ri = ri * enlargement;
    section->circleRadiusIncrease = R - r;
    section->stripCount = 64;
    section->height = 2.0 * R;
    section->referenceDepth = R;
    double z[65];
    double w[65];
    // The 65 corners lie at equal angles of pi/64, so the strips are thin near the top and bottom
    // edges, where the width changes fastest, and thickest at mid-height.
    for (int j = 0; j <= 64; ++j) {
        const double phi = j * 0.04908738521234052;
        z[j] = R * (1.0 - std::cos(phi));
        w[j] = 2.0 * R * std::sin(phi);
        // Inside the hole the chord of the inner circle is deducted. The strict bounds keep u
        // between -1 and 1 and the root real. With R 0.5 and Ri 0.3 the width at z 0.5 is 1.0 -
        // 0.6 = 0.4.
        if (j < 64 && Ri > 0.0 && R - Ri < z[j] && z[j] < R + Ri) {
            const double u = (R - z[j]) / Ri;
            w[j] -= 2.0 * Ri * std::sqrt(1.0 - u * u);
        }
    }
    for (int i = 0; i < 64; ++i) {
        section->stripTop[i] = z[i];
        section->stripBottom[i] = z[i + 1];
        section->widthTop[i] = w[i];
        section->widthBottom[i] = w[i + 1];
        const double dz = z[i + 1] - z[i];
        if (dz != 0.0) {
            // widthBase is the width line extended to z = 0, not the width at the strip's top. A
            // strip from 0.1 to 0.2 widening from 0.4 to 0.6 has slope 2 and base 0.2.
            section->widthSlope[i] = (w[i + 1] - w[i]) / dz;
            section->widthBase[i] = w[i] - section->widthSlope[i] * z[i];
        } else {
            section->widthSlope[i] = 0.0;
            // A strip without thickness has no slope. Equal edge widths give a constant law;
            // unequal ones get a huge base value instead of a division by zero.
            section->widthBase[i] = w[i] == w[i + 1] ? w[i] : 1e100;
        }
    }
    return 1;
}

void Build_T_Section(CrossSection *section, double h, double tf, double bf, double bw) {
    section->height = h;
    section->stripCount = 2;
    Set_Constant_Strip(section, 0, 0.0, tf, bf);
    Set_Constant_Strip(section, 1, tf, h, bw);
    const double af = tf * bf;
    const double aw = bw * (h - tf);
    // The reference depth is the centroid of flange and web, or 0 without area. With h 0.6, tf
    // 0.2, bf 1.0 and bw 0.3 it is (0.12 * 0.4 + 0.2 * 0.1) / 0.32 = 0.2125.
    section->referenceDepth = af + aw > 0.0 ? (aw * (tf + (h - tf) / 2.0) + af * tf / 2.0) / (af + aw) : 0.0;
}

double Get_Strip_Centroid_Depth(const CrossSection *section) {
    double area = 0.0;
    double moment = 0.0;
    for (int i = 0; i < section->stripCount && i < kSectionMaxStrips; ++i) {
        const double d = section->stripBottom[i] - section->stripTop[i];
        const double a = section->widthTop[i];
        const double b = section->widthBottom[i];
        const double A = (a + b) * d / 2.0;
        // Skipping an empty strip also avoids dividing by a + b = 0 in the trapezoid's centroid
        // below. For a 0, b 0.6 and d 0.3 that centroid lies 0.2 under the strip's top.
        if (A == 0.0) continue;
        area += A;
        moment += A * (section->stripTop[i] + d * (a + 2.0 * b) / (3.0 * (a + b)));
    }
    return area > 0.0 ? moment / area : 0.0;
}

namespace {

// Top and bottom edges change places, and so do their widths. The width law is formed anew because
// its slope changes sign and its base refers to the new top edge. With height 0.6 a strip from 0
// to 0.2 becomes 0.4 to 0.6.
void Mirror_Strip(const CrossSection *s, int from, CrossSection *f, int to) {
    const double h = s->height;
    f->stripTop[to] = h - s->stripBottom[from];
    f->stripBottom[to] = h - s->stripTop[from];
    f->widthTop[to] = s->widthBottom[from];
    f->widthBottom[to] = s->widthTop[from];
    const double dz = f->stripBottom[to] - f->stripTop[to];
    if (dz != 0.0) {
        f->widthSlope[to] = (f->widthBottom[to] - f->widthTop[to]) / dz;
        f->widthBase[to] = f->widthTop[to] - f->widthSlope[to] * f->stripTop[to];
    } else {
        f->widthSlope[to] = 0.0;
        f->widthBase[to] = f->widthTop[to] == f->widthBottom[to] ? f->widthTop[to] : kInfinite;
    }
}

} // namespace

// The two pointers must name different records: the source is still read after the target has been
// written.
void Turn_Section_Upside_Down(const CrossSection *s, CrossSection *f) {
    *f = *s;
    const double h = s->height;
    const int n = std::clamp(s->stripCount, 0, kSectionMaxStrips);
    // Taking the source strips in reverse keeps the target ordered from top to bottom.
    for (int i = 0; i < n; ++i)
        Mirror_Strip(s, n - 1 - i, f, i);
    f->referenceDepth = h - s->referenceDepth;
    // The layers swap roles as well as depths: with height 0.2, depths 0.03 and 0.16 become 0.04
    // and 0.17.
    f->topLayerDepth = h - s->bottomLayerDepth;
    f->bottomLayerDepth = h - s->topLayerDepth;
    f->steel[0] = s->steel[1];
    f->steel[1] = s->steel[0];
    // Own layers keep their index and area; only their depth is mirrored.
    for (int i = 0; i < s->layerCount && i < kSectionMaxLayers; ++i)
        f->layerDepth[i] = h - s->layerDepth[i];
}
