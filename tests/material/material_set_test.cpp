// The material set: its own operations, the derivation under EN 1992-1-1
// with the EC-Standard and the German annex values, the older standards,
// and the design overrides with their restore.
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/material/en_material_set.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Hand values of C30/37 (EN 1992-1-1 Table 3.1 formulas) and B500B.
const double kEcm30 = 22000.0 * std::pow(3.8, 0.3);     // 32836.6
const double kFctm30 = 0.3 * std::pow(30.0, 2.0 / 3.0); // 2.896468
constexpr double kFyd = 500.0 / 1.15;                   // 434.7826
// The 1000 turns the strain into per mille, the unit of the strains in the set, where eps_uk of
// B500B is 25 and eps_c2 of C30/37 is -2; compression is negative.
constexpr double kEpsYd = 1000.0 * kFyd / 200000.0;     // 2.173913 per mille

// Every test starts from a set with one concrete and two steel entries. The values saved by
// Apply_Material_Design_Overrides lie outside the set, so they are dropped before and after each
// test; a test that stops between Apply and Restore would otherwise leave them to the next one.
class MaterialSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Material_Design_Overrides();
        Init_Material_Set(&set);
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Material_Design_Overrides();
    }

    // The corbel's calling order: clear, header, one concrete, two steels.
    void Fill_En_C30_B500B(double alphaCc) {
        // Class 9 is C30/37. The fill starts with a clear, so calling it again within a test also
        // wipes what an earlier Derive wrote, such as xiLimit. Tests pass alphaCc 0 to have the
        // factor taken from the annex.
        kvo::test::Fill_En_Material_Set(&set, 9, kSteelB500B);
        set.concretes[0].alphaCc = alphaCc;
    }

    MaterialSet set{};
};

TEST_F(MaterialSetTest, AllocReplacesBlocksAndSetsDinAnnexDefaults) {
    ASSERT_EQ(Alloc_Material_Set(&set, 3, 4), 0);
    set.concretes[2].fck = 5;
    set.steels[3].classIndex = 7;
    // A marked factor: 0.85 after the second Alloc shows that the annex is set anew along with the
    // arrays.
    set.annex->alphaCc = 0.5;
    ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
    EXPECT_EQ(set.concreteCount, 1);
    EXPECT_EQ(set.steelCount, 2);
    EXPECT_EQ(set.concretes[0].classIndex, 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].fck, 0.0);
    EXPECT_EQ(set.steels[1].classIndex, 0);
    AnnexRecordEC2 din{};
    Set_EC2_Annex_Defaults_By_Norm(1, &din);
    EXPECT_EQ(Compare_EC2_Annex(set.annex, &din), 0);
    EXPECT_DOUBLE_EQ(set.annex->alphaCc, 0.85);
    EXPECT_EQ(Alloc_Material_Set(nullptr, 1, 1), 1);
}

TEST_F(MaterialSetTest, ClearEmptiesNamesAndClasses) {
    Fill_En_C30_B500B(0.85);
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    // Without a filled name the name checks after the clear would pass on an untouched set.
    ASSERT_NE(set.concretes[0].name[0], '\0');
    Clear_Material_Set_Values(&set);
    EXPECT_EQ(set.newStandards, 0);
    EXPECT_DOUBLE_EQ(set.gammaC, 0.0);
    EXPECT_DOUBLE_EQ(set.xiLimit, 0.0);
    EXPECT_EQ(set.concretes[0].name[0], '\0');
    EXPECT_EQ(set.steels[0].name[0], '\0');
    EXPECT_EQ(set.steels[1].classIndex, 0);
    EXPECT_DOUBLE_EQ(set.steels[1].fyd, 0.0);
    EXPECT_NE(set.annex, nullptr);
    // After freeing, the counts stay and the absent arrays are skipped.
    Free_Material_Set(&set);
    // The counts outlive the arrays, so a loop bounded by concreteCount must also look at the
    // pointer. The clear below and the second free in TearDown both run on this freed set.
    EXPECT_EQ(set.concreteCount, 1);
    EXPECT_EQ(set.concretes, nullptr);
    Clear_Material_Set_Values(&set);
}

TEST_F(MaterialSetTest, CopyOwnsItsBlocks) {
    Fill_En_C30_B500B(0.85);
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    MaterialSet copy;
    Init_Material_Set(&copy);
    Copy_Material_Set(&set, &copy);
    ASSERT_NE(copy.concretes, set.concretes);
    EXPECT_STREQ(copy.concretes[0].name, " C30/37");
    EXPECT_DOUBLE_EQ(copy.steels[1].fyd, set.steels[1].fyd);
    EXPECT_DOUBLE_EQ(copy.gammaC, 1.5);
    EXPECT_EQ(Compare_EC2_Annex(copy.annex, set.annex), 0);
    // One value is changed in each of the three blocks, concretes, steels and annex; a pointer
    // taken over instead of a copied block would show in the original.
    copy.concretes[0].fcd = 1;
    copy.steels[1].fyd = 2;
    copy.annex->alphaCc = 0.1;
    EXPECT_DOUBLE_EQ(set.concretes[0].fcd, 17.0);
    EXPECT_NEAR(set.steels[1].fyd, kFyd, 1e-9);
    EXPECT_DOUBLE_EQ(set.annex->alphaCc, 0.85);
    Free_Material_Set(&copy);
    Copy_Material_Set(nullptr, &copy); // ignored
    SteelEntry s{};
    Copy_Steel_Entry(&set.steels[0], &s);
    EXPECT_STREQ(s.name, " B500B    ");
}

// The corbel's material set: C30/37, density 2200, B500B, gamma_c 1.5,
// gamma_s 1.15, alpha_cc 0.85 (EN 1992-1-1, 3.1.6 and Table 3.1).
TEST_F(MaterialSetTest, DerivesC30B500BForTheCorbel) {
    Fill_En_C30_B500B(0.85);
    // The second argument 0 derives with the annex already in the set; 1 would first bring in the
    // active one.
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    const ConcreteEntry &c = set.concretes[0];
    EXPECT_STREQ(c.name, " C30/37");
    EXPECT_DOUBLE_EQ(c.fck, 30.0);
    EXPECT_NEAR(c.fcd, 17.0, 1e-12); // 0.85 * 30 / 1.5
    EXPECT_DOUBLE_EQ(c.epsC2, -2.0);
    EXPECT_DOUBLE_EQ(c.epsCu2, -3.5);
    EXPECT_DOUBLE_EQ(c.exponent, 2.0);
    EXPECT_DOUBLE_EQ(c.fcm, 38.0);
    EXPECT_NEAR(c.ecm, kEcm30, 1e-9);
    EXPECT_NEAR(c.fctm, kFctm30, 1e-12);
    EXPECT_NEAR(c.fctk005, 0.7 * kFctm30, 1e-12); // 2.03
    EXPECT_DOUBLE_EQ(c.eta1, 1.0);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_EQ(c.lawKind, 0);
    for (int i = 0; i < 2; ++i) {
        const SteelEntry &s = set.steels[i];
        EXPECT_STREQ(s.name, " B500B    ");
        EXPECT_DOUBLE_EQ(s.fyk, 500.0);
        EXPECT_DOUBLE_EQ(s.fykDesign, 500.0);
        EXPECT_NEAR(s.fyd, kFyd, 1e-9);
        EXPECT_DOUBLE_EQ(s.ftk, 525.0); // kept at 1.05 fyk
        EXPECT_NEAR(s.ftd, 525.0 / 1.15, 1e-9);
        EXPECT_DOUBLE_EQ(s.epsUk, 25.0);
        EXPECT_DOUBLE_EQ(s.es, 200000.0);
        // The clear left xiLimit at 0, so no compression zone is prescribed: the limit strain
        // becomes the yield strain, and xi follows from it.
        EXPECT_NEAR(s.epsLimit, kEpsYd, 1e-12);
    }
    // xi_lim = eps_cu2 / (eps_cu2 - eps_yd) = 3.5 / 5.673913 = 0.6169.
    EXPECT_NEAR(set.xiLimit, 3.5 / (3.5 + kEpsYd), 1e-12);
}

TEST_F(MaterialSetTest, AlphaCcComesFromTheSetsAnnex) {
    // EC-Standard: alpha_cc 1.0 -> fcd = 30 / 1.5 = 20; German annex: 0.85 -> 17.
    Fill_En_C30_B500B(0.0);
    Set_EC2_Annex_Defaults(set.annex);
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].alphaCc, 1.0);
    EXPECT_NEAR(set.concretes[0].fcd, 20.0, 1e-12);

    // Derive has written 1.0 into the entry; the new fill puts it back to 0, so that the annex is
    // asked again.
    Fill_En_C30_B500B(0.0);
    set.annex->alphaCc = 0.85;
    set.annex->naDeSwitch = 1;
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    // EN 1992-2 takes its own alpha_cc, lightweight concrete alpha_lcc.
    Fill_En_C30_B500B(0.0);
    set.en1992Part1 = 0;
    set.en1992Part2 = 1;
    // 0.8 * 30 / 1.5 = 16, distinct from the 20 and 17 above, so the result shows which factor was
    // used.
    set.annex->alphaCcBridge = 0.8;
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.concretes[0].fcd, 16.0, 1e-12);
    Fill_En_C30_B500B(0.0);
    set.concretes[0].density = 1800;
    set.concretes[0].lightweight = 1;
    // f_cd = 0.75 * 30 / 1.5 = 15. eta1 does not enter the compressive strength; it is kept in its
    // own field, here 0.4 + 0.6 * 1800 / 2200 = 0.891.
    set.annex->alphaLcc = 0.75;
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.concretes[0].fcd, 15.0, 1e-12);
    EXPECT_NEAR(set.concretes[0].eta1, 0.4 + 0.6 * 1800.0 / 2200.0, 1e-12);
}

TEST_F(MaterialSetTest, FetchTakesTheActiveAnnex) {
    // This is the shared record that other tests see too, so alphaCc is changed for one Derive and
    // then put back.
    AnnexRecordEC2 *active = Get_Active_EC2_Annex();
    ASSERT_NE(active, nullptr);
    const double keep = active->alphaCc;
    active->alphaCc = 0.9;
    Fill_En_C30_B500B(0.0);
    ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    EXPECT_EQ(Compare_EC2_Annex(set.annex, active), 0);
    EXPECT_NEAR(set.concretes[0].fcd, 0.9 * 30.0 / 1.5, 1e-12);
    active->alphaCc = keep;
    // An older standard resets the set's annex to the DIN 1045-1 family values.
    set.en1992Part1 = 0;
    Derive_Material_Set(&set, 1);
    EXPECT_DOUBLE_EQ(set.annex->alphaCc, 0.85);
}

TEST_F(MaterialSetTest, LimitStrainFromTheCompressionZone) {
    // xi 0.45: eps_s = (1 - 1/0.45)(-3.5) = 4.2778 per mille; xi stays.
    Fill_En_C30_B500B(0.85);
    // An xi above 0 reverses the calculation: the steel strain follows from eps_cu2 and xi, and
    // the given xi is kept while that strain stays below eps_uk.
    set.xiLimit = 0.45;
    EXPECT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.steels[0].epsLimit, (1.0 - 1.0 / 0.45) * -3.5, 1e-12);
    EXPECT_DOUBLE_EQ(set.xiLimit, 0.45);
    // xi 0.2: 14 per mille, within eps_uk 25.
    Fill_En_C30_B500B(0.85);
    set.xiLimit = 0.2;
    EXPECT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.steels[0].epsLimit, 14.0, 1e-12);
    // A free steel of eps_uk 10 on a freshly cleared set: clamped to 10, result 1.
    Fill_En_C30_B500B(0.85);
    set.xiLimit = 0.2;
    // The free class takes its values from the entry. What was left at 0 is filled in: E_s with
    // 200000, f_yk and f_tk with the design value 500.
    set.steels[0].classIndex = kSteelFreeClass;
    set.steels[0].fykDesign = 500;
    set.steels[0].epsUk = 10;
    EXPECT_EQ(Derive_Material_Set(&set, 0), 1);
    EXPECT_DOUBLE_EQ(set.steels[0].epsLimit, 10.0);
    EXPECT_STREQ(set.steels[0].name, " frei");
    EXPECT_DOUBLE_EQ(set.steels[0].es, 200000.0);
    EXPECT_DOUBLE_EQ(set.steels[0].fyk, 500.0);
    EXPECT_DOUBLE_EQ(set.steels[0].ftk, 500.0);
    // The clamped limit equals eps_uk, so xi is formed again: 3.5 / (3.5 + 10).
    EXPECT_NEAR(set.xiLimit, 3.5 / 13.5, 1e-12);
}

TEST_F(MaterialSetTest, GlassFibreBarTakesItsOwnFactor) {
    Fill_En_C30_B500B(0.85);
    // The glass-fibre class in one entry is enough to switch the kind from 0 to 2 and gamma_s to
    // 2.0 for the whole set, so B500B in entry 1 drops to 500 / 2.0 = 250.
    set.factorKind = 0;
    set.steels[0].classIndex = kSteelGlassFibre;
    EXPECT_EQ(Derive_Material_Set(&set, 0), 0);
    EXPECT_EQ(set.factorKind, 2);
    EXPECT_DOUBLE_EQ(set.gammaS, 2.0);
    // Linear up to f_yd: eps_uk = 1000 (580 / 2.0) / 60000 = 4.833.
    EXPECT_NEAR(set.steels[0].epsUk, 1000.0 * 290.0 / 60000.0, 1e-12);
    EXPECT_DOUBLE_EQ(set.steels[0].ftd, 290.0);
    EXPECT_DOUBLE_EQ(set.steels[1].fyd, 250.0); // the factor serves every steel
}

TEST_F(MaterialSetTest, ValidationOfConcreteEntries) {
    struct Case {
        int classIndex, lightweight;
        double density;
        int expectClass, expectLightweight;
        double expectDensity;
    };
    // Between 2001 and 2200 the flag decides, so a density of 2100 becomes 2200 or 2000. Outside
    // that range the density overrules the flag: 1900 is lightweight though marked normal, 2500 is
    // normal though marked lightweight.
    const Case cases[] = {
        {9, 0, 0, 9, 1, 800},      // density 0: lightweight of 800
        {9, 0, 2100, 9, 0, 2200},  // marked normal weight, from 2001 on
        {9, 0, 1900, 9, 1, 1900},  // marked normal weight below 2001
        {9, 1, 2100, 9, 1, 2000},  // lightweight limited to 2000
        {9, 1, 2500, 9, 0, 2200},  // above 2200 always normal weight
        {-4, 0, 2200, 0, 0, 2200}, // negative class
        {31, 1, 1500, 7, 0, 2200}, // unknown class: C20/25 of normal weight
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.classIndex);
        Fill_En_C30_B500B(0.85);
        set.concretes[0].classIndex = c.classIndex;
        set.concretes[0].lightweight = c.lightweight;
        set.concretes[0].density = c.density;
        Derive_Material_Set(&set, 0);
        EXPECT_EQ(set.concretes[0].classIndex, c.expectClass);
        EXPECT_EQ(set.concretes[0].lightweight, c.expectLightweight);
        EXPECT_DOUBLE_EQ(set.concretes[0].density, c.expectDensity);
    }
    // Lightweight of density 800: eta1 = 0.4 + 0.6 * 800/2200 = 0.618.
    Fill_En_C30_B500B(0.85);
    set.concretes[0].density = 0;
    Derive_Material_Set(&set, 0);
    EXPECT_NEAR(set.concretes[0].eta1, 0.4 + 0.6 * 800.0 / 2200.0, 1e-12);
    // Bridges have no lightweight concrete.
    Fill_En_C30_B500B(0.85);
    // Without the bridge flag a density of 1500 would make the entry lightweight concrete; with it
    // the density is raised to 2200.
    set.en1992Part2 = 1;
    set.concretes[0].density = 1500;
    Derive_Material_Set(&set, 0);
    EXPECT_EQ(set.concretes[0].lightweight, 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].density, 2200.0);
}

TEST_F(MaterialSetTest, GammaZeroTakesTheServiceabilityFactors) {
    Fill_En_C30_B500B(0.85);
    // 0 stands for the serviceability factor of the annex. Derive runs without the fetch, which
    // would replace the two marked values 1.1 and 1.05 by those of the active annex.
    set.gammaC = 0;
    set.gammaS = 0;
    set.annex->gammaCSls = 1.1;
    set.annex->gammaSSls = 1.05;
    Derive_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.1);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.05);
    EXPECT_NEAR(set.concretes[0].fcd, 0.85 * 30 / 1.1, 1e-12);
    // DIN 1045-1 without factors: 1.0.
    Fill_En_C30_B500B(0.85);
    set.en1992Part1 = 0;
    set.gammaC = 0;
    Derive_Material_Set(&set, 0);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.0);
}

TEST_F(MaterialSetTest, OldStandardSet) {
    // DIN 1045 (7.88): B35 with beta_R 23.0, BSt 500 with beta_S 500.
    Clear_Material_Set_Values(&set);
    set.newStandards = 0;
    set.en1992Part1 = 1; // cleared by the validation
    // The old standard works without this partial factor, so the 1.5 is reset to 1.0 and f_cd is
    // beta_R itself.
    set.gammaC = 1.5;
    set.concretes[0].classIndex = 2;
    set.steels[0].classIndex = 2;
    set.steels[1].classIndex = 4; // no such grade: BSt 500
    EXPECT_EQ(Derive_Material_Set(&set, 0), 0);
    const ConcreteEntry &c = set.concretes[0];
    EXPECT_EQ(set.en1992Part1, 0);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.0);
    EXPECT_STREQ(c.name, " B35");
    EXPECT_DOUBLE_EQ(c.fck, 35.0);
    EXPECT_DOUBLE_EQ(c.fcd, 23.0);
    EXPECT_DOUBLE_EQ(c.fcm, 40.0);
    EXPECT_DOUBLE_EQ(c.ecm, 34000.0);
    EXPECT_NEAR(c.fctm, 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
    EXPECT_DOUBLE_EQ(c.fctk005, c.fctm);
    EXPECT_EQ(set.steels[1].classIndex, 2);
    EXPECT_DOUBLE_EQ(set.steels[0].fyd, 500.0);
    EXPECT_DOUBLE_EQ(set.steels[0].epsLimit, 3.0);
    EXPECT_DOUBLE_EQ(set.steels[0].es, 210000.0);
    EXPECT_DOUBLE_EQ(set.xiLimit, 0.0);
    // A negative new-standards flag is the old standard.
    set.newStandards = -1;
    // Class 9 is not translated to its old number, which would be 2 (B35) by
    // Map_Concrete_Class_Old_New; it falls back to B25.
    set.concretes[0].classIndex = 9;
    Derive_Material_Set(&set, 0);
    EXPECT_EQ(set.newStandards, 0);
    EXPECT_STREQ(set.concretes[0].name, " B25");
}

TEST_F(MaterialSetTest, DinAndAustrianSets) {
    // DIN 1045-1, C30/37: Ecm from the column formula 0.8864 * 9500 * 38^(1/3).
    Fill_En_C30_B500B(0.85);
    set.en1992Part1 = 0;
    Derive_Material_Set(&set, 0);
    // About 0.886 * 9500 * 3.362 = 28309, well below the 32837 of EN 1992-1-1 for the same class.
    EXPECT_NEAR(set.concretes[0].ecm, (0.8 + 38.0 / 440.0) * 9500.0 * std::cbrt(38.0), 1e-6);
    // Austrian: C55/67 is not offered (Ö-B60), the lattice girder becomes Ö-BSt 550.
    Fill_En_C30_B500B(0.85);
    set.en1992Part1 = 0;
    set.onormB4700 = 1;
    set.concretes[0].classIndex = 14;
    set.steels[1].classIndex = kSteelLatticeGirder;
    Derive_Material_Set(&set, 0);
    EXPECT_EQ(set.concretes[0].classIndex, 29);
    // The fill gave 0.85; the Austrian standard replaces it by 1.0 and does not keep the given
    // value.
    EXPECT_DOUBLE_EQ(set.concretes[0].alphaCc, 1.0);
    EXPECT_DOUBLE_EQ(set.concretes[0].fctm, 4.1);
    EXPECT_EQ(set.steels[1].classIndex, 11);
    EXPECT_DOUBLE_EQ(set.steels[1].epsUk, 20.0);
}

TEST_F(MaterialSetTest, FreeConcreteKeepsTheGivenValues) {
    Fill_En_C30_B500B(0);
    // The free class makes Derive keep the law given below. In that call the second argument 0
    // means a concrete entry, 1 a steel entry, and the third is its index. E and f_ctm given as 0
    // are formed from f_ck 30 as for C30/37, and 25.5 / 30 yields alpha_cc.
    set.concretes[0].classIndex = kConcreteFreeClass;
    // User law: fck 30, law strength 25.5 (alpha_cc 0.85), eps -2.2 / -3.3, n 1.8, E 0, fctm 0.
    Set_Material_Law_Values(&set, 0, 0, 30, 25.5, -2.2, -3.3, 1.8, 0, 0);
    // The class of steel entry 1 is left at B500B, so Derive replaces 520 and 560 with the table
    // values; a given law needs the free class to hold.
    Set_Material_Law_Values(&set, 1, 1, 520, 560, 0, 30, 195000, 0, 0);
    Derive_Material_Set(&set, 0);
    const ConcreteEntry &c = set.concretes[0];
    EXPECT_STREQ(c.name, " frei");
    EXPECT_DOUBLE_EQ(c.epsC2, -2.2);
    EXPECT_DOUBLE_EQ(c.epsCu2, -3.3);
    EXPECT_DOUBLE_EQ(c.exponent, 1.8);
    EXPECT_NEAR(c.alphaCc, 0.85, 1e-15);
    EXPECT_NEAR(c.fcd, 17.0, 1e-12);
    EXPECT_NEAR(c.ecm, kEcm30, 1e-9);
    EXPECT_NEAR(c.fctm, kFctm30, 1e-12);
    EXPECT_DOUBLE_EQ(c.fcm, 38.0);
    // Steel entry 1 written as a law, then taken as a table class B500B again.
    EXPECT_EQ(set.steels[1].classIndex, kSteelB500B);
    EXPECT_DOUBLE_EQ(set.steels[1].fyk, 500.0);
}

TEST_F(MaterialSetTest, UniformFactorRescalesToOneFactor) {
    Fill_En_C30_B500B(0.85);
    set.uniformFactorMode = 1;
    set.factorKind = 0;
    Derive_Material_Set(&set, 0);
    // gamma_R 1.3: fck 30 * 1.3/1.5 = 26, fcd = 26 * 0.85 / 1.3 = 17; fyd unchanged 500/1.15.
    EXPECT_DOUBLE_EQ(set.gammaC, 1.3);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.3);
    EXPECT_NEAR(set.concretes[0].fck, 26.0, 1e-12);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    // The peak strain follows the rescaled strength: f_cm = 26 + 8 = 34 gives about -2.09 per
    // mille instead of the -2 of the design law.
    EXPECT_NEAR(set.concretes[0].epsC2, -0.7 * std::pow(34.0, 0.31), 1e-12);
    EXPECT_NEAR(set.steels[0].fyd, kFyd, 1e-9);
    EXPECT_NEAR(set.steels[0].ftd, 525.0 / 1.15, 1e-9);
}

// The fatigue check: serviceability factors 1.0, alpha_cc 1.0.
TEST_F(MaterialSetTest, OverridesForTheServiceabilityLawAndRestore) {
    Fill_En_C30_B500B(0.85);
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    MaterialSet derived;
    Init_Material_Set(&derived);
    Copy_Material_Set(&set, &derived);

    // The last argument 1 with factors 0 gives 1.0 for both. Apply comes after Derive, because it
    // saves the derived values and works on them.
    ASSERT_EQ(Apply_Material_Design_Overrides(&set, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.0);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.0);
    EXPECT_DOUBLE_EQ(set.concretes[0].fcd, 30.0);
    // The concrete is marked as free while its values differ from the derived table class; the
    // restore must bring back class 9 too.
    EXPECT_EQ(set.concretes[0].classIndex, kConcreteFreeClass);
    EXPECT_DOUBLE_EQ(set.steels[0].fyd, 500.0);
    EXPECT_DOUBLE_EQ(set.steels[0].ftd, 540.0); // B500B: 1.08 fyk
    EXPECT_DOUBLE_EQ(set.steels[0].epsUk, 50.0);
    // 1000 * 500 / 200000 = 2.5 per mille, the yield strain with gamma_s 1.0.
    EXPECT_DOUBLE_EQ(set.steels[0].epsLimit, 2.5);

    ASSERT_EQ(Restore_Material_Design_Overrides(&set), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(set.steels[i].fyd, derived.steels[i].fyd);
        EXPECT_DOUBLE_EQ(set.steels[i].ftd, derived.steels[i].ftd);
        EXPECT_DOUBLE_EQ(set.steels[i].epsUk, derived.steels[i].epsUk);
        EXPECT_DOUBLE_EQ(set.steels[i].epsLimit, derived.steels[i].epsLimit);
    }
    EXPECT_EQ(set.concretes[0].classIndex, 9);
    EXPECT_DOUBLE_EQ(set.concretes[0].fcd, derived.concretes[0].fcd);
    EXPECT_DOUBLE_EQ(set.concretes[0].ecm, derived.concretes[0].ecm);
    EXPECT_DOUBLE_EQ(set.concretes[0].alphaCc, 0.85);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(set.xiLimit, derived.xiLimit);
    // Restore uses up the saved values, so a second call reports 0.
    EXPECT_EQ(Restore_Material_Design_Overrides(&set), 0); // nothing saved any more
    Free_Material_Set(&derived);
}

TEST_F(MaterialSetTest, NestedApplyKeepsTheFirstSavedValues) {
    Fill_En_C30_B500B(0.85);
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    ASSERT_EQ(Apply_Material_Design_Overrides(&set, 0, 0, 1), 1);
    // The second Apply works on an already changed set. If it saved again, the restore would bring
    // back gamma_c 1.0; instead one Restore undoes both calls and returns to 1.5.
    ASSERT_EQ(Apply_Material_Design_Overrides(&set, 1.2, 1.1, 0), 1);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.2);
    ASSERT_EQ(Restore_Material_Design_Overrides(&set), 1);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.15);
    EXPECT_DOUBLE_EQ(set.concretes[0].alphaCc, 0.85);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    EXPECT_DOUBLE_EQ(set.steels[0].epsUk, 25.0);
}

TEST_F(MaterialSetTest, FreeConcreteIsRestoredToItsDerivedStrength) {
    Fill_En_C30_B500B(0.85);
    set.concretes[0].classIndex = kConcreteFreeClass;
    // The entry is free before the override, so the class number cannot tell the two states apart;
    // f_cd must still come back as 25.5 / 1.5 = 17.
    Set_Material_Law_Values(&set, 0, 0, 30, 25.5, -2.0, -3.5, 2.0, 0, 0);
    set.concretes[0].shrinkageStrain = -0.4;
    ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
    ASSERT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    ASSERT_EQ(Apply_Material_Design_Overrides(&set, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(set.concretes[0].fcd, 30.0);
    // Apply turns the shrinkage strain -0.4 into an initial strain of opposite sign; after the
    // restore it is 0 again.
    EXPECT_DOUBLE_EQ(set.concretes[0].initialStrain, 0.4);
    ASSERT_EQ(Restore_Material_Design_Overrides(&set), 1);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    EXPECT_DOUBLE_EQ(set.concretes[0].initialStrain, 0.0);
}

TEST_F(MaterialSetTest, OverrideLaws) {
    const double ecm = kEcm30;
    struct Case {
        int law;
        double modularRatio, creep;
        // exponent holds the number k for law kind 1 and the exponent of the parabola for kind 0.
        // In the first case k is 1.05 * 32837 * 2.162 / 1000 / 38 = 1.96. An exponent of 1.0 makes
        // the law linear up to eps_c2.
        double fcd, epsC2, epsCu2, exponent, modulus;
        int lawKind;
    };
    const double epsC1 = -0.7 * std::pow(38.0, 0.31); // EN 1992-1-1 Table 3.1
    // In the creep case the factor is 1 + phi = 3, so -2 becomes -6, -3.5 becomes -10.5 and E_cm
    // 32837 becomes about 10946. Law 2 reaches the strength 30 at 0.914 per mille.
    const Case cases[] = {
        // 1: nonlinear law 3.1.5 with fcm and k = 1.05 Ecm |eps_c1| / fcm.
        {1, 0, 0, 38.0, epsC1, -3.5, 1.05 * ecm * -epsC1 / 1000.0 / 38.0, ecm, 1},
        // 2: linear to fcd with Ecm: eps = -30 / Ecm.
        {2, 0, 0, 30.0, -1000.0 * 30.0 / ecm, -3.5, 1.0, ecm, 0},
        // 3: linear with Es/Ec = 10: E = 20000, eps = -1.5.
        {3, 10, 0, 30.0, -1.5, -3.5, 1.0, 20000.0, 0},
        // 3 without a ratio: the bilinear law, eps_c3 1.75, E = 30 / 1.75 per mille.
        {3, 0, 0, 30.0, -1.75, -3.5, 1.0, 1000.0 * 30.0 / 1.75, 0},
        // 0 with creep phi = 2: strains times 3, modulus divided by 3.
        {0, 0, 2, 30.0, -6.0, -10.5, 2.0, ecm / 3.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.law);
        Fill_En_C30_B500B(0.85);
        set.analysisLaw = c.law;
        set.modularRatio = c.modularRatio;
        set.concretes[0].creepCoefficient = c.creep;
        ASSERT_EQ(Derive_Material_Set(&set, 0), 0);
        ASSERT_EQ(Apply_Material_Design_Overrides(&set, 0, 0, 1), 1);
        const ConcreteEntry &e = set.concretes[0];
        EXPECT_NEAR(e.fcd, c.fcd, 1e-9);
        EXPECT_NEAR(e.epsC2, c.epsC2, 1e-12);
        EXPECT_NEAR(e.epsCu2, c.epsCu2, 1e-12);
        EXPECT_NEAR(e.exponent, c.exponent, 1e-12);
        EXPECT_NEAR(e.ecm, c.modulus, 1e-6);
        EXPECT_EQ(e.lawKind, c.lawKind);
        EXPECT_NEAR(e.fctm, kFctm30, 1e-12); // divided by a = 1.0
        // Needed in each round: values still saved from this case would be kept by the next Apply.
        ASSERT_EQ(Restore_Material_Design_Overrides(&set), 1);
        EXPECT_EQ(set.concretes[0].lawKind, 0);
    }
    // Law 4 changes only the factors.
    Fill_En_C30_B500B(0.85);
    set.analysisLaw = 4;
    Derive_Material_Set(&set, 0);
    // Recalculated with gamma_c 1.3 the strength would be 0.85 * 30 / 1.3 = 19.6; under law 4 it
    // stays 17, and the class stays 9.
    ASSERT_EQ(Apply_Material_Design_Overrides(&set, 1.3, 1.05, 0), 1);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.3);
    EXPECT_NEAR(set.concretes[0].fcd, 17.0, 1e-12);
    EXPECT_EQ(set.concretes[0].classIndex, 9);
    Restore_Material_Design_Overrides(&set);
}

} // namespace
