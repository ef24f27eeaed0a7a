// Picture records of the print list (module ioliwrt): a graphic block form
// that carries a picture file, optionally embedded as hexadecimal text, and
// the picture-information record that the host's picture tool reports.
//
// Embedded picture (record flag 0x1000): after the record line come "{\n",
// the file's bytes as two lower-case hexadecimal digits each, 64 bytes to a
// line, and "}\n".
#pragma once

#include <cstdio>

using OliTitleWriter = int (*)(std::FILE *stream, void *userData); // non-zero on success

struct PictureBlockHead {
    int flags;                   // 0
    OliTitleWriter titleWriter1; // null: "0 0 0"
    OliTitleWriter titleWriter2;
    int kind;              // 1
    double x1, x2, y1, y2; // window 0, 10, 0, 5
    double kindValue;      // 50; written for kind 3
    double extra[4];       // written when flags has kOliGraphicHeadExtraValues
    void *userData;
};

struct PictureOptions {
    int flags;       // 0
    int integer;     // 300
    double reals[4]; // 1, 1, 10, 10
};

inline constexpr int kPictureTypeSize = 20;
struct PictureInfo {
    char type[kPictureTypeSize]; // "???"
    int sizeX, sizeY;            // 0, 0
    int resolution;              // 300
    double extentX, extentY;     // 0, 0
};

// 0, or -1 for a null stream or a failed write.
int Write_Oli_Picture_Block_Head(std::FILE *stream, const PictureBlockHead *head);
int Write_Oli_Picture_Block_End(std::FILE *stream);
// Record 75 at (x, y); -1 also for a null path or an embedded file that
// cannot be read (then nothing is written).
int Write_Oli_Picture_Record(std::FILE *stream, double x, double y, const char *picturePath,
                             const PictureOptions *options);

void Set_Picture_Info_Defaults(PictureInfo *info);
// 1 on success, else 0. A null info writes the defaults.
int Write_Picture_Info(std::FILE *stream, const PictureInfo *info);
int Read_Picture_Info(std::FILE *stream, PictureInfo *info);
// Runs EXEC\pikturo.exe with the picture and a temporary result file, reads
// and removes the result: 1, else 0 with the defaults.
int Fetch_Picture_Info(const char *picturePath, PictureInfo *info);

// On-screen preview of a picture of the current object: the bitmap
// privateDataPath\<name>.BMP when it exists, else the host's drawing of
// <name>.RPC with a and b, on a light background, and the name in grey.
void Show_Picture_Preview(const char *name, int a, int b);
