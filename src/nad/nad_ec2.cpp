// EC2 annex record: defaults, copy, compare and the check of method choices.
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_table.h"

#include "foundation/version.h"
#include "host/base/cp850.h"
#include "nad/nad_scan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

using kvo::nad::EC2Parameter;

namespace {

// Clears the whole field before copying at most size - 1 bytes, so the text is terminated even
// when it is cut, and no old bytes stay behind a shorter name.
void Set_Name(char *field, std::size_t size, const char *text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

void Set_EC2_Annex_Names(AnnexRecordEC2 *r) {
    static const char *const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char *const roughness[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    // The CP850 conversion matters for the length: with one byte per umlaut the first name has 20
    // characters and just fits its 21-byte field with the terminator.
    static const char *const situations[4] = {"ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben",
                                              "außergewöhnlich"_cp};
    for (int i = 0; i < 12; ++i)
        Set_Name(r->exposureClassNames[i], sizeof r->exposureClassNames[i], exposure[i]);
    for (int i = 0; i < 4; ++i)
        Set_Name(r->roughnessNames[i], sizeof r->roughnessNames[i], roughness[i]);
    for (int i = 0; i < 4; ++i)
        Set_Name(r->situationNames[i], sizeof r->situationNames[i], situations[i]);
}

// Every parameter from its column of the table; a DIN column left empty
// keeps what the record held.
void Set_From_Table(AnnexRecordEC2 *r, bool din) {
    const bool edition2001 = din && Get_Norm_Edition_Switch() == 1;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        // The 2001 edition overrides only those parameters that have a column of their own; the
        // others fall back to the common DIN column.
        const std::vector<double> &column = !din                                ? p.en
                                            : edition2001 && !p.din2001.empty() ? p.din2001
                                                                                : p.din;
        if (column.empty()) continue;
        if (p.integer != nullptr) {
            *p.integer(*r) = static_cast<int>(column[0]);
            continue;
        }
        std::span<double> values = p.doubles(*r);
        // Stops at the shorter of field and column, so array elements beyond a short column keep
        // their old value.
        for (std::size_t i = 0; i < values.size() && i < column.size(); ++i)
            values[i] = column[i];
    }
}

} // namespace

void Set_EC2_Annex_Defaults(AnnexRecordEC2 *r) {
    if (r == nullptr) return;
    // Clearing first gives a parameter without an EN value a defined 0; a plain memset is enough
    // because the record holds no pointers.
    std::memset(r, 0, sizeof *r);
    r->subVersion = kEC2SectionVersion;
    Set_EC2_Annex_Names(r);
    Set_From_Table(r, false);
}

// Norm codes of the DIN 1045-1 family (DIN 1045-1, DIN-Fachbericht 102 and the
// like) take the table's DIN column.
void Set_EC2_Annex_Defaults_By_Norm(int normCode, AnnexRecordEC2 *r) {
    if (r == nullptr) return;
    if (normCode == 4 || normCode == 21) {
        Set_EC2_Annex_Defaults(r);
        return;
    }
    // Unlike the EC branch this one does not clear the record, so the caller must pass one already
    // initialised: parameters without a DIN value keep their content.
    r->subVersion = kEC2SectionVersion;
    Set_EC2_Annex_Names(r);
    Set_From_Table(r, true);
}

void Copy_EC2_Annex_Record(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source) {
    // The version belongs to the destination's own file section, so it is saved around the copy of
    // the whole record.
    const int kept = dest->subVersion;
    std::memcpy(dest, source, sizeof *dest);
    dest->subVersion = kept;
}

void Copy_EC2_Annex(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source) {
    // The test for the same record is needed because memcpy must not be given overlapping memory.
    if (dest != nullptr && source != nullptr && dest != source) Copy_EC2_Annex_Record(dest, source);
}

void Set_EC2_Annex_Switch(AnnexRecordEC2 *record, int value) { record->naDeSwitch = value; }

int Compare_EC2_Annex(const AnnexRecordEC2 *a, const AnnexRecordEC2 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion <= 0 || b->subVersion <= 0) return 0;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        if (!p.compared) continue;
        if (p.integer != nullptr) {
            if (kvo::nad::Int(p, *a) != kvo::nad::Int(p, *b)) return 1;
            continue;
        }
        const std::span<const double> x = Values(p, *a), y = Values(p, *b);
        // Both spans come from the same parameter, so the length of x also bounds y.
        for (std::size_t i = 0; i < x.size(); ++i)
            if (kvo::nad::Differ(x[i], y[i])) return 1;
    }
    return 0;
}

int Check_EC2_Annex_Methods(AnnexRecordEC2 *r, int repair) {
    if (r == nullptr) return 0;
    // These values are forced even when repair is 0, so a call that only counts still changes the
    // record.
    r->gammaMFi = 1.0;
    if (r->naDeSwitch != 0) {
        r->kHscSection = 1.0;
        r->kmHsc = 1.0;
    }
    int count = 0;
    for (const EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        // A lower limit above the upper one marks a choice without a range.
        if (p.integer == nullptr || p.low > p.high) continue;
        int &choice = *p.integer(*r);
        if (choice >= p.low && choice <= p.high) continue;
        // Counted before the repair, so the result is the same with or without it: a 0 in a range
        // 1..2 adds one either way, and a second call after a repair no longer counts it if the
        // repair value lies in range.
        ++count;
        if (repair) choice = p.repair;
    }
    return count;
}
