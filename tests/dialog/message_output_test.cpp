/*
 * Checks how the message library formats a text, frames it as error, warning or hint and sends it
 * by the current output mode to the host box, a message list, the console, the hint page or
 * nowhere. Up to ten lists can be open, one of them current, and collected lines go to that one.
 * The mode, the lists, the on/off switch and the registered callbacks are shared state that
 * outlives a call, so the fixture resets the library around each test. The death tests at the end
 * replace the allocator and check how the program stops when memory runs out.
 */
#include "dialog/messages/message_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/memhooks.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

class Messages : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Message_Library();
        Set_Hint_Page_Line_Drawer(nullptr);
        Set_Message_Symbol_Call(nullptr);
    }
    // The library is reset here as well, so that no list, mode or callback of this test reaches
    // the tests of other fixtures. The base class comes last, in reverse order of the set-up.
    void TearDown() override {
        Reset_Message_Library();
        Set_Hint_Page_Line_Drawer(nullptr);
        Set_Message_Symbol_Call(nullptr);
        HostTest::TearDown();
    }
    // Joins the lines of all logged boxes in the order they were shown, so the borders between
    // boxes are lost.
    static std::vector<std::string> Host_Lines() {
        std::vector<std::string> out;
        for (const auto &m : kvo::host::Host_Log().messages)
            for (const auto &l : m.lines)
                out.push_back(l);
        return out;
    }
    // The lines lie in one block, each in a slot of kMessageLineBytes, so line k starts at k times
    // that size. A closed list or a bad index has the count 0, so the loop does not run and the
    // list pointer, which may be null, is not followed.
    static std::vector<std::string> List_Lines(int index) {
        std::vector<std::string> out;
        const MessageList *list = Get_Message_List(index);
        for (int k = 0; k < Get_Message_List_Count(index); ++k)
            out.emplace_back(list->lines + k * kMessageLineBytes);
        return out;
    }
};

TEST_F(Messages, HostBoxShowsTheFramedTextWithoutItsPrefix) {
    EXPECT_EQ(Output_Error_Message("Datei %s nicht lesbar", "a%d.INP"), 1);
    EXPECT_EQ(Output_Warning_Message("%d Lastfälle ignoriert"_cp, 3), 1);
    EXPECT_EQ(Output_Hint_Message("Berechnung zu 100%% fertig"), 1);
    // The binary value of 1.005 lies just below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(Output_Message("^p^2Wert %.2f", 1.005), 1);
    // The caller's percent sign travels as text and is not read as a format again.
    const std::vector<std::string> expected = {"FEHLER: Datei a%d.INP nicht lesbar!",
                                               "WARNUNG: 3 Lastfälle ignoriert!"_cp,
                                               "HINWEIS: Berechnung zu 100% fertig.", "Wert 1.00"};
    EXPECT_EQ(Host_Lines(), expected);
}

TEST_F(Messages, CollectedLinesKeepTheirPrefixAndLineFeed) {
    EXPECT_EQ(Open_Message_List(), 0);
    Set_Message_Output_Mode(kMessageToList);
    Output_Error_Message("Bewehrung %s", "100% ausgenutzt");
    // A list stores the "^b" prefix and a line feed, both of which are absent from the text in the
    // host box.
    EXPECT_EQ(List_Lines(0), (std::vector<std::string>{"^bFEHLER: Bewehrung 100% ausgenutzt!\n"}));
    EXPECT_TRUE(Host_Lines().empty());
}

TEST_F(Messages, RepeatsAreDroppedFromThreeCharactersOn) {
    struct Case {
        const char *name;
        std::vector<const char *> texts;
        std::vector<std::string> stored;
    };
    // A text of three or more characters is dropped when a stored line begins with it. The length
    // of the new text decides: "abc" after "abcdef" is dropped, while "abcdef" after "abc" is
    // stored.
    const Case cases[] = {
        {"same text twice", {"abc", "abc"}, {"abc\n"}},
        {"short texts are kept twice", {"ab", "ab"}, {"ab\n", "ab\n"}},
        {"beginning of a stored line", {"abcdef", "abc"}, {"abcdef\n"}},
        {"a longer text is new", {"abc", "abcdef"}, {"abc\n", "abcdef\n"}},
        {"compared with every line", {"xyz1", "abc", "xyz1"}, {"xyz1\n", "abc\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int list = Open_Message_List();
        ASSERT_EQ(list, 0);
        for (const char *t : c.texts)
            Collect_Message("%s", t);
        EXPECT_EQ(List_Lines(list), c.stored);
        EXPECT_EQ(Get_Message_Output_Mode(), kMessageToHost); // collecting is for the one message
        // Closing frees slot 0, which the next case expects to get again, empty.
        Close_Message_List(list);
    }
}

TEST_F(Messages, LongTextsAreCutAndListsGrowByTenLines) {
    Open_Message_List();
    // Counted after the list is opened but before the first line, so the single extra block
    // further down is the one that holds the lines.
    const int live = Get_Live_Block_Count();
    const std::string long_text(600, 'x');
    Collect_Message("%s", long_text.c_str());
    // This pointer stays usable while the list grows and after it is closed. The line block may
    // move when it grows, so lines has to be read through the list each time.
    const MessageList *list = Get_Message_List(0);
    EXPECT_EQ(std::strlen(list->lines), 499u); // 498 characters and the line feed
    EXPECT_EQ(list->lines[498], '\n');
    for (int i = 0; i < 24; ++i)
        Collect_Message("Zeile %02d", i);
    EXPECT_EQ(Get_Current_Message_Count(), 25);
    // The 25 lines, one long and 24 short, pass the steps 10 and 20 and so end at a capacity of
    // 30.
    EXPECT_EQ(list->capacity, 30);
    EXPECT_EQ(Get_Live_Block_Count(), live + 1); // one line block, grown in place
    Close_Message_List(0);
    EXPECT_EQ(Get_Live_Block_Count(), live);
    EXPECT_EQ(list->lines, nullptr);

    // A framed text is cut to 500 characters before it is sent.
    Output_Warning_Message("%s", long_text.c_str());
    ASSERT_EQ(Host_Lines().size(), 1u);
    // The closing "!" of a warning is missing too, because the cut at 500 falls before it.
    EXPECT_EQ(Host_Lines()[0], "WARNUNG: " + std::string(500 - 11, 'x')); // "^bWARNUNG: " is 11 of the 500
}

TEST_F(Messages, TenListsAtMostAndTheirBookkeeping) {
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Open_Message_List(), -1);
    EXPECT_EQ(Get_Current_Message_List(), 9);

    Close_Message_List(4);
    // The list functions answer 0 for success, 1 for a slot that is closed and 2 for an index
    // outside 0 to 9.
    EXPECT_EQ(Select_Message_List(4), 1);
    EXPECT_EQ(Select_Message_List(10), 2);
    EXPECT_EQ(Set_Message_List_Title(12, "x"), 2);
    EXPECT_EQ(Set_Message_List_Title(4, "x"), 1);
    EXPECT_EQ(Open_Message_List(), 4); // the lowest free slot

    const std::string title(250, 't');
    EXPECT_EQ(Set_Message_List_Title(4, title.c_str()), 0);
    // A title keeps 199 characters, so the last 51 of these 250 are lost without an error being
    // returned.
    EXPECT_EQ(std::string(Get_Message_List(4)->title), std::string(199, 't'));
    Set_Message_List_Symbol(4, 3);
    EXPECT_EQ(Get_Message_List(4)->symbol, 3);

    // Opening slot 4 had made it the current list, so list 2 must be selected before a line can go
    // into it.
    EXPECT_EQ(Select_Message_List(2), 0);
    Collect_Message("Stahlgüte prüfen"_cp);
    EXPECT_EQ(Get_Message_List_Count(2), 1);
    Close_Message_List(2);
    EXPECT_EQ(Get_Message_List_Count(2), 0);
    EXPECT_EQ(Get_Current_Message_List(), 2); // closing keeps the current list
    Collect_Message("verloren");              // the current list is closed: dropped
    EXPECT_EQ(Get_Current_Message_Count(), 0);
    EXPECT_EQ(Get_Message_List_Count(-1), 0);
    EXPECT_EQ(Get_Message_List_Count(10), 0);
    EXPECT_EQ(Get_Message_List(10), nullptr);
}

// Messages carry their umlauts in code page 850, which the _cp literals supply, while the console
// gets UTF-8. The expected text is therefore a plain literal.
TEST_F(Messages, ConsoleDropsPrefixesAndWritesUtf8) {
    Set_Message_Output_Mode(kMessageToConsole);
    testing::internal::CaptureStdout();
    Output_Message("^b^2Nachweis für %d Fälle"_cp, 2);
    // This text already ends in "!!"; a plain message gets no frame and no further mark.
    Output_Message("%s", "Tragfähigkeit nicht gewährleistet !!"_cp);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Nachweis für 2 Fälle\nTragfähigkeit nicht gewährleistet !!\n");
    EXPECT_TRUE(Host_Lines().empty());
}

TEST_F(Messages, ConsoleFallbackTakesOverForGood) {
    int anything = 0;
    Set_Message_Console_Fallback(&anything);
    testing::internal::CaptureStdout();
    Output_Message("erste");
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToConsole);
    // The mode is set to the hint page on purpose: the next message must bring it back to the
    // console.
    Set_Message_Output_Mode(kMessageToHintPage);
    Output_Message("zweite");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "erste\nzweite\n");
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToConsole);
    EXPECT_TRUE(Host_Lines().empty());
}

TEST_F(Messages, DisabledOrEmptyMeansNothing) {
    Open_Message_List();
    Disable_Messages();
    EXPECT_EQ(Messages_Enabled(), 0);
    EXPECT_EQ(Output_Message("x%d", 1), 0);
    EXPECT_EQ(Output_Error_Message("x"), 0);
    EXPECT_EQ(Collect_Message("abc"), 0);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);             // not asked: no script needed
    EXPECT_EQ(Set_Message_List_Title(0, "Liste"), 0); // bookkeeping still works
    Enable_Messages();
    // With messages enabled again, a null format and a text that comes out empty still give 0.
    EXPECT_EQ(Output_Message(nullptr), 0);
    EXPECT_EQ(Output_Message_in_Mode(kMessageToHost, "%s", ""), 0);
    EXPECT_TRUE(Host_Lines().empty());
    EXPECT_EQ(Get_Current_Message_Count(), 0);
    Set_Message_Output_Mode(kMessageDiscard);
    // Discarding counts as success and gives 1, unlike a disabled or empty message, which gives 0.
    EXPECT_EQ(Output_Message("weg"), 1);
    EXPECT_TRUE(Host_Lines().empty());
}

std::vector<std::string> drawnLines;
std::vector<std::pair<int, int>> drawnAt;
// Stands in for the hint page. The drawer itself moves the position on by a line of 16; without
// that, the next line would be drawn at the same place.
void Draw_Line(const char *line) {
    int x = 0, y = 0;
    Get_Hint_Page_Position(&x, &y);
    drawnLines.emplace_back(line);
    drawnAt.emplace_back(x, y);
    Set_Hint_Page_Position(x, y + 16);
}

TEST_F(Messages, OneMessageInAModeThenThePreviousModeAgain) {
    Open_Message_List();
    Set_Message_Output_Mode(kMessageToList);
    Output_Message_in_Mode(kMessageToHost, "Wert %d%%", 5);
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToList);
    // The current mode is the list, so this hint is stored there and does not show up among the
    // host lines.
    Output_Hint_in_Mode(-1, "gesammelt"); // negative: the current mode
    Output_Warning_in_Mode(kMessageToHost, "gezeigt");
    EXPECT_EQ(Host_Lines(), (std::vector<std::string>{"Wert 5%", "WARNUNG: gezeigt!"}));
    EXPECT_EQ(List_Lines(0), (std::vector<std::string>{"^bHINWEIS: gesammelt.\n"}));

    // The hint page: each entry into mode 4 starts at (15, 20).
    drawnLines.clear();
    drawnAt.clear();
    Set_Hint_Page_Line_Drawer(&Draw_Line);
    Set_Message_Output_Mode(kMessageToHintPage);
    Output_Message("^bKopf");
    Output_Message("Zeile");
    // The page is already the current mode, yet naming it for one message counts as a new entry.
    // The third line therefore starts at (15, 20) and not at y 52.
    Output_Error_in_Mode(kMessageToHintPage, "neu");
    EXPECT_EQ(drawnLines, (std::vector<std::string>{"^bKopf", "Zeile", "^bFEHLER: neu!"}));
    EXPECT_EQ(drawnAt, (std::vector<std::pair<int, int>>{{15, 20}, {15, 36}, {15, 20}}));
    EXPECT_EQ(Get_Message_Output_Mode(), kMessageToHintPage);

    // Without a hint page the line goes to the host box.
    Set_Hint_Page_Line_Drawer(nullptr);
    Output_Message("^bohne Seite");
    EXPECT_EQ(Host_Lines().back(), "ohne Seite");
}

std::vector<int> symbolCalls;
// Keeps the arguments of the latest call, so the test sees the last one made.
void Record_Symbol(int symbol, int a, int b, int c) { symbolCalls = {symbol, a, b, c}; }

TEST_F(Messages, ListAsAYesNoQuestion) {
    Set_Message_Symbol_Call(&Record_Symbol);
    Open_Message_List();
    Collect_Message("^bSpeichern?");
    Collect_Message("Die Eingabe wurde geändert."_cp);
    // The two answers are used up in order: 0 by the first question, 1 by the second. The
    // questions after Script_End have no answer waiting and must return without asking.
    kvo::host::Script_Begin();
    kvo::host::Script_Answer(0);
    kvo::host::Script_Answer(1);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    EXPECT_EQ(Ask_Message_List_No(), 1);
    kvo::host::Script_End();
    // This is a reference to the log and not a copy, so the size check at the end of the test also
    // sees messages added in between.
    const auto &asked = kvo::host::Host_Log().messages;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].question);
    EXPECT_EQ(asked[0].lines, (std::vector<std::string>{"Speichern?", "Die Eingabe wurde geändert."_cp}));
    EXPECT_EQ(symbolCalls, (std::vector<int>{0, 1, 0, 0}));

    // Not asked on the console or for a closed list.
    Set_Message_Output_Mode(kMessageToConsole);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    Set_Message_Output_Mode(kMessageToHost);
    Close_Message_List(0);
    EXPECT_EQ(Ask_Message_List_Yes(), 0);
    EXPECT_EQ(asked.size(), 2u);
}

// ---- The out-of-memory stop through the message library ----

// Fails when its budget is spent and says so, and says so again for every
// request after a failure.
int allocationsLeft = -1;
// Stays set after the first failure, so that any later request can be reported as a second
// allocation.
bool failed = false;
// A budget of -1 lets all requests through, a positive one counts down, and 0 fails. With 1 the
// first request succeeds and the second fails. The notes go to standard error because that is what
// a death test compares.
void *Failing_Reallocate(const char *source, int line, const char *tag, void *pointer, std::size_t size) {
    if (failed) std::fprintf(stderr, "allocated again\n");
    if (allocationsLeft == 0) {
        failed = true;
        std::fprintf(stderr, "failed\n");
        return nullptr;
    }
    if (allocationsLeft > 0) --allocationsLeft;
    return Realloc_Tracked(source, line, tag, pointer, size);
}
// Copying strings and freeing go to the tracked functions as usual; just the reallocation is held
// to the budget.
const CountedAllocator kFailingAllocator{&Failing_Reallocate, &Strdup_Tracked, &Free_Tracked};

using MessagesDeathTest = Messages;

// EXPECT_EXIT runs its block in a child process, so the replaced allocator, the spent budget and
// the redirected output do not reach later tests. The console pattern is anchored at both ends, so
// an "allocated again" between the two lines would fail it.
TEST_F(MessagesDeathTest, StopAfterAFailedAllocationPostsByTheOutputMode) {
    // Console: the stop message reaches standard output (sent to stderr here
    // so that the death test sees it), the process ends with status 0.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Set_Message_Output_Mode(kMessageToConsole);
            Set_Counted_Allocator(&kFailingAllocator);
            allocationsLeft = 0;
            Output_Message("Wert %d", 1); // its own text block cannot be had
        },
        ::testing::ExitedWithCode(0), "^failed\nSpeicher nicht aussreichend!\n$");
    // Host box (the default mode).
    EXPECT_EXIT(
        {
            kvo::host::Set_Message_Echo(true);
            Set_Counted_Allocator(&kFailingAllocator);
            allocationsLeft = 0;
            Alloc_Counted(16);
        },
        ::testing::ExitedWithCode(0), "\\[message\\] Speicher nicht aussreichend!");
}

// The budget of 1 covers the text of the eleventh message, and the request for the larger list
// then fails. The output must be "failed" alone: "allocated again" would mean that the stop asked
// for memory, and "returned" that the program went on after the failure.
TEST_F(MessagesDeathTest, TheStopDoesNotAllocateAgainEvenWhenCollecting) {
    // Mode 2 with a full list of 10 lines: the 11th line needs the block to
    // grow, and that fails. The stop then has no room for its own text and
    // must neither grow the list again nor ask the allocator for anything.
    EXPECT_EXIT(
        {
            Open_Message_List();
            Set_Message_Output_Mode(kMessageToList);
            for (int i = 0; i < 10; ++i)
                Output_Message("Zeile %d", i);
            Set_Counted_Allocator(&kFailingAllocator);
            allocationsLeft = 1; // the text block of the next message, not the larger list
            Output_Message("eine zu viel");
            std::fprintf(stderr, "returned\n");
        },
        ::testing::ExitedWithCode(0), "^failed\n$");
}

} // namespace
