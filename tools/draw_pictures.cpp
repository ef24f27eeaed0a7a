// Draws the installation's pictures that the program's own sheets show (the
// annex flags and the stress-strain laws of the free-material sheet) with the
// host stand-in's pixel calls and writes them as Windows bitmaps:
//
//   draw_pictures <data folder>
//
// The files it writes are kept in data/; run it again after changing a picture.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/pixels.h"
#include "host/replacement.h"
#include "host/testing.h"

namespace {

using kvo::host::Screen_Rectangle_Pixels;

bool Write_Bmp(const std::string &path, int x0, int y0, int width, int height) {
    const std::vector<std::uint32_t> pixels =
        Screen_Rectangle_Pixels(x0, y0, x0 + width - 1, y0 + height - 1);
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t size = 54 + stride * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> file(size, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    file[26] = 1, file[28] = 24;
    put32(34, stride * static_cast<std::uint32_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * width + x];
            unsigned char *p = &file[54 + stride * static_cast<std::uint32_t>(height - 1 - y) + 3u * x];
            p[0] = static_cast<unsigned char>(rgb), p[1] = static_cast<unsigned char>(rgb >> 8);
            p[2] = static_cast<unsigned char>(rgb >> 16);
        }
    return Replace_File_Contents(path, file.data(), file.size()) == 0;
}

void Colour(int r, int g, int b) { pxFgc(Nearest_RGB_Color(r, g, b)); }
void Text(int x, int y, const std::string &text, int font) {
    Pop_RFont(font);
    pxText(x, y, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
}
int Width(const std::string &text, int font) {
    Pop_RFont(font);
    const int w = pxQTxX(text.c_str(), static_cast<int>(text.size())).right;
    Push_RFont();
    return w;
}
// A symbol with its index, e.g. f with "ck".
void Symbol(int x, int y, const std::string &main, const std::string &index) {
    Text(x, y, main, 0x1000);
    Text(x + Width(main, 0x1000) + 1, y + 3, index, 0x1002);
}
void Arrow_Up(int x, int y) { // the tip at (x, y)
    pxLine(x, y, x, y + 4);
    pxLine(x - 2, y + 3, x, y), pxLine(x + 2, y + 3, x, y);
}
void Arrow_Right(int x, int y) { pxLine(x - 3, y - 2, x, y), pxLine(x - 3, y + 2, x, y); }

// Twenty flags of 26 x 19 pixels one below the other on the key colour
// (255, 251, 240): 18 Germany, 19 the EC-Standard values (the European blue
// with its ring of stars), 17 an annex of local definitions; the other rows
// are the numbered flags a user's annex can carry.
void Draw_Flags() {
    Colour(255, 251, 240);
    pxRect(0, 0, 25, 20 * 19 - 1);
    for (int row = 0; row < 20; ++row) {
        const int y = row * 19 + 2, x = 1; // a flag of 24 x 15 inside its cell
        if (row == 18) {
            const int stripes[3][3] = {{0, 0, 0}, {221, 0, 0}, {255, 206, 0}};
            for (int k = 0; k < 3; ++k) {
                Colour(stripes[k][0], stripes[k][1], stripes[k][2]);
                pxRect(x, y + 5 * k, x + 23, y + 5 * k + 4);
            }
        } else if (row == 19) {
            Colour(0, 51, 153);
            pxRect(x, y, x + 23, y + 14);
            Colour(255, 204, 0);
            const int ring[12][2] = {{0, -5}, {3, -4}, {4, -2}, {5, 0},  {4, 2},   {3, 4},
                                     {0, 5},  {-3, 4}, {-4, 2}, {-5, 0}, {-4, -2}, {-3, -4}};
            for (const auto &p : ring)
                pxDot(x + 12 + p[0], y + 7 + p[1]);
        } else {
            Colour(row == 17 ? 255 : 230, row == 17 ? 255 : 230, row == 17 ? 255 : 230);
            pxRect(x, y, x + 23, y + 14);
            Colour(0, 0, 0);
            const std::string label = row == 17 ? "L" : std::to_string(row);
            Text(x + 12 - Width(label, 0x1002) / 2, y + 11, label, 0x1002);
        }
        Colour(96, 96, 96);
        pxLine(x, y, x + 23, y), pxLine(x + 23, y, x + 23, y + 14);
        pxLine(x + 23, y + 14, x, y + 14), pxLine(x, y + 14, x, y);
    }
}

// The stress-strain laws in 264 x 111 pixels on white (the key colour).
void Axes(int ox, int oy, const std::string &stress, const std::string &strain) {
    Colour(0, 0, 0);
    pxLine(ox, oy, ox, 8);
    Arrow_Up(ox, 8);
    pxLine(ox, oy, 250, oy);
    Arrow_Right(250, oy);
    Text(ox - 4 - Width(stress, 0x1000), 16, stress, 0x1000);
    Text(252 - Width(strain, 0x1000), oy - 5, strain, 0x1000);
}

void Draw_Concrete_Law(bool oldNorm) {
    Colour(255, 255, 255);
    pxRect(0, 0, 263, 110);
    const int ox = 44, oy = 92, top = 30, c2 = 130, cu = 214;
    Axes(ox, oy, "\xCC", "\xBE"); // sigma over epsilon in the dialog font
    // The parabola up to eps_c2, then the plateau to eps_cu2.
    Colour(0, 0, 160);
    int px = ox, py = oy;
    for (int i = 1; i <= 40; ++i) {
        const double e = i / 40.0;
        const int x = ox + static_cast<int>((c2 - ox) * e + 0.5);
        const int y = oy - static_cast<int>((oy - top) * (1 - (1 - e) * (1 - e)) + 0.5);
        pxTkLn(px, py, x, y, 2);
        px = x, py = y;
    }
    pxTkLn(c2, top, cu, top, 2);
    Colour(128, 128, 128);
    pxSULn(0xcccccccc);
    pxLine(c2, top, c2, oy), pxLine(cu, top, cu, oy), pxLine(ox, top, c2, top);
    pxSLn(0);
    Colour(0, 0, 0);
    if (oldNorm) {
        Symbol(4, top + 4, "\xBB", "R"); // beta_R
        Text(c2 - 12, oy + 13, "2 \x89", 0x1002);
        Text(cu - 16, oy + 13, "3.5 \x89", 0x1002);
    } else {
        Symbol(4, top + 4, "f", "cd");
        Symbol(c2 - 10, oy + 14, "\xBE", "c2");
        Symbol(cu - 12, oy + 14, "\xBE", "cu2");
    }
}

void Draw_Steel_Law(bool oldNorm) {
    Colour(255, 255, 255);
    pxRect(0, 0, 263, 110);
    const int ox = 44, oy = 92, yield = 34, hard = 22, ey = 74, eu = 214;
    Axes(ox, oy, "\xCC", "\xBE");
    Colour(0, 0, 160);
    pxTkLn(ox, oy, ey, yield, 2);
    pxTkLn(ey, yield, eu, oldNorm ? yield : hard, 2);
    Colour(128, 128, 128);
    pxSULn(0xcccccccc);
    pxLine(ey, yield, ey, oy), pxLine(eu, oldNorm ? yield : hard, eu, oy), pxLine(ox, yield, ey, yield);
    if (!oldNorm) pxLine(ox, hard, eu, hard);
    pxSLn(0);
    Colour(0, 0, 0);
    if (oldNorm) {
        Symbol(4, yield + 4, "\xBB", "S"); // beta_S
        Text(eu - 12, oy + 13, "5 \x89", 0x1002);
    } else {
        Symbol(4, yield + 6, "f", "yk");
        Symbol(4, hard + 2, "f", "tk");
        Symbol(ey - 8, oy + 14, "\xBE", "yk");
        Symbol(eu - 10, oy + 14, "\xBE", "uk");
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <data folder>\n");
        return 2;
    }
    const std::string data = argv[1];
    kvo::host::Reset_Host();
    bool ok = true;
    Draw_Flags();
    ok = Write_Bmp(data + "/NAD/EuroFlags.bmp", 0, 0, 26, 20 * 19) && ok;
    const struct {
        const char *name;
        bool concrete, oldNorm;
    } laws[] = {{"btn_mat1.bmp", true, true},
                {"btn_mat2.bmp", false, true},
                {"btn_mat3.bmp", true, false},
                {"btn_mat4.bmp", false, false}};
    for (const auto &law : laws) {
        kvo::host::Reset_Host();
        law.concrete ? Draw_Concrete_Law(law.oldNorm) : Draw_Steel_Law(law.oldNorm);
        ok = Write_Bmp(data + "/" + law.name, 0, 0, 264, 111) && ok;
    }
    if (!ok) std::fprintf(stderr, "draw_pictures: a picture could not be written into %s\n", data.c_str());
    return ok ? 0 : 1;
}
