/*
 * Turns integers into German text: number words, and lists in which runs are shortened. The word
 * builders are stacked by size, with each level splitting off its leading group and handing the
 * rest to the level below. The flag atEnd travels down with the number, because a final one reads
 * differently from a one inside a word. Public functions return pointers into static buffers, so a
 * result must be used or copied before the same function is called again.
 */
#include "foundation/numbertext.h"

#include <cstdio>
#include <string>

#include "host/base/cp850.h"

namespace {

// Returned as ordinary text for a number outside a builder's range, so it can also appear inside a
// longer word.
constexpr const char *kWordError = "-Fehler-";
constexpr unsigned int kThousand = 1000u;
constexpr unsigned int kMillion = 1000000u;
constexpr unsigned int kMilliard = 1000000000u;
constexpr unsigned int kTooLarge = 4294967286u;

const char *const kUnits[20] = {nullptr,       "ein",      "zwei",     "drei",     "vier",
                                "fünf"_cp,     "sechs",    "sieben",   "acht",     "neun",
                                "zehn",        "elf",      "zwölf"_cp, "dreizehn", "vierzehn",
                                "fünfzehn"_cp, "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char *const kTens[10] = {nullptr,      nullptr,   "zwanzig", "dreissig", "vierzig",
                               "fünfzig"_cp, "sechzig", "siebzig", "achtzig",  "neunzig"};
const char *const kCountWords[10] = {"keiner",  "einer", "zwei",   "drei", "vier",
                                     "fünf"_cp, "sechs", "sieben", "acht", "neun"};

std::string Unit(unsigned int n, bool atEnd) {
    // "eins" closes a number, "ein" stands before another part, as in "einhundert" or
    // "einundzwanzig".
    if (n == 1) return atEnd ? "eins" : "ein";
    // 0 has no word here, which is why the larger builders leave out a rest of 0 instead of
    // passing it down.
    if (n < 1 || n > 19) return kWordError;
    return kUnits[n];
}

std::string Tens(unsigned int n) {
    const unsigned int t = n / 10;
    if (t < 2 || t > 9) return kWordError;
    return kTens[t];
}

std::string Below_100(unsigned int n, bool atEnd) {
    if (n < 20) return Unit(n, atEnd);
    if (n >= 100) return kWordError;
    if (n % 10 == 0) return Tens(n);
    // The unit comes before the ten, so 21 gives "ein" + "und" + "zwanzig"; a unit in this place
    // is never final.
    return Unit(n % 10, false) + "und" + Tens(n);
}

std::string Below_1000(unsigned int n, bool atEnd) {
    if (n < 100) return Below_100(n, atEnd);
    if (n >= kThousand) return kWordError;
    const unsigned int rest = n % 100;
    return Unit(n / 100, false) + "hundert" + (rest ? Below_100(rest, atEnd) : std::string());
}

std::string Below_Million(unsigned int n) {
    if (n < kThousand) return Below_1000(n, true);
    if (n >= kMillion) return kWordError;
    const unsigned int rest = n % kThousand;
    // The thousands count is followed by more text and so passes false, while the rest ends the
    // number: 1001 gives "ein" + "tausend" + "eins".
    return Below_1000(n / kThousand, false) + "tausend" + (rest ? Below_1000(rest, true) : std::string());
}

// "eine Million", "zwei Millionen" and the like: the count before the noun, a blank before the rest.
std::string With_Noun(unsigned int count, const char *one, const char *many, const std::string &rest) {
    // The noun needs the feminine "eine" for a count of 1, which Below_1000 does not produce, so
    // that phrase comes ready-made. 2001000 gives "zwei Millionen eintausend".
    std::string words = count == 1 ? std::string(one) : Below_1000(count, false) + " " + many;
    if (!rest.empty()) words += " " + rest;
    return words;
}

std::string Below_Milliard(unsigned int n) {
    if (n < kMillion) return Below_Million(n);
    if (n >= kMilliard) return kWordError;
    const unsigned int rest = n % kMillion;
    return With_Noun(n / kMillion, "eine Million", "Millionen", rest ? Below_Million(rest) : std::string());
}

std::string In_Words(unsigned int n) {
    if (n < kMilliard) return Below_Milliard(n);
    // An unsigned int holds at most four milliards on the usual 32-bit width, so the count stays
    // well within Below_1000.
    const unsigned int rest = n % kMilliard;
    return With_Noun(n / kMilliard, "eine Milliarde", "Milliarden",
                     rest ? Below_Milliard(rest) : std::string());
}

const char *Keep(std::string &buffer, std::string text) {
    // The buffer owns the text, so the pointer outlives the temporary but ends with the next
    // change to that buffer.
    buffer = std::move(text);
    return buffer.c_str();
}

} // namespace

const char *Format_Int_List_Text(int n, const int *values) {
    static std::string list;
    list.clear();
    if (n <= 0 || !values) return list.c_str();
    for (int i = 0; i < n;) {
        list += std::to_string(values[i]) + ", ";
        int j = i;
        // A run takes every following value one above the previous, but never the last value.
        while (j + 1 < n - 1 &&
               static_cast<long long>(values[j + 1]) == static_cast<long long>(values[j]) + 1)
            ++j;
        if (j > i) {
            // Takes off the ", " after the run's first value so that " bis " can follow it.
            list.resize(list.size() - 2);
            list += " bis " + std::to_string(values[j]) + ", ";
        }
        i = j + 1;
    }
    list.resize(list.size() - 2);
    const std::size_t comma = list.rfind(',');
    // Only the comma is replaced; the blank behind it remains as the space after "und". A single
    // entry has no comma and stays as it is.
    if (comma != std::string::npos) list.replace(comma, 1, " und");
    return list.c_str();
}

const char *Format_Number_Words(unsigned int n) {
    static std::string result;
    if (n == 0) return Keep(result, "Null");
    if (n >= kTooLarge) return Keep(result, "Zahl zu gross");
    std::string words = In_Words(n);
    // The number words start with a plain ASCII letter, so this test is enough; the error text
    // starts with a dash and is left alone.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return Keep(result, std::move(words));
}

const char *Get_Unit_Word(unsigned int n, int atEnd) {
    static std::string buffer;
    return Keep(buffer, Unit(n, atEnd != 0));
}
const char *Get_Tens_Word(unsigned int n) {
    static std::string buffer;
    return Keep(buffer, Tens(n));
}
const char *Get_Word_Below_100(unsigned int n, int atEnd) {
    static std::string buffer;
    return Keep(buffer, Below_100(n, atEnd != 0));
}
const char *Get_Word_Below_1000(unsigned int n, int atEnd) {
    static std::string buffer;
    return Keep(buffer, Below_1000(n, atEnd != 0));
}
const char *Get_Word_Below_Million(unsigned int n) {
    static std::string buffer;
    return Keep(buffer, Below_Million(n));
}
const char *Get_Word_Below_Milliard(unsigned int n) {
    static std::string buffer;
    return Keep(buffer, Below_Milliard(n));
}
const char *Get_Number_In_Words(unsigned int n) {
    static std::string buffer;
    return Keep(buffer, In_Words(n));
}

const char *Get_Number_Word(int n) {
    // Twelve characters hold the longest 32-bit value, "-2147483648", with its closing zero.
    static char buffer[12];
    // 0 to 9 come from the constant table and are not affected by later calls; other numbers are
    // written as digits into the shared buffer.
    if (n >= 0 && n <= 9) return kCountWords[n];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}
