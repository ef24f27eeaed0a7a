/*
 * Shows stored message lists and the progress of long work: as a hint page with an optional check
 * box, as console or message box output, as a note in a print list, as a window of progress bars
 * and as a wait box. For a hint page, the list is measured, the dialog is sized and run, and its
 * page builder sends the lines through the message output, which hands them back to the line
 * drawer here. The progress setters change the state of a bar and redraw the window at once. All
 * displays keep their state in one shared toolkit record, so there is one of each kind at a time.
 */
#include "dialog/messages/hint_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/canvas/palettes.h"
#include "dialog/canvas/progress_bars.h"
#include "dialog/messages/message_output.h"
#include "dialog/toolkit_state.h"
#include "dialog/view_area.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/markup.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "host/base/cp850.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "printlist/note_boxes.h"

namespace {

constexpr int kHintMaxWidth = 800;
constexpr int kNoteSlot = 4;

using toolkit::BarState;
using toolkit::HintDialogState;
using toolkit::ProgressWindowState;
using toolkit::WaitBoxState;

toolkit::MessageDisplays &displays = toolkit::state.displays;
// These are references into the toolkit's state; assigning a fresh value through them, as
// Reset_Message_Displays does, resets the shared record itself.
auto &hint = displays.hint;
auto &progress = displays.progress;
auto &waitBox = displays.waitBox;

// Checks against the capacity, not the open window's barCount: an index between the two is
// accepted but its bar is not drawn.
bool Valid_Bar(int bar) { return bar >= 0 && bar < kProgressWindowBars; }

// Rounds halves away from zero, as the cast alone would cut them off: 77.5 gives 78 and -2.5 gives
// -3.
int Round_Half(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// A stored line without its line feed.
std::string Line_Text(const char *line) {
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// Draws one line at the stored page position and moves that position down for the next. Leading
// pairs of '^' and a letter set the style: "^b^2Text" draws "Text" in bold and steps 8 instead of
// 16. Unknown pairs are skipped, and a single '^' at the end stays text. An empty line still takes
// its step.
void Hint_Page_Line(const char *line) {
    if (currentWidgetArea < 0) {
        // No page to draw on: the host's message box, as without the drawer.
        PrintMessage("%s", Skip_Message_Prefixes(line));
        return;
    }
    std::string s = Line_Text(line);
    int font = kDialogFont, step = 16;
    std::size_t p = 0;
    while (p + 1 < s.size() && s[p] == '^') {
        const char c = s[p + 1];
        if (c == 'b')
            font |= kFontBold;
        else if (c == 'p')
            font ^= kDialogFontFamily;
        else if (c == '2')
            step = 8;
        p += 2;
    }
    const int saved = widgetFontFlags;
    widgetFontFlags = font;
    int x = 0, y = 0;
    Get_Hint_Page_Position(&x, &y);
    Draw_Message_Markup_Line(x, y, s.c_str() + p);
    widgetFontFlags = saved;
    // x goes back unchanged, because the markup drawer advances only its own copy; the next line
    // starts at the same left edge.
    Set_Hint_Page_Position(x, y + step);
}

void Redraw_Progress_Window();

} // namespace

// ---- Lists by mode, hint page and print ----

void Install_Hint_Page_Drawer() { Set_Hint_Page_Line_Drawer(Hint_Page_Line); }

// Draws the pieces from left to right; the width each drawing call returns moves x to the start of
// the next piece.
void Draw_Message_Markup_Line(int x, int y, const char *text) {
    if (!text) return;
    For_Each_Markup_Piece(text, [&](char code, const std::string &content) {
        if (code == '\0') {
            if (!content.empty()) x += Put_Label(x, y, content.c_str(), 1);
        } else if (code == 'C') {
            // A colour piece is a number, a blank and the text: "12 Text" draws "Text" in colour
            // 12. If no number can be read, the text after the blank appears in the current
            // colour; without a blank nothing is drawn.
            int colour = 0;
            const std::size_t blank = content.find(' ');
            const std::string shown = blank == std::string::npos ? std::string() : content.substr(blank + 1);
            if (std::sscanf(content.c_str(), "%d", &colour) == 1) {
                const int before = widgetTextColour;
                widgetTextColour = colour;
                if (!shown.empty()) x += Put_Label(x, y, shown.c_str(), 1);
                widgetTextColour = before;
            } else if (!shown.empty()) {
                x += Put_Label(x, y, shown.c_str(), 1);
            }
        } else if (code == 'B') {
            x += Add_Caption(x, y, content.c_str(), nullptr);
        }
    });
}

// The page builder, run by the dialog. The widget area must begin before the lines are output,
// because Hint_Page_Line falls back to a message box while no area is set.
void Draw_Hint_Page(int area, int) {
    Install_Hint_Page_Drawer();
    Begin_Widget_Area(area);
    // A negative background stands for the default light colour.
    const int background = hint.background >= 0 ? hint.background : Nearest_RGB_Color(255, 245, 220);
    widgetFillColour = background;
    Set_View_Area_Background(area, background);
    widgetTextColour = BLACK_CI;
    Set_Message_Output_Mode(kMessageToHintPage);
    // The list is looked up again by its index at each build, so one closed in the meantime gives
    // a page without lines.
    const MessageList *list = Get_Message_List(hint.list);
    if (list && !list->closed)
        for (int i = 0; i < list->count; ++i)
            Output_Message("%s", list->lines + i * kMessageLineBytes);
    int x = 0, y = 0;
    Get_Hint_Page_Position(&x, &y);
    if (hint.checkBoxSwitch || hint.checkBoxText) {
        // Centres the row of 245 pixels: a page 400 wide gives 77.5, so the row starts at 78.
        const int bx = Round_Half((hint.width - 245) / 2.0);
        widgetTextColour = hint.checkBoxText ? BLACK_CI : Nearest_RGB_Color(130, 130, 130);
        // Value and cell lie in the shared hint state, not on the stack, so the tick outlasts a
        // rebuild of the page and can be read after the dialog ends.
        Add_State_Check_Box(bx, y + 25,
                            hint.checkBoxText ? hint.checkBoxText : "Diesen Hinweis nicht nochmal anzeigen",
                            &hint.checkBoxValue, &hint.checkBoxCell);
        widgetTextColour = BLACK_CI;
    }
}

// Returns the dialog's result for a hint page, and 0 for other modes or when there is nothing to
// show. This function and Show_Message_List call each other, but each passes on only the modes the
// other handles itself, so the calls end.
int Show_Message_List_in_Mode(int index, int mode) {
    if (mode != kMessageToHintPage) {
        Show_Message_List(index, mode);
        return 0;
    }
    const MessageList *list = Get_Message_List(index);
    if (!Messages_Enabled() || !list || list->closed) return 0;
    Install_Hint_Page_Drawer();
    Set_Message_Output_Mode(kMessageToHintPage);
    hint.list = index;
    Init_Dialog_Spec(&hint.spec);
    // The page specification is initialised once and then kept between hints, while the dialog
    // specification above starts afresh each time.
    if (!hint.pageReady) {
        Init_Page_Specs(1, &hint.page);
        hint.pageReady = true;
    }
    hint.spec.type = 1;
    std::snprintf(hint.spec.title, sizeof hint.spec.title, "%.99s", list->title);
    const bool withBox = hint.checkBoxSwitch || hint.checkBoxText;
    // Counts 16 for each line, the largest step Hint_Page_Line takes: three lines with the check
    // box give 48 + 70 = 118.
    hint.spec.contentHeight = 16 * list->count + (withBox ? 70 : 50);
    int widest = 0;
    for (int i = 0; i < list->count; ++i) {
        const std::string line = Line_Text(Skip_Message_Prefixes(list->lines + i * kMessageLineBytes));
        widest = std::max(widest, Get_Label_Width(line.c_str(), kDialogFont));
    }
    int width = widest + 40;
    // The check box row (245 pixels, centred) must not be cut by short hints.
    if (withBox) width = std::max(width, 245 + 40);
    hint.page.horizontalSlider = 0;
    // A hint wider than the limit keeps its full lines and gets a horizontal slider instead: 950
    // becomes 800.
    if (width > kHintMaxWidth) {
        width = kHintMaxWidth;
        hint.page.horizontalSlider = 1;
    }
    // The width is also kept in the hint state, where Draw_Hint_Page needs it to centre the check
    // box.
    hint.width = hint.spec.contentWidth = width;
    hint.page.verticalSlider = 1;
    hint.page.builder = Draw_Hint_Page;
    // Waits until the left button is up, so that a press still held from before does not reach the
    // new dialog.
    while (M_LEFT)
        Get_Mouse_Event();
    return Run_Register_Dialog(&hint.spec, &hint.page);
}

// Console lines keep their style prefixes, while the message box gets them stripped. A missing or
// closed list shows nothing.
void Show_Message_List(int index, int mode) {
    if (!Messages_Enabled()) return;
    const MessageList *list = Get_Message_List(index);
    if (!list || list->closed) return;
    if (mode == kMessageToHintPage) {
        Show_Message_List_in_Mode(index, mode);
        return;
    }
    Set_Message_Output_Mode(mode);
    if (mode == kMessageToConsole) {
        for (int i = 0; i < list->count; ++i)
            Output_Message("%s", Line_Text(list->lines + i * kMessageLineBytes).c_str());
        return;
    }
    Init_Message();
    for (int i = 0; i < list->count; ++i)
        Fill_Message(Line_Text(Skip_Message_Prefixes(list->lines + i * kMessageLineBytes)).c_str());
    if (list->symbol > 0) Set_Message_Symbol(list->symbol, 1, 0, 0);
    Draw_Message();
}

void Show_Current_Message_List(int mode) { Show_Message_List(Get_Current_Message_List(), mode); }

void Write_Message_List_to_Oli(std::FILE *printList) {
    const MessageList *list = Get_Message_List(Get_Current_Message_List());
    if (!list || list->closed) return;
    Open_Oli_Note_Slot(kNoteSlot);
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // written in one piece, the 'b' would become part of the number.
    for (int i = 0; i < list->count; ++i)
        Add_Oli_Note_Line(kNoteSlot,
                          "\xCE"
                          "b%s",
                          Line_Text(list->lines + i * kMessageLineBytes).c_str());
    Write_Oli_Note_Box(printList, kNoteSlot, -1);
}

// ---- Hint dialog ----

int Ask_Hint_Suppression() {
    if (!Messages_Enabled()) return 1;
    const MessageList *list = Get_Message_List(Get_Current_Message_List());
    if (!list || list->closed) return 1;
    hint.checkBoxSwitch = 1;
    hint.checkBoxValue = 0;
    Show_Message_List_in_Mode(Get_Current_Message_List(), kMessageToHintPage);
    // The switch holds for this one dialog; left on, it would put a check box on later hints as
    // well.
    hint.checkBoxSwitch = 0;
    return hint.checkBoxValue ? 0 : 1;
}

// The result has the opposite sense of Ask_Hint_Suppression: 1 means ticked.
int Show_Hint_with_Check_Box(const char *text) {
    if (!Messages_Enabled()) return 0;
    const MessageList *list = Get_Message_List(Get_Current_Message_List());
    if (!list || list->closed) return 0;
    hint.checkBoxSwitch = 1;
    // Only the pointer is stored, so the text must stay valid until the dialog returns; it is
    // cleared afterwards. With null the default sentence appears.
    hint.checkBoxText = text;
    hint.checkBoxValue = 0;
    Show_Message_List_in_Mode(Get_Current_Message_List(), kMessageToHintPage);
    hint.checkBoxSwitch = 0;
    hint.checkBoxText = nullptr;
    return hint.checkBoxValue ? 1 : 0;
}

void Set_Hint_Background(int colour) { hint.background = colour; }
const DialogSpec *Get_Hint_Dialog_Spec() { return &hint.spec; }
int Get_Hint_Width() { return hint.width; }

// ---- Progress window ----

void Init_Progress_Definition(ProgressWindowDef *def, int barCount) {
    if (!def) return;
    def->title[0] = def->note[0] = 0;
    def->width = -1;
    def->barCount = std::clamp(barCount, 0, kProgressWindowBars);
    for (ProgressBarDef &b : def->bars)
        b = ProgressBarDef{};
}

void Enable_Progress_Windows() { progress.enabled = 1; }
void Disable_Progress_Windows() { progress.enabled = 0; }

// The definition is kept by pointer and its captions are read at each redraw, so it must outlive
// the window. A window already open is closed first.
void Open_Progress_Window(ProgressWindowDef *def) {
    if (!progress.enabled || !def) return;
    if (progress.openDef) Close_Progress_Window();
    progress.openDef = def;
    def->barCount = std::clamp(def->barCount, 0, kProgressWindowBars);
    progress.barColour = Nearest_RGB_Color(0, 88, 176);
    progress.background = Nearest_RGB_Color(233, 240, 245);
    // Opening resets every bar, so texts and values set earlier are lost. Bars beyond barCount get
    // a maximum of 0, which makes them ignore steps and values.
    for (int i = 0; i < kProgressWindowBars; ++i) {
        progress.bars[i] = BarState{};
        progress.bars[i].maximum = i < def->barCount ? def->bars[i].maximum : 0;
    }
    int c = std::max(def->width, 200);
    // The screen limit is applied last and so wins over the minimum of 200.
    c = std::min(c, NPIXEL_X - 44);
    const int h = std::min(48 * def->barCount + 31, NPIXEL_Y - 87);
    progress.contentWidth = c;
    // The screen's centre is only the first position; later windows open where the last one stood.
    if (!progress.centreSet) {
        progress.centreX = NPIXEL_X / 2;
        progress.centreY = NPIXEL_Y / 2;
        progress.centreSet = true;
    }
    int x0 = progress.centreX - (c + 14) / 2, x1 = x0 + c + 13;
    int y0 = progress.centreY - (h + 42) / 2, y1 = y0 + h + 41;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // Takes the centre from the checked frame, so a shifted position is remembered. An unshifted
    // frame gives the same centre back: with 500 and a content width of 200 it runs from 393 to
    // 606, and (393 + 606 + 1) / 2 is 500.
    progress.centreX = (x0 + x1 + 1) / 2;
    progress.centreY = (y0 + y1 + 1) / 2;
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, def->title, 40, 1);
    progress.area = Create_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&progress.displacementX, &progress.displacementY);
    Redraw_Progress_Window();
}

void Set_Progress_Text(int bar, const char *text) {
    if (!Valid_Bar(bar) || !text) return;
    std::snprintf(progress.bars[bar].text, sizeof progress.bars[bar].text, "%s", text);
    Redraw_Progress_Window();
}

// A new maximum starts the bar again from 0; its text stays.
void Set_Progress_Maximum(int bar, int maximum) {
    if (!Valid_Bar(bar)) return;
    progress.bars[bar].maximum = maximum;
    progress.bars[bar].value = 0;
    Redraw_Progress_Window();
}

void Step_Progress(int bar) {
    if (!Valid_Bar(bar) || progress.bars[bar].maximum <= 0) return;
    ++progress.bars[bar].value;
    Redraw_Progress_Window();
}

void Step_Progress_with_Text(int bar, const char *text) {
    if (!Valid_Bar(bar)) return;
    // The text is stored without a redraw, so that the one in Step_Progress shows the text and the
    // new value together.
    if (text) std::snprintf(progress.bars[bar].text, sizeof progress.bars[bar].text, "%s", text);
    Step_Progress(bar);
}

void Set_Progress_Value(int bar, int value) {
    if (!Valid_Bar(bar) || progress.bars[bar].maximum <= 0) return;
    progress.bars[bar].value = value;
    Redraw_Progress_Window();
}

int Get_Progress_Value(int bar) { return Valid_Bar(bar) ? progress.bars[bar].value : -1; }
int Get_Progress_Maximum(int bar) { return Valid_Bar(bar) ? progress.bars[bar].maximum : -1; }

// A maximum of -1 makes the bar appear as an empty grey box and ignore steps until
// Set_Progress_Maximum gives it a positive one.
void Clear_Progress_Bar(int bar) {
    if (!Valid_Bar(bar)) return;
    progress.bars[bar].value = 0;
    progress.bars[bar].maximum = -1;
    Redraw_Progress_Window();
}

int Is_Progress_Window_Open() { return progress.openDef && progress.enabled ? 1 : 0; }

// The area and the definition are forgotten in every case, so a second call does nothing more. The
// centre is kept for the next window.
void Close_Progress_Window() {
    if (progress.openDef && progress.enabled && progress.area >= 0) {
        Close_View_Area(progress.area);
        Undefine_Prop_Sheet();
    }
    progress.area = -1;
    progress.openDef = nullptr;
}

int Get_Progress_Window_Area() { return progress.area; }

namespace {

void Draw_Progress_Bars();

// The window may be updated while a dialog page is open below it: that
// page keeps its widget context and hover tables.
void Redraw_Progress_Window() {
    if (!progress.openDef || !progress.enabled || progress.area < 0) return;
    // Drawing begins a widget area of its own and so replaces this context. Both saves need their
    // restores below, so nothing may return in between.
    const WidgetContext context = Save_Widget_Context();
    HoverTables *hover = Save_Hover_Tables();
    Draw_Progress_Bars();
    Restore_Widget_Context(context);
    Restore_Hover_Tables(hover);
}

void Draw_Progress_Bars() {
    const int black = BLACK_CI, grey = Nearest_RGB_Color(120, 120, 120);
    const int lightYellow = Nearest_RGB_Color(255, 255, 225), darkGrey = Nearest_RGB_Color(80, 80, 80);
    const int lightGrey = Nearest_RGB_Color(225, 225, 225);
    Clear_View_Area(progress.area);
    Begin_Widget_Area(progress.area);
    Set_View_Area_Background(progress.area, progress.background);
    // The width actually laid out: a definition may leave its own at -1.
    const int W = progress.contentWidth;
    for (int i = 0; i < progress.openDef->barCount; ++i) {
        const BarState &b = progress.bars[i];
        // Rows lie 47 apart (30, 77, 124) and the window allows 48 for each bar plus 31, so the
        // last frame, ending at y + 22, fits unless the screen limited the height.
        const int y = 30 + 47 * i;
        widgetFontFlags = kDialogFont;
        widgetTextColour = b.maximum >= 1 ? black : grey;
        Put_Label(20, y, progress.openDef->bars[i].caption, 1);
        // Leaving here for a bar without a maximum also keeps the division below from dividing by
        // zero.
        if (b.maximum < 1) {
            widgetTextColour = darkGrey;
            Draw_World_Frame(20, y + 7, W - 40, y + 22);
            widgetFillColour = lightGrey;
            Draw_World_Rectangle(22, y + 9, W - 42, y + 20);
            continue;
        }
        widgetTextColour = black;
        if (b.text[0]) {
            widgetFontFlags = kDialogFontSmall;
            // The middle of the frame, which runs from 20 to W - 40: a width of 200 gives 70 + 20
            // = 90.
            Put_Centred_Label(Round_Half((W - 60) / 2.0) + 20, y, b.text, nullptr);
        }
        char count[64];
        std::snprintf(count, sizeof count,
                      progress.openDef->bars[i].maximal ? "%d von maximal %d" : "%d von %d", b.value,
                      b.maximum);
        widgetFontFlags = 0;
        Add_Aligned_Label(W - 40, y, count, 2, 1, nullptr);
        widgetFillColour = lightYellow;
        Draw_World_Rectangle(20, y + 7, W - 40, y + 22);
        Draw_World_Frame(20, y + 7, W - 40, y + 22);
        // The full length is W - 64, which ends at W - 42, just inside the frame. With a width of
        // 200, 25 of 100 gives 136 * 25 / 100 = 34. The cast makes the product a double, so it
        // cannot overflow an int.
        const int L = Round_Half(static_cast<double>(W - 64) * b.value / b.maximum);
        // Paints rectangles over one another, each a pixel shorter at top and bottom and lighter
        // than the last, so the bar looks rounded: k = 2 covers y + 11 to y + 18, lightened by 20.
        for (int k = 0; k <= 6; ++k) {
            widgetFillColour = k == 0 ? progress.barColour : Lighten_Colour(progress.barColour, 10.0 * k);
            Draw_World_Rectangle(22, y + 9 + k, 22 + L, y + 20 - k);
        }
    }
    Set_View_Area_Activity(progress.area, 1);
    Show_View_Area(progress.area);
}

} // namespace

// ---- Wait box ----

void Show_Wait_Box(const char *text) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!waitBox.shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message(); // not modal: the program goes on while it shows
        Start_Wait_Animation(cx - 48, cy - 62);
    }
    std::snprintf(waitBox.text, sizeof waitBox.text, "%s", text ? text : "");
    const int before = pxQFgc();
    // Fills the strip with the background first, otherwise the new text would be drawn over the
    // old one.
    pxFgc(GetKVOColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(kDialogFontSmall);
    pxBTxt(cx, cy + 53, cx, cy + 53, waitBox.text, static_cast<int>(std::strlen(waitBox.text)), 210);
    Push_RFont();
    pxFgc(before);
    pxFlsh();
    waitBox.shown = 1;
}

void Show_Wait_Box_Printf(const char *format, ...) {
    if (!Messages_Enabled() || !format) return;
    va_list args;
    va_start(args, format);
    // Formats into a buffer of its own, because Show_Wait_Box copies from it into waitBox.text and
    // the two must not overlap.
    std::vsnprintf(waitBox.formatted, sizeof waitBox.formatted, format, args);
    va_end(args);
    Show_Wait_Box(waitBox.formatted);
}

// Changes only a box already on the screen; unlike Show_Wait_Box_Printf it does not open one.
void Update_Wait_Box_Printf(const char *format, ...) {
    if (!Messages_Enabled() || !format || !waitBox.shown) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(waitBox.formatted, sizeof waitBox.formatted, format, args);
    va_end(args);
    Show_Wait_Box(waitBox.formatted);
}

int Is_Wait_Box_Shown() { return waitBox.shown; }

void Hide_Wait_Box() {
    if (!Messages_Enabled() || !waitBox.shown) return;
    // The animation stops before the message it was started over is closed.
    Stop_Wait_Animation();
    Quit_Message();
    waitBox.shown = 0;
}

void Reset_Message_Displays() {
    // Must come before the states are replaced, since closing needs the area number stored in
    // progress.
    if (progress.openDef) Close_Progress_Window();
    hint = HintDialogState{};
    progress = ProgressWindowState{};
    waitBox = WaitBoxState{};
    Set_Hint_Page_Line_Drawer(nullptr);
}
