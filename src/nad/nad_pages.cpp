// Content of the EC0, EC2, EC3, EC5, EC6 and EC9 annex editor pages as data:
// what each page shows and which record member each field edits; the page
// builders of the widget layer place it.
#include "nad/nad_pages.h"

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "nad/annex_state.h"
#include "nad/nad_apps.h"
#include "nad/nad_ec2_table.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_relevance.h"

#include <cstring>
#include <string_view>

namespace {

auto &bandFlags = annex::state.bands.flags;
AnnexRecordEC5 *&ec5PageRecord = annex::state.bands.ec5Record;
int kcrNationalCell = 0;

// Builds the fields of one page; `editable` is the page's enable cell.
struct Fields {
    int editable;

    AnnexPageField Number(std::string symbol, std::string index, double *value, std::string label,
                          const char *format = "%5.2f") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::Number;
        f.symbol = std::move(symbol), f.index = std::move(index), f.label = std::move(label);
        f.number = value, f.format = format, f.enabled = editable;
        return f;
    }
    AnnexPageField Gamma(std::string index, double *value, std::string label) const {
        return Number(KVO_GLYPH_GAMMA, std::move(index), value, std::move(label));
    }
    AnnexPageField Check(int *cell, std::string label, std::string index = "") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::CheckBox;
        f.cell = cell, f.label = std::move(label), f.index = std::move(index), f.enabled = editable;
        return f;
    }
    AnnexPageField Radio(int *cell, int ownValue, std::string label, std::string index = "") const {
        AnnexPageField f;
        f.kind = AnnexFieldKind::Radio;
        f.cell = cell, f.ownValue = ownValue, f.label = std::move(label), f.index = std::move(index);
        f.enabled = editable;
        return f;
    }
    static AnnexPageField Text(std::string symbol, std::string index = "", std::string label = "") {
        AnnexPageField f;
        f.symbol = std::move(symbol), f.index = std::move(index), f.label = std::move(label);
        return f;
    }
};

AnnexPageField Same_Row(AnnexPageField f) {
    f.sameRow = true;
    return f;
}

// A band: its groups only while it is open.
AnnexPageSection &Add_Section(AnnexPageContent &page, const char *title, AnnexBand band) {
    AnnexPageSection s;
    s.title = title;
    s.expanded = Annex_Band_Flag(band);
    page.push_back(std::move(s));
    return page.back();
}

bool Open(const AnnexPageSection &s) { return s.expanded == nullptr || *s.expanded != 0; }

bool E3(int position) { return ec3RowFlags[position] != 0; }
bool V1() { return ec3AnnexVersionOne != 0; }

void Add_Steel_Gammas(std::vector<AnnexPageField> &out, const Fields &k, double *gammaM, bool withBearing) {
    out.push_back(k.Gamma("M0", &gammaM[0], "Querschnittsversagen"));
    out.push_back(k.Gamma("M1", &gammaM[1], "Stabilitätsversagen"_cp));
    if (!E3(1)) return;
    out.push_back(k.Gamma("M2", &gammaM[2], "Bruchversagen infolge Zug"));
    if (withBearing) {
        out.push_back(Fields::Text("", "", "Beanspruchbarkeit von Schraube,"));
        out.push_back(Fields::Text("", "", "Schweißnaht, Blech auf Lochleibung"_cp));
    }
}

void Add_EC3_1_Basic(AnnexPageSection &s, AnnexRecordEC3_1 *p, const Fields &k) {
    if (E3(10)) {
        static const char *const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                               "Knicklinie c", "Knicklinie d"};
        AnnexPageGroup rows;
        if (V1()) {
            rows.clause = "7.3.3";
            rows.explanation = {"Äquivalente Vorkrümmung für die"_cp, "Tragwerks- und Bauteilberechnung"};
        } else {
            s.groups.push_back({"5.3.2", {"Imperfektionen für die"_cp, "Tragwerksberechnung"}, {}});
            rows.clause = "(3)b)";
            rows.explanation = {"eingeprägte Vorkrümmung von"_cp, "Bauteilen"};
        }
        rows.fields.push_back(Fields::Text(" elastisch   plastisch"));
        rows.fields.push_back(Fields::Text("e  /L", "0"));
        rows.fields.push_back(Same_Row(Fields::Text("e  /L", "0")));
        for (int i = 0; i < 5; ++i) {
            rows.fields.push_back(k.Number("", "", &p->imperfectionElastic[i], kCurves[i], "1/%-3.0f"));
            rows.fields.push_back(Same_Row(k.Number("", "", &p->imperfectionPlastic[i], "", "1/%-3.0f")));
        }
        s.groups.push_back(std::move(rows));
    }
    if (E3(0)) {
        s.groups.push_back({V1() ? "8.1" : "6.1", {"Allgemeines"}, {}});
        AnnexPageGroup g{"(1)", {"Teilsicherheitsbeiwerte für"_cp, "Baustahl"}, {}};
        Add_Steel_Gammas(g.fields, k, p->gammaM[0], true);
        if (E3(4)) {
            g.fields.push_back(Fields::Text("außergewöhnliche"_cp));
            g.fields.push_back(Fields::Text("Situation"));
            Add_Steel_Gammas(g.fields, k, p->gammaM[1], false);
        }
        s.groups.push_back(std::move(g));
    }
    if (!E3(5)) return;
    if (V1()) {
        s.groups.push_back({"8.3.2.3", {}, {}});
        s.groups.push_back(
            {"(1)", {}, {k.Number(KVO_GLYPH_LAMBDA, "LT,0", &p->lambdaLT0, "bezogener Schlankheitsgrad")}});
        return;
    }
    s.groups.push_back({"6.3.2.2", {"Biegedrillknicken"}, {}});
    s.groups.push_back({"(2)",
                        {"Allgemeiner Fall"},
                        {k.Check(&p->applyFactorF,
                                 "Faktor f zur Modifizierung\nvon " KVO_GLYPH_CHI "      ansetzen", "LT")}});
    s.groups.push_back(
        {"6.3.2.3", {"Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte"_cp}, {}});
    s.groups.push_back({"(1)",
                        {},
                        {k.Number(KVO_GLYPH_LAMBDA, "LT,0", &p->lambdaLT0, "Schlankheitsgrad Gl. (6.57)"),
                         k.Number(KVO_GLYPH_BETA, "", &p->beta, "Korrekturfaktor Gl. (6.57)")}});
    // f is given or k_c chosen: the given factor greys the k_c choice.
    AnnexPageField f = k.Number("f", "", &p->factorF, "", "%5.3f");
    f.enabled = k.editable && p->factorFGiven ? 1 : 0;
    s.groups.push_back({"(2)",
                        {"Abminderungsfaktor " KVO_GLYPH_CHI "\xCE\\LT\xCEr"},
                        {k.Check(&p->factorFGiven, "Faktor f vorgeben"), f}});
    AnnexPageField fromTable = k.Radio(&p->kcFromTable, 1, "aus Tabelle 6.6");
    AnnexPageField given = k.Radio(&p->kcFromTable, 0, "k   vorgeben", "c");
    fromTable.enabled = given.enabled = k.editable && !p->factorFGiven ? 1 : 0;
    AnnexPageField kc = k.Number("k", "c", &p->kc, "", "%5.3f");
    kc.enabled = k.editable && !p->factorFGiven && !p->kcFromTable ? 1 : 0;
    s.groups.push_back(
        {"(2)",
         {"Abminderungsfaktor " KVO_GLYPH_CHI "\xCE\\LT\xCEr", "Korrekturbeiwert k\xCE\\c\xCEr"},
         {fromTable, given, kc}});
}

void Add_EC3_1(AnnexPageContent &page, AnnexRecordEC3_1 *p, const Fields &k) {
    AnnexPageSection &basic = Add_Section(page, "EN 1993-1-1 (Eurocode 3, Grundnorm)", AnnexBand::EC3Basic);
    if (Open(basic)) Add_EC3_1_Basic(basic, p, k);
    if (!E3(9)) return;
    AnnexPageSection &fire = Add_Section(page, "EN 1993-1-2 (Eurocode 3, Brandfall)", AnnexBand::EC3Fire);
    if (!Open(fire)) return;
    fire.groups.push_back({"2.3", {"Mechanisches Verhalten"}, {}});
    fire.groups.push_back({"(1)", {}, {k.Gamma("M,fi", &p->gammaMfi, "Materialsicherheit (Brandfall)")}});
}

void Add_EC3_8(AnnexPageContent &page, AnnexRecordEC3_8 *p, const Fields &k) {
    if (E3(0) && E3(2) && E3(3)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, AnnexBand::EC3Joints);
        if (Open(s)) {
            // jointGammaM holds M3, M4, M5, M6,ser, M7, M3,ser.
            std::vector<AnnexPageField> rows = {
                k.Gamma("M3", &p->jointGammaM[0], "Gleitfestigkeit (Kat.C, GZT)"),
                k.Gamma("M3,ser", &p->jointGammaM[5], "Gleitfestigkeit (Kat.B, GZG)"),
                k.Gamma("M4", &p->jointGammaM[1], "Injektionsschrauben"),
                k.Gamma("M6,ser", &p->jointGammaM[3], "Bolzen (GZG)"),
                k.Gamma("M7", &p->jointGammaM[4], "Vorspannung hochfester Schrauben"),
                k.Gamma("M5", &p->jointGammaM[2], "Hohlprofile in Fachwerken"),
                k.Gamma("Mu", &p->gammaMu, "Verankerung"),
            };
            const std::string forJoints = "Teilsicherheitsbeiwerte für"_cp, joints = "Anschlüsse"_cp;
            const std::vector<std::string> explanation = {forJoints, joints};
            if (V1()) {
                s.groups.push_back({"4.3.2", explanation, rows});
            } else {
                s.groups.push_back({"2.2", {"Allgemeine Anforderungen"}, {}});
                s.groups.push_back({"(2)", explanation, rows});
            }
        }
    }
    if (E3(6)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", AnnexBand::EC3Plates);
        if (Open(s)) {
            s.groups.push_back({V1() ? "5.1" : "3.3", {"Schubverzerrungen"}, {}});
            s.groups.push_back({"(1)",
                                {"Anmerkungen"},
                                {Fields::Text("Anmerk."), Same_Row(k.Radio(&p->shearLagNote, 2, "2")),
                                 Same_Row(k.Radio(&p->shearLagNote, 3, "3"))}});
            s.groups.push_back({V1() ? "7.1" : "5.1", {"Schubbeulen"}, {}});
            s.groups.push_back({"(2)", {}, {k.Number(KVO_GLYPH_ETA, "", &p->eta, "Beiwert")}});
        }
    }
    if (E3(7)) {
        AnnexPageSection &s =
            Add_Section(page, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, AnnexBand::EC3Fatigue);
        if (Open(s)) {
            s.groups.push_back({"3", {"Bemessungskonzepte"}, {}});
            s.groups.push_back(
                {"(7)",
                 {"Teilsicherheitsbeiwerte für"_cp, "die Ermüdungsfestigkeit"_cp},
                 {Fields::Text("     Schadensfolgen       "), Fields::Text("  niedrig             hoch"),
                  Fields::Text(KVO_GLYPH_GAMMA, "Mf"),
                  k.Number("", "", &p->gammaMf[0][0], "Schadenstoleranz"),
                  Same_Row(k.Number("", "", &p->gammaMf[0][1], "")),
                  k.Number("", "", &p->gammaMf[1][0], "Versagen ohne Vorankündigung"_cp),
                  Same_Row(k.Number("", "", &p->gammaMf[1][1], ""))}});
        }
    }
    if (E3(8)) {
        AnnexPageSection &s = Add_Section(page, "EN 1993-6 (Eurocode 3, Kranbahnen)", AnnexBand::EC3Cranes);
        if (Open(s)) {
            s.groups.push_back({"7.5", {"Elastisches Verhalten"}, {}});
            s.groups.push_back({"(1)", {}, {k.Gamma("M,ser", &p->gammaMser, "Materialsicherheit (GZG)")}});
        }
    }
}

} // namespace

int *Annex_Band_Flag(AnnexBand band) { return &bandFlags[static_cast<int>(band)]; }

void Reset_Annex_Page_Bands() { annex::state.bands = annex::PageBands{}; }

AnnexPageContent Build_EC3_Annex_Page_Content(AnnexRecordEC3 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC3_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    Add_EC3_1(page, &record->part1, k);
    Add_EC3_8(page, &record->part8, k);
    return page;
}

AnnexPageContent Build_EC6_Annex_Page_Content(AnnexRecordEC6 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC6_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    AnnexPageSection &s = Add_Section(page, "EN 1996-1-1 (Eurocode 6)", AnnexBand::EC6Masonry);
    if (!Open(s) || !ec6RowFlags[0]) return page;
    s.groups.push_back(
        {"2.4.3", {"Materialsicherheitsbeiwerte", "im Grenzzustand der Tragfähigkeit"_cp}, {}});
    AnnexPageGroup g{"(1)", {"Bemessungssituation:"}, {Fields::Text(KVO_GLYPH_GAMMA, "M")}};
    g.fields.push_back(k.Number("", "", &record->gammaMUls[0], "ständig und vorübergehend"_cp));
    if (ec6RowFlags[1]) {
        g.fields.push_back(k.Number("", "", &record->gammaMUls[1], "außergewöhnlich"_cp));
        g.fields.push_back(k.Number("", "", &record->gammaMUls[2], "Erdbeben"));
    }
    s.groups.push_back(std::move(g));
    s.groups.push_back({"2.4.4",
                        {"Materialsicherheitsbeiwert", "im Grenzzustand der Gebrauchstaugl."},
                        {k.Number("", "", &record->gammaMSls, "")}});
    return page;
}

AnnexPageContent Build_EC9_Annex_Page_Content(AnnexRecordEC9 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC9_Row_Flags();
    const Fields k{editable != 0 ? 1 : 0};
    page.push_back(AnnexPageSection{}); // no band
    AnnexPageSection &s = page.back();
    s.groups.push_back({"6.1.3", {"Teilsicherheitsbeiwerte"}, {}});
    if (ec9RowFlags[0]) {
        AnnexPageGroup g{"(1)", {"Teilsicherheitsbeiwerte für"_cp, "Querschnitte / Bauteile"}, {}};
        g.fields.push_back(k.Gamma("M0", &record->gammaM0, "Querschnittsversagen"));
        g.fields.push_back(k.Gamma("M1", &record->gammaM1, "Stabilitätsversagen"_cp));
        if (ec9RowFlags[1]) g.fields.push_back(k.Gamma("M2", &record->gammaM2, "Bruchversagen infolge Zug"));
        s.groups.push_back(std::move(g));
    }
    // The constant of Eq. (6.15) stands for every program.
    s.groups.push_back({"6.2", {"Beanspruchbarkeit der Querschnitte"}, {}});
    s.groups.push_back({"(5)", {}, {k.Number("C", "", &record->constantC, "Konstante C, Gleichnung 6.15")}});
    if (ec9RowFlags[0] && ec9RowFlags[2]) {
        s.groups.push_back({"8", {"Bemessung von Anschlüssen"_cp}, {}});
        s.groups.push_back({"8.1.1", {"Einführung"_cp}, {}});
        s.groups.push_back({"(2)",
                            {"Teilsicherheitsbeiwerte für"_cp, "Anschlüsse"_cp},
                            {k.Gamma("Mp", &record->gammaMp, "Bolzenverbindungen"),
                             k.Gamma("Mw", &record->gammaMw, "Schweißverbindungen"_cp),
                             k.Gamma("Ms,ser", &record->gammaMsSer, "Gleitwiderstand im GZ d. Gebrauchst."),
                             k.Gamma("Ms,ult", &record->gammaMsUlt, "Gleitwiderstand im GZ d. Tragf."),
                             k.Gamma("Ma", &record->gammaMa, "Geklebte Verbindungen"),
                             k.Gamma("Mp,ser", &record->gammaMpSer, "Bolzen im GZ d. Gebrauchst.")}});
    }
    return page;
}

namespace {

bool E5(int position) { return ec5RowFlags[position] != 0; }

AnnexPageField Picture_Cell(int cell) {
    AnnexPageField f;
    f.kind = AnnexFieldKind::Picture;
    f.ownValue = cell;
    return f;
}

AnnexPageField Caption(const char *text) { return Fields::Text("", "", text); }

void Add_EC5_Picture_Sections(AnnexPageContent &page, AnnexRecordEC5 *r, const Fields &k) {
    const char *const f42 = "%4.2f";
    auto section = [&](int position, const char *title, AnnexBand band) -> AnnexPageSection * {
        if (!E5(position)) return nullptr;
        AnnexPageSection &s = Add_Section(page, title, band);
        if (!Open(s)) return nullptr;
        s.groups.push_back({});
        return &s;
    };
    if (AnnexPageSection *s = section(1, "Materialsicherheitsbeiwerte", AnnexBand::EC5Material))
        s->groups[0].fields = {Picture_Cell(5),
                               k.Number("", "", &r->gammaMSolid, "", f42),
                               k.Number("", "", &r->gammaMGlulam, "", f42),
                               k.Number("", "", &r->gammaMAccidental, "", f42),
                               Picture_Cell(8),
                               k.Number("", "", &r->gammaMFire, "", f42)};
    if (AnnexPageSection *s = section(2, "Modifikationsbeiwerte", AnnexBand::EC5Modification)) {
        std::vector<AnnexPageField> &f = s->groups[0].fields;
        f = {Caption("nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):"), Picture_Cell(1)};
        for (int row = 0; row < 5; ++row)
            for (int sc = 0; sc < 3; ++sc) {
                AnnexPageField v = k.Number("", "", &r->kmod[row][sc], "", f42);
                v.sameRow = sc > 0;
                f.push_back(v);
            }
        f.push_back(Caption("nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):"));
        f.push_back(Picture_Cell(2));
        f.push_back(k.Check(&r->kmodTableNA1b, std::string(35, ' ')));
    }
    if (AnnexPageSection *s = section(3, "Verformungsbeiwerte", AnnexBand::EC5Deformation)) {
        std::vector<AnnexPageField> &f = s->groups[0].fields;
        f = {Caption("nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):"), Picture_Cell(3)};
        for (int sc = 0; sc < 3; ++sc) {
            AnnexPageField v = k.Number("", "", &r->kdef[sc], "", f42);
            v.sameRow = sc > 0;
            f.push_back(v);
        }
    }
    if (AnnexPageSection *s = section(4, "Verformungsgrenzwerte", AnnexBand::EC5Deflection)) {
        std::vector<AnnexPageField> &f = s->groups[0].fields;
        f = {Caption("gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp), Picture_Cell(4)};
        for (int row = 0; row < 3; ++row) {
            f.push_back(k.Number("", "", &r->deflectionLimits[row][0], "", "%3.0f"));
            f.push_back(Same_Row(k.Number("", "", &r->deflectionLimits[row][1], "", "%3.0f")));
        }
    }
    if (AnnexPageSection *s = section(5, "Tragfähigkeit: Rissfaktor"_cp, AnnexBand::EC5Crack)) {
        // The two EN values are edited only while the EN rule is chosen.
        AnnexPageField solid = k.Number("", "", &r->kcrSolidGlulam, "", f42);
        AnnexPageField other = k.Number("", "", &r->kcrOther, "", f42);
        solid.enabled = other.enabled = EC5_Kcr_Values_Enabled(k.editable, r);
        s->groups[0].fields = {Picture_Cell(6), k.Radio(&r->kcrEcRule, 1, std::string(8, ' ')), solid, other,
                               k.Radio(&r->kcrEcRule, 2, std::string(8, ' '))};
    }
    if (AnnexPageSection *s =
            section(8, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, AnnexBand::EC5Torsion))
        s->groups[0].fields = {Picture_Cell(9), k.Number("", "", &r->kShapeCoefficient, "", f42),
                               k.Number("", "", &r->kShapeMaximum, "", f42)};
    if (AnnexPageSection *s =
            section(6, "Gebrauchstauglichkeit: 3. Teilnachweis"_cp, AnnexBand::EC5Serviceability))
        s->groups[0].fields = {Picture_Cell(7), k.Radio(&r->wNetFinCharacteristic, 1, std::string(18, ' ')),
                               k.Radio(&r->wNetFinCharacteristic, 2, std::string(18, ' '))};
    if (AnnexPageSection *s =
            section(0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", AnnexBand::EC5Buckling))
        s->groups[0].fields = {Caption("DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp),
                               Caption("Faktor                   (nur für Brettschichtholz)"_cp),
                               Same_Row(k.Number("", "", &r->ltbFactorGlulam, "", f42))};
}

void Add_EC5_Clause_Table(AnnexPageSection &s, AnnexRecordEC5 *r, const Fields &k) {
    const bool national = r->naDeSwitch != 0;
    s.groups.push_back(
        {"2.3.1.2", {"Zuordnung von Einwirkungen zu", "Klassen der Lasteinwirkungsdauer"}, {}});
    s.groups.push_back({"(2)P", {}, {k.Check(&r->useTableNA1, "Tabelle NA.1 anwenden")}});
    s.groups.push_back({"2.4.1", {"Teilsicherheitsbeiwerte"}, {}});
    static const char *const kPanels[10] = {
        "LVL, Sperrholz, OSB",   "Spanplatten",         "Harte Faserplatten", "Mittelharte Faserplatten",
        "MDF-Faserplatten",      "Weiche Faserplatten", "Verbindungen",       "Nagelplatten",
        "Stahl in Verbindungen", "Gipskarton, etc."};
    AnnexPageGroup table{"Tab. 2.3",
                         {},
                         {k.Gamma("M", &r->gammaMSolid, "Vollholz"),
                          k.Gamma("M", &r->gammaMGlulam, "Brettschichtholz"),
                          k.Gamma("M", &r->gammaMClt, "Brettsperrholz")}};
    for (int i = 0; i < 8; ++i)
        table.fields.push_back(k.Gamma("M", &r->gammaMPanels[i], kPanels[i]));
    table.fields.push_back(k.Gamma("M", &r->gammaMAccidental, "Außergewöhnliche Kombinationen"_cp));
    if (national)
        for (int i = 8; i < 10; ++i)
            table.fields.push_back(k.Gamma("M", &r->gammaMPanels[i], kPanels[i]));
    s.groups.push_back(std::move(table));
    if (!national) {
        s.groups.push_back({"8.3.1.2", {"Holz-Holz-Nagelverbindungen"}, {}});
        s.groups.push_back({"(2)",
                            {},
                            {k.Number("k", "cr", &r->kcrSolidGlulam, "Voll- und Brettschichtholz"),
                             k.Number("k", "cr", &r->kcrOther, "Andere")}});
        return;
    }
    auto clause = [&](const char *number, const char *paragraph, const char *title,
                      std::vector<AnnexPageField> fields) {
        if (paragraph == nullptr) {
            s.groups.push_back({number, {title}, std::move(fields)});
            return;
        }
        s.groups.push_back({number, {title}, {}});
        s.groups.push_back({paragraph, {}, std::move(fields)});
    };
    clause("3.1.3", nullptr, "Modifikationsbeiwerte", {k.Check(&r->useTableNA4, "Tabelle NA.4 anwenden")});
    clause("8.3.2", nullptr, "fax, fhead für profilierte Nägel"_cp,
           {k.Check(&r->useTableNA15, "Tabelle NA.15 anwenden")});
    clause("8.3.1.2", "(2)P", "Holz-Holz-Nagelverbindungen",
           {k.Check(&r->useNA11, "NA.11 anwenden"), Same_Row(Caption("Einschlagtiefen > 4 d"))});
    kcrNationalCell = EC5_Kcr_National_Checked(r);
    AnnexPageField kcr = k.Check(&kcrNationalCell, "   cr nach NA-DE anwenden");
    kcr.symbol = "k";
    kcr.onCheck = On_EC5_Kcr_Check;
    clause("6.1.7", "(2)", "GZT: Schub", {kcr});
    clause("8.5.3", "(2)", "Gewindestangen zulassen",
           {k.Check(&r->threadedRods, "Gewindestangen nach NA-DE")});
    clause("6.3.3", "(7)", "Biegedrillknicknachweis",
           {k.Check(&r->ltbNational, "Biegedrillknicken nach NA-DE")});
    clause("8.2.4", "(1)", "Verbindungsmittel",
           {k.Check(&r->fastenersSimplified, "Vereinfachtes Verfahren nach NA-DE")});
    clause(
        "9.2.4.2", nullptr, "Wandscheiben Verfahren A",
        {k.Check(&r->wallReduction, "NA.20 anwenden"), Same_Row(Caption("Abminderung d. Tragfähigkeit"_cp)),
         k.Check(&r->sillPressureIncrease, "NA.21 anwenden"),
         Same_Row(Caption("Erhöhung d. Tragfähigkeit"_cp)),
         k.Check(&r->tensionReduction, "NA.8.1.6 anwenden"), Same_Row(Caption("Zugverbindungen")),
         k.Check(&r->boreHoleIncrease, "NA.8.6 (NA.7) anwenden"), Same_Row(Caption("Bohrloch Stahlteil"))});
}

} // namespace

void On_EC5_Kcr_Check(int state) { Apply_EC5_Kcr_Check(ec5PageRecord, state); }

AnnexPageContent Build_EC5_Annex_Page_Content(AnnexRecordEC5 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC5_Row_Flags();
    ec5PageRecord = record;
    const Fields k{editable != 0 ? 1 : 0};
    if (E5(0)) {
        page.push_back(AnnexPageSection{});
        page.back().groups.push_back({"", {}, {Caption("Parameter für alle ravo-Stabwerksprogramme"_cp)}});
    }
    Add_EC5_Picture_Sections(page, record, k);
    if (E5(7)) {
        AnnexPageSection &s = Add_Section(page, "EN 1995-1-1 (Eurocode 5, Grundnorm)", AnnexBand::EC5Basic);
        if (Open(s)) Add_EC5_Clause_Table(s, record, k);
    }
    return page;
}

// ---- EC2 page --------------------------------------------------------------

namespace {

AnnexPageField Picture_File(const char *file) {
    AnnexPageField f;
    f.kind = AnnexFieldKind::Picture;
    f.label = file;
    return f;
}

struct EC2Page {
    AnnexRecordEC2 *r;
    Fields k;
    bool naDe;

    // A parameter given either as a value (method 1) or as the factor of the
    // standard's function (method 2). `shortText` pages write "= Funkt. von x".
    struct Choice {
        const char *symbol, *index;
        int *method;
        double *value;
        const char *valueFormat = "%5.2f", *factorFormat = "%5.2f";
        const char *picture = nullptr;
        bool shortX = false, shortText = false;
        bool radiosReadOnly = false; // the torsion rows follow the method of shear
    };

    void Add_Choice(std::vector<AnnexPageField> &out, const Choice &c) const {
        AnnexPageField one = k.Radio(c.method, 1, ""), two = k.Radio(c.method, 2, "");
        if (c.radiosReadOnly) one.enabled = two.enabled = 0;
        out.push_back(one);
        out.push_back(two);
        if (*c.method != 2) {
            AnnexPageField v = k.Number(c.symbol, c.index, c.value, "", c.valueFormat);
            out.push_back(v);
            out.push_back(Fields::Text(c.shortX ? "   x" : "   x    ", "", "(Funktion wird ignoriert)"));
        } else {
            out.push_back(
                Fields::Text(c.symbol, c.index, c.shortText ? "= Funkt. von x" : "= Funktion von x"));
            out.push_back(k.Number("   mit x =", "", c.value, "", c.factorFormat));
        }
        if (c.picture) out.push_back(Picture_File(c.picture));
    }

    // The rows that the German annex rules over: the radio buttons stay, the
    // factor of the function is not used.
    void Add_NA_DE_Choice(std::vector<AnnexPageField> &out, const Choice &c) const {
        if (!naDe) return Add_Choice(out, c);
        out.push_back(k.Radio(c.method, 1, ""));
        out.push_back(k.Radio(c.method, 2, ""));
        if (*c.method != 2) {
            out.push_back(k.Number(c.symbol, c.index, c.value, "", c.valueFormat));
        } else {
            out.push_back(Fields::Text(c.symbol, c.index, "(Fkt. wird ignoriert)"));
            out.push_back(Fields::Text(c.symbol, c.index, "s. NA-DE"));
        }
        if (c.picture) out.push_back(Picture_File(c.picture));
    }

    void Add_Partial_Factors(AnnexPageSection &s, const char *paragraph, std::vector<std::string> explanation,
                             double *gammaC, double *gammaS) const {
        static const char *const kSituations[4] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben",
                                                   "außergewöhnlich"_cp};
        AnnexPageGroup g{paragraph, std::move(explanation), {}};
        g.fields = {Fields::Text(KVO_GLYPH_GAMMA, "c"), Same_Row(Fields::Text(KVO_GLYPH_GAMMA, "s"))};
        for (int i = 0; i < (EC2_Row_Shown(EC2Row::OtherSituations) ? 4 : 1); ++i) {
            g.fields.push_back(k.Number("", "", &gammaC[i], kSituations[i]));
            g.fields.push_back(Same_Row(k.Number("", "", &gammaS[i], "")));
        }
        s.groups.push_back(std::move(g));
    }

    void Add_Buildings(AnnexPageSection &s) const;
    // The clauses of the buildings section (kBuildingsClauses).
    void Add_Partial_Factor_Clause(AnnexPageSection &s, const char *clause) const;
    void Add_Design_Strengths(AnnexPageSection &s, const char *clause) const;
    // The reduction factors of a concrete's design compressive and tensile strength.
    struct StrengthFactors {
        const char *concrete;
        const char *compressionIndex;
        double *compression;
        const char *tensionParagraph, *tensionIndex;
        double *tension;
    };
    void Add_Strength_Factors(AnnexPageSection &s, const char *clause, const StrengthFactors &f) const;
    void Add_Lightweight_Strengths(AnnexPageSection &s, const char *clause) const;
    void Add_Plain_Concrete_Strengths(AnnexPageSection &s, const char *clause) const;
    void Add_Concrete_Cover(AnnexPageSection &s, const char *clause) const;
    void Add_Imperfection(AnnexPageSection &s, const char *clause) const;
    // A clause whose paragraphs are rows of the EC2 table, a field each.
    void Add_Table_Clause(AnnexPageSection &s, const char *clause) const;
    void Add_Redistribution(AnnexPageSection &s, const char *clause) const;
    void Add_Slenderness_Limit(AnnexPageSection &s, const char *clause) const;
    void Add_Buildings_Shear(AnnexPageSection &s, const char *clause) const;
    void Add_Deflection_Slenderness(AnnexPageSection &s, const char *clause) const;
    void Add_Beam_Minimum(AnnexPageSection &s, const char *clause) const;
    void Add_Shear_Minimum(AnnexPageSection &s, const char *clause) const;
    void Add_Column_Minimum(AnnexPageSection &s, const char *clause) const;
    void Add_Wall_Minimum(AnnexPageSection &s, const char *clause) const;
    void Add_Fire(AnnexPageSection &s) const;
    void Add_Bridges(AnnexPageSection &s) const;
};

// The clauses of the buildings section in the order of the page, each with the
// row that shows it; a new clause is one row here and its builder, or
// Add_Table_Clause where each paragraph is a field of an EC2 table row.
struct BuildingsClause {
    EC2Row row;
    bool buildingsToo; // shown to programs working with EN 1992-1-1 only
    const char *clause;
    void (EC2Page::*add)(AnnexPageSection &s, const char *clause) const;
};

constexpr BuildingsClause kBuildingsClauses[] = {
    {EC2Row::PartialFactors, false, "2.4.2.4", &EC2Page::Add_Partial_Factor_Clause},
    {EC2Row::Buildings, false, "3.1.6", &EC2Page::Add_Design_Strengths},
    {EC2Row::LightweightStrengths, false, "11.3.5", &EC2Page::Add_Lightweight_Strengths},
    {EC2Row::PlainConcreteStrengths, false, "12.3.1", &EC2Page::Add_Plain_Concrete_Strengths},
    {EC2Row::ConcreteCover, false, "4.4.1.2", &EC2Page::Add_Concrete_Cover},
    {EC2Row::Imperfection, false, "5.2", &EC2Page::Add_Imperfection},
    {EC2Row::Redistribution, false, "5.5", &EC2Page::Add_Redistribution},
    {EC2Row::SlendernessLimit, false, "5.8.3.1", &EC2Page::Add_Slenderness_Limit},
    {EC2Row::GammaCE, false, "5.8.6", &EC2Page::Add_Table_Clause},
    {EC2Row::Shear, false, "6.2.2", &EC2Page::Add_Buildings_Shear},
    {EC2Row::Fatigue, false, "6.8.4", &EC2Page::Add_Table_Clause},
    {EC2Row::Fatigue, true, "6.8.7", &EC2Page::Add_Table_Clause},
    {EC2Row::CrackWidth, false, "7.3.4", &EC2Page::Add_Table_Clause},
    {EC2Row::DeflectionSlenderness, false, "7.4.2", &EC2Page::Add_Deflection_Slenderness},
    {EC2Row::BarSpacing, false, "8.2", &EC2Page::Add_Table_Clause},
    {EC2Row::BeamMinimum, false, "9.2.1.1", &EC2Page::Add_Beam_Minimum},
    {EC2Row::SupportMoment, false, "9.2.1.2", &EC2Page::Add_Table_Clause},
    {EC2Row::EndAnchorage, false, "9.2.1.4", &EC2Page::Add_Table_Clause},
    {EC2Row::ShearMinimum, false, "9.2.2", &EC2Page::Add_Shear_Minimum},
    {EC2Row::ColumnMinimum, true, "9.5.2", &EC2Page::Add_Column_Minimum},
    {EC2Row::WallMinimum, false, "9.6.2", &EC2Page::Add_Wall_Minimum},
};

void EC2Page::Add_Buildings(AnnexPageSection &s) const {
    for (const BuildingsClause &c : kBuildingsClauses)
        if (EC2_Row_Shown(c.row) && (!c.buildingsToo || EC2_Row_Shown(EC2Row::Buildings)))
            (this->*c.add)(s, c.clause);
}

void EC2Page::Add_Partial_Factor_Clause(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl"}, {}});
    Add_Partial_Factors(s, "(1)", {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"}, r->gammaC,
                        r->gammaS);
    // Headed like the rows of (1): a symbol left of the field at 76 would
    // lie under it.
    s.groups.push_back(
        {"(2)",
         {"im Grenzzustand der", "Gebrauchstauglichkeit"},
         {Fields::Text(KVO_GLYPH_GAMMA, "c"), Same_Row(Fields::Text(KVO_GLYPH_GAMMA, "s")),
          k.Number("", "", &r->gammaCSls, ""), Same_Row(k.Number("", "", &r->gammaSSls, ""))}});
}

// The heading stands when either factor is shown.
void EC2Page::Add_Design_Strengths(AnnexPageSection &s, const char *clause) const {
    using enum EC2Row;
    if (!EC2_Row_Shown(AlphaCc) && !EC2_Row_Shown(AlphaCt)) return;
    s.groups.push_back({clause, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"}, {}});
    if (EC2_Row_Shown(AlphaCc))
        s.groups.push_back({"(1)P",
                            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"},
                            {k.Number(KVO_GLYPH_ALPHA_ALT, "cc", &r->alphaCc, "")}});
    if (EC2_Row_Shown(AlphaCt))
        s.groups.push_back({"(2)P",
                            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"},
                            {k.Number(KVO_GLYPH_ALPHA_ALT, "ct", &r->alphaCt, "")}});
}

void EC2Page::Add_Strength_Factors(AnnexPageSection &s, const char *clause, const StrengthFactors &f) const {
    s.groups.push_back({clause, {}, {}});
    s.groups.push_back({"(1)",
                        {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", f.concrete},
                        {k.Number(KVO_GLYPH_ALPHA_ALT, f.compressionIndex, f.compression, "")}});
    s.groups.push_back({f.tensionParagraph,
                        {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", f.concrete},
                        {k.Number(KVO_GLYPH_ALPHA_ALT, f.tensionIndex, f.tension, "")}});
}

void EC2Page::Add_Lightweight_Strengths(AnnexPageSection &s, const char *clause) const {
    Add_Strength_Factors(s, clause,
                         {.concrete = "Leichtbeton",
                          .compressionIndex = "lcc",
                          .compression = &r->alphaLcc,
                          .tensionParagraph = "(2)",
                          .tensionIndex = "lct",
                          .tension = &r->alphaLct});
}

void EC2Page::Add_Plain_Concrete_Strengths(AnnexPageSection &s, const char *clause) const {
    Add_Strength_Factors(s, clause,
                         {.concrete = "unbewehrtem Beton",
                          .compressionIndex = "cc,pl",
                          .compression = &r->alphaCcPl,
                          .tensionParagraph = "",
                          .tensionIndex = "ct,pl",
                          .tension = &r->alphaCtPl});
}

void EC2Page::Add_Concrete_Cover(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Mindestbetondeckung"}, {}});
    AnnexPageGroup cover{
        "(5)", {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]"}, {}};
    if (!k.editable) {
        cover.explanation.push_back("für die Anforderungsklasse S4"_cp);
        cover.explanation.push_back("(vgl. Tabelle 4.4N)");
    }
    cover.fields = {Fields::Text("Exp."), Same_Row(Fields::Text("C", "min,dur")),
                    Same_Row(Fields::Text(KVO_GLYPH_DELTA_UPPER "c", "dur," KVO_GLYPH_GAMMA))};
    for (int i = 0; i < 12; ++i) {
        cover.fields.push_back(
            Fields::Text(std::string(r->exposureClassNames[i], strnlen(r->exposureClassNames[i], 5))));
        cover.fields.push_back(Same_Row(k.Number("", "", &r->cMinDur[i], "")));
        cover.fields.push_back(Same_Row(k.Number("", "", &r->deltaCDurGamma[i], "")));
    }
    s.groups.push_back(std::move(cover));
    s.groups.push_back({"(6)", {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"}, {}});
    s.groups.push_back({"(7)",
                        {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"},
                        {k.Number(KVO_GLYPH_DELTA_UPPER "c", "dur,st", &r->deltaCDurSt, "")}});
    s.groups.push_back({"(8)",
                        {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp},
                        {k.Number(KVO_GLYPH_DELTA_UPPER "c", "dur,add", &r->deltaCDurAdd, "")}});
    s.groups.push_back({"4.4.1.3", {"Vorhaltemaß"_cp}, {}});
    s.groups.push_back({"(1)P",
                        {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"},
                        {k.Number(KVO_GLYPH_DELTA_UPPER "c", "dev", &r->deltaCDev, "")}});
}

void EC2Page::Add_Table_Clause(AnnexPageSection &s, const char *clause) const {
    static const char *const kFormats[] = {"%5.0f", "%5.1f", "%5.2f", "%5.3f", "%5.4f"};
    const std::string_view prefix = clause;
    bool headed = false;
    for (const kvo::nad::EC2Parameter &p : kvo::nad::EC2_Parameters()) {
        const std::string_view rowClause = p.clause;
        if (!p.onPage || rowClause.size() <= prefix.size() || rowClause.substr(0, prefix.size()) != prefix ||
            rowClause[prefix.size()] != '(')
            continue;
        if (!headed) s.groups.push_back({clause, {p.pageHeading.begin(), p.pageHeading.end()}, {}});
        headed = true;
        const std::string paragraph(rowClause.substr(prefix.size()));
        if (s.groups.back().clause != paragraph)
            s.groups.push_back({paragraph, {p.pageLines.begin(), p.pageLines.end()}, {}});
        const int decimals = p.pageDecimals >= 0 ? p.pageDecimals : p.decimals;
        s.groups.back().fields.push_back(
            k.Number(p.pageSymbol, p.pageIndex, &p.doubles(*r)[0], "", kFormats[decimals]));
    }
}

void EC2Page::Add_Imperfection(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Imperfektionen"}, {}});
    s.groups.push_back({"(5)",
                        {"Grundwert der Schiefstellung"},
                        {Fields::Text(KVO_GLYPH_THETA, "0"), Same_Row(Fields::Text("1/")),
                         Same_Row(k.Number("", "", &r->theta0Denominator, "", "%5.0f"))}});
}

void EC2Page::Add_Redistribution(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"}, {}});
    AnnexPageGroup g{
        "(4)",
        {"begrenzter Umlagerung: Beiwerte", "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"_cp},
        {k.Number("k", "1", &r->redistributionK[0], "")}};
    Add_Choice(g.fields, {.symbol = "k",
                          .index = "2",
                          .method = &r->k2Method,
                          .value = &r->redistributionK[1],
                          .shortX = true});
    g.fields.push_back(k.Number("k", "3", &r->redistributionK[2], ""));
    Add_Choice(g.fields, {.symbol = "k",
                          .index = "4",
                          .method = &r->k4Method,
                          .value = &r->redistributionK[3],
                          .shortX = true});
    g.fields.push_back(k.Number("k", "5", &r->redistributionK[4], ""));
    g.fields.push_back(k.Number("k", "6", &r->redistributionK[5], ""));
    g.fields.push_back(Picture_File("NAD\\NAD_Func1.bmp"));
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Slenderness_Limit(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"}, {}});
    AnnexPageGroup g{"(1)", {}, {}};
    if (naDe)
        g.fields = {Fields::Text(KVO_GLYPH_LAMBDA, "lim", "s. NA-DE")};
    else
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_LAMBDA,
                              .index = "lim",
                              .method = &r->lambdaLimMethod,
                              .value = &r->lambdaLim,
                              .picture = "NAD\\NAD_Func8.bmp",
                              .shortX = true});
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Deflection_Slenderness(AnnexPageSection &s, const char *clause) const {
    static const char *const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                            "Kragträger"_cp};
    s.groups.push_back({clause, {"Begrenzung der Verformungen", "ohne direkte Berechnung"}, {}});
    AnnexPageGroup g{
        "(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"}, {}};
    if (!k.editable) g.explanation.push_back("(vgl. Tabelle 7.4N)");
    for (int i = 0; i < 5; ++i)
        g.fields.push_back(k.Number("K", kSystems[i], &r->slendernessK[i], ""));
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Beam_Minimum(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Mindestbewehrung für Balken [cm²]"_cp}, {}});
    AnnexPageGroup g{"(1)", {}, {}};
    Add_NA_DE_Choice(g.fields, {.symbol = "A",
                                .index = "s,min",
                                .method = &r->asMinBeamMethod,
                                .value = &r->asMinBeam,
                                .picture = "NAD\\NAD_Func5.bmp",
                                .shortText = true});
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Shear_Minimum(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Querkraftbewehrung"}, {}});
    AnnexPageGroup g{"(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"}, {}};
    Add_NA_DE_Choice(g.fields, {.symbol = KVO_GLYPH_RHO,
                                .index = "w,min",
                                .method = &r->rhoWMinMethod,
                                .value = &r->rhoWMin,
                                .valueFormat = "%5.3f",
                                .factorFormat = "%5.3f",
                                .picture = "NAD\\NAD_Func6.bmp",
                                .shortText = true});
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Column_Minimum(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Mindestbewehrung für Stützen [cm²]"_cp}, {}});
    AnnexPageGroup g{"(2)", {}, {}};
    Add_Choice(g.fields, {.symbol = "A",
                          .index = "s,min",
                          .method = &r->asMinColumnMethod,
                          .value = &r->asMinColumn,
                          .factorFormat = "%5.3f",
                          .shortText = true});
    g.fields.push_back(k.Number("   min A", "s,min", &r->asMinColumnLowerBound, "", "%5.3f"));
    g.fields.push_back(Same_Row(Fields::Text("A", "c")));
    g.fields.push_back(Picture_File("NAD\\NAD_Func3a.bmp"));
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Wall_Minimum(AnnexPageSection &s, const char *clause) const {
    s.groups.push_back({clause, {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp}, {}});
    AnnexPageGroup g{"(1)", {}, {}};
    Add_NA_DE_Choice(g.fields, {.symbol = "A",
                                .index = "s,vmin",
                                .method = &r->asVMinWallMethod,
                                .value = &r->asVMinWall,
                                .factorFormat = "%5.3f",
                                .picture = "NAD\\NAD_Func3b.bmp",
                                .shortText = true});
    s.groups.push_back(std::move(g));
}

void EC2Page::Add_Buildings_Shear(AnnexPageSection &s, const char *clause) const {
    using enum EC2Row;
    s.groups.push_back(
        {clause, {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}, {}});
    if (EC2_Row_Shown(Buildings)) {
        AnnexPageGroup g{
            "(1)",
            {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"},
            {k.Number("C", "Rd,c", &r->cRdC, ""), Same_Row(Fields::Text("/" KVO_GLYPH_GAMMA, "c"))}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "min",
                              .method = &r->vMinMethod,
                              .value = &r->vMin,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%6.4f",
                              .picture = "NAD\\NAD_Func2a.bmp",
                              .shortText = true});
        g.fields.push_back(k.Number("k", "1", &r->k1Shear, ""));
        s.groups.push_back(std::move(g));
    }
    AnnexPageGroup shear{"(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp}, {}};
    Add_Choice(shear.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "",
                              .method = &r->nuShearMethod,
                              .value = &r->nuShear,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%5.3f",
                              .picture = "NAD\\NAD_Func2b.bmp"});
    s.groups.push_back(std::move(shear));
    if (EC2_Row_Shown(TorsionNu)) {
        AnnexPageGroup g{"6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp}, {}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "",
                              .method = &r->nuShearMethod,
                              .value = &r->nuTorsion,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%5.3f",
                              .picture = "NAD\\NAD_Func2b.bmp",
                              .radiosReadOnly = true});
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(LightweightShear)) {
        s.groups.push_back(
            {"11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}, {}});
        AnnexPageGroup g{
            "(1)",
            {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"},
            {k.Number("C", "lRd,c", &r->cLRdC, ""), Same_Row(Fields::Text("/" KVO_GLYPH_GAMMA, "c"))}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "l,min",
                              .method = &r->vLMinMethod,
                              .value = &r->vLMin,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%6.4f",
                              .picture = "NAD\\NAD_Func2c.bmp",
                              .shortText = true});
        g.fields.push_back(k.Number("k", "l1", &r->kL1, ""));
        s.groups.push_back(std::move(g));
        AnnexPageGroup nuL{"(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp}, {}};
        Add_Choice(nuL.fields, {.symbol = KVO_GLYPH_NU,
                                .index = "l",
                                .method = &r->nuLMethod,
                                .value = &r->nuL,
                                .valueFormat = "%5.3f",
                                .factorFormat = "%5.3f",
                                .picture = "NAD\\NAD_Func2d.bmp"});
        s.groups.push_back(std::move(nuL));
    }
    if (EC2_Row_Shown(LightweightTorsionNu)) {
        AnnexPageGroup g{"", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp}, {}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "l",
                              .method = &r->nuLMethod,
                              .value = &r->nuLTorsion,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%5.3f",
                              .picture = "NAD\\NAD_Func2d.bmp",
                              .radiosReadOnly = true});
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(PlainConcreteShear)) {
        s.groups.push_back({"12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"}, {}});
        AnnexPageGroup g{"(2)", {"Beiwert für die Bemessungs-"_cp, "spannung"}, {}};
        g.fields = {naDe ? Fields::Text("k", "p", "s. NA-DE") : k.Number("k", "p", &r->kP, "")};
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(Buildings)) {
        s.groups.push_back(
            {"6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"}, {}});
        s.groups.push_back({"(2)",
                            {"Grenzen für die Druckstrebenneigung"_cp},
                            {k.Number("min  cot " KVO_GLYPH_THETA, "", &r->cotThetaMin, "untere Grenze"),
                             k.Number("max cot " KVO_GLYPH_THETA, "", &r->cotThetaMax, "obere Grenze")}});
        AnnexPageGroup g{"(3)",
                         {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp},
                         {k.Number(KVO_GLYPH_ALPHA_ALT, "cw", &r->alphaCw,
                                   "Beiwert zur Berücksichtigung des\nSpannungszustands im Druckgurt"_cp)}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "1",
                              .method = &r->nu1Method,
                              .value = &r->nu1,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%5.3f",
                              .picture = "NAD\\NAD_Func7a.bmp"});
        g.fields.push_back(
            Fields::Text("", "", "Festigkeitsabminderungsbeiwert für\nunter Querkraft gerissenem Beton"_cp));
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(LightweightShear)) {
        s.groups.push_back({"11.6.2", {}, {}});
        AnnexPageGroup g{
            "(1)", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"}, {}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "1l",
                              .method = &r->nu1LMethod,
                              .value = &r->nu1L,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%5.3f",
                              .picture = "NAD\\NAD_Func7b.bmp"});
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(Flanges)) {
        s.groups.push_back(
            {"6.2.4", {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"}, {}});
        s.groups.push_back({"(4)",
                            {},
                            {k.Number("cot " KVO_GLYPH_THETA, "fz", &r->cotThetaFlangeTension,
                                      "Druckstrebenneigung für Zuggurte"_cp),
                             k.Number("cot " KVO_GLYPH_THETA, "fd", &r->cotThetaFlangeCompression,
                                      "Druckstrebenneigung für Druckgurte"_cp)}});
        s.groups.push_back({"(6)",
                            {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"},
                            {k.Number("k", "", &r->kFlangeJoint, "")}});
    }
    if (EC2_Row_Shown(Joints)) {
        s.groups.push_back({"6.2.5", {"Schubkraftübertragung in Fugen"_cp}, {}});
        AnnexPageGroup g{
            "(1)",
            {"Rauhigkeitsbeiwerte c, ã und Ã"_cp, "in Abhängigkeit von der"_cp, "Oberflächenkategorie"_cp},
            {Fields::Text("c"), Same_Row(Fields::Text(KVO_GLYPH_MU)), Same_Row(Fields::Text(KVO_GLYPH_NU))}};
        for (int i = 0; i < 4; ++i) {
            const std::string name(r->roughnessNames[i], strnlen(r->roughnessNames[i], 11));
            g.fields.push_back(k.Number("", "", &r->jointC[i], name, "%4.2f"));
            g.fields.push_back(Same_Row(k.Number("", "", &r->jointMu[i], "", "%4.2f")));
            g.fields.push_back(Same_Row(k.Number("", "", &r->jointNu[i], "", "%4.2f")));
        }
        s.groups.push_back(std::move(g));
    }
}

void EC2Page::Add_Fire(AnnexPageSection &s) const {
    s.groups.push_back({"2.3", {"Bemessungswerte der", "Materialeigenschaften"}, {}});
    AnnexPageField gammaMFi = k.Gamma("M,fi", &r->gammaMFi, "");
    gammaMFi.enabled = 0; // fixed by EN 1992-1-2 2.3(2)
    s.groups.push_back({"(2)", {"Materialsicherheitsbeiwert"}, {gammaMFi}});
    s.groups.push_back({"3.2.3", {"Betonstahl"}, {}});
    s.groups.push_back({"(5)",
                        {"Betonstahl-Klasse"},
                        {Fields::Text("Klasse"), Same_Row(k.Radio(&r->fireSteelClass, 0, "N")),
                         Same_Row(k.Radio(&r->fireSteelClass, 1, "X"))}});
    s.groups.push_back({"3.3.3", {}, {}});
    AnnexPageGroup lambda{"(1)", {"thermische Leitfähigkeit des Betons"_cp}, {}};
    lambda.fields = {k.Radio(&r->lambdaCMethod, 1, ""), k.Radio(&r->lambdaCMethod, 2, "")};
    if (r->lambdaCMethod != 2) {
        lambda.fields.push_back(Fields::Text(KVO_GLYPH_LAMBDA, "c", "=  Grenzwert"));
    } else {
        lambda.fields.push_back(Fields::Text(KVO_GLYPH_LAMBDA, "c", "= Funkt. von x"));
        lambda.fields.push_back(k.Number("   mit x =", "", &r->lambdaCFactor, "", "%5.3f"));
    }
    lambda.fields.push_back(Picture_File("NAD\\NAD_Func4.bmp"));
    s.groups.push_back(std::move(lambda));
    s.groups.push_back({"6.1", {"Hochfester Beton"}, {}});
    s.groups.push_back({"(5)",
                        {"Beton-Klasse für hochfesten Beton"_cp},
                        {Fields::Text("Klasse"), Same_Row(k.Radio(&r->hscClass, 1, "1")),
                         Same_Row(k.Radio(&r->hscClass, 2, "2")), Same_Row(k.Radio(&r->hscClass, 3, "3"))}});
    AnnexPageField kSection = k.Number("k", "", &r->kHscSection, "", "%5.3f");
    AnnexPageField km = k.Number("k", "m", &r->kmHsc, "", "%5.3f");
    if (naDe) kSection.enabled = km.enabled = 0;
    if (EC2_Row_Shown(EC2Row::FireColumns)) {
        s.groups.push_back({"6.4.2.1", {"Stützen und Wände"_cp}, {}});
        s.groups.push_back(
            {"(3)", {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, {kSection}});
    }
    if (EC2_Row_Shown(EC2Row::FireBeams)) {
        s.groups.push_back({"6.4.2.2", {"Balken und Platten"}, {}});
        s.groups.push_back(
            {"(2)", {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"}, {km}});
    }
}

void EC2Page::Add_Bridges(AnnexPageSection &s) const {
    using enum EC2Row;
    if (EC2_Row_Shown(PartialFactors)) {
        s.groups.push_back({"2.4.2.4", {}, {}});
        Add_Partial_Factors(s, "(1)",
                            {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl nach Tab. 2.1DE"},
                            r->gammaCBridge, r->gammaSBridge);
        s.groups.push_back({"5.10.9", {}, {}});
        AnnexPageGroup g{
            "(1)P",
            {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit", "und der Ermüdung"_cp},
            {Fields::Text("r", "sup"), Same_Row(Fields::Text("r", "inf")),
             k.Number("", "", &r->rSupImmediate, "sofortiger oder ohne Verbund"),
             Same_Row(k.Number("", "", &r->rInfImmediate, ""))}};
        if (EC2_Row_Shown(OtherSituations)) {
            g.fields.push_back(k.Number("", "", &r->rSupBonded, "Nachträglicher Verbund"_cp));
            g.fields.push_back(Same_Row(k.Number("", "", &r->rInfBonded, "")));
        }
        s.groups.push_back(std::move(g));
    }
    if (EC2_Row_Shown(AlphaCc) || EC2_Row_Shown(AlphaCt))
        s.groups.push_back({"3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"}, {}});
    if (EC2_Row_Shown(AlphaCc))
        s.groups.push_back({"(101)P",
                            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"},
                            {k.Number(KVO_GLYPH_ALPHA_ALT, "cc", &r->alphaCcBridge, "")}});
    if (EC2_Row_Shown(AlphaCt))
        s.groups.push_back({"(102)P",
                            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"},
                            {k.Number(KVO_GLYPH_ALPHA_ALT, "ct", &r->alphaCtBridge, "")}});
    if (EC2_Row_Shown(Shear)) {
        s.groups.push_back(
            {"6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"}, {}});
        AnnexPageGroup g{
            "(101)",
            {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"},
            {k.Number("C", "Rd,c", &r->cRdCBridge, ""), Same_Row(Fields::Text("/" KVO_GLYPH_GAMMA, "c"))}};
        Add_Choice(g.fields, {.symbol = KVO_GLYPH_NU,
                              .index = "min",
                              .method = &r->vMinBridgeMethod,
                              .value = &r->vMinBridge,
                              .valueFormat = "%5.3f",
                              .factorFormat = "%6.4f",
                              .shortText = true});
        g.fields.push_back(k.Number("k", "1", &r->k1ShearBridge, ""));
        s.groups.push_back(std::move(g));
        s.groups.push_back(
            {"6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"}, {}});
        s.groups.push_back(
            {"(2)",
             {"Grenzen für die Druckstrebenneigung"_cp},
             {k.Number("min  cot " KVO_GLYPH_THETA, "", &r->cotThetaMinBridge, "untere Grenze"),
              k.Number("max cot " KVO_GLYPH_THETA, "", &r->cotThetaMaxBridge, "obere Grenze")}});
        AnnexPageGroup nu1{"(103)",
                           {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp},
                           {k.Number(KVO_GLYPH_ALPHA_ALT, "cw", &r->alphaCwBridge, "")}};
        Add_Choice(nu1.fields, {.symbol = KVO_GLYPH_NU,
                                .index = "1",
                                .method = &r->nu1BridgeMethod,
                                .value = &r->nu1Bridge,
                                .valueFormat = "%5.3f",
                                .factorFormat = "%5.3f"});
        s.groups.push_back(std::move(nu1));
    }
    if (EC2_Row_Shown(Fatigue)) {
        s.groups.push_back(
            {"6.8.7",
             {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"},
             {}});
        s.groups.push_back({"(101)",
                            {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"},
                            {k.Number("k", "1", &r->k1FatigueBridge, "")}});
    }
    if (EC2_Row_Shown(AlphaCc)) {
        double *kk = r->stressLimitK;
        s.groups.push_back({"7.2", {"Begrenzung der Spannungen"}, {}});
        s.groups.push_back(
            {"(102)", {"Faktor für zulässige"_cp, "Betondruckspannung"}, {k.Number("k", "1", &kk[0], "")}});
        s.groups.push_back({"(3)",
                            {"Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"},
                            {k.Number("k", "2", &kk[1], "")}});
        s.groups.push_back({"(5)", {"Faktor fü Stahlspannung"_cp}, {k.Number("k", "3", &kk[2], "")}});
        s.groups.push_back({"(5)",
                            {"Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"},
                            {k.Number("k", "4", &kk[3], "")}});
        s.groups.push_back({"(5)", {"Faktor fü Spannstahlspannung"_cp}, {k.Number("k", "5", &kk[4], "")}});
    }
    if (EC2_Row_Shown(ColumnMinimum)) {
        s.groups.push_back({"9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp}, {}});
        AnnexPageGroup g{"(2)", {}, {}};
        Add_Choice(g.fields, {.symbol = "A",
                              .index = "s,min",
                              .method = &r->asMinColumnBridgeMethod,
                              .value = &r->asMinColumnBridge,
                              .factorFormat = "%5.3f",
                              .shortText = true});
        g.fields.push_back(k.Number("   min A", "s,min", &r->asMinColumnLowerBoundBridge, "", "%5.3f"));
        g.fields.push_back(Same_Row(Fields::Text("A", "c")));
        g.fields.push_back(Picture_File("NAD\\NAD_Func3a.bmp"));
        s.groups.push_back(std::move(g));
    }
}

} // namespace

AnnexPageContent Build_EC2_Annex_Page_Content(AnnexRecordEC2 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    Set_EC2_Row_Flags();
    const EC2Page p{record, Fields{editable != 0 ? 1 : 0}, record->naDeSwitch != 0};
    AnnexPageSection &buildings =
        Add_Section(page, "EN 1992-1-1 (Eurocode 2, Hochbau)", AnnexBand::EC2Buildings);
    if (Open(buildings)) p.Add_Buildings(buildings);
    if (EC2_Row_Shown(EC2Row::Fire)) {
        AnnexPageSection &fire = Add_Section(page, "EN 1992-1-2 (Eurocode 2, Brandfall)", AnnexBand::EC2Fire);
        if (Open(fire)) p.Add_Fire(fire);
    }
    if (EC2_Row_Shown(EC2Row::Bridges)) {
        AnnexPageSection &bridges =
            Add_Section(page, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, AnnexBand::EC2Bridges);
        if (Open(bridges)) p.Add_Bridges(bridges);
    }
    // DIN EN 1992-1-2/NA keeps the high-strength factors at 1.0 whatever the annex file holds.
    if (record->naDeSwitch) record->kHscSection = record->kmHsc = 1.0;
    return page;
}

// ---- EC0 page --------------------------------------------------------------

namespace {

constexpr int kRowStep = 22;
constexpr int kSupX = 262, kInfX = 321;
constexpr int kPsiX[4] = {231, 281, 331, 381};

AnnexPageField Placed(AnnexPageField f, int x, int y) {
    f.x = x, f.y = y;
    return f;
}

struct EC0Picture {
    const char *file;
    int top; // from the band's top
};

AnnexPageGroup &Add_Picture(AnnexPageSection &s, const EC0Picture &picture) {
    AnnexPageField f = Picture_File(picture.file);
    f.x = 0, f.y = picture.top;
    s.groups.push_back({"", {}, {f}});
    return s.groups.back();
}

// The sup and inf factors of one action kind at the row's offset.
void Add_Pair(AnnexPageGroup &g, const Fields &k, double *pair, int y) {
    g.fields.push_back(Placed(k.Number("", "", &pair[0], "", "%5.2f"), kSupX, y));
    g.fields.push_back(Placed(Same_Row(k.Number("", "", &pair[1], "", "%5.2f")), kInfX, y));
}

void Add_Pairs(AnnexPageGroup &g, const Fields &k, double (*pairs)[2], int from, int to, int y) {
    for (int kind = from; kind <= to; ++kind, y += kRowStep)
        Add_Pair(g, k, pairs[kind], y);
}

void Add_Psi(AnnexPageGroup &g, const Fields &k, double *psi, int count, int y, bool withPsi1 = true) {
    for (int i = 0; i < count; ++i) {
        if (i == 1 && !withPsi1) continue; // the track-dependent value of LM 71 and its kin
        AnnexPageField f = Placed(k.Number("", "", &psi[i], "", "%4.2f"), kPsiX[i], y);
        f.sameRow = i > 0;
        g.fields.push_back(f);
    }
}

void Add_EC0_Buildings(AnnexPageSection &s, AnnexRecordEC0 *r, const Fields &k) {
    AnnexPageGroup &g = Add_Picture(s, {"NAD\\NAD-Kbws.bmp", 16});
    Add_Pairs(g, k, r->buildingFactors[0], 0, 4, 94);
    Add_Pairs(g, k, r->buildingFactors[1], 0, 5, 339);
    Add_Pairs(g, k, r->buildingFactors[2], 0, 4, 583);
    Add_Pair(g, k, r->buildingFactors[2][6], 715);
    Add_Pairs(g, k, r->buildingFactors[3], 0, 4, 831);
    int y = 1083;
    for (int row = 0; row < 12; ++row, y += kRowStep) {
        Add_Psi(g, k, r->buildingPsi[row], 4, y);
        if (row == 2 || row == 5) y += kRowStep;
    }
}

void Add_EC0_Bridges(AnnexPageSection &s, AnnexRecordEC0 *r, const Fields &k) {
    // Kind 11 (execution) has no field; the accidental and earthquake kinds
    // stand under their own situation's picture.
    const EC0Picture situations[4] = {{"NAD\\NAD_bridge_str_b.bmp", 15},
                                      {"NAD\\NAD_bridge_ausser.bmp", 401},
                                      {"NAD\\NAD_bridge_erdbeben.bmp", 809},
                                      {"NAD\\NAD_bridge_gebrauch.bmp", 1217}};
    for (int situation = 0; situation < 4; ++situation) {
        AnnexPageGroup &g = Add_Picture(s, situations[situation]);
        Add_Pairs(g, k, r->bridgeFactors[situation], 0, 10, 94);
        Add_Pair(g, k, r->bridgeFactors[situation][12], 358);
        if (situation == 1) Add_Pair(g, k, r->bridgeFactors[1][13], 380);
        if (situation == 2) Add_Pair(g, k, r->bridgeFactors[2][14], 380);
    }
    AnnexPageGroup &road = Add_Picture(s, {"NAD\\NAD_bridge_str_psi.bmp", 1603});
    for (int row = 0; row < 14; ++row)
        Add_Psi(road, k, r->roadBridgePsi[row], 3, 75 + row * kRowStep);
    AnnexPageGroup &foot = Add_Picture(s, {"NAD\\NAD_bridge_fuss_psi.bmp", 1991});
    for (int row = 0; row < 7; ++row)
        Add_Psi(foot, k, r->footBridgePsi[row], 3, 75 + row * kRowStep);
    AnnexPageGroup &rail = Add_Picture(s, {"NAD\\NAD_bridge_bahn_psi.bmp", 2225});
    for (int row = 0; row < 31; ++row) {
        const int y = row < 9 ? 75 + row * kRowStep : 291 + (row - 9) * kRowStep;
        Add_Psi(rail, k, r->railBridgePsi[row], 3, y, row != 0 && row != 1 && row != 8);
    }
    for (int tracks = 0; tracks < 3; ++tracks)
        rail.fields.push_back(Placed(k.Number("", "", &r->railPsi1ByTracks[tracks], "", "%4.2f"), kPsiX[1],
                                     805 + tracks * kRowStep));
}

} // namespace

AnnexPageContent Build_EC0_Annex_Page_Content(AnnexRecordEC0 *record, int editable) {
    AnnexPageContent page;
    if (record == nullptr) return page;
    const Fields k{editable != 0 ? 1 : 0};
    if (Is_Annex_Param_Shown(0, 0)) {
        AnnexPageSection &s = Add_Section(page, "Faktoren für den Hochbau"_cp, AnnexBand::EC0Buildings);
        if (Open(s)) Add_EC0_Buildings(s, record, k);
    }
    if (Is_Annex_Param_Shown(0, 1)) {
        AnnexPageSection &s = Add_Section(page, "Faktoren für den Brückenbau"_cp, AnnexBand::EC0Bridges);
        if (Open(s)) Add_EC0_Bridges(s, record, k);
    }
    return page;
}
