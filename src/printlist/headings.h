// Numbered headings of the print list (module ioliwrt): the counters of six
// levels, the heading and contents texts, the contents entries (bookmarks)
// with their nodes, and the hanging indent that lines the text below a
// heading up with its title. Also the text margins this module sets through
// the host's layout calls (shared with the text lines of textlines.h).
//
// A heading is written as a paragraph of its own; callers end their open
// text (End_Oli_Text) before it.
#pragma once

#include <cstdio>

inline constexpr int kOliHeadingLevels = 6;

// Counters to 0; levels above 6 count as 6; every level gets the layout code
// (number column 0.28 cm for code 1, else 0.48); flags bit 0: no hanging
// indent (a blank after the number), bit 1: no numbers.
void Init_Oli_Headings(int levels, int layout, int flags);
void Set_Oli_Bookmark_Depth(int depth); // deepest level with a contents entry
void Set_Oli_Contents_Depth(int depth); // deepest level whose entry opens a node
void Set_Oli_Heading_Layouts(const int *codes);
// Level clamped to 1..6.
int Get_Oli_Heading_Counter(int level);
void Set_Oli_Heading_Counter(int level, int value);
void Increment_Oli_Heading_Counter(int level);
// "1.2." of the last heading (kept until the next heading); null while
// numbering is off.
const char *Get_Last_Oli_Heading_Number();
void Set_Oli_Numbering_Off();
void Set_Oli_Numbering_On();

// Level 0: an unnumbered bold paragraph; level 1 and deeper: the next number
// of that level (deeper counters reset) with its contents entry, closing the
// contents nodes the level ends. 0 and nothing for a null stream or a
// negative level. The title is formatted into 255 characters at most.
int Write_Oli_Heading(std::FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// The same with the given bookmark type and without closing contents nodes.
int Write_Oli_Heading_Bookmark(std::FILE *stream, int level, int bookmarkType, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// Numbered heading without a contents entry.
int Write_Oli_Heading_Plain(std::FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Counts the heading and makes its contents entry, printing nothing.
int Count_Oli_Heading(std::FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// One close entry per open contents node.
void Close_Oli_Contents_Nodes(std::FILE *stream);

// The writers behind the entries above: the paragraph form, and the small
// graphic block of print-list format versions 334 and below.
int Write_Oli_Numbered_Heading(std::FILE *stream, int level, const char *title, int withBookmark,
                               int bookmarkType);
int Write_Oli_Heading_Graphic(std::FILE *stream, int level, const char *title, int withBookmark,
                              int bookmarkType);

// Text margins in cm as last set through OLI_setMarginsCM by this module.
double Get_Oli_Left_Margin();
double Get_Oli_Right_Margin();
void Set_Oli_Left_Margin(std::FILE *stream, double cm);
void Set_Oli_Right_Margin(std::FILE *stream, double cm);

// Back to the start values (tests).
void Reset_Oli_Headings();
