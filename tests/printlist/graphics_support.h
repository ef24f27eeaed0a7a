// Shared fixture of the graphics tests: a clean drawing and plot state, a
// print-list stream in a temporary file and a plot file in a temporary folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "printlist/graphics/ioliplot.h"
#include "support/support.h"

namespace kvo::test {

class GraphicsTest : public HostTest {
  public:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Graphic_State();
        Reset_Plot_State();
        Reset_Plot_Colour_Table();
        Reset_Dimension_State();
        list_ = std::tmpfile();
        ASSERT_NE(list_, nullptr);
    }
    void TearDown() override {
        if (plotState.plotFile != nullptr) Close_Plot_File();
        Reset_Graphic_State();
        Reset_Plot_State();
        if (list_ != nullptr) std::fclose(list_);
        HostTest::TearDown();
    }
    // The bytes written to the print-list stream so far; the stream is emptied.
    std::string Take_List() { return Take(list_); }
    // Reads a stream from its start and empties it, keeping the same FILE.
    static std::string Take(std::FILE *f) {
        std::fflush(f);
        const long size = std::ftell(f);
        std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
        std::rewind(f);
        if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
        std::rewind(f);
        if (ftruncate(fileno(f), 0) != 0) bytes = "<truncate failed>";
        return bytes;
    }
    // Opens a block with the window 0..20 x 0..10 at scale 1 and forgets its header.
    void Begin_Plain_Block(double rotation = 0.0) {
        Begin_Oli_Graphic(list_, 0, 0, 20, 10, 1, 1, rotation, nullptr);
        Take_List();
    }
    // A plot file in the test's folder over the given window.
    void Open_Test_Plot(double x1, double y1, double x2, double y2, double scale = 1.0,
                        double rotation = 0.0) {
        Open_Plot_File(std::fopen(dir_.file("test.spf").c_str(), "w"), x1, y1, x2, y2, scale, rotation, "%s",
                       "Test");
        ASSERT_NE(plotState.plotFile, nullptr);
    }
    // Closes the plot file and returns its bytes.
    std::string Close_Test_Plot() {
        EXPECT_EQ(Close_Plot_File(), 0);
        return Read_File(dir_.file("test.spf"));
    }
    // What follows the entity preamble of a plot file, without the closing "*EOI".
    static std::string Entities(const std::string &plot) {
        const std::string mark = "-setlayer 0\n", end = "*EOI\n\n";
        const std::size_t at = plot.find(mark);
        if (at == std::string::npos) return std::string();
        std::string rest = plot.substr(at + mark.size());
        if (rest.size() >= end.size() && rest.compare(rest.size() - end.size(), end.size(), end) == 0)
            rest.resize(rest.size() - end.size());
        return rest;
    }
    static int Count_Lines_Starting(const std::string &text, const std::string &prefix) {
        int n = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            if (text.compare(at, prefix.size(), prefix) == 0) ++n;
            const std::size_t end = text.find('\n', at);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return n;
    }
    static std::vector<std::string> Lines(const std::string &text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return lines;
    }
    // The numbers of a record line after its code.
    static std::vector<double> Values(const std::string &line) {
        std::vector<double> values;
        const char *p = line.c_str();
        char *end = nullptr;
        std::strtol(p, &end, 10); // the record code
        p = end;
        for (;;) {
            const double v = std::strtod(p, &end);
            if (end == p) break;
            values.push_back(v);
            p = end;
        }
        return values;
    }
    static void Expect_Values(const std::string &line, const std::vector<double> &expected) {
        const std::vector<double> got = Values(line);
        ASSERT_EQ(got.size(), expected.size()) << line;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 1e-6) << line << " #" << i;
    }
    TempDir dir_;
    std::FILE *list_ = nullptr;
};

} // namespace kvo::test
