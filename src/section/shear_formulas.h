// shear_formulas: the formulas of the truss model with shear reinforcement
// that the shear design, its torsion step and the fatigue check share, each
// once, as small pure functions (N, mm, N/mm2).
#pragma once

// EN 1992-1-1, Eq. (6.6N): nu (1 - f_ck/250), the strut efficiency of V_Rd,max;
// an annex method kEC2MethodValue takes its coefficient nu as it stands.
double Apply_Nu_Method(double nu, int method, double fck);

// EN 1992-1-1, Eq. (6.9) (vertical stirrups, cotAlpha below 0.001) and (6.14):
// the strut factor of V_Rd,max = alpha_cw b_w z nu_1 f_cd F, at most cap.
double Get_Strut_Factor(double cotTheta, double cotAlpha, double cap);

// DIN EN 1992-1-1/NA, Eq. (6.7bDE): V_Rd,cc = 0.24 f_ck^(1/3) (1 - 1.2 sigma_cd/f_cd) b_w z
// in N, never negative; sigma_cd = -sigma_cp with sigma_cp tension positive.
double Get_German_VRdcc(double fck, double sigmaCp, double fcd, double eta1, double zMm, double tMm);
