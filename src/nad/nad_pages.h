// What the annex editor pages show, as data: per page its sections (the
// bands), per section the clause groups, per group its explanation lines
// and the fields with the record members they edit. A page builder walks
// this list and places the items; relevance flags, the expanded flags of
// the bands, the annex layout in force and the enable rules between fields
// are already applied here, so that they hold without a widget library.
// Pixel positions (but those a page ties to its pictures), fonts, colours
// and the drawing of pictures belong to the builder.
#pragma once

#include <string>
#include <vector>

#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6_ec9.h"

enum class AnnexFieldKind {
    Number,   // a double of the record, edited in place with its format
    CheckBox, // an int of the record, 1 checked, 0 cleared
    Radio,    // an int of the record that takes ownValue when clicked
    Text,     // shown only (column heads, situation names, captions)
    Picture,  // a cell of the page's picture strip (number in ownValue) or the bitmap named in label
};

struct AnnexPageField {
    AnnexFieldKind kind = AnnexFieldKind::Text;
    std::string symbol; // main symbol, CP850 (0xC0 gamma ...); "" for none
    std::string index;  // its index, drawn small and lower; "" for none
    std::string label;  // the text beside the field (explanation column or check box text)
    double *number = nullptr;
    int *cell = nullptr;
    int ownValue = 0;
    const char *format = "%5.2f";
    int enabled = 0;                      // 1 when the user may change it on this build
    bool sameRow = false;                 // stands on the row of the field before it
    void (*onCheck)(int state) = nullptr; // run after the user changed the field
    // Where a page lays fields over a picture (EC0): the place in pixels from
    // the picture's top-left corner; a picture's own y is from its band's top.
    int x = -1, y = -1;
};

struct AnnexPageGroup {
    std::string clause;                   // clause number ("2.4.3") or paragraph ("(1)"); "" for none
    std::vector<std::string> explanation; // lines; an index as in the print list (0xCE "\\" ... 0xCE "r")
    std::vector<AnnexPageField> fields;
};

struct AnnexPageSection {
    std::string title;                  // band title; "" for a page without band
    int *expanded = nullptr;            // the band's flag; null: always open
    std::vector<AnnexPageGroup> groups; // empty while the band is closed
};

using AnnexPageContent = std::vector<AnnexPageSection>;

// Each recomputes its relevance flags first; editable 0 (a built-in annex)
// disables every field, while bands still open and close.
AnnexPageContent Build_EC0_Annex_Page_Content(AnnexRecordEC0 *record, int editable);
AnnexPageContent Build_EC3_Annex_Page_Content(AnnexRecordEC3 *record, int editable);
// Under NA-DE the EC2 page sets the high-strength fire factors (EN 1992-1-2
// 6.4.2.1(3), 6.4.2.2(2)) to 1.0 and shows them without letting them change.
AnnexPageContent Build_EC2_Annex_Page_Content(AnnexRecordEC2 *record, int editable);
// The EC5 page keeps the record for its crack-factor check box.
AnnexPageContent Build_EC5_Annex_Page_Content(AnnexRecordEC5 *record, int editable);
AnnexPageContent Build_EC6_Annex_Page_Content(AnnexRecordEC6 *record, int editable);
AnnexPageContent Build_EC9_Annex_Page_Content(AnnexRecordEC9 *record, int editable);

// Expanded flags of the bands, kept for the life of the process.
enum class AnnexBand {
    EC3Basic,
    EC3Fire,
    EC3Joints,
    EC3Plates,
    EC3Fatigue,
    EC3Cranes,
    EC6Masonry,
    EC5Material,
    EC5Modification,
    EC5Deformation,
    EC5Deflection,
    EC5Crack,
    EC5Torsion,
    EC5Serviceability,
    EC5Buckling,
    EC5Basic,
    EC2Buildings,
    EC2Fire,
    EC2Bridges,
    EC0Buildings,
    EC0Bridges,
};
inline constexpr int kAnnexBandCount = 21;
int *Annex_Band_Flag(AnnexBand band);
// Every band back to its first state (tests).
void Reset_Annex_Page_Bands();

// The check box "k cr nach NA-DE anwenden": the crack-factor rule of the
// record the EC5 page was last built for (Apply_EC5_Kcr_Check).
void On_EC5_Kcr_Check(int state);
