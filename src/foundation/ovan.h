// General tools module: the counted allocation family (older than the
// allocation hooks, used by the geometry toolkit, the message library and the
// widgets), the message hook through which the foundation reaches the user,
// and small independent services (unsorted-table interpolation, the
// call-sometimes stack of the property sheets, a clock timer, the pick test,
// the sign and the section-program test).
//
// A failed counted allocation never returns: it posts
// "Speicher nicht aussreichend!" and ends the process with status 0. The
// foundation may not include the dialog toolkit; the message library
// installs itself through Set_Foundation_Message_Hooks.
#pragma once

#include <cstddef>

// ---- Message hook -------------------------------------------------------

// Posts a finished text (never read as a format) to the user.
using FoundationMessagePoster = void (*)(const char *text);

struct FoundationMessageHooks {
    FoundationMessagePoster post; // by the message library's output mode
    // The same, but without allocating anything: used while the process
    // stops after a failed allocation.
    FoundationMessagePoster postWithoutAllocating;
};

// Null (or null members) falls back to the host message box. The hooks are copied.
void Set_Foundation_Message_Hooks(const FoundationMessageHooks *hooks);
void Post_Foundation_Message(const char *text);

// ---- Counted allocation ---------------------------------------------------

// The allocator behind the counted family: the tracked hooks by default; a
// test can put one in that fails on demand. Null restores the hooks.
struct CountedAllocator {
    void *(*reallocate)(const char *source, int line, const char *tag, void *pointer, std::size_t size);
    char *(*duplicate)(const char *source, int line, const char *tag, const char *text);
    void (*release)(const char *source, int line, const char *tag, void *pointer);
};
void Set_Counted_Allocator(const CountedAllocator *allocator);

void Reset_Live_Block_Count();
int Get_Live_Block_Count();
// Slack bytes added to every request; a negative n counts as 0. Returns the new slack.
int Set_Alloc_Slack(int n);
int Get_Alloc_Slack();

// Returns the pointer when it is set; else posts the out-of-memory text and
// ends the process with status 0 (once: a failure while stopping just ends).
void *Stop_Alloc_Failure(void *pointer);

// size + slack bytes, all cleared; null for a total of 0.
void *Alloc_Counted(std::size_t size);
// Resizes to size + slack; clearAll clears the whole block, else only the
// slack behind size. A total of 0 returns null and leaves the block alone.
void *Realloc_Counted(void *pointer, std::size_t size, int clearAll);
// Resizes to size + slack and clears from oldSize to the new end.
void *Realloc_Counted_From(void *pointer, std::size_t size, std::size_t oldSize);
// One block: rows row pointers, then rows x columns doubles (not cleared),
// row i starting at the i-th run of columns doubles. Null for 0 rows or columns.
double **Alloc_Row_Matrix(double **pointer, int rows, int columns);
// A counted copy of the text (no slack); null for a null text.
char *Dup_String_Counted(const char *text);
// Resizes *array to n doubles + slack, copies n doubles from source and
// returns array. With n of 0 or less nothing is copied; when that leaves
// nothing to hold (no slack), the old array is released and *array is null.
double **Dup_Doubles_Counted(int n, double **array, const double *source);
// Frees *pointer (when set), counts one block less and sets *pointer to null.
void Free_Counted(void **pointer);
template <class T> inline void Free_Counted(T **pointer) {
    void *p = *pointer;
    Free_Counted(&p);
    *pointer = static_cast<T *>(p);
}

// A scratch array of the counted family, released when it leaves its scope.
template <class T> class CountedArray {
  public:
    explicit CountedArray(std::size_t n) : data_(static_cast<T *>(Alloc_Counted(n * sizeof(T)))) {}
    ~CountedArray() { Free_Counted(&data_); }
    CountedArray(const CountedArray &) = delete;
    CountedArray &operator=(const CountedArray &) = delete;
    T *get() const { return data_; }
    T &operator[](std::size_t i) const { return data_[i]; }

  private:
    T *data_;
};

// ---- Small tools ------------------------------------------------------

// Linear interpolation in a table whose x values are in any order; beyond
// the table it extrapolates from the outer pair. A vertical step gives
// 1e100 (x >= 0) or -1e100.
double Interpolate_Unsorted_Table(int n, const double *xValues, const double *yValues, double x);

// Call-sometimes functions of the property sheets: a stack whose top is
// handed to the host's sheet loop, which calls it now and then.
using CallSometimesFunction = void (*)();
// How the stack reaches the host (the sheet call that takes the function).
using CallSometimesHandOver = void (*)(CallSometimesFunction function);
void Set_Call_Sometimes_Hand_Over(CallSometimesHandOver handOver);
void Push_Call_Sometimes_Function(CallSometimesFunction function);
void Pop_Call_Sometimes_Function();
void Suspend_Call_Sometimes_Function();
void Resume_Call_Sometimes_Function();
void Clear_Call_Sometimes_Functions();
int Get_Call_Sometimes_Depth();
int Is_Call_Sometimes_Active();

// Clock timer in seconds. Start_Timer returns the clock reading (seconds).
double Start_Timer(double seconds);
int Is_Timer_Expired();

void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance();
// 1 when the pixel (px, py) lies within the pick tolerance of the segment.
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// 1 for x of 0 or more, -1 below.
int Get_Sign(double x);

// 1 when the host's cross-section program "6W-TAVO/T.exe" below EXEC exists;
// a positive answer is remembered, the test runs once.
int Has_Section_Program();

// Back to the start state (stack, timer, tolerance, section-program test),
// for tests.
void Reset_Small_Tools();
