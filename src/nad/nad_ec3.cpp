// EC3 annex records: EN 1993 defaults (EC-Standard and German) and the "#EC3"
// section with its old-list layouts.
#include "nad/nad_ec3.h"

#include "foundation/stdio_table.h"
#include "nad/nad_legacy_find.h"
#include "nad/nad_scan.h"

#include <cmath>
#include <cstring>

using kvo::nad::SectionScanner;

using kvo::nad::Differ;
using kvo::nad::Set_Values;

void Set_EC3_1_Defaults(AnnexRecordEC3_1 *p) {
    if (p == nullptr) return;
    std::memset(p, 0, sizeof *p);
    p->subVersion = 5;
    p->gammaM[0][0] = 1.0, p->gammaM[0][1] = 1.0, p->gammaM[0][2] = 1.25; // EN 1993-1-1, 6.1(1)
    p->gammaM[1][0] = 1.0, p->gammaM[1][1] = 1.0, p->gammaM[1][2] = 1.25;
    p->applyFactorF = 0;
    p->gammaMfi = 1.0;
    p->lambdaLT0 = 0.4; // EN 1993-1-1, 6.3.2.3(1)
    p->beta = 0.75;
    p->factorFGiven = 0;
    p->factorF = 1.0;
    p->kcFromTable = 1;
    p->kc = 1.0;
    Set_Values(p->imperfectionElastic, {350, 300, 250, 200, 150}); // EN 1993-1-1, Table 5.1
    Set_Values(p->imperfectionPlastic, {300, 250, 200, 150, 100});
}

void Set_EC3_1_Defaults_DE(AnnexRecordEC3_1 *p) {
    if (p == nullptr) return;
    Set_EC3_1_Defaults(p);
    p->gammaM[0][1] = 1.1; // DIN EN 1993-1-1/NA, NDP 6.1(1)
    p->gammaM[1][2] = 1.15;
    p->applyFactorF = 1;
    Set_Values(p->imperfectionElastic, {600, 550, 350, 250, 150});
    Set_Values(p->imperfectionPlastic, {600, 550, 350, 250, 150});
}

void Set_EC3_8_Defaults(AnnexRecordEC3_8 *p) {
    if (p == nullptr) return;
    std::memset(p, 0, sizeof *p);
    p->subVersion = 5;
    Set_Values(p->jointGammaM, {1.25, 1.0, 1.0, 1.0, 1.1, 1.1}); // EN 1993-1-8, 2.2(2)
    p->shearLagNote = 3;
    p->eta = 1.2; // EN 1993-1-5, 5.1(2)
    p->gammaMf[0][0] = 1.0, p->gammaMf[0][1] = 1.15, p->gammaMf[1][0] = 1.15, p->gammaMf[1][1] = 1.35;
    p->gammaMser = 1.0;
    p->gammaMu = 1.1;
}

void Set_EC3_Annex_Defaults(AnnexRecordEC3 *ec3) {
    if (ec3 == nullptr) return;
    ec3->naDeSwitch = 0;
    Set_EC3_1_Defaults(&ec3->part1);
    Set_EC3_8_Defaults(&ec3->part8);
}

void Set_EC3_Annex_Defaults_DE(AnnexRecordEC3 *ec3) {
    if (ec3 == nullptr) return;
    ec3->naDeSwitch = 1;
    Set_EC3_1_Defaults_DE(&ec3->part1);
    Set_EC3_8_Defaults(&ec3->part8);
}

void Write_EC3_1_Section(std::FILE *f, const AnnexRecordEC3_1 *p) {
    if (f == nullptr || p == nullptr) return;
    Print_If_Open(f, " %d", 5);
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            Print_If_Open(f, " %lf", p->gammaM[s][k]);
    Print_If_Open(f, " %d", p->applyFactorF);
    Print_If_Open(f, " %lf", p->gammaMfi);
    Print_If_Open(f, "\n");
    Print_If_Open(f, " %lf %lf %d %lf %d %lf\n", p->lambdaLT0, p->beta, p->factorFGiven, p->factorF,
                  p->kcFromTable, p->kc);
    for (double v : p->imperfectionElastic)
        Print_If_Open(f, " %lf", v);
    for (double v : p->imperfectionPlastic)
        Print_If_Open(f, " %lf", v);
    Print_If_Open(f, "\n");
}

void Write_EC3_8_Section(std::FILE *f, const AnnexRecordEC3_8 *p) {
    if (f == nullptr || p == nullptr) return;
    Print_If_Open(f, " %d", 5);
    for (double v : p->jointGammaM)
        Print_If_Open(f, " %lf", v);
    Print_If_Open(f, "\n");
    Print_If_Open(f, " %d %lf\n", p->shearLagNote, p->eta);
    Print_If_Open(f, " %lf %lf %lf %lf\n", p->gammaMf[0][0], p->gammaMf[0][1], p->gammaMf[1][0],
                  p->gammaMf[1][1]);
    Print_If_Open(f, " %lf %lf\n", p->gammaMser, p->gammaMu);
}

void Write_EC3_Annex_Section(std::FILE *f, const AnnexRecordEC3 *ec3) {
    if (f == nullptr || ec3 == nullptr) return;
    std::fputs(" EC3-1 Parameter\n", f);
    Write_EC3_1_Section(f, &ec3->part1);
    std::fputs(" EC3-8 Parameter\n", f);
    Write_EC3_8_Section(f, &ec3->part8);
}

int Read_EC3_1_Section(std::FILE *f, AnnexRecordEC3_1 *p) {
    if (f == nullptr || p == nullptr) return 1;
    Set_EC3_1_Defaults(p);
    p->subVersion = 0;
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v)) return 1;
    p->subVersion = v;
    for (int k = 0; k < 3; ++k)
        in.Double(p->gammaM[0][k]);
    if (v > 0)
        for (int k = 0; k < 3; ++k)
            in.Double(p->gammaM[1][k]);
    if (v > 1) in.Int(p->applyFactorF);
    if (v > 2) in.Double(p->gammaMfi);
    if (v > 3) {
        in.Double(p->lambdaLT0), in.Double(p->beta), in.Int(p->factorFGiven), in.Double(p->factorF);
        in.Int(p->kcFromTable), in.Double(p->kc);
    }
    if (!in.ok()) return 1;
    if (v > 4) {
        // Not checked: a short imperfection row keeps the defaults.
        in.Doubles(p->imperfectionElastic);
        in.Doubles(p->imperfectionPlastic);
    }
    return 0;
}

int Read_EC3_8_Section(std::FILE *f, AnnexRecordEC3_8 *p) {
    if (f == nullptr || p == nullptr) return 1;
    Set_EC3_8_Defaults(p);
    p->subVersion = 0;
    SectionScanner in(f);
    int v = 0;
    in.Int(v);
    in.Doubles(p->jointGammaM);
    if (v > 1) in.Int(p->shearLagNote), in.Double(p->eta);
    if (v > 2)
        in.Double(p->gammaMf[0][0]), in.Double(p->gammaMf[0][1]), in.Double(p->gammaMf[1][0]),
            in.Double(p->gammaMf[1][1]);
    if (v > 3) in.Double(p->gammaMser);
    if (v > 4) in.Double(p->gammaMu);
    if (!in.ok()) {
        p->subVersion = 0;
        return 1;
    }
    p->subVersion = v;
    return 0;
}

int Read_EC3_Annex_Section(std::FILE *f, AnnexRecordEC3 *ec3, int newFormat) {
    if (f == nullptr || ec3 == nullptr) return 1;
    Set_EC3_Annex_Defaults(ec3);
    ec3->part1.subVersion = 0;
    ec3->part8.subVersion = 0;
    if (newFormat != 0) {
        if (Find_Legacy_Section(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
        return Read_EC3_8_Section(f, &ec3->part8);
    }
    SectionScanner in(f);
    if (Find_Legacy_Section(f, " EC3 Parameter", "#NAD", nullptr) == 1) {
        if (!in.Int(ec3->naDeSwitch)) return 1;
        if (Find_Legacy_Section(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
        return Read_EC3_8_Section(f, &ec3->part8);
    }
    if (Find_Legacy_Section(f, " EC3-8 Parameter", "#NAD", nullptr) == 1) {
        if (!in.Int(ec3->naDeSwitch)) return 1;
        if (Read_EC3_1_Section(f, &ec3->part1) != 0) return 1;
        return in.Doubles(ec3->part8.jointGammaM) ? 0 : 1;
    }
    return 1;
}

void Set_EC3_Annex_Switch(AnnexRecordEC3 *ec3, int value) {
    if (ec3 != nullptr) ec3->naDeSwitch = value;
}

int Compare_EC3_1(const AnnexRecordEC3_1 *a, const AnnexRecordEC3_1 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion < 2 || b->subVersion < 2) return 0;
    if (a->applyFactorF != b->applyFactorF || a->factorFGiven != b->factorFGiven ||
        a->kcFromTable != b->kcFromTable)
        return 1;
    for (int s = 0; s < 2; ++s)
        if (Differ(a->gammaM[s], b->gammaM[s])) return 1;
    if (Differ(a->gammaMfi, b->gammaMfi) || Differ(a->lambdaLT0, b->lambdaLT0) || Differ(a->beta, b->beta) ||
        Differ(a->factorF, b->factorF) || Differ(a->kc, b->kc))
        return 1;
    return Differ(a->imperfectionElastic, b->imperfectionElastic) ||
                   Differ(a->imperfectionPlastic, b->imperfectionPlastic)
               ? 1
               : 0;
}

int Compare_EC3_8(const AnnexRecordEC3_8 *a, const AnnexRecordEC3_8 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion <= 0 || b->subVersion <= 0) return 0;
    if (a->shearLagNote != b->shearLagNote) return 1;
    if (Differ(a->jointGammaM, b->jointGammaM) || Differ(a->eta, b->eta) ||
        Differ(a->gammaMser, b->gammaMser) || Differ(a->gammaMu, b->gammaMu))
        return 1;
    for (int s = 0; s < 2; ++s)
        if (Differ(a->gammaMf[s], b->gammaMf[s])) return 1;
    return 0;
}

int Compare_EC3_Annex(const AnnexRecordEC3 *a, const AnnexRecordEC3 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->naDeSwitch != b->naDeSwitch) return 1;
    return Compare_EC3_1(&a->part1, &b->part1) != 0 || Compare_EC3_8(&a->part8, &b->part8) != 0 ? 1 : 0;
}

void Copy_EC3_1(AnnexRecordEC3_1 *dest, const AnnexRecordEC3_1 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}

void Copy_EC3_8(AnnexRecordEC3_8 *dest, const AnnexRecordEC3_8 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}

void Copy_EC3_Annex(AnnexRecordEC3 *dest, const AnnexRecordEC3 *src) {
    if (dest == nullptr || src == nullptr) return;
    Copy_EC3_1(&dest->part1, &src->part1);
    Copy_EC3_8(&dest->part8, &src->part8);
}
