/*
 * Converts texts between CP850 and UTF-8 at run time, using the same table and lead-byte rule as
 * the compile-time literals. Going out, each byte becomes one character; coming back, a character
 * is looked up in the upper half, and what has no match there becomes a question mark instead of
 * stopping.
 */
#include "host/base/cp850.h"

namespace kvo::cp850 {

void Character_Not_In_Code_Page_850() {}

// Three bytes suffice because the largest code point in kUpperHalf is 0x25A0. Byte 0x84 maps to
// 0x00E4 and comes out as C3 A4.
static void Append_Utf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string To_Utf8(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size());
    for (char ch : cp850) {
        const auto b = static_cast<unsigned char>(ch);
        Append_Utf8(out, b < 0x80 ? char32_t(b) : kUpperHalf[b - 0x80]);
    }
    return out;
}

std::string From_Utf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0;
        const int more = Utf8_Lead(b, c);
        ++i;
        bool ok = more >= 0;
        for (int k = 0; ok && k < more; ++k, ++i) {
            // On a wrong byte i stays on it, so the broken start gives one '?' and the next round
            // reads that byte as a new character.
            if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        }
        char byte = '?';
        if (ok) {
            if (c < 0x80)
                byte = static_cast<char>(c);
            else
                for (int j = 0; j < 128; ++j)
                    if (kUpperHalf[j] == c) byte = static_cast<char>(0x80 + j);
        }
        out += byte;
    }
    return out;
}

} // namespace kvo::cp850
