// The clause-table pages: EC2, EC3, EC6 and EC9. Each takes its content list
// anew on every build, so relevance flags, the expanded bands and the enable
// rules between fields hold as they stand at that moment.
#include "dialog/view_area.h"
#include "nad/nad_page_frame.h"

namespace {

void Build_Table_Page(int area, AnnexPageStyle style, const AnnexPageContent &content, int y) {
    Begin_Annex_Page(area);
    Place_Annex_Page_Content(area, style, content, y);
    Show_View_Area(area);
}

} // namespace

void Build_EC2_Annex_Page(int area, AnnexRecordEC2 *record, int editable) {
    if (record == nullptr) return;
    Build_Table_Page(area, AnnexPageStyle::EC2, Build_EC2_Annex_Page_Content(record, editable), 20);
}

void Build_EC3_Annex_Page(int area, AnnexRecordEC3 *record, int editable) {
    if (record == nullptr) return;
    Build_Table_Page(area, AnnexPageStyle::EC3, Build_EC3_Annex_Page_Content(record, editable), 20);
}

void Build_EC6_Annex_Page(int area, AnnexRecordEC6 *record, int editable) {
    if (record == nullptr) return;
    Build_Table_Page(area, AnnexPageStyle::EC6, Build_EC6_Annex_Page_Content(record, editable), 20);
}

void Build_EC9_Annex_Page(int area, AnnexRecordEC9 *record, int editable) {
    if (record == nullptr) return;
    // No band: the header row stands at y = 30.
    Build_Table_Page(area, AnnexPageStyle::EC9, Build_EC9_Annex_Page_Content(record, editable), 30);
}
