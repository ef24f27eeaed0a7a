// The main dialog as an engineer uses it, scripted on the recorder through
// the program's entry and main loop with the real pages: results designed
// after every ended edit without a mouse event, typed values outside their
// field refused with a message, inputs changed by a rule named, the data
// check's errors in the hint line, quick clicks on the tool bar, the
// question before a table is cleared, help, and an import designed at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialog/table_editor.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/base/cp850.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/choice_sheet_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_sheet3.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"

namespace {

namespace host = kvo::host;
using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;
using kvo::dialogtest::Field_Of;
using kvo::dialogtest::Messages_Titled;

constexpr int kReturn = 13;

// A click on the field of value, as a person does it: the move ends the sheet loop.
void Click_Field(const double *value) {
    const auto [x, y] = Field_Of(value);
    ASSERT_GE(x, 0) << "no field on the page";
    host::Script_Mouse_Move(x, y);
    host::Script_Click(x, y);
}

bool Has_Hint(DialogHintKind kind, const std::string &part) {
    for (const DialogHint &h : Dialog_Hints())
        if (h.kind == kind && h.text.find(part) != std::string::npos) return true;
    return false;
}

class DialogBehaviour : public kvo::dialogtest::PagesRun {};

TEST_F(DialogBehaviour, AValueEndedWithReturnIsDesignedBeforeTheNextFieldOpens) {
    static int upToDateAfterEdit = -1;
    static double heightSeen = 0;
    upToDateAfterEdit = -1;
    After_Build() = [](int) {
        if (Builds() == 1) {
            Click_Field(&positionModel.corbelHeight);
            host::Script_Short_Edit_Float(positionModel.corbelHeight + 5, kReturn);
            // No mouse event follows: the next field (l_k) opens by itself after the pass.
            host::Script_Short_Edit_Float(positionModel.corbelLength + 2, 0);
        } else if (Builds() == 2) {
            upToDateAfterEdit = dialogState.resultsUpToDate;
            heightSeen = positionModel.corbelHeight;
        } else if (Builds() == 3) {
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(upToDateAfterEdit, 1);
    EXPECT_GT(heightSeen, 0);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

TEST_F(DialogBehaviour, UpInTheForceTableIsDesignedBeforeTheRowAboveOpens) {
    static std::vector<int> upToDate;
    static std::vector<double> totals;
    upToDate.clear();
    totals.clear();
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        upToDate.push_back(dialogState.resultsUpToDate);
        if (upToDate.size() == 1) {
            void *first = Get_First_Table_Row(forcePage.forceTables[0]);
            auto *second = static_cast<ForceTableRow *>(Get_Next_Table_Row(forcePage.forceTables[0]));
            ASSERT_TRUE(first && second);
            totals.push_back(second->resultTotal);
            Click_Field(&second->forceA);
            host::Script_Short_Edit_Float(420, KVO_KEY_UP);
            // No mouse event: the row above opens after the pass.
            host::Script_Short_Edit_Float(410, 0);
        } else if (upToDate.size() == 2) {
            auto *second = static_cast<ForceTableRow *>(Get_First_Table_Row(forcePage.forceTables[0]));
            second = static_cast<ForceTableRow *>(Get_Next_Table_Row(forcePage.forceTables[0]));
            totals.push_back(second->resultTotal);
        } else if (upToDate.size() == 3) {
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    ASSERT_GE(upToDate.size(), 3u);
    EXPECT_EQ(upToDate[1], 1) << "the edited row's result is designed before the row above opens";
    EXPECT_EQ(upToDate[2], 1);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[1].verticalForce, 420000.0);
    EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, 410000.0);
    ASSERT_EQ(totals.size(), 2u);
    // A larger A_Ed needs more reinforcement: the row shows its new figure.
    EXPECT_GT(totals[1], totals[0] + 0.01);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

TEST_F(DialogBehaviour, ATypedValueOutsideItsFieldIsRefusedAndNamed) {
    struct Case {
        const char *name;
        double *(*field)();
        double typed;
        const char *shownName;
        const char *range = "0.1 bis 9999.9 cm";
        int sheet = 1;
    };
    const Case cases[] = {
        {.name = "h_k far too large",
         .field = [] { return &positionModel.corbelHeight; },
         .typed = 1e30,
         .shownName = "h_k"},
        {.name = "h_k nought",
         .field = [] { return &positionModel.corbelHeight; },
         .typed = 0,
         .shownName = "h_k"},
        {.name = "l_k negative",
         .field = [] { return &positionModel.corbelLength; },
         .typed = -20,
         .shownName = "l_k"},
        {.name = "a cover on sheet 3 beyond its field",
         .field = [] { return &positionModel.reinforcement.coverVertical; },
         .typed = 1e6,
         .shownName = "c_v,v",
         .range = "0 bis 9999.9 cm",
         .sheet = 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        static const Case *current = nullptr;
        static double before = 0, after = 0;
        static bool hinted = false, typedIn = false;
        hinted = typedIn = false;
        current = &c;
        After_Build() = [](int sheet) {
            if (sheet != current->sheet) return;
            if (!typedIn) {
                typedIn = true;
                before = *current->field();
                Click_Field(current->field());
                host::Script_Short_Edit_Float(current->typed, 0);
            } else {
                after = *current->field();
                hinted = Has_Hint(DialogHintKind::Refusal, current->shownName);
                End(false);
            }
        };
        Builds() = 0;
        const std::size_t earlier = Messages_Titled("Eingabe abgewiesen").size();
        host::Script_Begin();
        if (c.sheet != 1) host::Script_Sheet_Press(kRegisterIds[c.sheet - 1]);
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        EXPECT_DOUBLE_EQ(after, before) << "the field keeps its last good value";
        auto refusals = Messages_Titled("Eingabe abgewiesen");
        refusals.erase(refusals.begin(), refusals.begin() + static_cast<std::ptrdiff_t>(earlier));
        ASSERT_EQ(refusals.size(), 1u);
        ASSERT_GE(refusals[0]->lines.size(), 2u);
        EXPECT_NE(refusals[0]->lines[0].find(c.shownName), std::string::npos) << refusals[0]->lines[0];
        EXPECT_NE(refusals[0]->lines[1].find(c.range), std::string::npos) << refusals[0]->lines[1];
        EXPECT_TRUE(hinted) << "the refusal stands in the hint line";
    }
}

TEST_F(DialogBehaviour, LettersTypedIntoANumberFieldAreRefused) {
    // The host's editor keeps the value of a text that is no number and says so.
    static double value = 42;
    host::Script_Begin();
    for (char k : std::string("abc"))
        host::Script_Key(k);
    host::Script_Key(kReturn);
    EXPECT_EQ(Short_Edit_Float(100, 100, "%6.1f", &value), kReturn);
    host::Script_End();
    EXPECT_DOUBLE_EQ(value, 42);
    ASSERT_NE(Short_Edit_Float_Refused_Text(), nullptr);
    // "42.0" stands in the editor and the letters follow it.
    EXPECT_NE(std::string(Short_Edit_Float_Refused_Text()).find("abc"), std::string::npos);
    // The dialog's check of a registered field refuses it with its name and range.
    static double length = 120;
    Add_Field_Range(&length, {"l_k", 0.1, 9999.9, "cm"}, nullptr);
    length = 99; // what the editor left
    Check_Field_Range(&length);
    EXPECT_DOUBLE_EQ(length, 120);
    const auto refusals = Messages_Titled("Eingabe abgewiesen");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0]->lines[0].find("l_k"), std::string::npos);
    EXPECT_TRUE(Has_Hint(DialogHintKind::Refusal, "l_k"));
    Clear_Field_Ranges();
}

TEST_F(DialogBehaviour, ARuleThatMovesTheLoadIsNamedOnceWithOldAndNewValue) {
    static std::vector<std::string> ruleHints;
    ruleHints.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            // A bearing plate of 15 cm: the load stands at least 7.5 cm from the edge.
            bearingPlate = 1;
            positionModel.bearingLength = 15;
            Click_Field(&positionModel.loadDistance);
            host::Script_Short_Edit_Float(2.0, 0);
        } else if (Builds() == 2 || Builds() == 3) {
            for (const DialogHint &h : Dialog_Hints())
                if (h.kind == DialogHintKind::RuleChange) ruleHints.push_back(h.text);
            if (Builds() == 2)
                host::Script_Sheet_Press(kRegisterIds[1]);
            else
                End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(positionModel.loadDistance, 7.5);
    // Shown once: the register switch afterwards adds no second hint.
    ASSERT_EQ(ruleHints.size(), 2u) << "the hint stays on the screen until the next change";
    EXPECT_EQ(ruleHints[0], ruleHints[1]);
    EXPECT_NE(ruleHints[0].find("von 2.0 auf 7.5 cm"), std::string::npos) << ruleHints[0];
}

TEST_F(DialogBehaviour, SwitchingToABeamCorbelNamesEveryInputItsRulesSet) {
    static std::vector<std::string> ruleHints;
    ruleHints.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            const int area = Get_Main_View_Area();
            const ViewArea *a = Get_View_Area(area);
            int ox = 0, oy = 0;
            Get_View_Area_Screen_Origin(area, &ox, &oy);
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemChoiceList && item->value == &positionModel.corbelExecution) {
                    const int x = ox + item->x0 + 10, y = oy + item->y0;
                    host::Script_Mouse_Move(x, y - 4);
                    host::Script_Click(x, y - 4);
                    // The list opens under the field: "Trägerkonsole" is its second row.
                    host::Script_Mouse_Move(x, y + 26);
                    host::Script_Click(x, y + 26);
                }
        } else if (Builds() == 2) {
            for (const DialogHint &h : Dialog_Hints())
                if (h.kind == DialogHintKind::RuleChange) ruleHints.push_back(h.text);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(positionModel.corbelExecution, 1);
    // The sample: b = 40, b_p = 25, Heft 600; a beam corbel is designed per metre after EC 2-1-1, 6.5,
    // its ties are stirrups at a spacing, and it has no bar groups of a single corbel.
    const char *none = "eine Trägerkonsole hat keine Spaltzug-, Schräg- und Verankerungsbewehrung"_cp;
    const std::vector<std::string> expected = {
        "b von 40.0 auf 100.0 cm geändert: Trägerkonsole: Bemessung je Meter (100 cm)"_cp,
        "b_p von 25.0 auf 100.0 cm geändert: Trägerkonsole: Bemessung je Meter (100 cm)"_cp,
        // The beam's h is the column's b of 40 cm, less than h_k = 50 cm: 1.2 * 50 = 60 cm.
        "h von 40.0 auf 60.0 cm geändert: das Bauteil ist mindestens so hoch wie die Konsole (h := 1,2 h_k)"_cp,
        "Anzahl der Stäbe der 1. Lage von 4 auf 1 geändert: Trägerkonsole: Hauptzugbewehrung als Bügel im "
        "Abstand s_h"_cp,
        "Anzahl (Aufhängebewehrung) von 4 auf 1 geändert: Trägerkonsole: Aufhängebügel im Abstand s_v"_cp,
        "Anzahl (Schrägbewehrung) von 1 auf 0 geändert: "_cp + std::string(none),
        "Anzahl (Spaltzugbewehrung vertikal) von 3 auf 0 geändert: "_cp + std::string(none),
        "Anzahl (Spaltzugbewehrung horizontal) von 4 auf 0 geändert: "_cp + std::string(none),
        "Anzahl (Verankerung vertikal) von 2 auf 0 geändert: "_cp + std::string(none),
        "Anzahl (Verankerung horizontal) von 2 auf 0 geändert: "_cp + std::string(none),
        "Berechnungsverfahren von \"Heft 600, DAfStb\" auf \"EC 2-1-1, 6.5\" geändert: Trägerkonsole: "
        "Bemessung nach EC 2-1-1, 6.5"_cp};
    EXPECT_EQ(ruleHints, expected);
}

TEST_F(DialogBehaviour, TheDataChecksErrorLinesStandInTheHintLine) {
    static std::vector<std::string> errors;
    static int redPixels = 0;
    After_Build() = [](int) {
        if (Builds() == 1) {
            // d_1k as large as h_k leaves no lever arm.
            Click_Field(&positionModel.tieAxisDistance);
            host::Script_Short_Edit_Float(positionModel.corbelHeight, 0);
        } else if (Builds() == 2) {
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (Builds() == 3) {
            // The line drawn after the last pass is still on the screen.
            for (std::uint32_t p : host::Screen_Rectangle_Pixels(226, 8, NPIXEL_X - 336, 54))
                if ((p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80) ++redPixels;
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    errors = Last_Data_Check_Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(Plain_Text(errors[0]), "Fehler d1k");
    EXPECT_GT(redPixels, 10) << "the error line is drawn in red";
}

// More hints than the line holds are listed once in a message. A new start
// in the same process, after the program's reset, lists its hints again even
// when they read as the last start's did: the list on the screen is its own.
TEST_F(DialogBehaviour, ASecondStartListsItsHintsAgain) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        for (const char *text : {"Hinweis 1", "Hinweis 2", "Hinweis 3", "Hinweis 4"})
            Add_Dialog_Hint(DialogHintKind::Outcome, text);
        End(false);
    };
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Builds() = 0;
        host::Script_Begin();
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        // The program's reset; the pages' questions come back as a start installs them.
        const auto questions = dialogQuestions;
        Reset_Dialog_State();
        dialogQuestions = questions;
        const auto listed = Messages_Titled("Hinweise");
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(start)) << "each start lists its own hints";
        EXPECT_EQ(listed.back()->lines.size(), 4u);
    }
}

// A start after the toolkit's reset (the monkey's program reset between two
// inputs) shows the first page as the first start did: nothing the first
// start left in the toolkit reaches the second one's screen.
TEST_F(DialogBehaviour, ASecondStartAfterTheToolkitsResetShowsTheSamePage) {
    static std::vector<std::uint32_t> screen;
    After_Build() = [](int) {
        if (Builds() != 1) return;
        screen = host::Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        End(false);
    };
    std::vector<std::vector<std::uint32_t>> screens;
    for (int start = 1; start <= 2; ++start) {
        Builds() = 0;
        host::Script_Begin();
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        screens.push_back(screen);
        const auto questions = dialogQuestions;
        Reset_Toolkit_State();
        Reset_Dialog_State();
        dialogQuestions = questions;
    }
    ASSERT_FALSE(screens[0].empty());
    EXPECT_TRUE(screens[0] == screens[1]) << "the second start's first page differs";
}

TEST_F(DialogBehaviour, AQuickClickOnTheToolBarCountsAfterTheLastCommand) {
    const int sampleOnline = 1;
    static std::vector<int> online;
    online.clear();
    After_Build() = [](int) {
        online.push_back(positionModel.onlineCalculation);
        if (Builds() == 1) {
            Toolbar_Click(0);
            // The pointer rests on the button: press and release come together.
            const int x = NPIXEL_X - 321 - 10 + 20, y = 3 + 6 + 18;
            host::Script_Click(x, y);
        } else if (Builds() == 4) {
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    // The first press of the bar only enters it; the click switches off, the quick click on again.
    EXPECT_EQ(online, (std::vector<int>{sampleOnline, sampleOnline, 1 - sampleOnline, sampleOnline}));
}

TEST_F(DialogBehaviour, TheToolBarsHoverFrameStandsOnTheButtonUnderThePointer) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        // Rest on "Vorschau" (the fourth button), then leave the bar.
        host::Script_Sheet_Press(kToolbarAreaId);
        const int x = NPIXEL_X - 321 + 135 + 20, y = 3 + 6 + 18;
        host::Script_Mouse_Move(x, y);
        host::Script_Timer_Tick(100);
        host::Script_Mouse_Move(x, 300);
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    // The hover cell of "Vorschau" (strip x 216, y 89) drawn where the button stands.
    char place[64];
    std::snprintf(place, sizeof place, " 216 89 257 125 %d 9 %d 45 ", NPIXEL_X - 321 + 135,
                  NPIXEL_X - 321 + 176);
    int hover = 0, elsewhere = 0;
    for (const std::string &c : host::Host_Log().pixelCalls) {
        if (c.rfind("pxDrawPartialTransparentDIB", 0) != 0 || c.find(" 216 89 257 125 ") == std::string::npos)
            continue;
        (c.find(place) != std::string::npos ? hover : elsewhere) += 1;
    }
    EXPECT_EQ(hover, 1);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(DialogBehaviour, TheOnlineButtonShowsWhetherOnlineCalculationIsOn) {
    // The normal picture of the first button as drawn at each pass: on, the strip's
    // pressed cell (345, 165); off, the normal cell of x 391 (391, 51).
    static std::vector<std::string> cells;
    cells.clear();
    After_Build() = [](int) {
        std::string last;
        char at[32];
        std::snprintf(at, sizeof at, " %d 9 %d 45 ", NPIXEL_X - 321 - 10, NPIXEL_X - 321 - 10 + 44);
        for (const std::string &c : host::Host_Log().pixelCalls)
            if (c.rfind("pxDrawPartialTransparentDIB", 0) == 0 && c.find(at) != std::string::npos) last = c;
        cells.push_back(last.find(" 345 165 389 201 ") != std::string::npos ? "on"
                        : last.find(" 391 51 435 87 ") != std::string::npos ? "off"
                                                                            : last);
        if (Builds() == 1) Toolbar_Click(0);
        if (Builds() == 3) End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0], "on");
    EXPECT_EQ(cells[2], "off");
}

TEST_F(DialogBehaviour, TheRegisterCaptionsStayAfterEverySwitch) {
    static std::vector<int> ink;
    ink.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            host::Script_Sheet_Press(kRegisterIds[1]);
            host::Script_Click(110, 30); // the tab of sheet 2 clicked as a person does
        } else if (Builds() == 3) {
            // Dark pixels of the three captions inside their tabs.
            const int tabX0[3] = {4, 75, 146};
            for (int x0 : tabX0) {
                int dark = 0;
                for (std::uint32_t p : host::Screen_Rectangle_Pixels(x0 + 6, 34, x0 + 64, 48))
                    dark += (p >> 16 & 0xFF) < 100 && (p >> 8 & 0xFF) < 100 && (p & 0xFF) < 100;
                ink.push_back(dark);
            }
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(ink.size(), 3u);
    for (int dark : ink)
        EXPECT_GT(dark, 10);
}

TEST_F(DialogBehaviour, ClearingATableAsksFirstAndBreakKeepsEveryRow) {
    static int rowsAfter = -1;
    rowsAfter = -1;
    After_Build() = [](int sheet) {
        if (sheet != 2) return;
        if (Builds() == 2) {
            forcePage.clearTableRequest[0] = 1; // served at once, without a mouse event
            host::Script_Sheet_Press(1);        // break on the question
        } else if (rowsAfter < 0) {
            rowsAfter = Get_Table_Row_Count(forcePage.forceTables[0]);
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(rowsAfter, 3);
    bool asked = false;
    for (const auto &sheet : host::Host_Log().sheets)
        asked = asked || sheet.title == "Nachfrage";
    EXPECT_TRUE(asked);
}

TEST_F(DialogBehaviour, AQuickClickOnTableLoeschenAsksAtOnce) {
    static int questions = -1;
    After_Build() = [](int sheet) {
        if (sheet != 2 || questions >= 0) return;
        const int area = Get_Main_View_Area();
        const ViewArea *a = Get_View_Area(area);
        int ox = 0, oy = 0;
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
            if (item->type == kItemClickArea && item->text &&
                std::string(item->text) == "Tabelle löschen"_cp) {
                const int x = ox + (item->x0 + item->x1) / 2, y = oy + (item->y0 + item->y1) / 2;
                host::Script_Mouse_Move(x, y);
                host::Script_Click(x, y);    // no move of the mouse follows
                host::Script_Sheet_Press(1); // break on the question
                questions = 0;
                return;
            }
        ADD_FAILURE() << "no button for clearing the table";
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[1]);
    Builds() = 0;
    After_Build() = [f = After_Build()](int sheet) {
        f(sheet);
        if (Builds() == 4) End(false);
    };
    EXPECT_EQ(Run(), 0);
    for (const auto &sheet : host::Host_Log().sheets)
        if (sheet.title == "Nachfrage") ++questions;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

TEST_F(DialogBehaviour, HelpNamesItsTopicAndSaysTheTextsAreNotInstalled) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Toolbar_Click(5);
        host::Script_Sheet_Press(kRegisterIds[2]);
        Toolbar_Click(5);
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const auto help = Messages_Titled("Hilfe");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0]->lines.at(0), "System, Norm, Material und Geometrie");
    EXPECT_EQ(help[1]->lines.at(0), "Wahl der Bewehrung");
    EXPECT_EQ(help[1]->lines.at(1), "Die Hilfetexte sind in dieser Installation nicht enthalten.");
}

TEST_F(DialogBehaviour, FOneOverThePageAsksForTheSheetsHelp) {
    After_Build() = [](int) {
        if (Builds() == 1) {
            host::Script_Mouse_Move(400, 600);
            host::Script_Key(KVO_KEY_F1);
        } else if (Builds() == 2) {
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const auto help = Messages_Titled("Hilfe");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0]->lines.at(0), "System, Norm, Material und Geometrie");
}

TEST_F(DialogBehaviour, AnImportIsDesignedAtOnceAndItsOutcomeShown) {
    static int upToDate = -1;
    static bool told = false;
    After_Build() = [](int) {
        if (Builds() == 1) {
            dialogState.exportRequested = 1; // the button's click, reported at this build
        } else if (Builds() == 2) {
            dialogState.importRequested = 1;
            host::Script_Sheet_Press(kRegisterIds[0]); // the next pass serves it
        } else if (Builds() == 3) {
            upToDate = dialogState.resultsUpToDate;
            told = Has_Hint(DialogHintKind::Outcome, "erfolgreich importiert");
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(upToDate, 1);
    EXPECT_TRUE(told);
}

} // namespace

namespace {

class FailedCombination : public kvo::dialogtest::PagesRun {};

TEST_F(FailedCombination, ShowsTheFailureMarkerAndTheOthersTheirFigures) {
    static std::vector<double> totals;
    static std::vector<std::string> shown;
    totals.clear();
    shown.clear();
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            // The second combination carries far more than any corbel: its design fails.
            positionModel.designLoads[1].verticalForce = 5e8;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2 && totals.empty()) {
            for (void *r = Get_First_Table_Row(forcePage.forceTables[0]); r;
                 r = Get_Next_Table_Row(forcePage.forceTables[0]))
                totals.push_back(static_cast<ForceTableRow *>(r)->resultTotal);
            const ViewArea *a = Get_View_Area(Get_Main_View_Area());
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemText && item->text &&
                    std::string(item->text).find("XXX") != std::string::npos)
                    shown.push_back(item->text);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_GT(totals[0], 0.01);
    EXPECT_LT(totals[1], -0.1);
    EXPECT_GT(totals[2], 0.01);
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace

namespace {

class BarCountField : public kvo::dialogtest::PagesRun {};

TEST_F(BarCountField, ReturnEndsTheEditAndMovesOnWithoutOpeningTheDiameterList) {
    static double typedLater = -1;
    static int shownBars = -1;
    After_Build() = [](int sheet) {
        if (sheet != 3 || shownBars >= 0) return;
        auto *row = static_cast<BarTableRow *>(Get_First_Table_Row(barTableSet.barTables[0]));
        ASSERT_NE(row, nullptr) << "no layer table on sheet 3";
        if (typedLater < 0) {
            typedLater = 0;
            Click_Field(&row->barCount);
            host::Script_Short_Edit_Float(4, kReturn);
            // A number editor takes the next event: a list would find no click.
            host::Script_Short_Edit_Float(0, 27);
        } else {
            shownBars = static_cast<int>(row->barCount + 0.1);
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[2]);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(shownBars, 4);
    EXPECT_EQ(host::Script_Sheet_Events_Left(), 0u);
}

} // namespace

namespace {

class ChoiceSheetCounts : public kvo::dialogtest::PagesRun {};

int Rule_Hints_With(const std::string &part) {
    int n = 0;
    for (const DialogHint &h : Dialog_Hints())
        n += h.kind == DialogHintKind::RuleChange && h.text.find(part) != std::string::npos;
    return n;
}

// The sample's splitting stirrups on sheet 3: 3 vertical ones, 2-legged.
TEST_F(ChoiceSheetCounts, ACountOutsideItsFieldIsRefusedAndARuleChangeIsNamedOnce) {
    struct Case {
        const char *name;
        int mirror; // 1: count of the vertical splitting stirrups, 2: their legs
        double typed;
        int stored; // in the model after the pass
        const char *refusedName = nullptr;
        const char *ruleHint = nullptr;
    };
    const Case cases[] = {
        {.name = "a negative count",
         .mirror = 1,
         .typed = -1,
         .stored = 3,
         .refusedName = "Anzahl (Spaltzugbewehrung vertikal)"},
        {.name = "legs beyond the field",
         .mirror = 2,
         .typed = 1e6,
         .stored = 2,
         .refusedName = "Schnittigkeit (Spaltzugbewehrung vertikal)"},
        {.name = "one leg: a stirrup has two",
         .mirror = 2,
         .typed = 1,
         .stored = 2,
         .ruleHint = "Schnittigkeit (Spaltzugbewehrung vertikal) von 1 auf 2 geändert: Bügel"_cp},
        {.name = "a fraction of a bar: whole bars count",
         .mirror = 1,
         .typed = 2.6,
         .stored = 2,
         .ruleHint =
             "Anzahl (Spaltzugbewehrung vertikal) von 2.6 auf 2 geändert: es zählen nur ganze Stäbe"_cp},
        {.name = "whole legs: no rule applies", .mirror = 2, .typed = 4, .stored = 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        static const Case *current = nullptr;
        static int hintsAfterEdit = -1, hintsAfterSwitch = -1, phase = 0;
        current = &c;
        phase = 0;
        hintsAfterEdit = hintsAfterSwitch = -1;
        After_Build() = [](int sheet) {
            const std::string part = current->ruleHint ? current->ruleHint : " geändert";
            if (phase == 0 && sheet == 3) {
                phase = 1;
                Click_Field(&mirrorCounts[current->mirror]);
                host::Script_Short_Edit_Float(current->typed, 0);
            } else if (phase == 1) {
                phase = 2;
                hintsAfterEdit = Rule_Hints_With(part);
                host::Script_Sheet_Press(kRegisterIds[0]);
            } else if (phase == 2) {
                phase = 3;
                hintsAfterSwitch = Rule_Hints_With(part);
                End(false);
            }
        };
        Builds() = 0;
        const std::size_t earlier = Messages_Titled("Eingabe abgewiesen").size();
        host::Script_Begin();
        host::Script_Sheet_Press(kRegisterIds[2]);
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        const int *stored = Mirror_Count_Field(&positionModel.reinforcement, c.mirror);
        EXPECT_EQ(*stored, c.stored);
        const std::size_t refusals = Messages_Titled("Eingabe abgewiesen").size() - earlier;
        if (c.refusedName) {
            ASSERT_EQ(refusals, 1u);
            const auto *box = Messages_Titled("Eingabe abgewiesen").back();
            EXPECT_NE(box->lines.at(0).find(c.refusedName), std::string::npos) << box->lines.at(0);
            EXPECT_NE(box->lines.at(1).find("0 bis 999"), std::string::npos) << box->lines.at(1);
        } else {
            EXPECT_EQ(refusals, 0u);
        }
        // Named once, and it stays on the screen until the next change.
        EXPECT_EQ(hintsAfterEdit, c.ruleHint ? 1 : 0);
        EXPECT_EQ(hintsAfterSwitch, c.ruleHint ? 1 : 0);
    }
}

TEST_F(ChoiceSheetCounts, ALayerOfAFractionOfBarsIsStoredWholeAndNamed) {
    static int phase = 0, named = 0;
    phase = named = 0;
    After_Build() = [](int sheet) {
        if (sheet != 3) return;
        auto *row = static_cast<BarTableRow *>(Get_First_Table_Row(barTableSet.barTables[0]));
        ASSERT_NE(row, nullptr);
        if (phase++ == 0) {
            Click_Field(&row->barCount);
            host::Script_Short_Edit_Float(1.95, 0);
        } else {
            named = Rule_Hints_With("Anzahl der Stäbe einer Lage von 1.95 auf 2 geändert"_cp);
            End(false);
        }
    };
    host::Script_Begin();
    host::Script_Sheet_Press(kRegisterIds[2]);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(positionModel.reinforcement.mainTieBars[0], 2);
    EXPECT_EQ(named, 1);
}

} // namespace

namespace {

class MemberSizes : public kvo::dialogtest::PagesRun {};

// The choice list of value clicked open and its row-th entry chosen, as a person does.
void Choose(const int *value, int row) {
    const int area = Get_Main_View_Area();
    const ViewArea *a = Get_View_Area(area);
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
        if (item->type == kItemChoiceList && item->value == value) {
            const int x = ox + item->x0 + 10, y = oy + item->y0;
            host::Script_Mouse_Move(x, y - 4);
            host::Script_Click(x, y - 4);
            host::Script_Mouse_Move(x, y - 4 + 30 * row);
            host::Script_Click(x, y - 4 + 30 * row);
            return;
        }
    ADD_FAILURE() << "no choice list for the value";
}

// A beam of b = 40 and h = 90 cm under a beam corbel, h_k = 50 cm: the
// support corbel keeps both sizes, and the rule h >= h_k sees h, not b.
TEST_F(MemberSizes, ASystemChangeOfABeamCorbelKeepsBAndHAndSaysSo) {
    static std::vector<std::string> hints;
    hints.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            positionModel.memberWidth = 90; // the load corbel's beam: b = memberHeight, h = memberWidth
            Choose(&positionModel.corbelExecution, 1);
        } else if (Builds() == 2) {
            Choose(&positionModel.corbelSystem, 1);
        } else if (Builds() == 3 || Builds() == 4) {
            for (const DialogHint &h : Dialog_Hints())
                if (h.kind == DialogHintKind::RuleChange) hints.push_back(h.text);
            if (Builds() == 3)
                host::Script_Sheet_Press(kRegisterIds[1]);
            else
                End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(positionModel.corbelSystem, 1);
    ASSERT_EQ(positionModel.corbelExecution, 1);
    // The support corbel's beam: h = memberHeight, b = memberWidth.
    EXPECT_DOUBLE_EQ(positionModel.memberHeight, 90);
    EXPECT_DOUBLE_EQ(positionModel.memberWidth, 40);
    const std::string kept = "Balken: h = 90.0 cm und b = 40.0 cm bleiben beim Wechsel zur Auflagerkonsole";
    int named = 0;
    for (const std::string &h : hints) {
        named += h.find(kept) != std::string::npos;
        EXPECT_NE(h.rfind("h von", 0), 0u) << "no rule touched h: " << h;
    }
    EXPECT_EQ(named, 2) << "named once, standing on both builds until the next change";
}

} // namespace

namespace {

class LightweightConcrete : public kvo::dialogtest::PagesRun {};

TEST_F(LightweightConcrete, ADensityBelowTheClassesRangeIsRaisedAndNamed) {
    static std::vector<std::string> hints;
    hints.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            positionModel.concreteClass = 23; // LC25/28: its density field shows at the next build
            host::Script_Sheet_Press(kRegisterIds[0]);
        } else if (Builds() == 2) {
            Click_Field(&positionModel.density);
            host::Script_Short_Edit_Float(500, 0);
        } else if (Builds() == 3) {
            for (const DialogHint &h : Dialog_Hints())
                if (h.kind == DialogHintKind::RuleChange) hints.push_back(h.text);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(positionModel.density, 800);
    ASSERT_EQ(hints.size(), 1u);
    // In the dialog font: rho 0xCB, cubed 0xFA.
    EXPECT_EQ(hints[0].rfind("\xCB_c von 500.0 auf 800.0 kg/m\xFA", 0), 0u) << hints[0];
    EXPECT_NE(hints[0].find("Leichtbeton: Trockenrohdichte von 800 bis 2200"), std::string::npos);
}

} // namespace

namespace {

class ClearedSwitch : public kvo::dialogtest::PagesRun {};

// The sample's bearing plate, 15 cm long: clearing "Lagerplatte" drops its
// length, and the window says so once.
TEST_F(ClearedSwitch, ClearingTheBearingPlateNamesTheLengthItDrops) {
    static std::vector<std::string> hints;
    hints.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            const int area = Get_Main_View_Area();
            const ViewArea *a = Get_View_Area(area);
            int ox = 0, oy = 0;
            Get_View_Area_Screen_Origin(area, &ox, &oy);
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemCheckBox && item->value == &bearingPlate) {
                    const int x = ox + item->x0 + 6, y = oy + item->y0 - 4;
                    host::Script_Mouse_Move(x, y);
                    host::Script_Click(x, y);
                    return;
                }
            ADD_FAILURE() << "no check box for the bearing plate";
        } else if (Builds() == 2 || Builds() == 3) {
            for (const DialogHint &h : Dialog_Hints())
                if (h.kind == DialogHintKind::RuleChange) hints.push_back(h.text);
            if (Builds() == 2)
                host::Script_Sheet_Press(kRegisterIds[1]);
            else
                End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(bearingPlate, 0);
    EXPECT_DOUBLE_EQ(positionModel.bearingLength, 0);
    const std::string named = "l_p von 15.0 auf 0.0 cm geändert: \"Lagerplatte\" ist aus"_cp;
    EXPECT_EQ(hints, (std::vector<std::string>{named, named})) << "once, standing until the next change";
}

} // namespace
