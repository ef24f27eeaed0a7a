// section_model: the reinforced-concrete cross-section of the section kernel.
//
// Owns the records CrossSection, ConcreteLaw and SteelLaw, their defaults and
// the builders (component dimensions in cm plus a material set; circles; T
// sections) and the centroid of the strips. Kernel units everywhere: m, kN,
// kNm, kN/m2, plain strains; compression negative; depths z measured downward
// from the top edge. The laws are evaluated in section_laws, never here.
#pragma once

struct MaterialSet;

inline constexpr int kSectionMaxStrips = 64;
inline constexpr int kSectionMaxLayers = 50;
inline constexpr int kSectionMaxBars = 64;

struct ConcreteLaw {
    double fc;              // design compressive strength, positive
    double epsCu;           // ultimate compressive strain, negative
    double epsC2;           // strain at which the curve reaches fc, negative
    double exponent;        // parabola exponent n, or k of the nonlinear law
    double fct;             // tensile strength; 0 = no tension
    double epsTensionLimit; // beyond it the tensile stress is 0
    double epsFct;          // tensile strain at which fct is reached
    double epsInitial;      // added to every strain before the law is read
    int kind;               // 1 nonlinear law, otherwise parabola-rectangle
};

struct SteelLaw {
    double fy;         // yield strength in tension
    double k;          // tensile strength / fy
    double epsU;       // tensile strain at k*fy
    double epsXiLimit; // steel strain at the limiting compression-zone depth
    double Es;         // modulus in tension
    double fyC;        // yield strength in compression (positive)
    double kC;
    double epsUC;
    double EsC;
    int netSection; // 1: the concrete stress at the bar is deducted
    int reserved;
};

struct CrossSection {
    int stripCount;
    double height;
    double stripTop[kSectionMaxStrips];
    double stripBottom[kSectionMaxStrips];
    double referenceDepth; // moments are taken about this depth
    double widthTop[kSectionMaxStrips];
    double widthBottom[kSectionMaxStrips];
    double widthSlope[kSectionMaxStrips]; // b(z) = widthBase + widthSlope * z
    double widthBase[kSectionMaxStrips];
    double topLayerDepth;
    double bottomLayerDepth;
    double outerRingRadius;
    double innerRingRadius;
    ConcreteLaw concrete;
    SteelLaw steel[4];   // 0 upper bar of a pair, 1 lower bar, 2 general bars, 3 own layers
    double designParam1; // minimum reinforcement ratio in percent of the strip area
    double designParam2;
    double designParam3;
    double designParam4;
    int layerCount;
    double layerArea[kSectionMaxLayers];
    double layerDepth[kSectionMaxLayers];
    int designFlags;
    // R - r of the circle generator for this section (0 for every other
    // shape); the tension resultant of a bending design is measured from it.
    double circleRadiusIncrease;
};

void Init_Section_Defaults(CrossSection *section);
// Shapes 0 rectangle, 1 T, 2 I, 3 circle; lengths in cm. 1 built, 0 unknown
// shape (the section is left untouched).
int Build_Section_From_Component(CrossSection *section, int shape, double h, double bw, double t1, double b1,
                                 double t2, double b2, double dTop, double dBottom, double zRef,
                                 const MaterialSet *set);
// 64 strips of a full (ri <= 0) or hollow circle; radii in m. Returns 1.
int Build_Circular_Strips(CrossSection *section, double r, double ri);
void Build_T_Section(CrossSection *section, double h, double tf, double bf, double bw);
double Get_Strip_Centroid_Depth(const CrossSection *section);
// The section turned upside down (every depth z becomes height - z; the two
// design layers and their laws steel[0] and steel[1] exchanged), so that a
// negative moment becomes a positive one.
void Turn_Section_Upside_Down(const CrossSection *section, CrossSection *flipped);
