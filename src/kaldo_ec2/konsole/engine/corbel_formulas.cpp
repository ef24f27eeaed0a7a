/*
 * Converts strengths, sizes and forces into corbel resistances, pressure limits and steel areas,
 * with no state kept between calls. The stirrup design is the one function that builds on others
 * here: the range of a_c/h_c picks the case, the share splits the load, and the steel-area formula
 * turns force into cm2. Factors in the formulas carry the unit changes, so mixed units give wrong
 * results without an error.
 */
#include "kaldo_ec2/konsole/engine/corbel_formulas.h"

#include <algorithm>
#include <cmath>

#include "kaldo_ec2/konsole/engine/support_corbel.h"

int Get_Old_Concrete_Grade(double fck) {
    // The last old grade whose strength (+ 0.001) the concrete exceeds: a
    // concrete as strong as an old grade is not raised to it (C25/30 is B15).
    static constexpr double kOldGradeStrength[5] = {15.0, 25.0, 35.0, 45.0, 55.0};
    for (int i = 0; i < 5; ++i)
        if (fck < kOldGradeStrength[i] + 0.001) return i - 1;
    return 4;
}

// kN over N/mm2 gives 1000 mm2, which is 10 cm2: 435 kN at 435 N/mm2 need 10 cm2.
double Get_Corbel_Steel_Area(double gamma, double force, double fyd) { return gamma * force / fyd * 10.0; }

double Get_Heft600_Strut_Efficiency(double fck) { return fck <= 39.99999999999999 ? 0.7 - 0.005 * fck : 0.5; }

double Get_Heft600_Strut_Resistance(double nu, double fcdN, double b, double z) {
    // 500 is the 0.5 of the formula times 1000 kN/m2 per N/mm2.
    return nu * fcdN * z * b * 500.0;
}

double Corbel_Block_Lambda(double fck) { return fck > 50.001 ? 1.0 - 0.004 * fck : 0.8; }

double Corbel_Block_Eta(double fck) { return fck > 50.001 ? 1.1 - 0.002 * fck : 1.0; }

bool Stress_Block_Depth(double d, double momentPerStress, double *xc) {
    const double radicand = d * d - 2.0 * momentPerStress;
    // The negated test also turns away NaN. With d = 0.5 and m = 0.08 the root is 0.3 and x_c 0.2.
    if (!(radicand >= 0.0)) return false;
    *xc = d - std::sqrt(radicand);
    return true;
}

double Old_Method_Bearing_Limit(double fcdN) { return 0.8 * fcdN; }

double Reineck_Bearing_Limit(double fcdN, double eta1) { return 0.75 * eta1 * fcdN; }

double Tie_Node_Bearing_Limit(double fcdN, double fck, double eta1, bool dryJoint, bool germanAnnex) {
    if (dryJoint) return 0.4 * eta1 * fcdN;
    const double k2 = germanAnnex ? 0.75 : 0.85;
    const double nuPrime = germanAnnex ? (fck <= 50.0 ? 1.0 : 1.1 - fck / 500.0) : 1.0 - fck / 250.0;
    return k2 * nuPrime * eta1 * fcdN;
}

J3Range Get_J3_Range(double ac, double hc) {
    // The bounds rise, so the first one met decides.
    if (ac < 0.5 * hc + 0.001) return J3Range::Short;
    if (ac < hc + 0.001) return J3Range::Slender;
    if (ac < 1.5 * hc + 0.001) return J3Range::VerySlender;
    return J3Range::Beyond;
}

double Get_J3_Vertical_Share(double ac, double hc) { return std::clamp(2.0 * ac / hc - 1.0, 0.0, 1.0); }

J3Stirrups Design_J3_Stirrups(double ac, double hc, double tieArea, double verticalForce, double gamma,
                              double fyd) {
    const double zeta = Get_J3_Vertical_Share(ac, hc);
    switch (Get_J3_Range(ac, hc)) {
    case J3Range::Short:
        return {kStirrupsHorizontal, 0.3 * tieArea, 0.0, false};
    case J3Range::Slender:
        // At a_c/h_c = 0.75 zeta is 0.5: horizontal stirrups get 0.15 of the tie area, vertical
        // ones half the load.
        return {kStirrupsBoth, 0.3 * (1.0 - zeta) * tieArea,
                Get_Corbel_Steel_Area(gamma, zeta * verticalForce, fyd), true};
    case J3Range::VerySlender:
        return {kStirrupsVertical, Get_Corbel_Steel_Area(gamma, verticalForce, fyd), 0.0, false};
    case J3Range::Beyond:
        break;
    }
    return {kStirrupsNominal, 0.0, 0.0, false};
}
