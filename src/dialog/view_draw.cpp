/*
 * Paints the items of a view area on the screen, from the window background up to each text,
 * field, toggle or picture. Redraw_View_Area, which is given the scroll position, and
 * Redraw_View_Area_Now, which asks the host for it, both end in Draw_View_Items; that clips to the
 * window, fills it and walks the item list through Draw_Item. Items keep content coordinates,
 * which a Screen turns into pixels just before drawing. Foreground colour, font, line style and
 * viewport are global drawing state, so a helper that changes the font, line style or viewport
 * puts it back, while the colour is set afresh before use.
 */
#include "dialog/view_draw.h"

#include <algorithm>
#include <cstring>

#include "dialog/text_box.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "host/bitmaps.h"
#include "host/pixels.h"
#include "host/printlayout.h"
#include "host/sheets/sheets.h"

// Each glyph row takes two bytes, the stride Draw_Glyph hands to pxMask, so 13 rows need 26 bytes
// and a glyph can be at most 16 pixels wide.
const ViewGlyph kGlyphCheckOn = {13, 13, {0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x58, 0xc0,
                                          0xd8, 0xd1, 0xd8, 0xdb, 0x98, 0xdf, 0x18, 0xce, 0x18,
                                          0xc4, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8}};
const ViewGlyph kGlyphCheckOff = {13, 13, {0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x18, 0xc0,
                                           0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18,
                                           0xc0, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8}};
const ViewGlyph kGlyphRadioOn = {12, 12, {0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60,
                                          0xc6, 0x30, 0xcf, 0x30, 0xcf, 0x30, 0xc6, 0x30,
                                          0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00}};
const ViewGlyph kGlyphRadioOff = {12, 12, {0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60,
                                           0xc0, 0x30, 0xc0, 0x30, 0xc0, 0x30, 0xc0, 0x30,
                                           0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00}};
const ViewGlyph kGlyphDropDown = {13, 13, {0xff, 0xf8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                           0x08, 0xbf, 0xe8, 0x9f, 0xc8, 0x8f, 0x88, 0x87, 0x08,
                                           0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xff, 0xf8}};
const ViewGlyph kGlyphUpButton = {13, 13, {0xff, 0xf8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82,
                                           0x08, 0x87, 0x08, 0x8f, 0x88, 0x9f, 0xc8, 0xbf, 0xe8,
                                           0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xff, 0xf8}};
const ViewGlyph kGlyphOpenMarker = {11, 11, {0x00, 0x00, 0x1f, 0x00, 0x3f, 0x80, 0x7f, 0xc0,
                                             0x7f, 0xc0, 0x7f, 0xc0, 0x7f, 0xc0, 0x7f, 0xc0,
                                             0x3f, 0x80, 0x1f, 0x00, 0x00, 0x00}};

namespace {

// Looks the three colours up on first use and keeps them in the toolkit state. A negative grey
// alone marks all three as not yet looked up, so black and white must not be filled in separately.
toolkit::ViewItemColours &Fetched() {
    toolkit::ViewItemColours &c = toolkit::state.colours.viewItems;
    if (c.grey < 0) {
        c.grey = Nearest_Color_Index(190, 190, 190);
        c.black = Nearest_Color_Index(0, 0, 0);
        c.white = Nearest_Color_Index(255, 255, 255);
    }
    return c;
}

// Odd widths grow by one: 41 becomes 42, 42 stays. A field frame spans w + 14 pixels, so an even w
// keeps that span even and the alternating dots end at the far corner in the phase they began
// with.
int Round_Up_Even(int w) { return w + (w & 1); }

int Length(const char *text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// A text at the baseline, drawn a second time one pixel to the right when bold.
void Draw_Text(int x, int y, const char *text, int n, bool bold) {
    pxText(x, y, text, n);
    if (bold) pxText(x + 1, y, text, n);
}

// Mixes each channel separately, share being the part of the text colour. With share 0.1, a
// background channel of 255 and a colour channel of 0 give 229.5, cut to 229.
int Blend(int background, int colour, double share) {
    int br, bg, bb, cr, cg, cb;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &cr, &cg, &cb);
    auto mix = [share](int b, int c) { return static_cast<int>((1 - share) * b + share * c); };
    return Nearest_RGB_Color(mix(br, cr), mix(bg, cg), mix(bb, cb));
}

// The window in screen pixels with the scroll position. With X0 = 100 and sx = 30, content x 50
// lands on screen x 120.
struct Screen {
    int X0, Y0, X1, Y1, sx, sy;
    int X(int x) const { return X0 + x - sx; }
    int Y(int y) const { return Y0 + y - sy; }
    // Takes screen coordinates with the corners in either order, as a line may run upwards or to
    // the left. Touching the window's edge still counts as inside.
    bool Outside(int x0, int y0, int x1, int y1) const {
        return std::max(x0, x1) < X0 || std::min(x0, x1) > X1 || std::max(y0, y1) < Y0 ||
               std::min(y0, y1) > Y1;
    }
};

// Box, text and dotted frame of a field; w is the box width, extraRight
// the choice list's room for its arrow.
void Draw_Field(const ViewItem *item, int x, int y, const char *shown, int n, int w, int extraRight,
                bool enabled, bool disabledText, const Screen &s) {
    const toolkit::ViewItemColours &c = Fetched();
    // Only an enabled field gets a white box; otherwise the area's background shows through. y is
    // the text's baseline, so the box reaches 13 pixels above it and 5 below.
    if (enabled) {
        pxFgc(c.white);
        pxRect(x - 6, y - 13, x + w + 6 + extraRight, y + 5);
    }
    const bool bold = item->look.style == ViewTextStyle::Bold;
    // Disabled text is drawn in the dialog font because the callers measured its width in that
    // font. Both branches go through Pop_RFont, so the one Push_RFont below serves either.
    if (disabledText) {
        Pop_RFont(item->font);
        Set_RFont(kDialogFont);
    } else {
        Pop_RFont(item->font);
    }
    // Only what is switched off is grey; a displayed value keeps its colour.
    const bool shownValue = item->enabled == &viewShownCell && !disabledText;
    // The address of the switch is compared, not its value: another switch that happens to hold 0
    // still turns the text grey.
    pxFgc(enabled || shownValue ? item->colour : c.grey);
    // An entry may be longer than the field, so the viewport's right edge is pulled in to keep the
    // text off the arrow. If the field already runs past the window's right edge, the window's own
    // clip is the tighter one and stays.
    if (item->type == kItemChoiceList) {
        int vx0, vy0, vx1, vy1;
        pxQVwp(&vx0, &vy0, &vx1, &vy1);
        const int clip = x + w + 6;
        const bool inside = clip <= s.X1;
        if (inside) pxView(s.X0, s.Y0, clip, s.Y1);
        Draw_Text(x, y, shown, n, bold);
        if (inside) pxView(vx0, vy0, vx1, vy1);
    } else {
        Draw_Text(x, y, shown, n, bold);
    }
    Push_RFont();
    // The frame comes after the box because it shares the box's top and bottom rows and would be
    // painted over there. At the sides it stands one pixel further out.
    Draw_Dotted_Frame(x - 7, y - 13, x + w + 7 + extraRight, y + 5, enabled ? c.black : c.grey);
}

void Draw_Number_Field(const ViewItem *item, int x, int y, const Screen &s) {
    const bool enabled = View_Item_Enabled(item);
    // A field that is switched off shows its disabled text, if it has one, in place of the number,
    // and the box takes that text's width.
    if (!enabled && item->extraText) {
        const int w = Round_Up_Even(Measure_Text_In_Font(item->extraText, kDialogFont));
        Draw_Field(item, x, y, item->extraText, Length(item->extraText), w, 0, false, true, s);
        return;
    }
    char shown[128];
    Number_Field_Text(item, shown, sizeof shown);
    // The box follows the text shown now, so it grows and shrinks with the value. Field_Box_Width
    // repeats this calculation and has to be changed together with it.
    const int w = Round_Up_Even(Measure_Text_In_Font(shown, item->font));
    Draw_Field(item, x, y, shown, Length(shown), w, 0, enabled, false, s);
}

void Draw_Text_Field(const ViewItem *item, int x, int y, const Screen &s) {
    const bool enabled = View_Item_Enabled(item);
    if (!enabled && item->extraText) {
        const int w = Round_Up_Even(Measure_Text_In_Font(item->extraText, kDialogFont));
        Draw_Field(item, x, y, item->extraText, Length(item->extraText), w, 0, false, true, s);
        return;
    }
    // With six characters in the buffer and four visible, n is 4; a negative setting counts as 0.
    // The same n serves for measuring and drawing, so the box fits what is shown.
    const int n = std::min(Length(item->text), std::max(0, item->textField.visibleCharacters));
    Pop_RFont(item->font);
    // The measure uses the selected font, hence the font calls around it.
    const PxExtent e = pxQTxX(item->text, n);
    Push_RFont();
    // A field of a set length keeps its box however short its text.
    const int w = Round_Up_Even(std::max(e.right - e.left, item->textField.boxWidth));
    Draw_Field(item, x, y, item->text, n, w, 0, enabled, false, s);
}

void Draw_Choice_List(const ViewItem *item, int x, int y, const Screen &s) {
    const bool enabled = View_Item_Enabled(item);
    const int w = Round_Up_Even(item->list.width);
    const int index = item->value ? *item->value : 0;
    // An index outside the entries, or a missing list, leaves the field blank in the item's own
    // colour. A null value pointer selects entry 0.
    const char *shown = "";
    int colour = item->colour;
    if (item->entries && index >= 0 && index < item->list.count) {
        shown = item->entries[index].text ? item->entries[index].text : "";
        colour = item->entries[index].colour;
    }
    // Draw_Field takes the colour from the item, so a temporary copy carries the entry's colour
    // and the listed item stays unchanged. The copy shares the item's pointers, including the
    // switch whose address Draw_Field compares.
    ViewItem copy = *item;
    copy.colour = colour;
    // The extra 18 pixels hold the arrow: the box ends at x + w + 24, and the 13 pixel glyph runs
    // from x + w + 10 to x + w + 22.
    Draw_Field(&copy, x, y, shown, Length(shown), w, 18, enabled, false, s);
    pxFgc(enabled ? Fetched().black : Fetched().grey);
    Draw_Glyph(kGlyphDropDown, x + w + 10, y - 10);
}

void Draw_Picture_Choice(const ViewItem *item, int x, int y) {
    const bool enabled = View_Item_Enabled(item);
    const int cellW = item->cell.width, cellH = item->cell.height;
    // Here x and y are the top left corner, not a baseline. A cell 30 wide gives cw = 50: the
    // picture covers x + 3 to x + 32 and the arrow x + 35 to x + 47.
    const int cw = Round_Up_Even(cellW) + 20;
    // Keeps the frame's height even for the dotted line: a cell height of 16 gives 22, one of 15
    // gives 20.
    const int ch = cellH + 5 + (cellH % 2 == 0 ? 1 : 0);
    if (enabled) {
        pxFgc(Fetched().white);
        pxRect(x, y, x + cw, y + ch);
    }
    const int frame = enabled ? Fetched().black : Fetched().grey;
    Draw_Dotted_Frame(x, y, x + cw, y + ch, frame);
    pxFgc(frame);
    Draw_Glyph(kGlyphDropDown, x + cw - 15, y + 3);
    const int index = item->value ? *item->value : 0;
    // The strip holds one choice per row of cells, with the enabled pictures in the left column
    // and the disabled ones in the next.
    const int sx0 = enabled ? 0 : cellW;
    // Source corners are inclusive: index 2 with cells 16 high reads rows 32 to 47.
    pxDrawPartialTransparentDIB(item->text, sx0, index * cellH, sx0 + cellW - 1, (index + 1) * cellH - 1,
                                x + 3, y + 3, x + 3 + cellW - 1, y + 3 + cellH - 1, 201, -1, 255, 255, 255);
}

void Draw_Toggle(const ViewItem *item, int x, int y, bool on, bool radio) {
    const bool enabled = View_Item_Enabled(item);
    const int colour = enabled ? item->colour : Fetched().grey;
    // This colour also serves the glyphs below, since Draw_Glyph sets none of its own.
    pxFgc(colour);
    if (item->text) {
        Pop_RFont(item->font);
        Draw_Text(x, y, item->text, Length(item->text), item->look.style == ViewTextStyle::Bold);
        Push_RFont();
    }
    // The images for on and off are looked up separately, so a toggle given only one of them falls
    // back to the built-in glyph in the other state. Either way the mark stands to the left of the
    // label, whose left end is x.
    const TreeViewImage *image = on ? item->imageOn : item->imageOff;
    if (image) {
        Draw_TreeViewImage(image, x - 13, y - 3, colour);
    } else if (radio) {
        Draw_Glyph(on ? kGlyphRadioOn : kGlyphRadioOff, x - 20, y - 10);
    } else {
        Draw_Glyph(on ? kGlyphCheckOn : kGlyphCheckOff, x - 20, y - 10);
    }
}

void Draw_Styled_Text(const ViewItem *item, int x, int y, int background) {
    const int n = Length(item->text);
    Pop_RFont(item->font);
    const ViewTextStyle style = item->look.style;
    // The shadow goes down first so that the text covers it. LightShadow is the stronger of the
    // two, with 35 percent of the text colour against 10 for FaintShadow. Style is a single value,
    // so a shadowed text is not bold as well.
    if (style == ViewTextStyle::LightShadow || style == ViewTextStyle::FaintShadow) {
        pxFgc(Blend(background, item->colour, style == ViewTextStyle::LightShadow ? 0.35 : 0.1));
        pxText(x + 1, y, item->text, n);
    }
    pxFgc(item->colour);
    Draw_Text(x, y, item->text, n, item->look.style == ViewTextStyle::Bold);
    Push_RFont();
}

void Draw_Rotated(const ViewItem *item, int x, int y) {
    const int n = Length(item->text);
    Pop_RFont(item->font);
    pxFgc(item->colour);
    const ViewRotation turn = item->look.rotation;
    pxBTxt(x, y, x, y, item->text, n, static_cast<int>(turn));
    if (item->look.style == ViewTextStyle::Bold) {
        // The bold copy one pixel along the text's own direction.
        int bx = x, by = y;
        // A quarter turn runs up the screen, so its copy moves to y - 1; three quarters run down
        // and move to y + 1.
        if (turn == ViewRotation::Quarter)
            --by;
        else if (turn == ViewRotation::Half)
            --bx;
        else if (turn == ViewRotation::ThreeQuarters)
            ++by;
        else
            ++bx;
        pxBTxt(bx, by, bx, by, item->text, n, static_cast<int>(turn));
    }
    Push_RFont();
}

void Draw_Item(const ViewItem *item, const ViewArea *area, const Screen &s) {
    const int x = s.X(item->x0), y = s.Y(item->y0);
    switch (item->type) {
    case kItemText:
        // y is the baseline and letters rise above it, so a text up to 12 pixels below the window
        // may still show its upper part. The left side is not tested, since the text's width is
        // not known here.
        if (y < s.Y0 || y > s.Y1 + 12 || x > s.X1) return;
        Draw_Styled_Text(item, x, y, area->background);
        break;
    case kItemLine:
        if (s.Outside(x, y, s.X(item->x1), s.Y(item->y1))) return;
        pxFgc(item->colour);
        pxLine(x, y, s.X(item->x1), s.Y(item->y1));
        break;
    case kItemPicture: {
        // A fixed picture stays where it is when the content scrolls.
        const bool fixed = item->picture.fixed != 0;
        // For a fixed picture x0 and y0 count from the window's corner, without the scroll offset.
        // The far corner is derived from the size, so both kinds keep their dimensions.
        const int px = fixed ? s.X0 + item->x0 : x, py = fixed ? s.Y0 + item->y0 : y;
        const int px1 = px + item->x1 - item->x0, py1 = py + item->y1 - item->y0;
        // A negative colour means no key colour, so the picture is drawn whole; otherwise pixels
        // of the key colour are left out.
        if (item->colour < 0) {
            pxDrawDIB(item->text, px, py, px1, py1, 201, -1);
        } else {
            int r, g, b;
            pxQCR(item->colour, &r, &g, &b);
            pxDrawTransparentDIB(item->text, px, py, px1, py1, 201, -1, r, g, b);
        }
        break;
    }
    case kItemDrawCallback:
        // The callback gets the full rectangle even where it reaches beyond the window. The
        // viewport set by Draw_View_Items is in force when it is called.
        if (item->draw) item->draw(x, y, s.X(item->x1), s.Y(item->y1), item->userData);
        break;
    case kItemMask:
        if (!item->mask || s.Outside(x, y, s.X(item->x1), s.Y(item->y1))) return;
        pxFgc(item->colour);
        pxMask(x, y, s.X(item->x1), s.Y(item->y1), item->mask->bits, item->mask->bytesPerRow);
        break;
    case kItemRotatedText:
        Draw_Rotated(item, x, y);
        break;
    case kItemCheckBox:
        Draw_Toggle(item, x, y, item->value && *item->value != 0, false);
        break;
    case kItemRadio:
        // Radio items sharing one value pointer form a group: when it holds 3, those whose own
        // value is 3 are on. A null pointer leaves the button off.
        Draw_Toggle(item, x, y, item->value && *item->value == item->radio.own, true);
        break;
    case kItemChoiceText: {
        Pop_RFont(item->font);
        const int n = Length(item->text);
        const PxExtent e = pxQTxX(item->text, n);
        // The highlight is filled before the text, which would otherwise be covered. A text 40
        // pixels wide gets a bar from x - 2 to x + 44.
        if (item->choiceTarget && *item->choiceTarget == item->choiceValue) {
            pxFgc(item->choice.highlight);
            pxRect(x - 2, y - 10, x + (e.right - e.left) + 4, y + 2);
        }
        pxFgc(item->colour);
        Draw_Text(x, y, item->text, n, item->look.style == ViewTextStyle::Bold);
        Push_RFont();
        break;
    }
    case kItemNumberField:
        Draw_Number_Field(item, x, y, s);
        break;
    case kItemRectangle:
        if (s.Outside(x, y, s.X(item->x1), s.Y(item->y1))) return;
        pxFgc(item->colour);
        pxRect(x, y, s.X(item->x1), s.Y(item->y1));
        break;
    case kItemTreeImage: {
        const int x1 = s.X(item->x1), y1 = s.Y(item->y1);
        if (s.Outside(x, y, x1, y1) || !item->treeImage) return;
        // The image is placed by its centre, not its corner: edges at 100 and 131 give 115.
        Draw_TreeViewImage(item->treeImage, (x + x1) / 2, (y + y1) / 2, item->colour);
        break;
    }
    case kItemTextField:
        Draw_Text_Field(item, x, y, s);
        break;
    case kItemChoiceList:
        Draw_Choice_List(item, x, y, s);
        break;
    case kItemPictureChoice:
        Draw_Picture_Choice(item, x, y);
        break;
    case kItemPictureButton:
        // Cells 0 and 1 are the disabled and the enabled picture; higher cells are for other
        // callers.
        Draw_Picture_Button_Cell(item, View_Item_Enabled(item) ? 1 : 0, x, y, s.X0, s.Y0, s.X1, s.Y1);
        break;
    case kItemTextBox: {
        const int x1 = s.X(item->x1), y1 = s.Y(item->y1);
        if (item->box.framed)
            Draw_Dotted_Frame(x, y, x1, y1, View_Item_Enabled(item) ? Fetched().black : Fetched().grey);
        Draw_Text_Box(const_cast<ViewItem *>(item), x, y, x1, y1);
        break;
    }
    default: // click areas and marks draw nothing
        break;
    }
}

} // namespace

int View_Grey() { return Fetched().grey; }
int View_Black() { return Fetched().black; }
int View_White() { return Fetched().white; }

// An item without a switch counts as enabled; with one, any nonzero value enables it.
int View_Item_Enabled(const ViewItem *item) { return !item->enabled || *item->enabled != 0; }

// Besides its value, this cell's address matters: an item whose enabled pointer is this address is
// drawn by Draw_Field as a displayed value.
int &viewShownCell = toolkit::state.views.shownCell;

void Draw_Glyph(const ViewGlyph &glyph, int x0, int y0) {
    // The corners are inclusive, so a glyph 13 wide at x0 = 10 covers 10 to 22. The caller sets
    // the foreground colour first.
    pxMask(x0, y0, x0 + glyph.width - 1, y0 + glyph.height - 1, glyph.bits, 2);
}

void Draw_Dotted_Frame(int x0, int y0, int x1, int y1, int colour) {
    pxFgc(colour);
    pxSULn(0xaaaaaaaau);
    pxLine(x0, y0, x1, y0);
    pxSULn(0xaaaaaaaau);
    pxLine(x0, y1, x1, y1);
    pxSULn(0xaaaaaaaau);
    pxLine(x0, y0, x0, y1);
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y0, x1, y1);
    // Back to the plain line style: line items and the placeholder's border call pxLine without
    // setting a style and would come out dotted.
    pxSLn(0);
}

void Draw_Picture_Button_Cell(const ViewItem *item, int cell, int x0, int y0, int X0, int Y0, int X1,
                              int Y1) {
    // Unlike most rectangles here, x1 and y1 are exclusive: x0 = 10 and x1 = 34 make a cell 24
    // wide, and cell 1 then reads columns 24 to 47. stripRow is used directly as a pixel row, not
    // as an index to be multiplied by the height.
    const int w = item->x1 - item->x0, h = item->y1 - item->y0;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    // The window is passed in and clipped to here, so the function does not depend on a viewport
    // set by Draw_View_Items.
    pxView(X0, Y0, X1, Y1);
    int r = 255, g = 255, b = 255;
    const int row = item->button.stripRow;
    pxQCR(item->button.keyColour, &r, &g, &b);
    // A nonzero result counts as a failed draw, and a placeholder of the same size takes the
    // picture's place. Cell 0 makes it inactive, 2 and above hovered, and 1 neither.
    if (pxDrawPartialTransparentDIB(item->text, cell * w, row, (cell + 1) * w - 1, row + h - 1, x0, y0,
                                    x0 + w - 1, y0 + h - 1, 201, -1, r, g, b) != 0)
        Draw_Picture_Placeholder(x0, y0, x0 + w - 1, y0 + h - 1, item->extraText, cell == 0, cell >= 2);
    pxView(vx0, vy0, vx1, vy1);
}

void Draw_Picture_Placeholder(int x0, int y0, int x1, int y1, const char *tooltip, bool inactive,
                              bool hover) {
    pxFgc(hover ? Nearest_RGB_Color(255, 255, 204) : GetKVOColor(-1));
    pxRect(x0, y0, x1, y1);
    pxFgc(inactive ? Nearest_RGB_Color(160, 160, 160) : Nearest_RGB_Color(0, 0, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    if (!tooltip) return;
    Pop_RFont(kDialogFont);
    int n = 0;
    // Takes as much of the tooltip's first word as fits inside the border. The terminator is
    // tested before n + 1 characters are measured, so the measure stays within the string. A
    // leading blank or a very narrow button leaves n at 0 and the box empty.
    while (tooltip[n] && tooltip[n] != ' ' && tooltip[n] != '\n' &&
           pxQTxX(tooltip, n + 1).right <= x1 - x0 - 2)
        ++n;
    if (n > 0) {
        // Centres the text: with x0 = 100, x1 = 123 and 14 pixels of text, it starts at 105.
        const int tx = x0 + (x1 - x0 + 1 - pxQTxX(tooltip, n).right) / 2;
        // pxText wants a baseline, so the vertically centred top is moved down by three quarters
        // of the font height.
        const int ty = y0 + (y1 - y0 + 1 - RFONT_HEIGHT) / 2 + RFONT_HEIGHT * 3 / 4;
        pxText(tx, ty, tooltip, n);
    }
    Push_RFont();
}

// Measures in the font selected at the moment, so the caller has to select the item's font first.
int Get_Text_Prefix_Width(const char *text, int n) {
    const PxExtent e = pxQTxX(text, n);
    return e.right - e.left;
}

void Number_Field_Text(const ViewItem *item, char *buffer, int size) {
    Format_Number_Text(buffer, size, item->text, item->number ? *item->number : 0.0);
    // With a formatLength of 6, the text 12345.68 is cut to 12345. and loses its decimals. A
    // length at or beyond the buffer size is skipped, which keeps the write inside the buffer. A
    // missing number was formatted as 0.
    const int cut = item->numberField.formatLength;
    if (cut >= 0 && cut < size) buffer[cut] = 0;
}

// Gives the inner width w that Draw_Field was handed, without margins or arrow. Choice lists and
// number fields are covered; other types, text fields among them, give 0.
int Field_Box_Width(const ViewItem *item) {
    if (item->type == kItemChoiceList) return Round_Up_Even(item->list.width);
    if (item->type == kItemNumberField) {
        char shown[128];
        Number_Field_Text(item, shown, sizeof shown);
        return Round_Up_Even(Measure_Text_In_Font(shown, item->font));
    }
    return 0;
}

namespace {
// The content rows an item may cover; false when it cannot be told (rotated
// texts, unknown types), so that such an item is always drawn.
bool Item_Rows(const ViewItem *item, int *top, int *bottom) {
    switch (item->type) {
    // The two corners may be stored in either order, hence the minimum and maximum.
    case kItemLine:
    case kItemPicture:
    case kItemDrawCallback:
    case kItemMask:
    case kItemRectangle:
    case kItemClickArea:
    case kItemTreeImage:
    case kItemPictureButton:
    case kItemTextBox:
        *top = std::min(item->y0, item->y1);
        *bottom = std::max(item->y0, item->y1);
        return true;
    // Six is the larger of the two height allowances in Draw_Picture_Choice, so even and odd cells
    // are both covered.
    case kItemPictureChoice:
        *top = item->y0;
        *bottom = item->y0 + item->cell.height + 6;
        return true;
    // The margins are deliberately wider than a field's box, which needs 13 rows above the
    // baseline and 5 below: too wide a range costs a needless draw, too narrow a one makes an item
    // vanish at the edge.
    case kItemText:
    case kItemCheckBox:
    case kItemRadio:
    case kItemChoiceText:
    case kItemNumberField:
    case kItemTextField:
    case kItemChoiceList:
        // Baseline items: glyphs, field boxes and glyph masks around the baseline.
        *top = item->y0 - 40;
        *bottom = item->y0 + 20;
        return true;
    case kItemMark:
        *top = *bottom = item->y0;
        return true;
    default:
        return false;
    }
}
} // namespace

void Draw_View_Items(int scrollX, int scrollY, int x0, int y0, int x1, int y1, ViewArea *area) {
    if (!area) return;
    const int savedColour = pxQFgc();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    // This frame lies two pixels outside the window, so it has to be drawn before the viewport
    // narrows to the window.
    if (area->frameFlag) Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
    pxView(x0, y0, x1, y1);
    // The value returned here is handed back to pxBuff once the last item is drawn.
    const int buffering = pxBuff(-1);
    pxFgc(area->background);
    pxRect(x0, y0, x1, y1);
    const Screen s{x0, y0, x1, y1, scrollX, scrollY};
    // Only what the window shows is drawn: a long table costs its visible rows.
    const int firstRow = scrollY, lastRow = scrollY + (y1 - y0);
    // List order is painting order, so an item added later covers an earlier one where they
    // overlap.
    for (const ViewItem *item = area->first; item; item = item->next) {
        int top = 0, bottom = 0;
        if (Item_Rows(item, &top, &bottom) && (bottom < firstRow || top > lastRow)) continue;
        Draw_Item(item, area, s);
    }
    pxBuff(buffering);
    pxFgc(savedColour);
    pxView(vx0, vy0, vx1, vy1);
}

void Redraw_View_Area(int scrollX, int scrollY, int x0, int y0, int x1, int y1, std::intptr_t slot) {
    // The range is tested before the cast to int, as a large value could otherwise wrap round to a
    // valid slot number.
    if (slot < 0 || slot >= kViewAreaSlots) return;
    ViewArea *a = Get_View_Area(static_cast<int>(slot));
    if (a && a->active == 1) Draw_View_Items(scrollX, scrollY, x0, y0, x1, y1, a);
}

void Redraw_View_Area_Now(int area) {
    ViewArea *a = Get_View_Area(area);
    // A reserved slot has no host area that could be asked for its scroll position.
    if (!a || a->active != 1 || a->hostHandle == kViewAreaReserved) return;
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->hostHandle, &sx, &sy);
    // The area's window is stored in sheet coordinates, so the sheet's displacement is added to
    // reach the screen: x0 = 20 with dx = 300 gives 320.
    Draw_View_Items(sx, sy, a->x0 + dx, a->y0 + dy, a->x1 + dx, a->y1 + dy, a);
}
