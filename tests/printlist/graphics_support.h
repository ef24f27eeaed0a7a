// Shared fixture of the graphics tests: a clean drawing and plot state, a
// print-list stream in memory-backed temporary file, and its bytes.
#pragma once

#include <cstdio>
#include <string>

#include <unistd.h>

#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/plot_file.h"
#include "support/support.h"

namespace kvo::test {

class GraphicsTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Graphic_State();
        Reset_Plot_State();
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
    std::FILE *list_ = nullptr;
};

} // namespace kvo::test
