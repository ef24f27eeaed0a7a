// The main dialog as the engineer's check of a design, scripted on the
// recorder through the program's entry and main loop with the real pages:
// what the window says after an export and a preview, the counts it names,
// and the results and verdicts of the report beside the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "dialog_fixture.h"
#include "host/cp850.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog_127.h"
#include "kaldo_ec2/konsole/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog_127_pages.h"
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

} // namespace
