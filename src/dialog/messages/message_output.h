// The message library: every library function reports through the one
// printf-style entry Output_Message, and the process-wide output mode decides
// where the text goes (host message box, console, the current one of ten
// message lists, nowhere, or a line of the hint page). Message lists collect
// lines while a task runs and are then shown or asked at once.
//
// A text is formatted once; inside the library it travels as text, so a
// percent sign in it is never read as a format again. Texts hold at most 500
// characters, a stored line at most 498 and its line feed.
//
// Leading mark-up prefixes "^b", "^p", "^2" (any number) are drawn only on
// the hint page; the host message box and the console drop them.
#pragma once

#include <array>

inline constexpr int kMessageToHost = 0;
inline constexpr int kMessageToConsole = 1;
inline constexpr int kMessageToList = 2;
inline constexpr int kMessageDiscard = 3;
inline constexpr int kMessageToHintPage = 4;

inline constexpr int kMessageListSlots = 10;
inline constexpr int kMessageTextMax = 500;   // characters of one formatted text
inline constexpr int kMessageLineBytes = 500; // one stored line with line feed and zero
inline constexpr int kMessageTitleBytes = 200;

struct MessageList {
    int closed;   // 1 = free, 0 = open
    int count;    // lines stored
    int capacity; // lines allocated
    char *lines;  // capacity x kMessageLineBytes, counted block; line k at k * kMessageLineBytes
    char title[kMessageTitleBytes];
    int symbol; // host message symbol, -1 when none
};

inline constexpr int kHintPageStartX = 15;
inline constexpr int kHintPageStartY = 20;

// Every list free, as at the start.
constexpr std::array<MessageList, kMessageListSlots> Closed_Message_Lists() {
    std::array<MessageList, kMessageListSlots> lists{};
    for (auto &list : lists)
        list = MessageList{1, 0, 0, nullptr, {}, -1};
    return lists;
}

// ---- Output ----
// 0 when messages are disabled or the format is empty, else 1.
int Output_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// For this one message in the given mode, then the previous mode again.
int Output_Message_in_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// In mode 2 (into the current list).
int Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Set_Message_Output_Mode(int mode);
int Get_Message_Output_Mode();
void Disable_Messages();
void Enable_Messages();
int Messages_Enabled();
// When set, a message for the host box or the hint page switches the mode to
// the console for good.
void Set_Message_Console_Fallback(const void *pointer);

// Framed as "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s.".
int Output_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Output_Warning_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Output_Hint_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The same in the given mode; a negative mode means the current one.
int Output_Error_in_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Output_Warning_in_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Output_Hint_in_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));

// ---- Lists ----
// The free list with the lowest index, now open and current; -1 when all are open.
int Open_Message_List();
// 2 for an index above 9, 1 for a closed list, else 0 (now current).
int Select_Message_List(int index);
int Set_Message_List_Title(int index, const char *title);
void Set_Message_List_Symbol(int index, int symbol);
// 0 for a closed list or an index outside 0..9.
int Get_Message_List_Count(int index);
int Get_Current_Message_Count();
void Close_Message_List(int index);
// The current list as a yes/no question with the default yes or no; 0 when
// not asked (messages off, list closed, console mode).
int Ask_Message_List_Yes();
int Ask_Message_List_No();

// ---- For the displays of the message library ----
int Get_Current_Message_List();
// Null for an index outside 0..9.
const MessageList *Get_Message_List(int index);
// The text behind its leading "^x" prefixes.
const char *Skip_Message_Prefixes(const char *text);
// Where the next hint-page line goes; mode 4 starts at (15, 20).
void Get_Hint_Page_Position(int *x, int *y);
void Set_Hint_Page_Position(int x, int y);
// Draws one message line (its prefixes, marks and any trailing line feed
// still in it) at the hint-page position and moves the position down. Until a drawer is
// installed, hint-page messages go to the host message box.
using HintPageLineDrawer = void (*)(const char *line);
void Set_Hint_Page_Line_Drawer(HintPageLineDrawer drawer);

// The host's message-symbol call, Set_Message_Symbol by default; tests may
// put another in its place.
using MessageSymbolCall = void (*)(int symbol, int a, int b, int c);
void Set_Message_Symbol_Call(MessageSymbolCall call);

// Makes the foundation (the counted allocation's stop) post through this
// library. Done on loading the library; callable again after a reset.
void Install_Message_Hooks();
// Back to the start state: lists closed and freed, mode 0, messages on, no
// fallback, list 0 current.
void Reset_Message_Library();
