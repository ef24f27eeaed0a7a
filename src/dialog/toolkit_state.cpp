#include "dialog/toolkit_state.h"

#include "dialog/canvas/canvas.h"
#include "dialog/canvas/idle_hooks.h"
#include "dialog/canvas/progress_bars.h"
#include "dialog/messages/hint_dialog.h"
#include "dialog/messages/message_output.h"
#include "dialog/view_area.h"
#include "dialog/widgets/hover.h"
#include "foundation/quoted.h"

namespace toolkit {

// Constant-initialised: the references of the system's names are bound to it
// before any dynamic initialiser of another file runs.
constinit ToolkitState state;

} // namespace toolkit

void Reset_Toolkit_State() {
    auto &s = toolkit::state;
    // The tables first: they free the items and editors the record points to.
    Reset_View_Areas();
    Reset_Table_Editors();
    Reset_Hover_Records();
    Reset_Idle_Hooks();       // gives the host back the program's idle function
    Reset_Message_Displays(); // closes an open progress window
    Reset_Progress_Bars();    // gives back the screen under boxes and animations
    for (int i = 0; i < s.dialogs.levelCount; ++i)
        Free_Hover_Tables(s.dialogs.levels[i].hover);
    if (s.remarks.workingCopy) Free_Text(s.remarks.workingCopy);
    Reset_Message_Library(); // frees the lists' lines, puts the foundation's hooks back
    s = toolkit::ToolkitState{};
}
