/*
 * Feeds scripted input to the host's blocking calls and checks what they answer, which state they
 * leave and how they end when no input is left. A test queues events, then calls GetKVOMessage,
 * Edit_Prop_Sheet or Menue_Manager, which take them in order; a script that runs dry is reported
 * to the failure handler, and the fixture collects the reports. The mouse state, clock, script and
 * log are shared by the calls, so tables of cases reset the host before each case. The remaining
 * tests cover the pixel backend and blocking calls made from a draw callback.
 */
#include "host/events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/env.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/sheets.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using namespace kvo::host;

class Events : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        // The handler only records, so a test can demand a report as well as the absence of one.
        Set_Script_Failure_Handler([this](const std::string &what) { failures.push_back(what); });
        // The clock values the tests expect count from this start: a tick of 100 gives 1100.
        Use_Fixed_Clock(1000);
        Script_Begin();
    }
    std::vector<std::string> failures;
};

// The answer Close_Answer gives to a close request: 0 refuses it, 0x8000 accepts it. Reset_Host
// cannot reach this variable, so each script that installs Close_Answer sets it first.
int closeAnswer = 0;
int Close_Answer() { return closeAnswer; }

// Each scripted input event reaches the wait that takes it.
TEST_F(Events, EachInputEventReachesTheWait) {
    struct Case {
        const char *name;
        std::function<void()> script;
        int mask;
        int timeout; // word 6 of the record
        int result;
        std::function<bool()> after;
    };
    const std::vector<Case> cases = {
        {.name = "left click goes down",
         .script = [] { Script_Click(50, 60); },
         .mask = KVO_MSG_LEFT_DOWN,
         .timeout = 0,
         .result = KVO_MSG_LEFT_DOWN,
         .after =
             [] {
                 // A click is a press and a release. The wait took only the press, so the button
                 // still counts as down until Get_Mouse_Event takes the release. The order of the
                 // terms matters, since that call changes M_LEFT between its two readings.
                 return M_XPOS == 50 && M_YPOS == 60 && M_LEFT == 1 && Get_Mouse_Event() == KVO_MSG_LEFT_UP &&
                        M_LEFT == 0;
             }},
        {.name = "right button",
         .script = [] { Script_Mouse_Down(7, 8, 2); },
         .mask = KVO_MSG_RIGHT_DOWN,
         .timeout = 0,
         .result = KVO_MSG_RIGHT_DOWN,
         .after = [] { return M_RIGHT == 1 && M_LEFT == 0; }},
        {.name = "unmasked move is applied and skipped",
         .script =
             [] {
                 // The mask names only the release, so the wait takes both moves and the press on
                 // its way. Each is still applied, which is why the position ends at 20, 30 and
                 // not at 9, 11.
                 Script_Mouse_Move(5, 5);
                 Script_Mouse_Move(9, 11);
                 Script_Click(20, 30);
             },
         .mask = KVO_MSG_LEFT_UP,
         .timeout = 0,
         .result = KVO_MSG_LEFT_UP,
         .after = [] { return M_XPOS == 20 && M_YPOS == 30 && M_LEFT == 0; }},
        {.name = "wheel",
         .script = [] { Script_Wheel(-1); },
         .mask = KVO_MSG_WHEEL,
         .timeout = 0,
         .result = KVO_MSG_WHEEL,
         .after = [] { return M_SCROLL == -1; }},
        {.name = "key stays pending until getkey",
         .script = [] { Script_Key(KVO_KEY_DOWN); },
         .mask = KVO_MSG_KEY,
         .timeout = 0,
         .result = KVO_MSG_KEY,
         .after = [] { return hitkey() == KVO_KEY_DOWN && getkey() == KVO_KEY_DOWN && hitkey() == -1; }},
        {.name = "key with its mask",
         .script = [] { Script_Key('c', 4); },
         .mask = KVO_MSG_KEY,
         .timeout = 0,
         .result = KVO_MSG_KEY,
         .after = [] { return getkeymask() == 4; }},
        {.name = "timer tick ends a timed wait on the stand-in's clock",
         .script = [] { Script_Timer_Tick(100); },
         .mask = KVO_MSG_TIMEOUT | KVO_MSG_MOVE,
         .timeout = 100,
         .result = KVO_MSG_TIMEOUT,
         .after = [] { return KVOClockMs() == 1100; }},
        {.name = "timer tick with the host timer on",
         .script =
             [] {
                 // With the timer on, a tick ends the wait as KVO_MSG_TIMER although the mask
                 // names only moves. Switching the timer off afterwards returns the previous
                 // setting, 1.
                 KVOSetTimer(1);
                 Script_Timer_Tick(50);
             },
         .mask = KVO_MSG_MOVE,
         .timeout = 0,
         .result = KVO_MSG_TIMER,
         .after = [] { return KVOClockMs() == 1050 && KVOSetTimer(0) == 1; }},
        {.name = "timer tick with the timer off is only time passing",
         .script =
             [] {
                 // The same tick with the timer off moves the clock from 1000 to 1050 and gives no
                 // message; the wait goes on and ends with the move.
                 Script_Timer_Tick(50);
                 Script_Mouse_Move(1, 2);
             },
         .mask = KVO_MSG_MOVE,
         .timeout = 0,
         .result = KVO_MSG_MOVE,
         .after = [] { return KVOClockMs() == 1050; }},
        {.name = "refused close request: the wait goes on",
         .script =
             [] {
                 // The refused request is counted in the log but sets no break state, so
                 // getkeymask stays 0 and the move behind it ends the wait.
                 closeAnswer = 0;
                 KVOSetCloseFct(Close_Answer);
                 Script_Close_Request();
                 Script_Mouse_Move(3, 4);
             },
         .mask = KVO_MSG_MOVE,
         .timeout = 0,
         .result = KVO_MSG_MOVE,
         .after = [] { return Host_Log().closeRequests == 1 && getkeymask() == 0; }},
        {.name = "accepted close request ends the wait",
         .script =
             [] {
                 // An accepted request ends the wait even though the mask does not ask for it, and
                 // getkeymask then answers 1, the sign on which hover loops stop.
                 closeAnswer = 0x8000;
                 KVOSetCloseFct(Close_Answer);
                 Script_Close_Request();
             },
         .mask = KVO_MSG_MOVE,
         .timeout = 0,
         .result = KVO_MSG_CLOSE,
         .after = [] { return getkeymask() == 1; }},
    };
    for (const auto &c : cases) {
        // Events, mouse state and the close function of the case before must not reach this one.
        // The clock is set after the reset so that each case starts at 1000 again.
        Reset_Host();
        Set_Script_Failure_Handler([this](const std::string &what) { failures.push_back(what); });
        Use_Fixed_Clock(1000);
        Script_Begin();
        c.script();
        int record[KVO_MESSAGE_WORDS];
        // Initialised first and the timeout entered afterwards, so that the case's value is the
        // one the wait reads.
        InitKVOMessage(record);
        record[KVO_MESSAGE_TIMEOUT_WORD] = c.timeout;
        EXPECT_EQ(GetKVOMessage(c.mask, record), c.result) << c.name;
        // The kind of message is given twice, as the return value and in the record; callers may
        // read either.
        EXPECT_EQ(record[KVO_MW_KIND], c.result) << c.name;
        EXPECT_TRUE(c.after()) << c.name;
        // Tested after the follow-up calls as well, since those too would report a script that has
        // run dry.
        EXPECT_TRUE(failures.empty()) << c.name << ": " << (failures.empty() ? "" : failures[0]);
        // Emptied so that one failing case does not make the following ones fail too.
        failures.clear();
    }
}

// A sheet with an escape area 20 (mouse moves), a register with two tabs,
// a radio button and break/OK.
struct Sheet {
    // The sheet gets the address of this field and writes the button's value, 2, into it on a
    // press. The Sheet object must therefore stay in place as long as the sheet is used.
    int radio = 0;
    // The numbers the host gave out for the register and its second tab; the first is needed to
    // add tabs, the second to recognise the selected one.
    int reg = 0, second = 0;
    void Define() {
        Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "Events", 1, 1);
        // The fourth argument is what Edit_Prop_Sheet answers when the button is pressed: 1 for
        // break, 2 for OK. The other elements carry their answers in the same way: 20 and 21 for
        // the areas, 10001 and 10002 for the tabs, 3 for the radio button.
        Add_Single_Button_to_PS(10, 270, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(360, 270, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        const int area = Add_Escape_Area_to_PS(100, 100, 200, 200, 1, 20);
        // Only this area answers to mouse moves; the one added next keeps to clicks, which is how
        // the cases tell 20 from 21.
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        Add_Escape_Area_to_PS(250, 100, 300, 200, 1, 21);
        reg = Add_Register_to_PS(4, 6, 396, 260, 30);
        Add_Member_to_Register(reg, 4, 74, 1, 10001);
        second = Add_Member_to_Register(reg, 75, 145, 1, 10002);
        Add_Alternativ_Button_to_PS(20, 240, 1, 3, &radio, 2, RADIO_BUTTON_LAYOUT);
        Activate_Prop_Sheet();
    }
};

TEST_F(Events, InputEventsAnswerTheSheetLoop) {
    struct Case {
        const char *name;
        std::function<void()> script;
        int answer;
        std::size_t left = 0; // a click's release stays for the caller
    };
    const std::vector<Case> cases = {
        {.name = "click into an escape area",
         .script = [] { Script_Click(260, 150); },
         .answer = 21,
         .left = 1},
        {.name = "mouse moves into a mouse-move area",
         .script =
             [] {
                 // The area spans x from 100 to 200, so the move to 50 gives no answer and the
                 // loop goes on to the second move, which lies inside.
                 Script_Mouse_Move(50, 150);
                 Script_Mouse_Move(150, 150);
             },
         .answer = 20},
        {.name = "click on a register tab",
         .script = [] { Script_Click(100, 20); },
         .answer = 10002,
         .left = 1},
        {.name = "click on nothing, then Escape",
         .script =
             [] {
                 // The OK button ends at y 294, so a click at 298 misses it. The loop takes both
                 // press and release without an answer, and Escape then counts as the break
                 // button.
                 Script_Click(395, 298);
                 Script_Key(KVO_KEY_ESCAPE);
             },
         .answer = 1},
        {.name = "click on the OK button (40 x 24 at 360, 270)",
         .script = [] { Script_Click(390, 290); },
         .answer = 2,
         .left = 1},
        {.name = "click on the radio button",
         .script = [] { Script_Click(25, 245); },
         .answer = 3,
         .left = 1},
        {.name = "Return presses OK", .script = [] { Script_Key(KVO_KEY_RETURN); }, .answer = 2},
        {.name = "accepted close request", .script = [] { Script_Close_Request(); }, .answer = 1},
        {.name = "radio button", .script = [] { Script_Sheet_Press(3); }, .answer = 3},
    };
    for (const auto &c : cases) {
        Reset_Host();
        Set_Script_Failure_Handler([this](const std::string &what) { failures.push_back(what); });
        Script_Begin();
        Sheet sheet;
        sheet.Define();
        c.script();
        EXPECT_EQ(Edit_Prop_Sheet(), c.answer) << c.name;
        EXPECT_EQ(Script_Sheet_Events_Left(), c.left) << c.name;
        EXPECT_TRUE(failures.empty()) << c.name << ": " << (failures.empty() ? "" : failures[0]);
        if (c.answer == 10002) {
            // Item 4 is the register, because Define adds break, OK and the two escape areas
            // before it as items 0 to 3. A new element in front of the register shifts this index.
            EXPECT_EQ(Top_Sheet()->items[4].selectedMember, sheet.second);
        }
        // Both ways of pressing the radio button, a click at its place and a scripted press by
        // number, must store its value.
        if (c.answer == 3) {
            EXPECT_EQ(sheet.radio, 2);
        }
        failures.clear();
    }
}

// The toolkit's hover wait ends when the user goes for a sheet button; the
// press stays for Edit_Prop_Sheet, and the break state ends with it.
TEST_F(Events, AWaitEndsForASheetEventAndLeavesItToTheSheet) {
    Sheet sheet;
    sheet.Define();
    Script_Mouse_Move(150, 150);
    Script_Sheet_Press(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    // The next event is the press of button 2. The wait returns 0 without taking it and sets the
    // break state, so the hover loop ends and the second Edit_Prop_Sheet finds the press still
    // there.
    EXPECT_EQ(GetKVOMessage(KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN, nullptr), 0);
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(getkeymask(), 0);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Events, EmptyScriptInsideEditPropSheetFailsAtOnceWithTheLastCalls) {
    Sheet sheet;
    sheet.Define();
    // Leaves a call with known numbers among the recent ones, to be found again in the report
    // together with the earlier Activate_Prop_Sheet.
    pxLine(1, 2, 3, 4);
    EXPECT_EQ(Edit_Prop_Sheet(), 1); // the cancel answer: the caller's loop ends
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Edit_Prop_Sheet"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("pxLine 1 2 3 4"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("Activate_Prop_Sheet"), std::string::npos) << failures[0];
    EXPECT_NE(Recent_Host_Calls().find("Edit_Prop_Sheet"), std::string::npos);
}

TEST_F(Events, EmptyScriptEndsEveryBlockingWait) {
    // A hover loop as the toolkit writes it ends instead of hanging.
    int waits = 0;
    // The limit of ten rounds turns a break state that never comes into a failed check instead of
    // a hanging test. One round is expected, since the first dry wait already sets the state.
    while (getkeymask() != 1 && waits < 10) {
        GetKVOMessage(KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN, nullptr);
        ++waits;
    }
    EXPECT_EQ(waits, 1);
    ASSERT_EQ(failures.size(), 1u);
    // The report names the call with its mask in hexadecimal: the bits for a move and a left press
    // together make 0x22.
    EXPECT_NE(failures[0].find("GetKVOMessage(0x22)"), std::string::npos) << failures[0];
    // Set by hand as if the button were held, with no release in the script. Get_Mouse_Event has
    // to clear it on a dry script, or this loop would not end.
    M_LEFT = 1;
    while (M_LEFT)
        Get_Mouse_Event();
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(failures.size(), 1u); // one report while the script stays dry
    // A timed wait is no failure: the time passes on the stand-in's clock.
    int record[KVO_MESSAGE_WORDS];
    InitKVOMessage(record);
    record[KVO_MESSAGE_TIMEOUT_WORD] = 100;
    EXPECT_EQ(GetKVOMessage(KVO_MSG_TIMEOUT | KVO_MSG_MOVE, record), KVO_MSG_TIMEOUT);
    // Exactly the timeout of 100 was added to 1000, so the dry waits before it cost no time on
    // this clock.
    EXPECT_EQ(KVOClockMs(), 1100);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(Events, WithoutAScriptWaitsEndSilently) {
    // Undoes the Script_Begin of the fixture. Waits still return at once and set the break state,
    // but nothing is reported, as an empty script would be.
    Script_End();
    EXPECT_EQ(GetKVOMessage(KVO_MSG_MOVE, nullptr), 0);
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
    EXPECT_TRUE(failures.empty());
}

TEST_F(Events, SleepsRunOnTheFixedClock) {
    for (int step = 0; step < 10; ++step)
        KVOSleep(30);
    // Ten sleeps of 30 add 300 to the start of 1000. The tick below adds another 1000 while the
    // wait looks for the move.
    EXPECT_EQ(KVOClockMs(), 1300);
    Script_Timer_Tick(1000);
    Script_Mouse_Move(1, 1);
    GetKVOMessage(KVO_MSG_MOVE, nullptr);
    EXPECT_EQ(KVOClockMs(), 2300);
}

// The menu functions take no arguments, so they report through these counters that they were
// called.
int sortedUp = 0, filled = 0;
void Sort_Up() { ++sortedUp; }
void Fill() { ++filled; }

TEST_F(Events, MenusClipboardAndSpecialCharacters) {
    // The last two numbers of an entry are the count of its submenu's entries and whether it is
    // active: "Spalte sortieren" has 2 below it, and "Spalte belegen" with 0 at the end cannot be
    // chosen.
    MenueEntry sub[] = {{"aufsteigend", "UP", Sort_Up, nullptr, 0, 1},
                        {"absteigend", "DOWN", nullptr, nullptr, 0, 1}};
    MenueEntry menu[] = {{"Spalte sortieren", "SORT", nullptr, sub, 2, 1},
                         {"Spalte belegen", "FILL", Fill, nullptr, 0, 0}};
    // Each Menue_Manager call takes one scripted path of indexes, from the top menu down. {0, 0}
    // leads to "aufsteigend" and runs Sort_Up, while the empty path closes the menu with -1 and no
    // report. {1} also gives -1 but is reported as a failure, and Fill is not called.
    Script_Menu({0, 0});
    Script_Menu({});
    Script_Menu({1}); // inactive: refused
    Script_Special_Character(0xe1);
    EXPECT_EQ(Menue_Manager(menu, 2), 0);
    EXPECT_EQ(sortedUp, 1);
    EXPECT_EQ(Menue_Manager(menu, 2), -1);
    EXPECT_EQ(Menue_Manager(menu, 2), -1);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xe1);
    EXPECT_EQ(Host_Log().menus.front(), "Spalte sortieren|Spalte belegen");
    EXPECT_EQ(Host_Log().menus[1], "aufsteigend|absteigend");

    KVOSetClipboardText("Konsole 1");
    char small[6];
    // Six bytes hold five characters and the terminator; the return value counts the characters
    // copied.
    EXPECT_EQ(KVOGetClipboardText(small, sizeof small), 5);
    EXPECT_STREQ(small, "Konso");
    KVOSetFrameTitle("Position 1: %s");
    EXPECT_EQ(Host_Log().frameTitle, "Position 1: %s");
}

// Phase two plugs a raster here; the front end hands it every primitive
// with the pen (colour, clip) in force.
class CountingBackend final : public detail::PixelBackend {
  public:
    std::vector<std::string> calls;
    int lastColour = 0;
    detail::PxClip lastClip;
    // Only the latest pen is kept, so a test that checks colour and clip sets them once, before
    // the first primitive.
    void Note(const detail::PxPen &pen, const char *what) {
        calls.emplace_back(what);
        lastColour = pen.colour;
        lastClip = pen.clip;
    }
    void Line(const detail::PxPen &p, int, int, int, int, int) override { Note(p, "line"); }
    void Frame_Rect(const detail::PxPen &p, int, int, int, int) override { Note(p, "frame"); }
    void Fill_Rect(const detail::PxPen &p, int, int, int, int) override { Note(p, "fill"); }
    // Triangles have no method of their own and arrive as polygons of three points; the count
    // tells them apart in the list.
    void Fill_Polygon(const detail::PxPen &p, int n, const int *, const int *) override {
        Note(p, n == 3 ? "triangle" : "polygon");
    }
    void Arc(const detail::PxPen &p, int, int, int, int, int, int, int, int, int) override { Note(p, "arc"); }
    void Circle(const detail::PxPen &p, int, int, int) override { Note(p, "circle"); }
    void Mask(const detail::PxPen &p, int, int, int, int, const unsigned char *, int) override {
        Note(p, "mask");
    }
    void Dot(const detail::PxPen &p, int, int) override { Note(p, "dot"); }
    void Text(const detail::PxPen &p, int, int, const char *, int, int) override { Note(p, "text"); }
    void Box_Text(const detail::PxPen &p, int, int, int, int, const char *, int, int) override {
        Note(p, "btext");
    }
    void Bitmap(const detail::PxPen &p, const char *, int, int, int, int, int, int, int, int, bool, int, int,
                int) override {
        Note(p, "bitmap");
    }
    // Saving notes nothing in calls. The fixed number 77 shows up again in "restore 77" and "drop
    // 77", which proves that the front end hands back the backend's own number.
    int Save_Block(int, int, int, int) override { return 77; }
    void Restore_Block(int block) override { calls.push_back("restore " + std::to_string(block)); }
    void Drop_Block(int block) override { calls.push_back("drop " + std::to_string(block)); }
    void Flush() override { calls.emplace_back("flush"); }
};

TEST_F(Events, EveryPrimitiveGoesThroughTheBackend) {
    CountingBackend backend;
    // The host keeps a pointer to this local object. It must be taken out again before the test
    // returns, so no check that could leave early stands in between.
    detail::Set_Pixel_Backend(&backend);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    // The four numbers are two corners, not a corner and a size: the clip runs from 10, 20 to 30,
    // 40, as the checks on y1 and x1 confirm.
    pxView(10, 20, 30, 40);
    const int xs[4] = {0, 5, 5, 0}, ys[4] = {0, 0, 5, 5};
    const unsigned char disc[10] = {0x70, 0, 0xf8, 0, 0xf8, 0, 0xf8, 0, 0x70, 0};
    pxLine(0, 0, 1, 1);
    pxTkLn(0, 0, 1, 1, 3);
    pxRect(0, 0, 5, 5);
    pxFill(4, xs, ys);
    pxTri(0, 0, 4, 0, 2, 3);
    pxArc(1, 2, 3, 4, 5, 6, 7, 8, 1);
    pxCrcl(10, 10, 2);
    pxMask(0, 0, 4, 4, disc, 2);
    pxDot(3, 3);
    pxText(0, 10, "Text", 4);
    pxBTxt(0, 0, 0, 0, "Rot", 3, 17 + 256);
    const int saved = Save_Screen_Rectangle(0, 0, 9, 9);
    Restore_Screen_Rectangle(saved);
    Restore_Screen_Rectangle(saved); // released: nothing happens
    pxFlsh();
    detail::Set_Pixel_Backend(nullptr);
    // A thick line arrives as "line" and pxRect as "fill". One restore gives two entries, since
    // the block is dropped as soon as it has been put back.
    const std::vector<std::string> expected = {"line",  "line",       "fill",    "polygon", "triangle",
                                               "arc",   "circle",     "mask",    "dot",     "text",
                                               "btext", "restore 77", "drop 77", "flush"};
    EXPECT_EQ(backend.calls, expected);
    EXPECT_EQ(backend.lastColour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(backend.lastClip.x0, 10);
    EXPECT_EQ(backend.lastClip.y1, 40);
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 30);
    int r, g, b;
    pxQCR(Nearest_RGB_Color(255, 0, 0), &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(GetKVOColor(5), 5);
}

int innerAnswer = 0, innerKey = 0;
void Draw_That_Waits(int, int, int, int, int, int, std::intptr_t) {
    // Both calls would wait for the user. Refused, they return what ends a caller's loop: the
    // cancel answer 1 and the Escape key, 27.
    innerAnswer = Edit_Prop_Sheet();
    double v = 0;
    innerKey = Short_Edit_Float(0, 0, "%f", &v);
}

TEST_F(Events, BlockingCallsAreRefusedInsideADrawCallback) {
    Define_Prop_Sheet(0, 0, 400, 300, 1, 1, "Draw", 1, 1);
    Add_Single_Button_to_PS(10, 270, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Scrollable_Area_to_PS(10, 10, 200, 200, 1, 0, 1, 1, Draw_That_Waits, 0, 0);
    // Queued before the sheet is activated, so the press is already there when the callback runs.
    // The refused inner call must leave it alone.
    Script_Sheet_Press(1);
    Activate_Prop_Sheet();
    EXPECT_EQ(innerAnswer, 1);
    EXPECT_EQ(innerKey, 27);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Edit_Prop_Sheet refused inside a draw callback"), std::string::npos)
        << failures[0];
    EXPECT_EQ(Script_Sheet_Events_Left(), 1u); // the press waits for the sheet's own loop
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Wait_Seconds(0.05);
    EXPECT_EQ(KVOClockMs(), 1050);
}

} // namespace
