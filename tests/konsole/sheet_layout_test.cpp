// The three register sheets as a person sees them, in every corbel
// configuration the data check leaves (every system, execution, connection
// and load transfer, at a slab or not), with the fatigue check and the chosen
// reinforcement on and off: from what the host drew, no text crosses a line
// or another text, nothing leaves the window, the sketch keeps to its
// rectangle while nothing else is drawn into it, and its load arrows stay
// clear of every other line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dialog/screen_palette.h"
#include "dialog_fixture.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/calc_127.h"
#include "kaldo_ec2/konsole/engine/lasten_127.h"
#include "support/dialog/layout_walk.h"

namespace {

struct Configuration {
    std::string name;
    int system = 0, execution = 0, connection = 1, atSlab = 0, indirect = 0;
    double hk = -1;      // -1: the sample's
    int fatigueRows = 0; // with the fatigue check on
    int online = 1;
    int method = -1; // -1: the sample's
};

// Every combination of system, execution, connection and load transfer (a
// beam corbel also at a slab); the data check folds the ones it does not
// leave into others, which are walked once. Then the variants that change a
// sheet's layout: no corbel height, the fatigue check with one and with two
// combinations, no online calculation.
std::vector<Configuration> Configurations() {
    std::vector<Configuration> all;
    for (int system = 0; system < 2; ++system)
        for (int execution = 0; execution < 2; ++execution)
            for (int connection = 0; connection < 2; ++connection)
                for (int indirect = 0; indirect < 2; ++indirect)
                    for (int atSlab = 0; atSlab <= execution; ++atSlab) {
                        std::ostringstream name;
                        name << "system " << system << " execution " << execution << " connection "
                             << connection << " transfer " << indirect << (atSlab ? " at a slab" : "");
                        all.push_back({.name = name.str(),
                                       .system = system,
                                       .execution = execution,
                                       .connection = connection,
                                       .atSlab = atSlab,
                                       .indirect = indirect});
                    }
    all.push_back({.name = "load corbel at a column, h_k = 0", .hk = 0});
    all.push_back({.name = "fatigue check, one combination", .fatigueRows = 1});
    all.push_back({.name = "fatigue check, two combinations", .fatigueRows = 2});
    all.push_back({.name = "fatigue check, no online calculation", .fatigueRows = 2, .online = 0});
    all.push_back(
        {.name = "support corbel, no online calculation", .system = 1, .connection = 0, .online = 0});
    // The strut of the EC 2-1-1 6.5 model with its angle, as the sketch shows
    // it while the method is being chosen.
    for (int system = 0; system < 2; ++system)
        for (int indirect = 0; indirect < 2; ++indirect)
            all.push_back({.name = std::string(system ? "support corbel" : "load corbel at a beam") +
                                   (indirect ? ", variant 2" : "") + ", strut model",
                           .system = system,
                           .connection = 0,
                           .indirect = indirect,
                           .method = kMethodEc2Clause65});
    return all;
}

// The load arrows of a drawing: each arrow's shaft (width 2) with its head,
// from the pixel calls made in the load colour. No line of another colour
// crosses a shaft or a head, no head meets the other arrow, and no text
// stands on a head.
struct Segment {
    int x0, y0, x1, y1, width;
};
std::vector<std::string> Arrow_Faults(const kvo::layouttest::Owned &drawing, const std::string &where) {
    const std::size_t from = drawing.calls0, to = drawing.calls1;
    const std::vector<std::string> &calls = kvo::host::Host_Log().pixelCalls;
    const int red = colourDarkRed2;
    int colour = -1;
    std::vector<Segment> shafts, others;
    std::vector<kvo::layouttest::Rect> heads;
    for (std::size_t i = from; i < to && i < calls.size(); ++i) {
        std::istringstream in(calls[i]);
        std::string name;
        in >> name;
        if (name == "pxFgc") {
            in >> colour;
        } else if (name == "pxTkLn" || name == "pxLine") {
            Segment s{0, 0, 0, 0, 1};
            in >> s.x0 >> s.y0 >> s.x1 >> s.y1;
            if (name == "pxTkLn") in >> s.width;
            (colour == red ? shafts : others).push_back(s);
        } else if (name == "pxFill" && colour == red) {
            int n = 0;
            std::string points;
            in >> n >> points;
            kvo::layouttest::Rect r{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
            for (int k = 0; k < n; ++k) {
                int x = 0, y = 0;
                char comma = 0;
                in >> x >> comma >> y;
                r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y), r.x1 = std::max(r.x1, x),
                r.y1 = std::max(r.y1, y);
            }
            if (n == 3) heads.push_back(r);
        }
    }
    auto line = [](const Segment &s) {
        kvo::host::DrawnLine l;
        l.x0 = s.x0, l.y0 = s.y0, l.x1 = s.x1, l.y1 = s.y1, l.width = s.width;
        return l;
    };
    auto shrunk = [](const kvo::layouttest::Rect &r) {
        return kvo::layouttest::Rect{r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1};
    };
    std::vector<std::string> faults;
    auto text = [](const Segment &s) {
        return std::to_string(s.x0) + "," + std::to_string(s.y0) + "-" + std::to_string(s.x1) + "," +
               std::to_string(s.y1);
    };
    for (const Segment &o : others) {
        for (const Segment &s : shafts) {
            const kvo::layouttest::Rect r{std::min(s.x0, s.x1), std::min(s.y0, s.y1), std::max(s.x0, s.x1),
                                          std::max(s.y0, s.y1)};
            if (kvo::layouttest::Crosses(line(o), r))
                faults.push_back(where + ": line " + text(o) + " crosses the load arrow " + text(s));
        }
        for (const kvo::layouttest::Rect &h : heads)
            if (kvo::layouttest::Crosses(line(o), shrunk(h)))
                faults.push_back(where + ": line " + text(o) + " crosses a load arrow's head at " +
                                 std::to_string(h.x0) + "," + std::to_string(h.y0));
    }
    // A letter (A, H or a value) on a head.
    const std::vector<kvo::host::DrawnText> &texts = kvo::host::Host_Log().drawnTexts;
    for (std::size_t t = drawing.texts0; t < drawing.texts1 && t < texts.size(); ++t)
        for (const kvo::layouttest::Rect &h : heads)
            if (shrunk(h).Meets(kvo::layouttest::Text_Rect(texts[t])))
                faults.push_back(where + ": " + kvo::layouttest::Describe(texts[t]) +
                                 " sits on a load arrow's head at " + std::to_string(h.x0) + "," +
                                 std::to_string(h.y0));
    for (const kvo::layouttest::Rect &h : heads)
        for (const Segment &s : shafts) {
            // A head's own shaft runs into it; another arrow's shaft must not.
            const kvo::layouttest::Rect r{std::min(s.x0, s.x1), std::min(s.y0, s.y1), std::max(s.x0, s.x1),
                                          std::max(s.y0, s.y1)};
            const bool own = (s.x0 == s.x1 && s.x0 >= h.x0 && s.x0 <= h.x1) ||
                             (s.y0 == s.y1 && s.y0 >= h.y0 && s.y0 <= h.y1);
            if (!own && kvo::layouttest::Rect{h.x0 - 2, h.y0 - 2, h.x1 + 2, h.y1 + 2}.Meets(r))
                faults.push_back(where + ": a load arrow's head at " + std::to_string(h.x0) + "," +
                                 std::to_string(h.y0) + " sits on the arrow " + text(s));
        }
    return faults;
}

// The concrete of a drawing: every pixel well inside a polygon filled in the
// concrete colour shows something other than the background, so that no part
// of the concrete (a slab's beam, a hung load's band) looks like a hole.
std::vector<std::string> Concrete_Faults(const kvo::layouttest::Owned &drawing,
                                         const kvo::layouttest::Rect &window, const std::string &where) {
    const std::vector<std::string> &calls = kvo::host::Host_Log().pixelCalls;
    int colour = -1, background = -1;
    std::vector<std::vector<std::pair<int, int>>> concrete;
    for (std::size_t i = drawing.calls0; i < drawing.calls1 && i < calls.size(); ++i) {
        std::istringstream in(calls[i]);
        std::string name;
        in >> name;
        if (name == "pxFgc") in >> colour;
        if (name == "pxRect" && background < 0) background = colour; // the drawing's ground comes first
        if (name == "pxFill" && colour == colourGrey233) {
            int n = 0;
            std::string word;
            in >> n >> word;
            std::vector<std::pair<int, int>> points;
            for (int k = 0; k < n; ++k) {
                int x = 0, y = 0;
                char comma = 0;
                in >> x >> comma >> y;
                points.push_back({x, y});
            }
            if (n >= 4) concrete.push_back(points); // the outline, not a hung load's wedge
        }
    }
    if (background < 0) return {};
    int r = 0, g = 0, b = 0;
    pxQCR(background, &r, &g, &b);
    const std::uint32_t ground = static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    auto inside = [](const std::vector<std::pair<int, int>> &poly, double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const double xi = poly[i].first, yi = poly[i].second, xj = poly[j].first, yj = poly[j].second;
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
    std::vector<std::string> faults;
    const kvo::layouttest::Rect seen{
        std::max(window.x0, drawing.rect.x0), std::max(window.y0, drawing.rect.y0),
        std::min(window.x1, drawing.rect.x1), std::min(window.y1, drawing.rect.y1)};
    for (const auto &poly : concrete) {
        int holes = 0, firstX = 0, firstY = 0;
        for (int y = seen.y0; y <= seen.y1; ++y)
            for (int x = seen.x0; x <= seen.x1; ++x) {
                // Two pixels in from the outline, clear of its edges.
                bool well = true;
                for (const auto &[dx, dy] : {std::pair{-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {0, 0}})
                    well = well && inside(poly, x + dx + 0.5, y + dy + 0.5);
                if (well && (kvo::host::Screen_Pixel(x, y) & 0xffffffu) == ground) {
                    if (holes++ == 0) firstX = x, firstY = y;
                }
            }
        if (holes > 0)
            faults.push_back(where + ": " + std::to_string(holes) +
                             " pixels of the concrete show the background, the first at " +
                             std::to_string(firstX) + "," + std::to_string(firstY));
    }
    return faults;
}

// With the installation's pictures, so that a text or a table drawn over one is seen.
class SheetLayout : public kvo::dialogtest::PagesRun {
  protected:
    void SetUp() override {
        PagesRun::SetUp();
        setenv("DATA", (kvo::test::Source_Dir() + "/data").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DATA");
        PagesRun::TearDown();
    }
};

// Walks the configurations on the host's screen as it is; the faults and the
// number of configurations walked. A wide screen shows the first two sheets
// without chosen bars only: its layout differs from the usual one there.
struct WalkResult {
    std::vector<std::string> faults;
    int walked = 0;
};
WalkResult &Walk_Result() {
    static WalkResult r;
    return r;
}
int Walk_Sheets(bool wide) {
    WalkResult &result = Walk_Result();
    result = {};
    Open_Main_Dialog_Sheet();
    const PositionModel sample = positionModel;
    std::set<std::tuple<int, int, int, int, int, int, int, int, int, int>> seen;
    for (const Configuration &c : Configurations())
        for (int chosen = 0; chosen < (wide ? 1 : 2); ++chosen) {
            positionModel.corbelSystem = c.system;
            positionModel.corbelExecution = c.execution;
            positionModel.corbelConnection = c.connection;
            positionModel.atSlab = c.atSlab;
            positionModel.loadTransfer = c.indirect;
            positionModel.corbelHeight = c.hk >= 0 ? c.hk : sample.corbelHeight;
            positionModel.reinforcementChoiceOn = chosen;
            positionModel.onlineCalculation = c.online;
            positionModel.designMethod = sample.designMethod;
            positionModel.fatigueCheck = c.fatigueRows > 0 ? 1 : 0;
            Alloc_Load_List(&positionModel, c.fatigueRows, kFatigueLoadList);
            for (int k = 0; k < c.fatigueRows; ++k)
                positionModel.fatigueLoads[k].verticalForce = 100000.0 * (k + 1);
            Check_Position_Data(&positionModel, nullptr, 0, 0); // what the data check leaves
            // The sketch follows an edit before the data check: the strut model as typed.
            if (c.method >= 0) positionModel.designMethod = c.method;
            const PositionModel &m = positionModel;
            if (!seen.insert({m.corbelSystem, m.corbelExecution, m.corbelConnection, m.atSlab, m.loadTransfer,
                              m.corbelHeight > 0 ? 1 : 0, c.fatigueRows, c.online, chosen, m.designMethod})
                     .second)
                continue;
            ++result.walked;
            Mark_Results_Stale(&positionModel);
            Copy_Model_to_Dialog(&positionModel);
            for (int sheet = 1; sheet <= (wide ? 2 : 3); ++sheet) {
                Show_Main_Dialog_Page(sheet);
                const std::string where = c.name + (chosen ? ", chosen bars" : "") + ", sheet " +
                                          std::to_string(sheet) + (wide ? ", wide screen" : "");
                // The host's screen stays as large as it was: a wide page is checked by its records.
                kvo::layouttest::LayoutRules rules;
                rules.screenPixels = !wide;
                for (const std::string &f :
                     kvo::layouttest::Check_View_Area(Get_Main_View_Area(), where, rules))
                    result.faults.push_back(f);
                int ox = 0, oy = 0;
                Get_View_Area_Screen_Origin(Get_Main_View_Area(), &ox, &oy);
                const ViewArea *area = Get_View_Area(Get_Main_View_Area());
                const kvo::layouttest::Rect window{ox, oy, ox + (area->x1 - area->x0) - 1,
                                                   oy + (area->y1 - area->y0) - 1};
                for (const kvo::layouttest::Owned &o : kvo::layouttest::Last_Owned_Drawings()) {
                    for (const std::string &f : Arrow_Faults(o, where))
                        result.faults.push_back(f);
                    if (!wide)
                        for (const std::string &f : Concrete_Faults(o, window, where))
                            result.faults.push_back(f);
                }
                if (const char *dir = std::getenv("KVO_SCREENSHOT_DIR")) {
                    std::string name = where;
                    for (char &ch : name)
                        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                    kvo::host::Save_Screen_Png(std::string(dir) + "/" + name + ".png");
                }
            }
        }
    return 0;
}

TEST_F(SheetLayout, NoTextCrossesALineOrATextAndTheSketchStaysInItsRectangle) {
    EXPECT_EQ(Run_Dialog([] { return Walk_Sheets(false); }), 0);
    // The five configurations of the drawing with their load transfers, each
    // with and without chosen bars, and the variants.
    EXPECT_GE(Walk_Result().walked, 2 * (8 + 4));
    for (const std::string &f : Walk_Result().faults)
        ADD_FAILURE() << f;
}

TEST_F(SheetLayout, OnAWideScreenNothingRunsThroughTheSketch) {
    const int savedX = NPIXEL_X, savedY = NPIXEL_Y;
    NPIXEL_X = 1920, NPIXEL_Y = 1200;
    const int status = Run_Dialog([] { return Walk_Sheets(true); });
    NPIXEL_X = savedX, NPIXEL_Y = savedY;
    EXPECT_EQ(status, 0);
    EXPECT_GE(Walk_Result().walked, 8 + 4);
    for (const std::string &f : Walk_Result().faults)
        ADD_FAILURE() << f;
}

} // namespace
