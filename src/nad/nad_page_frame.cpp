// The frame every annex editor page shares: three columns (clause at 10,
// parameter and fields between 55 and 200, explanation at 206), rows
// underlaid with the row colour in the outer columns, section bands with a
// check box on the expanded flag, and the walk over a page's content list.
#include "nad/nad_page_frame.h"

#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog/widgets/labels.h"
#include "host/base/cp850.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/pixels.h"
#include "nad/annex_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

namespace {

annex::PageFrame &frame = annex::state.frame;
annex::PageColours &colours = frame.colours;
int &editableOn = frame.editableOn;
int &readOnlyCell = frame.readOnlyCell;
int &bandEnabled = frame.bandEnabled;
auto &pictures = frame.pictures;

std::deque<AnnexPagePicture> &Pictures_Of(int area) {
    for (annex::AreaPictures &p : pictures)
        if (p.area == area) return *p.kept;
    pictures.push_back({area, std::make_unique<std::deque<AnnexPagePicture>>()});
    return *pictures.back().kept;
}

void Look_Up_Colours() {
    if (colours.looked) return;
    colours.looked = true;
    colours.row = Nearest_RGB_Color(234, 255, 251);
    colours.band = Nearest_RGB_Color(205, 254, 244);
    colours.grey = Nearest_RGB_Color(130, 130, 130);
    colours.black = Nearest_RGB_Color(0, 0, 0);
    colours.placeholder = Nearest_RGB_Color(160, 160, 160);
}

int *Enable_Cell(int enabled) { return enabled ? &editableOn : &readOnlyCell; }

using annex::ContentCheck;
using annex::kCheckSlots;
ContentCheck (&checkSlots)[kCheckSlots] = frame.checkSlots;
template <int N> int Run_Check_Slot(int value) {
    if (checkSlots[N]) checkSlots[N](value);
    return 0;
}
constexpr ViewValueCheck kCheckAdapters[kCheckSlots] = {Run_Check_Slot<0>, Run_Check_Slot<1>,
                                                        Run_Check_Slot<2>, Run_Check_Slot<3>};
ViewValueCheck Adapter_For(ContentCheck check) {
    for (int i = 0; i < kCheckSlots; ++i)
        if (checkSlots[i] == check || checkSlots[i] == nullptr) {
            checkSlots[i] = check;
            return kCheckAdapters[i];
        }
    return nullptr;
}

// A symbol: its main letters in the normal font, the index small after them.
void Add_Symbol(int area, int x, int y, const std::string &symbol, const std::string &index) {
    Add_Symbol_Text(area, x, y, symbol.c_str(), index.c_str(), kDialogFont, kDialogFontSmall, colours.black);
}

std::vector<std::string> Split_Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

bool Is_Choice_Start(const std::vector<AnnexPageField> &f, std::size_t i) {
    return i + 1 < f.size() && f[i].kind == AnnexFieldKind::Radio && f[i + 1].kind == AnnexFieldKind::Radio &&
           f[i].label.empty() && f[i + 1].label.empty() && f[i].cell == f[i + 1].cell && !f[i + 1].sameRow;
}

// The second line of a choice row: the "x" of the value method, the factor
// of the function method, or the German annex note.
bool Is_Choice_Second_Line(const AnnexPageField &f) {
    if (f.kind == AnnexFieldKind::Number) return f.symbol.rfind("   mit x", 0) == 0;
    return f.kind == AnnexFieldKind::Text && (f.symbol.rfind("   x", 0) == 0 || f.label == "s. NA-DE");
}

// A text with the print list's index mark-up (0xCE '\\' index 0xCE 'r'):
// each index in the small font, 2 px lower, right after its main text.
void Add_Marked_Text(int area, int x, int y, const std::string &text, int font) {
    std::size_t at = 0;
    bool index = false;
    while (at <= text.size()) {
        std::size_t mark = text.find('\xCE', at);
        const std::string piece = text.substr(at, mark == std::string::npos ? std::string::npos : mark - at);
        if (!piece.empty()) {
            Add_View_Text(area, x, index ? y + 2 : y, piece.c_str(), index ? kDialogFontSmall : font,
                          colours.black, 0);
            x += Measure_Text_In_Font(piece.c_str(), index ? kDialogFontSmall : font);
        }
        if (mark == std::string::npos || mark + 1 >= text.size()) return;
        index = text[mark + 1] == '\\';
        at = mark + 2;
    }
}

bool &placingDry = frame.placingDry;
void Put_Text(int area, int x, int y, const char *text, int font, int colour, int alignment) {
    if (!placingDry) Add_View_Text(area, x, y, text, font, colour, alignment);
}
void Put_Number(int area, int x, int y, double *value, const char *format, int font, int colour,
                int *enabled) {
    if (!placingDry) Add_View_Number_Field(area, x, y, value, format, font, colour, enabled);
}
void Put_Check_Box(int area, int x, int y, const char *text, int font, int colour, int *value, int *enabled) {
    if (!placingDry) Add_View_Check_Box(area, x, y, text, font, colour, value, enabled);
}
void Put_Radio(int area, int x, int y, const char *text, int font, int colour, int own, int *value,
               int *enabled) {
    if (!placingDry) Add_View_Radio_Button(area, x, y, text, font, colour, own, value, enabled);
}
void Put_Check_Callback(int area, ViewValueCheck check) {
    if (!placingDry) Set_Field_Check_Callback(area, check);
}
void Put_Picture(int area, int x0, int y0, const AnnexPagePicture &picture) {
    if (!placingDry) Add_Annex_Page_Picture(area, x0, y0, picture);
}
void Put_Symbol(int area, int x, int y, const std::string &symbol, const std::string &index) {
    if (!placingDry) Add_Symbol(area, x, y, symbol, index);
}

struct Placer {
    int area;
    AnnexPageStyle style;

    // A text of the explanation column, line by line 11 px apart.
    void Put_Lines(int x, int y, const std::string &text) const {
        const std::vector<std::string> lines = Split_Lines(text);
        for (std::size_t k = 0; k < lines.size(); ++k)
            Put_Text(area, x, y + 11 * static_cast<int>(k), lines[k].c_str(), kDialogFontSmall, colours.black,
                     0);
    }

    // The index of a small-font text's symbol, in the blanks after its first
    // letters ("von χ      ansetzen", "k   vorgeben"), 2 px lower.
    void Put_Index_After(int x, int y, const std::string &text, const std::string &index, int colour) const {
        const std::size_t blanks = text.find("   ");
        const std::string symbol = text.substr(0, blanks == std::string::npos ? text.size() : blanks);
        Put_Text(area, x + Measure_Text_In_Font(symbol.c_str(), kDialogFontSmall) + 1, y + 2, index.c_str(),
                 kDialogFontSmall, colour, 0);
    }

    // The width of a number field's text (fields are set in the system font).
    static int Field_Text_Width(const AnnexPageField &f) {
        if (!f.number) return 0;
        char shown[64];
        Format_Number_Text(shown, sizeof shown, f.format ? f.format : "%g", *f.number);
        return (Measure_Text_In_Font(shown, 0) + 1) / 2 * 2;
    }

    void Number(int x, int y, const AnnexPageField &f) const {
        Put_Number(area, x, y, f.number, f.format, 0, colours.black, Enable_Cell(f.enabled));
    }

    // The line of a choice: the symbol at 67, then a value at 136, a text
    // after the symbol, or the factor of the function at 136.
    void Choice_Line(int y, const AnnexPageField &f, bool second) const {
        if (f.kind == AnnexFieldKind::Number) {
            Put_Symbol(area, 67, y, f.symbol, f.index);
            Number(136, y, f);
            return;
        }
        if (second && f.label != "s. NA-DE") {
            Put_Symbol(area, 67, y, f.symbol, f.index);
            Put_Text(area, 82, y, f.label.c_str(), kDialogFontSmall, colours.black, 0);
            return;
        }
        Put_Symbol(area, 67, y, f.symbol, f.index);
        // After the symbol with its index, never on it.
        const int after =
            67 + Measure_Symbol_Text(f.symbol.c_str(), f.index.c_str(), kDialogFont, kDialogFontSmall) + 6;
        const int x = f.label.rfind("= Funkt.", 0) == 0 ? 99 : f.label[0] == '(' ? 105 : 87;
        Put_Text(area, std::max(second ? 82 : x, after), y, f.label.c_str(), kDialogFont, colours.black, 0);
    }

    // One row of fields: numbers spread over the middle column (one at 136,
    // two at 76 and 136), texts and radio buttons beside them.
    // Rows of a small table (column heads, a name with its values, three
    // values side by side) stand in fixed columns.
    bool Table_Row(int y, const std::vector<const AnnexPageField *> &row) const {
        const std::size_t n = row.size();
        if (n < 2) return false;
        auto heading = [](const AnnexPageField *f) {
            return f->kind == AnnexFieldKind::Text && !f->symbol.empty() && f->label.empty();
        };
        bool allHeads = true, restNumbers = true, allNumbers = true;
        for (std::size_t i = 0; i < n; ++i) {
            allHeads = allHeads && heading(row[i]);
            allNumbers = allNumbers && row[i]->kind == AnnexFieldKind::Number;
            if (i > 0) restNumbers = restNumbers && row[i]->kind == AnnexFieldKind::Number;
        }
        const bool exposure = row[0]->kind == AnnexFieldKind::Text && row[0]->symbol == "Exp.";
        if (allHeads && (n == 2 || n == 3)) {
            const int two[2] = {97, 156}, three[3] = {67, 115, 163}, cover[3] = {59, 94, 150};
            const int *xs = n == 2 ? two : exposure ? cover : three;
            for (std::size_t i = 0; i < n; ++i)
                Put_Symbol(area, xs[i], y, row[i]->symbol, row[i]->index);
            return true;
        }
        if (heading(row[0]) && restNumbers && n == 3) { // an exposure class and its two covers
            Put_Text(area, 59, y, row[0]->symbol.c_str(), 0, colours.black, 0);
            Number(94, y, *row[1]);
            Number(150, y, *row[2]);
            return true;
        }
        if (allNumbers && n == 3) {
            const int xs[3] = {62, 110, 158};
            for (std::size_t i = 0; i < n; ++i)
                Number(xs[i], y, *row[i]);
            if (!row[0]->label.empty()) Put_Lines(206, y, row[0]->label);
            return true;
        }
        return false;
    }

    void Row(int y, const std::vector<const AnnexPageField *> &row) const {
        if (Table_Row(y, row)) return;
        int numbers = 0;
        for (const AnnexPageField *f : row)
            numbers += f->kind == AnnexFieldKind::Number;
        const int step = numbers > 1 ? std::min(60, 120 / (numbers - 1)) : 0;
        int nextNumberX = numbers > 1 ? 76 : 136;
        int x = 67;
        bool firstInRow = true;
        for (const AnnexPageField *f : row) {
            switch (f->kind) {
            case AnnexFieldKind::Number:
                if (firstInRow)
                    Put_Symbol(area, 67, y, f->symbol, f->index);
                else if (!f->symbol.empty())
                    Put_Symbol(area, nextNumberX - 12, y, f->symbol, f->index);
                Number(nextNumberX, y, *f);
                if (!f->label.empty())
                    Put_Lines(206, y, f->label); // a label of two lines keeps its second under the first
                // What follows stands clear of the field's frame (7 px beyond its text).
                x = std::max(nextNumberX + 45, nextNumberX + Field_Text_Width(*f) + 11);
                nextNumberX += step;
                break;
            case AnnexFieldKind::Text:
                if (firstInRow && f->symbol.empty() && f->index.empty()) {
                    // A further explanation line of the row's group.
                    Put_Lines(206, y, f->label);
                    break;
                }
                Put_Symbol(area, x, y, f->symbol, f->index);
                if (f->label == "s. NA-DE") // where the value would stand
                    Put_Text(area,
                             std::max(121, x +
                                               Measure_Symbol_Text(f->symbol.c_str(), f->index.c_str(),
                                                                   kDialogFont, kDialogFontSmall) +
                                               6),
                             y, f->label.c_str(), kDialogFont, colours.black, 0);
                else if (!f->label.empty())
                    Put_Text(area,
                             firstInRow ? 206
                                        : std::max(x + 20, x +
                                                               Measure_Symbol_Text(
                                                                   f->symbol.c_str(), f->index.c_str(),
                                                                   kDialogFont, kDialogFontSmall) +
                                                               6),
                             y, f->label.c_str(), kDialogFontSmall, colours.black, 0);
                x += Measure_Symbol_Text(f->symbol.c_str(), f->index.c_str(), kDialogFont, kDialogFontSmall) +
                     10;
                break;
            case AnnexFieldKind::CheckBox: {
                const std::vector<std::string> lines = Split_Lines(f->label);
                if (!f->symbol.empty()) // "k" of "k   cr nach NA-DE anwenden", in the text's blanks
                    Put_Text(area, 62, y, f->symbol.c_str(), kDialogFontSmall, colours.black, 0);
                Put_Check_Box(area, 62, y, lines[0].c_str(), kDialogFontSmall, colours.black, f->cell,
                              Enable_Cell(f->enabled));
                if (f->onCheck) Put_Check_Callback(area, Adapter_For(f->onCheck));
                // Further lines under the first one (the box draws its text at its x).
                for (std::size_t i = 1; i < lines.size(); ++i)
                    Put_Text(area, 62, y + 11 * static_cast<int>(i), lines[i].c_str(), kDialogFontSmall,
                             colours.black, 0);
                if (!f->index.empty() && lines.size() > 1) // the index of the last line's symbol
                    Put_Index_After(62, y + 11 * static_cast<int>(lines.size() - 1), lines.back(), f->index,
                                    colours.black);
                x = 190;
                break;
            }
            case AnnexFieldKind::Radio: {
                const int rx = firstInRow ? 62 : std::max(x, 110);
                Put_Radio(area, rx, y, f->label.c_str(), f->label.empty() ? 0 : kDialogFontSmall,
                          colours.black, f->ownValue, f->cell, Enable_Cell(f->enabled));
                if (f->onCheck) Put_Check_Callback(area, Adapter_For(f->onCheck));
                if (!f->index.empty()) // "c" of "k   vorgeben", grey with its button
                    Put_Index_After(rx, y, f->label, f->index, f->enabled ? colours.black : View_Grey());
                x = rx + 20 + 8 * static_cast<int>(f->label.size());
                break;
            }
            case AnnexFieldKind::Picture:
                break; // placed by the group
            }
            firstInRow = false;
        }
    }

    // A group: its clause or paragraph and explanation, then its fields row
    // by row; a picture goes below the explanation in the right column.
    int Layout(int y, const AnnexPageGroup &g) const {
        const int lines = static_cast<int>(g.explanation.size());
        const std::vector<AnnexPageField> &f = g.fields;
        // A first row that writes into the explanation column starts below
        // the group's explanation lines.
        bool labelFirst = false;
        for (std::size_t k = 0; k < f.size() && (k == 0 || f[k].sameRow); ++k)
            labelFirst = labelFirst || (f[k].kind == AnnexFieldKind::Number && !f[k].label.empty()) ||
                         (f[k].kind == AnnexFieldKind::Text && f[k].symbol.empty() && !f[k].label.empty());
        // Rows of a small table whose names stand in the explanation column too.
        for (std::size_t k = 0; k + 1 < f.size(); ++k)
            labelFirst = labelFirst || (f[k].kind == AnnexFieldKind::Text && f[k + 1].sameRow &&
                                        f[k + 1].kind == AnnexFieldKind::Number && !f[k].label.empty() &&
                                        f[k].symbol.empty());
        int rowY = lines >= 1 && labelFirst ? y + 11 * (lines - 1) + 10 : y;
        int pictureBottom = y;
        int pictureY = y + 11 * (lines > 0 ? lines : 0);
        int labelsBottom = -1; // the last baseline of a row's text in the explanation column
        std::vector<const AnnexPageField *> pending;
        std::size_t i = 0;
        bool any = false;
        while (i < f.size()) {
            if (f[i].kind == AnnexFieldKind::Picture) {
                // Placed after the rows: below them and the explanation.
                pending.push_back(&f[i]);
                ++i;
                continue;
            }
            if (any) rowY += kAnnexParameterRow;
            any = true;
            if (Is_Choice_Start(f, i)) {
                Put_Radio(area, 55, rowY, "", 0, colours.black, f[i].ownValue, f[i].cell,
                          Enable_Cell(f[i].enabled));
                Put_Radio(area, 55, rowY + kAnnexParameterRow, "", 0, colours.black, f[i + 1].ownValue,
                          f[i + 1].cell, Enable_Cell(f[i + 1].enabled));
                i += 2;
                if (i < f.size() && f[i].kind != AnnexFieldKind::Picture && !Is_Choice_Start(f, i))
                    Choice_Line(rowY, f[i++], false);
                if (i < f.size() && Is_Choice_Second_Line(f[i]))
                    Choice_Line(rowY + kAnnexParameterRow, f[i++], true);
                rowY += kAnnexParameterRow;
                continue;
            }
            std::vector<const AnnexPageField *> row{&f[i++]};
            while (i < f.size() && f[i].sameRow && f[i].kind != AnnexFieldKind::Picture)
                row.push_back(&f[i++]);
            // A row that writes into the explanation column starts below the group's explanation.
            bool explains = false;
            for (const AnnexPageField *r : row)
                explains = explains || (r->kind == AnnexFieldKind::Number && !r->label.empty()) ||
                           (r->kind == AnnexFieldKind::Text && r->symbol.empty() && !r->label.empty());
            if (explains && lines >= 1) rowY = std::max(rowY, y + 11 * (lines - 1) + 10);
            Row(rowY, row);
            if (explains) labelsBottom = rowY + 11 * static_cast<int>(Split_Lines(row[0]->label).size() - 1);
            if (row[0]->kind == AnnexFieldKind::CheckBox)
                rowY += 11 * static_cast<int>(Split_Lines(row[0]->label).size() - 1);
        }
        for (const AnnexPageField *picture : pending) {
            AnnexPagePicture p{};
            std::snprintf(p.file, sizeof p.file, "%s", picture->label.c_str());
            p.width = 176, p.height = 40;
            p.keyRed = p.keyGreen = p.keyBlue = 255;
            // Below the explanation and below the rows' texts in its column.
            if (labelsBottom >= 0) pictureY = std::max(pictureY, labelsBottom + 5);
            Put_Picture(area, 206, pictureY, p);
            pictureY += p.height + 2;
            // The next group's first explanation line stands 5 px above its
            // top with the small font's ascent: it keeps below the picture.
            pictureBottom = pictureY + 12;
        }
        const int fieldsHeight = any ? rowY - y + kAnnexParameterRow : 0;
        const int textHeight = lines > 2 ? 11 * lines + 2 : (g.clause.empty() && lines == 0 ? 0 : 23);
        int height = std::max({fieldsHeight, textHeight, pictureBottom - y});
        return height;
    }

    // Measured first, so that the row rectangles lie under the texts and fields.
    int Group(int y, const AnnexPageGroup &g) const {
        placingDry = true;
        const int height = Layout(y, g);
        placingDry = false;
        if (height == 0) return y;
        // A clause with its paragraph ("6.3.2(4)") wider than its column is
        // set on two lines, so that it keeps clear of the radio buttons at 55.
        const std::size_t paren = g.clause.find('(');
        if (paren != std::string::npos && paren > 0 &&
            Measure_Text_In_Font(g.clause.c_str(), kDialogFont) > 24) {
            Add_Annex_Row(area, style, y, height, g.clause.substr(0, paren).c_str(), "", "", kDialogFont);
            Add_View_Text(area, 10, y + 11, g.clause.substr(paren).c_str(), kDialogFont, colours.black, 0);
        } else {
            Add_Annex_Row(area, style, y, height, g.clause.c_str(), "", "", kDialogFont);
        }
        Layout(y, g);
        const int lines = static_cast<int>(g.explanation.size());
        for (int k = 0; k < lines; ++k)
            Add_Marked_Text(area, 206, y - 5 + 11 * k + (k == 2 ? -1 : 0),
                            g.explanation[static_cast<std::size_t>(k)], kDialogFontSmall);
        return y + height;
    }
};

} // namespace

int Add_Annex_Row(int area, AnnexPageStyle style, int y, int height, const char *clause,
                  const char *parameter, const char *explanation, int font) {
    Look_Up_Colours();
    int top = y - 5;
    if (style == AnnexPageStyle::EC5 || style == AnnexPageStyle::EC3) top = y - 10;
    if (style == AnnexPageStyle::EC3 && font == kDialogFontSmall) top = y - 8;
    const bool twoForOne = style == AnnexPageStyle::EC5 || style == AnnexPageStyle::EC3;
    const int drawn = height == 1 && twoForOne ? 2 : height;
    if (height != 0 && !(style == AnnexPageStyle::EC5 && height < 0)) {
        Add_View_Rectangle(area, 4, top, 56, y + drawn, colours.row);
        Add_View_Rectangle(area, 200, top, kAnnexPageWidth, y + drawn, colours.row);
    }
    const char *texts[3] = {clause, parameter, explanation};
    const int xs[3] = {10, 67, 206};
    for (int i = 0; i < 3; ++i)
        if (texts[i] != nullptr && texts[i][0] != '\0')
            Add_View_Text(area, xs[i], y, texts[i], font, colours.black, 0);
    return y + drawn;
}

void Add_Annex_Band(int area, int y, const char *title, int *expanded) {
    Look_Up_Colours();
    Add_View_Rectangle(area, 4, y - 13, kAnnexPageWidth, y + 6, colours.band);
    Add_View_Check_Box(area, 26, y, title, (kDialogFont | kFontBold), colours.black, expanded, &bandEnabled);
}

int Place_Annex_Page_Content(int area, AnnexPageStyle style, const AnnexPageContent &content, int y) {
    Look_Up_Colours();
    const Placer placer{area, style};
    bool first = true;
    for (const AnnexPageSection &s : content) {
        int head = y;
        if (!s.title.empty()) {
            Add_Annex_Band(area, y, s.title.c_str(), s.expanded);
            if (s.expanded != nullptr && *s.expanded == 0) {
                y += 30;
                first = false;
                continue;
            }
            head = y + 30;
        }
        // The gap row below the band, the column header and its line.
        const bool narrowGap = style == AnnexPageStyle::EC9 || (style == AnnexPageStyle::EC3 && first);
        Add_Annex_Row(area, style, head - 11, narrowGap ? 6 : 11, "", "", "", kDialogFont);
        Add_Annex_Row(area, style, head, 30, "Kapitel", "Parameter", "Erläuterung"_cp,
                      (kDialogFont | kFontBold));
        Add_View_Line(area, 4, head + 6, kAnnexPageWidth, head + 6, colours.black);
        int rowY = head + 30;
        for (const AnnexPageGroup &g : s.groups)
            rowY = placer.Group(rowY, g);
        y = rowY + 30;
        first = false;
    }
    return y;
}

void Add_Annex_Page_Picture(int area, int x0, int y0, const AnnexPagePicture &picture) {
    std::deque<AnnexPagePicture> &kept = Pictures_Of(area);
    kept.push_back(picture);
    Add_View_Draw_Callback(area, x0, y0, x0 + picture.width, y0 + picture.height, &kept.back(),
                           Draw_Annex_Page_Picture);
}

std::string Annex_Page_Picture_Path(const char *file) {
    const char *data = KVOGetEnv("DATA");
    if (file == nullptr) return std::string();
    if (data == nullptr || data[0] == '\0') return file;
    return std::string(data) + "\\" + file;
}

int Draw_Annex_Page_Picture(int x0, int y0, int x1, int y1, void *data) {
    const auto *p = static_cast<const AnnexPagePicture *>(data);
    if (p == nullptr) return 0;
    const std::string path = Annex_Page_Picture_Path(p->file);
    const int missing =
        p->partial
            ? pxDrawPartialTransparentDIB(path.c_str(), p->sx0, p->sy0, p->sx1, p->sy1, x0, y0, x1, y1, 201,
                                          -1, p->keyRed, p->keyGreen, p->keyBlue)
            : pxDrawTransparentDIB(path.c_str(), x0, y0, x1, y1, 201, -1, p->keyRed, p->keyGreen, p->keyBlue);
    if (missing) Draw_Annex_Picture_Placeholder(x0, y0, x1, y1, p->file);
    return 0;
}

void Draw_Annex_Picture_Placeholder(int x0, int y0, int x1, int y1, const char *file) {
    Look_Up_Colours();
    pxFgc(colours.placeholder);
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxFgc(colours.black);
    if (file != nullptr) pxText(x0 + 4, y0 + 14, file, static_cast<int>(std::strlen(file)));
}

void Begin_Annex_Page(int area) {
    Look_Up_Colours();
    Clear_View_Area(area);
    Pictures_Of(area).clear();
}

void Reset_Annex_Page_Pictures() {
    pictures.clear();
    colours = annex::PageColours{};
    for (ContentCheck &c : checkSlots)
        c = nullptr;
}
