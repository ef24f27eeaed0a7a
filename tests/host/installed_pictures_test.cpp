// The installation's pictures in data/: every file the sheets name is there,
// under the name the program asks for, at least as large as the cells and
// rectangles the program takes out of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/bitmaps.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

struct BmpSize {
    bool read = false;
    int width = 0, height = 0;
};

BmpSize Read_Size(const std::string &path) {
    BmpSize size;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) return size;
    unsigned char head[26] = {};
    if (std::fread(head, 1, sizeof head, file) == sizeof head && head[0] == 'B' && head[1] == 'M') {
        auto le32 = [&](int at) {
            return static_cast<int>(head[at] | head[at + 1] << 8 | head[at + 2] << 16 |
                                    static_cast<std::uint32_t>(head[at + 3]) << 24);
        };
        size = {true, le32(18), le32(22)};
    }
    std::fclose(file);
    return size;
}

struct PictureCase {
    const char *name;  // as the program names it (case and separators the host's)
    int width, height; // what its users take out of it at most
};

// Picture buttons use four cells side by side (inactive, normal, hover,
// pressed) from their strip row; the tool bar takes its cells at the x and
// y the main dialog gives and its background from the top 636 x 48 pixels.
const PictureCase kPictures[] = {
    {.name = "Buttons.bmp", .width = 436, .height = 165 + 37},
    {.name = "buttons.bmp", .width = 636, .height = 48},
    {.name = "act_but.bmp", .width = 14, .height = 14},
    {.name = "work_but.bmp", .width = 14, .height = 14},
    {.name = "updown_but.bmp", .width = 16, .height = 18},
    {.name = "expl_but.bmp", .width = 18, .height = 18},
    {.name = "deskbuts.bmp", .width = 4 * 38, .height = 250 + 38},
    {.name = "textbuttonbg.bmp", .width = 1, .height = 1},
    {.name = "TextButtonBg.bmp", .width = 1, .height = 1},
    {.name = "TextButtonBg_ro.bmp", .width = 1, .height = 1},
    {.name = "TextButtonBgInaktive.bmp", .width = 1, .height = 1},
    {.name = "TextButtonBgInaktive_ro.bmp", .width = 1, .height = 1},
    {.name = "VelGrImportButton.bmp", .width = 4 * 51, .height = 76 + 36},
    {.name = "Vel6W.bmp", .width = 56, .height = 15},
    {.name = "EC2_konlasten0.bmp", .width = 631, .height = 66},
    {.name = "EC2_konlasten0_1.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0_1p.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0_2.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0_2p.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0_3.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0_3p.bmp", .width = 536, .height = 66},
    {.name = "EC2_konlasten0a.bmp", .width = 84, .height = 66},
    {.name = "EC2_konlasten0a_p.bmp", .width = 84, .height = 66},
    {.name = "EC2_konlasten0_pic.bmp", .width = 236, .height = 211},
    {.name = "ec2_quer1i.bmp", .width = 191, .height = 101},
    {.name = "UComment.bmp", .width = 62, .height = 66},
    {.name = "Glory3.bmp", .width = 4 * 36, .height = 72 + 36},
    {.name = "but_hinweise_reaktivieren.bmp", .width = 4 * 212, .height = 21},
    {.name = "animsandclock.bmp", .width = 31 * 11 + 32, .height = 62},
    {.name = "Anima2.bmp", .width = 1 + 85 * 11 + 84, .height = 85},
    {.name = "btn_mat1.bmp", .width = 264, .height = 111},
    {.name = "btn_mat2.bmp", .width = 264, .height = 111},
    {.name = "btn_mat3.bmp", .width = 264, .height = 111},
    {.name = "btn_mat4.bmp", .width = 264, .height = 111},
    {.name = "tools\\vivez_fcd.bmp", .width = 221, .height = 193},
    {.name = "tools\\vivez_fyk.bmp", .width = 217, .height = 142},
    {.name = "NAD\\EuroFlags.bmp", .width = 26, .height = 20 * 19},
    {.name = "NAD\\Buttons.bmp", .width = 4 * 42, .height = 598 + 41},
    {.name = "NAD\\NAD-Kbws.bmp", .width = 519, .height = 1500},
    {.name = "NAD\\NAD_bridge_str_b.bmp", .width = 381, .height = 375},
    {.name = "NAD\\NAD_bridge_ausser.bmp", .width = 381, .height = 400},
    {.name = "NAD\\NAD_bridge_erdbeben.bmp", .width = 381, .height = 400},
    {.name = "NAD\\NAD_bridge_gebrauch.bmp", .width = 381, .height = 375},
    {.name = "NAD\\NAD_bridge_str_psi.bmp", .width = 381, .height = 400},
    {.name = "NAD\\NAD_bridge_fuss_psi.bmp", .width = 381, .height = 241},
    {.name = "NAD\\NAD_bridge_bahn_psi.bmp", .width = 381, .height = 864},
    {.name = "NAD\\NAD_Func1.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func2a.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func2b.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func2c.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func2d.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func3a.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func3b.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func4.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func5.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func6.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func7a.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func7b.bmp", .width = 177, .height = 41},
    {.name = "NAD\\NAD_Func8.bmp", .width = 177, .height = 41},
};

TEST(InstalledPictures, EveryNamedPictureIsThereAndHoldsWhatIsTakenOutOfIt) {
    const std::string data = kvo::test::Source_Dir() + "/data/";
    for (const PictureCase &c : kPictures) {
        const std::string path = Map_Host_Path((data + c.name).c_str());
        const BmpSize size = Read_Size(path);
        EXPECT_TRUE(size.read) << c.name << " is missing (looked for " << path << ")";
        EXPECT_GE(size.width, c.width) << c.name;
        EXPECT_GE(size.height, c.height) << c.name;
    }
}

class InstalledPictureDrawing : public kvo::test::HostTest {};

TEST_F(InstalledPictureDrawing, ACellAskedForWithoutItsFarCornerIsTheDestinationsSize) {
    // The print button's normal cell of the tool bar, asked for once with its
    // far corner and once with (-1, -1) as the sand clock and the bar's
    // background ask for theirs: both give the same 42 x 37 pixels.
    const std::string strip = kvo::test::Source_Dir() + "/data/Buttons.bmp";
    pxFgc(WHITE_CI);
    pxRect(0, 0, 199, 199);
    ASSERT_EQ(
        pxDrawPartialTransparentDIB(strip.c_str(), 1, 51, 42, 87, 10, 10, 51, 46, 201, -1, 192, 192, 192), 0);
    const auto explicitCorner = kvo::host::Screen_Rectangle_Pixels(10, 10, 51, 46);
    pxRect(0, 0, 199, 199);
    ASSERT_EQ(
        pxDrawPartialTransparentDIB(strip.c_str(), 1, 51, -1, -1, 10, 10, 51, 46, 201, -1, 192, 192, 192), 0);
    EXPECT_EQ(kvo::host::Screen_Rectangle_Pixels(10, 10, 51, 46), explicitCorner);
    int ink = 0;
    for (std::uint32_t p : explicitCorner)
        ink += (p & 0xffffff) != 0xffffff;
    EXPECT_GT(ink, 100) << "the cell holds an icon";
}

} // namespace
