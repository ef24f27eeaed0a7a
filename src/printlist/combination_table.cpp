/*
 * Turns the two factors of each action into a compact formula per combination and prints the
 * formulas as a table. Init_Combination_Table allocates the arrays, the caller changes factors,
 * names and situations, and Write_Combination_Table then builds the formulas into a buffer shared
 * by the whole file. Get_Combination_Formula reads that buffer, so it knows only the table written
 * last. The stream is optional: without one the formulas are still built for later lookup.
 */
#include "printlist/combination_table.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/memhooks.h"
#include "host/numbers.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "printlist/table_writer.h"

namespace {

constexpr int kMaxStride = 75;
constexpr int kTextStride = 30; // names and situations cut to 29 characters

// One flat block of rows times stride characters, each row ending in a zero byte. It serves both
// Get_Combination_Formula and the formula column of the printed table, and the stride changes with
// every build.
std::vector<char> formulaTable;
int formulaStride = 0;
int formulaCount = 0;

// A factor as the host's formatNumber with flags 882 gives it: two decimals
// at most, without blanks and trailing zeros.
std::string Factor_Text(double value) {
    char buffer[64];
    formatNumber(value, 882, 20, 5, 2, buffer, sizeof buffer);
    std::string s = buffer;
    // A buffer of blanks only becomes empty here; in the next line npos + 1 then wraps to 0, which
    // is still a valid position.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    // Zeros are trimmed only behind a decimal point: "1.50" becomes "1.5" and "1.00" becomes "1",
    // but a plain "10" must not shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string Action_Text(const CombinationTable &t, int action) {
    if (t.actionName) {
        const char *name = t.actionName(action);
        // A null from the callback falls through to the numbered name, just as a missing callback
        // does. With the default numbers, action 2 becomes "Lf3", as indices start at 0 and
        // numbers at 1.
        if (name) return name;
    }
    return "Lf" + std::to_string(t.actionNumbers ? t.actionNumbers[action] : action + 1);
}

// Each pass of the outer loop takes the first action not yet written and collects all later ones
// with the same two factors. First factors 1.35, 1.35, 1.5 with second factors of 1 give 1.35, a
// raised dot, (Lf1+Lf2), a plus sign, 1.5, a raised dot and Lf3.
std::string Build_Formula(const CombinationTable &t, const Combination &c) {
    const int n = t.actionCount;
    std::vector<char> written(static_cast<std::size_t>(n), 0);
    auto takes_part = [&](int a) {
        // A zero in either factor removes the action, since its product would be zero. The null
        // checks come first, so a combination without factor arrays yields an empty formula.
        return c.factor1 && c.factor2 && c.factor1[a] != 0.0 && c.factor2[a] != 0.0 &&
               !(t.actionNumbers && t.actionNumbers[a] == -1);
    };
    std::string formula;
    for (int v = 0; v < n; ++v) {
        if (written[static_cast<std::size_t>(v)] || !takes_part(v)) continue;
        std::vector<int> group{v};
        written[static_cast<std::size_t>(v)] = 1;
        // Starting after v is enough, because earlier actions are either written or take no part.
        // The factors are compared exactly, so two that differ only beyond the printed decimals
        // form separate groups.
        for (int w = v + 1; w < n; ++w)
            if (!written[static_cast<std::size_t>(w)] && takes_part(w) && c.factor1[w] == c.factor1[v] &&
                c.factor2[w] == c.factor2[v]) {
                group.push_back(w);
                written[static_cast<std::size_t>(w)] = 1;
            }
        bool factorWritten = false;
        // A factor of exactly 1 is not printed. Factors 1.5 and 0.7 give both numbers, each
        // followed by a raised dot; 1 and 1 give the bare action names.
        if (c.factor1[v] != 1.0) {
            formula += Factor_Text(c.factor1[v]) + "\xCE/.\xCEr";
            factorWritten = true;
        }
        if (c.factor2[v] != 1.0) {
            formula += Factor_Text(c.factor2[v]) + "\xCE/.\xCEr";
            factorWritten = true;
        }
        // A sum needs parentheses only when a factor stands before it; without one, G1+G2 can join
        // the other terms directly.
        const bool parenthesis = group.size() > 1 && factorWritten;
        if (parenthesis) formula += "(";
        for (int a : group)
            formula += Action_Text(t, a) + "+";
        // Drops the plus sign after the last action of the group. A group holds at least v, so
        // there is always one to drop.
        formula.pop_back();
        if (parenthesis) formula += ")";
        formula += "+";
    }
    // Unlike in the loop, there may be nothing to remove here: if no action takes part, the
    // formula stays empty.
    if (!formula.empty()) formula.pop_back();
    return formula;
}

// The limit counts bytes. The callers pass one less than the row stride, which leaves the last
// byte of each zeroed row as terminator.
std::string Cut(const char *text, std::size_t n) {
    std::string s = text ? text : "???";
    return s.size() > n ? s.substr(0, n) : s;
}

} // namespace

int Init_Combination_Table(int actionCount, int combinationCount, CombinationTable *table) {
    if (!table) return 1;
    *table = CombinationTable{};
    table->noNameColumn = 1;
    actionCount = std::max(0, actionCount);
    combinationCount = std::max(0, combinationCount);
    // At least one element is requested, because an allocation of size zero may return null and
    // would then look like a failure.
    table->actionNumbers =
        static_cast<int *>(KVO_CALLOC(static_cast<std::size_t>(std::max(1, actionCount)), sizeof(int)));
    table->combinations = static_cast<Combination *>(
        KVO_CALLOC(static_cast<std::size_t>(std::max(1, combinationCount)), sizeof(Combination)));
    if (!table->actionNumbers || !table->combinations) {
        Free_Combination_Table(table);
        return 1;
    }
    // The counts are set before the factor arrays are allocated, so that Free_Combination_Table
    // visits all rows if one allocation fails. Rows not reached by then must still hold the null
    // pointers of the zeroed array.
    table->actionCount = actionCount;
    table->combinationCount = combinationCount;
    for (int a = 0; a < actionCount; ++a)
        table->actionNumbers[a] = a + 1;
    for (int k = 0; k < combinationCount; ++k) {
        Combination &c = table->combinations[k];
        c.factor1 = static_cast<double *>(
            KVO_MALLOC(static_cast<std::size_t>(std::max(1, actionCount)) * sizeof(double)));
        c.factor2 = static_cast<double *>(
            KVO_MALLOC(static_cast<std::size_t>(std::max(1, actionCount)) * sizeof(double)));
        if (!c.factor1 || !c.factor2) {
            Free_Combination_Table(table);
            return 1;
        }
        // With every factor at 1, a fresh table of two actions already has the formula "Lf1+Lf2";
        // callers change only what differs.
        for (int a = 0; a < actionCount; ++a)
            c.factor1[a] = c.factor2[a] = 1.0;
    }
    return 0;
}

void Free_Combination_Table(CombinationTable *table) {
    if (!table) return;
    if (table->combinations) {
        for (int k = 0; k < table->combinationCount; ++k) {
            Combination &c = table->combinations[k];
            KVO_FREE(c.name);
            KVO_FREE(c.factor1);
            KVO_FREE(c.factor2);
        }
    }
    KVO_FREE(table->combinations);
    KVO_FREE(table->actionNumbers);
    // Null pointers and zero counts leave an empty table: Write_Combination_Table refuses it with
    // 1, and a second call here finds no rows to visit.
    table->combinations = nullptr;
    table->actionNumbers = nullptr;
    table->actionCount = table->combinationCount = 0;
}

void Set_Combination_Name(CombinationTable *table, int row, const char *name) {
    if (!table || !table->combinations || row < 0 || row >= table->combinationCount) return;
    Combination &c = table->combinations[row];
    KVO_FREE(c.name);
    c.name = name ? KVO_STRDUP(name) : nullptr;
}

const char *Get_Combination_Formula(int row) {
    if (row < 0 || row >= formulaCount || formulaStride <= 0) return "???";
    // The pointer leads into the shared buffer and holds only until the next
    // Write_Combination_Table that builds formulas or until Reset_Combination_Formulas.
    return &formulaTable[static_cast<std::size_t>(row) * static_cast<std::size_t>(formulaStride)];
}

int Write_Combination_Table(std::FILE *stream, CombinationTable *table) {
    if (!table || !table->combinations || table->combinationCount <= 0) return 1;
    const int rows = table->combinationCount;
    // The column is as wide as the longest formula shows, at most 75
    // characters; the stride also holds the mark-up bytes of the raised dots,
    // so a formula is never cut inside its visible width.
    std::vector<std::string> formulas;
    int longest = 0;
    std::size_t bytes = 0;
    for (int k = 0; k < rows; ++k) {
        std::string f = Build_Formula(*table, table->combinations[k]);
        while (MT_String_Length(f.c_str()) > kMaxStride - 1)
            f.pop_back();
        // Two maxima are needed: the visible length sets the column width, the byte count sets the
        // stride, and mark-up makes the second larger.
        longest = std::max(longest, MT_String_Length(f.c_str()));
        bytes = std::max(bytes, f.size());
        formulas.push_back(f);
    }
    const int width = std::min(longest + 1, kMaxStride);
    // The extra byte holds the terminating zero: with a longest formula of 16 bytes the stride is
    // 17 and row 2 starts at offset 34.
    formulaStride = static_cast<int>(bytes) + 1;
    formulaCount = rows;
    // Filling with zeros terminates every row, since the copies below bring only the text. It also
    // ends the life of pointers handed out for the previous table.
    formulaTable.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(formulaStride), '\0');
    for (int k = 0; k < rows; ++k) {
        const std::string &f = formulas[static_cast<std::size_t>(k)];
        std::memcpy(&formulaTable[static_cast<std::size_t>(k) * static_cast<std::size_t>(formulaStride)],
                    f.data(), f.size());
    }
    if (!stream) return 0;

    std::vector<char> names(static_cast<std::size_t>(rows) * kTextStride, '\0');
    std::vector<char> situations(static_cast<std::size_t>(rows) * kTextStride, '\0');
    int nameWidth = 0, situationWidth = 0;
    for (int k = 0; k < rows; ++k) {
        const Combination &c = table->combinations[k];
        const std::string name = Cut(c.name, kTextStride - 1);
        const std::string situation =
            Cut(table->situationName ? table->situationName(c.situation) : nullptr, kTextStride - 1);
        std::memcpy(&names[static_cast<std::size_t>(k) * kTextStride], name.data(), name.size());
        std::memcpy(&situations[static_cast<std::size_t>(k) * kTextStride], situation.data(),
                    situation.size());
        nameWidth = std::max(nameWidth, static_cast<int>(name.size()) + 1);
        situationWidth = std::max(situationWidth, static_cast<int>(situation.size()) + 1);
    }
    if (rows > 10) OLI_setFlags(stream, kOliFlagsTable);
    OliTableColumn *columns = nullptr;
    // Four is the most that can be used: number, name, situation and formula. n counts the columns
    // really filled, and only that many are passed on.
    if (Alloc_Oli_Table_Columns(4, &columns) != 0) return 1;
    int n = 0;
    // Fills the next free column from a block of fixed-length strings. Both decimals and stride
    // receive the bytes per row, so they have to match the block that values points to.
    auto text_column = [&](const char *caption, const void *values, int stride, int width) {
        OliTableColumn &c = columns[n++];
        std::snprintf(c.caption, sizeof c.caption, "%s", caption);
        std::snprintf(c.unit, sizeof c.unit, "TXT");
        c.values = values;
        c.decimals = stride;
        c.stride = stride;
        c.width = width;
    };
    OliTableColumn &number = columns[n++];
    std::snprintf(number.caption, sizeof number.caption, "LK");
    number.width = 3;
    if (!table->noNameColumn) text_column("Bezeichnung", names.data(), kTextStride, nameWidth);
    if (!table->noSituationColumn)
        text_column("Bemessungssit.", situations.data(), kTextStride, situationWidth);
    text_column("Faktorisierung", formulaTable.data(), formulaStride, width);
    // The columns hold bare pointers into names, situations and formulaTable, so these must stay
    // unchanged until this call returns.
    const int result = OliTabelle(stream, n, rows, columns, nullptr, nullptr, 0, table->numbered ? 9 : 1,
                                  nullptr, nullptr, 0, nullptr);
    Free_Oli_Table_Columns(&columns);
    // Text flags are set again whether or not the table flags were chosen above and whatever the
    // table writer returned.
    OLI_setFlags(stream, kOliFlagsText);
    return result;
}

void Reset_Combination_Formulas() {
    formulaTable.clear();
    formulaStride = formulaCount = 0;
}
