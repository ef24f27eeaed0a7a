/*
 * Builds a message in one pending record held in the host state and finishes it in one of three
 * ways. The fill calls only change that record; Draw_Message, Show_Message and Answer_is_Yes echo
 * it, append it to the host log and clear it, so the title, symbol and lines must be set before
 * them. Show_Message also paints a box and keeps the handle of the screen block under it until
 * Quit_Message gives that back. PrintMessage works on a record of its own and leaves a half-filled
 * message alone.
 */
#include "host/messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/base/cp850.h"
#include "host/font_face.h"
#include "host/interactive.h"
#include "host/pixel_backend.h"
#include "host/pixels.h"
#include "host/state.h"
#include "host/testing.h"

namespace {
kvo::host::RecordedMessage &Pending() { return kvo::host::detail::State().messageBox.pending; }

// Joins everything into one line: title "Save", line "Overwrite?" and answer 1 give "[message]
// Save: Overwrite? -> yes". The texts are held as CP850 and converted only here.
void Echo(const kvo::host::RecordedMessage &m) {
    if (!kvo::host::detail::State().messageEcho) return;
    std::string text = "[message]";
    if (!m.title.empty()) text += " " + kvo::cp850::To_Utf8(m.title) + ":";
    for (const auto &line : m.lines)
        text += " " + kvo::cp850::To_Utf8(line);
    if (m.question) text += m.answer ? " -> yes" : " -> no";
    std::fprintf(stderr, "%s\n", text.c_str());
}
} // namespace

void Init_Message() { Pending() = kvo::host::RecordedMessage{}; }

void Set_Message_Title(const char *title) { Pending().title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { Pending().symbol = symbol; }

// A null line is kept as an empty one, so it still takes up a row in the box.
void Fill_Message(const char *line) { Pending().lines.emplace_back(line ? line : ""); }

int Draw_Message() {
    Echo(Pending());
    // The window gets the record by reference, so this has to come before the record is cleared.
    if (auto *host = kvo::host::detail::Interactive_Host()) host->Show_Message(Pending(), 0);
    kvo::host::Host_Log().messages.push_back(Pending());
    Pending() = kvo::host::RecordedMessage{};
    return 0;
}

namespace {
// The box of Show_Message: the screen block under it, 0 while none shows.
int &Shown_Block() { return kvo::host::detail::State().messageBox.shownBlock; }
constexpr int kBoxLine = 16;

kvo::host::detail::PxPen Box_Pen(int colour) {
    kvo::host::detail::PxPen pen;
    pen.colour = colour;
    pen.font = kDialogFont;
    pen.clip = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    return pen;
}
} // namespace

int Show_Message() {
    using kvo::host::detail::Pixel_Backend;
    // An older box goes first: otherwise the new block would save that box as background, and its
    // own handle would be overwritten and lost.
    Quit_Message();
    Pending().modeless = true;
    Echo(Pending());
    const kvo::host::HostFontFace &face = kvo::host::Font_Face(kDialogFont);
    // Wide enough for a changing line of text under its lines (the wait box's).
    int width = 280;
    for (const auto &line : Pending().lines)
        width = std::max(width,
                         kvo::host::Face_Text_Width(face, line.data(), static_cast<int>(line.size())) + 40);
    // Two lines give 2 * 16 + 24 = 56 rows; on a 1280 x 1024 screen at the least width, 280, the
    // box spans 500..779 by 484..539.
    const int height = static_cast<int>(Pending().lines.size()) * kBoxLine + 24;
    const int x0 = NPIXEL_X / 2 - width / 2, y0 = NPIXEL_Y / 2 - height / 2;
    const int x1 = x0 + width - 1, y1 = y0 + height - 1;
    auto &screen = Pixel_Backend();
    // Must precede the fill, or the box itself would be saved. Quit_Message takes 0 as no box, so
    // it relies on a non-zero handle.
    Shown_Block() = screen.Save_Block(x0, y0, x1, y1);
    screen.Fill_Rect(Box_Pen(GetKVOColor(-1)), x0, y0, x1, y1);
    screen.Frame_Rect(Box_Pen(GetKVOColor(-15)), x0, y0, x1, y1);
    int baseline = y0 + 12 + face.ascent;
    for (const auto &line : Pending().lines) {
        const int w = kvo::host::Face_Text_Width(face, line.data(), static_cast<int>(line.size()));
        // An empty line draws nothing, but the baseline still moves on below.
        if (!line.empty())
            screen.Text(Box_Pen(BLACK_CI), (x0 + x1 + 1 - w) / 2, baseline, line.data(),
                        static_cast<int>(line.size()), 0);
        baseline += kBoxLine;
    }
    screen.Flush();
    kvo::host::detail::Trace("Show_Message");
    kvo::host::Host_Log().messages.push_back(Pending());
    Pending() = kvo::host::RecordedMessage{};
    return 0;
}

void Quit_Message() {
    if (Shown_Block() == 0) return;
    auto &screen = kvo::host::detail::Pixel_Backend();
    screen.Restore_Block(Shown_Block());
    screen.Drop_Block(Shown_Block());
    Shown_Block() = 0;
    screen.Flush();
    kvo::host::detail::Trace("Quit_Message");
}

int Is_Message_Shown() { return Shown_Block() != 0 ? 1 : 0; }

// Only forgets the handle; nothing is restored or dropped.
void kvo::host::detail::Reset_Message_Box() { Shown_Block() = 0; }

// A running script takes precedence over the person, and the given default is used when there is
// neither. Scripted answers are consumed in order, one per question.
int Answer_is_Yes(int defaultAnswer) {
    auto &s = kvo::host::detail::State();
    Pending().question = true;
    int answer = defaultAnswer ? 1 : 0;
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !s.scriptActive) {
        answer = host->Show_Message(Pending(), answer) ? 1 : 0;
    } else if (s.scriptActive) {
        if (s.nextAnswer < s.answers.size()) {
            answer = s.answers[s.nextAnswer++] ? 1 : 0;
        } else {
            // When the script has run out of answers, the default stays the answer and the
            // question's text goes into the failure report.
            std::string what = "unscripted question:";
            for (const auto &l : Pending().lines)
                what += " " + kvo::cp850::To_Utf8(l);
            kvo::host::Report_Script_Failure(what);
        }
    }
    Pending().answer = answer;
    Echo(Pending());
    kvo::host::Host_Log().messages.push_back(Pending());
    Pending() = kvo::host::RecordedMessage{};
    return answer;
}

// Text beyond 1023 bytes is cut by the buffer. Returns 0 only for a null format, which is neither
// shown nor logged.
int PrintMessage(const char *format, ...) {
    if (!format) return 0;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    kvo::host::RecordedMessage m;
    m.lines.emplace_back(text);
    Echo(m);
    // A person sees it in the window, not only on the terminal.
    if (auto *host = kvo::host::detail::Interactive_Host()) host->Show_Message(m, 0);
    kvo::host::Host_Log().messages.push_back(m);
    return 1;
}
