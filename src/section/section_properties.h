// section_properties: the gross (uncracked, unreinforced) concrete section of
// the simple shapes of the shear design and the fatigue check: area, centroid
// and second moments, the normal stress of one fibre and the extreme
// principal stresses of state I under N, M and V. Pure functions, no state.
//
// Shapes: 0 rectangle (a = h, b = width), 1 T with the flange on top (a = h,
// b = b_w, c = h_f, d = b_f), 2 I (as T, e = h_f2, f = b_f2 at the bottom),
// 3 circular ring (properties: a = outer and c = inner radius; the shear
// stress of the state-I walk: a = outer and b = inner diameter), 4 no section.
// Depths are measured downward from the top edge.
#pragma once

inline constexpr int kSectionShapeRectangle = 0;
inline constexpr int kSectionShapeT = 1;
inline constexpr int kSectionShapeI = 2;
inline constexpr int kSectionShapeRing = 3;
inline constexpr int kSectionShapeNone = 4;

// All five outputs are set (0 first). 0 for shape 4, 1 otherwise (an unknown
// code or a section without positive area leaves the zeros).
int Get_Section_Properties(int shape, double a, double b, double c, double d, double e, double f,
                           double *area, double *secondMomentY, double *centroidDepth, double *secondMomentZ,
                           double *productMoment);

// Stress (N/mm2) at fibreDepth below the top edge and lateralOrdinate beside
// the vertical axis; N in kN, moments in kNm, lengths in cm. 0 for shape 4
// and for a section without area (stress 0), else 1.
int Get_Fibre_Stress(int shape, double a, double b, double c, double d, double e, double f, double axialForce,
                     double momentY, double momentZ, double lateralOrdinate, double fibreDepth,
                     double *stress);

// Extremes over 11 fibres from the top to the bottom edge (N/mm2). All four
// start at 0. 0 when the shape has no properties, else 1.
int Get_State_I_Stresses(int shape, double a, double b, double c, double d, double e, double f,
                         double axialForce, double moment, double shearForce, double *maxTension,
                         double *minCompression, double *maxShear, double *maxStressSum);

// Get_State_I_Stresses with e = f = 0 and |V|; the four doubles after d are
// not read. 1 when the section has no properties, else 0.
int Get_Principal_Stress_Extremes(int shape, double a, double b, double c, double d, double unused1,
                                  double unused2, double unused3, double unused4, double axialForce,
                                  double moment, double shearForce, double *maxTension, double *maxStressSum,
                                  double *maxShear, double *minCompression);
