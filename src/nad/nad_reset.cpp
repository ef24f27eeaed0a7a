// Reset of the whole annex library state, for tests.
#include "nad/annex_state.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_files.h"
#include "nad/nad_legacy.h"
#include "nad/nad_list.h"
#include "nad/nad_pages.h"
#include "nad/nad_relevance.h"
#include "nad/nad_selection.h"

#include <utility>

namespace annex {
constinit AnnexState state;
} // namespace annex

void Reset_National_Annex_State() {
    Reset_Active_Annex();
    Reset_Annex_List();
    Reset_Legacy_Annex_List();
    Reset_Application_Scan();
    Reset_German_EC2_Scratch();
    Reset_Annex_Row_Flags();
    // The dialog record whole but the pages' frame, whose pictures items may
    // still point to: Reset_Annex_Page_Pictures gives that back.
    annex::PageFrame frame = std::move(annex::state.frame);
    annex::state = annex::AnnexState{};
    annex::state.frame = std::move(frame);
}
