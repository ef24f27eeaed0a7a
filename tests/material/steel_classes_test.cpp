// Reinforcing-steel table, ductility and the printable class names.
#include "host/base/cp850.h"
#include "material/stbmat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SteelClasses, TableValues) {
    struct Case {
        int index;
        double fyk, ftkOf500, epsUk, es, ductilityB;
    };
    // ftk = fyk * k with the k of the class (EN 1992-1-1 Annex C: k >= 1.05 class A, >= 1.08 class B).
    const Case cases[] = {{0, 220, 500, 5, 210000, 0},   {2, 500, 500, 5, 210000, 0},
                          {3, 500, 525, 25, 200000, 0},  {4, 500, 540, 50, 200000, 1},
                          {5, 580, 500, 6.1, 60000, 0},  {6, 420, 500, 25, 200000, 0},
                          {8, 550, 540, 50, 200000, 1},  {10, 600, 540, 50, 200000, 1},
                          {11, 550, 500, 20, 200000, 0}, {12, 600, 500, 20, 200000, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(Get_Steel_Fyk(c.index), c.fyk);
        // No class has a strain of -1, so a getter that leaves the value unwritten is noticed.
        double epsUk = -1;
        EXPECT_DOUBLE_EQ(Get_Steel_Ftk(c.index, 500, &epsUk), c.ftkOf500);
        EXPECT_DOUBLE_EQ(epsUk, c.epsUk);
        EXPECT_DOUBLE_EQ(Get_Steel_Es(c.index), c.es);
        EXPECT_DOUBLE_EQ(Is_Ductility_B_Steel(c.index), c.ductilityB);
    }
    // The free steel: fyk passed through, eps_uk untouched; no table values.
    double epsUk = 17;
    EXPECT_DOUBLE_EQ(Get_Steel_Ftk(13, 500, &epsUk), 500);
    EXPECT_DOUBLE_EQ(epsUk, 17);
    EXPECT_DOUBLE_EQ(Get_Steel_Fyk(13), 0);
    EXPECT_DOUBLE_EQ(Get_Steel_Es(13), 0);
    EXPECT_DOUBLE_EQ(Is_Ductility_B_Steel(13), 0);
    EXPECT_DOUBLE_EQ(Get_Steel_Fyk(-1), 0);
    // Unlike the free steel 13, an index below the table gives 0 and not the fyk that was passed
    // in.
    EXPECT_DOUBLE_EQ(Get_Steel_Ftk(-1, 500, &epsUk), 0);
}

TEST(SteelClasses, ClassNames) {
    EXPECT_STREQ(Get_Steel_Class_Name(4, 0), " B500B    ");
    EXPECT_STREQ(Get_Steel_Class_Name(6, 0), " Gitterträger"_cp);
    EXPECT_STREQ(Get_Steel_Class_Name(12, 0), " Ö-BSt 600"_cp);
    EXPECT_STREQ(Get_Steel_Class_Name(13, 0), "frei");
    // The second argument changes the text of the free steel from "frei" to "Biegebemessung".
    EXPECT_STREQ(Get_Steel_Class_Name(13, 1), "Biegebemessung");
    // An index outside the table gives an empty string, not a null pointer.
    EXPECT_STREQ(Get_Steel_Class_Name(14, 0), "");
    EXPECT_STREQ(Get_Steel_Class_Name(-2, 0), "");
    EXPECT_STREQ(Get_Concrete_Class_Name(9), " C30/37");
    EXPECT_STREQ(Get_Concrete_Class_Name(0), " B15");
    EXPECT_STREQ(Get_Concrete_Class_Name(24), " Ö-C30/37"_cp);
    EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Get_Concrete_Class_Name(31), "");
    EXPECT_STREQ(Get_Lightweight_Class_Name(17), " LC80/88");
    EXPECT_STREQ(Get_Lightweight_Class_Name(18), "");
    // One buffer per function: the next call overwrites the text.
    const char *first = Get_Steel_Class_Name(3, 0);
    const char *second = Get_Steel_Class_Name(7, 0);
    // EXPECT_EQ on two char pointers compares the addresses, not the texts. The first pointer was
    // fetched for class 3 and now reads as class 7, so a caller that needs two names at once must
    // copy the first.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, " B550A    ");
}

TEST(SteelClasses, PublishedCounts) {
    // The counts fit the class indices: 3 + 10 = 13 is the free steel, and 5 + 25 = 30 is the free
    // concrete.
    EXPECT_EQ(materialClassCounts.oldSteelGrades, 3);
    EXPECT_EQ(materialClassCounts.newSteelGrades, 10);
    EXPECT_EQ(materialClassCounts.oldConcreteGrades, 5);
    EXPECT_EQ(materialClassCounts.newConcreteClasses, 25);
    // The columns start after the five old grades, hence class index minus 5: C30/37 is class 9
    // and stands in column 4. Row 0 holds normal concrete, row 1 lightweight concrete.
    EXPECT_DOUBLE_EQ(concreteCubeStrengths[0][9 - 5], 37.0);  // C30/37
    EXPECT_DOUBLE_EQ(concreteCubeStrengths[0][24 - 5], 37.0); // Ö-C30/37
    EXPECT_DOUBLE_EQ(concreteCubeStrengths[1][17 - 5], 88.0); // LC80/88
}

} // namespace
