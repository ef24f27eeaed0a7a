#include "dialog/widgets/widget_context.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialog/messages/hint_dialog.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/markup.h"
#include "foundation/text.h"
#include "host/pixels.h"

int currentWidgetArea = -1;
int widgetFontFlags = kDialogFont;
int widgetTextColour = 0;
int widgetFillColour = 0;
int displayOnlyBackground = -1;
int alwaysEnabledCell = 1;
int neverEnabledCell = 0;
WidgetBox lastWidgetBox = {0, 0, 0, 0, 0};
int dialogLevel = 0;
int intShadowRelease = 1;

WidgetAreaEntry widgetAreas[kWidgetAreaSlots];
int widgetAreaCount = 0;

namespace {

int areaOriginX = -1000, areaOriginY = -1000;
int areaEscapeId = -1;
int *areaDispX = nullptr;
int *areaDispY = nullptr;

FloatLimitEntry floatLimits[kValueTableSize];
IntShadowEntry intShadows[kValueTableSize];
UnitScaleEntry unitScales[kValueTableSize];
LevelCounts limitCounts, shadowCounts, scaleCounts;
double spareShadow = 0; // handed out when the shadow table is full

constexpr std::intptr_t kNoClick = INTPTR_MIN;
constexpr int kClickCells = 200;
struct ClickCell {
    std::intptr_t value;
    int *target;
};
ClickCell clickCells[kClickCells];
int clickCellCount = 0;
std::intptr_t spareCell = kNoClick;

struct AreaBlock {
    int area;
    std::unique_ptr<unsigned char[]> bytes;
};
std::vector<AreaBlock> areaBlocks;

void Free_Area_Blocks(int area) {
    std::erase_if(areaBlocks, [area](const AreaBlock &b) { return b.area == area; });
}

int Level() { return dialogLevel < 0 ? 0 : (dialogLevel >= kDialogLevels ? kDialogLevels - 1 : dialogLevel); }

// The first index of the current level's entries.
int Level_Start(const LevelCounts &counts) { return counts.total - counts.count[Level()]; }

void Count_Entry(LevelCounts &counts) {
    counts.count[Level()] += 1;
    counts.total += 1;
}

int Measure(const std::string &text) { return Get_Text_Width_Px(text.c_str()); }

// Half away from zero, as every written-back int.
int Round_Half_Away(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

} // namespace

std::intptr_t *Click_Cell_For(int *target) {
    for (int i = 0; i < clickCellCount; ++i)
        if (clickCells[i].target == target) return &clickCells[i].value;
    if (clickCellCount >= kClickCells) return &spareCell;
    clickCells[clickCellCount] = {kNoClick, target};
    return &clickCells[clickCellCount++].value;
}

void Flush_Click_Cells() {
    for (int i = 0; i < clickCellCount; ++i) {
        if (clickCells[i].value != kNoClick && clickCells[i].target)
            *clickCells[i].target = static_cast<int>(clickCells[i].value);
        clickCells[i].value = kNoClick;
    }
}

void *Alloc_Area_Block(int area, std::size_t bytes) {
    areaBlocks.push_back({area, std::make_unique<unsigned char[]>(bytes ? bytes : 1)});
    return areaBlocks.back().bytes.get();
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
    areaOriginX = areaOriginY = -1000;
    for (int i = 0; i < widgetAreaCount; ++i) {
        const WidgetAreaEntry &e = widgetAreas[i];
        if (e.area != area) continue;
        areaEscapeId = e.escapeId;
        areaOriginX = e.x0;
        areaOriginY = e.y0;
        areaDispX = e.dispX;
        areaDispY = e.dispY;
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

int Get_Display_Only_Background() {
    if (displayOnlyBackground < 0) displayOnlyBackground = Nearest_RGB_Color(220, 220, 220);
    return displayOnlyBackground;
}

int Widget_Grey() { return Nearest_RGB_Color(198, 195, 198); }

void Set_Last_Widget_Box(int x0, int y0, int x1, int y1, int state) {
    lastWidgetBox = {x0, y0, x1, y1, state};
}

void Get_Widget_Origin(int *x, int *y) {
    if (x) *x = areaOriginX;
    if (y) *y = areaOriginY;
}
int Get_Widget_Escape_Id() { return areaEscapeId; }
void Get_Widget_Displacement(int **dispX, int **dispY) {
    if (dispX) *dispX = areaDispX;
    if (dispY) *dispY = areaDispY;
}

WidgetContext Save_Widget_Context() {
    return {currentWidgetArea, widgetFontFlags, widgetTextColour, widgetFillColour, lastWidgetBox,
            areaOriginX,       areaOriginY,     areaEscapeId,     areaDispX,        areaDispY};
}

void Restore_Widget_Context(const WidgetContext &c) {
    currentWidgetArea = c.area;
    widgetFontFlags = c.fontFlags;
    widgetTextColour = c.textColour;
    widgetFillColour = c.fillColour;
    lastWidgetBox = c.lastBox;
    areaOriginX = c.originX;
    areaOriginY = c.originY;
    areaEscapeId = c.escapeId;
    areaDispX = c.dispX;
    areaDispY = c.dispY;
}

// ---- Text measurement ----

int Get_Markup_Text_Width(const char *text) {
    if (!text) return 0;
    int width = 0;
    For_Each_Markup_Piece(text, [&](char code, const std::string &content) {
        if (code == '\0') {
            width += Measure(content);
        } else if (code == 'C') {
            const std::size_t blank = content.find(' ');
            if (blank != std::string::npos && blank + 1 < content.size())
                width += Measure(content.substr(blank + 1));
        } else if (code == 'B') {
            if (content.size() > 1) width += Measure(content);
        }
    });
    return width;
}

int Get_Label_Width(const char *text, int flags) {
    Pop_RFont(flags & ~kWidgetStyleBits);
    const int w = Get_Markup_Text_Width(text);
    Push_RFont();
    const int s = (flags & kWidgetStyleBits) ? 2 : 0;
    return w > 0 ? w + 3 + s : s;
}

// ---- Value tables ----

double *Clamp_to_Field_Limits(double *value) {
    for (int i = Level_Start(limitCounts); i < limitCounts.total; ++i) {
        if (floatLimits[i].value != value) continue;
        if (*value < floatLimits[i].minimum)
            *value = floatLimits[i].minimum;
        else if (*value > floatLimits[i].maximum)
            *value = floatLimits[i].maximum;
        break;
    }
    return value;
}

void Add_Field_Limits(double *value, double minimum, double maximum) {
    for (int i = Level_Start(limitCounts); i < limitCounts.total; ++i)
        if (floatLimits[i].value == value) return;
    if (limitCounts.total >= kValueTableSize) return;
    floatLimits[limitCounts.total] = {value, minimum, maximum};
    Count_Entry(limitCounts);
}

double *Get_Int_Shadow(int *target) {
    for (int i = Level_Start(shadowCounts); i < shadowCounts.total; ++i) {
        if (intShadows[i].target != target) continue;
        *target = Round_Half_Away(intShadows[i].shadow);
        return &intShadows[i].shadow;
    }
    if (shadowCounts.total >= kValueTableSize) {
        // No room: the field edits a spare that never reaches the int.
        spareShadow = *target;
        return &spareShadow;
    }
    intShadows[shadowCounts.total] = {target, static_cast<double>(*target)};
    Count_Entry(shadowCounts);
    return &intShadows[shadowCounts.total - 1].shadow;
}

void Set_Int_Shadow_Value(int *target, int value) {
    for (int i = 0; i < shadowCounts.total; ++i) {
        if (intShadows[i].target != target) continue;
        *target = value;
        intShadows[i].shadow = value;
        return;
    }
}

int Get_Int_Shadow_Value(int *target) {
    for (int i = 0; i < shadowCounts.total; ++i)
        if (intShadows[i].target == target) return *target;
    return kUnregisteredShadow;
}

void Add_Unit_Scale(double *value, double factor) {
    // A factor of 0 would lose the value on the way back: it counts as unscaled.
    if (factor == 1.0 || factor == 0.0 || !value) return;
    for (int i = Level_Start(scaleCounts); i < scaleCounts.total; ++i)
        if (unitScales[i].value == value) return;
    if (scaleCounts.total >= kValueTableSize) return;
    unitScales[scaleCounts.total] = {value, factor};
    *value *= factor;
    Count_Entry(scaleCounts);
}

void Write_Back_Level_Values(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    const int scales = scaleCounts.count[level];
    for (int i = scaleCounts.total - scales; i < scaleCounts.total; ++i)
        *unitScales[i].value = *unitScales[i].value / unitScales[i].factor;
    scaleCounts.total -= scales;
    scaleCounts.count[level] = 0;

    const int shadows = shadowCounts.count[level];
    for (int i = shadowCounts.total - shadows; i < shadowCounts.total; ++i)
        *intShadows[i].target = Round_Half_Away(intShadows[i].shadow);
    if (intShadowRelease == 1) {
        shadowCounts.total -= shadows;
        shadowCounts.count[level] = 0;
    }
}

void Release_Level_Limits(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    limitCounts.total -= limitCounts.count[level];
    limitCounts.count[level] = 0;
}

void Release_Level_Shadows(int level) {
    if (level < 0 || level >= kDialogLevels) return;
    shadowCounts.total -= shadowCounts.count[level];
    shadowCounts.count[level] = 0;
}

const LevelCounts &Get_Limit_Counts() { return limitCounts; }
const LevelCounts &Get_Shadow_Counts() { return shadowCounts; }
const LevelCounts &Get_Scale_Counts() { return scaleCounts; }

void Reset_Widget_Context() {
    currentWidgetArea = -1;
    widgetFontFlags = kDialogFont;
    widgetTextColour = widgetFillColour = 0;
    displayOnlyBackground = -1;
    alwaysEnabledCell = 1;
    neverEnabledCell = 0;
    lastWidgetBox = {0, 0, 0, 0, 0};
    dialogLevel = 0;
    intShadowRelease = 1;
    widgetAreaCount = 0;
    areaOriginX = areaOriginY = -1000;
    areaEscapeId = -1;
    areaDispX = areaDispY = nullptr;
    limitCounts = shadowCounts = scaleCounts = LevelCounts{};
    Reset_Hover_Records();
    clickCellCount = 0;
    areaBlocks.clear();
}
