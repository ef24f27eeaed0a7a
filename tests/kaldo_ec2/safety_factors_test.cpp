// Partial safety factors: the fill from the annex by situation (EN 1990 /
// EN 1992-1-1 Table 2.1N and the German Table 2.1DE), copy, comparison, the
// file block and the print line.
#include <gtest/gtest.h>

#include "host/base/cp850.h"
#include "support/nad/ec2_fixture.h"
#include "kaldo_ec2/ec2_safety.h"
#include "support/nad/ec2_fixture.h"

namespace {

using kvo::ec2test::Ec2Test;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

// Builds a factor set the way the program's calls expect it: initial values first, then the code,
// then the fill for a situation. The set is indeterminate until Init_Safety_Factors has run, and a
// code set before that call could be overwritten. The fill also depends on the annex in force, so
// a test selects the annex before it calls this.
SafetyFactorSet Annex_Set(int normCode, int situation) {
    SafetyFactorSet set;
    Init_Safety_Factors(&set);
    set.normCode = normCode;
    Set_Safety_Factors_from_Annex(&set, situation);
    return set;
}

// The situation changes only the ultimate pair: index 3 gives 1.2/1.0 or, with the German annex,
// 1.3/1.0, while serviceability and fatigue stay the same. A code without annex factors keeps the
// initial zeros.
TEST_F(Ec2Test, FactorsComeFromTheAnnexBySituation) {
    struct Case {
        const char *what;
        bool german;
        int normCode, situation;
        double gc, gs, gcServ, gsServ, gcFat, gsFat;
    };
    const Case cases[] = {
        // Table 2.1N: persistent 1.5/1.15, accidental 1.2/1.0, fatigue 1.5/1.15; SLS 1.0.
        {"EC persistent", false, 4, 0, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15},
        {"EC accidental", false, 4, 3, 1.2, 1.0, 1.0, 1.0, 1.5, 1.15},
        {"EC bridge persistent", false, 21, 0, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15},
        // Table 2.1DE: accidental gamma_c 1.3, gamma_s 1.0.
        {"DE accidental", true, 4, 3, 1.3, 1.0, 1.0, 1.0, 1.5, 1.15},
        // Other codes have no annex factors.
        {"DIN 1045-1", false, 1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Each case selects its annex, so the German one does not carry over into the next row.
        c.german ? Use_German_Annex() : Use_Ec_Standard();
        const SafetyFactorSet s = Annex_Set(c.normCode, c.situation);
        EXPECT_DOUBLE_EQ(s.gammaC, c.gc) << c.what;
        EXPECT_DOUBLE_EQ(s.gammaS, c.gs) << c.what;
        EXPECT_DOUBLE_EQ(s.gammaCServ, c.gcServ) << c.what;
        EXPECT_DOUBLE_EQ(s.gammaSServ, c.gsServ) << c.what;
        EXPECT_DOUBLE_EQ(s.gammaCFat, c.gcFat) << c.what;
        EXPECT_DOUBLE_EQ(s.gammaSFat, c.gsFat) << c.what;
    }
}

TEST_F(Ec2Test, TypedFactorsAndTheFatigueIndexKeepTheUltimatePair) {
    Use_Ec_Standard();
    SafetyFactorSet set;
    Init_Safety_Factors(&set);
    set.gammaC = 1.7;
    set.gammaS = 1.2;
    // With the flag off, the fill must leave typed values alone, although index 0 would give 1.5.
    set.useAnnexFactors = 0;
    Set_Safety_Factors_from_Annex(&set, 0);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.7);
    set.useAnnexFactors = 1;
    Set_Safety_Factors_from_Annex(&set, 4); // beyond the four situations: nothing
    EXPECT_DOUBLE_EQ(set.gammaC, 1.7);
    // Index 1 fills the serviceability and fatigue factors but keeps the ultimate pair, so the
    // typed 1.7 and 1.2 survive even with the annex flag on.
    Set_Safety_Factors_from_Annex(&set, 1);
    EXPECT_DOUBLE_EQ(set.gammaC, 1.7);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.2);
    EXPECT_DOUBLE_EQ(set.gammaCServ, 1.0);
    EXPECT_DOUBLE_EQ(set.gammaCFat, 1.5);
}

TEST_F(Ec2Test, CompareAllowsOneHundredthAndCopyTakesEveryField) {
    Use_Ec_Standard();
    const SafetyFactorSet a = Annex_Set(4, 0);
    SafetyFactorSet b;
    Copy_Safety_Factors(&a, &b);
    EXPECT_EQ(Compare_Safety_Factors(&a, &b), 1);
    // 1.505 against 1.5 still counts as equal, 1.52 does not. The second value starts from a
    // again, so the two offsets do not add up.
    b.gammaC += 0.005;
    EXPECT_EQ(Compare_Safety_Factors(&a, &b), 1);
    b.gammaC = a.gammaC + 0.02;
    EXPECT_EQ(Compare_Safety_Factors(&a, &b), 0);
    Copy_Safety_Factors(&a, &b);
    // The factors are equal again here, so the flag alone makes the sets differ.
    b.useAnnexFactors = 0;
    EXPECT_EQ(Compare_Safety_Factors(&a, &b), 0);
    EXPECT_EQ(Compare_Safety_Factors(&a, nullptr), 0);
    // A null source resets the target to initial values: code 4, annex flag on and factors 0, to
    // be filled afterwards.
    Copy_Safety_Factors(nullptr, &b);
    EXPECT_EQ(b.normCode, 4);
    EXPECT_EQ(b.useAnnexFactors, 1);
    EXPECT_EQ(b.gammaC, 0);
}

TEST_F(Ec2Test, FileBlockRoundTripsAndRefusesANewerVersion) {
    // Each factor has a value of its own, so two swapped in the file would show. The code is last
    // in the struct but first in the line, followed by the annex flag.
    SafetyFactorSet set{0, 1.35, 1.1, 1.05, 1.01, 1.45, 1.12, 21};
    const std::string text =
        Text_Written_By([&](std::FILE *f) { EXPECT_EQ(Write_Safety_Factors(f, &set), 0); });
    EXPECT_EQ(text, " 0\n 21 0 1.350000 1.100000 1.050000 1.010000 1.450000 1.120000\n");
    // Left without initial values, as the reader has to set each field itself.
    SafetyFactorSet back;
    std::FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_Safety_Factors(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(Compare_Safety_Factors(&set, &back), 1);
    // The first number is the block's version; 1 is refused although the values after it are
    // complete.
    f = Stream_Of(" 1\n 4 1 1.5 1.15 1 1 1.5 1.15\n");
    EXPECT_EQ(Read_Safety_Factors(f, &back), 1);
    std::fclose(f);
    // A missing value: the rest keeps the initial values.
    f = Stream_Of(" 0\n 4 0 1.6");
    EXPECT_EQ(Read_Safety_Factors(f, &back), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(back.gammaC, 1.6);
    // The first read left 1.1 here, so 0 shows that the reader starts from initial values and not
    // from the old contents.
    EXPECT_EQ(back.gammaS, 0);
}

TEST_F(Ec2Test, PrintWritesOneLinePerRequestedState) {
    const SafetyFactorSet set{1, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15, 4};
    // Mask 7 prints the ultimate line with both materials; adding 8 and 16 also brings the
    // serviceability and fatigue lines.
    const std::string ultimate = Printed([&](std::FILE *f) { Print_Safety_Factors(&set, f, 7); });
    EXPECT_NE(ultimate.find(" Tragfähigkeit:  Beton └╬\\c╬r = 1.50,  Bewehrung └╬\\s╬r = 1.15\n"_cp),
              std::string::npos)
        << ultimate;
    const std::string all = Printed([&](std::FILE *f) { Print_Safety_Factors(&set, f, 1 | 2 | 4 | 8 | 16); });
    EXPECT_NE(all.find("Gebrauchstauglichkeit:  Beton └╬\\c╬r = 1.00"_cp), std::string::npos);
    EXPECT_NE(all.find("Ermüdung:  Beton └╬\\c,fat╬r = 1.50,  Bewehrung └╬\\s,fat╬r = 1.15"_cp),
              std::string::npos);
    // With 1 and 32 the line ends right after the concrete factor, and the reinforcement is not
    // named at all.
    const std::string concrete = Printed([&](std::FILE *f) { Print_Safety_Factors(&set, f, 1 | 32); });
    EXPECT_NE(concrete.find("Beton └╬\\c╬r = 1.50\n"_cp), std::string::npos);
    EXPECT_EQ(concrete.find("Bewehrung"), std::string::npos);
    // Mask 0 prints the titles without colon or values.
    const std::string titles = Printed([&](std::FILE *f) { Print_Safety_Factors(&set, f, 0); });
    EXPECT_NE(titles.find("Tragfähigkeit \n"_cp), std::string::npos);
    EXPECT_EQ(titles.find("1.50"), std::string::npos);
}

TEST_F(Ec2Test, ConcreteProgramIsFoundBelowExec) {
    EXPECT_EQ(Is_Concrete_Program_Available(), 0);
    // The answer goes from 0 to 1 within one run, so it must be looked up at each call and not
    // remembered. One byte of content is enough: the file has to exist, not to be a real program.
    std::filesystem::create_directories(exec() + "/6W-KALDO");
    kvo::test::Write_File(exec() + "/6W-KALDO/kaldo.exe", "x");
    EXPECT_EQ(Is_Concrete_Program_Available(), 1);
}

} // namespace
