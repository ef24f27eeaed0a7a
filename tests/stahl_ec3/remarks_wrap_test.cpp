// Wrapping of the preliminary remarks at 110 characters.
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/oliprops.h"

namespace {

std::string Wrapped(std::string text, int *lines = nullptr) {
    const int n = Wrap_Remarks_Text(text.data());
    if (lines) *lines = n;
    return text;
}

// Words of 9 letters and a blank: blanks at 9, 19, ..., 109, 119, ...
std::string Words(int length) {
    std::string s;
    for (int i = 0; i < length; ++i)
        s.push_back(i % 10 == 9 ? ' ' : 'a');
    return s;
}

TEST(RemarksWrap, LongLinesBreakAtTheLastBlankWithin110) {
    int lines = 0;
    const std::string line130 = Words(130);
    // The 110th character (index 109) is a blank: the break is there, the
    // rest (20 characters) stays one line.
    const std::string out = Wrapped(line130 + "\nEnde", &lines);
    EXPECT_EQ(out.substr(0, 110), line130.substr(0, 109) + "\n");
    EXPECT_EQ(out.substr(110), line130.substr(110) + "\nEnde");
    EXPECT_EQ(lines, 2);
    // 100 characters stay.
    const std::string line100 = Words(100) + "\nx";
    EXPECT_EQ(Wrapped(line100, &lines), line100);
    EXPECT_EQ(lines, 1);
    // The last line (without '\n') is never broken.
    EXPECT_EQ(Wrapped(Words(130)), Words(130));
}

TEST(RemarksWrap, RestOfALineIsMeasuredAgainAndBlanklessLinesStay) {
    int lines = 0;
    // 250 characters: breaks at index 109 and 219.
    const std::string out = Wrapped(Words(250) + "\n", &lines);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(out[109], '\n');
    EXPECT_EQ(out[219], '\n');
    const std::string noBlank = std::string(150, 'x') + "\n" + Words(130) + "\n";
    const std::string wrapped = Wrapped(noBlank, &lines);
    EXPECT_EQ(wrapped.substr(0, 151), std::string(150, 'x') + "\n");
    EXPECT_EQ(wrapped[151 + 109], '\n');
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(Wrap_Remarks_Text(nullptr), 0);
}

} // namespace
