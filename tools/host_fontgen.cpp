// Renders the host stand-in's screen fonts at build time: for each face one
// glyph per byte of code page 850 as 8-bit coverage, so that both drawing
// backends show the same pixels without a font engine at run time.
//
//   host_fontgen <out.inc> <font.ttf> <pixel size> <fixed advance or 0> ...
//
// A fixed advance (the system font) centres every glyph in a cell of that
// width and 16 rows; 0 keeps the font's own advances (the dialog fonts).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/base/replacement.h"
#include "host/glyphs.h"

// Every byte is its code-page-850 character but the host's own signs.
char32_t Host_Glyph(int byte) {
    for (const auto &sign : kvo::host::kHostGlyphs)
        if (sign.byte == byte) return sign.shown;
    return byte < 0x80 ? char32_t(byte) : kvo::cp850::kUpperHalf[byte - 0x80];
}

namespace {

struct Face {
    int cellWidth = 0, cellHeight = 0, ascent = 0, lineHeight = 0;
    std::vector<int> left = std::vector<int>(256, 0), advance = std::vector<int>(256, 0);
    std::vector<unsigned char> cells;
};

bool Render(FT_Library library, const char *path, int pixels, int fixed, Face &out) {
    FT_Face face;
    if (FT_New_Face(library, path, 0, &face)) {
        std::fprintf(stderr, "host_fontgen: cannot open the font %s\n", path);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    const int ascent = fixed ? pixels - 1 : static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = fixed ? 16 - ascent : static_cast<int>(-(face->size->metrics.descender >> 6)) + 1;
    out.ascent = ascent;
    out.cellHeight = ascent + descent;
    out.lineHeight = fixed ? 16 : static_cast<int>(face->size->metrics.height >> 6);
    out.cellWidth = fixed ? fixed : 0;
    struct Bitmap {
        int left = 0, top = 0, width = 0, rows = 0;
        std::vector<unsigned char> alpha;
    };
    std::vector<Bitmap> bitmaps(256);
    for (int byte = 32; byte < 256; ++byte) {
        if (byte == 127) continue;
        // The font's own hinter at a fixed size: the same raster on every machine.
        if (FT_Load_Char(face, Host_Glyph(byte), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) continue;
        const FT_GlyphSlot g = face->glyph;
        const int advance = static_cast<int>((g->advance.x + 32) >> 6);
        Bitmap &b = bitmaps[static_cast<std::size_t>(byte)];
        b.width = static_cast<int>(g->bitmap.width), b.rows = static_cast<int>(g->bitmap.rows);
        b.top = ascent - g->bitmap_top;
        for (int row = 0; row < b.rows; ++row)
            for (int col = 0; col < b.width; ++col)
                b.alpha.push_back(g->bitmap.buffer[row * g->bitmap.pitch + col]);
        if (fixed) {
            b.left = g->bitmap_left + (fixed - advance) / 2;
            out.advance[static_cast<std::size_t>(byte)] = fixed;
        } else {
            b.left = 0;
            out.left[static_cast<std::size_t>(byte)] = g->bitmap_left;
            out.advance[static_cast<std::size_t>(byte)] = advance;
            out.cellWidth = std::max(out.cellWidth, std::min(b.width, 24));
        }
    }
    if (fixed)
        for (int byte = 0; byte < 32; ++byte)
            out.advance[static_cast<std::size_t>(byte)] = fixed;
    out.cells.assign(256u * out.cellWidth * out.cellHeight, 0);
    for (int byte = 0; byte < 256; ++byte) {
        const Bitmap &b = bitmaps[static_cast<std::size_t>(byte)];
        for (int row = 0; row < b.rows; ++row)
            for (int col = 0; col < b.width; ++col) {
                const int x = b.left + col, y = b.top + row;
                if (x < 0 || x >= out.cellWidth || y < 0 || y >= out.cellHeight) continue;
                out.cells[(static_cast<std::size_t>(byte) * out.cellHeight + y) * out.cellWidth + x] =
                    b.alpha[static_cast<std::size_t>(row * b.width + col)];
            }
    }
    FT_Done_Face(face);
    return true;
}

void Write_Ints(FILE *out, const char *type, const std::string &name, const std::vector<int> &values) {
    std::fprintf(out, "const %s %s[256] = {\n", type, name.c_str());
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(out, "%d,%s", values[i], (i + 1) % 32 == 0 ? "\n" : "");
    std::fprintf(out, "};\n");
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: host_fontgen out.inc font.ttf pixels fixed-advance ...\n");
        return 2;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library)) return 1;
    std::vector<Face> faces;
    for (int a = 2; a + 2 < argc; a += 3) {
        faces.emplace_back();
        if (!Render(library, argv[a], std::atoi(argv[a + 1]), std::atoi(argv[a + 2]), faces.back())) return 1;
    }
    FT_Done_FreeType(library);
    const std::string path = argv[1];
    ReplacementFile replacement;
    FILE *out = Begin_Unmapped_Replacement_File(&replacement, path, "w");
    if (!out) {
        std::fprintf(stderr, "host_fontgen: cannot write %s\n", path.c_str());
        return 1;
    }
    std::fprintf(out, "// Generated by host_fontgen; do not edit.\n");
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Face &face = faces[f];
        const std::string id = std::to_string(f);
        Write_Ints(out, "signed char", "kFaceLeft" + id, face.left);
        Write_Ints(out, "unsigned char", "kFaceAdvance" + id, face.advance);
        // The rows that hold ink, so that drawing skips the cell's empty rows.
        std::vector<int> first(256, 0), last(256, -1);
        for (std::size_t c = 0; c < 256; ++c)
            for (int y = 0; y < face.cellHeight; ++y)
                for (int x = 0; x < face.cellWidth; ++x)
                    if (face.cells[(c * face.cellHeight + y) * face.cellWidth + x]) {
                        if (last[c] < 0) first[c] = y;
                        last[c] = y;
                        break;
                    }
        Write_Ints(out, "signed char", "kFaceInkFirst" + id, first);
        Write_Ints(out, "signed char", "kFaceInkLast" + id, last);
        std::fprintf(out, "const unsigned char kFaceCells%s[%zu] = {\n", id.c_str(), face.cells.size());
        for (std::size_t i = 0; i < face.cells.size(); ++i)
            std::fprintf(out, "%d,%s", face.cells[i], (i + 1) % 32 == 0 ? "\n" : "");
        std::fprintf(out, "};\n");
    }
    std::fprintf(out, "const kvo::host::HostFontFace kFontFaces[%zu] = {\n", faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Face &face = faces[f];
        std::fprintf(
            out,
            "    {%d, %d, %d, %d, %d, %d, kFaceLeft%zu, kFaceAdvance%zu, kFaceCells%zu, kFaceInkFirst%zu, "
            "kFaceInkLast%zu},\n",
            face.cellWidth, face.cellHeight, face.ascent, face.lineHeight, face.advance['0'],
            face.advance[' '], f, f, f, f, f);
    }
    std::fprintf(out, "};\n");
    if (Commit_Replacement_File(&replacement) != 0) {
        std::fprintf(stderr, "host_fontgen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
