/*
 * Checks the base services other code builds on: allocation macros, the out-of-memory stop, a
 * table of stdio functions reached by position, and printing that can be switched off. Streams
 * over a memory buffer and captured standard output let the tests compare the text actually
 * produced. The debug switches are state shared by the whole process, so the test that turns them
 * on resets them before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/memhooks.h"
#include "foundation/stdio_table.h"
#include "host/env.h"
#include "support/support.h"

namespace {

TEST(MemoryHooks, PassThroughToTheRuntime) {
    void* p = KVO_CALLOC(4, 8);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(static_cast<unsigned char*>(p)[i], 0);
    // The block may move, so p is replaced by the result and the old address is not used again.
    p = KVO_REALLOC(p, 64);
    ASSERT_NE(p, nullptr);
    KVO_FREE(p);
    KVO_FREE(nullptr);  // does nothing, like free
    char* s = KVO_STRDUP("Konsole");
    EXPECT_STREQ(s, "Konsole");
    KVO_FREE(s);
    EXPECT_EQ(KVO_STRDUP(nullptr), nullptr);
    EXPECT_EQ(Memory_Tracking_Available(), 1);
}

TEST(MemoryHooksDeathTest, OutOfMemoryStopShowsThreeLinesAndEndsWithZero) {
    // The stop ends the process, so it runs in a child process whose exit code and error output
    // are checked. Each .* in the pattern bridges whatever stands between two message lines.
    EXPECT_EXIT(Stop_Out_Of_Memory(), ::testing::ExitedWithCode(0),
                "Die Aktion erfordert eine Speicherkapazität, die.*"
                "vom Rechner zur Zeit nicht zur Verfügung gestellt.*"
                "wird. Die Sitzung muß leider abgebrochen werden.");
}

TEST(StdioTable, FixedOrderOfEighteenEntries) {
    // Slot 0 holds the number of entries stored as a pointer value, not an address. The functions
    // follow in slots 1 to 18 and a null pointer closes the table in slot 19.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(StdioTable[0]), 18);
    const void* expected[] = {
        reinterpret_cast<void*>(&std::fopen),   reinterpret_cast<void*>(&std::fclose),
        reinterpret_cast<void*>(&std::fread),   reinterpret_cast<void*>(&std::fwrite),
        reinterpret_cast<void*>(&std::ferror),  reinterpret_cast<void*>(&std::fscanf),
        reinterpret_cast<void*>(&std::fprintf), reinterpret_cast<void*>(&std::fseek),
        reinterpret_cast<void*>(&std::ftell),   reinterpret_cast<void*>(&std::fsetpos),
        reinterpret_cast<void*>(&std::fgetpos), reinterpret_cast<void*>(&std::fgets),
        reinterpret_cast<void*>(&std::fgetc),   reinterpret_cast<void*>(&std::fputs),
        reinterpret_cast<void*>(&std::fputc),   reinterpret_cast<void*>(&std::ungetc),
        reinterpret_cast<void*>(&std::sscanf),  reinterpret_cast<void*>(&std::sprintf),
    };
    // The shift by one skips the count: fprintf is expected[6] and therefore table entry 7.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(StdioTable[i + 1], expected[i]) << "entry " << i + 1;
    EXPECT_EQ(StdioTable[19], nullptr);
    Register_Stdio_Table();
    EXPECT_EQ(KVO_STDIO_FCT, StdioTable);
    // The host writes through entry 7.
    using Fprintf = int (*)(std::FILE*, const char*, ...);
    char buf[16] = {};
    std::FILE* f = fmemopen(buf, sizeof buf, "w");
    // The slots carry no signature, so the pointer has to be cast back to the function's real type
    // before the call.
    reinterpret_cast<Fprintf>(KVO_STDIO_FCT[kStdioFprintf])(f, "%d", 42);
    // The stream buffers its output; closing it writes the text to buf, so the comparison has to
    // come afterwards.
    std::fclose(f);
    EXPECT_STREQ(buf, "42");
}

TEST(PrintIfOpen, SilentWithoutStream) {
    EXPECT_EQ(Print_If_Open(nullptr, "%d", 5), 0);
    char buf[16] = {};
    std::FILE* f = fmemopen(buf, sizeof buf, "w");
    // The result is the number of characters printed, 1 for "5", whereas a null stream gives 0.
    EXPECT_EQ(Print_If_Open(f, "%d", 5), 1);
    std::fclose(f);
    EXPECT_STREQ(buf, "5");
}

TEST(DebugOutput, SwitchesAndTimeMeasurement) {
    Reset_Debug_State();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Debug_Printf("x%d", 1), 0);
    EXPECT_EQ(Switch_Time_Measurement(0), 0);  // off while off: nothing
    Switch_Debug_Output_On();
    EXPECT_EQ(Debug_Printf("x%d", 1), 2);
    EXPECT_GT(Switch_Time_Measurement(1), 0);
    Start_Time_Measurement(3);
    // A null label leaves out the part in parentheses, as the expected line for number 3 shows.
    // Number 100 is out of range and prints nothing.
    Report_Time_Measurement(3, nullptr);
    Report_Time_Measurement(100, "x");
    Start_Time_Measurement(4);
    Report_Time_Measurement(4, "Bemessung");
    // Done while debug output is still on, since the deactivation message is expected in the
    // captured text.
    EXPECT_GT(Switch_Time_Measurement(0), 0);
    Switch_Debug_Output_Off();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("x1"), 0u);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung aktiviert\n"), std::string::npos);
    // The time reads 0.00 because each report directly follows its start; slow work in between
    // would change the expected text.
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec\n"), std::string::npos);
    EXPECT_NE(out.find(">> Rechenzeit  4:       0.00 sec (Bemessung)\n"), std::string::npos);
    EXPECT_EQ(out.find("100"), std::string::npos);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
    Reset_Debug_State();
}

}  // namespace
