#include "foundation/stdio_table.h"

#include <cstdarg>
#include <cstdint>
#include <ctime>

#include "host/env.h"

namespace {
template <typename F> void* Entry(F* f) { return reinterpret_cast<void*>(f); }
}  // namespace

void* const StdioTable[20] = {
    reinterpret_cast<void*>(static_cast<std::intptr_t>(18)),
    Entry(&std::fopen), Entry(&std::fclose), Entry(&std::fread), Entry(&std::fwrite), Entry(&std::ferror),
    Entry(&std::fscanf), Entry(&std::fprintf), Entry(&std::fseek), Entry(&std::ftell), Entry(&std::fsetpos),
    Entry(&std::fgetpos), Entry(&std::fgets), Entry(&std::fgetc), Entry(&std::fputs), Entry(&std::fputc),
    Entry(&std::ungetc), Entry(&std::sscanf), Entry(&std::sprintf),
    nullptr,
};

void Set_Host_Stdio_Table() { KVOSetStdioFctPtr(StdioTable); }

int Register_Stdio_Table() {
    Set_Host_Stdio_Table();
    return Set_MouseWheel_Activity(1);
}

int Print_If_Open(std::FILE* stream, const char* format, ...) {
    if (!stream || !format) return 0;
    va_list args;
    va_start(args, format);
    int n = std::vfprintf(stream, format, args);
    va_end(args);
    return n;
}

int debugOutputOn = 0;
int timeMeasurementOn = 0;
long timeStartTicks[100];
long timeStopTicks[100];
int timeSlotsFresh = 1;

int Debug_Printf(const char* format, ...) {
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
    if (timeSlotsFresh) {
        for (long& t : timeStartTicks) t = 0;
        timeSlotsFresh = 0;
    }
    timeStartTicks[slot] = Cpu_Ticks_Ms();
}

void Report_Time_Measurement(int slot, const char* label) {
    if (!timeMeasurementOn || slot < 0 || slot > 99) return;
    timeStopTicks[slot] = Cpu_Ticks_Ms();
    double seconds = static_cast<double>(timeStopTicks[slot] - timeStartTicks[slot]) * 0.001;
    if (label) Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    else Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

void Reset_Debug_State() {
    debugOutputOn = 0;
    timeMeasurementOn = 0;
    timeSlotsFresh = 1;
    for (int i = 0; i < 100; ++i) timeStartTicks[i] = timeStopTicks[i] = 0;
}
