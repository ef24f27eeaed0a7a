/*
 * Keeps a fixed table of scrollable view areas and, for each, a linked list of drawable and
 * clickable items. An area is created at once, or reserved first and attached to a host window
 * later; the Add functions then append items and widen the content extent. Setters refine the item
 * appended last, so they belong directly after its Add call. The table lives in the shared toolkit
 * state, and a negative hostHandle marks a free slot. Area functions look slots up through
 * Get_View_Area, so calls on a free or out-of-range number do nothing.
 */
#include "dialog/view_area.h"
#include "dialog/view_events.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialog/text_box.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_draw.h"
#include "foundation/memhooks.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"

// These references are other names for members of the toolkit state, so a write through them
// changes the state that other code reads.
SheetShortKeys &sheetShortKeys = toolkit::state.views.shortKeys;
ViewArea (&viewAreas)[kViewAreaSlots] = toolkit::state.views.areas;

namespace {

toolkit::ViewAreaTable &views = toolkit::state.views;

// Handle 0 counts as taken, so the slots need an explicit -1 before the first search. The flag
// makes repeated calls cheap, and entry points call this themselves in case they run before this
// file's static initialisation.
void Init_Slots_Once() {
    if (views.slotsInitialised) return;
    for (ViewArea &a : viewAreas) {
        a = ViewArea{};
        a.hostHandle = -1;
    }
    views.slotsInitialised = true;
}

// Every slot is free from the program's start, also for code that reads the table directly.
const bool slotsFreeAtStart = (Init_Slots_Once(), true);

// Blanks after the number are accepted: "12" and "12 " both give 12, while "12x" makes sscanf
// convert two fields and gives 0. A missing setting also gives 0.
int Read_Short_Key(const char *key) {
    char buffer[21] = {};
    if (!KVOGetUserString(key, buffer, static_cast<int>(sizeof buffer))) return 0;
    int value = 0;
    char rest = 0;
    // Exactly one integer; anything else leaves the switch off.
    if (std::sscanf(buffer, "%d %c", &value, &rest) == 1) return value;
    return 0;
}

// Runs from Create_View_Area rather than at program start, so the colour lookup and the settings
// are not needed before the first area. Reset_View_Areas clears the flag, after which the next
// creation reads the settings again.
void First_Use() {
    if (views.firstUseDone) return;
    views.firstUseDone = true;
    views.defaultBackground = Nearest_RGB_Color(255, 251, 240);
    sheetShortKeys.breakKey = Read_Short_Key("UseSheetBreakShortKey");
    sheetShortKeys.okKey = Read_Short_Key("UseSheetOkShortKey");
    sheetShortKeys.helpKey = Read_Short_Key("UseSheetHelpShortKey");
    sheetShortKeys.jumpKey = Read_Short_Key("UseSheetJumpShortKey");
}

// Returns the lowest free slot, or -1 when the table is full. The slot is not claimed here: it
// stays free until the caller stores a non-negative hostHandle, so that must happen before the
// next search.
int Find_Free_Slot() {
    Init_Slots_Once();
    for (int k = 0; k < kViewAreaSlots; ++k)
        if (viewAreas[k].hostHandle < 0) return k;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

// The extent can only increase here. Removing single items does not shrink it; Free_View_Items
// sets it back to zero.
void Grow(ViewArea *a, int w, int h) {
    a->contentWidth = std::max(a->contentWidth, w);
    a->contentHeight = std::max(a->contentHeight, h);
}

// The result belongs to the item and is released with std::free. Null stays null, which lets
// optional texts such as tooltips remain absent.
char *Copy_Owned(const char *text) {
    if (!text) return nullptr;
    char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
    if (!copy) Stop_Out_Of_Memory();
    std::strcpy(copy, text);
    return copy;
}

// Which pointers are freed depends on the item type, because only some are owned. The text of a
// kItemTextField is the caller's own buffer and is therefore missing from the first switch, though
// its extraText is a copy and is freed in the second. Masks, tree images, list entries and
// userData are also the caller's. A new item type that copies a string has to be added here.
void Free_Item(ViewItem *item) {
    switch (item->type) {
    case kItemText:
    case kItemPicture:
    case kItemRotatedText:
    case kItemCheckBox:
    case kItemRadio:
    case kItemChoiceText:
    case kItemPictureChoice:
    case kItemPictureButton:
    case kItemNumberField:
    case kItemClickArea:
        std::free(item->text);
        break;
    default:
        break;
    }
    switch (item->type) {
    case kItemNumberField:
    case kItemTextField:
    case kItemPictureButton:
        std::free(item->extraText);
        break;
    case kItemTextBox:
        Free_Text_Box_State(item->textBox);
        break;
    default:
        break;
    }
    std::free(item);
}

// Register the host area and its sliders for a window given in sheet coordinates.
void Register_Host_Area(int slot, int x0, int y0, int x1, int y1, int withHSlider, int withVSlider) {
    ViewArea &a = viewAreas[slot];
    // A slider takes its strip from inside the requested window, so the stored x1 and y1 bound the
    // content only. The vertical slider narrows the width and the horizontal one reduces the
    // height.
    const int wx1 = withVSlider ? x1 - kSliderWidth : x1;
    const int wy1 = withHSlider ? y1 - kSliderWidth : y1;
    a.x0 = x0;
    a.y0 = y0;
    a.x1 = wx1;
    a.y1 = wy1;
    a.active = 1;
    // The slot number travels as the callback argument of Redraw_View_Area, so an area must keep
    // its slot for as long as the host may redraw it.
    a.hostHandle = Add_Scrollable_Area_to_PS(x0, y0, wx1, wy1, 1, 0, 10, 10, Redraw_View_Area,
                                             static_cast<std::intptr_t>(slot), 1);
    if (withVSlider) {
        a.vSlider = Add_VSlider_to_Scrollable_Area(a.hostHandle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vSlider, 0.1);
    }
    if (withHSlider) {
        a.hSlider = Add_HSlider_to_Scrollable_Area(a.hostHandle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hSlider, 0.1);
    }
}

// The area must not be null: Append_View_Item would return null and the type assignment would
// dereference it. Callers check the area first.
ViewItem *New_Item(ViewArea *a, int type) {
    ViewItem *item = Append_View_Item(a);
    item->type = type;
    return item;
}

// The style a text constructor takes from the font word.
ViewTextStyle Text_Style(int font) {
    if (font & kFontLightShadow) return ViewTextStyle::LightShadow;
    if (font & kFontFaintShadow) return ViewTextStyle::FaintShadow;
    if (font & kFontBold) return ViewTextStyle::Bold;
    return ViewTextStyle::Plain;
}

// The constructors other than Add_View_Text know only the bold bit.
ViewTextStyle Bold_Or_Plain(int font) {
    return (font & kFontBold) ? ViewTextStyle::Bold : ViewTextStyle::Plain;
}

// Only the exact values 90, 180 and 270 rotate. Others, including -90 and 450, give None, as no
// reduction to a full turn is made.
ViewRotation Rotation_Of(int angle) {
    return angle == 90    ? ViewRotation::Quarter
           : angle == 180 ? ViewRotation::Half
           : angle == 270 ? ViewRotation::ThreeQuarters
                          : ViewRotation::None;
}

// The style bits are kept apart in look.style, so the font stored in an item, and used for
// measuring, is free of them.
int Strip_Style(int font) { return font & ~kFontStyleBits; }

// Gives the setters their target: the last item, and only if it has the expected type. Once
// another item has been appended, the earlier one can no longer be reached this way.
ViewItem *Last_Of(int area, int type) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !a->last || a->last->type != type) return nullptr;
    return a->last;
}

} // namespace

// The pointer refers to the table itself, so changes through it are permanent. It is null for a
// free slot, which means the handle must still be non-negative while items are being freed.
ViewArea *Get_View_Area(int area) {
    Init_Slots_Once();
    if (area < 0 || area >= kViewAreaSlots) return nullptr;
    if (viewAreas[area].hostHandle < 0) return nullptr;
    return &viewAreas[area];
}

void Reset_View_Areas() {
    Init_Slots_Once();
    for (int k = 0; k < kViewAreaSlots; ++k) {
        // The items have to go before the slot is overwritten, since the slot holds the only
        // pointer to the list.
        if (viewAreas[k].hostHandle >= 0) Free_View_Items(k);
        viewAreas[k] = ViewArea{};
        viewAreas[k].hostHandle = -1;
        Set_View_Area_Pass_After_Edit(k, 0);
    }
    views.firstUseDone = false;
    sheetShortKeys = {0, 0, 0, 0};
}

// Returns the width in pixels, and 0 for null. The measurement must stay between the two font
// calls, because it depends on the font selected there.
int Measure_Text_In_Font(const char *text, int font) {
    if (!text) return 0;
    Pop_RFont(font);
    const PxExtent e = pxQTxX(text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    return e.right - e.left;
}

// The format must consume exactly one double. A null format gives an empty string, longer results
// are cut to size - 1 characters, and a size of zero or less leaves the buffer untouched.
void Format_Number_Text(char *buffer, int size, const char *format, double value) {
    if (size <= 0) return;
    buffer[0] = 0;
    if (!format) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, static_cast<size_t>(size), format, value);
#pragma GCC diagnostic pop
}

// Counts the characters of the formatted value, at most 127 because of the local buffer. "%8.2f"
// with 0.0 gives 8, "%g" gives 1.
int Format_Number_Length(const char *format, double value) {
    char buffer[128];
    Format_Number_Text(buffer, sizeof buffer, format, value);
    return static_cast<int>(std::strlen(buffer));
}

// ---- Areas ----

int Create_View_Area(int x0, int y0, int x1, int y1, int withHSlider, int withVSlider) {
    Init_Slots_Once();
    First_Use();
    const int slot = Find_Free_Slot();
    if (slot < 0) return -1;
    ViewArea &a = viewAreas[slot];
    // Close_View_Area leaves targets, flags and regions in the slot, so without this reset a new
    // area would inherit them from the previous one.
    a = ViewArea{};
    a.background = views.defaultBackground;
    a.frameFlag = 1;
    Register_Host_Area(slot, x0, y0, x1, y1, withHSlider, withVSlider);
    if (a.hostHandle < 0) a.hostHandle = 0; // the host gives positive handles; keep the slot taken
    Set_View_Area_Pass_After_Edit(slot, 0);
    return slot;
}

// Takes a slot without a host window, so that items can be added before the position is known.
// First_Use is not called here, which is why the background is looked up directly instead of read
// from defaultBackground. Returns -1 when the table is full.
int Reserve_View_Area() {
    Init_Slots_Once();
    const int slot = Find_Free_Slot();
    if (slot < 0) return -1;
    ViewArea &a = viewAreas[slot];
    a = ViewArea{};
    a.background = Nearest_RGB_Color(255, 251, 240);
    a.frameFlag = 1;
    a.active = 0;
    a.hostHandle = kViewAreaReserved;
    return slot;
}

// Works once per reservation, because registering replaces the reserved handle. The slot is not
// reset, so items and settings added in the meantime are kept.
void Attach_View_Area(int area, int x0, int y0, int x1, int y1, int withHSlider, int withVSlider) {
    ViewArea *a = Get_View_Area(area);
    if (!a || a->hostHandle != kViewAreaReserved) return;
    Register_Host_Area(area, x0, y0, x1, y1, withHSlider, withVSlider);
}

void Free_View_Items(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    for (ViewItem *item = a->first; item;) {
        // The successor must be read before Free_Item releases the node that holds it.
        ViewItem *next = item->next;
        Free_Item(item);
        item = next;
    }
    a->first = a->last = nullptr;
    // A refilled area measures its extent from zero again, so it can end up smaller than before.
    a->contentWidth = a->contentHeight = 0;
}

void Clear_View_Area(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // Saves the current scroll position in the slot before the items go. A reserved slot has no
    // host area to ask, so it is skipped.
    if (a->active == 1 && a->hostHandle != kViewAreaReserved)
        Inquire_Scrollable_Area_PS(a->hostHandle, &a->scrollX, &a->scrollY);
    Free_View_Items(area);
}

void Close_View_Area(int area) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // Clearing must come before the handle turns negative; afterwards Get_View_Area would refuse
    // the slot and the items would stay allocated.
    Clear_View_Area(area);
    a->hostHandle = -1;
}

// Handles are set to -1 only after the occupied slots have been cleared, for the same reason as in
// Close_View_Area. Other slot fields keep their values until the slot is taken again.
void Close_All_View_Areas() {
    Init_Slots_Once();
    for (int k = 0; k < kViewAreaSlots; ++k)
        if (viewAreas[k].hostHandle >= 0) Clear_View_Area(k);
    for (ViewArea &a : viewAreas)
        a.hostHandle = -1;
}

void Set_View_Area_Background(int area, int colour) {
    if (ViewArea *a = Get_View_Area(area)) a->background = colour;
}

// Returns -1 for an area that does not exist.
int Get_View_Area_Background(int area) {
    ViewArea *a = Get_View_Area(area);
    return a ? a->background : -1;
}

void Set_View_Area_Frame(int area, int flag) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    a->frameFlag = flag;
    // While the area is only reserved, the flag is stored but not passed on, as the host does not
    // know the area yet.
    if (a->hostHandle != kViewAreaReserved) Set_Scrollable_Area_PS_Frameflag(a->hostHandle, flag);
}

void Set_View_Area_Exit_On_Key(int area, int flag) {
    if (ViewArea *a = Get_View_Area(area)) a->exitOnKey = flag;
}

void Set_View_Area_Exit_On_Right_Button(int area, int flag) {
    if (ViewArea *a = Get_View_Area(area)) a->exitOnRightButton = flag;
}

// The pointer itself is stored, not the current value, so the caller's variable must live as long
// as the area uses it. The same holds for the escape, enter and help targets below.
void Set_View_Area_Stop_Flag(int area, int *flag) {
    if (ViewArea *a = Get_View_Area(area)) a->stopFlag = flag;
}

void Set_View_Area_Hover_Region(int area, int x0, int y0, int x1, int y1) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    a->hoverRegionFlag = 1;
    a->regionX0 = x0;
    a->regionY0 = y0;
    a->regionX1 = x1;
    a->regionY1 = y1;
}

void Set_View_Area_Escape_Target(int area, int value, int *target) {
    if (ViewArea *a = Get_View_Area(area)) {
        a->escapeValue = value;
        a->escapeTarget = target;
    }
}

void Set_View_Area_Enter_Target(int area, int value, int *target) {
    if (ViewArea *a = Get_View_Area(area)) {
        a->enterValue = value;
        a->enterTarget = target;
    }
}

void Set_View_Area_Help_Target(int area, int value, int *target) {
    if (ViewArea *a = Get_View_Area(area)) {
        a->helpValue = value;
        a->helpTarget = target;
    }
}

// For an unknown area the outputs are left unchanged, so the caller should initialise them. Either
// pointer may be null.
void Get_View_Area_Extent(int area, int *width, int *height) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    if (width) *width = a->contentWidth;
    if (height) *height = a->contentHeight;
}

// ---- Items ----

ViewItem *Append_View_Item(ViewArea *area) {
    if (!area) return nullptr;
    auto *item = static_cast<ViewItem *>(std::calloc(1, sizeof(ViewItem)));
    if (!item) Stop_Out_Of_Memory();
    if (area->last)
        area->last->next = item;
    else
        area->first = item;
    area->last = item;
    return item;
}

// Alignment 1 puts the right end of the text at x; other values start it there. With x = 200 and a
// text 60 wide, alignment 1 gives x0 = 140 and a content width of at least 210.
void Add_View_Text(int area, int x, int y, const char *text, int font, int colour, int alignment) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemText);
    item->font = Strip_Style(font);
    item->look.style = Text_Style(font);
    item->colour = colour;
    item->text = Copy_Owned(text ? text : "");
    const int tw = Measure_Text_In_Font(item->text, item->font);
    item->x0 = alignment == 1 ? x - tw : x;
    item->y0 = y;
    Grow(a, item->x0 + tw + 10, y + 10);
}

void Add_View_Rotated_Text(int area, int x, int y, const char *text, int font, int colour, int angle) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemRotatedText);
    item->font = Strip_Style(font);
    item->look.style = Bold_Or_Plain(font);
    item->colour = colour;
    item->text = Copy_Owned(text ? text : "");
    item->x0 = x;
    item->y0 = y;
    item->look.rotation = Rotation_Of(angle);
    const int tw = Measure_Text_In_Font(item->text, item->font);
    // Only text at 270 degrees extends the content downwards: y = 50 and a length of 80 give a
    // height of at least 140. At 90 and 180 degrees the length adds nothing to the extent, just
    // the margin of 10 around the anchor.
    if (angle == 90 || angle == 180)
        Grow(a, x + 10, y + 10);
    else if (angle == 270)
        Grow(a, x + 10, y + tw + 10);
    else
        Grow(a, x + tw + 10, y + 10);
}

static ViewItem *Add_Rect_Item(ViewArea *a, int type, int x0, int y0, int x1, int y1, int colour) {
    ViewItem *item = New_Item(a, type);
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->colour = colour;
    // Both corners are counted, so they may come in either order: x0 = 100 and x1 = 20 still give
    // a width of at least 110.
    Grow(a, x0 + 10, y0 + 10);
    Grow(a, x1 + 10, y1 + 10);
    return item;
}

void Add_View_Line(int area, int x0, int y0, int x1, int y1, int colour) {
    if (ViewArea *a = Get_View_Area(area)) Add_Rect_Item(a, kItemLine, x0, y0, x1, y1, colour);
}

void Add_View_Picture(int area, const char *bitmap, int x0, int y0, int x1, int y1, int keyColour) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    // The key colour is kept in the item's general colour field; the bitmap string is copied.
    ViewItem *item = Add_Rect_Item(a, kItemPicture, x0, y0, x1, y1, keyColour);
    item->text = Copy_Owned(bitmap ? bitmap : "");
}

// userData is stored as given and not freed with the item, so the caller keeps ownership.
void Add_View_Draw_Callback(int area, int x0, int y0, int x1, int y1, void *userData, ViewDrawFunction draw) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = Add_Rect_Item(a, kItemDrawCallback, x0, y0, x1, y1, 0);
    item->userData = userData;
    item->draw = draw;
}

void Add_View_Tree_Image(int area, const TreeViewImage *image, int x0, int y0, int x1, int y1, int colour) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = Add_Rect_Item(a, kItemTreeImage, x0, y0, x1, y1, colour);
    // Only the pointer is kept. The image must outlive the item.
    item->treeImage = image;
}

// The mask is not copied and must outlive the item. A null mask is refused because its size is
// needed here. The far corner is inclusive: x = 10 and width 16 give x1 = 25, and the content
// reaches 35, the usual margin of 10 beyond it.
void Add_View_Mask(int area, int x, int y, const ViewMask *mask, int colour) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !mask) return;
    ViewItem *item = New_Item(a, kItemMask);
    item->colour = colour;
    item->x0 = x;
    item->y0 = y;
    item->x1 = x + mask->width - 1;
    item->y1 = y + mask->height - 1;
    item->mask = mask;
    Grow(a, x + 10, y + 10);
    Grow(a, x + mask->width + 9, y + mask->height + 9);
}

void Add_View_Rectangle(int area, int x0, int y0, int x1, int y1, int colour) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemRectangle);
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->colour = colour;
    // Unlike Add_Rect_Item, no margin is added, so the rectangle may end exactly at the edge of
    // the content.
    Grow(a, x0, y0);
    Grow(a, x1, y1);
}

void Add_View_Picture_Button(int area, int x, int y, int width, int height, const char *strip, int stripRow,
                             int keyColour, int cursor, const char *tooltip, int value, int *target,
                             int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemPictureButton);
    item->x0 = x;
    item->y0 = y;
    item->x1 = x + width;
    item->y1 = y + height;
    item->button = {stripRow, keyColour, cursor, value};
    // The target pointer goes into the item's value field, while the number belonging to the
    // button sits in button. The far corner is x + width, not one less as for a mask.
    item->value = target;
    item->enabled = enabled;
    item->text = Copy_Owned(strip ? strip : "");
    item->extraText = Copy_Owned(tooltip);
    Grow(a, x, y);
    Grow(a, x + width, y + height);
}

// Value and target are pointer-sized, so a click area can also carry an address. The item has no
// text until Set_Click_Area_Tooltip gives it one.
void Add_View_Click_Area(int area, int x0, int y0, int x1, int y1, std::intptr_t value,
                         std::intptr_t *target) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemClickArea);
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->clickValue = value;
    item->clickTarget = target;
    Grow(a, x1 + 10, y0 + 10);
}

// Shared by check boxes and radio buttons. The label is copied, and a null label stays null and
// measures 0. The value and enabled pointers are kept and must remain valid while the item exists.
static ViewItem *Add_Toggle(ViewArea *a, int type, int x, int y, const char *text, int font, int colour,
                            int *value, int *enabled) {
    ViewItem *item = New_Item(a, type);
    item->x0 = x;
    item->y0 = y;
    item->font = Strip_Style(font);
    item->look.style = Bold_Or_Plain(font);
    item->colour = colour;
    item->value = value;
    item->enabled = enabled;
    item->text = Copy_Owned(text);
    Grow(a, x + Measure_Text_In_Font(item->text, item->font) + 10, y + 10);
    return item;
}

void Add_View_Check_Box(int area, int x, int y, const char *text, int font, int colour, int *value,
                        int *enabled) {
    if (ViewArea *a = Get_View_Area(area))
        Add_Toggle(a, kItemCheckBox, x, y, text, font, colour, value, enabled);
}

void Add_View_Radio_Button(int area, int x, int y, const char *text, int font, int colour, int ownValue,
                           int *value, int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = Add_Toggle(a, kItemRadio, x, y, text, font, colour, value, enabled);
    // Lets several radio buttons use the same value pointer, each with its own number.
    item->radio.own = ownValue;
}

void Add_View_Choice_Text(int area, int x, int y, const char *text, int font, int colour, int alignment,
                          int highlight, int value, int *target) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemChoiceText);
    item->font = Strip_Style(font);
    item->look.style = Bold_Or_Plain(font);
    item->colour = colour;
    item->text = Copy_Owned(text ? text : "");
    const int tw = Measure_Text_In_Font(item->text, item->font);
    // Aligned as in Add_View_Text: 1 places the right end at x.
    item->x0 = alignment == 1 ? x - tw : x;
    item->y0 = y;
    item->choice.highlight = highlight;
    item->choiceValue = value;
    item->choiceTarget = target;
    Grow(a, item->x0 + tw + 10, y + 10);
}

void Add_View_Number_Field(int area, int x, int y, double *value, const char *format, int font, int colour,
                           int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemNumberField);
    item->x0 = x;
    item->y0 = y;
    // Number and text fields also drop the dialog font family bits, so measuring uses the same
    // reduced font that is stored.
    item->font = Strip_Style(font) & ~kDialogFontFamily;
    item->look.style = Bold_Or_Plain(font);
    item->colour = colour;
    item->number = value;
    item->enabled = enabled;
    item->text = Copy_Owned(format ? format : "%g");
    // The length comes from formatting zero, not the current value, so it depends on the format
    // alone. The extent below uses the current value, or 0 if the pointer is null.
    item->numberField.formatLength = Format_Number_Length(item->text, 0.0);
    char shown[128];
    Format_Number_Text(shown, sizeof shown, item->text, value ? *value : 0.0);
    Grow(a, x + Measure_Text_In_Font(shown, item->font) + 10, y + 10);
}

// The buffer is used in place, neither copied nor freed, so it must outlive the item. Its string
// length at this moment becomes the maximum: a buffer preset with 20 blanks allows 20 characters.
// Set_Text_Field_Length can replace that limit.
void Add_View_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !buffer) return;
    ViewItem *item = New_Item(a, kItemTextField);
    item->x0 = x;
    item->y0 = y;
    item->font = Strip_Style(font) & ~kDialogFontFamily;
    item->look.style = Bold_Or_Plain(font);
    item->colour = colour;
    item->text = buffer;
    item->enabled = enabled;
    item->textField.maximumLength = static_cast<int>(std::strlen(buffer));
    item->textField.visibleCharacters = item->textField.maximumLength;
    Grow(a, x + Measure_Text_In_Font(buffer, item->font) + 10, y + 10);
}

void Add_View_Choice_List(int area, int x, int y, const ChoiceListEntry *entries, int font, int visible,
                          int count, int *index, int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemChoiceList);
    item->x0 = x;
    item->y0 = y;
    item->font = Strip_Style(font);
    item->look.style = Bold_Or_Plain(font);
    item->list.visibleCharacters = visible;
    // The width is computed with font 0 selected, whatever font the item itself has. Both font
    // values must be read before Push_RFont.
    Pop_RFont(0);
    item->list.width = visible * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    item->list.count = count;
    item->value = index;
    item->enabled = enabled;
    item->entries = entries;
    // Writes to the caller's variable: with count = 5, an index of -1 or 5 becomes 0. The entries
    // array is not copied and must outlive the item.
    if (index && (*index < 0 || *index >= count)) *index = 0;
    Grow(a, x + item->list.width + 10, y + 10);
}

void Add_View_Picture_Choice(int area, int x, int y, const char *strip, int cellWidth, int cellHeight,
                             int count, int *index, int *enabled) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemPictureChoice);
    item->x0 = x;
    item->y0 = y;
    item->cell = {cellWidth, cellHeight, count};
    item->value = index;
    item->enabled = enabled;
    item->text = Copy_Owned(strip ? strip : "");
    // An index out of range is corrected in the caller's variable, as for the choice list.
    if (index && (*index < 0 || *index >= count)) *index = 0;
    Grow(a, x + cellWidth + 31, y + cellHeight + 16);
}

// Marks take part in the list but do not change the extent. They serve as cut points for
// Cut_View_Area_at_Mark.
void Add_View_Mark(int area, int id) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *item = New_Item(a, kItemMark);
    item->mark.id = id;
}

// ---- Setters ----

void Fix_View_Picture(int area) {
    if (ViewItem *item = Last_Of(area, kItemPicture)) item->picture.fixed = 1;
}

void Set_Toggle_Images(int area, const TreeViewImage *on, const TreeViewImage *off) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !a->last || (a->last->type != kItemCheckBox && a->last->type != kItemRadio)) return;
    a->last->imageOn = on;
    a->last->imageOff = off;
}

void Set_Click_Area_Cursor(int area, int cursor) {
    if (ViewItem *item = Last_Of(area, kItemClickArea)) item->click.cursor = cursor;
}

// Replaces an earlier tooltip, and a null text removes it. The three unnamed numbers are accepted
// but have no effect.
void Set_Click_Area_Tooltip(int area, const char *text, int, int, int) {
    ViewItem *item = Last_Of(area, kItemClickArea);
    if (!item) return;
    std::free(item->text);
    item->text = Copy_Owned(text);
}

// The limit is the maximum length at the time of the call. Set_Text_Field_Length overwrites the
// visible width, so it has to be called first: length 40, then width 10, leaves 10 visible, while
// the reverse order leaves 40.
void Set_Text_Field_Visible_Width(int area, int characters) {
    if (ViewItem *item = Last_Of(area, kItemTextField))
        item->textField.visibleCharacters = std::min(characters, item->textField.maximumLength);
}

// The count is not compared with the buffer, so the caller must make sure that many characters and
// the terminator fit. The box width is that of the same number of blanks in the item's font.
void Set_Text_Field_Length(int area, int characters) {
    ViewItem *item = Last_Of(area, kItemTextField);
    if (!item || characters < 0) return;
    item->textField.maximumLength = item->textField.visibleCharacters = characters;
    item->textField.boxWidth =
        Measure_Text_In_Font(std::string(static_cast<std::size_t>(characters), ' ').c_str(), item->font);
    if (ViewArea *a = Get_View_Area(area)) Grow(a, item->x0 + item->textField.boxWidth + 10, item->y0 + 10);
}

void Set_Field_Disabled_Text(int area, const char *text) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !a->last || (a->last->type != kItemNumberField && a->last->type != kItemTextField)) return;
    std::free(a->last->extraText);
    a->last->extraText = Copy_Owned(text);
}

// The callback's type selects the overload: this one serves number fields, the next one toggles
// and choice items. If the last item is of another type, the call has no effect.
void Set_Field_Check_Callback(int area, ViewNumberCheck check) {
    if (ViewItem *item = Last_Of(area, kItemNumberField)) item->checkNumber = check;
}

void Set_Field_Check_Callback(int area, ViewValueCheck check) {
    ViewArea *a = Get_View_Area(area);
    if (!a || !a->last) return;
    const int t = a->last->type;
    if (t == kItemCheckBox || t == kItemRadio || t == kItemChoiceList || t == kItemPictureChoice)
        a->last->checkValue = check;
}

// Removes the first mark with this id and everything after it, so the tail of an area can be
// rebuilt while the head stays. From A, mark 1, B, C, cutting at 1 leaves A. An unknown id changes
// nothing. The content extent keeps its size.
void Cut_View_Area_at_Mark(int area, int id) {
    ViewArea *a = Get_View_Area(area);
    if (!a) return;
    ViewItem *before = nullptr;
    ViewItem *mark = a->first;
    while (mark && !(mark->type == kItemMark && mark->mark.id == id)) {
        before = mark;
        mark = mark->next;
    }
    if (!mark) return;
    for (ViewItem *item = mark; item;) {
        ViewItem *next = item->next;
        Free_Item(item);
        item = next;
    }
    // The last pointer must follow the cut, because Append_View_Item writes through it. If the
    // mark was the first item, the list becomes empty.
    if (before) {
        before->next = nullptr;
        a->last = before;
    } else {
        a->first = a->last = nullptr;
    }
}
