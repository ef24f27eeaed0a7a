// Bitmap and drawing-file calls, number formatting, file removal and the
// drawing buffer of the stand-in, as the program's callers rely on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/bitmaps.h"
#include "host/env.h"
#include "host/numbers.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "support/support.h"

namespace {

using kvo::host::Host_Log;
using kvo::test::TempDir;
using kvo::test::Write_File;

class HostBitmaps : public kvo::test::HostTest {};

// Each call returns 0 when its file was found and 1 when not, and logs one entry: its own name,
// the mapped path, "found" or "missing", then the numbers as passed. A null name is logged as
// "(null)" and counts as missing.
TEST_F(HostBitmaps, EachCallLogsTheMappedFileWhetherItExistsAndItsArguments) {
    // The file is named Windows-style in another case than on disk.
    TempDir dir;
    std::filesystem::create_directories(dir.file("NAD"));
    Write_File(dir.file("NAD/EuroFlags.bmp"), "BM");
    const std::string found = dir.path() + "\\nad\\EUROFLAGS.BMP";
    const std::string onDisk = dir.path() + "/NAD/EuroFlags.bmp";
    // Nothing on disk matches this name, so the log shows it in its given case with only the
    // separator turned into a slash.
    const std::string absent = dir.path() + "\\Kein.bmp";
    // The drawing calls run while this array is initialised. A braced list is evaluated from left
    // to right, so entry i of the log belongs to cases[i]; a new case may stand anywhere as long
    // as its call stays inside the list.
    struct Case {
        int result;
        int expected;
        std::string call;
    } cases[] = {
        {pxDrawDIB(found.c_str(), 1, 2, 3, 4, 0, 0), 0, "pxDrawDIB " + onDisk + " found 1 2 3 4 0 0"},
        {pxDrawTransparentDIB(found.c_str(), 5, 40, 1274, 1018, 210, -1, -1, -1, -1), 0,
         "pxDrawTransparentDIB " + onDisk + " found 5 40 1274 1018 210 -1 -1 -1 -1"},
        {pxDrawPartialTransparentDIB(found.c_str(), 0, 57, 26, 19, 10, 20, 34, 38, 201, -1, 255, 251, 240), 0,
         "pxDrawPartialTransparentDIB " + onDisk + " found 0 57 26 19 10 20 34 38 201 -1 255 251 240"},
        {pxDrawTransparentDIB(absent.c_str(), 0, 0, 9, 9, 201, -1, 192, 192, 192), 1,
         "pxDrawTransparentDIB " + dir.path() + "/Kein.bmp missing 0 0 9 9 201 -1 192 192 192"},
        {Draw_RPC_File(absent.c_str(), 3, 4), 1, "Draw_RPC_File " + dir.path() + "/Kein.bmp missing 3 4"},
        {pxDrawDIB(nullptr, 0, 0, 1, 1, 0, 0), 1, "pxDrawDIB (null) missing 0 0 1 1 0 0"},
    };
    // Fatal on purpose: the loop below indexes the log by position and would read past its end if
    // a call had logged nothing.
    ASSERT_EQ(Host_Log().pixelCalls.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, cases[i].expected) << cases[i].call;
        EXPECT_EQ(Host_Log().pixelCalls[i], cases[i].call);
    }
}

TEST_F(HostBitmaps, APictureWithoutAFolderIsTheInstallationsNotTheCurrentDirectorys) {
    TempDir data, here;
    std::filesystem::create_directories(data.file("NAD"));
    Write_File(data.file("NAD/EuroFlags.bmp"), "BM");
    Write_File(here.file("Glory3.bmp"), "BM"); // lies in the current directory only
    // The current directory and DATA belong to the whole process. Both are put back before the
    // first ASSERT, which would leave the test at once and hand the changed values on to later
    // tests.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(here.path());
    const char *before = std::getenv("DATA");
    // Copied before DATA is changed, because the pointer from getenv may no longer be valid after
    // the variable is set.
    const std::string kept = before ? before : "";
    KVOSetEnv("DATA", data.path().c_str(), 1);
    EXPECT_EQ(pxDrawTransparentDIB("NAD\\EuroFlags.bmp", 0, 0, 9, 9, 201, -1, 0, 0, 0), 0);
    EXPECT_EQ(pxDrawTransparentDIB("Glory3.bmp", 0, 0, 9, 9, 201, -1, 0, 0, 0), 1);
    std::filesystem::current_path(cwd);
    // A variable that did not exist before is removed again, not left behind as an empty text.
    before ? (void)KVOSetEnv("DATA", kept.c_str(), 1) : (void)unsetenv("DATA");
    ASSERT_EQ(Host_Log().pixelCalls.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the numbers after "found" are not compared.
    EXPECT_EQ(
        Host_Log().pixelCalls[0].rfind("pxDrawTransparentDIB " + data.path() + "/NAD/EuroFlags.bmp found", 0),
        0u);
    EXPECT_EQ(
        Host_Log().pixelCalls[1].rfind("pxDrawTransparentDIB " + data.path() + "/Glory3.bmp missing", 0), 0u);
}

// A long run may drop the pixel calls from the log; the recent calls a hang
// report names still hold them, and a reset keeps them again.
TEST_F(HostBitmaps, PixelCallsLeftOutOfTheLogStillTrace) {
    kvo::host::Set_Pixel_Call_Log(false);
    pxDrawDIB("Nowhere.bmp", 1, 2, 3, 4, 0, 0);
    EXPECT_TRUE(Host_Log().pixelCalls.empty());
    EXPECT_NE(kvo::host::Recent_Host_Calls().find("pxDrawDIB"), std::string::npos);
    kvo::host::Reset_Host();
    pxDrawDIB("Nowhere.bmp", 1, 2, 3, 4, 0, 0);
    EXPECT_EQ(Host_Log().pixelCalls.size(), 1u);
}

TEST_F(HostBitmaps, NumbersAreRightAlignedWithTheirDecimals) {
    struct Case {
        double value;
        int width, decimals;
        const char *text;
    } cases[] = {
        {2.0, 6, 2, "  2.00"}, // the exponent column of the material table
        {34000.0, 10, 1, "   34000.0"},
        {-0.125, 8, 2, "   -0.12"}, // round half to even of the C library: -0.125 is exact
        {7.0, 3, 0, "  7"},
        {1234.5, 2, 1, "1234.5"}, // wider than the width: nothing is cut
        {1.5, 4, -3, "   2"},     // negative decimals count as none
    };
    for (const Case &c : cases) {
        char text[32];
        // The width is a minimum filled with blanks on the left: 2.0 with two decimals gives the
        // four characters "2.00", and width 6 puts two blanks before them.
        ASSERT_EQ(formatNumber(c.value, 0, c.width, 0, c.decimals, text, sizeof text), 0);
        EXPECT_STREQ(text, c.text) << c.value;
    }
    // A small buffer is never overrun; without one nothing is written.
    char small[5];
    // Width 10 makes "    123456". Five bytes hold its first four characters, all blanks, and the
    // terminator; the cut text still counts as success.
    EXPECT_EQ(formatNumber(123456.0, 16, 10, 0, 0, small, sizeof small), 0);
    EXPECT_STREQ(small, "    ");
    EXPECT_EQ(formatNumber(1.0, 0, 6, 0, 2, nullptr, 10), 1);
    // This entry holds the text as cut. It is still the last one, so the refused call without a
    // buffer logged nothing after it.
    EXPECT_EQ(Host_Log().serviceCalls.back(), "formatNumber 123456 16 10 0 0 -> '    '");
}

TEST_F(HostBitmaps, RemoveFileDeletesThroughTheHostPathAndReportsFailure) {
    TempDir dir;
    Write_File(dir.file("Ergebnis.TMP"), "x");
    EXPECT_EQ(KVORemoveFile((dir.path() + "\\ergebnis.tmp").c_str()), 0);
    EXPECT_FALSE(kvo::test::File_Exists(dir.file("Ergebnis.TMP")));
    EXPECT_EQ(KVORemoveFile((dir.path() + "\\ergebnis.tmp").c_str()), 1);
    EXPECT_EQ(KVORemoveFile(nullptr), 1);
    // The first entry has the spelling found on disk. By the second call the file is gone, so
    // nothing matches and the name keeps the lower case it was given.
    const std::vector<std::string> expected = {"KVORemoveFile " + dir.path() + "/Ergebnis.TMP removed",
                                               "KVORemoveFile " + dir.path() + "/ergebnis.tmp failed",
                                               "KVORemoveFile (null) failed"};
    EXPECT_EQ(Host_Log().serviceCalls, expected);
}

TEST_F(HostBitmaps, BufferSwitchReturnsThePreviousModeUntilTheHostIsReset) {
    // Each call returns the mode in force and stores its argument, -1 like any other value: the
    // start value 0 comes back first, then the -1 just stored, then 3.
    EXPECT_EQ(pxBuff(-1), 0);
    EXPECT_EQ(pxBuff(3), -1);
    EXPECT_EQ(pxBuff(-1), 3);
    formatNumber(1.0, 0, 4, 0, 1, nullptr, 0);
    char text[8];
    // Unlike the call without a buffer, this one succeeds and leaves a service entry for the reset
    // to clear.
    formatNumber(1.0, 0, 4, 0, 1, text, sizeof text);
    kvo::host::Reset_Host();
    EXPECT_TRUE(Host_Log().pixelCalls.empty());
    EXPECT_TRUE(Host_Log().serviceCalls.empty());
    EXPECT_EQ(pxBuff(-1), 0);
}

} // namespace
