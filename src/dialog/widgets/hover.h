// Buttons that react to the resting mouse outside the view-area event loop,
// tooltips of any widget, the registry of view areas that live on host
// sheets, and ready-made picture buttons. The host calls the painter again
// and again while a sheet waits (its idle function); the painter draws hover
// images and tooltip boxes and puts back the screen beneath them.
//
// Clicks on these buttons go through view-area click areas: the button's
// value lands in the caller's target and the caller acts on it at its next
// page build.
#pragma once

inline constexpr int kHoverRecords = 100;
inline constexpr int kTooltipLines = 5;
inline constexpr int kTooltipLineBytes = 100;

struct HoverButton {
    int escapeId;
    const char *normalPicture;
    const char *hoverPicture;
    int x0, x1, y0, y1;
    int keyColour;
    const char *caption;
    int captionFont;
    int captionX, captionY;
    int captionColour;
};

struct TooltipRecord {
    int escapeId;
    int x0, x1, y0, y1;
    int lineCount;
    char lines[kTooltipLines][kTooltipLineBytes];
    int width, height;
    int below;
    int leftwards;
};

// References into the toolkit's record (dialog/toolkit_state.h).
extern int &painterActive;

int Get_Hover_Count();
const HoverButton *Get_Hover_Button(int i);
int Get_Tooltip_Count();
const TooltipRecord *Get_Tooltip(int i);
// Empties both tables (every page build does, through Begin_Widget_Area).
void Clear_Hover_Records();
// Both tables, kept aside while a nested dialog builds its own pages.
struct HoverTables {
    HoverButton buttons[kHoverRecords];
    int buttonCount;
    TooltipRecord tips[kHoverRecords];
    int tipCount;
};
HoverTables *Save_Hover_Tables();
void Restore_Hover_Tables(HoverTables *saved);
void Free_Hover_Tables(HoverTables *saved);
// Takes down what the painter shows, switches it off and empties the tables
// (part of the toolkit's one reset).
void Reset_Hover_Records();

// ---- Registry ----
void Register_Widget_Area(int escapeId, int area, int x0, int y0, int x1, int y1, int *dispX, int *dispY);
void Unregister_Widget_Area();
void Set_Painter_Activity(int flag);
void Paint_Hover_and_Tooltips();

// ---- Buttons ----
int Add_Picture_Button(int area, double x, double y, double height, double width, int vertical,
                       int horizontal, const char *picture, const char *inactivePicture, int keyColour,
                       int value, int *target, int *enabled);
int Add_Hover_Picture_Button(int area, double x, double y, double height, double width, int vertical,
                             int horizontal, const char *picture, const char *inactivePicture,
                             const char *hoverPicture, const char *inactiveHoverPicture, int keyColour,
                             int value, int *target, int *enabled);
int Add_Framed_Text_Button(int area, int x, int y, int width, int vertical, int horizontal, int textColour,
                           int frameColour, const char *caption, int value, int *target, int *enabled);
int Add_Text_Button(int area, int x, int y, int width, int vertical, int horizontal, const char *caption,
                    int value, int *target, int *enabled);
void Add_Widget_Tooltip(const char *text, int below, int leftwards);
void Add_Picture_Radio(int area, int x, int y, int ownValue, int *value, const char *chosen,
                       const char *unchosen, const char *chosenInactive, const char *unchosenInactive,
                       int *enabled);
void Add_Picture_Check_Box(int area, int x, int y, int *value, const char *set, const char *unset,
                           const char *setInactive, const char *unsetInactive, int *enabled);
int Add_Delete_All_Button(int x, int y, const char *tooltip, int value, int *target, int *enabled);
int Add_Component_Import_Button(int x, int y, const char *text, int value, int *target, int *enabled);
int Add_File_Import_Button(int x, int y, const char *text, int value, int *target, int *enabled);
void Add_Explorer_Button(int x, int y, int value, int *target, int *enabled);

// Whether the force-set selection tool exists; by default "Kuvaro.exe" in
// the "EXEC" directory. The program (or a test) may put its own probe in.
using ForceToolProbe = int (*)();
void Set_Force_Tool_Probe(ForceToolProbe probe);
