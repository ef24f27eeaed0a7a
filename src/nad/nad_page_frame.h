// Annex editor pages on view areas: the page frame (rows, section bands,
// column header, symbols, pictures) and the builders of the EC0, EC2, EC3,
// EC5, EC6 and EC9 pages. What a page shows comes from the content lists of
// nad_pages.h; this module only places it. The values a user edits land
// straight in the record the builder was given, so the record must outlive
// the page (until the next build or Clear_View_Area).
#pragma once

#include "nad/nad_pages.h"
#include "nad/nad_record.h"

#include <string>

inline constexpr int kAnnexPageWidth = 382;
inline constexpr int kAnnexParameterRow = 18;

// The row variants of the pages: where the row rectangles begin above a
// row and how a row of height 1 is drawn.
enum class AnnexPageStyle { EC2, EC3, EC5, EC6, EC9 };

// A picture of a page: the whole bitmap, or the cell (sx0, sy0) of the given
// size of a picture strip, drawn with a key colour; a framed placeholder
// with the file name stands in for a file that the data folder lacks.
struct AnnexPagePicture {
    char file[64];
    int partial; // 1: only the cell (sx0, sy0)-(sx1, sy1) of the strip
    int sx0, sy0, sx1, sy1;
    int width, height; // on the page
    int keyRed, keyGreen, keyBlue;
};

// One table row: the row rectangles (unless height is 0) and the clause,
// parameter and explanation texts that are not empty. The next row's y.
int Add_Annex_Row(int area, AnnexPageStyle style, int y, int height, const char *clause,
                  const char *parameter, const char *explanation, int font);
// A section band at y: its rectangle and the check box on the expanded flag.
void Add_Annex_Band(int area, int y, const char *title, int *expanded);
// Places the sections of a page from y on; returns the y below the last one.
int Place_Annex_Page_Content(int area, AnnexPageStyle style, const AnnexPageContent &content, int y);
// Clears the area and forgets its kept pictures: the start of every build.
void Begin_Annex_Page(int area);
// Adds a picture item (a draw item with a kept copy of the description).
void Add_Annex_Page_Picture(int area, int x0, int y0, const AnnexPagePicture &picture);
// The frame and name that stand in for a picture file that is missing.
void Draw_Annex_Picture_Placeholder(int x0, int y0, int x1, int y1, const char *file);
// A picture's name ("NAD\\...") in the data folder; the name itself without DATA.
std::string Annex_Page_Picture_Path(const char *file);
// Draw callback of a picture item; the user data is its AnnexPagePicture.
int Draw_Annex_Page_Picture(int x0, int y0, int x1, int y1, void *picture);

// Page builders: clear the area, place the page and show it. editable 0
// (a built-in annex) draws every field disabled; the bands still open and close.
void Build_EC0_Annex_Page(int area, AnnexRecordEC0 *record, int editable);
void Build_EC2_Annex_Page(int area, AnnexRecordEC2 *record, int editable);
void Build_EC3_Annex_Page(int area, AnnexRecordEC3 *record, int editable);
void Build_EC5_Annex_Page(int area, AnnexRecordEC5 *record, int editable);
void Build_EC6_Annex_Page(int area, AnnexRecordEC6 *record, int editable);
void Build_EC9_Annex_Page(int area, AnnexRecordEC9 *record, int editable);

// The EC5 picture strip and the draw callback of its cells 1..9 (the user
// data points to the cell number); any other number draws nothing.
inline constexpr const char *kEC5PictureStrip = "NAD\\NAD_EC5.bmp";
int Draw_EC5_Picture_Cell(int x0, int y0, int x1, int y1, void *cell);

// The kept picture descriptions of every area forgotten (tests).
void Reset_Annex_Page_Pictures();
