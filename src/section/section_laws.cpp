// Stress-strain laws and the integration of concrete stresses over the
// strips. Closed forms where the stress is constant, Gauss-Legendre on the
// curved parts (3 points are exact for the parabola of exponent 2).
#include "section/section_laws.h"

#include "foundation/geometry/rounding.h"

#include <cmath>

namespace {

using LawCallback = double (*)(double f, double p, double eta);

// Nodes and weights refer to the interval 0..1 and the weights add up to 1, so
// Integrate_Strip_Gauss only scales by the length L of the part.
const double kGauss5Nodes[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                0.9530899229693319};
const double kGauss5Weights[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                  0.239314335249683, 0.1184634425280945};
const double kGauss3Nodes[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double kGauss3Weights[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};

// Bilinear steel branch with hardening, on magnitudes: elastic up to fy
// (compared at 0.01 kN/m2), then the line through k*fy at epsU.
double Steel_Branch_Magnitude(double eps, double E, double fy, double k, double epsU) {
    const double s = std::fabs(eps) * E;
    // Rounding the difference lets a strain that meets the yield point up to floating-point noise
    // still return the elastic value.
    if (Round_to_Decimals(s - fy, 2) <= 0.0) return s;
    const double epsY = fy / E;
    // With the ultimate strain at yield the hardening line has no length and its slope would
    // divide by zero. A level branch returns fy, a rising one kInfinite.
    if (std::fabs(epsU) == epsY) return k * fy == fy ? fy : kInfinite;
    // With E = 2e8, fy = 500000, k = 1.08 and epsU = 0.05, yield is at 0.0025; a strain of 0.02625
    // lies halfway and gives 520000. The line runs on beyond epsU, so limiting the strain is up to
    // the caller.
    return fy + (k - 1.0) * fy / (std::fabs(epsU) - epsY) * (std::fabs(eps) - epsY);
}

// Constant stress s over [a, c] of a strip of width b0 + b1 z.
void Add_Constant_Stress(double s, double b0, double b1, double a, double c, double *N, double *M) {
    *N += s * (b0 * (c - a) + b1 * (c * c - a * a) / 2.0);
    *M += s * (b0 * (c * c - a * a) / 2.0 + b1 * (c * c * c - a * a * a) / 3.0);
}

} // namespace

// EN 1992-1-1, Eq. (3.17): sigma_c = f (1 - (1 - eps/eps_c2)^n).
double Concrete_Law_Parabola(double f, double n, double eta) {
    // With n = 2, eta = 0.5 gives 0.75 f. With n = 1 the curve is the straight line f * eta, which
    // the tension branch uses.
    return f * (1.0 - Raise_Power_Safe(1.0 - eta, n));
}

// EN 1992-1-1, Eq. (3.14): sigma_c/f = (k eta - eta^2)/(1 + (k - 2) eta).
double Concrete_Law_Nonlinear(double f, double k, double eta) {
    // With k = 1 this too reduces to f * eta, so tension rises linearly under both laws. At eta =
    // 1 the value is f for other k.
    return f * eta * (k - eta) / ((k - 2.0) * eta + 1.0);
}

double Get_Concrete_Stress(const ConcreteLaw *law, double eps) {
    // The limits below are compared with the total strain, including epsInitial, so callers pass
    // the strain of the plane alone.
    const double e = eps + law->epsInitial;
    const LawCallback curve = law->kind == 1 ? Concrete_Law_Nonlinear : Concrete_Law_Parabola;
    if (e > law->epsTensionLimit) return 0.0;
    // Linear up to epsFct, then constant at fct until the tension limit. Testing for the plateau
    // first keeps eta below 1, where Concrete_Law_Nonlinear with k = 1 would be 0/0.
    if (e > 0.0) return e >= law->epsFct ? law->fct : curve(law->fct, 1.0, std::fabs(e / law->epsFct));
    if (e == 0.0) return 0.0;
    // Both strains are negative, so this covers everything compressed beyond epsC2. epsCu is not
    // tested; the stress stays at -fc however large the compression.
    if (e <= law->epsC2) return -law->fc;
    return curve(-law->fc, law->exponent, std::fabs(e / law->epsC2));
}

double Get_Steel_Stress(const SteelLaw *law, const ConcreteLaw *concrete, double eps) {
    double s;
    if (eps > 0.0) {
        s = Steel_Branch_Magnitude(eps, law->Es, law->fy, law->k, law->epsU);
    } else {
        s = -Steel_Branch_Magnitude(eps, law->EsC, law->fyC, law->kC, law->epsUC);
        if (eps == 0.0) s = -s; // +1 is the sign of a zero strain
    }
    // Subtracting a compressive stress reduces the compression in the bar: -435000 with -20000 in
    // the concrete becomes -415000.
    if (concrete != nullptr && law->netSection != 0) s -= Get_Concrete_Stress(concrete, eps);
    return s;
}

void Integrate_Strip_Gauss(int kind, double *N, double *M, double b0, double b1, double za, double zb,
                           double e0, double kappa, double f, double epsRef, double p) {
    const double L = zb - za;
    LawCallback curve = Concrete_Law_Parabola;
    const double *nodes = kGauss3Nodes;
    const double *weights = kGauss3Weights;
    int count = 3;
    if (kind == 1) curve = Concrete_Law_Nonlinear;
    // Three points are exact up to degree 5. Parabola of exponent 2, linear width and lever arm z
    // make degree 4; the rational law and higher exponents are not covered by that, so they take
    // five points.
    if (kind == 1 || p > 2.5 || std::fabs(b1) > 0.1 * b0)
        nodes = kGauss5Nodes, weights = kGauss5Weights, count = 5;
    for (int i = 0; i < count; ++i) {
        const double z = za + L * nodes[i];
        // The sign of f is turned here: a positive fc yields compression, and the tension branch
        // passes -fct to get a positive stress.
        const double stress = curve(-f, p, std::fabs((e0 + kappa * z) / epsRef));
        const double F = stress * L * (b0 + b1 * z) * weights[i];
        *N += F;
        *M += F * z;
    }
}

void Integrate_Concrete_Strips(const ConcreteLaw *law, int n, const double *stripTop,
                               const double *stripBottom, const double *widthSlope, const double *widthBase,
                               double eps1, double eps2, double z1, double z2, double *N, double *M) {
    *N = 0.0;
    *M = 0.0;
    // The outputs are already zero at this point, so a plane whose second depth is not below the
    // top face returns no concrete force.
    if (z2 <= 0.0) return;
    const double e1 = (eps1 + law->epsInitial) * 1000.0;
    const double e2 = (eps2 + law->epsInitial) * 1000.0;
    const double kappa = (e2 - e1) / (z2 - z1);
    const double ec2 = law->epsC2 * 1000.0;
    const double eft = law->epsFct * 1000.0;
    const double elim = law->epsTensionLimit * 1000.0;
    const double fc = law->fc;
    const double fct = law->fct;
    // A tension limit of practically zero switches off both tension branches; the concrete then
    // only acts in compression.
    const bool tension = law->epsTensionLimit > 1e-8;
    double zN = 0.0, zC2 = 0.0, zFt = 0.0, zLim = 0.0, e0 = 0.0;
    // Depths at which the strain reaches zero, epsC2, epsFct and the tension limit. For -3.5 per
    // mille at depth 0 and 1.5 at 0.5, kappa is 10, zN = 0.35 and zC2 = 0.15. They may lie outside
    // the section, so each strip is compared with them.
    if (kappa != 0.0) {
        zN = z1 - e1 / kappa;
        zC2 = z1 + (ec2 - e1) / kappa;
        zFt = z1 + (eft - e1) / kappa;
        zLim = z1 + (elim - e1) / kappa;
        e0 = e1 - kappa * z1;
    }
    // Get_Concrete_Stress adds epsInitial itself, so it gets eps1 and not the shifted e1.
    const double sUniform = kappa == 0.0 ? Get_Concrete_Stress(law, eps1) : 0.0;
    for (int i = 0; i < n; ++i) {
        const double zt = stripTop[i];
        const double zb = stripBottom[i];
        const double b0 = widthBase[i];
        const double b1 = widthSlope[i];
        auto curve = [&](double a, double c) {
            Integrate_Strip_Gauss(law->kind, N, M, b0, b1, a, c, e0, kappa, fc, ec2, law->exponent);
        };
        auto rising = [&](double a, double c) {
            Integrate_Strip_Gauss(law->kind, N, M, b0, b1, a, c, e0, kappa, -fct, eft, 1.0);
        };
        auto constant = [&](double s, double a, double c) { Add_Constant_Stress(s, b0, b1, a, c, N, M); };
        // Strain grows with depth, so going down the order is plateau, curve, zN, rising tension,
        // constant tension. Each strip is cut at these depths because the Gauss rule needs a
        // smooth stress within a part.
        if (kappa > 0.0) {
            if (tension && zN < zb && zt < zLim) {
                const double a = std::fmax(zt, zN);
                const double c = std::fmin(zb, zLim);
                if (c <= zFt) {
                    rising(a, c);
                } else if (a < zFt) {
                    rising(a, zFt);
                    constant(fct, zFt, c);
                } else {
                    constant(fct, a, c);
                }
            }
            if (zt < zN) {
                const double c = std::fmin(zb, zN);
                if (zC2 <= zt) {
                    curve(zt, c);
                } else if (c <= zC2) {
                    constant(-fc, zt, c);
                } else {
                    // With zC2 = 0.15 a strip from 0.1 to 0.2 has constant -fc down to 0.15 and
                    // the curve below.
                    constant(-fc, zt, zC2);
                    curve(zC2, c);
                }
            }
        } else if (kappa == 0.0) {
            constant(sUniform, zt, zb);
        } else {
            // Strain falls with depth, so the order is mirrored: zLim lies above zFt, zFt above
            // zN, and zN above zC2.
            if (tension && zt < zN && zLim < zb) {
                const double a = std::fmax(zt, zLim);
                const double c = std::fmin(zb, zN);
                if (zFt < c) {
                    if (a < zFt) {
                        // The constant part now lies above the rising one, as the larger tension
                        // is at the top.
                        constant(fct, a, zFt);
                        rising(zFt, c);
                    } else {
                        rising(a, c);
                    }
                } else {
                    constant(fct, a, c);
                }
            }
            // Compression is the part below zN here; it starts on the curve and reaches the
            // plateau at zC2.
            if (zN < zb) {
                const double a = std::fmax(zt, zN);
                if (zb <= zC2) {
                    curve(a, zb);
                } else if (a < zC2) {
                    curve(a, zC2);
                    constant(-fc, zC2, zb);
                } else {
                    constant(-fc, a, zb);
                }
            }
        }
    }
}
