// Draws every picture of the installation that the program's sheets show
// (tool bar, buttons, the loads page's heads, the annex pages' tables and
// formulas, the material laws, the animations) with the host stand-in's pixel
// calls in the host's palette and writes them as Windows bitmaps:
//
//   draw_pictures <data folder>
//
// The files it writes are kept in data/; run it again after changing a picture.
// Each picture is a table row: its file, its size and the function that draws
// it at the screen's top left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/base/replacement.h"
#include "host/glyphs.h"
#include "host/pixels.h"
#include "host/testing.h"

namespace {

using kvo::host::Screen_Rectangle_Pixels;

// The colour a picture leaves transparent is drawn in this stand-in (never
// used for ink) and written as the key the drawing call names.
constexpr std::uint32_t kKeyInk = 0xff00ff;
// The tool bar strip's background rows have a key of their own.
constexpr std::uint32_t kBackgroundInk = 0x00ffff, kBackgroundKey = 0xdbd5cb;

// Components run from 0 to 255 but are held as int, so sums such as the luminance in Ink and the
// level arithmetic of the wait animation neither wrap nor need casts before they reach Colour.
struct Rgb {
    int r, g, b;
};
// Colour asks for the nearest palette entry, so these values are requests and the ink on the
// screen can differ slightly. Ink also picks its three inactive greys from this list, so changing
// kWhite, kLight or kGrey changes the look of the inactive buttons as well.
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kGrey{128, 128, 128}, kLight{204, 204, 204},
    kDark{51, 51, 51}, kBlue{0, 51, 153}, kRed{204, 0, 0}, kGreen{0, 153, 0}, kYellow{255, 204, 0},
    kBrown{153, 51, 0}, kSky{153, 204, 255}, kPale{255, 255, 204};
// The transparent ground of the picture being drawn: white where the key is
// white (so that a text's edge blends into white), else the stand-in ink.
Rgb kKey{255, 0, 255};

bool Write_Bmp(const std::string &path, int width, int height, std::uint32_t key) {
    // The corners are inclusive, hence the minus one; the pixels come back row by row from the
    // top, and the loop below indexes them as y * width + x.
    const std::vector<std::uint32_t> pixels = Screen_Rectangle_Pixels(0, 0, width - 1, height - 1);
    // Bitmap rows are padded to a multiple of four bytes. A 14 pixel wide button has 42 bytes of
    // colour: 42 + 3 = 45, and clearing the two lowest bits gives a stride of 44. The two padding
    // bytes stay 0 from the vector's initial fill.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t size = 54 + stride * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> file(size, 0);
    // Header numbers are stored with the lowest byte first whatever the machine's own byte order.
    // The bytes not written here keep their zero, which is what the remaining header fields need.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    // The file header takes 14 bytes and the information header 40, so the pixels start at byte
    // 54. That offset is used again in the size above and in the pixel address below; the three
    // must agree.
    file[0] = 'B', file[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    // One colour plane and 24 bits per pixel. Both fields are two bytes wide, and their upper
    // bytes are already 0.
    file[26] = 1, file[28] = 24;
    put32(34, stride * static_cast<std::uint32_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * width + x] & 0xffffff;
            if (rgb == kKeyInk) rgb = key;
            // This test sees the result of the one before it. No key in the picture table equals
            // the background ink, so a pixel that has just received its key is not swapped a
            // second time.
            if (rgb == kBackgroundInk) rgb = kBackgroundKey;
            // A positive height in the header means that rows are stored from the bottom up: y = 0
            // goes to the last stored row and y = height - 1 directly behind the header. Within a
            // pixel the order is blue, green, red.
            unsigned char *p = &file[54 + stride * static_cast<std::uint32_t>(height - 1 - y) + 3u * x];
            p[0] = static_cast<unsigned char>(rgb), p[1] = static_cast<unsigned char>(rgb >> 8);
            p[2] = static_cast<unsigned char>(rgb >> 16);
        }
    return Replace_File_Contents(path, file.data(), file.size()) == 0;
}

// ---- drawing helpers --------------------------------------------------------

void Colour(Rgb c) { pxFgc(Nearest_RGB_Color(c.r, c.g, c.b)); }
// The drawing colour is a state of the pixel calls. The helpers set it themselves and leave it
// set, so code that calls pxDot, pxFill or pxTkLn directly must call Colour after the last helper
// and before its own drawing. Both corners belong to the rectangle.
void Fill(int x0, int y0, int x1, int y1, Rgb c) {
    Colour(c);
    pxRect(x0, y0, x1, y1);
}
void Line(int x0, int y0, int x1, int y1, Rgb c) {
    Colour(c);
    pxLine(x0, y0, x1, y1);
}
void Thick(int x0, int y0, int x1, int y1, int w, Rgb c) {
    Colour(c);
    pxTkLn(x0, y0, x1, y1, w);
}
void Frame(int x0, int y0, int x1, int y1, Rgb c) {
    Colour(c);
    pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
}
// The frame is drawn after the face and on its outermost pixels, so the box does not grow by its
// edge and the face that remains visible is two pixels narrower and lower.
void Box(int x0, int y0, int x1, int y1, Rgb face, Rgb edge) {
    Fill(x0, y0, x1, y1, face);
    Frame(x0, y0, x1, y1, edge);
}
// Built from one horizontal strip per row. For r = 3 the half widths are 3 in the middle row, 3 at
// one row's distance (2.83 + 0.3), 2 at two rows (2.24 + 0.3) and 0 at three; the added 0.3 rounds
// the near misses outward and keeps small discs from looking pinched.
void Disc(int cx, int cy, int r, Rgb c) {
    Colour(c);
    for (int dy = -r; dy <= r; ++dy) {
        const int dx = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)) + 0.3);
        pxRect(cx - dx, cy + dy, cx + dx, cy + dy);
    }
}
// Steps of a quarter degree, 1440 for the full circle. At the largest radius used here, 13, the
// circumference is about 82 pixels, so dots fall on the same pixel many times and no gap can open.
void Ring(int cx, int cy, int r, Rgb c) {
    Colour(c);
    for (int a = 0; a < 360 * 4; ++a) {
        const double t = a * 3.14159265358979 / 720.0;
        pxDot(cx + static_cast<int>(std::lround(r * std::cos(t))),
              cy + static_cast<int>(std::lround(r * std::sin(t))));
    }
}
void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
    Colour(c);
    pxTri(x0, y0, x1, y1, x2, y2);
}
// The font is named before the measuring and released after it, in the same pairing as in Text.
// Layout code calls this before drawing anything, and the measuring draws nothing itself.
int Width(const std::string &text, int font) {
    Pop_RFont(font);
    const int w = pxQTxX(text.c_str(), static_cast<int>(text.size())).right;
    Push_RFont();
    return w;
}
// Text at its baseline; returns the x after it.
int Text(int x, int y, const std::string &text, int font, Rgb c = kBlack) {
    Colour(c);
    Pop_RFont(font);
    pxText(x, y, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
    return x + Width(text, font);
}
// The text is set twice, one pixel apart, to thicken its stems. The returned x includes that extra
// pixel, so text that follows does not touch it.
int Bold(int x, int y, const std::string &text, int font, Rgb c = kBlack) {
    Text(x + 1, y, text, font, c);
    return Text(x, y, text, font, c) + 1;
}
void Centred(int cx, int y, const std::string &text, int font, Rgb c = kBlack) {
    Text(cx - Width(text, font) / 2, y, text, font, c);
}
// A symbol with its index (and an optional exponent), as the dialog sets it;
// returns the x after it.
int Symbol(int x, int y, const std::string &main, const std::string &index, Rgb c = kBlack,
           const std::string &exponent = "", int font = kDialogFont) {
    // Each part starts one pixel after the one before it: the index three pixels lower, the
    // exponent five pixels higher, both in the small font. When both are given, the exponent
    // stands after the index, not above it. With an index the total advance is both widths plus 2,
    // a sum that Fraction and the NAD_Func6.bmp formula rely on.
    int end = Text(x, y, main, font, c);
    if (!index.empty()) end = Text(end + 1, y + 3, index, kDialogFontSmall, c);
    if (!exponent.empty()) end = Text(end + 1, y - 5, exponent, kDialogFontSmall, c);
    return end + 1;
}
void Arrow_Up(int x, int y, Rgb c) { // the tip at (x, y)
    Line(x, y, x, y + 4, c);
    Line(x - 2, y + 3, x, y, c), Line(x + 2, y + 3, x, y, c);
}
// Draws only the two barbs. The caller must already have a line ending at (x, y), unlike Arrow_Up,
// which brings a short shaft of its own.
void Arrow_Right(int x, int y, Rgb c) { Line(x - 3, y - 2, x, y, c), Line(x - 3, y + 2, x, y, c); }
// A filled arrow head at (x, y) pointing in (dx, dy) (one of the four axes).
void Head(int x, int y, int dx, int dy, int size, Rgb c) {
    // (px, py) is the pointing direction turned by a right angle and spreads the base to both
    // sides. With direction (1, 0) and size 7 the tip is (x, y) and the base corners are (x - 7, y
    // + 3) and (x - 7, y - 3), as 7 / 2 is cut to 3. The truncation is toward zero, so both halves
    // are equal in all four directions.
    const int px = -dy, py = dx;
    Triangle(x, y, x - dx * size + px * size / 2, y - dy * size + py * size / 2,
             x - dx * size - px * size / 2, y - dy * size - py * size / 2, c);
}
// A root sign over the text; returns the x after it.
int Root(int x, int y, const std::string &main, const std::string &index, Rgb c = kBlack) {
    // The hook takes the first seven pixels and the radicand starts at the eighth. The roof can
    // only be drawn after the radicand, because its length is the x that Symbol returns.
    Line(x, y - 4, x + 2, y - 4, c), Line(x + 2, y - 4, x + 4, y + 1, c),
        Line(x + 4, y + 1, x + 7, y - 10, c);
    const int end = Symbol(x + 8, y, main, index, c);
    Line(x + 7, y - 10, end, y - 10, c);
    return end + 1;
}
// A fraction: the numerator over the denominator centred on a bar at y - 4.
int Fraction(int x, int y, const std::string &num, const std::string &numIndex, const std::string &den,
             const std::string &denIndex, Rgb c = kBlack) {
    // Mirrors what Symbol uses up: the main width, and for an index its width plus the pixel
    // before and the pixel after it. Change the two together, or the parts no longer sit centred
    // on the bar.
    auto width = [](const std::string &m, const std::string &i) {
        return Width(m, kDialogFont) + (i.empty() ? 0 : Width(i, kDialogFontSmall) + 2);
    };
    const int wn = width(num, numIndex), wd = width(den, denIndex), w = std::max(wn, wd) + 2;
    // With a numerator 10 and a denominator 20 pixels wide the bar is 22 long: the numerator
    // starts at x + 6, the denominator at x + 1, and x + 24 is returned. Formulas pass their
    // baseline plus 2, which puts the bar two pixels above the baseline of the surrounding text.
    Symbol(x + (w - wn) / 2, y - 8, num, numIndex, c);
    Line(x, y - 4, x + w, y - 4, c);
    Symbol(x + (w - wd) / 2, y + 7, den, denIndex, c);
    return x + w + 2;
}

// The look of a button cell: 0 inactive, 1 normal, 2 hover, 3 pressed.
struct Cell {
    // Position and size are in the picture's own coordinates. The state steers three things
    // together: the inks through Ink, the ground through Cell_Ground and the shift through Push.
    int x, y, w, h, state;
};
// An inactive cell keeps the shapes: light fills stay light, ink turns grey.
Rgb Ink(const Cell &c, Rgb normal) {
    // Weights red, green and blue 3 : 6 : 1. kYellow gives (765 + 1224 + 0) / 10 = 198 and turns
    // white, kGrey gives 128 and turns kLight, kBlue gives 45 and turns kGrey. Outlines in kDark
    // therefore stay darker than the fine lines in kGrey, and the shape remains readable without
    // colour.
    if (c.state != 0) return normal;
    const int luminance = (normal.r * 3 + normal.g * 6 + normal.b) / 10;
    return luminance >= 180 ? kWhite : luminance >= 110 ? kLight : kGrey;
}
// The raised or sunken edge of a cell on its transparent ground.
void Cell_Ground(const Cell &c, bool framed) {
    // Must run before the icon is drawn, since it wipes the whole cell with the key. Inactive and
    // normal cells stop after that and have no face of their own, so whatever the picture is laid
    // over shows between the icon's shapes.
    Fill(c.x, c.y, c.x + c.w - 1, c.y + c.h - 1, kKey);
    if (!framed || c.state < 2) return;
    // Light from the top left: white above and grey below looks raised for the hover state, and
    // the exchange of the two looks sunken for the pressed one. The face is filled one pixel
    // inside so that the edge lines frame it.
    const Rgb top = c.state == 3 ? kGrey : kWhite, bottom = c.state == 3 ? kWhite : kGrey;
    Fill(c.x + 1, c.y + 1, c.x + c.w - 2, c.y + c.h - 2, c.state == 2 ? kPale : kLight);
    Line(c.x, c.y, c.x + c.w - 1, c.y, top), Line(c.x, c.y, c.x, c.y + c.h - 1, top);
    Line(c.x + c.w - 1, c.y, c.x + c.w - 1, c.y + c.h - 1, bottom);
    Line(c.x, c.y + c.h - 1, c.x + c.w - 1, c.y + c.h - 1, bottom);
}
// The ink's offset in a pressed cell.
int Push(const Cell &c) { return c.state == 3 ? 1 : 0; }

// ---- the tool bar strip ("Buttons.bmp") ----------------------------------------

// The icons, each in a square of about 28 px centred in its cell.
void Icon_Print(int x, int y, const Cell &c) {
    // The order makes the depth: the body covers the foot of the incoming sheet, and the outgoing
    // sheet covers the front of the body.
    Box(x + 8, y + 2, x + 23, y + 11, Ink(c, kWhite), Ink(c, kDark));  // paper in
    Box(x + 2, y + 10, x + 29, y + 21, Ink(c, kLight), Ink(c, kDark)); // the body
    Fill(x + 24, y + 13, x + 26, y + 14, Ink(c, kGreen));
    Box(x + 7, y + 18, x + 24, y + 28, Ink(c, kWhite), Ink(c, kDark)); // paper out
    Line(x + 10, y + 22, x + 21, y + 22, Ink(c, kGrey)), Line(x + 10, y + 25, x + 18, y + 25, Ink(c, kGrey));
}
void Page(int x, int y, const Cell &c) {
    Box(x + 5, y + 1, x + 22, y + 26, Ink(c, kWhite), Ink(c, kDark));
    for (int k = 0; k < 5; ++k)
        Line(x + 8, y + 6 + 4 * k, x + 19 - (k % 2) * 4, y + 6 + 4 * k, Ink(c, kGrey));
}
void Icon_Preview(int x, int y, const Cell &c) {
    Page(x, y, c);
    Disc(x + 19, y + 17, 6, Ink(c, kSky));
    Ring(x + 19, y + 17, 6, Ink(c, kDark));
    Ring(x + 19, y + 17, 7, Ink(c, kDark));
    Thick(x + 24, y + 22, x + 29, y + 28, 3, Ink(c, kBrown));
}
void Icon_Print_Settings(int x, int y, const Cell &c) {
    Box(x + 3, y + 1, x + 26, y + 27, Ink(c, kWhite), Ink(c, kDark));
    // Four lines of an options list, six pixels apart. The third box stays without a tick so that
    // the boxes read as choices, and the text lines alternate in length by three pixels.
    for (int k = 0; k < 4; ++k) {
        const int ry = y + 5 + 6 * k;
        Box(x + 6, ry, x + 10, ry + 4, Ink(c, kWhite), Ink(c, kDark));
        if (k != 2)
            Line(x + 7, ry + 2, x + 8, ry + 3, Ink(c, kGreen)),
                Line(x + 8, ry + 3, x + 10, ry, Ink(c, kGreen));
        Line(x + 13, ry + 2, x + 23 - 3 * (k % 2), ry + 2, Ink(c, kGrey));
    }
}
void Icon_Annex(int x, int y, const Cell &c) {
    Thick(x + 4, y + 2, x + 4, y + 28, 2, Ink(c, kDark)); // the pole
    Fill(x + 6, y + 3, x + 29, y + 20, Ink(c, kBlue));
    // Twelve stars at steps of 30 degrees on a radius of six pixels, each two pixels wide and one
    // high. The colour needs setting just once per star because pxRect does not go through Fill.
    for (int k = 0; k < 12; ++k) {
        const double t = k * 3.14159265358979 / 6;
        Colour(Ink(c, kYellow));
        const int sx = x + 17 + static_cast<int>(std::lround(6 * std::cos(t)));
        const int sy = y + 11 + static_cast<int>(std::lround(6 * std::sin(t)));
        pxRect(sx, sy, sx + 1, sy);
    }
}
void Icon_Help(int x, int y, const Cell &c) {
    Disc(x + 15, y + 14, 12, Ink(c, kBlue));
    // The mark is plain white in every state and does not pass through Ink: the disc turns from
    // blue to grey when inactive, and white stays legible on both.
    Bold(x + 11, y + 21, "?", kDialogFontBig, kWhite);
}
void Icon_End(int x, int y, const Cell &c) {
    Box(x + 3, y + 2, x + 17, y + 27, Ink(c, kBrown), Ink(c, kDark)); // the door
    Fill(x + 14, y + 14, x + 15, y + 15, Ink(c, kYellow));
    Thick(x + 14, y + 15, x + 27, y + 15, 3, Ink(c, kRed));
    Head(x + 29, y + 15, 1, 0, 7, Ink(c, kRed));
}
void Icon_Online(int x, int y, const Cell &c, bool on) {
    Disc(x + 16, y + 14, 13, Ink(c, on ? kGreen : kLight));
    Ring(x + 16, y + 14, 13, Ink(c, kDark));
    const int bx[6] = {18, 10, 15, 13, 22, 17}, by[6] = {3, 16, 16, 26, 12, 12};
    int xs[6], ys[6];
    for (int k = 0; k < 6; ++k)
        xs[k] = x + bx[k], ys[k] = y + by[k];
    // Direct pxFill call, so the colour is set right before it. The flash is white when online but
    // inactive, since the green disc is grey by then; offline it is grey and the red bar is laid
    // over it afterwards.
    Colour(on ? (c.state == 0 ? kWhite : kYellow) : Ink(c, kGrey));
    pxFill(6, xs, ys);
    if (!on) Thick(x + 6, y + 4, x + 26, y + 24, 3, Ink(c, kRed));
}

// Fills the two zones first, the upper 48 rows in the background ink and the rest in kKey, and
// then sets one column of four cells for each icon. The cells are 37 rows high and 38 apart, so
// one key row separates them, and the last one ends at row 201, the picture's last.
void Draw_Toolbar_Strip(int, int) {
    // Rows 0 to 47: the bar's background, drawn over the dialog's top left;
    // it leaves the face and the registers as they are.
    Fill(0, 0, 635, 47, Rgb{0, 255, 255});
    Fill(0, 48, 635, 201, kKey);
    const int ys[4] = {89, 51, 127, 165}; // inactive, normal, hover, pressed
    // x and w are the cell's place in the strip. The draw pointer has no room for the online flag,
    // so the last two entries wrap Icon_Online in lambdas without captures, which convert to plain
    // function pointers.
    struct Icon {
        int x, w;
        void (*draw)(int, int, const Cell &);
    } icons[] = {{1, 42, Icon_Print},
                 {130, 42, Icon_Help},
                 {173, 42, Icon_End},
                 {216, 42, Icon_Preview},
                 {259, 42, Icon_Print_Settings},
                 {302, 42, Icon_Annex},
                 {345, 45, [](int x, int y, const Cell &c) { Icon_Online(x, y, c, true); }},
                 {391, 45, [](int x, int y, const Cell &c) { Icon_Online(x, y, c, false); }}};
    for (const Icon &icon : icons)
        for (int state = 0; state < 4; ++state) {
            const int cy = state == 0 ? 127 : state == 1 ? 51 : state == 2 ? 89 : 165;
            (void)ys;
            const Cell c{icon.x, cy, icon.w, 37, state};
            Cell_Ground(c, true);
            // The icon square is taken as 31 pixels wide: it starts 5 pixels into a cell of 42 and
            // 7 into a cell of 45. A pressed icon moves one pixel right and down together with the
            // sunken edge.
            icon.draw(c.x + (c.w - 31) / 2 + Push(c), c.y + 3 + Push(c), c);
        }
}

// ---- small buttons -----------------------------------------------------------

void Draw_Action_Button(int, int) { // a small raised button with a play mark
    // The white lines come last and replace the box's grey edge at the top and left, which leaves
    // grey only at the right and bottom and makes the face look raised.
    Fill(0, 0, 13, 13, kWhite);
    Box(0, 0, 13, 13, kLight, kGrey);
    Line(0, 0, 13, 0, kWhite), Line(0, 0, 0, 13, kWhite);
    Triangle(4, 3, 4, 10, 10, 6, kBlue);
}
void Draw_Work_Button(int, int) { // the same button with a pencil
    Fill(0, 0, 13, 13, kWhite);
    Box(0, 0, 13, 13, kLight, kGrey);
    Line(0, 0, 13, 0, kWhite), Line(0, 0, 0, 13, kWhite);
    Thick(4, 10, 10, 4, 2, kBrown);
    Line(3, 11, 4, 10, kBlack);
}
void Draw_Up_Down(int, int) {
    Box(0, 0, 15, 17, kLight, kGrey);
    Line(0, 9, 15, 9, kGrey);
    Triangle(8, 2, 4, 7, 12, 7, kBlack);
    Triangle(8, 15, 4, 11, 12, 11, kBlack);
}
// The tab is drawn first, and the body starting at y + 5 covers its lower edge, so the two read as
// one outline.
void Folder(int x, int y, Rgb face, Rgb edge) {
    Box(x, y + 3, x + 7, y + 6, face, edge);
    Box(x, y + 5, x + 15, y + 15, face, edge);
}
void Draw_Explorer(int, int) {
    Fill(0, 0, 17, 17, kKey);
    Folder(1, 0, kYellow, kBrown);
    Disc(12, 11, 3, kSky);
    Ring(12, 11, 4, kDark);
    Thick(15, 14, 17, 17, 2, kDark);
}
// Only the last 38 rows, 250 to 287, hold cells; everything above stays in the key colour. Four
// cells of 38 pixels fill the width of 152 exactly.
void Draw_Desk_Buttons(int, int) {
    Fill(0, 0, 151, 287, kKey);
    for (int state = 0; state < 4; ++state) {
        const Cell c{38 * state, 250, 38, 38, state};
        Cell_Ground(c, true);
        const int p = Push(c);
        Folder(c.x + 6 + p, c.y + 8 + p, Ink(c, kYellow), Ink(c, kBrown));
        Disc(c.x + 25 + p, c.y + 21 + p, 5, Ink(c, kSky));
        Ring(c.x + 25 + p, c.y + 21 + p, 6, Ink(c, kDark));
        Thick(c.x + 29 + p, c.y + 26 + p, c.x + 33 + p, c.y + 31 + p, 3, Ink(c, kDark));
    }
}

// The text buttons' grounds, stretched over a button's box.
void Text_Ground(Rgb upper, Rgb lower) {
    // Two flat bands of eleven rows each make up the 22 rows. Nothing varies from left to right,
    // so stretching the picture over a wider button does not distort it.
    Fill(0, 0, 63, 10, upper);
    Fill(0, 11, 63, 21, lower);
}
void Draw_Text_Button(int, int) { Text_Ground(kWhite, Rgb{238, 238, 238}); }
void Draw_Text_Button_Hover(int, int) { Text_Ground(kPale, Rgb{255, 255, 153}); }
// Serves both the inactive ground and its rollover file, so that an inactive button does not react
// to the mouse.
void Draw_Text_Button_Off(int, int) { Text_Ground(kLight, kLight); }

// ---- the loads page ------------------------------------------------------------

// A symbol cell of the import buttons: its ink at (x, y) in a 51 x h cell.
void Import_Cells(int row, int h, void (*ink)(int x, int y, const Cell &)) {
    // Four states side by side, 51 pixels each, 204 in all. The ground is white, not kKey, because
    // this picture's key is kLight, and white counts as ink here. Inactive and normal cells differ
    // only in what the ink function draws through Ink.
    for (int state = 0; state < 4; ++state) {
        const Cell c{51 * state, row, 51, h, state};
        Fill(c.x, c.y, c.x + 50, c.y + h - 1, kWhite);
        if (state >= 2) {
            const Rgb top = state == 3 ? kGrey : kWhite, bottom = state == 3 ? kWhite : kGrey;
            Fill(c.x + 1, c.y + 1, c.x + 49, c.y + h - 2, state == 2 ? kPale : kLight);
            Line(c.x, c.y, c.x + 50, c.y, top), Line(c.x, c.y, c.x, c.y + h - 1, top);
            Line(c.x + 50, c.y, c.x + 50, c.y + h - 1, bottom),
                Line(c.x, c.y + h - 1, c.x + 50, c.y + h - 1, bottom);
        }
        // Centres a symbol 28 pixels high: a row of 33 gives an offset of 2, a row of 36 an offset
        // of 4. The symbol functions draw relative to this point and know nothing of the row
        // height.
        ink(c.x + 5 + Push(c), c.y + (h - 28) / 2 + Push(c), c);
    }
}
// The head band lies inside the frame and ends above the first grid line at y + 5. The grid is
// drawn last so that it also crosses the band.
void Table_Glyph(int x, int y, const Cell &c) { // a small table of three rows
    Box(x, y, x + 16, y + 20, Ink(c, kWhite), Ink(c, kDark));
    Fill(x + 1, y + 1, x + 15, y + 4, Ink(c, kSky));
    for (int k = 1; k < 4; ++k)
        Line(x, y + 5 * k, x + 16, y + 5 * k, Ink(c, kGrey));
    Line(x + 6, y, x + 6, y + 20, Ink(c, kGrey));
}
void Into_Table(int x, int y, const Cell &c) { // an arrow from the left into the table
    Thick(x, y + 12, x + 8, y + 12, 3, Ink(c, kGreen));
    Head(x + 12, y + 12, 1, 0, 5, Ink(c, kGreen));
    Table_Glyph(x + 24, y + 3, c);
}
void Component_Import(int x, int y, const Cell &c) { // a frame structure, an arrow, the table
    Thick(x + 1, y + 22, x + 1, y + 8, 2, Ink(c, kBlue));
    Thick(x + 1, y + 8, x + 13, y + 8, 2, Ink(c, kBlue));
    Thick(x + 13, y + 8, x + 13, y + 22, 2, Ink(c, kBlue));
    Line(x - 1, y + 24, x + 3, y + 24, Ink(c, kDark)), Line(x + 11, y + 24, x + 15, y + 24, Ink(c, kDark));
    Thick(x + 17, y + 15, x + 20, y + 15, 3, Ink(c, kGreen));
    Head(x + 24, y + 15, 1, 0, 4, Ink(c, kGreen));
    Table_Glyph(x + 26, y + 5, c);
}
void Text_Import(int x, int y, const Cell &c) { // a text file, an arrow, the table
    Box(x, y + 1, x + 13, y + 18, Ink(c, kWhite), Ink(c, kDark));
    for (int k = 0; k < 3; ++k)
        Line(x + 3, y + 5 + 4 * k, x + 10, y + 5 + 4 * k, Ink(c, kGrey));
    Text(x - 2, y + 27, "ASCII", kDialogFontSmall, Ink(c, kDark));
    Thick(x + 15, y + 13, x + 18, y + 13, 3, Ink(c, kGreen));
    Head(x + 22, y + 13, 1, 0, 4, Ink(c, kGreen));
    Table_Glyph(x + 24, y + 3, c);
}
void Clear_Table(int x, int y, const Cell &c) { // the table crossed out
    Table_Glyph(x + 12, y + 3, c);
    Thick(x + 8, y + 2, x + 32, y + 26, 3, Ink(c, kRed));
    Thick(x + 32, y + 2, x + 8, y + 26, 3, Ink(c, kRed));
}
// Three rows of cells at 0, 36 and 76. The last one is 36 high and ends at row 111, the bottom of
// the picture; a new row or another height also needs a new size in the picture table.
void Draw_Import_Buttons(int, int) {
    Fill(0, 0, 203, 111, kWhite);
    Import_Cells(0, 33, Component_Import);
    Import_Cells(36, 36, Clear_Table);
    Import_Cells(76, 36, Text_Import);
    (void)Into_Table;
}
void Draw_6W(int, int) { // the product mark that stands in the import label's gap
    Fill(0, 0, 55, 14, kWhite);
    Bold(3, 12, "6W-", kDialogFontLarge, kRed);
}

// The head of the design-force table: the column captions over the fields of
// Draw_Force_Table_Row (H at 52, A at 134, the name at 216, the result at 554).
constexpr Rgb kHead{238, 238, 238};
// Only the band from row 30 down is shaded, and row 65 is the picture's last one. The white part
// above belongs to the picture, so captions added there need no new size.
void Column_Head(int x0, int x1) {
    Fill(x0, 30, x1, 65, kHead);
    Line(x0, 30, x1, 30, kGrey), Line(x0, 65, x1, 65, kGrey);
}
void Draw_Loads_Head(int, int) {
    Fill(0, 0, 630, 65, kWhite);
    Column_Head(5, 630);
    Line(47, 30, 47, 65, kGrey), Line(129, 30, 129, 65, kGrey), Line(211, 30, 211, 65, kGrey);
    Text(220, 52, "Bezeichnung", kDialogFont);
}
// Widths and captions are fixed; only the unit changes. beam adds "/m", so "kN" becomes "[kN/m]".
// The dividers at 47, 129 and 211 lie five pixels left of the field positions and, like the
// caption at 220, repeat those in Draw_Loads_Head; move them in both places.
void Loads_Units(bool beam, const char *force) {
    Fill(0, 0, 535, 65, kWhite);
    Column_Head(5, 535);
    Line(47, 30, 47, 65, kGrey), Line(129, 30, 129, 65, kGrey), Line(211, 30, 211, 65, kGrey);
    Text(14, 52, "Nr.", kDialogFont);
    const std::string unit = std::string("[") + force + (beam ? "/m]" : "]");
    Symbol(72, 45, "H", "Ed");
    Text(72, 60, unit, kDialogFontSmall, kDark);
    Symbol(154, 45, "A", "Ed");
    Text(154, 60, unit, kDialogFontSmall, kDark);
    Text(220, 52, "Bezeichnung", kDialogFont);
}
void Draw_Loads_Units_kN(int, int) { Loads_Units(false, "kN"); }
void Draw_Loads_Units_kN_Beam(int, int) { Loads_Units(true, "kN"); }
void Draw_Loads_Units_N(int, int) { Loads_Units(false, "N"); }
void Draw_Loads_Units_N_Beam(int, int) { Loads_Units(true, "N"); }
void Loads_Result(bool beam) {
    Fill(0, 0, 83, 65, kWhite);
    Fill(0, 30, 83, 65, kHead);
    Line(0, 30, 83, 30, kGrey), Line(0, 65, 83, 65, kGrey), Line(4, 30, 4, 65, kGrey);
    Symbol(12, 45, "A", "s,ges", kBrown);
    // \xFD is the superscript two in code page 850. A hexadecimal escape runs on as long as
    // hexadecimal digits follow, so the next character must not be one; here it is a slash or a
    // bracket.
    Text(12, 60, beam ? "[cm\xFD/m]" : "[cm\xFD]", kDialogFontSmall, kDark);
}
void Draw_Loads_Result(int, int) { Loads_Result(false); }
void Draw_Loads_Result_Beam(int, int) { Loads_Result(true); }

// The corbel with the two design forces at its load point, as the table reads them.
void Draw_Loads_Sketch(int, int) {
    Fill(0, 0, 235, 210, kWhite);
    Frame(0, 0, 235, 210, kLight);
    const Rgb concrete{204, 204, 204};
    Fill(20, 20, 70, 200, concrete); // the column
    // Corners of the corbel: the top edge level, the lower edge sloping from the tip back to the
    // column. The fifth point repeats the first, and pxFill is given the four distinct corners.
    int xs[5] = {70, 180, 180, 70, 70}, ys[5] = {80, 80, 115, 160, 80};
    Colour(concrete);
    pxFill(4, xs, ys);
    // The column's right edge is left out between y = 80 and y = 160, where the corbel joins it,
    // so that both read as one body of concrete.
    Line(20, 20, 20, 200, kDark), Line(70, 20, 70, 80, kDark), Line(70, 160, 70, 200, kDark);
    Line(70, 80, 180, 80, kDark), Line(180, 80, 180, 115, kDark), Line(180, 115, 70, 160, kDark);
    Fill(140, 74, 170, 79, kDark); // the bearing plate
    // The shaft ends at 66 and the head reaches back to 65, so the two overlap without a gap. The
    // tip at 73 stops one pixel above the bearing plate, which begins at 74.
    Thick(155, 24, 155, 66, 3, kRed);
    Head(155, 73, 0, 1, 8, kRed);
    Symbol(162, 38, "A", "Ed", kRed);
    Thick(174, 70, 212, 70, 3, kBlue); // H outward, as the sketch draws it
    Head(222, 70, 1, 0, 8, kBlue);
    Symbol(190, 60, "H", "Ed", kBlue);
    Text(80, 190, "positive Richtung", kDialogFontSmall, kDark);
}

// The layers of the main tie in the corbel's section, counted from the top.
void Draw_Layer_Arrangement(int, int) {
    Fill(0, 0, 190, 100, kWhite);
    const Rgb concrete{204, 204, 204};
    Fill(40, 12, 150, 96, concrete);
    Frame(40, 12, 150, 96, kDark);
    for (int layer = 0; layer < 3; ++layer) {
        const int y = 22 + 14 * layer;
        for (int k = 0; k < 5; ++k)
            Disc(52 + 21 * k, y, 3, kBlack);
        Text(160, y + 4, std::to_string(layer + 1) + ".", kDialogFont);
    }
    Text(4, 26, "Lage", kDialogFont);
    Line(40, 7, 150, 7, kGrey), Line(40, 4, 40, 10, kGrey), Line(150, 4, 150, 10, kGrey);
    // Blanks a gap in the dimension line before the letter is set into it. The centre, 95, is
    // halfway between the section's edges at 40 and 150; it must follow if the section's width
    // changes.
    Fill(89, 1, 101, 9, kWhite);
    Centred(95, 9, "b", kDialogFont, kDark);
}

// ---- the remarks sheet ---------------------------------------------------------

void Draw_Comment_Icon(int, int) { // a note with a pen
    Fill(0, 0, 61, 65, kKey);
    Box(6, 4, 44, 58, kPale, kDark);
    for (int k = 0; k < 7; ++k)
        Line(11, 13 + 6 * k, 38 - (k % 3) * 5, 13 + 6 * k, kGrey);
    Thick(30, 56, 56, 22, 4, kBlue);
    Triangle(27, 61, 29, 53, 34, 57, kBrown);
}
// A grid of three rows and four states in cells of 36 pixels, 144 by 108 in all. The symbols are
// drawn around the cell's centre, 18 pixels in, so the strokes can use plain offsets to both
// sides.
void Draw_Remarks_Buttons(int, int) {
    Fill(0, 0, 143, 107, kKey);
    for (int row = 0; row < 3; ++row)
        for (int state = 0; state < 4; ++state) {
            const Cell c{36 * state, 36 * row, 36, 36, state};
            Cell_Ground(c, true);
            const int x = c.x + 18 + Push(c), y = c.y + 18 + Push(c);
            if (row == 0) { // cancel
                Thick(x - 9, y - 9, x + 9, y + 9, 4, Ink(c, kRed));
                Thick(x + 9, y - 9, x - 9, y + 9, 4, Ink(c, kRed));
            } else if (row == 1) { // help
                Disc(x, y, 13, Ink(c, kBlue));
                Bold(x - 4, y + 7, "?", kDialogFontBig, kWhite);
            } else { // confirm
                Thick(x - 10, y, x - 3, y + 8, 4, Ink(c, kGreen));
                Thick(x - 3, y + 8, x + 11, y - 9, 4, Ink(c, kGreen));
            }
        }
}
void Draw_Hints_Button(int, int) {
    Fill(0, 0, 847, 20, kWhite);
    for (int state = 0; state < 4; ++state) {
        const int x = 212 * state;
        const Rgb face = state == 2 ? kPale : state == 3 ? kLight : Rgb{238, 238, 238};
        Box(x, 0, x + 211, 20, face, state == 0 ? kLight : kGrey);
        if (state != 3) Line(x, 0, x + 211, 0, kWhite), Line(x, 0, x, 20, kWhite);
        const std::string caption = "Hinweise wieder aktivieren";
        // Centres the caption in the 212 pixel wide cell. The comparison counts as 1 in the
        // pressed state, which moves the text one pixel right and down in the same manner as Push.
        Text(x + 106 - Width(caption, kDialogFont) / 2 + (state == 3), 15 + (state == 3), caption,
             kDialogFont, state == 0 ? kGrey : kBlack);
    }
}

// ---- animations ------------------------------------------------------------------

void Draw_Sand_Clock(int, int) {
    Fill(0, 0, 372, 61, kKey);
    for (int k = 0; k < 12; ++k) {
        // One frame each 31 pixels; twelve frames take up 372, and the picture has one more column
        // behind them. Everything in a frame is placed from x or its centre line cx.
        const int x = 31 * k, cx = x + 15;
        Fill(x + 3, 2, x + 27, 5, kBrown), Fill(x + 3, 56, x + 27, 59, kBrown);
        // The two glasses and the sand that runs from the upper into the lower one.
        const double share = k / 11.0;
        for (int y = 6; y <= 55; ++y) {
            // Half the glass width in this row. It shrinks from 12 at y = 6 to 2 at y = 30 and
            // grows from 2 at y = 31 back to 12 at y = 55, so the two glasses are mirror images
            // around the neck.
            const int half = y <= 30 ? 2 + (30 - y) * 10 / 24 : 2 + (y - 31) * 10 / 24;
            Line(cx - half, y, cx + half, y, kWhite);
            // The upper level sinks and the lower one rises with the frame's share. In the first
            // frame, share 0, sand fills rows 8 to 30 above and only row 55 below; in the last,
            // share 1, it is row 30 above and rows 35 to 55 below.
            const bool upperSand = y <= 30 && y >= 8 + static_cast<int>(share * 22);
            const bool lowerSand = y > 30 && y >= 55 - static_cast<int>(share * 20);
            if (upperSand || lowerSand) Line(cx - half + 1, y, cx + half - 1, y, kYellow);
            Colour(kDark);
            pxDot(cx - half - 1, y), pxDot(cx + half + 1, y);
        }
        // The falling stream is left out of the last frame, where the sand has run through. It is
        // drawn after the rows, as their white fill would cover it.
        if (k < 11) Line(cx, 31, cx, 54, kYellow);
    }
}
void Draw_Wait_Animation(int, int) {
    // The ground is the key colour itself and not kKey, so Write_Bmp has nothing to replace in
    // this picture.
    Fill(0, 0, 1020, 85, Rgb{255, 255, 0});
    for (int k = 0; k < 12; ++k) {
        const int cx = 1 + 85 * k + 42, cy = 43;
        for (int d = 0; d < 12; ++d) {
            const double t = d * 3.14159265358979 / 6 - 3.14159265358979 / 2;
            // Number of frames since the bright dot was at position d. The added 12 keeps the
            // difference from going negative: in frame 2, dot 0 has age 2 and dot 3 has (2 - 3 +
            // 12) % 12 = 11. Dot 0 is at the top, and as y grows downward the bright dot travels
            // clockwise.
            const int age = (k - d + 12) % 12;
            // Age 0 gives level 204 and the colour (51, 102, 255), age 2 gives 124 and (31, 62,
            // 175). From age 6 on the level would be negative and is held at 0, so all older dots
            // share the same dark blue (0, 0, 51).
            const int level = std::max(0, 204 - 40 * age);
            Disc(cx + static_cast<int>(std::lround(28 * std::cos(t))),
                 cy + static_cast<int>(std::lround(28 * std::sin(t))), age == 0 ? 6 : 5,
                 Rgb{level / 4, level / 2, std::min(255, level + 51)});
        }
    }
}

// ---- material laws ----------------------------------------------------------------

// The stress-strain laws in 264 x 111 pixels on white (the key colour).
void Axes(int ox, int oy, int right, int top, const std::string &stress, const std::string &strain) {
    // (ox, oy) is the origin, right the end of the horizontal axis and top the tip of the vertical
    // one, which is the smaller y. Both labels are placed by their right end, so a longer label
    // grows to the left and not into the curve or over the picture's edge.
    Line(ox, oy, ox, top, kBlack);
    Arrow_Up(ox, top, kBlack);
    Line(ox, oy, right, oy, kBlack);
    Arrow_Right(right, oy, kBlack);
    Text(ox - 4 - Width(stress, kDialogFont), top + 8, stress, kDialogFont);
    Text(right + 2 - Width(strain, kDialogFont), oy - 5, strain, kDialogFont);
}
void Dotted(int x0, int y0, int x1, int y1) {
    Colour(kGrey);
    pxSULn(0xcccccccc);
    pxLine(x0, y0, x1, y1);
    // The line style is a state of the pixel calls just as the colour is. Without this reset the
    // lines drawn afterwards would come out broken too.
    pxSLn(0);
}
void Parabola(int ox, int oy, int c2, int top) {
    Colour(Rgb{0, 0, 153});
    int px = ox, py = oy;
    for (int i = 1; i <= 40; ++i) {
        // e runs from 0 to 1 along the strain, and the height follows 1 - (1 - e)². In
        // Concrete_Law, e = 0.5 gives 0.75 of the height of 62: the point is x = 87, y = 92 - 47 =
        // 45. The slope is zero at e = 1, so the curve passes into the horizontal branch at (c2,
        // top) without a kink.
        const double e = i / 40.0;
        const int x = ox + static_cast<int>((c2 - ox) * e + 0.5);
        const int y = oy - static_cast<int>((oy - top) * (1 - (1 - e) * (1 - e)) + 0.5);
        pxTkLn(px, py, x, y, 2);
        px = x, py = y;
    }
}
void Concrete_Law(bool oldNorm) {
    Fill(0, 0, 263, 110, kWhite);
    // c2 and cu are pixel columns, not strains, and the sketch is not to scale: they lie 86 and
    // 170 pixels from the origin, while the labels of the older law read 2 and 3.5.
    const int ox = 44, oy = 92, top = 30, c2 = 130, cu = 214;
    Axes(ox, oy, 250, 8, KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON); // sigma over epsilon
    Parabola(ox, oy, c2, top);
    Thick(c2, top, cu, top, 2, Rgb{0, 0, 153});
    Dotted(c2, top, c2, oy), Dotted(cu, top, cu, oy), Dotted(ox, top, c2, top);
    if (oldNorm) {
        Symbol(4, top + 4, KVO_GLYPH_BETA, "R"); // beta_R
        // The glyph names stand next to a string literal and are joined to it by the compiler, so
        // they must remain macros that expand to literals.
        Text(c2 - 12, oy + 14, "2 " KVO_GLYPH_PER_MILLE, kDialogFontSmall);
        Text(cu - 16, oy + 14, "3.5 " KVO_GLYPH_PER_MILLE, kDialogFontSmall);
    } else {
        Symbol(4, top + 4, "f", "cd");
        Symbol(c2 - 10, oy + 14, KVO_GLYPH_EPSILON, "c2");
        Symbol(cu - 12, oy + 14, KVO_GLYPH_EPSILON, "cu2");
    }
}
void Steel_Law(bool oldNorm) {
    Fill(0, 0, 263, 110, kWhite);
    const int ox = 44, oy = 92, yield = 34, hard = 22, ey = 74, eu = 214;
    Axes(ox, oy, 250, 8, KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON);
    Thick(ox, oy, ey, yield, 2, Rgb{0, 0, 153});
    // y grows downward, so hard = 22 lies above yield = 34 and the second branch rises. The older
    // law stays at the yield stress and is drawn level.
    Thick(ey, yield, eu, oldNorm ? yield : hard, 2, Rgb{0, 0, 153});
    Dotted(ey, yield, ey, oy), Dotted(eu, oldNorm ? yield : hard, eu, oy), Dotted(ox, yield, ey, yield);
    if (!oldNorm) Dotted(ox, hard, eu, hard);
    if (oldNorm) {
        Symbol(4, yield + 4, KVO_GLYPH_BETA, "S"); // beta_S
        Text(eu - 12, oy + 14, "5 " KVO_GLYPH_PER_MILLE, kDialogFontSmall);
    } else {
        // The two stress levels are only 12 pixels apart. Setting the lower label at + 8 and the
        // upper at + 2 puts the baselines 18 pixels apart and keeps the two from touching.
        Symbol(4, yield + 8, "f", "yk");
        Symbol(4, hard + 2, "f", "tk");
        Symbol(ey - 8, oy + 14, KVO_GLYPH_EPSILON, "yk");
        Symbol(eu - 10, oy + 14, KVO_GLYPH_EPSILON, "uk");
    }
}
// Thin adapters give each law the signature that the picture table needs; the two numbers passed
// in are ignored. Files 1 and 2 carry the older notation, 3 and 4 the newer one, concrete first in
// each pair.
void Draw_Law_1(int, int) { Concrete_Law(true); }
void Draw_Law_2(int, int) { Steel_Law(true); }
void Draw_Law_3(int, int) { Concrete_Law(false); }
void Draw_Law_4(int, int) { Steel_Law(false); }

// The free concrete's parabola-rectangle law with the panel's values.
void Draw_Free_Concrete(int, int) {
    Fill(0, 0, 220, 192, kKey);
    const int ox = 30, oy = 150, top = 60, c2 = 110, cu = 180;
    Axes(ox, oy, 205, 20, KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON);
    Parabola(ox, oy, c2, top);
    Thick(c2, top, cu, top, 2, Rgb{0, 0, 153});
    Dotted(c2, top, c2, oy), Dotted(cu, top, cu, oy), Dotted(ox, top, c2, top);
    Symbol(ox + 4, top - 8, "f", "ck");
    Symbol(c2 - 10, oy + 15, KVO_GLYPH_EPSILON, "c2");
    Symbol(cu - 12, oy + 15, KVO_GLYPH_EPSILON, "c2u");
    Symbol(60, 110, "n", "c", Rgb{0, 0, 153});
    Text(20, 186, "Parabel-Rechteck-Diagramm", kDialogFontSmall, kDark);
}
// The free steel's bilinear law with hardening.
void Draw_Free_Steel(int, int) {
    Fill(0, 0, 216, 141, kKey);
    const int ox = 30, oy = 110, yield = 50, hard = 34, ey = 70, eu = 180;
    Axes(ox, oy, 205, 14, KVO_GLYPH_SIGMA, KVO_GLYPH_EPSILON);
    Thick(ox, oy, ey, yield, 2, Rgb{0, 0, 153});
    Thick(ey, yield, eu, hard, 2, Rgb{0, 0, 153});
    Dotted(ey, yield, ey, oy), Dotted(eu, hard, eu, oy), Dotted(ox, yield, ey, yield),
        Dotted(ox, hard, eu, hard);
    Symbol(ox + 3, yield + 12, "f", "yk");
    Symbol(ox + 3, hard - 3, "f", "tk");
    Symbol(eu - 10, oy + 15, KVO_GLYPH_EPSILON, "su");
    Symbol(ox + 22, oy - 20, "E", "s", Rgb{0, 0, 153});
}

// ---- the annex sheets ---------------------------------------------------------------

// NAD\Buttons.bmp: cancel and OK of the annex pages, the strip's decoration,
// the editor button and the annex choice of the warning.
void Draw_Annex_Buttons(int, int) {
    Fill(0, 0, 167, 638, kWhite);
    for (int state = 0; state < 4; ++state) {
        const Cell cancel{20 * state, 435, 20, 20, state}, ok{20 * state, 458, 20, 21, state};
        Cell_Ground(cancel, true), Cell_Ground(ok, true);
        Fill(cancel.x, cancel.y, cancel.x + 19, cancel.y + 19,
             state < 2    ? kWhite
             : state == 2 ? kPale
                          : kLight);
        Fill(ok.x, ok.y, ok.x + 19, ok.y + 20, state < 2 ? kWhite : state == 2 ? kPale : kLight);
        // One offset is enough for both buttons, because cancel and ok always have the same state
        // within a pass.
        const int p = Push(cancel);
        Thick(cancel.x + 5 + p, cancel.y + 5 + p, cancel.x + 14 + p, cancel.y + 14 + p, 3, Ink(cancel, kRed));
        Thick(cancel.x + 14 + p, cancel.y + 5 + p, cancel.x + 5 + p, cancel.y + 14 + p, 3, Ink(cancel, kRed));
        Thick(ok.x + 4 + p, ok.y + 11 + p, ok.x + 8 + p, ok.y + 15 + p, 3, Ink(ok, kGreen));
        Thick(ok.x + 8 + p, ok.y + 15 + p, ok.x + 16 + p, ok.y + 5 + p, 3, Ink(ok, kGreen));
    }
    // The inactive groove beside "Auswahl:" (its cell 0).
    Fill(0, 577, 167, 584, kWhite);
    for (int x = 0; x < 42; x += 3)
        Line(x, 581, x + 1, 581, kGrey);
    // The editor button: three dots on a raised face, 9 x 7.
    Fill(0, 587, 167, 593, Rgb{204, 204, 204});
    for (int state = 0; state < 4; ++state) {
        const int x = 9 * state, face = state == 2 ? 1 : 0;
        Box(x, 587, x + 8, 593, face ? kPale : kWhite, state == 0 ? kLight : kDark);
        for (int k = 0; k < 3; ++k)
            Fill(x + 2 + 2 * k, 591, x + 2 + 2 * k, 591, state == 0 ? kGrey : kBlack);
    }
    // The annex choice of the warning sheet: the flag list and a pointing hand.
    for (int state = 0; state < 4; ++state) {
        const Cell c{40 * state, 598, 40, 41, state};
        Cell_Ground(c, true);
        if (state < 2) Fill(c.x, c.y, c.x + 39, c.y + 40, kWhite);
        const int x = c.x + 5 + Push(c), y = c.y + 5 + Push(c);
        for (int k = 0; k < 3; ++k) {
            Box(x, y + 10 * k, x + 11, y + 10 * k + 7, Ink(c, k == 1 ? kBlue : kWhite), Ink(c, kDark));
            Line(x + 15, y + 10 * k + 4, x + 28, y + 10 * k + 4, Ink(c, kGrey));
        }
        Thick(x + 18, y + 14, x + 29, y + 14, 2, Ink(c, kRed));
        // The arrow points left at the list: its tip at x + 13 stands two pixels beside the flags,
        // whose right edge is x + 11, and it overlaps the grey name line of the middle entry.
        Head(x + 13, y + 14, -1, 0, 6, Ink(c, kRed));
    }
}

// Twenty flags of 26 x 19 pixels one below the other on the key colour:
// 18 Germany, 19 the EC-Standard values (the European blue with its ring of
// stars), 17 an annex of local definitions; the other rows are the numbered
// flags a user's annex can carry.
void Draw_Flags(int, int) {
    // The row number is the position in the strip: flag n starts at y = 19 * n, so the Germany row
    // begins at 342. Rows must not be inserted or reordered, only redrawn. The key is not white
    // here, so kKey is magenta and the white flag remains opaque.
    Fill(0, 0, 25, 20 * 19 - 1, kKey);
    for (int row = 0; row < 20; ++row) {
        const int y = row * 19 + 2, x = 1; // a flag of 24 x 15 inside its cell
        if (row == 18) {
            const Rgb stripes[3] = {{0, 0, 0}, {204, 0, 0}, {255, 204, 0}};
            // Three stripes of five rows give the full height of 15. The grey frame drawn
            // afterwards takes the outermost row above and below, leaving 4, 5 and 4 rows visible.
            for (int k = 0; k < 3; ++k)
                Fill(x, y + 5 * k, x + 23, y + 5 * k + 4, stripes[k]);
        } else if (row == 19) {
            Fill(x, y, x + 23, y + 14, kBlue);
            const int ring[12][2] = {{0, -5}, {3, -4}, {4, -2}, {5, 0},  {4, 2},   {3, 4},
                                     {0, 5},  {-3, 4}, {-4, 2}, {-5, 0}, {-4, -2}, {-3, -4}};
            Colour(kYellow);
            for (const auto &p : ring)
                pxDot(x + 12 + p[0], y + 7 + p[1]);
        } else {
            Fill(x, y, x + 23, y + 14, row == 17 ? kWhite : Rgb{238, 238, 238});
            const std::string label = row == 17 ? "L" : std::to_string(row);
            Text(x + 12 - Width(label, kDialogFontSmall) / 2, y + 11, label, kDialogFontSmall);
        }
        // Drawn last so that it closes every flag in the same way and covers the flag's outermost
        // pixels.
        Frame(x, y, x + 23, y + 14, kGrey);
    }
}

// A formula of the EC2 annex page, set in the dialog font on white (the key):
// the coefficient the page edits is the x of "= Funktion von x".
struct Formula {
    const char *file;
    // y is the baseline for a formula of one line. Those of two lines set them at y - 8 and y +
    // 10, which with the 24 passed by main means 16 and 34 in a picture 41 pixels high.
    void (*draw)(int y);
};
int Eq(int x, int y) { return Text(x + 3, y, "=", kDialogFont) + 4; }
int Times(int x, int y) { // the middle dot
    // Two by two pixels, four to five above the baseline. Eq, Times, Word, Symbol and Fraction
    // each return the x where the next piece starts, so a formula is written by passing x along
    // from left to right.
    Fill(x + 2, y - 5, x + 3, y - 4, kBlack);
    return x + 6;
}
int Word(int x, int y, const std::string &w) { return Text(x, y, w, kDialogFont); }
int Paren_Fck(int x, int y, const char *strength) { // (1 - f_ck / 250)
    x = Word(x, y, "(1 - ");
    // The lowered baseline puts the fraction bar two pixels above the text's baseline, level with
    // the minus sign. An empty index for the 250 makes Symbol and the width calculation skip it.
    x = Fraction(x, y + 2, "f", strength, "250", "");
    return Word(x, y, ")");
}
const Formula kFormulas[] = {
    {"NAD_Func1.bmp",
     [](int y) {
         int x = Symbol(4, y - 8, "k", "2");
         x = Eq(x, y - 8), x = Word(x, y - 8, "x"), x = Times(x, y - 8);
         x = Word(x, y - 8, "(0.6 + 0.0014 / ");
         x = Symbol(x, y - 8, KVO_GLYPH_EPSILON, "cu2"), Word(x, y - 8, ")");
         // The second line starts again at the left margin; the x reached by the first line is
         // dropped.
         x = Symbol(4, y + 10, "k", "4");
         x = Eq(x, y + 10), x = Word(x, y + 10, "x"), x = Times(x, y + 10);
         x = Word(x, y + 10, "(0.6 + 0.0014 / ");
         x = Symbol(x, y + 10, KVO_GLYPH_EPSILON, "cu2"), Word(x, y + 10, ")");
     }},
    {"NAD_Func8.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_LAMBDA, "lim");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         // The numerator is drawn first, as its end gives the length of the bar. The bar then runs
         // from x over that width plus 2, and the root is placed 8 pixels left of its middle to
         // allow for the hook.
         int end = Word(x + 2, y - 6, "A");
         end = Word(Times(end, y - 6), y - 6, "B");
         end = Word(Times(end, y - 6), y - 6, "C");
         const int w = end - x + 2;
         Line(x, y - 2, x + w, y - 2, kBlack);
         Root(x + w / 2 - 8, y + 12, "n", "");
     }},
    {"NAD_Func2a.bmp",
     [](int y) {
         int x = Symbol(4, y, "v", "min");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         x = Symbol(x, y, "k", "", kBlack, "3/2"), x = Times(x, y);
         Symbol(x, y, "f", "ck", kBlack, "1/2");
     }},
    {"NAD_Func2b.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_NU, "");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         Paren_Fck(x, y, "ck");
     }},
    {"NAD_Func2c.bmp",
     [](int y) {
         int x = Symbol(4, y, "v", "l,min");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         x = Symbol(x, y, "k", "", kBlack, "3/2"), x = Times(x, y);
         Symbol(x, y, "f", "lck", kBlack, "1/2");
     }},
    {"NAD_Func2d.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_NU, "l");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         x = Symbol(x, y, KVO_GLYPH_ETA, "1"), x = Times(x, y);
         Paren_Fck(x, y, "lck");
     }},
    {"NAD_Func7a.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_NU, "1");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         Paren_Fck(x, y, "ck");
     }},
    {"NAD_Func7b.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_NU, "1,l");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         x = Symbol(x, y, KVO_GLYPH_ETA, "1"), x = Times(x, y);
         Paren_Fck(x, y, "lck");
     }},
    {"NAD_Func5.bmp",
     [](int y) {
         int x = Symbol(4, y, "A", "s,min");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         x = Fraction(x, y + 2, "f", "ctm", "f", "yk"), x = Times(x, y);
         x = Symbol(x, y, "b", "t"), x = Times(x, y);
         Word(x, y, "d");
     }},
    {"NAD_Func6.bmp",
     [](int y) {
         int x = Symbol(4, y, KVO_GLYPH_RHO, "w,min");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         const int start = x;
         // The width must be known before the bar is drawn. The 12 is what Root adds around the
         // radicand: 1 for its start at start + 1, 8 for the hook, 2 from Symbol and 1 at the end,
         // so Root's right end is start + w. The bar reaches two pixels further.
         const int w = Width("f", kDialogFont) + Width("ck", kDialogFontSmall) + 12;
         Root(start + 1, y - 6, "f", "ck");
         Line(start, y - 2, start + w + 2, y - 2, kBlack);
         Symbol(start + w / 2 - 4, y + 11, "f", "yk");
     }},
    {"NAD_Func3a.bmp",
     [](int y) {
         int x = Symbol(4, y, "A", "s,min");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         Fraction(x, y + 2, "N", "Ed", "f", "yd");
     }},
    {"NAD_Func3b.bmp",
     [](int y) {
         int x = Symbol(4, y, "A", "s,vmin");
         x = Eq(x, y), x = Word(x, y, "x"), x = Times(x, y);
         Symbol(x, y, "A", "c");
     }},
    {"NAD_Func4.bmp",
     [](int y) {
         int x = Symbol(4, y - 8, KVO_GLYPH_LAMBDA, "c");
         x = Eq(x, y - 8), x = Word(x, y - 8, "x"), x = Times(x, y - 8);
         x = Word(x, y - 8, "(2 - 0.2451");
         Word(Times(x, y - 8), y - 8, KVO_GLYPH_THETA "/100");
         // The second line is indented to 30 to show that it continues the bracket opened above.
         // The exponent is the code page 850 superscript two, followed here by a bracket.
         x = Word(30, y + 10, "+ 0.0107");
         Word(Times(x, y + 10), y + 10, "(" KVO_GLYPH_THETA "/100)\xFD)   [W/mK]");
     }},
};

// The tables of EN 1990 over which the EC0 page sets its fields: a grid with
// the head and one row per field line; fields stand at x 262/321 (pairs) or
// 231/281/331/381 (combination factors).
struct TableRow {
    int y;           // the field row's offset from the picture's top
    const char *cap; // its caption
};
// The head: a title band, the source and the column captions above the
// first field row.
void Grid_Head(int width, const char *title, const char *sub) {
    // Without a source line the band is 12 pixels lower. The captions and rows below are placed by
    // fixed numbers in the callers, so passing or dropping sub does not move them.
    const int bottom = sub ? 38 : 26;
    Fill(0, 0, width - 1, bottom, Rgb{238, 238, 238});
    Line(0, bottom, width - 1, bottom, kGrey);
    Bold(8, 17, title, kDialogFontMiddle);
    if (sub) Text(8, 33, sub, kDialogFont, kDark);
}
void Pair_Captions(int y) {
    Text(8, y, "Einwirkung", kDialogFont, kDark);
    Symbol(262, y, KVO_GLYPH_GAMMA, "F,sup"), Symbol(321, y, KVO_GLYPH_GAMMA, "F,inf");
}
// The symbols stand three pixels right of the field positions 231, 281, 331 and 381. The bridge
// tables are only 381 pixels wide and pass false, because the fourth column would lie outside the
// picture.
void Psi_Captions(int y, bool withE) {
    Text(8, y, "Einwirkung", kDialogFont, kDark);
    Symbol(234, y, KVO_GLYPH_PSI, "0"), Symbol(284, y, KVO_GLYPH_PSI, "1"),
        Symbol(334, y, KVO_GLYPH_PSI, "2");
    if (withE) Symbol(384, y, KVO_GLYPH_PSI, "2,E");
}
// One caption per field row: its baseline is the row's, a thin line below it.
void Rows(int width, int top, const std::vector<std::string> &captions, int step = 22) {
    // top is the baseline of the first caption, not the upper edge of its row. Row k stands at top
    // + k * step with its line seven pixels lower; an empty list draws nothing.
    for (std::size_t k = 0; k < captions.size(); ++k) {
        const int y = top + static_cast<int>(k) * step;
        Text(8, y, captions[k], kDialogFont);
        Line(0, y + 7, width - 1, y + 7, kLight);
    }
}
// The callers address these captions by position, 0 to 6, so a new one belongs at the end. The _cp
// suffix is on the texts with letters outside ASCII; the others are the same bytes without it.
const std::vector<std::string> kKinds = {"ständig, ungünstig"_cp,
                                         "ständig, günstig"_cp,
                                         "veränderlich, ungünstig"_cp,
                                         "Vorspannung",
                                         "Flüssigkeitsdruck"_cp,
                                         "außergewöhnlich"_cp,
                                         "Erdbeben"};
// Returns the captions in the order asked for. The numbers are not checked, so the lists in
// Draw_Building_Factors must stay within 0 to 6.
std::vector<std::string> Kinds(std::initializer_list<int> which) {
    std::vector<std::string> out;
    for (int k : which)
        out.push_back(kKinds[static_cast<std::size_t>(k)]);
    return out;
}
void Situation(int top, int width, const char *name, std::initializer_list<int> kinds) {
    // The title band covers 16 rows, and the first caption's baseline lies 26 below its top: a
    // situation at 68 has its rows at 94, 116, 138 and so on. The tops passed in are thus tied to
    // the places of the page's fields.
    Fill(0, top, width - 1, top + 15, Rgb{204, 255, 255});
    Bold(8, top + 12, name, kDialogFont);
    Rows(width, top + 26, Kinds(kinds));
}
void Draw_Building_Factors(int, int) {
    const int w = 519;
    Fill(0, 0, w - 1, 1499, kWhite);
    Grid_Head(w, "Teilsicherheitsbeiwerte (Hochbau)", "EN 1990, Tabelle A.1.2");
    Pair_Captions(56);
    Situation(68, w, "Ständige und vorübergehende Situation"_cp, {0, 1, 2, 3, 4});
    Situation(313, w, "Außergewöhnliche Situation"_cp, {0, 1, 2, 3, 4, 5});
    Situation(557, w, "Erdbeben", {0, 1, 2, 3, 4});
    // Continues the grid of the situation at 557, whose rows start at 583: 583 + 6 * 22 = 715. Its
    // fifth row is at 671, so the place at 693 stays empty.
    Rows(w, 715, Kinds({6}));
    Situation(805, w, "Gebrauchstauglichkeit", {0, 1, 2, 3, 4});
    Fill(0, 1020, w - 1, 1044, Rgb{238, 238, 238});
    Line(0, 1044, w - 1, 1044, kGrey);
    Bold(8, 1037, "Kombinationsbeiwerte (EN 1990, Tabelle A.1.1)", kDialogFontMiddle);
    Psi_Captions(1064, true);
    const char *psi[12] = {"Nutzlasten Kat. A - Wohnräume"_cp,
                           "Nutzlasten Kat. B - Büros"_cp,
                           "Nutzlasten Kat. C - Versammlungsräume"_cp,
                           "Nutzlasten Kat. D - Verkaufsräume"_cp,
                           "Nutzlasten Kat. E - Lagerräume"_cp,
                           "Verkehrslasten Kat. F/G",
                           "Verkehrslasten Kat. H - Dächer"_cp,
                           "Schnee (Orte bis NN + 1000 m)",
                           "Schnee (Orte über NN + 1000 m)"_cp,
                           "Temperatur",
                           "Baugrundsetzungen",
                           "Windlasten"};
    int y = 1083;
    for (int k = 0; k < 12; ++k) {
        Text(8, y, psi[k], kDialogFont);
        Line(0, y + 7, w - 1, y + 7, kLight);
        // Leaves one row free after the third and the sixth entry. The baselines run 1083, 1105,
        // 1127, then 1171, 1193, 1215, then from 1259 on to 1369 for the last.
        y += 22 + (k == 2 || k == 5 ? 22 : 0);
    }
    Frame(0, 0, w - 1, 1499, kGrey);
}
// extraKind 0 adds no row, 13 adds the accidental action and any other value the seismic one.
// height must equal the height in the picture table, since the frame is drawn on its last row.
void Bridge_Situation(int height, const char *title, int extraKind) {
    const int w = 381;
    Fill(0, 0, w - 1, height - 1, kWhite);
    Grid_Head(w, "Teilsicherheitsbeiwerte (Brückenbau)"_cp, "EN 1990, Anhang A.2");
    Pair_Captions(54);
    Fill(0, 61, w - 1, 79, Rgb{204, 255, 255});
    Bold(8, 75, title, kDialogFont);
    std::vector<std::string> rows = (std::vector<std::string>{
        "Eigengewicht, ungünstig"_cp, "Eigengewicht, günstig"_cp, "Ausbaulasten", "Erddruck", "Vorspannung",
        "Setzungen", "Straßenverkehr"_cp, "Fußgängerverkehr"_cp, "Eisenbahnverkehr", "Wind", "Temperatur"});
    Rows(w, 94, rows);
    // Stays on the 22 pixel grid that starts at 94, but skips one place: the eleven rows end at
    // 314, 336 is left free, and 358 is 94 + 12 * 22.
    Rows(w, 358, (std::vector<std::string>{"sonstige veränderliche"_cp}));
    if (extraKind)
        Rows(w, 380, (std::vector<std::string>{extraKind == 13 ? "außergewöhnlich"_cp : "Erdbeben"}));
    Frame(0, 0, w - 1, height - 1, kGrey);
}
// The sheets with the additional row at 380 need 400 rows, as its line lies at 387. The two
// without it end with the line at 365 and fit into 375.
void Draw_Bridge_Str(int, int) { Bridge_Situation(375, "Ständige und vorübergehende Situation"_cp, 0); }
void Draw_Bridge_Ausser(int, int) { Bridge_Situation(400, "Außergewöhnliche Situation"_cp, 13); }
void Draw_Bridge_Erdbeben(int, int) { Bridge_Situation(400, "Erdbeben", 14); }
void Draw_Bridge_Gebrauch(int, int) { Bridge_Situation(375, "Gebrauchstauglichkeit", 0); }
// height has to leave room for the last row's line at top + (n - 1) * 22 + 7. The road table's 14
// rows from 75 reach 368 of 400, the foot bridge table's 7 rows reach 214 of 241. Nothing here
// checks this.
void Psi_Table(int height, const char *title, int top, const std::vector<std::string> &rows) {
    const int w = 381;
    Fill(0, 0, w - 1, height - 1, kWhite);
    Grid_Head(w, (std::string("Kombinationsbeiwerte ") + title).c_str(), nullptr);
    Psi_Captions(50, false);
    Rows(w, top, rows);
    Frame(0, 0, w - 1, height - 1, kGrey);
}
void Draw_Bridge_Road_Psi(int, int) {
    Psi_Table(400, "Straßenbrücken"_cp, 75,
              (std::vector<std::string>{
                  "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last"_cp, "gr1a Geh- und Radwegbelastung",
                  "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)"_cp, "gr3 (Gehwegbelastung)",
                  "gr4 (LM4 - Menschengedränge)"_cp, "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständig"_cp,
                  "Wind Bauzeit", "Wind mit Verkehr", "Temperaturlasten", "Schneelasten (Bauzeit)",
                  "Lasten aus Bauausführung"_cp}));
}
void Draw_Bridge_Foot_Psi(int, int) {
    Psi_Table(241, "Fußgängerbrücken"_cp, 75, {"gr1", "Qfwk", "gr2", "Fwk", "Tk", "QSn,k", "Qc"});
}
void Draw_Bridge_Rail_Psi(int, int) {
    const int w = 381, h = 864;
    Fill(0, 0, w - 1, h - 1, kWhite);
    Grid_Head(w, "Kombinationsbeiwerte Eisenbahnbrücken"_cp, nullptr);
    Psi_Captions(50, false);
    Rows(w, 75,
         (std::vector<std::string>{"LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß"_cp,
                                   "Lasten auf Dienstwege", "Betriebslastenzug", "Horizontaler Erddruck"}));
    // The second block starts at 291, which is not on the first block's grid: nine rows from 75
    // end at 251. Its 22 rows end at 753, which leaves room for the heading at 786 and the last
    // block from 805 to 849.
    Rows(w, 291,
         (std::vector<std::string>{"Aerodynamische Einwirkungen",
                                   "gr11 (LM 71 + SW/0)",
                                   "gr12 (LM 71 + SW/0)",
                                   "gr13 (Bremsen/Anfahren)",
                                   "gr14 (Zentrifugalkraft)",
                                   "gr15 (unbeladener Zug)",
                                   "gr16 (SW/2)",
                                   "gr17 (SW/2)",
                                   "gr21 (LM 71 + SW/0)",
                                   "gr22 (LM 71 + SW/0)",
                                   "gr23 (Bremsen/Anfahren)",
                                   "gr24 (Zentrifugalkraft)",
                                   "gr26 (SW/2)",
                                   "gr27 (SW/2)",
                                   "gr31 (LM 71 + SW/0)",
                                   "Aerodynamische Einwirkungen",
                                   "Allgemeine Lasten",
                                   "Fwk",
                                   "Temperatur",
                                   "Schnee",
                                   "Bauzustand",
                                   "Gleisbelastung"}));
    // The symbol is drawn while the argument is evaluated, and the text follows three pixels after
    // the x it returns.
    Text(Symbol(8, 786, KVO_GLYPH_PSI, "1", kDark) + 3, 786, "bei Gleisbelastung:", kDialogFont, kDark);
    Rows(w, 805, {"1 Gleis belastet", "2 Gleise gleichzeitig", "3 und mehr Gleise"});
    Frame(0, 0, w - 1, h - 1, kGrey);
}

// The EC5 page's strip: nine panels one below the other that its groups of
// parameters stand on (width, height and top of each cell as the page takes them).
void Draw_EC5_Strip(int, int) {
    Fill(0, 0, 376, 1049, kKey);
    const int cells[9][3] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                             {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                             {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
    // Each entry is width, height and top. The panels are drawn in order, and a later one covers
    // the foot of the one before where they meet: the fifth ends at row 540, where the sixth
    // begins. The gaps between the others keep the key.
    for (const auto &c : cells) {
        Fill(0, c[2], c[0] - 1, c[2] + c[1] - 1, kWhite);
        Frame(0, c[2], c[0] - 1, c[2] + c[1] - 1, kLight);
    }
}

// ---- the table of pictures ----------------------------------------------------------

struct Picture {
    const char *file;
    // The size of the area that main cuts from the screen. The functions receive it but fill by
    // numbers of their own, so a new size has to be entered both here and in the function.
    int width, height;
    Rgb key; // what the drawing call leaves transparent
    void (*draw)(int, int);
};

// One function may serve several files: the units in kN stand under two names each for the plain
// and the per-metre table. A row's key also decides on which ground it is drawn, so changing it to
// or from white can change which inks become transparent.
const Picture kPictures[] = {
    {"Buttons.bmp", 636, 202, {192, 192, 192}, Draw_Toolbar_Strip},
    {"act_but.bmp", 14, 14, kWhite, Draw_Action_Button},
    {"work_but.bmp", 14, 14, kWhite, Draw_Work_Button},
    {"updown_but.bmp", 16, 18, kWhite, Draw_Up_Down},
    {"expl_but.bmp", 18, 18, kWhite, Draw_Explorer},
    {"deskbuts.bmp", 152, 288, kWhite, Draw_Desk_Buttons},
    {"TextButtonBg.bmp", 64, 22, kWhite, Draw_Text_Button},
    {"TextButtonBg_ro.bmp", 64, 22, kWhite, Draw_Text_Button_Hover},
    {"TextButtonBgInaktive.bmp", 64, 22, kWhite, Draw_Text_Button_Off},
    {"TextButtonBgInaktive_ro.bmp", 64, 22, kWhite, Draw_Text_Button_Off},
    {"VelGrImportButton.bmp", 204, 112, kLight, Draw_Import_Buttons},
    {"Vel6W.bmp", 56, 15, kWhite, Draw_6W},
    {"EC2_konlasten0.bmp", 631, 66, kWhite, Draw_Loads_Head},
    {"EC2_konlasten0_1.bmp", 536, 66, kWhite, Draw_Loads_Units_kN},
    {"EC2_konlasten0_1p.bmp", 536, 66, kWhite, Draw_Loads_Units_kN_Beam},
    {"EC2_konlasten0_2.bmp", 536, 66, kWhite, Draw_Loads_Units_kN},
    {"EC2_konlasten0_2p.bmp", 536, 66, kWhite, Draw_Loads_Units_kN_Beam},
    {"EC2_konlasten0_3.bmp", 536, 66, kWhite, Draw_Loads_Units_N},
    {"EC2_konlasten0_3p.bmp", 536, 66, kWhite, Draw_Loads_Units_N_Beam},
    {"EC2_konlasten0a.bmp", 84, 66, kWhite, Draw_Loads_Result},
    {"EC2_konlasten0a_p.bmp", 84, 66, kWhite, Draw_Loads_Result_Beam},
    {"EC2_konlasten0_pic.bmp", 236, 211, kWhite, Draw_Loads_Sketch},
    {"ec2_quer1i.bmp", 191, 101, kWhite, Draw_Layer_Arrangement},
    {"UComment.bmp", 62, 66, kWhite, Draw_Comment_Icon},
    {"Glory3.bmp", 144, 108, kWhite, Draw_Remarks_Buttons},
    {"but_hinweise_reaktivieren.bmp", 848, 21, kWhite, Draw_Hints_Button},
    {"animsandclock.bmp", 373, 62, {192, 192, 192}, Draw_Sand_Clock},
    {"Anima2.bmp", 1021, 86, {255, 255, 0}, Draw_Wait_Animation},
    {"btn_mat1.bmp", 264, 111, kWhite, Draw_Law_1},
    {"btn_mat2.bmp", 264, 111, kWhite, Draw_Law_2},
    {"btn_mat3.bmp", 264, 111, kWhite, Draw_Law_3},
    {"btn_mat4.bmp", 264, 111, kWhite, Draw_Law_4},
    {"tools/vivez_fcd.bmp", 221, 193, kWhite, Draw_Free_Concrete},
    {"tools/vivez_fyk.bmp", 217, 142, kWhite, Draw_Free_Steel},
    {"NAD/EuroFlags.bmp", 26, 380, {255, 251, 240}, Draw_Flags},
    {"NAD/Buttons.bmp", 168, 639, kWhite, Draw_Annex_Buttons},
    {"NAD/NAD-Kbws.bmp", 519, 1500, kWhite, Draw_Building_Factors},
    {"NAD/NAD_EC5.bmp", 377, 1050, {255, 251, 240}, Draw_EC5_Strip},
    {"NAD/NAD_bridge_str_b.bmp", 381, 375, kWhite, Draw_Bridge_Str},
    {"NAD/NAD_bridge_ausser.bmp", 381, 400, kWhite, Draw_Bridge_Ausser},
    {"NAD/NAD_bridge_erdbeben.bmp", 381, 400, kWhite, Draw_Bridge_Erdbeben},
    {"NAD/NAD_bridge_gebrauch.bmp", 381, 375, kWhite, Draw_Bridge_Gebrauch},
    {"NAD/NAD_bridge_str_psi.bmp", 381, 400, kWhite, Draw_Bridge_Road_Psi},
    {"NAD/NAD_bridge_fuss_psi.bmp", 381, 241, kWhite, Draw_Bridge_Foot_Psi},
    {"NAD/NAD_bridge_bahn_psi.bmp", 381, 864, kWhite, Draw_Bridge_Rail_Psi},
};

// The formula pictures fill the explanation column's picture box.
constexpr int kFormulaWidth = 177, kFormulaHeight = 41;

// Gives the 0xRRGGBB form that Write_Bmp compares and stores: {255, 251, 240} becomes 0xfffbf0. A
// component above 255 would spill into its neighbour.
std::uint32_t Packed(Rgb c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b);
}

} // namespace

// Draws the pictures one after another on the same screen and writes each before the next begins.
// A picture that cannot be written is reported and the rest still follow. The exit code is 2 for a
// wrong call, 1 if at least one file failed and 0 otherwise.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <data folder>\n");
        return 2;
    }
    // Used as a plain prefix with a slash put behind it. The screen size set next must hold the
    // widest picture as well as the tallest: 1021 columns for the wait animation and 1500 rows for
    // the building table.
    const std::string data = argv[1];
    // A screen large enough for the tallest table.
    NPIXEL_X = 1100, NPIXEL_Y = 1600;
    bool ok = true;
    for (const Picture &p : kPictures) {
        kvo::host::Reset_Host();
        const bool whiteKey = p.key.r == 255 && p.key.g == 255 && p.key.b == 255;
        // Has to be set before the draw call, because the functions read kKey as they fill. With a
        // white key the ground is white already and no magenta is swapped later; the price is that
        // white ink in such a picture is transparent too.
        kKey = whiteKey ? kWhite : Rgb{255, 0, 255};
        p.draw(p.width, p.height);
        // The tool bar strip keeps two keys: the background rows and the cells.
        std::uint32_t key = Packed(p.key);
        if (!Write_Bmp(data + "/" + p.file, p.width, p.height, key)) {
            std::fprintf(stderr, "draw_pictures: %s/%s not written\n", data.c_str(), p.file);
            ok = false;
        }
    }
    for (const Formula &f : kFormulas) {
        kvo::host::Reset_Host();
        // The formula functions draw only ink, unlike those of the picture table, which fill their
        // own area. Without this fill the ground would be whatever the reset leaves on the screen.
        Fill(0, 0, kFormulaWidth - 1, kFormulaHeight - 1, kWhite);
        f.draw(24);
        // White is passed as the key to match the fill above. kKey still has the value of the last
        // table picture here, which does no harm because the formula functions do not use it.
        if (!Write_Bmp(data + "/NAD/" + f.file, kFormulaWidth, kFormulaHeight, 0xffffff)) {
            std::fprintf(stderr, "draw_pictures: %s/NAD/%s not written\n", data.c_str(), f.file);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
