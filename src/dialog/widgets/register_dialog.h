// Register dialogs: modal dialogs on a host property sheet whose content is
// one or several pages (tabs), each a scrollable view area filled by the
// caller's page builder with this library's widgets, optionally with a table
// editor. The dialog rebuilds the current page after every event, converts
// values between display and storage form through the value tables, and
// returns 1 for a confirmed and 0 for a cancelled dialog.
//
// Dialogs nest up to five levels; a dialog opened from inside a page build
// keeps the outer page's widget context and puts it back when it ends.
#pragma once

#include "dialog/table_editor.h"

inline constexpr int kDialogMaxLevels = 5;
inline constexpr int kDialogCancelId = 100;
inline constexpr int kDialogConfirmId = 200;
inline constexpr int kDialogMemberId = 1000;
inline constexpr int kDialogEscapeId = 2000;

struct DialogSpec {
    int type;
    int sheetNumber;
    char title[100];
    int contentHeight, contentWidth;
    int marginTop, marginBottom, marginLeft, marginRight;
    int tabHeight;
    int tabWidth;
    char tabBitmap[100];
    char helpKey[52];
    void (*statusText)(char buffer[200]);
    void (*afterDefine)(int x0, int y0, int x1, int y1);
    int (*buttonHandler)(int id);
    int (*confirmCheck)();
    int (*cancelCheck)();
    int (*pageChange)(int oldPage, int newPage);
    void (*pageShown)(int page);
    void (*onEnd)();
    int lastPage;
    int presetResult;
};

struct PageSpec {
    int mode; // 1 normal, 0 shown but not selectable, -2 absent
    char upperCaption[51];
    char caption[53];
    int captionColour, disabledCaptionColour;
    int areaX, areaY, areaWidth, areaHeight;
    int horizontalSlider, verticalSlider;
    int scrollX, scrollY;
    int rowSize;
    int tableWidth;
    int tableLeft, tableTop;
    TableRowFunction rowFunction;
    void (*afterCreate)(int table);
    void (*builder)(int area, int table);
    int (*check)(int table);
};

void Init_Dialog_Spec(DialogSpec *spec);
void Init_Page_Specs(int n, PageSpec pages[]);
int Run_Register_Dialog(DialogSpec *spec, PageSpec *page);
int Run_Tabbed_Register_Dialog(DialogSpec *spec, int n, PageSpec pages[]);
int Run_Simple_Tabbed_Dialog(int contentHeight, int contentWidth, const char *title, int n, PageSpec pages[],
                             void (*statusText)(char buffer[200]), const char *helpKey);

// Inside a running dialog (the innermost level).
void Set_Page_Mode(int page, int mode);
int Get_Page_Mode(int page);
void Select_Page(int page);
int Get_Current_Page();
void Set_Page_Table_Flag(int page, int flag);
void Get_Sheet_Position(int *x, int *y);
void Request_Dialog_Cancel();
void Request_Dialog_Confirm();
void Request_Page_Rebuild();
void Set_Cursor_To_Default_Button(int flag);
void Cursor_To_Default_Button_On();
void Cursor_To_Default_Button_Off();
// The view area and table of a page of the innermost dialog (-1 when none).
int Get_Page_Area(int page);
int Get_Page_Table(int page);

// index is the level's place on the stack (0 the outermost dialog).
int Check_Level_Pages(int index);
int Check_All_Dialog_Levels();
