// EC0 annex print. Pairs of factor tables stand side by side: the left one
// from a stored position, the right one from the same position with a left
// margin, and the next pair below the longer of the two.
#include "nad/nad_ec0_print.h"

#include "host/base/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec0_table.h"
#include "nad/nad_relevance.h"
#include "printlist/paragraph.h"

#include <initializer_list>

namespace {

// One slot serves every pair. Storing the next pair's position overwrites it, so the right-hand
// table must be placed before that.
constexpr int kSideSlot = 4;
constexpr int kRightMarginMode = 0x10001;

// The index is the slice of the factor matrices, so this order must stay that of
// EC0_Situation_Name. Each title brings its own line end, because it is printed through a bare
// "%s".
const char *const kSituationTitles[4] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n"_cp,
    "  der außergewöhnlichen Bemessungssituation\n"_cp,
    "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp,
};

using kvo::nad::EC0_Row;
using kvo::nad::EC0Matrix;
using kvo::nad::EC0Parameter;

// The categories of EN 1991-1-1 beside the buildings' actions.
const char *const kBuildingCategories[12] = {"A, B", "C, D", "E", "F", "G", "H", "", "", "", "", "", ""};

// The title must end its own line, since the name of the active annex follows on the next one. The
// text is opened and closed here, so it must not be called between a table's head and its end.
void Print_Title_Block(std::FILE *f, const char *title) {
    Write_Oli_Table_Head(f, "1 1 0\n");
    Oli_Print(f, "%s", title);
    Oli_Print(f, " %s\n", Get_Active_Annex_Name());
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
}

// One situation's partial factors; bridges have wider labels.
void Print_Factor_Table(std::FILE *f, int situation, const EC0Parameter &p, const AnnexRecordEC0 *r,
                        std::initializer_list<int> kinds, bool bridge) {
    Write_Oli_Table_Head(f, "0 1 1\n");
    Oli_Print(f, "%s", " ╬HTeilsicherheitsfaktoren für Einwirkungen\n"_cp);
    Oli_Print(f, "%s", kSituationTitles[situation]);
    // These numbers follow the row format below: one blank and 33 characters of label make 34, and
    // a blank with five characters of value makes 40. A label width of 37 gives 38 and 44, so a
    // changed width needs both changed.
    Oli_Print(f, "%s", bridge ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    const int width = bridge ? 37 : 33;
    Oli_Print(f, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, width, "Einwirkungsart");
    // A kind is the row index of both the label and the two cells. The caller's list decides which
    // kinds appear, and a kind left out leaves no gap.
    for (int kind : kinds)
        Oli_Print(f, " %-*s %5.2lf %5.2lf\n", width, p.rowLabels[kind], Cell(p, *r, situation, kind, 0),
                  Cell(p, *r, situation, kind, 1));
    Write_Oli_End_Of_Text(f);
}

// Needs a position stored in kSideSlot before the left table was printed. The margin set here
// stays in force until the next pair or the closing part puts it back to the left.
void Print_Side_By_Side(std::FILE *f, double rightMargin) {
    OLI_restoreYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, kRightMarginMode, rightMargin, 0);
}

// The position is stored last, after the margin is back at the left and the space is reserved, so
// the slot holds the place where the left table starts.
void Print_Next_Pair(std::FILE *f, double reserve) {
    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, reserve);
    OLI_storeYPosition(f, kSideSlot);
}

// Situations 0 and 1 form the first pair, 2 and 3 the second, and the psi table with its note
// follows at full width. The kind lists differ on purpose: kind 5 (accidental) is listed for
// situation 1 alone and kind 6 (earthquake) for situation 2 alone, since the EN values hold 0 for
// them elsewhere.
void Print_Building_Factors(std::FILE *f, const AnnexRecordEC0 *r) {
    const EC0Parameter &building = EC0_Row(EC0Matrix::BuildingFactors);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Title_Block(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_storeYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, 1, 0, 0);
    Print_Factor_Table(f, 0, building, r, {0, 1, 2, 3, 4}, false);
    Print_Side_By_Side(f, 9.5);
    Print_Factor_Table(f, 1, building, r, {0, 1, 2, 3, 4, 5}, false);
    Print_Next_Pair(f, 5.0);
    // The earthquake situation lists the earthquake kind in place of the accidental one.
    Print_Factor_Table(f, 2, building, r, {0, 1, 2, 3, 4, 6}, false);
    Print_Side_By_Side(f, 9.5);
    Print_Factor_Table(f, 3, building, r, {0, 1, 2, 3, 4}, false);

    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 8.0);
    Write_Oli_Table_Head(f, "0 1 1\n");
    Oli_Print(f, "%s", " ╬HKombinationsbeiwerte\n"_cp);
    Oli_Print(
        f, "%s",
        " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp);
    Oli_Print(f, "%s", "1 0 -1 -1 4\n 30 41 47 53\n");
    Oli_Print(f, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"_cp, "Einwirkung", "Kategorie");
    const EC0Parameter &psi = EC0_Row(EC0Matrix::BuildingPsi);
    const EC0Parameter &psi2E = EC0_Row(EC0Matrix::BuildingPsi2E);
    // The four psi columns come from two table rows over the same matrix. For i = 1, psi gives
    // buildingPsi[1][0..2] and psi2E, whose single column is number 0 here, gives
    // buildingPsi[1][3]. Both rows have 12 lines, and kBuildingCategories needs an entry for each
    // of them.
    for (int i = 0; i < psi.rows; ++i)
        Oli_Print(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", psi.rowLabels[i],
                  kBuildingCategories[i], Cell(psi, *r, 0, i, 0), Cell(psi, *r, 0, i, 1),
                  Cell(psi, *r, 0, i, 2), Cell(psi2E, *r, 0, i, 0));
    Write_Oli_End_Of_Text(f);

    Write_Oli_Table_Head(f, "0 0 0\n0 0 -1 -1\n");
    Oli_Print(
        f, "%s",
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp);
    Oli_Print(f, "%s", "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Write_Oli_End_Of_Text(f);
    OLI_resetMaxMargin(f);
}

// Leaves the text open: the caller adds the rows and then calls Write_Oli_End_Of_Text. The numbers
// in columns must fit the width: 33 goes with 34, 40 and 46, and 34 with 35, 41 and 47.
void Print_Psi_Head(std::FILE *f, const char *title, const char *columns, int width) {
    Write_Oli_Table_Head(f, "0 1 0\n");
    Oli_Print(f, "%s", title);
    Oli_Print(f, "%s", columns);
    Oli_Print(f, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, width, "Einwirkung");
}

// The width is given per row, because printf counts the mark-up bytes of a label as characters.
// The matrix must have three columns and one slice.
void Print_Psi_Row(std::FILE *f, int width, const EC0Parameter &p, const AnnexRecordEC0 *r, int i) {
    Oli_Print(f, " %-*s %5.2lf %5.2lf %5.2lf\n", width, p.rowLabels[i], Cell(p, *r, 0, i, 0),
              Cell(p, *r, 0, i, 1), Cell(p, *r, 0, i, 2));
}

// Road and foot bridges share the columns: the footbridge labels carry four
// bytes of mark-up that take no room.
void Print_Road_And_Foot_Psi(std::FILE *f, const AnnexRecordEC0 *r) {
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    const EC0Parameter &road = EC0_Row(EC0Matrix::RoadBridgePsi);
    for (int i = 0; i < road.rows; ++i)
        Print_Psi_Row(f, 33, road, r, i);
    Write_Oli_End_Of_Text(f);
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    const EC0Parameter &foot = EC0_Row(EC0Matrix::FootBridgePsi);
    // 37 less the four mark-up bytes leaves 33 visible characters, the width used in the head.
    for (int i = 0; i < foot.rows; ++i)
        Print_Psi_Row(f, 37, foot, r, i);
    Write_Oli_End_Of_Text(f);
}

// The psi1 cells of LM 71, SW/0 and the earth pressure depend on the number
// of loaded tracks: the letter a refers to the note below the table.
void Print_Rail_Psi(std::FILE *f, const AnnexRecordEC0 *r) {
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
    const EC0Parameter &rail = EC0_Row(EC0Matrix::RailBridgePsi);
    for (int i = 0; i < rail.rows; ++i) {
        // The position in the table decides here, not the stored number, so a marked cell prints
        // "a" whatever the record holds and -0.1 never reaches the paper. The widths of the other
        // rows make up for mark-up: row 27 carries six bytes (40 - 6 = 34), the rows from 26 on
        // otherwise four (38 - 4 = 34).
        if (Mark_At(rail, i, 1) != nullptr)
            Oli_Print(f, " %-34s %5.2lf   a   %5.2lf\n", rail.rowLabels[i], Cell(rail, *r, 0, i, 0),
                      Cell(rail, *r, 0, i, 2));
        else
            Print_Psi_Row(f, i == 27 ? 40 : i >= 26 ? 38 : 34, rail, r, i);
        // The labels of rows 8 and 25 are too long for one line. Their second halves follow as
        // lines without values, so both row numbers must move if rows are inserted.
        if (i == 8) Oli_Print(f, " %-34s\n", "Überschreitung der Verkehrslasten"_cp);
        if (i == 25) Oli_Print(f, " %-34s\n", "Instandhaltung für Dienstgehwege"_cp);
    }
    Write_Oli_End_Of_Text(f);

    Write_Oli_Table_Head(f, "0 0 0\n0 0 -1 -1\n");
    Oli_Print(f, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, r->railPsi1ByTracks[0]);
    Oli_Print(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", r->railPsi1ByTracks[1]);
    Oli_Print(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", r->railPsi1ByTracks[2]);
    Oli_Print(f, "%s", "    belastet werden\n");
    Write_Oli_End_Of_Text(f);
}

void Print_Bridge_Factors(std::FILE *f, const AnnexRecordEC0 *r) {
    const EC0Parameter &bridges = EC0_Row(EC0Matrix::BridgeFactors);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    // This extra heading comes before the title block and depends on the running program, not on
    // the annex.
    if (Current_Program_Has_Application_Entry()) {
        Write_Oli_Table_Head(f, "1 0 0\n");
        Oli_Print(f, "%s", " Nationale Anhänge zu den Eurocodes\n"_cp);
        Oli_Print(f, "%s", "0 0 -1 -1\n");
        Write_Oli_End_Of_Text(f);
    }
    Print_Title_Block(f, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_storeYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, 1, 0, 0);
    // Kinds 11, 13 and 14 are left out in all four situations, so a change to their cells does not
    // show in the print.
    const std::initializer_list<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    Print_Factor_Table(f, 0, bridges, r, kinds, true);
    Print_Side_By_Side(f, 9.0);
    Print_Factor_Table(f, 1, bridges, r, kinds, true);
    Print_Next_Pair(f, 5.0);
    Print_Factor_Table(f, 2, bridges, r, kinds, true);
    Print_Side_By_Side(f, 9.0);
    Print_Factor_Table(f, 3, bridges, r, kinds, true);

    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_storeYPosition(f, kSideSlot);
    OLI_reserveSpaceCM(f, 11.0);
    // The road and foot tables stand one below the other in the left column. The rail table then
    // goes back up to the stored position and takes the right one.
    Print_Road_And_Foot_Psi(f, r);
    OLI_restoreYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, kRightMarginMode, 9.0, 0);
    OLI_reserveSpaceCM(f, 12.0);
    Print_Rail_Psi(f, r);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_resetMaxMargin(f);
}

} // namespace

// Prints nothing without a file or an active annex. Text still open is ended first, before either
// part starts its own, and the two parts are shown independently of each other.
void Print_EC0_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC0 *r = Get_Active_EC0_Annex();
    if (r == nullptr) return;
    End_Oli_Text(f);
    if (Is_Annex_Param_Shown(0, 0)) Print_Building_Factors(f, r);
    if (Is_Annex_Param_Shown(0, 1)) Print_Bridge_Factors(f, r);
}
