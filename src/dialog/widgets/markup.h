// The mark-up sequences of a dialog text: the byte 0xCE, a code letter and
// the sequence's content up to the next 0xCE, whose following byte is passed
// over. 'C' carries a colour number, a blank and the text shown in it; 'B'
// a text shown as a caption. The drawing and the measuring of a text walk
// it the same way.
#pragma once

#include <cctype>
#include <string>

inline constexpr unsigned char kMarkupByte = 0xCE;

// Calls each(code, text) in order: code 0 for the plain text before each
// sequence (empty ones too) and after the last, the upper-case code letter
// for a sequence with its content. A sequence without a closing mark runs
// to the end.
template <class Each> void For_Each_Markup_Piece(const std::string &s, Each each) {
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = s.find(static_cast<char>(kMarkupByte), pos);
        each('\0', s.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
        if (open == std::string::npos) return;
        const std::size_t close = s.find(static_cast<char>(kMarkupByte), open + 1);
        const std::size_t end = close == std::string::npos ? s.size() : close;
        const bool last = close == std::string::npos || s.size() - (close + 1) <= 1;
        if (open + 1 < end)
            each(static_cast<char>(std::toupper(static_cast<unsigned char>(s[open + 1]))),
                 s.substr(open + 2, end - (open + 2)));
        if (last) return;
        pos = close + 2;
    }
}
