// The EC0 page: number fields laid over pictures of the standard's tables,
// in two bands of their own look (buildings and bridges).
#include "dialog/view_area.h"
#include "host/pixels.h"
#include "nad/annex_state.h"
#include "nad/nad_page_frame.h"

#include <cstdio>
#include <cstring>

namespace {

struct PictureSize {
    const char *file;
    int width, height;
};
constexpr PictureSize kPictures[] = {
    {"NAD\\NAD-Kbws.bmp", 519, 1500},           {"NAD\\NAD_bridge_str_b.bmp", 381, 375},
    {"NAD\\NAD_bridge_ausser.bmp", 381, 400},   {"NAD\\NAD_bridge_erdbeben.bmp", 381, 400},
    {"NAD\\NAD_bridge_gebrauch.bmp", 381, 375}, {"NAD\\NAD_bridge_str_psi.bmp", 381, 400},
    {"NAD\\NAD_bridge_fuss_psi.bmp", 381, 241}, {"NAD\\NAD_bridge_bahn_psi.bmp", 381, 864},
};

AnnexPagePicture Picture_Of(const std::string &file) {
    AnnexPagePicture p{};
    std::snprintf(p.file, sizeof p.file, "%s", file.c_str());
    p.width = 381, p.height = 400;
    for (const PictureSize &s : kPictures)
        if (file == s.file) p.width = s.width, p.height = s.height;
    p.keyRed = p.keyGreen = p.keyBlue = 255;
    return p;
}

int &enabledCell = annex::state.ec0EnabledCell;
int editableCell = 0;
int readOnlyCell = 0;

// Pictures and their fields; a picture's y is from the band's top, a
// field's from the top of the picture before it.
void Place_Blocks(int area, int top, const AnnexPageSection &s, int black) {
    int pictureTop = top;
    for (const AnnexPageGroup &g : s.groups)
        for (const AnnexPageField &f : g.fields) {
            if (f.kind == AnnexFieldKind::Picture) {
                pictureTop = top + f.y;
                Add_Annex_Page_Picture(area, f.x < 0 ? 0 : f.x, pictureTop, Picture_Of(f.label));
            } else if (f.kind == AnnexFieldKind::Number) {
                Add_View_Number_Field(area, f.x, pictureTop + f.y, f.number, f.format, 0, black,
                                      f.enabled ? &editableCell : &readOnlyCell);
            }
        }
}

} // namespace

void Build_EC0_Annex_Page(int area, AnnexRecordEC0 *record, int editable) {
    if (record == nullptr) return;
    editableCell = editable ? 1 : 0;
    const AnnexPageContent content = Build_EC0_Annex_Page_Content(record, editable);
    Begin_Annex_Page(area);
    const int band = Nearest_RGB_Color(83, 217, 190);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int top = 14;
    for (const AnnexPageSection &s : content) {
        Add_View_Rectangle(area, 10, top, 350, top + 19, band);
        Add_View_Check_Box(area, 35, top + 14, "                         ", 0, black, s.expanded,
                           &enabledCell);
        Add_View_Text(area, 35, top + 15, s.title.c_str(), kDialogFontTitle | kFontBold, black, 0);
        const bool open = s.expanded == nullptr || *s.expanded != 0;
        if (open) Place_Blocks(area, top, s, black);
        // Only the buildings band has a band after it.
        top += open ? 1541 : 30;
    }
    Show_View_Area(area);
}
