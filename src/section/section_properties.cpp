// Gross section properties and state-I stresses of the simple shapes.
#include "section/section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/geometry/transform.h"

namespace {

struct SectionPart {
    double area;
    double depth;     // centroid below the top edge
    double thickness; // vertical extent
    double width;
};

// The rectangles a T or I section is made of, top to bottom.
int Split_Into_Parts(int shape, double a, double b, double c, double d, double e, double f,
                     std::array<SectionPart, 3> &parts) {
    // The web is what remains between the flanges. A T with a 60, b 30, c 20 and d 100 gives a
    // flange of 2000 cm2 at depth 10 and a web of 1200 cm2 at depth 40.
    switch (shape) {
    case kSectionShapeRectangle:
        parts[0] = {a * b, a / 2.0, a, b};
        return 1;
    case kSectionShapeT:
        parts[0] = {c * d, c / 2.0, c, d};
        parts[1] = {b * (a - c), c + (a - c) / 2.0, a - c, b};
        return 2;
    case kSectionShapeI:
        parts[0] = {c * d, c / 2.0, c, d};
        parts[1] = {b * (a - e - c), c + (a - e - c) / 2.0, a - e - c, b};
        parts[2] = {e * f, (a - e) + e / 2.0, e, f};
        return 3;
    default:
        return 0;
    }
}

struct GrossValues {
    double area = 0, iy = 0, zs = 0, iz = 0;
};

// 0 shape 4 or unknown code, 1 values formed (possibly all zero).
int Compute_Gross_Values(int shape, double a, double b, double c, double d, double e, double f,
                         GrossValues &g) {
    g = GrossValues{};
    // Here a is the outer radius, so the centroid depth below the top edge equals a.
    if (shape == kSectionShapeRing) {
        g.area = kPi * (a * a - c * c);
        g.iy = g.iz = kPi / 4.0 * (std::pow(a, 4) - std::pow(c, 4));
        g.zs = a;
        return 1;
    }
    std::array<SectionPart, 3> parts{};
    const int n = Split_Into_Parts(shape, a, b, c, d, e, f, parts);
    if (n == 0) return 0;
    double area = 0, moment = 0;
    bool anyPositive = false;
    for (int i = 0; i < n; ++i) {
        area += parts[i].area;
        moment += parts[i].area * parts[i].depth;
        if (parts[i].area > 0) anyPositive = true;
    }
    // Returning 1 with zeros means that the return code alone does not prove there is an area;
    // callers that divide by it have to test it.
    if (!anyPositive || area == 0) return 1;
    g.area = area;
    g.zs = moment / area;
    for (int i = 0; i < n; ++i) {
        const SectionPart &p = parts[i];
        const double dz = g.zs - p.depth;
        // Each part adds its own second moment and its area times the squared distance to the
        // centroid. The T above, with its centroid at 21.25, gets about 901667 cm4. iz needs no
        // such distance term because the parts are centred on one vertical axis.
        g.iy += p.area * p.thickness * p.thickness / 12.0 + p.area * dz * dz;
        g.iz += p.area * p.width * p.width / 12.0;
    }
    return 1;
}

// First moment about the centroid of the part above depth t, and the width at t.
void First_Moment_Above(int shape, double a, double b, double c, double d, double e, double f, double zs,
                        double t, double *S, double *width) {
    // Adds, part by part from the top, area times distance to the centroid. An unknown shape
    // yields width 0, which makes the caller leave out the shear stress.
    switch (shape) {
    case kSectionShapeRectangle:
        *S = b * t * (zs - t / 2.0);
        *width = b;
        return;
    case kSectionShapeT:
    case kSectionShapeI: {
        const double webEnd = shape == kSectionShapeI ? a - e : a;
        const double t1 = std::min(t, c);
        *S = d * t1 * (zs - t1 / 2.0);
        *width = d;
        // The tolerance keeps a fibre at the joint on the flange side, so the flange width applies
        // there; the web width counts only below it.
        if (t > c + 0.0001) {
            const double tw = std::min(t, webEnd) - c;
            *S += b * tw * ((zs - c) - tw / 2.0);
            *width = b;
        }
        // Below the web the sum continues with the bottom flange and its own width.
        if (shape == kSectionShapeI && t > webEnd + 0.0001) {
            const double t2 = t - webEnd;
            *S += f * t2 * ((zs - webEnd) - t2 / 2.0);
            *width = f;
        }
        return;
    }
    default:
        *S = 0;
        *width = 0;
        return;
    }
}

} // namespace

int Get_Section_Properties(int shape, double a, double b, double c, double d, double e, double f,
                           double *area, double *secondMomentY, double *centroidDepth, double *secondMomentZ,
                           double *productMoment) {
    *area = *secondMomentY = *centroidDepth = *secondMomentZ = *productMoment = 0;
    if (shape == kSectionShapeNone) return 0;
    GrossValues g;
    // productMoment stays 0 in every case, as the shapes are symmetric about the vertical axis.
    if (Compute_Gross_Values(shape, a, b, c, d, e, f, g) == 0) return 1;
    *area = g.area;
    *secondMomentY = g.iy;
    *centroidDepth = g.zs;
    *secondMomentZ = g.iz;
    return 1;
}

int Get_Fibre_Stress(int shape, double a, double b, double c, double d, double e, double f, double axialForce,
                     double momentY, double momentZ, double lateralOrdinate, double fibreDepth,
                     double *stress) {
    *stress = 0;
    GrossValues g;
    // An unknown code is treated like "no section" rather than dividing by a zero area.
    if (Compute_Gross_Values(shape, a, b, c, d, e, f, g) == 0 || g.area <= 0) return 0;
    // 1 kN/cm2 is 10 N/mm2, so 320 kN on 3200 cm2 give 1.0 N/mm2.
    double s = 10.0 * axialForce / g.area;
    // A positive momentY pulls the fibres below the centroid; a positive momentZ compresses those
    // with a positive lateral ordinate.
    if (g.iy > 0) s += 1000.0 * momentY * (fibreDepth - g.zs) / g.iy;
    if (g.iz > 0) s -= 1000.0 * momentZ * lateralOrdinate / g.iz;
    *stress = s;
    return 1;
}

int Get_State_I_Stresses(int shape, double a, double b, double c, double d, double e, double f,
                         double axialForce, double moment, double shearForce, double *maxTension,
                         double *minCompression, double *maxShear, double *maxStressSum) {
    *maxTension = *minCompression = *maxShear = *maxStressSum = 0;
    double area, iy, zs, iz, iyz;
    if (Get_Section_Properties(shape, a, b, c, d, e, f, &area, &iy, &zs, &iz, &iyz) == 0) return 0;
    // Ends with the zeros still in place before area and iy are used as divisors.
    if (area <= 0 || iy <= 0) return 1;
    for (int i = 0; i <= 10; ++i) {
        const double y = -zs + i * a / 10.0;
        const double t = zs + y;
        const double sigma = 10.0 * axialForce / area + 1000.0 * moment / iy * y;
        double tau = 0;
        if (shape == kSectionShapeRing) {
            if (b > 0.0002) {
                const double u = std::clamp(4.0 * y / (a + b), -1.0, 1.0);
                tau = std::sqrt(1.0 - u * u) * 20.0 * shearForce / area;
            } else {
                const double u = std::clamp(2.0 * y / a, -1.0, 1.0);
                tau = (1.0 - u * u) * 15.0 * shearForce / area;
            }
        } else {
            double S, width;
            First_Moment_Above(shape, a, b, c, d, e, f, zs, t, &S, &width);
            // V * S / (I * b) in kN/cm2, times 10. A 30 by 60 rectangle under 180 kN has S 13500
            // and I 540000 at mid-height, hence 1.5 N/mm2.
            if (width > 0) tau = shearForce * S / (iy * width) * 10.0;
        }
        // sigma 3 and tau 2 give the root 5 and the principal stresses 4 and -1. The root is at
        // least |sigma|, so sigma1 is not negative and sigma2 not positive, and their magnitudes
        // add up to the root.
        const double root = std::sqrt(sigma * sigma + 4.0 * tau * tau);
        const double sigma1 = (sigma + root) / 2.0;
        const double sigma2 = (sigma - root) / 2.0;
        *maxTension = std::max(*maxTension, sigma1);
        *minCompression = std::min(*minCompression, sigma2);
        *maxShear = std::max(*maxShear, tau);
        *maxStressSum = std::max(*maxStressSum, std::fabs(sigma1) + std::fabs(sigma2));
    }
    return 1;
}

int Get_Principal_Stress_Extremes(int shape, double a, double b, double c, double d, double, double, double,
                                  double, double axialForce, double moment, double shearForce,
                                  double *maxTension, double *maxStressSum, double *maxShear,
                                  double *minCompression) {
    *maxTension = *maxStressSum = *maxShear = *minCompression = 0;
    // The magnitude of V matters because maxShear starts at 0 and keeps only larger values; a
    // negative shear would leave it at 0. The outputs are passed in another order than they are
    // declared here, and the return value is inverted.
    const int r = Get_State_I_Stresses(shape, a, b, c, d, 0, 0, axialForce, moment, std::fabs(shearForce),
                                       maxTension, minCompression, maxShear, maxStressSum);
    return r == 0 ? 1 : 0;
}
