// Allocation hooks: every dynamic allocation of the system passes its calling
// site (source module, line, tag). Here they go straight to the runtime; the
// site is there so that a diagnostic allocator can sit behind the hooks.
#pragma once

#include <cstddef>

void* Malloc_Tracked(const char* source, int line, const char* tag, std::size_t size);
void* Calloc_Tracked(const char* source, int line, const char* tag, std::size_t count, std::size_t size);
void* Realloc_Tracked(const char* source, int line, const char* tag, void* pointer, std::size_t size);
void Free_Tracked(const char* source, int line, const char* tag, void* pointer);
char* Strdup_Tracked(const char* source, int line, const char* tag, const char* text);

// Hooks of a diagnostic allocator; inert in this system.
int Memory_Tracking_Available();  // 1
int Memory_Tracking_Start();      // 0
int Memory_Tracking_Stop();       // 0
int Memory_Tracking_Leak_Count(); // 0
void Memory_Tracking_Reset();
void Memory_Tracking_Report();
void Memory_Tracking_Check();
void Memory_Tracking_Flush();

// Call-site forms.
#define KVO_MALLOC(size) Malloc_Tracked(__FILE__, __LINE__, "null", (size))
#define KVO_CALLOC(count, size) Calloc_Tracked(__FILE__, __LINE__, "null", (count), (size))
#define KVO_REALLOC(pointer, size) Realloc_Tracked(__FILE__, __LINE__, "null", (pointer), (size))
#define KVO_FREE(pointer) Free_Tracked(__FILE__, __LINE__, "null", (pointer))
#define KVO_STRDUP(text) Strdup_Tracked(__FILE__, __LINE__, "null", (text))

// Shows the three-line out-of-memory message and ends the process with
// status 0; nothing is saved. Allocates nothing of its own, and a second
// failure while it runs still ends the process.
[[noreturn]] void Stop_Out_Of_Memory();
