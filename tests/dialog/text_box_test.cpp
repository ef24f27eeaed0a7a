/*
 * The tests put a text box over a character buffer, send it keys, clipboard text or mouse points,
 * and compare the text, caret and selection afterwards. The box edits the caller's buffer in place
 * and keeps a final line feed that the caret does not pass, so "ab" is held as "ab\n" with 2 as
 * the last caret position. Box prepares the state without showing the area: text first, then the
 * item, its position and the line layout, on which the vertical moves and the mouse depend. Shift
 * is not part of the key code but is read from the toolkit's key state.
 */
#include "dialog/text_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "host/env.h"
#include "support/dialog/toolkit_fixture.h"

namespace {

using kvo::test::ToolkitTest;

// A box 300 px wide (lines of up to 35 characters of 8 px) and 100 px high.
class TextBoxes : public ToolkitTest {
  protected:
    // Makes a fresh box for a test step. The returned state belongs to the area's last item, and
    // the next call frees the items, so a caller must take the new pointer each time.
    TextBoxState *Box(const std::string &text, int capacity, int x1 = 300) {
        // Room for the larger of capacity and text, plus one zero byte, so a full buffer still
        // ends as a string.
        buffer.assign(static_cast<size_t>(std::max<int>(capacity, static_cast<int>(text.size()))) + 1, 0);
        std::copy(text.begin(), text.end(), buffer.begin());
        // The area is created once per test and used again; only its items are replaced.
        area = area < 0 ? Create_View_Area(0, 0, 800, 600, 0, 0) : area;
        Free_View_Items(area);
        Add_View_Text_Box(area, 0, 0, x1, 100, buffer.data(), capacity, 0, 1, 1, nullptr);
        TextBoxState *s = Get_View_Area(area)->last->textBox;
        // The area is never shown here, so the box's place on the screen, its lines and the last
        // visible line are set by hand.
        s->x0 = 0;
        s->y0 = 0;
        s->x1 = x1;
        s->y1 = 100;
        Layout_Text_Box(s, x1);
        s->lastVisible = (100 - 22) / kTextBoxLineStep;
        return s;
    }
    std::string Text() const { return std::string(buffer.data()); }
    // The box writes into this memory, so it must last as long as the state is used and must not
    // be resized in between.
    std::vector<char> buffer;
    int area = -1;
};

TEST_F(TextBoxes, KeyTable) {
    // A case names only what differs from the defaults: room for 100 characters, caret at 0, no
    // selection (-1) and a key that the box knows.
    struct Case {
        const char *name;
        const char *text;
        int capacity = 100;
        int caret = 0;
        int selStart = -1, selEnd = -1;
        int key;
        const char *after;
        int caretAfter;
        int known = 1;
    };
    // Carets count characters from the text start, line feeds included. In "abcd\nefgh\n" the
    // second line starts at 5, so Up from 7 keeps column 2 and gives 2, and Down from 1 gives 6.
    // In "a\nefgh\n" caret 5 is column 3, but the line above has one character, so the caret stops
    // at 1. Page Down over lines of two characters moves five lines, to 10.
    const Case cases[] = {
        {.name = "Ctrl-A leaves the final line feed out",
         .text = "ab\ncd\n",
         .key = KVO_KEY_CTRL_A,
         .after = "ab\ncd\n",
         .caretAfter = 5},
        {.name = "typing replaces a selection where it began",
         .text = "abcdef\n",
         .caret = 3,
         .selStart = 1,
         .selEnd = 3,
         .key = 'X',
         .after = "aXdef\n",
         .caretAfter = 2},
        {.name = "Backspace at the text start",
         .text = "abc\n",
         .caret = 0,
         .key = KVO_KEY_BACKSPACE,
         .after = "abc\n",
         .caretAfter = 0},
        {.name = "Backspace",
         .text = "abc\n",
         .caret = 2,
         .key = KVO_KEY_BACKSPACE,
         .after = "ac\n",
         .caretAfter = 1},
        {.name = "Delete before the final line feed",
         .text = "abc\n",
         .caret = 3,
         .key = KVO_KEY_DELETE,
         .after = "abc\n",
         .caretAfter = 3},
        {.name = "Delete",
         .text = "abc\n",
         .caret = 1,
         .key = KVO_KEY_DELETE,
         .after = "ac\n",
         .caretAfter = 1},
        {.name = "Delete removes a selection",
         .text = "abcd\n",
         .caret = 3,
         .selStart = 1,
         .selEnd = 3,
         .key = KVO_KEY_DELETE,
         .after = "ad\n",
         .caretAfter = 1},
        {.name = "Return inserts a line feed",
         .text = "ab\n",
         .caret = 1,
         .key = KVO_KEY_RETURN,
         .after = "a\nb\n",
         .caretAfter = 2},
        {.name = "a character beyond the capacity is dropped",
         .text = "abc\n",
         .capacity = 4,
         .caret = 1,
         .key = 'X',
         .after = "abc\n",
         .caretAfter = 1},
        {.name = "code 255 is printable",
         .text = "\n",
         .caret = 0,
         .key = 255,
         .after = "\xff\n",
         .caretAfter = 1},
        {.name = "Home",
         .text = "ab\ncd\n",
         .caret = 4,
         .key = KVO_KEY_HOME,
         .after = "ab\ncd\n",
         .caretAfter = 3},
        {.name = "End on the first line",
         .text = "ab\ncd\n",
         .caret = 0,
         .key = KVO_KEY_END,
         .after = "ab\ncd\n",
         .caretAfter = 2},
        {.name = "End on the last line",
         .text = "ab\ncd\n",
         .caret = 3,
         .key = KVO_KEY_END,
         .after = "ab\ncd\n",
         .caretAfter = 5},
        {.name = "Ctrl-Home",
         .text = "ab\ncd\n",
         .caret = 4,
         .key = KVO_KEY_CTRL_HOME,
         .after = "ab\ncd\n",
         .caretAfter = 0},
        {.name = "Ctrl-End",
         .text = "ab\ncd\n",
         .caret = 0,
         .key = KVO_KEY_CTRL_END,
         .after = "ab\ncd\n",
         .caretAfter = 5},
        {.name = "Left at the start",
         .text = "ab\n",
         .caret = 0,
         .key = KVO_KEY_LEFT,
         .after = "ab\n",
         .caretAfter = 0},
        {.name = "Right stops before the last character",
         .text = "ab\n",
         .caret = 2,
         .key = KVO_KEY_RIGHT,
         .after = "ab\n",
         .caretAfter = 2},
        {.name = "Up keeps the column",
         .text = "abcd\nefgh\n",
         .caret = 7,
         .key = KVO_KEY_UP,
         .after = "abcd\nefgh\n",
         .caretAfter = 2},
        {.name = "Down keeps the column",
         .text = "abcd\nefgh\n",
         .caret = 1,
         .key = KVO_KEY_DOWN,
         .after = "abcd\nefgh\n",
         .caretAfter = 6},
        {.name = "Down on the last line",
         .text = "abcd\nefgh\n",
         .caret = 6,
         .key = KVO_KEY_DOWN,
         .after = "abcd\nefgh\n",
         .caretAfter = 6},
        {.name = "Up to a shorter line ends at its end",
         .text = "a\nefgh\n",
         .caret = 5,
         .key = KVO_KEY_UP,
         .after = "a\nefgh\n",
         .caretAfter = 1},
        {.name = "PgDn by the visible lines",
         .text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
         .caret = 0,
         .key = KVO_KEY_PAGE_DOWN,
         .after = "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
         .caretAfter = 10},
        {.name = "an unknown key is ignored",
         .text = "ab\n",
         .caret = 1,
         .key = 400,
         .after = "ab\n",
         .caretAfter = 1,
         .known = 0},
    };
    for (const Case &c : cases) {
        TextBoxState *s = Box(c.text, c.capacity);
        // Caret and selection are set after Box has laid out the text, since the new item starts
        // with its own values.
        s->caret = c.caret;
        s->selStart = c.selStart;
        s->selEnd = c.selEnd;
        // The result says whether the key is known, not whether it changed something: Left at the
        // start and a character without room still return 1.
        EXPECT_EQ(Handle_Text_Box_Key(s, c.key), c.known) << c.name;
        EXPECT_EQ(Text(), c.after) << c.name;
        EXPECT_EQ(s->caret, c.caretAfter) << c.name;
        // The length includes the final line feed and has to follow each insertion and deletion in
        // the buffer.
        EXPECT_EQ(s->length, static_cast<int>(std::string(c.after).size())) << c.name;
    }
}

TEST_F(TextBoxes, ClipboardCopyCutAndPasteKeepTheirLimits) {
    TextBoxState *s = Box("Konsole\n", 10000);
    s->selStart = 0;
    // The end is exclusive: 0 to 4 takes the characters 0 to 3, "Kons".
    s->selEnd = 4;
    Handle_Text_Box_Key(s, 24); // Ctrl-X
    EXPECT_EQ(Text(), "ole\n");
    char clip[64] = {};
    KVOGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "Kons");
    // Code 22 is Ctrl-V. The cut left the caret at 0, so pasting puts the text back where it was.
    Handle_Text_Box_Key(s, 22);
    EXPECT_EQ(Text(), "Konsole\n");

    // 6000 characters on the clipboard: at most 5000 are pasted ...
    KVOSetClipboardText(std::string(6000, 'x').c_str());
    s = Box("\n", 10000);
    Handle_Text_Box_Key(s, 22);
    // 5000 pasted characters and the final line feed.
    EXPECT_EQ(s->length, 5001);
    // ... and never more than the capacity allows.
    s = Box("a\n", 10);
    Handle_Text_Box_Key(s, 22);
    // Two of the ten characters are taken by "a" and its line feed, so eight are pasted and the
    // rest is dropped.
    EXPECT_EQ(Text(), "xxxxxxxxa\n");
    // A pasted CR LF is one line feed.
    KVOSetClipboardText("1\r\n2\r3");
    s = Box("\n", 100);
    Handle_Text_Box_Key(s, 22);
    // A lone CR also becomes a line feed, and the box's own final one follows the 3.
    EXPECT_EQ(Text(), "1\n2\n3\n");
    // Ctrl-C without a selection leaves the clipboard.
    Handle_Text_Box_Key(s, 3);
    KVOGetClipboardText(clip, sizeof clip);
    // The clipboard still has its CRs: pasting converts what goes into the text and not the
    // clipboard.
    EXPECT_STREQ(clip, "1\r\n2\r3");
}

// Shift with Home or End selects from the caret (or the selection's other
// end) to the line's start or end; typing then replaces the selection.
TEST_F(TextBoxes, ShiftWithHomeOrEndSelectsAndTypingReplacesIt) {
    kvo::host::Script_Key(0, 3); // Shift held, as getkeymask reports it
    // Taking the scripted key off the queue leaves its mask as the current key state. The handler
    // gets its keys as arguments, so this is the only way Shift reaches it.
    hitkey();
    getkey();
    TextBoxState *s = Box("Konsole am Stiel\nzweite\n", 100);
    s->caret = 8; // before "am"
    // Codes 335 and 327 are End and Home. The caret at 8 becomes the fixed end of the selection.
    Handle_Text_Box_Key(s, 335);
    EXPECT_EQ(s->selStart, 8);
    EXPECT_EQ(s->selEnd, 16) << "to the line's end, before its line feed";
    Handle_Text_Box_Key(s, 327);
    // The fixed end stays at 8 while the moving end goes from 16 to 0. Start and end are stored in
    // ascending order, whichever way the selection was made.
    EXPECT_EQ(s->selStart, 0) << "from the same anchor back to the line's start";
    EXPECT_EQ(s->selEnd, 8);
    kvo::host::Script_Key(0, 0); // Shift let go
    hitkey();
    getkey();
    // Typing replaces the characters 0 to 7, "Konsole " with its blank.
    Handle_Text_Box_Key(s, 'X');
    EXPECT_EQ(Text(), "Xam Stiel\nzweite\n");
}

// A box relies on a final line feed, so an empty buffer receives one if the capacity allows it.
// With capacity 0 the text stays empty, and typing, Backspace (8) and Delete (339) must then
// neither write to the one-byte buffer nor move the caret.
TEST_F(TextBoxes, EmptyBufferGetsItsFinalLineFeed) {
    char buffer[8] = "";
    const int a = Create_View_Area(0, 0, 300, 300, 0, 0);
    Add_View_Text_Box(a, 0, 0, 200, 100, buffer, 7, 0, 1, 1, nullptr);
    EXPECT_STREQ(buffer, "\n");
    EXPECT_EQ(Get_View_Area(a)->last->textBox->length, 1);
    char none[1] = "";
    Add_View_Text_Box(a, 0, 0, 200, 100, none, 0, 0, 1, 1, nullptr);
    EXPECT_STREQ(none, "") << "no room for it";
    TextBoxState *s = Get_View_Area(a)->last->textBox;
    Layout_Text_Box(s, 200);
    EXPECT_EQ(Handle_Text_Box_Key(s, 'x'), 1);
    EXPECT_EQ(Handle_Text_Box_Key(s, 8), 1);
    EXPECT_EQ(Handle_Text_Box_Key(s, 339), 1);
    EXPECT_EQ(s->caret, 0);
    EXPECT_STREQ(none, "");
}

TEST_F(TextBoxes, LinesBreakAfterTheLastBlankOrInsideALongWord) {
    // Lines of at most 80 px (box 100 px wide): 10 characters.
    TextBoxState *s = Box("aaaa bbbbbb cc\nabcdefghijklmnop\n", 100, 100);
    // The first line ends after its blank because "bbbbbb" would not fit behind "aaaa ", so the
    // next starts at 5. The line feed at 14 puts the following start at 15. The last entry, 32, is
    // the text length, so five entries describe four lines.
    const std::vector<int> starts = {0, 5, 15, 26, 32};
    EXPECT_EQ(s->lines, starts) << "the blank stays at the end of its line; a long word is broken";
    s->caret = 31;
    // Caret 31 stands before the final line feed, in the line from 26 to 31, whose index is 3.
    EXPECT_EQ(Text_Box_Line_Of(s, s->caret), 3);
}

TEST_F(TextBoxes, CaretFromTheMouseStaysInsideTheText) {
    TextBoxState *s = Box("abcd\nef\n", 100);
    // The text begins 7 px inside the box and a character is 8 px wide, so 7 + 16 is the gap after
    // two characters.
    Set_Text_Box_Caret_From_Point(s, 7 + 16, 10); // line 0 after "ab"
    EXPECT_EQ(s->caret, 2);
    Set_Text_Box_Caret_From_Point(s, 280, 10); // right of the line: before its line feed
    EXPECT_EQ(s->caret, 4);
    Set_Text_Box_Caret_From_Point(s, 10, 90); // below the last line
    // Below the last line the x position no longer matters: the caret goes to the end of the text,
    // 7, and not to the line's start at 5. Above the box it goes to 0.
    EXPECT_EQ(s->caret, 7);
    Set_Text_Box_Caret_From_Point(s, 10, -40);
    EXPECT_EQ(s->caret, 0);
}

} // namespace
