// Numbers inside a print list's graphic block that its writers (src/printlist/)
// and the viewer both act on. The viewer sits below the print list's library,
// so the names live here, beside the block keywords (oli_keywords.h).
#pragma once

// The block head's flags word: the four extra values follow the kind line.
inline constexpr unsigned kOliGraphicHeadExtraValues = 0x10000;

// Colour records, each r g b and a lightness change: the line colour and the
// fill colour of what follows.
inline constexpr int kGraphicLineColourRecord = 50;
inline constexpr int kGraphicFillColourRecord = 51;

// With colour records on, a group (records 30 and 31) also opens and closes
// its colour scope with these two markers.
inline constexpr int kGraphicColourGroupOpen = 52;
inline constexpr int kGraphicColourGroupClose = 53;

// A pattern block: the start marker, the value record, then the pattern's own
// records between the pattern's open and close markers.
inline constexpr int kGraphicPatternBlockStart = 61;
inline constexpr int kGraphicPatternBlockValue = 62;
inline constexpr int kGraphicPatternOpen = 59;
inline constexpr int kGraphicPatternClose = 60;
