// Position inputs that the fuzz targets found to crash, hang or unsettle the
// program, kept under fuzz_inputs/ and run the way the program runs them.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/report_run.h"
#include "section/strain_plane.h"

namespace {

using kvo::reporttest::ReportRun;

std::string Fuzz_Input(const std::string &name) {
    return kvo::test::Read_File(kvo::test::Source_Dir() + "/tests/konsole/fuzz_inputs/" + name);
}

class FuzzRegression : public ReportRun {
  protected:
    std::string Refresh_Input(const std::string &name, int *status) {
        kvo::test::Write_File(Folder().file("KONS0001_01.INP"), Fuzz_Input(name));
        return Refresh_Written(status);
    }
};

// Two billion legs of the horizontal loops: their provided area overflowed
// an int in the data check, and the drawing would draw them one by one. The
// file is refused as damaged, and the refresh run refreshes nothing (status
// 0, no print list); at the four digits the sheet allows, it reads.
TEST_F(FuzzRegression, BarCountsNoSheetHoldsAreADamagedFile) {
    const std::string input = Fuzz_Input("bar_count_overflow.INP");
    EXPECT_EQ(Read(input), 1);
    int status = -1;
    EXPECT_EQ(Refresh_Input("bar_count_overflow.INP", &status), "");
    EXPECT_EQ(status, 0);
    std::string lowered = input;
    const std::size_t at = lowered.find(" 2000000000 ");
    ASSERT_NE(at, std::string::npos);
    lowered.replace(at, 12, " 9999 ");
    EXPECT_EQ(Read(lowered), 0);
    EXPECT_EQ(model.reinforcement.anchorHorLegs, 9999);
    // 2 loops of 10 mm with 9999 legs: 2 * 9999 * 0.7854 cm2.
    EXPECT_NEAR(model.reinforcement.providedAnchorHor, 2 * 9999 * 0.785398, 0.01);
}

// The fatigue loads put some -3765 kNm on a corbel 80 x 50: no strain plane
// exists at any pass of the fatigue check while it raises the tie. Every
// failed search used to chase the plane through ever larger strains up to
// its evaluation limit of 100000, a thousand passes in a row (over a minute);
// it now stops where the strains leave the range the scans search, and the
// report still tells that the tie cannot be found.
TEST_F(FuzzRegression, FatigueLoadBeyondTheSectionEndsWithTheFailure) {
    int status = -1;
    const std::string list = Refresh_Input("fatigue_plane_search_70s.INP", &status);
    EXPECT_EQ(status, 1) << "the print list is written";
    EXPECT_NE(list.find("A╬\\s,h,fat╬r Fehler"_cp), std::string::npos);
    EXPECT_NE(list.find("Fehler bei der Bemessung !!"), std::string::npos);
    const StrainPlaneSolveStats last = Get_Last_Strain_Plane_Stats();
    EXPECT_GT(last.scanEvaluations, 0) << "the last search of the run failed";
    EXPECT_LT(last.scanEvaluations, 5000);
}

// The fatigue raise adds to the top layer only and no solve on the way
// succeeds (985 and 730 failed solves of the whole failure-plane search):
// kept here rather than as seeds of the refresh-run target, whose mutants of
// a run this long would take the target's whole time. Each still ends with
// the fatigue tie's failure.
TEST_F(FuzzRegression, FatigueRaiseWithoutASolvablePassEndsWithTheFailure) {
    for (const char *name : {"fatigue_raise_985_failed_solves.INP", "fatigue_raise_730_failed_solves.INP"}) {
        int status = -1;
        const std::string list = Refresh_Input(name, &status);
        EXPECT_EQ(status, 1) << name;
        EXPECT_NE(list.find("A╬\\s,h,fat╬r Fehler"_cp), std::string::npos) << name;
        EXPECT_NE(list.find("Fehler bei der Bemessung !!"), std::string::npos) << name;
    }
}

// Positions whose save changed at every reopen: a corbel shorter than its
// bearing plate had its load distance clamped to -12.5 cm at one read and
// 7.5 cm at the next; norm code 0 on a lightweight class scaled fctm by eta_1
// again at every read; a load name beginning with a control character was
// saved with a leading '~' that the next read dropped. Saved once, each now
// saves the same text at every reopen.
TEST_F(FuzzRegression, SavedPositionReadsBackAsItWasSaved) {
    for (const char *file :
         {"check_not_stable_short_corbel.INP", "check_not_stable_fctm.INP", "load_name_control_char.INP"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(Read(Fuzz_Input(file)), 0);
        const std::string saved = Written(&model);
        const double loadDistance = model.loadDistance, fctm = model.fctm;
        for (int reopen = 1; reopen <= 2; ++reopen) {
            SCOPED_TRACE(reopen);
            ASSERT_EQ(Read(saved), 0);
            EXPECT_EQ(Written(&model), saved);
            EXPECT_DOUBLE_EQ(model.loadDistance, loadDistance);
            EXPECT_DOUBLE_EQ(model.fctm, fctm);
        }
    }
    // l_k = -5 cm, a plate of 15 cm: the load at half the plate, 7.5 cm.
    ASSERT_EQ(Read(Fuzz_Input("check_not_stable_short_corbel.INP")), 0);
    EXPECT_DOUBLE_EQ(model.loadDistance, 7.5);
    // Norm code 0 is taken as the dialog takes it, for EN 1992-2; steel class
    // 500 as the user-defined steel (11) it was treated as.
    ASSERT_EQ(Read(Fuzz_Input("check_not_stable_fctm.INP")), 0);
    EXPECT_EQ(model.normCode, kNormBridges);
    EXPECT_EQ(model.steelClass[0], 11);
    // "\x16Lk~B", once saved: the control character goes with the blank it
    // is read back as, in the file and in the row.
    ASSERT_EQ(Read(Fuzz_Input("load_name_control_char.INP")), 0);
    ASSERT_EQ(model.designLoadCount, 2);
    EXPECT_NE(Written(&model).find("\n Lk~B~"), std::string::npos);
    EXPECT_STREQ(model.designLoads[1].name, "Lk B");
}

// A plate of 15.0000666... cm on a corbel of 35 cm, the load at 200 cm: the
// load was moved to 35 - l_p/2 with the unrounded l_p and saved as 27.499967;
// reopened, the plate read as 15.000067 put the limit one last digit lower
// and the next save wrote 27.499966. The limit comes from the lengths as
// the file holds them: 35 - 15.000067/2 = 27.4999665, saved 27.499966 at
// every save.
TEST_F(FuzzRegression, ALoadMovedByThePlateKeepsItsDigitsAtEveryReopen) {
    ASSERT_EQ(Read(Fuzz_Input("check_not_stable_plate_digits.INP")), 0);
    EXPECT_NEAR(model.loadDistance, 35.0 - 15.000067 / 2, 1e-9);
    const std::string saved = Written(&model);
    EXPECT_NE(saved.find(" 27.499966 "), std::string::npos);
    for (int reopen = 1; reopen <= 2; ++reopen) {
        SCOPED_TRACE(reopen);
        ASSERT_EQ(Read(saved), 0);
        EXPECT_EQ(Written(&model), saved);
    }
}

} // namespace
