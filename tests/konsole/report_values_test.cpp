// Small pieces of the report driver: the detail level of each output mode,
// the design strengths it sets before the first combination, and the
// literature of each design method.
#include <gtest/gtest.h>

#include "fixtures/report_run.h"

namespace {

using kvo::reporttest::Count_Of;
using kvo::reporttest::In_Order;

class ReportValues : public kvo::konsoletest::PositionTest {};

TEST_F(ReportValues, DetailLevelOfEachOutputMode) {
    // minimal, standard, detailed as they are; tabular, governing and one combination at standard.
    const int expected[] = {0, 1, 2, 1, 1, 1};
    for (int mode = 0; mode < 6; ++mode)
        EXPECT_EQ(Get_Report_Detail_Level(mode), expected[mode]) << mode;
}

TEST_F(ReportValues, DesignStrengthsBeforeTheFirstCombination) {
    struct Case {
        const char *what;
        bool german;
        int norm, lightweight, fatigue;
        double fcd, fyd; // N/mm2, by hand
    };
    const Case cases[] = {
        // f_cd = alpha_cc f_ck / gamma_c, f_ck 30, gamma_c 1.5, gamma_s 1.15.
        {"EC alpha_cc 1.0", false, 4, 0, 0, 1.0 * 30 / 1.5, 500 / 1.15},
        {"DE alpha_cc 0.85", true, 4, 0, 0, 0.85 * 30 / 1.5, 500 / 1.15},
        {"EC lightweight alpha_lcc 0.85", false, 4, 1, 0, 0.85 * 30 / 1.5, 500 / 1.15},
        {"EC bridge alpha_cc 0.85", false, 21, 0, 0, 0.85 * 30 / 1.5, 500 / 1.15},
        // The tie under cyclic load: gamma_c,fat 1.5 with alpha_cc of the annex, as
        // the design's material set has it: 0.85 * 30 / 1.5 = 17.0 (German); f_yd stays.
        {"fatigue case", true, 4, 0, 1, 0.85 * 30 / 1.5, 123.0},
        {"fatigue case, EC", false, 4, 0, 1, 1.0 * 30 / 1.5, 123.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.german)
            Use_German_Annex();
        else
            Use_Ec_Standard();
        PositionModel m{};
        m.normCode = c.norm;
        m.lightweightConcrete = c.lightweight;
        m.corbelSystem = 0;
        m.corbelConnection = 1;
        m.fatigueCheck = c.fatigue;
        m.fck = 30.0;
        m.fyk[0] = m.fyk[1] = 500.0;
        m.ftk[0] = m.ftk[1] = 540.0;
        m.fyd[0] = 123.0;
        m.safetyFactors = {1, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15, c.norm};
        Compute_Corbel_Design_Values(&m);
        EXPECT_NEAR(m.fcd, c.fcd, 1e-12);
        EXPECT_NEAR(m.fyd[0], c.fyd, 1e-12);
        EXPECT_DOUBLE_EQ(m.gammaCUsed, 1.5);
        if (!c.fatigue) {
            EXPECT_NEAR(m.ftd[1], 540 / 1.15, 1e-12);
        }
    }
    // Without a factor nothing is divided by it.
    PositionModel m{};
    m.fck = 30.0;
    m.fyk[0] = 500.0;
    Compute_Corbel_Design_Values(&m);
    EXPECT_EQ(m.fcd, 0.0);
    EXPECT_EQ(m.fyd[0], 0.0);
}

TEST_F(ReportValues, LiteratureOfEachDesignMethod) {
    struct Case {
        int method, system, connection;
        std::vector<std::string> lines;
        int spaces; // 0.3 cm spaces between references
    };
    const std::vector<Case> cases = {
        {0,
         1,
         0,
         {"Vorlesungen über Massivbau, Zweiter Teil,\n"_cp,
          "   Sonderfälle der Bemessung im Stahlbetonbau, Dritte Auflage, Springer-Verlag, 1986\n"_cp,
          "Vorlesungen über Massivbau, Dritter Teil,\n"_cp,
          "   Grundlagen zum Bewehren im Stahlbetonbau, Dritte Auflage, Springer-Verlag, 1977\n"},
         1},
        // A load corbel at a column: only the third part.
        {0, 0, 1, {"Vorlesungen über Massivbau, Dritter Teil,"_cp}, 0},
        {1, 0, 1, {"Das Bewehren von Stahlbetonbauteilen,\n", "Heft 399, Beuth Verlag GmbH, 1993\n"}, 0},
        {2,
         0,
         1,
         {" Erläuterungen zu DIN EN 1992-1-1 und DIN EN 1992-1-1/NA, Teil 1\n"_cp,
          "   Deutscher Ausschuss für Stahlbeton, Heft 600, Beuth Verlag GmbH, 2020\n"_cp,
          " Erläuterungen zu DIN 1045-1\n"_cp,
          "   Deutscher Ausschuss für Stahlbeton, Heft 525, Beuth Verlag GmbH, 2003\n"_cp},
         0},
        {3, 1, 0, {"Konstruktion und Bemessung von Details nach DIN 1045,\n", "Betonkalender 2007 T.2"}, 0},
        {4,
         1,
         0,
         {"Standardisierte Nachweise von häufigen D-Bereichen,\n"_cp, "Heft 430, Beuth Verlag GmbH, 1992"},
         0},
        {5, 1, 0, {"Modellierung der D-Bereiche von Fertigteilen,\n", "Betonkalender 2005 T.2"}, 0},
        {6, 1, 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        PositionModel m{};
        m.designMethod = c.method;
        m.corbelSystem = c.system;
        m.corbelConnection = c.connection;
        Reset_Oli_Paragraph_Layer();
        const std::string text = Printed([&](std::FILE *f) { Print_Method_Literature(&m, f); });
        EXPECT_TRUE(In_Order(text, c.lines));
        if (c.lines.empty()) {
            EXPECT_EQ(text, "");
        }
        // The space ahead of the second reference opens a new paragraph.
        EXPECT_EQ(Count_Of(text, "2 0.3\n"), c.spaces);
    }
}

} // namespace
