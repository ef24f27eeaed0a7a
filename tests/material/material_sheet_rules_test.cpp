// The material sheet's rules without the sheet: the norm list, replacements
// of classes the norm does not allow, the checks of OK and what OK stores.
#include "foundation/version.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "material/creep.h"
#include "material/material_sheet_rules.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The values 0 to 6 are norm positions and also the indexes into codes and editions below. Moving
// or inserting an entry changes which norm the named cases ask for, so the arrays must follow the
// same order.
enum Position { kDin88, kDin01, kFb102, kOnorm, kEc2, kDin08, kEc2Bridge };

TEST(MaterialSheetNorms, PositionsCodesAndFlags) {
    // The norm code alone does not identify a position: kDin01, kFb102 and kDin08 share code 1.
    // The edition sets kDin01 apart with 1, but kFb102 and kDin08 agree in both numbers, so the
    // way back has to use the flags in the set and the edition passed in.
    const int codes[] = {0, 1, 1, 3, 4, 1, 21};
    const int editions[] = {1, 1, 0, 0, 0, 0, 0};
    for (int p = 0; p < kMaterialNormPositions; ++p) {
        EXPECT_EQ(Get_Material_Norm_Code(p), codes[p]) << p;
        EXPECT_EQ(Get_Material_Norm_Edition(p), editions[p]) << p;
        // A zeroed set for each position keeps flags of the previous pass from helping the search
        // find the right one.
        MaterialSet set{};
        Set_Material_Norm_Flags(&set, p);
        // The flags lead back to the position (DIN 1045-1 by the edition at entry).
        EXPECT_EQ(Find_Material_Norm_Position(&set, editions[p] == 0 && p == kDin08 ? 0 : 1), p) << p;
    }
    // 7 is one past kEc2Bridge and -1 is one before kDin88. Both are expected to give -1, a value
    // that no entry of codes uses.
    EXPECT_EQ(Get_Material_Norm_Code(7), -1);
    EXPECT_EQ(Get_Material_Norm_Code(-1), -1);
    struct Case {
        int position, classIndex, allowed;
    };
    // The answer depends on norm and class together: class 9 passes under kEc2 but not under
    // kOnorm, kEc2Bridge or kFb102. Under kEc2 the limit lies between 17 and 18, while under
    // kDin01 even the free class 30 is allowed.
    const Case lightweight[] = {{kEc2, 9, 1},   {kEc2, 17, 1},  {kEc2, 18, 0},      {kDin01, 30, 1},
                                {kDin08, 5, 1}, {kOnorm, 9, 0}, {kEc2Bridge, 9, 0}, {kFb102, 9, 0}};
    for (const auto &c : lightweight)
        EXPECT_EQ(Is_Lightweight_Allowed(c.position, c.classIndex), c.allowed)
            << c.position << " " << c.classIndex;
    // The second argument turns index 9 into the lightweight name. The leading blank belongs to
    // the expected texts, also to " frei" at concrete index 30 and steel index 13.
    EXPECT_STREQ(Get_Material_Sheet_Concrete_Name(9, 1), " LC30/33");
    EXPECT_STREQ(Get_Material_Sheet_Concrete_Name(30, 0), " frei");
    EXPECT_STREQ(Get_Material_Sheet_Steel_Name(13), " frei");
    // Under kEc2 and kOnorm the norm decides and the typed 0.85 is dropped, giving 0 and 1. Under
    // kDin08 the typed value counts within limits: 1.2 is cut to 1.0, 0.0005 becomes 0, and 0.85
    // passes unchanged.
    EXPECT_DOUBLE_EQ(Get_Material_Sheet_Alpha_Cc(kEc2, 0.85), 0.0);
    EXPECT_DOUBLE_EQ(Get_Material_Sheet_Alpha_Cc(kOnorm, 0.85), 1.0);
    EXPECT_DOUBLE_EQ(Get_Material_Sheet_Alpha_Cc(kDin08, 1.2), 1.0);
    EXPECT_DOUBLE_EQ(Get_Material_Sheet_Alpha_Cc(kDin08, 0.0005), 0.0);
    EXPECT_DOUBLE_EQ(Get_Material_Sheet_Alpha_Cc(kDin08, 0.85), 0.85);
}

TEST(MaterialSheetReplacements, ClassesTheNormDoesNotAllow) {
    // replaced is the expected return value and after the index left behind the pointer. An empty
    // message goes with the cases in which nothing is replaced.
    struct Case {
        const char *what;
        int position, normChoice, classIndex;
        int replaced, after;
        std::string message;
    };
    // Index 9 becomes 2 and index 8 becomes 1 under kDin88, each with the proposal named in the
    // text. An old grade under kEc2 moves from 1 to 5 with a text that names no proposal. The same
    // grade stays at 1 when normChoice is 2, so that argument can switch the replacement off.
    const Case cases[] = {
        {"C30/37 under DIN 1045 (7.88)", kDin88, 1, 9, 1, 2,
         "Nur Betongüten nach DIN 1045 (7.88) zulässig!\nVorschlag:  B35"_cp},
        {"C25/30 under DIN 1045 (7.88)", kDin88, 1, 8, 1, 1,
         "Nur Betongüten nach DIN 1045 (7.88) zulässig!\nVorschlag:  B25"_cp},
        {"Austrian class under EN", kEc2, 1, 23, 1, 8,
         "Betongüten nach ÖN B 4700 nicht zulässig!\nVorschlag:  C25/30"_cp},
        {"old grade under ONORM", kOnorm, 1, 1, 1, 6,
         "Betongüten nach DIN 1045 (7.88) nicht zulässig!\nVorschlag:  C16/20"_cp},
        {"old grade under EN", kEc2, 1, 1, 1, 5, "Betongüte nicht zulässig !"_cp},
        {"old grade with every norm offered", kEc2, 2, 1, 0, 1, ""},
        {"Austrian class under ONORM", kOnorm, 1, 23, 0, 23, ""},
        {"C30/37 under EN", kEc2, 1, 9, 0, 9, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The function writes through the pointer, so it gets a copy of the table's index. The
        // buffer starts empty in each pass; otherwise the text of an earlier case could stand in
        // for a missing one or spoil a case that expects none.
        int classIndex = c.classIndex;
        char message[200] = "";
        EXPECT_EQ(
            Replace_Concrete_For_Norm(c.position, c.normChoice, 0, &classIndex, message, sizeof message),
            c.replaced);
        EXPECT_EQ(classIndex, c.after);
        EXPECT_EQ(std::string(message), c.message);
    }
    struct SteelCase {
        int position, steel, replaced, after;
        std::string message;
    };
    // Steel 12 is kept under kOnorm but becomes 4 under kEc2, while steel 6 becomes 11 under
    // kOnorm, so the same refusal text can carry different proposals. The blanks after B500B are
    // part of the expected text.
    const SteelCase steels[] = {
        {kDin88, 4, 1, 2, "Nur Betonstahlsorten nach DIN 1045 (7.88) zulässig!\nVorschlag:  BSt 500"_cp},
        {kEc2, 12, 1, 4, "Betonstahlgüte nach ÖN B 4700 nicht zulässig!\nVorschlag:  B500B    "_cp},
        {kOnorm, 12, 0, 12, ""},
        {kOnorm, 6, 1, 11, "Betonstahlgüte nach ÖN B 4700 nicht zulässig!\nVorschlag:  Ö-BSt 550"_cp},
        {kDin88, 2, 0, 2, ""},
    };
    for (const auto &c : steels) {
        SCOPED_TRACE(c.steel);
        int steel = c.steel;
        char message[200] = "";
        EXPECT_EQ(Replace_Steel_For_Norm(c.position, &steel, message, sizeof message), c.replaced);
        EXPECT_EQ(steel, c.after);
        EXPECT_EQ(std::string(message), c.message);
    }
}

// Steel class 5 forces situation 2 with a gammaS of 1.3. The test first covers the rule applied
// when the steel is chosen, then the check applied when the situation is changed afterwards.
TEST(MaterialSheetReplacements, GlassFibreNeedsItsOwnFactor) {
    int situation = 0;
    double gammaS = 1.15;
    char message[200] = "";
    // Class 5 arrives with situation 0 and gammaS 1.15. Both are changed through their pointers,
    // to 2 and 1.3, and the return value 1 reports the change.
    EXPECT_EQ(Apply_Glass_Fibre_Steel_Rule(5, &situation, &gammaS, message, sizeof message), 1);
    EXPECT_EQ(situation, 2);
    EXPECT_DOUBLE_EQ(gammaS, 1.3);
    EXPECT_EQ(std::string(message),
              std::string("GFK-Bewehrung (Schöck ComBAR) erfordert einen normenunabhängigen "_cp
                          "Material-Sicherheitsbeiwert !"_cp));
    // This call works on what the first one left: the situation is already 2, so class 5 needs no
    // further change and the result is 0. The next call, with class 4, starts from situation 2 as
    // well.
    EXPECT_EQ(Apply_Glass_Fibre_Steel_Rule(5, &situation, &gammaS, message, sizeof message), 0);
    EXPECT_EQ(Apply_Glass_Fibre_Steel_Rule(4, &situation, &gammaS, message, sizeof message), 0);

    // Here class 5 is the lower steel and the third argument 1 says that two steels are shown.
    // Situation 1 is therefore pushed back to 2, although the upper steel 4 would not require it.
    situation = 1;
    EXPECT_EQ(Check_Situation_For_Glass_Fibre(4, 5, 1, &situation, message, sizeof message), 1);
    EXPECT_EQ(situation, 2);
    // The fragment ends before the umlaut, so the plain literal matches without conversion to code
    // page 850. It also tells this text from the one above, which speaks of "normenunabhängigen".
    EXPECT_NE(std::string(message).find("DIN-unabh"), std::string::npos);
    situation = 1; // the lower list is not shown with one steel
    EXPECT_EQ(Check_Situation_For_Glass_Fibre(4, 5, 0, &situation, message, sizeof message), 0);
    EXPECT_EQ(situation, 1);
}

// The message callback for the checks of OK. The context must point to a std::vector<std::string>,
// since the cast cannot verify it. push_back builds its own string, so the text need not outlive
// the call.
void Collect(const char *message, void *context) {
    static_cast<std::vector<std::string> *>(context)->push_back(message);
}

TEST(MaterialSheetOk, ChecksInOrder) {
    // refused and messages are separate results: a choice can raise notes and still be accepted.
    // Comparing the whole vector fixes the number of messages and their order, not just their
    // presence.
    struct Case {
        const char *what;
        MaterialSheetChoice choice;
        int refused;
        std::vector<std::string> messages;
    };
    // The base choice passes without a message, so whatever a later case reports comes from the
    // fields that case changes. Its norm is kEc2Bridge; cases about another norm have to set
    // position themselves.
    const MaterialSheetChoice ec2{.position = kEc2Bridge,
                                  .lightweight = 0,
                                  .concreteClass = 9,
                                  .upperSteel = 4,
                                  .lowerSteel = 4,
                                  .twoSteels = 1,
                                  .materialsEditable = 1,
                                  .steelEditable = 1,
                                  .setNewStandards = 1};
    // Copies the base, lets the lambda change the copy and returns it. ec2 itself stays as it was,
    // so the cases do not depend on each other's order.
    auto with = [&](auto change) {
        MaterialSheetChoice c = ec2;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"EN 1992-2 as it is", ec2, 0, {}},
        {"lightweight under EN 1992-2",
         with([](auto &c) { c.lightweight = 1; }),
         1,
         {"Achtung: Leichtbeton nach EC2-2 wird nicht unterstützt !\n"_cp}},
        {"high strength and B500A below under EN 1992-2",
         with([](auto &c) {
             // Two departures give two notes, the concrete first and the steel second, and OK
             // still goes through with 0.
             c.concreteClass = 15;
             c.lowerSteel = 3;
         }),
         0,
         {"Hinweis: Hochfester Beton nach EC2-2 ist nicht erlaubt !\nWird hier aber zugelassen.",
          "Hinweis: Normalduktiler Stahl nach EC2-2 ist nicht erlaubt !\nWird hier aber zugelassen."}},
        {"B500A in the hidden lower list",
         with([](auto &c) {
             // The same lower steel 3 that gave a note above is silent here, because with
             // twoSteels at 0 the lower list does not count.
             c.twoSteels = 0;
             c.lowerSteel = 3;
         }),
         0,
         {}},
        {"high strength under ONORM",
         with([](auto &c) {
             // High strength is refused under kOnorm, whereas class 15 under kEc2Bridge gave a
             // note and was accepted.
             c.position = kOnorm;
             c.concreteClass = 14;
         }),
         1,
         {"Hinweis: Hochfester Beton kann nach ÖN B 4700 nicht bemessen werden !\n"_cp}},
        {"lattice girders under ONORM",
         with([](auto &c) {
             c.position = kOnorm;
             c.upperSteel = 6;
         }),
         1,
         {"Achtung: Betonstahlgüte ist nicht erlaubt !"_cp}},
        {"lightweight under DIN-Fb 102",
         with([](auto &c) {
             c.position = kFb102;
             c.lightweight = 1;
         }),
         1,
         {"Achtung: Leichtbeton nach DIN Fachbericht 102 ist nicht erlaubt !\n"}},
        {"glass fibre with high strength under EN 1992-1-1",
         with([](auto &c) {
             // The steel in the upper list is enough for the refusal, although the lower one is
             // still 4 from the base.
             c.position = kEc2;
             c.concreteClass = 16;
             c.upperSteel = 5;
         }),
         1,
         {"Achtung: Hochfester Beton mit GFK-Bewehrung (Schöck ComBAR) ist nicht erlaubt !"_cp}},
        {"glass fibre in lightweight concrete",
         with([](auto &c) {
             // Here the glass fibre is in the lower list. It counts because twoSteels is 1 in the
             // base choice.
             c.position = kEc2;
             c.lightweight = 1;
             c.lowerSteel = 5;
         }),
         1,
         {"Achtung: Leichtbeton mit GFK-Bewehrung (Schöck ComBAR) ist nicht erlaubt !"_cp}},
        {"steel not editable",
         with([](auto &c) {
             // The same lightweight and glass fibre combination as in the case before. With
             // steelEditable at 0 it is neither refused nor reported.
             c.position = kEc2;
             c.lightweight = 1;
             c.lowerSteel = 5;
             c.steelEditable = 0;
         }),
         0,
         {}},
        {"from DIN 1045 (7.88) to a newer norm",
         with([](auto &c) {
             // setNewStandards 0 describes a set that came from DIN 1045 (7.88). Choosing kEc2 for
             // it brings a warning about the loads, but the change is accepted.
             c.position = kEc2;
             c.setNewStandards = 0;
         }),
         0,
         {"! ACHTUNG !\nÄnderung der Vorschriften:\nDas Nachweisniveau unterscheidet sich ggf.\nÜberprüfen Sie "_cp
          "bitte unbedingt die Lasteingabe!\n"_cp}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> messages;
        EXPECT_EQ(Check_Material_Sheet_Choice(&c.choice, Collect, &messages), c.refused);
        EXPECT_EQ(messages, c.messages);
    }
}

// Holds one allocated set and one complete group of sheet values that form a valid OK under kEc2.
// A test changes a few fields, stores and reads the set back. The annex, the design overrides and
// the edition switch lie outside both objects, so the fixture has to put them back itself.
class MaterialSheetStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Active_Annex();
        Reset_Material_Design_Overrides();
        Set_Norm_Edition_Switch(1);
        Init_Material_Set(&set);
        // One concrete and two steels: the tests read concretes[0] and steels[1] directly. A
        // failed assertion in SetUp keeps the test body from running on entries that do not exist.
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        // The upper steel is 4 and the lower is 3, so a mix-up of the two entries on storing would
        // show.
        values.choice = {.position = kEc2,
                         .lightweight = 0,
                         .concreteClass = 9,
                         .upperSteel = 4,
                         .lowerSteel = 3,
                         .twoSteels = 1,
                         .materialsEditable = 1,
                         .steelEditable = 1,
                         .setNewStandards = 1};
        values.normEditionAtEntry = 1;
        values.situation = 2;
        values.gammaC = 1.5;
        values.gammaS = 1.15;
        // This density belongs to lightweight concrete. With lightweight at 0 the store is
        // expected to write 2200 instead; 1800 reaches the set once a test sets the lightweight
        // flag.
        values.density = 1800;
        values.alphaCc = 0.85;
        values.law = 1;
        // The two moduli give the stored ratio under law 1: 200000 / 32000 = 6.25. Under law 3 the
        // typed ratio takes their place.
        values.heldSteelModulus = 200000;
        values.heldConcreteModulus = 32000;
        values.creepBox = 1;
        values.calcCreep = 1;
        values.cementClass = 2;
        values.relativeHumidity = 60;
        values.creepCoefficient = 2.0;
        // The sheet holds shrinkage as a positive magnitude and the set as a negative strain, so
        // 0.4 is stored as -0.4.
        values.shrinkageMagnitude = 0.4;
        values.exposureBox = 1;
        // The list index counts from 0 and the stored class from 1, with 0 left for no exposure:
        // index 2 becomes class 3.
        values.exposureIndex = 2;
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Active_Annex();
        // Storing can move the switch, as PositionRules does when it ends with 0, so it is set
        // back for the tests that follow.
        Set_Norm_Edition_Switch(1);
    }
    MaterialSet set{};
    MaterialSheetValues values{};
};

TEST_F(MaterialSheetStoreTest, EnBuildingsWithCreep) {
    ASSERT_EQ(Store_Material_Sheet_Values(&set, &values), 0);
    EXPECT_EQ(set.newStandards, 1);
    EXPECT_EQ(set.en1992Part1, 1);
    EXPECT_EQ(set.factorKind, 2);
    EXPECT_EQ(set.exposureClass, 3);
    const ConcreteEntry &c = set.concretes[0];
    EXPECT_EQ(c.classIndex, 9);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.density, 2200);       // normal-weight concrete
    EXPECT_DOUBLE_EQ(c.secondStrength, 0.0); // alpha_cc comes from the annex
    EXPECT_DOUBLE_EQ(c.creepCoefficient, 2.0);
    EXPECT_DOUBLE_EQ(c.shrinkageStrain, -0.4);
    EXPECT_EQ(c.calcCreep, 1);
    EXPECT_EQ(c.cementClass, 2);
    EXPECT_EQ(set.steels[1].classIndex, 4); // list 5: the upper steel
    EXPECT_EQ(set.steels[0].classIndex, 3); // list 20: the lower steel
    EXPECT_EQ(set.analysisLaw, 1);
    EXPECT_DOUBLE_EQ(set.modularRatio, 200000.0 / 32000.0);
    EXPECT_EQ(Get_Norm_Edition_Switch(), 1); // left as at entry
}

TEST_F(MaterialSheetStoreTest, PositionRules) {
    // DIN 1045 (7.88): no creep, no exposure, law 0.
    values.choice.position = kDin88;
    // Concrete 1 and steel 2 are classes that kDin88 allows. creepBox, exposureBox and law keep
    // their values from SetUp, so the zeros expected below come from the norm and not from empty
    // input.
    values.choice.concreteClass = 1;
    values.choice.upperSteel = values.choice.lowerSteel = 2;
    Store_Material_Sheet_Values(&set, &values);
    EXPECT_EQ(set.newStandards, 0);
    EXPECT_DOUBLE_EQ(set.concretes[0].creepCoefficient, 0.0);
    EXPECT_EQ(set.exposureClass, 0);
    EXPECT_EQ(set.analysisLaw, 0);

    // ONORM: law 1 is stored as 2, no creep.
    values.choice.position = kOnorm;
    values.choice.concreteClass = 23;
    values.choice.upperSteel = values.choice.lowerSteel = 11;
    Store_Material_Sheet_Values(&set, &values);
    EXPECT_EQ(set.analysisLaw, 2);
    EXPECT_DOUBLE_EQ(set.concretes[0].creepCoefficient, 0.0);

    // DIN 1045-1 (8.08) with lightweight concrete and one steel; the edition switch becomes 0.
    values.choice.position = kDin08;
    values.choice.concreteClass = 9;
    values.choice.lightweight = 1;
    // lowerSteel is still 11 from the block before. With one steel it must not reach the set:
    // steels[0] is expected to be 4, the upper class.
    values.choice.twoSteels = 0;
    values.choice.upperSteel = 4;
    // Law 3 takes the typed ratio as it is, so 8 is stored and not 6.25 from the two moduli.
    values.law = 3;
    values.modularRatio = 8;
    values.lawAtEntry = 0;
    Store_Material_Sheet_Values(&set, &values);
    EXPECT_EQ(Get_Norm_Edition_Switch(), 0);
    EXPECT_EQ(set.concretes[0].lightweight, 1);
    EXPECT_DOUBLE_EQ(set.concretes[0].density, 1800);
    EXPECT_DOUBLE_EQ(set.concretes[0].secondStrength, 0.85);
    EXPECT_EQ(set.steels[0].classIndex, 4); // one steel: both entries from list 5
    EXPECT_DOUBLE_EQ(set.modularRatio, 8);
    // A negative law at entry is kept.
    values.lawAtEntry = -1;
    Store_Material_Sheet_Values(&set, &values);
    EXPECT_EQ(set.analysisLaw, -1);
}

TEST_F(MaterialSheetStoreTest, FreeConcreteAndSteel) {
    values.choice.position = kDin08;
    // Index 30 is the free concrete: its strength, strains and modulus come from the free fields
    // below and not from a class.
    values.choice.concreteClass = 30;
    values.freeFck = 33;
    // Strains are typed as positive numbers and stored as compression with a minus sign, so 2.0
    // becomes -2.0 and 3.5 becomes -3.5.
    values.freeEpsC2 = 2.0;
    values.freeEpsCu2 = 3.5;
    values.freeExponent = 2;
    values.freeModulus = 31000;
    values.freeFctm = 3.0;
    // 13 is the free steel. It is set in the lower list, so its values arrive in steels[0], while
    // the upper steel keeps class 4.
    values.choice.lowerSteel = 13;
    // The first two numbers are read back as fykDesign and ftk, and the last one as es. Their
    // order in the array is therefore part of what is tested.
    const double freeSteel[4] = {520, 560, 30, 205000};
    for (int i = 0; i < 4; ++i)
        values.freeLowerSteel[i] = freeSteel[i];
    ASSERT_EQ(Store_Material_Sheet_Values(&set, &values), 0);
    const ConcreteEntry &c = set.concretes[0];
    EXPECT_DOUBLE_EQ(c.fck, 33);
    EXPECT_DOUBLE_EQ(c.epsC2, -2.0);
    EXPECT_DOUBLE_EQ(c.epsCu2, -3.5);
    EXPECT_DOUBLE_EQ(c.ecm, 31000);
    EXPECT_NEAR(c.alphaCc, 0.85, 1e-15);
    const SteelEntry &s = set.steels[0];
    EXPECT_EQ(s.classIndex, 13);
    EXPECT_DOUBLE_EQ(s.fykDesign, 520);
    EXPECT_DOUBLE_EQ(s.ftk, 560);
    EXPECT_DOUBLE_EQ(s.es, 205000);
    // The design strength uses gammaS from SetUp: 520 / 1.15 is about 452.17.
    EXPECT_NEAR(s.fyd, 520 / 1.15, 1e-9);
}

} // namespace

namespace {

// The compute options outlast a sheet, and ConcreteStartPassAndOk leaves one of them set.
// Resetting before and after keeps the tests independent of their order.
class FreeMaterialTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Material_Sheet_Options(); }
    void TearDown() override { Reset_Material_Sheet_Options(); }
    std::vector<std::string> messages;
};

TEST_F(FreeMaterialTest, TitlesAndPictures) {
    // For concrete the density decides the title, 1800 against 2200. With the first argument 0 the
    // title is that of reinforcement.
    EXPECT_STREQ(Get_Free_Material_Sheet_Title(1, 1800), "FREI DEFINIERT (LEICHTBETON)");
    EXPECT_STREQ(Get_Free_Material_Sheet_Title(1, 2200), "FREI DEFINIERT (NORMALBETON)");
    EXPECT_STREQ(Get_Free_Material_Sheet_Title(0, 2200), "FREI DEFINIERT (BEWEHRUNG)");
    EXPECT_STREQ(Get_Free_Material_Picture_Name(0, 1), "btn_mat1.bmp");
    EXPECT_STREQ(Get_Free_Material_Picture_Name(4, 1), "btn_mat3.bmp");
    EXPECT_STREQ(Get_Free_Material_Picture_Name(0, 0), "btn_mat2.bmp");
    EXPECT_STREQ(Get_Free_Material_Picture_Name(21, 0), "btn_mat4.bmp");
    const char *data = KVOGetEnv("DATA");
    // The text is copied before the variable is changed, because the pointer from the environment
    // may not survive that. A null pointer is kept as empty text.
    const std::string kept = data ? data : "";
    KVOSetEnv("DATA", "C:\\KVO\\DATA", 1);
    EXPECT_EQ(Get_Free_Material_Picture_Path(1, 1), "C:\\KVO\\DATA\\btn_mat3.bmp");
    KVOSetEnv("DATA", "", 1);
    EXPECT_EQ(Get_Free_Material_Picture_Path(1, 1), ""); // never the current directory
    KVOSetEnv("DATA", kept.c_str(), 1);
}

TEST_F(FreeMaterialTest, ConcreteStartPassAndOk) {
    // DIN 1045-1: f_ck 30 with the law strength 25.5 shows alpha_cc 0.85; an
    // exponent above 1000 is the stress block.
    FreeMaterialValues v = Start_Free_Material_Values(1, 1, 30, 25.5, 2.0, 3.5, 10000, 0, 0);
    // The second value is shown as a ratio: 25.5 / 30 = 0.85. Acceptance turns it back into a
    // strength further down.
    EXPECT_DOUBLE_EQ(v.second, 0.85);
    EXPECT_EQ(v.stressBlock, 1);
    // 10000 only marks the stress block. The field shows the norm's own exponent instead, and the
    // flag remembers the mark until OK.
    EXPECT_DOUBLE_EQ(v.exponent, Get_Concrete_Exponent(1, 30, 30));
    EXPECT_EQ(Update_Free_Concrete_Values(1, 2200, &v), 0);
    EXPECT_DOUBLE_EQ(v.modulus, 0.0); // not asked to compute
    // Modulus and fctm are both still 0, so OK computes them and reports the modulus first.
    ASSERT_EQ(Accept_Free_Material_Values(1, 1, 2200, &v, Collect, &messages), 1);
    EXPECT_EQ(messages, (std::vector<std::string>{"E-Modul wird berechnet !", "fctm wird berechnet !"}));
    EXPECT_DOUBLE_EQ(v.modulus, Get_Concrete_Ecm(1, 30, 30, 2200, nullptr));
    EXPECT_DOUBLE_EQ(v.fctm, Get_Concrete_Fctm(1, 30, 30, 2200, 0));
    // Acceptance undoes what the start did: the ratio 0.85 becomes the strength 25.5 again, and
    // the stress block flag becomes the exponent 10000.
    EXPECT_DOUBLE_EQ(v.second, 0.85 * 30);
    EXPECT_DOUBLE_EQ(v.exponent, 10000);

    // The compute options go over to the next sheet.
    FreeMaterialValues w = Start_Free_Material_Values(1, 1, 70, 59.5, 2.0, 3.5, 0.5, 0, 0);
    // With the option set, the modulus is already filled during the update pass, unlike for v
    // above. The same pass raises the exponent from 0.5 to 1.0.
    w.computeModulus = 1;
    EXPECT_EQ(Update_Free_Concrete_Values(1, 2200, &w), 1); // f_ck above 60.1
    EXPECT_DOUBLE_EQ(w.exponent, 1.0);
    EXPECT_DOUBLE_EQ(w.modulus, Get_Concrete_Ecm(1, 30, 70, 2200, nullptr));
    // The vector still holds the two messages from v. With the modulus computed and fctm typed,
    // nothing is missing at this OK, so it has to stay empty.
    messages.clear();
    w.fctm = 4.0;
    ASSERT_EQ(Accept_Free_Material_Values(1, 1, 2200, &w, Collect, &messages), 1);
    EXPECT_TRUE(messages.empty());
    // A new sheet without a modulus starts with the option on, because accepting w has kept it.
    EXPECT_EQ(Start_Free_Material_Values(1, 1, 30, 25.5, 2, 3.5, 2, 0, 0).computeModulus, 1);
}

TEST_F(FreeMaterialTest, Refusals) {
    struct Case {
        const char *what;
        int normCode;
        FreeMaterialValues v;
        std::string message;
    };
    // The meaning of the second number follows the norm code: under code 0 it is a strength, and
    // 20 is refused against 25, while under code 1 it is the factor 0.85. Modulus and fctm are
    // filled in, so no compute message can mix with the refusal.
    const Case cases[] = {
        {"beta_WN below beta_R",
         0,
         {20, 25, 2.0, 3.5, 2, 30000, 2.5, 0, 0, 0},
         "Betondruckfestigkeit < seinem Rechenwert !"},
        {"no strength", 1, {0, 0.85, 2.0, 3.5, 2, 30000, 2.5, 0, 0, 0}, "Betondruckfestigkeit = 0 !"},
        {"strains the wrong way round",
         1,
         {30, 0.85, 3.5, 2.0, 2, 30000, 2.5, 0, 0, 0},
         "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"},
        {"negative exponent", 1, {30, 0.85, 2.0, 3.5, -1, 30000, 2.5, 0, 0, 0}, "Daten überprüfen !"_cp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Acceptance works on a copy, so the table still has the original second value to compare
        // with. A successful OK under code 1 would have turned 0.85 into a strength.
        FreeMaterialValues v = c.v;
        messages.clear();
        EXPECT_EQ(Accept_Free_Material_Values(c.normCode, 1, 2200, &v, Collect, &messages), 0);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_DOUBLE_EQ(v.second, c.v.second); // nothing written back
    }
    // A reinforcement: eps_su in both strains.
    FreeMaterialValues s{500, 550, 0, 25, 200000, 0, 0, 0, 0, 0};
    // For steel the fifth number is the modulus, 200000, and not an exponent. The strain 25 stands
    // in the fourth place and is copied over the 0 in the third.
    EXPECT_EQ(Accept_Free_Material_Values(4, 0, 2200, &s, Collect, &messages), 1);
    EXPECT_DOUBLE_EQ(s.eps1, 25);
}

} // namespace

namespace {

TEST(MaterialSheetLists, EntriesAndDimming) {
    // 40 places are more than the longest list asked for here, 31 concretes. The call with
    // capacity 4 is the one that is cut.
    int classes[40];
    // With every norm offered: seven steels, the two Austrian ones and " frei".
    ASSERT_EQ(Build_Material_Sheet_Steel_List(1, kEc2, classes, 40), 10);
    // The classes jump from 6 to 11, so a list position is not a class index: position 8 holds
    // class 12. Code that takes a position from this list has to go through the array.
    EXPECT_EQ(std::vector<int>(classes, classes + 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 11, 12, 13}));
    // With the first argument 2 the list is complete and position and class agree, as the checks
    // at 7 and 13 show.
    EXPECT_EQ(Build_Material_Sheet_Steel_List(2, kEc2, classes, 40), 14);
    EXPECT_EQ(classes[7], 7);
    EXPECT_EQ(classes[13], 13);
    EXPECT_EQ(Build_Material_Sheet_Steel_List(1, kDin88, classes, 40), 9); // no " frei"
    // The first argument 0 narrows the list for kDin88 from nine steels to three. For concrete it
    // goes from 30 entries to 5 in the same way.
    EXPECT_EQ(Build_Material_Sheet_Steel_List(0, kDin88, classes, 40), 3);
    EXPECT_EQ(Build_Material_Sheet_Concrete_List(1, kEc2, classes, 40), 31);
    EXPECT_EQ(classes[30], 30);
    EXPECT_EQ(Build_Material_Sheet_Concrete_List(1, kDin88, classes, 40), 30);
    EXPECT_EQ(Build_Material_Sheet_Concrete_List(0, kDin88, classes, 40), 5);
    EXPECT_EQ(Build_Material_Sheet_Concrete_List(1, kEc2, classes, 4), 4); // cut to the capacity

    struct Case {
        int position, isSteel, classIndex, dimmed;
    };
    // Being listed and being allowed are separate: steel 12 can stand in the list under kDin01 but
    // is dimmed there, and it is not dimmed under kOnorm.
    const Case cases[] = {{kEc2, 1, 2, 1},    {kDin88, 1, 4, 1}, {kDin88, 0, 1, 0},  {kEc2, 0, 23, 1},
                          {kOnorm, 0, 23, 0}, {kEc2, 0, 9, 0},   {kOnorm, 1, 12, 0}, {kDin01, 1, 12, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(Is_Material_Sheet_Entry_Dimmed(c.position, c.isSteel, c.classIndex), c.dimmed)
            << c.position << " " << c.isSteel << " " << c.classIndex;
}

TEST(MaterialSheetFactors, BySituation) {
    AnnexRecordEC2 annex{};
    // The annex gets the defaults for code 4, the code of kEc2, before it serves both the function
    // under test and the comparison call.
    Set_EC2_Annex_Defaults_By_Norm(4, &annex);
    double gc = 0, gs = 0;
    // 1.7 and 1.2 are the typed factors. kDin88 in situation 0 ignores them and gives 1.0 for
    // both; situation 2 in the next call returns them unchanged.
    Get_Material_Sheet_Factors(kDin88, 0, 1, 0, 1.7, 1.2, &annex, &gc, &gs);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    Get_Material_Sheet_Factors(kEc2, 2, 9, 0, 1.7, 1.2, &annex, &gc, &gs);
    EXPECT_DOUBLE_EQ(gc, 1.7);
    EXPECT_DOUBLE_EQ(gs, 1.2);
    // Situation 0: the factors of the norm for the class's strength (12 for an old grade).
    double ec = 0, es = 0;
    // The third number is the strength that the comparison uses: 80 for class 17, 12 for old grade
    // 1 and 30 for class 9. For the free class 30 it is 45, the free strength passed to the
    // function.
    for (const auto &[position, classIndex, fck] : {std::tuple{kDin01, 17, 80.0}, std::tuple{kDin01, 1, 12.0},
                                                    std::tuple{kEc2, 30, 45.0}, std::tuple{kEc2, 9, 30.0}}) {
        // The typed factors 9 and 9 are far from the norm's values, so using them by mistake in
        // situation 0 would show at once.
        Get_Material_Sheet_Factors(position, 0, classIndex, 45.0, 9, 9, &annex, &gc, &gs);
        Get_Partial_Factors_By_Kind(Get_Material_Norm_Code(position), fck, 0, &ec, &es, &annex);
        EXPECT_DOUBLE_EQ(gc, ec) << classIndex;
        EXPECT_DOUBLE_EQ(gs, es) << classIndex;
    }
}

TEST_F(MaterialSheetStoreTest, CreepRenewedFromTheCalculator) {
    values.sectionArea = 1200;
    values.perimeter = 140;
    // A size of 0 asks for the value to be derived from area and perimeter. Here it is written
    // back in cm, about 17.14, while the creep functions receive ten times that in mm.
    values.notionalSize = 0;
    values.loadingAge = 28;
    values.creepRatio = 0.8;
    values.calcShrink = 1;
    Renew_Material_Sheet_Creep(&values, 38, 30);
    // h0 = 2 A_c / u = 2400 / 140 cm, passed in mm.
    EXPECT_DOUBLE_EQ(values.notionalSize, 2400.0 / 140.0);
    EXPECT_EQ(Get_Creep_Standard_Code(), 4);
    // The coefficient is scaled by creepRatio 0.8. The shrinkage below is not scaled but changes
    // its sign, as the sheet holds a magnitude.
    EXPECT_DOUBLE_EQ(values.creepCoefficient,
                     Compute_Creep_Coefficient(60, 2, 24000.0 / 140.0, 28, 25550, 38, nullptr) * 0.8);
    EXPECT_DOUBLE_EQ(values.shrinkageMagnitude,
                     -Get_Shrinkage_Strain(60, 2, 24000.0 / 140.0, 0, 25550, 38, 30, nullptr));
    EXPECT_GT(values.shrinkageMagnitude, 0.0);
    // Typed values stay.
    values.calcCreep = values.calcShrink = 0;
    // With both compute flags off, the renewal has to leave this typed number alone, although
    // area, perimeter and age are still filled in.
    values.creepCoefficient = 1.1;
    Renew_Material_Sheet_Creep(&values, 38, 30);
    EXPECT_DOUBLE_EQ(values.creepCoefficient, 1.1);
    // The renewal has set the creep standard to 4, and the TearDown of this fixture does not touch
    // it.
    Reset_Creep_Standard_Code();
}

} // namespace
