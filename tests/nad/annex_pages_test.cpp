// Content of the annex editor pages as data: sections, clause groups and
// the record members behind their fields, for the EC-Standard and the
// German annex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2_table.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_pages.h"
#include "nad/nad_relevance.h"
#include "support/nad/annex_tree.h"
#include "support/support.h"

namespace {

// Fixture for the page tests. The row flags, the band flags and the environment variable live
// outside the fixture object, so they would carry over from one test to the next. A page is plain
// data built from the active record and these flags; the tests set them first, build the page,
// then read it as text or follow its pointers back into the record.
class AnnexPages : public kvo::nadtest::AnnexTree {
  protected:
    // The base class sets up its annex tree first; the resets after it give each test the same row
    // flags, the same open and closed bands and the default EC3 layout.
    void SetUp() override {
        AnnexTree::SetUp();
        Reset_Annex_Row_Flags();
        Reset_Annex_Page_Bands();
        unsetenv("KVO_EC3_NAD_Version");
    }
    // Undoes SetUp in reverse order, with the base class last, so that nothing a test changed here
    // reaches the test after it.
    void TearDown() override {
        unsetenv("KVO_EC3_NAD_Version");
        Reset_Annex_Page_Bands();
        Reset_Annex_Row_Flags();
        AnnexTree::TearDown();
    }
    // Writes the mask file of the program under test: ten columns, one per Eurocode number 0 to 9,
    // with the mask in its own column and "0" in the others. Program_Masks(6, "10") gives "0 0 0 0
    // 0 0 10 0 0 0 ". A test that has already built a page calls Reset_National_Annex_State first,
    // so that the next page is built from the new file.
    void Program_Masks(int eurocode, const std::string &mask) {
        std::string line;
        for (int e = 0; e < 10; ++e)
            line += (e == eurocode ? mask : "0") + " ";
        std::filesystem::create_directories(exec() + "/KALD");
        kvo::test::Write_File(exec() + "/KALD/APP0127.DEF", "#NADS -1\n" + line + "\n");
    }
};

// One line per section, group and field: what a person reads on the page.
std::vector<std::string> Lines(const AnnexPageContent &page) {
    std::vector<std::string> out;
    for (const AnnexPageSection &s : page) {
        // A null expanded pointer means the section has no band to open or close, so only a
        // pointer to zero adds "zu". A section without a title gives no line of its own, which
        // shifts the indices of the lines after it.
        if (!s.title.empty()) out.push_back("[" + s.title + (s.expanded && !*s.expanded ? "] zu" : "]"));
        for (const AnnexPageGroup &g : s.groups) {
            std::string line = g.clause + ":";
            for (const std::string &e : g.explanation)
                line += " " + e + ";";
            out.push_back(line);
            for (const AnnexPageField &f : g.fields) {
                // A field on the same row as its predecessor starts with "  +" in place of two
                // blanks, so the expected text also checks how fields are set side by side.
                std::string field = f.sameRow ? "  +" : "  ";
                field += f.symbol + (f.index.empty() ? "" : "_" + f.index);
                // The buffer stays empty for text and picture fields. The blanks on both sides of
                // the value are still written, which is why a picture line with no symbol starts
                // with four blanks.
                char value[40] = "";
                if (f.kind == AnnexFieldKind::Number) std::snprintf(value, sizeof value, f.format, *f.number);
                if (f.kind == AnnexFieldKind::CheckBox)
                    std::snprintf(value, sizeof value, "[%c]", *f.cell ? 'x' : ' ');
                // The buttons of one choice share a cell, and each has its own value. A button
                // counts as pressed when the cell holds that value, so changing the cell moves the
                // mark without touching the fields.
                if (f.kind == AnnexFieldKind::Radio)
                    std::snprintf(value, sizeof value, "(%c)", *f.cell == f.ownValue ? '*' : ' ');
                field += std::string(" ") + value + " " + f.label;
                // The trailing " -" marks an input that is locked. Text and pictures take no
                // input, so they carry no mark whatever their enabled flag says.
                if (f.kind != AnnexFieldKind::Text && f.kind != AnnexFieldKind::Picture && !f.enabled)
                    field += " -";
                out.push_back(field);
            }
        }
    }
    return out;
}

// Flattens the page to its clause names in page order. Section borders are lost and a group
// without a clause gives an empty string; to check one section alone, callers wrap it in a page of
// its own.
std::vector<std::string> Clauses(const AnnexPageContent &page) {
    std::vector<std::string> out;
    for (const AnnexPageSection &s : page)
        for (const AnnexPageGroup &g : s.groups)
            out.push_back(g.clause);
    return out;
}

TEST_F(AnnexPages, EC6PageOfTheStandardAndTheGermanAnnex) {
    struct Case {
        const char *annex;
        const char *accidental, *earthquake;
    } cases[] = {{"EC-Standardparameter", "1.50", "1.50"}, {"Deutschland", "1.30", "1.20"}};
    for (const Case &c : cases) {
        Activate_Annex_By_Name(c.annex);
        // The page text is in code page 850, so literals with umlauts go through _cp or spell the
        // byte as an escape. Only the accidental and earthquake factors depend on the annex: 1.50
        // and 1.50 in the standard, 1.30 and 1.20 in the German one.
        const std::vector<std::string> expected = {
            "[EN 1996-1-1 (Eurocode 6)]",
            "2.4.3: Materialsicherheitsbeiwerte; im Grenzzustand der Tragfähigkeit;"_cp,
            "(1): Bemessungssituation:;",
            "  \xC0_M  ",
            "    1.50 ständig und vorübergehend"_cp,
            std::string("    ") + c.accidental + " außergewöhnlich"_cp,
            std::string("    ") + c.earthquake + " Erdbeben",
            "2.4.4: Materialsicherheitsbeiwert; im Grenzzustand der Gebrauchstaugl.;",
            "    1.00 ",
        };
        EXPECT_EQ(Lines(Build_EC6_Annex_Page_Content(Get_Active_EC6_Annex(), 1)), expected) << c.annex;
    }
}

TEST_F(AnnexPages, ReadOnlyPageAndClosedBand) {
    AnnexRecordEC6 *r = Get_Active_EC6_Annex();
    const AnnexPageContent readOnly = Build_EC6_Annex_Page_Content(r, 0);
    for (const AnnexPageField &f : readOnly[0].groups[1].fields)
        EXPECT_EQ(f.enabled, 0) << f.label;
    // The fields edit the record itself.
    AnnexPageContent page = Build_EC6_Annex_Page_Content(r, 1);
    *page[0].groups[1].fields[1].number = 1.45;
    // Field 0 of this group is the symbol text, so field 1 is the first factor. The 1.45 written
    // through its pointer must show up in gammaMUls[0] without any save step.
    EXPECT_EQ(r->gammaMUls[0], 1.45);
    // A closed band keeps its title and shows nothing below it, on a read-only page too.
    *page[0].expanded = 0;
    // The zero was written through the pointer of the earlier page, yet a page built afterwards is
    // closed too: the band flag is shared by the pages and not kept in one of them.
    EXPECT_EQ(Lines(Build_EC6_Annex_Page_Content(r, 0)),
              std::vector<std::string>{"[EN 1996-1-1 (Eurocode 6)] zu"});
}

TEST_F(AnnexPages, EC6AndEC9GroupsFollowTheFlags) {
    struct Case {
        int eurocode;
        const char *mask;
        std::vector<std::string> clauses;
        std::size_t fields; // of the last group
    } cases[] = {
        {6, "10", {"2.4.3", "(1)", "2.4.4"}, 1},
        {6, "00", {}, 0},
        {9, "111", {"6.1.3", "(1)", "6.2", "(5)", "8", "8.1.1", "(2)"}, 6},
        {9, "101", {"6.1.3", "(1)", "6.2", "(5)", "8", "8.1.1", "(2)"}, 6},
        {9, "001", {"6.1.3", "6.2", "(5)"}, 1}, // connections need positions 0 and 2
        {9, "000", {"6.1.3", "6.2", "(5)"}, 1}, // the constant of Eq. (6.15) stays
    };
    for (const Case &c : cases) {
        // Reset comes before the new mask file, so that each case is judged by its own mask and
        // not by that of the case before.
        Reset_National_Annex_State();
        Program_Masks(c.eurocode, c.mask);
        const AnnexPageContent page = c.eurocode == 6
                                          ? Build_EC6_Annex_Page_Content(Get_Active_EC6_Annex(), 1)
                                          : Build_EC9_Annex_Page_Content(Get_Active_EC9_Annex(), 1);
        EXPECT_EQ(Clauses(page), c.clauses) << c.eurocode << " " << c.mask;
        // For mask "00" no group is expected, and back() on an empty vector is undefined, so the
        // field count is checked only where the case expects groups.
        if (!c.clauses.empty()) {
            EXPECT_EQ(page.back().groups.back().fields.size(), c.fields) << c.mask;
        }
    }
    Reset_National_Annex_State();
    // Position 0 without position 2, the combination that separates the two conditions: the
    // partial factors under 6.1.3 (1) appear, while the connection clauses from 8 on stay away.
    // With "001" it is the other way round for position 2, and neither appears.
    Program_Masks(9, "100");
    const std::vector<std::string> lines = Lines(Build_EC9_Annex_Page_Content(Get_Active_EC9_Annex(), 1));
    const std::vector<std::string> expected = {
        "6.1.3: Teilsicherheitsbeiwerte;",
        "(1): Teilsicherheitsbeiwerte für; Querschnitte / Bauteile;"_cp,
        "  \xC0_M0  1.10 Querschnittsversagen",
        "  └_M1  1.10 Stabilitätsversagen"_cp,
        "6.2: Beanspruchbarkeit der Querschnitte;",
        "(5):",
        "  C  1.20 Konstante C, Gleichnung 6.15",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(AnnexPages, EC3PageOfTheStandardAndTheGermanAnnex) {
    for (const char *annex : {"EC-Standardparameter", "Deutschland"}) {
        Activate_Annex_By_Name(annex);
        *Annex_Band_Flag(AnnexBand::EC3Fire) = 1;
        const AnnexPageContent page = Build_EC3_Annex_Page_Content(Get_Active_EC3_Annex(), 1);
        const std::vector<std::string> clauses = {"5.3.2", "(3)b)", "6.1", "(1)", "6.3.2.2", "(2)", "6.3.2.3",
                                                  "(1)",   "(2)",   "(2)", "2.3", "(1)",     "2.2", "(2)"};
        EXPECT_EQ(Clauses(page), clauses) << annex; // bands 1-5, 1-9 and 6 start closed
        // The fixed indices below count titles, group headings and fields alike. Index 6 is the a0
        // row: one title, two headings and three fields stand before it. A row added higher up
        // moves all these indices.
        const std::vector<std::string> lines = Lines(page);
        const bool german = std::string(annex) == "Deutschland";
        // EN 1993-1-1 Table 5.1 curve a0: e0/L = 1/350 elastic; DIN EN 1993-1-1/NA: 1/600.
        EXPECT_EQ(lines[6], german ? "   1/600 Knicklinie a0" : "   1/350 Knicklinie a0") << annex;
        // The second column of the a0 row, for plastic analysis: Table 5.1 gives 1/300 here, while
        // the German annex shows 1/600 in both columns.
        EXPECT_EQ(lines[7], german ? "  + 1/600 " : "  + 1/300 ") << annex;
        EXPECT_EQ(lines[19], german ? "  \xC0_M1  1.10 Stabilit\x84tsversagen"
                                    : "  \xC0_M1  1.00 Stabilit\x84tsversagen");
        EXPECT_EQ(lines[27], german ? "  \xC0_M2  1.15 Bruchversagen infolge Zug"
                                    : "  \xC0_M2  1.25 Bruchversagen infolge Zug");
        // A closed band still counts as a section, since its title stays on the page. That is why
        // six sections are found although several of them add nothing to the clause list.
        EXPECT_EQ(page.size(), 6u);
        EXPECT_EQ(page[5].title, "EN 1993-6 (Eurocode 3, Kranbahnen)");
    }
}

TEST_F(AnnexPages, EC3OlderLayoutAndTheJointBand) {
    // The variable is set before the build and cleared right after the check, because the second
    // half of the test needs the default layout again.
    setenv("KVO_EC3_NAD_Version", "1", 1);
    AnnexPageContent page = Build_EC3_Annex_Page_Content(Get_Active_EC3_Annex(), 1);
    EXPECT_EQ(Clauses(page), (std::vector<std::string>{"7.3.3", "8.1", "(1)", "8.3.2.3", "(1)", "4.3.2"}));
    unsetenv("KVO_EC3_NAD_Version");
    // Without position 2 the EN 1993-1-8 band is missing from the page (its print stays).
    Reset_National_Annex_State();
    // The zero stands at index 2, counted from 0. The full page has six sections, so leaving out
    // the joint band gives five.
    Program_Masks(3, "11011111111");
    page = Build_EC3_Annex_Page_Content(Get_Active_EC3_Annex(), 1);
    for (const AnnexPageSection &s : page)
        EXPECT_NE(s.title, "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)");
    EXPECT_EQ(page.size(), 5u);
}

// The four cases follow one rule. With an editable page, the value of f is open when factorFGiven
// is set; otherwise the two radio buttons are open, and kc as well if kcFromTable is 0. A
// read-only page locks everything, as the last case shows.
TEST_F(AnnexPages, EC3FactorFAndKcEnableEachOther) {
    AnnexRecordEC3 *r = Get_Active_EC3_Annex();
    struct Case {
        int editable, factorFGiven, kcFromTable;
        int fEnabled, radiosEnabled, kcEnabled;
    } cases[] = {
        {.editable = 1,
         .factorFGiven = 0,
         .kcFromTable = 1,
         .fEnabled = 0,
         .radiosEnabled = 1,
         .kcEnabled = 0},
        {.editable = 1,
         .factorFGiven = 0,
         .kcFromTable = 0,
         .fEnabled = 0,
         .radiosEnabled = 1,
         .kcEnabled = 1},
        {.editable = 1,
         .factorFGiven = 1,
         .kcFromTable = 0,
         .fEnabled = 1,
         .radiosEnabled = 0,
         .kcEnabled = 0},
        {.editable = 0,
         .factorFGiven = 1,
         .kcFromTable = 0,
         .fEnabled = 0,
         .radiosEnabled = 0,
         .kcEnabled = 0},
    };
    for (const Case &c : cases) {
        r->part1.factorFGiven = c.factorFGiven;
        r->part1.kcFromTable = c.kcFromTable;
        const AnnexPageContent page = Build_EC3_Annex_Page_Content(r, c.editable);
        const std::vector<AnnexPageGroup> &g = page[0].groups;
        // Both groups are taken by position from the end of the first section, so a group appended
        // after them would shift both. The size checks that follow must come before the fields are
        // indexed.
        const AnnexPageGroup &given = g[g.size() - 2], &choice = g.back();
        ASSERT_EQ(given.fields.size(), 2u);
        ASSERT_EQ(choice.fields.size(), 3u);
        EXPECT_EQ(given.fields[0].enabled, c.editable) << "check box f";
        EXPECT_EQ(given.fields[1].enabled, c.fEnabled) << c.factorFGiven << c.kcFromTable;
        EXPECT_EQ(choice.fields[0].enabled, c.radiosEnabled) << c.factorFGiven << c.kcFromTable;
        EXPECT_EQ(choice.fields[1].enabled, c.radiosEnabled) << c.factorFGiven << c.kcFromTable;
        EXPECT_EQ(choice.fields[2].enabled, c.kcEnabled) << c.factorFGiven << c.kcFromTable;
        // Compares addresses, not values: the field has to edit kc of this record, and an equal
        // number held elsewhere would not do.
        EXPECT_EQ(choice.fields[2].number, &r->part1.kc);
    }
}

TEST_F(AnnexPages, EC5PageOfTheStandardAndTheGermanAnnex) {
    struct Case {
        const char *annex;
        std::vector<std::string> clauses; // of the EN 1995-1-1 band
        std::size_t gammaRows;
    } cases[] = {
        {"EC-Standardparameter", {"2.3.1.2", "(2)P", "2.4.1", "Tab. 2.3", "8.3.1.2", "(2)"}, 12},
        {"Deutschland",
         {"2.3.1.2", "(2)P", "2.4.1", "Tab. 2.3", "3.1.3", "8.3.2", "8.3.1.2", "(2)P", "6.1.7", "(2)",
          "8.5.3", "(2)", "6.3.3", "(7)", "8.2.4", "(1)", "9.2.4.2"},
         14},
    };
    for (const Case &c : cases) {
        Activate_Annex_By_Name(c.annex);
        const AnnexPageContent page = Build_EC5_Annex_Page_Content(Get_Active_EC5_Annex(), 1);
        std::vector<std::string> titles;
        for (const AnnexPageSection &s : page)
            titles.push_back(s.title);
        const std::vector<std::string> expected = {
            "",
            "Materialsicherheitsbeiwerte",
            "Modifikationsbeiwerte",
            "Verformungsbeiwerte",
            "Verformungsgrenzwerte",
            "Tragfähigkeit: Rissfaktor"_cp,
            "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp,
            "Gebrauchstauglichkeit: 3. Teilnachweis"_cp,
            "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
            "EN 1995-1-1 (Eurocode 5, Grundnorm)"};
        EXPECT_EQ(titles, expected) << c.annex;
        // The clause table is the last section; put in a page of its own, Clauses sees only its
        // groups. Group 3 is "Tab. 2.3" in both clause lists, so the row count below can use the
        // same index for either annex.
        AnnexPageContent table = {page.back()};
        EXPECT_EQ(Clauses(table), c.clauses) << c.annex;
        EXPECT_EQ(page.back().groups[3].fields.size(), c.gammaRows) << c.annex;
        // EN 1995-1-1 Table 3.1: k_mod of solid timber, permanent load, service class 3 = 0.50.
        const std::vector<AnnexPageField> &kmod = page[2].groups[0].fields;
        EXPECT_EQ(kmod[2 + 2].number, &Get_Active_EC5_Annex()->kmod[0][2]);
        EXPECT_EQ(Lines({page[2]})[6], "  + 0.50 ");
    }
}

TEST_F(AnnexPages, EC5CrackFactorCheckBoxSwitchesTheValueFields) {
    AnnexRecordEC5 *r = Get_Active_EC5_Annex(); // German annex: the check box stands in 6.1.7 (2)
    // Finds the check box by its onCheck handler and the first number field of the crack factor
    // section. The result holds pointers into the page passed in, so it is valid only as long as
    // that page is neither destroyed nor assigned anew.
    auto find = [](const AnnexPageContent &page) {
        struct Found {
            const AnnexPageField *check = nullptr, *solid = nullptr;
        } found;
        for (const AnnexPageSection &s : page)
            for (const AnnexPageGroup &g : s.groups)
                for (const AnnexPageField &f : g.fields) {
                    if (f.onCheck) found.check = &f;
                    if (s.title == "Tragf\x84higkeit: Rissfaktor" && f.kind == AnnexFieldKind::Number)
                        if (!found.solid) found.solid = &f;
                }
        return found;
    };
    for (int state : {1, 0}) {
        AnnexPageContent page = Build_EC5_Annex_Page_Content(r, 1);
        auto found = find(page);
        ASSERT_NE(found.check, nullptr);
        // The handler is called as a click would call it. The box shows 1 or 0 while the record
        // stores 2 or 1 in kcrEcRule, so the switch needs this translation and cannot be a plain
        // write to the cell.
        found.check->onCheck(state);
        EXPECT_EQ(r->kcrEcRule, state ? 2 : 1);
        // The enabled flags are fixed when a page is built, so the page is rebuilt to see the
        // effect of the click. The assignment invalidates the pointers found before, hence the
        // second search.
        page = Build_EC5_Annex_Page_Content(r, 1);
        found = find(page);
        EXPECT_EQ(*found.check->cell, state);
        ASSERT_NE(found.solid, nullptr);
        EXPECT_EQ(found.solid->number, &r->kcrSolidGlulam);
        EXPECT_EQ(found.solid->enabled, state ? 0 : 1);
    }
}

TEST_F(AnnexPages, EC5ProgramThatNeedsOnlyTheClauseTable) {
    // Only position 7, counted from 0, is set. The sections before the clause table then vanish
    // altogether, titles included, and do not merely stay closed.
    Program_Masks(5, "000000010");
    const AnnexPageContent page = Build_EC5_Annex_Page_Content(Get_Active_EC5_Annex(), 1);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].title, "EN 1995-1-1 (Eurocode 5, Grundnorm)");
}

// A group by its clause, or the paragraph that follows that clause.
const AnnexPageGroup *Group(const AnnexPageSection &s, const std::string &clause,
                            const std::string &paragraph = "") {
    for (std::size_t i = 0; i < s.groups.size(); ++i) {
        if (s.groups[i].clause != clause) continue;
        if (paragraph.empty()) return &s.groups[i];
        // Takes the first group of that name after the clause heading: for 6.2.2 and (6) the list
        // runs 6.2.2, (1), (6). The returned pointer leads into the section, which must outlive
        // it, and it is null when nothing matches.
        for (std::size_t j = i + 1; j < s.groups.size(); ++j)
            if (s.groups[j].clause == paragraph) return &s.groups[j];
    }
    return nullptr;
}

std::vector<std::string> Group_Lines(const AnnexPageGroup *g) {
    if (g == nullptr) return {"missing"};
    return Lines({AnnexPageSection{"", nullptr, {*g}}});
}

TEST_F(AnnexPages, EC2PageOfTheStandardAnnex) {
    Activate_Annex_By_Name("EC-Standardparameter");
    const AnnexPageContent page = Build_EC2_Annex_Page_Content(Get_Active_EC2_Annex(), 1);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[1].title, "EN 1992-1-2 (Eurocode 2, Brandfall)");
    EXPECT_TRUE(page[1].groups.empty()); // the fire band starts closed
    const std::vector<std::string> clauses = {
        "2.4.2.4",  "(1)",     "(2)",     "3.1.6",   "(1)P", "(2)P",   "11.3.5", "(1)",     "(2)",  "12.3.1",
        "(1)",      "",        "4.4.1.2", "(5)",     "(6)",  "(7)",    "(8)",    "4.4.1.3", "(1)P", "5.2",
        "(5)",      "5.5",     "(4)",     "5.8.3.1", "(1)",  "5.8.6",  "(3)",    "6.2.2",   "(1)",  "(6)",
        "6.3.2(4)", "11.6.1",  "(1)",     "(2)",     "",     "12.6.3", "(2)",    "6.2.3",   "(2)",  "(3)",
        "11.6.2",   "(1)",     "6.2.4",   "(4)",     "(6)",  "6.2.5",  "(1)",    "6.8.4",   "(1)",  "6.8.7",
        "(1)",      "7.3.4",   "(3)",     "7.4.2",   "(2)",  "8.2",    "(2)",    "9.2.1.1", "(1)",  "9.2.1.2",
        "(1)",      "9.2.1.4", "(1)",     "9.2.2",   "(5)",  "9.5.2",  "(2)",    "9.6.2",   "(1)"};
    // Each band is checked on its own, because clauses such as 6.2.2 and 9.5.2 occur both in the
    // first band and in the one for bridges. Empty entries are groups that have no clause text.
    EXPECT_EQ(Clauses({page[0]}), clauses);
    const std::vector<std::string> bridges = {
        "2.4.2.4", "(1)",   "5.10.9", "(1)P", "3.1.6", "(101)P", "(102)P", "6.2.2", "(101)", "6.2.3", "(2)",
        "(103)",   "6.8.7", "(101)",  "7.2",  "(102)", "(3)",    "(5)",    "(5)",   "(5)",   "9.5.2", "(2)"};
    EXPECT_EQ(Clauses({page[2]}), bridges);
    // EN 1992-1-1 6.2.2(1): C_Rd,c = 0.18/gamma_c; v_min as the factor 0.035 * 1.5 = 0.0525 of its function.
    const std::vector<std::string> shear = Group_Lines(Group(page[0], "6.2.2", "(1)"));
    EXPECT_EQ(shear[0], "(1): Beiwerte zur Ermittlung des; Querkraftwiderstandes;");
    EXPECT_EQ(shear[1], "  C_Rd,c  0.18 ");
    EXPECT_EQ(shear[2], "  +/\xC0_c  ");
    // The second button is the pressed one, so v_min is given as a factor of a function. That is
    // why a formula text, the factor x and a picture follow here.
    EXPECT_EQ(shear[3], "   ( ) ");
    EXPECT_EQ(shear[4], "   (*) ");
    EXPECT_EQ(shear[5], "  \xC7_min  = Funkt. von x");
    EXPECT_EQ(shear[6], "     mit x = 0.0525 ");
    EXPECT_EQ(shear[7], "    NAD\\NAD_Func2a.bmp");
    EXPECT_EQ(shear[8], "  k_1  0.15 ");
}

TEST_F(AnnexPages, EC2GermanPageRefersToTheAnnexAndFixesTheFireFactors) {
    AnnexRecordEC2 *r = Get_Active_EC2_Annex(); // "Deutschland"
    ASSERT_EQ(r->naDeSwitch, 1);
    // Values other than 1 are put in on purpose: the checks after the build show that building the
    // German page itself writes 1.0 into both members of the record.
    r->kHscSection = 0.85, r->kmHsc = 0.9;
    *Annex_Band_Flag(AnnexBand::EC2Fire) = 1;
    const AnnexPageContent page = Build_EC2_Annex_Page_Content(r, 1);
    EXPECT_EQ(r->kHscSection, 1.0);
    EXPECT_EQ(r->kmHsc, 1.0);
    const std::vector<std::string> slenderness = Group_Lines(Group(page[0], "5.8.3.1", "(1)"));
    EXPECT_EQ(slenderness, (std::vector<std::string>{"(1):", "  \xC5_lim  s. NA-DE"}));
    const AnnexPageGroup *kp = Group(page[0], "12.6.3", "(2)");
    ASSERT_NE(kp, nullptr);
    EXPECT_EQ(Lines({AnnexPageSection{"", nullptr, {*kp}}})[1], "  k_p  s. NA-DE");
    // A_s,min of beams (method 2): the buttons stay, the factor gives way to the annex.
    const std::vector<std::string> beams = Group_Lines(Group(page[0], "9.2.1.1", "(1)"));
    EXPECT_EQ(beams,
              (std::vector<std::string>{"(1):", "   ( ) ", "   (*) ", "  A_s,min  (Fkt. wird ignoriert)",
                                        "  A_s,min  s. NA-DE", "    NAD\\NAD_Func5.bmp"}));
    // The fire factors are shown, not edited.
    const AnnexPageGroup *k = Group(page[1], "6.4.2.1", "(3)");
    ASSERT_NE(k, nullptr);
    // The page was built as editable, so the " -" at the end comes from the German annex and not
    // from a read-only page.
    EXPECT_EQ(Lines({AnnexPageSection{"", nullptr, {*k}}})[1], "  k 1.000  -");
}

TEST_F(AnnexPages, EC2WithoutBuildingsKeepsShearOfConcreteAndTheBridges) {
    std::string ec2(33, '1');
    // Of the 33 positions only index 30 is cleared. The first section stays on the page, but only
    // with what is needed without buildings.
    ec2[30] = '0';
    Program_Masks(2, ec2);
    Activate_Annex_By_Name("EC-Standardparameter");
    const AnnexPageContent page = Build_EC2_Annex_Page_Content(Get_Active_EC2_Annex(), 1);
    const std::vector<std::string> first = Clauses({page[0]});
    for (const char *gone : {"3.1.6", "6.2.3", "6.8.7", "9.5.2"})
        EXPECT_EQ(std::count(first.begin(), first.end(), gone), 0) << gone;
    const AnnexPageGroup *shear = Group(page[0], "6.2.2", "(6)");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->explanation[1], "f\x81r Querkraft");
    EXPECT_EQ(Group(page[0], "6.2.2")->clause, "6.2.2");
    // The literal is split after \x81 because the next letter, c, is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(page.back().title, "EN 1992-2 (Eurocode 2, Betonbr\x81"
                                 "cken)");
    EXPECT_NE(Group(page.back(), "6.2.3"), nullptr);
    EXPECT_NE(Group(page.back(), "9.5.2"), nullptr);
}

TEST_F(AnnexPages, EC2TorsionRowFollowsTheShearMethod) {
    AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    for (int method : {1, 2}) {
        r->nuShearMethod = method;
        const AnnexPageContent page = Build_EC2_Annex_Page_Content(r, 1);
        const AnnexPageGroup *torsion = Group(page[0], "6.3.2(4)");
        ASSERT_NE(torsion, nullptr);
        EXPECT_EQ(torsion->fields[0].enabled, 0);
        EXPECT_EQ(torsion->fields[1].enabled, 0);
        EXPECT_EQ(torsion->fields[0].cell, &r->nuShearMethod);
        // The place of the value depends on the method: with 1 it is field 2, with 2 field 2 turns
        // into text and the value moves to field 3. Both forms edit the same nuTorsion. The first
        // two fields mirror the choice made for shear and stay locked in this row.
        const AnnexPageField &value = method == 1 ? torsion->fields[2] : torsion->fields[3];
        EXPECT_EQ(value.number, &r->nuTorsion) << method;
        EXPECT_EQ(value.enabled, 1) << method;
        EXPECT_EQ(torsion->fields[2].kind, method == 1 ? AnnexFieldKind::Number : AnnexFieldKind::Text)
            << method;
    }
}

TEST_F(AnnexPages, EC2ReadOnlyPage) {
    *Annex_Band_Flag(AnnexBand::EC2Fire) = 1;
    // The fire band has been opened beforehand because a closed band has no groups, and its fields
    // would then escape the loop below.
    const AnnexPageContent page = Build_EC2_Annex_Page_Content(Get_Active_EC2_Annex(), 0);
    for (const AnnexPageSection &s : page)
        for (const AnnexPageGroup &g : s.groups)
            for (const AnnexPageField &f : g.fields)
                EXPECT_EQ(f.enabled, 0) << g.clause << " " << f.symbol << f.index;
    const AnnexPageGroup *cover = Group(page[0], "4.4.1.2", "(5)");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->explanation.back(), "(vgl. Tabelle 4.4N)");
    ASSERT_NE(Group(page[0], "7.4.2", "(2)"), nullptr);
    EXPECT_EQ(Group(page[0], "7.4.2", "(2)")->explanation.back(), "(vgl. Tabelle 7.4N)");
}

// With every relevance row shown, each value of a page row of the EC2 table
// is edited on the page in either form of its choice, and each choice of an
// int row has its button: a row whose clause no list of the page names, or
// whose form the page does not build, would be missing.
TEST_F(AnnexPages, EC2PageEditsEveryPageRowOfTheTable) {
    using kvo::nad::EC2PageForm;
    Program_Masks(2, std::string(33, '1'));
    // The standard annex is needed here: on the German page some values give way to the text "s.
    // NA-DE" and would have no number field to find.
    Activate_Annex_By_Name("EC-Standardparameter");
    AnnexRecordEC2 *r = Get_Active_EC2_Annex();
    ASSERT_EQ(r->naDeSwitch, 0);
    const std::vector<kvo::nad::EC2Parameter> &rows = kvo::nad::EC2_Parameters();
    // Fields are recorded by the address they edit, since many parameters hold equal numbers. The
    // addresses belong to the record and not to a page, so they stay valid when each page is gone.
    std::set<const double *> numbers;
    std::set<std::pair<const int *, int>> buttons;
    // One page shows each choice in just one form. The sets therefore collect over two builds, one
    // with all methods set to value and one with all set to factor.
    for (int method : {kEC2MethodValue, kEC2MethodFactor}) {
        for (const kvo::nad::EC2Parameter &p : rows) {
            if (p.method) r->*p.method = method;
            for (const kvo::nad::EC2PageValue &v : p.pageValues)
                if (v.method) r->*v.method = method;
        }
        // A closed band yields no fields, so all three are opened before the build.
        for (AnnexBand band : {AnnexBand::EC2Buildings, AnnexBand::EC2Fire, AnnexBand::EC2Bridges})
            *Annex_Band_Flag(band) = 1;
        for (const AnnexPageSection &s : Build_EC2_Annex_Page_Content(r, 1))
            for (const AnnexPageGroup &g : s.groups)
                for (const AnnexPageField &f : g.fields) {
                    if (f.kind == AnnexFieldKind::Number) numbers.insert(f.number);
                    if (f.kind == AnnexFieldKind::Radio) buttons.insert({f.cell, f.ownValue});
                }
    }
    int checked = 0;
    for (const kvo::nad::EC2Parameter &p : rows) {
        if (p.pageForm == EC2PageForm::None) continue;
        ++checked;
        if (p.pageForm == EC2PageForm::Radios) {
            // Each value of the range needs its own button on the row's cell: with low 1 and high
            // 2 the pairs (cell, 1) and (cell, 2) must both have been seen.
            for (int v = p.low; v <= p.high; ++v)
                EXPECT_EQ(buttons.count({p.integer(*r), v}), 1u) << p.member << " " << v;
            continue;
        }
        const std::span<const double> values = kvo::nad::Values(p, *r);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(numbers.count(&values[i]), 1u) << p.member << "[" << i << "]";
    }
    // A lower bound, so new rows do not break the test, while a table that lost its page rows
    // cannot pass by having nothing to check.
    EXPECT_GE(checked, 79); // the page rows of today
}

// The page data of the rows hold together: a Beside row follows the row
// whose small table it joins and has as many values, a run's own entries
// name each value, a radio row names each choice, and a page row's clause
// has the paragraph its group stands under.
TEST(EC2PageRows, PageDataOfTheRowsHoldTogether) {
    using kvo::nad::EC2PageForm;
    const std::vector<kvo::nad::EC2Parameter> &rows = kvo::nad::EC2_Parameters();
    // The zeroed record only serves to ask each row how many values it has; the values themselves
    // play no part, and no annex has to be active.
    AnnexRecordEC2 r{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const kvo::nad::EC2Parameter &p = rows[i];
        if (p.pageForm == EC2PageForm::None) continue;
        EXPECT_NE(std::string(p.clause).find('('), std::string::npos) << p.member;
        if (p.pageForm == EC2PageForm::Radios) {
            ASSERT_NE(p.integer, nullptr) << p.member;
            EXPECT_EQ(p.pageValues.size(), static_cast<std::size_t>(p.high - p.low + 1)) << p.member;
            continue;
        }
        ASSERT_NE(p.doubles, nullptr) << p.member;
        const std::size_t count = p.doubles(r).size();
        // Own entries are optional for a row of doubles, but if there are any, there must be one
        // for each value.
        if (!p.pageValues.empty()) {
            EXPECT_EQ(p.pageValues.size(), count) << p.member;
        }
        if (p.pageForm == EC2PageForm::Beside) {
            std::size_t lead = i;
            // Several Beside rows may follow one lead, so the walk goes back over all of them:
            // with the lead at 4 and Beside rows at 5 and 6, row 6 arrives at 4. It stops at 0,
            // where the check for Columns then fails if no lead was found.
            while (lead > 0 && rows[lead].pageForm == EC2PageForm::Beside)
                --lead;
            EXPECT_EQ(rows[lead].pageForm, EC2PageForm::Columns) << p.member;
            // A joining row may have more values than its lead, but not fewer.
            EXPECT_GE(count, rows[lead].doubles(r).size()) << p.member;
            EXPECT_TRUE(p.pageRows == rows[lead].pageRows && p.row == rows[lead].row) << p.member;
        }
    }
}

TEST_F(AnnexPages, EC0PageLaysTheFactorsOverThePictures) {
    AnnexRecordEC0 *r = Get_Active_EC0_Annex();
    const AnnexPageContent page = Build_EC0_Annex_Page_Content(r, 1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].title, "Faktoren f\x81r den Hochbau");
    EXPECT_EQ(page[1].title, "Faktoren f\x81r den Br\x81"
                             "ckenbau");
    // Where a record member sits on the page: (x, y) from its picture's top-left corner.
    auto place = [](const AnnexPageGroup &g, const double *member) {
        // Fields are matched by the member they edit. The pair (-1, -1) stands for a member
        // without a field, which several checks below expect.
        for (const AnnexPageField &f : g.fields)
            if (f.number == member) return std::make_pair(f.x, f.y);
        return std::make_pair(-1, -1);
    };
    ASSERT_EQ(page[0].groups.size(), 1u);
    const AnnexPageGroup &buildings = page[0].groups[0];
    EXPECT_EQ(buildings.fields[0].label, "NAD\\NAD-Kbws.bmp");
    EXPECT_EQ(buildings.fields[0].y, 16);
    // One picture, 22 rows of two factors and 12 psi rows of four values: 1 + 44 + 48 = 93 fields.
    EXPECT_EQ(buildings.fields.size(), 1u + 2 * (5 + 6 + 5 + 1 + 5) + 12 * 4);
    EXPECT_EQ(place(buildings, &r->buildingFactors[0][0][0]), std::make_pair(262, 94));
    EXPECT_EQ(place(buildings, &r->buildingFactors[1][5][1]), std::make_pair(321, 339 + 5 * 22));
    EXPECT_EQ(place(buildings, &r->buildingFactors[2][6][0]), std::make_pair(262, 715)); // earthquake kind
    EXPECT_EQ(place(buildings, &r->buildingFactors[2][5][0]), std::make_pair(-1, -1));
    // psi rows from +1083, 22 px apart and a further 22 px after rows 2 and 5.
    EXPECT_EQ(place(buildings, &r->buildingPsi[3][0]), std::make_pair(231, 1083 + 4 * 22));
    EXPECT_EQ(place(buildings, &r->buildingPsi[11][3]), std::make_pair(381, 1083 + 13 * 22));

    ASSERT_EQ(page[1].groups.size(), 7u);
    const AnnexPageGroup &accidental = page[1].groups[1], &earthquake = page[1].groups[2];
    EXPECT_EQ(place(accidental, &r->bridgeFactors[1][13][0]), std::make_pair(262, 380));
    EXPECT_EQ(place(earthquake, &r->bridgeFactors[2][14][1]), std::make_pair(321, 380));
    for (const AnnexPageGroup &g : page[1].groups)
        for (int situation = 0; situation < 4; ++situation)
            EXPECT_EQ(place(g, &r->bridgeFactors[situation][11][0]).first, -1) << "execution has no field";
    const AnnexPageGroup &rail = page[1].groups[6];
    // One picture and 31 rows of three values, less the middle value that rows 0, 1 and 8 lack,
    // plus three further fields: 1 + 93 - 3 + 3 = 94.
    EXPECT_EQ(rail.fields.size(), 1u + 31 * 3 - 3 + 3);
    for (int row : {0, 1, 8})
        EXPECT_EQ(place(rail, &r->railBridgePsi[row][1]).first, -1) << row;
    EXPECT_EQ(place(rail, &r->railBridgePsi[9][0]), std::make_pair(231, 291));
    EXPECT_EQ(place(rail, &r->railPsi1ByTracks[2]), std::make_pair(281, 849));

    // A program without buildings sees the bridge band only; a closed band shows no picture.
    Reset_National_Annex_State();
    // Position 0 is off and position 1 on. A band that the program does not need is left out of
    // the page, while a closed one stays as a section without groups, so exactly one empty section
    // remains.
    Program_Masks(0, "01");
    *Annex_Band_Flag(AnnexBand::EC0Bridges) = 0;
    const AnnexPageContent bridgesOnly = Build_EC0_Annex_Page_Content(Get_Active_EC0_Annex(), 0);
    ASSERT_EQ(bridgesOnly.size(), 1u);
    EXPECT_TRUE(bridgesOnly[0].groups.empty());
}

} // namespace

// Each switch's box on the German annex's page edits that switch: a box
// bound to its neighbour's field would save the wrong clause.
TEST_F(AnnexPages, EC5SwitchBoxesEditTheirOwnSwitch) {
    AnnexRecordEC5 *r = Get_Active_EC5_Annex(); // "Deutschland"
    const AnnexPageContent page = Build_EC5_Annex_Page_Content(r, 1);
    std::size_t boxes = 0;
    for (const kvo::nad::EC5Parameter &p : kvo::nad::EC5_Parameters()) {
        // Rows without a label have no box of their own. kcrEcRule is left out because its box
        // works through a handler and does not show the stored number directly.
        if (*p.pageLabel == '\0' || std::string(p.member) == "kcrEcRule") continue;
        ++boxes;
        int found = 0;
        for (const AnnexPageGroup &g : page.back().groups)
            for (const AnnexPageField &f : g.fields)
                if (f.label == p.pageLabel) found += f.cell == p.integer(*r);
        EXPECT_EQ(found, 1) << p.member;
    }
    // An exact count, so that a switch which loses its label is noticed and not silently skipped.
    // It has to be raised when a labelled switch is added.
    EXPECT_EQ(boxes, 11u);
}
