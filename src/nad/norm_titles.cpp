// Norm titles. EN codes put the edition inside the parentheses of the long
// form ("EN 1992-1-1 (EC 2, Hochbau, 1.11)"); short forms and national codes
// append it in parentheses.
#include "nad/norm_titles.h"

#include "foundation/version.h"
#include "host/base/cp850.h"

#include <cstdio>
#include <cstring>

namespace {

// Builds the title of a norm code from a constant table into one static buffer. The code picks the
// row, the edition switch picks between two edition texts, and the two flags decide whether the
// long or short name is used and whether the edition is joined to it. Where the edition goes
// depends on the form and on the kind of norm.
struct NormTitle {
    const char *longForm; // null: no title
    const char *shortForm;
    // Month and year without the century: "1.11" stands for January 2011.
    const char *edition;
    const char *edition2001; // edition with normEditionSwitch 1, null when the same
    // The long form must then end in ")", because the edition is put in front of its last
    // character.
    bool isEn;
};

// The position is the norm code, so codes without a title keep a row of nulls. Titles are not
// unique: 16 and 25 both give "DIN 18800".
const NormTitle kTitles[37] = {
    {"DIN 1045", "DIN 1045", "7.88", nullptr, false},
    {"DIN 1045-1", "DIN 1045-1", "8.08", "7.01", false},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "3.09", "3.03", false},
    {"ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "6.01", nullptr, false},
    {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", nullptr, true},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "3.09", "3.03", false},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "3.09", "3.03", false},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "3.09", "3.03", false},
    {"DIN 1055-100", "DIN 1055-100", "3.01", nullptr, false},
    {"DIN 1053-100", "DIN 1053-100", "9.07", nullptr, false},
    {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", nullptr, true},
    {"EN 1990 (EC 0)", "EC 0", "12.10", nullptr, true},
    {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", nullptr, true},
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "12.10", nullptr, true},
    {nullptr, nullptr, nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, false},
    {"DIN 18800", "DIN 18800", "11.08", nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, false},
    {"EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "12.10", nullptr, true},
    {"EN 1996-1-1 (EC 6)", "EC 6", "2.13", nullptr, true},
    {"EN 1991 (EC 1)", "EC 1", "12.10", nullptr, true},
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19", nullptr, true},
    {"DIN 18800", "DIN 18800", "11.08", nullptr, false},
    {"EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "12.10", nullptr, true},
    {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", nullptr, true},
    {nullptr, nullptr, nullptr, nullptr, false},
    {"EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", nullptr, true},
    {nullptr, nullptr, nullptr, nullptr, false},
    {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", nullptr, true},
    {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", nullptr, true},
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23", nullptr, true},
    {"EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "4.19", nullptr, true},
    {nullptr, nullptr, nullptr, nullptr, false},
    {"EN 1993-1-3 (EC 3, Profiltafeln)", "EC 3-1-3", "12.10", nullptr, true},
};

char titleBuffer[128];

} // namespace

const char *Get_Norm_Title(unsigned int code, int withEdition, int shortForm) {
    titleBuffer[0] = '\0';
    // The buffer is already empty here, so the caller gets a valid empty text and not null.
    if (code >= sizeof kTitles / sizeof kTitles[0] || kTitles[code].longForm == nullptr) return titleBuffer;
    const NormTitle &t = kTitles[code];
    // Rows with a single edition ignore the switch.
    const bool edition2001 = Get_Norm_Edition_Switch() == 1 && t.edition2001 != nullptr;
    const char *edition = edition2001 ? t.edition2001 : t.edition;
    const char *base = shortForm ? t.shortForm : t.longForm;
    if (!withEdition) {
        std::snprintf(titleBuffer, sizeof titleBuffer, "%s", base);
    } else if (code == 1 && edition2001 && !shortForm) {
        // Names the correction too, which the general pattern cannot; the short form still gives
        // "DIN 1045-1 (7.01)".
        std::snprintf(titleBuffer, sizeof titleBuffer, "%s", "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    } else if (t.isEn && !shortForm) {
        // The edition goes before the closing parenthesis.
        const std::size_t open = std::strlen(base) - 1;
        // Code 4 has 27 characters; the first 26 are kept and ", 1.11)" follows, giving "EN
        // 1992-1-1 (EC 2, Hochbau, 1.11)".
        std::snprintf(titleBuffer, sizeof titleBuffer, "%.*s, %s)", static_cast<int>(open), base, edition);
    } else {
        // Short EN names hold no parentheses and come here as well: "EC 2 (1.11)".
        std::snprintf(titleBuffer, sizeof titleBuffer, "%s (%s)", base, edition);
    }
    return titleBuffer;
}
