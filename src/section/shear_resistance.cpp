// Shear resistance without shear reinforcement and its small companions.
#include "section/shear_resistance.h"

#include "foundation/geometry/transform.h"
#include "foundation/version.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out V_Rd,c by taking coefficients from the material set's rule family and annex and
// feeding them through the small formula functions. Get_Shear_Resistance_VRdc drives that path:
// steel ratio and size factor, the basic stress, the optional minimum, and last the axial stress
// and the step to kN. The ONORM B 4700 case leaves it early with its own formula. The minimum
// stirrup ratio, the column links and the torsion constants are independent calculations. The
// default annex is filled on first use and shared by later calls.
const AnnexRecordEC2 *Annex_Of(const MaterialSet *set) {
    static AnnexRecordEC2 fallback;
    static bool ready = false;
    if (set != nullptr && set->annex != nullptr) return set->annex;
    if (!ready) {
        Set_EC2_Annex_Defaults(&fallback);
        ready = true;
    }
    return &fallback;
}

bool Is_En1992_Set(const MaterialSet *set) { return set->en1992Part1 != 0 || set->en1992Part2 != 0; }

} // namespace

// A depth below 200 mm, zero included, gives the cap of 2.0; d = 800 mm gives 1 + sqrt(0.25) =
// 1.5.
double Get_Shear_Size_Factor(double dMm) {
    const double ratio = 200.0 / dMm;
    if (ratio > 1.0000000000000002) return 2.0;
    return 1.0 + std::sqrt(ratio);
}

double Get_Longitudinal_Ratio(double aslMm2, double bwMm, double dMm) {
    const double area = bwMm * dMm;
    // The negated comparison also returns 0 for a NaN area. With 4000 mm2 on 300 x 500 mm the
    // ratio is 0.0267 and is held at 0.02.
    if (!(area > 0)) return 0;
    return std::clamp(aslMm2 / area, 0.0, 0.02);
}

double Get_Shear_Stress_VRdc(double cR, double k, double rhoL, double fck) {
    return cR * k * std::cbrt(100.0 * rhoL * fck);
}

double Get_Shear_Stress_Vmin(double coefficient, double gammaC, double k, double fck) {
    return coefficient / gammaC * std::pow(k, 1.5) * std::sqrt(fck);
}

// The line meets both constants without a jump: 700 mm gives 0.0525 - 0.0075 = 0.045 and 800 mm
// gives 0.0375.
double Get_German_Vmin_Kappa(double dMm) {
    if (dMm <= 600.0) return 0.0525;
    if (dMm > 800.0) return 0.0375;
    return 0.0525 - 0.000075 * (dMm - 600.0);
}

double Get_DIN_Vmin_Kappa(double dMm, int editionSwitch) {
    return editionSwitch == 1 ? 0.0525 : Get_German_Vmin_Kappa(dMm);
}

double Get_Shear_Stress_Vmin_Kappa(double kappa, double gammaC, double k, double fck) {
    return kappa / gammaC * std::sqrt(k * k * k * fck);
}

// Needs a set with at least one concrete; only the annex may be missing. For v_min and k1
// lightweight concrete outranks the bridge part, while cR below tests the bridge part first.
ShearConcreteCoefficients Get_Shear_Concrete_Coefficients(const MaterialSet *set) {
    const AnnexRecordEC2 *annex = Annex_Of(set);
    const ConcreteEntry &c = set->concretes[0];
    const double gammaC = set->gammaC;
    const bool lightweight = c.lightweight != 0;
    const bool dinCase = !Is_En1992_Set(set) && Get_Norm_Edition_Switch() == 1;
    ShearConcreteCoefficients r{};
    if (lightweight) {
        r.vMinFactor = annex->vLMin;
        r.k1 = annex->kL1;
        r.vMinMethod = annex->vLMinMethod;
    } else if (set->en1992Part2 != 0) {
        r.vMinFactor = annex->vMinBridge;
        r.k1 = annex->k1ShearBridge;
        r.vMinMethod = annex->vMinBridgeMethod;
    } else {
        r.vMinFactor = annex->vMin;
        r.k1 = annex->k1Shear;
        r.vMinMethod = annex->vMinMethod;
    }
    if (set->en1992Part2 != 0) {
        // A bridge set uses the lightweight coefficient only for lightweight concrete, and not
        // when Part 1 is off and the edition switch is 1.
        if (!lightweight || (set->en1992Part1 == 0 && Get_Norm_Edition_Switch() == 1))
            r.cR = annex->cRdCBridge / gammaC;
        else
            r.cR = annex->cLRdC / gammaC;
    } else if (dinCase) {
        r.cR = 0.10; // DIN 1045-1, Eq. (70): 0.10 without gamma_c
    } else {
        r.cR = (lightweight ? annex->cLRdC : annex->cRdC) / gammaC;
    }
    return r;
}

double Get_Shear_Resistance_VRdc(const MaterialSet *set, int applyMinimum, double d, double bw, double asl,
                                 double sigmaCp, double factor, int *flags) {
    // Cleared before the input checks, so an early return of 0 leaves no old flag behind.
    if (flags != nullptr) *flags = 0;
    if (set == nullptr || set->concretes == nullptr || !(d > 0) || !(bw > 0)) return 0;
    const ConcreteEntry &c = set->concretes[0];
    const double rhoL = Get_Longitudinal_Ratio(asl, bw, d);
    // This branch ignores applyMinimum and factor and does not set the flag.
    if (set->onormB4700 != 0) {
        // ONORM B 4700: V_Rd1 = (tau_Rd (1.2 + 40 rho_l) - 0.15 sigma_cp) b_w d.
        const double v =
            (Get_Tau_Rd(c.classIndex, c.fck) * (1.2 + 40.0 * rhoL) - 0.15 * sigmaCp) * bw * d * 0.001;
        return std::max(v, 0.0);
    }
    const ShearConcreteCoefficients co = Get_Shear_Concrete_Coefficients(set);
    const double k = Get_Shear_Size_Factor(d);
    double v = Get_Shear_Stress_VRdc(co.cR, k, rhoL, c.fck);
    if (applyMinimum != 0) {
        double vMin;
        if (!Is_En1992_Set(set)) {
            vMin = Get_Shear_Stress_Vmin_Kappa(Get_DIN_Vmin_Kappa(d, Get_Norm_Edition_Switch()), set->gammaC,
                                               k, c.fck);
        } else if (co.vMinMethod == kEC2MethodValue) {
            vMin = co.vMinFactor;
        } else if (Annex_Of(set)->naDeSwitch != 0) {
            // DIN EN 1992-1-1/NA, Eq. (6.3aDE): kappa_1 falls from 0.0525 to 0.0375 between d = 600 and 800
            // mm.
            vMin = Get_Shear_Stress_Vmin_Kappa(Get_German_Vmin_Kappa(d), set->gammaC, k, c.fck);
        } else {
            vMin = Get_Shear_Stress_Vmin(co.vMinFactor, set->gammaC, k, c.fck);
        }
        if (vMin > v) {
            v = vMin;
            if (flags != nullptr) *flags = kVRdcMinimumGoverns;
        }
    }
    // EN 1992-1-1, Eq. (6.2a/b): V_Rd,c = (v + k1 sigma_cp) b_w d, sigma_cp positive for compression there.
    const double V = (c.eta1 * v - co.k1 * sigmaCp) * factor * 0.001 * bw * d;
    // Tension is positive here and lowers V; a large enough tension would make it negative without
    // this floor.
    return std::max(V, 0.0);
}

double Get_Min_Shear_Reinforcement_Ratio(int normCode, double fck, double fctm, double fyk,
                                         const AnnexRecordEC2 *annex) {
    if (normCode == 0 || fyk < 0.001) return 0;
    if (normCode == 3) return 0.15 * fctm / fyk;
    const double factor = annex != nullptr ? annex->rhoWMin : 0.08;
    if (normCode == 4 || normCode == 21) {
        // DIN EN 1992-1-1/NA, NDP 9.2.2(5): 0.16 f_ctm/f_yk; EN 1992-1-1, Eq. (9.5N) otherwise.
        if (annex != nullptr && annex->naDeSwitch != 0) return 0.16 * fctm / fyk;
        return factor * std::sqrt(fck) / fyk;
    }
    return factor * fctm / fyk;
}

// Two legs of a quarter of the bar diameter have the area pi phi^2 / 32. The constants are lower
// bounds that this formula reaches at phi = 24 (18 pi, two 6 mm legs) and phi = 48 (72 pi, two 12
// mm legs). Bars of 20 mm in a 30 x 40 cm column give 56.5 mm2 over 24 cm, or 2.36 mm2/cm.
double Get_Column_Link_Area(double barDiameter, int largeBars, double b, double h, int shape,
                            double position) {
    const double phi = std::max(barDiameter, 12.0);
    double legs;
    if (largeBars != 0 && phi > 28.001)
        legs = phi < 48.0 ? 72.0 * kPi : kPi * phi * phi / 32.0;
    else
        legs = phi < 24.0 ? 18.0 * kPi : kPi * phi * phi / 32.0;
    const double smaller = shape == 3 ? h : std::min(b, h);
    const double larger = shape == 3 ? h : std::max(b, h);
    // Spacing in cm: 1.2 phi with phi in mm is twelve bar diameters.
    double s = std::min({1.2 * phi, smaller, 30.0});
    // Within one larger side length of the column end the links move closer, to 60 percent of the
    // spacing.
    if (100.0 * position < larger + 0.001) s *= 0.6;
    return legs / s;
}

void Get_Rectangle_Torsion_Constants(double shortSide, double longSide, double *torsionModulus,
                                     double *torsionConstant) {
    static const double kN[8] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
    static const double kAlpha[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
    static const double kBeta[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
    // shortSide must be the shorter one, because n below 1 gets the factors of a square.
    const double n = shortSide != 0 ? longSide / shortSide : 0;
    double alpha = kAlpha[0], beta = kBeta[0];
    if (n >= 10.0) {
        alpha = beta = 0.333;
    } else if (n > 1.0) {
        int i = 0;
        // The bound of 6 keeps i + 1 inside the tables. For n = 2.5 the search stops at i = 3 with
        // t = 0.5, so alpha = 0.246 and beta = 0.2565.
        while (i < 6 && kN[i + 1] <= n)
            ++i;
        const double t = (n - kN[i]) / (kN[i + 1] - kN[i]);
        alpha = kAlpha[i] + t * (kAlpha[i + 1] - kAlpha[i]);
        beta = kBeta[i] + t * (kBeta[i + 1] - kBeta[i]);
    }
    *torsionModulus = beta * shortSide * shortSide * longSide;
    *torsionConstant = alpha * shortSide * shortSide * shortSide * longSide;
}
