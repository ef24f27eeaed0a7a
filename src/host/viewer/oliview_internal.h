// Shared pieces of the print-list viewer's modules (not for callers outside
// src/host): number formatting for the page and the rendering of one marked-up
// text line.
#pragma once

#include <string>
#include <vector>

namespace kvo::host::oliview {

// A number for CSS or SVG: at most four decimals, no trailing zeros, C locale.
std::string Num(double value);

// The lines of a file without their line ends (a "\r" before "\n" is dropped).
std::vector<std::string> Split_Lines(const std::string &bytes);

// Tab stops of a line in character columns (ascending); with none, a stop
// every `spacing` columns (0: every 8).
struct TabColumns {
    std::vector<int> stops;
    int spacing = 0;
};

// One text line with its mark-up as XHTML inside a line element: styles
// start fresh, run to "r" and end at the line end; tabs pad with blanks to
// the next stop (the page font is monospaced, so columns stay aligned);
// rules and frames become positioned spans.
// columns, when given, receives the line's width in character cells (an index
// or exponent letter counts 0.7).
std::string Render_Markup_Line(const std::string &cp850, const TabColumns &tabs, double *columns = nullptr);
// The visible text of a marked-up line (mark-up removed), code page 850.
std::string Plain_Text(const std::string &cp850);

} // namespace kvo::host::oliview
