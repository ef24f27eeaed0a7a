// Scripted sessions of the main dialog with its real pages, tool bar and end
// question on the recorder, through the program's entry: a typed corbel
// length saved, the register and its help, the design-force table's rows
// and the clearing of a table with its import log.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog_fixture.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/pixels.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "nad/nad_active.h"

namespace {

using kvo::test::File_Exists;
using kvo::test::Read_File;
using kvo::test::Write_File;
namespace host = kvo::host;

using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;
using kvo::dialogtest::Field_Of;

class MainDialogPages : public kvo::dialogtest::PagesRun {
  protected:
    // Runs the dialog through its three sheets and hands each built sheet's
    // view area to check; the faults it collects fail the test.
    void Check_Every_Sheet(std::function<void(int, const ViewArea *, std::vector<std::string> &)> check) {
        std::vector<std::string> faults;
        int checked = 0;
        After_Build() = [&](int sheet) {
            const ViewArea *a = Get_View_Area(Get_Main_View_Area());
            if (!a) return;
            check(sheet, a, faults);
            if (checked++ > 0) return;
            host::Script_Sheet_Press(kRegisterIds[1]);
            host::Script_Sheet_Press(kRegisterIds[2]);
            End(false);
        };
        host::Script_Begin();
        EXPECT_EQ(Run(), 0);
        EXPECT_GE(checked, 3);
        for (const std::string &f : faults)
            ADD_FAILURE() << f;
        After_Build() = nullptr;
    }
};

TEST_F(MainDialogPages, TypedCorbelLengthIsSavedWithThePrintList) {
    static double typed = 0;
    After_Build() = [](int) {
        if (Builds() != 1) return;
        typed = positionModel.corbelLength + 6.0;
        const auto [x, y] = Field_Of(&positionModel.corbelLength);
        EXPECT_GE(x, 0) << "no field for the corbel length";
        // The move into the content area ends the sheet loop; the click edits the field.
        host::Script_Mouse_Move(x, y);
        host::Script_Click(x, y);
        host::Script_Short_Edit_Float(typed, 0);
        End(true);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 1);
    std::FILE *in = std::fopen(Input().c_str(), "r");
    ASSERT_NE(in, nullptr);
    PositionModel saved{};
    EXPECT_EQ(Read_Position_File(in, &saved, 0), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(saved.corbelLength, typed);
    Free_Position_Model(&saved);
    EXPECT_TRUE(File_Exists(Print_List()));
}

TEST_F(MainDialogPages, RegisterTwoShowsTheForceTableAndItsHelpTopic) {
    static int rows = -1;
    After_Build() = [](int sheet) {
        if (sheet == 2 && rows < 0) {
            rows = Get_Table_Row_Count(forcePage.forceTables[0]);
            Toolbar_Click(5);
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(rows, 3);
    ASSERT_EQ(host::Host_Log().helpTopics.size(), 1u);
    EXPECT_EQ(host::Host_Log().helpTopics[0], "ec203_register2");
    EXPECT_FALSE(File_Exists(Print_List()));
}

TEST_F(MainDialogPages, SheetOneNamesTheParametersReallyUsed) {
    static std::vector<std::string> annexTexts;
    annexTexts.clear();
    After_Build() = [](int sheet) {
        if (sheet != 1 || !annexTexts.empty()) return;
        const ViewArea *a = Get_View_Area(Get_Main_View_Area());
        for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
            if (item->text && std::string(item->text).rfind("NA: ", 0) == 0) annexTexts.push_back(item->text);
        End(false);
    };
    const char *data = KVOGetEnv("DATA");
    const std::string kept = data ? data : "";
    // The sample asks for the German annex: with the data folder it is loaded, without it
    // the design runs on the standard values and the sheet says so.
    const struct {
        std::string data, shown;
    } cases[] = {{kvo::test::Source_Dir() + "/data", "NA: Deutschland"},
                 {Folder().file("keine-Daten"), "NA: EC-Standardparameter"}};
    for (const auto &c : cases) {
        annexTexts.clear();
        KVOSetEnv("DATA", c.data.c_str(), 1);
        host::Script_Begin();
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        EXPECT_EQ(annexTexts, std::vector<std::string>{c.shown}) << c.data;
    }
    KVOSetEnv("DATA", kept.c_str(), 1);
}

TEST_F(MainDialogPages, ClearingATableDeletesItsLogAndLeavesOneEmptyRow) {
    Write_File(Folder().file("KONS0001_01.EXP"), "KVO-Export-Bauteil: Rahmen\n");
    static int rowsAfter = -1;
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        if (Builds() == 2) {
            forcePage.clearTableRequest[0] =
                1;                       // the button's click, reported at this build and served at once
            host::Script_Sheet_Press(2); // OK on the question whether to clear the table
        } else if (rowsAfter < 0) {
            rowsAfter = Get_Table_Row_Count(forcePage.forceTables[0]);
            End(true);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(rowsAfter, 1); // the emptied table comes back from the model as one unnamed row
    EXPECT_FALSE(File_Exists(Folder().file("KONS0001_01.EXP")));
    std::FILE *in = std::fopen(Input().c_str(), "r");
    PositionModel saved{};
    ASSERT_EQ(Read_Position_File(in, &saved, 0), 0);
    std::fclose(in);
    EXPECT_EQ(saved.designLoadCount, 1);
    Free_Position_Model(&saved);
}

TEST_F(MainDialogPages, KiloNewtonToNewtonSwitchKeepsTheModelForces) {
    static std::vector<double> shown;
    shown.clear();
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        const auto *row = static_cast<const ForceTableRow *>(Get_First_Table_Row(forcePage.forceTables[0]));
        shown.push_back(row ? row->forceA : -1);
        if (shown.size() == 1) {
            positionModel.forceUnit = 2; // the unit choice, as the event loop sets it
            host::Script_Sheet_Press(kContentAreaId);
        } else if (shown.size() == 2) {
            End(false);
        }
    };
    mainDialogPages.contentEvent = [](int) { return 1; };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_DOUBLE_EQ(shown[0], 400.0);    // kN
    EXPECT_DOUBLE_EQ(shown[1], 400000.0); // N
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, 400000.0);
}

} // namespace

namespace {

const std::string kOpen = "\xAE", kClose = "\xAF";
std::string G(const std::string &text) { return kOpen + text + kClose; }

std::tm Fixed_Clock() {
    std::tm t{};
    t.tm_mday = 27;
    t.tm_mon = 11;
    t.tm_year = 126;
    t.tm_hour = 1;
    t.tm_min = 30;
    return t;
}

TEST_F(MainDialogPages, ComponentImportFromTheTableButtonFillsTheTableAndLogs) {
    // Fake host tools: the component choice and the force-set selection.
    auto tool = [&](const std::string &name, const std::string &result, const std::string &bytes) {
        Write_File(Temp(name + ".out"), bytes);
        const std::string path = exec() + "/" + name;
        Write_File(path, "#!/bin/sh\ncp '" + Temp(name + ".out") + "' \"$TEMP/" + result + "\"\n");
        ::chmod(path.c_str(), 0755);
    };
    tool("Bavintor.exe", "Bavintor.tmp",
         "1 2 " + G("Rahmen Achse 3") + G("") + G("berechnet") + G(Folder().file("Rahmen")) + G("") + G("") +
             " 0");
    tool("Kuvaro.exe", "Kuvaro.res",
         "V:1\n1 2\n15 500\n1 0 " + G("") + G("") + "\n1 Info\n" + G("Knoten 7") + G("") + G("") + G("") +
             G(""));
    Set_Import_Log_Clock(Fixed_Clock);
    static int rowsAfter = -1;
    static double lastA = 0;
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        if (Builds() == 2) {
            forcePage.componentImportRequest[0] = 1; // the picture button's click, served at once
            host::Script_Sheet_Press(2);             // OK on the information box
        } else if (rowsAfter < 0) {
            rowsAfter = Get_Table_Row_Count(forcePage.forceTables[0]);
            const ForceTableRow *row = nullptr;
            for (void *r = Get_First_Table_Row(forcePage.forceTables[0]); r;
                 r = Get_Next_Table_Row(forcePage.forceTables[0]))
                row = static_cast<const ForceTableRow *>(r);
            lastA = row ? row->forceA : 0;
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    Set_Import_Log_Clock(nullptr);
    // The sample's three rows are all loaded: the import is appended.
    EXPECT_EQ(rowsAfter, 4);
    EXPECT_DOUBLE_EQ(lastA, 500.0);
    EXPECT_EQ(Read_File(Folder().file("KONS0001_01.EXP")),
              "KVO-Export-Bauteil: Rahmen Achse 3 (letzte Aktion: berechnet)\nKontrollpunkt: Knoten 7\n"
              "Import erfolgreich: 27.12.26 01:30\n----------------------\n");
}

// The information boxes of the force table's buttons and the hint before many
// combinations show their texts; a break on each leaves the table as it was.
TEST_F(MainDialogPages, InformationBoxesOfTheForceTableShowTheirTexts) {
    Write_File(Folder().file("KONS0001_01.EXP"), "KVO-Export-Bauteil: Rahmen Achse 3\n");
    static int rowsBefore = -1, rowsAfter = -1, manyAnswer = -1;
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        if (Builds() == 2) {
            rowsBefore = Get_Table_Row_Count(forcePage.forceTables[0]);
            forcePage.textImportRequest[0] = 1;
            host::Script_Sheet_Press(1); // break on the information box
        } else if (Builds() == 3) {
            forcePage.showLogRequest[0] = 1;
            host::Script_Sheet_Press(1);
        } else if (rowsAfter < 0) {
            rowsAfter = Get_Table_Row_Count(forcePage.forceTables[0]);
            host::Script_Sheet_Press(1);
            manyAnswer = dialogQuestions.manyCasesHint();
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(rowsAfter, rowsBefore);
    EXPECT_EQ(manyAnswer, 0);
    auto shown = [](const std::string &text) {
        for (const std::string &c : host::Host_Log().pixelCalls)
            if (c.rfind("pxText ", 0) == 0 && c.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shown("Es werden die Bemessungsschnittgrößen"_cp));
    EXPECT_TRUE(shown("mit genau 2 Werten je Kombination eingelesen werden.")); // H and A
    EXPECT_TRUE(shown("KVO-Export-Bauteil: Rahmen Achse 3"));
    EXPECT_TRUE(shown("Es sind insges. mehr als 20 Lastkollektive zu berechnen."));
}

// What a person sees on the host screen of 1280 x 1024: every item of the three
// sheets of the sample position lies within the view area's window (check-box
// and radio glyphs stand 20 px left of their x), so nothing is cut at the left
// and no horizontal scrolling is needed; each register tab carries its caption.
TEST_F(MainDialogPages, SheetsFitTheirAreaAndTabsHaveCaptions) {
    ASSERT_EQ(NPIXEL_X, 1280);
    ASSERT_EQ(NPIXEL_Y, 1024);
    Check_Every_Sheet([](int sheet, const ViewArea *a, std::vector<std::string> &faults) {
        const int window = a->x1 - a->x0;
        for (const ViewItem *item = a->first; item; item = item->next) {
            const bool glyph = item->type == kItemCheckBox || item->type == kItemRadio;
            const int left = item->x0 - (glyph ? 20 : 0);
            if (item->type != kItemLine && item->type != kItemRectangle && left < 0)
                faults.push_back("sheet " + std::to_string(sheet) + ": item " + std::to_string(item->type) +
                                 " at x " + std::to_string(item->x0) + (item->text ? item->text : ""));
        }
        if (a->contentWidth > window)
            faults.push_back("sheet " + std::to_string(sheet) + ": content " +
                             std::to_string(a->contentWidth) + " px wide, window " + std::to_string(window));
    });
    const host::SheetRecord *main = nullptr;
    for (const host::SheetRecord &s : host::Host_Log().sheets)
        if (s.x1 == NPIXEL_X - 1 && s.y1 == NPIXEL_Y - 1) main = &s;
    ASSERT_NE(main, nullptr);
    int members = 0;
    for (const host::SheetItem &item : main->items) {
        if (item.kind != host::SheetItemKind::RegisterMember) continue;
        ASSERT_LT(members, 3);
        bool captioned = false;
        // In the dialog font, measured, inside its tab; the baseline 10 px above
        // the bottom of the 50 px tab row from y 6, as the register dialogs have it.
        for (const host::SheetText &t : main->texts) {
            if (t.text != kMainSheetPages[members].caption) continue;
            Pop_RFont(0x1000);
            const int width = pxQTxX(t.text.c_str(), static_cast<int>(t.text.size())).right;
            Push_RFont();
            EXPECT_GT(width, 0);
            const int leftGap = t.x - item.x0, rightGap = item.x1 + 1 - (t.x + width);
            captioned = captioned || (t.font == 0x1000 && leftGap >= 0 && rightGap >= 0 &&
                                      std::abs(leftGap - rightGap) <= 1 && t.y == 6 + 50 - 10);
        }
        EXPECT_TRUE(captioned) << "tab " << members + 1 << " has no caption";
        ++members;
    }
    EXPECT_EQ(members, 3);
}

// The sketch has its rectangle to itself on every sheet: no label, field,
// choice or button stands in it; the force unit label ends before its choice.
TEST_F(MainDialogPages, NothingStandsInTheSketch) {
    Check_Every_Sheet([](int sheet, const ViewArea *a, std::vector<std::string> &faults) {
        const ViewItem *sketch = nullptr;
        for (const ViewItem *item = a->first; item; item = item->next)
            if (item->type == kItemDrawCallback) sketch = item;
        if (!sketch) faults.push_back("sheet " + std::to_string(sheet) + ": no sketch");
        const ViewItem *unitLabel = nullptr, *unitChoice = nullptr;
        for (const ViewItem *item = a->first; sketch && item; item = item->next) {
            const int t = item->type;
            if (t == kItemDrawCallback || t == kItemLine || t == kItemRectangle || t == kItemClickArea)
                continue;
            if (item->x0 >= sketch->x0 && item->x0 <= sketch->x1 && item->y0 >= sketch->y0 &&
                item->y0 <= sketch->y1)
                faults.push_back("sheet " + std::to_string(sheet) + ": item " + std::to_string(t) + " at " +
                                 std::to_string(item->x0) + ", " + std::to_string(item->y0) + " " +
                                 (item->text ? item->text : ""));
            if (t == kItemText && item->text && std::string(item->text) == "Kräfte / Momente in "_cp)
                unitLabel = item;
            if (t == kItemChoiceList && unitLabel && !unitChoice) unitChoice = item;
        }
        if (sheet == 2) {
            EXPECT_NE(unitChoice, nullptr);
            if (unitChoice) {
                EXPECT_LT(unitLabel->x0 + Measure_Text_In_Font(unitLabel->text, unitLabel->font),
                          unitChoice->x0 - 2);
            }
        }
    });
}

// Labels, symbols and units keep 4 px of air to the dotted frame of a number
// field on their line (the frame runs 7 px beyond the field's text); only a
// word joined to the number by a hyphen and a comparison sign stand close.
TEST_F(MainDialogPages, LabelsStandClearOfTheFieldFrames) {
    Check_Every_Sheet([](int sheet, const ViewArea *a, std::vector<std::string> &faults) {
        for (const ViewItem *f = a->first; f; f = f->next) {
            if (f->type != kItemNumberField) continue;
            const int fx0 = f->x0 - 7 - 4, fx1 = f->x0 + Field_Box_Width(f) + 7 + 4;
            for (const ViewItem *t = a->first; t; t = t->next) {
                // "-schnittig," continues the number of legs ("2-schnittig"); the
                // comparison signs stand tight before the value they compare.
                const std::string text = t->text ? t->text : "";
                const bool sign = text == "\xF2" || text == "\xF3" || text == ">";
                if (t->type != kItemText || text.empty() || text[0] == '-' || sign ||
                    std::abs(t->y0 - f->y0) > 6)
                    continue;
                const int tx1 = t->x0 + Measure_Text_In_Font(t->text, t->font);
                if (t->x0 < fx1 && tx1 > fx0)
                    faults.push_back("sheet " + std::to_string(sheet) + ": \"" + t->text + "\" at " +
                                     std::to_string(t->x0) + ".." + std::to_string(tx1) + ", field frame " +
                                     std::to_string(fx0 + 4) + ".." + std::to_string(fx1 - 4));
            }
        }
    });
}

// The tool bar's annex command opens the selection sheet on its view areas;
// after it the results are stale.
TEST_F(MainDialogPages, AnnexCommandOpensTheSelectionSheetAndMarksResultsStale) {
    static int passes = 0;
    static int staleAfterAnnex = -1;
    After_Build() = [](int) {
        if (++passes == 1) {
            // Results that belong to the input, and no online pass to renew them.
            positionModel.onlineCalculation = 0;
            dialogState.resultsUpToDate = 1;
            Toolbar_Click(1);
            host::Script_Sheet_Press(3); // break on the selection sheet
        } else if (staleAfterAnnex < 0 && host::Host_Log().sheets.size() > 1) {
            staleAfterAnnex = dialogState.resultsUpToDate; // the first build after the selection sheet
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    bool shown = false;
    for (const host::SheetRecord &s : host::Host_Log().sheets)
        shown = shown || s.title == "Nationale Anwendungsdokumente";
    EXPECT_TRUE(shown);
    EXPECT_STREQ(Get_Active_Annex_Name(), "Deutschland");
    EXPECT_EQ(staleAfterAnnex, 0);
}

} // namespace
