// The library's sheets driven on the host recorder: the material sheet's
// replacements and OK checks, the free-material sheet, the creep calculator,
// the bar-area calculator and the scale dialog.
#include "foundation/version.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "material/barcount.h"
#include "material/creep.h"
#include "material/material_sheet_rules.h"
#include "material/material_sheets.h"
#include "material/mesh.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kvo::host;

// A list takes the position of the entry (or its text) as typed text.
void Choose(int id, int position) { Script_Sheet_Choose(id, position); }

// Runs the sheets without a user: a test queues its input first, then calls the sheet, which works
// through the queue until it closes, and finally reads the host log. A sheet call does not return
// before it is closed, so input queued after it would reach the next sheet.
class SheetTest : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        const char *data = KVOGetEnv("DATA");
        hadData = data != nullptr;
        // The pointer is copied before DATA is changed. hadData records separately whether there
        // was a value, since an empty string alone would not tell.
        if (data) keptData = data;
        KVOSetEnv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
        HostTest::SetUp();
        Set_Message_Echo(false);
        Reset_Active_Annex();
        Reset_Material_Sheet_Options();
        Reset_Material_Design_Overrides();
        // The sheets keep things between calls, such as the place of the scale dialog and the
        // counts of the bar calculator. Without these resets a test would start from what an
        // earlier one left.
        Reset_Material_Sheet();
        Reset_Free_Material_Sheet();
        Reset_Creep_Calculator_Sheet();
        Reset_Bar_Area_Calculator();
        Reset_Scale_Dialog();
        Reset_Creep_Standard_Code();
        Set_Norm_Edition_Switch(1);
        Init_Material_Set(&set);
        Script_Begin();
    }
    void TearDown() override {
        // Input left in the queue means that the sheet closed earlier than the test planned. This
        // has to be asked before the script is ended.
        EXPECT_EQ(Script_Sheet_Events_Left(), 0u) << "the sheet ended before its script";
        Script_End();
        Free_Material_Set(&set);
        Reset_Active_Annex();
        Reset_Material_Sheet_Options();
        Set_Norm_Edition_Switch(1);
        // The base class is torn down while DATA still names the test data, the reverse of the
        // order in SetUp.
        HostTest::TearDown();
        KVOSetEnv("DATA", hadData ? keptData.c_str() : "", 1);
    }
    // A derived set of the norm position's flags with one concrete and two steels.
    void Make_Set(int position, int concreteClass, int lower, int upper) {
        // A failed assertion here leaves Make_Set but not the test that called it. The set must be
        // empty on entry; tests that call this in a loop free and initialise it first.
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        Set_Material_Norm_Flags(&set, position);
        set.factorKind = 0;
        set.gammaC = set.gammaS = 1.0;
        set.analysisLaw = 1;
        set.concretes[0].classIndex = concreteClass;
        set.concretes[0].density = 2200;
        set.concretes[0].secondStrength = 0.85;
        set.concretes[0].relativeHumidity = 50;
        set.concretes[0].loadingAge = 28;
        set.concretes[0].creepRatio = 1;
        set.steels[0].classIndex = lower;
        set.steels[1].classIndex = upper;
        // Position 5 is derived with the edition switch at 0, and the switch stays there as the
        // state at entry. The other positions leave it at 1.
        if (position == 5) Set_Norm_Edition_Switch(0);
        ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
        if (position != 5) Set_Norm_Edition_Switch(1);
        // Drops messages from the preparation, so that a test sees those of the sheet alone.
        Host_Log().messages.clear();
    }
    // The host records a message line by line. The lines are joined with a newline again, so that
    // a whole message can be compared with the literal that contains them.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const RecordedMessage &m : Host_Log().messages) {
            std::string text;
            for (const std::string &line : m.lines)
                text += (text.empty() ? "" : "\n") + line;
            texts.push_back(text);
        }
        return texts;
    }
    static bool Has_Message(const std::string &text) {
        const auto all = Messages();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // rfind from position 0 can match only at the start, so this is a prefix test for text calls.
    // The searched text may stand anywhere after it.
    static bool Drawn_Text(const std::string &text) {
        for (const std::string &c : Host_Log().pixelCalls)
            if (c.rfind("pxText ", 0) == 0 && c.find(text) != std::string::npos) return true;
        return false;
    }
    static const SheetRecord *Sheet(const std::string &title) { return Last_Sheet(title); }
    MaterialSet set{};
    bool hadData = false;
    std::string keptData;
};

// ---- the scale dialog ----

TEST_F(SheetTest, ScaleIsClampedToZeroTo200AndTruncated) {
    struct Case {
        double typed;
        double stored;
    };
    // The value is limited to 0 to 200 and loses its decimals: 250 gives 200, -5 gives 0 and 37.8
    // gives 37, not 38.
    const Case cases[] = {{.typed = 250, .stored = 200},
                          {.typed = -5, .stored = 0},
                          {.typed = 37.8, .stored = 37},
                          {.typed = 200, .stored = 200}};
    for (const Case &c : cases) {
        // 50 differs from the expected results, so a scale that was never written back would show.
        double scale = 50;
        // Items of this dialog: 2072 is the number field, 2074 accepts and 2073 cancels.
        Script_Sheet_Type_Float(2072, c.typed);
        Script_Sheet_Press(2074);
        EXPECT_EQ(Edit_Scale_Dialog(&scale), 1);
        EXPECT_EQ(scale, c.stored) << "typed " << c.typed;
    }
    // No sheet is open after the call, but its record stays in the log. That is why the size is
    // read from the last record.
    const SheetRecord *sheet = Top_Sheet();
    EXPECT_EQ(sheet, nullptr);
    const SheetRecord &last = Host_Log().sheets.back();
    EXPECT_EQ(last.x1 - last.x0, 156);
    EXPECT_EQ(last.y1 - last.y0, 104);
}

TEST_F(SheetTest, ScaleCancelKeepsTheScaleAndTheSheetKeepsItsPlace) {
    double scale = 25;
    Script_Sheet_Type_Float(2072, 120);
    // The move is remembered although the dialog is cancelled. The first record keeps the place
    // where the sheet opened, so the second one is expected 40 further right and 30 higher.
    Script_Sheet_Move(40, -30);
    Script_Sheet_Press(2073);
    EXPECT_EQ(Edit_Scale_Dialog(&scale), 0);
    EXPECT_EQ(scale, 25);
    const int x0 = Host_Log().sheets.back().x0, y0 = Host_Log().sheets.back().y0;
    Script_Sheet_Press(2073);
    Edit_Scale_Dialog(&scale);
    EXPECT_EQ(Host_Log().sheets.back().x0, x0 + 40);
    EXPECT_EQ(Host_Log().sheets.back().y0, y0 - 30);
}

// The upper step key of a number field on the sheet last shown (the sheets
// come back at the same place).
std::pair<int, int> Upper_Step_Key(int fieldId) {
    // At least one sheet must have been shown before, and it must contain the field: neither the
    // last record nor the found item is checked here.
    const SheetRecord &sheet = Host_Log().sheets.back();
    const SheetItemBox box =
        Sheet_Item_Box(sheet, *Find_Sheet_Item(sheet, fieldId, SheetItemKind::FloatField));
    // The point lies 4 pixels right of the field's edge and 3 below its top, which is on the upper
    // of the two step keys.
    return {box.x1 + 4, box.y0 + 3};
}

TEST_F(SheetTest, ScaleStepKeysStepByFiveUpTo200) {
    double scale = 190;
    // The first run is cancelled at once. It exists to put a record into the log, from which the
    // position of the step key is taken.
    Script_Sheet_Press(2073);
    Edit_Scale_Dialog(&scale);
    const auto [x, y] = Upper_Step_Key(2072);
    for (int i = 0; i < 3; ++i)
        Script_Click(x, y); // 195, 200, and 200 it stays
    Script_Sheet_Press(2074);
    EXPECT_EQ(Edit_Scale_Dialog(&scale), 1);
    EXPECT_EQ(scale, 200);
}

// ---- the bar-area calculator ----

TEST_F(SheetTest, BarAreaCalculatorCountsStepByOne) {
    // Break returns -1, which cannot be mistaken for an area. This run also supplies the record
    // that Upper_Step_Key needs.
    Script_Sheet_Press(1);
    EXPECT_EQ(Run_Bar_Area_Calculator(), -1.0);
    const auto [x, y] = Upper_Step_Key(10); // the row of 6 mm
    Script_Click(x, y);
    Script_Click(x, y);
    Script_Sheet_Press(2);
    // 2 pi/4 0.006^2 = 5.655e-5 m2, the row rounded to 6 decimals: 0.000057
    EXPECT_NEAR(Run_Bar_Area_Calculator(), 0.000057, 1e-12);
    EXPECT_EQ(Get_Bar_Area_Calculator_Counts()[0], 2.0);
}

TEST_F(SheetTest, BarAreaCalculatorTotalsAndKeepsItsCounts) {
    // Row 3 is 12 mm: 3 pi/4 0.012^2 = 3.393e-4 m2, shown as 3.39 cm2.
    Record_Drawing(true);
    // The field ids start at 10 for the first row, so 13 is row 3. The same offset leads to the
    // counts: id 13 is counts[3] and id 16 is counts[6].
    Script_Sheet_Type_Float(13, 3);
    Script_Sheet_Press(2);
    EXPECT_NEAR(Run_Bar_Area_Calculator(), 0.000339, 1e-12);
    EXPECT_TRUE(Drawn_Text("  3.39 cm"));
    {
        // The value stands in a value box of 11 characters of 8 px, cleared
        // before the text, and in the colour of an active text.
        const std::vector<std::string> &calls = Host_Log().pixelCalls;
        // Looks for the first text call that contains the total. At least four calls must come
        // before it, because the colour is searched in the four preceding ones.
        std::size_t at = 0;
        while (at < calls.size() &&
               !(calls[at].rfind("pxText ", 0) == 0 && calls[at].find("3.39") != std::string::npos))
            ++at;
        ASSERT_TRUE(at >= 4 && at < calls.size());
        int x = 0, y = 0;
        // The position is read from the recorded call, so the box below is expected relative to
        // the text and not at fixed coordinates.
        ASSERT_EQ(std::sscanf(calls[at].c_str(), "pxText %d %d", &x, &y), 2);
        // The width is 11 characters of 8 pixels, which gives x + 88. Vertically the box reaches
        // from 3 below the baseline to 10 above it.
        const std::string box = "pxRect " + std::to_string(x - 1) + " " + std::to_string(y + 3) + " " +
                                std::to_string(x + 88) + " " + std::to_string(y - 10);
        const auto first = calls.begin() + static_cast<std::ptrdiff_t>(at);
        // The search ends at the text call, since a rectangle drawn later would wipe the text out.
        // find returns the end of the range, first, when there is no match.
        EXPECT_NE(std::find(calls.begin(), first, box), first) << box;
        EXPECT_NE(std::find(first - 4, first, "pxFgc -9"), first);
        // The box holds the text's ink, so that the next value leaves nothing of this one.
        bool inside = false;
        // inside stays false when no drawn text has this position, so a missing record fails the
        // test too.
        for (const DrawnText &t : Host_Log().drawnTexts)
            if (t.x == x && t.y == y)
                inside = t.x0 >= x - 1 && t.x1 <= x + 88 && t.y0 >= y - 10 && t.y1 <= y + 3;
        EXPECT_TRUE(inside);
        Record_Drawing(false);
    }
    EXPECT_EQ(Last_Sheet("Bew.fläche Stabstahl"_cp)->x1 - Last_Sheet("Bew.fläche Stabstahl"_cp)->x0, 217);
    // The next call starts from the kept counts: 2 bars of 20 mm more,
    // 2 pi/4 0.02^2 = 6.283e-4 m2.
    Script_Sheet_Type_Float(16, 2);
    Script_Sheet_Press(2);
    // The rows are rounded one by one and then added: 0.000339 for the 12 mm bars and 0.000628 for
    // the 20 mm bars.
    EXPECT_NEAR(Run_Bar_Area_Calculator(), 0.000339 + 0.000628, 1e-12);
    // Break returns -1 again but leaves the kept counts as they are.
    Script_Sheet_Press(1);
    EXPECT_EQ(Run_Bar_Area_Calculator(), -1.0);
    EXPECT_EQ(Get_Bar_Area_Calculator_Counts()[3], 3);
    EXPECT_EQ(Get_Bar_Area_Calculator_Counts()[6], 2);
}

// ---- the creep and shrinkage calculator ----

struct CreepInputs {
    // Stands for the variables of a caller. The defaults ask for both values to be computed, and
    // h0 at -1 means that the size follows from area and perimeter.
    double phi = 0, eps = 0;
    int calcCreep = 1, calcShrink = 1, cementClass = 2;
    double rh = 50, ac = 1200, u = 140, h0 = -1, t0 = 28, ratio = 1;
    // Passes the addresses of the members, so after the call they hold the results or, after a
    // break, what they held before.
    int Run(int mode, double fcm = 38, double fck = 30) {
        return Run_Creep_Shrinkage_Calculator(mode, &phi, &eps, &calcCreep, &calcShrink, &cementClass, &rh,
                                              &ac, &u, &h0, &t0, &ratio, fcm, fck);
    }
};

TEST_F(SheetTest, CreepCalculatorDerivesH0AndLimitsHumidity) {
    Set_Creep_Standard_Code(4);
    CreepInputs in;
    // 30 is typed, but the calculation and the returned humidity use 40, the lower limit.
    Script_Sheet_Type_Float(61, 30); // humidity below the range
    Script_Sheet_Press(75);
    ASSERT_EQ(in.Run(0), 1);
    // h0 = 2 A_c / u = 2400 / 140 = 17.14 cm, passed in mm.
    const double h0 = 10.0 * 2.0 * 1200.0 / 140.0;
    EXPECT_DOUBLE_EQ(in.rh, 40);
    // The derived size is used but not handed back. h0 stays -1, so the next call derives it again
    // from the section.
    EXPECT_DOUBLE_EQ(in.h0, -1);
    EXPECT_DOUBLE_EQ(in.phi, Compute_Creep_Coefficient(40, 2, h0, 28, 25550, 38, nullptr));
    // The calculator returns shrinkage as a positive magnitude, the strain function as a negative
    // number.
    EXPECT_DOUBLE_EQ(in.eps, -Compute_Shrinkage_Strain(2, nullptr, 40, h0, 0, 25550, 38, 30));
    EXPECT_GT(in.eps, 0);
    EXPECT_EQ(Last_Sheet("Kriechzahl und Schwindmaß"_cp)->x1 - Last_Sheet("Kriechzahl und Schwindmaß"_cp)->x0,
              310);
}

TEST_F(SheetTest, CreepCalculatorBreakChangesNothing) {
    CreepInputs in;
    // A value other than 0 makes it visible if break were to clear or compute the coefficient.
    in.phi = 1.7;
    Script_Sheet_Type_Float(61, 80);
    Script_Sheet_Press(95); // a given h0
    Script_Sheet_Type_Float(89, 30);
    // Break comes after three changes: the humidity, the switch to a given size and the size
    // itself. None of them may reach the caller.
    Script_Sheet_Press(74);
    EXPECT_EQ(in.Run(0), 0);
    EXPECT_EQ(in.rh, 50);
    EXPECT_EQ(in.h0, -1);
    EXPECT_EQ(in.phi, 1.7);
}

TEST_F(SheetTest, CreepCalculatorRefusesAMissingSectionThenBreakAccepts) {
    CreepInputs in;
    // Without an area the size cannot be derived, so the first OK is refused and the sheet stays
    // open. Field 85 then supplies the area, 1000.
    in.ac = 0;
    Script_Sheet_Press(75);
    Script_Sheet_Type_Float(85, 1000);
    Script_Sheet_Press(74); // after the refusal break checks and accepts like OK
    EXPECT_EQ(in.Run(1), 1);
    EXPECT_TRUE(Has_Message("Querschnittsangaben überprüfen !"_cp));
    EXPECT_EQ(in.ac, 1000);
    EXPECT_EQ(in.calcShrink, 0); // mode 1 offers the creep coefficient only
    EXPECT_GT(in.phi, 0);
}

// ---- the free-material sheet ----

TEST_F(SheetTest, FreeConcreteComputesAMissingModulusOnOk) {
    // The second value goes in as a strength, 34, and comes back as one, although the sheet works
    // with the factor 0.85 in between. A modulus of 0 makes OK compute it.
    double fck = 40, second = 0.85 * 40, eps1 = 2, eps2 = 3.5, n = 2, e = 0, fctm = 3.5;
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Free_Material_Sheet(1, 1, 2200, &fck, &second, &eps1, &eps2, &n, &e, &fctm), 1);
    EXPECT_TRUE(Has_Message("E-Modul wird berechnet !"));
    EXPECT_DOUBLE_EQ(e, Get_Concrete_Ecm(1, 30, 40, 2200, nullptr));
    EXPECT_DOUBLE_EQ(second, 0.85 * 40);
    EXPECT_EQ(Last_Sheet("FREI DEFINIERT (NORMALBETON)")->x1 - Last_Sheet("FREI DEFINIERT (NORMALBETON)")->x0,
              608);
}

TEST_F(SheetTest, FreeConcreteRefusalKeepsTheSheetAndBreakChangesNothing) {
    double fck = 40, second = 34, eps1 = 2, eps2 = 3.5, n = 2, e = 33000, fctm = 3.5;
    Script_Sheet_Type_Float(20, 70); // above 60.1: marked "??"
    Script_Sheet_Type_Float(22, 4);  // eps_c2 above eps_cu2
    Script_Sheet_Press(1);
    // Break after a refused OK still discards here and returns 0. The creep calculator and the
    // material sheet accept in the same situation, so the sheets must not be treated alike.
    Script_Sheet_Press(2);
    EXPECT_EQ(Run_Free_Material_Sheet(4, 1, 2200, &fck, &second, &eps1, &eps2, &n, &e, &fctm), 0);
    EXPECT_TRUE(Has_Message("Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"));
    EXPECT_TRUE(Drawn_Text("??"));
    EXPECT_EQ(fck, 40);
    EXPECT_EQ(eps1, 2);
}

TEST_F(SheetTest, FreeSteelWritesEpsSuIntoBothStrains) {
    double fyk = 500, ftk = 525, eps1 = 0, eps2 = 25, es = 200000;
    Script_Sheet_Type_Float(23, 50);
    Script_Sheet_Press(1);
    // For steel the fifth pointer carries the modulus. The two after it have no meaning for
    // reinforcement, and null is passed for them.
    ASSERT_EQ(Run_Free_Material_Sheet(4, 0, 2200, &fyk, &ftk, &eps1, &eps2, &es, nullptr, nullptr), 1);
    EXPECT_EQ(eps1, 50);
    EXPECT_EQ(eps2, 50);
    EXPECT_EQ(Last_Sheet("FREI DEFINIERT (BEWEHRUNG)")->x1 - Last_Sheet("FREI DEFINIERT (BEWEHRUNG)")->x0,
              541);
}

// ---- the material sheet ----

struct ReplacementCase {
    const char *what;
    int position = 4;      // norm position of the set
    int concreteClass = 9; // C30/37
    // The list that receives the choice: 4 is the concrete, 5 the upper steel and 16 the norm.
    int listId = 4;
    // This is a list position and not a class. In the steel list of this sheet position 8 is class
    // 12, which the last case relies on.
    int typed = 0;      // list position chosen
    int normTyped = -1; // a norm chosen first
    const char *message = "";
    int storedClass = 0;
    // -1 leaves the steel unchecked; it is compared in the one case that chooses a steel.
    int storedUpperSteel = -1;
};

TEST_F(SheetTest, MaterialSheetReplacesWhatTheNormForbids) {
    // The replacement has to work from both sides: when a class is chosen that the norm forbids,
    // and when a norm is chosen that forbids the present class, as in the second case.
    const ReplacementCase cases[] = {
        {.what = "C30/37 under DIN 1045 (7.88)",
         .position = 0,
         .concreteClass = 1,
         .typed = 9,
         .message = "Nur Betongüten nach DIN 1045 (7.88) zulässig!\nVorschlag:  B35"_cp,
         .storedClass = 2},
        {.what = "DIN 1045 (7.88) chosen with C25/30",
         .concreteClass = 8,
         .listId = 16,
         .typed = 0,
         .message = "Nur Betongüten nach DIN 1045 (7.88) zulässig!\nVorschlag:  B25"_cp,
         .storedClass = 1},
        {.what = "an Austrian class under EN 1992-1-1",
         .typed = 23,
         .message = "Betongüten nach ÖN B 4700 nicht zulässig!\nVorschlag:  C25/30"_cp,
         .storedClass = 8},
        {.what = "an old grade under EN 1992-1-1",
         .typed = 2,
         .message = "Betongüte nicht zulässig !"_cp,
         .storedClass = 5},
        {.what = "an old grade under ONORM B 4700",
         .position = 3,
         .typed = 3,
         .message =
             "Betongüten nach DIN 1045 (7.88) nicht zulässig!\nVorschlag:  C25/30"_cp, // B45 + 5 places
         .storedClass = 8},
        {.what = "an Austrian steel under EN 1992-1-1",
         .listId = 5,
         .typed = 8, // Ö-BSt 600
         .message = "Betonstahlgüte nach ÖN B 4700 nicht zulässig!\nVorschlag:  B500B    "_cp,
         .storedClass = 9,
         .storedUpperSteel = 4},
    };
    for (const ReplacementCase &c : cases) {
        SCOPED_TRACE(c.what);
        Host_Log().messages.clear();
        // Make_Set allocates entries, so those of the previous case are released first. TearDown
        // frees the set of the last case.
        Free_Material_Set(&set);
        Init_Material_Set(&set);
        // Each case starts with steels its norm allows, 2 under DIN 1045 (7.88) and 4 elsewhere,
        // so that the scripted choice is what brings the message.
        Make_Set(c.position, c.concreteClass, c.position == 0 ? 2 : 4, c.position == 0 ? 2 : 4);
        Choose(c.listId, c.typed);
        Script_Sheet_Press(1);
        EXPECT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
        EXPECT_TRUE(Has_Message(c.message)) << (Messages().empty() ? "no message" : Messages().front());
        EXPECT_EQ(set.concretes[0].classIndex, c.storedClass);
        if (c.storedUpperSteel >= 0) {
            EXPECT_EQ(set.steels[1].classIndex, c.storedUpperSteel);
        }
    }
}

TEST_F(SheetTest, MaterialSheetUnderEnHidesAlphaCcAndStoresZero) {
    Make_Set(4, 9, 4, 4);
    Script_Sheet_Press(1);
    // The last argument appears in brackets in the sheet's title, by which the record is found
    // below.
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, "Konsole"), 1);
    const SheetRecord *sheet = Last_Sheet("MATERIAL (Konsole)");
    ASSERT_NE(sheet, nullptr);
    const SheetItem *alpha = Find_Sheet_Item(*sheet, 60, SheetItemKind::FloatField);
    ASSERT_NE(alpha, nullptr);
    // An item with activity 0 is also left out by Expect_Tidy_Labels. The text "s. NA" is expected
    // on the sheet while the field is inactive.
    EXPECT_EQ(alpha->activity, 0);
    EXPECT_TRUE(std::any_of(sheet->texts.begin(), sheet->texts.end(),
                            [](const SheetText &t) { return t.text == "s. NA"; }));
    EXPECT_EQ(sheet->y1 - sheet->y0, 494);
    // Make_Set put 0.85 here, so the 0 was written by OK.
    EXPECT_EQ(set.concretes[0].secondStrength, 0.0);
    EXPECT_EQ(set.en1992Part1, 1);
}

TEST_F(SheetTest, MaterialSheetOffersAustrianSteelsUnderOnorm) {
    Make_Set(3, 9, 4, 4);
    Choose(5, 8); // list position 8 of nine steels plus " frei"
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    // The streamed front() is evaluated only if the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(set.steels[1].classIndex, 12); // Ö-BSt 600
}

TEST_F(SheetTest, LightweightConcreteGoesWhenTheNormForbidsIt) {
    Make_Set(4, 9, 4, 4);
    // The order of the input matters: the concrete becomes lightweight and gets a density before
    // the norm changes. The new norm must then withdraw both, leaving flag 0 and density 2200.
    Choose(28, 1);                     // Leichtbeton
    Script_Sheet_Type_Float(24, 2500); // limited to 2000
    Choose(16, 3);                     // ONORM B 4700
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_EQ(set.concretes[0].lightweight, 0);
    EXPECT_EQ(set.concretes[0].density, 2200);
    EXPECT_EQ(set.onormB4700, 1);
}

TEST_F(SheetTest, LightweightDensityIsLimited) {
    Make_Set(4, 9, 4, 4);
    Choose(28, 1);
    // Without a change of norm the flag stays, and 2500 is stored as the upper limit 2000.
    Script_Sheet_Type_Float(24, 2500);
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_EQ(set.concretes[0].lightweight, 1);
    EXPECT_EQ(set.concretes[0].density, 2000);
}

TEST_F(SheetTest, GlassFibreBarsNeedTheUserDefinedSituation) {
    Make_Set(4, 9, 4, 4);
    const double shownGammaC = 1.5; // EN 1992-1-1 Table 2.1N, persistent situation
    // Choosing the steel already forces situation 2. The attempt to go back to 0 is refused with a
    // second, differently worded message, so both texts are expected.
    Choose(5, 5);                   // ComBAR GFK
    Choose(7, 0);                   // back to the basic combination: refused
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_TRUE(Has_Message("GFK-Bewehrung (Schöck ComBAR) erfordert einen normenunabhängigen "
                            "Material-Sicherheitsbeiwert !"_cp));
    EXPECT_TRUE(Has_Message("GFK-Bewehrung (Schöck ComBAR) erfordert einen DIN-unabhängigen "
                            "Material-Sicherheitsbeiwert !"_cp));
    EXPECT_EQ(set.factorKind, 2);
    EXPECT_DOUBLE_EQ(set.gammaS, 1.3);
    // gammaC keeps the 1.5 that was shown when the situation was forced, not the 1.0 that Make_Set
    // wrote. Only gammaS is replaced by the value for glass fibre.
    EXPECT_DOUBLE_EQ(set.gammaC, shownGammaC);
    EXPECT_EQ(set.steels[1].classIndex, 5);
}

TEST_F(SheetTest, OneSteelListGivesBothEntriesItsClass) {
    Make_Set(4, 9, 4, 4);
    Choose(5, 3); // B500A
    Script_Sheet_Press(1);
    // The 0 before the title asks for one steel list. The sheet is then 468 pixels high against
    // 494 with two lists.
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 0, ""), 1);
    EXPECT_EQ(Host_Log().sheets.front().y1 - Host_Log().sheets.front().y0, 468);
    // Make_Set gave this entry class 4, so the choice in the upper list has replaced it.
    EXPECT_EQ(set.steels[0].classIndex, 3);
    EXPECT_EQ(set.steels[1].classIndex, 3);
}

TEST_F(SheetTest, RefusedOkKeepsTheSheetOpenAndBreakThenStores) {
    Make_Set(3, 9, 4, 4);
    Choose(4, 15); // C60/75 under ONORM B 4700: refused
    Script_Sheet_Press(1);
    // The sheet is still open after the refusal, so the choice can be corrected to a class that
    // the norm allows.
    Choose(4, 10);
    Script_Sheet_Press(2); // break now checks and stores like OK
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_TRUE(Has_Message("Hinweis: Hochfester Beton kann nach ÖN B 4700 nicht bemessen werden !\n"_cp));
    EXPECT_EQ(set.concretes[0].classIndex, 10);
}

TEST_F(SheetTest, BreakRestoresTheSetAndTheEditionSwitch) {
    Make_Set(5, 9, 4, 4); // DIN 1045-1 (8.08): edition switch 0
    ASSERT_EQ(Get_Norm_Edition_Switch(), 0);
    // The copy is taken after Make_Set and before the sheet runs. It needs its own initialisation
    // before the copy and its own release at the end.
    MaterialSet before;
    Init_Material_Set(&before);
    Copy_Material_Set(&set, &before);
    Choose(16, 1); // DIN 1045-1 (7.01): switch 1 while shown
    Choose(4, 12);
    Choose(7, 2);
    Script_Sheet_Type_Float(8, 1.7);
    // Item 51 is the creep box. Together with norm, class, situation and factor this makes five
    // changes for break to undo.
    Script_Sheet_Press(51);
    Script_Sheet_Press(2);
    EXPECT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 0);
    // The switch is not part of the set, so restoring the set would not bring it back. While the
    // sheet showed the 7.01 edition it stood at 1.
    EXPECT_EQ(Get_Norm_Edition_Switch(), 0);
    EXPECT_EQ(set.concretes[0].classIndex, before.concretes[0].classIndex);
    EXPECT_EQ(set.factorKind, before.factorKind);
    EXPECT_EQ(set.gammaC, before.gammaC);
    EXPECT_EQ(set.concretes[0].calcCreep, before.concretes[0].calcCreep);
    EXPECT_TRUE(Messages().empty());
    Free_Material_Set(&before);
}

TEST_F(SheetTest, OkAfterANormChangeStoresTheEditionAndWarns) {
    Make_Set(5, 9, 4, 4);
    Choose(16, 1);
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    // After OK the switch follows the chosen norm, from 0 to 1, whereas break puts back the value
    // at entry.
    EXPECT_EQ(Get_Norm_Edition_Switch(), 1);
    EXPECT_EQ(set.newStandards, 1);
    EXPECT_TRUE(Messages().empty()); // newStandards stays 1: no note
}

TEST_F(SheetTest, FreeConcreteValuesReachTheSet) {
    Make_Set(4, 9, 4, 4);
    Choose(4, 30); // " frei"
    // Button 18 opens the free sheet inside the material sheet. The input that follows goes to the
    // inner sheet until its OK, so the same id 1 has to be pressed twice.
    Script_Sheet_Press(18);
    Script_Sheet_Type_Float(20, 45);
    Script_Sheet_Type_Float(25, 36000);
    Script_Sheet_Press(1); // OK of the free sheet
    Script_Sheet_Press(1); // OK of the material sheet
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_EQ(set.concretes[0].classIndex, 30);
    EXPECT_DOUBLE_EQ(set.concretes[0].fck, 45);
    EXPECT_DOUBLE_EQ(set.concretes[0].ecm, 36000);
}

TEST_F(SheetTest, CreepValuesComeFromTheCalculator) {
    Make_Set(4, 9, 4, 4); // C30/37: f_cm = 30 + 8 = 38
    // e refers to the entry inside the set and is read again after the run, so it shows what OK
    // stored.
    ConcreteEntry &e = set.concretes[0];
    e.sectionArea = 1200;
    e.perimeter = 140;
    // -1 asks for the size to be derived. It is still -1 after OK, so a later change of area or
    // perimeter is not hidden by an old size.
    e.notionalSize = -1;
    e.cementClass = 2;
    e.calcCreep = e.calcShrink = 1;
    Script_Sheet_Press(52); // the box starts ticked: calculation flags are set
    // 75 accepts the calculator, and the following 1 accepts the material sheet. Without the
    // second press the computed values would not be stored.
    Script_Sheet_Press(75);
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    const double h0 = 10.0 * 2.0 * 1200.0 / 140.0; // mm
    EXPECT_EQ(Get_Creep_Standard_Code(), 4);
    EXPECT_DOUBLE_EQ(e.creepCoefficient, Compute_Creep_Coefficient(50, 2, h0, 28, 25550, 38, nullptr));
    // The set holds the strain with its minus sign, as the function returns it. The positive
    // magnitude exists in the sheet and the calculator only.
    EXPECT_DOUBLE_EQ(e.shrinkageStrain, Compute_Shrinkage_Strain(2, nullptr, 50, h0, 0, 25550, 38, 30));
    EXPECT_EQ(e.notionalSize, -1);
    EXPECT_EQ(e.calcCreep, 1);
}

TEST_F(SheetTest, DinSetStoresNoCreepAndShowsNoFreeButtons) {
    Make_Set(0, 1, 2, 2);
    // Both values start different from 0, so the zeros afterwards prove that OK cleared them under
    // DIN 1045 (7.88).
    set.concretes[0].creepCoefficient = 1.8;
    set.concretes[0].shrinkageStrain = -0.3;
    Script_Sheet_Press(1);
    ASSERT_EQ(Run_Material_Sheet(&set, 1, 1, 1, 1, ""), 1);
    EXPECT_EQ(set.concretes[0].creepCoefficient, 0.0);
    EXPECT_EQ(set.concretes[0].shrinkageStrain, 0.0);
    const SheetRecord &sheet = Host_Log().sheets.front();
    for (int id : {18, 19, 22}) {
        const SheetItem *button = Find_Sheet_Item(sheet, id, SheetItemKind::Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activity, 0) << id;
    }
    const SheetItem *creepBox = Find_Sheet_Item(sheet, 51, SheetItemKind::LogicalButton);
    ASSERT_NE(creepBox, nullptr);
    // The creep box is expected with -1 and the three buttons with 0. The label check below still
    // counts an element with -1 and leaves out one with 0.
    EXPECT_EQ(creepBox->activity, -1);
}

// ---- layout: no label runs into another label or into an element ----

struct Box {
    // Both corners belong to the box, which is why 1 is subtracted wherever a width or height is
    // added to a start.
    int x0, y0, x1, y1; // inclusive
    std::string what;
};
// Sharing a single row or column of pixels already counts as contact: boxes from 0 to 10 and from
// 10 to 20 intersect, those from 0 to 10 and from 11 to 20 do not.
bool Intersect(const Box &a, const Box &b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// A text's box from its baseline: the width the host measures, and the
// ascent and descent of the dialog font (10 + 2) or of the index font (8 + 1).
Box Text_Box(const SheetText &t) {
    // The width depends on the font, so the measurement stands between the two font calls, which
    // belong together.
    Pop_RFont(t.font);
    const PxExtent e = pxQTxX(t.text.c_str(), static_cast<int>(t.text.size()));
    Push_RFont();
    const int ascent = t.font == 0x1002 ? 8 : 10;
    // With the baseline at 100, ascent 10 and a measured height of 12, the box reaches from 90 to
    // 101. The text is kept in quotes for the failure message.
    return {t.x, t.y - ascent, t.x + e.right - 1, t.y - ascent + e.bottom - 1, "'" + t.text + "'"};
}

// An element's box as the host draws it.
Box Item_Box(const SheetRecord &sheet, const SheetItem &item) {
    const SheetItemBox b = Sheet_Item_Box(sheet, item);
    return {b.x0, b.y0, b.x1, b.y1, "element " + std::to_string(item.id)};
}

// Collects the boxes of labels and elements, then compares each label with the sheet's edges, the
// other labels and the elements. Elements are not compared with each other.
void Expect_Tidy_Labels(const SheetRecord &sheet) {
    std::vector<Box> texts, items;
    // A label of blanks draws nothing and would only report contacts that nobody can see.
    for (const SheetText &t : sheet.texts)
        if (t.text.find_first_not_of(' ') != std::string::npos) texts.push_back(Text_Box(t));
    // Elements with activity 0 are skipped, so a label may stand where one of them would be.
    for (const SheetItem &item : sheet.items)
        if (item.activity != 0) items.push_back(Item_Box(sheet, item));
    // The first 25 pixels belong to the title, so labels have to begin below them.
    const int belowTitle = sheet.y0 + 25;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box &a = texts[i];
        EXPECT_TRUE(a.x0 > sheet.x0 && a.x1 < sheet.x1 && a.y0 >= belowTitle && a.y1 < sheet.y1)
            << a.what << " leaves the sheet";
        // Starting at i + 1 tests a pair of labels once and keeps a label from being compared with
        // itself.
        for (std::size_t k = i + 1; k < texts.size(); ++k)
            EXPECT_FALSE(Intersect(a, texts[k])) << a.what << " runs into " << texts[k].what;
        for (const Box &b : items)
            EXPECT_FALSE(Intersect(a, b)) << a.what << " runs into " << b.what;
    }
}

TEST_F(SheetTest, MaterialSheetLabelsClearEachOtherAndTheElements) {
    struct Case {
        const char *name;
        int position, concreteClass, steel, law, twoSteels, lightweight;
    };
    // The cases differ in what the sheet shows: one or two steel lists, free classes, lightweight
    // concrete and the laws 0 to 3. A change to the layout has to hold for all of these
    // combinations.
    const Case cases[] = {
        {.name = "EN, two steels",
         .position = 4,
         .concreteClass = 9,
         .steel = 4,
         .law = 1,
         .twoSteels = 1,
         .lightweight = 0},
        {.name = "DIN 1045-1, one steel, E ratio",
         .position = 5,
         .concreteClass = 9,
         .steel = 4,
         .law = 2,
         .twoSteels = 0,
         .lightweight = 0},
        {.name = "DIN 1045-1, free classes, typed ratio, lightweight",
         .position = 1,
         .concreteClass = 30,
         .steel = 13,
         .law = 3,
         .twoSteels = 1,
         .lightweight = 1},
        {.name = "DIN 1045 (7.88)",
         .position = 0,
         .concreteClass = 1,
         .steel = 2,
         .law = 0,
         .twoSteels = 1,
         .lightweight = 0},
        {.name = "ONORM",
         .position = 3,
         .concreteClass = 9,
         .steel = 11,
         .law = 0,
         .twoSteels = 0,
         .lightweight = 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Make_Set(c.position, c.concreteClass, c.steel, c.steel);
        // These fields are set after Make_Set, which writes law 1 itself.
        set.analysisLaw = c.law;
        set.concretes[0].lightweight = c.lightweight;
        set.concretes[0].creepCoefficient = 2.0;
        // Emptying the log makes the first record the sheet of this case and not that of an
        // earlier one.
        Host_Log().sheets.clear();
        Script_Sheet_Press(2);
        EXPECT_EQ(Run_Material_Sheet(&set, 1, 1, 1, c.twoSteels, "Konsole"), 0);
        ASSERT_FALSE(Host_Log().sheets.empty());
        Expect_Tidy_Labels(Host_Log().sheets.front());
        // The set is released and initialised for the next Make_Set. The switch goes back to 1
        // because the case with position 5 leaves it at 0.
        Free_Material_Set(&set);
        Init_Material_Set(&set);
        Set_Norm_Edition_Switch(1);
    }
}

TEST_F(SheetTest, CreepCalculatorLabelsClearEachOtherAndTheElements) {
    // The mode decides what the calculator offers, so the layout is checked for 0, 1 and 2.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        double phi = 1, eps = 0.5, rh = 50, ac = 1200, u = 140, h0 = -1, t0 = 28, ratio = 1;
        int calcCreep = 1, calcShrink = 1, cementClass = 2;
        Host_Log().sheets.clear();
        Script_Sheet_Press(74);
        EXPECT_EQ(Run_Creep_Shrinkage_Calculator(mode, &phi, &eps, &calcCreep, &calcShrink, &cementClass, &rh,
                                                 &ac, &u, &h0, &t0, &ratio, 38, 30),
                  0);
        ASSERT_FALSE(Host_Log().sheets.empty());
        Expect_Tidy_Labels(Host_Log().sheets.front());
    }
}

TEST_F(SheetTest, FreeMaterialLabelsClearEachOtherAndTheElements) {
    struct Case {
        int normCode, isConcrete;
    };
    for (const Case c : {Case{.normCode = 1, .isConcrete = 1}, Case{.normCode = 4, .isConcrete = 1},
                         Case{.normCode = 0, .isConcrete = 1}, Case{.normCode = 4, .isConcrete = 0}}) {
        // The trace number joins both fields: 41 is code 4 with concrete and 40 is code 4 with
        // steel.
        SCOPED_TRACE(c.normCode * 10 + c.isConcrete);
        // The second value is a strength, 0.85 times 45. The zeros for modulus and fctm bring no
        // message, because the sheet is left with break.
        double fck = 45, second = 38.25, eps1 = 2, eps2 = 3.5, n = 2, e = 0, fctm = 0;
        Host_Log().sheets.clear();
        Script_Sheet_Press(2);
        EXPECT_EQ(Run_Free_Material_Sheet(c.normCode, c.isConcrete, 2200, &fck, &second, &eps1, &eps2, &n, &e,
                                          &fctm),
                  0);
        ASSERT_FALSE(Host_Log().sheets.empty());
        Expect_Tidy_Labels(Host_Log().sheets.front());
    }
}

TEST_F(SheetTest, BarAreaAndScaleLabelsClearEachOtherAndTheElements) {
    Script_Sheet_Press(1);
    EXPECT_EQ(Run_Bar_Area_Calculator(), -1.0);
    double scale = 50;
    Script_Sheet_Press(2073);
    EXPECT_EQ(Edit_Scale_Dialog(&scale), 0);
    // The log starts empty in this test and is not cleared between the two calls, so it holds one
    // record of each dialog.
    ASSERT_EQ(Host_Log().sheets.size(), 2u);
    for (const SheetRecord &sheet : Host_Log().sheets)
        Expect_Tidy_Labels(sheet);
}

} // namespace
