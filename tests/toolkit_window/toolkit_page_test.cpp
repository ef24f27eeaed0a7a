// A page of every kind of view item, drawn by the toolkit into the window
// backend (offscreen platform) and grabbed from the screen as a person sees
// it; once as it stands and once with a choice popup open over it. The PNGs
// go to build/screenshots/ and are looked at by a person.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog/choice_popup.h"
#include "dialog/icon_menu.h"
#include "dialog/messages/hint_dialog.h"
#include "dialog/remarks.h"
#include "dialog/screen_palette.h"
#include "dialog/table_editor.h"
#include "dialog/text_box.h"
#include "dialog/view_area.h"
#include "foundation/memhooks.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/testing.h"
#include "host/window/window.h"
#include "host/window/window_qt.h"
#include "support/support.h"
#include "support/window/qt_application.h"

// Font caches that fontconfig keeps for the life of the process are not the host's memory.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace kvo::host;

std::string Screenshot_Path(const std::string &name) {
    const auto dir = std::filesystem::path(KVO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A 24-bit bottom-up BMP of the pixels (0x00RRGGBB, rows top down).
bool Write_Bmp(const std::string &path, int w, int h, const std::vector<std::uint32_t> &pixels) {
    const int stride = (w * 3 + 3) & ~3;
    std::vector<unsigned char> file(54 + static_cast<size_t>(stride) * h, 0);
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    file[26] = 1, file[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[static_cast<size_t>(y * w + x)];
            unsigned char *d =
                &file[54 + static_cast<size_t>(stride) * (h - 1 - y) + 3 * static_cast<size_t>(x)];
            d[0] = p & 0xff, d[1] = (p >> 8) & 0xff, d[2] = (p >> 16) & 0xff;
        }
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

// A strip of 4 x 4 cells of 36 px: columns are buttons, rows the normal,
// hover, inactive and pressed pictures, on the transparent grey 192.
std::vector<std::uint32_t> Icon_Strip() {
    const std::uint32_t face[4] = {0x2060c0, 0xc04020, 0x208040, 0x806020};
    std::vector<std::uint32_t> px(144 * 144, 0xc0c0c0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (int y = 4; y < 32; ++y)
                for (int x = 4; x < 32; ++x) {
                    std::uint32_t c = row == 2 ? 0x909090 : face[col];
                    if (row == 1 && (x < 6 || x > 29 || y < 6 || y > 29)) c = 0xffd000;
                    if (row == 3) c = (c >> 1) & 0x7f7f7f;
                    if ((x - 18) * (x - 18) + (y - 18) * (y - 18) < 30) c = 0xffffff;
                    px[static_cast<size_t>((row * 36 + y) * 144 + col * 36 + x)] = c;
                }
    return px;
}

// A small sketch of a corbel for the picture item, white as the key colour.
std::vector<std::uint32_t> Corbel_Picture(int w, int h) {
    std::vector<std::uint32_t> px(static_cast<size_t>(w * h), 0xffffff);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool column = x < w / 3;
            const bool corbel = y > h / 3 && y < h / 3 + h / 4 + (w - x) * h / (4 * w);
            if (column || corbel) px[static_cast<size_t>(y * w + x)] = 0xa0a0a0;
        }
    return px;
}

struct Row {
    double force, lever;
    char name[41];
};
int rowOn = 1;
int Add_Row(int, int area, int x, int y, void *record) {
    auto *row = static_cast<Row *>(record);
    Add_View_Number_Field(area, x + 70, y + 16, &row->force, "%8.2f", 0x1000, colourBlack, &rowOn);
    Add_View_Number_Field(area, x + 170, y + 16, &row->lever, "%6.1f", 0x1000, colourBlack, &rowOn);
    Add_View_Text_Field(area, x + 240, y + 16, row->name, 0x1000, colourBlack, &rowOn);
    Set_Text_Field_Visible_Width(area, 12);
    return 0;
}

class ToolkitPage : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Host();
        Set_Message_Echo(false);
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Reset_Host();
        Reset_View_Areas();
        Reset_Table_Editors();
        kvo::test::Test_Application();
        window::Open_Window();
        Init_Screen_Palette();
        const char *grades[6] = {"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55"};
        for (int k = 0; k < 6; ++k)
            concretes[k] = {k == 5 ? colourRed : colourBlack, grades[k]};
        // A folder of each test's own: ctest runs these tests side by side, and one must never read the
        // pictures while another rewrites them.
        dir = std::filesystem::path(KVO_BINARY_DIR) / "screenshots" / "toolkit_page_data" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        strip = (dir / "icons.bmp").string();
        picture = (dir / "corbel.bmp").string();
        ASSERT_TRUE(Write_Bmp(strip, 144, 144, Icon_Strip()));
        ASSERT_TRUE(Write_Bmp(picture, 90, 120, Corbel_Picture(90, 120)));
    }
    void TearDown() override {
        Close_All_View_Areas();
        Reset_Table_Editors();
        if (Top_Sheet()) Undefine_Prop_Sheet();
        window::Close_Window();
        NPIXEL_X = savedX;
        NPIXEL_Y = savedY;
        Reset_Host();
    }
    // The page: a sheet with break and OK, the tool bar on top, one view area with every item kind.
    void Build_Page() {
        Define_Prop_Sheet(10, 10, 1013, 757, 1, 1, "Alle Elemente", 1, 1);
        Add_Single_Button_to_PS(40, 717, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(950, 717, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
        area = Create_View_Area(30, 100, 990, 700, 0, 1);
        Set_View_Area_Background(area, colourWhite);
        Fill_Page();
        Activate_Prop_Sheet();
        Show_View_Area(area);
        bar = {4, 30, 50, 30 + 4 * 40, 86, strip.c_str(), items};
        const char *tips[4] = {"Neue Position", "Berechnen", "gesperrt", "Druckliste\nanzeigen"};
        for (int k = 0; k < 4; ++k)
            items[k] = {36,     36,  36 * k, 0, 36 * k,         36,     36 * k,  72,
                        36 * k, 108, 40 * k, 0, k == 2 ? 0 : 1, 10 + k, tips[k], nullptr};
        Draw_Icon_Menu(&bar);
        pxFlsh();
    }
    void Fill_Page() {
        const int a = area;
        // Left column: labels and fields.
        Add_View_Text(a, 20, 25, "Geometrie", fontBold, colourBlack, 0);
        Add_View_Text(a, 20, 55, "Breite b [cm]", fontNormal, colourBlack, 0);
        Add_View_Number_Field(a, 200, 55, &width, "%8.2f", fontNormal, colourBlack, &on);
        Add_View_Text(a, 20, 85, "Höhe h [cm]"_cp, fontNormal, colourBlack, 0);
        Add_View_Number_Field(a, 200, 85, &height, "%8.2f", fontNormal, colourBlack, &on);
        Add_View_Text(a, 20, 115, "Vorspannung [kN]", fontNormal, colourGrey130, 0);
        Add_View_Number_Field(a, 200, 115, &prestress, "%8.2f", fontNormal, colourBlack, &off);
        Set_Field_Disabled_Text(a, "entfällt"_cp);
        Add_View_Text(a, 20, 145, "Bezeichnung", fontNormal, colourBlack, 0);
        Add_View_Text_Field(a, 200, 145, name, fontNormal, colourBlack, &on);
        Set_Text_Field_Visible_Width(a, 20);
        Add_View_Text(a, 20, 175, "Beton", fontNormal, colourBlack, 0);
        Add_View_Choice_List(a, 200, 175, concretes, fontNormal, 8, 6, &concrete, &on);
        Add_View_Text(a, 20, 210, "Symbol", fontNormal, colourBlack, 0);
        Add_View_Picture_Choice(a, 200, 195, strip.c_str(), 36, 36, 4, &symbol, &on);
        // Check boxes and radio items.
        Add_View_Text(a, 20, 270, "Nachweise", fontBold, colourBlack, 0);
        Add_View_Check_Box(a, 45, 295, "Ermüdung nachweisen"_cp, fontNormal, colourBlack, &fatigue, &on);
        Add_View_Check_Box(a, 45, 320, "Brandschutz", fontNormal, colourBlack, &fire, &on);
        Add_View_Check_Box(a, 45, 345, "Erdbeben (gesperrt)", fontNormal, colourBlack, &quake, &off);
        Add_View_Text(a, 20, 380, "Bewehrung", fontBold, colourBlack, 0);
        Add_View_Radio_Button(a, 45, 405, "Bügel"_cp, fontNormal, colourBlack, 1, &stirrup, &on);
        Add_View_Radio_Button(a, 45, 430, "Schlaufen", fontNormal, colourBlack, 2, &stirrup, &on);
        Add_View_Radio_Button(a, 45, 455, "Schrägbügel (gesperrt)"_cp, fontNormal, colourBlack, 3, &stirrup,
                              &off);
        Add_View_Text(a, 20, 490, "Ausgabe:", fontNormal, colourBlack, 0);
        Add_View_Choice_Text(a, 110, 490, "Tabelle", fontNormal, colourBlack, 0, colourLavender, 1, &output);
        Add_View_Choice_Text(a, 190, 490, "Grafik", fontNormal, colourBlack, 0, colourLavender, 2, &output);
        Add_View_Text(a, 20, 520, "Hinweis mit Schatten", kFontLightShadow | fontNormal, colourBlue, 0);
        // Right column: picture, buttons, text box, table, drawn items.
        Add_View_Text(a, 480, 25, "Skizze", fontBold, colourBlack, 0);
        Add_View_Picture(a, picture.c_str(), 480, 35, 569, 154, Nearest_RGB_Color(255, 255, 255));
        Add_View_Line(a, 590, 35, 590, 154, colourRed);
        Add_View_Rotated_Text(a, 605, 130, "h = 60 cm", fontNormal, colourRed, 90);
        Add_View_Rectangle(a, 640, 35, 700, 60, colourSage);
        Add_View_Text(a, 645, 52, "Feld", fontSmall, colourBlack, 0);
        Add_View_Picture_Button(a, 720, 35, 36, 36, strip.c_str(), 0, Nearest_RGB_Color(192, 192, 192), 0,
                                "Neu", 1, &pressed, &on);
        Add_View_Picture_Button(a, 770, 35, 36, 36, strip.c_str(), 72, Nearest_RGB_Color(192, 192, 192), 0,
                                "gesperrt", 2, &pressed, &off);
        Add_View_Text(a, 480, 190, "Bemerkungen", fontBold, colourBlack, 0);
        Add_View_Text_Box(a, 480, 200, 900, 290, remarks, sizeof remarks - 1, colourBlack, colourWhite, 1,
                          &on);
        Add_View_Text(a, 480, 325, "Lasten", fontBold, colourBlack, 0);
        Add_View_Text(a, 550, 350, "F [kN]", fontNormal, colourBlack, 0);
        Add_View_Text(a, 650, 350, "a [cm]", fontNormal, colourBlack, 0);
        Add_View_Text(a, 740, 350, "Lastfall", fontNormal, colourBlack, 0);
        if (table < 0) {
            table = Create_Table_Editor(a, 360, 480, 940, 25, sizeof(Row), Add_Row);
            Row blank{0, 0, "neu"};
            Set_Table_Template_Row(table, &blank);
            Set_Table_Option(table, kTableRowNumbers, -3, 10);
            Set_Table_Option(table, kTableDelete, 0, -2);
            Set_Table_Option(table, kTableDuplicate, 19, -2);
            Set_Table_Option(table, kTableAppend, 3, -2);
            Add_Table_Column(table, 620, 345, 80, kColumnSortable | kColumnFillable, "%8.2f",
                             offsetof(Row, force));
            const Row rows[3] = {{450.0, 15.0, "LK 1 Eigengewicht"},
                                 {620.5, 15.0, "LK 2 Verkehr"},
                                 {80.25, 17.5, "LK 3 Wind"}};
            for (const Row &r : rows)
                Append_Table_Row(table, &r);
        }
        Build_Table_Items(table);
    }
    ViewItem *Item_Of_Type(int type) {
        for (ViewItem *i = Get_View_Area(area)->first; i; i = i->next)
            if (i->type == type) return i;
        return nullptr;
    }
    int savedX = NPIXEL_X, savedY = NPIXEL_Y;
    std::filesystem::path dir;
    std::string strip, picture;
    int area = -1, table = -1;
    IconMenuItem items[4];
    IconMenu bar{};
    int on = 1, off = 0;
    double width = 40, height = 60, prestress = 0;
    char name[41] = "Konsole K1 an Achse B";
    ChoiceListEntry concretes[6] = {}; // coloured once the palette is set;
    int concrete = 2, symbol = 1, fatigue = 1, fire = 0, quake = 1, stirrup = 1, output = 1, pressed = 0;
    char remarks[400] = "Konsole am Stuetzenkopf, Last aus dem Kranbahntraeger.\n"
                        "Bewehrung nach Bemessung, Buegel zweischnittig.\n";
};

TEST_F(ToolkitPage, EveryItemKindOnTheScreen) {
    Build_Page();
    const std::string grab = Screenshot_Path("toolkit_page_offscreen.png");
    ASSERT_TRUE(window::Grab_Window_Png(grab));
    EXPECT_TRUE(Save_Screen_Png(Screenshot_Path("toolkit_page_framebuffer.png")));
    // What the screen shows is what the toolkit drew: the grab holds the
    // framebuffer's pixels (scale 1 on the offscreen platform).
    QImage shown(QString::fromStdString(grab));
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.width(), NPIXEL_X);
    int differ = 0;
    for (int y = 0; y < NPIXEL_Y; y += 3)
        for (int x = 0; x < NPIXEL_X; x += 3)
            differ += (shown.pixel(x, y) & 0xffffff) != Screen_Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0);
}

TEST_F(ToolkitPage, ChoicePopupOverThePage) {
    Build_Page();
    ViewItem *list = Item_Of_Type(16);
    ASSERT_NE(list, nullptr);
    const std::vector<std::uint32_t> before = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The field at content (200, 175): on the screen at (230, 275).
    bool grabbed = false;
    QTimer::singleShot(100, [&] {
        grabbed = window::Grab_Window_Png(Screenshot_Path("toolkit_popup_offscreen.png"));
        QTest::keyClick(window::Window_Widget(), Qt::Key_Escape);
    });
    EXPECT_EQ(Run_Choice_Popup(230, 275, list), 0);
    EXPECT_TRUE(grabbed);
    EXPECT_EQ(concrete, 2);
    // The popup is gone: the screen under it is as before.
    const std::vector<std::uint32_t> after = Screen_Rectangle_Pixels(0, 280, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin() + 280 * NPIXEL_X));
}

} // namespace

namespace {

// The pixels of the window's grab, row by row.
std::vector<std::uint32_t> Grabbed() {
    const QImage grab = window::Grab_Window().convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            out.push_back(grab.pixel(x, y) & 0x00ffffffu);
    return out;
}

TEST_F(ToolkitPage, TheWaitBoxShowsWithoutWaitingAndClosesItself) {
    Build_Page();
    const std::vector<std::uint32_t> before = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // Were the box a modal message, it would wait for OK: a guard answers it
    // and the test fails instead of hanging.
    bool modal = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            modal = true;
            w->close();
        }
    });
    guard.start(2000);
    Show_Wait_Box("Schnittgrößen werden gelesen"_cp);
    EXPECT_FALSE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Is_Message_Shown(), 1);
    const std::vector<std::uint32_t> shown = Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_NE(shown, before) << "the box is on the screen";
    EXPECT_EQ(Grabbed(), shown) << "the window shows it";
    Save_Screen_Png(Screenshot_Path("toolkit_wait_box.png"));
    Hide_Wait_Box();
    EXPECT_EQ(Is_Message_Shown(), 0);
    EXPECT_EQ(Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before) << "the page is back";
    EXPECT_EQ(Grabbed(), before);
}

} // namespace

namespace {

// The remarks editor with a person's keys in the window: Ctrl+A, Ctrl+C,
// Ctrl+End, Shift+Insert with the desktop's clipboard, Shift+Home selecting
// the line and a typed letter replacing it; then one click confirms.
TEST_F(ToolkitPage, TheRemarksEditorTakesTheDesktopsKeys) {
    Build_Page();
    QWidget *w = window::Window_Widget();
    // The editor opens centred on the screen: its view area at (345, 346).
    const int ox = NPIXEL_X / 2 - 300 + 5, oy = NPIXEL_Y / 2 - 200 + 34;
    QTest::mouseMove(w, QPoint(ox + 100, oy + 100));
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(ox + 100, oy + 100));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_X);
    QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Y);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(ox + (600 - 11) - 40 + 18, oy + 15 + 18)); // confirm
    char *kept = Edit_Remarks_Text(KVO_STRDUP("Erste Zeile\n"), "Vorbemerkungen");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept, "Erste ZeileErste Zeile\ny\n");
    KVO_FREE(kept);
    char clip[32] = {};
    KVOGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "Erste Zeile");
}

} // namespace

namespace {

// A button whose hover picture has ink where its normal one is transparent:
// in the window, once the pointer moved over it and off the bar, the bar
// shows exactly what it showed before.
TEST_F(ToolkitPage, TheToolBarKeepsNoHoverAfterThePointerLeft) {
    Build_Page();
    // One button of 36 px: normal a small square, hover a full yellow one,
    // on the transparent grey 192.
    std::vector<std::uint32_t> px(36 * 72, 0xc0c0c0);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x) {
            if (x >= 14 && x < 22 && y >= 14 && y < 22) px[static_cast<size_t>(y * 36 + x)] = 0x2060c0;
            if (x >= 2 && x < 34 && y >= 2 && y < 34) px[static_cast<size_t>((36 + y) * 36 + x)] = 0xffd000;
        }
    const std::string hoverStrip = (dir / "hover.bmp").string();
    ASSERT_TRUE(Write_Bmp(hoverStrip, 36, 72, px));
    IconMenuItem one[1] = {{36, 36, 0, 0, 0, 36, 0, 0, 0, 36, 0, 0, 1, 7, nullptr, nullptr}};
    IconMenu single = {1, 400, 60, 440, 100, hoverStrip.c_str(), one};
    Draw_Icon_Menu(&single);
    pxFlsh();
    const std::vector<std::uint32_t> before = Screen_Rectangle_Pixels(400, 60, 440, 100);
    QWidget *w = window::Window_Widget();
    M_XPOS = 401, M_YPOS = 61; // the sheet loop reported the bar here
    QTest::mouseMove(w, QPoint(418, 78));
    QTest::mouseMove(w, QPoint(419, 79));
    QTest::mouseMove(w, QPoint(418, 300));
    EXPECT_EQ(Run_Icon_Menu(&single), 0);
    EXPECT_EQ(Screen_Rectangle_Pixels(400, 60, 440, 100), before);
    EXPECT_EQ(Grabbed(), Screen_Rectangle_Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));
}

} // namespace
