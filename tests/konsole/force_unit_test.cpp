// The force unit as the dialog's tables and the report read the stored index.
#include "kaldo_ec2/konsole/model/force_unit_127.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ForceUnit, TheStoredIndexReadsAsItsUnitInTheTablesAndInTheReport) {
    struct Case {
        int stored;
        ForceUnit table;
        const char *printed;
        double factor; // model N into the printed unit
    } cases[] = {
        {0, ForceUnit::KilonewtonMetre, "kN", 0.001},
        {1, ForceUnit::KilonewtonCentimetre, "kN", 0.001},
        {2, ForceUnit::NewtonMetre, "N", 1.0},
        // A number no choice has (a file written by hand): the tables show kN, the report no unit.
        {3, ForceUnit::KilonewtonMetre, "", 1.0},
        {-1, ForceUnit::KilonewtonMetre, "", 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(Get_Table_Force_Unit(c.stored), c.table);
        const PrintedForceUnit printed = Get_Printed_Force_Unit(c.stored);
        EXPECT_EQ(std::string(printed.name), c.printed);
        EXPECT_EQ(printed.factor, c.factor);
    }
    // 1 200 000 N of the model are 1 200 kN in either kN table.
    EXPECT_DOUBLE_EQ(1.2e6 * Force_Unit_Factor(ForceUnit::KilonewtonCentimetre), 1200.0);
    EXPECT_EQ(std::string(Force_Unit_Name(ForceUnit::NewtonMetre)), "N");
}

} // namespace
