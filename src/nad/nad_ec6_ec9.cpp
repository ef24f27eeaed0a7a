// EC6 and EC9 annex records: EN 1996-1-1 and EN 1999-1-1 partial factors and
// their sections.
#include "nad/nad_ec6_ec9.h"

#include "foundation/stdio_table.h"
#include "nad/nad_scan.h"

using kvo::nad::Differ;
using kvo::nad::SectionScanner;

void Set_EC6_Annex_Defaults(AnnexRecordEC6 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 0;
    kvo::nad::Set_Values(r->gammaMUls, {1.5, 1.5, 1.5});
    r->gammaMSls = 1.0;
}

void Set_EC6_Annex_Defaults_DE(AnnexRecordEC6 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 1;
    kvo::nad::Set_Values(r->gammaMUls, {1.5, 1.3, 1.2}); // DIN EN 1996-1-1/NA, NDP 2.4.3(1)P
    r->gammaMSls = 1.0;
}

void Set_EC6_Annex_Switch(AnnexRecordEC6 *r, int value) {
    if (r != nullptr) r->naDeSwitch = value;
}

void Write_EC6_Annex_Section(std::FILE *f, const AnnexRecordEC6 *r) {
    if (f == nullptr || r == nullptr) return;
    bool ok = Print_If_Open(f, " %d\n", 1) >= 0 && Print_If_Open(f, " %d\n", r->naDeSwitch) >= 0;
    for (int i = 0; i < 3 && ok; ++i)
        ok = Print_If_Open(f, " %lf", r->gammaMUls[i]) >= 0;
    if (ok) Print_If_Open(f, " %lf\n", r->gammaMSls);
}

void Read_EC6_Annex_Section(std::FILE *f, AnnexRecordEC6 *r) {
    if (f == nullptr || r == nullptr) return;
    // The reader starts from the defaults, so that a short section cannot
    // leave a partial factor of 0 behind.
    Set_EC6_Annex_Defaults(r);
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    if (v > 0 && in.Doubles(r->gammaMUls)) in.Double(r->gammaMSls);
}

int Equal_EC6_Annex(const AnnexRecordEC6 *a, const AnnexRecordEC6 *b) {
    if (a == nullptr || b == nullptr || a->naDeSwitch != b->naDeSwitch) return 0;
    return Differ(a->gammaMUls, b->gammaMUls) || Differ(a->gammaMSls, b->gammaMSls) ? 0 : 1;
}

void Copy_EC6_Annex(AnnexRecordEC6 *dest, const AnnexRecordEC6 *src) {
    if (dest != nullptr && src != nullptr) *dest = *src;
}

void Set_EC9_Annex_Defaults(AnnexRecordEC9 *r) {
    if (r == nullptr) return;
    r->naDeSwitch = 0;
    r->subVersion = 5;
    r->gammaM0 = 1.1; // EN 1999-1-1, 6.1.3(1)
    r->gammaM1 = 1.1;
    r->gammaM2 = 1.25;
    r->gammaMp = 1.25; // EN 1999-1-1, 8.1.1(2)
    r->gammaMw = 1.25;
    r->gammaMsSer = 1.1;
    r->gammaMsUlt = 1.25;
    r->gammaMa = 3.0;
    r->gammaMpSer = 1.0;
    r->constantC = 1.2;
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
    if (f == nullptr || r == nullptr) return;
    bool ok = Print_If_Open(f, " %d\n", 5) >= 0 && Print_If_Open(f, " %d\n", r->naDeSwitch) >= 0;
    ok = ok && Print_If_Open(f, " %lf %lf", r->gammaM0, r->gammaM2) >= 0;
    for (double v :
         {r->gammaMp, r->gammaMw, r->gammaMsSer, r->gammaMsUlt, r->gammaMa, r->gammaMpSer, r->constantC})
        ok = ok && Print_If_Open(f, " %lf", v) >= 0;
    if (ok) Print_If_Open(f, " %lf\n", r->gammaM1);
}

void Read_EC9_Annex_Section(std::FILE *f, AnnexRecordEC9 *r) {
    if (f == nullptr || r == nullptr) return;
    Set_EC9_Annex_Defaults(r);
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    r->subVersion = v;
    if (v <= 0 || !in.Double(r->gammaM0)) return;
    if (v == 4) {
        if (!in.Double(r->gammaM1)) return;
    } else {
        r->gammaM1 = r->gammaM0;
    }
    if (!in.Double(r->gammaM2) || !in.Double(r->gammaMp) || v == 1) return;
    if (!in.Double(r->gammaMw) || !in.Double(r->gammaMsSer) || !in.Double(r->gammaMsUlt) ||
        !in.Double(r->gammaMa) || !in.Double(r->gammaMpSer) || v == 2)
        return;
    if (!in.Double(r->constantC) || v == 3 || v == 4) return;
    in.Double(r->gammaM1);
}

int Equal_EC9_Annex(const AnnexRecordEC9 *a, const AnnexRecordEC9 *b) {
    if (a == nullptr || b == nullptr || a->naDeSwitch != b->naDeSwitch) return 0;
    const double x[] = {a->gammaM0,    a->gammaM1,    a->gammaM2, a->gammaMp,    a->gammaMw,
                        a->gammaMsSer, a->gammaMsUlt, a->gammaMa, a->gammaMpSer, a->constantC};
    const double y[] = {b->gammaM0,    b->gammaM1,    b->gammaM2, b->gammaMp,    b->gammaMw,
                        b->gammaMsSer, b->gammaMsUlt, b->gammaMa, b->gammaMpSer, b->constantC};
    return Differ(x, y) ? 0 : 1;
}

void Copy_EC9_Annex(AnnexRecordEC9 *dest, const AnnexRecordEC9 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}
