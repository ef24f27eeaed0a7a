// The toolkit fixture with the widget library, canvas devices and message
// displays back at their start state, and one view area to build into.
#pragma once

#include <string>
#include <vector>

#include "dialog/canvas/canvas.h"
#include "dialog/canvas/idle_hooks.h"
#include "dialog/canvas/palettes.h"
#include "dialog/canvas/progress_bars.h"
#include "dialog/messages/hint_dialog.h"
#include "dialog/messages/message_output.h"
#include "dialog/toolkit_state.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/grades.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/remarks_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "support/dialog/toolkit_fixture.h"

namespace kvo::test {

inline void Reset_Widget_Library() { Reset_Toolkit_State(); }

class WidgetTest : public ToolkitTest {
  protected:
    // The base runs first because it resets the view areas and opens the sheet, so an area created
    // earlier would not last.
    void SetUp() override {
        ToolkitTest::SetUp();
        Reset_Widget_Library();
        area = Create_View_Area(10, 20, 410, 320, 0, 0);
        Begin_Widget_Area(area);
    }
    // Reverse order of SetUp: the widget state is reset before the base ends the script and resets
    // the host.
    void TearDown() override {
        Reset_Widget_Library();
        ToolkitTest::TearDown();
    }
    // Walks the area's linked list from first to last, so the result keeps list order; type 0
    // takes every item. The pointers are the list's own nodes, so they must not be used once the
    // area is reset.
    std::vector<const ViewItem *> Items(int type = 0) const {
        std::vector<const ViewItem *> out;
        for (const ViewItem *i = Get_View_Area(area)->first; i; i = i->next)
            if (!type || i->type == type) out.push_back(i);
        return out;
    }
    const ViewItem *Last_Item() const { return Get_View_Area(area)->last; }
    int area = -1;
};

} // namespace kvo::test
