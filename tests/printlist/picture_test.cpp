// Picture blocks and records, and the picture-information record.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/session.h"
#include "host/pixels.h"
#include "host/testing.h"
#include "oli_support.h"
#include "printlist/picture.h"

namespace kvo::test {
namespace {

// The block and record tests write to the shared stream list_ and compare the exact bytes that
// Take returns; Take also empties the stream, so leftovers of one step would spoil the next
// comparison. The embedding, fetch and preview tests work with real files in dir_, a temporary
// directory. Fetching depends on the EXEC and TEMP variables, and the preview on privateDataPath
// and the host's pixel log. This state belongs to the whole process, so these tests set it before
// the call and clear or restore it at their end.
class PictureTest : public OliTest {
  protected:
    TempDir dir_;
};

// A writer reports success by a non-zero value; fputs gives a negative number on failure, hence
// the comparison. Its two lines replace the first "0 0 0" of the default head.
int Write_Title(std::FILE *f, void *) { return std::fputs("1 0 0\n Bild\n", f) >= 0; }

TEST_F(PictureTest, BlockHeadAndEnd) {
    EXPECT_EQ(Write_Oli_Picture_Block_Head(list_, nullptr), 0);
    EXPECT_EQ(Take(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");

    // The braces zero every member, so the second title stays "0 0 0" and both extents start at 0.
    PictureBlockHead head{};
    // 0x10000 is 65536: the line that held only the kind now reads "-999 65536 3", and the four
    // extra values follow on their own line.
    head.flags = 0x10000;
    head.titleWriter1 = &Write_Title;
    head.kind = 3;
    head.x2 = 12.5;
    head.y2 = 8;
    // Written on a line of its own after the extents; the default head has no such line.
    head.kindValue = 50;
    head.extra[0] = 1;
    head.extra[3] = 0.25;
    EXPECT_EQ(Write_Oli_Picture_Block_Head(list_, &head), 0);
    EXPECT_EQ(Take(), "\n\n#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 65536 3\n1 0 0 0.25\n0 12.5 0 8\n50\n");
    EXPECT_EQ(Write_Oli_Picture_Block_End(list_), 0);
    EXPECT_EQ(Take(), "0\n\n");
    EXPECT_EQ(Write_Oli_Picture_Block_Head(nullptr, nullptr), -1);
    EXPECT_EQ(Write_Oli_Picture_Block_End(nullptr), -1);
}

TEST_F(PictureTest, RecordWithItsOptionalFields) {
    EXPECT_EQ(Write_Oli_Picture_Record(list_, 1.5, 2, "C:\\Bilder\\foto.jpg", nullptr), 0);
    // The literal is split because C is a hexadecimal digit and would be read as part of the
    // escape \xAE.
    EXPECT_EQ(Take(), "75 0 1.5 2 \xAE"
                      "C:\\Bilder\\foto.jpg\xAF\n");
    // The flags add up to 1 + 2 + 16 = 19; the 150 and all four numbers then follow the position.
    const PictureOptions all{0x1 | 0x2 | 0x10, 150, {1, 2, 3, 4}};
    EXPECT_EQ(Write_Oli_Picture_Record(list_, 0, 0, "a.png", &all), 0);
    EXPECT_EQ(Take(), "75 19 0 0 150 1 2 3 4 \xAE"
                      "a.png\xAF\n");
    // With 0x8 alone only the last two of the four numbers are written; 300 and the pair 1, 1 stay
    // out.
    const PictureOptions sizeOnly{0x8, 300, {1, 1, 10, 10}};
    Write_Oli_Picture_Record(list_, 0, 0, "a.png", &sizeOnly);
    EXPECT_EQ(Take(), "75 8 0 0 10 10 \xAE"
                      "a.png\xAF\n");
    EXPECT_EQ(Write_Oli_Picture_Record(list_, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Write_Oli_Picture_Record(nullptr, 0, 0, "a.png", nullptr), -1);
}

TEST_F(PictureTest, EmbeddedPictureIsWrittenAsHexadecimalLines) {
    std::string bytes;
    // From i = 19 on (133) the products exceed 127, so the file also holds bytes with the high bit
    // set, which must still give two digits each.
    for (int i = 0; i < 130; ++i)
        bytes += static_cast<char>(i * 7);
    const std::string path = dir_.file("skizze.bmp");
    Write_File(path, bytes);
    const PictureOptions embed{0x1000, 300, {1, 1, 10, 10}};
    EXPECT_EQ(Write_Oli_Picture_Record(list_, 0, 0, path.c_str(), &embed), 0);
    const std::string out = Take();
    // Only the extension is named; 130 bytes give lines of 64, 64 and 2 pairs.
    const std::string head = "75 4096 0 0 \xAE.bmp\xAF\n{\n";
    // rfind from position 0 tests only the start. It must stop the test on failure, since the next
    // line cuts the head off by its length.
    ASSERT_EQ(out.rfind(head, 0), 0u) << out;
    const std::string body = out.substr(head.size());
    const std::size_t first = body.find('\n'), second = body.find('\n', first + 1),
                      third = body.find('\n', second + 1);
    EXPECT_EQ(first, 128u);
    EXPECT_EQ(second - first - 1, 128u);
    EXPECT_EQ(third - second - 1, 4u);
    EXPECT_EQ(body.substr(0, 8), "00070e15");      // 0, 7, 14, 21
    EXPECT_EQ(body.substr(second + 1, 4), "8087"); // 128 * 7 = 896 -> 0x80, 129 * 7 = 903 -> 0x87
    EXPECT_EQ(body.substr(third + 1), "}\n");

    // The file is missing, and the call fails before any part of the record reaches the stream.
    EXPECT_EQ(Write_Oli_Picture_Record(list_, 0, 0, dir_.file("fehlt.bmp").c_str(), &embed), -1);
    EXPECT_EQ(Take(), "");
}

TEST_F(PictureTest, PictureInfoRoundTripAndDefaults) {
    PictureInfo info;
    Set_Picture_Info_Defaults(&info);
    std::snprintf(info.type, sizeof info.type, "JPEG");
    info.sizeX = 640;
    info.sizeY = 480;
    info.resolution = 96;
    // Extents are written with four decimals, so 16.93333 comes back as 16.9333; the exact
    // comparison below therefore uses 12.7.
    info.extentX = 16.93333;
    info.extentY = 12.7;
    EXPECT_EQ(Write_Picture_Info(list_, &info), 1);
    EXPECT_EQ(Take(), "OLI_GRAPHIC_Picture_Info\n\xAEJPEG\xAF\n640 480\n96\n16.9333 12.7000\n");
    Write_Picture_Info(list_, &info);
    // A stream open for both directions needs a flush or a positioning call between writing and
    // reading.
    std::fflush(list_);
    std::rewind(list_);
    PictureInfo back;
    EXPECT_EQ(Read_Picture_Info(list_, &back), 1);
    std::fseek(list_, 0, SEEK_END);
    Take();
    EXPECT_STREQ(back.type, "JPEG");
    EXPECT_EQ(back.sizeX, 640);
    EXPECT_EQ(back.resolution, 96);
    EXPECT_DOUBLE_EQ(back.extentY, 12.7);

    EXPECT_EQ(Write_Picture_Info(list_, nullptr), 1);
    EXPECT_EQ(Take(), "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");

    std::fputs("OTHER_Info\n\xAEPNG\xAF\n1 2\n3\n4 5\n", list_);
    std::rewind(list_);
    EXPECT_EQ(Read_Picture_Info(list_, &back), 0);
    EXPECT_STREQ(back.type, "???"); // the defaults stay
    EXPECT_EQ(back.resolution, 300);
}

TEST_F(PictureTest, FetchWithoutExecLeavesNoTemporaryFile) {
    unsetenv("EXEC");
    KVOSetEnv("TEMP", dir_.path().c_str(), 1);
    PictureInfo info;
    // Any value other than the default 300 would do; it shows that a failed fetch still fills in
    // the defaults.
    info.resolution = 5;
    EXPECT_EQ(Fetch_Picture_Info("bild.jpg", &info), 0);
    EXPECT_EQ(info.resolution, 300);
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
    EXPECT_EQ(Fetch_Picture_Info(nullptr, &info), 0);
    unsetenv("TEMP");
}

TEST_F(PictureTest, FetchRunsThePictureToolAndRemovesItsResult) {
    // A stand-in tool that writes its record into the file named second.
    const std::string exec = dir_.path() + "/exec";
    const std::string temp = dir_.path() + "/temp";
    std::filesystem::create_directories(exec);
    std::filesystem::create_directories(temp);
    // In the script \256 and \257 are octal for 0xAE and 0xAF, the marks around the type.
    Write_File(exec + "/pikturo.exe", "#!/bin/sh\nprintf 'OLI_GRAPHIC_Picture_Info\\n\\256PNG\\257\\n800 "
                                      "600\\n72\\n28.2222 21.1667\\n' > \"$2\"\n");
    std::filesystem::permissions(exec + "/pikturo.exe", std::filesystem::perms::owner_all);
    KVOSetEnv("EXEC", exec.c_str(), 1);
    KVOSetEnv("TEMP", temp.c_str(), 1);
    PictureInfo info;
    EXPECT_EQ(Fetch_Picture_Info("bild.png", &info), 1);
    EXPECT_STREQ(info.type, "PNG");
    EXPECT_EQ(info.sizeX, 800);
    EXPECT_EQ(info.resolution, 72);
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    // The result went through the host's delete call.
    const auto &services = kvo::host::Host_Log().serviceCalls;
    // Must stop the test on failure, because services[0] is read next.
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].rfind("KVORemoveFile " + temp + "/", 0), 0u) << services[0];
    EXPECT_EQ(services[0].substr(services[0].size() - 8), " removed");
    unsetenv("EXEC");
    unsetenv("TEMP");
}

// Compares whole lines at any place in the log, so the order of the calls is not tested.
bool Logged(const std::string &line) {
    const auto &calls = kvo::host::Host_Log().pixelCalls;
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

TEST_F(PictureTest, PreviewDrawsTheBitmapOrElseTheHostDrawingFile) {
    // Screen 1280 x 1024: the bitmap goes into (5, 40)-(1274, 1018), the name
    // is written at (1209, 1014). A missing drawing file is only logged.
    char kept[kPrivateDataPathSize];
    std::memcpy(kept, privateDataPath, sizeof kept);
    std::snprintf(privateDataPath, sizeof privateDataPath, "%s", dir_.path().c_str());
    Write_File(dir_.file("Ansicht.BMP"), "BM");
    const std::string folder = dir_.path();
    struct Case {
        const char *name;
        std::string drawn;
    } cases[] = {
        {"Ansicht", "pxDrawTransparentDIB " + folder + "/Ansicht.BMP found 5 40 1274 1018 210 -1 -1 -1 -1"},
        {"Schnitt", "Draw_RPC_File " + folder + "/Schnitt.RPC missing 3 4"},
    };
    for (const Case &c : cases) {
        // Without this, the fill line of the first case would satisfy the check of the second.
        kvo::host::Host_Log().pixelCalls.clear();
        Show_Picture_Preview(c.name, 3, 4);
        EXPECT_TRUE(Logged(c.drawn)) << c.name;
        // The filled area lies two pixels inside the picture's frame on every side: 5 + 2 = 7,
        // 1274 - 2 = 1272.
        EXPECT_TRUE(Logged("pxFill 7 42 1272 1016")) << c.name;
        EXPECT_TRUE(Logged(std::string("pxText 1209 1014 ") + c.name)) << c.name;
    }
    std::memcpy(privateDataPath, kept, sizeof kept);
}

} // namespace
} // namespace kvo::test
