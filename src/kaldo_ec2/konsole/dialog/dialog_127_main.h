// The main dialog's loop: one full-screen sheet with three register sheets,
// the tool bar's area and the content area; each pass designs (with online
// calculation), serves the sheet's import and export requests, builds and
// shows the page of the current sheet, runs the host's sheet loop and reacts
// to what it reports. The page builders, the view area's own event loop and
// the icon tool bar belong to the dialog toolkit and are set as hooks.
#pragma once

#include <iterator>

// The register sheets of the main dialog, in the order of their tabs; a
// sheet's number (currentSheet) is its position + 1.
enum class MainSheet { System, Loads, Bars, Count };
inline constexpr int kMainSheetCount = static_cast<int>(MainSheet::Count);
inline constexpr int Sheet_Number(MainSheet sheet) { return static_cast<int>(sheet) + 1; }
inline constexpr bool Is_Sheet_Number(int sheet) { return sheet >= 1 && sheet <= kMainSheetCount; }

// A register sheet: its tab's caption (CP850; at most 8 letters fit a tab),
// its help topic, the builder of its page into the view area, the
// handler that sees a click in the content before the view area does
// (non-zero when it took the click; null for none) and the page's own work
// that waits for the content area without a mouse event (a table button's
// request; null for none).
struct MainSheetPage {
    const char *caption;
    const char *helpTopic;
    void (*build)(int area, int x, int y, int width);
    int (*contentEvent)();
    bool (*pendingWork)();
};
// The sheets' table, defined with the pages.
extern const MainSheetPage kMainSheetPages[kMainSheetCount];
// The table's row of a sheet number; an unknown number is the first sheet.
const MainSheetPage &Main_Sheet_Page(int sheet);

// Ids of the sheet's elements.
inline constexpr int kToolbarAreaId = 1;
inline constexpr int kContentAreaId = 100;
inline constexpr int kRegisterIds[] = {10001, 10002, 10003};
static_assert(std::size(kRegisterIds) == kMainSheetCount, "one register member per sheet");
// The loop finds a register's sheet by the id's distance from the first one.
inline constexpr bool Register_Ids_Consecutive() {
    for (int i = 1; i < kMainSheetCount; ++i)
        if (kRegisterIds[i] != kRegisterIds[0] + i) return false;
    return true;
}
static_assert(Register_Ids_Consecutive(), "the register ids follow each other in the order of the sheets");
// What the sheet answers when the user closes it without the tool bar.
inline constexpr int kMainSheetBreakId = 9999;

struct MainDialogPages {
    // Once after the sheet is defined: view area, tool bar, palette.
    void (*setUp)();
    // Builds and shows the page of the sheet at the sheet's displacement.
    void (*buildPage)(int sheet, int x, int y);
    // A click or move in the content area: non-zero when a value changed.
    int (*contentEvent)(int sheet);
    // The tool bar's loop: the command chosen, 0 when none.
    int (*toolbarCommand)();
    // Before the sheet is removed: the view area and the tables freed.
    void (*tearDown)();
    // Non-zero while the page has work for the content area without a mouse
    // event (an ended edit moving on, a button's request): the content area
    // is entered again at once.
    int (*editPending)();
};
extern MainDialogPages mainDialogPages;

// The main dialog: 1 after "speichern und beenden", 0 otherwise.
int Run_Main_Dialog();
// Its first steps alone (pictures of the pages): the sheet defined, the
// pages set up and the position loaded; then a page built and shown.
void Open_Main_Dialog_Sheet();
void Show_Main_Dialog_Page(int sheet);
