// The keyword lines of a print list's blocks. The writers (src/printlist/
// blocks.h) and every reader of a print list (the viewer, the table sheets)
// match on these names, so a new block is added here first, to the constants
// and to kOliKeywords (the viewer's tests hold its reader table against it).
#pragma once

inline constexpr char kOliParagraphs[] = "#SHOWPARA";
inline constexpr char kOliTable[] = "#SHOWTABLE";
inline constexpr char kOliGraphic[] = "#SHOWGRAFIC";
inline constexpr char kOliXYPlot[] = "#SHOWXYPLOT";
inline constexpr char kOliContents[] = "#CONTENTS";
inline constexpr char kOliNewPage[] = "#NEWPAGE";
inline constexpr char kOliEndOfText[] = "#END_OF_TEXT";
// A print-layout record: this prefix, the call's name and its arguments.
inline constexpr char kOliLayout[] = "#OLI ";

// Every keyword line a writer of the print list puts out.
inline constexpr const char *kOliKeywords[] = {kOliParagraphs, kOliTable,   kOliGraphic,   kOliXYPlot,
                                               kOliContents,   kOliNewPage, kOliEndOfText, kOliLayout};
