// Strength development, creep and shrinkage of concrete: EN 1992-1-1 3.1.2,
// 3.1.4 and Annex B, and the older national coefficient set.
#include "material/creep.h"

#include "host/base/cp850.h"
#include "printlist/paragraph.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes strength development, shrinkage and creep of concrete from age, humidity, notional size
// and strength. The standard code held here is shared by all calls and selects between the EN and
// the older coefficients, so it must be set before computing. The cement class is first reduced to
// a group, which indexes the coefficient tables. Ages are in days, h0 in mm and RH in percent.
// Given a print list, creep and the EN branch of shrinkage also write out their intermediate
// values.
int creepStandardCode = 1;

// Codes 4 and 21 select EN 1992-1-1; every other code, including the initial 1, takes the older
// set.
bool Is_En_Code() { return creepStandardCode == 4 || creepStandardCode == 21; }

// Coefficients by cement group S, N, R.
constexpr double kSEn[3] = {0.38, 0.25, 0.20}; // EN 1992-1-1, 3.1.2 (6)
// The coefficient tables are indexed by the result of Get_Cement_Group, so their order S, N, R
// must match it.
constexpr double kAlphaDs1[3] = {3, 4, 6};     // EN 1992-1-1, B.2
constexpr double kAlphaDs2En[3] = {0.13, 0.12, 0.11};
constexpr double kAlphaDs2Old[3] = {0.13, 0.12, 0.12};
constexpr double kAlphaAsOld[3] = {800, 700, 600};
constexpr double kAlphaCement[3] = {-1, 0, 1}; // EN 1992-1-1, Eq. (B.9)

const char *const kGroupNames[3] = {"S", "N", "R"};
const char *const kCementTexts[kCementClassCount] = {"32.5 N         ", "32.5 R         ", "42.5 N         ",
                                                     "42.5 R         ", "52.5 N         ", "52.5 R         "};

const char *Dot() { return "╬/.╬r"_cp; }

void Print_Age_Days(FILE *printList, double dt, bool endLine) {
    // Short durations keep two decimals, since whole days would hide much of their value.
    if (dt < 10.0)
        Write_Oli_Text(printList, endLine ? "%.2lf d\n" : "%.2lf d", dt);
    else
        Write_Oli_Text(printList, endLine ? "%.0lf d\n" : "%.0lf d", dt);
}

// EN 1992-1-1, Eq. (3.12): beta_as(t) = 1 - exp(-0.2 t^0.5).
double Beta_As(double t) { return 1.0 - std::exp(-0.2 * std::sqrt(t)); }

// EN 1992-1-1, Eq. (B.12): beta_RH = 1.55 (1 - (RH/RH0)^3).
double Beta_RH_Shrinkage(double RH) {
    // RH is in percent: 50 gives 1.55 * 0.875 = 1.356, and 100 gives 0.
    const double r = RH / 100.0;
    return 1.55 * (1.0 - r * r * r);
}

// EN 1992-1-1 Table 3.3: k_h by the notional size h0 [mm].
double Shrinkage_Kh(double h0) {
    // Linear between the table's points 100, 200, 300 and 500 mm, with each piece meeting the
    // next: 150 gives 0.925 and 400 gives 0.725.
    if (h0 <= 100.0) return 1.0;
    if (h0 <= 200.0) return 1.0 - 0.0015 * (h0 - 100.0);
    if (h0 <= 300.0) return 0.85 - 0.001 * (h0 - 200.0);
    if (h0 < 500.0) return 0.75 - 0.00025 * (h0 - 300.0);
    return 0.70;
}

// Intermediate values, kept so that the printout shows the figures the result was computed from.
// Strains are plain ratios, scaled to per mille only for output; dt is in days. Parts that are not
// computed stay 0.
struct ShrinkageParts {
    double epsCa = 0, epsCaInf = 0, betaAs = 0;
    double epsCd = 0, epsCd0BetaRH = 0, betaRH = 0, betaDs = 0, kh = 0, dt = 0;
};

// Returns per mille, negative for shortening: 0.00005 and 0.0003 give -0.35. A part of 1e-6 or
// less, including a negative one, is dropped.
double Sum_Shrinkage(double autogenous, double drying) {
    double result = 0.0;
    if (autogenous > 1e-6) result = -1000.0 * autogenous;
    if (drying > 1e-6) result -= 1000.0 * drying;
    return result;
}

void Print_Shrinkage(FILE *printList, int group, double RH, double h0, double tLimited,
                     const ShrinkageParts &p, double result) {
    Write_Oli_Text(printList, "╬_Schwindmaß╬r"_cp);
    // Below the age limit the time is printed in hours; at the limit the value is presented as the
    // final one. The tolerance absorbs floating-point differences.
    if (tLimited < kCreepAgeLimit - 0.001)
        Write_Oli_Text(printList, " zum Zeitpunkt t = %.0lf h: ¥╬\\cst╬r"_cp, tLimited * 24.0);
    else
        Write_Oli_Text(printList, ": ¥╬\\cs╬r"_cp);
    Write_Oli_Text(printList, " = -(¥╬\\cas╬r+¥╬\\cds╬r) = %.3lfë  wobei\n"_cp, result);
    // The arguments follow the order of the placeholders, with Dot() filling each %s, so a change
    // to the text needs the same change in the list.
    Write_Oli_Text(
        printList,
        "  autogenes Schwinden: ¥╬\\cas╬r = ¥╬\\cas,0╬r%s╗╬\\as╬r = %.3lfë  mit  ¥╬\\cas,0╬r = 2.5%s(f╬\\ck╬r-10) = %.3lfë, ╗╬\\as╬r = 1-e╬/-0.2%s╬/t╬/1/2╬r = %.3lf\n"_cp,
        Dot(), 1000.0 * p.epsCa, Dot(), 1000.0 * p.epsCaInf, Dot(), p.betaAs);
    Write_Oli_Text(
        printList,
        "  Trocknungsschwinden: ¥╬\\cds╬r = ¥╬\\cds,0╬r%s╗╬\\ds╬r%sk╬\\h╬r = %.3lfë  mit  ¥╬\\cds,0╬r = 0.85%s((220+110%s║╬\\ds1╬r)%se╬/-║╬\\ds2╬r%s╬/f╬\\cm╬r╬//10╬r)%s╗╬\\RH╬r = %.3lfë,\n"_cp,
        Dot(), Dot(), 1000.0 * p.epsCd, Dot(), Dot(), Dot(), Dot(), Dot(), 1000.0 * p.epsCd0BetaRH);
    Write_Oli_Text(
        printList,
        "    k╬\\h╬r = %.2lf für h╬\\0╬r = %.1lf cm, ║╬\\ds1╬r = %.1lf und ║╬\\ds2╬r = %.2lf für Zementgruppe %s,\n"_cp,
        p.kh, h0 / 10.0, kAlphaDs1[group], kAlphaDs2En[group], kGroupNames[group]);
    Write_Oli_Text(
        printList,
        "    ╗╬\\RH╬r = 1.55%s(1-(RH/100)╬/3╬r) = %.3lf für RH = %.0lf%%, ╗╬\\ds╬r = út/(út+0.04%s(h╬\\0╬r╬/3╬r)╬/1/2╬r) = %.3lf, út = t-t╬\\s╬r = "_cp,
        Dot(), p.betaRH, RH, Dot(), p.betaDs);
    Print_Age_Days(printList, p.dt, true);
}

} // namespace

void Set_Creep_Standard_Code(int code) { creepStandardCode = code; }
int Get_Creep_Standard_Code() { return creepStandardCode; }
void Reset_Creep_Standard_Code() { creepStandardCode = 1; }

int Get_Cement_Group(int cementClass) {
    if (cementClass <= 0) return 0;
    // Classes 1 and 2 (32.5 R, 42.5 N) form group N and those above group R; 0 and negative values
    // give S.
    return cementClass <= 2 ? 1 : 2;
}

const char *Get_Cement_Group_Name(int group) { return kGroupNames[std::clamp(group, 0, 2)]; }

const char *Get_Cement_Class_Text(int cementClass) {
    return cementClass >= 0 && cementClass < kCementClassCount ? kCementTexts[cementClass] : "";
}

// EN 1992-1-1, Eq. (3.2).
double Get_Strength_Development_Beta_Cc(int cementClass, double t) {
    // The older set uses 0.2 whatever the cement class.
    const double s = Is_En_Code() ? kSEn[Get_Cement_Group(cementClass)] : 0.2;
    // At 28 days the result is 1; at 7 days with s = 0.25 it is exp(-0.25) = 0.779.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Get_Shrinkage_Strain(double RH, int cementClass, double h0, double ts, double t, double fcm,
                            double fck, FILE *printList) {
    // Without a notional size the result is 0 and nothing is printed. Note that the function
    // called next takes the same values in a different order.
    if (h0 <= 0.001) return 0.0;
    return Compute_Shrinkage_Strain(cementClass, printList, RH, h0, ts, t, fcm, fck);
}

double Compute_Shrinkage_Strain(int cementClass, FILE *printList, double RH, double h0, double ts, double t,
                                double fcm, double fck) {
    const int group = Get_Cement_Group(cementClass);
    const double tLimited = std::min(t, kCreepAgeLimit);
    ShrinkageParts p;
    p.betaAs = Beta_As(tLimited);
    // Capping ts at the end age keeps the drying time from going negative: ts = 28 with t = 7
    // gives 0.
    p.dt = tLimited - std::min(ts, tLimited);
    if (Is_En_Code()) {
        // EN 1992-1-1, Eq. (3.8) to (3.13) and (B.11).
        p.epsCaInf = 2.5 * (fck - 10.0) * 1e-6;
        // fck = 30 gives a final value of 50e-6, of which 0.653 is reached at 28 days, about
        // 33e-6.
        p.epsCa = p.betaAs * p.epsCaInf;
        p.betaRH = Beta_RH_Shrinkage(RH);
        // The humidity factor is already included here and must not be applied again below. Group
        // N with fcm = 38 and RH = 50 gives about 482e-6.
        p.epsCd0BetaRH = 0.85 * (220.0 + 110.0 * kAlphaDs1[group]) *
                         std::exp(-kAlphaDs2En[group] * fcm / 10.0) * 1e-6 * p.betaRH;
        // The absolute value keeps pow from returning NaN for a negative h0. With h0 = 200 the
        // second term is 113, so half the drying is reached after 113 days.
        const double denominator = p.dt + 0.04 * std::pow(std::fabs(h0), 1.5);
        p.betaDs = denominator > 0.0 ? p.dt / denominator : 0.0;
        if (h0 >= 0.001) {
            p.kh = Shrinkage_Kh(h0);
            p.epsCd = p.epsCd0BetaRH * p.betaDs * p.kh;
        }
        const double result = Sum_Shrinkage(p.epsCa, p.epsCd);
        if (printList) Print_Shrinkage(printList, group, RH, h0, tLimited, p, result);
        return result;
    }
    // The older set after the model code: no k_h, no factor 0.85.
    double epsCas = 0.0;
    double humidity;
    if (fcm > 0.001) {
        epsCas = kAlphaAsOld[group] * std::pow(fcm / (fcm + 60.0), 2.5) * 1e-6 * p.betaAs;
        // Lowers the humidity limit for stronger concrete: fcm = 50 gives 0.965, so the limit
        // falls from 99 to about 95.5 percent.
        const double betaS1 = std::min(std::pow(35.0 / fcm, 0.1), 1.0);
        humidity = RH >= 99.0 * betaS1 ? 0.25 : Beta_RH_Shrinkage(RH);
    } else {
        humidity = RH >= 0.0 ? 0.25 : Beta_RH_Shrinkage(RH);
    }
    // With h0 = 200 the first term is 1400 days, so after 1400 days of drying the factor is
    // sqrt(0.5) = 0.707.
    const double timeDenominator = 350.0 * (h0 / 100.0) * (h0 / 100.0) + p.dt;
    const double timeFactor = timeDenominator > 0.0 ? std::sqrt(p.dt / timeDenominator) : 0.0;
    const double epsCds = (220.0 + 110.0 * kAlphaDs1[group]) * 1e-6 *
                          std::exp(-kAlphaDs2Old[group] * fcm / 10.0) * humidity * timeFactor;
    return Sum_Shrinkage(epsCas, epsCds);
}

// EN 1992-1-1, Annex B.1, Eq. (B.1) to (B.9).
double Compute_Creep_Coefficient(double RH, int cementClass, double h0, double t0, double t, double fcm,
                                 FILE *printList) {
    // The cube root of h0 is a divisor below, so a missing size returns 0 before anything is
    // computed or printed.
    if (h0 <= 0.001) return 0.0;
    const int group = Get_Cement_Group(cementClass);
    double alpha1 = 0.0, alpha2 = 0.0, alpha3 = 0.0, betaFcm = 0.0;
    // At fcm = 35 the powers below are 1 as well, so the two branches meet without a jump. The
    // older set uses the powers below 35 too, where they exceed 1.
    if (Is_En_Code() && fcm > 0.001 && fcm < 35.0) {
        alpha1 = alpha2 = alpha3 = 1.0;
    } else if (fcm > 0.001) {
        alpha1 = std::pow(35.0 / fcm, 0.7); // Eq. (B.8c)
        alpha2 = std::pow(35.0 / fcm, 0.2);
        alpha3 = std::pow(35.0 / fcm, 0.5);
    }
    if (fcm > 0.001) betaFcm = 16.76 / std::sqrt(fcm);                                         // Eq. (B.4)
    // With h0 = 200, RH = 50 and both factors at 1 this is 1 + 0.5 / 0.585 = 1.855.
    const double phiRH = (1.0 + (1.0 - RH / 100.0) / std::cbrt(0.001 * h0) * alpha1) * alpha2; // Eq. (B.3)
    const double tLimited = std::min(t, kCreepAgeLimit);
    // A loading age beyond the end age is cut to it, which makes dt and therefore the coefficient
    // 0.
    const double t0Limited = std::min(t0, tLimited);
    // The exponent shifts the loading age by cement group: 28 days become about 24.2 for S, stay
    // 28 for N and become about 32.5 for R.
    const double alpha = kAlphaCement[group];
    // Eq. (B.9): loading age adjusted to the cement type, at least 0.5 days.
    const double t0Eff =
        std::max(t0Limited * std::pow(9.0 / (2.0 + std::pow(t0Limited, 1.2)) + 1.0, alpha), 0.5);
    const double betaT0 = 1.0 / (0.1 + std::pow(t0Eff, 0.2)); // Eq. (B.5)
    const double phi0 = phiRH * betaFcm * betaT0;             // Eq. (B.2)
    // For h0 = 200, RH = 50 and alpha3 = 1 this is 300 + 250 = 550 days, below the cap of 1500.
    const double betaH = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0 * alpha3,
                                  1500.0 * alpha3); // Eq. (B.8b)
    const double dt = tLimited - t0Limited;
    const double denominator = betaH + dt;
    // Without a usable fcm, betaH is 0, and dt can be 0 too; the test avoids dividing zero by
    // zero.
    const double betaC = denominator > 0.0 ? std::pow(dt / denominator, 0.3) : 0.0; // Eq. (B.7)
    const double phi = phi0 * betaC;
    if (printList) {
        Write_Oli_Text(printList, "╬_Kriechzahl╬r"_cp);
        if (tLimited < kCreepAgeLimit - 0.001)
            Write_Oli_Text(printList, " zum Zeitpunkt t = %.0lf h: ┌╬\\t╬r"_cp, tLimited * 24.0);
        else
            Write_Oli_Text(printList, ": ┌╬\\ý╬r"_cp);
        Write_Oli_Text(
            printList,
            " = ┌╬\\0╬r%s╗╬\\c╬r = %.3lf  mit  ┌╬\\0╬r = ┌╬\\RH╬r%s╗╬\\fcm╬r%s╗╬\\t0╬r = %.3lf, ┌╬\\RH╬r = (1+(1-RH/100)/(0.1%sh╬\\0╬r/100)╬/1/3╬r%s║╬\\1╬r)%s║╬\\2╬r = %.3lf,\n"_cp,
            Dot(), phi, Dot(), Dot(), phi0, Dot(), Dot(), Dot(), phiRH);
        Write_Oli_Text(
            printList,
            "  ╗╬\\fcm╬r = 16.76/f╬\\cm╬r╬/1/2╬r = %.3lf, ╗╬\\t0╬r = 1/(0.1+t╬\\0,eff╬r╬/0.2╬r) = %.3lf, t╬\\0,eff╬r = t╬\\0╬r%s(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/║╬r = %.1lf d ‗ 0.5 d,\n"_cp,
            betaFcm, betaT0, Dot(), t0Eff);
        Write_Oli_Text(
            printList,
            "  ║ = %.0lf für Zementgruppe %s, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = %.2lf, ║╬\\2╬r = f╬\\cm╬r╬/0.2╬r = %.2lf"_cp,
            alpha, kGroupNames[group], alpha1, alpha2);
        Write_Oli_Text(printList, ", ╗╬\\c╬r = (út/(╗╬\\H╬r+út)╬/0.3╬r = %.3lf,\n"_cp, betaC);
        Write_Oli_Text(printList, "  út = t-t╬\\0╬r = "_cp);
        // No line break here, because the beta_H text continues the same printed line.
        Print_Age_Days(printList, dt, false);
        Write_Oli_Text(
            printList,
            ", ╗╬\\H╬r = 150%s(1+(1.2%sRH/100)╬/18╬r%sh╬\\0╬r/100+250%s║╬\\3╬r) = %.0lf ¾ 1500%s║╬\\3╬r, ║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = %.2lf\n"_cp,
            Dot(), Dot(), Dot(), Dot(), betaH, Dot(), alpha3);
    }
    return phi;
}
