// Verdict texts, colour marks, signs, the standard error lines and the
// removal of mark-up.
#include <cstring>
#include <functional>
#include <string>

#include "host/base/cp850.h"
#include "oli_support.h"

namespace kvo::test {
namespace {

using MarkupTest = OliTest;

TEST_F(MarkupTest, ColourMarks) {
    // The results are wrapped in std::string so that the characters are compared and not the
    // pointers.
    EXPECT_EQ(std::string(Get_Blue_Start()), kBlue);
    EXPECT_EQ(std::string(Get_Red_Start()), kRed);
    EXPECT_EQ(std::string(Get_Violet_Start()), kViolet);
    EXPECT_EQ(std::string(Get_Grey_Start()), kGrey);
    EXPECT_EQ(std::string(Get_Colour_End()), kEnd);
}

TEST_F(MarkupTest, VerdictTextsTheOffSwitchAndTheRedFlag) {
    struct Case {
        const char *name;
        const char *(*get)();
        std::string text;
        bool switchedOff; // empty while colourTextsOff
        // Expected redVerdictWritten with colours on. Red text alone does not set it: the two
        // capacity texts are red and leave it at 0.
        bool setsFlag;
    };
    const Case cases[] = {
        {"ok", Get_Ok_Verdict, kBlue + "\xCEHok" + kEnd, true, false},
        {"not ok", Get_Not_Ok_Verdict, kRed + "\xCEHnicht ok !!" + kEnd, true, true},
        {"red mark", Get_Red_Warning_Mark, kRed + "\xCEH!!" + kEnd, true, true},
        {"warning", Get_Warning_Mark, kViolet + "\xCEH!!" + kEnd, true, false},
        {"violet ok", Get_Violet_Ok, kViolet + "ok" + kEnd, true, false},
        {"ec3", Get_EC3_Condition_Mark, kViolet + "EC 3-Bedingung !!" + kEnd, true, false},
        {"proof", Get_Proof_Done_Text, kBlue + "Nachweis erbracht" + kEnd, false, false},
        {"not given", Get_Capacity_Not_Given_Text, kRed + "Tragfähigkeit nicht gewährleistet !!"_cp + kEnd,
         false, false},
        {"undeterminable", Get_Capacity_Undeterminable_Text,
         kRed + "Tragfähigkeit nicht ermittelbar !!"_cp + kEnd, false, false},
    };
    for (const Case &c : cases) {
        // Cleared before each call, so that a flag set by the row before cannot pass for the
        // result of this one.
        redVerdictWritten = 0;
        Set_Colour_Texts_Off(0);
        EXPECT_EQ(std::string(c.get()), c.text) << c.name;
        EXPECT_EQ(redVerdictWritten, c.setsFlag ? 1 : 0) << c.name;
        redVerdictWritten = 0;
        Set_Colour_Texts_Off(1);
        // The switch empties the short verdicts and marks, while the proof and capacity texts come
        // out unchanged, with their colours.
        EXPECT_EQ(std::string(c.get()), c.switchedOff ? "" : c.text) << c.name;
        EXPECT_EQ(redVerdictWritten, 0) << c.name; // an empty text sets nothing
    }
}

TEST_F(MarkupTest, ColouredTextsWithAnArgument) {
    Set_Colour_Texts_Off(1); // does not reach the texts with an argument
    EXPECT_EQ(std::string(Get_Red_Bold_Text("Biegung")), kRed + "\xCEH" + "Biegung !!" + kEnd);
    // The flag is set although colours are off, because the text is written all the same. The red
    // mark without an argument, being empty in that state, leaves it at 0.
    EXPECT_EQ(redVerdictWritten, 1);
    EXPECT_EQ(std::string(Get_Violet_Text("Hinweis")), kViolet + "Hinweis" + kEnd);
    EXPECT_EQ(std::string(Get_Grey_Text("grau")), kGrey + "grau" + kEnd);

    Set_Colour_Texts_Off(0);
    const std::string limit(200, 'x');
    EXPECT_EQ(std::string(Get_Grey_Text(limit.c_str())), kGrey + limit + kEnd);
    const std::string over(201, 'x');
    // 200 characters are the longest text accepted. One more and the text is not cut but replaced
    // as a whole by the red verdict, whichever colour was asked for.
    for (auto get : {Get_Red_Bold_Text, Get_Violet_Text, Get_Grey_Text})
        EXPECT_EQ(std::string(get(over.c_str())), kRed + "\xCEHnicht ok !!" + kEnd);
}

TEST_F(MarkupTest, LimitAndComparisonSigns) {
    const std::string redGreater = kRed + "\xCEH>\xCEr" + kEnd;
    const std::string redLess = kRed + "\xCEH<\xCEr" + kEnd;
    struct Case {
        double value, limit;
        std::string upper, lower;
    };
    // A difference of up to 0.001 counts as equal, so 1.0005 against 1.0 gives "=". Beyond it,
    // each function marks only its own violation in red: > for an upper limit and < for a lower
    // one.
    const Case cases[] = {
        {0.998, 1.0, "<", redLess}, // 0.998 < 1.0 - 0.001
        {1.0005, 1.0, "=", "="},    // within 0.001
        {0.9995, 1.0, "=", "="},
        {1.002, 1.0, redGreater, ">"}, // beyond 1.0 + 0.001
    };
    for (const Case &c : cases) {
        EXPECT_EQ(std::string(Get_Upper_Limit_Sign(c.value, c.limit)), c.upper) << c.value;
        EXPECT_EQ(std::string(Get_Lower_Limit_Sign(c.value, c.limit)), c.lower) << c.value;
    }
    EXPECT_EQ(redVerdictWritten, 0); // the red signs do not set the flag

    EXPECT_STREQ(Get_Comparison_Sign(0.1f, 0.2f), "<");
    EXPECT_STREQ(Get_Comparison_Sign(0.3f, 0.2f), ">");
    EXPECT_STREQ(Get_Comparison_Sign(0.1, 0.1), "\xF3");
    // 0.1 and 0.1 + 1e-12 are one and the same float.
    EXPECT_STREQ(Get_Comparison_Sign(0.1, 0.1 + 1e-12), "\xF3");
    // Both functions agree on < and >; only their sign for equal values differs. The 1e-12 is lost
    // because neighbouring floats near 0.1 lie about 7.5e-9 apart.
    EXPECT_STREQ(Get_Reverse_Comparison_Sign(0.1, 0.1 + 1e-12), "\xF2");
    EXPECT_STREQ(Get_Reverse_Comparison_Sign(2, 1), ">");
    EXPECT_STREQ(Get_Reverse_Comparison_Sign(1, 2), "<");
}

TEST_F(MarkupTest, StandardLines) {
    const std::string redMark = kRed + "\xCEH!!" + kEnd;
    struct Case {
        const char *name;
        // Takes the stream as a parameter, so that the same row can run once on the list and once
        // on a null stream.
        std::function<int(std::FILE *)> write;
        std::string line;
        int flag;
    };
    // The name or reference may be missing: with null or an empty string the part that belongs to
    // it goes as well, such as ", s. " or the colon after "LK 2". The flag is 1 in just those rows
    // whose line ends in the red mark.
    const Case cases[] = {
        {"error", [](std::FILE *f) { return Write_Error_Line(f, "Zugband versagt"); },
         kRed + "Zugband versagt" + kEnd + " " + redMark + "\n", 1},
        {"warning", [](std::FILE *f) { return Write_Warning_Line(f, "Druckstrebe knapp"); },
         kViolet + "Druckstrebe knapp !" + kEnd + "\n", 0},
        {"proof failed", [](std::FILE *f) { return Write_Proof_Failed_Line(f, "Abschnitt 4"); },
         "\xCEHDer Nachweis konnte nicht erbracht werden, s. Abschnitt 4 " + redMark + "\n", 1},
        {"proof failed, no reference", [](std::FILE *f) { return Write_Proof_Failed_Line(f, ""); },
         "\xCEHDer Nachweis konnte nicht erbracht werden " + redMark + "\n", 1},
        {"calculation", [](std::FILE *f) { return Write_Calculation_Error_Line(f, "LK 3"); },
         "\xCEH" + kRed + "Fehler bei der Berechnung LK 3" + kEnd + " " + redMark + "\n", 1},
        {"data check", [](std::FILE *f) { return Write_Data_Check_Error_Line(f, nullptr); },
         "\xCEH" + kRed + "Fehler beim Datencheck" + kEnd + " " + redMark + "\n", 1},
        {"ok", [](std::FILE *f) { return Write_Ok_Line(f, "Druckstrebe"); },
         "Druckstrebe  " + kBlue + "\xCEHok" + kEnd + "\n", 0},
        {"not calculated", [](std::FILE *f) { return Write_Not_Calculated_Line(f, "LK 2"); },
         std::string("LK 2: Berechnung nicht durchgeführt "_cp) + kViolet + "\xCEH!!" + kEnd + "\n", 0},
        {"not calculated, no name", [](std::FILE *f) { return Write_Not_Calculated_Line(f, nullptr); },
         std::string("Berechnung nicht durchgeführt "_cp) + kViolet + "\xCEH!!" + kEnd + "\n", 0},
    };
    for (const Case &c : cases) {
        redVerdictWritten = 0;
        EXPECT_EQ(c.write(list_), 0) << c.name;
        // The line functions leave the text block open for further lines, so it must be closed
        // before the output is compared with its end marker.
        End_Oli_Text(list_);
        EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n " + c.line + "#END_OF_TEXT\n0x0\n-1\n") << c.name;
        EXPECT_EQ(redVerdictWritten, c.flag) << c.name;
        EXPECT_EQ(c.write(nullptr), 0) << c.name;
    }
}

TEST_F(MarkupTest, ErrorLineWithColoursOffKeepsTheFlag) {
    Set_Colour_Texts_Off(1);
    Write_Error_Line(list_, "x");
    End_Oli_Text(list_);
    // The message keeps its colour; the "!!" mark is empty, so the line ends in " \n".
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n " + kRed + "x" + kEnd + " \n#END_OF_TEXT\n0x0\n-1\n");
    // The flag comes from the "!!" mark and not from the red message, so with the mark empty it
    // stays 0 even though an error was printed.
    EXPECT_EQ(redVerdictWritten, 0);
}

TEST_F(MarkupTest, Ec3NoteIsPrintedOnce) {
    EXPECT_EQ(Write_EC3_Condition_Note(list_), 0);
    EXPECT_EQ(Take(), "");
    ec3ConditionNotePending = 1;
    EXPECT_EQ(Write_EC3_Condition_Note(nullptr), 0);
    EXPECT_EQ(ec3ConditionNotePending, 1); // no stream: the request stays
    Write_EC3_Condition_Note(list_);
    // The first call used up the request, so this one adds nothing and the expected text holds the
    // note once.
    Write_EC3_Condition_Note(list_);
    End_Oli_Text(list_);
    EXPECT_EQ(Take(), "\n#SHOWPARA\n0x0\n4\n-1\n " + kViolet +
                          "Bedingung nach EC 3-1-8 sollte eingehalten werden" + kEnd +
                          "\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(MarkupTest, WidthPair) {
    double a = 0, b = 0;
    // The outputs start at 0, so 18 and 24 can only come from the call, here made with a null
    // first argument.
    Get_Oli_Width_Pair(nullptr, &a, &b);
    EXPECT_EQ(a, 18.0);
    EXPECT_EQ(b, 24.0);
}

TEST_F(MarkupTest, StripMarkup) {
    struct Case {
        std::string in, out;
    };
    // A mark is the byte \xCE with the one byte after it, so in the fifth row only the backslash
    // goes and the s stays as text. When that byte is an opening brace, the whole group goes, up
    // to and including the closing one.
    const Case cases[] = {
        {"a\xCEHb\xCEr", "ab"},
        {"x\xCE{C 1 230 0 0}y\xCE{C 768}", "xy"},
        {"p\xCE{C 1 2\nq", "p\nq"}, // a group without "}" ends at the line end, which stays
        {"p\xCE{C 1", "p"},         // or at the text's end
        {"A\xCE\\s,h\xCEr = 5", "As,h = 5"},
        {"ende\xCE", "ende"}, // a lone mark-up byte at the end goes
        {"kein Markup", "kein Markup"},
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        Strip_Oli_Markup(text.data(), 1, 0);
        // The text is shortened in place, which leaves the size of the std::string as it was.
        // Reading through c_str() stops at the new end.
        EXPECT_EQ(std::string(text.c_str()), c.out) << c.in;
    }
    Strip_Oli_Markup(nullptr, 1, 1); // nothing for a null text
}

TEST_F(MarkupTest, ConvertToWindowsCodePage) {
    struct Case {
        unsigned char cp850, cp1252;
    };
    // ä é ß ° ² µ § and ƒ exist in both; the box and shade characters, the
    // dotless i and the non-breaking blank map to plain signs.
    const Case cases[] = {
        {0x84, 0xE4}, {0x82, 0xE9}, {0xE1, 0xDF}, {0xF8, 0xB0}, {0xFD, 0xB2}, {0xE6, 0xB5},
        {0xF5, 0xA7}, {0x9F, 0x83}, {0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xB0, '_'},
        {0xF2, '_'},  {0xFE, '_'},  {0xBA, 0xA6}, {0xC9, '+'},  {0xCE, '+'},  {0xC4, '-'},
        {0xD5, 'i'},  {0xDF, 0xB7}, {0xFF, ' '},  {'A', 'A'},
    };
    for (const Case &c : cases) {
        char text[2] = {static_cast<char>(c.cp850), 0};
        Strip_Oli_Markup(text, 0, 1);
        // Cast back to unsigned because plain char may be signed: 0xE4 would then compare as -28.
        EXPECT_EQ(static_cast<unsigned char>(text[0]), c.cp1252) << std::hex << int(c.cp850);
    }
    // Both at once: the mark-up goes first, then the rest is converted.
    std::string text = "Gr\x94\xE1"
                       "e\xCEHx\xCEr";
    // The order matters because the mark-up byte 0xCE is itself a CP850 character that converts to
    // "+", as the table above shows. Converted first, the marks would no longer be found and would
    // stay in the text as plus signs.
    Strip_Oli_Markup(text.data(), 1, 1);
    EXPECT_EQ(std::string(text.c_str()), "Gr\xF6\xDF"
                                         "ex");
}

} // namespace
} // namespace kvo::test
