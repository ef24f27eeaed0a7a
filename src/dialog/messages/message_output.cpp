/*
 * Formats printf-style messages and sends each to one destination chosen by the shared output
 * mode. The public senders either format on their own or pass through the mode and frame helpers,
 * and nearly all paths meet in Dispatch, which stores, prints, draws or drops the text. Mode,
 * enable flag, current list and the list slots live in the toolkit state, so a change by one
 * caller affects the next. In list mode a list must be opened first, because text for a closed
 * list is dropped; collected lines stay until the list is closed or the library is reset.
 */
#include "dialog/messages/message_output.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dialog/toolkit_state.h"
#include "foundation/ovan.h"
#include "host/base/cp850.h"
#include "host/messages.h"

namespace {
constexpr MessageList kClosedList = Closed_Message_Lists()[0];
// 498: a full line takes 498 characters of text, one line feed and one zero in its 500 bytes.
constexpr int kStoredLineMax = kMessageLineBytes - 2; // room for line feed and zero

// These names are references into the toolkit state, so assigning to one changes the shared state
// itself, not a local copy.
toolkit::MessageOutput &output = toolkit::state.messages;
auto &lists = output.lists;
int &messagesEnabled = output.enabled;
int &messageOutputMode = output.outputMode;
const void *&messageConsoleFallback = output.consoleFallback;
int &currentMessageList = output.currentList;

bool Valid_Index(int index) { return index >= 0 && index < kMessageListSlots; }

char *Line_At(const MessageList &list, int k) {
    return list.lines + static_cast<std::ptrdiff_t>(k) * kMessageLineBytes;
}

// CP850 to UTF-8 on standard output, through a buffer on the stack: the
// console path must work while memory is exhausted.
void Print_To_Console(const char *text) {
    char out[256];
    std::size_t used = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        // A character needs at most three bytes here. Flushing above 252 used bytes leaves at most
        // 255 after it, so the line feed behind the loop still fits into the 256.
        if (used + 4 > sizeof out) {
            std::fwrite(out, 1, used, stdout);
            used = 0;
        }
        const char32_t c = *p < 0x80 ? *p : kvo::cp850::kUpperHalf[*p - 0x80];
        if (c < 0x80) {
            out[used++] = static_cast<char>(c);
        } else if (c < 0x800) {
            // Two-byte form: 0x84 in CP850 is U+00E4, which gives 0xC3 and 0xA4.
            out[used++] = static_cast<char>(0xC0 | (c >> 6));
            out[used++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out[used++] = static_cast<char>(0xE0 | (c >> 12));
            out[used++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out[used++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out[used++] = '\n';
    std::fwrite(out, 1, used, stdout);
}

// Appends one line to the current list. A closed list takes nothing, and the callers are not told
// whether the line was kept.
void Store_Line(const char *text, bool mayAllocate) {
    MessageList &list = lists[currentMessageList];
    if (list.closed) return;
    const std::size_t length = std::strlen(text);
    // Only the new text's length is compared, since the stored line carries a line feed that the
    // text lacks; a text that begins a stored line therefore counts as a repeat too. Texts of one
    // or two characters skip the check and can occur repeatedly.
    if (length > 2) {
        for (int k = 0; k < list.count; ++k)
            if (std::strncmp(Line_At(list, k), text, length) == 0) return; // a repeat
    }
    if (list.count >= list.capacity) {
        // Without permission to allocate, a line is kept only while the list has spare slots;
        // otherwise it is dropped.
        if (!mayAllocate) return;
        const auto oldBytes = static_cast<std::size_t>(list.capacity) * kMessageLineBytes;
        // Growth is by ten lines: a fresh list goes from 0 to 5000 bytes, the next step to 10000.
        // The block may move, so line pointers must be fetched after this point.
        list.lines = static_cast<char *>(Realloc_Counted_From(
            list.lines, oldBytes + 10 * static_cast<std::size_t>(kMessageLineBytes), oldBytes));
        list.capacity += 10;
    }
    char *line = Line_At(list, list.count);
    const std::size_t kept = length < static_cast<std::size_t>(kStoredLineMax) ? length : kStoredLineMax;
    std::memcpy(line, text, kept);
    line[kept] = '\n';
    line[kept + 1] = '\0';
    ++list.count;
}

// Sends a finished text where the output mode says. Without mayAllocate no
// list grows (the stop after a failed allocation posts through here).
void Dispatch(const char *text, bool mayAllocate) {
    int mode = messageOutputMode;
    if (messageConsoleFallback && (mode == kMessageToHost || mode == kMessageToHintPage)) {
        // The shared mode is changed as well, so later messages go to the console too, unless
        // Send_Text_in_Mode puts the former mode back after this one.
        messageOutputMode = mode = kMessageToConsole;
    }
    switch (mode) {
    case kMessageToList:
        Store_Line(text, mayAllocate);
        break;
    case kMessageDiscard:
        break;
    case kMessageToHintPage:
        if (output.hintPageDrawer) {
            // The drawer gets the text with its prefixes, because it interprets them itself.
            output.hintPageDrawer(text);
            break;
        }
        PrintMessage("%s", Skip_Message_Prefixes(text));
        break;
    case kMessageToConsole:
        Print_To_Console(Skip_Message_Prefixes(text));
        break;
    default:
        PrintMessage("%s", Skip_Message_Prefixes(text));
        break;
    }
}

// The steps of Output_Message for a text that is already formatted.
int Send_Text(const char *text) {
    if (!messagesEnabled || !text || !*text) return 0;
    char *buffer = static_cast<char *>(Alloc_Counted(kMessageTextMax + 1));
    std::snprintf(buffer, kMessageTextMax + 1, "%s", text);
    Dispatch(buffer, true);
    Free_Counted(&buffer);
    return 1;
}

// Every entry into the hint-page mode restarts at the top of the page, including the return to it
// after a message sent in another mode.
void Enter_Mode(int mode) {
    messageOutputMode = mode;
    if (mode == kMessageToHintPage) Set_Hint_Page_Position(kHintPageStartX, kHintPageStartY);
}

int Send_Text_in_Mode(int mode, const char *text) {
    const int previous = messageOutputMode;
    Enter_Mode(mode);
    const int result = Send_Text(text);
    Enter_Mode(previous);
    return result;
}

// A null format leaves the text empty, so nothing is sent and the result is 0. The text is
// formatted before the enable flag is looked at.
__attribute__((format(printf, 2, 0))) int Send_Formatted_in_Mode(int mode, const char *format, va_list args) {
    char text[kMessageTextMax + 1] = {};
    if (format) std::vsnprintf(text, sizeof text, format, args);
    return Send_Text_in_Mode(mode, text);
}

void Post_From_Foundation(const char *text) { Send_Text(text); }

// Passes the caller's text straight on, without the counted buffer that Send_Text takes, so it can
// run after an allocation has failed.
void Post_From_Foundation_Without_Allocating(const char *text) {
    if (messagesEnabled && text && *text) Dispatch(text, false);
}

// Formats the caller's text and wraps it into its frame.
struct FramedText {
    char text[kMessageTextMax + 1];
};
// The formatted text enters the frame as an argument, so percent signs in it stay plain
// characters. The result is cut at 500: the error frame adds 11 characters, so an inner text of
// 490 or more loses its closing mark.
__attribute__((format(printf, 2, 0))) FramedText Frame_Text(const char *frame, const char *format,
                                                            va_list args) {
    char inner[kMessageTextMax + 1] = {};
    if (format) std::vsnprintf(inner, sizeof inner, format, args);
    FramedText framed{};
    std::snprintf(framed.text, sizeof framed.text, frame, inner);
    return framed;
}

const char kErrorFrame[] = "^bFEHLER: %s!";
const char kWarningFrame[] = "^bWARNUNG: %s!";
const char kHintFrame[] = "^bHINWEIS: %s.";

int Send_Framed(int mode, const char *frame, const char *format, va_list args) {
    const FramedText framed = Frame_Text(frame, format, args);
    return mode < 0 ? Send_Text(framed.text) : Send_Text_in_Mode(mode, framed.text);
}

// Puts the lines into one host question and returns its answer. When the question cannot be put,
// the result is 0 whatever the default is.
int Ask_List(int defaultAnswer) {
    if (!messagesEnabled || messageOutputMode == kMessageToConsole) return 0;
    const MessageList &list = lists[currentMessageList];
    if (list.closed) return 0;
    Init_Message();
    for (int k = 0; k < list.count; ++k) {
        char line[kMessageLineBytes];
        std::snprintf(line, sizeof line, "%s", Skip_Message_Prefixes(Line_At(list, k)));
        // Works on a local copy, so the stored line keeps its line feed. Without a line feed the
        // index is that of the terminating zero, and nothing changes.
        line[std::strcspn(line, "\n")] = '\0';
        Fill_Message(line);
    }
    if (output.symbolCall) output.symbolCall(0, 1, 0, 0);
    return Answer_is_Yes(defaultAnswer);
}

// The initialiser runs for its side effect: the hooks are set while the program's static objects
// are initialised, and the comma expression supplies the value 1.
const int hooksInstalled = (Install_Message_Hooks(), 1);
} // namespace

// Only the format is tested for being empty. A format such as "%s" with an empty argument is still
// dispatched and adds an empty line in list mode, whereas Send_Text refuses empty text.
int Output_Message(const char *format, ...) {
    if (!messagesEnabled || !format || !*format) return 0;
    char *buffer = static_cast<char *>(Alloc_Counted(kMessageTextMax + 1));
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, kMessageTextMax + 1, format, args);
    va_end(args);
    Dispatch(buffer, true);
    Free_Counted(&buffer);
    return 1;
}

int Output_Message_in_Mode(int mode, const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = Send_Formatted_in_Mode(mode, format, args);
    va_end(args);
    return result;
}

// Returns 1 even when the current list is closed and the line was dropped.
int Collect_Message(const char *format, ...) {
    va_list args;
    va_start(args, format);
    const int result = Send_Formatted_in_Mode(kMessageToList, format, args);
    va_end(args);
    return result;
}

void Set_Message_Output_Mode(int mode) { Enter_Mode(mode); }
int Get_Message_Output_Mode() { return messageOutputMode; }
void Disable_Messages() { messagesEnabled = 0; }
void Enable_Messages() { messagesEnabled = 1; }
int Messages_Enabled() { return messagesEnabled; }
void Set_Message_Console_Fallback(const void *pointer) { messageConsoleFallback = pointer; }

// Expands to a whole function body, since va_start must stand in the variadic function itself. The
// function using it must name its last fixed parameter format.
#define KVO_SEND_FRAMED(mode, frame)                                                                         \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    const int result = Send_Framed((mode), (frame), format, args);                                           \
    va_end(args);                                                                                            \
    return result

int Output_Error_Message(const char *format, ...) { KVO_SEND_FRAMED(-1, kErrorFrame); }
int Output_Warning_Message(const char *format, ...) { KVO_SEND_FRAMED(-1, kWarningFrame); }
int Output_Hint_Message(const char *format, ...) { KVO_SEND_FRAMED(-1, kHintFrame); }
int Output_Error_in_Mode(int mode, const char *format, ...) { KVO_SEND_FRAMED(mode, kErrorFrame); }
int Output_Warning_in_Mode(int mode, const char *format, ...) { KVO_SEND_FRAMED(mode, kWarningFrame); }
int Output_Hint_in_Mode(int mode, const char *format, ...) { KVO_SEND_FRAMED(mode, kHintFrame); }

#undef KVO_SEND_FRAMED

// Resetting the slot before opening clears the title and symbol of its former use. When no slot is
// free, the current list stays selected.
int Open_Message_List() {
    for (int i = 0; i < kMessageListSlots; ++i) {
        if (!lists[i].closed) continue;
        lists[i] = kClosedList;
        lists[i].closed = 0;
        currentMessageList = i;
        return i;
    }
    return -1;
}

// On a result other than 0 the former list stays current.
int Select_Message_List(int index) {
    if (index > 9 || index < 0) return 2;
    if (lists[index].closed) return 1;
    currentMessageList = index;
    return 0;
}

int Set_Message_List_Title(int index, const char *title) {
    if (index > 9 || index < 0) return 2;
    MessageList &list = lists[index];
    if (list.closed) return 1;
    std::memset(list.title, 0, sizeof list.title);
    // Copies at most 199 characters; the cleared last byte keeps the title terminated. A null
    // title leaves it empty.
    if (title) std::strncpy(list.title, title, sizeof list.title - 1);
    return 0;
}

// Accepts closed lists too, but Open_Message_List sets the symbol back to -1, so a symbol must be
// set after opening.
void Set_Message_List_Symbol(int index, int symbol) {
    if (Valid_Index(index)) lists[index].symbol = symbol;
}

int Get_Message_List_Count(int index) {
    if (!Valid_Index(index) || lists[index].closed) return 0;
    return lists[index].count;
}

int Get_Current_Message_Count() { return Get_Message_List_Count(currentMessageList); }

// Frees the lines before the slot is overwritten, as the slot holds the pointer to them. The
// current index is left alone: if it names this list, collected messages are dropped until another
// list is opened or selected.
void Close_Message_List(int index) {
    if (!Valid_Index(index) || lists[index].closed) return;
    MessageList &list = lists[index];
    Free_Counted(&list.lines);
    list = kClosedList;
}

int Ask_Message_List_Yes() { return Ask_List(1); }
int Ask_Message_List_No() { return Ask_List(0); }

int Get_Current_Message_List() { return currentMessageList; }

// Points into the live slot, closed or open. Its contents change with later messages, and the
// lines block can move as the list grows.
const MessageList *Get_Message_List(int index) { return Valid_Index(index) ? &lists[index] : nullptr; }

const char *Skip_Message_Prefixes(const char *text) {
    if (!text) return "";
    // Any character after the caret counts as a prefix: "^b^pText" gives "Text". A lone caret at
    // the end stays, which keeps the pointer from passing the terminating zero.
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

void Get_Hint_Page_Position(int *x, int *y) {
    if (x) *x = output.hintPageX;
    if (y) *y = output.hintPageY;
}

void Set_Hint_Page_Position(int x, int y) {
    output.hintPageX = x;
    output.hintPageY = y;
}

void Set_Hint_Page_Line_Drawer(HintPageLineDrawer drawer) { output.hintPageDrawer = drawer; }

void Set_Message_Symbol_Call(MessageSymbolCall call) { output.symbolCall = call; }

void Install_Message_Hooks() {
    (void)hooksInstalled;
    const FoundationMessageHooks hooks{&Post_From_Foundation, &Post_From_Foundation_Without_Allocating};
    Set_Foundation_Message_Hooks(&hooks);
}

// The hint-page drawer and the symbol call stay as installed. The page position is set explicitly
// because the mode is assigned directly, not through Enter_Mode.
void Reset_Message_Library() {
    for (int i = 0; i < kMessageListSlots; ++i)
        Close_Message_List(i);
    messagesEnabled = 1;
    messageOutputMode = kMessageToHost;
    messageConsoleFallback = nullptr;
    currentMessageList = 0;
    Set_Hint_Page_Position(kHintPageStartX, kHintPageStartY);
    Install_Message_Hooks();
}
