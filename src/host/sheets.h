// Property sheets of the stand-in: sheets with buttons, help keys, text and
// number fields, escape areas, scrollable areas with sliders, registers, the
// in-place editors and the host's file dialog.
//
// An activated sheet is drawn onto the host screen, plain and flat, over what
// lay there, which comes back when the sheet is removed. Every sheet and
// element is also kept as a record that tests read (host/testing.h:
// Host_Log().sheets). Edit_Prop_Sheet, the in-place editors and the file
// dialog take their events from the test script, or in the window from the
// person: a click answers the button, radio button, register tab or escape
// area under it (buttons are 40 x 24 pixels, wider for a caption; help keys
// 22 x 24), a click on a field edits it in place, the title bar drags the
// sheet and a slider scrolls its area. With no script a sheet answers its
// cancel result (the break button, else the window's break id, else the OK
// button) and an editor its escape key. An editor that finds keys queued
// (typed ahead) edits with them: the first printable key replaces the text.
// Sheets nest: a sheet defined while another is open goes on top of it, and
// every call below works on the top sheet.
//
// Handles are positive and unique until Reset_Host; 0 means "no element".
#pragma once

#include <cstdint>

#include "host/events.h" // the key codes that end an in-place edit
#include "host/pixels.h" // pxBuff, used around every sheet's set-up

// Rasters of the host's standard buttons (passed to Add_Single_Button_to_PS).
extern const unsigned char SYMBOLIC_BREAK_RASTER[];
extern const unsigned char SYMBOLIC_OK_RASTER[];
extern const unsigned char SYMBOLIC_MORE_RASTER[];

// The layout of radio buttons (passed to Add_Alternativ_Button_to_PS).
extern const unsigned char RADIO_BUTTON_LAYOUT[];

// The key that ended the last in-place edit (0 when editing simply ended).
extern int LAST_SHEET_EDIT_KEY;
// The text typed into the last Short_Edit_Float when it was no number (the
// value was kept), else null.
const char *Short_Edit_Float_Refused_Text();

// Draw callback of a scrollable area: the scroll position, the area's screen
// window and the user data given at registration.
using ScrollableAreaDraw = void (*)(int scrollX, int scrollY, int x0, int y0, int x1, int y1,
                                    std::intptr_t userData);

// The sheet system of the interactive host: Init before the first sheet,
// Exit closes every open sheet.
void Init_Prop_Sheets();
void Exit_Prop_Sheets();
// The next Define_Prop_Sheet draws no frame of its own.
void Set_NoFrameFlag_to_Next_PropSheet();
// The screen rectangle sheets are placed and moved in.
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);

// Sheets. Coordinates are screen pixels.
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int titleBar, const char *title,
                      int sheetNumber, int modal);
// Shows the top sheet; its scrollable areas are painted.
int Activate_Prop_Sheet();
// Removes the top sheet and everything on it.
int Undefine_Prop_Sheet();
// Moves the rectangle onto the screen (NPIXEL_X × NPIXEL_Y), keeping its size.
void Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1);
// Stores the distance by which the user moved the top sheet into the two ints
// and keeps them up to date while the sheet is open.
void Prop_Sheet_Displacement(int *dx, int *dy);
// The top sheet's displacement (0, 0 without a sheet).
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
// Number fields of the top sheet are committed without a Return key.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// The id Edit_Prop_Sheet answers when the user closes the window.
void Set_Windows_Break_Button(int id);
// Runs the top sheet until the user presses a button, edits a field or enters
// an escape area; returns that element's id.
int Edit_Prop_Sheet();

// Buttons. A caption or a raster (either may be null).
int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char *caption,
                            const unsigned char *raster, int rasterFlag);
// The host's copy key, a slim key of 6 x 24 pixels beside a sheet's help key:
// pressing it answers the id.
int Add_Copy_Button_to_PS(int x, int y, int activity, int id);
// A radio button: pressing it sets *variable to value and answers the id.
int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int *variable, int value,
                                const unsigned char *layout);
// A text beside a button (radio buttons' captions), in the font and colour.
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int font, int colour);
// The help key: pressing it opens the help viewer at the topic.
int Add_Help_to_PS(int x, int y, int activity, int a, int b, const char *topic);
void Set_Comment_to_Button_PS(int button, const char *comment);
void Reset_Button_Frame(int button);
void Snap_Colored_Layout_of_Single_Button(int button);
void Move_Mouse_Cursor_to_Button_of_PS(int button);
void Change_Action_State_PS(int handle, int state);
int ActivState_of_Button_PS(int handle);
// Activity of any element: 1 active, -1 inactive (greyed), 0 hidden.
void Change_Activity_PS(int handle, int activity);

// Fields. A text field edits text in place (at most maxLength characters, the
// buffer holds maxLength + 1 bytes) and shows width characters of it.
int Add_Text_to_PS(int x, int y, int width, char *text, int maxLength, int activity, int id);
int Add_Float_to_PS(int x, int y, int width, const char *format, double *value, int activity, int id);

// Step keys beside a number field (an up and a down key at its right end):
// a click steps the value once, a key held down repeats the step after
// kStepRepeatDelayMs every kStepRepeatMs, and the arrow keys up and down step
// the field under the mouse; the value stays within minimum..maximum (no
// upper bound when maximum lies below minimum). Edit_Prop_Sheet answers the
// field's id once the key is let go. 0 when field is no number field of the
// top sheet or step is not positive.
int Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);
constexpr int kStepRepeatDelayMs = 400;
constexpr int kStepRepeatMs = 100;

// Functions the sheet loop runs while it waits for the user: the
// call-sometimes function every kCallSometimesIntervalMs (by the host's clock;
// null removes it), the call-always function on every pass while activated.
using SheetLoopFunction = void (*)();
constexpr int kCallSometimesIntervalMs = 200;
void Set_CallSometimesFunc_to_PS(SheetLoopFunction function);
void Define_Call_Allways_Function(SheetLoopFunction function);
void Activate_Call_Allways_Function(int on);
// A click outside the top sheet makes Edit_Prop_Sheet answer the id (0: the
// click is taken and the loop waits on).
void Set_ClickOutsideEvent_to_PS(int id);
// The smallest and largest size of the host's window (0 for a maximum: no
// limit); the window follows them, the recorder records them.
void KVOSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight);

// String lists: a field showing the chosen entry (*value is its position); a
// click opens the entries under it, at most lines rows at a time (the wheel
// and the arrow keys scroll), and choosing one writes its position into
// *value and answers the id. characters is the field's visible width.
int Add_Stringlist_to_PS(int x, int y, int characters, int lines, int *value, int activity, int id);
// Sets the entry at the position (the list grows to it) to the text, drawn in
// the colour index.
void Fill_Stringlist_of_PS(int list, int position, const char *text, int colour);
// Keeps the first count entries.
void Truncate_Stringlist_of_PS(int list, int count);
// A check box with its text: pressing it turns *value between 0 and 1 and
// answers the id.
int Add_Logical_Button_to_PS(int x, int y, int *value, const char *text, int activity, int id);

// Escape areas: Edit_Prop_Sheet answers the id on a click into the area, or
// on mouse entry after Set_Escape_Area_to_MouseMoveEvent.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// Scrollable areas. The draw callback runs on every repaint: when the sheet
// is activated, when the area is activated and when it is scrolled. In
// Edit_Prop_Sheet a wheel notch scrolls the area under the mouse by stepY,
// when its vertical slider is active; a wheel count left in M_SCROLL by the
// program's own wait is taken the same way when the loop starts, for the
// area that was under the mouse when the wheel turned.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int a, int stepX, int stepY,
                              ScrollableAreaDraw draw, std::intptr_t userData, int b);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed);
void Set_HSlider_Speed(int slider, double speed);
// The content size; the scroll position is clamped to it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int a, int b, int c, int d);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// Registers (tab rows): members answer their id and become selected. The
// selected member is given by its number in creation order (1, 2, ...); a
// larger value is taken as the handle Add_Member_to_Register returned.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tabHeight);
int Add_Member_to_Register(int reg, int x0, int x1, int activity, int id);
void Set_Selected_Register_Member(int reg, int member);

// Texts and frames drawn onto the sheet (recorded).
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode);
void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int flag);

// In-place editors: return the key that ended the edit, also kept in
// LAST_SHEET_EDIT_KEY. Short_Edit_Text edits at most width characters, or the
// length set by Set_Short_Edit_Text_Scrollmode for the next edit.
int Short_Edit_Float(int x, int y, const char *format, double *value);
int Short_Edit_Text(int x, int y, char *text, int width, int flag);
void Set_Short_Edit_Text_Scrollmode(int maxLength);

// The host's character table: the chosen character (CP850), or -1.
int Get_UserSelected_SpecialCharacter();

// Pop-up menus. An entry calls its handler when chosen, or opens its
// sub-menu; inactive entries (active 0) cannot be chosen. Menue_Manager shows
// the menu at the mouse and returns the index of the chosen entry of the
// top level (-1 when the user cancelled).
struct MenueEntry {
    const char *text;
    const char *key;
    void (*handler)();
    MenueEntry *subMenu;
    int subCount;
    int active;
};
int Menue_Manager(MenueEntry *entries, int count);

// The host's file dialog: kind 0 reads, 1 writes. KVOGetFileNameEx returns
// 1 and the chosen name (cut to size - 1), or 0 when the user cancelled.
int InitKVOGetFileNameEx(int kind, const char *title, const char *folder, const char *filter, int size);
int KVOGetFileNameEx(char *name, int size);
