// The dialog toolkit's own state in one record (not for callers outside
// src/dialog): the view areas, the widget context with its value tables and
// hover records, the register dialogs' level stack, the grade and remarks
// dialogs, the table editors' menus, the figures, the picture buttons, the
// palettes, the canvas, the idle hooks, the message displays and the
// progress bars. The names the system gives some of it (dialogLevel,
// viewAreas, widgetAreas and the others declared in the modules' headers)
// are references into it, so that Reset_Toolkit_State reaches every piece
// by resetting the one record.
//
// Single-threaded: used from the dialog thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialog/canvas/idle_hooks.h"
#include "dialog/canvas/progress_bars.h"
#include "dialog/image_buttons.h"
#include "dialog/messages/hint_dialog.h"
#include "dialog/messages/message_output.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/widgets/grade_records.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/printlayout.h"

struct TextBoxState;

namespace toolkit {

inline constexpr std::intptr_t kNoClick = INTPTR_MIN;
inline constexpr int kClickCells = 200;

struct ClickCell {
    std::intptr_t value;
    int *target;
};

// A block that lives as long as the items of its area's current build.
struct AreaBlock {
    int area;
    std::unique_ptr<unsigned char[]> bytes;
};

// Areas whose caller runs a pass after every ended edit: the move-on to the
// next field waits for the caller, who rebuilds the page and comes back.
struct PendingMoveOn {
    bool passAfterEdit = false;
    bool pending = false;
    const void *target = nullptr; // the next field's value, found again after a rebuild
    int ordinal = -1;             // its place among the area's fields, when the value is gone
    bool press = false;           // a press at (pressX, pressY) waits
    int pressX = 0, pressY = 0;
};

// The view areas' slots and what their first use takes from the host.
struct ViewAreaTable {
    SheetShortKeys shortKeys = {0, 0, 0, 0};
    ViewArea areas[kViewAreaSlots]{};
    bool firstUseDone = false;
    int defaultBackground = 0;
    bool slotsInitialised = false; // free slots carry the host handle -1 from then on
    PendingMoveOn moveOn[kViewAreaSlots]{};
    bool syntheticPress = false;
    int shownCell = 0; // the enable cell of a displayed value
};

// ---- Hint dialog state ----
struct HintDialogState {
    int width = 40;
    int background = -1;
    int list = 0;
    int checkBoxSwitch = 0;
    const char *checkBoxText = nullptr;
    int checkBoxValue = 0;
    int checkBoxCell = 1;
    DialogSpec spec{};
    PageSpec page{};
    bool pageReady = false;
};

// ---- Progress window state ----
struct BarState {
    int maximum = 0;
    int value = 0;
    char text[100] = {};
};
struct ProgressWindowState {
    ProgressWindowDef *openDef = nullptr;
    int enabled = 1;
    BarState bars[kProgressWindowBars];
    int area = -1;
    int contentWidth = 200;
    int barColour = 0, background = 0;
    bool centreSet = false;
    int centreX = 0, centreY = 0;
    int displacementX = 0, displacementY = 0;
};

// ---- Wait box state ----
struct WaitBoxState {
    int shown = 0;
    char text[256] = {};
    char formatted[256] = {};
};

struct SandClock {
    int frame = 0, x = 0, y = 0, colour = 0;
    std::int64_t nextMs = 0;
};
struct WaitAnimation {
    int running = 0;
    int x = 0, y = 0;
    int frame = 0;
    int block = 0; // the screen under the square
    std::int64_t nextMs = 0;
};
// The progress bars, the screen box, the zoom animation, the sand clock and
// the wait animation.
struct ProgressBars {
    ProgressBarSlot bars[kProgressBarSlots]{};
    int screenBoxBlock = 0;
    int zoomSteps = 10, zoomDelay = 15;
    SandClock sandClock;
    WaitAnimation wait;
};

// The hint dialog, the progress window and the wait box.
struct MessageDisplays {
    HintDialogState hint;
    ProgressWindowState progress;
    WaitBoxState waitBox;
};

// The remarks editor's sheet: where it was left and its colours.
struct RemarksEditor {
    bool set = false;
    int cx = 0, cy = 0;
    int keyColour = 0, boxBackground = 0;
    int alwaysEnabled = 1;
};

// The hover buttons and tool tips of the current page and what the painter
// shows of them now.
struct HoverPainter {
    bool tooltipShown = false;
    int tooltipBlock = 0;
    bool hoverShown = false;
    HoverButton hovered{};
    int hoverBlock = 0;
};
struct HoverState {
    HoverTables tables{};
    HoverPainter painter;
    int painterActive = 0;
    int componentImportCell = 0, fileImportCell = 0;
};

// The canvas devices' transform, line and fill pattern.
struct CanvasState {
    double x0 = 0, y0 = 0, a = 0, sx = 1.0, sy = 1.0;
    int lineWidth = 1;
    int lineStyle = 0;
    unsigned short fillPattern[16] = {};
};

// The hooks that share the host's one idle function, and the program's own
// function they keep running while installed.
struct IdleHooks {
    IdleHook hooks[kIdleHookSlots] = {};
    KVOIdleFct programIdle = nullptr;
    bool installed = false;
};

// The current view area's context and the per-level value tables.
struct WidgetState {
    int area = -1;
    int fontFlags = kDialogFont;
    int textColour = 0;
    int fillColour = 0;
    int displayOnlyBackground = -1; // taken as light grey when first needed
    int alwaysEnabledCell = 1;
    int neverEnabledCell = 0;
    WidgetBox lastBox = {0, 0, 0, 0, 0};
    int dialogLevel = 0;
    int intShadowRelease = 1;
    WidgetAreaEntry areas[kWidgetAreaSlots]{};
    int areaCount = 0;

    // The registry entry of the current area.
    int originX = -1000, originY = -1000;
    int escapeId = -1;
    int *dispX = nullptr;
    int *dispY = nullptr;

    // Each table keeps its entries of levels 0..5 in order, innermost last.
    FloatLimitEntry floatLimits[kValueTableSize]{};
    IntShadowEntry intShadows[kValueTableSize]{};
    UnitScaleEntry unitScales[kValueTableSize]{};
    LevelCounts limitCounts{}, shadowCounts{}, scaleCounts{};
    double spareShadow = 0; // handed out when the shadow table is full

    ClickCell clickCells[kClickCells]{};
    int clickCellCount = 0;
    std::intptr_t spareCell = kNoClick;
    std::vector<AreaBlock> areaBlocks;
};

struct PageState {
    int member = 0;
    int escape = 0; // host handle of the page's escape area
    int area = -1;
    int table = -1;
    int tableFlag = 1;
    int lastMode = 1;
};

enum class Runner { OnePage, Tabbed, Simple };

// One open register dialog.
struct DialogLevel {
    DialogSpec *spec = nullptr;
    DialogSpec simpleSpec{}; // the simple runner's own settings
    PageSpec *pages = nullptr;
    int n = 0;
    Runner runner = Runner::OnePage;
    bool tabs = false;
    int current = 0;
    int shown = 0;     // the page built last
    int requested = 0; // the page the user (or Select_Page) asked for
    std::vector<PageState> state;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int dispX = 0, dispY = 0;
    int registerHandle = 0;
    int tabX0 = 0, tabY1 = 0, tabWidth = 0;
    int defaultButton = 0;
    int helpButton = 0, confirmButton = 0, cancelButton = 0;
    int cancelId = kDialogCancelId, confirmId = kDialogConfirmId;
    bool registersAreas = true;
    bool cancelRequest = false, confirmRequest = false, rebuildRequest = false;
    WidgetContext context{};
    HoverTables *hover = nullptr; // owned: freed when the level ends or at reset
};

// Where a runner's sheet was last moved to, for its next opening.
struct SheetCentre {
    bool set = false;
    int x = 0, y = 0;
};

// The register dialogs: a stack of the open levels, innermost last.
struct DialogStack {
    DialogLevel levels[kDialogMaxLevels];
    int levelCount = 0;
    int moveCursorToDefaultButton = 1;
    int sheetX = 0, sheetY = 0;
    SheetCentre dialogCentre, simpleCentre;
    // The dialog the simple runner shows at each level.
    DialogSpec simpleSpecs[kDialogMaxLevels]{};
};

// The grade rows and panels and their parameter dialogs.
struct GradeWidgets {
    int materialPanelMode = 0;
    int concreteRowCell = 1, steelRowCell = 1, concretePanelCell = 1, steelPanelCell = 1;
    int concreteLinkTarget = 0, steelLinkTarget = 0;
    // The record the open parameter dialog edits; a nested one saves the outer.
    ConcreteGradeRecord *editedConcrete = nullptr;
    SteelGradeRecord *editedSteel = nullptr;
    DialogSpec concreteSpec{}, steelSpec{};
    PageSpec concretePage{}, steelPage{};
    bool specsReady = false;
};

// The remarks editor and the hint panel.
struct RemarksDialog {
    DialogSpec spec{};
    PageSpec page{};
    bool ready = false;
    char *workingCopy = nullptr; // owned: freed at reset
    int workingCapacity = 0;
    int boxCell = 1;
    int hintToken = 0;
    int hintPanelCell = 1;
    int hintNothingCell = 0;
    char tooltip[64]{}; // the button keeps the pointer
};

struct TableIcon {
    TreeViewImage image;
    unsigned char bits[kTreeViewMaxLayers][16 * 5];
};

// The table editors' icons (drawn once) and the column menu that runs.
struct TableMenus {
    TableIcon deleteIcon{}, duplicateIcon{}, duplicateInactiveIcon{}, appendIcon{}, columnIcon{};
    bool iconsReady = false;
    TableEditor *table = nullptr;
    TableColumn *column = nullptr;
    bool fillPlaceSet = false; // where the fill dialog was left
    int fillX = 0, fillY = 0;
};

// The world-to-area transform of the figures and the one polygon store.
struct FigureState {
    double offsetX = 0, offsetY = 0, turnAngle = 0, drawScale = 1.0;
    int drawSwitch = 1;
    // A new polygon replaces the last one's points (the callback of an older
    // item then paints the newer points).
    std::vector<int> polygonX, polygonY;
};

// The picture buttons' click records and the bar colours (taken once).
struct ImageButtons {
    ClickRecord clickRectangle{}, action{}, upDown{}, work{};
    int barColours[13]{};
    bool barColoursReady = false;
};

// Where the mouse was left in a palette row or column, for the next run.
struct PaletteMouse {
    int x = 0, y = 0;
};
struct PaletteMice {
    PaletteMouse row, column;
};

// The message library: where a message goes, the ten lists (their lines
// are counted heap blocks, freed by the message reset) and the hint page.
struct MessageOutput {
    std::array<MessageList, kMessageListSlots> lists = Closed_Message_Lists();
    int enabled = 1;
    int outputMode = kMessageToHost;
    const void *consoleFallback = nullptr;
    int currentList = 0;
    int hintPageX = kHintPageStartX, hintPageY = kHintPageStartY;
    HintPageLineDrawer hintPageDrawer = nullptr;
    MessageSymbolCall symbolCall = Set_Message_Symbol;
};

// The finish question and the question box: where the user left each, and
// the finish dialog's choice.
struct QuestionDialogs {
    SheetCentre finish, question;
    int finishChoice = 1;
    int finishEnabled = 1;
    bool nextFinishWithoutChoice = false;
};

// The ring of enable cells handed to items, and the two constant cells.
struct ActivityCells {
    int cells[kActivityCells] = {};
    int index = -1;
    int never = 0, always = 1;
};

// What other layers plug into the toolkit; back to the defaults at a reset,
// as in a process that has not installed them yet.
struct ToolkitHooks {
    GradeRecordFunctions gradeRecords{};
    ForceToolProbe forceToolProbe = nullptr; // nullptr: look for the force tool's program
};

// Colours asked of the host on first use (-1: not yet asked).
struct PopupColours {
    int black = -1, background = -1, highlight = -1, track = -1, white = -1, red = -1;
};
struct TextBoxColours {
    int caret = -1, selection = -1, lengthGauge = -1, lineGauge = -1;
};
struct ViewItemColours {
    int grey = -1, black = -1, white = -1;
};
struct ColourCaches {
    PopupColours popup;
    TextBoxColours textBox;
    ViewItemColours viewItems;
};

struct ToolkitState {
    ViewAreaTable views;
    WidgetState widgets;
    HoverState hover;
    DialogStack dialogs;
    GradeWidgets grades;
    RemarksDialog remarks;
    TableMenus tables;
    FigureState figures;
    ImageButtons buttons;
    PaletteMice palettes;
    CanvasState canvas;
    IdleHooks idle;
    RemarksEditor remarksEditor;
    bool iconMenuBackgroundFill = false;
    int factorHeadCell = 1;
    MessageDisplays displays;
    ProgressBars progressBars;
    MessageOutput messages;
    QuestionDialogs questions;
    ActivityCells activity;
    ToolkitHooks hooks;
    ColourCaches colours;
    TextBoxState *editedTextBox = nullptr; // the text box being edited
};

extern ToolkitState state;

} // namespace toolkit

// The toolkit back at its start. What the record holds outside itself (view
// items, table editors, screen blocks, the host's idle function, heap
// copies, message lines) is given back first by the modules' own resets,
// then the record is reset whole.
void Reset_Toolkit_State();
