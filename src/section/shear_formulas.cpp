/*
 * Evaluates a strut strength reduction, a strut angle factor and a concrete shear share, each from
 * its arguments alone.
 */
#include "section/shear_formulas.h"

#include "nad/nad_ec2.h"

#include <algorithm>
#include <cmath>

double Apply_Nu_Method(double nu, int method, double fck) {
    return method == kEC2MethodValue ? nu : nu * (1.0 - fck / 250.0);
}

double Get_Strut_Factor(double cotTheta, double cotAlpha, double cap) {
    const double F = cotAlpha >= 0.001 ? (cotAlpha + cotTheta) / (1.0 + cotTheta * cotTheta)
                                       : 1.0 / (cotTheta + 1.0 / cotTheta);
    // For cotTheta = 1.2 and vertical stirrups F is 1/(1.2 + 0.833) = 0.49 before the cap.
    return std::min(F, cap);
}

double Get_German_VRdcc(double fck, double sigmaCp, double fcd, double eta1, double zMm, double tMm) {
    return std::max(0.0, 0.24 * zMm * tMm * eta1 * (1.0 + 1.2 * sigmaCp / fcd) * std::cbrt(fck));
}
