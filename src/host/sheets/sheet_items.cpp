// The elements of a sheet: buttons, fields, string lists, check boxes,
// escape and scrollable areas with their sliders, registers, texts and frames.
#include "host/sheets/sheets.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "host/pixels.h"
#include "host/sheets/sheet_paint.h"
#include "host/sheets/sheets_internal.h"
#include "host/state.h"
#include "host/testing.h"

using namespace kvo::host::sheets;

namespace {

// Builds the elements of a sheet and changes them later by handle. Functions that create an
// element fill an item from Make_Item, pass it to Add_Item and return its result; later calls look
// the handle up through Item or Area and change nothing when it is unknown. Fields, lists and
// switches hold the caller's pointers, not copies, so those variables must outlive the element.
// Some setters repaint at once while others just record the value. A button's raster is kept as a
// name, found by comparing addresses, not pixels.
std::string Raster_Name(const unsigned char *raster) {
    if (!raster) return "";
    if (raster == SYMBOLIC_BREAK_RASTER) return "break";
    if (raster == SYMBOLIC_OK_RASTER) return "ok";
    if (raster == SYMBOLIC_MORE_RASTER) return "more";
    return "custom";
}

} // namespace

namespace kvo::host::sheets {

// Tab captions are sheet texts on the members: a repaint of the tabs must not wipe them.
void Repaint_Tab_Captions(const SheetRecord &sheet, const SheetItem &owner) {
    if (!sheet.activated || !sheet.open) return;
    for (const auto &text : sheet.texts) {
        // The strip runs from y0 for tabHeight rows: y0 10 and height 3 cover rows 10 to 12. A
        // height of 0 still counts as one row.
        const bool onTab = text.y >= owner.y0 && text.y < owner.y0 + std::max(1, owner.tabHeight);
        for (const auto &item : sheet.items)
            if (onTab && item.kind == SheetItemKind::RegisterMember && item.parent == owner.handle &&
                text.x >= item.x0 && text.x <= item.x1) {
                // Member bounds include both ends, so a text on a shared edge matches two members;
                // the break paints it once.
                kvo::host::detail::Paint_Text(sheet, text);
                break;
            }
    }
}

} // namespace kvo::host::sheets

int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char *caption,
                            const unsigned char *raster, int rasterFlag) {
    SheetItem item = Make_Item(SheetItemKind::Button, x, y, x, y, activity, id);
    item.caption = caption ? caption : "";
    item.raster = Raster_Name(raster);
    // The flag becomes the button's first action state, which ActivState_of_Button_PS reports
    // until it is changed.
    item.actionState = rasterFlag;
    return Add_Item(std::move(item));
}

int Add_Copy_Button_to_PS(int x, int y, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::Button, x, y, x, y, activity, id);
    item.raster = "copy";
    return Add_Item(std::move(item));
}

int Add_Help_to_PS(int x, int y, int activity, int, int, const char *topic) {
    SheetItem item = Make_Item(SheetItemKind::Help, x, y, x, y, activity, 0);
    item.helpTopic = topic ? topic : "";
    return Add_Item(std::move(item));
}

void Set_Comment_to_Button_PS(int button, const char *comment) {
    if (SheetItem *item = Item(button)) item->comment = comment ? comment : "";
}

void Reset_Button_Frame(int button) {
    if (SheetItem *item = Item(button)) item->frameReset = true;
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    if (SheetItem *item = Item(button)) item->layoutSnapped = true;
}

// The handle is stored on the top sheet without a check that it names a button there.
void Move_Mouse_Cursor_to_Button_of_PS(int button) {
    if (SheetRecord *sheet = Top()) sheet->mouseOnButton = button;
}

// Records the state without showing the item again, unlike Change_Activity_PS.
void Change_Action_State_PS(int handle, int state) {
    if (SheetItem *item = Item(handle)) item->actionState = state;
}

// An unknown handle also gives 0, so 0 does not prove that the button exists.
int ActivState_of_Button_PS(int handle) {
    SheetItem *item = Item(handle);
    return item ? item->actionState : 0;
}

// Shows the item even when the activity is unchanged; Step_Field in the sheet loop relies on this
// to display a new value.
void Change_Activity_PS(int handle, int activity) {
    SheetItem *item = Item(handle);
    if (!item) return;
    item->activity = activity;
    Show_Item(handle);
    if (item->kind == SheetItemKind::ScrollableArea && activity > 0) Repaint(handle);
}

// The buffer needs maxLength + 1 bytes, because Edit_Field writes the text back with a terminator
// after it: a maxLength of 20 needs 21 bytes. The width is separate and goes to the line editor as
// the field's width.
int Add_Text_to_PS(int x, int y, int width, char *text, int maxLength, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::TextField, x, y, x, y, activity, id);
    item.width = width;
    item.text = text;
    item.maxLength = maxLength;
    return Add_Item(std::move(item));
}

// Edit_Field and the step keys write straight through value, so the program sees a new number
// without asking for it.
int Add_Float_to_PS(int x, int y, int width, const char *format, double *value, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::FloatField, x, y, x, y, activity, id);
    item.width = width;
    item.format = format ? format : "";
    item.value = value;
    return Add_Item(std::move(item));
}

int Add_Stringlist_to_PS(int x, int y, int characters, int lines, int *value, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::StringList, x, y, x, y, activity, id);
    item.width = characters;
    item.lines = lines;
    item.variable = value;
    return Add_Item(std::move(item));
}

void Fill_Stringlist_of_PS(int list, int position, const char *text, int colour) {
    SheetItem *item = Item(list);
    // A position far beyond any list is a slip of the caller, not a reason to grow.
    if (!item || item->kind != SheetItemKind::StringList || position < 0 || position > 4096) return;
    const std::size_t at = static_cast<std::size_t>(position);
    // Entries and colours grow together so that one index serves both. Filling position 5 of a
    // list of 2 makes 6 entries, with 2 to 4 blank and in BLACK_CI.
    if (item->entries.size() <= at) {
        item->entries.resize(at + 1);
        item->entryColours.resize(at + 1, BLACK_CI);
    }
    item->entries[at] = text ? text : "";
    item->entryColours[at] = colour;
    Show_Item(list);
}

// Shortens but does not lengthen: a count above the present size keeps all entries. The list's
// selection variable is left as it is, even if it refers to a removed entry.
void Truncate_Stringlist_of_PS(int list, int count) {
    SheetItem *item = Item(list);
    if (!item || item->kind != SheetItemKind::StringList || count < 0) return;
    const std::size_t n = static_cast<std::size_t>(count);
    if (item->entries.size() > n) {
        item->entries.resize(n);
        item->entryColours.resize(n);
    }
    Show_Item(list);
}

int Add_Logical_Button_to_PS(int x, int y, int *value, const char *text, int activity, int id) {
    SheetItem item = Make_Item(SheetItemKind::LogicalButton, x, y, x, y, activity, id);
    item.caption = text ? text : "";
    item.variable = value;
    // The starting state is read from the variable once, here; a null variable starts at 0.
    item.actionState = value ? *value : 0;
    return Add_Item(std::move(item));
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id) {
    return Add_Item(Make_Item(SheetItemKind::EscapeArea, x0, y0, x1, y1, activity, id));
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    if (SheetItem *item = Item(area)) item->mouseMove = on != 0;
}

// Areas are created active and with id 0. The draw callback and userData are stored for later
// painting, and the unnamed arguments have no effect.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int, int, int stepY,
                              ScrollableAreaDraw draw, std::intptr_t userData, int) {
    SheetItem item = Make_Item(SheetItemKind::ScrollableArea, x0, y0, x1, y1, 1, 0);
    item.frameFlag = frame;
    item.stepY = stepY;
    item.draw = draw;
    item.userData = userData;
    return Add_Item(std::move(item));
}

namespace {
// A slider is tied to its area by the parent handle alone; its own rectangle is left at zero, and
// the numbers passed to the public functions are ignored. The result is 0 when the handle is no
// scrollable area.
int Add_Slider(SheetItemKind kind, int area) {
    SheetItem *owner = Item(area);
    if (!owner || owner->kind != SheetItemKind::ScrollableArea) return 0;
    SheetItem item = Make_Item(kind, 0, 0, 0, 0, 1, 0);
    item.parent = area;
    return Add_Item(std::move(item));
}
void Set_Speed(int slider, double speed) {
    if (SheetItem *item = Item(slider)) item->speed = speed;
}
// Treats a handle of another kind like an unknown one, so the scroll functions cannot alter a
// button or a field.
SheetItem *Area(int handle) {
    SheetItem *item = Item(handle);
    return item && item->kind == SheetItemKind::ScrollableArea ? item : nullptr;
}
} // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return Add_Slider(SheetItemKind::VSlider, area);
}
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) {
    return Add_Slider(SheetItemKind::HSlider, area);
}
void Set_VSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }
void Set_HSlider_Speed(int slider, double speed) { Set_Speed(slider, speed); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    if (SheetItem *item = Area(area)) {
        item->contentWidth = width;
        item->contentHeight = height;
        // A smaller content can leave the old scroll position out of range, so clamping follows
        // once both sizes are stored. No repaint happens here.
        Clamp_Scroll(*item);
    }
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    SheetItem *item = Area(area);
    if (!item) return;
    item->scrollX = x;
    item->scrollY = y;
    // Clamped before the repaint, so the area is drawn at the position that
    // Inquire_Scrollable_Area_PS then reports, which may differ from the one asked for.
    Clamp_Scroll(*item);
    Repaint(area);
}

// Either pointer may be null; an unknown area reports 0, 0.
void Inquire_Scrollable_Area_PS(int area, int *x, int *y) {
    SheetItem *item = Area(area);
    if (x) *x = item ? item->scrollX : 0;
    if (y) *y = item ? item->scrollY : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
    SheetItem *item = Area(area);
    if (!item) return;
    // The rectangle comes in screen coordinates; the record keeps sheet ones.
    int dx = 0, dy = 0;
    // With a displacement of 100, a screen x0 of 150 is stored as 50. Edit_Field adds the
    // displacement back when it places its editor.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    item->x0 = x0 - dx;
    item->y0 = y0 - dy;
    item->x1 = x1 - dx;
    item->y1 = y1 - dy;
    // A new rectangle changes how much content is visible, so the old scroll position has to be
    // checked again.
    Clamp_Scroll(*item);
    Repaint(area);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (SheetItem *item = Area(area)) item->frameFlag = flag;
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tabHeight) {
    SheetItem item = Make_Item(SheetItemKind::Register, x0, y0, x1, y1, 1, 0);
    item.tabHeight = tabHeight;
    return Add_Item(std::move(item));
}

// Only the horizontal range is given; both y values stay 0, and the parent handle ties the member
// to its register. Returns 0 when reg is no register.
int Add_Member_to_Register(int reg, int x0, int x1, int activity, int id) {
    SheetItem *owner = Item(reg);
    if (!owner || owner->kind != SheetItemKind::Register) return 0;
    SheetItem item = Make_Item(SheetItemKind::RegisterMember, x0, 0, x1, 0, activity, id);
    item.parent = reg;
    return Add_Item(std::move(item));
}

void Set_Selected_Register_Member(int reg, int member) {
    SheetItem *owner = Item(reg);
    if (!owner || owner->kind != SheetItemKind::Register) return;
    // The member's number in creation order (1, 2, ...), or else its handle.
    std::vector<int> members;
    // Searches the sheet that holds the register, which need not be the top one.
    for (const auto &item : Host_Log().sheets[S().handles[reg].sheet].items)
        if (item.kind == SheetItemKind::RegisterMember && item.parent == reg) members.push_back(item.handle);
    // The number wins over the handle. With member handles 7, 9 and 12, the argument 2 selects 9;
    // the argument 9 lies outside 1 to 3 and is taken as handle 9. A value that fits neither is
    // stored unchecked.
    owner->selectedMember = member >= 1 && member <= static_cast<int>(members.size())
                                ? members[static_cast<std::size_t>(member - 1)]
                                : member;
    // Every member is shown again, since the one selected before must lose its selected look too.
    for (int handle : members)
        Show_Item(handle);
    // Has to come after the members are shown, as their repaint covers the captions.
    Repaint_Tab_Captions(Host_Log().sheets[S().handles[reg].sheet], *owner);
}

// The text is kept on the sheet so that it can be painted again later; it is painted now only if
// the sheet is already activated.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode) {
    SheetRecord *sheet = Top();
    if (!sheet) return;
    sheet->texts.push_back({x, y, text ? text : "", font, mode});
    if (sheet->activated) kvo::host::detail::Paint_Text(*sheet, sheet->texts.back());
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag) {
    char line[96];
    // The line fits: 21 characters of name, six numbers of at most 11 characters with a space
    // each, and the terminator make 94 bytes.
    std::snprintf(line, sizeof line, "Draw_Funny_Area_to_PS %d %d %d %d %d %d", style, x0, y0, x1, y1, flag);
    kvo::host::detail::Log_Pixel(line);
    // The frame is painted straight away and not recorded on the sheet here; flag reaches only the
    // log.
    if (SheetRecord *sheet = Top()) kvo::host::detail::Paint_Area_Frame(*sheet, style, x0, y0, x1, y1);
}

// The variable is only remembered, not written, so the caller's starting value stays in force. The
// raster is ignored.
int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int *variable, int value,
                                const unsigned char *) {
    SheetItem item = Make_Item(SheetItemKind::RadioButton, x, y, x, y, activity, id);
    item.variable = variable;
    item.radioValue = value;
    return Add_Item(std::move(item));
}

// Replaces the caption given at creation, and a null text empties it. The item is not shown again
// here.
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int font, int colour) {
    if (SheetItem *item = Item(button)) {
        item->caption = text ? text : "";
        item->font = font;
        item->colour = colour;
    }
}
