// Reading back what a print or an engine wrote: the whole stream, and the one
// line of a print list that holds a given text.
#pragma once
#include <cstdio>
#include <string>

namespace kvo::test {

// Everything written to the stream so far (it is rewound).
inline std::string Read_Back(std::FILE *f) {
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;)
        text.push_back(static_cast<char>(ch));
    return text;
}

// The line of the text that holds the part, without its line end (empty if none).
inline std::string Line_Holding(const std::string &text, const char *part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) return {};
    const std::size_t begin = text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

} // namespace kvo::test
