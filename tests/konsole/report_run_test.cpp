// End-to-end refresh runs of the corbel report: the sample position in every
// output mode and fixture positions (written by the program's own writer)
// for the other roads through the driver, checked for their sections in
// order, their verdicts and key numbers.
#include <gtest/gtest.h>

#include <cstring>

#include "fixtures/report_run.h"
#include "foundation/memhooks.h"
#include "kaldo_ec2/konsole/engine/fatigue_127.h"

namespace {

using kvo::reporttest::Count_Of;
using kvo::reporttest::In_Order;
using kvo::reporttest::ReportRun;
using kvo::reporttest::Sound_Design_Status;

// Contents nodes opened for a combination ("... Lk n").
int Count_Row_Nodes(const std::string &list) {
    int n = 0;
    for (std::size_t at = list.find("#OLI setBookmark 16 "); at != std::string::npos;
         at = list.find("#OLI setBookmark 16 ", at + 1)) {
        const std::string line = list.substr(at, list.find('\n', at) - at);
        if (line.find(". Lk ") != std::string::npos) ++n;
    }
    return n;
}

const std::string kOk = "Bemessung erfolgreich";
const std::string kFailed = "Fehler bei der Bemessung !!";
const std::string kFailedReference = "s. Ermittlung der erforderlichen Bewehrung";

// The sample: Heft 600, d = h_k - d_1k = 45 cm; three rows (400/80, 400/20, 310/62 kN).
struct SampleMode {
    int mode;
    std::vector<std::string> design; // between "Bemessung" and "Endergebnis"
};

TEST_F(ReportRun, SampleInEveryOutputModeHasItsSectionsInOrder) {
    const std::vector<SampleMode> cases = {
        // Minimal: the three rows, no per-row total line.
        {0, {"Lk 1: ", "Lk 2: ", "Lk 3: "}},
        {1, {"Lk 1: ", "╬_Gesamt╬r: ╬t╬tA╬\\s,h╬r = 7.44 cm²"_cp, "Lk 2: ", "Lk 3: "}},
        {2, {"Lk 1: ", "Lk 2: ", "Lk 3: "}},
        // Tabular, the default: the rows designed silently, then the table.
        // Tabular, the default: the rows designed silently, then the table and,
        // by the sample's selector, the governing combination in detail.
        {3,
         {"Ergebnistabelle", "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 24.5 40.5 48.5\n",
          "Lk 1 (maßgebend bzgl. ▓A╬\\st╬r)"_cp}},
    };
    for (const SampleMode &c : cases) {
        SCOPED_TRACE(c.mode);
        Restart();
        int status = 0;
        const std::string list = Refresh_Sample(c.mode, &status);
        EXPECT_EQ(status, 1);
        std::vector<std::string> order = {"Bemessung einer Lastkonsole",
                                          "NA: Deutschland",
                                          "Vorbemerkungen",
                                          "Eingabeprotokoll",
                                          "#SHOWGRAFIC",
                                          "Querschnitt╬r (Einzelkonsole)"_cp,
                                          "Materialkennwerte",
                                          "Parameter",
                                          "Bemessungsgrößen (GZT)"_cp,
                                          "Dauerhaftigkeit und Betondeckung",
                                          "Hinweis",
                                          "Bemessung\n"};
        order.insert(order.end(), c.design.begin(), c.design.end());
        // Combination 1 governs: the most tie, Z = 323.4 kN / f_yd 43.48 kN/cm2 = 7.44 cm2.
        for (const char *t : {"Endergebnis", "maximale Bewehrung: ╬t╬tA╬\\s,h╬r = 7.44 cm²",
                              "Gewählte Bewehrung", "#SHOWGRAFIC", "Verbundbedingungen berechnen"})
            order.push_back(kvo::cp850::From_Utf8(t));
        // The bold line before the check of the chosen bars from the standard level on.
        if (c.mode > 0) order.push_back("Nachweis der Bewehrung");
        for (const char *t : {"╬B╬{C 1 ", "Vorschriften", "Heft 600, Beuth Verlag GmbH, 2020"})
            order.push_back(kvo::cp850::From_Utf8(t));
        EXPECT_TRUE(In_Order(list, order));
        EXPECT_TRUE(Sound_Design_Status(list));
        // The reinforcement drawing went into the plot file, closed once.
        const std::string plot = Plot_File();
        EXPECT_TRUE(In_Order(
            plot, {"Konsole an Stütze B2, Achse 4, Längsschnitt"_cp, "*TABLES", "*ENTITIES", "*EOI"}));
        EXPECT_EQ(Count_Of(plot, "*EOI"), 1);
        // Every node that was opened is closed again.
        EXPECT_EQ(Count_Of(list, "#OLI setBookmark 16 "), Count_Of(list, "#OLI setBookmark 17 -"));
        const int rowHeadings = Count_Row_Nodes(list);
        EXPECT_EQ(rowHeadings, c.mode == 3 ? 1 : 3);
        // The design strengths appear only in the detailed protocol:
        // f_cd = 0.85 * 30 / 1.5 = 17.00, f_yd = 500 / 1.15 = 434.78 N/mm2.
        const bool detailed = c.mode == 2;
        EXPECT_EQ(list.find("f╬\\cd╬r = 17.00 N/mm²"_cp) != std::string::npos, detailed);
        EXPECT_EQ(list.find("f╬\\yd╬r = 434.78 N/mm²"_cp) != std::string::npos, detailed);
    }
}

TEST_F(ReportRun, ResultTableUnderlinesTheGoverningValuesAndNamesItsColumns) {
    const std::string list = Refresh_Sample(3);
    const std::size_t table = list.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
    ASSERT_NE(table, std::string::npos);
    const std::string body = list.substr(table, list.find("#END_OF_TEXT", table) - table);
    // Header and unit rows of the forces, A_s,h, A_sb,h and the total.
    EXPECT_NE(body.find(" Lk        A╬\\Ed╬r       H╬\\Ed╬r    A╬\\s,h╬r    A╬\\sb,h╬r   ▓A╬\\st╬r \n"_cp),
              std::string::npos);
    EXPECT_NE(body.find("\n           kN        kN      cm²     cm²     cm² \n"_cp), std::string::npos);
    // Rows in kN; combination 1 governs the tie and the total (underlined),
    // combination 3 needs less everywhere.
    EXPECT_NE(body.find(" 1       400.00     80.00 "), std::string::npos);
    EXPECT_NE(body.find(" 3       310.00     62.00 "), std::string::npos);
    const std::size_t row1 = body.find(" 1       400.00");
    const std::size_t row2 = body.find(" 2       400.00");
    const std::size_t row3 = body.find(" 3       310.00");
    ASSERT_TRUE(row1 != std::string::npos && row2 != std::string::npos && row3 != std::string::npos);
    EXPECT_NE(body.substr(row1, row2 - row1).find("╬u"_cp), std::string::npos);
    EXPECT_EQ(body.substr(row3).find("╬u"_cp), std::string::npos);
    EXPECT_EQ(body.find("Fehler"), std::string::npos);
    // The legend leaves out the suspension, inclined and anchorage groups.
    EXPECT_NE(list.find("A╬\\Ed╬r, H╬\\Ed╬r: Bemessungsgrößen, A╬\\s,h╬r: Zugbewehrung, A╬\\sb,h╬r: "
                        "Spaltzugbewehrung;  ▓A╬\\st╬r: Summe der Zugbewehrung\n"_cp),
              std::string::npos);
    EXPECT_EQ(list.find(": Verankerung"), std::string::npos);
}

TEST_F(ReportRun, ResultTableInNewtons) {
    New_Position();
    Set_Design_Loads({{300.0, 60.0}});
    model.forceUnit = 2;
    model.printControl.resultMode = 3;
    model.printControl.detailSelector = 0;
    const std::string list = Refresh_Model();
    const std::size_t table = list.find("#SHOWTABLE", list.find("Ergebnistabelle"));
    ASSERT_NE(table, std::string::npos);
    const std::string body = list.substr(table, list.find("#END_OF_TEXT", table) - table);
    EXPECT_NE(body.find("\n           N         N   "), std::string::npos);
    EXPECT_NE(body.find("\n 1    300000.00  60000.00 "), std::string::npos);
}

TEST_F(ReportRun, PositionWithoutLoadSaysSoAndEndsWithoutStatus) {
    New_Position();
    Set_Design_Loads({{0.0, 0.0}});
    const std::string list = Refresh_Model();
    EXPECT_TRUE(In_Order(list, {"Eingabeprotokoll", "Bemessung\n",
                                "keine Belastung vorhanden  ê  Nachweis wird nicht geführt "_cp,
                                "╬{C 1 165 75 165}╬H!!"_cp}));
    for (const std::string &absent : {std::string("Endergebnis"), kOk, kFailed, std::string("Lk 1")})
        EXPECT_EQ(list.find(absent), std::string::npos) << absent;
}

TEST_F(ReportRun, FailedDataCheckStopsBeforeTheDesign) {
    New_Position();
    Set_Design_Loads({{300.0, 60.0}});
    // The tie above the corbel's top: d_1k > h_k leaves no effective depth.
    model.tieAxisDistance = model.corbelHeight + 1.0;
    const std::string list = Refresh_Model();
    EXPECT_TRUE(In_Order(list, {"Eingabeprotokoll", "Datencheck", "Fehler d╬\\1k╬r"_cp,
                                "Fehler in den Eingabedaten", kFailed, kFailedReference}));
    for (const char *absent : {"#OLI setBookmark 16 «╬@3. Bemessung»", "Endergebnis"})
        EXPECT_EQ(list.find(kvo::cp850::From_Utf8(absent)), std::string::npos) << absent;
    EXPECT_EQ(Count_Row_Nodes(list), 0);
    EXPECT_EQ(list.find(kOk), std::string::npos);
}

TEST_F(ReportRun, TableOfMoreThanTwentyCombinationsAsksForRoom) {
    for (int rows : {20, 21}) {
        SCOPED_TRACE(rows);
        Restart();
        New_Position();
        std::vector<std::pair<double, double>> forces;
        for (int i = 0; i < rows; ++i)
            forces.push_back({200.0 + 5.0 * i, 0.2 * (200.0 + 5.0 * i)});
        Set_Design_Loads(forces);
        model.printControl.resultMode = 3;
        model.printControl.detailSelector = 0;
        const std::string list = Refresh_Model();
        const std::string head = rows > 20 ? "1 1 -1 -1 5 0 0 0 0 0 0 0 2\n" : "1 1 -1 -1 5\n";
        EXPECT_TRUE(In_Order(list, {"Ergebnistabelle", "#SHOWTABLE\n0 0 0\n" + head, "Endergebnis"}));
        EXPECT_TRUE(Sound_Design_Status(list));
        // The heaviest (last) combination governs: its row alone is underlined.
        const std::size_t table = list.find("#SHOWTABLE", list.find("Ergebnistabelle"));
        const std::string body = list.substr(table, list.find("#END_OF_TEXT", table) - table);
        char last[32];
        std::snprintf(last, sizeof last, "\n %-4d", rows);
        const std::size_t lastRow = body.find(last);
        ASSERT_NE(lastRow, std::string::npos);
        EXPECT_EQ(body.substr(0, lastRow).find("╬u"_cp), std::string::npos);
        EXPECT_NE(body.substr(lastRow).find("╬u"_cp), std::string::npos);
        EXPECT_EQ(Count_Of(body, "\n "), rows + 2); // header, units and the rows
        // A governing combination printed after the table (selector 1 in the next run).
    }
}

TEST_F(ReportRun, TabularModePrintsTheSelectedCombinationAfterTheTable) {
    struct Case {
        int mode, selector;
        std::string heading; // empty: no single combination
    };
    const std::vector<Case> cases = {
        {3, 1, "Lk 1 (maßgebend bzgl. ▓A╬\\st╬r): "_cp},
        {3, -3, "Lk 3: "},
        {3, -9, ""}, // no such row
        {4, 0, "Lk 1: "},
        {5, -2, "Lk 2: "},
        {5, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.selector);
        Restart();
        const std::string source = kvo::test::Source_Dir() + "/examples/KONS0001_01.INP";
        std::FILE *in = kvo::nadtest::Stream_Of(kvo::test::Read_File(source));
        ASSERT_EQ(Read_Position_File(in, &model, 0), 0);
        std::fclose(in);
        model.printControl.resultMode = c.mode;
        model.printControl.detailSelector = c.selector;
        const std::string list = Refresh_Model();
        EXPECT_EQ(list.find("Ergebnistabelle") != std::string::npos, c.mode == 3);
        if (c.heading.empty()) {
            EXPECT_EQ(Count_Row_Nodes(list), 0);
        } else {
            EXPECT_EQ(Count_Row_Nodes(list), 1);
            EXPECT_TRUE(In_Order(list, {"Bemessung\n", c.heading, "Endergebnis"}));
            EXPECT_TRUE(Sound_Design_Status(list));
        }
        // The engineer's output mode is what the input file keeps.
        EXPECT_EQ(positionModel.printControl.resultMode, c.mode);
    }
}

TEST_F(ReportRun, CombinationNameIsPrintedAsItIs) {
    New_Position();
    Set_Design_Loads({{300.0, 60.0}});
    std::snprintf(model.designLoads[0].name, kLoadNameSize, "%s", "50% Schnee %s%n");
    model.printControl.resultMode = 1;
    const std::string list = Refresh_Model();
    EXPECT_NE(list.find("Lk 1: ╬{C 1 110 110 110}50% Schnee %s%n╬{C 768}"_cp), std::string::npos);
    EXPECT_TRUE(Sound_Design_Status(list));
}

TEST_F(ReportRun, RemarksArePrintedAsTheyAre) {
    // The remarks come from the input file: a '%' in them is text, never a format.
    New_Position();
    Set_Design_Loads({{300.0, 60.0}});
    model.printControl.resultMode = 1;
    model.printControl.preliminaryRemarks = KVO_STRDUP("Auflast um 50 % erhöht %s%n"_cp);
    const std::string list = Refresh_Model();
    EXPECT_TRUE(
        In_Order(list, {"Vorbemerkungen", "\n Auflast um 50 % erhöht %s%n\n"_cp, "Eingabeprotokoll"}));
    EXPECT_TRUE(Sound_Design_Status(list));
}

// A nib at a beam end (h = 80 cm, h_k = 40 cm) designed by EN 1992-1-1 6.5
// with the load at da = 30 cm: between 0.5 h_k and h_k, but within 0.5 h.
// The report takes the J.3 range by h_k as its engine does and prints both
// kinds of stirrups, under either annex: zeta = 2*30/40 - 1 = 0.5, the
// vertical links zeta A/f_yd = 0.5*200/434.78*10 = 2.30 cm2.
TEST_F(ReportRun, SupportCorbelNibPrintsTheStirrupsOfItsRange) {
    for (const char *annex : {"Deutschland", "EC-Standardparameter"}) {
        SCOPED_TRACE(annex);
        Restart();
        New_Position();
        Use_Annex(annex);
        model.corbelSystem = 1;
        model.corbelConnection = 0;
        model.designMethod = 3; // EC 2-1-1 6.5
        model.memberHeight = 80.0;
        model.memberAxisDistance = 5.0;
        model.corbelHeight = 40.0;
        model.corbelLength = 40.0; // room for da = 30 cm beside half the 15 cm plate
        model.loadDistance = 30.0;
        model.edgeDistance = 5.0;
        model.dryBearingJoint = 0;
        model.printControl.resultMode = 1;
        Set_Design_Loads({{200.0, 0.0}});
        const std::string list = Refresh_Model();
        EXPECT_TRUE(
            In_Order(list, {"Spaltzugbewehrung:  Bügelbewehrung für 0.5 < úa/h╬\\k╬r = 0.75 ¾ 1.0 "
                            "(schlanke Konsole)"_cp,
                            ", vertikal: erf A╬\\sb,v╬r = ╗╬/.╬rA/f╬\\yd╬r = 2.30 cm² (╗ = 0.50)"_cp}));
        EXPECT_EQ(list.find("gedrungene"), std::string::npos);
        EXPECT_EQ(list.find("erf A╬\\sb, ╬r"_cp), std::string::npos);
        EXPECT_TRUE(Sound_Design_Status(list));
    }
}

TEST_F(ReportRun, SupportCorbelAndCorbelAtABeam) {
    struct Case {
        int system, connection;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {1,
         0,
         {"Bemessung einer Auflagerkonsole", "Querschnitt╬r (Einzelkonsole)"_cp, "Träger: b = "_cp,
          "Auflagerkonsole, Lasteinleitung mit Variante 1", "Bemessung\n", "Lk 1", "Endergebnis"}},
        {0,
         0,
         {"Bemessung einer Lastkonsole", "Konsole an einem Träger"_cp, "Träger: b = "_cp,
          "Lastkonsole, Lasteinleitung mit Variante 1", "Bemessung\n", "Lk 1", "Endergebnis"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        Restart();
        New_Position();
        model.corbelSystem = c.system;
        model.corbelConnection = c.connection;
        model.memberHeight = 80.0;
        model.memberAxisDistance = 5.0;
        model.edgeDistance = 5.0;
        model.printControl.resultMode = 1;
        Set_Design_Loads({{200.0, 40.0}});
        const std::string list = Refresh_Model();
        EXPECT_TRUE(In_Order(list, c.order));
        EXPECT_EQ(list.find("Stütze: b"_cp), std::string::npos);
        // An unnamed combination is headed by its number alone.
        EXPECT_NE(list.find("#OLI setBookmark 16 «╬@3.1. Lk 1»\n"_cp), std::string::npos);
        // The tie: at least the horizontal force over f_yd, 40 kN / 43.48 kN/cm2 = 0.92 cm2.
        const std::size_t line = list.find("maximale Bewehrung: ╬t╬tA╬\\s,h╬r = "_cp);
        ASSERT_NE(line, std::string::npos);
        const double tie =
            std::atof(list.c_str() + line + std::strlen("maximale Bewehrung: ╬t╬tA╬\\s,h╬r = "_cp));
        EXPECT_GT(tie, 40.0 / 43.478);
        EXPECT_TRUE(Sound_Design_Status(list));
    }
}

TEST_F(ReportRun, FatigueCaseChecksTheFinalTieBeforeTheFinalResult) {
    New_Position();
    Set_Design_Loads({{400.0, 80.0}});
    Set_Fatigue_Loads({{250.0, 50.0}, {100.0, 20.0}});
    model.fatigueCheck = 1;
    model.loadTransfer = 0;
    model.fatigueStressDifference = 70.0;
    model.printControl.resultMode = 2;
    const std::string list = Refresh_Model();
    EXPECT_TRUE(
        In_Order(list, {"Materialkennwerte", "Ermüdung\n"_cp, "Beton n. EC 2, 3.1.5(1)", "Parameter",
                        "Ermüdungsnachweis n. 6.8.6(2) + 6.8.7(2) (vereinfachtes Verfahren)"_cp,
                        "Spannungsdifferenz der Bewehrung ú╠╬\\s╬r = 70.0 N/mm²"_cp,
                        "Bemessungsgrößen (Ermüdungsnachweis, GZG)"_cp, "Bemessung\n", "Lk 1",
                        "Ermüdungsnachweis╬r (EC 2-1-1, 6.8.6 + 6.8.7(2))"_cp,
                        "aus Konsolbemessung: maximale Bewehrung", "Zuggurtbewehrung", "Endergebnis"}));
    // Ultimate and serviceability factors (1.50 / 1.15 and 1.00 / 1.00).
    EXPECT_NE(list.find("Gebrauchstauglichkeit"), std::string::npos);
    // The design strength the design uses (German annex, alpha_cc = 0.85):
    // f_cd = 0.85 * 40 / gamma_c,fat 1.5 = 22.67 N/mm2, not f_ck/gamma_c,fat = 26.67.
    EXPECT_NE(list.find("C40/50, ¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, f╬\\cd╬r = 22.67 N/mm²"_cp),
              std::string::npos);
    EXPECT_TRUE(Sound_Design_Status(list));
}

} // namespace
