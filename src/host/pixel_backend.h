// The drawing backend behind the pixel calls (not for callers outside
// src/host). pixels.cpp keeps the host's drawing state, logs every call and
// forwards each primitive here with the state it needs. The default backend is
// the host screen's raster (host/raster.h), which both the recorder and the
// window draw into.
#pragma once

#include <array>
#include <cstdint>

namespace kvo::host::detail {

struct PxClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive screen rectangle
};

// The drawing state a primitive is drawn with.
struct PxPen {
    int colour = 0;                // colour index, or a negative host colour (GetKVOColor)
    int lineStyle = 0;             // pxSLn: 0 solid, 2 dashed, 4 strut
    std::uint32_t userPattern = 0; // pxSULn bits, used when non-zero
    int font = 0;                  // the selected RFont (Pop_RFont / Set_RFont / pxSFnt)
    int rasterOp = 0;              // pxSBop: 0 copy, 3 xor
    PxClip clip;
    // pxSUFA: fills set only the pixels whose pattern bit is set (row y % 16,
    // bit 15 - x % 16); pxSFA(0) fills solid again.
    bool patternedFill = false;
    std::array<std::uint16_t, 16> fillPattern{};
};

// The text settings of the graphic text calls (pxChH, pxExpF, pxSpac, pxOrnt).
struct PxTextForm {
    double height = 0;                           // character height in pixels; 0: the font's own
    double expansion = 1.0;                      // width factor of the characters
    double spacing = 0;                          // extra room between characters, in character heights
    double orientation = 3.14159265358979323846; // the host's angle: pi is upright text
};

class PixelBackend {
  public:
    virtual ~PixelBackend() = default;
    virtual void Line(const PxPen &, int x0, int y0, int x1, int y1, int width) = 0;
    virtual void Frame_Rect(const PxPen &, int x0, int y0, int x1, int y1) = 0;
    virtual void Fill_Rect(const PxPen &, int x0, int y0, int x1, int y1) = 0;
    virtual void Fill_Polygon(const PxPen &, int n, const int *xs, const int *ys) = 0;
    // pxArc's arguments as the caller passed them.
    virtual void Arc(const PxPen &, int a, int b, int xc, int yc, int xs, int ys, int xe, int ye,
                     int flag) = 0;
    virtual void Circle(const PxPen &, int x, int y, int radius) = 0;
    // One-bit mask over the rectangle, rows of bytesPerRow bytes, MSB first.
    virtual void Mask(const PxPen &, int x0, int y0, int x1, int y1, const unsigned char *bits,
                      int bytesPerRow) = 0;
    virtual void Dot(const PxPen &, int x, int y) = 0;
    // Text at the baseline (x, y); rotation 0, 90, 180 or 270 degrees.
    virtual void Text(const PxPen &, int x, int y, const char *text, int length, int rotation) = 0;
    // pxBTxt: the text placed in the box by the host's alignment code.
    virtual void Box_Text(const PxPen &, int x0, int y0, int x1, int y1, const char *text, int length,
                          int code) = 0;
    // A text scaled and turned by the form, its middle line starting at
    // (x, y). A backend without turned glyphs draws it plainly.
    virtual void Turned_Text(const PxPen &pen, double x, double y, const char *text, int length,
                             const PxTextForm &) {
        Text(pen, static_cast<int>(x), static_cast<int>(y), text, length, 0);
    }
    // A bitmap file (already mapped to a host path) or a source rectangle of
    // it (sx1 < 0: the whole bitmap); keyed pixels stay transparent when transparent.
    virtual void Bitmap(const PxPen &, const char *path, int sx0, int sy0, int sx1, int sy1, int x0, int y0,
                        int x1, int y1, bool transparent, int red, int green, int blue) = 0;
    // Screen blocks: Save returns a block the backend keeps until Restore or Drop.
    virtual int Save_Block(int x0, int y0, int x1, int y1) = 0;
    virtual void Restore_Block(int block) = 0;
    virtual void Drop_Block(int block) = 0;
    virtual void Flush() = 0;
};

// The backend in use (the host screen unless one is set);
// Set_Pixel_Backend(nullptr) returns to it. The caller keeps ownership.
PixelBackend &Pixel_Backend();
void Set_Pixel_Backend(PixelBackend *backend);
const PxPen &Current_Pen();

} // namespace kvo::host::detail
