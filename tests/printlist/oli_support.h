// Shared fixture of the print-list text tests: every writer's state back to
// the start, a print-list stream in a temporary file, and its bytes.
#pragma once

#include <cstdio>
#include <string>

#include "foundation/stdio_table.h"
#include "graphics_support.h"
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

// On top of the graphics fixture (clean drawing and plot state, the stream
// list_ and Take), the text writers' state is reset as well.
class OliTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_Text_Writers();
    }
    void TearDown() override {
        Reset_Text_Writers();
        GraphicsTest::TearDown();
    }
    static void Reset_Text_Writers() {
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        Reset_Oli_Headings();
        Reset_Oli_Text_Lines();
        Reset_Error_List_State();
        kvo::host::Reset_Print_Layout();
        KVOSetStdioFctPtr(nullptr);
        wrapWidth = 600;
    }
    // The bytes written to list_ so far; the stream is emptied.
    std::string Take() { return Take_List(); }
    using GraphicsTest::Take;
};

// The colour marks as the print font reads them.
inline const std::string kBlue = "\xCE{C 1 40 140 255}";
inline const std::string kRed = "\xCE{C 1 230 0 0}";
inline const std::string kViolet = "\xCE{C 1 165 75 165}";
inline const std::string kGrey = "\xCE{C 1 110 110 110}";
inline const std::string kEnd = "\xCE{C 768}";

} // namespace kvo::test
