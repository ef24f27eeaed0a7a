// The design and fatigue load lists: allocation, the load block with its
// one-token names, and the print of the design forces.
#include <gtest/gtest.h>

#include <cstring>

#include "host/base/cp850.h"
#include "konsole_fixture.h"

namespace {

using kvo::konsoletest::PositionTest;
using kvo::nadtest::Stream_Of;
using kvo::nadtest::Text_Written_By;

TEST_F(PositionTest, ListsAreReallocatedWithNamedRows) {
    Alloc_Load_List(&model, 0, kDesignLoadList);
    EXPECT_EQ(model.designLoadCount, 1);
    EXPECT_STREQ(model.designLoads[0].name, " ");
    Alloc_Load_List(&model, 0, kFatigueLoadList);
    EXPECT_EQ(model.fatigueLoadCount, 0);
    EXPECT_EQ(model.fatigueLoads, nullptr);
    Alloc_Load_List(&model, 3, kFatigueLoadList);
    EXPECT_EQ(model.fatigueLoadCount, 3);
    EXPECT_STREQ(model.fatigueLoads[2].name, " ");
    EXPECT_EQ(Has_Loaded_Case(&model, kFatigueLoadList), 1);
    EXPECT_EQ(Has_Loaded_Case(&model, kDesignLoadList), 0);
    model.designLoads[0].horizontalForce = 2.0;
    EXPECT_EQ(Has_Loaded_Case(&model, kDesignLoadList), 1);
    LoadEntry copy{};
    Copy_Load_Entry(&model.designLoads[0], &copy);
    EXPECT_EQ(copy.horizontalForce, 2.0);
}

TEST_F(PositionTest, NamesAreWrittenAsOneTokenOfFortyCharacters) {
    Clear_Position_Model(&model);
    Alloc_Load_List(&model, 3, kDesignLoadList);
    std::snprintf(model.designLoads[0].name, kLoadNameSize, "G plus Q");
    std::snprintf(model.designLoads[1].name, kLoadNameSize, "Wind\tlinks");
    std::snprintf(model.designLoads[2].name, kLoadNameSize, "\x16Lk B");
    model.designLoads[0].verticalForce = 150000;
    model.designLoads[0].horizontalForce = 30000;
    const std::string text =
        Text_Written_By([&](std::FILE *f) { EXPECT_EQ(Write_Load_Lists(f, &model), 0); });
    const std::string token = "G~plus~Q" + std::string(32, '~');
    EXPECT_NE(text.find(" " + token + "\n 30000.000000 150000.000000\n"), std::string::npos) << text;
    // A tab would end the token early: it is written as '~' too.
    EXPECT_NE(text.find(" Wind~links~"), std::string::npos);
    // A leading control character reads back as a blank at the end of the
    // name, which goes: the token is written without it, so that the next
    // save writes the same.
    EXPECT_NE(text.find(" Lk~B" + std::string(36, '~') + "\n"), std::string::npos) << text;
    EXPECT_STREQ(model.designLoads[0].name, "G plus Q");
    EXPECT_STREQ(model.designLoads[2].name, "Lk B");
    EXPECT_EQ(Text_Written_By([&](std::FILE *f) { EXPECT_EQ(Write_Load_Lists(f, &model), 0); }), text);
    PositionModel back{};
    Clear_Position_Model(&back);
    std::FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_Load_Lists(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.designLoadCount, 3);
    EXPECT_STREQ(back.designLoads[0].name, "G plus Q");
    EXPECT_STREQ(back.designLoads[1].name, "Wind links");
    EXPECT_DOUBLE_EQ(back.designLoads[0].verticalForce, 150000);
    EXPECT_DOUBLE_EQ(back.designLoads[0].horizontalForce, 30000);
    EXPECT_EQ(back.fatigueLoads, nullptr);
    Free_Position_Model(&back);
}

TEST_F(PositionTest, LoadBlockReaderIsBounded) {
    const char *const broken[] = {
        " 1\n 0 1\n a\n 1 2\n 0\n",                                                // newer block
        " 0\n 0 2\n a\n 1 2\n",                                                    // a row missing
        " 0\n 0 1\n aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n 1 2\n 0\n", // 48 characters
        " 0\n 0 900000000\n a\n 1 2\n 0\n", // more rows than the file holds
    };
    for (const char *text : broken) {
        PositionModel back{};
        Clear_Position_Model(&back);
        std::FILE *f = Stream_Of(text);
        EXPECT_EQ(Read_Load_Lists(f, &back), 1) << text;
        std::fclose(f);
        Free_Position_Model(&back);
    }
}

struct PrintRows {
    int count;
    double a[6], h[6];
};

TEST_F(PositionTest, DesignForcesPrintOnlyLoadedRows) {
    Clear_Position_Model(&model);
    model.printControl.printSketches = 0;
    // One row under 1 N and no fatigue rows: nothing at all.
    model.designLoads[0].horizontalForce = 0.5;
    EXPECT_EQ(Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); }), "");

    // Line form: 150000 N print as 150.0 kN.
    Alloc_Load_List(&model, 2, kDesignLoadList);
    model.designLoads[1].verticalForce = 150000;
    std::snprintf(model.designLoads[1].name, kLoadNameSize, "Volllast");
    std::string text = Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); });
    EXPECT_NE(text.find("Bemessungsgrößen (GZT)"_cp), std::string::npos);
    EXPECT_NE(text.find("Lk 2: \xCEt"), std::string::npos) << text;
    EXPECT_NE(text.find("A\xCE\\Ed\xCEr = 150.0 kN"), std::string::npos);
    EXPECT_EQ(text.find("Lk 1"), std::string::npos);
    EXPECT_EQ(text.find("H\xCE\\Ed"), std::string::npos);
    model.corbelExecution = 1;
    text = Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); });
    EXPECT_NE(text.find("= 150.0 kN/m"), std::string::npos);
}

TEST_F(PositionTest, FiveRowsPrintATableUnderTheirListNumbers) {
    Clear_Position_Model(&model);
    model.printControl.printSketches = 0;
    Alloc_Load_List(&model, 5, kDesignLoadList);
    model.designLoads[1].verticalForce = 400000;
    model.designLoads[1].horizontalForce = 80000;
    model.designLoads[4].verticalForce = 250000;
    std::snprintf(model.designLoads[4].name, kLoadNameSize, "ohne H");
    const std::string text = Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); });
    // Two columns: 2 * 9 + 4.5 = 22.5.
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n4.4 4.6 22.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 2       400.0     80.0\n"), std::string::npos);
    EXPECT_NE(text.find(" 5       250.0      0.0 ohne H\n"), std::string::npos);
    EXPECT_EQ(text.find("\n 1 "), std::string::npos);
}

TEST_F(PositionTest, FatigueSectionPrintsEveryRowOfALoadCorbelAtAColumn) {
    Clear_Position_Model(&model);
    model.printControl.printSketches = 1;
    model.corbelConnection = 1;
    model.fatigueCheck = 1;
    model.forceUnit = 2;
    model.designLoads[0].verticalForce = 1000;
    Alloc_Load_List(&model, 2, kFatigueLoadList);
    model.fatigueLoads[0].verticalForce = 0.2; // printed although below 1 N
    const std::string text = Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); });
    EXPECT_NE(text.find("schnittgroessen"), std::string::npos);
    EXPECT_NE(text.find("Bemessungsgrößen (Ermüdungsnachweis, GZG)"_cp), std::string::npos);
    EXPECT_NE(text.find("A\xCE\\Ed\xCEr = 1000.0 N"), std::string::npos) << text;
    EXPECT_NE(text.find("Lk 1:"), std::string::npos);
    EXPECT_NE(text.find("Lk 2:"), std::string::npos);
    // The picture of the forces starts at the list: the fatigue check's long
    // parameter line above it stays clear. Without the check it rises beside
    // the short line there.
    const std::size_t picture = text.find("schnittgroessen");
    EXPECT_EQ(text.rfind("#OLI setYPositionCM 1 -0.5", picture), std::string::npos) << text;
    model.fatigueCheck = 0;
    const std::string plain = Printed([&](std::FILE *f) { Print_Design_Loads(&model, f); });
    EXPECT_NE(plain.rfind("#OLI setYPositionCM 1 -0.5", plain.find("schnittgroessen")), std::string::npos);
}

} // namespace
