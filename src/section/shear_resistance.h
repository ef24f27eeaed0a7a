// shear_resistance: the design shear resistance V_Rd,c of a member without
// shear reinforcement (EN 1992-1-1 6.2.2(1), 11.6.1 for lightweight concrete,
// DIN 1045-1 10.3.3, ONORM B 4700), the minimum shear reinforcement ratio,
// the link area of a column and the torsion constants of a rectangle, with
// the formulas of 6.2.2 as small pure functions that the truss-model design
// shares. Reads the material set and its annex record; stores nothing.
#pragma once

struct MaterialSet;
struct AnnexRecordEC2;

// Flag word of Get_Shear_Resistance_VRdc: v_min governs.
inline constexpr int kVRdcMinimumGoverns = 0x10000;

// ---- EN 1992-1-1 6.2.2 formulas (d in mm, stresses in N/mm2) ----
// EN 1992-1-1, 6.2.2(1): k = 1 + sqrt(200/d) <= 2.0.
double Get_Shear_Size_Factor(double dMm);
// EN 1992-1-1, 6.2.2(1): rho_l = A_sl/(b_w d) within [0, 0.02].
double Get_Longitudinal_Ratio(double aslMm2, double bwMm, double dMm);
// EN 1992-1-1, Eq. (6.2a): C_Rd,c k (100 rho_l f_ck)^(1/3), cR = C_Rd,c (already over gamma_c).
double Get_Shear_Stress_VRdc(double cR, double k, double rhoL, double fck);
// EN 1992-1-1, Eq. (6.3N): v_min = coefficient/gamma_c k^(3/2) f_ck^(1/2) (coefficient 0.035 gamma_c).
double Get_Shear_Stress_Vmin(double coefficient, double gammaC, double k, double fck);
// DIN EN 1992-1-1/NA, NDP 6.2.2(1), Eq. (6.3aDE): kappa_1 = 0.0525 for d <= 600 mm,
// 0.0375 for d >= 800 mm, linear between.
double Get_German_Vmin_Kappa(double dMm);
// DIN 1045-1 10.3.3: kappa_1 of v_min by edition (1: 7.01 with correction 2: always
// 0.0525; 0: 8.08: the rule of Eq. (6.3aDE)).
double Get_DIN_Vmin_Kappa(double dMm, int editionSwitch);
// v_min = kappa_1/gamma_c sqrt(k^3 f_ck) (DIN 1045-1 and the German annex).
double Get_Shear_Stress_Vmin_Kappa(double kappa, double gammaC, double k, double fck);

// V_Rd,c in kN, never negative. d, bw in mm, asl in mm2, sigmaCp = N/A_c in
// N/mm2 (tension positive); flags (may be null) receives kVRdcMinimumGoverns.
double Get_Shear_Resistance_VRdc(const MaterialSet *set, int applyMinimum, double d, double bw, double asl,
                                 double sigmaCp, double factor, int *flags);

// rho_w,min (plain ratio): norm code 3 Austrian, 4 and 21 EN 1992, others DIN 1045-1.
double Get_Min_Shear_Reinforcement_Ratio(int normCode, double fck, double fctm, double fyk,
                                         const AnnexRecordEC2 *annex);

// Link area of a column in mm2 per cm of length; barDiameter in mm, b and h
// in cm, shape 3 a circle, position in m from the column end.
double Get_Column_Link_Area(double barDiameter, int largeBars, double b, double h, int shape,
                            double position);

// W_T = beta b^2 h and I_T = alpha b^3 h of a rectangle, b the shorter side.
void Get_Rectangle_Torsion_Constants(double shortSide, double longSide, double *torsionModulus,
                                     double *torsionConstant);

// The coefficients of V_Rd,c that the set's family and annex give.
struct ShearConcreteCoefficients {
    double cR;         // C_Rd,c / gamma_c (0.10 for DIN 1045-1 edition 7.01)
    double vMinFactor; // v_min coefficient of the annex
    double k1;         // factor of sigma_cp
    int vMinMethod;    // 1 the coefficient is v_min itself
};
ShearConcreteCoefficients Get_Shear_Concrete_Coefficients(const MaterialSet *set);
