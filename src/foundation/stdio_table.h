// The stdio table handed to the host, the guarded print of graphic records,
// and the console debug output with its CPU-time measurement.
#pragma once

#include <cstdio>

// Entry 0 is the count 18, entries 1..18 the program's fopen, fclose, fread,
// fwrite, ferror, fscanf, fprintf, fseek, ftell, fsetpos, fgetpos, fgets,
// fgetc, fputs, fputc, ungetc, sscanf and sprintf; entry 19 is null. The host
// indexes it by position.
extern void *const StdioTable[20];
enum StdioTableEntry {
    kStdioFopen = 1,
    kStdioFclose,
    kStdioFread,
    kStdioFwrite,
    kStdioFerror,
    kStdioFscanf,
    kStdioFprintf,
    kStdioFseek,
    kStdioFtell,
    kStdioFsetpos,
    kStdioFgetpos,
    kStdioFgets,
    kStdioFgetc,
    kStdioFputs,
    kStdioFputc,
    kStdioUngetc,
    kStdioSscanf,
    kStdioSprintf
};

int Register_Stdio_Table();
void Set_Host_Stdio_Table();

// The text printf's "%.*f" gives for value in the C locale and the default
// rounding mode, without a terminating null, for precisions below 100; out
// holds at least 420 chars. Returns the end of the text.
char *Write_Fixed(char *out, double value, int precision);

// fprintf into the stream; with a null stream nothing and 0.
int Print_If_Open(std::FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

extern int debugOutputOn;
extern int timeMeasurementOn;
extern long timeStartTicks[100];
extern long timeStopTicks[100];
extern int timeSlotsFresh;

int Debug_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Switch_Debug_Output_On();
void Switch_Debug_Output_Off();
int Switch_Time_Measurement(int on);
void Start_Time_Measurement(int slot);
void Report_Time_Measurement(int slot, const char *label);
// Back to the start state (tests).
void Reset_Debug_State();
