// The program's state after one refresh run put back, so that every input a
// whole-program fuzz target feeds runs as in a process of its own: the
// material set, the report and drawing state and the dialog toolkit's state
// (its one reset) of one input must not reach the next.
#pragma once

#include "dialog/toolkit_state.h"
#include "foundation/files.h"
#include "foundation/session.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_active.h"
#include "nad/nad_page_frame.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"

namespace kvo::fuzz {

inline void Reset_Program_State() {
    Free_Position_Model(&positionModel);
    Reset_Corbel_Combination_State();
    Reset_Corbel_Shared_State();
    Reset_Corbel_Report_Steps();
    Reset_Corbel_Report_State();
    Reset_Corbel_Drawing_State();
    Reset_Position_State();
    Reset_Frame_State();
    Reset_Data_Files();
    Reset_National_Annex_State();
    Reset_Annex_Page_Pictures();
    Reset_Oli_Paragraph_Layer();
    Reset_Oli_Markup_State();
    Reset_Oli_Headings();
    Reset_Oli_Text_Lines();
    Reset_Toolkit_State();
    refreshMode = 0;
}

} // namespace kvo::fuzz
