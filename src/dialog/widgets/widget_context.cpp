/*
 * Holds the state that widgets share while a page is built, and the tables that convert values
 * between fields and the caller's variables. The names defined first are references into
 * toolkit::state.widgets, so a change through either name is the same change. Begin_Widget_Area
 * opens a page build by delivering pending clicks and resetting fonts, colours and origin. Limits,
 * int shadows and unit scales are stacks with the current dialog level's entries at the end, so
 * levels have to be released from the innermost outwards.
 */
#include "dialog/widgets/widget_context.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialog/messages/hint_dialog.h"
#include "dialog/toolkit_state.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/markup.h"
#include "foundation/geometry/rounding.h"
#include "foundation/text.h"
#include "host/pixels.h"

// The system's names of the context's fields.
int &currentWidgetArea = toolkit::state.widgets.area;
int &widgetFontFlags = toolkit::state.widgets.fontFlags;
int &widgetTextColour = toolkit::state.widgets.textColour;
int &widgetFillColour = toolkit::state.widgets.fillColour;
int &displayOnlyBackground = toolkit::state.widgets.displayOnlyBackground;
int &alwaysEnabledCell = toolkit::state.widgets.alwaysEnabledCell;
int &neverEnabledCell = toolkit::state.widgets.neverEnabledCell;
WidgetBox &lastWidgetBox = toolkit::state.widgets.lastBox;
int &dialogLevel = toolkit::state.widgets.dialogLevel;
int &intShadowRelease = toolkit::state.widgets.intShadowRelease;
WidgetAreaEntry (&widgetAreas)[kWidgetAreaSlots] = toolkit::state.widgets.areas;
int &widgetAreaCount = toolkit::state.widgets.areaCount;
FloatLimitEntry (&floatLimits)[kValueTableSize] = toolkit::state.widgets.floatLimits;
IntShadowEntry (&intShadows)[kValueTableSize] = toolkit::state.widgets.intShadows;
UnitScaleEntry (&unitScales)[kValueTableSize] = toolkit::state.widgets.unitScales;

namespace {

using toolkit::AreaBlock;
using toolkit::kClickCells;
using toolkit::kNoClick;

toolkit::WidgetState &ctx = toolkit::state.widgets;

// Erasing an entry also frees its memory, so pointers that Alloc_Area_Block returned for this area
// end here.
void Free_Area_Blocks(int area) {
    std::erase_if(ctx.areaBlocks, [area](const AreaBlock &b) { return b.area == area; });
}

// Keeps the index within the count arrays: a dialogLevel of -1 counts as level 0, one that is too
// high as the last level.
int Level() { return dialogLevel < 0 ? 0 : (dialogLevel >= kDialogLevels ? kDialogLevels - 1 : dialogLevel); }

// The first index of the current level's entries.
int Level_Start(const LevelCounts &counts) { return counts.total - counts.count[Level()]; }

// Call this after writing the entry at index total. With counts of 3 and 2 the total is 5, and the
// entries of level 1 start at 3.
void Count_Entry(LevelCounts &counts) {
    counts.count[Level()] += 1;
    counts.total += 1;
}

int Measure(const std::string &text) { return Get_Text_Width_Px(text.c_str()); }

} // namespace

// NaN stands for a shadow without a number and leaves the int as it was; otherwise 2.5 becomes 3
// and -2.5 becomes -3.
int Written_Back_Int(double shadow, int unchanged) {
    return std::isnan(shadow) ? unchanged : Round_Half_Away_To_Int(shadow);
}

// Gives an int target a pointer-sized cell to receive a click; asking again for the same target
// returns the same cell. When the table is full the spare cell is returned, which
// Flush_Click_Cells does not deliver.
std::intptr_t *Click_Cell_For(int *target) {
    for (int i = 0; i < ctx.clickCellCount; ++i)
        if (ctx.clickCells[i].target == target) return &ctx.clickCells[i].value;
    if (ctx.clickCellCount >= kClickCells) return &ctx.spareCell;
    ctx.clickCells[ctx.clickCellCount] = {kNoClick, target};
    return &ctx.clickCells[ctx.clickCellCount++].value;
}

// Copies each received click to its target and resets the cell, so a click arrives once. Cells
// without a click leave their target alone, and all stay registered, so pointers already handed
// out remain usable.
void Flush_Click_Cells() {
    for (int i = 0; i < ctx.clickCellCount; ++i) {
        if (ctx.clickCells[i].value != kNoClick && ctx.clickCells[i].target)
            *ctx.clickCells[i].target = static_cast<int>(ctx.clickCells[i].value);
        ctx.clickCells[i].value = kNoClick;
    }
}

// The memory is zeroed and stays in place when the list grows, since the list holds only the
// owning pointers. It lasts until the next Begin_Widget_Area for the same area; a request for 0
// bytes still gets a block of 1.
void *Alloc_Area_Block(int area, std::size_t bytes) {
    ctx.areaBlocks.push_back({area, std::make_unique<unsigned char[]>(bytes ? bytes : 1)});
    return ctx.areaBlocks.back().bytes.get();
}

void Begin_Widget_Area(int area) {
    Install_Hint_Page_Drawer(); // output mode 4 draws into the current widget area
    Flush_Click_Cells();
    Free_Area_Blocks(area);
    currentWidgetArea = area;
    widgetFontFlags = kDialogFont;
    widgetTextColour = Nearest_Color_Index(0, 0, 0);
    widgetFillColour = Nearest_Color_Index(255, 255, 255);
    Clear_Hover_Records();
    // This origin remains when the area has no entry in widgetAreas; the escape id and
    // displacement pointers then keep their previous values.
    ctx.originX = ctx.originY = -1000;
    for (int i = 0; i < widgetAreaCount; ++i) {
        const WidgetAreaEntry &e = widgetAreas[i];
        if (e.area != area) continue;
        ctx.escapeId = e.escapeId;
        ctx.originX = e.x0;
        ctx.originY = e.y0;
        ctx.dispX = e.dispX;
        ctx.dispY = e.dispY;
    }
}

int Get_Widget_Area() { return currentWidgetArea; }
void Set_Widget_Font_Flags(int flags) { widgetFontFlags = flags; }
int Get_Widget_Font_Flags() { return widgetFontFlags; }
int Set_Widget_Text_Colour(int colour) { return widgetTextColour = colour; }
int Get_Widget_Text_Colour() { return widgetTextColour; }
void Set_Widget_Fill_Colour(int colour) { widgetFillColour = colour; }
int Get_Widget_Fill_Colour() { return widgetFillColour; }
int Set_Display_Only_Background(int colour) { return displayOnlyBackground = colour; }

// A negative index means not looked up yet; the default grey is then resolved once and kept.
// Setting a negative colour therefore brings the default back.
int Get_Display_Only_Background() {
    if (displayOnlyBackground < 0) displayOnlyBackground = Nearest_RGB_Color(220, 220, 220);
    return displayOnlyBackground;
}

int Widget_Grey() { return Nearest_RGB_Color(198, 195, 198); }

void Set_Last_Widget_Box(int x0, int y0, int x1, int y1, int state) {
    lastWidgetBox = {x0, y0, x1, y1, state};
}

void Get_Widget_Origin(int *x, int *y) {
    if (x) *x = ctx.originX;
    if (y) *y = ctx.originY;
}
int Get_Widget_Escape_Id() { return ctx.escapeId; }
void Get_Widget_Displacement(int **dispX, int **dispY) {
    if (dispX) *dispX = ctx.dispX;
    if (dispY) *dispY = ctx.dispY;
}

// The values must follow the field order of WidgetContext. The displacements are saved as
// pointers, not as the numbers behind them; the value tables are not included, as they are kept
// apart by level.
WidgetContext Save_Widget_Context() {
    return {currentWidgetArea, widgetFontFlags, widgetTextColour, widgetFillColour, lastWidgetBox,
            ctx.originX,       ctx.originY,     ctx.escapeId,     ctx.dispX,        ctx.dispY};
}

void Restore_Widget_Context(const WidgetContext &c) {
    currentWidgetArea = c.area;
    widgetFontFlags = c.fontFlags;
    widgetTextColour = c.textColour;
    widgetFillColour = c.fillColour;
    lastWidgetBox = c.lastBox;
    ctx.originX = c.originX;
    ctx.originY = c.originY;
    ctx.escapeId = c.escapeId;
    ctx.dispX = c.dispX;
    ctx.dispY = c.dispY;
}

// ---- Text measurement ----

int Get_Markup_Text_Width(const char *text) {
    if (!text) return 0;
    int width = 0;
    For_Each_Markup_Piece(text, [&](char code, const std::string &content) {
        if (code == '\0') {
            width += Measure(content);
        } else if (code == 'C') {
            // Only what follows the first blank is measured: "4 Summe" counts as "Summe", and a
            // piece without a blank adds nothing.
            const std::size_t blank = content.find(' ');
            if (blank != std::string::npos && blank + 1 < content.size())
                width += Measure(content.substr(blank + 1));
        } else if (code == 'B') {
            // A piece of one character or none adds no width.
            if (content.size() > 1) width += Measure(content);
        }
    });
    return width;
}

// The measuring call takes no font, so it has to stand between Pop_RFont and Push_RFont. A text 40
// wide gives 43, or 45 with a style bit; an empty one gives 0 or 2.
int Get_Label_Width(const char *text, int flags) {
    Pop_RFont(flags & ~kFontStyleBits);
    const int w = Get_Markup_Text_Width(text);
    Push_RFont();
    const int s = (flags & kFontStyleBits) ? 2 : 0;
    return w > 0 ? w + 3 + s : s;
}

// ---- Value tables ----

double *Clamp_to_Field_Limits(double *value) {
    // Entries are matched by address and within the current level only. With limits 0 and 10 a
    // value of 12 becomes 10; NaN fails both comparisons and stays, and a value without an entry
    // is returned unchanged.
    for (int i = Level_Start(ctx.limitCounts); i < ctx.limitCounts.total; ++i) {
        if (floatLimits[i].value != value) continue;
        if (*value < floatLimits[i].minimum)
            *value = floatLimits[i].minimum;
        else if (*value > floatLimits[i].maximum)
            *value = floatLimits[i].maximum;
        break;
    }
    return value;
}

// The first limits registered at a level win, so repeating the call on every page rebuild adds
// nothing. When the table is full the value simply has no limits.
void Add_Field_Limits(double *value, double minimum, double maximum) {
    for (int i = Level_Start(ctx.limitCounts); i < ctx.limitCounts.total; ++i)
        if (floatLimits[i].value == value) return;
    if (ctx.limitCounts.total >= kValueTableSize) return;
    floatLimits[ctx.limitCounts.total] = {value, minimum, maximum};
    Count_Entry(ctx.limitCounts);
}

// Gives an int a double that a field can edit. On a rebuild the shadow is rounded into the int but
// keeps its own digits: 3.6 stays 3.6 while the int becomes 4. A direct write to a registered int
// is thus overwritten here; Set_Int_Shadow_Value changes both.
double *Get_Int_Shadow(int *target) {
    for (int i = Level_Start(ctx.shadowCounts); i < ctx.shadowCounts.total; ++i) {
        if (intShadows[i].target != target) continue;
        double &shadow = intShadows[i].shadow;
        *target = Written_Back_Int(shadow, *target);
        // A shadow without a number starts again from the int, which was left unchanged above.
        if (std::isnan(shadow)) shadow = *target;
        return &shadow;
    }
    if (ctx.shadowCounts.total >= kValueTableSize) {
        // No room: the field edits a spare that never reaches the int.
        ctx.spareShadow = *target;
        return &ctx.spareShadow;
    }
    intShadows[ctx.shadowCounts.total] = {target, static_cast<double>(*target)};
    Count_Entry(ctx.shadowCounts);
    return &intShadows[ctx.shadowCounts.total - 1].shadow;
}

// Searches the entries of all levels, not just the current one. A target that is not registered is
// not written.
void Set_Int_Shadow_Value(int *target, int value) {
    for (int i = 0; i < ctx.shadowCounts.total; ++i) {
        if (intShadows[i].target != target) continue;
        *target = value;
        intShadows[i].shadow = value;
        return;
    }
}

// Returns the int itself, so an edit in the shadow shows only after Get_Int_Shadow or
// Write_Back_Level_Values has rounded it over.
int Get_Int_Shadow_Value(int *target) {
    for (int i = 0; i < ctx.shadowCounts.total; ++i)
        if (intShadows[i].target == target) return *target;
    return kUnregisteredShadow;
}

// Turns the value into display form in place: 0.25 with factor 100 reads 25 until
// Write_Back_Level_Values divides it again. A value already registered at this level returns
// early, or each rebuild would multiply it once more.
void Add_Unit_Scale(double *value, double factor) {
    // A factor of 0 would lose the value on the way back: it counts as unscaled.
    if (factor == 1.0 || factor == 0.0 || !value) return;
    for (int i = Level_Start(ctx.scaleCounts); i < ctx.scaleCounts.total; ++i)
        if (unitScales[i].value == value) return;
    // Checked before multiplying, since a scaled value without an entry could not be converted
    // back.
    if (ctx.scaleCounts.total >= kValueTableSize) return;
    unitScales[ctx.scaleCounts.total] = {value, factor};
    *value *= factor;
    Count_Entry(ctx.scaleCounts);
}

// Takes the level's entries from the end of each table, so it must be the innermost level that
// still has any: with a total of 5 and a count of 2 these are entries 3 and 4.
void Write_Back_Level_Values(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    const int scales = ctx.scaleCounts.count[level];
    for (int i = ctx.scaleCounts.total - scales; i < ctx.scaleCounts.total; ++i)
        *unitScales[i].value = *unitScales[i].value / unitScales[i].factor;
    // Scale entries are dropped at once, because a second pass would divide the values again.
    ctx.scaleCounts.total -= scales;
    ctx.scaleCounts.count[level] = 0;

    const int shadows = ctx.shadowCounts.count[level];
    for (int i = ctx.shadowCounts.total - shadows; i < ctx.shadowCounts.total; ++i)
        *intShadows[i].target = Written_Back_Int(intShadows[i].shadow, *intShadows[i].target);
    // Otherwise the shadows stay registered, with their ints already updated, until
    // Release_Level_Shadows drops them.
    if (intShadowRelease == 1) {
        ctx.shadowCounts.total -= shadows;
        ctx.shadowCounts.count[level] = 0;
    }
}

// Forgets the level's limits without touching the values; a repeated call finds a count of 0 and
// changes nothing.
void Release_Level_Limits(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    ctx.limitCounts.total -= ctx.limitCounts.count[level];
    ctx.limitCounts.count[level] = 0;
}

// Nothing is written to the ints here, so edits that should be kept need Write_Back_Level_Values
// first.
void Release_Level_Shadows(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    ctx.shadowCounts.total -= ctx.shadowCounts.count[level];
    ctx.shadowCounts.count[level] = 0;
}

const LevelCounts &Get_Limit_Counts() { return ctx.limitCounts; }
const LevelCounts &Get_Shadow_Counts() { return ctx.shadowCounts; }
const LevelCounts &Get_Scale_Counts() { return ctx.scaleCounts; }
