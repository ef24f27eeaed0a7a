/*
 * Lays out and runs a popup sheet of picture buttons, and lightens colours for shading. The row
 * and the column entry each measure their texts, fill a Layout with offsets from the sheet's
 * corner and hand it to Run_Palette, which builds the sheet, runs it to an answer and takes it
 * down again. Each of the two layouts keeps its own mouse position in the toolkit state, so a
 * palette reopens with the mouse where it last closed. The colour functions are independent of the
 * sheets.
 */
#include "dialog/canvas/palettes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "dialog/canvas/canvas.h"
#include "dialog/toolkit_state.h"
#include "host/bitmaps.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

namespace {

using toolkit::PaletteMouse;
toolkit::PaletteMice &mice = toolkit::state.palettes;

// One bit per pixel, 20 rows of 5 bytes: the eye of the visual-check button.
const unsigned char kVisualCheckBits[20 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0xFF, 0x00, 0x00, 0x00, 0x70,
    0x00, 0xE0, 0x00, 0x01, 0x80, 0x00, 0x18, 0x00, 0x06, 0x03, 0xFC, 0x06, 0x00, 0x08, 0x0F, 0xFF, 0x01,
    0x00, 0x10, 0x1F, 0x9F, 0x80, 0x80, 0x20, 0x1F, 0x0F, 0x80, 0x40, 0x20, 0x1F, 0x0F, 0x80, 0x40, 0x10,
    0x1F, 0x9F, 0x80, 0x80, 0x08, 0x0F, 0xFF, 0x01, 0x00, 0x06, 0x03, 0xFC, 0x06, 0x00, 0x01, 0x80, 0x00,
    0x18, 0x00, 0x00, 0x70, 0x00, 0xE0, 0x00, 0x00, 0x0F, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

// The cast cuts towards zero, so half is added away from zero first: 35.5 gives 36 and -2.5 gives
// -3.
int Round_Half(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// Measures in the font that is current at the call, so callers select the font first. A null text
// has the width of an empty one.
int Text_Width(const char *text) {
    const PxExtent e = pxQTxX(text ? text : "", text ? static_cast<int>(std::strlen(text)) : 0);
    return e.right - e.left;
}

// All positions count from the sheet's corner, with one entry per button. Only the column layout
// fills tipY, so Run_Palette may read it only when column is set.
struct Layout {
    int width, height;
    int titleX, titleY;
    std::vector<int> bx, by; // button positions relative to the corner
    std::vector<int> tipY;   // column: tooltip baselines
};

// The palette run shared by both layouts.
int Run_Palette(int x, int y, int x0, int y0, const char *title, int cellWidth, int cellHeight, int n,
                const char *const tooltips[], const char *bitmap, const Layout &layout, PaletteMouse &mouse,
                bool column) {
    int x1 = x0 + layout.width, y1 = y0 + layout.height;
    // The corners go in by address and may come back changed; everything after this line must be
    // placed from x0 and y0 as they are now.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Animate_Zoom_Rectangle(x, y, x + layout.width / 2, static_cast<int>(y + layout.height / 2.0), x0, y0, x1,
                           y1);
    ButtonRaster raster{};
    Init_Button_Raster(&raster, cellWidth, cellHeight);
    std::vector<int> buttons(static_cast<std::size_t>(std::max(n, 0)));
    Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "", n, 0);
    pxFgc(BLACK_CI);
    const int tl = title ? static_cast<int>(std::strlen(title)) : 0;
    if (title) {
        pxText(x0 + layout.titleX, y0 + layout.titleY, title, tl);
        // The second print, one pixel to the side, makes the title look bold.
        pxText(x0 + layout.titleX + (column ? 1 : -1), y0 + layout.titleY, title, tl);
    }
    for (int k = 0; k < n; ++k) {
        const int bx = x0 + layout.bx[static_cast<std::size_t>(k)],
                  by = y0 + layout.by[static_cast<std::size_t>(k)];
        // The ids run from 1, so the sheet's answer is the button number itself. All buttons share
        // the one blank raster, which therefore stays allocated until the sheet has been
        // undefined.
        const int b = Add_Single_Button_to_PS(bx, by, 1, k + 1, nullptr, raster.bits, 0);
        buttons[static_cast<std::size_t>(k)] = b;
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        if (tooltips && tooltips[k]) {
            Set_Comment_to_Button_PS(b, tooltips[k]);
            if (column)
                pxText(x0 + 8, y0 + layout.tipY[static_cast<std::size_t>(k)], tooltips[k],
                       static_cast<int>(std::strlen(tooltips[k])));
        }
    }
    // One picture covers the whole run of buttons, gaps included: three cells of 20 in a row take
    // 3 * 20 + 2 * 5 = 70 pixels. The strip must therefore leave room for the gaps of 5.
    if (bitmap) {
        const int sx = x0 + (n > 0 ? layout.bx[0] : 8), sy = y0 + (n > 0 ? layout.by[0] : RFONT_HEIGHT + 12);
        const int ex = column ? sx + cellWidth : sx + n * cellWidth + 5 * std::max(n - 1, 0);
        const int ey = column ? sy + n * cellHeight + 5 * std::max(n - 1, 0) : sy + cellHeight;
        pxDrawTransparentDIB(bitmap, sx, sy, ex, ey, 201, -1, 192, 192, 192);
    }
    for (int b : buttons)
        Snap_Colored_Layout_of_Single_Button(b);
    Add_Escape_Area_to_PS(x0, y0, x1, y1, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    // The position is kept relative to the corner, so it still fits when the sheet opens
    // elsewhere.
    msStCu(x0 + mouse.x, y0 + mouse.y);
    Activate_Prop_Sheet();
    int answer = Edit_Prop_Sheet();
    int record[KVO_MESSAGE_WORDS];
    InitKVOMessage(record);
    record[KVO_MESSAGE_TIMEOUT_WORD] = 1;
    GetKVOMessage(1 | KVO_MSG_TIMEOUT, record);
    mouse.x = M_XPOS - x0;
    mouse.y = M_YPOS - y0;
    Undefine_Prop_Sheet();
    Free_Button_Raster(&raster);
    if (answer == n + 1) answer = -1;
    return answer;
}

} // namespace

int Run_Image_Button_Row(int x, int y, int x0, int y0, const char *title, int cellWidth, int cellHeight,
                         int n, const char *const tooltips[], const char *bitmap) {
    Pop_RFont(0);
    const int tw = Text_Width(title);
    Push_RFont();
    const int B = n * cellWidth + 5 * (n - 1);
    Layout layout{};
    layout.width = B + 16;
    int margin = 7, mouseMargin = 8;
    layout.titleX = Round_Half((layout.width - tw) / 2.0);
    // A title wider than the sheet widens it, and the buttons are centred below. With B = 95 and a
    // title of 150 the width becomes 166 and the margin 36 - 1 = 35.
    if (layout.width < tw) {
        layout.width = tw + 16;
        layout.titleX = 8;
        mouseMargin = margin = Round_Half((layout.width - B) / 2.0) - 1;
    }
    layout.height = RFONT_HEIGHT + 20 + cellHeight;
    layout.titleY = RFONT_HEIGHT + 6;
    for (int k = 0; k < n; ++k) {
        layout.bx.push_back(margin + k * (cellWidth + 5));
        layout.by.push_back(RFONT_HEIGHT + 12);
    }
    // Zero means no position is stored yet; the mouse then starts in the middle of the first
    // button.
    if (mice.row.x == 0) mice.row.x = mouseMargin + cellWidth / 2;
    if (mice.row.y == 0) mice.row.y = RFONT_HEIGHT + 12 + cellHeight / 2;
    return Run_Palette(x, y, x0, y0, title, cellWidth, cellHeight, n, tooltips, bitmap, layout, mice.row,
                       false);
}

int Run_Image_Button_Column(int x, int y, int x0, int y0, const char *title, int cellWidth, int cellHeight,
                            int n, const char *const tooltips[], const char *bitmap) {
    Pop_RFont(0);
    const int tw = Text_Width(title);
    int W = std::max(cellWidth + 16, tw + 16);
    // The 21 is 8 at each edge and 5 between text and button. A cell of 20 and a tooltip of 100
    // give W = 141: the text ends at 108 and the button starts at 113.
    for (int k = 0; k < n; ++k)
        if (tooltips && tooltips[k]) W = std::max(W, cellWidth + 21 + Text_Width(tooltips[k]));
    Push_RFont();
    Layout layout{};
    layout.width = W;
    layout.height = RFONT_HEIGHT + 12 + n * cellHeight + 8 + 5 * (n - 1);
    layout.titleX = 8;
    layout.titleY = RFONT_HEIGHT + 6;
    for (int k = 0; k < n; ++k) {
        const int by = RFONT_HEIGHT + 12 + k * (cellHeight + 5);
        layout.bx.push_back(W - 8 - cellWidth);
        layout.by.push_back(by);
        // A quarter of the font height below the button's middle sets the text about level with
        // the picture.
        layout.tipY.push_back(by + cellHeight / 2 + RFONT_HEIGHT / 4);
    }
    if (mice.column.x == 0) mice.column.x = 8 + cellWidth / 2;
    if (mice.column.y == 0) mice.column.y = RFONT_HEIGHT + 12 + cellHeight / 2;
    return Run_Palette(x, y, x0, y0, title, cellWidth, cellHeight, n, tooltips, bitmap, layout, mice.column,
                       true);
}

// The raster is a constant of this module, so nothing has to be released after the sheet closes,
// unlike the buffer of the palettes.
int Add_Visual_Check_Button(int x, int y, int id) {
    const int b = Add_Single_Button_to_PS(x, y, 1, id, nullptr, kVisualCheckBits, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

// Multiplies the lightness by 1 + percent / 100 and keeps hue and saturation. (0, 0, 128) with 50
// gives (0, 0, 192). Black stays black, since its lightness is 0, and white with 20 gives 306 in
// each component.
void Lighten_RGB(int *r, int *g, int *b, double percent) {
    // HSL through Fishkin's double hexcone.
    const double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    const double mx = std::max({R, G, B}), mn = std::min({R, G, B});
    double l = (mx + mn) / 2, h = 0, s = 0;
    if (l > 0) {
        const double d = mx - mn;
        if (d > 0) {
            // Neither divisor can be zero here: a sum of 0 or of 2 means that all components are
            // equal, and then d is 0.
            s = mx + mn <= 1 ? d / (mx + mn) : d / (2 - mx - mn);
            const double r2 = (mx - R) / d, g2 = (mx - G) / d, b2 = (mx - B) / d;
            // The hue is counted in sixths of the circle. Comparing doubles for equality is sound,
            // because mx and mn are copies of the components.
            if (R == mx)
                h = G == mn ? 5 + b2 : 1 - g2;
            else if (G == mx)
                h = B == mn ? 1 + r2 : 3 - b2;
            else
                h = R == mn ? 3 + g2 : 5 - r2;
            h /= 6;
        }
    }
    l *= 1 + percent / 100;
    // v is the new largest component and m, below, the smallest; together they average to the
    // lightness.
    const double v = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double out[3] = {0, 0, 0};
    if (v > 0) {
        const double m = 2 * l - v;
        int sextant = static_cast<int>(6 * h);
        const double f = 6 * h - sextant;
        // A hue of 1 is the hue 0 (pure red comes out as h = 6/6).
        sextant %= 6;
        // This is (v - m) * f, the way covered within the sextant: mid1 climbs from m by it and
        // mid2 falls from v by it.
        const double vsf = v * ((v - m) / v) * f;
        const double mid1 = m + vsf, mid2 = v - vsf;
        switch (sextant) {
        case 0:
            out[0] = v, out[1] = mid1, out[2] = m;
            break;
        case 1:
            out[0] = mid2, out[1] = v, out[2] = m;
            break;
        case 2:
            out[0] = m, out[1] = v, out[2] = mid1;
            break;
        case 3:
            out[0] = m, out[1] = mid2, out[2] = v;
            break;
        case 4:
            out[0] = mid1, out[1] = m, out[2] = v;
            break;
        default:
            out[0] = v, out[1] = m, out[2] = mid2;
            break;
        }
    }
    *r = Round_Half(out[0] * 255);
    *g = Round_Half(out[1] * 255);
    *b = Round_Half(out[2] * 255);
}

// The clamp is needed because lightening can overshoot 255. The result is the index of the nearest
// available colour, not an exact one.
int Lighten_Colour(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}
