// The failure roads of the report driver: a combination that cannot be
// designed, an envelope with a failed area, a failed fatigue check, an annex
// that could not be loaded, and the calculation pass without a print list.
// Single steps are replaced where the real engines offer no input that
// fails them alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "fixtures/report_run.h"

namespace {

using kvo::reporttest::Count_Of;
using kvo::reporttest::In_Order;
using kvo::reporttest::ReportRun;

const std::string kOk = "Bemessung erfolgreich";
const std::string kFailed = "Fehler bei der Bemessung !!";
const std::string kFailedReference = "s. Ermittlung der erforderlichen Bewehrung";

// Combination 2 (row 1) cannot be designed: like an engine failure, its
// result row holds the designed forces and no areas.
int Fail_Second_Row(PositionModel *model, int row, std::FILE *printList, int level) {
    if (row == 1) {
        model->results[row].designA = model->designLoads[row].verticalForce;
        model->results[row].designH = model->designLoads[row].horizontalForce;
        return 1;
    }
    return Design_Load_Combination(model, row, printList, level);
}

// Combination 2 designs, but one of its checks failed (-1 area).
int Mark_Second_Row_Failed(PositionModel *model, int row, std::FILE *printList, int level) {
    const int result = Design_Load_Combination(model, row, printList, level);
    if (row == 1) model->results[row].reqMainTie = -1.0;
    return result;
}

// The fatigue check fails as the real one does: designFailed and 0.
int Fail_Fatigue(PositionModel *model, std::FILE *, int) {
    model->designFailed = 1;
    return 0;
}

// Combination 2 designs as the engine did, but one area came out as a
// number that is not finite while the engine reported no failure.
int Non_Finite_Second_Row(PositionModel *model, int row, std::FILE *printList, int level) {
    const int result = Design_Load_Combination(model, row, printList, level);
    if (row == 1) model->results[row].reqSuspension = std::nan("");
    return result;
}

// A fatigue step that only answers 0 and leaves the model as it was.
int Fail_Fatigue_Unmarked(PositionModel *, std::FILE *, int) { return 0; }

class ReportFailure : public ReportRun {
  protected:
    // The sample position with its three rows in the given output mode.
    void Load_Sample(int mode) {
        const std::string source = kvo::test::Source_Dir() + "/examples/KONS0001_01.INP";
        std::FILE *in = kvo::nadtest::Stream_Of(kvo::test::Read_File(source));
        ASSERT_EQ(Read_Position_File(in, &model, 0), 0);
        std::fclose(in);
        model.printControl.resultMode = mode;
        model.printControl.detailSelector = 0;
    }
};

TEST_F(ReportFailure, CombinationThatCannotBeDesignedFailsTheFinalResult) {
    corbelReportSteps.designCombination = Fail_Second_Row;
    Load_Sample(1);
    const std::string list = Refresh_Model();
    EXPECT_TRUE(In_Order(list, {"Bemessung\n", "Lk 1: ", "Lk 2: ", "Fehler bei der Bemessung╬{C 768} "_cp,
                                "Lk 3: ", "Endergebnis", "Bewehrung nicht ermittelbar",
                                "Gewählte Bewehrung"_cp, kFailed, kFailedReference}));
    EXPECT_EQ(list.find("maximale Bewehrung"), std::string::npos);
    EXPECT_EQ(list.find(kOk), std::string::npos);
    EXPECT_EQ(positionModel.designFailed, 1);
}

TEST_F(ReportFailure, TableShowsAFailedCombinationAsFehlerAndKeepsItOutOfTheEnvelope) {
    corbelReportSteps.designCombination = Fail_Second_Row;
    Load_Sample(3);
    const std::string list = Refresh_Model();
    const std::size_t table = list.find("#SHOWTABLE", list.find("Ergebnistabelle"));
    ASSERT_NE(table, std::string::npos);
    const std::string body = list.substr(table, list.find("#END_OF_TEXT", table) - table);
    const std::size_t row1 = body.find("\n 1       400.00");
    const std::size_t row2 = body.find("\n 2       400.00");
    const std::size_t row3 = body.find("\n 3       310.00");
    ASSERT_TRUE(row1 != std::string::npos && row2 != std::string::npos && row3 != std::string::npos);
    // Every area cell of row 2 (A_s,h, A_sb,h and the total) says so; its forces stand.
    EXPECT_EQ(Count_Of(body.substr(row2, row3 - row2), "  Fehler"), 3);
    EXPECT_EQ(body.substr(row2, row3 - row2).find("---"), std::string::npos);
    EXPECT_EQ(Count_Of(body, "Fehler"), 3);
    // The envelope is that of rows 1 and 3: row 1 governs, underlined.
    EXPECT_EQ(Count_Of(body.substr(row1, row2 - row1), "╬u"_cp), 3);
    EXPECT_DOUBLE_EQ(positionModel.envMainTie, positionModel.results[0].reqMainTie);
    EXPECT_EQ(positionModel.governingCase, 1);
    EXPECT_TRUE(In_Order(
        list, {"Ergebnistabelle", "Endergebnis", "Bewehrung nicht ermittelbar", kFailed, kFailedReference}));
}

TEST_F(ReportFailure, FailedEnvelopeOrFatigueStillEndsWithTheFailedStatus) {
    struct Case {
        const char *what;
        bool fatigue;
        int (*checkFatigue)(PositionModel *, std::FILE *, int); // null: the program's own
    };
    const Case cases[] = {
        {"envelope", false, nullptr},
        {"fatigue", true, Fail_Fatigue},
        {"fatigue step that marks nothing", true, Fail_Fatigue_Unmarked},
        // The program's check: with the first row unloaded Eq. (6.77) asks
        // |sigma_c,max| <= 0.5 f_cd,fat, and the second row at the full
        // design load of 400 kN exceeds that (the permitted steel range is
        // set high, so the tie is not raised and takes the design's area).
        {"concrete under cyclic compression", true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Reset_Corbel_Report_Steps();
        Load_Sample(1);
        if (c.fatigue) {
            if (c.checkFatigue) corbelReportSteps.checkFatigue = c.checkFatigue;
            model.fatigueCheck = 1;
            model.loadTransfer = 0;
            if (c.checkFatigue) {
                Set_Fatigue_Loads({{250.0, 50.0}, {100.0, 20.0}});
            } else {
                model.fatigueStressDifference = 1000.0;
                Set_Fatigue_Loads({{0.0, 0.0}, {400.0, 0.0}});
            }
        } else {
            corbelReportSteps.designCombination = Mark_Second_Row_Failed;
        }
        const std::string list = Refresh_Model();
        // No final result, but the closing status, the chosen bars and the regulations follow.
        EXPECT_EQ(list.find("Endergebnis"), std::string::npos);
        std::vector<std::string> order = {"Bemessung\n", "Lk 3: "};
        if (c.fatigue) order.push_back("Ermüdungsnachweis╬r"_cp);
        for (const std::string &t :
             {std::string("Gewählte Bewehrung"_cp), kFailed, kFailedReference, std::string("Vorschriften")})
            order.push_back(t);
        EXPECT_TRUE(In_Order(list, order));
        EXPECT_EQ(list.find(kOk), std::string::npos);
        EXPECT_EQ(positionModel.designFailed, 1);
        if (c.fatigue && !c.checkFatigue) {
            EXPECT_TRUE(In_Order(list, {"Betondruckstrebe (f╬\\cd,fat╬r"_cp, "nicht ok !!", kFailed}));
        }
        EXPECT_EQ(Count_Of(list, "#OLI setBookmark 16 "), Count_Of(list, "#OLI setBookmark 17 -"));
    }
}

TEST_F(ReportFailure, CoverBelowTheNominalCoverNamesDurabilityAndTheChosenBars) {
    // The sample (XC1, German annex, main tie 16 mm, stirrups 8 mm) asks for
    // c_nom = 20 mm vertically: 10 mm of chosen cover fall short in the
    // durability check and in the check of the chosen bars.
    Load_Sample(1);
    model.reinforcement.coverVertical = 1.0;
    const std::string list = Refresh_Model();
    EXPECT_TRUE(In_Order(list, {"Dauerhaftigkeit und Betondeckung", "c╬\\v╬r = 10 mm  "_cp, "nicht ok !!",
                                "Gewählte Bewehrung"_cp, "c╬\\v,v╬r = 1.0 cm"_cp, "nicht ok !!", kFailed,
                                "s. Dauerhaftigkeit und Betondeckung\n", "s. gewählte Bewehrung\n"_cp}));
    EXPECT_EQ(list.find(kFailedReference), std::string::npos);
    EXPECT_EQ(list.find(kOk), std::string::npos);
    EXPECT_EQ(positionModel.durabilityError, 1);
    EXPECT_EQ(positionModel.designFailed, 0);
}

TEST_F(ReportFailure, AnnexThatCouldNotBeLoadedIsNamedInRed) {
    New_Position();
    Set_Design_Loads({{300.0, 60.0}});
    model.printControl.resultMode = 1;
    // The position names the German annex, whose file is gone.
    const std::string path = data() + "/NAD/Deutschland.NAD";
    std::FILE *f = std::fopen(Folder().file("KONS0001_01.INP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    Write_Position_File(f, &model);
    Write_Annex_Block_Entry(f, 0);
    std::fclose(f);
    std::filesystem::remove(path);
    Reset_National_Annex_State();
    const std::string list = Refresh_Written();
    EXPECT_TRUE(
        In_Order(list, {"Bemessung einer Lastkonsole", "NA: EC-Standardparameter",
                        "╬{C 1 230 0 0}Das NAD Deutschland konnte nicht geladen werden, es wird mit den "
                        "EC-Standardparametern gerechnet╬{C 768} "_cp,
                        "Eingabeprotokoll"}));
}

TEST_F(ReportFailure, LoadedAnnexWritesNoAnnexLine) {
    const std::string list = Refresh_Sample(1);
    EXPECT_EQ(list.find("konnte nicht geladen werden"), std::string::npos);
}

TEST_F(ReportFailure, CalculationPassFillsTheResultsAndWritesNothing) {
    struct Case {
        const char *what;
        int (*design)(PositionModel *, int, std::FILE *, int);
        bool badInput;
        int designFailed;
    };
    const Case cases[] = {
        {"sound", Design_Load_Combination, false, 0},
        {"combination 2 fails", Fail_Second_Row, false, 1},
        {"data check fails", Design_Load_Combination, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        corbelReportSteps.designCombination = c.design;
        Load_Sample(1);
        if (c.badInput) {
            model.tieAxisDistance = model.corbelHeight + 1.0;
        }
        Run_Corbel_Report(&model, nullptr, 0);
        EXPECT_EQ(model.designFailed, c.designFailed);
        EXPECT_EQ(model.printControl.resultMode, 1);
        if (c.badInput) {
            EXPECT_EQ(model.results[0].reqMainTie, 0.0);
            EXPECT_EQ(model.governingCase, -1);
            continue;
        }
        // Row 1 (400/80 kN) needs more tie than row 3 (310/62 kN) and governs.
        EXPECT_GT(model.results[0].reqMainTie, model.results[2].reqMainTie);
        EXPECT_GT(model.results[2].reqMainTie, 0.0);
        EXPECT_EQ(model.governingCase, 1);
        EXPECT_DOUBLE_EQ(model.envMainTie, model.results[0].reqMainTie);
        EXPECT_EQ(Is_Combination_Failed(1), c.designFailed);
    }
}

TEST_F(ReportFailure, AResultThatIsNotFiniteFailsItsCombinationInEveryOutputMode) {
    static const std::regex nonFinite("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Restart();
        corbelReportSteps.designCombination = Non_Finite_Second_Row;
        Load_Sample(mode);
        const std::string list = Refresh_Model();
        EXPECT_FALSE(std::regex_search(list, nonFinite));
        EXPECT_EQ(list.find(kOk), std::string::npos);
        EXPECT_NE(list.find(kFailed), std::string::npos);
        EXPECT_EQ(Is_Combination_Failed(1), 1);
        EXPECT_EQ(positionModel.results[1].reqSuspension, -1.0);
        EXPECT_EQ(positionModel.results[1].reqTotal, -1.0);
    }
}

TEST_F(ReportFailure, FatigueCheckWithoutAPermittedStressRangeFails) {
    // The sample with fatigue rows of the same order as its design loads; a
    // permitted range of 70 N/mm2 passes, none at all (or less) cannot.
    struct Case {
        double permitted; // N/mm2
        bool passes;
    };
    for (const Case c : {Case{.permitted = 70.0, .passes = true}, Case{.permitted = 0.0, .passes = false},
                         Case{.permitted = -5.0, .passes = false}}) {
        SCOPED_TRACE(c.permitted);
        Restart();
        Load_Sample(1);
        model.fatigueCheck = 1;
        model.fatigueStressDifference = c.permitted;
        Set_Fatigue_Loads({{100.0, 0.0}, {200.0, 0.0}});
        const std::string list = Refresh_Model();
        EXPECT_NE(list.find("Ermüdungsnachweis╬r"_cp), std::string::npos);
        EXPECT_EQ(list.find(kOk) != std::string::npos, c.passes);
        EXPECT_EQ(list.find("zulässige Spannungsschwingbreite"_cp) == std::string::npos, c.passes);
        EXPECT_EQ(positionModel.designFailed, c.passes ? 0 : 1);
    }
}

TEST_F(ReportFailure, FatigueCheckWithFewerThanTwoFatigueRowsFails) {
    // The simplified check needs the stress range between at least two
    // fatigue combinations; asked for with none or one it cannot pass, in
    // the print list and in the calculation pass of the dialog alike.
    for (const std::size_t rows : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(rows);
        Restart();
        Load_Sample(1);
        model.fatigueCheck = 1;
        model.fatigueStressDifference = 70.0;
        Set_Fatigue_Loads(std::vector<std::pair<double, double>>(rows, {100.0, 0.0}));
        const std::string list = Refresh_Model();
        EXPECT_NE(list.find("Ermüdungsnachweis╬r"_cp), std::string::npos) << list;
        EXPECT_NE(list.find("weniger als zwei Lastkombinationen"), std::string::npos) << list;
        EXPECT_EQ(list.find(kOk), std::string::npos) << list;
        EXPECT_EQ(positionModel.designFailed, 1);

        model.designFailed = 0;
        Run_Corbel_Report(&model, nullptr, 0);
        EXPECT_EQ(model.designFailed, 1);
    }
}

} // namespace
