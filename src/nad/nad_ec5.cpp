// EC5 annex record: EN 1995 defaults and the "#EC5" section (version 17).
#include "nad/nad_ec5.h"

#include "foundation/stdio_table.h"
#include "nad/nad_legacy_find.h"
#include "nad/nad_scan.h"

#include <cstring>

using kvo::nad::SectionScanner;

void Set_EC5_Annex_Defaults(AnnexRecordEC5 *r) {
    if (r == nullptr) return;
    std::memset(r, 0, sizeof *r);
    r->subVersion = kEC5SectionVersion;
    kvo::nad::Set_Values(r->gammaMPanels,
                         {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3}); // EN 1995-1-1 Table 2.3
    r->fireFlag = 1;
    r->gammaMSolid = 1.3;
    r->gammaMGlulam = 1.3;
    r->gammaMAccidental = 1.0;
    r->gammaMFire = 1.0;
    const double kmod[5][3] = {
        {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    std::memcpy(r->kmod, kmod, sizeof kmod); // EN 1995-1-1 Table 3.1, solid timber
    kvo::nad::Set_Values(r->kdef, {0.6, 0.8, 2.0});
    const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    std::memcpy(r->deflectionLimits, limits, sizeof limits);
    r->kcrEcRule = 1;
    r->wNetFinCharacteristic = 1;
    r->kcrSolidGlulam = 0.67;
    r->kcrOther = 1.0;
    r->kShapeCoefficient = 0.15;
    r->kShapeMaximum = 2.0;
    r->ltbFactorGlulam = 1.0;
    r->gammaMClt = 1.3;
}

void Write_EC5_Annex_Section(std::FILE *f, const AnnexRecordEC5 *r) {
    if (f == nullptr || r == nullptr) return;
    const double *p = r->gammaMPanels;
    // Each item is one formatted write; the first one that fails ends the section.
    bool ok = Print_If_Open(f, " %d\n", kEC5SectionVersion) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->naDeSwitch) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->useTableNA1) >= 0;
    ok = ok && Print_If_Open(f, " %d %lf %lf %lf\n", r->kcrEcRule == 0 ? 1 : 0, r->kcrSolidGlulam,
                             r->kcrSolidGlulam, r->kcrOther) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->useNA11) >= 0;
    ok = ok && Print_If_Open(f, " %lf %lf %lf %lf %lf %lf\n", r->gammaMSolid, r->gammaMGlulam, p[0], p[1],
                             p[2], p[3]) >= 0;
    ok = ok && Print_If_Open(f, " %lf %lf %lf %lf %lf\n", p[4], p[5], p[6], p[7], r->gammaMAccidental) >= 0;
    ok = ok && Print_If_Open(f, " %lf %lf\n", p[8], p[9]) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->useTableNA4) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->useTableNA15) >= 0;
    ok = ok && Print_If_Open(f, " %d\n", r->threadedRods) >= 0;
    ok = ok && Print_If_Open(f, " %d %d\n", r->ltbNational, r->fastenersSimplified) >= 0;
    ok = ok && Print_If_Open(f, " %d %.2f %.2f %.2f\n", r->kmodTableNA1b, r->gammaMSolid, r->gammaMGlulam,
                             r->gammaMAccidental) >= 0;
    for (int s = 0; s < 3 && ok; ++s)
        ok = Print_If_Open(f, " %.2f %.2f %.2f %.2f %.2f\n", r->kmod[0][s], r->kmod[1][s], r->kmod[2][s],
                           r->kmod[3][s], r->kmod[4][s]) >= 0;
    ok = ok && Print_If_Open(f, " %.2f %.2f %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]) >= 0;
    for (int k = 0; k < 2 && ok; ++k)
        ok = Print_If_Open(f, " %.0f %.0f %.0f", r->deflectionLimits[0][k], r->deflectionLimits[1][k],
                           r->deflectionLimits[2][k]) >= 0;
    ok = ok && Print_If_Open(f, " %d %.2f %.2f", r->kcrEcRule, r->kcrSolidGlulam, r->kcrOther) >= 0;
    ok = ok && Print_If_Open(f, " %d", r->wNetFinCharacteristic) >= 0;
    ok = ok && Print_If_Open(f, " %d %.2f\n", r->fireFlag, r->gammaMFire) >= 0;
    ok = ok && Print_If_Open(f, " %d  \n", r->sillPressureIncrease) >= 0;
    ok = ok && Print_If_Open(f, " %d  \n", r->wallReduction) >= 0;
    ok = ok && Print_If_Open(f, " %d  \n", r->tensionReduction) >= 0;
    ok = ok && Print_If_Open(f, " %d  \n", r->boreHoleIncrease) >= 0;
    ok = ok &&
         Print_If_Open(f, " %f %f %f\n", r->kShapeCoefficient, r->kShapeMaximum, r->ltbFactorGlulam) >= 0;
    ok = ok && Print_If_Open(f, " %lf \n", r->gammaMClt) >= 0;
}

namespace {

// Items 3 to 28 as far as version v holds them; false at a short read.
bool Read_Items(SectionScanner &in, AnnexRecordEC5 *r, int v) {
    double skip = 0;
    int skipInt = 0;
    if (v == 0) return in.Double(skip);
    in.Int(r->useTableNA1);
    in.Int(skipInt), in.Double(skip), in.Double(skip), in.Double(skip);
    if (v >= 2) in.Int(r->useNA11);
    if (v >= 3) {
        double *p = r->gammaMPanels;
        in.Double(skip), in.Double(skip), in.Double(p[0]), in.Double(p[1]), in.Double(p[2]), in.Double(p[3]);
        in.Double(p[4]), in.Double(p[5]), in.Double(p[6]), in.Double(p[7]), in.Double(skip);
        in.Double(p[8]), in.Double(p[9]);
        in.Int(r->useTableNA4);
    }
    if (v >= 4) in.Int(r->useTableNA15);
    if (v >= 5) in.Int(r->threadedRods);
    if (v >= 6) in.Int(r->ltbNational), in.Int(r->fastenersSimplified);
    if (v >= 7) {
        in.Int(r->kmodTableNA1b), in.Double(r->gammaMSolid), in.Double(r->gammaMGlulam),
            in.Double(r->gammaMAccidental);
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 5; ++k)
                in.Double(r->kmod[k][s]);
        in.Doubles(r->kdef);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i)
                in.Double(r->deflectionLimits[i][k]);
    }
    if (v >= 8) in.Int(r->kcrEcRule), in.Double(r->kcrSolidGlulam), in.Double(r->kcrOther);
    if (v >= 9) in.Int(r->wNetFinCharacteristic);
    if (v >= 10) in.Int(r->fireFlag), in.Double(r->gammaMFire);
    if (v >= 11) in.Int(r->sillPressureIncrease);
    if (v >= 12) in.Int(r->wallReduction);
    if (v >= 13) in.Int(r->tensionReduction);
    if (v >= 14) in.Int(r->boreHoleIncrease);
    if (v >= 15) in.Double(r->kShapeCoefficient), in.Double(r->kShapeMaximum);
    if (v >= 16) in.Double(r->ltbFactorGlulam);
    if (v >= 17) in.Double(r->gammaMClt);
    return in.ok();
}

} // namespace

void Read_EC5_Annex_Section(std::FILE *f, AnnexRecordEC5 *r, int newFormat) {
    if (r == nullptr) return;
    r->subVersion = 0;
    if (f == nullptr) return;
    Set_EC5_Annex_Defaults(r);
    if (newFormat == 0 && Find_Legacy_Section(f, " EC5 Parameter", "#NAD", nullptr) != 1) return;
    SectionScanner in(f);
    int v = 0;
    if (!in.Int(v) || !in.Int(r->naDeSwitch)) return;
    r->subVersion = v;
    if (!Read_Items(in, r, v)) return;
    // Options a version lacks follow the annex's rules of their time.
    const int option = r->naDeSwitch != 0 ? 1 : 0;
    if (v < 11) r->sillPressureIncrease = option;
    if (v < 12) r->wallReduction = option;
    if (v < 13) r->tensionReduction = option;
    if (v < 14) r->boreHoleIncrease = option;
    if (v < 15) {
        r->kShapeCoefficient = option ? 0.05 : 0.15;
        r->kShapeMaximum = option ? 1.3 : 2.0;
    }
}

void Set_EC5_Annex_Switch(AnnexRecordEC5 *r, int value) {
    if (r != nullptr) r->naDeSwitch = value;
}

int Compare_EC5_Annex(const AnnexRecordEC5 *a, const AnnexRecordEC5 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion < 10 || b->subVersion < 10) return 0;
    // Exact comparison of every field but subVersion, fireFlag and gammaMFire.
    AnnexRecordEC5 x = *a, y = *b;
    x.subVersion = y.subVersion = 0;
    x.fireFlag = y.fireFlag = 0;
    x.gammaMFire = y.gammaMFire = 0;
    auto same = [](double p, double q) { return p == q; };
    if (x.naDeSwitch != y.naDeSwitch || x.useTableNA1 != y.useTableNA1 || x.useNA11 != y.useNA11 ||
        x.useTableNA4 != y.useTableNA4 || x.useTableNA15 != y.useTableNA15 ||
        x.threadedRods != y.threadedRods || x.ltbNational != y.ltbNational ||
        x.fastenersSimplified != y.fastenersSimplified || x.kmodTableNA1b != y.kmodTableNA1b ||
        x.kcrEcRule != y.kcrEcRule || x.wNetFinCharacteristic != y.wNetFinCharacteristic ||
        x.wallReduction != y.wallReduction || x.sillPressureIncrease != y.sillPressureIncrease ||
        x.tensionReduction != y.tensionReduction || x.boreHoleIncrease != y.boreHoleIncrease)
        return 1;
    for (int i = 0; i < 10; ++i)
        if (!same(x.gammaMPanels[i], y.gammaMPanels[i])) return 1;
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 3; ++k)
            if (!same(x.kmod[i][k], y.kmod[i][k])) return 1;
    for (int i = 0; i < 3; ++i)
        if (!same(x.kdef[i], y.kdef[i]) || !same(x.deflectionLimits[i][0], y.deflectionLimits[i][0]) ||
            !same(x.deflectionLimits[i][1], y.deflectionLimits[i][1]))
            return 1;
    const double xs[] = {x.gammaMSolid,    x.gammaMGlulam,    x.gammaMAccidental,
                         x.kcrSolidGlulam, x.kcrOther,        x.kShapeCoefficient,
                         x.kShapeMaximum,  x.ltbFactorGlulam, x.gammaMClt};
    const double ys[] = {y.gammaMSolid,    y.gammaMGlulam,    y.gammaMAccidental,
                         y.kcrSolidGlulam, y.kcrOther,        y.kShapeCoefficient,
                         y.kShapeMaximum,  y.ltbFactorGlulam, y.gammaMClt};
    for (std::size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i)
        if (!same(xs[i], ys[i])) return 1;
    return 0;
}

void Copy_EC5_Annex(AnnexRecordEC5 *dest, const AnnexRecordEC5 *src) {
    if (dest == nullptr || src == nullptr) return;
    const int kept = dest->subVersion;
    *dest = *src;
    dest->subVersion = kept;
}
