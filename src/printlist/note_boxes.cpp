/*
 * Collects formatted lines in numbered slots and prints them later as a tab list, a table text or
 * emphasised lines, on request over a drawn frame. A slot has to be opened before lines are added;
 * printing closes it but keeps its lines, so they can still be read, counted or printed until it
 * is opened again. The slots share one set of tab positions, so the latest two- or three-column
 * opening decides them. The symbol blocks end the running paragraph text before they write their
 * graphic, while the rule and frame groups go into the stream as they stand.
 */
#include "printlist/note_boxes.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/printlayout.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/headings.h"
#include "printlist/paragraph.h"
#include "printlist/tab_lists.h"
#include "printlist/textlines.h"

namespace {

// lines counts the entries with text and spacers the blank ones, because the box height weighs the
// two differently. Adding and dropping keep their sum equal to stored.size().
struct NoteSlot {
    int open = 0;
    int mode = 1;
    int lines = 0, spacers = 0;
    int widest = 0;
    std::vector<std::string> stored; // spacers included
};

// Allocated on first use; before that no slot exists at all.
std::unique_ptr<NoteSlot[]> noteSlots;
double notePositions[3] = {0, 0, 0};
std::string symbolDirectory;

// Null for a number outside the range and also before the first opening, so this one test covers
// both cases. Reopening assigns the record in place, so the pointer stays good until the reset
// frees the array.
NoteSlot *Slot(int slot) {
    if (!noteSlots || slot < 0 || slot >= kOliNoteSlots) return nullptr;
    return &noteSlots[slot];
}

void Open_Slot(int slot, int mode) {
    if (slot < 0 || slot >= kOliNoteSlots) return;
    if (!noteSlots) noteSlots = std::make_unique<NoteSlot[]>(kOliNoteSlots);
    // A fresh record drops the old lines, counts and widest line, so reopening is also the way to
    // empty a slot.
    noteSlots[slot] = NoteSlot();
    noteSlots[slot].open = 1;
    noteSlots[slot].mode = mode;
}

bool Is_Spacer(const std::string &line) {
    // Only the first 99 characters are looked at, and an empty text passes as well: "" and three
    // blanks are both spacers.
    const std::size_t n = std::min<std::size_t>(line.size(), 99);
    for (std::size_t i = 0; i < n; ++i)
        if (line[i] != ' ') return false;
    return true;
}

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// A pattern above 64 falls back to 0 before the shading is added: shaded with 10 gives 3850,
// shaded with 70 gives 3840.
int Frame_Code(int shaded, int pattern) { return (pattern > 64 ? 0 : pattern) + (shaded ? 3840 : 0); }

void Write_Box(std::FILE *stream, int slot, double width, int small) {
    NoteSlot *s = Slot(slot);
    if (!stream || !s) return;
    // Must be taken before the lines are written: printing a two- or three-column slot sets its
    // mode back to 1, and the height would then count every cell as a row.
    const double height = Get_Oli_Note_Box_Height(slot, small);
    // A widest line of 50 gives a width of 9.0.
    if (width < 0) width = s->widest * 0.18;
    End_Oli_Text(stream);
    OLI_reserveSpaceCM(stream, height + 0.5);
    // The frame is drawn first, then the position is restored so that the lines start at its top
    // and not below it. With a negative position there is nothing to return to, and both moves
    // that depend on it are skipped.
    const int position = Store_Oli_Position(stream);
    Begin_Oli_Graphic_Uniform(stream, 0, 0, width, height, 1.0, 0.0, nullptr);
    Draw_Graphic_Rectangle(0, 0, width, height);
    std::fprintf(stream, " -1\n");
    if (position >= 0) Restore_Oli_Position(stream, position);
    OLI_setYPositionCM(stream, 1, 0.19);
    const double margin = Get_Oli_Left_Margin();
    Set_Oli_Left_Margin(stream, margin + 0.3);
    Write_Oli_Note_Lines(slot, small ? 4 : 0, stream);
    // The lines written from the stored position end here: the viewer lays
    // them over the frame up to this call.
    if (position >= 0) OLI_setYPositionCM(stream, 4, 0.0);
    Set_Oli_Left_Margin(stream, margin);
}

} // namespace

void Open_Oli_Note_Slot(int slot) { Open_Slot(slot, 1); }

void Open_Oli_Note_Slot_2(int slot, double p1, double p2) {
    // Tested here as well as in Open_Slot, since a wrong number would otherwise overwrite the
    // positions that an open slot still needs.
    if (slot < 0 || slot >= kOliNoteSlots) return;
    Open_Slot(slot, 2);
    notePositions[0] = p1;
    notePositions[1] = p2;
}

void Open_Oli_Note_Slot_3(int slot, double p1, double p2, double p3) {
    if (slot < 0 || slot >= kOliNoteSlots) return;
    Open_Slot(slot, 3);
    notePositions[0] = p1;
    notePositions[1] = p2;
    notePositions[2] = p3;
}

int Is_Oli_Note_Slot_Open(int slot) {
    const NoteSlot *s = Slot(slot);
    return s ? s->open : 0;
}

void Add_Oli_Note_Line(int slot, const char *format, ...) {
    NoteSlot *s = Slot(slot);
    // The line is ignored without notice when the slot is closed or already holds 100 entries,
    // spacers included.
    if (!s || !s->open || s->stored.size() >= static_cast<std::size_t>(kOliNoteLines)) return;
    char buffer[300];
    buffer[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
    }
    const std::string line = buffer;
    // Taken before the line is stored, so it is the line's own position from 0. In mode 2 the
    // entries 0, 2, 4 are first cells and 1, 3, 5 second cells.
    const int index = static_cast<int>(s->stored.size());
    s->stored.push_back(line);
    if (Is_Spacer(line)) {
        ++s->spacers;
        return;
    }
    ++s->lines;
    const int width = MT_String_Length(line.c_str());
    if (s->mode == 1) {
        s->widest = std::max(s->widest, width);
    } else if (s->mode == 2) {
        if (index % 2 == 1) s->widest = std::max(s->widest, width + static_cast<int>(notePositions[1]));
    } else if (index % 3 != 0) {
        s->widest = std::max(s->widest, width + static_cast<int>(notePositions[2]));
    }
}

// The text belongs to the slot: copy it before lines are added or dropped or the slot is reopened.
const char *Get_Oli_Note_Line(int slot, int index) {
    const NoteSlot *s = Slot(slot);
    if (!s || index < 0 || index >= static_cast<int>(s->stored.size())) return "?????";
    return s->stored[static_cast<std::size_t>(index)].c_str();
}

int Get_Oli_Note_Line_Count(int slot) {
    const NoteSlot *s = Slot(slot);
    return s ? s->lines + s->spacers : 0;
}

// n is taken from the lines with text while the spacer count stays. With 5 lines, 1 spacer and n =
// 2, lines becomes 3 and the first 4 entries are kept. The widest line is not measured again, so
// an automatic box width does not shrink.
void Drop_Oli_Note_Lines(int slot, int n) {
    NoteSlot *s = Slot(slot);
    if (!s) return;
    s->lines = std::max(0, s->lines - n);
    // The dropped lines are the last ones stored, so they are not printed either.
    const std::size_t keep = static_cast<std::size_t>(s->lines + s->spacers);
    if (s->stored.size() > keep) s->stored.resize(keep);
}

void Write_Oli_Note_Lines(int slot, int style, std::FILE *stream) {
    NoteSlot *s = Slot(slot);
    if (!s) return;
    // Without a stream the slot is only closed; its lines stay stored.
    if (!stream) {
        s->open = 0;
        return;
    }
    // The style plays no part for slots with columns.
    if (s->mode == 2 || s->mode == 3) {
        Begin_Oli_Tab_List(s->mode, notePositions);
        for (const std::string &line : s->stored) {
            if (Is_Spacer(line))
                Add_Oli_Space_Before(0.19);
            else
                Write_Oli_Tab_Cell(stream, "%s", line.c_str());
        }
        End_Oli_Tab_List(stream);
        // The slot counts as single-column from here on, so printing it again would follow the
        // style.
        s->mode = 1;
    } else if (style < 4) {
        End_Oli_Text(stream);
        Write_Oli_Table_Head(stream, " 0 0 0\n 0 0 -1 -1\n");
        int index = 0;
        for (const std::string &line : s->stored) {
            // A leading '+' marks a continuation: the sign is cut off, and in styles 1 to 3 blanks
            // take the place of the bullet, number or arrows.
            const bool plus = !line.empty() && line[0] == '+';
            const char *rest = line.c_str() + (plus ? 1 : 0);
            if (Is_Spacer(line)) {
                std::fprintf(stream, " \n");
            } else if (style == 1) {
                if (plus)
                    std::fprintf(stream, "   %s\n", rest);
                else
                    std::fprintf(stream, " \xCE/o\xCEr %s\n", rest);
            } else if (style == 2) {
                if (plus)
                    std::fprintf(stream, "    %s\n", rest);
                else
                    std::fprintf(stream, " %2d %s\n", index, rest);
            } else if (style == 3) {
                if (plus)
                    std::fprintf(stream, "     %s !\n", rest);
                else
                    std::fprintf(stream, " >>> %s !\n", rest);
            } else {
                std::fprintf(stream, " %s\n", rest);
            }
            // Spacers and continuations count too: "a", "+b", "c" in style 2 get the number 0,
            // none and 2.
            ++index;
        }
        Write_Oli_End_Of_Text(stream);
    } else {
        // In this style a line beginning with '+' is left out instead of being continued.
        for (const std::string &line : s->stored) {
            if (Is_Spacer(line))
                Write_Oli_Emphasised_Line(stream, "%s", " ");
            else if (line.empty() || line[0] != '+')
                Write_Oli_Emphasised_Line(stream, "%s", line.c_str());
        }
    }
    s->open = 0;
}

double Get_Oli_Note_Box_Height(int slot, int small) {
    const NoteSlot *s = Slot(slot);
    if (!s) return 0.0;
    const double n = s->lines;
    // Cells are turned into rows, with 0.8 of a row added for the edges. Four cells in mode 2 give
    // 2.8 rows, in normal size 2.8 * 0.38 = 1.064 cm; a spacer adds 0.19 there, the same space the
    // tab list leaves for it.
    const double rows = s->mode == 2 ? n / 2 + 0.8 : s->mode == 3 ? n / 3 + 0.8 : n + 0.8;
    return rows * (small ? 0.286 : 0.38) + s->spacers * (s->mode == 1 ? 0.38 : 0.19);
}

void Write_Oli_Note_Box(std::FILE *stream, int slot, double width) { Write_Box(stream, slot, width, 0); }
void Write_Oli_Note_Box_Small(std::FILE *stream, int slot, double width) {
    Write_Box(stream, slot, width, 1);
}

void Set_Oli_Symbol_Directory(const char *directory) {
    // Cut to 99 characters; null clears the directory.
    symbolDirectory = directory ? std::string(directory).substr(0, 99) : std::string();
}

void Write_Oli_Directory_Symbol(std::FILE *stream, double width, double height, const char *name) {
    if (!stream) return;
    End_Oli_Text(stream);
    std::fprintf(stream, "\n");
    Write_Oli_Graphic_Head(stream, " 0 0 0\n 0 0 0\n");
    std::fprintf(stream, "-1\n");
    std::fprintf(stream, "0 %.1lf 0 %.1lf\n", width, height);
    // Directory and name are joined without a separator, so a directory that is set has to end
    // with its own backslash.
    std::fprintf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, symbolDirectory.c_str(), name ? name : "");
    std::fprintf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3);
}

void Write_Oli_Framed_Symbol(std::FILE *stream, double width, double height, const char *name) {
    if (!stream) return;
    End_Oli_Text(stream);
    std::fprintf(stream, "\n");
    Write_Oli_Graphic_Head(stream, " 0 0 0\n 0 0 0\n");
    std::fprintf(stream, "-1\n");
    std::fprintf(stream, "0 %.1lf 0 %.1lf\n", width, height);
    std::fprintf(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
    // Four strokes run round the rectangle, each starting where the last one ended, and return to
    // 0, 0.
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
    std::fprintf(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    std::fprintf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3);
}

void Write_Oli_Line_Markup(std::FILE *stream, double x1, double y1, double x2, double y2) {
    if (!stream) return;
    // Only the end point is clamped; x1 and y1 go out as given.
    std::fprintf(stream, " \xCE{\xCEL 0 %f %f %f %f } ", x1, y1, Clamp01(x2), Clamp01(y2));
}

void Write_Oli_Rule(std::FILE *stream, double y) {
    if (!stream) return;
    y = Clamp01(y);
    std::fprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", y, y);
}

void Write_Oli_Double_Rule(std::FILE *stream, double y) {
    if (!stream) return;
    // The centre is clamped before the lines are set 0.1 to either side: 0.5 gives 0.4 and 0.6.
    y = Clamp01(y);
    std::fprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    std::fprintf(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

void Write_Oli_Frame_Markup(std::FILE *stream, int shaded, int pattern, double x, double y, double a,
                            double b) {
    if (!stream) return;
    a = Clamp01(a);
    b = Clamp01(b);
    // The last two values are put in ascending order, so 0.8 and 0.2 go out as 0.2 and 0.8.
    std::fprintf(stream, " \xCE{\xCER %d %f %f %f %f } ", Frame_Code(shaded, pattern), x, y, std::min(a, b),
                 std::max(a, b));
}

void Write_Oli_Frame_Markup_Full(std::FILE *stream, int shaded, int pattern) {
    if (!stream) return;
    std::fprintf(stream, " \xCE{\xCER %d -1 -1 -1 -1} ", Frame_Code(shaded, pattern));
}

void Reset_Oli_Note_Slots() {
    noteSlots.reset();
    notePositions[0] = notePositions[1] = notePositions[2] = 0;
    symbolDirectory.clear();
}
