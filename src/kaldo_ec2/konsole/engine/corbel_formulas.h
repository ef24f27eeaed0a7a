// The formulas both corbel engines (column and support corbel) share: the
// rectangular stress block of EN 1992-1-1, 3.1.7(3) with the corbel methods'
// block factors, the old-grade tables of DAfStb Heft 399 and E. Grasser, the
// strut efficiency and resistance of DAfStb Heft 600, the bearing limits
// under the plate and the stirrup ladder of EN 1992-1-1, J.3. Lengths in m,
// forces in kN, f_cd in kN/m2 unless a name says N/mm2. Pure functions.
#pragma once

#include "foundation/units.h"

// Index -1..4 of the old concrete grade B15, B25, B35, B45, B55 of a concrete
// of strength f_ck (N/mm2): the first i with f_ck < strength_i + 0.001 gives
// i - 1, none gives 4. 25 gives 0 (B15), 30 gives 1 (B25), 55 gives 3.
int Get_Old_Concrete_Grade(double fck);

// Old concrete grades B15 .. B55 (N/mm2, by Get_Old_Concrete_Grade): the
// admissible shear stress tau_03 of the strut check and the stirrup limits
// tau_012 (short corbels) and tau_011 (long corbels).
inline constexpr double kOldGradeTau03[5] = {2.0, 3.0, 4.0, 4.5, 5.0};
inline constexpr double kOldGradeTau012[5] = {0.5, 0.75, 1.0, 1.1, 1.25};
inline constexpr double kOldGradeTau011[5] = {0.35, 0.5, 0.6, 0.7, 0.8};

// Steel area in cm2 of a tie force in kN at f_yd in N/mm2, with the factor
// gamma of the steel (1 for design values): A = gamma F/f_yd 10.
double Get_Corbel_Steel_Area(double gamma, double force, double fyd);

// DAfStb Heft 600 to EN 1992-1-1, 6.2.3(3): nu = 0.7 - f_ck/200, 0.5 from C40/50 on.
double Get_Heft600_Strut_Efficiency(double fck);
// DAfStb Heft 600 to EN 1992-1-1, Eq. (6.9) with theta = 45 degrees:
// V_Rd,max = 0.5 nu f_cd b z in kN (f_cd = alpha_cc f_ck/gamma_c in N/mm2 of
// the active annex, b and z m).
double Get_Heft600_Strut_Resistance(double nu, double fcdN, double b, double z);

// Block factor lambda of the stress block (x_c = lambda x). Up to C50/60 the
// 0.8 of EN 1992-1-1, Eq. (3.19); above, the corbel methods reduce it by
// 0.004 f_ck from 1.0, faster than (3.19)'s 0.8 - (f_ck - 50)/400.
double Corbel_Block_Lambda(double fck);
// Strength factor of the stress block: 1.0 up to C50/60; above, the corbel
// methods take 1.1 - 0.002 f_ck, not the 1.0 - (f_ck - 50)/200 of Eq. (3.21).
double Corbel_Block_Eta(double fck);

// Depth x_c (m) of the rectangular stress block that balances a moment about
// the tie at depth d, x_c = d - sqrt(d^2 - 2 m) with m = M/(b sigma) in m2
// (EN 1992-1-1, 3.1.7(3)). False when no block fits (the strut capacity is
// exceeded); x_c is then left alone.
bool Stress_Block_Depth(double d, double momentPerStress, double *xc);

// Bearing limits under the plate in N/mm2 (f_cd N/mm2). The old methods
// (F. Leonhardt, E. Grasser, Heft 399): 0.8 f_cd.
double Old_Method_Bearing_Limit(double fcdN);
// K.-H. Reineck: 0.75 eta_1 f_cd.
double Reineck_Bearing_Limit(double fcdN, double eta1);
// Heft 600 and EN 1992-1-1, 6.5: the plate sits on a node that anchors the
// tie (compression-compression-tension), EN 1992-1-1, 6.5.4(4)b:
// k_2 nu' eta_1 f_cd with k_2 = 0.85 and nu' = 1 - f_ck/250 (Eq. (6.57N));
// under the German annex (NDP 6.5.2(2), 6.5.4(4)) k_2 = 0.75 and nu' = 1.0
// up to C50/60, 1.1 - f_ck/500 above. A dry bearing joint 0.4 eta_1 f_cd
// (EN 1992-1-1, 10.9.5.2).
double Tie_Node_Bearing_Limit(double fcdN, double fck, double eta1, bool dryJoint, bool germanAnnex);

// EN 1992-1-1, J.3: the range of a corbel with the load at a_c (m) from the
// face of a corbel of height h_c (m), each bound taken 1 mm above its value:
// a_c <= 0.5 h_c short, up to h_c slender (stirrups both ways), up to 1.5 h_c
// very slender (vertical stirrups), beyond that stirrups by detailing only.
// The one rule by which the engines choose the stirrups and the prints their
// text.
enum class J3Range { Short, Slender, VerySlender, Beyond };
J3Range Get_J3_Range(double ac, double hc);
// The share zeta = 2 a_c/h_c - 1, within 0..1, of the load that the vertical
// stirrups carry.
double Get_J3_Vertical_Share(double ac, double hc);

// EN 1992-1-1, J.3: the stirrups of a corbel with the load at a_c from the
// face of a corbel of height h_c. label names the stirrups (its first
// character says where area goes); force is the vertical area (cm2) of
// the rung with stirrups in both directions, 0 elsewhere.
struct J3Stirrups {
    const char *label;
    double area;    // cm2
    double force;   // cm2, the vertical area beside a horizontal one
    bool bothFaces; // the rung with horizontal and vertical stirrups
};
// tieArea in cm2, verticalForce the load in kN.
J3Stirrups Design_J3_Stirrups(double ac, double hc, double tieArea, double verticalForce, double gamma,
                              double fyd);
