// Wrapped text and the remarks blocks. The wrapping itself is checked in the
// system font, 8 pixels a character; the remarks blocks measure in the dialog
// font, whose widths the tests take from the host.
#include <string>

#include "host/pixels.h"
#include "oli_support.h"

namespace kvo::test {
namespace {

using WrappedTest = OliTest;

std::string Lines_Of(const std::string &bytes) {
    const std::string head = "\n#SHOWPARA\n0x0\n4\n-1\n";
    const std::string tail = "#END_OF_TEXT\n0x0\n-1\n";
    if (bytes.rfind(head, 0) != 0 || !bytes.ends_with(tail)) return "<not one paragraph: " + bytes + ">";
    return bytes.substr(head.size(), bytes.size() - head.size() - tail.size());
}

// The longest run of c that, with one blank after it, fits width pixels of the remarks font.
int Run_That_Fits(char c, int width) {
    Pop_RFont(kDialogFont);
    int n = 0;
    while (pxQTxX((std::string(static_cast<std::size_t>(n + 1), c) + " ").c_str(), n + 2).right <= width)
        ++n;
    Push_RFont();
    return n;
}

TEST_F(WrappedTest, LineBreaksOfTheText) {
    struct Case {
        std::string text, lines;
    };
    const Case cases[] = {
        {"abc\ndef", " abc\n def\n"},
        // An empty line is written as the text " ": the layer's blank and that one.
        {"abc\n\ndef", " abc\n  \n def\n"},
        {"\nabc", "  \n abc\n"},
        {"a", " a\n"},
        {"95 % \xCEHfett\xCEr", " 95 % \xCEHfett\xCEr\n"}, // as text
    };
    for (const Case &c : cases) {
        Write_Oli_Wrapped_Text(list_, c.text.c_str());
        End_Oli_Text(list_);
        EXPECT_EQ(Lines_Of(Take()), c.lines) << c.text;
    }
    Write_Oli_Wrapped_Text(list_, "");
    Write_Oli_Wrapped_Text(list_, nullptr);
    EXPECT_EQ(Take(), "");
}

TEST_F(WrappedTest, LinesAreWrappedAtTheLastBlank) {
    // 600 px hold 75 characters; 76 (608 px) do not, so the search for a
    // blank starts at position 76 and finds the one at 70.
    const std::string a70(70, 'a'), b10(10, 'b');
    Write_Oli_Wrapped_Text(list_, (a70 + " " + b10 + " cc").c_str());
    End_Oli_Text(list_);
    EXPECT_EQ(Lines_Of(Take()), " " + a70 + " \n " + b10 + " cc\n");

    // A word wider than the line is cut inside: 76 characters, then the rest.
    const std::string word(80, 'w');
    Write_Oli_Wrapped_Text(list_, word.c_str());
    End_Oli_Text(list_);
    EXPECT_EQ(Lines_Of(Take()), " " + std::string(76, 'w') + "\n wwww\n");

    // Wider lines at 675 px: 84 characters fit (672 px), 85 do not.
    wrapWidth = 675;
    Write_Oli_Wrapped_Text(list_, (std::string(83, 'x') + " yy").c_str());
    End_Oli_Text(list_);
    EXPECT_EQ(Lines_Of(Take()), " " + std::string(83, 'x') + " \n yy\n");
}

TEST_F(WrappedTest, NoTextIsLostAtTheLineLimits) {
    // A line holds at most 311 characters; the rest goes on the next line.
    wrapWidth = 100000;
    Write_Oli_Wrapped_Text(list_, std::string(400, 'z').c_str());
    End_Oli_Text(list_);
    EXPECT_EQ(Lines_Of(Take()), " " + std::string(311, 'z') + "\n " + std::string(89, 'z') + "\n");
    // Where not even one character fits, each line still takes one.
    wrapWidth = -1;
    Write_Oli_Wrapped_Text(list_, "ab");
    End_Oli_Text(list_);
    EXPECT_EQ(Lines_Of(Take()), " a\n b\n");
}

TEST_F(WrappedTest, RemarksBlockWithLogo) {
    // A run of a's with its blank that just fits the 600 px of the block: the b's go on.
    const std::string a70(static_cast<std::size_t>(Run_That_Fits('a', 600)), 'a');
    ASSERT_GT(a70.size(), 60u);
    Print_Remarks_With_Logo(list_, (a70 + " bbbbbbbbbb cc").c_str());
    EXPECT_EQ(Take(), "#OLI setFlags 0x1000000\n#OLI setFlags 0x8000000\n#OLI setFlags 0x200\n"
                      "#OLI storeYPosition 1\n"
                      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                      "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
                      "#OLI pushMargins\n#OLI setMarginsCM 1 1.4 0\n#OLI restoreYPosition 1\n"
                      "\n#SHOWPARA\n0x0\n4\n-1\n " +
                          a70 +
                          " \n bbbbbbbbbb cc\n"
                          "#END_OF_TEXT\n0x2000\n-1\n" // the paragraph end is marked
                          "#OLI popMargins 0x100000\n#OLI setYPositionCM 4 0\n#OLI setFlags 0x2000000\n");
    EXPECT_EQ(wrapWidth, 600);
    EXPECT_EQ(Current_RFont(), 0); // the remarks font was put back
}

TEST_F(WrappedTest, RemarksBlockWithoutLogoIsWider) {
    const std::string x83(static_cast<std::size_t>(Run_That_Fits('x', 675)), 'x');
    ASSERT_GT(x83.size(), Run_That_Fits('x', 600));
    Print_Remarks(list_, (x83 + " yy").c_str());
    EXPECT_EQ(Take(), "#OLI setFlags 0x1000000\n#OLI setFlags 0x8000000\n#OLI setFlags 0x200\n"
                      "\n#SHOWPARA\n0x0\n4\n-1\n " +
                          x83 +
                          " \n yy\n#END_OF_TEXT\n0x2000\n-1\n"
                          "#OLI setFlags 0x2000000\n");
    EXPECT_EQ(wrapWidth, 675);
}

TEST_F(WrappedTest, NoRemarksNoBlock) {
    for (const char *text : {static_cast<const char *>(nullptr), "", " ", "\n"}) {
        Print_Remarks_With_Logo(list_, text);
        Print_Remarks(list_, text);
    }
    Print_Remarks(nullptr, "Text");
    EXPECT_EQ(Take(), "");
}

} // namespace
} // namespace kvo::test
