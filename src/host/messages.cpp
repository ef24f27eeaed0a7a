#include "host/messages.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/cp850.h"
#include "host/interactive.h"
#include "host/state.h"
#include "host/testing.h"

namespace {
kvo::host::RecordedMessage pending;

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

void Init_Message() { pending = kvo::host::RecordedMessage{}; }

void Set_Message_Title(const char *title) { pending.title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { pending.symbol = symbol; }

void Fill_Message(const char *line) { pending.lines.emplace_back(line ? line : ""); }

int Draw_Message() {
    Echo(pending);
    if (auto *host = kvo::host::detail::Interactive_Host()) host->Show_Message(pending, 0);
    kvo::host::Host_Log().messages.push_back(pending);
    pending = kvo::host::RecordedMessage{};
    return 0;
}

int Answer_is_Yes(int defaultAnswer) {
    auto &s = kvo::host::detail::State();
    pending.question = true;
    int answer = defaultAnswer ? 1 : 0;
    if (auto *host = kvo::host::detail::Interactive_Host(); host && !s.scriptActive) {
        answer = host->Show_Message(pending, answer) ? 1 : 0;
    } else if (s.scriptActive) {
        if (s.nextAnswer < s.answers.size()) {
            answer = s.answers[s.nextAnswer++] ? 1 : 0;
        } else {
            std::string what = "unscripted question:";
            for (const auto &l : pending.lines)
                what += " " + kvo::cp850::To_Utf8(l);
            kvo::host::Report_Script_Failure(what);
        }
    }
    pending.answer = answer;
    Echo(pending);
    kvo::host::Host_Log().messages.push_back(pending);
    pending = kvo::host::RecordedMessage{};
    return answer;
}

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
