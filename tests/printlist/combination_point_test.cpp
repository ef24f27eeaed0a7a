// The load-combination factor table with its grouped formulas, the forces
// of a point group by the elastic method, and the steel factor epsilon.
#include <cmath>
#include <string>

#include "host/base/cp850.h"
#include "oli_support.h"
#include "printlist/combination_table.h"
#include "printlist/point_group.h"
#include "printlist/table_writer.h"

namespace kvo::test {
namespace {

// The load-combination table is filled with factors and written, and the formula built for each
// combination is compared as stored text or as part of the printed table. Formulas come into being
// only while a table is written, so they are read afterwards, and a null stream suffices to build
// them. They and the table writer's settings are kept outside the table, which is why the fixture
// resets both around each test. The remaining tests check forces on bolt groups and the steel
// factor epsilon twice, as returned numbers and as printed lines with rounded units.
const char *Names(int a) {
    static const char *const kNames[] = {"G1", "G2", "Q1", "Q2"};
    return kNames[a];
}

// The fixture owns one table of 4 actions and 1 combination. A test that needs another size frees
// table_ and initialises it again; TearDown then frees whichever table is there.
class CombinationTest : public OliTest {
  protected:
    void SetUp() override {
        OliTest::SetUp();
        Reset_Combination_Formulas();
        Reset_Oli_Table_Writer();
        ASSERT_EQ(Init_Combination_Table(4, 1, &table_), 0);
        table_.actionName = Names;
    }
    void TearDown() override {
        Free_Combination_Table(&table_);
        Reset_Combination_Formulas();
        Reset_Oli_Table_Writer();
        OliTest::TearDown();
    }
    // Sets both factors of all four actions in combination 0 and writes to a null stream, which
    // still builds the formula. It fits only a table with 4 actions, as the loop bound and the
    // array types are fixed.
    std::string Formula(const double (&f1)[4], const double (&f2)[4]) {
        for (int a = 0; a < 4; ++a)
            table_.combinations[0].factor1[a] = f1[a], table_.combinations[0].factor2[a] = f2[a];
        EXPECT_EQ(Write_Combination_Table(nullptr, &table_), 0);
        return Get_Combination_Formula(0);
    }
    CombinationTable table_{};
};

// Groups appear in the order of their first action: with 1.35, 1.5 and 1.35, Q1 joins G1 in front
// and G2 follows. An action drops out if either factor is 0, as Q2 does with 1 and 0.
TEST_F(CombinationTest, FormulasGroupActionsOfEqualFactors) {
    const std::string dot = "\xCE/.\xCEr";
    struct Case {
        const char *name;
        double f1[4], f2[4];
        std::string expected;
    };
    const Case cases[] = {
        {"grouped permanent actions",
         {1.35, 1.35, 1.5, 0},
         {1, 1, 1, 1},
         "1.35" + dot + "(G1+G2)+1.5" + dot + "Q1"},
        {"factors of 1 are not written", {1, 1, 0, 0}, {1, 1, 1, 1}, "G1+G2"},
        {"both factors", {1.5, 1, 1, 1}, {1, 1, 0.6, 0}, "1.5" + dot + "G1+G2+0.6" + dot + "Q1"},
        {"a zero second factor leaves the action out", {1, 1, 1, 1}, {0, 1, 0, 1}, "G2+Q2"},
        {"equal factors apart are grouped",
         {1.35, 1.5, 1.35, 1},
         {1, 1, 1, 0},
         "1.35" + dot + "(G1+Q1)+1.5" + dot + "G2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Formula(c.f1, c.f2), c.expected) << c.name;
    // An action numbered -1 is left out; without a name an action is "Lf" and its number.
    table_.actionNumbers[1] = -1;
    table_.actionName = nullptr;
    EXPECT_EQ(Formula({1, 1, 1, 1}, {1, 1, 1, 1}), "Lf1+Lf3+Lf4");
    // The table has a single combination, so index 1 has no formula and yields the placeholder.
    EXPECT_STREQ(Get_Combination_Formula(1), "???");
}

TEST_F(CombinationTest, TableThroughTheTableWriter) {
    // The fixture's table is freed first, since initialising over it would lose its memory. The
    // new table has no name function, hence "Lf1" and "Lf2". Its factors start at 1: only the 1.35
    // set below shows up in the first row, and the second row has no factor at all.
    Free_Combination_Table(&table_);
    ASSERT_EQ(Init_Combination_Table(2, 2, &table_), 0);
    EXPECT_EQ(table_.noNameColumn, 1);
    EXPECT_EQ(table_.noSituationColumn, 0);
    table_.combinations[0].factor1[0] = 1.35;
    table_.combinations[1].situation = 3;
    ASSERT_EQ(Write_Combination_Table(list_, &table_), 0);
    // "LK" (3), the situation ("???" without names; its caption sets 14) and
    // the formula (12 shown + 1, its caption 14); flags 1: no unit line.
    EXPECT_EQ(Take(), "#OLI setYPositionCM 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n"
                      " 0.000000 4.000000 19.000000\n"
                      " \xCEr LK \xCErBemessungssit. \xCErFaktorisierung\n"
                      "   1  ???            1.35\xCE/.\xCErLf1+Lf2 \n"
                      "   2  ???            Lf1+Lf2      \n"
                      "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.4\n#OLI setFlags 0x380\n");
}

// The factors run from 1.00 to 1.29 and no two are equal, so no actions can be grouped and the
// formula outgrows its column.
TEST_F(CombinationTest, LongFormulaIsCutToTheColumn) {
    Free_Combination_Table(&table_);
    ASSERT_EQ(Init_Combination_Table(30, 1, &table_), 0);
    for (int a = 0; a < 30; ++a)
        table_.combinations[0].factor1[a] = 1.0 + a * 0.01; // thirty groups
    ASSERT_EQ(Write_Combination_Table(nullptr, &table_), 0);
    EXPECT_EQ(MT_String_Length(Get_Combination_Formula(0)), 74);
}

using PointGroupTest = OliTest;

// The bolts form a square about the origin, so the expected forces can be worked out by hand.
TEST_F(PointGroupTest, FourBoltsUnderATorsionMoment) {
    // Corners (+-50, +-50) mm: I_p = 4 (50² + 50²) = 20000 mm²; each bolt
    // T = M r / I_p = 1e6 * 70.711 / 20000 = 3535.53 N.
    const double y[] = {-50, 50, -50, 50}, z[] = {-50, -50, 50, 50};
    // The start values of 1 differ from the expected results, so an output that is never written
    // would be noticed.
    double meanY = 1, meanZ = 1, w = 0, szz = 0, syy = 0, polar = 0;
    Compute_Point_Group_Moments(4, y, z, nullptr, &meanY, &meanZ, &w, &szz, &syy, &polar, 0, 0, 0);
    EXPECT_DOUBLE_EQ(meanY, 0);
    EXPECT_DOUBLE_EQ(w, 4);
    EXPECT_DOUBLE_EQ(polar, 20000);
    // Unwanted outputs may be null. The sums are now taken about the given point (50, 0) instead
    // of the centroid: the two bolts at y = -50 are 100 away and give 100² each, the other two
    // give nothing.
    Compute_Point_Group_Moments(4, y, z, nullptr, nullptr, nullptr, nullptr, &szz, &syy, nullptr, 2, 50, 0);
    EXPECT_DOUBLE_EQ(syy, 2 * 10000.0 + 2 * 0.0); // about y = 50
    EXPECT_DOUBLE_EQ(szz, 10000);
    // Point -1 asks for no particular bolt, and the largest force is returned; here all four are
    // equal.
    const double T = Write_Point_Group_Forces(4, y, z, nullptr, 0, 0, 1e6, 0, 0, -1, 0, nullptr, nullptr,
                                              nullptr, nullptr, 0);
    EXPECT_NEAR(T, 1e6 * std::sqrt(5000.0) / 20000, 1e-6);
    double ty = 0, tz = 0, unresisted = 1;
    const double T2 =
        Write_Point_Group_Forces(4, y, z, nullptr, 0, 0, 1e6, 0, 0, 1, 0, &ty, &tz, &unresisted, list_, 1);
    // Point 2 at (50, -50): Ty = -(z - zs) M / I = 2500, Tz = (y - ys) M / I = 2500.
    EXPECT_NEAR(ty, 2500, 1e-9);
    EXPECT_NEAR(tz, 2500, 1e-9);
    EXPECT_NEAR(T2, std::hypot(2500.0, 2500.0), 1e-9);
    EXPECT_EQ(unresisted, 0);
    // The text is in other units than the arguments: 20000 mm² appears as 200.00 cm² and 3535.53 N
    // as 3.54 kN. Point index 1 is printed as "Punkt 2".
    const std::string out = Take();
    EXPECT_NE(out.find(" Querschnittsfl\x84"
                       "che  A' = n\xCE\\x\xCEr\xCE/.\xCErn\xCE\\z\xCEr = 4,  polares Tr\x84gheitsmoment "
                       "I\xCE\\p\xCEr' = \xB2y\xCE\\i\xCEr'\xFD + \xB2z\xCE\\i\xCEr'\xFD = 200.00 cm\xFD\n"),
              std::string::npos)
        << out;
    EXPECT_NE(
        out.find(" Punkt 2: \xCEty\xCE\\2\xCEr' = 50.0 mm \xCEtz\xCE\\2\xCEr' = -50.0 mm \xCEt"
                 "T\xCE\\y,2\xCEr = 2.50 kN \xCEtT\xCE\\z,2\xCEr = 2.50 kN \xCEtT\xCE\\2\xCEr = 3.54 kN\n"),
        std::string::npos)
        << out;
}

// Both bolts sit at the same place, so I_p is 0 and there is no lever arm to divide by. The shear
// force is still shared, 1000 N / 2 = 0.50 kN, while the moment is handed back as unresisted and
// reported in the text.
TEST_F(PointGroupTest, MomentOnOnePointCannotBeCarried) {
    const double y[] = {10, 10}, z[] = {20, 20};
    double unresisted = 0;
    Write_Point_Group_Forces(2, y, z, nullptr, 1000, 0, 5e5, 0, 0, -1, 0, nullptr, nullptr, &unresisted,
                             list_, 0);
    // M' = (zs - z0) Vy + Mx = 20 * 1000 + 5e5.
    EXPECT_DOUBLE_EQ(unresisted, 5.2e5);
    const std::string out = Take();
    EXPECT_NE(
        out.find("Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\1\xCEr = 0.50 kN  bei 2 Schrauben"),
        std::string::npos);
    EXPECT_NE(out.find(kViolet +
                       "I\xCE\\p\xCEr' = 0: Das Exzentrizit\x84tsmoment M' = 0.52 kNm kann nicht "
                       "aufgenommen werden (n\xCE\\x\xCEr\xCE/.\xCErn\xCE\\z\xCEr < 2) !" +
                       kEnd),
              std::string::npos)
        << out;
    // A moment of 0.0005 counts as no load: the result is 0 and nothing is printed, although a
    // stream is given.
    EXPECT_EQ(Write_Point_Group_Forces(2, y, z, nullptr, 0, 0, 0.0005, 0, 0, -1, 0, nullptr, nullptr, nullptr,
                                       list_, 1),
              0.0);
    EXPECT_EQ(Take(), "");
}

// The modulus enters the formula only if it differs from 210000: sqrt(235/235 * 200000/210000) =
// 0.976.
TEST_F(PointGroupTest, SteelEpsilon) {
    // EN 1993-1-1, Table 5.2: sqrt(235/355) = 0.8136.
    EXPECT_NEAR(Write_Steel_Epsilon(355, 210000, list_), std::sqrt(235.0 / 355.0), 1e-12);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n \xBE = (235/355)\xCE/0.5\xCEr = 0.814");
    // The paragraph is still open after the epsilon line. Closing it and discarding the closing
    // lines lets the next call start a block of its own.
    End_Oli_Text(list_);
    Take();
    Write_Steel_Epsilon(235, 200000, list_);
    End_Oli_Text(list_);
    EXPECT_NE(Take().find("\xBE = (235/235\xCE/.\xCEr"
                          "200000/210000)\xCE/0.5\xCEr = 0.976"),
              std::string::npos);
    // A strength of 0 returns 0 instead of being divided by.
    EXPECT_EQ(Write_Steel_Epsilon(0, 210000, nullptr), 0.0);
    EXPECT_NEAR(Write_Steel_Epsilon(235, 0, nullptr), 1.0, 1e-12); // no modulus counts as 210000
}

} // namespace
} // namespace kvo::test
