/*
 * Gives the host this program's C stdio functions, prints formatted records to streams, and writes
 * switchable debug and timing text to the console. Print_If_Open looks at the format first: a
 * simple one is expanded by Fast_Print into a LineBuffer, which reaches the stream in blocks, and
 * another goes to vfprintf. Write_Fixed writes the floating-point numbers of the fast path and can
 * also be called alone. The timing functions share the tick arrays and print through Debug_Printf,
 * so a report appears only while measurement and debug output are both on.
 */
#include "foundation/stdio_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include "host/env.h"

namespace {
// Functions of different signatures go into one table of void pointers, so a user of an entry must
// cast it back to its exact type before the call.
template <typename F> void *Entry(F *f) { return reinterpret_cast<void *>(f); }
} // namespace

// The order must stay in step with StdioTableEntry. Entry 0 is a number stored as a pointer and
// must not be dereferenced.
void *const StdioTable[20] = {
    reinterpret_cast<void *>(static_cast<std::intptr_t>(18)),
    Entry(&std::fopen),
    Entry(&std::fclose),
    Entry(&std::fread),
    Entry(&std::fwrite),
    Entry(&std::ferror),
    Entry(&std::fscanf),
    Entry(&std::fprintf),
    Entry(&std::fseek),
    Entry(&std::ftell),
    Entry(&std::fsetpos),
    Entry(&std::fgetpos),
    Entry(&std::fgets),
    Entry(&std::fgetc),
    Entry(&std::fputs),
    Entry(&std::fputc),
    Entry(&std::ungetc),
    Entry(&std::sscanf),
    Entry(&std::sprintf),
    nullptr,
};

void Set_Host_Stdio_Table() { KVOSetStdioFctPtr(StdioTable); }

// The result is that of the mouse wheel call, so it tells nothing about the table.
int Register_Stdio_Table() {
    Set_Host_Stdio_Table();
    return Set_MouseWheel_Activity(1);
}

namespace {
// The drawings write thousands of coordinates; glibc's general printf costs
// most of a refresh run there. Formats made only of text, %d, %s, %% and %f
// with an optional precision are written here instead, with the same bytes.
// The format is walked by hand: strchr under the address sanitizer measures
// the whole rest of the string on every call.
bool Fast_Format(const char *format) {
    // Fast_Print checks nothing again, so whatever passes here it must be able to expand; a new
    // conversion has to go into both. A width or flag, as in "%5d", gives false.
    for (const char *p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '.') {
            ++p;
            // One or two digits of precision.
            if (*p < '0' || *p > '9') return false;
            ++p;
            if (*p >= '0' && *p <= '9') ++p;
            // A third digit is refused to keep numbers within the 420 characters of room: the
            // largest double with 99 decimals takes a sign, 309 digits, the point and 99 digits,
            // 410 in all.
            if (*p >= '0' && *p <= '9') return false;
            if (*p == 'l') ++p;
            if (*p != 'f') return false;
            continue;
        }
        // The l is accepted before f only. "%ld" ends in false below, because Fast_Print would
        // fetch an int where the caller passed a long.
        if (*p == 'l' && p[1] == 'f') {
            ++p;
            continue;
        }
        // A lone % at the end of the format fails here too, so the loop does not step past the
        // terminator.
        if (*p != 'd' && *p != 's' && *p != 'f' && *p != '%') return false;
    }
    return true;
}

constexpr std::uint64_t kPowersOfTen[20] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000,
                                            10000000000000000000u};

// The two digits of n stand at 2n and 2n + 1, so one division by 100 yields two characters.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// The decimal digits of value, two at a time from the right.
char *Write_Unsigned(char *out, std::uint64_t value) {
    // Counting the digits first fixes the end, so the text can be filled backwards. For 1234 the
    // count is 4, the loop writes 34, and the remaining 12 goes in front of it. The limit of 20
    // keeps the index inside the table for the largest values.
    int digits = 1;
    while (digits < 20 && value >= kPowersOfTen[digits])
        ++digits;
    char *const end = out + digits;
    char *p = end;
    for (; value >= 100; value /= 100) {
        const char *pair = kPairs + 2 * (value % 100);
        *--p = pair[1];
        *--p = pair[0];
    }
    if (value >= 10) {
        *--p = kPairs[2 * value + 1];
        *--p = kPairs[2 * value];
    } else {
        *--p = static_cast<char>('0' + value);
    }
    return end;
}

char *Write_Int(char *out, int value) {
    // Widened with its sign to 64 bits so that the lowest int can be negated: -2147483648 gives
    // 2147483648, which an int cannot hold.
    std::uint64_t magnitude = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    if (value < 0) {
        *out++ = '-';
        magnitude = std::uint64_t{0} - magnitude;
    }
    return Write_Unsigned(out, magnitude);
}

// Collects the line and hands it to the stream in one write; numbers are
// written straight into it.
struct LineBuffer {
    // Room for %f of the largest double at two-digit precisions.
    static constexpr std::size_t kNumberRoom = 420;
    explicit LineBuffer(std::FILE *s) : stream(s) {}
    std::FILE *stream;
    char data[1024];
    std::size_t used = 0;
    std::size_t total = 0;
    bool failed = false;

    void Flush() {
        if (used && std::fwrite(data, 1, used, stream) != used) failed = true;
        // The bytes count even when the write fell short; it is failed that makes Fast_Print
        // return -1.
        total += used;
        used = 0;
    }
    // Splits what exceeds the free room: into an empty buffer, 2500 bytes go as 1024, 1024 and
    // 452, the last part waiting for a later flush.
    void Put(const char *text, std::size_t n) {
        while (n) {
            if (used == sizeof data) Flush();
            std::size_t k = std::min(n, sizeof data - used);
            std::memcpy(data + used, text, k);
            used += k;
            text += k;
            n -= k;
        }
    }
    // Flushes once more than 604 bytes are used. Number_End must follow before the next Put, since
    // used does not count the number until then.
    char *Number_Start() {
        if (sizeof data - used < kNumberRoom) Flush();
        return data + used;
    }
    void Number_End(const char *end) { used = static_cast<std::size_t>(end - data); }
};

int Fast_Print(std::FILE *stream, const char *format, va_list args) {
    LineBuffer out(stream);
    const char *p = format;
    for (;;) {
        const char *text = p;
        while (*p && *p != '%')
            ++p;
        out.Put(text, static_cast<std::size_t>(p - text));
        if (!*p) break;
        ++p;
        int precision = 6;
        if (*p == '.') {
            ++p;
            precision = 0;
            while (*p >= '0' && *p <= '9')
                precision = precision * 10 + (*p++ - '0');
        }
        if (*p == 'l') ++p;
        switch (*p) {
        case 'd':
            out.Number_End(Write_Int(out.Number_Start(), va_arg(args, int)));
            break;
        case 'f':
            out.Number_End(Write_Fixed(out.Number_Start(), va_arg(args, double), precision));
            break;
        case 's': {
            const char *s = va_arg(args, const char *);
            if (!s) s = "(null)";
            out.Put(s, std::strlen(s));
            break;
        }
        // After the check in Fast_Format only "%%" gets here.
        default:
            out.Put("%", 1);
            break;
        }
        ++p;
    }
    out.Flush();
    if (out.failed) return -1;
    return static_cast<int>(out.total);
}
} // namespace

char *Write_Fixed(char *out, double value, int precision) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    // Past these limits the integer method does not work. Within them the scaled mantissa stays
    // below 2^53 * 10^15, about 2^103, and fits 128 bits. The negated comparison is also true for
    // NaN.
    if (precision < 0 || precision > 15 || exponent == 0x7ff || !(std::fabs(value) < 1e15))
        return std::to_chars(out, out + 420, value, std::chars_format::fixed, precision).ptr;
    // value = mantissa * 2^shift exactly, so value * 10^precision splits into
    // an exact 128-bit quotient and remainder, rounded half to even as printf.
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent)
        mantissa |= std::uint64_t{1} << 52;
    else
        exponent = 1;
    // 1075 is the exponent bias 1023 plus the 52 fraction bits that turn the mantissa into an
    // integer.
    int shift = exponent - 1075;
    unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kPowersOfTen[precision];
    // Below 1e15 the shift is always negative; from 2^-120 on, the value is
    // below 2^-17 of the last digit and rounds to 0.
    unsigned __int128 q = 0;
    if (shift > -120) {
        int down = -shift;
        // For 0.125 with 2 decimals the exact product is 12.5: q is 12 and rest equals half, so
        // the even 12 stays and the text is 0.12. For 0.375 it is 37.5, and the odd 37 goes up to
        // 0.38.
        q = scaled >> down;
        unsigned __int128 rest = scaled - (q << down);
        unsigned __int128 half = static_cast<unsigned __int128>(1) << (down - 1);
        if (rest > half || (rest == half && (q & 1))) ++q;
    }
    // Read from the sign bit, so -0.0 and a negative value that rounds to zero keep their minus,
    // as in printf.
    if (bits >> 63) *out++ = '-';
    std::uint64_t whole, fraction;
    if (q >> 64) {
        whole = static_cast<std::uint64_t>(q / kPowersOfTen[precision]);
        fraction = static_cast<std::uint64_t>(q % kPowersOfTen[precision]);
    } else {
        // The common case, without the slow 128-bit division.
        whole = static_cast<std::uint64_t>(q) / kPowersOfTen[precision];
        fraction = static_cast<std::uint64_t>(q) % kPowersOfTen[precision];
    }
    out = Write_Unsigned(out, whole);
    if (precision == 0) return out;
    *out++ = '.';
    // Two digits at a time from the right.
    int i = precision;
    // The fraction must fill all its places, leading zeros included: 5 at precision 3 puts 05 in
    // the last two places, then 0 in the odd first one, giving 005.
    for (; i >= 2; i -= 2) {
        const char *pair = kPairs + 2 * (fraction % 100);
        out[i - 2] = pair[0];
        out[i - 1] = pair[1];
        fraction /= 100;
    }
    if (i) out[0] = static_cast<char>('0' + fraction);
    return out + precision;
}

int Print_If_Open(std::FILE *stream, const char *format, ...) {
    if (!stream || !format) return 0;
    va_list args;
    va_start(args, format);
    // Fast_Format reads no argument, so args is still at its start for either branch.
    int n = Fast_Format(format) ? Fast_Print(stream, format, args) : std::vfprintf(stream, format, args);
    va_end(args);
    return n;
}

int debugOutputOn = 0;
int timeMeasurementOn = 0;
long timeStartTicks[100];
long timeStopTicks[100];
int timeSlotsFresh = 1;

int Debug_Printf(const char *format, ...) {
    if (!debugOutputOn || !format) return 0;
    va_list args;
    va_start(args, format);
    int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void Switch_Debug_Output_On() { debugOutputOn = 1; }
void Switch_Debug_Output_Off() { debugOutputOn = 0; }

// Returns the length of the notice printed, which is 0 while debug output is off although the
// switch still takes effect. Switching off when already off prints nothing.
int Switch_Time_Measurement(int on) {
    if (on) {
        int n = Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
        timeMeasurementOn = 1;
        return n;
    }
    int n = 0;
    if (timeMeasurementOn) n = Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    timeMeasurementOn = 0;
    return n;
}

// Processor time in milliseconds, the unit the report's factor 0.001 expects.
static long Cpu_Ticks_Ms() { return static_cast<long>(std::clock() / (CLOCKS_PER_SEC / 1000)); }

void Start_Time_Measurement(int slot) {
    if (!timeMeasurementOn || slot < 0 || slot > 99) return;
    // Only the first start after a reset clears the slots; later starts leave the others alone, so
    // measurements may overlap.
    if (timeSlotsFresh) {
        for (long &t : timeStartTicks)
            t = 0;
        timeSlotsFresh = 0;
    }
    timeStartTicks[slot] = Cpu_Ticks_Ms();
}

void Report_Time_Measurement(int slot, const char *label) {
    if (!timeMeasurementOn || slot < 0 || slot > 99) return;
    timeStopTicks[slot] = Cpu_Ticks_Ms();
    // The start tick is kept, so a slot can be reported again with a longer time. Ticks 1200 and
    // 3700 give 2.50 sec.
    double seconds = static_cast<double>(timeStopTicks[slot] - timeStartTicks[slot]) * 0.001;
    if (label)
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    else
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

void Reset_Debug_State() {
    debugOutputOn = 0;
    timeMeasurementOn = 0;
    timeSlotsFresh = 1;
    for (int i = 0; i < 100; ++i)
        timeStartTicks[i] = timeStopTicks[i] = 0;
}
