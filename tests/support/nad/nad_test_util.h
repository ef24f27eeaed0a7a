// Helpers of the annex tests: a text stream from bytes, and the rows of a
// written section.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace kvo::nadtest {

// A temporary stream holding text, positioned at its start.
inline std::FILE *Stream_Of(const std::string &text) {
    std::FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Everything written into a stream by the writer.
template <class Writer> std::string Text_Written_By(Writer write) {
    std::FILE *f = std::tmpfile();
    write(f);
    std::fflush(f);
    std::string text;
    std::rewind(f);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

inline std::vector<std::string> Lines_Of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace kvo::nadtest
