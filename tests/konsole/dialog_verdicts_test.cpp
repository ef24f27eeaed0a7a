// The main dialog as the engineer's check of a design, scripted on the
// recorder through the program's entry and main loop with the real pages:
// what the window says after an export and a preview, the counts it names,
// and the results and verdicts of the report beside the input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog_fixture.h"
#include "host/base/cp850.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"

namespace {

namespace host = kvo::host;
using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;
using kvo::dialogtest::Field_Of;
using kvo::dialogtest::Messages_Titled;

std::vector<std::string> Hints_Of(DialogHintKind kind) {
    std::vector<std::string> found;
    for (const DialogHint &h : Dialog_Hints())
        if (h.kind == kind) found.push_back(h.text);
    return found;
}

bool Drawn_Text(const std::string &part) {
    for (const std::string &c : host::Host_Log().pixelCalls)
        if (c.rfind("pxText ", 0) == 0 && c.find(part) != std::string::npos) return true;
    return false;
}

// A click on the field of value and a number typed, ended without a key.
void Type_Into(const double *value, double typed) {
    const auto [x, y] = Field_Of(value);
    ASSERT_GE(x, 0) << "no field on the page";
    host::Script_Mouse_Move(x, y);
    host::Script_Click(x, y);
    host::Script_Short_Edit_Float(typed, 0);
}

ForceTableRow *First_Design_Row() {
    return forcePage.forceTables[0] >= 0
               ? static_cast<ForceTableRow *>(Get_First_Table_Row(forcePage.forceTables[0]))
               : nullptr;
}

class DialogMessages : public kvo::dialogtest::PagesRun {};

// The export names the file it wrote, in its message and in the hint line;
// a path in the hint line has one kind of separator, as TEMP has.
TEST_F(DialogMessages, TheExportAndThePreviewNameTheirFilesWithOneSeparator) {
    static std::vector<std::string> outcomes;
    static std::string previewHint;
    outcomes.clear();
    previewHint.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            dialogState.exportRequested = 1; // the button's click, reported at this build
        } else if (Builds() == 2) {
            // Served at once, the page built again on it.
            outcomes = Hints_Of(DialogHintKind::Outcome);
            Toolbar_Click(3); // "Vorschau"
        } else if (previewHint.empty()) {
            for (const std::string &h : Hints_Of(DialogHintKind::Outcome))
                if (h.rfind("Vorschau", 0) == 0) previewHint = h;
            if (!previewHint.empty() || Builds() > 6) End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    outcomes.push_back(previewHint);
    const std::string transfer = Temp("6W-EC2ZM#export.dat");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], "Export: Die Daten wurden erfolgreich exportiert: " + transfer);
    EXPECT_EQ(outcomes[1], "Vorschau: Druckliste geschrieben: " + Temp("KONS0001_01.OLI"));
    for (const std::string &o : outcomes)
        EXPECT_EQ(o.find('\\'), std::string::npos) << o;
    bool told = false;
    for (const auto &m : host::Host_Log().messages)
        if (m.lines.size() >= 2 && m.lines[0] == "Die Daten wurden erfolgreich exportiert.")
            told = m.lines[1] == "Datei: " + transfer;
    EXPECT_TRUE(told) << "the message names the file";
}

// The sample's preliminary remarks are one line: the print settings say so in the singular.
TEST_F(DialogMessages, OneLineOfRemarksIsCountedInTheSingular) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Toolbar_Click(2);            // "Druckeinstellung"
        host::Script_Sheet_Press(8); // OK
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(Drawn_Text("(1 Zeile)"));
    EXPECT_FALSE(Drawn_Text("(1 Zeilen)"));
}

// A force typed into the table is taken or refused by one range whatever the
// unit: 1 200 000 N (1 200 kN) is taken, 10 000 kN and 10 000 000 N are not;
// the range in N is the one in kN times 1000.
TEST_F(DialogMessages, TheForceRangeIsOneQuantityInEveryUnit) {
    struct Case {
        const char *name;
        ForceUnit unit;
        double typed;
        bool taken;
        double stored; // A_Ed of the first row in N afterwards
    };
    const Case cases[] = {
        {"1 200 000 N", ForceUnit::NewtonMetre, 1200000, true, 1200000},
        {"10 000 000 N", ForceUnit::NewtonMetre, 1e7, false, 400000},
        {"1 200 kN", ForceUnit::KilonewtonMetre, 1200, true, 1200000},
        {"10 000 kN", ForceUnit::KilonewtonMetre, 10000, false, 400000},
    };
    static std::vector<std::string> refusals;
    refusals.clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        static const Case *current = nullptr;
        static int phase = 0;
        current = &c;
        phase = 0;
        After_Build() = [](int sheet) {
            if (sheet != 2) return;
            if (phase == 0) {
                phase = 1;
                positionModel.forceUnit =
                    static_cast<int>(current->unit); // the unit choice, shown at the next build
                host::Script_Sheet_Press(kRegisterIds[1]);
            } else if (phase == 1) {
                phase = 2;
                ForceTableRow *row = First_Design_Row();
                ASSERT_NE(row, nullptr);
                Type_Into(&row->forceA, current->typed);
            } else if (phase == 2) {
                phase = 3;
                End(false);
            }
        };
        Builds() = 0;
        const std::size_t earlier = Messages_Titled("Eingabe abgewiesen").size();
        host::Script_Begin();
        host::Script_Sheet_Press(kRegisterIds[1]);
        EXPECT_EQ(Run(), 0);
        host::Script_End();
        EXPECT_DOUBLE_EQ(positionModel.designLoads[0].verticalForce, c.stored);
        const auto boxes = Messages_Titled("Eingabe abgewiesen");
        EXPECT_EQ(boxes.size() - earlier, c.taken ? 0u : 1u);
        if (!c.taken && boxes.size() > earlier) refusals.push_back(boxes.back()->lines.at(1));
    }
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], "Die Eingabe von A_Ed ist eine Zahl von -9999900 bis 9999900 N.");
    EXPECT_EQ(refusals[1], "Die Eingabe von A_Ed ist eine Zahl von -9999.9 bis 9999.9 kN.");
}

} // namespace

namespace {

// The texts and the shown (never editable) values of the page as it stands.
struct Page {
    std::vector<std::string> texts;
    std::vector<double> shown;
    bool Has(const std::string &text) const {
        for (const std::string &t : texts)
            if (t == text) return true;
        return false;
    }
    bool Has_Part(const std::string &part) const {
        for (const std::string &t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    bool Shows(double value) const {
        for (double v : shown)
            if (std::abs(v - value) < 0.005) return true;
        return false;
    }
};
Page Page_Now() {
    Page page;
    const ViewArea *a = Get_View_Area(Get_Main_View_Area());
    for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next) {
        if (item->type == kItemText && item->text) page.texts.push_back(item->text);
        if (item->type == kItemNumberField && item->number && item->enabled == &viewShownCell)
            page.shown.push_back(*item->number);
    }
    return page;
}

void Set_Fatigue_Rows(std::initializer_list<std::pair<double, double>> rows) {
    positionModel.fatigueCheck = 1;
    Alloc_Load_List(&positionModel, static_cast<int>(rows.size()), kFatigueLoadList);
    int i = 0;
    for (const auto &[h, a] : rows) {
        positionModel.fatigueLoads[i].horizontalForce = h;
        positionModel.fatigueLoads[i].verticalForce = a;
        ++i;
    }
    Mark_Results_Stale(&positionModel);
}

class DesignInWindow : public kvo::dialogtest::PagesRun {};

// The sample with the fatigue check on and one fatigue combination: the
// report prints the design's areas (A_s,h 7.44 cm2, A_sb,h 3.72 cm2), why
// the check cannot pass and the failed status; sheet 1 shows the same areas
// and the same words, sheet 3 the required values beside the chosen bars.
TEST_F(DesignInWindow, FatigueWithOneCombinationShowsTheAreasAndWhyTheDesignFails) {
    static Page first, third;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            Set_Fatigue_Rows({{40000, 200000}});
            host::Script_Sheet_Press(kRegisterIds[0]);
        } else if (Builds() == 2) {
            first = Page_Now();
            host::Script_Sheet_Press(kRegisterIds[2]);
        } else if (sheet == 3) {
            third = Page_Now();
            EXPECT_EQ(Write_Dialog_Print_List(), 0);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const std::string list = kvo::test::Read_File(Print_List());
    const std::string reason = "Ermüdungsnachweis: weniger als zwei Lastkombinationen (GZG)"_cp;
    ASSERT_NE(list.find(reason), std::string::npos);
    ASSERT_NE(list.find("maximale Bewehrung: ╬t╬tA╬\\s,h╬r = 7.44 cm², A╬\\sb,h╬r = 3.72 cm²"_cp),
              std::string::npos);
    EXPECT_TRUE(first.Shows(7.44));
    EXPECT_TRUE(first.Shows(3.72));
    EXPECT_TRUE(first.Has("Fehler bei der Bemessung !!"));
    EXPECT_TRUE(first.Has(reason + " !!"));
    EXPECT_TRUE(third.Has("erf"));
    EXPECT_TRUE(third.Shows(7.44));
}

// Sheet 2 with one fatigue combination: the fatigue section gives the reason
// in red and the status below it says the design failed, without the reason
// a second time; the section's heading keeps a line's gap (18 px between the
// glyphs, whose capitals reach 10 px above the baseline) to the fatigue
// table's append icon above it.
TEST_F(DesignInWindow, SheetTwoGivesTheFatigueReasonOnceAndKeepsAGapToTheTable) {
    static Page second;
    static int heading = -1, iconBottom = -1, reasonColour = -1;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            Set_Fatigue_Rows({{40000, 200000}});
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2) {
            second = Page_Now();
            const ViewArea *a = Get_View_Area(Get_Main_View_Area());
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemText && item->text) {
                    if (std::string(item->text) == "Ermüdungsnachweis"_cp) heading = item->y0;
                    if (std::string(item->text).find("weniger als zwei") != std::string::npos)
                        reasonColour = item->colour;
                }
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemTreeImage && item->y1 < heading)
                    iconBottom = std::max(iconBottom, item->y1);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const std::string reason = "Ermüdungsnachweis: weniger als zwei Lastkombinationen (GZG) !!"_cp;
    int times = 0;
    for (const std::string &t : second.texts)
        times += t == reason ? 1 : 0;
    EXPECT_EQ(times, 1);
    EXPECT_EQ(reasonColour, colourRed);
    EXPECT_TRUE(second.Has("Fehler bei der Bemessung !!"));
    ASSERT_GT(heading, 0);
    ASSERT_GT(iconBottom, 0);
    EXPECT_GE(heading - 10 - iconBottom, 18);
}

// Two fatigue combinations raise the tie by the stress range: sheet 2 shows
// the fatigue section with the raise, and its final area is the basis plus
// the raise, as sheet 1 shows it.
TEST_F(DesignInWindow, TwoFatigueCombinationsShowTheRaisedTieOnBothSheets) {
    static Page first, second;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            Set_Fatigue_Rows({{10000, 100000}, {60000, 300000}});
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2) {
            second = Page_Now();
            host::Script_Sheet_Press(kRegisterIds[0]);
        } else if (Builds() > 2 && sheet == 1) {
            first = Page_Now();
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    auto number_after = [](const Page &page, const std::string &start, const std::string &key) {
        for (const std::string &t : page.texts)
            if (t.rfind(start, 0) == 0) {
                const std::size_t at = t.find(key);
                if (at != std::string::npos) return std::atof(t.c_str() + at + key.size());
            }
        return -1.0;
    };
    const double basis = number_after(second, "aus Konsolbemessung", "A_s,h = ");
    const double raise = number_after(second, "Zuggurtbewehrung", "A_s,h,fat = ");
    const double total = number_after(second, "Gesamt", "A_s,h = ");
    EXPECT_NEAR(basis, 7.44, 1e-9);
    EXPECT_GT(raise, 0.01);
    EXPECT_NEAR(total, basis + raise, 0.011);
    EXPECT_NEAR(positionModel.finalMainTie, total, 0.005);
    EXPECT_TRUE(first.Shows(total)) << "sheet 1 shows the final tie";
    EXPECT_TRUE(second.Has("Bemessung erfolgreich"));
}

// A bearing plate of 5 x 5 cm under A_Ed = 400 kN: sigma_p = 400 000 N /
// 2 500 mm2 = 160 N/mm2 > 0.75 f_cd = 0.75 * 0.85 * 30 / 1.5 = 12.75 N/mm2
// (German annex). Every row fails, and sheet 2 says why, in the report's words.
TEST_F(DesignInWindow, AFailedRowGetsItsReasonInTheWindow) {
    static Page second;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            positionModel.bearingLength = positionModel.bearingWidth = 5;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2) {
            second = Page_Now();
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(second.Has("Lk 1: Lagerpressung (Gleit-/Elastomerlager): ╠_p = 160.00 N/mm² > "
                           "╠_Rd,max = 12.75 N/mm² nicht ok !!"_cp));
    EXPECT_TRUE(second.Has("Fehler bei der Bemessung !!"));
    EXPECT_TRUE(second.Has("nicht ok, Lk anzeigen"));
}

// Twelve rows that all fail: the first ten say why, the others are counted.
TEST_F(DesignInWindow, ManyFailedRowsAreListedUpToTenAndCounted) {
    static std::vector<std::string> failures;
    failures.clear();
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            positionModel.bearingLength = positionModel.bearingWidth = 5;
            Alloc_Load_List(&positionModel, 12, kDesignLoadList);
            for (int i = 0; i < 12; ++i)
                positionModel.designLoads[i].verticalForce = 400000;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2 && failures.empty()) {
            failures = Last_Design_Verdict().failures;
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    // Each row names the bearing check and the message table's row, as its section in the report.
    ASSERT_EQ(failures.size(), 21u);
    for (int row = 1; row <= 10; ++row) {
        const std::string prefix = "Lk " + std::to_string(row) + ": ";
        EXPECT_EQ(failures[2 * row - 2].rfind(prefix + "Lagerpressung", 0), 0u) << failures[2 * row - 2];
        EXPECT_EQ(failures[2 * row - 1], prefix + "Betonpressung überschritten !"_cp);
    }
    EXPECT_EQ(failures[20], "weitere Lk mit Fehler bei der Bemessung: 2");
}

// Without a loaded row nothing is designed: sheet 1 says so as the report does.
TEST_F(DesignInWindow, NoLoadIsSaidOnSheetOne) {
    static Page first;
    After_Build() = [](int) {
        if (Builds() == 1) {
            for (int i = 0; i < positionModel.designLoadCount; ++i)
                positionModel.designLoads[i].verticalForce = positionModel.designLoads[i].horizontalForce = 0;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[0]);
        } else if (Builds() == 2) {
            first = Page_Now();
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(first.Has("keine Belastung vorhanden -> Nachweis wird nicht geführt"_cp));
    EXPECT_FALSE(first.Has("Bemessung erfolgreich"));
}

// The second row carries far more than any corbel: its design fails while
// the first stays governing by its area. The marker moves to the failed
// row, and its button shows that row.
TEST_F(DesignInWindow, TheMarkerFollowsTheFailedRowAndShowsIt) {
    static std::vector<int> marked;
    static bool notOk = false;
    static int phase = 0;
    marked.clear();
    phase = 0;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            positionModel.designLoads[1].verticalForce = 5e8;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2 && phase == 0) {
            phase = 1;
            for (void *r = Get_First_Table_Row(forcePage.forceTables[0]); r;
                 r = Get_Next_Table_Row(forcePage.forceTables[0]))
                marked.push_back(static_cast<ForceTableRow *>(r)->governing);
            notOk = Page_Now().Has("nicht ok, Lk anzeigen");
            forcePage.previewRequest = 1; // the marker's button, reported at the next build
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (phase == 1) {
            phase = 2;
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(positionModel.governingCase, 1) << "the envelope's governing row";
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(notOk);
    const std::string preview = kvo::test::Read_File(Temp("KONS0001_01.OLI"));
    EXPECT_NE(preview.find("Lk 2"), std::string::npos);
    EXPECT_EQ(preview.find("Lk 1"), std::string::npos) << "the preview of the failed row alone";
    // The engine's messages, as the row's section of the report lists them.
    const std::vector<std::string> expected = {"Lk 2: Nachweis der Querkraft: VEd > VRd,max !",
                                               "Lk 2: z0 ¾ 0.0, Verfahren nicht anwendbar !"_cp};
    EXPECT_EQ(Last_Design_Verdict().failures, expected);
}

// H_Ed = -30 kN pushes the load towards the column: it relieves the tie and
// is designed as 0. The window and the report say so; the row's design
// force H is 0.
TEST_F(DesignInWindow, ACompressiveHIsNamedAsNotTaken) {
    static Page second;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            positionModel.designLoads[1].horizontalForce = -30000;
            Mark_Results_Stale(&positionModel);
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2) {
            second = Page_Now();
            EXPECT_EQ(Write_Dialog_Print_List(), 0);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(second.Has("Lk 2: H_Ed = -30.0 kN ist eine Druckkraft und wird nicht angesetzt (H_Ed = 0, "
                           "auf der sicheren Seite)"));
    EXPECT_DOUBLE_EQ(positionModel.results[1].designH, 0.0);
    const std::string list = kvo::test::Read_File(Print_List());
    EXPECT_NE(list.find("Druckkräfte H╬\\Ed╬r < 0 werden nicht angesetzt (H╬\\Ed╬r = 0, auf der sicheren "
                        "Seite): Lk 2"_cp),
              std::string::npos);
}

} // namespace

namespace {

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
            // The list opens under the field, its rows 13 px high.
            host::Script_Mouse_Move(x, y + 9 + 13 * row);
            host::Script_Click(x, y + 9 + 13 * row);
            return;
        }
    ADD_FAILURE() << "no choice list for the value";
}

class InputsNamed : public kvo::dialogtest::PagesRun {};

// The sample's corbel is 35 cm long with a plate of 15 cm and the load at
// 20 cm: a plate of 60 cm is refused at its field, whose range ends at
// l_k, and the load stays. A corbel of 10 cm then cannot hold the plate: the
// load moves to the plate's middle, 15 / 2 = 7.5 cm, and the hint says why.
TEST_F(InputsNamed, APlateLongerThanTheCorbelIsRefusedAndAHintNamesWhatHolds) {
    static std::vector<std::string> rules;
    rules.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            Type_Into(&positionModel.bearingLength, 60);
        } else if (Builds() == 2) {
            EXPECT_DOUBLE_EQ(positionModel.bearingLength, 15);
            EXPECT_DOUBLE_EQ(positionModel.loadDistance, 20);
            Type_Into(&positionModel.corbelLength, 10);
        } else if (Builds() == 3) {
            rules = Hints_Of(DialogHintKind::RuleChange);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const auto refusals = Messages_Titled("Eingabe abgewiesen");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0]->lines.at(1), "Die Eingabe von l_p ist eine Zahl von 0 bis 35 cm.");
    EXPECT_DOUBLE_EQ(positionModel.loadDistance, 7.5);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0],
              "úa von 20.0 auf 7.5 cm geändert: die Lagerplatte ist länger als die Konsole (l_p > l_k), "
              "die Last steht in ihrer Mitte (l_p / 2)"_cp);
}

// To the beam corbel and back: the way there names what its rules set, the
// way back every input that keeps the value only the beam corbel gives it.
TEST_F(InputsNamed, LeavingTheBeamCorbelNamesEveryValueItLeaves) {
    static std::vector<std::string> back;
    back.clear();
    After_Build() = [](int) {
        if (Builds() == 1) {
            Choose(&positionModel.corbelExecution, 1);
        } else if (Builds() == 2) {
            Choose(&positionModel.corbelExecution, 0);
        } else if (Builds() == 3) {
            back = Hints_Of(DialogHintKind::RuleChange);
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(positionModel.corbelExecution, 0);
    const std::vector<std::string> expected = {
        "b = 100.0 cm bleibt aus der Trägerkonsole: Bemessung je Meter, bitte prüfen"_cp,
        "b_p = 100.0 cm bleibt aus der Trägerkonsole: Bemessung je Meter, bitte prüfen"_cp,
        "Berechnungsverfahren \"EC 2-1-1, 6.5\" bleibt aus der Trägerkonsole: das Verfahren der "
        "Trägerkonsole, bitte prüfen"_cp,
        "Anzahl = 0 (Spaltzugbewehrung vertikal, Spaltzugbewehrung horizontal, Schrägbewehrung, Verankerung "
        "vertikal, Verankerung horizontal) bleibt aus der Trägerkonsole: die Trägerkonsole hat diese "
        "Bewehrung "
        "nicht, bitte wählen"_cp,
        "Anschlusstyp \"Stütze\" bleibt aus der Trägerkonsole: durch die Trägerkonsole festgelegt, bitte "
        "prüfen"_cp,
        "h = 40.0 cm bleibt aus der Trägerkonsole: die Höhe des Bauteils der Trägerkonsole, bitte prüfen"_cp};
    EXPECT_EQ(back, expected);
}

// The sample as a beam corbel: its beam is b = 40 cm (the column's b) and
// h = 1.2 * h_k = 1.2 * 50 = 60 cm, raised by the rule and named. The row
// "Breite/Höhe" shows b, then h; an h_k deeper than the beam is refused at
// its field, whose range ends at the beam's h.
TEST_F(InputsNamed, ABeamCorbelStaysWithinItsBeam) {
    static int bX = -1, hX = -1;
    After_Build() = [](int) {
        if (Builds() == 1) {
            Choose(&positionModel.corbelExecution, 1);
        } else if (Builds() == 2) {
            bX = Field_Of(&positionModel.memberHeight).first;
            hX = Field_Of(&positionModel.memberWidth).first;
            Type_Into(&positionModel.corbelHeight, 100);
        } else if (Builds() == 3) {
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(positionModel.corbelExecution, 1);
    EXPECT_DOUBLE_EQ(positionModel.memberWidth, 60);
    EXPECT_DOUBLE_EQ(positionModel.corbelHeight, 50);
    ASSERT_GE(bX, 0);
    EXPECT_LT(bX, hX) << "b stands first, as the label says";
    const auto refusals = Messages_Titled("Eingabe abgewiesen");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0]->lines.at(1), "Die Eingabe von h_k ist eine Zahl von 0.1 bis 60 cm.");
}

} // namespace

namespace {

class ForceTableNames : public kvo::dialogtest::PagesRun {};

// A row without a name (as every new row is) shows an empty name of full
// length: a click lands at its start, and the typed name is stored as typed,
// without blanks at its ends.
TEST_F(ForceTableNames, ANewRowsNameIsEmptyAndATypedNameIsStoredTrimmed) {
    static std::size_t shownLength = 99;
    static int fieldLength = -1;
    static int phase = 0;
    phase = 0;
    After_Build() = [](int sheet) {
        if (Builds() == 1) {
            std::snprintf(positionModel.designLoads[2].name, sizeof positionModel.designLoads[2].name, " ");
            host::Script_Sheet_Press(kRegisterIds[1]);
        } else if (sheet == 2 && phase == 0) {
            phase = 1;
            void *r = Get_First_Table_Row(forcePage.forceTables[0]);
            r = Get_Next_Table_Row(forcePage.forceTables[0]);
            auto *row = static_cast<ForceTableRow *>(Get_Next_Table_Row(forcePage.forceTables[0]));
            ASSERT_TRUE(r && row);
            shownLength = std::strlen(row->name);
            const int area = Get_Main_View_Area();
            const ViewArea *a = Get_View_Area(area);
            int ox = 0, oy = 0, sx = 0, sy = 0;
            Get_View_Area_Screen_Origin(area, &ox, &oy);
            Get_View_Area_Scroll_Position(area, &sx, &sy);
            for (const ViewItem *item = a ? a->first : nullptr; item; item = item->next)
                if (item->type == kItemTextField && item->text == row->name) {
                    fieldLength = item->textField.maximumLength;
                    const int x = ox + item->x0 - sx + 4, y = oy + item->y0 - sy - 4;
                    host::Script_Mouse_Move(x, y);
                    host::Script_Click(x, y);
                    host::Script_Short_Edit_Text("  Wind links  ", 0);
                }
        } else if (phase == 1) {
            phase = 2;
            End(false);
        }
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(shownLength, 0u);
    EXPECT_EQ(fieldLength, 40) << "the field takes the 40 characters of a name";
    EXPECT_STREQ(positionModel.designLoads[2].name, "Wind links");
}

// The annex editor button with the shipped annex of the sample active: the
// editor edits own annexes only, and the window says so and how to make one.
TEST_F(DialogMessages, TheAnnexEditorButtonSaysWhyAShippedAnnexIsNotEdited) {
    After_Build() = [](int) {
        if (Builds() != 1) return;
        Toolbar_Click(1); // "nationaler Anhang zum EC"
        // The editor's picture button in the selection sheet's header strip.
        const int x0 = NPIXEL_X / 2 - 145, y0 = NPIXEL_Y / 2 - 144;
        host::Script_Sheet_Press(4);
        host::Script_Click(x0 + 12 + 255, y0 + 35 + 10);
        host::Script_Sheet_Press(2); // OK
        End(false);
    };
    host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    const auto notes = Messages_Titled("Anwendungsdokumente bearbeiten");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->lines.at(0),
              "Das Anwendungsdokument \"Deutschland\" wird mit dem Programm geliefert");
    EXPECT_NE(notes[0]->lines.at(3).find("Deutschland.NAD"), std::string::npos) << "how to make one";
}

} // namespace
