// A monkey on the main dialog: the program starts interactively with the
// recorder as its host, and the input is decoded into what a person does:
// clicks on the fields and buttons of the three sheets, of the nested sheets
// and of the tool bar, typed numbers (huge, not finite, letters) and texts,
// keys, sheet switches, list and menu choices, question answers and at the
// end the end question, answered either way. Each pass of the dialog (and
// each wait of a nested sheet that finds no event) takes the next few
// actions, so that a click can aim at what the page shows now.
//
// The input's first bytes choose how the session starts: the position in
// one of the corbel's configurations (system, execution, connection, load
// transfer, design method, fatigue check, bridge, reinforcement choice,
// online calculation), the screen's size, saving at the end, and now and
// then the toolkit's own dialogs instead of the program (toolkit_session.h).
//
// It fails on a crash, a sanitizer report, a session that does not end
// once the input is used up (the host stops a wait loop that takes no
// event), an exit status other than 0 or 1, and position files that no
// save wrote: an input file changed without saving, a saved one that does
// not read back, or a temporary file of a save left behind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "dialog/image_buttons.h"
#include "dialog/question_dialogs.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "dialog/widgets/register_dialog.h"
#include "foundation/components.h"
#include "foundation/forceimport.h"
#include "fuzz_support.h"
#include "host/events.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "kaldo_ec2/ec2_oliprops_dialog.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_start.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_page_editor.h"
#include "program_reset.h"
#include "toolkit_session.h"

namespace {

namespace fs = std::filesystem;
namespace host = kvo::host;

// A screen that keeps no pixels: the program's drawing calls all run (and
// the host's state behind them), but filling a screen of a million pixels
// per pass would take most of a session. Some sessions draw on the real
// raster all the same.
class BlindScreen final : public host::detail::PixelBackend {
  public:
    void Line(const host::detail::PxPen &, int, int, int, int, int) override {}
    void Frame_Rect(const host::detail::PxPen &, int, int, int, int) override {}
    void Fill_Rect(const host::detail::PxPen &, int, int, int, int) override {}
    void Fill_Polygon(const host::detail::PxPen &, int, const int *, const int *) override {}
    void Arc(const host::detail::PxPen &, int, int, int, int, int, int, int, int, int) override {}
    void Circle(const host::detail::PxPen &, int, int, int) override {}
    void Mask(const host::detail::PxPen &, int, int, int, int, const unsigned char *, int) override {}
    void Dot(const host::detail::PxPen &, int, int) override {}
    void Text(const host::detail::PxPen &, int, int, const char *, int, int) override {}
    void Box_Text(const host::detail::PxPen &, int, int, int, int, const char *, int, int) override {}
    void Bitmap(const host::detail::PxPen &, const char *, int, int, int, int, int, int, int, int, bool, int,
                int, int) override {}
    int Save_Block(int, int, int, int) override { return ++blocks_; }
    void Restore_Block(int) override {}
    void Drop_Block(int) override {}
    void Flush() override {}

  private:
    int blocks_ = 0;
};

// The input, read from the front as actions are needed.
struct Input {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0, at = 0;
    bool Empty() const { return at >= size; }
    int Byte() { return at < size ? data[at++] : 0; }
    int Pick(int n) { return n > 0 ? Byte() % n : 0; }
};

// The start of a session, from the input's first three bytes.
struct Start {
    bool save = false;   // the end question answered with saving
    bool small = false;  // the smallest screen the window gives
    bool raster = false; // drawn on the real screen raster
    bool toolkit = false;
    int configuration = 0; // the position's configuration bits (Configured_Position)
    int method = 0;
};

constexpr std::size_t kStartBytes = 3;

Start Start_Of(const std::uint8_t *data, std::size_t size) {
    const auto at = [&](std::size_t i) { return i < size ? data[i] : 0; };
    Start s;
    s.save = at(0) & 1;
    s.small = at(0) & 2;
    s.raster = (at(0) >> 2) % 8 == 1;
    s.configuration = at(1);
    s.method = at(2) % 6;
    s.toolkit = at(2) >= 224;
    return s;
}

struct Session {
    Input in;
    Start start;
    bool ended = false; // the end question was put into the script
    int fallbacks = 0;  // close requests queued after the input ran out
    void (*realBuild)(int, int, int) = nullptr;
};
Session session;

// At most this many actions per pass or wait. Only the input's first bytes
// make the script: every pass redraws its page, and a session of a hundred
// actions takes a second under the sanitizers. Short sessions from seeds
// that start in each configuration reach further than long ones.
constexpr int kActionsPerTurn = 6;
constexpr std::size_t kMaxScriptBytes = 80;
constexpr int kMaxFallbacks = 12;
constexpr int kMaxToolkitFallbacks = 400;

const double kTypedNumbers[] = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.004,
                                2.5,
                                12.0,
                                35.0,
                                99.99,
                                250.0,
                                1e4,
                                -1e4,
                                1e9,
                                1e39,
                                -1e39,
                                1e300,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
const char *const kTypedTexts[] = {"",
                                   "0",
                                   "12",
                                   "-3.5",
                                   "1e39",
                                   "nan",
                                   "inf",
                                   "-inf",
                                   "12abc",
                                   "abc",
                                   "1,5",
                                   " 7 ",
                                   "~",
                                   "Auflager ~ 20 cm",
                                   "%s%n%d",
                                   "\xAE\xAF",
                                   "\x81\x84\x94",
                                   "Lk 1",
                                   "1e-400",
                                   "99999999999999999999"};
const int kKeys[] = {KVO_KEY_RETURN,
                     KVO_KEY_ESCAPE,
                     KVO_KEY_TAB,
                     8,
                     KVO_KEY_DELETE,
                     KVO_KEY_LEFT,
                     KVO_KEY_RIGHT,
                     KVO_KEY_UP,
                     KVO_KEY_DOWN,
                     KVO_KEY_HOME,
                     KVO_KEY_END,
                     KVO_KEY_PAGE_UP,
                     KVO_KEY_PAGE_DOWN,
                     KVO_KEY_F1,
                     '0',
                     '5',
                     '.',
                     '-',
                     'e',
                     'a',
                     ' '};
const int kExitKeys[] = {0, KVO_KEY_RETURN, KVO_KEY_ESCAPE, KVO_KEY_TAB, KVO_KEY_UP, KVO_KEY_DOWN};

template <class T, std::size_t N> const T &Pick_From(Input &in, const T (&table)[N]) {
    return table[in.Pick(static_cast<int>(N))];
}

bool Clickable(const ViewItem &item) {
    switch (item.type) {
    case kItemCheckBox:
    case kItemRadio:
    case kItemChoiceText:
    case kItemNumberField:
    case kItemClickArea:
    case kItemTextField:
    case kItemChoiceList:
    case kItemPictureChoice:
    case kItemPictureButton:
    case kItemTextBox:
    case kItemDrawCallback: // the force tables' rows and the sketch
    case kItemPicture:
        return true;
    default:
        return false;
    }
}

// A point on an item of an open view area (the main page's, a nested
// sheet's or a dialog's) as the screen shows it now.
std::optional<std::pair<int, int>> Point_On_Page_Item(Input &in) {
    std::vector<int> areas;
    for (int i = 0; i < kViewAreaSlots; ++i)
        if (const ViewArea *a = Get_View_Area(i); a && a->first) areas.push_back(i);
    if (areas.empty()) return std::nullopt;
    // Most clicks go to the area opened last: the one on top.
    const int area = in.Byte() % 4 ? areas.back()
                                   : areas[static_cast<std::size_t>(in.Pick(static_cast<int>(areas.size())))];
    const ViewArea *a = Get_View_Area(area);
    std::vector<const ViewItem *> items;
    for (const ViewItem *item = a->first; item; item = item->next)
        if (Clickable(*item)) items.push_back(item);
    if (items.empty()) return std::nullopt;
    const ViewItem &item = *items[static_cast<std::size_t>(in.Pick(static_cast<int>(items.size())))];
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &sx, &sy);
    // Texts and fields stand on their baseline; boxes hold their corners,
    // and a point anywhere inside one is taken (a table's row and cell).
    const bool boxed = item.type == kItemClickArea || item.type == kItemPictureChoice ||
                       item.type == kItemPictureButton || item.type == kItemTextBox ||
                       item.type == kItemDrawCallback || item.type == kItemPicture;
    if (!boxed) return std::pair{ox + item.x0 - sx + 4, oy + item.y0 - sy - 4};
    const int w = std::max(1, item.x1 - item.x0), h = std::max(1, item.y1 - item.y0);
    const int fx = in.Byte(), fy = in.Byte();
    return std::pair{ox + item.x0 - sx + fx * w / 256, oy + item.y0 - sy + fy * h / 256};
}

void Click(int x, int y) {
    host::Script_Mouse_Move(x, y);
    host::Script_Click(x, y);
}

// A click on tool-bar button i (0-based) of the bar at the top right.
void Toolbar_Click(int i) {
    const int offsets[] = {-10, 45, 90, 135, 180, 225, 270};
    host::Script_Sheet_Press(kToolbarAreaId);
    Click(NPIXEL_X - 321 + offsets[i % 7] + 20, 3 + 6 + 18);
}

// Any point of one of the screen's parts: the tool bar, the register tabs,
// the content area, the middle where boxes and nested sheets open, anywhere.
std::pair<int, int> Point_In_Region(Input &in) {
    struct Box {
        int x0, y0, x1, y1;
    };
    const Box boxes[] = {{NPIXEL_X - 321, 3, NPIXEL_X - 6, 42},
                         {4, 6, 216, 56},
                         {9, 55, NPIXEL_X - 26, NPIXEL_Y - 26},
                         {NPIXEL_X / 2 - 300, NPIXEL_Y / 2 - 250, NPIXEL_X / 2 + 300, NPIXEL_Y / 2 + 250},
                         {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1}};
    const Box &b = Pick_From(in, boxes);
    const int fx = in.Byte() << 8 | in.Byte(), fy = in.Byte() << 8 | in.Byte();
    return {b.x0 + fx % (b.x1 - b.x0 + 1), b.y0 + fy % (b.y1 - b.y0 + 1)};
}

// A press on an element of the top sheet (a nested sheet's buttons and lists).
void Press_Top_Sheet_Item(Input &in) {
    const host::SheetRecord *sheet = host::Top_Sheet();
    if (!sheet || sheet->items.empty()) {
        host::Script_Sheet_Press(2);
        return;
    }
    const host::SheetItem &item =
        sheet->items[static_cast<std::size_t>(in.Pick(static_cast<int>(sheet->items.size())))];
    if (item.kind == host::SheetItemKind::StringList && !item.entries.empty())
        host::Script_Sheet_Choose(item.id, in.Pick(static_cast<int>(item.entries.size()) + 1));
    else if (item.kind == host::SheetItemKind::FloatField)
        host::Script_Sheet_Type_Float(item.id, Pick_From(in, kTypedNumbers));
    else if (item.kind == host::SheetItemKind::TextField)
        host::Script_Sheet_Type_Text(item.id, Pick_From(in, kTypedTexts));
    else
        host::Script_Sheet_Press(item.id);
}

// One action decoded from the input.
void Queue_Action(Input &in) {
    switch (in.Pick(14)) {
    case 0:
    case 1: // the most common act: a click on what the page offers
        if (const auto point = Point_On_Page_Item(in)) Click(point->first, point->second);
        break;
    case 2:
        host::Script_Short_Edit_Float(Pick_From(in, kTypedNumbers), Pick_From(in, kExitKeys));
        break;
    case 3:
        host::Script_Short_Edit_Text(Pick_From(in, kTypedTexts), Pick_From(in, kExitKeys));
        break;
    case 4: { // a register tab
        const int tab = in.Pick(3);
        if (in.Byte() & 1)
            host::Script_Sheet_Press(kRegisterIds[tab]);
        else
            Click(4 + 71 * tab + 30, 30);
        break;
    }
    case 5:
        Toolbar_Click(in.Pick(7));
        break;
    case 6: {
        const auto [x, y] = Point_In_Region(in);
        Click(x, y);
        break;
    }
    case 7:
        host::Script_Key(Pick_From(in, kKeys));
        break;
    case 8:
        host::Script_Answer(in.Byte() & 1);
        break;
    case 9: {
        std::vector<int> path = {in.Pick(12)};
        if (in.Byte() & 1) path.push_back(in.Pick(8));
        if (in.Byte() % 5 == 0) path.clear(); // cancelled
        host::Script_Menu(path);
        break;
    }
    case 10:
        Press_Top_Sheet_Item(in);
        break;
    case 11:
        host::Script_Wheel(in.Byte() & 1 ? 120 : -120);
        break;
    case 12: {
        const int pick = in.Pick(3);
        if (pick == 0)
            host::Script_File_Dialog(std::nullopt);
        else
            host::Script_File_Dialog(kvo::fuzz::RuntimeTree::Get().temp() +
                                     (pick == 1 ? "/forces.txt" : "/x"));
        break;
    }
    default: { // a drag
        const auto [x0, y0] = Point_In_Region(in);
        const auto [x1, y1] = Point_In_Region(in);
        host::Script_Mouse_Down(x0, y0);
        host::Script_Mouse_Move((x0 + x1) / 2, (y0 + y1) / 2);
        host::Script_Mouse_Move(x1, y1);
        host::Script_Mouse_Up(x1, y1);
        break;
    }
    }
}

// The end command and its question, answered as the input's first bit says.
void Queue_End() {
    session.ended = true;
    if (session.start.toolkit) {
        // Each open dialog cancelled, the innermost first.
        for (int i = 0; i < kDialogMaxLevels + 2; ++i) {
            host::Script_Sheet_Press(kDialogCancelId);
            host::Script_Answer(1);
        }
        return;
    }
    Toolbar_Click(6);
    const bool save = session.start.save;
    // The second choice ("beenden ohne zu speichern"), then OK.
    if (!save) Click(NPIXEL_X / 2 - 130 + 10 + 48, NPIXEL_Y / 2 - 77 + 40 + 53);
    host::Script_Sheet_Press(2);
    host::Script_Answer(save ? 1 : 0);
    host::Script_Answer(1);
}

void Queue_Turn() {
    const int n = 1 + session.in.Pick(kActionsPerTurn);
    for (int i = 0; i < n && !session.in.Empty(); ++i)
        Queue_Action(session.in);
}

// The next actions, until one of them is an event a wait can take (an
// answer alone, or a click on a page without items, gives none); once the
// input is used up, the end question and then the window's close, a
// bounded number of times.
void Queue_Next_Events() {
    while (host::Script_Sheet_Events_Left() == 0) {
        if (!session.in.Empty()) {
            Queue_Turn();
        } else if (!session.ended) {
            Queue_End();
        } else if (session.start.toolkit) {
            // A dialog ends by its cancel button (the annex editor by its
            // close button); every nested level takes one.
            if (session.fallbacks++ >= kMaxToolkitFallbacks) return;
            host::Script_Sheet_Press(kDialogCancelId);
            host::Script_Sheet_Press(kEditorCloseId);
            host::Script_Key(KVO_KEY_ESCAPE);
            host::Script_Answer(1);
        } else {
            if (session.fallbacks++ >= kMaxFallbacks) return;
            host::Script_Key(KVO_KEY_ESCAPE);
            host::Script_Close_Request();
            host::Script_Answer(1);
        }
    }
}

// Each pass of the main dialog builds its page: the next actions aim at it.
void Build_And_Act(int sheet, int x, int y) {
    session.realBuild(sheet, x, y);
    Queue_Next_Events();
}

// A wait found no event (a nested sheet, an editor, a box, the tool bar
// under a resting mouse) or took one of another kind.
void On_Script_Failure(const std::string &) { Queue_Next_Events(); }

// The host's idle function, called on every poll of a wait for the mouse or
// a key: a loop that polls (the tool bar's hover, a view area's) gets the
// next actions at once instead of after the host's many idle returns.
void On_Idle() {
    if (host::Script_Sheet_Events_Left() == 0) Queue_Next_Events();
}

std::string Position_Folder() { return kvo::fuzz::RuntimeTree::Get().work(); }

void Empty_Folder(const std::string &folder) {
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(folder, ec))
        fs::remove_all(entry.path(), ec);
}

void Reset_Dialog_Program() {
    kvo::fuzz::Quiet_Host();
    // The monkey reads no failure texts: the host keeps no last calls for them.
    host::Set_Recent_Host_Calls(false);
    host::Use_Fixed_Clock(0);
    kvo::fuzz::Reset_Program_State();
    Reset_Dialog_State();
    Reset_Model_Mirror();
    Reset_Force_Import();
    Reset_Component_Tools();
    Reset_Main_Dialog_Pages();
    Reset_Print_Control_Sheet();
    Reset_Corbel_Sketch_State();
}

std::string Read_All(const std::string &path) {
    std::string bytes;
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// The input file as a save writes it: it reads back whole.
bool Reads_Back(const std::string &path) {
    std::FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    PositionModel model{};
    const int result = Read_Position_File(f, &model, 0);
    std::fclose(f);
    Free_Position_Model(&model);
    return result == 0;
}

// The sample position in a configuration: bits 0 to 7 of configuration set
// the support corbel, the beam corbel, the connection at a column, the
// indirect load, the fatigue check (with two fatigue rows), the bridge
// norm, the reinforcement choice and online calculation.
std::string Configured_Position(const std::string &sample, int configuration, int method) {
    std::string text = sample;
    std::FILE *in = fmemopen(const_cast<char *>(sample.data()), sample.size(), "r");
    PositionModel model{};
    if (in && Read_Position_File(in, &model, 0) == 0) {
        const auto bit = [&](int b) { return (configuration >> b) & 1; };
        model.corbelSystem = bit(0) ? kSystemSupportCorbel : kSystemLoadCorbel;
        model.corbelExecution = bit(1) ? kExecutionBeam : kExecutionSingle;
        model.corbelConnection = bit(2) ? kConnectionAtColumn : kConnectionAtBeam;
        model.loadTransfer = bit(3) ? kTransferIndirect : kTransferDirect;
        model.designMethod = method;
        model.fatigueCheck = bit(4);
        if (bit(4)) {
            Alloc_Load_List(&model, 2, kFatigueLoadList);
            for (int i = 0; i < 2; ++i) {
                std::snprintf(model.fatigueLoads[i].name, sizeof model.fatigueLoads[i].name, "Ermuedung %d",
                              i + 1);
                model.fatigueLoads[i].verticalForce = 150000.0 + 50000.0 * i;
                model.fatigueLoads[i].horizontalForce = 15000.0 * i;
            }
            if (model.fatigueStressDifference <= 0) model.fatigueStressDifference = 70;
        }
        model.normCode = bit(5) ? 21 : 4;
        model.reinforcementChoiceOn = bit(6);
        model.onlineCalculation = bit(7);
        char *bytes = nullptr;
        std::size_t length = 0;
        std::FILE *out = open_memstream(&bytes, &length);
        if (out && Write_Position_File(out, &model) == 0) {
            std::fflush(out);
            const std::size_t annex = sample.find("ACTIV_NADNAME");
            text = std::string(bytes, length) + "\n\n" +
                   (annex == std::string::npos ? "" : sample.substr(annex));
        }
        if (out) std::fclose(out);
        std::free(bytes);
    }
    if (in) std::fclose(in);
    Free_Position_Model(&model);
    return text;
}

// Every configuration made at the first session: a cache that grew during
// the run would hold more memory after each session that adds to it, and
// libFuzzer runs every such session again for its leak check.
constexpr int kConfigurations = 256, kMethods = 6;
const std::string &Configured_Sample(const std::string &sample, int configuration, int method) {
    static std::vector<std::string> made;
    if (made.empty()) {
        made.resize(kConfigurations * kMethods);
        for (int c = 0; c < kConfigurations; ++c)
            for (int m = 0; m < kMethods; ++m)
                made[static_cast<std::size_t>(c * kMethods + m)] = Configured_Position(sample, c, m);
    }
    return made[static_cast<std::size_t>(configuration * kMethods + method)];
}

int Pick_From_Session(int n) { return session.in.Pick(n); }
bool Input_Left() { return !session.in.Empty(); }

[[noreturn]] void Fail(const std::string &why) {
    // Straight to the descriptor: stderr may be the console counter now.
    dprintf(2, "main dialog monkey: %s\n", why.c_str());
    __builtin_trap();
}

} // namespace

// A session makes tens of thousands of small allocations, and recording a
// 30-frame stack for each took a fifth of its time. Ten frames still name the
// allocating function and its callers in a report; every check stays on.
// ASAN_OPTIONS given to the run set their own values over these.
extern "C" const char *__asan_default_options() { return "malloc_context_size=10"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    // The recorder serves the window's calls; the start only asks whether a display is there.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    (void)tree;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    const std::string folder = Position_Folder();
    Empty_Folder(folder);
    Empty_Folder(tree.temp());
    static const std::string sample = Read_All(std::string(KVO_SOURCE_DIR) + "/examples/KONS0001_01.INP");
    static const std::string header = Read_All(std::string(KVO_SOURCE_DIR) + "/examples/KONS_01.TXT");
    const Start start = Start_Of(data, size);
    const std::string input = folder + "/KONS0001_01.INP";
    Reset_Dialog_Program();
    const std::string &position = Configured_Sample(sample, start.configuration, start.method);
    kvo::fuzz::Write_Bytes(input, position);
    kvo::fuzz::Write_Bytes(folder + "/KONS_01.TXT", header);

    // The host screen of a large desktop, or the smallest the window gives
    // (a laptop): the pages lay out for either.
    NPIXEL_X = start.small ? 800 : 1280;
    NPIXEL_Y = start.small ? 600 : 1024;
    Reset_Dialog_Program();
    static BlindScreen blind;
    host::detail::Set_Pixel_Backend(start.raster ? nullptr : &blind);
    session = Session{};
    session.start = start;
    session.in = Input{data, std::min(size, kMaxScriptBytes), std::min(size, kStartBytes)};
    const kvo::fuzz::CountedConsole console;
    if (start.toolkit) {
        host::Set_Script_Failure_Handler(On_Script_Failure);
        host::Script_Begin();
        KVOSetIdleFct(On_Idle);
        kvo::fuzz::Run_Toolkit_Session(Queue_Next_Events, Pick_From_Session, Input_Left);
        KVOSetIdleFct(nullptr);
        host::Script_End();
        host::Set_Script_Failure_Handler(nullptr);
        Reset_Dialog_Program();
        host::detail::Set_Pixel_Backend(nullptr);
        return 0;
    }
    corbelReportWriter = Run_Corbel_Report;
    interactiveRunner = Run_Interactive_Session;
    mainDialogRunner = Run_Main_Dialog;
    Install_Main_Dialog_Pages();
    session.realBuild = mainDialogPages.buildPage;
    mainDialogPages.buildPage = Build_And_Act;
    host::Set_Script_Failure_Handler(On_Script_Failure);
    host::Script_Begin();
    KVOSetIdleFct(On_Idle);

    std::vector<std::string> args = {"kald_127", folder + "/KONS0001", "0", "1", "1"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    const int status = Run_Corbel_Program(static_cast<int>(argv.size()), argv.data());

    KVOSetIdleFct(nullptr);
    host::Script_End();
    host::Set_Script_Failure_Handler(nullptr);
    if (status != 0 && status != 1) Fail("exit status " + std::to_string(status));

    // What the position folder holds must be what a save (or none) left.
    const std::set<std::string> known = {"KONS0001_01.INP",    "KONS_01.TXT",     "KONS0001_01.OLI",
                                         "KONS00010001.SPF",   "KONS0001_01.LCK", "KONS0001_01.EXP",
                                         "KONS0001_01_TMP.EXP"};
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (known.count(name)) continue;
        // A save's temporary file is its target's name and a dot with six characters.
        for (const std::string &k : known)
            if (name.size() == k.size() + 7 && name.compare(0, k.size() + 1, k + ".") == 0)
                Fail("a save left its temporary file " + name);
    }
    const std::string after = Read_All(input);
    if (status == 0 && after != position) Fail("the input file changed although nothing was saved");
    if (status == 1 && !Reads_Back(input)) Fail("the saved input file does not read back");

    mainDialogPages = {};
    Reset_Dialog_Program();
    host::detail::Set_Pixel_Backend(nullptr);
    return 0;
}
