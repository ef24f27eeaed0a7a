// The rows of the EC0 (EN 1990) table. The EN values are those of Tables
// A1.1, A1.2(B), A2.1, A2.2, A2.3 and A2.4(B) as the system keeps them.
#include "nad/nad_ec0_table.h"

#include "host/base/cp850.h"

#include <cstdlib>

namespace kvo::nad {

namespace {

using R = AnnexRecordEC0;

// Situation, action kind, sup/inf.
constexpr double kBuildingFactors[4 * 7 * 2] = {
    1.35, 1.0, 1.5, 0, 1.35, 0, 1.0, 0, 1.0, 1.0, 0,   0,   0,   0,   //
    1.0,  1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 0,   0,   //
    1.0,  1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 1.0, 0,   0,   1.0, 1.0, //
    1.0,  1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 1.0, 0,   0,   0,   0};
// Situation 0 as listed; situations 1 to 3 with 1.0 for every sup and the inf
// of the permanent and prestressing kinds, 0 for accidental and earthquake kinds.
constexpr double kBridgeFactors[4 * 15 * 2] = {
    1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.2, 1.0, 1.2, 0, 1.35, 0, 1.5, 0, 1.5, 0, 1.45, 0, 1.2, 0, //
    1.5,  0,   1.5, 0,   1.5, 0,   0,   0,   0,   0,                                           //
    1.0,  1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 0, 1.0,  0, 1.0, 0, //
    1.0,  0,   1.0, 0,   1.0, 0,   0,   0,   0,   0,                                           //
    1.0,  1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 0, 1.0,  0, 1.0, 0, //
    1.0,  0,   1.0, 0,   1.0, 0,   0,   0,   0,   0,                                           //
    1.0,  1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 1.0,  0, 1.0, 0, 1.0, 0, 1.0,  0, 1.0, 0, //
    1.0,  0,   1.0, 0,   1.0, 0,   0,   0,   0,   0};
// psi0, psi1, psi2 of buildings, and psi2,E apart: it came later and is
// written at the section's end.
constexpr double kBuildingPsi[12 * 3] = {0.7, 0.5, 0.3, 0.7, 0.7, 0.6, //
                                         1.0, 0.9, 0.8, 0.7, 0.7, 0.6, //
                                         0.7, 0.5, 0.3, 0,   0,   0,   //
                                         0.5, 0.2, 0,   0.7, 0.5, 0.2, //
                                         0.6, 0.2, 0,   0.6, 0.5, 0,   //
                                         1.0, 1.0, 1.0, 0.8, 0.7, 0.5};
// Differs from the psi2 column above in the two snow rows only: row 6 has 0.5 in place of 0 and
// row 7 has 0.5 in place of 0.2. The rows are in the order of kBuildingActions.
constexpr double kBuildingPsi2E[12] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0.5, 0, 0, 1.0, 0.5};
// Three values a row, psi0, psi1 and psi2, in the order of kRoadBridgeActions. Row 11, the
// temperature loads, starts at index 11 * 3 = 33 and reads 0.6, 0.6, 0.5.
constexpr double kRoadBridgePsi[14 * 3] = {0.75, 0.75, 0, 0.4, 0.4,  0,   //
                                           0.4,  0.4,  0, 0,   0.75, 0,   //
                                           0,    0,    0, 0,   0.4,  0,   //
                                           0,    0,    0, 0,   0,    0,   //
                                           0.6,  0.2,  0, 0.8, 0,    0,   //
                                           1.0,  0,    0, 0.6, 0.6,  0.5, //
                                           0.8,  0,    0, 1.0, 0,    1.0};
// Same layout, in the order of kFootBridgeActions. Row 4, the temperature, starts at index 12 with
// 0.6, 0.6, 0.5. Only this row and the last one have a psi2 other than 0.
constexpr double kFootBridgePsi[7 * 3] = {0.4, 0.4, 0,   0,   0,   0, //
                                          0,   0,   0,   0.3, 0.2, 0, //
                                          0.6, 0.6, 0.5, 0.8, 0,   0, //
                                          1.0, 0,   1.0};
// psi1 of LM 71, SW/0 and the earth pressure hold the marks -0.1 and -0.2.
constexpr double kRailBridgePsi[31 * 3] = {
    0.8, -0.1, 0,  0.8, -0.1, 0, 0,    1.0,  0, 1.0, 0,   0, 1.0, 1.0, 0,   1.0, 0.8, 0, //
    0.8, 0.5,  0,  1.0, 1.0,  0, 0.8,  -0.2, 0, 0.8, 0.5, 0, 0.8, 0.8, 0,   0.8, 0.8, 0, //
    0.8, 0.8,  0,  0.8, 0.8,  0, 0.8,  0.8,  0, 0.8, 0.8, 0, 0.8, 0.8, 0,   0.8, 0.7, 0, //
    0.8, 0.7,  0,  0.8, 0.7,  0, 0.8,  0.7,  0, 0.8, 0.7, 0, 0.8, 0.7, 0,   0.8, 0.6, 0, //
    0.8, 0.5,  0,  0.8, 0.5,  0, 0.75, 0.5,  0, 1.0, 0,   0, 0.6, 0.6, 0.5, 0.8, 0,   0, //
    1.0, 0,    1.0};
// One, two, three or more loaded tracks.
constexpr double kRailPsi1ByTracks[3] = {0.8, 0.7, 0.6};

// Indexed by column, so sup comes before inf as in the last index of both factor matrices. The two
// columns need different limits: the EN value 1.35 is a proper sup but lies above the range of an
// inf.
constexpr EC0Range kFactorRanges[2] = {EC0Range::FactorSup, EC0Range::FactorInf};
// Also serves the rows with a single column, psi2,E and the factors by number of tracks, which
// need no more than the first entry.
constexpr EC0Range kPsiRanges[3] = {EC0Range::Psi, EC0Range::Psi, EC0Range::Psi};

// LM 71 and SW/0 share this name and the reason below, since both cells hold the same mark. The
// earth pressure has its own texts because its mark differs.
const char *const kLm71Cell = "psi_1 (Eisenbahnbrücken, LM 71 und SW/0)"_cp;
const char *const kMarkReason1 =
    "die Zelle steht für psi_1 nach der Zahl der Gleise (a) und hält die Marke -0,1"_cp;
// Row and column must point at the cells of kRailBridgePsi that hold the marks: row 8, column 1 is
// index 8 * 3 + 1 = 25, where -0.2 stands. Both marks lie below the psi range of 0 to 1, so no
// proper factor can be taken for one. A further mark also needs the markCount of the rail row
// raised.
const EC0Mark kRailMarks[3] = {
    {0, 1, -0.1, kLm71Cell, kMarkReason1},
    {1, 1, -0.1, kLm71Cell, kMarkReason1},
    {8, 1, -0.2, "psi_1 (Eisenbahnbrücken, Erddruck aus Verkehr)"_cp,
     "die Zelle steht für psi_1 nach der Zahl der Gleise (a) und hält die Marke -0,2"_cp},
};

// Buildings and bridges share these two names; the family text of the table row tells them apart.
// The psi names below carry their family themselves.
const char *const kFactorNames[2] = {"gamma_F,sup", "gamma_F,inf"};
const char *const kBuildingPsiNames[3] = {"psi_0 (Hochbau)", "psi_1 (Hochbau)", "psi_2 (Hochbau)"};
// A separate array, because psi2,E is a table row of its own with one column, and the name index
// counts that row's columns from 0, not those of the matrix.
const char *const kBuildingPsi2EName[1] = {"psi_2,E (Hochbau)"};
const char *const kRoadPsiNames[3] = {"psi_0 (Straßenbrücken)"_cp, "psi_1 (Straßenbrücken)"_cp,
                                      "psi_2 (Straßenbrücken)"_cp};
const char *const kFootPsiNames[3] = {"psi_0 (Fußgängerbrücken)"_cp, "psi_1 (Fußgängerbrücken)"_cp,
                                      "psi_2 (Fußgängerbrücken)"_cp};
const char *const kRailPsiNames[3] = {"psi_0 (Eisenbahnbrücken)"_cp, "psi_1 (Eisenbahnbrücken)"_cp,
                                      "psi_2 (Eisenbahnbrücken)"_cp};
// One name for all three cells: the numbers of tracks are the rows here, not the columns. That row
// has no rowLabels, so its label pointer stays null and must not be used.
const char *const kTracksName[1] = {"psi_1 nach Zahl der Gleise (Eisenbahnbrücken)"_cp};

// The index is the action kind, the second index of buildingFactors, and the print picks kinds by
// these numbers. Reordering the labels alone would put them beside the wrong factors; kind 5 is
// accidental and kind 6 is the earthquake.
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

// Serves both table rows over buildingPsi, the one for psi0 to psi2 and the one for psi2,E. The
// print keeps a list of categories in the same order, so an inserted action needs a line there
// too.
const char *const kBuildingActions[12] = {
    "Wohn-, Büroräume"_cp,
    "Versammlungs-, Verkaufsräume"_cp,
    "Lagerräume"_cp,
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "Dächer"_cp,
    "Schnee/Eis bis 1000 m ü.NN"_cp,
    "Schnee/Eis über 1000 m ü.NN"_cp,
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen",
};

// Rows 9 and 10 hold wind during execution and the wind force compatible
// with traffic; they are labelled for what they hold.
const char *const kRoadBridgeActions[14] = {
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

// Each label carries exactly four bytes of mark-up, two to open the subscript and two to close it.
// "gr1" and "gr2" have only a blank between them, which keeps them at four like the others. The
// print widens this column by a fixed four, so a label with more or fewer would shift its numbers.
const char *const kFootBridgeActions[7] = {
    "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp,  "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp,
    "T╬\\k╬r"_cp,   "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
};

// The print goes by row number for several of these: 8 and 25 are first halves whose second line
// it adds, 26 and above carry mark-up and get wider fields, and 27 has two bytes more than its
// neighbours. kRailMarks counts these rows as well, so inserting one means changing both places.
const char *const kRailBridgeActions[31] = {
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

// Fields not named keep the defaults of EC0Parameter, such as one slice, two decimals and version
// 1. Cell finds a value as (slice * rows + row) * stride + column: bridge situation 2, kind 3, inf
// is (2 * 15 + 3) * 2 + 1 = 67. The stride is the width of the matrix in the record, not the
// columns held, so the two rows over buildingPsi both have 4. The place differs from the order
// here: BuildingPsi is second and BuildingPsi2E last.
std::vector<EC0Parameter> Build_EC0() {
    return {
        {.id = EC0Matrix::BuildingFactors,
         .member = "buildingFactors",
         .first = [](R &r) { return &r.buildingFactors[0][0][0]; },
         .slices = 4,
         .rows = 7,
         .columns = 2,
         .stride = 2,
         .clause = "A1.3.1, Tab. A1.2(B)",
         .symbol = "└╬\\Fsup╬r └╬\\Finf╬r"_cp,
         .meaning = "Teilsicherheitsfaktoren für Einwirkungen (Hochbau)"_cp,
         .rowLabels = kBuildingKinds,
         .en = kBuildingFactors,
         .ranges = kFactorRanges,
         .rangeNames = kFactorNames,
         .family = "Hochbau",
         .version = 0,
         .place = 0,
         .cellsPerLine = 2},
        {.id = EC0Matrix::BridgeFactors,
         .member = "bridgeFactors",
         .first = [](R &r) { return &r.bridgeFactors[0][0][0]; },
         .slices = 4,
         .rows = 15,
         .columns = 2,
         .stride = 2,
         .clause = "A2.3.1, Tab. A2.4(B)",
         .symbol = "└╬\\Fsup╬r └╬\\Finf╬r"_cp,
         .meaning = "Teilsicherheitsfaktoren für Einwirkungen (Brückenbau)"_cp,
         .rowLabels = kBridgeKinds,
         .en = kBridgeFactors,
         .ranges = kFactorRanges,
         .rangeNames = kFactorNames,
         .family = "Brücken"_cp,
         .place = 2,
         .cellsPerLine = 2},
        {.id = EC0Matrix::BuildingPsi,
         .member = "buildingPsi[][0..2]",
         .first = [](R &r) { return &r.buildingPsi[0][0]; },
         .rows = 12,
         .columns = 3,
         .stride = 4,
         .clause = "A1.2.2, Tab. A1.1",
         .symbol = "©╬\\0╬r ©╬\\1╬r ©╬\\2╬r"_cp,
         .meaning = "Kombinationsbeiwerte (Hochbau)",
         .rowLabels = kBuildingActions,
         .en = kBuildingPsi,
         .ranges = kPsiRanges,
         .rangeNames = kBuildingPsiNames,
         .version = 0,
         .place = 1,
         .cellsPerLine = 3},
        {.id = EC0Matrix::BuildingPsi2E,
         .member = "buildingPsi[][3]",
         .first = [](R &r) { return &r.buildingPsi[0][3]; },
         .rows = 12,
         .columns = 1,
         .stride = 4,
         .firstColumn = 3,
         .clause = "A1.2.2, Tab. A1.1",
         .symbol = "©╬\\2E╬r"_cp,
         .meaning = "©╬\\2╬r-Werte für die Erdbebenbemessungssituation"_cp,
         .rowLabels = kBuildingActions,
         .en = kBuildingPsi2E,
         .ranges = kPsiRanges,
         .rangeNames = kBuildingPsi2EName,
         .version = 5,
         .place = 7,
         .cellsPerLine = 0},
        {.id = EC0Matrix::RoadBridgePsi,
         .member = "roadBridgePsi",
         .first = [](R &r) { return &r.roadBridgePsi[0][0]; },
         .rows = 14,
         .columns = 3,
         .stride = 3,
         .clause = "A2.2.2, Tab. A2.1",
         .symbol = "©╬\\0╬r ©╬\\1╬r ©╬\\2╬r"_cp,
         .meaning = "Kombinationsbeiwerte Straßenbrücken"_cp,
         .rowLabels = kRoadBridgeActions,
         .en = kRoadBridgePsi,
         .ranges = kPsiRanges,
         .rangeNames = kRoadPsiNames,
         .checkRank = 1,
         .place = 3,
         .cellsPerLine = 3},
        {.id = EC0Matrix::FootBridgePsi,
         .member = "footBridgePsi",
         .first = [](R &r) { return &r.footBridgePsi[0][0]; },
         .rows = 7,
         .columns = 3,
         .stride = 3,
         .clause = "A2.2.3, Tab. A2.2",
         .symbol = "©╬\\0╬r ©╬\\1╬r ©╬\\2╬r"_cp,
         .meaning = "Kombinationsbeiwerte Fußgängerbrücken"_cp,
         .rowLabels = kFootBridgeActions,
         .en = kFootBridgePsi,
         .ranges = kPsiRanges,
         .rangeNames = kFootPsiNames,
         .checkRank = 1,
         .place = 4,
         .cellsPerLine = 3},
        {.id = EC0Matrix::RailBridgePsi,
         .member = "railBridgePsi",
         .first = [](R &r) { return &r.railBridgePsi[0][0]; },
         .rows = 31,
         .columns = 3,
         .stride = 3,
         .clause = "A2.2.4, Tab. A2.3",
         .symbol = "©╬\\0╬r ©╬\\1╬r ©╬\\2╬r"_cp,
         .meaning = "Kombinationsbeiwerte Eisenbahnbrücken"_cp,
         .rowLabels = kRailBridgeActions,
         .en = kRailBridgePsi,
         .ranges = kPsiRanges,
         .rangeNames = kRailPsiNames,
         .checkRank = 1,
         .marks = kRailMarks,
         .markCount = 3,
         .place = 5,
         .cellsPerLine = 3},
        {.id = EC0Matrix::RailPsi1ByTracks,
         .member = "railPsi1ByTracks",
         .first = [](R &r) { return &r.railPsi1ByTracks[0]; },
         .rows = 3,
         .columns = 1,
         .stride = 1,
         .clause = "A2.2.4, Tab. A2.3",
         .symbol = "©╬\\1╬r"_cp,
         .meaning = "©╬\\1╬r nach Zahl der belasteten Gleise (a)"_cp,
         .en = kRailPsi1ByTracks,
         .ranges = kPsiRanges,
         .rangeNames = kTracksName,
         .checkRank = 2,
         .place = 6,
         .cellsPerLine = 3},
    };
}

} // namespace

// Built on the first call and constant afterwards, so references and pointers to a row stay valid
// until the program ends. The rows follow the order of EC0Matrix, while the section's order is in
// their place field.
const std::vector<EC0Parameter> &EC0_Parameters() {
    static const std::vector<EC0Parameter> rows = Build_EC0();
    return rows;
}

// Searches by id, so the result does not depend on the order of the rows. It never returns without
// a row, which lets the print use the reference unchecked; EC0Matrix::Count is no matrix and ends
// the program. A new enumerator therefore needs its row in Build_EC0 before anything asks for it.
const EC0Parameter &EC0_Row(EC0Matrix id) {
    for (const EC0Parameter &p : EC0_Parameters())
        if (p.id == id) return p;
    std::abort(); // every matrix has its row
}

// There is no slice argument, because the marks belong to a matrix with a single slice. In the
// rail row, row 8 with column 1 gives the third mark and row 8 with column 0 gives null. Rows
// without marks have markCount 0, so their null marks pointer is never followed.
const EC0Mark *Mark_At(const EC0Parameter &p, int row, int column) {
    for (int i = 0; i < p.markCount; ++i)
        if (p.marks[i].row == row && p.marks[i].column == column) return &p.marks[i];
    return nullptr;
}

// The limits belong to the kind of column, not to a single matrix. A sup of 0 is allowed through
// orNought although it is below low, while 0.5 is neither 0 nor within 1.0 to 3.0. The other two
// ranges start at 0 and need no such exception. A mark such as -0.1 is outside its range by
// design, so marked cells have to be recognised through Mark_At.
const EC0RangeSpec &EC0_Range(EC0Range range) {
    static const EC0RangeSpec specs[3] = {
        // Below 1.0 the unfavourable design action would be smaller than the characteristic one.
        {1.0, 3.0, true,
         "0 (fehlt in dieser Situation) oder 1,0 bis 3,0, zwei Nachkommastellen: unter 1,0 läge die "_cp
         "ungünstige Einwirkung unter der charakteristischen"_cp},
        // Above 1.0 a favourable action would be enlarged.
        {0.0, 1.0, false,
         "0 bis 1,0, zwei Nachkommastellen: über 1,0 würde eine günstige Einwirkung "_cp
         "vergrößert"_cp},
        // Above 1.0 an accompanying action would count more than its characteristic value.
        {0.0, 1.0, false,
         "0 bis 1,0, zwei Nachkommastellen: über 1,0 ginge eine Begleiteinwirkung mit mehr als ihrem "_cp
         "charakteristischen Wert ein"_cp},
    };
    // The enumerator is the index, unchecked: the three entries must stay in the order FactorSup,
    // FactorInf, Psi, and a new range needs its entry at the same position.
    return specs[static_cast<int>(range)];
}

// The number is the slice of a factor matrix, in the order of the tables above. Outside 0 to 3 the
// result is an empty text and not null, so it can go straight into a message.
const char *EC0_Situation_Name(int situation) {
    static const char *const names[4] = {"ständig/vorübergehend"_cp, "außergewöhnlich"_cp, "Erdbeben",
                                         "GZG/Ermüdung"_cp};
    return situation >= 0 && situation < 4 ? names[situation] : "";
}

} // namespace kvo::nad
