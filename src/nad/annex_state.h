// The annex layer's own state in one record (not for callers outside
// src/nad): whether the active annex was loaded and the name it shows, the
// programs the scan found, the selection sheet and its warning, where the
// programs' options sheet was left, and the annex pages' frame, bands and
// enable cells. Each piece's default member values are its start; the annex
// resets (Reset_National_Annex_State, Reset_Annex_Page_Pictures) put the
// pieces back.
//
// Single-threaded: used from the dialog thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "nad/nad_page_frame.h"
#include "nad/nad_pages.h"

namespace annex {

// Where a sheet was last moved to, for its next opening.
struct SheetCentre {
    bool set = false;
    int x = 0, y = 0;
};

// The selection sheet's and the warning's state.
struct SelectionSheet {
    SheetCentre selection, warning;
    bool coloursSet = false;
    int activeRowColour = 0, builtInColour = 0, blackColour = 0;
    // Entry number + 1 of the last click in the list, 0 when none is pending.
    std::intptr_t clickedAnnexEntry = 0;
    // The rows' flag indexes, where the flag callbacks read them.
    int rowFlagIndexes[300] = {};
    int alwaysEnabled = 1, neverEnabled = 0;
    char shownName[52] = {}; // the display name handed out last
};

// Colours asked of the host on the first page built.
struct PageColours {
    bool looked = false;
    int row = 0, band = 0, grey = 0, black = 0, placeholder = 0;
};

using ContentCheck = void (*)(int);
inline constexpr int kCheckSlots = 4;

// An area's pictures, each at a place that stays while the area's items live.
struct AreaPictures {
    int area = -1;
    std::unique_ptr<std::deque<AnnexPagePicture>> kept;
};

// What the pages' items point to while they live.
struct PageFrame {
    PageColours colours;
    // Enable cells: every editable item points to one of these, so a page
    // built read-only draws its fields disabled. Bands are always enabled.
    int editableOn = 1;
    int readOnlyCell = 0;
    int bandEnabled = 1;
    // Picture descriptions live as long as the items that point to them.
    std::vector<AreaPictures> pictures;
    // The toolkit's check callbacks carry no user data: each content
    // callback gets an adapter slot of its own.
    ContentCheck checkSlots[kCheckSlots] = {};
    bool placingDry = false; // while a group is measured, nothing is added
};

inline constexpr std::array<int, kAnnexBandCount> kFirstBandFlags = {1, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1,
                                                                     1, 1, 1, 1, 1, 1, 0, 1, 1, 1};

// Which bands of the pages are open, and the EC5 record its page edits.
struct PageBands {
    std::array<int, kAnnexBandCount> flags = kFirstBandFlags;
    AnnexRecordEC5 *ec5Record = nullptr;
};

// The active annex: loaded at all (a flag index read from a file may be
// anything), loaded without a fault, and the name handed out last.
struct ActiveAnnex {
    bool everLoaded = false;
    bool loaded = false;
    char displayName[64] = {};
};

// How far the scan of the programs' annex masks got.
struct ApplicationScan {
    int count = 0;
    bool scanned = false;
};

struct AnnexState {
    ActiveAnnex active;
    ApplicationScan applications;
    SelectionSheet selection;
    SheetCentre options; // the programs' options sheet
    PageFrame frame;
    PageBands bands;
    int ec0EnabledCell = 1;
    // The cell numbers the EC5 page's draw items point to.
    int ec5CellNumbers[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
};

extern AnnexState state;

} // namespace annex
