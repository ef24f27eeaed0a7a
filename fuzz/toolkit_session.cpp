/*
 * Runs one four-page register dialog up to sixteen times, with the caller's callbacks supplying
 * the actions and choices. The page builders lay out widgets over the values of one shared Bench,
 * so an edit on one page changes what another page draws. A button leaves its number in the
 * request field; the next page build opens the matching nested dialog and then calls the caller's
 * action. The session fills Bench before the first dialog opens and clears it after the last one,
 * so two sessions must not overlap.
 */
#include "toolkit_session.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialog/canvas/canvas.h"
#include "dialog/canvas/idle_hooks.h"
#include "dialog/canvas/palettes.h"
#include "dialog/canvas/progress_bars.h"
#include "dialog/messages/hint_dialog.h"
#include "dialog/messages/message_output.h"
#include "dialog/remarks.h"
#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "dialog/widgets/factor_table.h"
#include "dialog/widgets/figures.h"
#include "dialog/widgets/grades.h"
#include "dialog/widgets/hover.h"
#include "dialog/widgets/labels.h"
#include "dialog/widgets/number_fields.h"
#include "dialog/widgets/register_dialog.h"
#include "dialog/widgets/remarks_dialog.h"
#include "dialog/widgets/widget_context.h"
#include "foundation/memhooks.h"
#include "foundation/quoted.h"
#include "host/pixels.h"
#include "material/grades.h"
#include "nad/nad_page_editor.h"
#include "nad/nad_page_frame.h"

namespace kvo::fuzz {
namespace {

// What the pages edit: every value a person can change, and the button the
// last click asked for (acted on at the next build, as the program's own
// page builders do).
struct Bench {
    // The start values of limited (4) and bounded (2) lie inside the 1 to 10 and 0 to 9 that their
    // fields are given on the first page.
    double force = 30000, length = 12.5, density = 2400, factor = 1.35, limited = 4;
    int count = 3, bounded = 2, radio = 1, check = 0, pictureRadio = 0, pictureCheck = 1;
    int concreteIndex = 3, steelIndex = 1, choice = 0, state = 1;
    // Holds a Request number; 0 means that no nested dialog is waiting.
    int request = 0;
    int hints[4] = {1, 0, 0, 1};
    char text[41] = "Lager B2";
    // Heap text owned by the session. The remarks editor gets the address of this pointer, so
    // don't keep a copy of it across a dialog.
    char *remark = nullptr;
    ConcreteGradeRecord concrete{};
    SteelGradeRecord steel{};
    // Both lists stay null until the grades page is first built, then last for all runs of the
    // session.
    GradeList *concreteGrades = nullptr;
    GradeList *steelGrades = nullptr;
    // The session's three callbacks, null outside a session: the page builders call them without a
    // check.
    void (*act)() = nullptr;
    int (*pick)(int) = nullptr;
    bool (*more)() = nullptr;
    // Counts builds over all runs of a session, not per dialog.
    int builds = 0;
};
// A single global, because page builders and draw callbacks are plain functions that get no
// pointer to session data here. Widgets are given addresses inside it, so it has to stay in place
// while a dialog is open.
Bench bench;

// The 201st build of a session cancels its dialog, and the run loop then stops as well.
constexpr int kMaxBuilds = 200;

// The order matters: the number picks the caption, and on the fields page odd numbers become link
// labels and even ones text buttons. A new entry goes before kRequests, which serves as the count,
// and needs a caption and a case in Open_Request.
enum Request {
    kNone,
    kRemarks,
    kHint,
    kConcrete,
    kSteel,
    kMessages,
    kProgress,
    kWait,
    kPalette,
    kRubber,
    kAnnexPages,
    kRequests
};

// View callback of the drawing page. It draws one set of figures through the world transform and a
// second through the canvas transform, taking sizes and styles from Bench so that edited values
// reach the drawing calls.
int Draw_Figures(int x0, int y0, int x1, int y1, void *) {
    const double w = x1 - x0, h = y1 - y0;
    // The start values give 12.5 / 50 = 0.25 and 1 + 3 % 5 = 4. The count field has no limits and
    // a remainder keeps its sign, so the last argument can run from -3 to 5; a count of -1 gives
    // 0.
    Set_Draw_Transform(x0 + w / 2, y0 + h / 2, bench.length / 50.0, 1.0 + bench.count % 5);
    Draw_World_Line(-20, -10, 20, 10);
    Draw_World_Frame(-15, -8, 15, 8);
    Draw_World_Rectangle(-5, -5, 5, 5);
    Draw_World_Circle(0, 0, bench.length);
    Draw_World_Arc(0, 0, 9, 0.3, 2.2);
    const double xs[] = {-10, 0, 10, 4}, ys[] = {-4, 8, -4, -9};
    Draw_World_Polyline(4, xs, ys);
    Fill_World_Polygon(4, xs, ys);
    Fill_World_Disc(3, 3, 2);
    Draw_World_Dimension(bench.radio % 3, -20, -12, 20, -12, 4);

    // The canvas figures get their own origin, a third of the way into the view instead of its
    // centre.
    Set_Canvas_Transform(x0 + w / 3, y0 + h / 3, bench.factor, 1.0, -1.0);
    Set_Canvas_Line_Width(1 + bench.count % 3);
    Set_Canvas_Line_Style(bench.radio % 4);
    Draw_Canvas_Dot(1, 1);
    Draw_Canvas_Line(0, 0, 30, 10);
    Draw_Canvas_Frame(-10, -10, 10, 10);
    Draw_Canvas_Frame_Centred(0, 0, 8, 4);
    Set_Dot_Fill_Pattern();
    Fill_Canvas_Rectangle(2, 2, 12, 9);
    Set_Stripe_Fill_Pattern();
    Fill_Canvas_Rectangle_Centred(0, 0, 6, 6);
    Set_Tile_Fill_Pattern();
    Clear_Canvas_Rectangle(-3, -3, 3, 3);
    Draw_Canvas_Circle(0, 0, 7);
    Fill_Canvas_Disc(5, 5, bench.length / 10);
    Draw_Canvas_Polygon(4, xs, ys);
    Fill_Canvas_Polygon(4, xs, ys);
    Draw_Canvas_Band(-20, 0, 20, 0, 3, Get_Canvas_Fill_Pattern());
    Draw_Canvas_Arrow(0, 0, 25, 25, 5, 3, bench.check);
    Draw_Canvas_Axis_Cross(0, 0, "x", "y", 30, 20, bench.factor, 1.0);
    Draw_Canvas_Dimension(bench.radio % 3, -20, 15, 20, 15, 5);
    // One length fills both buffers, and the dimension line below takes them as a pair.
    char text[32], raised[8];
    Format_Canvas_Dimension(bench.length, text, raised);
    Draw_Canvas_Dimension_Line(bench.count % 3, -20, -15, 20, -15, text, raised, 4);
    Draw_Canvas_Text(0, 20, "A_Ed", 4096, bench.check);
    Draw_Canvas_Text_Plain(0, 25, "H_Ed", 4096);
    Draw_Canvas_Text_Bold(0, 30, "l_k", 4096);
    Draw_Canvas_Text_Right(0, 35, "b_p", 4096);
    Draw_Canvas_Text_Aligned(0, 40, "h_k", 4096, bench.radio % 3, bench.count % 3);
    Draw_Value_Box(x0 + 10, y1 - 30, bench.force / 1000);
    Draw_Value_Box_in_Colour(x0 + 90, y1 - 30, bench.limited, Lighten_Colour(BLACK_CI, bench.factor * 10));
    Draw_Coloured_Text(x0 + 10, y1 - 10, "Nachweis", 4096, BLACK_CI);
    Draw_State_Text(x0 + 90, y1 - 10, "frei", 4096, bench.state);
    return 0;
}

// Binds each input field to a Bench value by address. Force is bound twice, the second time with
// the factor 0.001, so one value is edited through two fields.
void Build_Fields_Page(int area, int) {
    Begin_Widget_Area(area);
    // Widgets given "on" share the one common cell; those given "state" depend on a cell taken
    // anew at each build.
    int *on = &activityCellAlways;
    int *state = Take_Activity_Cell(bench.state % 3);
    Add_Caption(10, 20, "Werte", on);
    Add_Labelled_Number_Field(10, 45, "A_Ed", &bench.force, 10, 2, "kN", state);
    Add_Indexed_Number_Field(10, 70, "l", "k", &bench.length, 1.0, 8, 1, "cm", on);
    Add_Scaled_Number_Field(10, 95, &bench.force, 0.001, 8, 3, on);
    Add_Checked_Number_Field(10, 120, &bench.limited, 1.0, 6, 2, 1.0, 10.0, "n", on);
    Add_Density_Field(200, 45, &bench.density, state);
    Add_Number_Field(200, 70, &bench.factor, 6, 2, on);
    Add_Int_Field(200, 95, &bench.count, 4, on);
    Add_Limited_Int_Field(200, 120, &bench.bounded, 3, 0, 9, on);
    Add_Sized_Text_Field(10, 150, bench.text, 40, 20, state);
    // Both entries write to the same radio value, 1 or 2, which also feeds the "radio % 3"
    // arguments on the other pages.
    Add_Radio_Text(10, 180, "direkt", 1, &bench.radio, on);
    Add_Radio_Text(110, 180, "indirekt", 2, &bench.radio, state);
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "d" would become part of the escape.
    Add_State_Check_Box(10, 205,
                        "Erm\x81"
                        "dung",
                        &bench.check, on);
    Add_Indexed_Label(10, 230, "f", "ck", on);
    Add_Indexed_Label_with_Exponent(80, 230, "A", "s", "2", on);
    Add_Aligned_Indexed_Label(200, 230, "d", "1", bench.radio % 3, bench.count % 3, on);
    Add_Boxed_Label(10, 255, "Kasten", state);
    Add_Underlined_Label(120, 255, "Linie", on);
    Add_Formatted_Label(220, 255,
                        "%d St\x84"
                        "be",
                        bench.count);
    Add_Symbol_Text(area, 10, 280, "sigma", "s", 4096, 4098, BLACK_CI);
    // The buttons that open the nested dialogs.
    // The widgets keep the caption's pointer (for the tool tip): static texts.
    static const char *const captions[kRequests] = {"",        "Vorbemerkung", "Hinweis",     "Beton",
                                                    "Stahl",   "Meldungen",    "Fortschritt", "Warten",
                                                    "Palette", "Rahmen"};
    // Two requests share a column, the odd one above the even one: 3 and 4 both get x = 10 + 90 *
    // 1 = 100, at y 310 and 335.
    for (int r = kRemarks; r < kRequests; ++r) {
        const char *caption = captions[r];
        if (r % 2)
            Add_Link_Label(10 + 90 * ((r - 1) / 2), 310, caption, r, &bench.request, on);
        else
            Add_Text_Button(area, 10 + 90 * ((r - 1) / 2), 335, 80, 0, 0, caption, r, &bench.request, state);
    }
}

// The rows and the panels below them work on the same two records, which the session has filled
// before the first build.
void Build_Grades_Page(int area, int) {
    Begin_Widget_Area(area);
    Set_Material_Panel_Mode(bench.radio % 3);
    // Made once and kept: a new list at each build would lose the pointer to the previous one.
    if (!bench.concreteGrades)
        bench.concreteGrades = Make_Concrete_Grade_List(1, kGradeFreeConcrete | kGradeLightweight);
    if (!bench.steelGrades) bench.steelGrades = Make_Steel_Grade_List(1);
    Add_Concrete_Grade_Row_with_Parameters(area, 10, 30, &bench.concrete, bench.concreteGrades,
                                           &bench.concreteIndex);
    Add_Steel_Grade_Row_with_Parameters(area, 10, 140, &bench.steel, bench.steelGrades, &bench.steelIndex);
    // The 12 and 3 passed to the choice field are this array's dimensions and must change with it.
    // A name has room for 11 characters and its end mark.
    static const char texts[3][12] = {"Platte", "Balken",
                                      ("St\x81"
                                       "tze")};
    Add_Choice_Field(10, 250, texts[0], nullptr, 12, 3, &bench.choice, &activityCellAlways);
    Add_Concrete_Panel(area, 10, 280, &bench.concrete);
    Add_Steel_Panel(area, 250, 280, &bench.steel);
}

// Registers the drawing callback, then adds a factor table and buttons that use the same request
// numbers as the fields page, so Open_Request serves both.
void Build_Drawing_Page(int area, int) {
    Begin_Widget_Area(area);
    int *on = &activityCellAlways;
    Add_View_Draw_Callback(area, 10, 10, 410, 230, nullptr, Draw_Figures);
    // Lives for one build only: head and legend read its columns, so it is freed after both.
    FactorTable table{};
    Init_Factor_Table(&table, 4);
    Append_Factor_Column(&table,
                         "st\x84"
                         "ndig",
                         "gamma", "G", "", 0, 60, 8);
    Append_Factor_Column(&table,
                         "ver\x84"
                         "nderlich",
                         "gamma", "Q", "", 0, 60, 8);
    Append_Factor_Column(&table, "Beiwert", "psi", "0", "-", 0, 50, 8);
    Draw_Factor_Table_Head(10, 250, &table);
    Add_Factor_Legend(10, 300, table.count, table.columns);
    Get_Factor_Table_Width(&table);
    Free_Factor_Table(&table);
    Add_Picture_Button(area, 10, 340, 21, 21, 0, 0, "btn_mat1.bmp", "btn_mat2.bmp",
                       Nearest_RGB_Color(255, 255, 255), kPalette, &bench.request, on);
    Add_Hover_Picture_Button(area, 40, 340, 21, 21, 1, 1, "btn_mat1.bmp", "btn_mat2.bmp", "btn_mat3.bmp",
                             "btn_mat4.bmp", Nearest_RGB_Color(255, 255, 255), kRubber, &bench.request, on);
    Add_Framed_Text_Button(area, 80, 340, 90, 0, 0, BLACK_CI, BLACK_CI, "Hinweis", kHint, &bench.request, on);
    Add_Widget_Tooltip("\x94"
                       "ffnet den Hinweis",
                       bench.check, bench.radio % 2);
    // The two buttons stand for 1 and 2 while pictureRadio starts at 0, so neither value matches
    // at first.
    Add_Picture_Radio(area, 180, 340, 1, &bench.pictureRadio, "btn_mat1.bmp", "btn_mat2.bmp", nullptr,
                      nullptr, on);
    Add_Picture_Radio(area, 205, 340, 2, &bench.pictureRadio, "btn_mat1.bmp", "btn_mat2.bmp", nullptr,
                      nullptr, on);
    Add_Picture_Check_Box(area, 230, 340, &bench.pictureCheck, "btn_mat3.bmp", "btn_mat4.bmp", nullptr,
                          nullptr, on);
    Add_Delete_All_Button(260, 340,
                          "alle l\x94"
                          "schen",
                          kMessages, &bench.request, on);
    Add_File_Import_Button(290, 340, "Datei", kWait, &bench.request, on);
    Add_Explorer_Button(320, 340, kProgress, &bench.request, on);
}

void Build_Remarks_And_Hints(int area, int table) {
    Build_Remarks_Page(area, table);
    Add_Hint_Panel(area, bench.hints, 440);
}

// Takes one message list through its whole life: open, fill, show, write, close. The messages go
// to the list by their mode, so it has to be open before the first of them.
void Show_Messages() {
    const int list = Open_Message_List();
    Set_Message_List_Title(list, "Hinweise zur Eingabe");
    Output_Message_in_Mode(kMessageToList, "^bErste Zeile %d", bench.count);
    Output_Warning_in_Mode(kMessageToList,
                           "Wert %g au\xE1"
                           "erhalb",
                           bench.factor);
    Output_Error_in_Mode(kMessageToList, "^p^2Fehler in %s", bench.text);
    Output_Hint_in_Mode(kMessageToList, "%s", "Zeile mit ^b Marken");
    // Choices 0 to 3 go to the list as its display mode; 4 takes the hint page instead and leaves
    // out the yes question.
    const int mode = bench.pick(5);
    if (mode == 4) {
        Show_Message_List_in_Mode(list, kMessageToHintPage);
    } else {
        Show_Message_List(list, mode);
        if (bench.pick(2)) Ask_Message_List_Yes();
    }
    // Runs the print-list writer and throws its text away; if the device can't be opened, only
    // this step is left out.
    if (std::FILE *out = std::fopen("/dev/null", "w")) {
        Write_Message_List_to_Oli(out);
        std::fclose(out);
    }
    Close_Message_List(list);
}

void Show_Progress() {
    ProgressWindowDef def;
    // With pick(n) giving 0 to n - 1, the window has at least one bar and at most
    // kProgressWindowBars.
    Init_Progress_Definition(&def, 1 + bench.pick(kProgressWindowBars));
    std::snprintf(def.title, sizeof def.title, "Berechnung");
    Enable_Progress_Windows();
    Open_Progress_Window(&def);
    for (int bar = 0; bar < def.barCount; ++bar) {
        // Each bar gets four steps whatever its maximum is. A count of 3 gives a maximum of 4,
        // which they just reach; a count of 7 gives 1, so three steps go beyond it.
        Set_Progress_Maximum(bar, 1 + bench.count % 7);
        for (int i = 0; i < 3; ++i)
            Step_Progress_with_Text(bar, "Lastfall");
        Step_Progress(bar);
    }
    Close_Progress_Window();
    const int slot = Open_Progress_Bar(100, 100, 200, bench.check);
    // The start factor 1.35 gives 0.675, but an edited factor above 2 asks for more than a full
    // bar.
    Set_Progress_Bar_Fraction(slot, bench.factor / 2);
    Close_Progress_Bar(slot);
    Start_Sand_Clock(50, 50, BLACK_CI);
    Step_Sand_Clock();
}

// The nested dialog a click asked for, opened from inside the page build.
void Open_Request() {
    // Copied and cleared before the dialog opens: left set, the request would open the same dialog
    // again at the next build.
    const int request = bench.request;
    bench.request = kNone;
    switch (request) {
    case kRemarks:
        // The register dialog's remarks page, or the remarks editor of the
        // print settings (a text of its own: it frees what it replaces).
        if (bench.pick(2)) {
            Edit_Remarks(&bench.remark);
        } else {
            // The editor works on a copy, so bench.remark stays as it was. Only the returned
            // pointer is freed here, since the copy passed in may already have been replaced.
            char *text = Edit_Remarks_Text(KVO_STRDUP(bench.remark), "Vorbemerkungen");
            KVO_FREE(text);
        }
        break;
    case kHint:
        Show_Hint_with_Check_Box("^bHinweis\nDie Konsole ist kurz.\n^pZweite Zeile");
        Ask_Hint_Suppression();
        break;
    case kConcrete:
        Edit_Concrete_Parameters(&bench.concrete);
        break;
    case kSteel:
        Edit_Steel_Parameters(&bench.steel);
        break;
    case kMessages:
        Show_Messages();
        break;
    case kProgress:
        Show_Progress();
        break;
    case kWait:
        Show_Wait_Box("Bitte warten ...");
        Update_Wait_Box_Printf("%d von %d", bench.count, 9);
        Hide_Wait_Box();
        Open_Screen_Box(100, 100, 300, 200);
        Close_Screen_Box();
        Set_Zoom_Animation(1 + bench.count % 3, 0);
        Animate_Zoom_Rectangle_Steps(0, 0, 10, 10, 100, 100, 300, 300);
        break;
    case kPalette: {
        // The 3 in both calls is the number of these tips.
        static const char *const tips[] = {"eins", "zwei", "drei"};
        if (bench.pick(2))
            Run_Image_Button_Row(200, 200, 0, 0, "Auswahl", 21, 21, 3, tips, "btn_mat1.bmp");
        else
            Run_Image_Button_Column(200, 200, 0, 0, "Auswahl", 21, 21, 3, tips, "btn_mat1.bmp");
        break;
    }
    case kRubber: {
        int x1 = 0, y1 = 0;
        Drag_Rubber_Rectangle(100, 100, &x1, &y1);
        break;
    }
    case kAnnexPages: {
        // The annex editor that the annex selection starts as a tool of its own.
        const char *const argv[] = {"Tirolex", bench.pick(2) ? "Deutschland" : "Standard"};
        // The count has to match the array, which has no closing null entry.
        Run_Annex_Editor(2, argv);
        break;
    }
    default:
        break;
    }
}

// Every page build: the builder's widgets, then a nested dialog when a click
// asked for one, then the next actions.
void (*pageBuilders[4])(int, int) = {Build_Fields_Page, Build_Grades_Page, Build_Drawing_Page,
                                     Build_Remarks_And_Hints};
// A page builder receives no page number of its own, so the number is a template argument and each
// page gets its own function.
template <int Page> void Build_And_Act(int area, int table) {
    pageBuilders[Page](area, table);
    if (bench.request != kNone) Open_Request();
    // Once the input is used up the dialog ends at its next event; so it
    // does after many builds (events that no wait takes leave the input as
    // it is).
    if (!bench.more() || ++bench.builds > kMaxBuilds) Request_Dialog_Cancel();
    // Called on every build, even one that has just asked the dialog to cancel.
    bench.act();
}

} // namespace

// Expects pick(n) to return 0 to n - 1, as its results serve as page, request and bar numbers;
// more() tells whether input is left. All three callbacks must be set.
void Run_Toolkit_Session(void (*act)(), int (*pick)(int n), bool (*more)()) {
    // Comes first, since it would also wipe the callbacks and the remark set below.
    bench = Bench{};
    bench.act = act;
    bench.pick = pick;
    bench.more = more;
    bench.remark = Dup_Text_Block("Vorbemerkung\nzweite Zeile", 64);
    Install_Grade_Record_Functions();
    Install_Message_Hooks();
    Install_Hint_Page_Drawer();
    Init_Screen_Palette();
    // Read after the install call above; a function that isn't set is skipped and its record stays
    // zeroed.
    const auto &functions = Get_Grade_Record_Functions();
    // The 3, the 1 and the 2400 repeat the start values of concreteIndex, steelIndex and density
    // in Bench.
    if (functions.initConcrete) functions.initConcrete(&bench.concrete, 3, 0, 2400);
    if (functions.initSteel) functions.initSteel(&bench.steel, 1);

    DialogSpec spec;
    Init_Dialog_Spec(&spec);
    std::snprintf(spec.title, sizeof spec.title, "Werkzeuge");
    std::snprintf(spec.helpKey, sizeof spec.helpKey, "werkzeuge");
    spec.contentHeight = 380;
    spec.contentWidth = 460;
    PageSpec pages[4];
    Init_Page_Specs(4, pages);
    // Captions and builders are in the same order as pageBuilders; the number 4 recurs in the page
    // calls and in pick(4) below.
    const char *captions[] = {"Werte", "Baustoffe", "Zeichnung", "Vorbemerkung"};
    void (*builders[])(int, int) = {Build_And_Act<0>, Build_And_Act<1>, Build_And_Act<2>, Build_And_Act<3>};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(pages[i].caption, sizeof pages[i].caption, "%s", captions[i]);
        pages[i].builder = builders[i];
        pages[i].verticalSlider = i != 3;
    }
    // Bench isn't reset between runs, so edited values, grade lists and the build count carry over
    // to the next dialog.
    for (int run = 0; run < 16; ++run) {
        // Each run starts on a page of the input's choice, with the nested
        // dialog it names (or none) opening from the first build.
        bench.request = pick(kRequests);
        spec.lastPage = pick(4);
        Run_Tabbed_Register_Dialog(&spec, 4, pages);
        // Makes the same two checks that cancel a dialog during a build, so a used-up session
        // doesn't open another one.
        if (!more() || bench.builds > kMaxBuilds) break;
    }
    // Freed only after the last dialog has closed, because the pages work with these pointers.
    Free_Text(bench.remark);
    Free_Grade_List(bench.concreteGrades);
    Free_Grade_List(bench.steelGrades);
    // Leaves no freed pointer or old callback behind for the next session.
    bench = Bench{};
}

} // namespace kvo::fuzz
