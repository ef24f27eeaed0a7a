// The selection list on the screen: the active annex's row is a white box
// framed by black lines, the other rows stay on the list's background.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/env.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "nad/nad_selection.h"
#include "support/nad/annex_tree.h"

namespace {

using kvo::nadtest::AnnexTree;
using namespace kvo::host;

std::uint32_t Rgb(int r, int g, int b) {
    int R = 0, G = 0, B = 0;
    pxQCR(Nearest_RGB_Color(r, g, b), &R, &G, &B);
    return static_cast<std::uint32_t>(R << 16 | G << 8 | B);
}

std::vector<std::uint32_t> grabbed;
// Asked while the sheet waits: grabs the screen and keeps the sheet open.
int Grab_Screen() {
    grabbed = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    return 0;
}
std::uint32_t Grabbed(int x, int y) { return grabbed[static_cast<size_t>(y * NPIXEL_X + x)]; }

class SelectionRaster : public AnnexTree {};

TEST_F(SelectionRaster, ActiveRowIsWhiteFramedInBlack) {
    Activate_Annex_By_Name("Deutschland");
    grabbed.clear();
    KVOSetCloseFct(Grab_Screen);
    Script_Begin();
    Script_Close_Request();
    Script_Sheet_Press(3); // break
    Open_Annex_Selection();
    Script_End();
    KVOSetCloseFct(nullptr);
    ASSERT_FALSE(grabbed.empty());
    const auto &sheet = Host_Log().sheets.back();
    // The list starts at (x0 + 12, y0 + 60); row i at y + 5 + 25 i: "Deutschland" is row 1,
    // its box from (x + 2, top - 1) to (x + 240, top + 23).
    const int x = sheet.x0 + 12, top = sheet.y0 + 60 + 5 + 25;
    const std::uint32_t white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
    struct Probe {
        const char *name;
        int x, y;
        std::uint32_t colour;
    };
    const Probe probes[] = {
        {"top edge", x + 150, top - 1, black},       {"bottom edge", x + 150, top + 23, black},
        {"left edge", x + 2, top + 10, black},       {"right edge", x + 240, top + 10, black},
        {"corner", x + 2, top - 1, black},           {"inside, left", x + 3, top, white},
        {"inside, right", x + 239, top + 22, white}, {"inside, after the name", x + 200, top + 10, white},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(Grabbed(p.x, p.y), p.colour) << p.name;
    // Row 0 is not active: neither white nor framed.
    EXPECT_NE(Grabbed(x + 200, top - 25 + 10), white);
    EXPECT_NE(Grabbed(x + 150, top - 25 - 1), black);
}

} // namespace
