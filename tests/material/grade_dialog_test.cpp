// The grade dialogs of the widget library on the material library's own
// initialisers, as a program that installs them gets them.
#include <gtest/gtest.h>

#include "material/grades.h"
#include "support/dialog/widget_fixture.h"

namespace {

using kvo::host::Script_Sheet_Press;
using kvo::test::WidgetTest;

TEST_F(WidgetTest, FreeConcreteStartsFromTheMaterialLibrarysC25Defaults) {
    Install_Grade_Record_Functions();
    ConcreteGradeRecord record{};
    Init_Concrete_Grade_Record(&record, 4, 0, 2200); // C30/37, not yet free
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Edit_Concrete_Parameters(&record), 1);
    EXPECT_STREQ(record.name, "frei");
    EXPECT_DOUBLE_EQ(record.fck, 25000);
    EXPECT_DOUBLE_EQ(record.epsC2u, -0.0035);
    // DIN 1045-1, Eq. (65) and Table 9: f_cm = 25 + 8 = 33 N/mm², alpha_i = 0.8 + 33/440 = 0.875,
    // E_cm = 0.875 * 9500 * 33^(1/3) = 26 662.6 MN/m².
    EXPECT_NEAR(record.modulus, 26662600, 100);
    SteelGradeRecord steel{};
    Script_Sheet_Press(kDialogConfirmId);
    EXPECT_EQ(Edit_Steel_Parameters(&steel), 1);
    EXPECT_DOUBLE_EQ(steel.fyk, 500000);
    EXPECT_DOUBLE_EQ(steel.es, 200000000);
    Set_Grade_Record_Functions({});
}

} // namespace
