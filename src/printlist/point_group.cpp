/*
 * Distributes shear forces and a torsion moment elastically over a group of points and writes the
 * calculation as report text; a separate function computes and prints the steel factor epsilon.
 * The force function first obtains the mean point and the second moments, moves the loads to that
 * mean point, and then adds a direct share and a moment share for each point. Numbers are computed
 * whether or not a stream is given; the stream only adds text, written through the paragraph
 * layer. Inputs are in N and mm, and conversion to kN, kNm and cm² happens only in the printed
 * values.
 */
#include "printlist/point_group.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

// One threshold serves as zero for weights, forces, moments and second moments, whatever their
// units.
constexpr double kSmall = 0.001;
// Given as raw code page 850 bytes, where 0xCE is the markup sign ╬, and therefore inserted
// through %s beside the converted _cp texts.
const char *const kTimes = "\xCE/.\xCEr"; // the raised multiplication dot

} // namespace

// The first pass finds the weighted mean, the second the second moments about the chosen
// reference. Points y = 0 and 100 without weights give mean 50 and sumY2 = 5000 in mode 0, but
// 10000 in mode 1. Note that sumZ2 comes before sumY2 in the parameter list; swapping two double
// pointers raises no compiler error.
void Compute_Point_Group_Moments(int n, const double *y, const double *z, const double *weights,
                                 double *meanY, double *meanZ, double *sumWeights, double *sumZ2,
                                 double *sumY2, double *polar, int mode, double y0, double z0) {
    double w = 0, wy = 0, wz = 0;
    for (int i = 0; i < n; ++i) {
        const double wi = weights ? weights[i] : 1.0;
        w += wi;
        wy += wi * y[i];
        wz += wi * z[i];
    }
    // With a weight total not above kSmall the undivided sum is used, which avoids a division by
    // zero.
    const double my = w > kSmall ? wy / w : wy, mz = w > kSmall ? wz / w : wz;
    const double yr = mode == 0 ? my : mode == 1 ? 0.0 : y0;
    const double zr = mode == 0 ? mz : mode == 1 ? 0.0 : z0;
    double syy = 0, szz = 0;
    for (int i = 0; i < n; ++i) {
        const double wi = weights ? weights[i] : 1.0;
        syy += wi * (y[i] - yr) * (y[i] - yr);
        szz += wi * (z[i] - zr) * (z[i] - zr);
    }
    // The mean is reported in all modes, even when the moments refer to the origin or to (y0, z0).
    if (meanY) *meanY = n > 0 ? my : 0.0;
    if (meanZ) *meanZ = n > 0 ? mz : 0.0;
    if (sumWeights) *sumWeights = w;
    if (sumY2) *sumY2 = syy;
    if (sumZ2) *sumZ2 = szz;
    if (polar) *polar = syy + szz;
}

double Write_Point_Group_Forces(int n, const double *y, const double *z, const double *factors, double Vy,
                                double Vz, double Mx, double y0, double z0, int point, int mode, double *Ty,
                                double *Tz, double *unresisted, std::FILE *stream, int printLevel) {
    if (unresisted) *unresisted = 0.0;
    // A single point is reported only when both outputs exist; otherwise the function falls back
    // to the largest resultant.
    if (!Ty || !Tz) point = -1;
    // Cleared before the early return below, so a caller reads zeros when there is no load, no
    // points or a point number out of range.
    if (Ty) *Ty = 0.0;
    if (Tz) *Tz = 0.0;
    if ((std::fabs(Vy) < kSmall && std::fabs(Vz) < kSmall && std::fabs(Mx) < kSmall) || n < 1 || !y || !z)
        return 0.0;

    double ys = 0, zs = 0, A = 0, sumZ2 = 0, sumY2 = 0, polar = 0;
    Compute_Point_Group_Moments(n, y, z, factors, &ys, &zs, &A, &sumZ2, &sumY2, &polar, 0, 0, 0);
    if (!factors) A = n;
    // In mode 1 the moment acts through Tz alone, whose lever arms are the y distances, so only
    // sumY2 resists it; mode 2 is the counterpart with sumZ2. Mode 0 uses both.
    const double I = mode == 1 ? sumY2 : mode == 2 ? sumZ2 : polar;
    // For example, Vz = 10000 N at y0 = 200 with the mean point at ys = 50 adds 150 * 10000 =
    // 1.5e6 Nmm to Mx.
    const double M = (zs - z0) * Vy + (y0 - ys) * Vz + Mx; // moved to the mean point
    // A single point, or points that all coincide, has no lever arm: the moment is then left out
    // of the forces and handed back through unresisted.
    const bool momentCarried = I > kSmall;
    const bool unresistedMoment = !momentCarried && std::fabs(M) > kSmall;
    // The whole moment about the mean point stands without resistance.
    if (unresistedMoment && unresisted) *unresisted = M;

    double largest = -1.0, result = 0.0;
    int largestPoint = 0;
    double pointY = 0, pointZ = 0;
    for (int i = 0; i < n; ++i) {
        const double f = factors ? factors[i] : 1.0;
        // Shares per unit factor; the multiplication by f follows after the moment part. As A and
        // the mean point use the same factors, the direct shares add up to the full force and the
        // moment shares cancel in the sum.
        double ty = A > kSmall ? Vy / A : 0.0, tz = A > kSmall ? Vz / A : 0.0;
        if (momentCarried) {
            // The opposite signs make both parts turn the same way. Two points at y = 0 and 100
            // with M = 1e6 Nmm have I = 5000, so tz becomes -10000 N and +10000 N.
            if (mode != 1) ty -= (z[i] - zs) * M / I;
            if (mode != 2) tz += (y[i] - ys) * M / I;
        }
        ty *= f;
        tz *= f;
        const double t = std::sqrt(ty * ty + tz * tz);
        // The start value -1 lets the first point in even with zero force, and the strict
        // comparison keeps the first of equal points.
        if (t > largest) {
            largest = t;
            largestPoint = i;
        }
        if (i == point) {
            pointY = ty;
            pointZ = tz;
            result = t;
        }
    }
    if (point >= 0 && point < n) {
        *Ty = pointY;
        *Tz = pointZ;
    } else {
        result = largest;
    }

    if (stream) {
        // The printed formulas contain the moment in both directions and the polar value, so they
        // fit mode 0 only.
        if (printLevel > 0 && mode < 1) {
            Write_Oli_Text(stream,
                           "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"_cp, "",
                           ys, zs);
            Write_Oli_Text(stream,
                           "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "_cp
                           "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n"_cp,
                           "", kTimes, A, I * 0.01);
            Write_Oli_Text(stream,
                           "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "_cp
                           "M╬\\x╬r' = %.2lf kNm\n"_cp,
                           "", Vy / 1000.0, Vz / 1000.0, M / 1e6);
            if (factors)
                Write_Oli_Text(
                    stream,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%s"_cp
                    "z╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "_cp
                    "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                    "", kTimes, kTimes, kTimes, kTimes);
            else
                Write_Oli_Text(
                    stream,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "_cp
                    "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "_cp
                    "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                    "", kTimes, kTimes);
        }
        // Points are numbered from 1 in the text, from 0 in the arrays, and the printed
        // coordinates are distances from the mean point, not the input values.
        if (point >= 0 && point < n) {
            const int k = point + 1;
            Write_Oli_Text(stream, "%s%s %d: ╬t"_cp, "", "Punkt", k);
            Write_Oli_Text(stream, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"_cp, k, y[point] - ys, k,
                           z[point] - zs);
            // With one force alone and no moment about the mean point the resultant equals that
            // component, so one value is enough.
            const bool onlyVy = std::fabs(Vz) < kSmall && std::fabs(M) < kSmall;
            const bool onlyVz = std::fabs(Vy) < kSmall && std::fabs(M) < kSmall;
            if (onlyVy)
                Write_Oli_Text(stream, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"_cp, k, k, pointY / 1000.0);
            else if (onlyVz)
                Write_Oli_Text(stream, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"_cp, k, k, pointZ / 1000.0);
            else
                Write_Oli_Text(stream,
                               "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n"_cp, k,
                               pointY / 1000.0, k, pointZ / 1000.0, k, result / 1000.0);
        } else if (largest > kSmall) {
            Write_Oli_Text(
                stream, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n"_cp,
                "", largestPoint + 1, largest / 1000.0, n);
        } else {
            // Reached, for instance, by a single point loaded with a moment only: without shear
            // and lever arm its resultant is 0.
            Write_Oli_Text(stream, "%sMaximale Beanspruchung nicht ermittelbar %s\n", "",
                           Get_Red_Warning_Mark());
        }
        if (unresistedMoment) {
            char text[300];
            std::snprintf(
                text, sizeof text,
                "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "_cp
                "(n╬\\x╬r%sn╬\\z╬r < 2)"_cp,
                M / 1e6, kTimes);
            Write_Warning_Line(stream, text);
        }
    }
    return result;
}

// Returns 0 and writes nothing for a yield strength near zero; a missing modulus is taken as
// 210000. For fy = 355 the result is sqrt(0.662) = 0.814.
double Write_Steel_Epsilon(double fy, double E, std::FILE *stream) {
    if (fy < kSmall) return 0.0;
    if (E < kSmall) E = 210000.0;
    // EN 1993-1-1, Table 5.2: epsilon = sqrt(235 / fy), here with E / 210000 for other moduli.
    const double epsilon = std::sqrt(235.0 / fy * E / 210000.0);
    if (stream) {
        std::string text = KVO_GLYPH_EPSILON;
        char part[64];
        const bool otherModulus = std::fabs(E - 210000.0) > 1.0;
        // The fraction appears in the text only for fy below 2350, the modulus only when it
        // differs by more than 1. The returned value contains both factors in either case.
        if (std::fabs(235.0 / fy) > 0.1) {
            std::snprintf(part, sizeof part, "235/%.0lf", fy);
            text += std::string(" = (") + part;
            if (otherModulus) {
                std::snprintf(part, sizeof part, "%.0lf/210000", E);
                text += std::string(kTimes) + part;
            }
            text += ")\xCE/0.5\xCEr";
        } else if (otherModulus) {
            std::snprintf(part, sizeof part, "%.0lf/210000", E);
            text += std::string(" = (") + part + ")\xCE/0.5\xCEr";
        }
        std::snprintf(part, sizeof part, " = %.3lf", epsilon);
        text += part;
        // Written through "%s" so the text is not taken as a format, and without a line break, so
        // the caller can continue the line.
        Write_Oli_Text(stream, "%s", text.c_str());
    }
    return epsilon;
}
