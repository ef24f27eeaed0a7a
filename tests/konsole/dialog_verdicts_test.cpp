// The main dialog as the engineer's check of a design, scripted on the
// recorder through the program's entry and main loop with the real pages:
// what the window says after an export and a preview, the counts it names,
// and the results and verdicts of the report beside the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/cp850.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog_127.h"
#include "kaldo_ec2/konsole/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog_127_pages.h"
#include "kaldo_ec2/konsole/edit_127_lasten.h"
#include "kaldo_ec2/konsole/frame_127.h"

namespace {

namespace host = kvo::host;
using kvo::dialogtest::After_Build;
using kvo::dialogtest::Builds;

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

// The screen point of the number field that edits value, or (-1, -1).
std::pair<int, int> Field_Of(const double *value) {
    const int area = Get_Main_View_Area();
    const ViewArea *a = Get_View_Area(area);
    if (!a) return {-1, -1};
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &sx, &sy);
    for (const ViewItem *item = a->first; item; item = item->next)
        if (item->type == kItemNumberField && item->number == value)
            return {ox + item->x0 - sx + 4, oy + item->y0 - sy - 4};
    return {-1, -1};
}

// A click on the field of value and a number typed, ended without a key.
void Type_Into(const double *value, double typed) {
    const auto [x, y] = Field_Of(value);
    ASSERT_GE(x, 0) << "no field on the page";
    host::Script_Mouse_Move(x, y);
    host::Script_Click(x, y);
    host::Script_Short_Edit_Float(typed, 0);
}

std::vector<const host::RecordedMessage *> Messages_Titled(const std::string &title) {
    std::vector<const host::RecordedMessage *> found;
    for (const auto &m : host::Host_Log().messages)
        if (m.title == title) found.push_back(&m);
    return found;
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
        int unit;
        double typed;
        bool taken;
        double stored; // A_Ed of the first row in N afterwards
    };
    const Case cases[] = {
        {"1 200 000 N", kForceUnitNewton, 1200000, true, 1200000},
        {"10 000 000 N", kForceUnitNewton, 1e7, false, 400000},
        {"1 200 kN", 0, 1200, true, 1200000},
        {"10 000 kN", 0, 10000, false, 400000},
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
                positionModel.forceUnit = current->unit; // the unit choice, shown at the next build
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
