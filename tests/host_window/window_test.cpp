// The two backends behind one host API: the same user actions, scripted for
// the recorder and sent as Qt input to the window (offscreen platform), give
// the same answers and the same pixels, and the window's screen grab shows
// what the framebuffer holds.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/env.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "host/window/window.h"
#include "host/window/window_qt.h"
#include "support/support.h"
#include "support/window/qt_application.h"

// Font caches that fontconfig keeps for the life of the process (Qt's
// dialogs load them) are not the host's memory.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace kvo::host;

enum class Backend { Recorder, Window };
// The result doubles as the last part of the parameterised test names, so it may hold nothing but
// letters, digits and underscores, which is what gtest accepts there.
const char *Name(Backend b) { return b == Backend::Recorder ? "recorder" : "window"; }

// A person's actions, as script events for the recorder or as Qt input for the window.
struct Driver {
    explicit Driver(Backend b) : backend(b) {}
    Backend backend;
    // Filled by the handler that Begin installs. The cases expect it to be empty after the run, so
    // a scripted action the host could not carry out fails the test instead of passing unnoticed.
    std::vector<std::string> failures;

    void Begin() {
        Reset_Host();
        Set_Message_Echo(false);
        // The handler holds this Driver's address. The Driver must therefore stay where it is
        // until End takes the handler away again.
        Set_Script_Failure_Handler([this](const std::string &what) { failures.push_back(what); });
        if (backend == Backend::Recorder) {
            Script_Begin();
        } else {
            // Qt needs its application object before the first widget is made, so this has to come
            // before Open_Window.
            kvo::test::Test_Application();
            window::Open_Window();
        }
    }
    // Counterpart of Begin for both backends. The failure handler goes last, so a failure reported
    // while the window closes or the script ends still finds a living Driver behind it.
    void End() {
        if (backend == Backend::Window) window::Close_Window();
        Script_End();
        Set_Script_Failure_Handler(nullptr);
    }
    // The widget is asked for anew at each use instead of being kept. The delayed actions below
    // rely on that: their timers look it up when they fire, not when they are set.
    QWidget *W() { return window::Window_Widget(); }
    void Click(int x, int y) {
        // Returning the void call of the script function ends the method here for the recorder.
        // The same form separates the two backends in the methods that follow.
        if (backend == Backend::Recorder) return Script_Click(x, y);
        // QTest delivers press and release at once, before the case's run has entered a host loop.
        // The window has to keep them until the host asks for input, just as the recorder keeps
        // its script.
        QTest::mouseClick(W(), Qt::LeftButton, {}, QPoint(x, y));
    }
    void Move(int x, int y) {
        if (backend == Backend::Recorder) return Script_Mouse_Move(x, y);
        // Built by hand as a move with no button held. sendEvent returns only after the widget has
        // handled the event, so a local object is enough.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), W()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(W(), &move);
    }
    // The wheel turned by notches at (x, y), positive away from the hand; the
    // window gets each notch in thirds, as a fine wheel or a touchpad sends it
    // (with the pixels a touchpad adds), so only whole notches may count.
    void Wheel(int x, int y, int notches) {
        // The recorder gets the turn without a position. A case therefore has to Move to the place
        // first, so that both backends have the mouse over the same spot when the wheel turns.
        if (backend == Backend::Recorder) return Script_Wheel(notches);
        // Qt counts 120 units to a notch, so three parts of 40 make one. Two notches towards the
        // hand go out as 6 events of -40, together -240, each with a pixel delta of -10. A window
        // that counted events would scroll three times too far, and one that rounded each part
        // down would not scroll at all.
        const int part = notches > 0 ? 40 : -40;
        for (int i = 0; i < 3 * std::abs(notches); ++i) {
            QWheelEvent wheel(QPointF(x, y), W()->mapToGlobal(QPointF(x, y)), QPoint(0, part / 4),
                              QPoint(0, part), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(W(), &wheel);
        }
    }
    // Takes host key codes. For the window, a code without its own case goes out as a plain
    // character, so a special key such as End or Home needs either a new case here or a call of
    // Chord, which names the Qt key.
    void Key(int key) {
        if (backend == Backend::Recorder) return Script_Key(key);
        switch (key) {
        case KVO_KEY_ESCAPE:
            return QTest::keyClick(W(), Qt::Key_Escape);
        case KVO_KEY_RETURN:
            return QTest::keyClick(W(), Qt::Key_Return);
        // 9 and 8 are the ASCII codes of Tab and Backspace.
        case 9:
            return QTest::keyClick(W(), Qt::Key_Tab);
        case 8:
            return QTest::keyClick(W(), Qt::Key_Backspace);
        case KVO_KEY_F1:
            return QTest::keyClick(W(), Qt::Key_F1);
        case KVO_KEY_UP:
            return QTest::keyClick(W(), Qt::Key_Up);
        default:
            return QTest::keyClick(W(), static_cast<char>(key));
        }
    }
    // A key with modifiers: the host's code and shift state for the
    // recorder, the Qt key and modifiers for the window.
    void Chord(int hostKey, int mask, Qt::Key qtKey, Qt::KeyboardModifiers mods) {
        // For letters with Ctrl the host code is the letter's place in the alphabet: A is 1, C is
        // 3, V is 22. The callers below pass mask 4 with Ctrl and 3 with Shift. Both descriptions
        // must name the same key, as nothing here checks one against the other.
        if (backend == Backend::Recorder) return Script_Key(hostKey, mask);
        QTest::keyClick(W(), qtKey, mods);
    }
    // Sends the text byte by byte. The cast to unsigned char keeps a byte above 127 from reaching
    // Key as a negative code.
    void Type(const std::string &text) {
        for (char c : text)
            Key(static_cast<unsigned char>(c));
    }
    // The left button held down at (x, y) for ms, then let go (the
    // recorder's fixed clock ticks through the hold).
    void Hold(int x, int y, int ms) {
        if (backend == Backend::Recorder) {
            Script_Mouse_Down(x, y);
            Script_Timer_Tick(ms);
            return Script_Mouse_Up(x, y);
        }
        QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(x, y));
        // The timer can fire only while a Qt event loop runs, which is inside the case's run. The
        // button is thus still down when the sheet starts waiting, and the sheet's own loop sees
        // the time pass.
        QTimer::singleShot(ms, [this, x, y] { QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(x, y)); });
    }
    // Time passes (in ticks of 100 ms on the recorder), then the button is clicked.
    void Click_After(int ms, int x, int y) {
        if (backend == Backend::Recorder) {
            // A started tick counts in full: 350 ms gives the ticks at 0, 100, 200 and 300, so the
            // fixed clock moves on by 400 ms.
            for (int t = 0; t < ms; t += 100)
                Script_Timer_Tick(100);
            return Script_Click(x, y);
        }
        // Set before the run and fired from its event loop, so the sheet has waited about ms when
        // the click arrives.
        QTimer::singleShot(ms, [this, x, y] { QTest::mouseClick(W(), Qt::LeftButton, {}, QPoint(x, y)); });
    }
    // The person makes the window smaller (the recorder has none).
    void Resize(int w, int h) {
        if (backend == Backend::Recorder) return;
        // It is the outer frame that shrinks, not the widget W() that takes the input. Handling
        // the pending events lets layout and scroll bars settle before the next action.
        window::Window_Frame()->resize(w, h);
        QCoreApplication::processEvents();
    }
    void Close() {
        if (backend == Backend::Recorder) return Script_Close_Request();
        W()->close();
    }
    void Answer(bool yes) {
        if (backend == Backend::Recorder) return Script_Answer(yes ? 1 : 0);
        // The question box does not exist yet, because the case's run creates it later. The zero
        // timer fires at the first turn of an event loop, which has to be the box's own; if no box
        // is visible then, nothing is pressed and there is no second try. Acknowledge is the
        // variant that waits.
        QTimer::singleShot(0, [yes] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
    }
    // Closes the information box that the next call shows (the recorder takes none).
    void Acknowledge() {
        if (backend == Backend::Recorder) return;
        // The box may come up some time after the loop has started, as when a queued click must
        // first open the help. The search therefore repeats until it finds one.
        QTimer::singleShot(0, [] { Press_Ok_When_Shown(0); });
    }
    // Presses OK on the first visible message box that has such a button and then stops, so one
    // call closes one box. Without a box it looks again every 10 ms and gives up after 200 waits,
    // about two seconds. It uses no Driver, so a search still pending after a case cannot touch a
    // dead one.
    static void Press_Ok_When_Shown(int tries) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                if (QAbstractButton *ok = box->button(QMessageBox::Ok)) return ok->click();
        if (tries < 200) QTimer::singleShot(10, [tries] { Press_Ok_When_Shown(tries + 1); });
    }
    // Chooses the entries of a pop-up menu along the path (the window by keys).
    void Menu(std::vector<int> path) {
        // The path holds zero-based entry numbers from the top menu down: {1, 1} is the second
        // entry of the sub-menu behind the second entry.
        if (backend == Backend::Recorder) return Script_Menu(path);
        QTimer::singleShot(0, [path] { Menu_Step(path, 0); });
    }
    // Handles one menu level and leaves the next to a timer. For the path {1, 1}, depth 0 counts
    // from -1 and sends Down twice to reach entry 1, then Right opens the sub-menu. Depth 1 starts
    // on entry 0, sends Down once and chooses with Return. Taking -1 for the sub-menu too would
    // land one entry too low.
    static void Menu_Step(const std::vector<int> &path, std::size_t depth) {
        QWidget *menu = QApplication::activePopupWidget();
        // No pop-up is open yet, so the same level is tried again in 10 ms. The lambda copies the
        // path because the reference belongs to the timer call that is just ending.
        if (!menu) return QTimer::singleShot(10, [path, depth] { Menu_Step(path, depth); });
        // A menu opens with nothing chosen, a sub-menu with its first entry.
        for (int i = depth == 0 ? -1 : 0; i < path[depth]; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (depth + 1 == path.size()) return QTest::keyClick(menu, Qt::Key_Return);
        QTest::keyClick(menu, Qt::Key_Right);
        // The pause lets the sub-menu open. The next step then asks for the active pop-up anew and
        // finds the sub-menu instead of its parent.
        QTimer::singleShot(10, [path, depth] { Menu_Step(path, depth + 1); });
    }
    // An empty optional means that the person cancels. The name is copied into the timer's lambda,
    // since the dialog opens only in the case's run, after this method has returned.
    void File(std::optional<std::string> name) {
        if (backend == Backend::Recorder) return Script_File_Dialog(name);
        QTimer::singleShot(0, [name] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) {
                    if (!name) return dialog->reject();
                    dialog->selectFile(QString::fromStdString(*name));
                    QMetaObject::invokeMethod(dialog, "accept"); // a slot, protected in C++
                }
        });
    }
};

// The sheet most cases run on.
struct TestSheet {
    int reg = 0, area = 0;
    // Define hands the addresses of text, value and grade to the sheet, which writes the edited
    // values straight into them. The object must not move or go away while its sheet is in use.
    char text[16] = "old";
    double value = 1.0;
    int grade = 0;
    // Works only from the rectangle it is given, so the picture moves along with the origin the
    // sheet passes in when the area is scrolled. It is static because the sheet takes a plain
    // function.
    static void Draw(int, int, int x0, int y0, int x1, int y1, std::intptr_t) {
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(x0, y0, x1, y1);
        pxFgc(Nearest_RGB_Color(204, 0, 0));
        pxLine(x0 + 5, y0 + 5, x1 - 20, y1 - 5);
        pxFgc(Nearest_RGB_Color(0, 102, 204));
        const int xs[3] = {x0 + 20, x0 + 80, x0 + 50}, ys[3] = {y1 - 10, y1 - 10, y0 + 20};
        pxFill(3, xs, ys);
        pxFgc(BLACK_CI);
        pxCrcl((x0 + x1) / 2, (y0 + y1) / 2, 30);
        pxText(x0 + 100, y0 + 30, "M = 12.5 kNm", 12);
        // The length counts code page 850 bytes, one for each character. The same text in UTF-8
        // would take 20 bytes, because the two umlaut-like letters need two each.
        pxText(x0 + 100, y0 + 50, "Bügel Ø 10 / 15 cm"_cp, 18);
    }
    // The ids given here are the answers the cases expect from Edit_Prop_Sheet: 1 cancels, 2 is
    // OK, 3 the captioned button, 1001 and 1002 the register members, 20 the escape area, and 30
    // to 32 the text, number and list fields. The cases click at fixed screen points, such as
    // (560, 470) for OK, so moving an item here means changing them too.
    void Define() {
        Define_Prop_Sheet(100, 100, 600, 500, 1, 1, "Konsole", 1, 1);
        Add_Single_Button_to_PS(120, 460, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(540, 460, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        Add_Single_Button_to_PS(300, 460, 1, 3, "Rechnen", nullptr, 0);
        Add_Help_to_PS(420, 460, 1, 0, 0, "konsole_geometrie");
        reg = Add_Register_to_PS(110, 130, 590, 450, 24);
        Add_Member_to_Register(reg, 110, 200, 1, 1001);
        Add_Member_to_Register(reg, 201, 290, 1, 1002);
        Set_Selected_Register_Member(reg, 1);
        // Covers the same rectangle as the scrollable area below. With the move event switched on,
        // merely entering it ends Edit_Prop_Sheet with 20, so the wheel cases have to take that
        // answer first and call the sheet again.
        const int escape = Add_Escape_Area_to_PS(120, 170, 580, 330, 1, 20);
        Set_Escape_Area_to_MouseMoveEvent(escape, 1);
        area = Add_Scrollable_Area_to_PS(120, 170, 580, 330, 1, 0, 10, 10, Draw, 0, 0);
        Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
        // The area is 460 wide and 160 high. Content of 460 by 600 fits across and overflows
        // downwards, which leaves 600 - 160 = 440 px to scroll.
        Resize_Origin_of_Scrollable_Area_PS(area, 460, 600);
        Add_Text_to_PS(130, 350, 10, text, 15, 1, 30);
        Add_Float_to_PS(300, 350, 8, "%.2f", &value, 1, 31);
        const int list = Add_Stringlist_to_PS(130, 390, 8, 3, &grade, 1, 32);
        const char *grades[] = {"C20/25", "C25/30", "C30/37", "C35/45"};
        for (int i = 0; i < 4; ++i)
            Fill_Stringlist_of_PS(list, i, grades[i], BLACK_CI);
        Activate_Prop_Sheet();
    }
};

// One conformance case. The act queues or schedules the input, then run calls the host and gives
// one number to compare with answer, and check looks at side effects while sheet and window are
// still up. Since the table uses designated initialisers, the entries must keep the order of these
// members; check may be left out.
struct Case {
    const char *name;
    std::function<void(Driver &)> act;
    std::function<int()> run;
    int answer;
    std::function<void()> check = [] {};
};

// The backends are not compared with each other directly. Both run the same table, and agreeing
// with the same fixed answers is what makes them equal.
class Conformance : public ::testing::TestWithParam<Backend> {};

// Pixels of one colour in a rectangle of the host screen.
int Pixels_Of(std::uint32_t rgb, int x0, int y0, int x1, int y1) {
    int n = 0;
    // The top byte is masked off, so only red, green and blue decide.
    for (std::uint32_t p : Screen_Rectangle_Pixels(x0, y0, x1, y1))
        n += (p & 0x00ffffffu) == rgb;
    return n;
}
// Number of selection-coloured pixels seen while the number editor was open, or -1 if nobody has
// looked. It is written from a timer and read in the case's check.
int selectionSeen = -1;
std::string Screenshot_Path(const char *name);

// Counters for the functions the sheet calls while it waits. They live outside the test so that
// lambdas without captures can reach them.
int sometimes = 0, always = 0;

// The test sheet's scrollable area and its vertical scroll position.
int Area_Scroll_Y() {
    for (const SheetItem &item : Top_Sheet()->items)
        if (item.kind == SheetItemKind::ScrollableArea) return item.scrollY;
    // No scroll position is negative in these cases, so -1 shows up as a missing area in a failed
    // comparison.
    return -1;
}

// The handle of the test sheet's number field and its step keys on the screen.
int Number_Field() { return Find_Sheet_Item(*Top_Sheet(), 31, SheetItemKind::FloatField)->handle; }
// Works out a step key from the field's box: a strip 11 px wide starting one pixel to the right,
// split at half height. For a field from y 350 to 370 the middle is 360, so the upper key spans
// 350 to 360 and the lower one 361 to 370, without overlap.
SheetItemBox Step_Key(int direction) {
    const SheetItemBox field =
        Sheet_Item_Box(*Top_Sheet(), *Find_Sheet_Item(*Top_Sheet(), 31, SheetItemKind::FloatField));
    const int middle = (field.y0 + field.y1) / 2;
    return direction > 0 ? SheetItemBox{field.x1 + 1, field.y0, field.x1 + 11, middle}
                         : SheetItemBox{field.x1 + 1, middle + 1, field.x1 + 11, field.y1};
}

TEST_P(Conformance, TheSameActionsGiveTheSameAnswers) {
    // Static, as are the buffers below, so that the lambdas in the table can use them without a
    // capture and their addresses stay the same from case to case.
    static TestSheet sheet;
    static double edited = 0;
    static char editedText[16];
    static char fileName[256];
    const std::string newFile = (std::filesystem::temp_directory_path() / "kvo_host_window_new.kvo").string();
    // A file left by an earlier run would change what the dialog meets; the case is about a name
    // that does not exist yet.
    std::filesystem::remove(newFile);
    const std::vector<Case> cases = {
        {.name = "click on the OK button",
         .act = [](Driver &d) { d.Click(560, 470); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 2},
        {.name = "click on a captioned button",
         .act = [](Driver &d) { d.Click(310, 475); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 3},
        {.name = "click on the second register member",
         .act = [](Driver &d) { d.Click(250, 140); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 1002,
         .check = [] { EXPECT_EQ(Top_Sheet()->items[sheet.reg].selectedMember, 0); }},
        {.name = "a quick click in an escape area answers it with the button still down",
         .act = [](Driver &d) { d.Click(300, 200); },
         .run =
             [] {
                 // The result packs three observations: 20 * 10 for the answer, 1 * 2 for the
                 // button still down on return, and 0 for the button up after the next mouse
                 // event. 200 would mean that the press was already gone, 203 that the release
                 // never arrived.
                 const int answer = Edit_Prop_Sheet();
                 // The caller sees the press; the release is still to come.
                 const int down = M_LEFT;
                 Get_Mouse_Event();
                 return answer * 10 + down * 2 + M_LEFT;
             },
         .answer = 202},
        {.name = "a window smaller than the host screen scrolls to every pixel",
         .act =
             [](Driver &d) {
                 d.Resize(1000, 700);
                 d.Click(560, 470); // the OK button, below and right of what fits
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 2,
         .check =
             [] {
                 // Without a frame this is the recorder, which has no scroll bars to check.
                 if (!window::Window_Frame()) return;
                 // The scroll bars reach the host screen's last row and column.
                 const QSize range = window::Window_Scroll_Range();
                 const QWidget *viewport =
                     window::Window_Frame()->findChild<QWidget *>("qt_scrollarea_viewport");
                 // Inside a lambda a failed ASSERT leaves only the lambda. The loop over the cases
                 // still reaches End and cleans up.
                 ASSERT_NE(viewport, nullptr);
                 // What the bars can move is the host screen less the visible part: with 1280
                 // columns and 985 of them visible, the range is 295. The two checks below make
                 // sure the window really was too small, as otherwise a range of zero could pass.
                 EXPECT_EQ(range, QSize(NPIXEL_X - viewport->width(), NPIXEL_Y - viewport->height()));
                 EXPECT_GT(range.width(), 0);
                 EXPECT_GT(range.height(), 0);
             }},
        {.name = "letters typed into the number editor are refused",
         .act =
             [](Driver &d) {
                 d.Type("abc");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Short_Edit_Float(200, 200, "%.1f", &edited); },
         .answer = KVO_KEY_RETURN,
         .check =
             [] {
                 EXPECT_DOUBLE_EQ(edited, 0.0);
                 // Has to stop here on null, because the next line builds a std::string from the
                 // pointer.
                 ASSERT_NE(Short_Edit_Float_Refused_Text(), nullptr);
                 EXPECT_NE(std::string(Short_Edit_Float_Refused_Text()).find("abc"), std::string::npos);
             }},
        {.name = "the mouse moves into an escape area",
         .act = [](Driver &d) { d.Move(300, 200); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 20},
        {.name = "the wheel scrolls the area under the mouse a line step a notch, also a turn the "
                 "program's own wait took",
         .act =
             [](Driver &d) {
                 d.Move(300, 250);
                 d.Wheel(300, 250, -2); // taken by the wait below
                 d.Wheel(300, 250, -1);
                 d.Wheel(300, 250, 1);
                 d.Move(140, 360); // over the text field: no area to scroll
                 // These four notches must be dropped. If they counted, the area would end at 60
                 // instead of 20.
                 d.Wheel(140, 360, -4);
                 d.Click(560, 470);
             },
         .run =
             [] {
                 // The first move enters the escape area and ends this call with 20; the rest of
                 // the input waits for the second call. Another answer comes back negated, so the
                 // failure message shows what was returned.
                 const int entered = Edit_Prop_Sheet();
                 // The program's own wait picks up the first turn of two notches here. The sheet
                 // called next must still apply it.
                 GetKVOMessage(KVO_MSG_WHEEL | KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN, nullptr);
                 return entered == 20 ? Edit_Prop_Sheet() : -entered;
             },
         .answer = 2,
         .check =
             [] {
                 EXPECT_EQ(Area_Scroll_Y(), 20); // 10 px a notch: down 2 and 1, up 1
                 EXPECT_EQ(M_SCROLL, 0) << "the turns are used up";
             }},
        {.name = "a turn beside the area, left by a wait that had no use for it, does not scroll the area "
                 "the mouse moves into",
         .act =
             [](Driver &d) {
                 d.Move(140, 360);
                 d.Wheel(140, 360, -3);
                 d.Move(300, 250);
                 d.Click(560, 470);
             },
         .run =
             [] {
                 GetKVOMessage(KVO_MSG_MOVE, nullptr);
                 GetKVOMessage(KVO_MSG_MOVE, nullptr); // takes the turn on its way
                 // The second wait has already used up the move into the area. No entry is left to
                 // answer 20, so this one call runs through to OK.
                 return Edit_Prop_Sheet();
             },
         .answer = 2,
         .check =
             [] {
                 EXPECT_EQ(Area_Scroll_Y(), 0);
                 EXPECT_EQ(M_SCROLL, 0);
             }},
        {.name = "the wheel stops at the content's end and turns back from there",
         .act =
             [](Driver &d) {
                 d.Move(300, 250);
                 // Sixty notches ask for 600 px, but the content ends at 440. If the surplus were
                 // remembered, the notch back would give 590, or still 440 on the screen, instead
                 // of 430.
                 d.Wheel(300, 250, -60);
                 d.Wheel(300, 250, 1);
                 d.Click(560, 470);
             },
         .run =
             [] {
                 const int entered = Edit_Prop_Sheet();
                 return entered == 20 ? Edit_Prop_Sheet() : -entered;
             },
         // 600 px of content in a window 160 high: 440 at the end, one notch back.
         .answer = 2,
         .check = [] { EXPECT_EQ(Area_Scroll_Y(), 430); }},
        {.name = "Escape on the sheet cancels",
         .act = [](Driver &d) { d.Key(KVO_KEY_ESCAPE); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 1},
        {.name = "Escape left pending by the program's own wait cancels the sheet when its loop starts",
         .act =
             [](Driver &d) {
                 d.Key(KVO_KEY_ESCAPE);
                 d.Click(560, 470); // OK, which a lost Escape would leave to answer
             },
         .run =
             [] {
                 int record[KVO_MESSAGE_WORDS];
                 InitKVOMessage(record);
                 GetKVOMessage(KVO_MSG_KEY, record);
                 return Edit_Prop_Sheet();
             },
         .answer = 1},
        {.name = "F1 opens the sheet's help, Escape then cancels",
         .act =
             [](Driver &d) {
                 d.Key(KVO_KEY_F1);
                 d.Acknowledge(); // the help says its texts are not installed
                 // Queued before the help box even opens. It must reach the sheet after the box is
                 // closed and not be spent on the box.
                 d.Key(KVO_KEY_ESCAPE);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 1,
         .check = [] { EXPECT_EQ(Host_Log().helpTopics, std::vector<std::string>{"konsole_geometrie"}); }},
        {.name = "the help button opens the help",
         .act =
             [](Driver &d) {
                 d.Click(425, 470);
                 d.Acknowledge();
                 d.Click(560, 470);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 2,
         .check = [] { EXPECT_EQ(Host_Log().helpTopics, std::vector<std::string>{"konsole_geometrie"}); }},
        {.name = "the close button, accepted",
         .act = [](Driver &d) { d.Close(); },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 1,
         .check = [] { EXPECT_EQ(Host_Log().closeRequests, 1); }},
        {.name = "typing into the text field",
         .act =
             [](Driver &d) {
                 d.Click(140, 360);
                 // The field starts with "old" and ends up as "Lager", so entering it must select
                 // the old text for the first letter to replace.
                 d.Type("Lager");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 30,
         .check = [] { EXPECT_STREQ(sheet.text, "Lager"); }},
        {.name = "a list opens under its field and takes the entry clicked",
         .act =
             [](Driver &d) {
                 d.Click(150, 399);
                 // Adds up to 444: the list begins at y 408, then come 1 px of frame, two rows of
                 // 14 px, and 7 px to the middle of the third row. The stored grade is the
                 // zero-based row, hence 2.
                 d.Click(150, 408 + 1 + 2 * 14 + 7); // the third row
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 32,
         .check = [] { EXPECT_EQ(sheet.grade, 2); }},
        {.name = "typing a decimal comma into the number field",
         .act =
             [](Driver &d) {
                 d.Click(310, 360);
                 d.Type("2,75");
                 d.Key(KVO_KEY_TAB);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 31,
         .check =
             [] {
                 EXPECT_DOUBLE_EQ(sheet.value, 2.75);
                 EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9);
             }},
        {.name = "the number editor shows at once and a move of the pointer leaves it open",
         .act =
             [](Driver &d) {
                 selectionSeen = -1;
                 d.Move(205, 205);
                 if (d.backend == Backend::Window) {
                     // Looked at while the editor waits, before any key.
                     QTimer::singleShot(100, [&d] {
                         selectionSeen = Pixels_Of(0x99ccffu, 201, 201, 280, 219);
                         // A person looks at the open editor once: frame, selection, caret.
                         window::Grab_Window_Png(Screenshot_Path("number_editor_open.png"));
                         d.Type("7");
                         d.Key(KVO_KEY_RETURN);
                     });
                     // The timer types the keys. Queuing them here as well would close the editor
                     // before anyone had looked at it.
                     return;
                 }
                 d.Type("7");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Short_Edit_Float(200, 200, "%.1f", &edited); },
         .answer = KVO_KEY_RETURN,
         .check =
             [] {
                 EXPECT_DOUBLE_EQ(edited, 7.0);
                 if (window::Window_Open()) {
                     EXPECT_GT(selectionSeen, 0) << "the value shown selected";
                 }
             }},
        {.name = "the text editor shows at once and a move of the pointer leaves it open",
         .act =
             [](Driver &d) {
                 d.Move(205, 205);
                 d.Type("Kragen");
                 d.Key(KVO_KEY_TAB);
             },
         .run = [] { return Short_Edit_Text(200, 200, editedText, 10, 0); },
         .answer = 9,
         .check = [] { EXPECT_STREQ(editedText, "Kragen"); }},
        {.name = "typing ahead into the number editor",
         .act =
             [](Driver &d) {
                 d.Type("12.5");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Short_Edit_Float(200, 200, "%.1f", &edited); },
         .answer = KVO_KEY_RETURN,
         .check = [] { EXPECT_DOUBLE_EQ(edited, 12.5); }},
        {.name = "the number editor left with Escape keeps the value",
         .act =
             [](Driver &d) {
                 d.Type("99");
                 d.Key(KVO_KEY_ESCAPE);
             },
         .run = [] { return Short_Edit_Float(200, 200, "%.1f", &edited); },
         .answer = KVO_KEY_ESCAPE,
         .check = [] { EXPECT_DOUBLE_EQ(edited, 0.0); }},
        {.name = "the text editor: backspace, then Tab",
         .act =
             [](Driver &d) {
                 d.Type("Stuetze");
                 d.Key(KVO_KEY_BACKSPACE);
                 d.Key(KVO_KEY_TAB);
             },
         .run = [] { return Short_Edit_Text(200, 200, editedText, 10, 0); },
         .answer = 9,
         .check = [] { EXPECT_STREQ(editedText, "Stuetz"); }},
        {.name = "the text editor's clipboard keys: Ctrl+A, Ctrl+C, End, Shift+Insert",
         .act =
             [](Driver &d) {
                 // Starts from "alt": it is selected and copied, End drops the selection and puts
                 // the caret behind the text, and two pastes add "alt" twice. The nine letters
                 // stay within the field's limit of 10. Without the End key the first paste would
                 // replace the selected text.
                 d.Chord(1, 4, Qt::Key_A, Qt::ControlModifier);
                 d.Chord(3, 4, Qt::Key_C, Qt::ControlModifier);
                 d.Chord(KVO_KEY_END, 0, Qt::Key_End, Qt::NoModifier);
                 d.Chord(22, 3, Qt::Key_Insert, Qt::ShiftModifier);
                 d.Chord(22, 4, Qt::Key_V, Qt::ControlModifier);
                 d.Key(KVO_KEY_TAB);
             },
         .run = [] { return Short_Edit_Text(200, 200, editedText, 10, 0); },
         .answer = 9,
         .check =
             [] {
                 EXPECT_STREQ(editedText, "altaltalt");
                 char clip[16] = {};
                 KVOGetClipboardText(clip, sizeof clip);
                 EXPECT_STREQ(clip, "alt");
             }},
        {.name = "Shift+Home selects back to the start and typing replaces the selection",
         .act =
             [](Driver &d) {
                 // End and Left put the caret between "al" and "t". Shift+Home then selects "al",
                 // and typing "k" in its place leaves "kt".
                 d.Chord(KVO_KEY_END, 0, Qt::Key_End, Qt::NoModifier);
                 d.Chord(KVO_KEY_LEFT, 0, Qt::Key_Left, Qt::NoModifier);
                 d.Chord(KVO_KEY_HOME, 3, Qt::Key_Home, Qt::ShiftModifier);
                 d.Type("k");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Short_Edit_Text(200, 200, editedText, 10, 0); },
         .answer = KVO_KEY_RETURN,
         .check = [] { EXPECT_STREQ(editedText, "kt"); }},
        {.name = "a text longer than its field stops at the limit and the editor says so",
         .act =
             [](Driver &d) {
                 d.Type("Konsolenkopf");
                 d.Key(KVO_KEY_RETURN);
             },
         .run = [] { return Short_Edit_Text(200, 200, editedText, 10, 0); },
         .answer = KVO_KEY_RETURN,
         .check =
             [] {
                 // "Konsolenkopf" has 12 letters; the first 10 stay.
                 EXPECT_STREQ(editedText, "Konsolenko");
                 const auto &calls = Host_Log().serviceCalls;
                 // 0x94 is the letter ö in code page 850. The literal is split because the c that
                 // follows is a hex digit and would otherwise become part of the escape.
                 EXPECT_TRUE(std::find(calls.begin(), calls.end(),
                                       "line editor: H\x94"
                                       "chstens 10 Zeichen") != calls.end());
             }},
        {.name = "the file dialog returns the name",
         .act = [newFile](Driver &d) { d.File(newFile); },
         .run =
             [] {
                 InitKVOGetFileNameEx(1, "Speichern", "/tmp", "", 256);
                 return KVOGetFileNameEx(fileName, sizeof fileName);
             },
         .answer = 1,
         .check = [newFile] { EXPECT_EQ(std::string(fileName), newFile); }},
        {.name = "a question answered yes against its default",
         .act = [](Driver &d) { d.Answer(true); },
         .run =
             [] {
                 Init_Message();
                 Fill_Message("Position speichern?");
                 // This question and the next are both answered against the argument given here,
                 // so a dialog that merely returned its default would fail in both cases.
                 return Answer_is_Yes(0);
             },
         .answer = 1},
        {.name = "a question answered no",
         .act = [](Driver &d) { d.Answer(false); },
         .run =
             [] {
                 Init_Message();
                 Fill_Message("Position speichern?");
                 return Answer_is_Yes(1);
             },
         .answer = 0},
        {.name = "a menu entry in a sub-menu",
         .act =
             [](Driver &d) {
                 d.Menu({1, 1});
             },
         .run =
             [] {
                 // Static so that the menu's functions, which capture nothing, can write to it. It
                 // is set back below because it outlives the case.
                 static int chosen = 0;
                 static MenueEntry sub[] = {{"Rechteck", nullptr, [] { chosen = 10; }, nullptr, 0, 1},
                                            {"Kreis", nullptr, [] { chosen = 11; }, nullptr, 0, 1}};
                 // The second entry has no function of its own but a pointer to the sub-menu and
                 // its number of entries, 2.
                 static MenueEntry top[] = {{"Neu", nullptr, [] { chosen = 1; }, nullptr, 0, 1},
                                            {"Querschnitt", nullptr, nullptr, sub, 2, 1}};
                 chosen = 0;
                 const int entry = Menue_Manager(top, 2);
                 // Joins the manager's return value with the function that ran: 1 * 100 + 11 shows
                 // that entry 1 was returned and that "Kreis" was the one called.
                 return entry * 100 + chosen;
             },
         .answer = 111},
        {.name = "a step key clicked steps the number field once",
         .act =
             [](Driver &d) {
                 // The three numbers are minimum, step and maximum. The field starts at 1.0, so
                 // one step gives 1.25, well below 2.0.
                 Add_SingleStep_to_Float(Number_Field(), 0.0, 0.25, 2.0);
                 const SheetItemBox key = Step_Key(1);
                 d.Click(key.x0 + 3, key.y0 + 3);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 31,
         .check = [] { EXPECT_DOUBLE_EQ(sheet.value, 1.25); }},
        {.name = "a step key held down repeats up to the field's maximum",
         .act =
             [](Driver &d) {
                 // The recorder's time has to come from the script, or the hold would take no time
                 // at all. The window uses real time.
                 if (d.backend == Backend::Recorder) Use_Fixed_Clock(0);
                 // From 1.0 the maximum of 3.0 is two steps away. The hold of a second leaves time
                 // for more repeats than that, so the limit is what ends the count.
                 Add_SingleStep_to_Float(Number_Field(), 0.0, 1.0, 3.0);
                 const SheetItemBox key = Step_Key(1);
                 d.Hold(key.x0 + 3, key.y0 + 3, 1000);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 31,
         .check = [] { EXPECT_DOUBLE_EQ(sheet.value, 3.0); }},
        {.name = "the lower step key stops at the minimum",
         .act =
             [](Driver &d) {
                 // A full step down from 1.0 would give 0.0; the minimum holds the value at 0.5.
                 Add_SingleStep_to_Float(Number_Field(), 0.5, 1.0, 10.0);
                 const SheetItemBox key = Step_Key(-1);
                 d.Click(key.x0 + 3, key.y1 - 2);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 31,
         .check = [] { EXPECT_DOUBLE_EQ(sheet.value, 0.5); }},
        {.name = "the arrow key steps the field under the mouse",
         .act =
             [](Driver &d) {
                 Add_SingleStep_to_Float(Number_Field(), 0.0, 5.0, 200.0);
                 // The mouse only rests over the field, without a click, and that has to be enough
                 // for the arrow key to find it.
                 d.Move(310, 355);
                 d.Key(KVO_KEY_UP);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 31,
         .check = [] { EXPECT_DOUBLE_EQ(sheet.value, 6.0); }},
        {.name = "the call-sometimes function runs at its interval while the sheet waits",
         .act =
             [](Driver &d) {
                 if (d.backend == Backend::Recorder) Use_Fixed_Clock(0);
                 sometimes = 0;
                 Set_CallSometimesFunc_to_PS([] { ++sometimes; });
                 // The half interval on top keeps the click clear of the third call, which is due
                 // just before, and of a fourth.
                 d.Click_After(3 * kCallSometimesIntervalMs + kCallSometimesIntervalMs / 2, 560, 470);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 2,
         .check =
             [] {
                 // Three intervals passed; the window may wake a slice late for the third.
                 EXPECT_GE(sometimes, 2);
                 EXPECT_LE(sometimes, 3);
                 // Taken off again so that the counter does not run on in a later case.
                 Set_CallSometimesFunc_to_PS(nullptr);
             }},
        {.name = "the call-always function runs while the sheet waits, and not once switched off",
         .act =
             [](Driver &d) {
                 always = 0;
                 Define_Call_Allways_Function([] { ++always; });
                 Activate_Call_Allways_Function(1);
                 d.Click(560, 470);
             },
         .run =
             [] {
                 const int answer = Edit_Prop_Sheet();
                 Activate_Call_Allways_Function(0);
                 const int before = always;
                 // A scripted press of button 2 ends the second call for both backends without
                 // further input. The function is off by then, so the count taken before must not
                 // change.
                 Script_Sheet_Press(2);
                 Edit_Prop_Sheet();
                 // -1 matches no id of the sheet and so marks a failure: the function did not run
                 // at all, or it ran on after being switched off.
                 return before > 0 && always == before ? answer : -1;
             },
         .answer = 2},
        {.name = "a click outside the sheet answers its click-outside id",
         .act =
             [](Driver &d) {
                 Set_ClickOutsideEvent_to_PS(99);
                 d.Click(40, 40);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 99},
        {.name = "without a click-outside id a click beside the sheet is taken",
         .act =
             [](Driver &d) {
                 d.Click(40, 40);
                 d.Click(560, 470);
             },
         .run = [] { return Edit_Prop_Sheet(); },
         .answer = 2},
        {.name = "a shown message box does not wait, and goes when quit",
         .act = [](Driver &) {},
         .run =
             [] {
                 const auto before = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
                 Init_Message();
                 Fill_Message("Bitte etwas Geduld");
                 Show_Message();
                 const bool drawn = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1) != before;
                 const int shown = Is_Message_Shown();
                 Quit_Message();
                 const bool restored = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1) == before;
                 // Expected is 100 for the drawn box, 10 for the shown state, 1 for the restored
                 // screen, and nothing taken off because no message is shown after the quit.
                 return (drawn ? 100 : 0) + shown * 10 + (restored ? 1 : 0) - Is_Message_Shown();
             },
         .answer = 111,
         .check = [] { EXPECT_TRUE(Host_Log().messages.back().modeless); }},
        {.name = "the file dialog cancelled",
         .act = [](Driver &d) { d.File(std::nullopt); },
         .run =
             [] {
                 InitKVOGetFileNameEx(1, "Speichern", "/tmp", "", 256);
                 return KVOGetFileNameEx(fileName, sizeof fileName);
             },
         .answer = 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(Name(GetParam())) + ": " + c.name);
        Driver d(GetParam());
        d.Begin();
        // Assigned in place, so the fields return to their first values at unchanged addresses.
        // This has to happen before Define hands those addresses to the new sheet.
        sheet = TestSheet{};
        edited = 0;
        std::strcpy(editedText, "alt");
        fileName[0] = '\0';
        // The sheet must be up before act, since some acts look up its items to place their clicks
        // or to give the number field its step.
        sheet.Define();
        // The register's handle is used as an index above: the member answers by id only.
        sheet.reg = 0;
        c.act(d);
        EXPECT_EQ(c.run(), c.answer);
        // Runs before End, while the top sheet, the host's log and the window can still be read.
        c.check();
        EXPECT_TRUE(d.failures.empty()) << (d.failures.empty() ? "" : d.failures.front());
        d.End();
    }
}

// Draws the primitives the dialogs use, a saved block overdrawn and restored.
void Draw_Primitives() {
    // Starts from a white ground of 400 by 300 px, so the strokes and fills that follow meet the
    // same background in both backends.
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 299);
    pxFgc(BLACK_CI);
    pxLine(10, 10, 200, 60);
    pxSLn(2);
    pxLine(10, 20, 200, 20);
    pxSLn(0);
    pxTkLn(20, 100, 180, 150, 5);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(220, 10, 300, 60);
    pxFgc(Nearest_RGB_Color(0, 153, 0));
    const int xs[4] = {220, 380, 350, 240}, ys[4] = {80, 90, 160, 150};
    pxFill(4, xs, ys);
    pxTri(20, 280, 120, 280, 70, 200);
    pxFgc(BLACK_CI);
    pxCrcl(300, 230, 40);
    pxArc(30, 30, 200, 230, 230, 230, 200, 200, 0);
    pxText(140, 280, "Bügel Ø 10"_cp, 10);
    // The yellow rectangle drawn next is larger than this block. After the restore the circle is
    // back, and yellow remains only as an L along the left and upper edge.
    const int saved = Save_Screen_Rectangle(200, 180, 399, 299);
    pxFgc(Nearest_RGB_Color(255, 255, 0));
    pxRect(150, 150, 399, 299);
    Restore_Screen_Rectangle(saved);
    pxFlsh();
}

std::vector<std::uint32_t> Screen_Rgb() { return Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }

// Reads the window's picture row by row from the top left, so its values can be compared index by
// index with Screen_Rgb. The mask drops the opaque alpha that QImage::pixel returns for this
// format.
std::vector<std::uint32_t> Grab_Rgb() {
    const QImage grab = window::Grab_Window().convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            out.push_back(grab.pixel(x, y) & 0x00ffffffu);
    return out;
}

TEST(Window, TheScreenGrabShowsTheSamePixelsAsTheRecorder) {
    Driver recorder(Backend::Recorder);
    recorder.Begin();
    Draw_Primitives();
    // Copied out before End, because both backends work on the same host state and the second
    // Begin resets it.
    const auto expected = Screen_Rgb();
    recorder.End();

    Driver window(Backend::Window);
    window.Begin();
    Draw_Primitives();
    EXPECT_TRUE(Screen_Rgb() == expected) << "the framebuffer differs between the backends";
    const auto grabbed = Grab_Rgb();
    // Must stop here on a difference, since the loop below indexes both pictures by one size.
    ASSERT_EQ(grabbed.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        differing += grabbed[i] != expected[i];
    EXPECT_EQ(differing, 0u);
    window.End();
}

// The ink of a rectangle: the pixels that are not white.
struct Ink {
    // The start values are an inside-out box, so the first ink pixel sets all four edges through
    // min and max. Without ink, count is 0 and x1 stays below x0.
    int count = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Ink Ink_In(int x0, int y0, int x1, int y1) {
    Ink ink;
    // Both ends are included, so the width of the ink is x1 - x0 + 1.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (Screen_Pixel(x, y) != 0x00ffffffu) {
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

// Graphic texts upright and turned, and the three user fill patterns of the
// canvas (dots, tiles, stripes) filled into squares of 32 pixels.
const unsigned short kDots[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                                  0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const unsigned short kTiles[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                                   0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const unsigned short kStripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                     0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
void Draw_Texts_And_Patterns() {
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 299);
    pxFgc(BLACK_CI);
    Pop_RFont(0);
    pxExpF(1.0);
    pxSpac(0);
    pxChH(16);
    pxOrnt(3.14159265358979323846); // upright
    pxGBTt(20, 40, 20, 40, "1.25", 4, 210);
    pxOrnt(3.14159265358979323846 / 2); // turned a quarter: down the screen
    pxGBTt(200, 20, 200, 20, "1.25", 4, 210);
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    pxOrnt(3.14159265358979323846);
    pxGBTt(20, 100, 20, 100, "1.25", 4, 210);
    Push_RFont();
    const unsigned short *patterns[3] = {kDots, kTiles, kStripes};
    for (int i = 0; i < 3; ++i) {
        pxSUFA(patterns[i]);
        // Squares of 32 px at x 32, 96 and 160. The corners are multiples of 16, the size of a
        // pattern, so the expected pixels are the same whether the pattern is counted from the
        // screen's corner or from the square's.
        pxRect(32 + 64 * i, 192, 63 + 64 * i, 223);
    }
    pxSFA(0);
    pxRect(240, 192, 271, 223); // solid again
    pxFlsh();
}

TEST(Window, TurnedTextsAndFillPatternsShowTheirPixels) {
    Driver recorder(Backend::Recorder);
    recorder.Begin();
    Draw_Texts_And_Patterns();
    const auto expected = Screen_Rgb();
    // Upright: wider than high; turned by a quarter the same text runs down
    // the screen, as high as the upright one is wide.
    const Ink upright = Ink_In(0, 0, 150, 60), turned = Ink_In(170, 0, 260, 150);
    EXPECT_GT(upright.x1 - upright.x0, upright.y1 - upright.y0);
    EXPECT_NEAR(turned.y1 - turned.y0, upright.x1 - upright.x0, 2);
    EXPECT_NEAR(turned.x1 - turned.x0, upright.y1 - upright.y0, 2);
    // 12 px high, narrowed to 0.7 and 1.2 px between characters: the text's
    // extent is 4 advances of 8 x 0.75 x 0.7 = 4.2 px plus 3 x 1.2 px.
    EXPECT_EQ(pxQGTX("1.25", 4).right, 20); // 16.8 + 3.6 = 20.4
    const Ink narrow = Ink_In(0, 80, 150, 120);
    // The text starts on column 20 and is 20.4 px long, so it can reach column 40 at most, which
    // makes 21 columns.
    EXPECT_LE(narrow.x1 - narrow.x0 + 1, 21);
    EXPECT_LE(narrow.y1 - narrow.y0 + 1, 12);
    // Each pattern sets a quarter of the 32 x 32 square, bit 15 at the left.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ink_In(32 + 64 * i, 192, 63 + 64 * i, 223).count, 256) << "pattern " << i;
    EXPECT_NE(Screen_Pixel(32 + 1, 192), 0x00ffffffu) << "dots: 0x5555 sets the odd columns";
    EXPECT_EQ(Screen_Pixel(32, 192), 0x00ffffffu);
    EXPECT_EQ(Screen_Pixel(32 + 1, 193), 0x00ffffffu) << "dots: every other row is empty";
    EXPECT_NE(Screen_Pixel(160 + 3, 200), 0x00ffffffu) << "stripes: 0x1111 sets every fourth column";
    EXPECT_EQ(Screen_Pixel(160 + 4, 200), 0x00ffffffu);
    EXPECT_EQ(Ink_In(240, 192, 271, 223).count, 32 * 32);
    // The picture is written only on request, into a folder that must already exist.
    if (const char *dir = std::getenv("KVO_SCREENSHOT_DIR"))
        Save_Screen_Png(std::string(dir) + "/graphic_texts_and_patterns.png");
    recorder.End();

    Driver window(Backend::Window);
    window.Begin();
    Draw_Texts_And_Patterns();
    EXPECT_TRUE(Screen_Rgb() == expected) << "the framebuffer differs between the backends";
    EXPECT_TRUE(Grab_Rgb() == expected) << "the window shows another picture";
    window.End();
}

// A slider with nothing to scroll is no bar: the window's own scroll bar
// stays the only one beside the page.
TEST(Window, ASliderWithNothingToScrollIsNotDrawn) {
    for (Backend b : {Backend::Recorder, Backend::Window}) {
        SCOPED_TRACE(Name(b));
        Driver d(b);
        d.Begin();
        TestSheet sheet;
        sheet.Define();
        const SheetItem *slider = nullptr;
        for (const SheetItem &item : Top_Sheet()->items)
            if (item.kind == SheetItemKind::VSlider) slider = &item;
        ASSERT_NE(slider, nullptr);
        const SheetItemBox box = Sheet_Item_Box(*Top_Sheet(), *slider);
        // Counts the different colours in the slider's box: after sorting, equal values lie side
        // by side and unique leaves one of each. A bare face gives 1. The pixels are read again on
        // each call, so the same lambda serves before and after the change.
        const auto shades = [&] {
            std::vector<std::uint32_t> p = Screen_Rectangle_Pixels(box.x0, box.y0, box.x1, box.y1);
            std::sort(p.begin(), p.end());
            return std::unique(p.begin(), p.end()) - p.begin();
        };
        EXPECT_GT(shades(), 1) << "content taller than the area: track and thumb";
        Change_Activity_PS(slider->handle, -1);
        EXPECT_EQ(shades(), 1) << "nothing to scroll: the bare face";
        if (b == Backend::Window) {
            EXPECT_EQ(Grab_Rgb(), Screen_Rgb());
        }
        d.End();
    }
}

TEST(Window, TheWindowFollowsItsSizeLimits) {
    Driver window(Backend::Window);
    window.Begin();
    KVOSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    EXPECT_EQ(window.W()->minimumSize(), QSize(NPIXEL_X, NPIXEL_Y));
    EXPECT_EQ(window.W()->maximumSize(), QSize(NPIXEL_X, NPIXEL_Y));
    // Zeros mean no limits. Qt spells "no maximum" as QWIDGETSIZE_MAX; a maximum of 0 passed on as
    // it is would shrink the window to nothing.
    KVOSetMinMaxSize(0, 0, 0, 0);
    EXPECT_EQ(window.W()->minimumSize(), QSize(0, 0));
    EXPECT_EQ(window.W()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The log keeps the numbers as the program gave them, not the sizes Qt was told.
    EXPECT_EQ(Host_Log().sizeLimits, (std::vector<int>{0, 0, 0, 0}));
    window.End();
}

TEST(Window, APopupOverHostButtonsIsRestoredByteForByte) {
    for (Backend b : {Backend::Recorder, Backend::Window}) {
        SCOPED_TRACE(Name(b));
        Driver d(b);
        d.Begin();
        TestSheet sheet;
        sheet.Define();
        const auto before = Screen_Rectangle_Pixels(250, 400, 600, 500);
        const int saved = Save_Screen_Rectangle(250, 400, 600, 500);
        pxFgc(Nearest_RGB_Color(255, 255, 204));
        pxRect(250, 400, 600, 500);
        pxFgc(BLACK_CI);
        pxText(260, 420, "Lastfall", 8);
        // Makes sure the pop-up really changed the block; otherwise the comparison after the
        // restore would prove nothing.
        EXPECT_NE(Screen_Rectangle_Pixels(250, 400, 600, 500), before);
        Restore_Screen_Rectangle(saved);
        EXPECT_EQ(Screen_Rectangle_Pixels(250, 400, 600, 500), before);
        if (b == Backend::Window) {
            EXPECT_EQ(Grab_Rgb(), Screen_Rgb());
        }
        d.End();
    }
}

TEST(Window, NestedSheetsGiveTheScreenBackWhenTheyClose) {
    for (Backend b : {Backend::Recorder, Backend::Window}) {
        SCOPED_TRACE(Name(b));
        Driver d(b);
        d.Begin();
        TestSheet outer;
        outer.Define();
        const auto under = Screen_Rgb();
        Define_Prop_Sheet(200, 200, 400, 300, 1, 1, "Frage", 2, 1);
        Add_Single_Button_to_PS(340, 260, 1, 7, nullptr, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        EXPECT_NE(Screen_Rgb(), under);
        // Both clicks are queued before the first loop starts. The inner sheet has to stop at its
        // own OK and leave the second click for the outer one.
        d.Click(350, 270); // the inner OK
        d.Click(560, 470); // then the outer OK, which the inner sheet covers not
        EXPECT_EQ(Edit_Prop_Sheet(), 7);
        // The answer alone does not remove a sheet. It takes this call to bring back the pixels
        // underneath and make the outer sheet the top one again.
        Undefine_Prop_Sheet();
        EXPECT_EQ(Screen_Rgb(), under);
        EXPECT_EQ(Edit_Prop_Sheet(), 2);
        EXPECT_TRUE(d.failures.empty());
        d.End();
    }
}

// The close function removes the sheet whose loop runs.
int Close_And_Undefine() {
    // Called from within Edit_Prop_Sheet, so the loop that made the call finds its sheet gone when
    // this returns.
    Undefine_Prop_Sheet();
    return 1;
}

TEST(Window, ASheetUndefinedInsideItsOwnLoopEndsTheLoop) {
    for (Backend b : {Backend::Recorder, Backend::Window}) {
        SCOPED_TRACE(Name(b));
        Driver d(b);
        d.Begin();
        // Set after Begin, which resets the host.
        KVOSetCloseFct(Close_And_Undefine);
        TestSheet sheet;
        sheet.Define();
        d.Close();
        EXPECT_EQ(Edit_Prop_Sheet(), 1);
        EXPECT_EQ(Top_Sheet(), nullptr);
        // Taken out before End closes the window, so that no later close removes a sheet through
        // it.
        KVOSetCloseFct(nullptr);
        d.End();
    }
}

TEST(Window, TheWindowDestroyedIsACloseRequest) {
    Driver d(Backend::Window);
    d.Begin();
    TestSheet sheet;
    sheet.Define();
    // Destroys the widget behind the host's back, without a close event first. The waiting sheet
    // must still get an answer instead of waiting for input that can no longer come, and End must
    // cope with a window that is already gone.
    delete window::Window_Widget();
    EXPECT_EQ(Edit_Prop_Sheet(), 1); // the cancel answer
    EXPECT_EQ(Host_Log().closeRequests, 1);
    d.End();
}

TEST(Window, AWaitWithATimeoutReturnsWhenNothingHappens) {
    for (Backend b : {Backend::Recorder, Backend::Window}) {
        SCOPED_TRACE(Name(b));
        Driver d(b);
        d.Begin();
        int record[KVO_MESSAGE_WORDS];
        InitKVOMessage(record);
        record[KVO_MESSAGE_TIMEOUT_WORD] = 20;
        // Nothing has been queued, so the timeout is the one thing that can end this wait. The
        // second wait below uses the same record and must prefer the click.
        EXPECT_EQ(GetKVOMessage(KVO_MSG_LEFT_DOWN | KVO_MSG_TIMEOUT, record), KVO_MSG_TIMEOUT);
        d.Click(10, 10);
        EXPECT_EQ(GetKVOMessage(KVO_MSG_LEFT_DOWN | KVO_MSG_TIMEOUT, record), KVO_MSG_LEFT_DOWN);
        EXPECT_EQ(record[KVO_MW_X], 10);
        d.End();
    }
}

std::string Screenshot_Path(const char *name) {
    const auto dir = std::filesystem::path(KVO_BINARY_DIR) / "screenshots";
    // Does nothing if the folder is already there, so each caller can ask for its path without
    // preparation.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A person looks at this picture once: a sheet with buttons, a register, fields
// and a scrollable area drawing a few primitives.
TEST(Window, ScreenshotOfASheet) {
    Driver d(Backend::Window);
    d.Begin();
    KVOSetFrameTitle("Konsole 127");
    TestSheet sheet;
    sheet.Define();
    Draw_Funny_Text_to_PS(120, 136, "Geometrie", 0, 0);
    Draw_Funny_Text_to_PS(210, 136, "Lasten", 0, 0);
    // The name depends on the platform, so a run on a real display does not overwrite the
    // offscreen picture.
    const std::string grab =
        Screenshot_Path(qgetenv("QT_QPA_PLATFORM") == "offscreen" ? "window_sheet_offscreen.png"
                                                                  : "window_sheet_display.png");
    EXPECT_TRUE(window::Grab_Window_Png(grab));
    EXPECT_TRUE(Save_Screen_Png(Screenshot_Path("window_sheet_framebuffer.png")));
    // The two files are for the eye; this line compares the same two sources pixel by pixel.
    EXPECT_EQ(Grab_Rgb(), Screen_Rgb());
    d.End();
}

// The generator gives the tests readable endings, /recorder and /window, in place of numbers.
INSTANTIATE_TEST_SUITE_P(Backends, Conformance, ::testing::Values(Backend::Recorder, Backend::Window),
                         [](const auto &info) { return std::string(Name(info.param)); });

} // namespace

namespace {

// 7 differs from the expected 0, so a start that did run the program would show in the result.
int Program_Ran(int, char **) { return 7; }

// Without a display the interactive start says so and ends with 0; the
// program does not run, and no application is made.
TEST(WindowStart, WithoutADisplayTheStartSaysSoAndEndsWithZero) {
    struct Saved {
        const char *name;
        // Empty if the variable was not set, which is not the same as set to an empty text. The
        // value is copied because the pointer from getenv may become invalid once the environment
        // changes.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    struct Case {
        const char *display;
        const char *wayland;
    };
    // Display 987 has no server here; a Wayland socket that does not exist.
    const Case cases[] = {{nullptr, nullptr}, {":987", nullptr}, {nullptr, "kvo-no-such-wayland-0"}};
    for (const auto &c : cases) {
        // With this variable left at offscreen, Qt could start without any display and the test
        // would miss its subject.
        unsetenv("QT_QPA_PLATFORM");
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        c.wayland ? setenv("WAYLAND_DISPLAY", c.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_FALSE(window::Display_Answers());
        char name[] = "kald_127";
        char *argv[] = {name, nullptr};
        testing::internal::CaptureStderr();
        // Earlier tests in the same process may already have made the application, so the check is
        // that its presence does not change, not that there is none.
        const bool hadApplication = QCoreApplication::instance() != nullptr;
        EXPECT_EQ(Host_Start_Interactive(1, argv, Program_Ran), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("no display"), std::string::npos) << err;
        EXPECT_EQ(QCoreApplication::instance() != nullptr, hadApplication);
    }
    // Tests that run later in this process need the old environment, above all the Qt platform.
    for (const auto &s : saved)
        s.value ? setenv(s.name, s.value->c_str(), 1) : unsetenv(s.name);
}

} // namespace

namespace {

// The print-list page goes to the desktop's opener as one argument (no shell
// sees it); without an opener a message box names the page.
TEST(Window, ThePrintListPageOpensWithTheDesktopOpener) {
    kvo::test::TempDir dir;
    // A shell would split this name at the blanks and the semicolon. The argument count and path
    // recorded below show whether it arrived in one piece.
    const std::string folder = dir.file("Pos 3; touch gotcha");
    std::filesystem::create_directories(folder);
    const std::string list = folder + "/KALD_01.OLI";
    kvo::test::Write_File(list,
                          "#CONTENTS\n POS. 3\n\n#SHOWPARA\n0x0\n4\n-1\n Bemessung\n#END_OF_TEXT\n0x0\n-1\n");
    const std::string bin = dir.file("bin");
    std::filesystem::create_directories(bin);
    // A small opener that writes the number of its arguments and the first of them, a line each,
    // to a file the test can read.
    kvo::test::Write_File(bin + "/xdg-open",
                          "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + bin + "/args\"\n");
    std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
    const char *oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    // The test's folder comes first, so its xdg-open is found before an installed one. The system
    // folders stay in the path for the script's own needs.
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);

    Driver d(Backend::Window);
    d.Begin();
    EXPECT_EQ(Quick_OLI_View("KALD", list.c_str()), 1);
    // The opener runs detached; give it a moment to write what it was given.
    for (int i = 0; i < 500 && !kvo::test::File_Exists(bin + "/args"); ++i)
        QTest::qWait(10);
    EXPECT_EQ(kvo::test::Read_File(bin + "/args"), "1\n" + folder + "/KALD_01.html\n");
    EXPECT_FALSE(kvo::test::File_Exists(dir.file("gotcha")));

    // The opener lies in the bin folder below this one, so the search no longer finds it.
    setenv("PATH", dir.path().c_str(), 1); // no opener here
    QString shown;
    // Has to be set before the call, which does not return until the box is closed. If no box
    // comes up, shown stays empty and the comparison below fails.
    QTimer::singleShot(0, [&shown] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                shown = box->text();
                box->accept();
            }
    });
    EXPECT_EQ(Quick_OLI_View("KALD", list.c_str()), 1);
    EXPECT_EQ(shown.toStdString(), folder + "/KALD_01.html");
    d.End();
    setenv("PATH", savedPath.c_str(), 1);
}

} // namespace

namespace {

// The host screen follows the desktop's room, except offscreen, where the
// platform's 800 x 600 would squeeze the dialogs laid out for 1280 x 1024.
TEST(WindowStart, HostScreenSizeFollowsTheDesktopAndIsFullSizeOffscreen) {
    struct Case {
        const char *platform;
        QSize room, expected;
    };
    // Offscreen ignores the room given. On a desktop 16 px of width and 48 px of height are left
    // free: 1920 x 1080 gives 1904 x 1032. The result does not fall below 800 x 600, even where
    // the room is only 640 x 480.
    const Case cases[] = {
        {.platform = "offscreen", .room = {800, 600}, .expected = {1280, 1024}},
        {.platform = "xcb", .room = {1920, 1080}, .expected = {1904, 1032}},
        {.platform = "wayland", .room = {640, 480}, .expected = {800, 600}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(window::Host_Screen_Size(QString::fromLatin1(c.platform), c.room), c.expected)
            << c.platform;
}

} // namespace
