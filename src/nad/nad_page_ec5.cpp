// The EC5 page: groups of parameters laid over the cells of one picture
// strip, each in a band of its own, and the clause table of EN 1995-1-1.
#include "dialog/view_area.h"
#include "host/bitmaps.h"
#include "host/pixels.h"
#include "nad/annex_state.h"
#include "nad/nad_page_frame.h"

#include <algorithm>
#include <vector>

namespace {

// Builds the EC5 page from a content list by walking its sections downwards with a running y. A
// section whose `expanded` pointer belongs to a band in Layouts gets its fields at fixed places
// over pictures; a section without a title gives the page title, and any other goes to the shared
// table placement. Pictures are registered as callbacks, and Draw_EC5_Picture_Cell later cuts the
// cell out of one bitmap strip. The content and the layout tables must list the fields in the same
// order, as they are paired by position.
struct Cell {
    int width, height, top;
};
// Cell n stands at index n - 1. Cell 4 covers the strip's rows from 310 to 310 + 105 = 415.
constexpr Cell kCells[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                            {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                            {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// The draw callback gets the address of one of these as its data and reads the cell number through
// it, so they must outlive the page.
int (&cellNumbers)[9] = annex::state.ec5CellNumbers;

struct Place {
    int x, y; // from the band's check box
};

// Where the fields of each picture band go, in the order of its content.
struct BandLayout {
    AnnexBand band;
    std::vector<Place> places;
};

// Gives 2 + 15 + 3 = 20 places. The table's 15 run row by row, three columns each, at y = 86, 104,
// 122, 140 and 158.
std::vector<Place> Modification_Places() {
    std::vector<Place> p = {{16, 20}, {16, 26}};
    for (int row = 0; row < 5; ++row)
        for (int x : {94, 148, 202})
            p.push_back({x, 86 + 18 * row});
    p.push_back({16, 180});
    p.push_back({16, 186});
    p.push_back({38, 208});
    return p;
}

const std::vector<BandLayout> &Layouts() {
    static const std::vector<BandLayout> layouts = {
        {AnnexBand::EC5Material, {{16, 13}, {201, 49}, {201, 71}, {201, 125}, {17, 148}, {201, 183}}},
        {AnnexBand::EC5Modification, Modification_Places()},
        {AnnexBand::EC5Deformation, {{16, 20}, {16, 26}, {92, 70}, {146, 70}, {200, 70}}},
        {AnnexBand::EC5Deflection,
         {{16, 20}, {16, 26}, {106, 90}, {170, 90}, {106, 111}, {170, 111}, {106, 132}, {170, 132}}},
        {AnnexBand::EC5Crack, {{16, 13}, {114, 73}, {187, 72}, {187, 90}, {114, 116}}},
        {AnnexBand::EC5Torsion, {{16, 13}, {290, 90}, {290, 108}}},
        {AnnexBand::EC5Serviceability, {{16, 13}, {160, 94}, {160, 115}}},
        {AnnexBand::EC5Buckling, {{16, 20}, {16, 45}, {76, 45}}},
    };
    return layouts;
}

// Controls get the address of one of these two as their enable flag, so both need static storage.
// No code here sets readOnlyCell, which starts at 0.
int editableCell = 0;
int readOnlyCell = 0;

// Recognises a band by the address of its expanded flag, not by its title, so the wording of a
// title does not matter.
const BandLayout *Layout_Of(const AnnexPageSection &s) {
    for (const BandLayout &l : Layouts())
        if (s.expanded == Annex_Band_Flag(l.band)) return &l;
    return nullptr;
}

// The fields of one picture band; the y below its lowest item.
int Place_Picture_Band(int area, int y, const AnnexPageSection &s, const BandLayout &layout, int black) {
    int bottom = y;
    std::size_t k = 0;
    for (const AnnexPageGroup &g : s.groups)
        for (const AnnexPageField &f : g.fields) {
            // Fields beyond the last place are not shown.
            if (k >= layout.places.size()) return bottom;
            // Every field uses up a place, even a picture with an invalid number, so the fields
            // after it keep theirs.
            const Place p = layout.places[k++];
            const int fy = y + p.y;
            int *enabled = f.enabled ? &editableCell : &readOnlyCell;
            switch (f.kind) {
            case AnnexFieldKind::Picture: {
                // For a picture, ownValue is the cell number from 1; for a radio button it is
                // handed on with the button.
                const int n = f.ownValue;
                if (n < 1 || n > 9) break;
                const Cell &c = kCells[n - 1];
                Add_View_Draw_Callback(area, p.x, fy, p.x + c.width, fy + c.height, &cellNumbers[n - 1],
                                       Draw_EC5_Picture_Cell);
                bottom = std::max(bottom, fy + c.height);
                break;
            }
            case AnnexFieldKind::Number:
                Add_View_Number_Field(area, p.x, fy, f.number, f.format, 0, black, enabled);
                bottom = std::max(bottom, fy + 10);
                break;
            case AnnexFieldKind::CheckBox:
                Add_View_Check_Box(area, p.x, fy, f.label.c_str(), 0, black, f.cell, enabled);
                // Check boxes and radio buttons do not move the bottom, unlike pictures, numbers
                // and texts.
                break;
            case AnnexFieldKind::Radio:
                Add_View_Radio_Button(area, p.x, fy, f.label.c_str(), 0, black, f.ownValue, f.cell, enabled);
                break;
            case AnnexFieldKind::Text:
                // Captions in their own font; the buckling row's text, whose blanks
                // make room for its field, in the fixed font those blanks are counted in.
                Add_View_Text(area, p.x, fy, f.label.c_str(),
                              f.label.rfind("Faktor ", 0) == 0 ? 0 : kDialogFontCaption | kFontFaintShadow,
                              black, 0);
                bottom = std::max(bottom, fy + 10);
                break;
            }
        }
    return bottom;
}

} // namespace

// Takes the size from the cell table and ignores the far corner, which Place_Picture_Band derived
// from the same table.
int Draw_EC5_Picture_Cell(int x0, int y0, int x1, int y1, void *data) {
    (void)x1, (void)y1;
    const int *cell = static_cast<const int *>(data);
    if (cell == nullptr || *cell < 1 || *cell > 9) return 0;
    const Cell &c = kCells[*cell - 1];
    const std::string strip = Annex_Page_Picture_Path(kEC5PictureStrip);
    // A non-zero result means the strip was not drawn, so a placeholder fills the same rectangle.
    if (pxDrawPartialTransparentDIB(strip.c_str(), 0, c.top, c.width, c.top + c.height, x0, y0, x0 + c.width,
                                    y0 + c.height, 201, -1, 255, 251, 240) != 0)
        Draw_Annex_Picture_Placeholder(x0, y0, x0 + c.width, y0 + c.height, kEC5PictureStrip);
    return 0;
}

void Build_EC5_Annex_Page(int area, AnnexRecordEC5 *record, int editable) {
    if (record == nullptr) return;
    editableCell = editable ? 1 : 0;
    const AnnexPageContent content = Build_EC5_Annex_Page_Content(record, editable);
    Begin_Annex_Page(area);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int y = 30;
    for (const AnnexPageSection &s : content) {
        if (s.title.empty()) { // the page title
            // An untitled section must hold at least one group with one field, as the first label
            // is read without a check.
            Add_View_Text(area, 6, 20, s.groups[0].fields[0].label.c_str(),
                          kDialogFontTitle | kFontLightShadow, black, 0);
            y = 50;
            continue;
        }
        const BandLayout *layout = Layout_Of(s);
        if (layout == nullptr) { // the clause table
            // Wraps the one section in a content list of its own, since the shared placement takes
            // a whole list; the y it returns carries on the page.
            y = Place_Annex_Page_Content(area, AnnexPageStyle::EC5, AnnexPageContent{s}, y);
            continue;
        }
        Add_Annex_Band(area, y, s.title.c_str(), s.expanded);
        // A collapsed band takes up just its header's 30, and its fields are not created until a
        // build finds it open.
        if (*s.expanded == 0) {
            y += 30;
            continue;
        }
        // With the band at y = 50 and a number field at place y 183 as its lowest item, the bottom
        // is 50 + 183 + 10 = 243 and the next band starts at 273.
        y = Place_Picture_Band(area, y, s, *layout, black) + 30;
    }
    Show_View_Area(area);
}
