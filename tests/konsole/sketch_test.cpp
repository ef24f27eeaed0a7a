// The corbel sketch of the input dialog, checked through the pixel calls the
// recorder logs: a hand-worked case of the pixel mapping, one case per
// configuration, the bar groups of the reinforcement view, and the guards
// against half-typed input (zero angles and lengths, NaN, huge counts).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/screen_palette.h"
#include "host/base/cp850.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/sketch_127.h"
#include "kaldo_ec2/konsole/engine/bar_groups_127.h"
#include "konsole/konsole_fixture.h"

namespace {

// One logged pixel call with the colour and line style it was drawn in.
struct Drawn {
    std::string call;
    int colour;
    int style;
};

struct Rect {
    int x0 = 100, y0 = 50, x1 = 530, y1 = 350;
};

std::vector<Drawn> Calls_Of_Log() {
    std::vector<Drawn> out;
    int colour = -1, style = 0;
    for (const std::string &call : kvo::host::Host_Log().pixelCalls) {
        if (call.rfind("pxFgc ", 0) == 0) {
            colour = std::stoi(call.substr(6));
            continue;
        }
        if (call.rfind("pxSLn ", 0) == 0) {
            style = std::stoi(call.substr(6));
            continue;
        }
        out.push_back({call, colour, style});
    }
    return out;
}

std::vector<Drawn> Sketch(PositionModel &m, int mode, Rect r = {}) {
    kvo::host::Host_Log().pixelCalls.clear();
    Draw_Corbel_Sketch(r.x0, r.y0, r.x1, r.y1, &m, mode);
    return Calls_Of_Log();
}

bool Has(const std::vector<Drawn> &calls, const std::string &call, int colour) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Drawn &d) { return d.call == call && d.colour == colour; });
}
bool Has_Call(const std::vector<Drawn> &calls, const std::string &call) {
    return std::any_of(calls.begin(), calls.end(), [&](const Drawn &d) { return d.call == call; });
}
int Count(const std::vector<Drawn> &calls, const std::string &prefix, int colour = -2) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Drawn &d) {
        return d.call.rfind(prefix, 0) == 0 && (colour == -2 || d.colour == colour);
    }));
}

// Every number of the lines and fills, for the bounds checks.
std::vector<long long> Coordinates(const std::vector<Drawn> &calls) {
    std::vector<long long> out;
    for (const Drawn &d : calls) {
        if (d.call.rfind("pxTkLn", 0) != 0 && d.call.rfind("pxFill", 0) != 0 &&
            d.call.rfind("pxRect", 0) != 0)
            continue;
        std::string text = d.call;
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream in(text);
        std::string word;
        while (in >> word)
            if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-'))
                out.push_back(std::stoll(word));
    }
    return out;
}

std::string Text(const char *utf8) { return std::string(utf8); }

const int kBlue = Nearest_RGB_Color(4, 2, 252);
const int kGreen = Nearest_RGB_Color(0, 128, 0);
const int kBlack = Nearest_RGB_Color(0, 0, 0);
const int kGrey = Nearest_RGB_Color(130, 130, 130);
const int kConcrete = Nearest_RGB_Color(233, 233, 233);
const int kDarkRed = Nearest_RGB_Color(177, 0, 0);

class CorbelSketch : public kvo::konsoletest::PositionTest {
  protected:
    void SetUp() override {
        PositionTest::SetUp();
        // The main dialog sets the palette before any sketch is drawn.
        Init_Screen_Palette();
        Reset_Corbel_Sketch_State();
        Set_Position_Defaults(&model);
    }
    void TearDown() override {
        Reset_Corbel_Sketch_State();
        PositionTest::TearDown();
    }
    // A single load corbel at a column with direct load: the hand-worked case.
    void Column_Corbel() {
        model.corbelSystem = 0;
        model.corbelExecution = 0;
        model.corbelConnection = 1;
        model.atSlab = 0;
        model.memberHeight = 40;
        model.corbelLength = 30;
        model.corbelHeight = 50;
        model.chamferHeight = 0;
        model.tieAxisDistance = 5;
        model.bearingLength = 20;
        model.loadDistance = 15;
        model.loadHeight = 0;
        model.loadTransfer = 0;
        model.designMethod = 0;
    }
    // Places the sketch as the page does and returns its rectangle.
    Rect Placed(int mode) {
        int height = 0;
        EXPECT_EQ(Place_Corbel_Sketch(&model, mode, &height), 1);
        return Rect{100, 50, 100 + kSketchItemWidth, 50 + height};
    }
};

// Extent 70 x 100 cm (h + lk, 2 hk): s = min(370/70, 240/100) = 2.4 px/cm and
// the picture 100 * 2.4 + 60 = 300 px high. In the rectangle (100, 50, 530,
// 350): <40> = 96 and <30> = 72 fit into half of XR - XL = 410, so the face
// stands in the middle, xF = 315; yC = 50 + 10 + <0> + <25> = 120, xT = 387,
// yK = 120 + <50> = 240, xW = 315 - 96 = 219, yTop = 60, yBot = 300.
TEST_F(CorbelSketch, PixelMappingOfAColumnCorbelWorkedByHand) {
    Column_Corbel();
    int height = 0;
    ASSERT_EQ(Place_Corbel_Sketch(&model, 0, &height), 1);
    EXPECT_DOUBLE_EQ(sketchScale, 2.4);
    EXPECT_EQ(height, 300);
    const auto calls = Sketch(model, 0);

    EXPECT_EQ(calls.front().call, "pxRect 100 50 530 350");
    EXPECT_EQ(calls.front().colour, GetKVOColor(-21));
    EXPECT_TRUE(Has(calls, "pxFill 8 points 315,120 387,120 387,240 315,240 315,300 219,300 219,60 315,60",
                    kConcrete));
    // Plate: x = 315 + <15> -+ <10> = 327 .. 375; thickness lp/10 = 2 cm is
    // <2> = 5 px < 6, so 2 px up from yC.
    EXPECT_TRUE(Has(calls, "pxFill 4 points 327,120 327,118 375,118 375,120", kGrey));
    // Its length on the top row y0 + 20 = 70: ticks from y0 + 30 to y0 + 10,
    // text at the middle 351 - 15 and y0 + 23.
    EXPECT_TRUE(Has(calls, "pxTkLn 327 80 327 60 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 336 73 20.0", kBlack));
    // Load point P = (315 + 36, 120): A shaft 32 px centred 24 px above P,
    // H shaft centred 20 px right of P, its tail 4 px beside the head of A;
    // its letter above the shaft's tail, clear of both heads: (P.x + 8, P.y - 6).
    EXPECT_TRUE(Has(calls, "pxTkLn 351 112 351 80 2", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxText 355 88 A", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxTkLn 355 120 387 120 2", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxText 359 114 H", kDarkRed));
    // Tie at yC + <5> = 132 from xT - 12 to xF - <40> + <5> = 231.
    EXPECT_TRUE(Has(calls, "pxTkLn 375 132 231 132 2", kBlue));
    // hk - hk' on column x1 - 20 = 510 from yC (chained, no overshoot) to yE.
    EXPECT_TRUE(Has(calls, "pxTkLn 510 120 510 240 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxTkLn 510 240 510 250 1", kBlack));
    EXPECT_FALSE(Has_Call(calls, "pxTkLn 510 120 510 110 1"));
    EXPECT_TRUE(Has(calls, "pxTkLn 510 174 510 186 2", GetKVOColor(-21)));
    EXPECT_TRUE(Has(calls, "pxText 495 183 50.0", kBlack));
    // Δa on row y1 - 40 = 310 between P.x and xF, overshooting both ends.
    EXPECT_TRUE(Has(calls, "pxTkLn 351 310 315 310 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxTkLn 351 310 361 310 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxTkLn 315 310 305 310 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 318 313 15.0", kBlack));
    // lk and h on row y1 - 20 = 330; h is chained at the face.
    EXPECT_TRUE(Has(calls, "pxText 336 333 30.0", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 252 333 40.0", kBlack));
    EXPECT_TRUE(Has(calls, "pxTkLn 219 330 209 330 1", kBlack));
    EXPECT_FALSE(Has_Call(calls, "pxTkLn 315 330 325 330 1"));
    // d1k on column x1 - 40 = 490 between yC and yC + 12: too short for its
    // value, whose ticks would cross it; it stands left of the line, clear of
    // the ticks: 490 - 13 - width 15, baseline at the middle 126 + 4.
    EXPECT_TRUE(Has(calls, "pxText 462 130 5.0", kBlack));
}

std::uint32_t Rgb(int colour) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// The same corbel on the recorder's screen: what a person sees at the
// places the hand-worked pixels name.
TEST_F(CorbelSketch, ColumnCorbelOnTheScreen) {
    using kvo::host::Screen_Pixel;
    Column_Corbel();
    Sketch(model, 0, Placed(0));
    EXPECT_EQ(Screen_Pixel(105, 55), Rgb(colourHost21));   // background
    EXPECT_EQ(Screen_Pixel(420, 280), Rgb(colourHost21));  // below the corbel, right of the column
    EXPECT_EQ(Screen_Pixel(360, 200), Rgb(colourGrey233)); // inside the corbel
    EXPECT_EQ(Screen_Pixel(250, 250), Rgb(colourGrey233)); // inside the column
    EXPECT_EQ(Screen_Pixel(330, 119), Rgb(colourGrey130)); // the plate on the corbel top
    EXPECT_EQ(Screen_Pixel(300, 132), Rgb(colourBlue));    // the tie
    EXPECT_EQ(Screen_Pixel(387, 180), Rgb(colourBlack));   // the corbel's end
    // The face line is dashed: grey dashes with the concrete between them.
    int grey = 0, concrete = 0;
    for (int y = 122; y < 238; ++y) {
        grey += Screen_Pixel(315, y) == Rgb(colourGrey130);
        concrete += Screen_Pixel(315, y) == Rgb(colourGrey233);
    }
    EXPECT_GT(grey, 20);
    EXPECT_GT(concrete, 20);
    // The letter A beside the load arrow (its glyph may be smoothed into the
    // background), and the arrow's head above P.
    int letter = 0;
    for (int y = 76; y <= 90; ++y)
        for (int x = 355; x <= 365; ++x) {
            const std::uint32_t p = Screen_Pixel(x, y);
            letter += (p >> 16 & 0xff) > 120 && (p >> 8 & 0xff) < 100;
        }
    EXPECT_GT(letter, 5);
    EXPECT_EQ(Screen_Pixel(351, 114), Rgb(colourDarkRed2));
}

// Takes the font of every text; draws nothing.
class FontRecorder : public kvo::host::detail::PixelBackend {
  public:
    std::vector<std::pair<std::string, int>> texts;
    void Line(const kvo::host::detail::PxPen &, int, int, int, int, int) override {}
    void Frame_Rect(const kvo::host::detail::PxPen &, int, int, int, int) override {}
    void Fill_Rect(const kvo::host::detail::PxPen &, int, int, int, int) override {}
    void Fill_Polygon(const kvo::host::detail::PxPen &, int, const int *, const int *) override {}
    void Arc(const kvo::host::detail::PxPen &, int, int, int, int, int, int, int, int, int) override {}
    void Circle(const kvo::host::detail::PxPen &, int, int, int) override {}
    void Mask(const kvo::host::detail::PxPen &, int, int, int, int, const unsigned char *, int) override {}
    void Dot(const kvo::host::detail::PxPen &, int, int) override {}
    void Text(const kvo::host::detail::PxPen &p, int, int, const char *text, int length, int) override {
        texts.emplace_back(std::string(text, static_cast<std::size_t>(length)), p.font);
    }
    void Box_Text(const kvo::host::detail::PxPen &, int, int, int, int, const char *, int, int) override {}
    void Bitmap(const kvo::host::detail::PxPen &, const char *, int, int, int, int, int, int, int, int, bool,
                int, int, int) override {}
    int Save_Block(int, int, int, int) override { return 0; }
    void Restore_Block(int) override {}
    void Drop_Block(int) override {}
    void Flush() override {}
};

// The dimension gaps are 30 px long and the values start 15 px left of their
// middle: the values are drawn in the dialog's 10 px font, whatever font the
// view area left selected, and that font is selected again afterwards.
TEST_F(CorbelSketch, ValuesAreDrawnInTheDialogFontAndFitTheirGaps) {
    Column_Corbel();
    model.loadHeight = 3;
    FontRecorder recorder;
    kvo::host::detail::Set_Pixel_Backend(&recorder);
    Pop_RFont(0);
    Sketch(model, 0, Placed(0));
    const int after = Current_RFont();
    Push_RFont();
    kvo::host::detail::Set_Pixel_Backend(nullptr);
    EXPECT_EQ(after, 0);
    ASSERT_FALSE(recorder.texts.empty());
    for (const auto &[text, font] : recorder.texts) {
        EXPECT_EQ(font, 0x1000) << text;
        Pop_RFont(font);
        const int width = pxQTxX(text.c_str(), static_cast<int>(text.size())).right;
        Push_RFont();
        EXPECT_LE(width, 30) << text;
    }
}

// A single support corbel: extent max(1.5 h + lk, 0) = 74 x h = 36 cm, so
// s = min(370/74, 240/36) = 5; 36 * 5 + 60 = 240 would put the plate's row
// across the A arrow, so the picture reaches to the arrow's tail with its
// letter (P.y + 44 = 234) and three rows below it (+ 72): 256 high. In
// (100, 50, 530, 306): X1 = 520, xA = x0 + 50 + <20> = 250, xN = 150, yT = 60,
// yB = 60 + <24> = 180, yM = 60 + <36> = 240.
TEST_F(CorbelSketch, PixelMappingOfASupportCorbelWorkedByHand) {
    model.corbelSystem = 1;
    model.corbelExecution = 0;
    model.corbelConnection = 0;
    model.memberHeight = 36;
    model.corbelLength = 20;
    model.corbelHeight = 24;
    model.memberAxisDistance = 4;
    model.edgeDistance = 8;
    model.tieAxisDistance = 4;
    model.bearingLength = 10;
    model.loadDistance = 8;
    model.loadHeight = 2;
    model.loadTransfer = 0;
    model.designMethod = 3;
    model.strutAngle = 45;
    const Rect r = Placed(0);
    EXPECT_DOUBLE_EQ(sketchScale, 5.0);
    EXPECT_EQ(r.y1, 306);
    const auto calls = Sketch(model, 0, r);

    EXPECT_TRUE(Has(calls, "pxFill 6 points 250,180 150,180 150,60 520,60 520,240 250,240", kConcrete));
    // Plate below the nib: x = 250 - <8> -+ <5> = 185 .. 235, <Δh = 2> = 10 px
    // thick, drawn to yB + 10 - 5; its length on row y1 - 60 = 246, below the
    // A arrow: the value in its gap, 210 - 15, 246 + 3.
    EXPECT_TRUE(Has(calls, "pxFill 4 points 185,180 185,185 235,185 235,180", kGrey));
    EXPECT_TRUE(Has(calls, "pxText 195 249 10.0", kBlack));
    // P = (xA - <8>, yB + <2>) = (210, 190): A from below pointing up, H to the
    // left centred 20 px left of P, its tail 4 px beside the head of A, its
    // letter below the shaft at (P.x - 20, P.y + 15), clear of its head.
    EXPECT_TRUE(Has(calls, "pxTkLn 210 230 210 198 2", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxTkLn 174 190 206 190 2", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxText 214 234 A", kDarkRed));
    EXPECT_TRUE(Has(calls, "pxText 190 205 H", kDarkRed));
    // Δh on column x0 + 20 from P.y (overshoot) to yB (chained).
    EXPECT_TRUE(Has(calls, "pxTkLn 120 190 120 200 1", kBlack));
    EXPECT_FALSE(Has_Call(calls, "pxTkLn 120 180 120 170 1"));
    // 10 px between its ticks: the value goes beyond the overshooting end,
    // below P.y + 10 + 13.
    EXPECT_TRUE(Has(calls, "pxText 113 213 2.0", kBlack));
    // h on column x1 - 20 with its gap on the concrete.
    EXPECT_TRUE(Has(calls, "pxTkLn 510 144 510 156 2", kConcrete));
    EXPECT_TRUE(Has(calls, "pxText 495 153 36.0", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 105 123 24.0", kBlack));
    // lk on row y1 - 20 = 286, Δa on y1 - 40 = 266, each in its gap.
    EXPECT_TRUE(Has(calls, "pxText 185 289 20.0", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 215 269 8.0", kBlack));
    // Tie at yB - <4> from xN + <4> to xA + <2 lk>; chord at yM - <4> to X1;
    // suspension tie at xA + <8> from yM - <4> + <2> to yT + <4> - <2>.
    EXPECT_TRUE(Has(calls, "pxTkLn 170 160 450 160 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxTkLn 270 220 520 220 2", Nearest_RGB_Color(196, 196, 255)));
    EXPECT_TRUE(Has(calls, "pxTkLn 290 230 290 70 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxText 475 233 4.0", kBlack));
    // e1c: 10 px between its ticks, chained to z3 on the right: beyond both.
    EXPECT_TRUE(Has(calls, "pxText 303 290 8.0", kBlack));
    // Strut from S = (xA + <8>, yM - <4>) = (290, 220) up to
    // y2 = trunc(yB - 5 * 24 + 5 * 4) = 80, x2 = 290 + 140 / tan 45° = 430.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const Drawn &d) {
        return d.call == "pxTkLn 290 220 430 80 1" && d.style == 4 && d.colour == kGrey;
    }));
    EXPECT_TRUE(Has(calls, "pxTkLn 290 220 310 200 1", kBlack));
    EXPECT_TRUE(Has(calls, "pxText 302 218 " + Text("45.0°"_cp), kBlack));
}

// The support corbel above in the reinforcement view, with e1c = 8 and
// z3 = 12 cm: the extent stays 74 cm wide (lk + e1c + z3 = 40), s = 5.
TEST_F(CorbelSketch, VerticalAnchorageStirrupsAreCentredOnTheLever) {
    struct Case {
        int count;
        std::vector<int> xs;
    };
    // Axis spacing of two 8 mm bars 0.8 + 2.0 = 2.8 cm = 14 px; the axis lies
    // at xA + <8> + <12> = 350; an even count is shifted by <1.4> = 7 px.
    const Case cases[] = {{2, {343, 357}}, {3, {336, 350, 364}}, {1, {350}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.count);
        Set_Position_Defaults(&model);
        model.corbelSystem = 1;
        model.corbelExecution = 0;
        model.corbelConnection = 0;
        model.memberHeight = 36;
        model.corbelLength = 20;
        model.corbelHeight = 24;
        model.loadTransfer = 0;
        model.envLeverZ3 = 12;
        ReinforcementChoice &c = model.reinforcement;
        c.axisDistanceSuspension = 8;
        c.chosenAnchorageMainTie = 0;
        c.coverVertical = 3;
        c.anchorVertCount = k.count;
        c.anchorVertLegs = 2;
        c.anchorVertDiameter = 2;
        const Rect r = Placed(1);
        ASSERT_DOUBLE_EQ(sketchScale, 5.0);
        const auto calls = Sketch(model, 1, r);
        // From yM - <3> - <0.4> = 223 up to yT + <3> + <0.4> = 77, in blue.
        for (int x : k.xs) {
            const std::string line = std::to_string(x);
            EXPECT_TRUE(Has(calls, "pxTkLn " + line + " 223 " + line + " 77 2", kBlue)) << x;
        }
        // e1c and z3 dimensioned on row y1 - 20 = 291 (the picture reaches
        // three rows below the A arrow under the plate); the overshoot of lk
        // runs from 250 to 260 through e1c's own place and the next places
        // are crossed by the bars, so 8.0 stands above the row beside the
        // tick at 260: 260 + 3, 291 - 12.
        EXPECT_TRUE(Has(calls, "pxText 263 279 8.0", kBlack));
        EXPECT_TRUE(Has(calls, "pxText 305 294 12.0", kBlack));
    }
}

// Reinforcement view of the column corbel, covers 3 cm (<3> = 7 px).
TEST_F(CorbelSketch, MainTieLayersStepByTheirSpacingAndEndInAHook) {
    Column_Corbel();
    ReinforcementChoice &c = model.reinforcement;
    c.splitVertCount = c.splitHorCount = c.suspensionCount = 0;
    c.mainTieLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        c.mainTieBars[i] = 2;
        c.mainTieDiameter[i] = 6; // 14 mm: <0.7> = 2 px
    }
    c.layerSpacing = 4; // <4> = 10 px
    c.chosenRollerMainTie = 0;
    c.chosenAnchorageMainTie = 80;
    const auto calls = Sketch(model, 1, Placed(1));
    // y_i = yC + <3> + <0.7> + i <4> = 129, 139, 149 from xT - <3> = 380 to
    // x_e = xF - <40> + <3> + <0.7> + <7.5 * 1.4 = 10.5> + i <4> = 253, 263, 273.
    EXPECT_TRUE(Has(calls, "pxTkLn 380 129 253 129 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxTkLn 380 139 263 139 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxTkLn 380 149 273 149 2", kBlue));
    // The hook of layer 0: the bend from (x_e, y) to (x_e - 25, y + 25) and
    // the leg down by <80> = 192, cut at yBot = 300.
    EXPECT_TRUE(Has(calls, "pxTkLn 253 129 248 129 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxTkLn 228 149 228 154 2", kBlue));
    EXPECT_TRUE(Has(calls, "pxTkLn 228 154 228 300 2", kBlue));
}

TEST_F(CorbelSketch, OneVerticalSplittingStirrupStandsAtHalfTheLoadDistance) {
    Column_Corbel();
    ReinforcementChoice &c = model.reinforcement;
    c.splitHorCount = 0;
    c.splitVertCount = 1;
    c.splitVertLegs = 2;
    c.splitVertDiameter = 2;
    const auto calls = Sketch(model, 1, Placed(1));
    // x = xF + <7.5> = 315 + 18, from yC + <3> to yK - <3>.
    EXPECT_TRUE(Has(calls, "pxTkLn 333 127 333 233 2", kGreen));
    EXPECT_EQ(Count(calls, "pxTkLn", kGreen), 1);
}

TEST_F(CorbelSketch, ReinforcementModeWithoutChoiceDrawsTheSystemView) {
    Column_Corbel();
    const Rect r = Placed(0);
    model.reinforcementChoiceOn = 0;
    const auto system = Sketch(model, 0, r);
    const auto fallback = Sketch(model, 1, r);
    ASSERT_EQ(system.size(), fallback.size());
    for (std::size_t i = 0; i < system.size(); ++i)
        EXPECT_EQ(system[i].call, fallback[i].call);
}

TEST_F(CorbelSketch, PlacementNeedsAFiniteExtent) {
    struct Case {
        const char *name;
        void (*set)(PositionModel &);
        int placed;
    };
    const Case cases[] = {
        {"column corbel", [](PositionModel &) {}, 1},
        {"no extent",
         [](PositionModel &m) {
             m.memberHeight = m.corbelLength = 0;
             m.corbelHeight = m.loadHeight = 0;
         },
         0},
        {"extent not a number",
         [](PositionModel &m) { m.corbelLength = std::numeric_limits<double>::quiet_NaN(); }, 0},
        {"infinite extent",
         [](PositionModel &m) { m.memberHeight = std::numeric_limits<double>::infinity(); }, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Column_Corbel();
        k.set(model);
        int height = -1;
        EXPECT_EQ(Place_Corbel_Sketch(&model, 0, &height), k.placed);
        EXPECT_EQ(height > 0, k.placed == 1);
        EXPECT_EQ(sketchScale > 0, k.placed == 1);
    }
}

TEST_F(CorbelSketch, DrawingLeavesTheModelAsItWas) {
    for (int system : {0, 1}) {
        Set_Position_Defaults(&model);
        model.corbelSystem = system;
        model.loadTransfer = 1;
        Check_Position_Data(&model, nullptr, 0, 0);
        PositionModel before = model;
        for (int mode : {0, 1})
            Sketch(model, mode, Placed(mode));
        EXPECT_EQ(std::memcmp(&before, &model, sizeof model), 0) << system;
    }
}

TEST_F(CorbelSketch, AnotherSystemDrawsOnlyTheBackground) {
    Column_Corbel();
    const Rect r = Placed(0);
    model.corbelSystem = 2;
    const auto calls = Sketch(model, 0, r);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].call, "pxRect 100 50 530 350");
}

// One row per configuration and variant: what must and must not be drawn.
struct ConfigCase {
    const char *name;
    int system = 0, execution = 0, connection = 1, atSlab = 0;
    double h = 40, b = 30, d1 = 5, e1 = 10, w = 30, lk = 30, hk = 40, hc = 0, d1k = 5, lp = 20, da = 12,
           dh = 0, alpha = 45;
    int indirect = 0;
    int outlinePoints = 8;
};

const ConfigCase kConfigCases[] = {
    {.name = "support corbel", .system = 1, .connection = 0, .h = 60, .hk = 35, .outlinePoints = 6},
    {.name = "support corbel, no plate",
     .system = 1,
     .connection = 0,
     .h = 60,
     .hk = 35,
     .lp = 0,
     .outlinePoints = 6},
    {.name = "support corbel, load height",
     .system = 1,
     .connection = 0,
     .h = 60,
     .hk = 35,
     .dh = 4.4,
     .outlinePoints = 6},
    {.name = "support corbel, inclined bars",
     .system = 1,
     .connection = 0,
     .h = 60,
     .hk = 35,
     .indirect = 1,
     .outlinePoints = 6},
    {.name = "column corbel"},
    {.name = "column corbel, no plate", .lp = 0},
    {.name = "column corbel, load height", .dh = 4.4},
    {.name = "column corbel, chamfer", .hc = 7.7},
    {.name = "column corbel, hung load", .indirect = 1},
    {.name = "corbel at a beam", .connection = 0, .h = 60, .outlinePoints = 7},
    {.name = "corbel at a beam, load height", .connection = 0, .h = 60, .dh = 4.4, .outlinePoints = 7},
    {.name = "corbel at a beam, indirect load", .connection = 0, .h = 60, .indirect = 1, .outlinePoints = 7},
    {.name = "beam corbel at a slab",
     .execution = 1,
     .atSlab = 1,
     .h = 30,
     .b = 100,
     .w = 50,
     .lk = 25,
     .hk = 30},
    {.name = "beam corbel at a slab, no plate",
     .execution = 1,
     .atSlab = 1,
     .h = 30,
     .b = 100,
     .w = 50,
     .lk = 25,
     .hk = 30,
     .lp = 0},
    {.name = "support beam corbel",
     .system = 1,
     .execution = 1,
     .connection = 0,
     .h = 60,
     .w = 40,
     .lk = 25,
     .hk = 30,
     .outlinePoints = 6},
    {.name = "support beam corbel at a slab",
     .system = 1,
     .execution = 1,
     .connection = 0,
     .atSlab = 1,
     .h = 60,
     .w = 40,
     .lk = 25,
     .hk = 30,
     .outlinePoints = 6},
};

TEST_F(CorbelSketch, EachConfigurationDrawsItsOutlinePlateLoadsAndDimensions) {
    for (const ConfigCase &k : kConfigCases) {
        SCOPED_TRACE(k.name);
        Set_Position_Defaults(&model);
        model.corbelSystem = k.system;
        model.corbelExecution = k.execution;
        model.corbelConnection = k.connection;
        model.atSlab = k.atSlab;
        model.memberHeight = k.h;
        model.corbelWidth = k.b;
        model.memberAxisDistance = k.d1;
        model.edgeDistance = k.e1;
        model.memberWidth = k.w;
        model.corbelLength = k.lk;
        model.corbelHeight = k.hk;
        model.chamferHeight = k.hc;
        model.tieAxisDistance = k.d1k;
        model.bearingLength = k.lp;
        model.loadDistance = k.da;
        model.loadHeight = k.dh;
        model.inclinedBarAngle = k.alpha;
        model.loadTransfer = k.indirect;
        model.designMethod = 3;
        const bool hung = k.system == 0 && k.connection == 1 && k.indirect == 1;
        for (int mode : {0, 1}) {
            SCOPED_TRACE(mode);
            const Rect r = Placed(mode);
            const auto calls = Sketch(model, mode, r);
            EXPECT_EQ(Count(calls, "pxFill " + std::to_string(k.outlinePoints) + " points", kConcrete), 1);
            EXPECT_EQ(Count(calls, "pxFill 4 points", kGrey), k.lp > 0.01 && !hung ? 1 : 0);
            const auto texts = [&](const std::string &suffix) {
                return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Drawn &d) {
                    return d.call.rfind("pxText ", 0) == 0 && d.call.size() >= suffix.size() &&
                           d.call.compare(d.call.size() - suffix.size(), suffix.size(), suffix) == 0;
                }));
            };
            EXPECT_EQ(texts(" A"), 1);
            EXPECT_EQ(texts(" H"), hung ? 0 : 1);
            EXPECT_EQ(texts(" 4.4"), k.dh > 0.01 && !hung ? 1 : 0);
            EXPECT_EQ(texts(" 7.7"), k.system == 0 && k.hc > 0.1 ? 1 : 0);
            EXPECT_EQ(texts(" 20.0"), k.lp > 0.01 && !hung ? 1 : 0);
            // The inclined tie's angle is written in the system view only.
            EXPECT_EQ(texts(" " + Text("45.0°"_cp)) >= 1, mode == 0 && k.indirect == 1);
            // Strut angle of EN 1992-1-1, 6.5: single corbels, load corbels at a beam.
            const bool strut = k.execution == 0 && (k.system == 1 || k.connection == 0);
            EXPECT_EQ(std::any_of(calls.begin(), calls.end(), [](const Drawn &d) { return d.style == 4; }),
                      strut);
            // Everything fits into the placed rectangle, up to the overshoots.
            for (const Drawn &d : calls) {
                std::vector<int> v;
                if (d.call.rfind("pxTkLn", 0) == 0 || d.call.rfind("pxFill", 0) == 0) {
                    std::string text =
                        d.call.substr(d.call.rfind("pxFill", 0) == 0 ? d.call.find("points") + 6 : 6);
                    std::replace(text.begin(), text.end(), ',', ' ');
                    std::istringstream in(text);
                    for (int n = 0; in >> n;)
                        v.push_back(n);
                    if (d.call.rfind("pxTkLn", 0) == 0) v.resize(4);
                }
                for (std::size_t i = 0; i + 1 < v.size(); i += 2)
                    EXPECT_TRUE(v[i] >= r.x0 && v[i] <= r.x1 && v[i + 1] >= r.y0 && v[i + 1] <= r.y1)
                        << d.call;
            }
        }
    }
}

// ---- the bar groups of the reinforcement view ----

struct GroupCase {
    const char *name;
    int system = 0, execution = 0, connection = 0, indirect = 0, anchorBodies = 0;
    double mainTieSpacing = 0, suspensionSpacing = 0;
    int mainTieLegs = 2, suspensionCount = 2, inclinedLegs = 2, anchorVertLegs = 2, secondLayerBars = 2;
    // Expected diameters in cm.
    double mainTie = 2.5, suspension = 1.4, inclined = 0, anchorVert = 0.8, anchorHor = 1.0,
           corbelLongTop = 0;
};

const GroupCase kGroupCases[] = {
    {.name = "single corbel: the largest layer, no inclined bars with direct load"},
    {.name = "indirect load draws the inclined bars", .indirect = 1, .inclined = 1.6},
    {.name = "a layer without bars does not count", .secondLayerBars = 0, .mainTie = 1.4},
    {.name = "a count or legs of 0 drops the group",
     .suspensionCount = 0,
     .anchorVertLegs = 0,
     .suspension = 0,
     .anchorVert = 0},
    {.name = "at a column with direct load: no anchorage, inclined or suspension bars",
     .connection = 1,
     .suspension = 0,
     .anchorVert = 0,
     .anchorHor = 0},
    {.name = "at a column with hung load: suspension and inclined bars stay",
     .connection = 1,
     .indirect = 1,
     .inclined = 1.6,
     .anchorVert = 0,
     .anchorHor = 0},
    {.name = "anchor bodies of the beam tie replace the horizontal loops", .anchorBodies = 1, .anchorHor = 0},
    {.name = "support corbel keeps its anchorage", .system = 1},
    {.name = "beam corbel: layer 0 at a spacing, suspension by its spacing",
     .execution = 1,
     .connection = 1,
     .mainTieSpacing = 15,
     .suspensionSpacing = 20,
     .suspensionCount = 0,
     .mainTie = 1.4,
     .anchorVert = 0,
     .anchorHor = 0,
     .corbelLongTop = 1.6},
    {.name = "beam corbel: spacings of 0.01 or less draw neither stirrup",
     .execution = 1,
     .connection = 1,
     .mainTieSpacing = 0.01,
     .suspensionSpacing = 0.005,
     .mainTie = 0,
     .suspension = 0,
     .anchorVert = 0,
     .anchorHor = 0,
     .corbelLongTop = 1.6},
    {.name = "beam corbel: main-tie legs 0 draw no stirrup",
     .execution = 1,
     .connection = 1,
     .mainTieSpacing = 15,
     .suspensionSpacing = 20,
     .mainTieLegs = 0,
     .mainTie = 0,
     .anchorVert = 0,
     .anchorHor = 0,
     .corbelLongTop = 1.6},
};

TEST_F(CorbelSketch, BarGroupsAreSwitchedOffByTheConfiguration) {
    for (const GroupCase &k : kGroupCases) {
        SCOPED_TRACE(k.name);
        PositionModel m{};
        m.corbelSystem = k.system;
        m.corbelExecution = k.execution;
        m.corbelConnection = k.connection;
        m.loadTransfer = k.indirect;
        m.anchorBodiesBeamTie = k.anchorBodies;
        ReinforcementChoice &c = m.reinforcement;
        c.mainTieLayerCount = 2;
        c.mainTieDiameter[0] = 6; // 14 mm
        c.mainTieDiameter[1] = 9; // 25 mm
        c.mainTieBars[0] = 2;
        c.mainTieBars[1] = k.secondLayerBars;
        c.mainTieLegs = k.mainTieLegs;
        c.mainTieSpacing = k.mainTieSpacing;
        c.suspensionSpacing = k.suspensionSpacing;
        c.suspensionCount = k.suspensionCount, c.suspensionLegs = 2, c.suspensionDiameter = 6;
        c.inclinedCount = 1, c.inclinedLegs = k.inclinedLegs, c.inclinedDiameter = 7;
        c.anchorVertCount = 2, c.anchorVertLegs = k.anchorVertLegs, c.anchorVertDiameter = 2;
        c.anchorHorCount = 2, c.anchorHorLegs = 2, c.anchorHorDiameter = 4;
        c.corbelLongTopCount = 1, c.corbelLongTopDiameter = 7;
        const CorbelBarGroups g = Get_Drawn_Bar_Groups(&m);
        EXPECT_DOUBLE_EQ(g.MT, k.mainTie);
        EXPECT_DOUBLE_EQ(g.SU, k.suspension);
        EXPECT_DOUBLE_EQ(g.IN, k.inclined);
        EXPECT_DOUBLE_EQ(g.AV, k.anchorVert);
        EXPECT_DOUBLE_EQ(g.AH, k.anchorHor);
        EXPECT_DOUBLE_EQ(g.CT, k.corbelLongTop);
    }
}

// ---- half-typed input ----

TEST_F(CorbelSketch, FlatStrutAngleMeetsTheMarginInsteadOfAnInfiniteEnd) {
    struct Case {
        const char *name;
        int system, connection;
        int margin; // X1 = x1 - 10 for a support corbel, XL = x0 + 10 for a load corbel
    };
    const Case cases[] = {{"support corbel", 1, 0, 520}, {"load corbel at a beam", 0, 0, 110}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Set_Position_Defaults(&model);
        model.corbelSystem = k.system;
        model.corbelConnection = k.connection;
        model.memberHeight = 60;
        model.designMethod = 3;
        model.strutAngle = 0;
        const auto calls = Sketch(model, 0, Placed(0));
        std::vector<Drawn> strut;
        for (const Drawn &d : calls)
            if (d.style == 4) strut.push_back(d);
        ASSERT_EQ(strut.size(), 1u);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_EQ(std::sscanf(strut[0].call.c_str(), "pxTkLn %d %d %d %d", &x0, &y0, &x1, &y1), 4);
        EXPECT_EQ(x1, k.margin);
        EXPECT_EQ(y1, y0);
        EXPECT_EQ(strut[0].colour, kGrey);
    }
}

TEST_F(CorbelSketch, InclinedBarsAtZeroAngleAreLeftOutAndTheRestIsDrawn) {
    for (int connection : {0, 1}) {
        SCOPED_TRACE(connection);
        Set_Position_Defaults(&model);
        model.corbelSystem = 1;
        model.corbelConnection = 0;
        model.memberHeight = 60;
        model.loadTransfer = 1;
        model.inclinedBarAngle = 0;
        // tan 0 = 0 makes the extent infinite: the page places no sketch.
        int height = -1;
        EXPECT_EQ(Place_Corbel_Sketch(&model, 0, &height), 0);
        EXPECT_EQ(height, 0);
        EXPECT_EQ(sketchScale, 0);
        // Drawn all the same (the scale of the last placement stands).
        sketchScale = 3;
        for (int mode : {0, 1}) {
            const auto calls = Sketch(model, mode);
            EXPECT_EQ(Count(calls, "pxFill 6 points", kConcrete), 1);
            for (long long v : Coordinates(calls))
                EXPECT_LE(std::llabs(v), 1 << 15);
        }
    }
}

TEST_F(CorbelSketch, UndrawableGeometryLeavesOnlyTheBackground) {
    struct Case {
        const char *name;
        void (*set)(PositionModel &);
        double scale;
    };
    const Case cases[] = {
        {"corbel height NaN",
         [](PositionModel &m) { m.corbelHeight = std::numeric_limits<double>::quiet_NaN(); }, 3},
        {"member height infinite",
         [](PositionModel &m) { m.memberHeight = std::numeric_limits<double>::infinity(); }, 3},
        {"hung load at 90 degrees",
         [](PositionModel &m) {
             m.loadTransfer = 1;
             m.inclinedBarAngle = 90;
         },
         3},
        {"no scale", [](PositionModel &) {}, 0},
        {"NaN scale", [](PositionModel &) {}, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Set_Position_Defaults(&model);
        k.set(model);
        for (int mode : {0, 1}) {
            sketchScale = k.scale;
            const auto calls = Sketch(model, mode);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].call, "pxRect 100 50 530 350");
        }
    }
}

TEST_F(CorbelSketch, ZeroCorbelLengthIsDrawnWithoutFailing) {
    const int systems[][3] = {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    for (const auto &s : systems) {
        SCOPED_TRACE(testing::Message() << s[0] << s[1] << s[2]);
        Set_Position_Defaults(&model);
        model.corbelSystem = s[0];
        model.corbelExecution = s[1];
        model.corbelConnection = s[2];
        model.corbelLength = 0;
        model.chamferHeight = 5; // divides by lk in the splitting stirrups
        model.reinforcement.splitVertCount = 3;
        for (int mode : {0, 1}) {
            const auto calls = Sketch(model, mode, Placed(mode));
            EXPECT_GT(Count(calls, "pxTkLn"), 5);
            for (long long v : Coordinates(calls))
                EXPECT_LE(std::llabs(v), 1 << 15);
        }
    }
}

TEST_F(CorbelSketch, TypedHugeCountsAreBounded) {
    const int systems[][3] = {{1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 0}};
    for (const auto &s : systems) {
        SCOPED_TRACE(testing::Message() << s[0] << s[1] << s[2]);
        Set_Position_Defaults(&model);
        model.corbelSystem = s[0];
        model.corbelExecution = s[1];
        model.corbelConnection = s[2];
        model.reinforcement.mainTieSpacing = 15;
        model.reinforcement.suspensionSpacing = 20;
        ReinforcementChoice &c = model.reinforcement;
        c.mainTieLayerCount = 1000000000;
        c.mainTieLegs = c.suspensionLegs = 1000000000;
        c.splitVertCount = c.splitHorCount = c.suspensionCount = c.anchorVertCount = c.anchorHorCount =
            c.longTopCount = c.longBottomCount = 1000000000;
        c.splitVertLegs = c.splitHorLegs = c.anchorVertLegs = c.anchorHorLegs = 2;
        const auto calls = Sketch(model, 1, Placed(1));
        // At most kBarCountMax bars in each of the dozen groups, a bar dot
        // being seven calls, and kMainTieLayersMax layers.
        EXPECT_LT(calls.size(), 12u * 7u * kBarCountMax);
        EXPECT_GT(Count(calls, "pxTkLn", kGreen), 0);
    }
}

} // namespace

namespace {

// The picture of the forces' positive directions, per configuration: the
// arrows (shaft and filled head) of A in dark red and of H in blue, and the
// bearing plate (a grey rectangle).
TEST_F(CorbelSketch, TheForcesPictureShowsWhatTheConfigurationHas) {
    struct Case {
        const char *name;
        int system, connection, transfer;
        double plate;
        bool h, plateShown;
        int aTip; // the A head's tip: y below the picture's top, for the direction
    };
    const int red = colourDarkRed2, blue = colourBlue, grey = colourGrey130;
    const Case cases[] = {
        {"load corbel at a column", 0, 1, 0, 15, true, true, 71},
        {"hung load", 0, 1, 1, 15, false, false, 176},
        {"load corbel at a beam, variant 2", 0, 0, 1, 15, false, true, 71},
        {"load corbel without a plate", 0, 1, 0, 0, true, false, 71},
        {"support corbel", 1, 0, 0, 15, true, true, 103},
        {"support corbel, variant 2", 1, 0, 1, 15, true, true, 103},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.corbelSystem = c.system;
        model.corbelExecution = 0;
        model.corbelConnection = c.connection;
        model.loadTransfer = c.transfer;
        model.bearingLength = c.plate;
        kvo::host::Host_Log().pixelCalls.clear();
        Draw_Force_Sign_Sketch(0, 0, kForceSignWidth, kForceSignHeight, &model);
        const std::vector<Drawn> calls = Calls_Of_Log();
        EXPECT_EQ(Count(calls, "pxFill 3 points", red), 1);
        EXPECT_EQ(Count(calls, "pxFill 3 points", blue), c.h ? 1 : 0);
        EXPECT_EQ(Count(calls, "pxTkLn", blue), c.h ? 1 : 0);
        EXPECT_EQ(Count(calls, "pxRect", grey), c.plateShown ? 1 : 0);
        // A points down onto a load corbel (below it for a hung load) and up under a support corbel.
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const Drawn &d) {
            return d.colour == red && d.call.rfind("pxFill 3 points", 0) == 0 &&
                   d.call.find("," + std::to_string(c.aTip) + " ") != std::string::npos;
        }));
    }
}

} // namespace
