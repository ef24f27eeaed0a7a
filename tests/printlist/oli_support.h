// Shared fixture of the print-list text tests: every writer's state back to
// the start, a print-list stream in a temporary file, and its bytes.
#pragma once

#include <cstdio>
#include <string>

#include <unistd.h>

#include "foundation/stdio_table.h"
#include "host/env.h"
#include "host/printlayout.h"
#include "host/testing.h"
#include "printlist/errorlist.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"
#include "printlist/wrapped.h"
#include "support/support.h"

namespace kvo::test {

class OliTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_All();
        list_ = std::tmpfile();
        ASSERT_NE(list_, nullptr);
    }
    void TearDown() override {
        if (list_) std::fclose(list_);
        Reset_All();
        HostTest::TearDown();
    }
    static void Reset_All() {
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        Reset_Oli_Headings();
        Reset_Oli_Text_Lines();
        Reset_Error_List_State();
        Reset_Graphic_State();
        kvo::host::Reset_Print_Layout();
        KVOSetStdioFctPtr(nullptr);
        wrapWidth = 600;
    }
    // The bytes written so far; the stream is emptied.
    std::string Take() { return Take(list_); }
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
    std::FILE *list_ = nullptr;
};

// The colour marks as the print font reads them.
inline const std::string kBlue = "\xCE{C 1 40 140 255}";
inline const std::string kRed = "\xCE{C 1 230 0 0}";
inline const std::string kViolet = "\xCE{C 1 165 75 165}";
inline const std::string kGrey = "\xCE{C 1 110 110 110}";
inline const std::string kEnd = "\xCE{C 768}";

} // namespace kvo::test
