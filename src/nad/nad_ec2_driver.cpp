// EC2 annex print driver and the fire and bridge tables, whose rows are
// those of the EC2 table's fire and bridge parts; which of them appear
// follows the EC2 row flags of the running program.
#include "nad/nad_ec2_driver.h"

#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "nad/annex_head.h"
#include "nad/nad_active.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec2_table.h"
#include "nad/norm_titles.h"
#include "printlist/paragraph.h"

namespace {

constexpr unsigned kNormFire = 10;   // EN 1992-1-2
constexpr unsigned kNormBridge = 21; // EN 1992-2

void Print_Section_Head(std::FILE *f, unsigned normCode) {
    OLI_reserveSpaceCM(f, 4.0);
    Write_Oli_Table_Head(f, "0 0 1\n");
    Oli_Print(f, " %s\n", Get_Norm_Title(normCode, 0, 0));
    Oli_Print(f, "%s", "0 0 -1 -1\n");
    Write_Oli_End_Of_Text(f);
    OLI_setYPositionCM(f, 1, -0.5);
    OLI_setMarginsCM(f, 1, 0, 0);
    Write_Oli_Table_Head(f, "0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Oli_Print(f, "%s", " Kapitel      Wert                          Bedeutung\n");
}

} // namespace

void Print_EC2_Fire_Section(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    Set_EC2_Row_Flags();
    if (!EC2_Row_Shown(EC2Row::Fire)) return;
    End_Oli_Text(f);
    Print_Section_Head(f, kNormFire);
    kvo::nad::Print_EC2_Rows(f, *r, kvo::nad::EC2Part::Fire);
    Write_Oli_End_Of_Text(f);
}

void Print_EC2_Bridge_Section(std::FILE *f) {
    if (f == nullptr) return;
    const AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    if (r == nullptr) return;
    Set_EC2_Row_Flags();
    if (!EC2_Row_Shown(EC2Row::Bridges)) return;
    End_Oli_Text(f);
    Print_Section_Head(f, kNormBridge);
    kvo::nad::Print_EC2_Rows(f, *r, kvo::nad::EC2Part::Bridges);
    Write_Oli_End_Of_Text(f);
}

void Print_EC2_Annex(std::FILE *f) {
    if (f == nullptr) return;
    Get_Active_EC2_Annex(); // activates the annex whose name heads the print
    End_Oli_Text(f);
    OLI_setFlags(f, kOliFlagsText);
    OLI_reserveSpaceCM(f, 6.0);
    Print_Annex_Table_Head(f);
    Set_EC2_Row_Flags();
    Print_EC2_Annex_Table(f);
    if (EC2_Row_Shown(EC2Row::Fire)) Print_EC2_Fire_Section(f);
    if (EC2_Row_Shown(EC2Row::Bridges)) Print_EC2_Bridge_Section(f);
}
