// The rows of the EC6 (EN 1996-1-1) and EC9 (EN 1999-1-1) tables; a row's
// place counts the section's values after its version and switch lines.
#include "nad/nad_ec6_ec9_table.h"

#include "host/base/cp850.h"
#include "host/glyphs.h"

#include <cstdlib>

namespace kvo::nad {

namespace {

using R6 = AnnexRecordEC6;
using R9 = AnnexRecordEC9;

// The rows that only the family's accidental and earthquake programs show.
constexpr int kEC6ShowsAccidental = 1;
// gamma_M2 of aluminium.
constexpr int kEC9ShowsGammaM2 = 1;

// The rows stand in print order, which here is also the file order, place 0 to 3. A field left out
// takes its FactorRow default. Where din is missing, Set_Factor_Values falls back on en, so the
// three situations get 1.5, 1.3 and 1.2 with german set and 1.5 each without it. With low, high
// and reason left out, the check accepts 1.0 to 3.0 and reports the partial factor text. The empty
// pageLabel of gammaMSls is not null, so the meaning does not replace it. Designated initialisers
// must follow the field order of the struct.
std::vector<FactorRow<R6>> Build_EC6() {
    return {
        // 2.4.3(1)P, persistent and transient, accidental, earthquake
        {.member = "gammaMUls[0]",
         .value = [](R6 &r) { return &r.gammaMUls[0]; },
         .block = kEC6Ultimate,
         .clause = "2.4.3(1)",
         .symbol = "└╬\\M╬r"_cp,
         .meaning = "- ständige und vorübergehende Bemessungssituation"_cp,
         .en = 1.5,
         .rangeName = "gamma_M",
         .place = 0,
         .pageLabel = "ständig und vorübergehend"_cp},
        {.member = "gammaMUls[1]",
         .value = [](R6 &r) { return &r.gammaMUls[1]; },
         .block = kEC6Ultimate,
         .shownBy = kEC6ShowsAccidental,
         .clause = "2.4.3(1)",
         .symbol = "└╬\\M╬r"_cp,
         .meaning = "- außergewöhnliche Bemessungssituation"_cp,
         .en = 1.5,
         .din = 1.3, // DIN EN 1996-1-1/NA, NDP 2.4.3(1)P
         .rangeName = "gamma_M",
         .place = 1,
         .pageLabel = "außergewöhnlich"_cp},
        {.member = "gammaMUls[2]",
         .value = [](R6 &r) { return &r.gammaMUls[2]; },
         .block = kEC6Ultimate,
         .shownBy = kEC6ShowsAccidental,
         .clause = "2.4.3(1)",
         .symbol = "└╬\\M╬r"_cp,
         .meaning = "- Erdbeben-Bemessungssituation",
         .en = 1.5,
         .din = 1.2,
         .rangeName = "gamma_M",
         .place = 2,
         .pageLabel = "Erdbeben"},
        {.member = "gammaMSls",
         .value = [](R6 &r) { return &r.gammaMSls; },
         .block = kEC6Serviceability,
         .clause = "2.4.4",
         .symbol = "└╬\\M╬r"_cp,
         .meaning = "im Grenzzustand der Gebrauchstauglichkeit"_cp,
         .en = 1.0,
         .rangeName = "gamma_M (GZG)",
         .place = 3,
         .pageLabel = ""},
    };
}

// The check names the bonded joints and the constant last.
constexpr int kCheckedAfterTheFactors = 1, kCheckedLast = 2;

// Print, file and check each walk these rows in a different order. The file goes by place:
// gammaM0, gammaM2, gammaMp and so on to constantC at 8 and gammaM1 at 9, although gammaM1 is
// second here. Rows_In_File_Order sorts without keeping ties in order, so no two rows may share a
// place. The check takes the eight rows of rank 0, then gammaMa, then constantC. A row that
// narrows or widens its range needs its own reason, because a null one yields the text for 1.0 to
// 3.0. No row sets din, so Set_Factor_Values gives the same values with and without german.
std::vector<FactorRow<R9>> Build_EC9() {
    return {
        // 6.1.3(1): cross-sections and members
        {.member = "gammaM0",
         .value = [](R9 &r) { return &r.gammaM0; },
         .block = kEC9Sections,
         .clause = "6.1.3(1)",
         .symbol = "└╬\\M0╬r"_cp,
         .meaning = "Querschnittsversagen",
         .en = 1.1,
         .rangeName = "gamma_M0",
         .place = 0,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "M0"},
        // Versions before 5 held none (version 4 one right after gamma_M0): gamma_M0 stands for it.
        {.member = "gammaM1",
         .value = [](R9 &r) { return &r.gammaM1; },
         .block = kEC9Sections,
         .clause = "6.1.3(1)",
         .symbol = "└╬\\M1╬r"_cp,
         .meaning = "Stabilitätsversagen"_cp,
         .en = 1.1,
         .rangeName = "gamma_M1",
         .version = 5,
         .place = 9,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "M1"},
        {.member = "gammaM2",
         .value = [](R9 &r) { return &r.gammaM2; },
         .block = kEC9Sections,
         .shownBy = kEC9ShowsGammaM2,
         .clause = "6.1.3(1)",
         .symbol = "└╬\\M2╬r"_cp,
         .meaning = "Bruchversagen infolge Zug",
         .en = 1.25,
         .rangeName = "gamma_M2",
         .place = 1,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "M2"},
        // 6.2.1(5), Eq. (6.15): 1.0 is von Mises, 1.2 the recommended value.
        {.member = "constantC",
         .value = [](R9 &r) { return &r.constantC; },
         .block = kEC9Constant,
         .clause = "6.2.1(5)",
         .symbol = "C",
         .meaning = "Konstante, ANMERKUNG 2",
         .en = 1.2,
         .rangeName = "C der Gleichung (6.15)",
         .low = 1.0,
         .high = 1.2,
         .reason = "1,0 (Fließbedingung nach von Mises) bis 1,2 (empfohlen), zwei Nachkommastellen"_cp,
         .checkRank = kCheckedLast,
         .version = 3,
         .place = 8,
         .pageSymbol = "C",
         .pageLabel = "Konstante C, Gleichnung 6.15"},
        // 8.1.1(2): connections
        {.member = "gammaMp",
         .value = [](R9 &r) { return &r.gammaMp; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Mp╬r"_cp,
         .meaning = "Bolzenverbindungen",
         .en = 1.25,
         .rangeName = "gamma_Mp",
         .place = 2,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Mp"},
        {.member = "gammaMw",
         .value = [](R9 &r) { return &r.gammaMw; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Mw╬r"_cp,
         .meaning = "Schweißverbindungen"_cp,
         .en = 1.25,
         .rangeName = "gamma_Mw",
         .version = 2,
         .place = 3,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Mw"},
        {.member = "gammaMsSer",
         .value = [](R9 &r) { return &r.gammaMsSer; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Ms,ser╬r"_cp,
         .meaning = "Gleitwiderstand im GZ d. Gebrauchst.",
         .en = 1.1,
         .rangeName = "gamma_Ms,ser",
         .version = 2,
         .place = 4,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Ms,ser"},
        {.member = "gammaMsUlt",
         .value = [](R9 &r) { return &r.gammaMsUlt; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Ms,ult╬r"_cp,
         .meaning = "Gleitwiderstand im GZ d. Tragf.",
         .en = 1.25,
         .rangeName = "gamma_Ms,ult",
         .version = 2,
         .place = 5,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Ms,ult"},
        // Bonded joints: 3.0 recommended, so their range reaches further.
        {.member = "gammaMa",
         .value = [](R9 &r) { return &r.gammaMa; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Ma╬r"_cp,
         .meaning = "Geklebte Verbindungen",
         .en = 3.0,
         .rangeName = "gamma_Ma",
         .high = 5.0,
         .reason = "Klebverbindungen: 1,0 bis 5,0, zwei Nachkommastellen; empfohlen ist 3,0",
         .checkRank = kCheckedAfterTheFactors,
         .version = 2,
         .place = 6,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Ma"},
        {.member = "gammaMpSer",
         .value = [](R9 &r) { return &r.gammaMpSer; },
         .block = kEC9Connections,
         .clause = "8.1.1(2)",
         .symbol = "└╬\\Mp,ser╬r"_cp,
         .meaning = "Bolzen im GZ d. Gebrauchst.",
         .en = 1.0,
         .rangeName = "gamma_Mp,ser",
         .version = 2,
         .place = 7,
         .pageSymbol = KVO_GLYPH_GAMMA,
         .pageIndex = "Mp,ser"},
    };
}

} // namespace

// The walkers that sort by place or rank return pointers into this vector, so it has to outlive
// them and must not grow or be reordered; the const reference to one lasting table ensures both.
const std::vector<FactorRow<AnnexRecordEC6>> &EC6_Parameters() {
    // Built on the first call and kept until the program ends, so a caller that runs during static
    // initialisation still finds a filled table.
    static const std::vector<FactorRow<AnnexRecordEC6>> rows = Build_EC6();
    return rows;
}

const std::vector<FactorRow<AnnexRecordEC9>> &EC9_Parameters() {
    // A local static is initialised once even when several threads make the first call together;
    // later calls only hand out the reference.
    static const std::vector<FactorRow<AnnexRecordEC9>> rows = Build_EC9();
    return rows;
}

// The result depends on the table order: gammaM0 for kEC9Sections, constantC for kEC9Constant and
// gammaMp for kEC9Connections. Putting another row ahead of one of these within its block changes
// what the caller gets. The reference points into the static table and stays valid.
const FactorRow<AnnexRecordEC9> &EC9_Block_Row(EC9Block block) {
    // The block is stored as a plain int, and the EC6 and EC9 enums both count from 0, so a block
    // number has meaning only within its own table.
    for (const FactorRow<AnnexRecordEC9> &row : EC9_Parameters())
        if (row.block == block) return row;
    // Reached when an enumerator is added to EC9Block without a row in Build_EC9. A reference
    // cannot be empty, so there is nothing to return and the program ends here.
    std::abort(); // every block has its rows
}

} // namespace kvo::nad
