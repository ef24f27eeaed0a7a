// Concrete class values against EN 1992-1-1 Table 3.1, the formulas of
// 3.1.2 to 3.1.7, DIN 1045-1 Table 9 and the class columns.
#include "material/stbmat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kEn = kStandardEn1992;
constexpr double kNormal = 2200.0;

// EN 1992-1-1 Table 3.1, classes C12/15 .. C90/105 (class indices 5 .. 18).
struct Table31Row {
    int classIndex;
    double fck, fcm, fctm, fctk005, ecmGPa, epsC1, epsCu1, epsC2, epsCu2, n, epsC3, epsCu3;
};
constexpr Table31Row kTable31[] = {
    {5, 12, 20, 1.6, 1.1, 27, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {6, 16, 24, 1.9, 1.3, 29, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {7, 20, 28, 2.2, 1.5, 30, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {8, 25, 33, 2.6, 1.8, 31, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {9, 30, 38, 2.9, 2.0, 33, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {10, 35, 43, 3.2, 2.2, 34, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {11, 40, 48, 3.5, 2.5, 35, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {12, 45, 53, 3.8, 2.7, 36, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {13, 50, 58, 4.1, 2.9, 37, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {14, 55, 63, 4.2, 3.0, 38, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
    {15, 60, 68, 4.4, 3.1, 39, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},
    {16, 70, 78, 4.6, 3.2, 41, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
    {17, 80, 88, 4.8, 3.4, 42, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},
    {18, 90, 98, 5.0, 3.5, 44, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
};

// Half a unit of the last digit of Table 3.1's entries. The strains and the
// exponent are printed to one decimal, except a few two-decimal entries
// (2.25, 2.45, 1.75, 1.45) that the table rounds from its own formulas
// (0.7 * 58^0.31 = 2.465, 1.4 + 23.4 * 0.2^4 = 1.437); those are checked to
// the first decimal and exactly against the formulas below.
constexpr double kHalfUnitOneDecimal = 0.05;

TEST(ConcreteClassesEn, MatchEveryRowOfTable31) {
    for (const auto &r : kTable31) {
        SCOPED_TRACE(r.fck);
        EXPECT_DOUBLE_EQ(Get_Concrete_Fck(1, r.classIndex), r.fck);
        EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(kEn, r.fck, kNormal), r.fcm);
        const double fctm = Get_Concrete_Fctm(kEn, r.classIndex, r.fck, kNormal, 0);
        EXPECT_NEAR(fctm, r.fctm, kHalfUnitOneDecimal);
        // Table 3.1 forms fctk,0.05 = 0.7 fctm from its rounded fctm (C60/75: 0.7 * 4.4 = 3.08 -> 3.1).
        EXPECT_NEAR(0.7 * fctm, 0.7 * r.fctm, kHalfUnitOneDecimal);
        // Its fctk,0.05 column directly, except C60/75 (0.7 * 4.355 = 3.048 against 3.1).
        if (r.fck != 60) {
            EXPECT_NEAR(0.7 * fctm, r.fctk005, kHalfUnitOneDecimal);
        }
        EXPECT_NEAR(Get_Concrete_Ecm(kEn, r.classIndex, r.fck, kNormal, nullptr) / 1000.0, r.ecmGPa, 0.5);
        double cu1 = 0, cu2 = 0, cu3 = 0;
        EXPECT_NEAR(-Get_Concrete_Eps_C1(kEn, r.classIndex, r.fck, kNormal, &cu1), r.epsC1,
                    kHalfUnitOneDecimal);
        EXPECT_NEAR(-cu1, r.epsCu1, kHalfUnitOneDecimal);
        EXPECT_NEAR(-Get_Concrete_Eps_C2(kEn, r.classIndex, r.fck, kNormal, &cu2), r.epsC2,
                    kHalfUnitOneDecimal);
        EXPECT_NEAR(-cu2, r.epsCu2, kHalfUnitOneDecimal);
        EXPECT_NEAR(Get_Concrete_Exponent(kEn, r.classIndex, r.fck), r.n, kHalfUnitOneDecimal);
        EXPECT_NEAR(-Get_Concrete_Eps_C3(kEn, r.classIndex, r.fck, kNormal, &cu3), r.epsC3,
                    kHalfUnitOneDecimal);
        // eps_cu3 is held at 2.6 above C50/60: on the safe side of the table's 3.1, 2.9, 2.7.
        if (r.fck <= 50) {
            EXPECT_DOUBLE_EQ(-cu3, r.epsCu3);
        } else {
            EXPECT_DOUBLE_EQ(-cu3, 2.6);
            EXPECT_LE(-cu3, r.epsCu3 + 1e-12);
        }
    }
}

TEST(ConcreteClassesEn, FollowTheFormulasOfTable31Exactly) {
    // C30/37: fctm = 0.30 * 30^(2/3) = 2.896468; Ecm = 22000 * 3.8^0.3 = 32836.6.
    EXPECT_NEAR(Get_Concrete_Fctm(kEn, 9, 30, kNormal, 0), 2.896468153816889, 1e-12);
    EXPECT_NEAR(Get_Concrete_Ecm(kEn, 9, 30, kNormal, nullptr), 22000.0 * std::pow(3.8, 0.3), 1e-9);
    // C50/60: 0.3 * 50^(2/3) = 4.0716; C55/67: 2.12 ln(1 + 63/10) = 2.12 ln 7.3 = 4.2143.
    EXPECT_NEAR(Get_Concrete_Fctm(kEn, 13, 50, kNormal, 0), 4.071626424892359, 1e-12);
    EXPECT_NEAR(Get_Concrete_Fctm(kEn, 14, 55, kNormal, 0), 2.12 * std::log(7.3), 1e-12);
    // C50/60 eps_c1 = 0.7 * 58^0.31 = 2.4646 (the table prints 2.45).
    EXPECT_NEAR(Get_Concrete_Eps_C1(kEn, 13, 50, kNormal, nullptr), -0.7 * std::pow(58.0, 0.31), 1e-12);
    // C70/85: eps_c2 = 2.0 + 0.085 * 20^0.53 = 2.4158, eps_cu2 = 2.6 + 35 * 0.2^4 = 2.656,
    // n = 1.4 + 23.4 * 0.2^4 = 1.43744, eps_c3 = 1.75 + 0.55 * 20/40 = 2.025.
    double cu2 = 0;
    EXPECT_NEAR(Get_Concrete_Eps_C2(kEn, 16, 70, kNormal, &cu2), -(2.0 + 0.085 * std::pow(20.0, 0.53)),
                1e-12);
    EXPECT_NEAR(cu2, -2.656, 1e-12);
    EXPECT_NEAR(Get_Concrete_Exponent(kEn, 16, 70), 1.43744, 1e-12);
    EXPECT_NEAR(Get_Concrete_Eps_C3(kEn, 16, 70, kNormal, nullptr), -2.025, 1e-12);
    // C80/95: eps_cu1 = 2.8 + 27 * ((98 - 88)/100)^4 = 2.8027; eps_c1 capped at 2.8 (88^0.31 > 4).
    double cu1 = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C1(kEn, 17, 80, kNormal, &cu1), -2.8);
    EXPECT_NEAR(cu1, -2.8027, 1e-12);
    // Eci = 1.05 Ecm comes back through ec0, and the initial modulus is 23100 (fcm/10)^0.3.
    double ec0 = 0;
    const double ecm = Get_Concrete_Ecm(kEn, 9, 30, kNormal, &ec0);
    EXPECT_NEAR(ec0, 1.05 * ecm, 1e-9);
    EXPECT_NEAR(Get_Concrete_Initial_Modulus(kEn, 9, 30, kNormal), 23100.0 * std::pow(3.8, 0.3), 1e-9);
}

TEST(ConcreteClassesEn, LightweightConcreteUsesTheDensityFactor) {
    // eta1 = 0.4 + 0.6 * 1800/2200 = 0.890909 (EN 1992-1-1, Eq. (11.1)).
    const double eta1 = 0.4 + 0.6 * 1800.0 / 2200.0;
    double cu2 = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C2(kEn, 9, 30, 1800, &cu2), -2.0);
    EXPECT_NEAR(cu2, -3.5 * eta1, 1e-12); // -3.118
    EXPECT_NEAR(Get_Concrete_Fctm(kEn, 9, 30, 1800, 0), 2.896468153816889 * eta1, 1e-12);
    // Elcm = Ecm (rho/2200)^2, Eq. (11.2).
    EXPECT_NEAR(Get_Concrete_Ecm(kEn, 9, 30, 1800, nullptr),
                22000.0 * std::pow(3.8, 0.3) * std::pow(1800.0 / 2200.0, 2), 1e-9);
    // fcm of LC16/18: 16 + (4 * (4 * 0.03125 + 0.125) + 5) = 22; normal weight 24.
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(kEn, 16, 1800), 22.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(kEn, 16, 2200), 24.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(kEn, 12, 1800), 17.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(kEn, 20, 1800), 28.0);
    // eps_lc1 = flcm / Elcm of the lightweight class.
    const double elcm = Get_Concrete_Ecm(kEn, 9, 30, 1800, nullptr);
    double cu1 = 0;
    EXPECT_NEAR(Get_Concrete_Eps_C1(kEn, 9, 30, 1800, &cu1), -1000.0 * 38.0 / elcm, 1e-12);
    EXPECT_DOUBLE_EQ(cu1, Get_Concrete_Eps_C1(kEn, 9, 30, 1800, nullptr));
}

TEST(ConcreteClassesDin, ModuliFollowDin1045Part1Table9) {
    // DIN 1045-1 Table 9: Ec0m = 9500 (fck + 8)^(1/3), Ecm = alpha_i Ec0m,
    // alpha_i = 0.8 + 0.2 fcm/88 <= 1; tabulated rounded to 100 N/mm2.
    struct Case {
        int classIndex;
        double fck, ec0m, ecm;
    };
    const Case cases[] = {
        {7, 20, 28800, 24900}, {9, 30, 31900, 28300}, {13, 50, 36800, 34300}, {19, 100, 45200, 45200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fck);
        double ec0 = 0;
        EXPECT_NEAR(Get_Concrete_Ecm(1, c.classIndex, c.fck, kNormal, &ec0), c.ecm, 50.0);
        EXPECT_NEAR(ec0, c.ec0m, 50.0);
        EXPECT_NEAR(Get_Concrete_Initial_Modulus(1, c.classIndex, c.fck, kNormal), c.ec0m, 50.0);
    }
    EXPECT_NEAR(Get_Alpha_I(1, 38), 0.8 + 38.0 / 440.0, 1e-15);
    EXPECT_DOUBLE_EQ(Get_Alpha_I(1, 90), 1.0);
    EXPECT_DOUBLE_EQ(Get_Alpha_I(4, 38), 1.0 / 1.05);
}

TEST(ConcreteClassesDin, StrainsComeFromTheClassColumnsAndTheStrengthSearch) {
    double cu2 = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C2(1, 15, 60, kNormal, &cu2), -2.06);
    EXPECT_DOUBLE_EQ(cu2, -2.7);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent(1, 15, 60), 1.9);
    // A free class of fck 31 finds C35/45 (31 < 35 + 0.1): its column values.
    EXPECT_EQ(Find_Concrete_Class_By_Fck(31) + 5, 10);
    double cu1 = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C1(1, kConcreteFreeClass, 31, kNormal, &cu1), -2.4);
    EXPECT_DOUBLE_EQ(cu1, -3.5);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent(1, kConcreteFreeClass, 71), 1.7); // finds C80/95
    // Beyond every entry: position 24 and the defaults.
    EXPECT_EQ(Find_Concrete_Class_By_Fck(120), 24);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent(1, kConcreteFreeClass, 120), 2.0);
    double cu3 = 0;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C3(1, kConcreteFreeClass, 120, kNormal, &cu3), -2.0);
    EXPECT_DOUBLE_EQ(cu3, -3.5);
    // The exact match wins over the first larger entry: 30.0 is C30/37 (position 4), not Ö-B40.
    EXPECT_EQ(Find_Concrete_Class_By_Fck(30.0), 4);
    EXPECT_EQ(Find_Concrete_Class_By_Fck(11.3), 15);
    // Lightweight under DIN 1045-1: eps_cu2 limited to -3.5 eta1.
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C2(1, 9, 30, 1800, &cu2), -2.0);
    EXPECT_NEAR(cu2, -3.5 * (0.4 + 0.6 * 1800.0 / 2200.0), 1e-12);
}

TEST(ConcreteClassesOld, OldGradesAndAustrianColumns) {
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(0, 2), 35.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(0, 5), 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(1, 2), 28.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(1, 30), 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(1, 24), 27.8);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fcm(0, 25, kNormal), 30.0);
    // DIN 1045 (7.88): 0.25 beta_WN^(2/3) of B35.
    EXPECT_NEAR(Get_Concrete_Fctm(0, 2, 35, kNormal, 0), 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fctm(0, 9, 30, kNormal, 1.23), 1.23);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fctm(3, 24, 27.8, kNormal, 0), 2.9);
    EXPECT_DOUBLE_EQ(Get_Concrete_Ecm(0, 3, 45, kNormal, nullptr), 37000.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Ecm(0, 9, 30, kNormal, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Ecm(3, 22, 18.8, kNormal, nullptr), 29000.0);
    EXPECT_NEAR(Get_Concrete_Ecm(3, kConcreteFreeClass, 30, 1800, nullptr), 22000.0 * std::pow(3.8, 0.3),
                1e-9);
    EXPECT_DOUBLE_EQ(Get_Tau_Rd(21, 15), 0.22);
    EXPECT_NEAR(Get_Tau_Rd(9, 27), 0.27, 1e-12); // 0.09 * 27^(1/3)
    EXPECT_EQ(Get_Old_Grade_Index(35), 2);
    EXPECT_EQ(Get_Old_Grade_Index(30), 2);
    EXPECT_EQ(Get_Old_Grade_Index(60), 4);
    EXPECT_DOUBLE_EQ(Get_Concrete_Unit_Weight(0, 0, 0), 25.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Unit_Weight(4, 1, 1800), 18.0);
    EXPECT_DOUBLE_EQ(Get_Reference_Tensile_Strength(0, 0), 0.25 * std::pow(35.0, 2.0 / 3.0));
    EXPECT_DOUBLE_EQ(Get_Reference_Tensile_Strength(1, 1), 2.5);
    EXPECT_NEAR(Get_Saturation_Curve_Value(2.7), 40000.0 * (1.0 - std::exp(-1.0)), 1e-9);
}

TEST(ConcreteClasses, NegativeClassIsOutsideEveryTable) {
    double out = 7;
    EXPECT_DOUBLE_EQ(Get_Concrete_Fck(1, -1), 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Fctm(4, -1, 30, kNormal, 0), 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Ecm(4, -1, 30, kNormal, &out), 0.0);
    EXPECT_DOUBLE_EQ(out, 0.0);
    out = 7;
    EXPECT_DOUBLE_EQ(Get_Concrete_Eps_C2(1, -3, 30, kNormal, &out), 0.0);
    EXPECT_DOUBLE_EQ(out, 0.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Exponent(1, -1, 30), 0.0);
    EXPECT_DOUBLE_EQ(Get_Tau_Rd(-1, 30), 0.0);
    EXPECT_STREQ(Get_Concrete_Class_Name(-1), "");
}

TEST(ConcreteClasses, NonlinearLawFactorK) {
    // EN 1992-1-1, Eq. (3.14): k = 1.05 Ecm |eps_c1| / fcm; C30/37: 1.05 * 32837 * 0.002162 / 38.
    const double ecm = 22000.0 * std::pow(3.8, 0.3);
    const double epsC1 = -0.7 * std::pow(38.0, 0.31);
    EXPECT_NEAR(Get_Nonlinear_Law_K(4, 38, ecm, epsC1), 1.05 * ecm * -epsC1 / 1000.0 / 38.0, 1e-12);
    // The lower bound holds for a small strain.
    EXPECT_DOUBLE_EQ(Get_Nonlinear_Law_K(4, 38, ecm, -0.1), 1.05);
    // DIN 1045-1: E' = Ecm / alpha_i, bound 1/alpha_i.
    const double alphaI = 0.8 + 38.0 / 440.0;
    EXPECT_NEAR(Get_Nonlinear_Law_K(1, 38, 28300, -2.3), 28300 / alphaI * 2.3 / 1000.0 / 38.0, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Nonlinear_Law_K(1, 38, 28300, -0.1), 1.0 / alphaI);
    EXPECT_DOUBLE_EQ(Get_Nonlinear_Law_K(3, 38, 28300, -0.1), 1.0);
}

TEST(ConcreteClasses, PartialFactorsByKind) {
    AnnexRecordEC2 annex{};
    Set_EC2_Annex_Defaults(&annex);
    annex.gammaC[3] = 1.3; // accidental, as the German annex gives it
    annex.gammaCSls = 1.05;
    struct Case {
        int type, kind;
        double fck, gammaC, gammaS;
    };
    // Factors of 2.4.2.4 (1) and (2) from the annex; DIN 1045-1 5.3.3 with 1/(1.1 - fck/500) from C55/67 on.
    const Case cases[] = {
        {4, 0, 30, 1.5, 1.15}, {4, 1, 30, 1.3, 1.0}, {21, 3, 30, 1.05, 1.0},
        {1, 0, 30, 1.5, 1.15}, {1, 1, 30, 1.3, 1.0}, {1, 0, 70, 1.5 / 0.96, 1.15},
        {1, 3, 30, 1.0, 1.0},  {0, 0, 30, 1.0, 1.0}, {1, 0, 600, 1.0, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.kind << " " << c.fck);
        double gc = 9, gs = 9;
        Get_Partial_Factors_By_Kind(c.type, c.fck, c.kind, &gc, &gs, &annex);
        EXPECT_NEAR(gc, c.gammaC, 1e-12);
        EXPECT_NEAR(gs, c.gammaS, 1e-12);
    }
    // Kind 2 keeps the given factors (DIN 1045-1: gamma_c divided by the high-strength factor).
    double gc = 1.4, gs = 1.1;
    Get_Partial_Factors_By_Kind(4, 30, 2, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 1.4);
    EXPECT_DOUBLE_EQ(gs, 1.1);
    Get_Partial_Factors_By_Kind(4, 30, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.2);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    // Plain concrete, DIN 1045-1 5.3.3 (8): 1.8 and 1.55, scaled from C55/67 on.
    EXPECT_DOUBLE_EQ(Get_Concrete_Gamma_By_Kind(0, 30, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Get_Concrete_Gamma_By_Kind(1, 30, 1.5), 1.55);
    EXPECT_NEAR(Get_Concrete_Gamma_By_Kind(0, 70, 1.5), 1.8 / 0.96, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Concrete_Gamma_By_Kind(2, 30, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Get_Concrete_Gamma_By_Kind(5, 30, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(Get_Concrete_Gamma_By_Kind(0, 600, 1.5), 1.5);
}

TEST(ConcreteClasses, CompressionZoneLimitByClass) {
    ConcreteEntry concrete{};
    MaterialSet set{};
    set.newStandards = 1;
    set.concreteCount = 1;
    set.concretes = &concrete;
    struct Case {
        int bridge, lightweight;
        double fck, ratio, expected;
    };
    const Case cases[] = {{0, 0, 30, 0, 0.45},   {0, 0, 30, 0.3, 0.3},  {0, 1, 30, 0.4, 0.35},
                          {0, 0, 60, 0.4, 0.35}, {1, 0, 30, 0.5, 0.30}, {1, 1, 30, 0, 0.23},
                          {1, 0, 60, 0.1, 0.1}};
    for (const auto &c : cases) {
        set.en1992Part2 = c.bridge;
        concrete.lightweight = c.lightweight;
        concrete.fck = c.fck;
        EXPECT_DOUBLE_EQ(Clamp_Ratio_To_Class_Limit(&set, c.ratio), c.expected);
    }
    set.newStandards = 0;
    EXPECT_DOUBLE_EQ(Clamp_Ratio_To_Class_Limit(&set, 0.9), 0.9);
}

} // namespace
