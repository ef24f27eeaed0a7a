// Print-layout library of the host, stand-in.
//
// The host's viewer lays out the print list; the writers only tell it where
// positions, margins, contents entries and flags change. Every call is
// fire-and-forget (no caller tests a result). Here each call becomes one
// record line in the stream it is given, so that the order of layout calls
// in a print list is visible and testable:
//
//   "#OLI " name [" " argument]... "\n"
//
// name is the call's name without the "OLI_" prefix (setYPositionCM,
// reserveSpaceCM, storeYPosition, restoreYPosition, setMarginsCM,
// setMarginsChar, pushMargins, popMargins, resetMaxMargin, setBookmark,
// setFlags, setLayout, setConvertionFlags). Arguments in call order: ints
// "%d", bit sets "0x%x", lengths in cm "%.7g", texts between the guillemets
// 0xAE and 0xAF unchanged (a null text "-"). Examples:
//   "#OLI setYPositionCM 1 0.114", "#OLI setFlags 0x380",
//   "#OLI setBookmark 16 «╬@1. Baustoffe»", "#OLI setBookmark 17 -".
// A null stream writes nothing. Callers end an open text line first.
//
// The table sheet calls read a "#SHOWTABLE" block back from a stream and keep
// what a sheet would show in a log (kvo::host::Oli_Table_Sheets).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Vertical position: mode 1 moves by cm (negative: up), mode 4 with 0 ends a
// block that was written from a restored position.
void OLI_setYPositionCM(std::FILE *stream, int mode, double cm);
void OLI_reserveSpaceCM(std::FILE *stream, double cm);
void OLI_storeYPosition(std::FILE *stream, int slot);
void OLI_restoreYPosition(std::FILE *stream, int slot);

// Margins: mode 1 sets them (0, 0 is the full width).
void OLI_setMarginsCM(std::FILE *stream, int mode, double left, double right);
void OLI_setMarginsChar(std::FILE *stream, int mode, double leftCm, int leftChars, double rightCm,
                        int rightChars);
void OLI_pushMargins(std::FILE *stream);
void OLI_popMargins(std::FILE *stream, int flags);
void OLI_resetMaxMargin(std::FILE *stream);

// Contents entry: type 0 plain, 16 opens a node, 17 (null) closes the
// innermost node, 20 (null) back to the top level, 15 with "" after an entry
// of the old format.
void OLI_setBookmark(std::FILE *stream, int type, const char *text);
void OLI_setFlags(std::FILE *stream, unsigned int bits);
void OLI_setLayout(std::FILE *stream, int layout);
void OLI_setConvertionFlags(std::FILE *stream, int flags);

// A "#SHOWTABLE" block read back from a stream.
struct OliTable {
    int titleCounts[3] = {0, 0, 0};
    std::vector<std::string> titleLines; // without their leading blank
    std::string columnLine;
    std::vector<std::string> bodyLines; // without their leading blank
};

// Reads the first "#SHOWTABLE" block from the stream's position up to its
// "#END_OF_TEXT"; null when there is none. Free with deleteOLITable.
OliTable *readOLITableFromFILE(std::FILE *stream);
// Shows the table on a sheet (placement: 13 ints); the stand-in logs it.
int OLITablePropSheet(const char *title, int flags, const OliTable *table, const int *placement);
void deleteOLITable(OliTable *table);

// The table sheet's colour record (kOliTableColourCount ints). get: non-zero
// when the record was filled.
inline constexpr int kOliTableColourCount = 8;
int getOLITableColours(int *colours);
void setOLITableColours(const int *colours);

// Width in characters of a text with print-list mark-up: the mark-up byte
// 0xCE with its code, and a group 0xCE "{" ... "}", take no room.
int MT_String_Length(const char *text);

// A multi-layer icon: per layer a colour and a one-bit mask.
struct TreeViewMask {
    int width = 0, height = 0, bytesPerRow = 0;
    const unsigned char *bits = nullptr;
};
inline constexpr int kTreeViewMaxLayers = 8;
struct TreeViewImage {
    int layerCount = 0;
    int colours[kTreeViewMaxLayers] = {};
    TreeViewMask masks[kTreeViewMaxLayers] = {};
};
// Drawn centred on the point; the stand-in logs it as a pixel call
// "Draw_TreeViewImage x y colour layers".
void Draw_TreeViewImage(const TreeViewImage *image, int centreX, int centreY, int colour);

namespace kvo::host {

struct OliTableSheet {
    std::string title;
    int flags = 0;
    std::vector<int> placement; // 13 ints
    OliTable table;
};
// Every table shown since the last Reset_Print_Layout, in order.
std::vector<OliTableSheet> &Oli_Table_Sheets();
// Table colours as the host keeps them (tests may change them).
int *Oli_Table_Colours();
// Clears the log and restores the host's table colours.
void Reset_Print_Layout();

} // namespace kvo::host
