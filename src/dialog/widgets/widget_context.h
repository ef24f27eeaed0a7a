// The widget library's shared context: the one current view area that every
// widget constructor adds to, its font and colours, the box of the widget
// added last, the registry of view areas that live on host sheets, and the
// three per-dialog-level value tables (field limits, int shadows, unit
// scales) that let a page edit values in display form and hand them back in
// storage form when its dialog level ends.
//
// Single-threaded: used from the dialog thread only.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kWidgetAreaSlots = 20;
inline constexpr int kValueTableSize = 99;
inline constexpr int kDialogLevels = 6; // levels 0..5
inline constexpr int kUnregisteredShadow = -99999999;

struct WidgetBox {
    int x0, y0, x1, y1;
    int state;
};

struct WidgetAreaEntry {
    int escapeId;
    int area;
    int x0, y0, x1, y1;
    int *dispX;
    int *dispY;
};

// Counts of the entries registered at levels 0..5 and the total.
struct LevelCounts {
    int count[kDialogLevels];
    int total;
};

struct FloatLimitEntry {
    double *value;
    double minimum, maximum;
};
struct IntShadowEntry {
    int *target;
    double shadow;
};
struct UnitScaleEntry {
    double *value;
    double factor;
};

// The whole context of one dialog level, saved and restored around a nested
// dialog run from inside a page build.
struct WidgetContext {
    int area;
    int fontFlags;
    int textColour;
    int fillColour;
    WidgetBox lastBox;
    int originX, originY;
    int escapeId;
    int *dispX;
    int *dispY;
};

// The system's names of the context's fields: references into the toolkit's
// record (dialog/toolkit_state.h), reset with it.
extern int &currentWidgetArea;
extern int &widgetFontFlags;
extern int &widgetTextColour;
extern int &widgetFillColour;
extern int &displayOnlyBackground;
extern int &alwaysEnabledCell;
extern int &neverEnabledCell;
extern WidgetBox &lastWidgetBox;
extern int &dialogLevel;
extern int &intShadowRelease;

extern WidgetAreaEntry (&widgetAreas)[kWidgetAreaSlots];
extern int &widgetAreaCount;

// ---- Context ----
void Begin_Widget_Area(int area);
int Get_Widget_Area();
void Set_Widget_Font_Flags(int flags);
int Get_Widget_Font_Flags();
int Set_Widget_Text_Colour(int colour);
int Get_Widget_Text_Colour();
void Set_Widget_Fill_Colour(int colour);
int Get_Widget_Fill_Colour();
int Set_Display_Only_Background(int colour);
// The display-only background, taken as light grey the first time it is needed.
int Get_Display_Only_Background();
// The grey of disabled widgets.
int Widget_Grey();
void Set_Last_Widget_Box(int x0, int y0, int x1, int y1, int state);
void Get_Widget_Origin(int *x, int *y);
int Get_Widget_Escape_Id();
void Get_Widget_Displacement(int **dispX, int **dispY);
WidgetContext Save_Widget_Context();
void Restore_Widget_Context(const WidgetContext &context);

// ---- Text measurement ----
// Pixel width of a text with print-list mark-up in the host font selected now.
int Get_Markup_Text_Width(const char *text);
// Label width in the font of the flags (style bits off for the measure).
int Get_Label_Width(const char *text, int flags);

// ---- Value tables ----
double *Clamp_to_Field_Limits(double *value);
void Add_Field_Limits(double *value, double minimum, double maximum);
// The shadow the field edits; never null (a full table hands out a spare
// shadow that is not written back).
// An int field's edited double as the int it writes back: half away from zero, stopped at the
// int's range; one that is no number leaves the int unchanged.
int Written_Back_Int(double shadow, int unchanged);
double *Get_Int_Shadow(int *target);
void Set_Int_Shadow_Value(int *target, int value);
int Get_Int_Shadow_Value(int *target);
void Add_Unit_Scale(double *value, double factor);
void Write_Back_Level_Values(int level);
// Drops the field limits of a level (dialog end).
void Release_Level_Limits(int level);
// Drops the int shadows of a level without writing them (cancelled dialogs).
void Release_Level_Shadows(int level);
const LevelCounts &Get_Limit_Counts();
const LevelCounts &Get_Shadow_Counts();
const LevelCounts &Get_Scale_Counts();

// Click areas store an intptr_t; widget targets are ints. A click cell
// stands between them: the click lands in the cell, and the next
// Begin_Widget_Area (the next page build) hands it on to the int.
std::intptr_t *Click_Cell_For(int *target);
void Flush_Click_Cells();

// A zeroed block that lives as long as the items of the area's current
// build: freed at the area's next Begin_Widget_Area (choice entries).
void *Alloc_Area_Block(int area, std::size_t bytes);
