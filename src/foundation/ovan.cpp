/*
 * Hands out counted memory whose failure ends the process, and keeps small tools whose settings
 * live in plain statics without locking. A request first gets the slack added, then goes through
 * the replaceable allocator table, and its result is checked before the block or the count is
 * touched. The call-sometimes stack and the index array of the interpolation are themselves taken
 * from this memory, so they follow the same slack and count. Until hooks and hand-over are set,
 * messages go to the host box and changes of the stack reach nobody. Reset_Small_Tools resets the
 * tools only, not hooks, allocator, slack or count.
 */
#include "foundation/ovan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "foundation/memhooks.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/messages.h"

// ---- Message hook -------------------------------------------------------

namespace {
FoundationMessageHooks messageHooks{nullptr, nullptr};

// The text is passed as an argument of "%s", so a percent sign in it is printed and not read as a
// format.
void Post_To_Host_Box(const char *text) { PrintMessage("%s", text); }
} // namespace

void Set_Foundation_Message_Hooks(const FoundationMessageHooks *hooks) {
    messageHooks = hooks ? *hooks : FoundationMessageHooks{nullptr, nullptr};
}

void Post_Foundation_Message(const char *text) {
    if (!text) return;
    (messageHooks.post ? messageHooks.post : Post_To_Host_Box)(text);
}

// ---- Counted allocation ---------------------------------------------------

namespace {
constexpr CountedAllocator kTrackedAllocator{&Realloc_Tracked, &Strdup_Tracked, &Free_Tracked};
CountedAllocator allocator = kTrackedAllocator;
// Counts blocks, not bytes: a new block adds one, a resize of an existing block leaves it alone, a
// release takes one off.
int liveBlockCount = 0;
int allocSlack = 0;

// Static text and a guard: the stop must not allocate, and a failure while
// its message is on the way ends the process at once.
const char kOutOfMemoryText[] = "Speicher nicht aussreichend!";
// Set before the message is posted. If posting fails to allocate and comes back here, the second
// pass skips the message and goes straight to the exit instead of recursing.
volatile std::sig_atomic_t stopping = 0;

[[noreturn]] void Stop_Counted_Out_Of_Memory() {
    if (!stopping) {
        stopping = 1;
        (messageHooks.postWithoutAllocating ? messageHooks.postWithoutAllocating
                                            : Post_To_Host_Box)(kOutOfMemoryText);
    }
    // _Exit runs no destructors or exit handlers and need not flush streams, so pending output is
    // written by hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

// size + slack, or the stop when that cannot be represented.
std::size_t Total_Size(std::size_t size) {
    const auto slack = static_cast<std::size_t>(allocSlack);
    // Compared by subtraction because size + slack itself could wrap to a small number and pass as
    // a valid request.
    if (size > std::numeric_limits<std::size_t>::max() - slack) Stop_Counted_Out_Of_Memory();
    return size + slack;
}

void *Resize_Or_Stop(void *pointer, std::size_t total) {
    // The old pointer need not be kept for a failed resize, because the process ends then. File
    // and line name this place for all resizes, not the caller.
    return Stop_Alloc_Failure(allocator.reallocate(__FILE__, __LINE__, "null", pointer, total));
}

void Clear_Range(void *block, std::size_t from, std::size_t to) {
    if (from < to) std::memset(static_cast<unsigned char *>(block) + from, 0, to - from);
}
} // namespace

void Set_Counted_Allocator(const CountedAllocator *replacement) {
    // The table is copied, but blocks already handed out are not converted: they are later resized
    // and released through the new table. The live count stays as it is.
    allocator = replacement ? *replacement : kTrackedAllocator;
}

// Blocks alive at this moment are forgotten, so releasing them later takes the count below zero.
void Reset_Live_Block_Count() { liveBlockCount = 0; }
int Get_Live_Block_Count() { return liveBlockCount; }

int Set_Alloc_Slack(int n) {
    allocSlack = n < 0 ? 0 : n;
    return allocSlack;
}
int Get_Alloc_Slack() { return allocSlack; }

void *Stop_Alloc_Failure(void *pointer) {
    if (!pointer) Stop_Counted_Out_Of_Memory();
    return pointer;
}

void *Alloc_Counted(std::size_t size) {
    const std::size_t total = Total_Size(size);
    // With slack 0 a request for 0 bytes yields null and is not counted; with slack 8 it yields a
    // counted block of 8 bytes.
    if (total == 0) return nullptr;
    void *block = Resize_Or_Stop(nullptr, total);
    std::memset(block, 0, total);
    ++liveBlockCount;
    return block;
}

void *Realloc_Counted(void *pointer, std::size_t size, int clearAll) {
    const std::size_t total = Total_Size(size);
    if (total == 0) return nullptr;
    void *block = Resize_Or_Stop(pointer, total);
    // The old size is not known here, so without clearAll the bytes gained between old and new
    // size stay undefined. Realloc_Counted_From is the call for clearing those.
    Clear_Range(block, clearAll ? 0 : size, total);
    if (!pointer) ++liveBlockCount;
    return block;
}

void *Realloc_Counted_From(void *pointer, std::size_t size, std::size_t oldSize) {
    const std::size_t total = Total_Size(size);
    if (total == 0) return nullptr;
    void *block = Resize_Or_Stop(pointer, total);
    // Growing from 80 to 160 bytes with slack 8 clears bytes 80 to 167. When the block shrinks to
    // oldSize or less the range is empty and nothing is cleared.
    Clear_Range(block, oldSize, total);
    if (!pointer) ++liveBlockCount;
    return block;
}

double **Alloc_Row_Matrix(double **pointer, int rows, int columns) {
    if (rows <= 0 || columns <= 0) return nullptr;
    const auto r = static_cast<std::size_t>(rows);
    const auto c = static_cast<std::size_t>(columns);
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    // Dividing instead of multiplying keeps the check itself from overflowing. The 1 taken off
    // reserves one double per row, which covers the row's pointer in the size below.
    if (c > kMax / r / sizeof(double) - 1) Stop_Counted_Out_Of_Memory();
    const std::size_t size = r * sizeof(double *) + r * c * sizeof(double);
    const std::size_t total = Total_Size(size);
    auto **block = static_cast<double **>(Resize_Or_Stop(pointer, total));
    Clear_Range(block, size, total);
    auto *first = reinterpret_cast<double *>(block + r);
    // The row pointers are rebuilt after a resize too, as the block may have moved and the columns
    // may have changed. For 2 rows of 3 columns, row 0 starts at first and row 1 at first + 3.
    for (std::size_t i = 0; i < r; ++i)
        block[i] = first + i * c;
    if (!pointer) ++liveBlockCount;
    return block;
}

char *Dup_String_Counted(const char *text) {
    if (!text) return nullptr;
    char *copy =
        static_cast<char *>(Stop_Alloc_Failure(allocator.duplicate(__FILE__, __LINE__, "null", text)));
    ++liveBlockCount;
    return copy;
}

double **Dup_Doubles_Counted(int n, double **array, const double *source) {
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) * sizeof(double) : 0;
    if (n > 0 && size / sizeof(double) != static_cast<std::size_t>(n)) Stop_Counted_Out_Of_Memory();
    const std::size_t total = Total_Size(size);
    if (total == 0) {
        // Nothing to hold: an empty copy is no array at all.
        Free_Counted(array);
        return array;
    }
    double *old = *array;
    auto *block = static_cast<double *>(Resize_Or_Stop(old, total));
    Clear_Range(block, size, total);
    if (!old) ++liveBlockCount;
    // When source is the old array itself, the resize has already carried its values over, and the
    // old address may no longer be valid to read.
    if (n > 0 && source && source != old) std::memmove(block, source, size);
    *array = block;
    return array;
}

void Free_Counted(void **pointer) {
    // A null or already released pointer is passed over without touching the count, so a second
    // call on the same variable does nothing.
    if (!pointer || !*pointer) return;
    allocator.release(__FILE__, __LINE__, "null", *pointer);
    --liveBlockCount;
    *pointer = nullptr;
}

// ---- Small tools ------------------------------------------------------

double Interpolate_Unsorted_Table(int n, const double *xValues, const double *yValues, double x) {
    if (n < 1) return 0.0;
    if (n == 1) return yValues[0];
    CountedArray<int> order(static_cast<std::size_t>(n));
    int *index = order.get();
    Sort_Index_By_Value(xValues, index, n);
    // Equal x values keep the order of the input, so that a step in the
    // table reads from its first to its second point.
    for (int i = 0; i + 1 < n; ++i) {
        // Differences that round to 0 at 4 decimals count as equal x values here, whereas the
        // slope below compares exactly.
        if (Round_to_Decimals(xValues[index[i + 1]] - xValues[index[i]], 4) == 0.0 && index[i] > index[i + 1])
            Swap_Ints(&index[i], &index[i + 1]);
    }
    int lower = n - 2; // beyond the table: the last pair extrapolates
    // At or before the first point the first pair is used, which also extrapolates to the left.
    if (x <= xValues[index[0]]) {
        lower = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            // The first matching pair wins. With x values 0, 1, 1, 2 and y values 0, 1, 5, 5, x =
            // 1 matches the pair 0 to 1 and gives 1, the lower end of the step, so the vertical
            // pair is not reached.
            if (x >= xValues[index[i]] && x <= xValues[index[i + 1]]) {
                lower = i;
                break;
            }
        }
    }
    const double x1 = xValues[index[lower]], x2 = xValues[index[lower + 1]];
    const double y1 = yValues[index[lower]], y2 = yValues[index[lower + 1]];
    // For points (10, 5) and (0, 1) and x = 15 the sorted pair is (0, 1), (10, 5), giving 1 + 4 /
    // 10 * 15 = 7.
    if (x1 != x2) return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    if (y1 != y2) return x >= 0.0 ? kInfinite : kNegativeInfinite;
    return y2;
}

namespace {
struct CallSometimesStack {
    CallSometimesFunction *functions = nullptr;
    int depth = 0;
    int capacity = 0;
    int active = 0;
};
CallSometimesStack callStack;
CallSometimesHandOver handOver = nullptr;

void Hand_To_Host(CallSometimesFunction function) {
    if (handOver) handOver(function);
}

CallSometimesFunction Top_Function() {
    return callStack.depth > 0 ? callStack.functions[callStack.depth - 1] : nullptr;
}

double timerDeadline = 0.0;
int pickTolerance = 0;
int sectionProgramFirstCall = 1;
int sectionProgramPresent = 0;
} // namespace

void Set_Call_Sometimes_Hand_Over(CallSometimesHandOver function) { handOver = function; }

void Push_Call_Sometimes_Function(CallSometimesFunction function) {
    if (callStack.depth >= callStack.capacity) {
        const auto oldBytes = static_cast<std::size_t>(callStack.capacity) * sizeof(CallSometimesFunction);
        // Room is added ten entries at a time. Capacity is raised only after the resize has
        // returned, and a failed resize does not return.
        callStack.functions = static_cast<CallSometimesFunction *>(Realloc_Counted_From(
            callStack.functions, oldBytes + 10 * sizeof(CallSometimesFunction), oldBytes));
        callStack.capacity += 10;
    }
    callStack.functions[callStack.depth++] = function;
    // A push or pop also ends a suspension, since the new top is handed over at once.
    callStack.active = 1;
    Hand_To_Host(function);
}

void Pop_Call_Sometimes_Function() {
    // A pop on an empty stack is harmless: the depth stays 0 and the host is handed null.
    if (callStack.depth > 0) --callStack.depth;
    callStack.active = 1;
    Hand_To_Host(Top_Function());
}

void Suspend_Call_Sometimes_Function() {
    // The stack is kept, so Resume can hand over the same top again.
    callStack.active = 0;
    Hand_To_Host(nullptr);
}

void Resume_Call_Sometimes_Function() {
    callStack.active = 1;
    Hand_To_Host(Top_Function());
}

void Clear_Call_Sometimes_Functions() {
    // The array and its capacity stay allocated for later pushes; Reset_Small_Tools releases them.
    callStack.depth = 0;
    Hand_To_Host(nullptr);
}

int Get_Call_Sometimes_Depth() { return callStack.depth; }
int Is_Call_Sometimes_Active() { return callStack.active; }

double Start_Timer(double seconds) {
    const double now = static_cast<double>(KVOClockMs()) * 0.001;
    // There is one deadline for all users: starting again replaces the earlier one. A start of 2.5
    // at clock 10.0 expires at 12.5.
    timerDeadline = now + seconds;
    return now;
}

int Is_Timer_Expired() { return static_cast<double>(KVOClockMs()) * 0.001 >= timerDeadline ? 1 : 0; }

void Set_Pick_Tolerance(int pixels) { pickTolerance = pixels; }
int Get_Pick_Tolerance() { return pickTolerance; }

int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
    const int t = pickTolerance;
    // The box test limits the hit to the segment's extent, because the distance below is measured
    // to the endless line through both points.
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t) return 0;
    if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t) return 0;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A segment of no length has no direction and is never hit; returning here also avoids the
    // division by zero.
    if (length == 0.0) return 0;
    const double cross = dx * (static_cast<double>(py) - y1) - dy * (static_cast<double>(px) - x1);
    // The cross product over the length is the distance from the line. For (0, 0) to (10, 0),
    // point (12, 2) and tolerance 3, 20 / 10 = 2 is a hit.
    return std::fabs(cross) / length <= t ? 1 : 0;
}

int Get_Sign(double x) { return x >= 0.0 ? 1 : -1; }

int Has_Section_Program() {
    if (!sectionProgramFirstCall) return sectionProgramPresent;
    // Cleared before the test, so a negative answer is kept as well: a later change of EXEC has no
    // effect until Reset_Small_Tools.
    sectionProgramFirstCall = 0;
    const char *exec = std::getenv("EXEC");
    if (!exec || !*exec) return sectionProgramPresent;
    std::string name = exec;
    if (name.back() != '\\' && name.back() != '/') name += '\\';
    name += "6W-TAVO\\T.exe";
    struct stat info {};
    // A directory of that name does not count, only a regular file.
    if (stat(Map_Host_Path(name.c_str()).c_str(), &info) == 0 && S_ISREG(info.st_mode))
        sectionProgramPresent = 1;
    return sectionProgramPresent;
}

void Reset_Small_Tools() {
    // Must come before the struct is overwritten, or the array's address would be lost and its
    // block stay counted.
    Free_Counted(&callStack.functions);
    callStack = CallSometimesStack{};
    handOver = nullptr;
    timerDeadline = 0.0;
    pickTolerance = 0;
    sectionProgramFirstCall = 1;
    sectionProgramPresent = 0;
}
