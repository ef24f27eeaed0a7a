/*
 * Runs the corbel report over one model in two kinds of pass: without a print list it designs the
 * load rows and collects a verdict, with one it designs them again and writes the report.
 * Run_Corbel_Report prepares the results and the failure marks, then both passes go through
 * Run_Design_Loop, Design_Row and Envelope. The engine's steps are reached through the hook table
 * corbelReportSteps. Heading level, failed rows and verdict are shared by the whole module, so two
 * reports must not run at once. The model's resultMode may change during a run and is put back at
 * the end.
 */
#include "kaldo_ec2/konsole/report/report_127.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "kaldo_ec2/konsole/engine/anchorage_127.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/calc_127_envelope.h"
#include "kaldo_ec2/konsole/engine/choice_check_127.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/engine/fatigue_127.h"
#include "kaldo_ec2/konsole/engine/report_lines_127.h"
#include "kaldo_ec2/konsole/model/force_unit_127.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "kaldo_ec2/konsole/report/protocol_127.h"
#include "kaldo_ec2/outcome_127.h"
#include "kaldo_ec2/quantities_127.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2_print.h"
#include "nad/norm_literature.h"
#include "nad/norm_titles.h"
#include "printlist/cells.h"
#include "printlist/graphics/colour_table.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "stahl_ec3/oliprops.h"

namespace {
// The entries are matched by position to the members of CorbelReportSteps, so a new or moved
// member has to be followed here.
const CorbelReportSteps kProgramSteps = {
    Design_Load_Combination,   Check_Corbel_Fatigue, Compute_Anchorage_Lengths,
    Print_Reinforcement_Check, Place_Corbel_Drawing, Get_Corbel_Drawing_Height,
};
} // namespace

// A changeable copy of the program's table. Single entries can be replaced or set to null, and the
// callers in this module test a hook before using it.
CorbelReportSteps corbelReportSteps = kProgramSteps;

namespace {

// An opening heading raises the heading level and needs a matching Close_Node; a plain entry
// leaves the level alone. The back-to-top code is written only when a level is still open at the
// end of the design part.
constexpr int kNodeOpen = 16;
constexpr int kNodeClose = 17;
constexpr int kBackToTop = 20;
constexpr int kPlainEntry = 0;
constexpr double kSpace = 0.3;     // cm before the next paragraph
constexpr double kReserve = 3.0;   // cm kept together with a heading
constexpr int kLongTableRows = 20; // more rows than this ask the viewer for room

// Level of the next heading, 1 when no node is open. Print_Input_Protocol reads it through
// Get_Report_Heading_Level, so its durability heading lands at the right depth.
int headingLevel = 1;
// One mark per design row, sized and cleared by Run_Corbel_Report. The marks outlive the run, so
// that Is_Combination_Failed can answer for the last report.
std::vector<char> failedRows;
// Filled by the calculation pass alone; a print pass leaves the last verdict as it was.
DesignVerdict verdict;
// Failed rows whose reasons the window lists; more are counted.
constexpr int kReasonRowsMax = 10;

// Runs a print step into memory and gives its text lines as plain text; the
// step runs once, whether or not the memory could be had.
template <class Step> std::vector<std::string> Captured_Lines(Step step) {
    // The memory stream allocates this buffer and the function owns it afterwards. If the stream
    // cannot be opened, the step still runs with a null file, because its effect on the model is
    // needed even without the text.
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *memory = open_memstream(&text, &length);
    step(memory);
    std::vector<std::string> lines;
    if (!memory) return lines;
    // The pending paragraph must be flushed into the stream before it is closed, and the buffer
    // and its length may be read only after the close.
    End_Oli_Text(memory);
    std::fclose(memory);
    // The next print list starts its paragraphs afresh.
    Begin_Oli_Paragraph();
    const std::string all(text ? text : "", length);
    std::free(text);
    std::size_t at = 0;
    while (at < all.size()) {
        // The last line may lack a line break; it then runs to the end of the text.
        std::size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(at, end - at);
        at = end + 1;
        // Text lines of paragraphs and tables begin with a blank; the rest are records.
        if (line.empty() || line[0] != ' ') continue;
        // Markup is removed here, so callers search and show plain text. Lines that consist of
        // markup and blanks alone disappear.
        const std::string plain = Report_Text_Plain(line);
        if (!plain.empty()) lines.push_back(plain);
    }
    return lines;
}

// A line that carries a red verdict, an error mark or an engine's message
// (its rows end with " !").
bool Is_Failure_Line(const std::string &plain) {
    // Expects text without markup. A closing "!" counts only in a line of more than two
    // characters: "12.3 !" is a failure, a lone " !" is not.
    return plain.find("!!") != std::string::npos || plain.find("nicht ok") != std::string::npos ||
           plain.find("Fehler") != std::string::npos || (plain.size() > 2 && plain.back() == '!');
}

void Space() { Add_Oli_Space_Before(kSpace); }

// reserve <= 0: nothing kept together.
void Heading(std::FILE *f, int type, double reserve, const char *text) {
    // Open text is ended first and the space is reserved before the heading, which keeps the
    // heading with what follows. The heading is written at the current level and only then is the
    // level raised, so a node's contents sit one level deeper.
    End_Oli_Text(f);
    if (reserve > 0) OLI_reserveSpaceCM(f, reserve);
    Write_Oli_Heading_Bookmark(f, headingLevel, type, "%s", text);
    if (type == kNodeOpen) ++headingLevel;
}

// Counterpart of a Heading with kNodeOpen. One call too many or too few would shift the level of
// the headings after it.
void Close_Node(std::FILE *f) {
    End_Oli_Text(f);
    OLI_setBookmark(f, kNodeClose, nullptr);
    --headingLevel;
}

// "Lk n" and, for a named row, ": " and the name in grey. The name is text
// of the user: it is always an argument, never a format.
std::string Combination_Heading(const PositionModel &m, int row, bool governing) {
    // Rows count from 0 in the code and from 1 on paper, so row 0 named "Wind" is headed "Lk 1:
    // Wind".
    char number[32];
    std::snprintf(number, sizeof number, "Lk %d", row + 1);
    std::string text = number;
    if (governing) text += " (maßgebend bzgl. ▓A╬\\st╬r)"_cp;
    char name[kLoadNameSize + 1];
    // The precision limits how far the name field is read, so a name that fills the field without
    // a terminator does not run into the next member.
    std::snprintf(name, sizeof name, "%.*s", kLoadNameSize - 1, m.designLoads[row].name);
    if (Trim_Blanks(name)) text += std::string(": ") + Get_Grey_Text(name);
    return text;
}

bool Is_Row_Loaded(const PositionModel &m, int row) {
    return Is_Load_Present(m.designLoads[row].verticalForce, m.designLoads[row].horizontalForce) != 0;
}

// Needed for row numbers that come from the print options or the envelope and may not match the
// present load list.
bool Row_Exists(const PositionModel &m, int row) {
    return m.designLoads && row >= 0 && row < m.designLoadCount;
}

// One pass of the report; print list null in the calculation pass.
struct Pass {
    PositionModel *m;
    std::FILE *file;
    int level;     // detail level
    int savedMode; // resultMode as the engineer set it
    // Stays set for the rest of the pass once a row has failed, so that Envelope can restore
    // designFailed.
    bool comboFailed = false;
};

// A result that is not a finite number is no result: every area of the row
// is marked failed (-1), so that it never stands as a number beside "ok".
bool Mark_Non_Finite_Results(LoadCaseResult &r) {
    // One list serves both the test and the overwriting below. A new result value is covered only
    // when it is added here.
    double LoadCaseResult::*const fields[] = {
        &LoadCaseResult::designA,         &LoadCaseResult::designH,
        &LoadCaseResult::reqMainTie,      &LoadCaseResult::reqSuspension,
        &LoadCaseResult::reqInclined,     &LoadCaseResult::reqStirrupsHoriz,
        &LoadCaseResult::reqStirrupsVert, &LoadCaseResult::reqTieAnchorage,
        &LoadCaseResult::reqStirrupsT3,   &LoadCaseResult::reqFieldAnchorage,
        &LoadCaseResult::leverZ3,         &LoadCaseResult::supportStrutAngle,
        &LoadCaseResult::nodeShift,       &LoadCaseResult::bearingPressure,
        &LoadCaseResult::reqTotal};
    bool finite = true;
    for (auto field : fields)
        finite = finite && std::isfinite(r.*field);
    if (finite) return false;
    // One bad value spoils the whole row: if reqInclined is not finite, the required areas and the
    // other listed results all become kFailedMark. The two forces become 0.0 instead, since a mark
    // would read as a load.
    for (auto field : fields)
        r.*field = field == &LoadCaseResult::designA || field == &LoadCaseResult::designH ? 0.0 : kFailedMark;
    return true;
}

// Returns nonzero when the row failed. With a print list the row is designed twice, first silently
// and then with output, and the second run's status is the one that counts. Without a design hook
// the row counts as not failed.
int Design_Row(Pass &p, int row, std::FILE *file, int level) {
    if (!corbelReportSteps.designCombination) return 0;
    // The row is designed silently first: a result that is not finite must not reach the print list.
    int failed = corbelReportSteps.designCombination(p.m, row, nullptr, level);
    // An unsound row is not designed again, neither for print nor for its reasons, because another
    // run would put the values that are not finite back into the results.
    const bool unsound = p.m->results && Mark_Non_Finite_Results(p.m->results[row]);
    if (unsound) {
        failed = 1;
        if (file) Write_Error_Line(file, "Bewehrung nicht ermittelbar");
    } else if (file)
        failed = corbelReportSteps.designCombination(p.m, row, file, level);
    if (failed) {
        p.comboFailed = true;
        failedRows[row] = 1;
    }
    // The calculation pass keeps why the row failed, as its section in the report says it.
    const bool areasFailed = p.m->results && Is_Failed_Load_Case(p.m->results[row]);
    // The test is on the file of the pass, not on the local one, which is also null in print
    // passes that design the rows silently. The counter rises only after the conditions before it
    // hold, so each failed row counts once. With the limit of 10, the eleventh failed row adds the
    // summary line with 1 and the twelfth replaces it with 2.
    if (!p.file && (failed || areasFailed) && ++verdict.failedRows > kReasonRowsMax) {
        // The first rows say why; the others are counted, not designed once more.
        char line[96];
        std::snprintf(line, sizeof line, "weitere Lk mit Fehler bei der Bemessung: %d",
                      verdict.failedRows - kReasonRowsMax);
        if (verdict.failedRows == kReasonRowsMax + 1)
            verdict.failures.push_back(line);
        else
            verdict.failures.back() = line;
    } else if (!p.file && (failed || areasFailed)) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "Lk %d: ", row + 1);
        // The row is designed once more into memory at level 1, and the failure lines of that text
        // become the reasons. A row that yields none still gets a general reason, so a failed row
        // within the limit is always named.
        std::vector<std::string> reasons;
        if (!unsound)
            for (const std::string &line : Captured_Lines(
                     [&](std::FILE *memory) { corbelReportSteps.designCombination(p.m, row, memory, 1); }))
                if (Is_Failure_Line(line)) reasons.push_back(prefix + line);
        if (reasons.empty())
            reasons.push_back(
                prefix + std::string(unsound ? "Bewehrung nicht ermittelbar" : "Fehler bei der Bemessung"));
        verdict.failures.insert(verdict.failures.end(), reasons.begin(), reasons.end());
    }
    return failed;
}

// The envelope clears designFailed; a failed combination of this pass must stay visible.
int Envelope(Pass &p) {
    const int result = Build_Result_Envelope(p.m);
    if (p.comboFailed) p.m->designFailed = 1;
    return result;
}

// false when no design row carries load (nothing designed).
bool Run_Design_Loop(Pass &p) {
    // Row 0 is designed even when it carries no load, provided some row does; later rows are
    // skipped when empty. Compressive_H_Note follows the same rule and must change together with
    // this one.
    PositionModel &m = *p.m;
    if (!m.designLoads || m.designLoadCount < 1 || Count_Loaded_Cases(&m, 0) == 0) return false;
    const int mode = m.printControl.resultMode;
    // Only the modes from minimal to detailed print each row as it is designed. The others design
    // silently here and leave the output to Print_Results_By_Mode.
    std::FILE *file = (mode >= kResultModeMinimal && mode <= kResultModeDetailed) ? p.file : nullptr;
    // The destructor closes the series on every way out of the function, including an exception
    // from a design step.
    struct Series {
        Series() { Begin_Combination_Series(); }
        ~Series() { End_Combination_Series(); }
    } series;
    for (int row = 0; row < m.designLoadCount; ++row) {
        if (row > 0 && !Is_Row_Loaded(m, row)) continue;
        if (file) Heading(file, kNodeOpen, 0, Combination_Heading(m, row, false).c_str());
        if (Design_Row(p, row, file, p.level)) {
            m.designFailed = 1;
            if (file) {
                Space();
                Write_Error_Line(file, "Fehler bei der Bemessung");
            }
        }
        if (file) Close_Node(file);
    }
    // The envelope needs the results of the whole loop, so it is built after the last row and not
    // row by row.
    Envelope(p);
    return true;
}

// A combination printed after the silent design of the rows (modes 3 to 5).
void Print_Single_Combination(Pass &p, int row) {
    PositionModel &m = *p.m;
    std::FILE *f = p.file;
    Heading(f, kNodeOpen, kReserve, Combination_Heading(m, row, m.printControl.detailSelector > 0).c_str());
    Space();
    // A row shown beside the table is printed at level 1, a row printed on its own at level 2. The
    // model's resultMode is overwritten with that level, and the callers restore it from
    // savedMode.
    const int rowLevel = p.savedMode == kResultModeTabular ? 1 : 2;
    m.printControl.resultMode = rowLevel;
    Design_Row(p, row, f, rowLevel);
    Close_Node(f);
    // Design_Row has written the results of this row again, so the envelope is rebuilt from the
    // current rows.
    Envelope(p);
}

// Works on savedMode, because resultMode may change while a row is printed. A positive selector
// asks for the governing row, a negative one names a row counted from 1, and 0 adds none: -3 leads
// to index 2, headed "Lk 3".
void Print_Results_By_Mode(Pass &p) {
    const PositionModel &m = *p.m;
    const int selector = m.printControl.detailSelector;
    switch (p.savedMode) {
    case kResultModeTabular:
        Print_Result_Table(p.m, p.file);
        if (selector > 0 && m.governingCase >= 1)
            Print_Single_Combination(p, m.governingCase - 1);
        else if (selector < 0 && Row_Exists(m, -selector - 1))
            Print_Single_Combination(p, -selector - 1);
        break;
    case kResultModeGoverning:
        if (m.governingCase >= 1 && Row_Exists(m, m.governingCase - 1))
            Print_Single_Combination(p, m.governingCase - 1);
        break;
    case kResultModeOneCombination:
        if (selector < 0 && Row_Exists(m, -selector - 1)) Print_Single_Combination(p, -selector - 1);
        break;
    // The remaining modes have already printed their rows in the design loop.
    default:
        break;
    }
}

void Print_Final_Result(Pass &p) {
    Heading(p.file, kPlainEntry, kReserve, "Endergebnis");
    Space();
    // After a failure the areas are not printed as numbers. Otherwise the row argument -1 asks for
    // the maximum over the rows instead of a single one.
    if (p.m->designFailed)
        Write_Error_Line(p.file, "Bewehrung nicht ermittelbar");
    else
        Print_Required_Reinforcement(p.m, -1, p.file, "maximale Bewehrung", 1);
}

// true when the fatigue check passed. A failed check fails the design,
// whatever the step itself marked, so that the report cannot close as a
// success.
bool Run_Fatigue_Check(PositionModel &m, std::FILE *printList, int level) {
    // The stress range lies between fatigue combinations: with fewer than two the asked check cannot pass.
    if (!m.fatigueLoads || m.fatigueLoadCount < 2) {
        // The failure is recorded in the model with or without a print list, so both passes reach
        // the same outcome.
        if (printList)
            Write_Error_Line(printList, "Ermüdungsnachweis: weniger als zwei Lastkombinationen (GZG)"_cp);
        m.designFailed = 1;
        return false;
    }
    // A missing hook counts as a passed step; the permitted stress range below is still tested on
    // its own.
    const bool stepPassed =
        !corbelReportSteps.checkFatigue || corbelReportSteps.checkFatigue(&m, printList, level) != 0;
    // No stress range of the steel is permitted: the check cannot pass, whatever the step found.
    const bool rangePermitted = m.fatigueStressDifference > 0;
    if (!rangePermitted && printList)
        Write_Error_Line(printList, "Ermüdungsnachweis: zulässige Spannungsschwingbreite ú╠╬\\s╬r ¾ 0"_cp);
    // Both conditions must hold. A permitted range that is not a number also fails, since the
    // comparison with 0 is then false.
    if (stepPassed && rangePermitted) return true;
    m.designFailed = 1;
    return false;
}

// true when the fatigue check passed (the final result follows).
bool Print_Fatigue_Section(Pass &p) {
    std::FILE *f = p.file;
    // This heading is a plain entry and opens no node. The Close_Node after the check closes the
    // "Bemessung" node that Run_Print_Pass opened, which keeps the fatigue section inside it.
    Heading(f, kPlainEntry, 0, "Ermüdungsnachweis╬r (EC 2-1-1, 6.8.6 + 6.8.7(2))"_cp);
    if (p.level > 0) {
        if (p.m->designFailed)
            Write_Error_Line(f, "aus Konsolbemessung: Bewehrung nicht ermittelbar");
        else
            Print_Required_Reinforcement(p.m, -1, f, "aus Konsolbemessung: maximale Bewehrung", 1);
    }
    const bool passed = Run_Fatigue_Check(*p.m, f, p.level);
    Close_Node(f);
    return passed;
}

const char *Bond_Condition_Text(int bondCondition) {
    switch (bondCondition) {
    case 0:
        return "berechnen";
    case 1:
        return "immer gut";
    default:
        return "immer mäßig"_cp;
    }
}

// With a null file the lengths are computed without any output.
void Compute_Anchorage(PositionModel *m, std::FILE *f, int level) {
    if (corbelReportSteps.computeAnchorage) corbelReportSteps.computeAnchorage(m, f, level);
}

void Print_Chosen_Reinforcement(Pass &p) {
    PositionModel &m = *p.m;
    const PrintControlOptions &pc = m.printControl;
    std::FILE *f = p.file;
    // The anchorage lengths are computed silently before the drawing is measured and placed; the
    // calls further down repeat the computation to print it.
    Compute_Anchorage(&m, nullptr, 0);
    End_Oli_Text(f);
    const double scale = pc.printGraphic ? pc.drawingScale : 0.0;
    double reserve = kReserve;
    // The height of the drawing is added so that heading and drawing stay together: a drawing of 8
    // cm reserves 11 cm.
    if (pc.printSketches && corbelReportSteps.drawingHeight)
        reserve += corbelReportSteps.drawingHeight(&m, scale, 1);
    OLI_reserveSpaceCM(f, reserve);
    Write_Oli_Heading_Bookmark(f, headingLevel, kPlainEntry, "%s", "Gewählte Bewehrung"_cp);
    // The heading above is a plain entry that does not touch the level, so it is raised by hand
    // here and lowered by hand after the check.
    ++headingLevel;
    Space();
    if (pc.printSketches && corbelReportSteps.placeDrawing) {
        corbelReportSteps.placeDrawing(&m, scale, f, 1, 1);
        OLI_setYPositionCM(f, 4, 0);
        OLI_setYPositionCM(f, 1, -0.5);
    }
    if (Is_Single_Corbel(m) && m.reinforcement.computeAnchorage)
        Write_Oli_Text(f, "%sBerechnung der erforderlichen Verankerungslängen: Verbundbedingungen %s\n"_cp,
                       reportLinePrefix, Bond_Condition_Text(m.reinforcement.bondCondition));
    // Level 0 runs the anchorage and the check without the subheading in between; level 1 and
    // above print it.
    if (p.level <= 1) {
        Compute_Anchorage(&m, f, p.level);
        if (p.level == 1) Write_Oli_Text(f, "%s", "╬HNachweis der Bewehrung\n"_cp);
    } else {
        if (pc.printIntermediateResults) Space();
        Compute_Anchorage(&m, f, 2);
        if (pc.printIntermediateResults) Space();
        Write_Oli_Text(f, "%s", "╬HNachweis der Bewehrung\n"_cp);
    }
    if (corbelReportSteps.printReinforcementCheck) corbelReportSteps.printReinforcementCheck(&m, f, p.level);
    --headingLevel;
    // When nodes were opened and closed in pairs, the level is back at 1 here and no bookmark is
    // written.
    if (headingLevel != 1) {
        End_Oli_Text(f);
        OLI_setBookmark(f, kBackToTop, nullptr);
    }
    headingLevel = 1;
}

void Print_Closing_Status(const PositionModel &m, std::FILE *f) {
    Space();
    // Any one of the three flags turns the status to failed, and each raised flag adds a line
    // naming the section to look at. The flags must be final by now, so the design, the durability
    // check and the check of the chosen bars come first.
    if (m.choiceError || m.designFailed || m.durabilityError) {
        Write_Oli_Text(f, "%s╬B%s\n"_cp, reportLinePrefix, Get_Design_Failed_Text());
        if (m.durabilityError) Write_Oli_Text(f, "%ss. Dauerhaftigkeit und Betondeckung\n", reportLinePrefix);
        if (m.designFailed)
            Write_Oli_Text(f, "%ss. Ermittlung der erforderlichen Bewehrung\n", reportLinePrefix);
        if (m.choiceError) Write_Oli_Text(f, "%ss. gewählte Bewehrung\n"_cp, reportLinePrefix);
    } else {
        Write_Oli_Text(f, "%s╬B%s\n"_cp, reportLinePrefix, Get_Design_Ok_Text());
    }
}

void Print_Literature_Group(std::FILE *f, unsigned code) {
    const char *lines[16] = {};
    // There is room for 16 lines. The loop stops there whatever count is returned, and it skips
    // empty slots.
    const int n = Get_Norm_Literature(code, lines);
    for (int i = 0; i < n && i < 16; ++i)
        if (lines[i]) Write_Oli_Text(f, "%s%s\n", reportLinePrefix, lines[i]);
    if (n > 0) Space();
}

void Print_Regulations(const PositionModel &m, std::FILE *f) {
    Heading(f, kPlainEntry, kReserve, "Vorschriften");
    Space();
    Print_Literature_Group(f, 11); // EN 1990
    Print_Literature_Group(f, 4);  // EN 1992-1-1
    Print_Method_Literature(&m, f);
    Space();
}

void Print_Title(const PositionModel &m, std::FILE *f) {
    Write_Oli_Text(f, "%sBemessung einer %skonsole", reportLinePrefix,
                   Is_Support_Corbel(m) ? "Auflager" : "Last");
    // The title names the parameters the design used: without the annex, those of the standard.
    Write_Oli_Text(f, "  ╬S%s, NA: %s"_cp, Get_Norm_Title(static_cast<unsigned>(m.normCode), 1, 1),
                   Get_Active_Annex_Loaded() ? Get_Active_Annex_Display_Name() : "EC-Standardparameter");
    Write_Oli_Text(f, "\n");
    Space();
    // The values of the standard stand in for an annex that could not be read.
    if (!Get_Active_Annex_Loaded()) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Das NAD %s konnte nicht geladen werden, es wird mit den "
                      "EC-Standardparametern gerechnet",
                      Get_Active_Annex_Name());
        Write_Error_Line(f, text);
        Space();
    }
}

void Run_Calculation_Pass(Pass &p, int showMessages) {
    PositionModel &m = *p.m;
    // Cleared first, so that nothing of an earlier run survives an early return.
    verdict = DesignVerdict{};
    // The first check is silent and only decides. The second runs on failure, at the report's
    // level and with the caller's choice about messages, before its error lines are collected.
    if (Check_Position_Data(&m, nullptr, 0, 0)) {
        Check_Position_Data(&m, nullptr, p.level, showMessages);
        m.designFailed = 1;
        verdict.failed = 1;
        verdict.failures.push_back("Fehler in den Eingabedaten");
        for (const std::string &line : Last_Data_Check_Errors())
            verdict.failures.push_back("Datencheck: " + Report_Text_Plain(line));
        return;
    }
    // The rows are designed with these strengths and factors, so they must be set before the loop.
    Compute_Corbel_Design_Values(&m);
    const bool loaded = Run_Design_Loop(p);
    m.printControl.resultMode = p.savedMode;
    if (loaded) {
        verdict.designed = 1;
        // Counts only rows that yield a note. With 13 such rows, ten notes are listed and one more
        // line says that 3 others exist.
        int compressed = 0;
        for (int row = 0; row < m.designLoadCount; ++row)
            if (std::string note = Compressive_H_Note(&m, row);
                !note.empty() && ++compressed <= kReasonRowsMax)
                verdict.notes.push_back(Report_Text_Plain(note));
        if (compressed > kReasonRowsMax)
            verdict.notes.push_back("weitere Lk mit H_Ed < 0 (nicht angesetzt): " +
                                    std::to_string(compressed - kReasonRowsMax));
        // Without an envelope there is nothing to check for fatigue. The text is kept whole in the
        // verdict, and its failure lines are copied to the failures as well.
        if (Envelope(p) && Is_Corbel_Fatigue_Case(&m)) {
            // The fatigue section as the report writes it at the standard level.
            verdict.fatigue = Captured_Lines([&](std::FILE *memory) {
                // The stream may be null when memory ran out. Printing is then skipped, but the
                // check below still runs and marks the design.
                if (memory && m.designFailed)
                    Write_Error_Line(memory, "aus Konsolbemessung: Bewehrung nicht ermittelbar");
                else if (memory)
                    Print_Required_Reinforcement(&m, -1, memory, "aus Konsolbemessung: maximale Bewehrung",
                                                 1);
                Run_Fatigue_Check(m, memory, 1);
            });
            // A failure line that does not already start with the word "Ermüdungsnachweis" gets it
            // as a prefix, so that it can be told from the messages of the rows.
            for (const std::string &line : verdict.fatigue)
                if (Is_Failure_Line(line))
                    verdict.failures.push_back(
                        line.rfind("Ermüdungsnachweis"_cp, 0) == 0 ? line : "Ermüdungsnachweis: "_cp + line);
        }
    } else {
        verdict.notes.push_back(
            Report_Text_Plain("keine Belastung vorhanden  ê  Nachweis wird nicht geführt"_cp));
    }
    // Read only after the fatigue check, which may still fail the design. The line after it makes
    // sure that a failed verdict carries at least one reason.
    verdict.failed = m.designFailed;
    if (m.designFailed && verdict.failures.empty()) verdict.failures.push_back("Bewehrung nicht ermittelbar");
    if (m.reinforcementChoiceOn) Compute_Anchorage(&m, nullptr, 0);
}

void Run_Print_Pass(Pass &p, int showMessages) {
    PositionModel &m = *p.m;
    const PrintControlOptions &pc = m.printControl;
    std::FILE *f = p.file;
    headingLevel = 1;
    OLI_setFlags(f, kOliFlagsText);
    Init_Plot_Colour_Table();
    Print_Title(m, f);
    Print_Preliminary_Remarks(f, pc.preliminaryRemarks);

    // Checked silently at the start because the input protocol comes before the section that
    // prints the errors, and it needs to know whether design values can be computed.
    const int checkFailed = Check_Position_Data(&m, nullptr, 0, 0);
    // The protocol prints the design strengths the combinations will use.
    if (!checkFailed) Compute_Corbel_Design_Values(&m);
    // A value that is not a number can be neither printed nor drawn: the data check names it.
    if ((pc.printInputParameters || pc.printGraphic) && !Has_Unsound_Input_Values(&m)) {
        Heading(f, kNodeOpen, kReserve, "Eingabeprotokoll");
        Space();
        Print_Input_Protocol(&m, f, p.level);
        Close_Node(f);
    }

    // Asks for the closing status when the path reached a final result or a data error. A run
    // without load leaves it false and closes without a verdict, unless the design is marked as
    // failed.
    bool statusDue = false;
    if (checkFailed) {
        Heading(f, kPlainEntry, kReserve, "Datencheck");
        Space();
        Check_Position_Data(&m, f, p.level, showMessages);
        Space();
        Write_Error_Line(f, "Fehler in den Eingabedaten");
        Space();
        m.designFailed = 1;
        statusDue = true;
    } else {
        // The first call prints nothing and returns the number of notes, so the heading appears
        // only when there are some and takes the right singular or plural.
        const int notes = Print_General_Notes(&m, nullptr);
        if (notes > 0) {
            Heading(f, kPlainEntry, kReserve, notes == 1 ? "Hinweis" : "Hinweise");
            Space();
            Print_General_Notes(&m, f);
        }
        Heading(f, kNodeOpen, 0, "Bemessung");
        Space();
        if (!Run_Design_Loop(p)) {
            Write_Oli_Text(f, "%skeine Belastung vorhanden  ê  Nachweis wird nicht geführt %s\n"_cp,
                           reportLinePrefix, Get_Warning_Mark());
            Space();
            m.printControl.resultMode = p.savedMode;
            Close_Node(f);
        } else {
            Print_Results_By_Mode(p);
            m.printControl.resultMode = p.savedMode;
            // Printing a single row may have rebuilt results, so the envelope is built once more
            // before its maximum is used. Without one, the node is closed and the final result is
            // left out.
            if (!Envelope(p)) {
                Close_Node(f);
            } else if (Is_Corbel_Fatigue_Case(&m)) {
                // No Close_Node here, because Print_Fatigue_Section has already closed the
                // "Bemessung" node. When the check fails, the final result is skipped and
                // designFailed brings the closing status.
                if (Print_Fatigue_Section(p)) {
                    Print_Final_Result(p);
                    statusDue = true;
                }
            } else {
                Close_Node(f);
                Print_Final_Result(p);
                statusDue = true;
            }
        }
        // The chosen bars are also checked when no row carries load; only a data error leaves them
        // out.
        if (m.reinforcementChoiceOn) {
            Print_Chosen_Reinforcement(p);
        } else if (headingLevel != 1) {
            End_Oli_Text(f);
            OLI_setBookmark(f, kBackToTop, nullptr);
            headingLevel = 1;
        }
    }
    // A design that failed anywhere (a combination, the envelope, the
    // fatigue check) always ends with the failed status, also where the
    // final result was left out.
    if (statusDue || m.designFailed) Print_Closing_Status(m, f);

    if (pc.printAnnexParameters) {
        Heading(f, kPlainEntry, kReserve, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        Print_EC2_Annex_Table(f);
    }
    if (pc.printRegulations) Print_Regulations(m, f);
    // The last paragraph is flushed and the paragraph state is reset, so the next print list does
    // not start in the middle of this one.
    End_Oli_Text(f);
    Begin_Oli_Paragraph();
}

// One column of the result table. Header texts have a fixed visible width, 10 characters for a
// force and 8 for an area once the markup is taken off; the column positions in Print_Result_Table
// rely on these widths.
struct TableColumn {
    const char *header;
    const char *symbol; // in the legend
    int group;          // 0 forces, 1 ties, 2 anchorage, 3 stirrups, 4 total
    double reference;   // the governing value, underlined
    double LoadCaseResult::*field;
    bool force;
    Quantity quantity; // the cell's decimals
    bool shown = false;
};

} // namespace

void Reset_Corbel_Report_Steps() { corbelReportSteps = kProgramSteps; }

// Refers to the module's own object, whose contents change with the next calculation pass or
// reset. A caller that needs the verdict longer has to copy it.
const DesignVerdict &Last_Design_Verdict() { return verdict; }

// Turns print list markup into plain text. Marks for font and style are dropped, a subscript
// becomes an underscore, and blanks are tidied at the end: "H╬\\Ed╬r" gives "H_Ed".
std::string Report_Text_Plain(const std::string &markedUp) {
    std::string plain;
    const std::size_t n = markedUp.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, because plain char may be signed and the codes above 0x7F would
        // then never match.
        const unsigned char c = static_cast<unsigned char>(markedUp[i]);
        if (c == '\t') {
            plain += ' ';
            continue;
        }
        // The print font's arrow, which the dialog font does not have.
        if (c == 0x88) {
            plain += "->";
            continue;
        }
        // Byte 0xCE opens a mark and the next byte tells its kind. As the last byte of the text it
        // has no kind and is copied like any other character.
        if (c != 0xCE || i + 1 >= n) {
            plain += markedUp[i];
            continue;
        }
        const char code = markedUp[++i];
        if (code == '{') {
            // A colour: up to its closing brace.
            while (i + 1 < n && markedUp[i] != '}')
                ++i;
        } else if (code == '\\') {
            plain += '_';
        } else if (code == '/') {
            // A raised text up to the mark's end: the square as its sign.
            std::string raised;
            while (i + 1 < n && !(static_cast<unsigned char>(markedUp[i + 1]) == 0xCE && i + 2 < n &&
                                  markedUp[i + 2] == 'r'))
                raised += markedUp[++i];
            // The loop stops just before the closing mark, and this step jumps over its two bytes.
            // In "cm╬/2╬r" the raised text is "2", which gives "cm²"; any other raised text is
            // kept as it is.
            if (i + 2 < n) i += 2;
            plain += raised == "2" ? "²"_cp : raised;
        } else if (code == 't') {
            plain += ' ';
        }
    }
    // Runs of blanks as one, none at the ends.
    std::string out;
    // A blank is taken only after a character that is not one, which removes leading blanks and
    // shortens runs; the loop below removes one left at the end.
    for (char ch : plain)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string Compressive_H_Note(const PositionModel *model, int row) {
    if (!model || !model->designLoads || row < 0 || row >= model->designLoadCount) return {};
    const LoadEntry &load = model->designLoads[row];
    // Only a row that is designed: the first, and every other that carries load.
    if (row > 0 && !Is_Load_Present(load.verticalForce, load.horizontalForce)) return {};
    // The limit applies to the stored force, before conversion to the unit shown. A value of -1.0
    // gives no note, -1.5 does, and a value that is not a number gives none.
    if (!(load.horizontalForce < -1.0)) return {};
    const ForceUnit unit = Get_Table_Force_Unit(model->forceUnit);
    char text[200];
    std::snprintf(
        text, sizeof text,
        "Lk %d: H╬\\Ed╬r = %s %s ist eine Druckkraft und wird nicht angesetzt "_cp
        "(H╬\\Ed╬r = 0, auf der sicheren Seite)"_cp,
        row + 1,
        Value_Text(Quantity::HorizontalForce, load.horizontalForce * Force_Unit_Factor(unit)).c_str(),
        Force_Unit_Name(unit));
    // The text still carries markup for the subscripts; the calculation pass strips it with
    // Report_Text_Plain.
    return text;
}

// Result modes up to detailed serve directly as the detail level. The tabular, governing and
// single-combination modes are not levels themselves and run at level 1.
int Get_Report_Detail_Level(int resultMode) {
    return (resultMode == kResultModeTabular || resultMode == kResultModeGoverning ||
            resultMode == kResultModeOneCombination)
               ? 1
               : resultMode;
}

int Get_Report_Heading_Level() { return headingLevel; }

// Takes a row counted from 0. A row outside the last report, or any row before the first one,
// counts as not failed.
int Is_Combination_Failed(int row) {
    return row >= 0 && row < static_cast<int>(failedRows.size()) && failedRows[row] ? 1 : 0;
}

bool Is_Corbel_Fatigue_Case(const PositionModel *model) {
    return model && Is_Fatigue_Configuration(*model) && model->fatigueCheck;
}

namespace {
// f_cd = alpha_cc f_ck / gamma_c, EN 1992-1-1, Eq. (3.15); 0 without a factor.
double Design_Strength(double alpha, double characteristic, double gamma) {
    // Used for concrete and steel: 0.85 times 30 over 1.5 gives 17.0, and 1.0 times 500 over 1.15
    // gives 434.8.
    return gamma <= 0.001 ? 0.0 : alpha * characteristic / gamma;
}
} // namespace

void Compute_Corbel_Design_Values(PositionModel *model) {
    if (!model) return;
    PositionModel &m = *model;
    const SafetyFactorSet &sf = m.safetyFactors;
    const AnnexRecordEC2 *annex = Get_Active_EC2_Annex();
    // EN 1992-2, 3.1.6(101)P for bridges; EN 1992-1-1, 11.3.5(1) for lightweight concrete.
    const double alpha = m.normCode == kNormBridges ? annex->alphaCcBridge
                         : m.lightweightConcrete    ? annex->alphaLcc
                                                    : annex->alphaCc;
    if (Is_Corbel_Fatigue_Case(&m)) {
        // The tie of a corbel under cyclic load is designed with the fatigue factors.
        m.gammaCUsed = sf.gammaCFat;
        m.gammaSUsed = sf.gammaSFat;
        m.fcd = Design_Strength(alpha, m.fck, sf.gammaCFat);
        // In the fatigue case only the two factors in use and the concrete strength are set here.
        return;
    }
    m.gammaCUsed = sf.gammaC;
    m.gammaSUsed = sf.gammaS;
    m.fcd = Design_Strength(alpha, m.fck, sf.gammaC);
    // Both steel entries of the model are converted with the same factor.
    for (int s = 0; s < 2; ++s) {
        m.fyd[s] = Design_Strength(1.0, m.fyk[s], sf.gammaS);
        m.ftd[s] = Design_Strength(1.0, m.ftk[s], sf.gammaS);
    }
}

void Run_Corbel_Report(PositionModel *model, std::FILE *printList, int showMessages) {
    if (!model) return;
    // The engineer's resultMode is stored in the pass as well as turned into a detail level, since
    // the model's own field may be overwritten while rows are printed.
    Pass p{model, printList, Get_Report_Detail_Level(model->printControl.resultMode),
           model->printControl.resultMode};
    // Results and failure marks must match the current number of rows before a pass starts,
    // because Design_Row indexes both by row. A negative count is treated as no rows.
    Alloc_Load_Case_Results(model);
    failedRows.assign(static_cast<std::size_t>(model->designLoadCount > 0 ? model->designLoadCount : 0), 0);
    if (printList)
        Run_Print_Pass(p, showMessages);
    else
        Run_Calculation_Pass(p, showMessages);
    // Restored for both passes, so the caller finds the engineer's setting whatever path the run
    // took.
    model->printControl.resultMode = p.savedMode;
}

void Print_Result_Table(const PositionModel *model, std::FILE *f) {
    if (!model || !f) return;
    const PositionModel &m = *model;
    End_Oli_Text(f);
    OLI_reserveSpaceCM(f, kReserve);
    Write_Oli_Heading_Bookmark(f, headingLevel, kPlainEntry, "%s", "Ergebnistabelle");
    OLI_setYPositionCM(f, 1, 0.3);

    const PrintedForceUnit forces = Get_Printed_Force_Unit(m.forceUnit);
    char unit[8];
    // Brings the unit's name to five characters, a blank and the name padded to four, to fit the
    // unit row of the force columns.
    std::snprintf(unit, sizeof unit, " %-4s", forces.name);
    const double factor = forces.factor;
    if (!m.results || m.designLoadCount < 1) return;

    using Q = Quantity;
    // The total has to stay last, because kTotal is its index and the loops over the other columns
    // stop before it. The order here is also the order on paper.
    TableColumn columns[] = {
        {"      A╬\\Ed╬r "_cp, "A╬\\Ed╬r"_cp, 0, 0.0, &LoadCaseResult::designA, true, Q::DesignVerticalForce},
        {"      H╬\\Ed╬r "_cp, "H╬\\Ed╬r"_cp, 0, 0.0, &LoadCaseResult::designH, true,
         Q::DesignHorizontalForce},
        {"   A╬\\s,h╬r "_cp, "A╬\\s,h╬r"_cp, 1, m.envMainTie, &LoadCaseResult::reqMainTie, false,
         Q::RequiredTieArea},
        {"   A╬\\s,v╬r "_cp, "A╬\\s,v╬r"_cp, 1, m.envSuspension, &LoadCaseResult::reqSuspension, false,
         Q::RequiredSuspensionArea},
        {"   A╬\\s,s╬r "_cp, "A╬\\s,s╬r"_cp, 1, m.envInclined, &LoadCaseResult::reqInclined, false,
         Q::RequiredInclinedArea},
        {"   A╬\\s,h1╬r"_cp, "A╬\\s,h1╬r"_cp, 2, m.envFieldAnchorage, &LoadCaseResult::reqFieldAnchorage,
         false, Q::RequiredFieldAnchorageArea},
        {"   A╬\\s,v1╬r"_cp, "A╬\\s,v1╬r"_cp, 2, m.envTieAnchorage, &LoadCaseResult::reqTieAnchorage, false,
         Q::RequiredAnchorageArea},
        {"   A╬\\sb,v╬r"_cp, "A╬\\sb,v╬r"_cp, 3, m.envStirrupsVert, &LoadCaseResult::reqStirrupsVert, false,
         Q::RequiredStirrupAreaVertical},
        {"   A╬\\sb,h╬r"_cp, "A╬\\sb,h╬r"_cp, 3, m.envStirrupsHoriz, &LoadCaseResult::reqStirrupsHoriz, false,
         Q::RequiredStirrupAreaHorizontal},
        {"   ▓A╬\\st╬r "_cp, "▓A╬\\st╬r"_cp, 4, m.envTotal, &LoadCaseResult::reqTotal, false,
         Q::RequiredTotalArea},
    };
    constexpr int kTotal = 9;
    bool anyFailed = false;
    for (int row = 0; row < m.designLoadCount; ++row) {
        if (Is_Combination_Failed(row)) anyFailed = true;
        for (TableColumn &c : columns) {
            const double value = m.results[row].*c.field * (c.force ? factor : 1.0);
            // A column appears when at least one row has more than 0.01 in it, forces being
            // measured in the printed unit. The absolute value lets negative forces and the
            // failure mark -1 count too.
            if (std::fabs(value) > 0.01) c.shown = true;
        }
    }
    // A failed row must show its failure in at least one cell.
    if (anyFailed) columns[kTotal].shown = true;
    // Without any force the table has nothing to relate the areas to and is left out.
    if (!columns[0].shown && !columns[1].shown) return;

    int forceCount = 0, areaCount = 0;
    for (int i = 0; i < kTotal; ++i)
        if (columns[i].shown) ++(columns[i].force ? forceCount : areaCount);
    // Right edges of the three column blocks, from the widths of the header texts. Two forces,
    // five areas and the total give 24.5, 64.5 and 72.5.
    const double a = 10.0 * forceCount + 4.5;
    const double b = a + 8.0 * areaCount;
    const double c = b + 8.0 * (columns[kTotal].shown ? 1 : 0);

    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsTable);
    Write_Oli_Text(f, "%s╬H%s%s\n"_cp, reportLinePrefix, "Bemessungsgrößen und "_cp,
                   "erforderliche Bewehrung");
    End_Oli_Text(f);

    Write_Oli_Table_Head(f, "0 0 0\n1 1 -1 -1 5");
    if (m.designLoadCount > kLongTableRows) Oli_Print(f, " 0 0 0 0 0 0 0 %d", 2);
    Oli_Print(f, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", a, b, c);
    Oli_Print(f, "%s", " Lk  ");
    for (const TableColumn &col : columns)
        if (col.shown) Oli_Print(f, "%s", col.header);
    Oli_Print(f, "%s", "\n     ");
    for (const TableColumn &col : columns)
        if (col.shown) {
            if (col.force)
                Oli_Print(f, "     %5s", unit);
            else
                Oli_Print(f, "    %s ", Unit_Of(col.quantity));
        }
    Oli_Print(f, "%s", "\n");
    for (int row = 0; row < m.designLoadCount; ++row) {
        // The row number fills five characters like the head text " Lk  ", so the first value
        // column lines up.
        Oli_Print(f, " %-4d", row + 1);
        const bool failed = Is_Combination_Failed(row) != 0;
        for (const TableColumn &col : columns) {
            if (!col.shown) continue;
            const double value = m.results[row].*col.field;
            if (col.force)
                Oli_Print(f, " %s", Value_Text(col.quantity, value * factor, 9).c_str());
            else
                Write_Oli_Value_Cell(f, col.reference,
                                     Marked_Value(failed ? Outcome::Failed : Outcome::Holds, value),
                                     Decimals_Of(col.quantity));
        }
        Oli_Print(f, "%s", "\n");
    }
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    // Back to text mode before the legend, which is an ordinary paragraph and not part of the
    // table.
    OLI_setFlags(f, kOliFlagsText);
    Set_Oli_Paragraph_Type(3);
    Write_Oli_Text(f, "%s", reportLinePrefix);

    // Indexed by the group number of the columns, 0 to 3. Group 4, the total, has its own line
    // after the loop.
    static const char *const groupTexts[] = {": Bemessungsgrößen"_cp, ": Zugbewehrung", ": Verankerung",
                                             ": Spaltzugbewehrung"};
    bool firstGroup = true;
    for (int g = 0; g < 4; ++g) {
        std::string text;
        for (int i = 0; i < kTotal; ++i) {
            if (columns[i].group != g || !columns[i].shown) continue;
            if (!text.empty()) text += ", ";
            text += columns[i].symbol;
        }
        // A group without a shown column gets no entry, so the comma depends on the first group
        // actually printed and not on g being 0.
        if (text.empty()) continue;
        text = (firstGroup ? "" : ", ") + text + groupTexts[g];
        firstGroup = false;
        Write_Oli_List_Separator(f, 0, 2, text.c_str());
    }
    if (columns[kTotal].shown) Write_Oli_List_Separator(f, 1, 2, "▓A╬\\st╬r: Summe der Zugbewehrung"_cp);
    Write_Oli_Text(f, "\n");
    Set_Oli_Paragraph_Type(4);
}

void Print_Method_Literature(const PositionModel *model, std::FILE *f) {
    if (!model || !f) return;
    const PositionModel &m = *model;
    auto reference = [f](const char *title, const char *publication) {
        Write_Oli_Text(f, "%s%s\n", reportLinePrefix, title);
        Write_Oli_Text(f, "%s  %s\n", reportLinePrefix, publication);
    };
    // An unknown method prints no literature.
    const DesignMethodRow *method = Find_Design_Method(m.designMethod);
    if (!method) return;
    // The additional reference applies only to support corbels and corbels at a beam, and it comes
    // before the method's general ones.
    if (method->supportReference.title && Is_Support_Or_At_Beam(m)) {
        reference(method->supportReference.title, method->supportReference.publication);
        Space();
    }
    // Unused places in the list have a null title and are skipped.
    for (const Reference &r : method->references)
        if (r.title) reference(r.title, r.publication);
}

// Resets the module's state but not the hooks; Reset_Corbel_Report_Steps does that.
void Reset_Corbel_Report_State() {
    headingLevel = 1;
    // Released, not only emptied: a new start holds nothing of the last one.
    failedRows = std::vector<char>();
    verdict = DesignVerdict{};
}
