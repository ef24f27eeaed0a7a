// The bytes at which the host's dialog and print fonts show Greek letters and
// engineering signs in place of their code-page-850 characters. Each is a
// string literal, so that it joins its neighbour while compiling:
// KVO_GLYPH_EPSILON "_c2". One character of it: KVO_GLYPH_AT_MOST[0].
#pragma once

#define KVO_GLYPH_ALPHA "\xBA"
#define KVO_GLYPH_ALPHA_ALT "\xE0" // the same letter at a second byte (annex pages)
#define KVO_GLYPH_BETA "\xBB"
#define KVO_GLYPH_GAMMA "\xC0"
#define KVO_GLYPH_DELTA_UPPER "\xA3"
#define KVO_GLYPH_EPSILON "\xBE"
#define KVO_GLYPH_ETA "\xC1"
#define KVO_GLYPH_THETA "\xB0"
#define KVO_GLYPH_LAMBDA "\xC5"
#define KVO_GLYPH_MU "\xC6"
#define KVO_GLYPH_NU "\xC7"
#define KVO_GLYPH_RHO "\xCB"
#define KVO_GLYPH_SIGMA "\xCC"
#define KVO_GLYPH_SIGMA_UPPER "\xB2"
#define KVO_GLYPH_PHI "\xDA"
#define KVO_GLYPH_CHI "\xBC"
#define KVO_GLYPH_PSI "\xB8"
#define KVO_GLYPH_PER_MILLE "\x89"
#define KVO_GLYPH_CUBED "\xFA"
#define KVO_GLYPH_AT_LEAST "\xF2"
#define KVO_GLYPH_AT_MOST "\xF3"
#define KVO_GLYPH_DIAMETER "\x8C"
#define KVO_GLYPH_INFINITY "\xEC"

namespace kvo::host {

struct HostGlyph {
    unsigned char byte;
    char32_t shown; // what the fonts draw at the byte
};

constexpr unsigned char Glyph_Byte(const char (&glyph)[2]) { return static_cast<unsigned char>(glyph[0]); }

inline constexpr HostGlyph kHostGlyphs[] = {
    {Glyph_Byte(KVO_GLYPH_GAMMA), U'\u03B3'},       // γ
    {Glyph_Byte(KVO_GLYPH_ALPHA_ALT), U'\u03B1'},   // α
    {Glyph_Byte(KVO_GLYPH_ALPHA), U'\u03B1'},       // α
    {Glyph_Byte(KVO_GLYPH_THETA), U'\u03B8'},       // θ
    {Glyph_Byte(KVO_GLYPH_LAMBDA), U'\u03BB'},      // λ
    {Glyph_Byte(KVO_GLYPH_MU), U'\u03BC'},          // μ
    {Glyph_Byte(KVO_GLYPH_NU), U'\u03BD'},          // ν
    {Glyph_Byte(KVO_GLYPH_RHO), U'\u03C1'},         // ρ
    {Glyph_Byte(KVO_GLYPH_BETA), U'\u03B2'},        // β
    {Glyph_Byte(KVO_GLYPH_DELTA_UPPER), U'\u0394'}, // Δ
    {Glyph_Byte(KVO_GLYPH_ETA), U'\u03B7'},         // η
    {Glyph_Byte(KVO_GLYPH_CHI), U'\u03C7'},         // χ
    {Glyph_Byte(KVO_GLYPH_PSI), U'\u03C8'},         // ψ
    {Glyph_Byte(KVO_GLYPH_EPSILON), U'\u03B5'},     // ε
    {Glyph_Byte(KVO_GLYPH_SIGMA), U'\u03C3'},       // σ
    {Glyph_Byte(KVO_GLYPH_PER_MILLE), U'\u2030'},   // ‰
    {Glyph_Byte(KVO_GLYPH_CUBED), U'\u00B3'},       // ³
    {Glyph_Byte(KVO_GLYPH_AT_LEAST), U'\u2265'},    // ≥
    {Glyph_Byte(KVO_GLYPH_AT_MOST), U'\u2264'},     // ≤
    {Glyph_Byte(KVO_GLYPH_DIAMETER), U'\u2300'},    // ⌀
    {Glyph_Byte(KVO_GLYPH_PHI), U'\u03C6'},         // φ
    {Glyph_Byte(KVO_GLYPH_INFINITY), U'\u221E'},    // ∞
    {Glyph_Byte(KVO_GLYPH_SIGMA_UPPER), U'\u03A3'}, // Σ
};

} // namespace kvo::host
