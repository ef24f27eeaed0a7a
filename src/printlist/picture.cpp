/*
 * Writes pictures into the print list, exchanges a small text record about a picture with an
 * external tool, and draws an on-screen preview. A picture block is written as head, records, then
 * end, on a stream the caller owns; no state is kept between calls. The block writers return 0 or
 * -1, while the information functions return 1 or 0, so their results must not be tested alike.
 * Fetching information starts the tool, has it write a temporary file and parses that file with
 * the same reader that matches the record writer here.
 */
#include "printlist/picture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "foundation/session.h"
#include "host/base/paths.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/tools.h"
#include "host/viewer/oli_graphic_records.h"
#include "printlist/blocks.h"

namespace {

constexpr char kInfoKeyword[] = "OLI_GRAPHIC_Picture_Info";
// The writer and the reader of delimited strings must be given this same pair, or a record written
// here can no longer be read back.
constexpr int kOpenQuote = 0xAE;
constexpr int kCloseQuote = 0xAF;
constexpr int kBytesPerLine = 64;

// The value initialisation leaves both title writers null and the flags zero, so a default head
// writes the two "0 0 0" lines and no "-999" prefix.
PictureBlockHead Default_Head() {
    PictureBlockHead head{};
    head.kind = 1;
    head.x2 = 10.0;
    head.y2 = 5.0;
    head.kindValue = 50.0;
    return head;
}

PictureOptions Default_Options() { return PictureOptions{0, 300, {1.0, 1.0, 10.0, 10.0}}; }

// Appends the file to bytes in chunks. A short or zero read ends the loop both at the end of the
// file and on an error, so ferror tells them apart; an empty file counts as success, and after a
// failure bytes may hold a part.
bool Read_All(const char *path, std::vector<unsigned char> &bytes) {
    std::FILE *file = Open_Bounded_Input_File(path, kBoundBitmapFile, "rb");
    if (!file) return false;
    unsigned char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace

// The lines go out in a fixed order: graphic head, two titles, kind, optional extra values,
// window, optional kind value. The default head ends with "1" and "0 10 0 5". A failure midway
// leaves the part already written in the stream.
int Write_Oli_Picture_Block_Head(std::FILE *stream, const PictureBlockHead *head) {
    if (!stream) return -1;
    const PictureBlockHead h = head ? *head : Default_Head();
    if (std::fputs("\n\n", stream) < 0 || Write_Oli_Graphic_Head(stream) != 0) return -1;
    for (OliTitleWriter writer : {h.titleWriter1, h.titleWriter2}) {
        if (writer) {
            if (!writer(stream, h.userData)) return -1;
        } else if (std::fputs("0 0 0\n", stream) < 0) {
            return -1;
        }
    }
    // The prefix has no line break, so the kind follows on the same line: flags 4 with kind 1
    // gives "-999 4 1". Zero flags write the kind alone.
    if (h.flags && std::fprintf(stream, "-999 %d ", h.flags) < 0) return -1;
    if (std::fprintf(stream, "%d\n", h.kind) < 0) return -1;
    if ((static_cast<unsigned>(h.flags) & kOliGraphicHeadExtraValues) &&
        std::fprintf(stream, "%.6g %.6g %.6g %.6g\n", h.extra[0], h.extra[1], h.extra[2], h.extra[3]) < 0)
        return -1;
    // The order is x1, x2, y1, y2, both limits of one axis together, not two corner points.
    if (std::fprintf(stream, "%.6g %.6g %.6g %.6g\n", h.x1, h.x2, h.y1, h.y2) < 0) return -1;
    if (h.kind == 3 && std::fprintf(stream, "%.6g\n", h.kindValue) < 0) return -1;
    return 0;
}

int Write_Oli_Picture_Block_End(std::FILE *stream) {
    if (!stream) return -1;
    return std::fputs("0\n\n", stream) < 0 ? -1 : 0;
}

int Write_Oli_Picture_Record(std::FILE *stream, double x, double y, const char *picturePath,
                             const PictureOptions *options) {
    if (!stream || !picturePath) return -1;
    const PictureOptions o = options ? *options : Default_Options();
    const bool embedded = o.flags & 0x1000;
    std::vector<unsigned char> bytes;
    // The file is read before the first output, so an unreadable picture leaves no half record in
    // the stream.
    if (embedded && !Read_All(picturePath, bytes)) return -1;
    std::string name = picturePath;
    // An embedded picture needs no path, only its extension to tell the format: "C:\pics\beam.bmp"
    // becomes ".bmp". A name without a dot becomes empty.
    if (embedded) {
        const std::size_t dot = name.rfind('.');
        name = dot == std::string::npos ? "" : name.substr(dot);
    }
    // The flags decide which values follow, so a reader must test the same bits in the same order.
    // With default options but flags 0x11 at (2, 3) the line starts "75 17 2 3 300 1 1".
    if (std::fprintf(stream, "75 %d %.6g %.6g", o.flags, x, y) < 0) return -1;
    if ((o.flags & 0x30) && std::fprintf(stream, " %d", o.integer) < 0) return -1;
    if ((o.flags & 0x1) && std::fprintf(stream, " %.6g %.6g", o.reals[0], o.reals[1]) < 0) return -1;
    if ((o.flags & 0xE) && std::fprintf(stream, " %.6g %.6g", o.reals[2], o.reals[3]) < 0) return -1;
    if (std::fputc(' ', stream) == EOF) return -1;
    if (Write_Delimited_String(stream, name.c_str(), kOpenQuote, kCloseQuote) != 0) return -1;
    if (std::fputc('\n', stream) == EOF) return -1;
    if (!embedded) return 0;
    if (std::fputs("{\n", stream) < 0) return -1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (std::fprintf(stream, "%02x", bytes[i]) < 0) return -1;
        // Breaks after 64 bytes and after the last byte; the single condition avoids an empty line
        // when both coincide. 130 bytes give lines of 64, 64 and 2 bytes, and an empty file gives
        // only the braces.
        if ((i + 1) % kBytesPerLine == 0 || i + 1 == bytes.size())
            if (std::fputc('\n', stream) == EOF) return -1;
    }
    return std::fputs("}\n", stream) < 0 ? -1 : 0;
}

void Set_Picture_Info_Defaults(PictureInfo *info) {
    if (!info) return;
    *info = PictureInfo{};
    std::snprintf(info->type, sizeof info->type, "???");
    info->resolution = 300;
}

int Write_Picture_Info(std::FILE *stream, const PictureInfo *info) {
    if (!stream) return 0;
    PictureInfo defaults;
    Set_Picture_Info_Defaults(&defaults);
    const PictureInfo &i = info ? *info : defaults;
    if (std::fprintf(stream, "%s\n", kInfoKeyword) < 0) return 0;
    if (Write_Delimited_String(stream, i.type, kOpenQuote, kCloseQuote) != 0) return 0;
    if (std::fprintf(stream, "\n%d %d\n%d\n%.4f %.4f\n", i.sizeX, i.sizeY, i.resolution, i.extentX,
                     i.extentY) < 0)
        return 0;
    return 1;
}

// Parses the fields in the order Write_Picture_Info puts them out. The defaults are set first and
// the values collected in a copy, so a record that breaks off leaves complete defaults rather than
// a mixture.
int Read_Picture_Info(std::FILE *stream, PictureInfo *info) {
    if (!info) return 0;
    Set_Picture_Info_Defaults(info);
    if (!stream) return 0;
    char keyword[64];
    // The width 63 leaves room for the terminating zero in the 64-character buffer.
    if (std::fscanf(stream, " %63s", keyword) != 1 || std::strcmp(keyword, kInfoKeyword) != 0) return 0;
    PictureInfo read = *info;
    if (Read_Delimited_String(stream, read.type, kPictureTypeSize, kOpenQuote, kCloseQuote) < 0) return 0;
    if (std::fscanf(stream, " %d%d", &read.sizeX, &read.sizeY) != 2) return 0;
    if (std::fscanf(stream, " %d", &read.resolution) != 1) return 0;
    if (std::fscanf(stream, " %lf%lf", &read.extentX, &read.extentY) != 2) return 0;
    *info = read;
    return 1;
}

int Fetch_Picture_Info(const char *picturePath, PictureInfo *info) {
    Set_Picture_Info_Defaults(info);
    if (!picturePath || !info) return 0;
    const char *exec = KVOGetEnv("EXEC");
    if (!exec) return 0;
    char resultFile[300];
    if (!Make_Temp_File_Name(resultFile)) return 0;
    char tool[600];
    std::snprintf(tool, sizeof tool, "%s\\pikturo.exe", exec);
    const char *arguments[] = {tool, picturePath, resultFile, nullptr};
    // The result of the start is not looked at: success depends only on whether the result file
    // opens and parses. The tool must therefore have finished writing when this call returns.
    KVOSpawnv(0, tool, arguments);
    int result = 0;
    if (std::FILE *file = Host_Fopen(resultFile, "r")) {
        result = Read_Picture_Info(file, info);
        std::fclose(file);
    }
    // Removed on success and on failure alike, so repeated calls leave no temporary files behind.
    KVORemoveFile(resultFile);
    return result;
}

void Show_Picture_Preview(const char *name, int a, int b) {
    if (!name) return;
    const int colour = pxQFgc();
    pxFgc(Nearest_RGB_Color(235, 245, 225));
    pxFill(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    const std::string base = std::string(privateDataPath) + "\\" + name;
    const std::string bitmap = base + ".BMP";
    bool bitmapExists = false;
    // Opened only to find out whether the bitmap is there; the drawing call below takes the path,
    // not this stream.
    if (std::FILE *file = Open_Bounded_Input_File(bitmap.c_str(), kBoundBitmapFile, "rb")) {
        bitmapExists = true;
        std::fclose(file);
    }
    if (bitmapExists)
        pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((base + ".RPC").c_str(), a, b);
    pxFgc(Nearest_RGB_Color(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, static_cast<int>(std::strlen(name)));
    // Restores the foreground colour saved at the start, since the host's colour is shared with
    // later drawing.
    pxFgc(colour);
}
