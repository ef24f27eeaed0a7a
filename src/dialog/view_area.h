// View areas: the toolkit's own scrollable drawing surfaces on a host
// property sheet. This module owns the slot table of 20 areas, the item
// record and list, every item constructor with its extent bookkeeping, the
// setters that refine the item appended last, and the scrolling and
// activation of an area. Drawing lives in view_draw, the event loop in
// view_events; nothing here waits for the user.
//
// Handles are slot numbers 0..19; every operation ignores -1, any other
// number outside the table and a closed slot.
#pragma once

#include <cstdint>

struct TreeViewImage;

inline constexpr int kViewAreaSlots = 20;
inline constexpr int kViewAreaReserved = 9999; // host handle of a slot reserved without a host area
inline constexpr int kSliderWidth = 17;

// Font word bits of the text constructors.
inline constexpr int kFontBold = 0x10000;
inline constexpr int kFontLightShadow = 0x20000;
inline constexpr int kFontFaintShadow = 0x40000;
inline constexpr int kFontStyleBits = kFontBold | kFontLightShadow | kFontFaintShadow;

enum ViewItemType {
    kItemText = 1,
    kItemLine = 2,
    kItemPicture = 3,
    kItemDrawCallback = 4,
    kItemMask = 5,
    kItemRotatedText = 6,
    kItemCheckBox = 7,
    kItemRadio = 8,
    kItemChoiceText = 9,
    kItemNumberField = 10,
    kItemRectangle = 11,
    kItemClickArea = 12,
    kItemMark = 13,
    kItemTreeImage = 14,
    kItemTextField = 15,
    kItemChoiceList = 16,
    kItemPictureChoice = 17,
    kItemPictureButton = 18,
    kItemTextBox = 19
};

// One entry of a choice list: the colour its text is drawn in and the text.
struct ChoiceListEntry {
    int colour;
    const char *text;
};

// A one-bit mask, rows one after the other, the high bit of a row's first
// byte its leftmost pixel. Owned by the caller.
struct ViewMask {
    int width, height, bytesPerRow;
    const unsigned char *bits;
};

struct TextBoxState;

// Draw callback of a caller: the item's rectangle in screen pixels and the
// user data given when the item was added.
using ViewDrawFunction = int (*)(int x0, int y0, int x1, int y1, void *userData);
// Check callbacks run after a value changed: number fields get their double,
// the other editable items their new int value. The result is not used.
using ViewNumberCheck = double *(*)(double *value);
using ViewValueCheck = int (*)(int value);

// How a text-bearing item draws its text: the font word's style bits.
enum class ViewTextStyle { Plain = 0, Bold = 1, LightShadow = 2, FaintShadow = 3 };
// The turn of a rotated text, in the host's text-call flags.
enum class ViewRotation { None = 0, Quarter = 256, Half = 512, ThreeQuarters = 1024 };

// What a text-bearing item (text, rotated text, toggles, choices, fields)
// shows its text with; a rotated text knows only Plain and Bold.
struct ViewTextLook {
    ViewTextStyle style;
    ViewRotation rotation; // rotated text
};
// The fields of one kind of item each: set by its constructor and setters and
// read only by its own code, so no word means one thing here and another there.
// A picture: drawn where it stands in the window, not scrolled (Fix_View_Picture).
struct ViewPictureFix {
    int fixed;
};
// A radio text: the value its click stores.
struct ViewRadioValue {
    int own;
};
// A choice text: the colour behind it while its value is the chosen one.
struct ViewChoiceHighlight {
    int highlight;
};
// A number field: the length of its format applied to 0.0, where its text is cut.
struct ViewNumberFieldSize {
    int formatLength;
};
// A text field: the longest text it takes, how many characters it shows (at
// most that), and the box of a field of a set length (0 for none).
struct ViewTextFieldSize {
    int maximumLength;
    int visibleCharacters;
    int boxWidth;
};
// A choice list: the characters its field shows, that field's width in
// pixels, and the number of entries.
struct ViewChoiceListSize {
    int visibleCharacters;
    int width;
    int count;
};
// A picture choice: one picture of the strip and the number of pictures.
struct ViewPictureCell {
    int width, height;
    int count;
};
// A picture button: its row of the strip, the key colour left out of the
// picture, the mouse cursor over it and the value its click stores.
struct ViewPictureButton {
    int stripRow;
    int keyColour;
    int cursor;
    int value;
};
// A click area: the mouse cursor over it (0 none).
struct ViewClickCursor {
    int cursor;
};
// A mark: the id Cut_View_Area_at_Mark looks for.
struct ViewMarkId {
    int id;
};
// A text box: whether a dotted frame is drawn round it, and its background.
struct ViewTextBoxFrame {
    int framed;
    int background;
};

struct ViewItem {
    int type;
    int colour; // text, line or fill colour; a picture's key colour (negative: none)
    int font;   // host font number, style bits removed
    int x0, y0; // texts and fields: left end of the text and its baseline
    int x1, y1; // right and bottom edge of an item with a box (0 for texts)
    ViewTextLook look;
    ViewPictureFix picture;
    ViewRadioValue radio;
    ViewChoiceHighlight choice;
    ViewNumberFieldSize numberField;
    ViewTextFieldSize textField;
    ViewChoiceListSize list;
    ViewPictureCell cell;
    ViewPictureButton button;
    ViewClickCursor click;
    ViewMarkId mark;
    ViewTextBoxFrame box;
    int *value;
    int *enabled;
    double *number;
    char *text;      // owned copy, or the caller's buffer (text field, text box)
    char *extraText; // disabled text of a field; tooltip of a picture button
    ViewDrawFunction draw;
    ViewNumberCheck checkNumber;
    ViewValueCheck checkValue;
    void *userData;                 // draw callback
    const ViewMask *mask;           // mask item
    const TreeViewImage *imageOn;   // check box / radio when on
    const TreeViewImage *imageOff;  // ... when off
    const TreeViewImage *treeImage; // tree image item
    std::intptr_t clickValue;       // value stored by a click area
    std::intptr_t *clickTarget;     // where a click area stores it
    int choiceValue;                // value of a choice text
    int *choiceTarget;              // where a choice text stores it
    const ChoiceListEntry *entries; // choice list
    TextBoxState *textBox;          // text box
    ViewItem *next;
};

struct ViewArea {
    int x0, y0, x1, y1; // visible window in sheet coordinates
    int background;
    int frameFlag;
    int contentWidth, contentHeight;
    int scrollX, scrollY; // saved scroll position
    int hostHandle;       // -1 free, kViewAreaReserved reserved
    int vSlider, hSlider;
    int active;
    int exitOnKey;
    int exitOnRightButton;
    int *stopFlag;
    int hoverRegionFlag, regionX0, regionY0, regionX1, regionY1;
    int escapeValue;
    int *escapeTarget;
    int enterValue;
    int *enterTarget;
    int helpValue;
    int *helpTarget;
    ViewItem *first, *last;
};

// The four short-key switches read from the host's user settings at the
// first Create_View_Area: break (Escape), ok (Return), help (F1), jump.
struct SheetShortKeys {
    int breakKey, okKey, helpKey, jumpKey;
};
// References into the toolkit's record (dialog/toolkit_state.h).
extern SheetShortKeys &sheetShortKeys;
extern ViewArea (&viewAreas)[kViewAreaSlots];

// The open slot of a handle, or null for an invalid handle or a free slot.
ViewArea *Get_View_Area(int area);
// Every slot free again and the first-use settings forgotten (tests).
void Reset_View_Areas();

// ---- Areas ----
int Create_View_Area(int x0, int y0, int x1, int y1, int withHSlider, int withVSlider);
int Reserve_View_Area();
void Attach_View_Area(int area, int x0, int y0, int x1, int y1, int withHSlider, int withVSlider);
void Clear_View_Area(int area);
void Close_View_Area(int area);
void Close_All_View_Areas();
void Free_View_Items(int area);
void Set_View_Area_Background(int area, int colour);
int Get_View_Area_Background(int area);
void Set_View_Area_Frame(int area, int flag);
void Set_View_Area_Exit_On_Key(int area, int flag);
void Set_View_Area_Exit_On_Right_Button(int area, int flag);
void Set_View_Area_Stop_Flag(int area, int *flag);
void Set_View_Area_Hover_Region(int area, int x0, int y0, int x1, int y1);
void Set_View_Area_Escape_Target(int area, int value, int *target);
void Set_View_Area_Enter_Target(int area, int value, int *target);
void Set_View_Area_Help_Target(int area, int value, int *target);
void Get_View_Area_Extent(int area, int *width, int *height);

// ---- Items ----
void Add_View_Text(int area, int x, int y, const char *text, int font, int colour, int alignment);
void Add_View_Rotated_Text(int area, int x, int y, const char *text, int font, int colour, int angle);
void Add_View_Line(int area, int x0, int y0, int x1, int y1, int colour);
void Add_View_Picture(int area, const char *bitmap, int x0, int y0, int x1, int y1, int keyColour);
void Add_View_Draw_Callback(int area, int x0, int y0, int x1, int y1, void *userData, ViewDrawFunction draw);
void Add_View_Tree_Image(int area, const TreeViewImage *image, int x0, int y0, int x1, int y1, int colour);
void Add_View_Mask(int area, int x, int y, const ViewMask *mask, int colour);
void Add_View_Rectangle(int area, int x0, int y0, int x1, int y1, int colour);
void Add_View_Picture_Button(int area, int x, int y, int width, int height, const char *strip, int stripRow,
                             int keyColour, int cursor, const char *tooltip, int value, int *target,
                             int *enabled);
void Add_View_Click_Area(int area, int x0, int y0, int x1, int y1, std::intptr_t value,
                         std::intptr_t *target);
void Add_View_Check_Box(int area, int x, int y, const char *text, int font, int colour, int *value,
                        int *enabled);
void Add_View_Radio_Button(int area, int x, int y, const char *text, int font, int colour, int ownValue,
                           int *value, int *enabled);
void Add_View_Choice_Text(int area, int x, int y, const char *text, int font, int colour, int alignment,
                          int highlight, int value, int *target);
void Add_View_Number_Field(int area, int x, int y, double *value, const char *format, int font, int colour,
                           int *enabled);
void Add_View_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *enabled);
void Add_View_Choice_List(int area, int x, int y, const ChoiceListEntry *entries, int font, int visible,
                          int count, int *index, int *enabled);
void Add_View_Picture_Choice(int area, int x, int y, const char *strip, int cellWidth, int cellHeight,
                             int count, int *index, int *enabled);
void Add_View_Mark(int area, int id);
// Appends an item with every field zero; the caller fills it in.
ViewItem *Append_View_Item(ViewArea *area);

// ---- Setters of the item appended last ----
void Fix_View_Picture(int area);
void Set_Toggle_Images(int area, const TreeViewImage *on, const TreeViewImage *off);
void Set_Click_Area_Cursor(int area, int cursor);
void Set_Click_Area_Tooltip(int area, const char *text, int font, int colour, int flag);
void Set_Text_Field_Visible_Width(int area, int characters);
// The text field takes up to characters characters in a box as wide as that
// many blanks, so that an empty field keeps its size (its buffer holds one more).
void Set_Text_Field_Length(int area, int characters);
void Set_Field_Disabled_Text(int area, const char *text);
void Set_Field_Check_Callback(int area, ViewNumberCheck check);
void Set_Field_Check_Callback(int area, ViewValueCheck check);
void Cut_View_Area_at_Mark(int area, int id);

// ---- Scrolling and activation ----
void Show_View_Area(int area);
void Set_View_Area_Activity(int area, int state);
void Reshape_View_Area(int area, int x0, int y0, int x1, int y1);
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy);
void Scroll_View_Area_By(int area, int *dx, int *dy);
void Scroll_View_Area_to_Rect(int area, int x0, int y0, int x1, int y1);
void Get_View_Area_Scroll_Position(int area, int *x, int *y);
void Save_View_Area_Scroll_Position(int area);
void Get_View_Area_Screen_Origin(int area, int *x, int *y);
void Get_View_Area_Size(int area, int *width, int *height);

// ---- Shared helpers of the toolkit ----
// Pixel width of a text in a font (selected and restored around the measure).
int Measure_Text_In_Font(const char *text, int font);
// Length of a number format applied to a value (0 for a null format).
int Format_Number_Length(const char *format, double value);
// Text of a number format applied to a value into the buffer.
void Format_Number_Text(char *buffer, int size, const char *format, double value);
