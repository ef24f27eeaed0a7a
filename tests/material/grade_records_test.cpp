// Concrete and steel grade records: initialisers, old grades, formulas, the
// annex factors and the versioned read and write of every known version.
#include "foundation/datafile.h"
#include "host/env.h"
#include "material/grades.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Checks concrete and steel grade records against values worked out by hand, with stresses in
// kN/m², compressive strains negative and densities in kg/m³. An initialiser fills a record from a
// class index, the formulas take a strength instead, and the factors by kind come from the active
// annex. That annex and the data version stack are shared state, so the tests that touch them
// reset them before and after. The file tests put a version header ahead of each record and call
// Begin_Data_Read first, because the record readers take no file of their own.
TEST(ConcreteGrades, InitialisersByHand) {
    ConcreteGradeRecord r{};
    // Class index 4, no lightweight flag and density 0. The zero stands for the default, so the
    // record ends up with 2200 and an unscaled modulus.
    Init_Concrete_Grade_Record(&r, 4, 0, 0);
    EXPECT_STREQ(r.name, "C30/37");
    EXPECT_DOUBLE_EQ(r.fck, 30000);
    EXPECT_DOUBLE_EQ(r.alpha, 0.85);
    EXPECT_DOUBLE_EQ(r.epsC1, -0.0023);
    EXPECT_DOUBLE_EQ(r.epsC2u, -0.0035);
    EXPECT_DOUBLE_EQ(r.density, 2200);
    EXPECT_EQ(r.kind, 1);
    // DIN 1045-1: E_cm = (0.8 + 38/440) 9500 * 38^(1/3) N/mm2.
    EXPECT_NEAR(r.modulus, (0.8 + 38.0 / 440.0) * 9500000.0 * std::cbrt(38.0), 1e-6);

    // LC80/88 has no lightweight name; alpha_i = 1 from f_ck 80 on, scaled by (1800/2200)^2.
    ConcreteGradeRecord l{};
    Init_Concrete_Grade_Record(&l, 12, 1, 1800);
    EXPECT_STREQ(l.name, "");
    EXPECT_EQ(l.lightweight, 1);
    EXPECT_DOUBLE_EQ(l.density, 1800);
    EXPECT_DOUBLE_EQ(l.alpha, 0.8);
    EXPECT_NEAR(l.modulus, 9500000.0 * std::cbrt(88.0) * (1800.0 / 2200) * (1800.0 / 2200), 1e-6);
    // eps_c1 = -1.2 f_cm / E_c0m with f_cm = 88 N/mm2.
    EXPECT_NEAR(l.epsC1, -1.2 * 88000.0 / (9500000.0 * std::cbrt(88.0)), 1e-15);
    // The peak strain divides by the modulus before the density factor, so 1800/2200 is absent
    // from it: -105600 / 42256000 is about -0.0025. The ultimate strain equals it, which leaves
    // this lightweight grade no falling branch in the nonlinear law.
    EXPECT_DOUBLE_EQ(l.epsC1u, l.epsC1);

    // EN 1992-1-1, Table 3.1: E_cm = 22 (38/10)^0.3 GPa for C30/37.
    ConcreteGradeRecord e{};
    // The same class index gives a stiffer concrete here than under DIN 1045-1: about 32837
    // against 28309 N/mm².
    Init_Concrete_Grade_Record_EN(&e, 4, 0, 0);
    EXPECT_NEAR(e.modulus, 22000000.0 * std::pow(3.8, 0.3), 1e-6);
    ConcreteGradeRecord el{};
    Init_Concrete_Grade_Record_EN(&el, 3, 1, 1600);
    EXPECT_STREQ(el.name, "LC25/28");
    EXPECT_NEAR(el.modulus, 22000000.0 * std::pow(3.3, 0.3) * (1600.0 / 2200) * (1600.0 / 2200), 1e-6);

    // A class outside the table changes only the kind and density.
    for (int bad : {15, -1}) {
        // The name is set and the rest zeroed beforehand, so that an untouched field can be told
        // from a written one.
        ConcreteGradeRecord b{};
        std::snprintf(b.name, sizeof b.name, "keep");
        Init_Concrete_Grade_Record(&b, bad, 1, 1500);
        EXPECT_STREQ(b.name, "keep");
        EXPECT_DOUBLE_EQ(b.fck, 0);
        EXPECT_DOUBLE_EQ(b.density, 1500);
    }
}

TEST(ConcreteGrades, OldGradesAndStrains) {
    double e1 = 0, e1u = 0;
    // The neighbours hold -0.0021 and -0.0022, whose mean is -0.00215. The ultimate strain is
    // -0.0035 on both sides and stays constant.
    Interpolate_Nonlinear_Strains(&e1, &e1u, 22500); // halfway between C20/25 and C25/30
    EXPECT_NEAR(e1, -0.00215, 1e-15);
    EXPECT_NEAR(e1u, -0.0035, 1e-15);
    Interpolate_Nonlinear_Strains(&e1, &e1u, 57500); // between C55/67 and C60/75
    EXPECT_NEAR(e1, -0.002675, 1e-15);
    EXPECT_NEAR(e1u, -0.00335, 1e-15);
    // Strengths outside the table are not extrapolated: 5000 takes the strain of the lowest class
    // and 120000 that of the highest.
    Interpolate_Nonlinear_Strains(&e1, &e1u, 5000);
    EXPECT_DOUBLE_EQ(e1, -0.0018);
    Interpolate_Nonlinear_Strains(&e1, &e1u, 120000);
    EXPECT_DOUBLE_EQ(e1, -0.003);
    EXPECT_DOUBLE_EQ(e1u, -0.003);

    // B25: f_ck = 25000 * 0.78125 = 19531.25, between C16/20 and C20/25.
    ConcreteGradeRecord r{};
    Init_Concrete_Grade_From_Old(&r, 1);
    EXPECT_STREQ(r.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(r.fck, 19531.25);
    // The strength lies 3531.25 above C16/20 in a step of 4000, so 0.883 of the strain step from
    // -0.0019 to -0.0021 is added, about -0.00208 in all.
    EXPECT_NEAR(r.epsC1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-15);
    EXPECT_DOUBLE_EQ(r.modulus, 30000000);

    OldConcreteGradeRecord o{};
    Init_Old_Concrete_Grade(&o, 7); // beyond the last: B55
    EXPECT_STREQ(o.name, "B55");
    EXPECT_DOUBLE_EQ(o.betaR, 30000);
    // The record still holds B55 from the call above, so the empty name shows that a negative
    // index clears the record, while an index past the end takes the last grade.
    Init_Old_Concrete_Grade(&o, -1);
    EXPECT_STREQ(o.name, "");
    EXPECT_DOUBLE_EQ(o.betaWN, 0);
    OldSteelGradeRecord s{};
    Init_Old_Steel_Grade(&s, 1);
    EXPECT_STREQ(s.name, "BSt 420 S");
    EXPECT_DOUBLE_EQ(s.ratio, 1.3);

    // A free definition does not exist for the old grades. The function prints a notice, fills in
    // a standard grade and returns 1, so output has to be captured to compare the notice.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Free_Old_Concrete_Grade(&o), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Freie Betondef. f\xC3\xBCr DIN 1045 (7.88) nicht m\xC3\xB6glich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(o.name, "B25");
    // The text is not compared here, but the capture must still be closed below, since GoogleTest
    // allows one stdout capture at a time.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Free_Old_Steel_Grade(&s), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.ratio, 1.4);

    ConcreteGradeRecord a{}, b{};
    std::snprintf(a.name, sizeof a.name, "%s", std::string(55, 'x').c_str());
    a.modulus = 3;
    Copy_Concrete_Grade_Record(&b, &a);
    // Of the 55 characters offered 49 arrive, so a long name is cut and still terminated. The
    // modulus shows that the numeric fields are copied along with it.
    EXPECT_EQ(std::string(b.name), std::string(49, 'x'));
    EXPECT_DOUBLE_EQ(b.modulus, 3);
}

TEST(SteelGrades, Initialisers) {
    SteelGradeRecord s{};
    Init_Steel_Grade_Record(&s, 1);
    EXPECT_STREQ(s.name, "BSt 500 (B)");
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.epsUk, 0.025);
    EXPECT_DOUBLE_EQ(s.es, 200000000);
    Init_Steel_Grade_Record_EN(&s, 0);
    EXPECT_STREQ(s.name, "B500A");
    // An index without an EN grade leaves the record alone, so B500A from the previous call must
    // survive. This check depends on the order of the two calls.
    Init_Steel_Grade_Record_EN(&s, 2); // nothing changes
    EXPECT_STREQ(s.name, "B500A");
    Init_Steel_Grade_From_Old(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.fyk, 220000);
    EXPECT_DOUBLE_EQ(s.ftk, 340000);
    EXPECT_DOUBLE_EQ(s.epsUk, 0.005);
    EXPECT_DOUBLE_EQ(s.es, 210000000);
}

TEST(GradeFormulas, ByHand) {
    // EN 1992-1-1, Table 3.1: f_ctm of C30/37 0.3 * 30^(2/3) = 2.90; of C60/75 2.12 ln(1 + 6.8) = 4.35
    // -> 4.4.
    EXPECT_DOUBLE_EQ(Get_Grade_Fctm(30000, 2200), 2900);
    // The 5 % value is 0.7 times the mean already rounded to 0.1 N/mm²: 0.7 * 2900 = 2030, where
    // the unrounded mean would give about 2028.
    EXPECT_DOUBLE_EQ(Get_Grade_Fctk005(30000, 2200), 2030);
    EXPECT_DOUBLE_EQ(Get_Grade_Fctm(60000, 2200), 4400);
    // Lightweight: eta_1 = 0.4 + 0.6 * 1800 / 2200.
    EXPECT_NEAR(Get_Grade_Fctm(30000, 1800), 2900 * (0.4 + 0.6 * 1800 / 2200.0), 1e-9);
    EXPECT_DOUBLE_EQ(Get_Density_Factor(2200), 1.0);
    EXPECT_NEAR(Get_Grade_Initial_Modulus(30000), 9500000 * std::cbrt(38.0), 1e-6);
    EXPECT_NEAR(Get_Grade_Ecm_EN(30000), 32836568.03, 0.01); // 22 * 3.8^0.3 = 32.8365680 GPa
    // EN 1992-1-1, Eq. (3.2): beta_cc = exp(s (1 - sqrt(28/t))).
    EXPECT_DOUBLE_EQ(Get_Grade_Beta_Cc(28, 2), 1.0);
    // At 7 days sqrt(28/7) = 2, so the exponent is just -s. The three expectations therefore read
    // off s directly: 0.25 for code 2, 0.38 for code 1 and 0.21 for code 9.
    EXPECT_NEAR(Get_Grade_Beta_Cc(7, 2), std::exp(-0.25), 1e-15);
    EXPECT_NEAR(Get_Grade_Beta_Cc(7, 1), std::exp(-0.38), 1e-15);
    EXPECT_NEAR(Get_Grade_Beta_Cc(7, 9), std::exp(-0.21), 1e-15);
    // The formula would give about 0.20 at half a day, but so early an age is not evaluated and
    // the factor stays 1.
    EXPECT_DOUBLE_EQ(Get_Grade_Beta_Cc(0.5, 2), 1.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Gamma_C(30000, 0), 1.5);
    EXPECT_DOUBLE_EQ(Get_Grade_Gamma_C(30000, 1), 1.3);
    EXPECT_DOUBLE_EQ(Get_Grade_Gamma_C(30000, 4), 1.0);
    // High-strength concrete raises the factor: 1.1 - 80/500 = 0.94, and 1.5 / 0.94 is about
    // 1.596.
    EXPECT_NEAR(Get_Grade_Gamma_C(80000, 0), 1.5 / (1.1 - 0.16), 1e-15);
    EXPECT_DOUBLE_EQ(Get_Grade_Gamma_S(1), 1.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Gamma_S(0), 1.15);
    EXPECT_DOUBLE_EQ(Get_Negative_Ratio(1.2, 2, 4), -0.6);
    // The result is -(1.2 * 2 / 4) above. A divisor close to zero yields 0 instead of a huge
    // quotient.
    EXPECT_DOUBLE_EQ(Get_Negative_Ratio(1.2, 2, 1e-6), 0.0);
}

TEST(GradeAnnexFactors, KindsFromTheActiveAnnex) {
    Reset_Active_Annex();
    // This points at the live annex, so the assignments below change what the grade functions see.
    AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // Situations of the annex: persistent, fatigue, earthquake, accidental.
    const double gammaC[4] = {1.5, 1.35, 1.4, 1.2};
    for (int i = 0; i < 4; ++i) {
        annex->gammaC[i] = gammaC[i];
        // Each situation gets its own value, so a factor taken from the wrong slot shows up in the
        // comparison.
        annex->gammaS[i] = gammaC[i] - 0.3;
    }
    annex->alphaCc = 0.85;
    const GradeAnnexFactors *f = Get_Grade_Annex_Factors();
    // The kinds do not follow the annex's order: kinds 0 to 4 read slots 0, 3, 2, 1 and 3. Both
    // tables have to be kept in step when a situation is added.
    const double byKind[5] = {1.5, 1.2, 1.4, 1.35, 1.2}; // kinds 1 and 4 both accidental
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_DOUBLE_EQ(f->gammaC[kind], byKind[kind]) << kind;
        EXPECT_DOUBLE_EQ(Get_Grade_Annex_Gamma_S(kind), byKind[kind] - 0.3) << kind;
    }
    // EN 1992-1-1, Eq. (3.15): 0.85 * 30000 / 1.5.
    EXPECT_DOUBLE_EQ(Get_Grade_Fcd(30000, 0), 17000);
    // An unknown kind has no factor. The design strength is then 0 rather than the result of a
    // division by zero.
    EXPECT_DOUBLE_EQ(Get_Grade_Fcd(30000, -1), 0.0);
    EXPECT_DOUBLE_EQ(Get_Grade_Annex_Gamma_C(5), 0.0);
    EXPECT_EQ(Get_Grade_Annex_Switch(), annex->naDeSwitch);
    Reset_Active_Annex();
}

// A read that fails may leave a version on the stack, and the next test would then parse its
// record under the wrong layout; hence the reset on both sides.
class GradeFileTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Data_Version_Stack(); }
    void TearDown() override { Reset_Data_Version_Stack(); }
    // Reads one record from a file of data version 5.
    template <typename Record> int Read(const std::string &body, Record *r, int (*reader)(Record *)) {
        std::FILE *f = std::tmpfile();
        // The header line comes first because Begin_Data_Read consumes it before the record reader
        // starts on the body.
        std::fputs((" 5.000000  # Datenversionsnummer\n" + body).c_str(), f);
        std::rewind(f);
        int result = Begin_Data_Read(f, 5.0);
        // The reader runs only after an accepted header, so a nonzero result can stem from either
        // step.
        if (result == 0) result = reader(r);
        std::fclose(f);
        return result;
    }
};

TEST_F(GradeFileTest, ConcreteRoundTrip) {
    ConcreteGradeRecord r{};
    Init_Concrete_Grade_Record(&r, 3, 1, 1600);
    // The blank in the name matters, because the fields of a record are separated by blanks and
    // the name must still come back whole.
    std::snprintf(r.name, sizeof r.name, "LC25/28 eigen");
    std::FILE *f = std::tmpfile();
    ASSERT_EQ(Begin_Data_Write(f, 5.0), 0);
    ASSERT_EQ(Write_Concrete_Grade_Record(&r), 0);
    // The same stream is written and then read, and C requires a repositioning between the two.
    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 5.0), 0);
    ConcreteGradeRecord back{};
    ASSERT_EQ(Read_Concrete_Grade_Record(&back), 0);
    std::fclose(f);
    EXPECT_STREQ(back.name, "LC25/28 eigen");
    EXPECT_DOUBLE_EQ(back.fck, r.fck);
    EXPECT_DOUBLE_EQ(back.alpha, 0.8);
    EXPECT_DOUBLE_EQ(back.epsC2u, r.epsC2u);
    EXPECT_EQ(back.lightweight, 1);
    EXPECT_DOUBLE_EQ(back.density, 1600);
    EXPECT_EQ(back.kind, 1);
    // The modulus passes through decimal text, so it is compared relative to its size and not for
    // equality.
    EXPECT_NEAR(back.modulus, r.modulus, 1e-6 * r.modulus);
    EXPECT_DOUBLE_EQ(back.epsC1, 0.0); // the nonlinear law is not stored
}

TEST_F(GradeFileTest, ConcreteEveryVersion) {
    // Fields: name, fck, alpha, eps_c2, eps_cu2, n, lightweight, density, 0.0, [kind 1.2], [modulus 1.1].
    const double e0 = (0.8 + 38.0 / 440.0) * 9500000.0 * std::cbrt(38.0);
    struct Case {
        const char *what;
        std::string body;
        double density, modulus;
        int kind;
    };
    // A record without a version line is read in the oldest layout. Where the modulus is missing
    // it is recomputed from the strength, and version 1.2 inserts the kind before the modulus, so
    // the order of the last two numbers matters.
    const Case cases[] = {
        {"no version line", "C30/37 3.0e4 0.85 -0.002 -0.0035 2.0 0 1800 0.0\n", 2200, e0, 1},
        {"version 1.0",
         " 1.000000 # Strukturversionsnummer\nC30/37 3.0e4 0.85 -0.002 -0.0035 2.0 0 2200 0.0\n", 2200, e0,
         1},
        {"version 1.1",
         " 1.100000 # Strukturversionsnummer\nC30/37 3.0e4 0.85 -0.002 -0.0035 2.0 0 2200 0.0 3.1e7\n", 2200,
         3.1e7, 1},
        {"version 1.2",
         " 1.200000 # Strukturversionsnummer\nC30/37 3.0e4 0.85 -0.002 -0.0035 2.0 0 2200 0.0 2 3.1e7\n",
         2200, 3.1e7, 2},
        // A lightweight record without a modulus: E_cm (1600/2200)^2.
        {"lightweight, no version", "LC30/33 3.0e4 0.8 -0.002 -0.0035 2.0 1 1600 0.0\n", 1600,
         e0 * (1600.0 / 2200) * (1600.0 / 2200), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ConcreteGradeRecord r{};
        ASSERT_EQ(Read(c.body, &r, Read_Concrete_Grade_Record), 0);
        EXPECT_DOUBLE_EQ(r.fck, 30000);
        // The unversioned normal concrete carries 1800 in the file but is read as 2200; with the
        // lightweight flag set, the 1600 is kept.
        EXPECT_DOUBLE_EQ(r.density, c.density);
        EXPECT_NEAR(r.modulus, c.modulus, 1e-6);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(dataVersionStack.top, 0); // the pushed version was dropped again
    }
    ConcreteGradeRecord r{};
    // Both reads must fail: a record marked 1.3, which is also short, and a 1.2 record that ends
    // after alpha.
    EXPECT_NE(Read(" 1.300000 # Strukturversionsnummer\nC30/37 3.0e4\n", &r, Read_Concrete_Grade_Record), 0);
    EXPECT_NE(Read(" 1.200000 # Strukturversionsnummer\nC30/37 3.0e4 0.85\n", &r, Read_Concrete_Grade_Record),
              0);
}

TEST_F(GradeFileTest, SteelEveryVersion) {
    SteelGradeRecord s{};
    Init_Steel_Grade_Record_EN(&s, 1);
    std::FILE *f = std::tmpfile();
    ASSERT_EQ(Begin_Data_Write(f, 5.0), 0);
    ASSERT_EQ(Write_Steel_Grade_Record(&s), 0);
    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 5.0), 0);
    SteelGradeRecord back{};
    ASSERT_EQ(Read_Steel_Grade_Record(&back), 0);
    std::fclose(f);
    EXPECT_STREQ(back.name, "B500B");
    EXPECT_DOUBLE_EQ(back.ftk, 525000);
    EXPECT_DOUBLE_EQ(back.es, 200000000);

    SteelGradeRecord old{};
    // An unversioned steel record keeps the modulus given in the file, here 2.1e8, and does not
    // take the 2.0e8 of the current grades.
    ASSERT_EQ(Read("BSt~500~S 5.0e5 5.0e5 0.005 2.1e8 0.0\n", &old, Read_Steel_Grade_Record), 0);
    EXPECT_DOUBLE_EQ(old.fyk, 500000);
    EXPECT_DOUBLE_EQ(old.es, 210000000);
    EXPECT_NE(Read(" 1.100000 # Strukturversionsnummer\nB500B 5e5\n", &old, Read_Steel_Grade_Record), 0);
}

} // namespace
