/*
 * Forwards the allocation hooks to the C runtime, ignoring the call site, and ends the process
 * when memory runs out. The stop routine tries the program's message display first and falls back
 * to a plain console write if that throws or runs out of memory again.
 */
#include "foundation/memhooks.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "host/base/cp850.h"
#include "host/messages.h"

void* Malloc_Tracked(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Calloc_Tracked(const char*, int, const char*, std::size_t count, std::size_t size) {
    return std::calloc(count, size);
}

void* Realloc_Tracked(const char*, int, const char*, void* pointer, std::size_t size) {
    // When this returns null for a non-zero size, the old block is still valid and still belongs
    // to the caller.
    return std::realloc(pointer, size);
}

void Free_Tracked(const char*, int, const char*, void* pointer) { std::free(pointer); }

char* Strdup_Tracked(const char*, int, const char*, const char* text) {
    // strdup itself must not be given null.
    if (!text) return nullptr;
    return strdup(text);
}

int Memory_Tracking_Available() { return 1; }
int Memory_Tracking_Start() { return 0; }
int Memory_Tracking_Stop() { return 0; }
int Memory_Tracking_Leak_Count() { return 0; }
void Memory_Tracking_Reset() {}
void Memory_Tracking_Report() {}
void Memory_Tracking_Check() {}
void Memory_Tracking_Flush() {}

namespace {
const char* const kLines[3] = {
    "Die Aktion erfordert eine Speicherkapazität, die"_cp,
    "vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp,
    "wird. Die Sitzung muß leider abgebrochen werden."_cp,
};
// The same lines for the console, spelled in ASCII so that no conversion
// (and no allocation) is needed on the way out.
const char kConsoleText[] =
    "Die Aktion erfordert eine Speicherkapazitaet, die\n"
    "vom Rechner zur Zeit nicht zur Verfuegung gestellt\n"
    "wird. Die Sitzung muss leider abgebrochen werden.\n";
volatile int stopping = 0;

void Write_Console_Lines() {
    // Writes straight to standard error without stream buffers; the length leaves out the closing
    // zero.
    ssize_t ignored = write(2, kConsoleText, sizeof kConsoleText - 1);
    (void)ignored;
}
}  // namespace

void Stop_Out_Of_Memory() {
    if (stopping) {
        Write_Console_Lines();
        std::_Exit(0);
    }
    // Set before drawing, so that a renewed call from the message code takes the console branch
    // instead of recursing.
    stopping = 1;
    try {
        Init_Message();
        for (const char* line : kLines) Fill_Message(line);
        Draw_Message();
    } catch (...) {
        Write_Console_Lines();
    }
    // _Exit runs no destructors or exit handlers, which might need memory.
    std::_Exit(0);
}
