// Detailing: bar spacing, bending-roller diameters, bond and anchorage
// lengths (EN 1992-1-1, 8.3 and 8.4; DIN 1045 (7.88), 18.5) and the nominal
// cover (EN 1992-1-1, 4.4.1).
#include "material/detailing.h"

#include "host/base/cp850.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char *Dot() { return "╬/.╬r"_cp; }

// Permissible bond stress zul tau_1 of DIN 1045 (7.88), Table 19 [N/mm2].
constexpr double kOldBondStress[3][5] = {
    {0.6, 0.7, 0.8, 0.9, 1.0},
    {1.4, 1.8, 2.2, 2.6, 3.0},
    {1.4, 1.8, 2.2, 2.6, 3.0},
};

bool Is_En_Norm(int norm) { return norm == kNormEn1992_1_1 || norm == kNormEn1992_2; }

// Stirrups and loops, and bars outside the German rules: 4 phi below the
// limit, else 7 phi (phi in mm); the result in the caller's unit u.
double Plain_Roller(double phi, double limit, double u, const char *format, FILE *printList) {
    const double factor = phi < limit - 0.001 ? 4.0 : 7.0;
    const double d = factor * phi;
    if (printList)
        Write_Oli_Text(printList, format, factor, Dot(), d / u, phi, phi < limit - 0.001 ? "<" : "‗"_cp);
    return d;
}

// DIN EN 1992-1-1/NA, Table 8.1DE, bent bars by the concrete cover perpendicular to the bend.
double German_Roller(double phi, double c, double u, FILE *printList) {
    double factor, limit, k;
    if (c > 100.001 && c > 7.0 * phi + 0.001) {
        factor = 10.0;
        limit = 100.0;
        k = 7.0;
    } else if (c > 50.001 && c > 3.0 * phi + 0.001) {
        factor = 15.0;
        limit = 50.0;
        k = 3.0;
    } else {
        factor = 20.0;
        limit = 50.0;
        k = 3.0;
    }
    const double d = factor * phi;
    if (printList) {
        Write_Oli_Text(printList, "Biegerollendurchmesser für Stäbe: D = %.0lf%sî╬\\s╬r = %.1lf cm"_cp,
                       factor, Dot(), d / u);
        Write_Oli_Text(printList, " für min c = %.1lf mm"_cp, c);
        Write_Oli_Text(printList, " %s %.0lf mm", Get_Comparison_Sign(c, limit - 0.001), limit);
        Write_Oli_Text(printList, " und %s %.0lf%sî╬\\s╬r = %.0lf mm"_cp,
                       Get_Comparison_Sign(c, k * phi + 0.001), k, Dot(), k * phi);
        Write_Oli_Text(printList, "\n");
    }
    return d;
}

// A factor as printed before "·phi": whole numbers without decimals, others
// with two ("6.67" for two thirds of 10), so that the line shows the factor used.
struct FactorText {
    char text[32];
};
FactorText Factor_Text(double factor) {
    FactorText t{};
    const double whole = std::round(factor);
    if (std::fabs(factor - whole) < 0.005)
        std::snprintf(t.text, sizeof t.text, "%.0lf", whole);
    else
        std::snprintf(t.text, sizeof t.text, "%.2lf", factor);
    return t;
}

// EN 1992-1-1, Eq. (8.2): f_bd = 2.25 eta1 eta2 f_ctd with f_ctd = alpha_ct 0.7 f_ctm / gamma_c.
double Design_Bond_Strength(double basis, double bondFactor, double alphaCt, double gammaC,
                            double diameterCm) {
    double fbd = basis * bondFactor * alphaCt / gammaC;
    if (diameterCm > 3.2) fbd *= (132.0 - 10.0 * diameterCm) / 100.0; // eta2 for phi > 32 mm
    return fbd;
}

// EN 1992-1-1, Eq. (8.3): l_b,rqd = (phi/4) (sigma_sd / f_bd).
double Basic_Anchorage_Length(double diameterCm, double fyd, double fbd) {
    return diameterCm * 0.25 * fyd / fbd;
}

// EN 1992-1-1, 8.4.2 (2) and Figure 8.2: good bond in the lower part of the section.
bool Is_Good_Bond(int norm, double h, double above, double limit) {
    if (h > 60.001) return above >= 29.999;
    if (Is_En_Norm(norm)) return h <= limit + 0.001 || above >= h - limit - 0.001;
    if (norm == kNormOnorm) return h <= 25.001 || above >= h / 2.0 - 0.001;
    return h <= 30.001 || above >= h - 30.001;
}

double Old_Anchorage_Length(int steelIndex, double fyk, double gammaS, int concreteIndex,
                            const double *geometry, double diameter, double asRequired, double asProvided,
                            double alpha, double minFactor, double *basicOut, double *minOut, int kind) {
    if (steelIndex > 2 || concreteIndex > 4) return -1.0;
    const double below = geometry[0], above = geometry[1];
    const double h = below + above;
    const double bondFactor = (h <= 25.0 || (below <= 25.0 && above >= 30.0)) ? 1.0 : 0.5;
    const double l0 =
        fyk * 0.25 * diameter / (gammaS * kOldBondStress[steelIndex][concreteIndex] * bondFactor);
    double minimum = 0.0, design = 0.0;
    if (kind == 0) {
        minimum = minFactor * diameter;
        design = std::max(alpha * l0 * asRequired / asProvided, minimum);
    } else if (kind == 1) {
        minimum = std::max(minFactor * diameter, 20.0);
        design = std::max(alpha * l0, minimum);
    }
    if (basicOut) *basicOut = l0;
    if (minOut) *minOut = minimum;
    return design;
}

} // namespace

int Return_Zero() { return 0; }
int Return_One() { return 1; }

// EN 1992-1-1, 8.2 (2): clear distance at least max(k1 phi, 20 mm).
double Get_Min_Bar_Axis_Spacing(double d1, double d2, const AnnexRecordEC2 *annex) {
    const double k1 = annex ? annex->k1BarSpacing : 1.0;
    const bool none1 = d1 < 0.001, none2 = d2 < 0.001;
    if (none1 && none2) return 2.0;
    if (none1 || none2) {
        const double d = none1 ? d2 : d1;
        return d + std::max(k1 * d, 2.0);
    }
    return (d1 + d2) / 2.0 + std::max(k1 * std::max(d1, d2), 2.0);
}

// EN 1992-1-1, 8.3 and Table 8.1N; German rules DIN EN 1992-1-1/NA, Table 8.1DE.
double Get_Bending_Roller_Diameter(int norm, int lightweight, int barKind, double diameter, double cover,
                                   double unitFactor, FILE *printList) {
    const double u = unitFactor < 0.001 ? 1.0 : unitFactor;
    const double phi = diameter * u;
    const double c = cover * u;
    double d;
    if (barKind != 1) {
        d = Plain_Roller(
            phi, 20.0, u,
            "Biegerollendurchmesser für Bügel/Schlaufen: D = %.0lf%sî╬\\s╬r = %.1lf cm für î╬\\s╬r = %.0lf mm %s 20 mm\n"_cp,
            printList);
    } else if (Is_En_Norm(norm) && !Get_Active_Annex_NA_DE_Switch()) {
        // Kept at 4 phi below 16 mm and 7 phi from 16 mm on.
        d = Plain_Roller(
            phi, 16.0, u,
            "Biegerollendurchmesser für Stäbe: D = %.0lf%sî╬\\s╬r = %.1lf cm für î╬\\s╬r = %.0lf mm %s 16 mm\n"_cp,
            printList);
    } else if (Is_En_Norm(norm) || norm < 0) {
        d = German_Roller(phi, c, u, printList);
    } else {
        d = Plain_Roller(
            phi, 20.0, u,
            "Biegerollendurchmesser: D = %.0lf%sî╬\\s╬r = %.1lf cm für î╬\\s╬r = %.0lf mm %s 20 mm\n"_cp,
            printList);
    }
    if (lightweight) {
        // EN 1992-1-1, 11.8.1 (1): mandrel diameters of lightweight concrete times 1.5.
        d *= 1.5;
        if (printList) Write_Oli_Text(printList, "Leichtbeton 1.5%sD = %.1lf cm\n", Dot(), d / u);
    }
    return d / u;
}

double Get_Anchorage_Length(int norm, int steelIndex, double fyk, double gammaS, int concreteIndex,
                            double fck, double density, double fctmFallback, double gammaC,
                            const double *geometry, double diameter, double asRequired, double asProvided,
                            double alpha, double minFactor, double *basicOut, double *minOut, int kind,
                            const AnnexRecordEC2 *annex, int *flags, FILE *printList) {
    if (basicOut) *basicOut = 0.0;
    if (minOut) *minOut = 0.0;
    if (asProvided < 0.001 || gammaS < 0.001 || gammaC < 0.001 || steelIndex < 0 || concreteIndex < 0 ||
        !geometry)
        return -1.0;
    if (norm > 0 && !annex) return -1.0;
    if (norm <= 0)
        return Old_Anchorage_Length(steelIndex, fyk, gammaS, concreteIndex, geometry, diameter, asRequired,
                                    asProvided, alpha, minFactor, basicOut, minOut, kind);

    const double below = geometry[0], above = geometry[1];
    const double h = below + above;
    const double fyd = fyk / gammaS;
    const bool german = norm == kNormDin1045_1 || (Is_En_Norm(norm) && annex->naDeSwitch);
    double alphaCt = norm == kNormEn1992_2 ? annex->alphaCtBridge : annex->alphaCt;
    double bondLimit = 25.0;
    if (annex->naDeSwitch) {
        // DIN EN 1992-1-1/NA, NDP 3.1.6 (2)P and NCI 8.4.2 (2): alpha_ct = 1 for bond, 300 mm zone.
        alphaCt = 1.0;
        bondLimit = 30.0;
    }
    // EN 1992-1-1, 11.3.5 (2): f_lctd of a lightweight concrete takes alpha_lct, under every annex.
    if (Is_En_Norm(norm) && Is_Lightweight_Concrete_Density(density)) alphaCt = annex->alphaLct;
    const double fckBond = std::min(fck, 60.0); // EN 1992-1-1, 8.4.2 (2): f_ctd up to C60/75

    bool good;
    if (below <= 0.01) {
        good = true;
        if (printList) Write_Oli_Text(printList, "Verbundbereich gut\n");
    } else if (above < 0.01) {
        good = false;
        if (printList) Write_Oli_Text(printList, "%s", "Verbundbereich mäßig\n"_cp);
    } else {
        good = Is_Good_Bond(norm, h, above, bondLimit);
        if (printList)
            Write_Oli_Text(printList, "Verbundbereich für h = %.1lf cm, h╬\\z╬r = %.2lf cm: %s\n"_cp, h,
                           above, good ? "gut" : "mäßig"_cp);
    }
    if (!good && flags) *flags |= kAnchoragePoorBond;
    const double bondFactor = good ? 1.0 : 0.7; // eta1 of EN 1992-1-1, 8.4.2 (2)

    const double basis = Get_Bond_Strength_Basis(norm, concreteIndex, fckBond, density, fctmFallback);
    const double fbd = Design_Bond_Strength(basis, bondFactor, alphaCt, gammaC, diameter);
    if (printList)
        Write_Oli_Text(
            printList,
            "Bemessungswert der Verbundfestigkeit für f╬\\ck╬r = %.1lf N/mm², î╬\\s╬r = %.1lf mm: f╬\\bd╬r = %.2lf N/mm²\n"_cp,
            fckBond, 10.0 * diameter, fbd);
    // Without bond strength (a free concrete of no strength) there is no anchorage.
    if (!(fbd > 0.0)) return -1.0;

    const double lbRqd = Basic_Anchorage_Length(diameter, fyd, fbd);
    if (printList)
        Write_Oli_Text(
            printList,
            "Grundwert der Verankerungslänge für f╬\\yd╬r = %.1lf N/mm²: l╬\\b,rqd╬r = 0.25%sî╬\\s╬r%sf╬\\yd╬r/f╬\\bd╬r = %.2lf cm\n"_cp,
            fyd, Dot(), Dot(), lbRqd);

    const double ratio = asRequired / asProvided;
    double minimum = 0.0, design = 0.0, basic = 0.0, unclamped = 0.0;
    if (kind == 0 || kind == 1) {
        if (german) {
            // DIN EN 1992-1-1/NA, NCI 8.4.4 (1): l_b,min = max(0.3 alpha_1 l_b,rqd, 10 phi).
            minimum = std::max(0.3 * alpha * lbRqd, minFactor * diameter);
            if (kind == 1) minimum = std::max(minimum, 20.0);
            unclamped = alpha * lbRqd * ratio;
            basic = lbRqd;
        } else {
            if (kind == 1)
                // EN 1992-1-1, Eq. (8.11): l_0,min = max(0.3 alpha_6 l_b,rqd, 15 phi, 200 mm).
                minimum = std::max({0.3 * alpha * lbRqd, 15.0 * diameter, 20.0});
            else
                // EN 1992-1-1, Eq. (8.6): l_b,min = max(0.3 l_b,rqd, 10 phi, 100 mm).
                minimum = std::max({10.0 * diameter, 10.0, 0.3 * lbRqd});
            unclamped = alpha * ratio * lbRqd;
            basic = ratio * lbRqd;
        }
        design = std::max(unclamped, minimum);
        if (printList) {
            // The minimum is printed under every norm, so that a length it
            // raises can be traced in the derivation.
            if (german || kind == 1) {
                const double factor = german ? minFactor : 15.0;
                Write_Oli_Text(
                    printList,
                    "Mindestverankerungslänge für ║╬\\i╬r = %.2lf: l╬\\b,min╬r = max(0.3%s║╬\\i╬r%sl╬\\b,rqd╬r = %.2lf cm; %s%sî╬\\s╬r = %.2lf cm"_cp,
                    alpha, Dot(), Dot(), 0.3 * alpha * lbRqd, Factor_Text(factor).text, Dot(),
                    factor * diameter);
                if (kind == 1) Write_Oli_Text(printList, "; 20 cm");
                Write_Oli_Text(printList, ") = %.2lf cm\n", minimum);
            } else {
                Write_Oli_Text(
                    printList,
                    "Mindestverankerungslänge: l╬\\b,min╬r = max(0.3%sl╬\\b,rqd╬r = %.2lf cm; 10%sî╬\\s╬r = %.2lf cm; 10 cm) = %.2lf cm\n"_cp,
                    Dot(), 0.3 * lbRqd, Dot(), 10.0 * diameter, minimum);
            }
            Write_Oli_Text(printList, "Bemessungswert der Verankerungslänge für ║╬\\i╬r = %.2lf"_cp, alpha);
            // The area ratio stands in the line whenever it enters the length.
            if (std::fabs(asRequired - asProvided) > 0.01) {
                Write_Oli_Text(printList, ", A╬\\s,erf╬r = %.2lf cm², A╬\\s,vorh╬r = %.2lf cm²:\n"_cp,
                               asRequired, asProvided);
                Write_Oli_Text(printList, "  l╬\\b╬r = A╬\\s,erf╬r/A╬\\s,vorh╬r%s"_cp, Dot());
            } else {
                Write_Oli_Text(printList, "%s", ": l╬\\b╬r = "_cp);
            }
            Write_Oli_Text(printList, "║╬\\i╬r%sl╬\\b,rqd╬r = %.2lf cm"_cp, Dot(), unclamped);
            Write_Oli_Text(printList, "\n");
        }
    }
    if (basicOut) *basicOut = basic;
    if (minOut) *minOut = minimum;
    return design;
}

// EN 1992-1-1, Eq. (4.1) to (4.2): c_nom = c_min + delta c_dev, c_min from bond and durability.
double Get_Nominal_Cover(int floorFlag, int exposureIndex, double innerDiameter, double barDiameter,
                         const AnnexRecordEC2 *annex) {
    double e = 0.0, delta, f;
    if (annex && exposureIndex >= 0 && exposureIndex < 12) {
        e = annex->cMinDur[exposureIndex] + annex->deltaCDurGamma[exposureIndex] - annex->deltaCDurSt -
            annex->deltaCDurAdd;
        if (annex->naDeSwitch && exposureIndex <= 2) {
            // DIN EN 1992-1-1/NA, NDP 4.4.1.3 (1)P: delta c_dev = 10 mm for XC1.
            delta = 1.0;
            if (floorFlag && e < 1.0) {
                e = 1.0;
                f = 2.0;
            } else {
                f = e + 1.0;
            }
        } else {
            delta = annex->deltaCDev;
            if (floorFlag) {
                if (e < 1.0) e = 1.0;
                f = e + delta;
            } else {
                f = exposureIndex > 2 ? e + delta : e + 1.0;
                delta = 1.0;
            }
        }
    } else if (floorFlag) {
        delta = 1.5;
        f = 1.5;
        if (annex && annex->naDeSwitch) f = delta = 1.0;
    } else {
        delta = 1.0;
        f = exposureIndex > 2 ? 1.5 : 1.0;
    }
    // c_min,b = bar diameter (EN 1992-1-1, Table 4.2), measured also from an inner bar.
    const double barCover = barDiameter < e ? f : std::max(f, barDiameter + delta);
    const double innerCover = (innerDiameter < e ? f : innerDiameter + delta) - barDiameter;
    return std::max(barCover, innerCover);
}
