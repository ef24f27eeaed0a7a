// Host services of the stand-in: environment keys, the current object, the
// stdio hand-over, the clock, directory search, help and print-list viewer.
//
// Keys come
// from the process environment, the current object from KVO_PRIVATE_DATAPATH
// and KVO_APPLICATION_NUMBER (127 when unset).
#pragma once

#include <cstdint>

// Text of an environment key, or null when unset. The pointer stays valid
// until the key is set again.
const char *KVOGetEnv(const char *key);
// Sets a key; with overwrite 0 an existing key is kept. 1 on success.
int KVOSetEnv(const char *key, const char *value, int overwrite);

// The current object's private data path, or null when the host gives none.
const char *CurOb_Privat_Datapath();
int CurOb_Application_Number();

// The program hands the host its table of runtime stream functions; the host
// publishes it as KVO_STDIO_FCT (entry 0 the count, then the functions).
void KVOSetStdioFctPtr(void *const *table);
extern void *const *KVO_STDIO_FCT;
int Set_MouseWheel_Activity(int on);

// Host user settings (none are set in the stand-in unless a test sets them).
int KVOGetUserString(const char *key, char *buffer, int size);
int KVOCopyFile(const char *from, const char *to, int flag);
// Deletes a file (through Map_Host_Path): 0 when removed, 1 when it could
// not be (a missing file included).
int KVORemoveFile(const char *name);

// Milliseconds of wall clock since the process started (a test can drive it).
std::int64_t KVOClockMs();
void KVOSleep(int milliseconds);
// KVOSleep in seconds (rounded to whole milliseconds).
void Wait_Seconds(double seconds);

// Directory search: 0 while a file is found. The record's first member is
// the file name.
struct DOSFindRecord {
    char name[260];
    int isDirectory;
    long long size;
    void *internal; // owned by the search; released by DOSFindClose
};
int DOSFindFirstFile(const char *pattern, DOSFindRecord *record);
int DOSFindNext(DOSFindRecord *record);
void DOSFindClose(DOSFindRecord *record);

// The text of the desktop frame (passed as data, never as a format).
void KVOSetFrameTitle(const char *title);
// The function the host calls when the user closes the window: 0 keeps the
// program running, non-zero (0x8000) lets the host end it.
void KVOSetCloseFct(int (*function)());

// Clipboard texts: Get copies at most size - 1 bytes and returns their count
// (0 for an empty clipboard); Set returns 1.
int KVOGetClipboardText(char *buffer, int size);
int KVOSetClipboardText(const char *text);

// Help viewer and print-list viewer/printer: recorded (see host/testing.h).
// In the window the viewer's page is opened with the desktop's opener
// (xdg-open), or its path is shown when there is none.
int Init_Helpview(const char *path, const char *file);
int Helpview(const char *topic);
int Quick_OLI_View(const char *prefix, const char *path);
int Quick_OLI_Print(const char *prefix, const char *path);

// The one check whether a window can be asked for: a display is named
// (DISPLAY, WAYLAND_DISPLAY) or the platform needs none. Whether the named
// display answers is the window's own check.
bool Display_Platform_Needs_None();
bool Display_Is_Set();
