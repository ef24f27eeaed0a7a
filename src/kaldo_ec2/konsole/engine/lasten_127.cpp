/*
 * Keeps a position's two load lists, the design loads and the fatigue loads: allocates them, saves
 * and reads them, and prints them. Both lists share one set of helpers, which pick the count and
 * the array by the list number. Write_Load_Lists and Read_Load_Lists must keep the same field
 * order, since the file holds bare values without labels. Names pass through a token form on their
 * way to and from the file so that blanks survive reading by white space. Printing chooses between
 * a table and a short form by the length of the list.
 */
#include "kaldo_ec2/konsole/engine/lasten_127.h"

#include <cmath>
#include <cstring>

#include "foundation/memhooks.h"
#include "foundation/text.h"
#include "foundation/version.h"
#include "host/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "kaldo_ec2/konsole/model/force_unit_127.h"
#include "kaldo_ec2/konsole/model/quantities_127.h"
#include "kaldo_ec2/stream_bounds.h"
#include "printlist/cells.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

// A row in the file is at least a one-character name and two numbers.
constexpr long kMinRowBytes = 6;

// Returns the address, not the value, so that Alloc_Load_List can replace count and array through
// it. A list number other than kDesignLoadList selects the fatigue list, here and in Rows_Of.
int *Count_Of(PositionModel *model, int list) {
    return list == kDesignLoadList ? &model->designLoadCount : &model->fatigueLoadCount;
}
LoadEntry **Rows_Of(PositionModel *model, int list) {
    return list == kDesignLoadList ? &model->designLoads : &model->fatigueLoads;
}

// A '~' of a name is stored as DEL, which older files never hold in a name
// (their writer made it a '~' like every control character).
constexpr char kStoredTilde = 0x7F;

// The name as one token of 40 characters: blanks and control characters
// become '~', so that the reader takes it back as one token.
void Make_Name_Token(const char *name, char token[kLoadNameStored + 1]) {
    // Padding to the full width means that even an empty name yields a token; without one, the
    // reader would take the first force for the name.
    Copy_String_Pad(token, name, kLoadNameStored);
    for (int i = 0; i < kLoadNameStored; ++i) {
        // The unsigned type matters: as a signed char, an umlaut above 0x7F would be negative,
        // count as a control character and be lost.
        const unsigned char c = static_cast<unsigned char>(token[i]);
        // A real tilde is moved out of the way first, because '~' stands for a blank in the file.
        // The name "a~b c" becomes "a", DEL, "b~c" and then the padding.
        if (c == '~')
            token[i] = kStoredTilde;
        else if (c <= ' ' || c == 0x7F)
            token[i] = '~';
    }
}

// The token back into the name it stores, without blanks at its ends.
void Read_Name_Token(char *token) {
    // The order matters: blanks are restored first and stored tildes afterwards. The other way
    // round, the user's own tildes would become blanks as well.
    Convert_Tildes_to_Blanks(token);
    for (char *p = token; *p; ++p)
        if (*p == kStoredTilde) *p = '~';
    Trim_Blanks(token);
}

// Writes the count, then two lines for each row: the name token and the two forces, horizontal
// before vertical. The rows are not const because their names are normalised while saving. Returns
// 1 when a checked write fails.
int Write_Rows(std::FILE *file, LoadEntry *rows, int count) {
    if (std::fprintf(file, " %d\n", count) < 0) return 1;
    for (int i = 0; i < count; ++i) {
        // The row keeps the name as the file gives it back (a control character
        // as a blank, none at the ends), and that name is written: a leading
        // control character would otherwise be a '~' in this save and gone in
        // the next.
        char token[kLoadNameStored + 1];
        Make_Name_Token(rows[i].name, token);
        Read_Name_Token(token);
        std::snprintf(rows[i].name, sizeof rows[i].name, "%.47s", token);
        Make_Name_Token(rows[i].name, token);
        if (std::fprintf(file, " %s\n", token) < 0) return 1;
        // This format writes six decimals, so finer digits of a force do not survive saving.
        if (std::fprintf(file, " %lf %lf", rows[i].horizontalForce, rows[i].verticalForce) < 0) return 1;
        std::fprintf(file, "\n");
    }
    return 0;
}

// Returns 1 at the first value that cannot be read. By then the old list may be gone and the new
// one partly filled, so the caller must not go on with the model as if it were unchanged.
int Read_Rows(std::FILE *file, PositionModel *model, int list) {
    int count = 0;
    if (std::fscanf(file, "%d", &count) != 1) return 1;
    // Checked before allocating, so that a damaged count does not request a huge array. At six
    // bytes a row, a count of 1000 is held against 6000 bytes.
    if (!Stream_Can_Hold(file, count, kMinRowBytes)) return 1;
    Alloc_Load_List(model, count, list);
    // Fetched after the allocation, which frees the previous array. For a stored design count of 0
    // it still makes one blank row, and the loop below then reads nothing.
    LoadEntry *rows = *Rows_Of(model, list);
    for (int i = 0; i < count; ++i) {
        // An overlong token is refused by its length. Cutting it off instead would leave its rest
        // in the stream, where it would be read as a force.
        char token[kLoadNameSize + 1] = "";
        if (std::fscanf(file, "%48s", token) != 1) return 1;
        if (std::strlen(token) > kLoadNameSize - 1) return 1; // longer than the name field
        Read_Name_Token(token);
        std::snprintf(rows[i].name, sizeof rows[i].name, "%.47s", token);
        if (std::fscanf(file, "%lf", &rows[i].horizontalForce) != 1) return 1;
        if (std::fscanf(file, "%lf", &rows[i].verticalForce) != 1) return 1;
    }
    return 0;
}

// The force unit of the lists, per metre along a beam corbel; the column head right-aligned in six.
struct LoadListUnit {
    char text[8];
    char column[12];
    double factor;
};

// A beam corbel turns "kN" into "kN/m", while an empty unit name gets no suffix. In the column
// head, "kN" becomes two blanks, "kN" and two blanks, so both spellings take six characters.
LoadListUnit Get_Load_List_Unit(const PositionModel *model) {
    const PrintedForceUnit forces = Get_Printed_Force_Unit(model->forceUnit);
    LoadListUnit unit{};
    std::snprintf(unit.text, sizeof unit.text, "%s%s", forces.name,
                  *forces.name && Is_Beam_Corbel(*model) ? "/m" : "");
    std::snprintf(unit.column, sizeof unit.column, "  %-4s", unit.text);
    unit.factor = forces.factor;
    return unit;
}

struct ColumnFlags {
    bool a = false;
    bool h = false;
};

// Rows of one section: the design list prints its loaded rows, the fatigue list every row.
bool Is_Printed(const LoadEntry &row, bool everyRow) {
    return everyRow || Is_Load_Present(row.verticalForce, row.horizontalForce);
}

// Prints one list in two passes: the first finds which forces occur at all, the second writes the
// rows. The flags are set but not cleared here, so a column used by the design loads also appears
// in the fatigue table that follows.
void Print_Load_Section(std::FILE *printList, const LoadEntry *rows, int count, bool everyRow,
                        const LoadListUnit &unit, ColumnFlags *flags) {
    for (int i = 0; i < count; ++i) {
        if (!Is_Printed(rows[i], everyRow)) continue;
        if (std::fabs(unit.factor * rows[i].verticalForce) > 0.01) flags->a = true;
        if (std::fabs(unit.factor * rows[i].horizontalForce) > 0.01) flags->h = true;
    }
    // The whole list is counted, not the rows to be printed: five rows of which two are loaded
    // still give a table, with two lines.
    if (count > 4) {
        const int shown = (flags->a ? 1 : 0) + (flags->h ? 1 : 0);
        End_Oli_Text(printList);
        Write_Oli_Table_Head(printList, "0 0 0\n1 1 -1 -1 3\n");
        // Each force column takes nine characters, one blank and a value of width eight. The
        // position after them is therefore 13.5 for one column and 22.5 for two.
        std::fprintf(printList, "4.4 4.6 %.1lf\n", shown * 9 + 4.5);
        std::fprintf(printList, " Lk  ");
        if (flags->a) std::fprintf(printList, "%s", "     A\xCE\\Ed\xCEr ");
        if (flags->h) std::fprintf(printList, "%s", "     H\xCE\\Ed\xCEr ");
        std::fprintf(printList, "\n     ");
        for (int c = 0; c < shown; ++c)
            std::fprintf(printList, "   %6s", unit.column);
        std::fprintf(printList, "\n");
        for (int i = 0; i < count; ++i) {
            if (!Is_Printed(rows[i], everyRow)) continue;
            // The number is the row's place in the list, so skipped rows leave gaps and the
            // numbers still match the input.
            std::fprintf(printList, " %-4d", i + 1);
            if (flags->a)
                std::fprintf(
                    printList, " %s",
                    Value_Text(Quantity::VerticalForce, unit.factor * rows[i].verticalForce, 8).c_str());
            if (flags->h)
                std::fprintf(
                    printList, " %s",
                    Value_Text(Quantity::HorizontalForce, unit.factor * rows[i].horizontalForce, 8).c_str());
            const char *name = Get_Trimmed_Copy(rows[i].name);
            if (*name) std::fprintf(printList, " %s", name);
            std::fprintf(printList, "\n");
        }
        Write_Oli_End_Of_Text(printList);
        OLI_setYPositionCM(printList, 1, -0.5);
        OLI_setFlags(printList, kOliFlagsText);
        return;
    }
    Set_Oli_Tab_Spacing(2, 5.0);
    for (int i = 0; i < count; ++i) {
        if (!Is_Printed(rows[i], everyRow)) continue;
        Write_Oli_Text(printList, "Lk %d", i + 1);
        char name[kLoadNameSize];
        std::snprintf(name, sizeof name, "%s", Get_Trimmed_Copy(rows[i].name));
        if (!*name)
            Write_Oli_Text(printList, ":");
        else
            std::fprintf(printList, ": \xCEt%s\n", Get_Grey_Text(name));
        Write_Oli_Text(printList, " \xCEt");
        const double a = unit.factor * rows[i].verticalForce;
        const double h = unit.factor * rows[i].horizontalForce;
        bool first = true;
        // The limit applies to the printed unit: 5 N shown in kN is 0.005 and is left out. The
        // variable first puts the comma before H when A was written in the same row.
        if (flags->a && std::fabs(a) > 0.01) {
            Write_Oli_Text(printList, "%sA\xCE\\Ed\xCEr = %s %s", "",
                           Value_Text(Quantity::VerticalForce, a).c_str(), unit.text);
            first = false;
        }
        if (flags->h && std::fabs(h) > 0.01)
            Write_Oli_Text(printList, "%sH\xCE\\Ed\xCEr = %s %s", first ? "" : ", ",
                           Value_Text(Quantity::HorizontalForce, h).c_str(), unit.text);
        Write_Oli_Text(printList, "\n");
    }
    End_Oli_Text(printList);
}

} // namespace

// Discards the old rows and creates n empty ones; contents are not carried over, and pointers to
// the old rows become invalid. The design list keeps at least one row, whereas a fatigue list of 0
// rows ends with a null array. The forces start at zero through the cleared memory.
void Alloc_Load_List(PositionModel *model, int n, int list) {
    if (!model) return;
    if (list == kDesignLoadList && n < 1) n = 1;
    int *count = Count_Of(model, list);
    LoadEntry **rows = Rows_Of(model, list);
    *count = n;
    if (*rows) KVO_FREE(*rows);
    *rows = nullptr;
    if (n <= 0) return;
    *rows = static_cast<LoadEntry *>(KVO_CALLOC(static_cast<std::size_t>(n), sizeof(LoadEntry)));
    if (!*rows) Stop_Out_Of_Memory();
    for (int i = 0; i < n; ++i)
        std::snprintf((*rows)[i].name, sizeof(*rows)[i].name, " ");
}

// The name is an array inside the entry, so the assignment copies it too and the two entries share
// no text.
void Copy_Load_Entry(const LoadEntry *source, LoadEntry *target) {
    if (!source || !target) return;
    if (source != target) *target = *source;
}

// The fatigue list counts as loaded from two rows on, whatever their forces, because the fatigue
// check needs two states. The design list needs one row with a force that is present.
int Has_Loaded_Case(const PositionModel *model, int list) {
    if (!model) return 0;
    if (list == kFatigueLoadList) return model->fatigueLoads && model->fatigueLoadCount > 1 ? 1 : 0;
    if (!model->designLoads) return 0;
    for (int i = 0; i < model->designLoadCount; ++i)
        if (Is_Load_Present(model->designLoads[i].verticalForce, model->designLoads[i].horizontalForce))
            return 1;
    return 0;
}

// The order is version 0, force unit, design list, fatigue list. A list without an array is
// written with the count 0, so the reader still finds both.
int Write_Load_Lists(std::FILE *file, PositionModel *model) {
    if (!file || !model) return 1;
    if (std::fprintf(file, " %d\n", 0) < 0) return 1;
    if (std::fprintf(file, " %d", model->forceUnit) < 0) return 1;
    if (Write_Rows(file, model->designLoads, model->designLoads ? model->designLoadCount : 0)) return 1;
    return Write_Rows(file, model->fatigueLoads, model->fatigueLoads ? model->fatigueLoadCount : 0);
}

// The force unit goes straight into the model, so a failure in one of the lists leaves it already
// changed.
int Read_Load_Lists(std::FILE *file, PositionModel *model) {
    if (!file || !model) return 1;
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, 0, 0)) return 1;
    if (std::fscanf(file, "%d", &model->forceUnit) != 1) return 1;
    if (Read_Rows(file, model, kDesignLoadList)) return 1;
    return Read_Rows(file, model, kFatigueLoadList);
}

void Print_Design_Loads(const PositionModel *model, std::FILE *printList) {
    if (!model || !printList) return;
    const bool fatigueSection = Is_Fatigue_Configuration(*model) && model->fatigueCheck == 1;
    const int designCount = model->designLoads ? model->designLoadCount : 0;
    const int fatigueCount = model->fatigueLoads ? model->fatigueLoadCount : 0;
    // The single blank row that Alloc_Load_List keeps in the design list counts as empty here. Two
    // or more fatigue rows are enough to print the section all the same.
    const bool designEmpty =
        designCount < 1 || (designCount == 1 && !Is_Load_Present(model->designLoads[0].verticalForce,
                                                                 model->designLoads[0].horizontalForce));
    if (designEmpty && fatigueCount < 2) return;
    const LoadListUnit unit = Get_Load_List_Unit(model);

    End_Oli_Text(printList);
    if (model->printControl.printSketches) {
        const double indent = Get_Oli_Left_Margin();
        // The vertical position is stored before the sketch and fetched back after it, so the load
        // list starts beside the sketch and not below it. The left margin is read beforehand for
        // the same reason.
        OLI_storeYPosition(printList, 1);
        OLI_setMarginsCM(printList, 1, 14.0, 0);
        // It rises beside the short last line of the parameters; the fatigue
        // check's line there reaches under it, so then it starts at the list.
        if (!fatigueSection) OLI_setYPositionCM(printList, 1, -0.5);
        Write_Oli_Symbol_Graphic(printList, "schnittgroessen", 3.0, 2.5);
        OLI_restoreYPosition(printList, 1);
        OLI_setMarginsCM(printList, 1, indent, 0);
    }
    OLI_setFlags(printList, kOliFlagsTable);
    Write_Oli_Text(printList, "%s", "╬HBemessungsgrößen (GZT)\n"_cp);
    // One set of flags serves both sections, so the design loads must be printed first for their
    // columns to carry over.
    ColumnFlags flags;
    Print_Load_Section(printList, model->designLoads, designCount, false, unit, &flags);
    if (!fatigueSection) return;
    OLI_setFlags(printList, kOliFlagsTable);
    Write_Oli_Text(printList, "%s", "╬HBemessungsgrößen (Ermüdungsnachweis, GZG)\n"_cp);
    Print_Load_Section(printList, model->fatigueLoads, fatigueCount, true, unit, &flags);
}
