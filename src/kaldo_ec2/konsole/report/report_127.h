// The report driver of the corbel position: one path for the calculation
// pass (no print list: the results of every combination, the envelope,
// fatigue and anchorage in the model) and the print pass (the same, and the
// whole design report written into the open print list in its fixed order),
// with the table of results of the tabular output mode and the literature of
// the design methods. Owns only the heading level of the running report and
// the failure marks of the combinations of the last pass.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kaldo_ec2/konsole/engine/model_127.h"

// The design steps of the later report sections that the driver calls. The
// defaults are the program's own; tests replace single steps to drive the
// failure paths, and a null step is skipped (treated as passed).
struct CorbelReportSteps {
    // Non-zero when the combination failed.
    int (*designCombination)(PositionModel *model, int row, std::FILE *printList, int detailLevel);
    // 0 when the fatigue check failed.
    int (*checkFatigue)(PositionModel *model, std::FILE *printList, int detailLevel);
    void (*computeAnchorage)(PositionModel *model, std::FILE *printList, int detailLevel);
    void (*printReinforcementCheck)(PositionModel *model, std::FILE *printList, int detailLevel);
    // The scale denominator used, 0 when nothing was drawn.
    double (*placeDrawing)(PositionModel *model, double scale, std::FILE *printList, int plotRequested,
                           int drawingMode);
    double (*drawingHeight)(PositionModel *model, double scale, int drawingMode);
};
extern CorbelReportSteps corbelReportSteps;
// The program's own steps back into corbelReportSteps (tests).
void Reset_Corbel_Report_Steps();

// Calculation pass with a null print list (showMessages 1: the data-check
// errors also as message boxes), else the print pass into the open list.
void Run_Corbel_Report(PositionModel *model, std::FILE *printList, int showMessages);

// 0 minimal, 1 standard, 2 detailed from the print settings' result mode;
// the tabular and single-combination modes design at 1.
int Get_Report_Detail_Level(int resultMode);
// The level of the next numbered heading of the running report.
int Get_Report_Heading_Level();
// 1 when the last pass could not design combination row (0-based).
int Is_Combination_Failed(int row);

// gammaCUsed, gammaSUsed, fcd, fyd and ftd of the design, before the first combination.
void Compute_Corbel_Design_Values(PositionModel *model);
// Load corbel at a column with direct transfer, single corbel, fatigue check on.
bool Is_Corbel_Fatigue_Case(const PositionModel *model);

// "Ergebnistabelle": forces and required areas of every design row with the
// governing value of each column underlined and its legend; a row of
// Is_Combination_Failed shows "Fehler" in its area cells.
void Print_Result_Table(const PositionModel *model, std::FILE *printList);
// The literature of the design method (two lines per reference).
void Print_Method_Literature(const PositionModel *model, std::FILE *printList);

// What the last calculation pass found, in the report's words (CP850, its
// mark-up turned into plain text), for the window that shows the design
// beside its input: why the design failed, how an input was taken, and the
// lines of the fatigue section.
struct DesignVerdict {
    int designed = 0;                  // the pass designed at least one combination
    int failed = 0;                    // designFailed after the pass
    std::vector<std::string> failures; // in the order the report gives them
    std::vector<std::string> notes;
    std::vector<std::string> fatigue; // empty when the check does not apply
    int failedRows = 0;               // design rows that failed
};
const DesignVerdict &Last_Design_Verdict();
// A line of the print list as plain text: colours and styles dropped, a
// subscript after "_", the superscript 2 as the sign, tabs and runs of blanks
// as one blank.
std::string Report_Text_Plain(const std::string &markedUp);
// The report's note on a design row whose H_Ed is a compression (H_Ed < 0):
// it is designed with H_Ed = 0, on the safe side. Empty for another row.
std::string Compressive_H_Note(const PositionModel *model, int row);

// Heading level, failure marks and the last verdict back to the start (tests).
void Reset_Corbel_Report_State();
