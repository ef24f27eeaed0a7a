// The host screen as a 32-bit framebuffer (0x00RRGGBB per pixel, rows top
// down) and the one rasteriser both backends draw with: the recorder keeps
// it for tests, the window shows it. Not for callers outside src/host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/font_face.h"
#include "host/pixel_backend.h"

namespace kvo::host::detail {

using kvo::host::HostFontFace;

class Raster final : public PixelBackend {
  public:
    Raster(int width, int height);
    // Clears to the desktop colour at the given size (blocks are dropped).
    // Cheap when nothing drew since the last clear: the pixels are only
    // allocated and filled once something draws or reads them whole.
    void Reset(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t *Pixels() { return Materialise(); }
    const std::uint32_t *Pixels() const { return Materialise(); }
    std::uint32_t Pixel(int x, int y) const;
    // True once the pixels exist (something drew or took them since the last Reset).
    bool Allocated() const { return !pixels_.empty(); }
    // Called on every flush (the window repaints from the framebuffer).
    std::function<void()> onFlush;

    void Line(const PxPen &, int x0, int y0, int x1, int y1, int width) override;
    void Frame_Rect(const PxPen &, int x0, int y0, int x1, int y1) override;
    void Fill_Rect(const PxPen &, int x0, int y0, int x1, int y1) override;
    void Fill_Polygon(const PxPen &, int n, const int *xs, const int *ys) override;
    void Arc(const PxPen &, int a, int b, int xc, int yc, int xs, int ys, int xe, int ye, int flag) override;
    void Circle(const PxPen &, int x, int y, int radius) override;
    void Mask(const PxPen &, int x0, int y0, int x1, int y1, const unsigned char *bits,
              int bytesPerRow) override;
    void Dot(const PxPen &, int x, int y) override;
    void Text(const PxPen &, int x, int y, const char *text, int length, int rotation) override;
    void Box_Text(const PxPen &, int x0, int y0, int x1, int y1, const char *text, int length,
                  int code) override;
    void Turned_Text(const PxPen &, double x, double y, const char *text, int length,
                     const PxTextForm &form) override;
    void Bitmap(const PxPen &, const char *path, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1,
                int y1, bool transparent, int red, int green, int blue) override;
    int Save_Block(int x0, int y0, int x1, int y1) override;
    void Restore_Block(int block) override;
    void Drop_Block(int block) override;
    void Flush() override;

  private:
    struct Block {
        int x0, y0, x1, y1; // the part on the screen, inclusive
        std::vector<std::uint32_t> pixels;
    };
    struct Target; // a pen resolved to colour, operation and clip
    // The pixels for writing: allocated and cleared on first use.
    std::uint32_t *Materialise() const;
    Target Resolve(const PxPen &pen);
    void Plot(const Target &, int x, int y);
    void Span(const Target &, int y, int xa, int xb);
    void Thin_Line(const Target &, const PxPen &, int x0, int y0, int x1, int y1);
    void Glyph(const Target &, const HostFontFace &face, unsigned char code, int x, int y, int rotation);

    int width_ = 0, height_ = 0;
    // Empty until first use; kept (and refilled) across Resets of the same size.
    mutable std::vector<std::uint32_t> pixels_;
    // Something may have changed the pixels since they were last filled.
    mutable bool dirty_ = false;
    std::map<int, Block> blocks_;
    int nextBlock_ = 1;
};

// The host screen (NPIXEL_X × NPIXEL_Y at the last Reset_Host).
Raster &Screen();
// The 0x00RRGGBB of a colour index or negative host colour.
std::uint32_t Colour_Rgb(int colour);
// The desktop behind every sheet.
constexpr std::uint32_t kDesktopRgb = 0x008a9aaa;
// Writes pixels (0x00RRGGBB, rows top down) as an RGB PNG; false on failure.
bool Write_Png(const std::string &path, const std::uint32_t *pixels, int width, int height);

} // namespace kvo::host::detail
