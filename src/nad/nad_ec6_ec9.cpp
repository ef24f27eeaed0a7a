// EC6 and EC9 annex records: EN 1996-1-1 and EN 1999-1-1 partial factors and
// their sections, walking their tables.
#include "nad/nad_ec6_ec9.h"

#include "foundation/stdio_table.h"
#include "nad/nad_ec6_ec9_table.h"
#include "nad/nad_scan.h"

#include <string_view>
#include <vector>

using kvo::nad::EC6_Parameters;
using kvo::nad::EC9_Parameters;
using kvo::nad::SectionScanner;

namespace {

// The version line, the switch line, then every value after a blank on one line.
template <class Record>
void Write_Factor_Section(std::FILE *f, const Record &r, const std::vector<kvo::nad::FactorRow<Record>> &rows,
                          int version) {
    bool ok = Print_If_Open(f, " %d\n", version) >= 0 && Print_If_Open(f, " %d\n", r.naDeSwitch) >= 0;
    for (const auto *row : kvo::nad::Rows_In_File_Order(rows))
        ok = ok && Print_If_Open(f, " %lf", Value(*row, r)) >= 0;
    if (ok) Print_If_Open(f, "\n");
}

// Reads the values a section of version v holds, in the order of the file;
// after the field `after` (when given) `then` runs.
template <class Record, class Then>
void Read_Factor_Cells(SectionScanner &in, Record &r, const std::vector<kvo::nad::FactorRow<Record>> &rows,
                       int v, const char *after, Then then) {
    for (const auto *row : kvo::nad::Rows_In_File_Order(rows)) {
        if (row->version > v) continue;
        in.Double(*row->value(r));
        if (after != nullptr && std::string_view(row->member) == after) then(in, r);
    }
}

template <class Record>
void Read_Factor_Cells(SectionScanner &in, Record &r, const std::vector<kvo::nad::FactorRow<Record>> &rows,
                       int v) {
    Read_Factor_Cells(in, r, rows, v, nullptr, [](SectionScanner &, Record &) {});
}

} // namespace

void Set_EC6_Annex_Defaults(AnnexRecordEC6 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 0;
    kvo::nad::Set_Factor_Values(EC6_Parameters(), *r, false);
}

void Set_EC6_Annex_Defaults_DE(AnnexRecordEC6 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 1;
    kvo::nad::Set_Factor_Values(EC6_Parameters(), *r, true);
}

void Set_EC6_Annex_Switch(AnnexRecordEC6 *r, int value) {
    if (r != nullptr) r->naDeSwitch = value;
}

void Write_EC6_Annex_Section(std::FILE *f, const AnnexRecordEC6 *r) {
    if (f != nullptr && r != nullptr)
        Write_Factor_Section(f, *r, EC6_Parameters(), kvo::nad::kEC6SectionVersion);
}

void Read_EC6_Annex_Section(std::FILE *f, AnnexRecordEC6 *r) {
    if (f == nullptr || r == nullptr) return;
    // The reader starts from the defaults, so that a short section cannot
    // leave a partial factor of 0 behind.
    Set_EC6_Annex_Defaults(r);
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    Read_Factor_Cells(in, *r, EC6_Parameters(), v);
}

int Equal_EC6_Annex(const AnnexRecordEC6 *a, const AnnexRecordEC6 *b) {
    if (a == nullptr || b == nullptr || a->naDeSwitch != b->naDeSwitch) return 0;
    return kvo::nad::Factors_Differ(EC6_Parameters(), *a, *b) ? 0 : 1;
}

void Copy_EC6_Annex(AnnexRecordEC6 *dest, const AnnexRecordEC6 *src) {
    if (dest != nullptr && src != nullptr) *dest = *src;
}

void Set_EC9_Annex_Defaults(AnnexRecordEC9 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 0;
    r->subVersion = kvo::nad::kEC9SectionVersion;
    kvo::nad::Set_Factor_Values(EC9_Parameters(), *r, false);
}

void Set_EC9_Annex_Defaults_DE(AnnexRecordEC9 *r) {
    if (r == nullptr) return;
    Set_EC9_Annex_Defaults(r);
    r->naDeSwitch = 1;
}

void Set_EC9_Annex_Switch(AnnexRecordEC9 *r, int value) {
    if (r != nullptr) r->naDeSwitch = value;
}

void Write_EC9_Annex_Section(std::FILE *f, const AnnexRecordEC9 *r) {
    if (f != nullptr && r != nullptr)
        Write_Factor_Section(f, *r, EC9_Parameters(), kvo::nad::kEC9SectionVersion);
}

void Read_EC9_Annex_Section(std::FILE *f, AnnexRecordEC9 *r) {
    if (f == nullptr || r == nullptr) return;
    Set_EC9_Annex_Defaults(r);
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    r->subVersion = v;
    if (v <= 0) return;
    // gamma_M1 came with version 4 right after gamma_M0, and moved to the end
    // with version 5; before, and until it is read, gamma_M0 stands for it.
    Read_Factor_Cells(in, *r, EC9_Parameters(), v, "gammaM0", [](SectionScanner &s, AnnexRecordEC9 &x) {
        if (!s.ok()) return;
        if (x.subVersion == 4)
            s.Double(x.gammaM1);
        else
            x.gammaM1 = x.gammaM0;
    });
}

int Equal_EC9_Annex(const AnnexRecordEC9 *a, const AnnexRecordEC9 *b) {
    if (a == nullptr || b == nullptr || a->naDeSwitch != b->naDeSwitch) return 0;
    return kvo::nad::Factors_Differ(EC9_Parameters(), *a, *b) ? 0 : 1;
}

void Copy_EC9_Annex(AnnexRecordEC9 *dest, const AnnexRecordEC9 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}
