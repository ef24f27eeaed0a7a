/*
 * Keeps the host's drawing state and turns each pixel call into a backend primitive. Setters
 * change the pen or the text form in the shared pixel state; drawing calls log themselves, record
 * what they put on the screen if recording is on, and then hand the pen to the backend. Every font
 * change goes through Select_Font, which keeps the RFONT_ globals in step with the pen.
 * Reset_Pixels puts this state back to its start and must run while the backend that holds the
 * saved blocks is still in use.
 */
#include "host/pixels.h"
#include "host/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/font_face.h"
#include "host/pixel_backend.h"
#include "host/raster.h"
#include "host/state.h"
#include "host/testing.h"

// Initial_Pen takes the clip from these two and Reset_Pixels the raster size, so a changed value
// reaches the pen's clip only when the pen is rebuilt.
int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
// These three are start values; Select_Font overwrites them with the metrics of the chosen face.
int RFONT_HEIGHT = 16;
int RFONT_WIDTH = 8;
int RFONT_SPACE = 4;
int BUTTON_CI = 7;
int BLACK_CI = 16;       // Nearest_RGB_Color(0, 0, 0)
int WHITE_CI = 16 + 215; // Nearest_RGB_Color(255, 255, 255)

namespace {

using kvo::host::detail::PixelBackend;
using kvo::host::detail::PxPen;

// Every primitive draws into the host screen, which the window shows, or
// into what the window plugged in instead.
PixelBackend &Backend() {
    // Looked up on each call, so a newly set backend takes effect with the next primitive.
    PixelBackend *plugged = kvo::host::detail::State().kept.backend;
    return plugged ? *plugged : kvo::host::detail::Screen();
}
kvo::host::detail::PixelState &P() { return kvo::host::detail::State().pixels; }

// The RFONT_ metrics are those of the selected font, as the host keeps them.
void Select_Font(int font) {
    P().pen.font = font;
    const kvo::host::HostFontFace &face = kvo::host::Font_Face(font);
    RFONT_HEIGHT = face.lineHeight;
    RFONT_WIDTH = face.digitWidth;
    // Compares addresses, so a font number that resolves to the same face as font 0 also gets 4.
    // Other faces get half a digit rounded up: a digit width of 9 gives 5.
    RFONT_SPACE = &face == &kvo::host::Font_Face(0) ? 4 : (face.digitWidth + 1) / 2;
}

PxPen Initial_Pen() {
    PxPen p;
    // The clip is inclusive, hence the minus one: 1280 x 1024 gives 0..1279 by 0..1023.
    p.clip = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    return p;
}

std::string Ints(const char *name, std::initializer_list<long long> values) {
    std::string s = name;
    for (long long v : values)
        s += " " + std::to_string(v);
    return s;
}

// A null text or a negative length gives an empty string, so callers can log their arguments
// unchecked.
std::string Text_Of(const char *text, int length) {
    return text ? std::string(text, length < 0 ? 0 : static_cast<std::size_t>(length)) : std::string();
}

// 6x6x6 colour cube levels.
constexpr int kCubeBase = 16;
// Rounds to the nearest of six levels 51 apart: 25 gives 0, 26 gives 1, and 128 gives (640 + 127)
// / 255 = 3, which pxQCR reads back as 153. Values outside 0..255 are held to the end levels.
int Level(int c) { return c < 0 ? 0 : c > 255 ? 5 : (c * 5 + 127) / 255; }

struct Rgb {
    int r, g, b;
};
// A negative host colour not listed here gets the light grey of the default case.
Rgb Host_Colour_Rgb(int hostColour) {
    switch (hostColour) {
    case -1:
        return {240, 240, 240}; // sheet face
    case -2:
        return {255, 255, 255}; // light edge
    case -3:
        return {160, 160, 160}; // shadow
    case -6:
        return {128, 128, 128}; // inactive text
    case -9:
        return {0, 0, 0}; // caption text
    case -15:
        return {105, 105, 105}; // dark shadow
    default:
        return {192, 192, 192};
    }
}

} // namespace

using kvo::host::detail::Log_Pixel;
using kvo::host::detail::Pixel_Calls_Kept;

namespace {

// The ink of a text in the pen's face, word group by word group (a run of
// two or more blanks parts them: an index may stand in such a gap): from the
// first to the last character that is not blank, the rows any of them inks.
void Record_Text(int x, int y, const char *text, int length) {
    if (!P().recordDrawing || !text || length <= 0) return;
    const kvo::host::HostFontFace &face = kvo::host::Font_Face(P().pen.font);
    kvo::host::DrawnText t;
    // Start values outside the expected rows, so the first inked character replaces both.
    int first = 99, last = -1, blanks = 0;
    bool any = false;
    // Writes out the group gathered so far and resets its ink rows for the next one. A group that
    // lies wholly outside the clip is dropped and uses up no order number.
    auto flush = [&] {
        if (!any) return;
        t.y0 = y - face.ascent + first, t.y1 = y - face.ascent + last;
        // What the clip window lets through.
        t.x0 = std::max(t.x0, P().pen.clip.x0), t.x1 = std::min(t.x1, P().pen.clip.x1);
        t.y0 = std::max(t.y0, P().pen.clip.y0), t.y1 = std::min(t.y1, P().pen.clip.y1);
        if (t.x0 <= t.x1 && t.y0 <= t.y1) {
            t.order = P().recordOrder++;
            kvo::host::Host_Log().drawnTexts.push_back(t);
        }
        any = false, first = 99, last = -1;
    };
    // Shared by all groups of the call: each record carries the full text and its start point, and
    // only the box and the order differ.
    t.x = x, t.y = y, t.font = P().pen.font, t.text.assign(text, static_cast<std::size_t>(length));
    int along = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        blanks = c == ' ' ? blanks + 1 : 0;
        // The second blank in a row ends a group; a single one leaves it open. With every advance
        // 8 and x = 0, "12  A" gives the boxes 0..15 and 32..39.
        if (blanks == 2) flush();
        // A character without ink moves the position along but neither starts nor widens a group.
        if (c != ' ' && face.inkLast[c] >= 0) {
            if (!any) t.x0 = x + along;
            // The box runs to the end of the character's advance, counted as at least one pixel so
            // that it can't turn inside out.
            t.x1 = x + along + std::max(1, static_cast<int>(face.advance[c])) - 1;
            first = std::min(first, static_cast<int>(face.inkFirst[c]));
            last = std::max(last, static_cast<int>(face.inkLast[c]));
            any = true;
        }
        along += face.advance[c];
    }
    flush();
}

void Record_Line(int x0, int y0, int x1, int y1, int width) {
    if (!P().recordDrawing) return;
    // What the clip window lets through of it.
    const auto &c = P().pen.clip;
    // The visible part as fractions of the line. From x = -100 to 100 with the clip starting at 0,
    // t0 becomes 0.5 and the recorded start is -100 + 0.5 * 200 = 0.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    if (!kvo::host::Clip_Segment(x0, y0, dx, dy, c.x0, c.y0, c.x1, c.y1, &t0, &t1)) return;
    // The second end is worked out after x0 and y0 have been overwritten, so the original start is
    // kept here.
    const int ax = x0, ay = y0;
    x0 = static_cast<int>(std::lround(ax + t0 * dx)), y0 = static_cast<int>(std::lround(ay + t0 * dy));
    x1 = static_cast<int>(std::lround(ax + t1 * dx)), y1 = static_cast<int>(std::lround(ay + t1 * dy));
    int r = 0, g = 0, b = 0;
    // Resolves an index or a negative host colour, so the record holds plain red, green and blue
    // in one number.
    pxQCR(P().pen.colour, &r, &g, &b);
    kvo::host::Host_Log().drawnLines.push_back(
        {P().recordOrder++, x0, y0, x1, y1, width,
         static_cast<std::uint32_t>((r & 255) << 16 | (g & 255) << 8 | (b & 255))});
}

} // namespace

namespace kvo::host {
// Switching on starts with empty lists and order 0; switching off keeps what was gathered so that
// it can still be read. Texts, lines and boxes draw on one order counter, so sorting by it
// restores the sequence across the three lists.
void Record_Drawing(bool on) {
    P().recordDrawing = on;
    if (!on) return;
    P().recordOrder = 0;
    Host_Log().drawnTexts.clear();
    Host_Log().drawnLines.clear();
    Host_Log().drawnBoxes.clear();
}
} // namespace kvo::host

namespace kvo::host::detail {
// The box is recorded as passed, without cutting it to the clip.
void Record_Drawn_Box(int x0, int y0, int x1, int y1, const std::string &what) {
    if (P().recordDrawing) Host_Log().drawnBoxes.push_back({P().recordOrder++, x0, y0, x1, y1, what});
}
} // namespace kvo::host::detail

namespace kvo::host::detail {
void Log_Pixel(const std::string &call) {
    if (State().pixelCallLog) Host_Log().pixelCalls.push_back(call);
    Trace(call);
}
// Block numbers belong to the backend that saved them, so call this before another backend is set.
void Release_Pixel_Blocks() {
    for (auto &[handle, saved] : P().savedRects)
        Backend().Drop_Block(saved.block);
    P().savedRects.clear();
}
// The blocks are released first, since restarting the handles at 1 needs an empty table.
// Select_Font follows the new pen to bring the RFONT_ globals into line with it. The choice of
// backend is left as it is.
void Reset_Pixels() {
    Release_Pixel_Blocks();
    P().recordDrawing = false;
    P().fontStack.clear();
    P().pen = Initial_Pen();
    P().textForm = {};
    Select_Font(P().pen.font);
    P().bufferMode = 0;
    P().nextSaved = 1;
    Screen().Reset(NPIXEL_X, NPIXEL_Y);
}
PixelBackend &Pixel_Backend() { return Backend(); }
void Set_Pixel_Backend(PixelBackend *b) { State().kept.backend = b; }
const PxPen &Current_Pen() { return P().pen; }
} // namespace kvo::host::detail

// Renews the pen and the font metrics only; the font stack, the text form and the saved rectangles
// survive.
void Init_Grafik_Mode() {
    if (Pixel_Calls_Kept()) Log_Pixel("Init_Grafik_Mode");
    P().pen = Initial_Pen();
    Select_Font(P().pen.font);
}
void Exit_Grafik_Mode() { Log_Pixel("Exit_Grafik_Mode"); }

// Empties the font stack too, so a Push_RFont after this has nothing to return to.
void Init_RFont() {
    P().fontStack.clear();
    Select_Font(0);
}

// The names run opposite to the usual stack terms: this call saves the current font and selects
// another, and Push_RFont goes back to the saved one. Each call here needs its matching
// Push_RFont.
void Pop_RFont(int font) {
    P().fontStack.push_back(P().pen.font);
    Select_Font(font);
}

void Push_RFont() {
    // Without a saved font the current one stays selected.
    if (P().fontStack.empty()) return;
    Select_Font(P().fontStack.back());
    P().fontStack.pop_back();
}

int Current_RFont() { return P().pen.font; }

void Set_RFont(int font) { Select_Font(font); }
// Replaces the current font without saving it, so the font stack is untouched.
void pxSFnt(int font) {
    Select_Font(font);
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxSFnt", {font}));
}

// A null text or a negative length measures as width 0 but still reports the font's line height.
PxExtent pxQTxX(const char *text, int length) {
    if (length < 0 || !text) length = 0;
    const kvo::host::HostFontFace &face = kvo::host::Font_Face(P().pen.font);
    return PxExtent{0, 0, kvo::host::Face_Text_Width(face, text, length), face.lineHeight};
}

// A 6x6x6 colour cube: deterministic and close enough for a headless screen.
int Nearest_RGB_Color(int red, int green, int blue) {
    // Pure red gives 16 + 36 * 5 = 196.
    return kCubeBase + 36 * Level(red) + 6 * Level(green) + Level(blue);
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

// Indices pass through unchanged; negative colours are rounded to the cube. So -1, grey 240, ends
// at 231, the same index as white, while a pen that holds -1 itself still resolves to 240 in
// pxQCR.
int GetKVOColor(int hostColour) {
    if (hostColour >= 0) return hostColour;
    const Rgb c = Host_Colour_Rgb(hostColour);
    return Nearest_RGB_Color(c.r, c.g, c.b);
}

void pxQCR(int colour, int *red, int *green, int *blue) {
    // Stays black for indices above the cube, 232 and up.
    Rgb c{0, 0, 0};
    if (colour < 0) {
        c = Host_Colour_Rgb(colour);
    } else if (colour >= kCubeBase && colour < kCubeBase + 216) {
        const int i = colour - kCubeBase;
        // Takes the cube index apart again: 196 gives i = 180, so red is 5 * 51 = 255 and green
        // and blue are 0.
        c = {i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51};
    } else if (colour >= 0 && colour < kCubeBase) {
        // The 16 indices below the cube: the classic desktop palette (7 the
        // light grey of button faces).
        static constexpr Rgb kLow[16] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                         {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                         {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                         {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        c = kLow[colour];
    }
    if (red) *red = c.r;
    if (green) *green = c.g;
    if (blue) *blue = c.b;
}

// A negative host colour is stored as it is, and pxQFgc returns it unresolved.
void pxFgc(int colour) {
    P().pen.colour = colour;
    if (Pixel_Calls_Kept()) Log_Pixel("pxFgc " + std::to_string(colour));
}

int pxQFgc() { return P().pen.colour; }

// Returns the previous mode so that a caller can put it back. The drawing calls here don't consult
// it.
int pxBuff(int mode) {
    const int previous = P().bufferMode;
    P().bufferMode = mode;
    if (Pixel_Calls_Kept()) Log_Pixel("pxBuff " + std::to_string(mode));
    return previous;
}

void pxFlsh() {
    if (Pixel_Calls_Kept()) Log_Pixel("pxFlsh");
    Backend().Flush();
}

// The rectangle is stored unchecked and holds for later drawing, and for recorded texts and lines,
// until the next pxView or a new pen.
void pxView(int x0, int y0, int x1, int y1) {
    P().pen.clip = {x0, y0, x1, y1};
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxView", {x0, y0, x1, y1}));
}

void pxQVwp(int *x0, int *y0, int *x1, int *y1) {
    if (x0) *x0 = P().pen.clip.x0;
    if (y0) *y0 = P().pen.clip.y0;
    if (x1) *x1 = P().pen.clip.x1;
    if (y1) *y1 = P().pen.clip.y1;
}

void pxSLn(int style) {
    P().pen.lineStyle = style;
    // A non-zero user pattern overrides the style, so it must be cleared for the style to show.
    P().pen.userPattern = 0;
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxSLn", {style}));
}

// Zero switches back to the style last set with pxSLn, which this call leaves alone.
void pxSULn(unsigned int pattern) {
    P().pen.userPattern = pattern;
    char line[48];
    std::snprintf(line, sizeof line, "pxSULn 0x%08x", pattern);
    if (Pixel_Calls_Kept()) Log_Pixel(line);
}

void pxSBop(int operation) {
    P().pen.rasterOp = operation;
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxSBop", {operation}));
}

void pxLine(int x1, int y1, int x2, int y2) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxLine", {x1, y1, x2, y2}));
    Record_Line(x1, y1, x2, y2, 1);
    Backend().Line(P().pen, x1, y1, x2, y2, 1);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxTkLn", {x1, y1, x2, y2, width}));
    Record_Line(x1, y1, x2, y2, width);
    Backend().Line(P().pen, x1, y1, x2, y2, width);
}

void pxRect(int x1, int y1, int x2, int y2) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxRect", {x1, y1, x2, y2}));
    // Sorts the corners, so the recorded box has its smaller coordinates first in whatever order
    // they were passed. The rectangle form of pxFill paints the same way but records no box.
    kvo::host::detail::Record_Drawn_Box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                        std::max(y1, y2), "fill");
    Backend().Fill_Rect(P().pen, x1, y1, x2, y2);
}

void pxFill(int x1, int y1, int x2, int y2) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxFill", {x1, y1, x2, y2}));
    Backend().Fill_Rect(P().pen, x1, y1, x2, y2);
}

void pxFill(int n, const int *xs, const int *ys) {
    // Kept for the log, which shows the count as passed even when missing arrays or a count below
    // 1 turn the call into no points.
    const int asked = n;
    if (!xs || !ys || n < 1) n = 0;
    if (Pixel_Calls_Kept()) {
        std::string line = "pxFill " + std::to_string(asked) + " points";
        for (int i = 0; i < n; ++i)
            line += " " + std::to_string(xs[i]) + "," + std::to_string(ys[i]);
        Log_Pixel(line);
    }
    if (n > 0) Backend().Fill_Polygon(P().pen, n, xs, ys);
}

void pxTri(int x0, int y0, int x1, int y1, int x2, int y2) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxTri", {x0, y0, x1, y1, x2, y2}));
    const int xs[3] = {x0, x1, x2};
    const int ys[3] = {y0, y1, y2};
    Backend().Fill_Polygon(P().pen, 3, xs, ys);
}

void pxArc(int a, int b, int xc, int yc, int xs, int ys, int xe, int ye, int flag) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxArc", {a, b, xc, yc, xs, ys, xe, ye, flag}));
    Backend().Arc(P().pen, a, b, xc, yc, xs, ys, xe, ye, flag);
}

void pxCrcl(int x, int y, int radius) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxCrcl", {x, y, radius}));
    Backend().Circle(P().pen, x, y, radius);
}

void pxMask(int x0, int y0, int x1, int y1, const unsigned char *bits, int bytesPerRow) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxMask", {x0, y0, x1, y1, bytesPerRow}));
    kvo::host::detail::Record_Drawn_Box(x0, y0, x1, y1, "mask");
    // Without bits or a positive row size the call is logged and recorded, but nothing is drawn.
    if (bits && bytesPerRow > 0) Backend().Mask(P().pen, x0, y0, x1, y1, bits, bytesPerRow);
}

void pxDot(int x, int y) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxDot", {x, y}));
    Backend().Dot(P().pen, x, y);
}

void pxText(int x, int y, const char *text, int length) {
    if (Pixel_Calls_Kept())
        Log_Pixel("pxText " + std::to_string(x) + " " + std::to_string(y) + " " + Text_Of(text, length));
    // Works with the baseline and the font in the pen, the same values the backend draws with.
    Record_Text(x, y, text, length);
    if (text && length > 0) Backend().Text(P().pen, x, y, text, length, 0);
}

// The backend works out where the text lands from the code, so no text position is recorded here.
void pxBTxt(int x0, int y0, int x1, int y1, const char *text, int length, int code) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxBTxt", {x0, y0, x1, y1, code}) + " " + Text_Of(text, length));
    if (text && length > 0) Backend().Box_Text(P().pen, x0, y0, x1, y1, text, length, code);
}

// Null rows clear the stored pattern and make fills solid; otherwise all 16 rows are copied, so
// the caller's array need not outlive the call.
void pxSUFA(const unsigned short rows[16]) {
    std::string line = "pxSUFA";
    for (int i = 0; i < 16; ++i) {
        P().pen.fillPattern[static_cast<std::size_t>(i)] = rows ? rows[i] : 0;
        char word[8];
        std::snprintf(word, sizeof word, " %04x", rows ? rows[i] : 0);
        line += word;
    }
    P().pen.patternedFill = rows != nullptr;
    if (Pixel_Calls_Kept()) Log_Pixel(line);
}

// Every value makes fills solid; the argument itself only reaches the log.
void pxSFA(int pattern) {
    P().pen.patternedFill = false;
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxSFA", {pattern}));
}

namespace {
std::string Real(const char *name, double v) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %.4g", name, v);
    return line;
}
} // namespace

void pxChH(double height) {
    // Zero or less selects the font's own height. The log below shows the value as passed.
    P().textForm.height = height > 0 ? height : 0;
    if (Pixel_Calls_Kept()) Log_Pixel(Real("pxChH", height));
}
void pxExpF(double expansion) {
    P().textForm.expansion = expansion > 0 ? expansion : 1.0;
    if (Pixel_Calls_Kept()) Log_Pixel(Real("pxExpF", expansion));
}
void pxSpac(double spacing) {
    P().textForm.spacing = spacing;
    if (Pixel_Calls_Kept()) Log_Pixel(Real("pxSpac", spacing));
}
void pxOrnt(double angle) {
    P().textForm.orientation = angle;
    if (Pixel_Calls_Kept()) Log_Pixel(Real("pxOrnt", angle));
}

// Measures with the text form applied. With line height 16, height 32, expansion 1 and spacing
// 0.5, five characters of 8 pixels give 40 * 2 = 80 plus 4 gaps of 16, together 144. The spacing
// follows the height but not the expansion, and the orientation isn't considered: the width is the
// length along the text.
PxExtent pxQGTX(const char *text, int length) {
    if (length < 0 || !text) length = 0;
    const kvo::host::HostFontFace &face = kvo::host::Font_Face(P().pen.font);
    const double height = P().textForm.height > 0 ? P().textForm.height : face.lineHeight;
    const double scale = height / face.lineHeight;
    double width = kvo::host::Face_Text_Width(face, text, length) * scale * P().textForm.expansion;
    if (length > 1) width += (length - 1) * P().textForm.spacing * height;
    return PxExtent{0, 0, static_cast<int>(width + 0.5), static_cast<int>(height + 0.5)};
}

void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int length, int code) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("pxGBTt", {x0, y0, x1, y1, code}) + " " + Text_Of(text, length));
    if (!text || length <= 0) return;
    // Code 210 starts the text at the first corner; other codes centre it.
    double x = x0, y = y0;
    if (code != 210) {
        // Centred on the box: back along the text by half its width.
        const double half = pxQGTX(text, length).right / 2.0;
        // Upright text has the angle pi, whose cosine is -1, so adding it steps to the left: a 40
        // pixel text in a box from 0 to 100 starts at 50 - 20 = 30. The sine does the same for the
        // vertical part of turned text.
        x = (x0 + x1) / 2.0 + std::cos(P().textForm.orientation) * half;
        y = (y0 + y1) / 2.0 - std::sin(P().textForm.orientation) * half;
    }
    Backend().Turned_Text(P().pen, x, y, text, length, P().textForm);
}

int Save_Screen_Rectangle(int x0, int y0, int x1, int y1) {
    // Handles are separate from the backend's block numbers and count up from 1, so a used one
    // doesn't come back before Reset_Pixels.
    const int handle = P().nextSaved++;
    P().savedRects[handle] = kvo::host::detail::SavedRect{Backend().Save_Block(x0, y0, x1, y1)};
    if (Pixel_Calls_Kept())
        Log_Pixel(Ints("Save_Screen_Rectangle", {x0, y0, x1, y1}) + " -> " + std::to_string(handle));
    return handle;
}

// A handle works once: its block is restored, then dropped, and the entry erased. An unknown or
// used handle is logged and otherwise ignored.
void Restore_Screen_Rectangle(int handle) {
    if (Pixel_Calls_Kept()) Log_Pixel(Ints("Restore_Screen_Rectangle", {handle}));
    auto it = P().savedRects.find(handle);
    if (it == P().savedRects.end()) return;
    Backend().Restore_Block(it->second.block);
    Backend().Drop_Block(it->second.block);
    P().savedRects.erase(it);
}
