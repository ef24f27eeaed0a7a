// One face of the host stand-in's screen fonts, rendered at build time
// (tools/host_fontgen.cpp): 8-bit coverage cells, one per byte of code page 850.
#pragma once

namespace kvo::host {

struct HostFontFace {
    int cellWidth, cellHeight;    // the coverage cell of every glyph
    int ascent;                   // cell rows above the baseline
    int lineHeight;               // the distance of two lines of text
    int digitWidth;               // the advance of '0': the width of one field character
    int spaceWidth;               // the advance of a blank
    const signed char *left;      // per byte: the cell's first column from the pen position
    const unsigned char *advance; // per byte: how far the pen moves
    const unsigned char *cells;   // 256 cells of cellWidth × cellHeight
    const signed char *inkFirst;  // per byte: the first and last cell row with ink
    const signed char *inkLast;   // (-1 for a glyph without any)
};

// The face a host font number is drawn in: 0 is the system font (fixed cells
// of 8 × 16), the family 0x1000 + size the proportional dialog fonts; the
// style bits above 0xffff do not change the face.
const HostFontFace &Font_Face(int font);

// Width in pixels of the first length bytes of text in the face.
int Face_Text_Width(const HostFontFace &face, const char *text, int length);

} // namespace kvo::host
