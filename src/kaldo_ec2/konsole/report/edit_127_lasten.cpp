/*
 * Moves load combinations between the model's two load lists and plain vectors of table rows,
 * scaling forces by the unit factor on the way out and by its inverse on the way back. Rows of the
 * design list can also carry the verdict and total of the last design, which is why the result
 * array must keep the length of that list. Both imports change a row vector and not the model:
 * component forces fill leading empty rows first, text rows are appended unscaled. A component
 * import that brought forces is also noted in a log named after the current file number, so the
 * position's names must be built first.
 */
#include "kaldo_ec2/konsole/report/edit_127_lasten.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "kaldo_ec2/outcome_127.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "foundation/asciifile.h"
#include "foundation/files.h"
#include "foundation/forceimport.h"
#include "foundation/memhooks.h"
#include "foundation/text.h"
#include "host/base/cp850.h"
#include "host/messages.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "material/ctools.h"

namespace {

std::tm Local_Time_Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Supplies the time for the log lines; Set_Import_Log_Clock swaps it and turns a null argument
// back into this default, so the call through it needs no check.
ImportLogClock importLogClock = Local_Time_Now;

// Composed at each call, because the file number is only known once the position's names are
// built; number 7 gives _07.EXP.
std::string Import_Log_Suffix() { return std::string(Get_File_Number_Suffix()) + ".EXP"; }

// The name as it is shown and typed into: without blanks at its ends (a new row's is empty).
void Set_Row_Name(ForceTableRow *row, const char *name) {
    // The field is cleared before name is read, so name must not point into this same row. The
    // precision of 40 leaves room for the terminator, and a null name gives an empty one.
    std::memset(row->name, 0, sizeof row->name);
    std::snprintf(row->name, sizeof row->name, "%.*s", kForceRowNameSize - 1, name ? name : "");
    Trim_Blanks(row->name);
}

// Hands back the address of the counter and not its value, so the caller can read the length again
// after a reallocation. A list value other than kFatigueLoadList selects the design list.
LoadEntry *List_Of(PositionModel *model, int list, int **count) {
    if (list == kFatigueLoadList) {
        *count = &model->fatigueLoadCount;
        return model->fatigueLoads;
    }
    *count = &model->designLoadCount;
    return model->designLoads;
}

} // namespace

// The braces zero each field, so a caller that sets only name and forces leaves resultTotal and
// governing at 0, which reads as "no results".
ForceTableRow Force_Template_Row() {
    ForceTableRow row{};
    Set_Row_Name(&row, "");
    return row;
}

// Magnitudes count, so -0.01 is still empty and -0.02 is not. The name plays no part: a named row
// with zero forces can be overwritten by an import.
int Is_Empty_Force_Row(const ForceTableRow &row) {
    return std::fabs(row.forceH) <= 0.01 && std::fabs(row.forceA) <= 0.01 ? 1 : 0;
}

// One marked value is enough, so a combination can fail although its reqTotal is not marked.
int Is_Failed_Load_Case(const LoadCaseResult &r) {
    // As the envelope counts a combination failed: any required value marked negative.
    const double values[] = {r.reqMainTie,       r.reqSuspension,     r.reqInclined,     r.reqStirrupsVert,
                             r.reqStirrupsHoriz, r.reqFieldAnchorage, r.reqTieAnchorage, r.reqStirrupsT3,
                             r.leverZ3,          r.nodeShift,         r.bearingPressure, r.supportStrutAngle,
                             r.reqTotal};
    for (double v : values)
        if (Is_Failed_Value(v)) return 1;
    return 0;
}

// row is checked against designLoadCount alone, which relies on results being as long as the
// design list. A null model, absent results or an index outside the list count as not failed.
int Is_Failed_Force_Row(const PositionModel *model, int row) {
    if (!model || !model->results || row < 0 || row >= model->designLoadCount) return 0;
    const double total = model->results[row].reqTotal;
    // The last design's verdict on the row counts too: a failed check may leave its areas at 0.
    return Is_Failed_Value(total) || Is_Failed_Load_Case(model->results[row]) || Is_Combination_Failed(row)
               ? 1
               : 0;
}

// A failure takes precedence over the governing case: with governingCase 2 and the first failure
// at index 3 the result is 4, without that failure it is 2.
int Get_Marked_Force_Row(const PositionModel *model) {
    if (!model || !model->results) return 0;
    for (int row = 0; row < model->designLoadCount; ++row)
        if (Is_Failed_Force_Row(model, row)) return row + 1;
    return model->governingCase >= 1 ? model->governingCase : 0;
}

std::vector<ForceTableRow> Build_Force_Rows(const PositionModel *model, int list, ForceUnit unit,
                                            bool withResults) {
    std::vector<ForceTableRow> rows;
    if (!model) return rows;
    const LoadEntry *loads = list == kFatigueLoadList ? model->fatigueLoads : model->designLoads;
    const int count = list == kFatigueLoadList ? model->fatigueLoadCount : model->designLoadCount;
    if (!loads) return rows;
    const double f = Force_Unit_Factor(unit);
    // The results run parallel to the design list only, so fatigue rows keep total 0 and no mark
    // even when results are requested.
    const bool results = withResults && list == kDesignLoadList && model->results;
    const int bounded = std::min(count, kForceTableMaxRows);
    // Searched once before the loop, since the search itself walks the combinations and would
    // otherwise be repeated for each row.
    const int marked = results ? Get_Marked_Force_Row(model) : 0;
    for (int i = 0; i < bounded; ++i) {
        ForceTableRow row = Force_Template_Row();
        Set_Row_Name(&row, loads[i].name);
        row.forceH = f * loads[i].horizontalForce;
        row.forceA = f * loads[i].verticalForce;
        if (results) {
            // The verdict covers the whole combination: a row with reqTotal 0 but a marked bearing
            // pressure still goes out as Failed.
            row.resultTotal = Marked_Value(Is_Failed_Force_Row(model, i) ? Outcome::Failed : Outcome::Holds,
                                           model->results[i].reqTotal);
            row.governing = marked == i + 1 ? 1 : 0;
        }
        rows.push_back(row);
    }
    return rows;
}

void Copy_Force_Rows_to_Model(PositionModel *model, int list, const ForceTableRow *rows, int count,
                              ForceUnit unit) {
    if (!model) return;
    if (!rows || count < 0) count = 0;
    count = std::min(count, kForceTableMaxRows);
    int *modelCount = nullptr;
    List_Of(model, list, &modelCount);
    // modelCount points at the live counter in the model, so the old length is copied out before
    // the allocation can change it.
    const int before = *modelCount;
    // Zero rows still ask for one entry; the copy loop then does nothing and the entry stays as
    // Alloc_Load_List left it.
    const int n = std::max(1, count);
    Alloc_Load_List(model, n, list);
    // Fetched after the allocation, because an array pointer from before it may no longer be
    // valid.
    LoadEntry *loads = List_Of(model, list, &modelCount);
    // Undoes the factor of Build_Force_Rows: with a factor of 0.001 a stored 5000 is shown as 5
    // and comes back as 5000.
    const double back = 1.0 / Force_Unit_Factor(unit);
    for (int i = 0; i < count; ++i) {
        // Clearing first and copying one byte less than the row's name size leaves a closing zero
        // byte even when all 40 characters are used, provided the entry's field is no shorter than
        // the row's.
        std::memset(loads[i].name, 0, sizeof loads[i].name);
        std::memcpy(loads[i].name, rows[i].name, kForceRowNameSize - 1);
        // Stored as the export stores it: without blanks at its ends.
        Trim_Blanks(loads[i].name);
        loads[i].horizontalForce = back * rows[i].forceH;
        loads[i].verticalForce = back * rows[i].forceA;
    }
    // Results are read row by row: their array must be as long as the list.
    if (list == kDesignLoadList && before != n) Alloc_Load_Case_Results(model);
}

// Three pairs into rows that are empty, empty, filled, empty: the first two are overwritten, the
// third pair becomes row 5. The last empty row stays, because filling stops at the first row with
// forces. An odd value at the end of pairs is ignored.
void Merge_Imported_Forces(std::vector<ForceTableRow> *rows, const std::vector<double> &pairs,
                           ForceUnit unit) {
    if (!rows) return;
    const double u = 1000.0 * Force_Unit_Factor(unit); // the import gives kN
    const std::size_t imported = pairs.size() / 2;
    // Shared by both loops, so appending goes on with the pair where overwriting stopped and the
    // numbers in the names run on without a gap.
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows->size() && next < imported && Is_Empty_Force_Row((*rows)[r]);
         ++r, ++next) {
        ForceTableRow &row = (*rows)[r];
        const std::string name = "Import Lk " + std::to_string(next + 1);
        row = Force_Template_Row();
        Set_Row_Name(&row, name.c_str());
        row.forceH = u * pairs[2 * next];
        row.forceA = u * pairs[2 * next + 1];
    }
    for (; next < imported && rows->size() < static_cast<std::size_t>(kForceTableMaxRows); ++next) {
        ForceTableRow row = Force_Template_Row();
        const std::string name = "Import Lk " + std::to_string(next + 1);
        Set_Row_Name(&row, name.c_str());
        row.forceH = u * pairs[2 * next];
        row.forceA = u * pairs[2 * next + 1];
        rows->push_back(row);
    }
}

// remove wins over read. Otherwise the caller owns the returned stream and must close it; null
// means that no name could be built or the file was not opened.
std::FILE *Open_Import_Log(int remove, int read) {
    const std::string suffix = Import_Log_Suffix();
    if (remove) {
        Remove_Data_File(suffix.c_str());
        return nullptr;
    }
    char path[kFileNameSize];
    if (!Build_Data_File_Name(path, suffix.c_str(), sizeof path)) return nullptr;
    // Whatever stands at the log's name is read only as a regular file of
    // bounded size and written only when it is one of its own, never through a link.
    return read ? Open_Bounded_Input_File(path, kBoundImportLog, "r") : Open_Append_File(path);
}

int Count_Import_Log_Lines() {
    std::FILE *log = Open_Import_Log(0, 1);
    if (!log) return 0;
    int lines = 0;
    char line[200];
    // A line longer than 199 characters arrives in pieces and counts once for each.
    while (std::fgets(line, sizeof line, log))
        if (line[0] != '\n' && line[0] != '\0') ++lines;
    std::fclose(log);
    return lines;
}

void Set_Import_Log_Clock(ImportLogClock clock) { importLogClock = clock ? clock : Local_Time_Now; }

// The rows change only in the merge at the end, so a cancelled choice leaves them alone. Both
// exits after the choice release the imported set.
int Run_Component_Force_Import(std::vector<ForceTableRow> *rows, ForceUnit unit) {
    if (!rows) return 0;
    ChosenComponent *component = Choose_Component(3);
    const int n =
        component
            ? Import_Force_Set_Bounded(component, kForceSelectionArguments[0], kForceSelectionArguments[1],
                                       kForceSelectionArguments[2], kForceSelectionArguments[3],
                                       kForceTableMaxRows, kForceImportValues)
            : 0;
    if (n < 1) {
        Free_Imported_Forces();
        return 0;
    }
    std::vector<double> pairs(static_cast<std::size_t>(2 * n), 0.0);
    for (int k = 0; k < n; ++k) {
        float values[kForceImportValues] = {};
        Get_Imported_Force_Values(k, values, kForceImportValues);
        // Values arrive in single precision; rounding to 0.01 kN drops the digits that widening
        // brings in, such as 12.3 read as 12.30000019.
        pairs[static_cast<std::size_t>(2 * k)] = Round_to_Step(values[0], 0.01);
        pairs[static_cast<std::size_t>(2 * k + 1)] = Round_to_Step(values[1], 0.01);
    }
    // Only an import that brought forces is logged, and only as a success.
    if (std::FILE *log = Open_Import_Log(0, 0)) {
        std::fprintf(log, "KVO-Export-Bauteil: %s", component->name);
        std::fprintf(log, " (letzte Aktion: %s)", component->lastAction);
        std::fputs("\n", log);
        if (const char *point = Get_Imported_Result_Info(0)) std::fprintf(log, "Kontrollpunkt: %s\n", point);
        const std::tm t = importLogClock();
        // tm_mon counts from 0 and tm_year from 1900, so tm_mon 2 and tm_year 124 print as 03 and
        // 24.
        std::fprintf(log, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1,
                     t.tm_year - 100, t.tm_hour, t.tm_min);
        std::fputs("----------------------\n", log);
        std::fclose(log);
    } else {
        // An unavailable log is only reported; the forces are still merged and counted.
        std::fprintf(stderr,
                     "kald_127: the import log %s%s is not written: no file of its own at that name\n",
                     componentId, Import_Log_Suffix().c_str());
    }
    Free_Imported_Forces();
    Merge_Imported_Forces(rows, pairs, unit);
    return n;
}

int Run_Text_Force_Import(std::vector<ForceTableRow> *rows) {
    if (!rows) return 0;
    std::vector<double> values(2 * static_cast<std::size_t>(kForceTableMaxRows), 0.0);
    // Names lie in fixed slots of 41 bytes beside the number pairs: row 3 has its name at byte 123
    // and its forces at values 6 and 7.
    std::vector<char> names(static_cast<std::size_t>(kForceTableMaxRows) * kForceRowNameSize, '\0');
    int n = 0;
    const int result = Import_Control_Word_Section(values.data(), &n, 2, 2, kForceTableMaxRows, names.data(),
                                                   kForceRowNameSize, 'S');
    // A refused row has been named to the user already.
    if (result == kSectionRowRefused) return 0;
    if (result == kImportCancelled || n < 1) {
        PrintMessage(
            "%s",
            "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat."_cp);
        return 0;
    }
    n = std::min(n, kForceTableMaxRows);
    int added = 0;
    // Stops when the table is full, so the result can be smaller than the number read: 9999
    // existing rows and 3 read give 1.
    for (int i = 0; i < n && rows->size() < static_cast<std::size_t>(kForceTableMaxRows); ++i, ++added) {
        ForceTableRow row = Force_Template_Row();
        char name[kForceRowNameSize];
        std::memcpy(name, &names[static_cast<std::size_t>(i) * kForceRowNameSize], kForceRowNameSize);
        name[kForceRowNameSize - 1] = '\0';
        Set_Row_Name(&row, name);
        row.forceH = values[static_cast<std::size_t>(2 * i)];
        row.forceA = values[static_cast<std::size_t>(2 * i + 1)];
        rows->push_back(row);
    }
    return added;
}
