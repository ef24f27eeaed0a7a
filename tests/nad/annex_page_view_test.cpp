// The annex editor pages as view-item lists, the EC5 check box acting on its
// record, picture placeholders, and the annex editor tool on the recorder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "host/base/cp850.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "nad/nad_files.h"
#include "nad/nad_page_editor.h"
#include "nad/nad_page_frame.h"
#include "nad/nad_pages.h"
#include "support/dialog/layout_walk.h"
#include "support/nad/annex_tree.h"

namespace {

// The items in list order, or none if there is no such area. The pointers belong to the area, so
// the tests fetch them again after each build of a page.
std::vector<const ViewItem *> Items(int area) {
    std::vector<const ViewItem *> items;
    if (const ViewArea *a = Get_View_Area(area))
        for (const ViewItem *i = a->first; i; i = i->next)
            items.push_back(i);
    return items;
}

// A field is found by the address of the double it edits, not by its value, so two fields that
// both show 1.5 are not mixed up. The record has to stay where it was when the page was built.
// Null means that the page has no such field, as under a closed band.
const ViewItem *Field_Of(int area, const double *value) {
    for (const ViewItem *i : Items(area))
        if (i->type == kItemNumberField && i->number == value) return i;
    return nullptr;
}

// The first text or check box with exactly this text. Items without text are passed over before
// the comparison, which must not get a null pointer.
const ViewItem *Text_Item(int area, const std::string &text) {
    for (const ViewItem *i : Items(area))
        if ((i->type == kItemText || i->type == kItemCheckBox) && i->text && text == i->text) return i;
    return nullptr;
}

// View areas, open bands and loaded pictures outlive a single test, so the fixture resets them
// before and after each one. Tests build a page into the one area and then examine its item list.
class AnnexPageView : public kvo::nadtest::AnnexTree {
  protected:
    void SetUp() override {
        AnnexTree::SetUp();
        Reset_View_Areas();
        Reset_Annex_Page_Bands();
        Reset_Annex_Page_Pictures();
        // The sheet covers the whole screen and is defined before the area that is placed on it.
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 1, 1, "Test", 1, 1);
        area = Create_View_Area(10, 10, 500, 700, 0, 1);
    }
    void TearDown() override {
        Reset_View_Areas();
        Reset_Annex_Page_Pictures();
        Reset_Annex_Page_Bands();
        AnnexTree::TearDown();
    }
    // A failed load is reported with its reason, but the record is returned all the same. The
    // tables are freed before the copy goes out, so callers have nothing to release. Sessions
    // opened by the editor are different: the tests free their tables themselves.
    AnnexRecord Loaded(int fileNumber, const char *name) {
        AnnexRecord a{};
        Reset_Annex_Record(&a);
        EXPECT_EQ(Load_Annex(fileNumber, name, &a), 1) << Get_Annex_Load_Problem();
        Free_Wind_Snow_Tables(&a.ec1); // the pages do not show them
        return a;
    }
    int area = -1;
};

TEST_F(AnnexPageView, EC2PageOfBothBuiltInAnnexesShowsItsBandsAndFields) {
    struct Case {
        const char *file;
        int naDe;
    };
    for (const Case c : {Case{.file = "Standard", .naDe = 0}, Case{.file = "Deutschland", .naDe = 1}}) {
        AnnexRecord a = Loaded(0, c.file);
        EXPECT_EQ(a.ec2.naDeSwitch, c.naDe) << c.file;
        // Both factors start at 0.7 so that the effect of the build can be seen. Building the page
        // writes to the record: with the NA-DE switch on both become 1.0, otherwise they stay at
        // 0.7.
        a.ec2.kHscSection = a.ec2.kmHsc = 0.7;
        Build_EC2_Annex_Page(area, &a.ec2, 1);
        const ViewItem *band = Text_Item(area, "EN 1992-1-1 (Eurocode 2, Hochbau)");
        ASSERT_NE(band, nullptr) << c.file;
        EXPECT_EQ(band->type, kItemCheckBox) << c.file;
        EXPECT_EQ(band->x0, 26) << c.file;
        EXPECT_EQ(band->y0, 20) << c.file;
        EXPECT_NE(Text_Item(area, "Kapitel"), nullptr) << c.file;
        // gamma_c and gamma_s of the persistent situation, editable, side by side.
        const ViewItem *gc = Field_Of(area, &a.ec2.gammaC[0]);
        // Both are looked up by address, so their place on the page can be compared whatever
        // values the two annexes hold.
        const ViewItem *gs = Field_Of(area, &a.ec2.gammaS[0]);
        ASSERT_NE(gc, nullptr) << c.file;
        ASSERT_NE(gs, nullptr) << c.file;
        EXPECT_EQ(gc->y0, gs->y0) << c.file;
        EXPECT_LT(gc->x0, gs->x0) << c.file;
        EXPECT_EQ(*gc->enabled, 1) << c.file;
        // Under NA-DE the high-strength fire factors are 1.0 whatever they held.
        EXPECT_DOUBLE_EQ(a.ec2.kHscSection, c.naDe ? 1.0 : 0.7) << c.file;
        EXPECT_DOUBLE_EQ(a.ec2.kmHsc, c.naDe ? 1.0 : 0.7) << c.file;
    }
}

// The last argument of the builders decides whether the page can be edited. With 0 the number
// fields and radio buttons are disabled, but a band must still open and close, or part of the page
// could not be read.
TEST_F(AnnexPageView, ReadOnlyPagesGreyEveryFieldButKeepTheirBands) {
    AnnexRecord a = Loaded(0, "Deutschland");
    struct Case {
        const char *name;
        void (*build)(int, AnnexRecord &);
    };
    const Case cases[] = {
        {.name = "EC0", .build = [](int ar, AnnexRecord &r) { Build_EC0_Annex_Page(ar, &r.ec0, 0); }},
        {.name = "EC2", .build = [](int ar, AnnexRecord &r) { Build_EC2_Annex_Page(ar, &r.ec2, 0); }},
        {.name = "EC3", .build = [](int ar, AnnexRecord &r) { Build_EC3_Annex_Page(ar, &r.ec3, 0); }},
        {.name = "EC5", .build = [](int ar, AnnexRecord &r) { Build_EC5_Annex_Page(ar, &r.ec5, 0); }},
        {.name = "EC6", .build = [](int ar, AnnexRecord &r) { Build_EC6_Annex_Page(ar, &r.ec6, 0); }},
        {.name = "EC9", .build = [](int ar, AnnexRecord &r) { Build_EC9_Annex_Page(ar, &r.ec9, 0); }},
    };
    for (const Case &c : cases) {
        c.build(area, a);
        int fields = 0, bands = 0;
        for (const ViewItem *i : Items(area)) {
            if (i->type == kItemNumberField || i->type == kItemRadio) {
                ++fields;
                EXPECT_EQ(*i->enabled, 0) << c.name;
            }
            // Bold type tells a band from an ordinary check box such as the one for kcr. The item
            // is compared with the low 16 bits of the font constant.
            if (i->type == kItemCheckBox && i->font == ((kDialogFont | kFontBold) & 0xFFFF)) {
                ++bands;
                EXPECT_EQ(*i->enabled, 1) << c.name;
            }
        }
        // Without this count a page with no fields at all would pass, because the loop would have
        // nothing to check.
        EXPECT_GT(fields, 0) << c.name;
        // The pages of EC0 and EC9 are let off: they need not have a check box in bold type.
        if (std::strcmp(c.name, "EC0") != 0 && std::strcmp(c.name, "EC9") != 0) {
            EXPECT_GT(bands, 0) << c.name;
        }
    }
}

TEST_F(AnnexPageView, ClosingTheFirstEC2BandMovesTheFireBandUp) {
    AnnexRecord a = Loaded(0, "Standard");
    *Annex_Band_Flag(AnnexBand::EC2Fire) = 1;
    *Annex_Band_Flag(AnnexBand::EC2Buildings) = 0;
    Build_EC2_Annex_Page(area, &a.ec2, 1);
    const ViewItem *fire = Text_Item(area, "EN 1992-1-2 (Eurocode 2, Brandfall)");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->y0, 50); // 30 px below the closed band at 20
    // The rows of a closed band are not merely hidden, they are missing from the item list.
    EXPECT_EQ(Field_Of(area, &a.ec2.gammaC[0]), nullptr);
    // Reopened, the buildings rows push the fire band far down.
    *Annex_Band_Flag(AnnexBand::EC2Buildings) = 1;
    // The flag takes effect with the next build, which lays out all positions anew.
    Build_EC2_Annex_Page(area, &a.ec2, 1);
    // 1000 lies below the lower edge of the area. Positions run on through the whole page, and
    // scrolling brings them into view.
    EXPECT_GT(Text_Item(area, "EN 1992-1-2 (Eurocode 2, Brandfall)")->y0, 1000);
}

TEST_F(AnnexPageView, EC0FieldsStandOverTheirPictures) {
    AnnexRecord a = Loaded(0, "Standard");
    Build_EC0_Annex_Page(area, &a.ec0, 1);
    // Buildings band at 14, its picture 16 below, situation 0 kind 0 at +94.
    const ViewItem *sup = Field_Of(area, &a.ec0.buildingFactors[0][0][0]);
    const ViewItem *inf = Field_Of(area, &a.ec0.buildingFactors[0][0][1]);
    ASSERT_NE(sup, nullptr);
    ASSERT_NE(inf, nullptr);
    EXPECT_EQ(sup->x0, 262);
    EXPECT_EQ(inf->x0, 321);
    // 14 for the band, 16 down to the picture and 94 within it give 124.
    EXPECT_EQ(sup->y0, 14 + 16 + 94);
    // Buildings closed: the bridge band stands at 44.
    *Annex_Band_Flag(AnnexBand::EC0Buildings) = 0;
    Build_EC0_Annex_Page(area, &a.ec0, 1);
    // The page keeps its texts in code page 850, so a literal with umlauts is converted before the
    // comparison.
    const ViewItem *bridges = Text_Item(area, "Faktoren für den Brückenbau"_cp);
    ASSERT_NE(bridges, nullptr);
    // Closing the band above brings this one to 44, which is 30 px below 14, and its caption
    // stands 15 px lower at 59.
    EXPECT_EQ(bridges->y0, 44 + 15);
}

// Rule 1 leaves the kcr value fields open for input and rule 2 greys them. The check box reaches
// the record through its callback: 1 gives rule 2, and 0 gives rule 1 again.
TEST_F(AnnexPageView, EC5KcrCheckBoxSwitchesTheRuleAndTheValueFields) {
    AnnexRecord a = Loaded(0, "Deutschland");
    ASSERT_EQ(a.ec5.naDeSwitch, 1);
    a.ec5.kcrEcRule = 1;
    Build_EC5_Annex_Page(area, &a.ec5, 1);
    EXPECT_EQ(*Field_Of(area, &a.ec5.kcrSolidGlulam)->enabled, 1);
    // The check box of the clause table has a callback; a click toggles its cell first.
    const ViewItem *box = nullptr;
    // Other check boxes on the page have no callback, which is how this one is recognised.
    for (const ViewItem *i : Items(area))
        if (i->type == kItemCheckBox && i->checkValue) box = i;
    ASSERT_NE(box, nullptr);
    *box->value = 1;
    box->checkValue(1);
    EXPECT_EQ(a.ec5.kcrEcRule, 2);
    // The page is built again before the fields are examined, and the box found above is not used
    // after that.
    Build_EC5_Annex_Page(area, &a.ec5, 1);
    EXPECT_EQ(*Field_Of(area, &a.ec5.kcrSolidGlulam)->enabled, 0);
    for (const ViewItem *i : Items(area))
        if (i->type == kItemCheckBox && i->checkValue) i->checkValue(0);
    EXPECT_EQ(a.ec5.kcrEcRule, 1);
}

TEST_F(AnnexPageView, MissingPicturesAreDrawnAsFramedPlaceholders) {
    AnnexRecord a = Loaded(0, "Standard");
    Build_EC5_Annex_Page(area, &a.ec5, 1);
    // A reference to the live log, so clear() empties the log itself and the counts below cover
    // the drawing alone.
    auto &calls = kvo::host::Host_Log().pixelCalls;
    calls.clear();
    int drawn = 0;
    for (const ViewItem *i : Items(area))
        if (i->type == kItemDrawCallback) {
            // The rectangle is arbitrary. The item's user data tells the callback which cell of
            // the strip to draw.
            i->draw(100, 100, 200, 200, i->userData);
            ++drawn;
        }
    EXPECT_GT(drawn, 0);
    int missing = 0, lines = 0;
    // Each comparison adds 0 or 1. The search for "pxLine" is tied to position 0, so it counts
    // calls that begin with that name.
    for (const std::string &c : calls) {
        missing += c.find("NAD_EC5.bmp missing") != std::string::npos;
        lines += c.rfind("pxLine", 0) == 0;
    }
    EXPECT_EQ(missing, drawn);
    // A frame has four sides, so each placeholder draws four lines.
    EXPECT_EQ(lines, 4 * drawn);
    // With the strip in the data folder the cells are drawn from it, unframed.
    {
        // A 1 x 1 bitmap of 24 bits: file header, info header, one padded row.
        const unsigned char bmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                       0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                       0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
        // 14 bytes of file header, 40 of info header and one row of 3 bytes padded to 4 make the
        // 58 bytes. The file goes into the test's own data folder.
        std::FILE *f = std::fopen((data() + "/NAD/NAD_EC5.bmp").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bmp, 1, sizeof bmp, f);
        std::fclose(f);
    }
    calls.clear();
    // The pictures are not reset in between. A strip that was missing on the first drawing has to
    // be looked for again on the next one.
    for (const ViewItem *i : Items(area))
        if (i->type == kItemDrawCallback) i->draw(100, 100, 200, 200, i->userData);
    int found = 0;
    lines = 0;
    for (const std::string &c : calls) {
        found += c.find("NAD_EC5.bmp found") != std::string::npos;
        lines += c.rfind("pxLine", 0) == 0;
    }
    EXPECT_EQ(found, drawn);
    EXPECT_EQ(lines, 0);
    // A cell number outside 1..9 draws nothing.
    calls.clear();
    int cell = 10;
    // 10 is just past the last cell, and a null pointer names no cell. Both must return before
    // anything is logged.
    Draw_EC5_Picture_Cell(0, 0, 10, 10, &cell);
    Draw_EC5_Picture_Cell(0, 0, 10, 10, nullptr);
    EXPECT_TRUE(calls.empty());
}

// Pictures of the pages for a person to look at: written only when
// KVO_SCREENSHOT_DIR names a folder.
// Symbols never hide under a field, and an index written into the blanks of a
// small-font text stands in those blanks, measured in that font.
TEST_F(AnnexPageView, SymbolsAndIndicesStandClearOfFieldsAndTexts) {
    AnnexRecord a = Loaded(0, "Standard");
    Build_EC2_Annex_Page(area, &a.ec2, 1);
    // The serviceability factors of 2.4.2.4 (2) sit in the columns of (1),
    // headed by their symbols, with no symbol on the fields' line.
    const ViewItem *gc = Field_Of(area, &a.ec2.gammaCSls), *gs = Field_Of(area, &a.ec2.gammaSSls);
    const ViewItem *gc0 = Field_Of(area, &a.ec2.gammaC[0]), *gs0 = Field_Of(area, &a.ec2.gammaS[0]);
    // All four are dereferenced below, so the test ends here if one is missing.
    ASSERT_TRUE(gc && gs && gc0 && gs0);
    EXPECT_EQ(gc->x0, gc0->x0);
    EXPECT_EQ(gs->x0, gs0->x0);
    int heads = 0;
    for (const ViewItem *i : Items(area)) {
        if (i->type != kItemText || i->x0 < 55 || i->x0 >= 200) continue;
        // Looks at texts that begin between x 55 and 199, the columns of the two factors. None may
        // stand from 11 px above to 5 px below the position of the fields, where it would be
        // covered by them.
        EXPECT_FALSE(i->y0 > gc->y0 - 12 && i->y0 < gc->y0 + 6) << i->text << " at " << i->x0;
        if (i->y0 < gc->y0 && i->y0 > gc0->y0 && std::string(i->text) == "\xC0") ++heads;
    }
    // One heading for each of the two columns, between the row of (1) and the row of (2).
    EXPECT_EQ(heads, 2);

    Build_EC3_Annex_Page(area, &a.ec3, 1);
    // Widths are taken in the small font because the blanks are drawn in it. In another font they
    // would have a different width, and the limits below would be wrong.
    auto measure = [](const std::string &t) { return Measure_Text_In_Font(t.c_str(), kDialogFontSmall); };
    struct Case {
        const char *text, *symbol, *blanks, *index;
    } cases[] = {
        {.text = "von \xBC      ansetzen", .symbol = "von \xBC", .blanks = "von \xBC      ", .index = "LT"},
        {.text = "k   vorgeben", .symbol = "k", .blanks = "k   ", .index = "c"}};
    for (const Case &c : cases) {
        const ViewItem *text = nullptr;
        for (const ViewItem *i : Items(area))
            if ((i->type == kItemText || i->type == kItemRadio) && i->text && std::string(i->text) == c.text)
                text = i;
        ASSERT_NE(text, nullptr) << c.text;
        const ViewItem *index = nullptr;
        // A text as short as "c" may occur more than once on the page. The offset of 2 px below
        // the line picks the one that belongs to it.
        for (const ViewItem *i : Items(area))
            if (i->type == kItemText && i->text && std::string(i->text) == c.index && i->y0 == text->y0 + 2)
                index = i;
        ASSERT_NE(index, nullptr) << c.text;
        // The index has to begin right of its symbol and end before the next word. In "k
        // vorgeben" the "c" lies between the end of "k" and the end of the three blanks.
        EXPECT_GT(index->x0, text->x0 + measure(c.symbol)) << c.text;
        EXPECT_LE(index->x0 + measure(c.index), text->x0 + measure(c.blanks)) << c.text;
    }
}

// From what the host drew, window by window down each page with the
// installed pictures: no text crosses a line or another text, a glyph or a
// picture, and nothing leaves the page sideways. The EC0 tables are the
// pictures the fields are set on.
TEST_F(AnnexPageView, NoTextCrossesALineOrAnotherTextOnAnyPage) {
    // Loaded while DATA still points to the temporary tree. The variable is changed after that, so
    // that the pages find the installed pictures.
    AnnexRecord a = Loaded(0, "Deutschland");
    const char *previous = std::getenv("DATA");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keep = previous ? previous : "";
    setenv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    struct Case {
        const char *name;
        void (*build)(int, AnnexRecord &);
    };
    const Case cases[] = {
        {.name = "EC0", .build = [](int ar, AnnexRecord &r) { Build_EC0_Annex_Page(ar, &r.ec0, 1); }},
        {.name = "EC2", .build = [](int ar, AnnexRecord &r) { Build_EC2_Annex_Page(ar, &r.ec2, 1); }},
        {.name = "EC3", .build = [](int ar, AnnexRecord &r) { Build_EC3_Annex_Page(ar, &r.ec3, 1); }},
        {.name = "EC5", .build = [](int ar, AnnexRecord &r) { Build_EC5_Annex_Page(ar, &r.ec5, 1); }},
        {.name = "EC6", .build = [](int ar, AnnexRecord &r) { Build_EC6_Annex_Page(ar, &r.ec6, 1); }},
        {.name = "EC9", .build = [](int ar, AnnexRecord &r) { Build_EC9_Annex_Page(ar, &r.ec9, 1); }},
    };
    kvo::layouttest::LayoutRules rules;
    // Fields and texts are meant to stand on these pictures, so touching one of them is not a
    // fault. For other pictures it is.
    rules.underlays = {"NAD-Kbws.bmp",
                       "NAD_bridge_str_b.bmp",
                       "NAD_bridge_ausser.bmp",
                       "NAD_bridge_erdbeben.bmp",
                       "NAD_bridge_gebrauch.bmp",
                       "NAD_bridge_str_psi.bmp",
                       "NAD_bridge_fuss_psi.bmp",
                       "NAD_bridge_bahn_psi.bmp",
                       "NAD_EC5.bmp"};
    Activate_Prop_Sheet();
    std::vector<std::string> faults;
    for (const Case &c : cases) {
        c.build(area, a);
        Show_View_Area(area);
        const ViewArea *v = Get_View_Area(area);
        // Views lie at most about half a window apart, so a fault at the edge of one is seen whole
        // in the next. With a window of 690 and a content of 2000 there are 2000 / 345 + 1 = 6
        // steps and thus 7 views. At least one step keeps the division below valid.
        const int window = v->y1 - v->y0, steps = std::max(1, v->contentHeight / (window / 2) + 1);
        for (int k = 0; k <= steps; ++k) {
            Set_View_Area_Scroll_Fraction(area, 0.0, static_cast<double>(k) / steps);
            Show_View_Area(area);
            // The EC5 page sets its groups over the cells of its picture strip.
            kvo::layouttest::LayoutRules pageRules = rules;
            // Drawings may overlap on this page, whereas elsewhere each must keep its place to
            // itself.
            pageRules.exclusiveDrawings = std::string(c.name) != "EC5";
            for (const std::string &f : kvo::layouttest::Check_View_Area(area, c.name, pageRules))
                if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
        }
        // The next page uses the same area and would otherwise begin at the bottom.
        Set_View_Area_Scroll_Fraction(area, 0.0, 0.0);
    }
    // Put back before the faults are reported, since the variable belongs to the process and would
    // reach the tests that follow. If it was unset before, it is removed again.
    if (previous)
        setenv("DATA", keep.c_str(), 1);
    else
        unsetenv("DATA");
    for (const std::string &f : faults)
        ADD_FAILURE() << f;
}

TEST_F(AnnexPageView, ScreenshotsOfThePages) {
    const char *dir = std::getenv("KVO_SCREENSHOT_DIR");
    if (dir == nullptr) GTEST_SKIP() << "KVO_SCREENSHOT_DIR not set";
    AnnexRecord a = Loaded(0, "Deutschland");
    struct Case {
        const char *name;
        void (*build)(int, AnnexRecord &);
    };
    const Case cases[] = {
        {.name = "ec2", .build = [](int ar, AnnexRecord &r) { Build_EC2_Annex_Page(ar, &r.ec2, 1); }},
        {.name = "ec3", .build = [](int ar, AnnexRecord &r) { Build_EC3_Annex_Page(ar, &r.ec3, 1); }},
        {.name = "ec5", .build = [](int ar, AnnexRecord &r) { Build_EC5_Annex_Page(ar, &r.ec5, 1); }},
        {.name = "ec9", .build = [](int ar, AnnexRecord &r) { Build_EC9_Annex_Page(ar, &r.ec9, 1); }},
    };
    Activate_Prop_Sheet();
    for (const Case &c : cases) {
        c.build(area, a);
        // The page from top to bottom, a window's height at a time.
        for (int part = 0; part <= 8; ++part) {
            Set_View_Area_Scroll_Fraction(area, 0.0, part / 8.0);
            Show_View_Area(area);
            // The sheet is painted anew first, so that the saved image shows the position just
            // set.
            kvo::host::Repaint_Sheet();
            const std::string name = std::string(dir) + "/annex_page_" + c.name +
                                     (part ? "_" + std::to_string(part) : std::string()) + ".png";
            EXPECT_TRUE(kvo::host::Save_Screen_Png(name)) << c.name;
        }
        Set_View_Area_Scroll_Fraction(area, 0.0, 0.0);
    }
}

// Adds a user annex to the page fixture: file 1, "Buero Nord", a copy of the German one with flag
// 3. The built-in annexes open read-only, so the tests that change values need one of their own.
class AnnexEditorTool : public AnnexPageView {
  protected:
    void SetUp() override {
        AnnexPageView::SetUp();
        AnnexRecord user = Loaded(0, "Deutschland");
        std::snprintf(user.name, sizeof user.name, "%s", "Buero Nord");
        user.flagIndex = 3;
        std::filesystem::create_directories(dram() + "/NADS");
        ASSERT_EQ(Save_User_Annex(1, &user), 0);
    }
};

TEST_F(AnnexEditorTool, AChangedValueIsSavedAndNothingElseChanges) {
    AnnexEditorSession s{};
    ASSERT_EQ(Open_Annex_Editor_Session("Buero Nord", &s), 0);
    EXPECT_EQ(s.editable, 1);
    // Taken before the page is built, because building may change values in the record.
    const AnnexRecord before = s.annex;
    Build_Annex_Editor_Page(&s, area);
    // What the in-place edit does: the field's double takes the new value.
    const ViewItem *gc = Field_Of(area, &s.annex.ec2.gammaC[0]);
    ASSERT_NE(gc, nullptr);
    ASSERT_EQ(*gc->enabled, 1);
    *gc->number = 1.65;
    ASSERT_EQ(Save_Annex_Editor_Session(&s), 0);

    // Read from the file again, so the checks cover what was written and not what the session
    // still holds.
    AnnexRecord after = Loaded(1, nullptr);
    EXPECT_DOUBLE_EQ(after.ec2.gammaC[0], 1.65);
    // With the one intended change undone, the comparisons must find no difference. The field can
    // no longer give itself away at this point, so it was checked first.
    after.ec2.gammaC[0] = before.ec2.gammaC[0];
    EXPECT_EQ(Compare_EC2_Annex(&after.ec2, &before.ec2), 0);
    EXPECT_EQ(Compare_EC0_Annex(&after.ec0, &before.ec0), 0);
    EXPECT_EQ(Compare_EC3_Annex(&after.ec3, &before.ec3), 0);
    EXPECT_EQ(Compare_EC5_Annex(&after.ec5, &before.ec5), 0);
    EXPECT_EQ(Equal_EC6_Annex(&after.ec6, &before.ec6), 1);
    EXPECT_EQ(Equal_EC9_Annex(&after.ec9, &before.ec9), 1);
    EXPECT_STREQ(after.name, "Buero Nord");
    EXPECT_EQ(after.flagIndex, 3);
    // The session owns the tables, and the copy in before is not freed as well.
    Free_Wind_Snow_Tables(&s.annex.ec1);
}

TEST_F(AnnexEditorTool, BuiltInAnnexesOpenReadOnlyAndAFailedSaveIsAFailure) {
    AnnexEditorSession s{};
    ASSERT_EQ(Open_Annex_Editor_Session("Deutschland", &s), 0);
    EXPECT_EQ(s.editable, 0);
    Build_Annex_Editor_Page(&s, area);
    EXPECT_EQ(*Field_Of(area, &s.annex.ec2.gammaC[0])->enabled, 0);
    // A session that cannot be edited refuses to save and returns the same 1 as a save that fails
    // on writing.
    EXPECT_EQ(Save_Annex_Editor_Session(&s), 1);

    AnnexEditorSession user{};
    ASSERT_EQ(Open_Annex_Editor_Session("Buero Nord", &user), 0);
    // Removed after the session was opened: the record is already in memory, and only the save
    // still needs the folder.
    unsetenv("DRAM"); // nowhere to write
    EXPECT_EQ(Save_Annex_Editor_Session(&user), 1);
    Free_Wind_Snow_Tables(&user.annex.ec1);
    Free_Wind_Snow_Tables(&s.annex.ec1);
    // The tables of s were freed just before, because the session is used again here.
    EXPECT_EQ(Open_Annex_Editor_Session("Gibt es nicht", &s), 1);
}

TEST_F(AnnexEditorTool, TheToolSavesOnItsButtonAndTakesOneArgumentPerArgument) {
    // A name with a blank that arrives as two arguments is refused with 2 and not joined together.
    const char *const wrong[] = {"Tirolex", "Buero", "Nord", nullptr};
    EXPECT_EQ(Run_Annex_Editor(3, wrong), 2);

    // The script is filled before the tool starts, and the tool takes its events from there. It
    // changes to the EC5 page and then saves, with no value changed.
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(kEditorRegisterIdBase + kEditorPageEC5);
    kvo::host::Script_Sheet_Press(kEditorSaveId);
    const char *const args[] = {"Tirolex", "Buero Nord", nullptr};
    EXPECT_EQ(Run_Annex_Editor(2, args), 0);
    kvo::host::Script_End();
    EXPECT_NE(kvo::host::Last_Sheet("Anwendungsdokument Buero Nord"), nullptr);
}

TEST_F(AnnexEditorTool, AValueTypedIntoTheToolsPageIsSavedAndReadBack) {
    // Where the tool's page shows gamma_c: its sheet is centred on the
    // screen, the page area 15 px right of and 55 px below its corner.
    AnnexRecord probe = Loaded(1, nullptr);
    // Built in the test's own area merely to learn where the field lies within a page. The tool
    // builds the same page for itself.
    Build_EC2_Annex_Page(area, &probe.ec2, 1);
    const ViewItem *field = Field_Of(area, &probe.ec2.gammaC[0]);
    ASSERT_NE(field, nullptr);
    // Half of what the screen leaves beside a sheet 520 wide gives its left edge. Then follow 15
    // to the page area, the field's own place and 10 more to land inside it. The vertical sum
    // works the same way with a height of 600 and 55, less 2.
    const int sx = (NPIXEL_X - 520) / 2 + 15 + field->x0 + 10;
    const int sy = (NPIXEL_Y - 600) / 2 + 55 + field->y0 - 2;
    const AnnexRecord before = probe;

    M_XPOS = sx;
    M_YPOS = sy;
    const char *const args[] = {"Tirolex", "Buero Nord", nullptr};
    // Closed without saving, the file keeps its value.
    kvo::host::Script_Begin();
    // The press on the area makes the tool take the click, and the click opens the field that the
    // typed number goes into. The events have to stand in this order.
    kvo::host::Script_Sheet_Press(kEditorAreaId);
    kvo::host::Script_Click(sx, sy);
    kvo::host::Script_Short_Edit_Float(1.75, 27);
    kvo::host::Script_Sheet_Press(kEditorCloseId);
    EXPECT_EQ(Run_Annex_Editor(2, args), 0);
    kvo::host::Script_End();
    // The tool returned 0, so closing without saving is not a failure, and the 1.75 is dropped.
    EXPECT_DOUBLE_EQ(Loaded(1, nullptr).ec2.gammaC[0], before.ec2.gammaC[0]);

    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(kEditorAreaId);
    kvo::host::Script_Click(sx, sy);
    kvo::host::Script_Short_Edit_Float(1.65, 27);
    kvo::host::Script_Sheet_Press(kEditorSaveId);
    EXPECT_EQ(Run_Annex_Editor(2, args), 0);
    // Events left over would mean that the tool ended early, for instance before the save.
    EXPECT_EQ(kvo::host::Script_Sheet_Events_Left(), 0u);
    kvo::host::Script_End();

    AnnexRecord after = Loaded(1, nullptr);
    EXPECT_DOUBLE_EQ(after.ec2.gammaC[0], 1.65);
    after.ec2.gammaC[0] = before.ec2.gammaC[0];
    EXPECT_EQ(Compare_EC2_Annex(&after.ec2, &before.ec2), 0);
    EXPECT_EQ(Compare_EC0_Annex(&after.ec0, &before.ec0), 0);
    EXPECT_EQ(Compare_EC5_Annex(&after.ec5, &before.ec5), 0);

    // A value that a load would refuse is not saved: the sheet says why and stays open.
    kvo::host::Reset_Host();
    kvo::host::Script_Begin();
    kvo::host::Script_Sheet_Press(kEditorAreaId);
    kvo::host::Script_Click(sx, sy);
    kvo::host::Script_Short_Edit_Float(0.004, 27);
    kvo::host::Script_Sheet_Press(kEditorSaveId);
    // A refused save leaves the sheet open, so the script needs a further press to end the run.
    // The result is then 1, unlike a plain close, which gives 0.
    kvo::host::Script_Sheet_Press(kEditorCloseId);
    EXPECT_EQ(Run_Annex_Editor(2, args), 1);
    kvo::host::Script_End();
    // The file still holds the 1.65 of the run before.
    EXPECT_DOUBLE_EQ(Loaded(1, nullptr).ec2.gammaC[0], 1.65);
    ASSERT_FALSE(kvo::host::Host_Log().messages.empty());
    const auto &message = kvo::host::Host_Log().messages.back();
    EXPECT_EQ(message.lines.at(0), "Das Anwendungsdokument wird nicht gespeichert:");
    EXPECT_NE(message.lines.at(1).find("gamma_c = 0.004"), std::string::npos) << message.lines.at(1);
}

// The tool checks the sections of the record and not just its EC2 values, and the message names
// the section in which the value lies.
TEST_F(AnnexEditorTool, AnImplausibleValueOnAnotherPageIsNotSavedEither) {
    // The masonry gamma_M of the accidental situation on the tool's EC 6 page.
    AnnexRecord probe = Loaded(1, nullptr);
    Build_EC6_Annex_Page(area, &probe.ec6, 1);
    const ViewItem *field = Field_Of(area, &probe.ec6.gammaMUls[1]);
    ASSERT_NE(field, nullptr);
    // The same sum as for gamma_c, but the place is valid only while the tool shows its EC6 page.
    const int sx = (NPIXEL_X - 520) / 2 + 15 + field->x0 + 10;
    const int sy = (NPIXEL_Y - 600) / 2 + 55 + field->y0 - 2;
    M_XPOS = sx;
    M_YPOS = sy;
    const char *const args[] = {"Tirolex", "Buero Nord", nullptr};
    kvo::host::Reset_Host();
    kvo::host::Script_Begin();
    // The tool opens on the page of EC2, so the page is changed before the click. Otherwise the
    // click would land at this place on the wrong page.
    kvo::host::Script_Sheet_Press(kEditorRegisterIdBase + kEditorPageEC6);
    kvo::host::Script_Sheet_Press(kEditorAreaId);
    kvo::host::Script_Click(sx, sy);
    kvo::host::Script_Short_Edit_Float(0.9, 27);
    kvo::host::Script_Sheet_Press(kEditorSaveId);
    // The refused value keeps the sheet open, and this press ends the run.
    kvo::host::Script_Sheet_Press(kEditorCloseId);
    EXPECT_EQ(Run_Annex_Editor(2, args), 1);
    kvo::host::Script_End();
    EXPECT_DOUBLE_EQ(Loaded(1, nullptr).ec6.gammaMUls[1], 1.3); // DIN EN 1996-1-1/NA, as the file holds it
    ASSERT_FALSE(kvo::host::Host_Log().messages.empty());
    const auto &message = kvo::host::Host_Log().messages.back();
    EXPECT_EQ(message.lines.at(0), "Das Anwendungsdokument wird nicht gespeichert:");
    EXPECT_NE(message.lines.at(1).find("gamma_M = 0.9 im Abschnitt #EC6"), std::string::npos)
        << message.lines.at(1);
}

} // namespace
