// Code page 850, the system's text encoding.
//
// Source files are UTF-8; every text the program reads, writes or keeps is
// CP850 bytes. The literal "Tragfähigkeit"_cp converts while compiling, so a
// fixed field width, the mark-up byte 0xCE and the guillemets stay one byte
// each. A character that CP850 lacks stops the build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvo::cp850 {

// Unicode code points of the bytes 0x80..0xFF.
inline constexpr char32_t kUpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Deliberately not constexpr: reaching it while compiling a literal is the
// build error for a character outside the code page (or broken UTF-8).
void Character_Not_In_Code_Page_850();

constexpr unsigned char Encode_Code_Point(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    Character_Not_In_Code_Page_850();
    return '?';
}

// The bits a UTF-8 lead byte carries into c, and how many continuation
// bytes follow it; -1 for a byte that cannot start a character.
constexpr int Utf8_Lead(unsigned char b, char32_t &c) {
    if (b < 0x80) return c = b, 0;
    if ((b & 0xE0) == 0xC0) return c = b & 0x1F, 1;
    if ((b & 0xF0) == 0xE0) return c = b & 0x0F, 2;
    if ((b & 0xF8) == 0xF0) return c = b & 0x07, 3;
    return -1;
}

template <std::size_t N> struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = s[i];
    }
};

template <std::size_t N> struct Cp850Text {
    char bytes[N]{};
    std::size_t length = 0;
};

template <std::size_t N> constexpr Cp850Text<N> Convert_Utf8(const Utf8Literal<N> &in) {
    Cp850Text<N> out{};
    std::size_t i = 0;
    const std::size_t end = N - 1; // the terminating zero
    while (i < end) {
        const auto b = static_cast<unsigned char>(in.bytes[i]);
        char32_t c = 0;
        const int more = Utf8_Lead(b, c);
        if (more < 0) Character_Not_In_Code_Page_850();
        ++i;
        for (int k = 0; k < more; ++k, ++i) {
            if (i >= end) Character_Not_In_Code_Page_850();
            const auto nb = static_cast<unsigned char>(in.bytes[i]);
            if ((nb & 0xC0) != 0x80) Character_Not_In_Code_Page_850();
            c = (c << 6) | (nb & 0x3F);
        }
        out.bytes[out.length++] = static_cast<char>(Encode_Code_Point(c));
    }
    out.bytes[out.length] = '\0';
    return out;
}

template <Utf8Literal S> inline constexpr auto kConverted = Convert_Utf8(S);

// Runtime conversions for console output and pages a person reads.
std::string To_Utf8(std::string_view cp850);
// Characters outside the code page become '?'.
std::string From_Utf8(std::string_view utf8);

} // namespace kvo::cp850

// The CP850 bytes of a UTF-8 literal, with static storage.
template <kvo::cp850::Utf8Literal S> constexpr const char *operator""_cp() {
    return kvo::cp850::kConverted<S>.bytes;
}
