// EC0 annex print. Pairs of factor tables stand side by side: the left one
// from a stored position, the right one from the same position with a left
// margin, and the next pair below the longer of the two.
#include "nad/nad_ec0_print.h"

#include "host/cp850.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_relevance.h"
#include "printlist/paragraph.h"

#include <initializer_list>

namespace {

constexpr int kSideSlot = 4;
constexpr int kRightMarginMode = 0x10001;

const char *const kSituationTitles[4] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n"_cp,
    "  der außergewöhnlichen Bemessungssituation\n"_cp,
    "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp,
};

const char *const kBuildingKinds[7] = {
    "ständige Lasten"_cp,
    "veränderliche Lasten"_cp,
    "Flüssigkeitsdruck/Maschinenlasten"_cp,
    "Zwang",
    "Vorspannung",
    "außergewöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

// Kind 13 (accidental actions) is never printed.
const char *const kBridgeKinds[15] = {
    "ständige Lasten"_cp,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_cp,
    "Fußgängerverkehr"_cp,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_cp,
    "Bauausführung"_cp,
    "Temperatur",
    "",
    "Erdbeben",
};

struct PsiLabel {
    const char *label;
    const char *category;
};

const PsiLabel kBuildingPsi[12] = {
    {"Wohn-, Büroräume"_cp, "A, B"},
    {"Versammlungs-, Verkaufsräume"_cp, "C, D"},
    {"Lagerräume"_cp, "E"},
    {"Fahrzeuge bis 30 kN", "F"},
    {"Fahrzeuge bis 160 kN", "G"},
    {"Dächer"_cp, "H"},
    {"Schnee/Eis bis 1000 m ü.NN"_cp, ""},
    {"Schnee/Eis über 1000 m ü.NN"_cp, ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""},
};

// Rows 9 and 10 hold wind during execution and the wind force compatible
// with traffic; they are labelled for what they hold.
const char *const kRoadBridgePsi[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_cp,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte"_cp,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_cp,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_cp,
    "Wind während der Bauausführung"_cp,
    "Wind mit Verkehr (F*W)",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_cp,
};

const char *const kFootBridgePsi[7] = {
    "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp,  "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp,
    "T╬\\k╬r"_cp,   "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
};

const char *const kRailBridgePsi[31] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoä"_cp,
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F╬\\wk╬r   "_cp,
    "F╬\\W╬/**   ╬r"_cp,
    "T╬\\k╬r   "_cp,
    "Q╬\\Sn,k╬r (Bauausführung)"_cp,
    "Q╬\\c╬r   "_cp,
};

void Print_Title_Block(std::FILE *f, const char *title) {
    Write_Oli_Table_Head(f, "1 1 0\n");
    Oli_Print(f, "%s", title);
    Oli_Print(f, " %s\n", Get_Active_Annex_Name());
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
}

// One situation's partial factors; bridges have wider labels.
void Print_Factor_Table(std::FILE *f, int situation, const double (*factors)[2], const char *const *labels,
                        std::initializer_list<int> kinds, bool bridge) {
    Write_Oli_Table_Head(f, "0 1 1\n");
    Oli_Print(f, "%s", " ╬HTeilsicherheitsfaktoren für Einwirkungen\n"_cp);
    Oli_Print(f, "%s", kSituationTitles[situation]);
    Oli_Print(f, "%s", bridge ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    const int width = bridge ? 37 : 33;
    Oli_Print(f, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, width, "Einwirkungsart");
    for (int kind : kinds)
        Oli_Print(f, " %-*s %5.2lf %5.2lf\n", width, labels[kind], factors[kind][0], factors[kind][1]);
    Write_Oli_End_Of_Text(f);
}

void Print_Side_By_Side(std::FILE *f, double rightMargin) {
    OLI_restoreYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, kRightMarginMode, rightMargin, 0);
}

void Print_Next_Pair(std::FILE *f, double reserve) {
    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, reserve);
    OLI_storeYPosition(f, kSideSlot);
}

void Print_Building_Factors(std::FILE *f, const AnnexRecordEC0 *r) {
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Title_Block(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_storeYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, 1, 0, 0);
    Print_Factor_Table(f, 0, r->buildingFactors[0], kBuildingKinds, {0, 1, 2, 3, 4}, false);
    Print_Side_By_Side(f, 9.5);
    Print_Factor_Table(f, 1, r->buildingFactors[1], kBuildingKinds, {0, 1, 2, 3, 4, 5}, false);
    Print_Next_Pair(f, 5.0);
    // The earthquake situation lists the earthquake kind in place of the accidental one.
    Print_Factor_Table(f, 2, r->buildingFactors[2], kBuildingKinds, {0, 1, 2, 3, 4, 6}, false);
    Print_Side_By_Side(f, 9.5);
    Print_Factor_Table(f, 3, r->buildingFactors[3], kBuildingKinds, {0, 1, 2, 3, 4}, false);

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
    for (int i = 0; i < 12; ++i) {
        const double *psi = r->buildingPsi[i];
        Oli_Print(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kBuildingPsi[i].label,
                  kBuildingPsi[i].category, psi[0], psi[1], psi[2], psi[3]);
    }
    Write_Oli_End_Of_Text(f);

    Write_Oli_Table_Head(f, "0 0 0\n0 0 -1 -1\n");
    Oli_Print(
        f, "%s",
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp);
    Oli_Print(f, "%s", "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Write_Oli_End_Of_Text(f);
    OLI_resetMaxMargin(f);
}

void Print_Psi_Head(std::FILE *f, const char *title, const char *columns, int width) {
    Write_Oli_Table_Head(f, "0 1 0\n");
    Oli_Print(f, "%s", title);
    Oli_Print(f, "%s", columns);
    Oli_Print(f, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, width, "Einwirkung");
}

void Print_Psi_Row(std::FILE *f, int width, const char *label, const double *psi) {
    Oli_Print(f, " %-*s %5.2lf %5.2lf %5.2lf\n", width, label, psi[0], psi[1], psi[2]);
}

// Road and foot bridges share the columns: the footbridge labels carry four
// bytes of mark-up that take no room.
void Print_Road_And_Foot_Psi(std::FILE *f, const AnnexRecordEC0 *r) {
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < 14; ++i)
        Print_Psi_Row(f, 33, kRoadBridgePsi[i], r->roadBridgePsi[i]);
    Write_Oli_End_Of_Text(f);
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int i = 0; i < 7; ++i)
        Print_Psi_Row(f, 37, kFootBridgePsi[i], r->footBridgePsi[i]);
    Write_Oli_End_Of_Text(f);
}

// The psi1 cells of LM 71, SW/0 and the earth pressure depend on the number
// of loaded tracks: the letter a refers to the note below the table.
void Print_Rail_Psi(std::FILE *f, const AnnexRecordEC0 *r) {
    Print_Psi_Head(f, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int i = 0; i < 31; ++i) {
        const double *psi = r->railBridgePsi[i];
        if (i == 0 || i == 1 || i == 8)
            Oli_Print(f, " %-34s %5.2lf   a   %5.2lf\n", kRailBridgePsi[i], psi[0], psi[2]);
        else
            Print_Psi_Row(f, i == 27 ? 40 : i >= 26 ? 38 : 34, kRailBridgePsi[i], psi);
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
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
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
    const std::initializer_list<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    Print_Factor_Table(f, 0, r->bridgeFactors[0], kBridgeKinds, kinds, true);
    Print_Side_By_Side(f, 9.0);
    Print_Factor_Table(f, 1, r->bridgeFactors[1], kBridgeKinds, kinds, true);
    Print_Next_Pair(f, 5.0);
    Print_Factor_Table(f, 2, r->bridgeFactors[2], kBridgeKinds, kinds, true);
    Print_Side_By_Side(f, 9.0);
    Print_Factor_Table(f, 3, r->bridgeFactors[3], kBridgeKinds, kinds, true);

    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_storeYPosition(f, kSideSlot);
    OLI_reserveSpaceCM(f, 11.0);
    Print_Road_And_Foot_Psi(f, r);
    OLI_restoreYPosition(f, kSideSlot);
    OLI_setMarginsCM(f, kRightMarginMode, 9.0, 0);
    OLI_reserveSpaceCM(f, 12.0);
    Print_Rail_Psi(f, r);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_resetMaxMargin(f);
}

} // namespace

void Print_EC0_Annex(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC0 *r = Get_Active_EC0_Annex();
    if (r == nullptr) return;
    End_Oli_Text(f);
    if (Is_Annex_Param_Shown(0, 0)) Print_Building_Factors(f, r);
    if (Is_Annex_Param_Shown(0, 1)) Print_Bridge_Factors(f, r);
}
