// The design-force tables of the input dialog, the part that needs no
// dialog: the row record, rows from and back into the two load lists of the
// model in the table's unit, the import of forces from another component
// (merged into the table's empty rows) and from an ASCII file (appended),
// and the position's import log. The table editor of the page holds the
// rows; this module only ever works on a copy of them.
#pragma once

#include <cstdio>
#include <ctime>
#include <vector>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/model/force_unit_127.h"

inline constexpr int kForceRowNameSize = 41; // 40 characters
inline constexpr int kForceTableMaxRows = 10000;
inline constexpr int kForceImportValues = 2; // H and A of a combination
// Arguments of the host's force-set selection for the corbel (the tool's own meaning).
inline constexpr int kForceSelectionArguments[4] = {10000, 4101, 1, 12};

// One row of either table (fixed size: the table editor copies it).
struct ForceTableRow {
    char name[kForceRowNameSize]; // up to 40 characters, without blanks at its ends
    double forceH;                // H_Ed in the table unit
    double forceA;                // A_Ed in the table unit
    double resultTotal;           // required total of the combination, -1 failed, 0 without results
    int governing;                // 1 for the governing combination
};

// The row the append icon copies: an empty name, forces 0.
ForceTableRow Force_Template_Row();
// One row per load of the list; with results the ULS rows carry the
// combination's total and the governing mark.
// 1 when the design of the combination failed (any required value marked
// negative), as the envelope counts it.
int Is_Failed_Load_Case(const LoadCaseResult &r);
// The row the table marks (1-based, 0 none): the first combination that
// failed in the last design, which its marker offers as "nicht ok, Lk
// anzeigen", else the governing one.
int Get_Marked_Force_Row(const PositionModel *model);
// 1 when the last design failed combination row (0-based).
int Is_Failed_Force_Row(const PositionModel *model, int row);
std::vector<ForceTableRow> Build_Force_Rows(const PositionModel *model, int list, ForceUnit unit,
                                            bool withResults);
// Replaces the list by the rows (at least one row: an empty table gives one
// unnamed row of zero forces), written back with the unit the rows were
// built in. A design list of another length gets fresh, stale results.
void Copy_Force_Rows_to_Model(PositionModel *model, int list, const ForceTableRow *rows, int count,
                              ForceUnit unit);
// 1 when neither force exceeds 0.01 in the table unit.
int Is_Empty_Force_Row(const ForceTableRow &row);

// Imported pairs (H, A in kN) into the rows: the leading empty rows are
// overwritten in order; every pair left is appended at the end. unit is the
// table's unit. Rows beyond kForceTableMaxRows are not added.
void Merge_Imported_Forces(std::vector<ForceTableRow> *rows, const std::vector<double> &pairs,
                           ForceUnit unit);

// The component import for one table: the component choice, the force-set
// selection, the log lines and the merge. The number of combinations
// imported, 0 when the user chose nothing or a tool failed (rows untouched).
int Run_Component_Force_Import(std::vector<ForceTableRow> *rows, ForceUnit unit);
// The ASCII import ('#S' section of two numbers and a name a row) appended
// after the rows as read (in the table unit); the number of rows added. No
// rows give the message "Es wurden keine Schnittgrößenkombinationen eingelesen.".
int Run_Text_Force_Import(std::vector<ForceTableRow> *rows);

// ---- the import log (prefix + "_NN.EXP") ----
// remove set: deletes the log and returns null; else opens it for reading
// or appending.
std::FILE *Open_Import_Log(int remove, int read);
// Non-empty lines of the log, 0 without one.
int Count_Import_Log_Lines();
// The local time of the log lines; tests give a fixed one.
using ImportLogClock = std::tm (*)();
void Set_Import_Log_Clock(ImportLogClock clock);
