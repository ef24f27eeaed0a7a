/*
 * Draws lines, shapes, text, masks and bitmaps into an in-memory array of 0x00RRGGBB pixels and
 * writes such arrays as PNG files. A drawing call first resolves its pen into a Target, which
 * allocates the pixels if needed, looks up the colour and cuts the clip to the screen; the helpers
 * then index the array directly and depend on that. Drawing twice in xor mode restores the screen,
 * so several shapes take care to touch a pixel just once. Saved blocks and the pixels belong to
 * one Raster, and Reset discards both.
 */
#include "host/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "host/base/replacement.h"
#include "host/font_face.h"
#include "host/pixels.h"
#include "host/testing.h"

namespace kvo::host {

namespace {
#include "host/font_atlas.inc"
} // namespace

// A font without the family bit gets face 0. Dialog size n uses face n + 1, and a size beyond the
// last face falls back to face 1; masking with 0xfff drops the family and style bits. Thus 0x1001
// selects face 2.
const HostFontFace &Font_Face(int font) {
    constexpr int kFaces = static_cast<int>(sizeof kFontFaces / sizeof kFontFaces[0]);
    if (!(font & kDialogFontFamily)) return kFontFaces[0];
    const int size = font & 0xfff;
    return kFontFaces[size + 1 < kFaces ? size + 1 : 1];
}

// The length decides, not a terminator, and a null text measures 0. The cast to unsigned keeps
// bytes from 128 on as positive indices into the advance table.
int Face_Text_Width(const HostFontFace &face, const char *text, int length) {
    int width = 0;
    for (int i = 0; text && i < length; ++i)
        width += face.advance[static_cast<unsigned char>(text[i])];
    return width;
}

} // namespace kvo::host

namespace kvo::host::detail {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Dash patterns of pxSLn, one bit per pixel along the line, high bit first.
std::uint32_t Style_Pattern(const PxPen &pen) {
    // A user pattern takes precedence over the line style; 0 stands for no user pattern.
    if (pen.userPattern != 0) return pen.userPattern;
    switch (pen.lineStyle) {
    case 2:
        return 0xff00ff00u; // dashed
    case 4:
        return 0xfff0f0f0u; // the strut style: long dash, short dashes
    default:
        return 0xffffffffu;
    }
}

// Both readers assemble low byte first, which works at odd addresses and on hosts of either byte
// order.
std::uint16_t Read16(const unsigned char *p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Read32(const unsigned char *p) {
    // The top byte is widened to unsigned before its shift, because 128 or more shifted by 24 does
    // not fit a signed int.
    return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<std::uint32_t>(p[3]) << 24;
}

// An uncompressed Windows bitmap (8, 24 or 32 bits) as 0x00RRGGBB rows top down.
bool Load_Bmp(const char *path, int &width, int &height, std::vector<std::uint32_t> &out) {
    // The deleter closes the file on each of the early returns below.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path, "rb"), std::fclose);
    if (!file) return false;
    std::vector<unsigned char> data;
    unsigned char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        data.insert(data.end(), buffer, buffer + n);
        // Gives up beyond 64 MiB instead of reading an arbitrarily long file into memory.
        if (data.size() > (64u << 20)) return false;
    }
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so the fixed fields read
    // below lie inside the data.
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return false;
    const std::uint32_t offset = Read32(&data[10]);
    const std::uint32_t header = Read32(&data[14]);
    const auto w = static_cast<std::int32_t>(Read32(&data[18]));
    const auto h = static_cast<std::int32_t>(Read32(&data[22]));
    const int bits = Read16(&data[28]);
    const std::uint32_t compression = Read32(&data[30]);
    if (w <= 0 || h == 0 || w > 16384 || std::abs(h) > 16384 || compression != 0) return false;
    if (bits != 8 && bits != 24 && bits != 32) return false;
    // A positive height means that the last row is stored first; a negative one marks rows stored
    // top down.
    const bool bottomUp = h > 0;
    width = w;
    height = std::abs(h);
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and occupy
    // 16.
    const std::size_t stride = (static_cast<std::size_t>(w) * bits / 8 + 3) & ~std::size_t{3};
    // Offset is tested first, so that the unsigned subtraction cannot wrap; after this test the
    // pixel rows lie within the data.
    if (offset > data.size() || stride * static_cast<std::size_t>(height) > data.size() - offset)
        return false;
    // The palette follows the info header, whose length the file itself gives. Entries are four
    // bytes in the order blue, green, red, unused.
    const std::size_t paletteAt = 14 + static_cast<std::size_t>(header);
    out.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char *row =
            &data[offset + stride * static_cast<std::size_t>(bottomUp ? height - 1 - y : y)];
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            if (bits == 8) {
                // An index whose palette entry lies past the end of the file leaves the pixel
                // black.
                const std::size_t at = paletteAt + 4u * row[x];
                if (at + 3 <= data.size())
                    rgb = static_cast<std::uint32_t>(data[at + 2] << 16 | data[at + 1] << 8 | data[at]);
            } else {
                const unsigned char *p = row + static_cast<std::size_t>(x) * (bits / 8);
                rgb = static_cast<std::uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
            }
            out[static_cast<std::size_t>(y) * width + x] = rgb;
        }
    }
    return true;
}

// Alpha must be 0 to 255. A channel's sum stays below 65536, so red and blue can share one word
// without carrying into each other.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, int alpha) {
    const auto a = static_cast<std::uint32_t>(alpha), na = 255u - a;
    // Red and blue together, then green: each channel (u * (255 - a) + o * a) / 255, rounded.
    std::uint32_t rb = (under & 0xff00ffu) * na + (over & 0xff00ffu) * a + 0x800080u;
    std::uint32_t g = (under & 0x00ff00u) * na + (over & 0x00ff00u) * a + 0x008000u;
    // Adding the sum's own high byte before the shift divides by 255 without a division. For 0
    // under 255 at alpha 128: 32640 + 128 = 32768, plus 128 is 32896, and shifted by 8 gives 128.
    rb = ((rb + (rb >> 8 & 0xff00ffu)) >> 8) & 0xff00ffu;
    g = ((g + (g >> 8 & 0x00ff00u)) >> 8) & 0x00ff00u;
    return rb | g;
}

} // namespace

// A pen prepared for one drawing call. The pattern points into the pen, so a Target must not
// outlive it.
struct Raster::Target {
    std::uint32_t rgb;
    bool xorMode;
    int x0, y0, x1, y1; // the clip on the screen, inclusive; empty when x0 > x1
    const std::array<std::uint16_t, 16> *pattern = nullptr; // fills only
};

Raster::Raster(int width, int height) { Reset(width, height); }

// Sizes below 1 are raised to 1. At an unchanged size the pixels are refilled just when they were
// handed out since the last reset, which makes repeated resets cheap.
void Raster::Reset(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) {
        // Another size: the next draw allocates it.
        width_ = width;
        height_ = height;
        // Swapping with an empty vector gives the memory back, and the emptiness tells Materialise
        // to allocate at the new size.
        std::vector<std::uint32_t>().swap(pixels_);
    } else if (dirty_) {
        std::fill(pixels_.begin(), pixels_.end(), kDesktopRgb);
    }
    dirty_ = false;
    // Saved blocks hold coordinates of the old screen and must go with it. Numbering starts at 1,
    // which leaves 0 free to mean that nothing was saved.
    blocks_.clear();
    nextBlock_ = 1;
}

// Allocation waits for the first use, so a raster that is never drawn on costs no pixel memory.
// Pointers obtained here become invalid when Reset changes the size.
std::uint32_t *Raster::Materialise() const {
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * height_, kDesktopRgb);
    // Whoever holds the pixels may write them.
    dirty_ = true;
    return pixels_.data();
}

// Reading does not allocate: an untouched screen reads as the desktop colour. Outside the screen
// the answer is 0, which is also the value of black.
std::uint32_t Raster::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    if (pixels_.empty()) return kDesktopRgb;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// Clip corners may come in either order. A clip wholly off the screen comes out reversed, such as
// 700 to 639 on a screen 640 wide, and then Plot and Span draw nothing. The fill pattern is left
// unset; the fills add it themselves.
Raster::Target Raster::Resolve(const PxPen &pen) {
    Materialise();
    Target t;
    t.rgb = Colour_Rgb(pen.colour);
    t.xorMode = pen.rasterOp == 3;
    t.x0 = std::max(0, std::min(pen.clip.x0, pen.clip.x1));
    t.y0 = std::max(0, std::min(pen.clip.y0, pen.clip.y1));
    t.x1 = std::min(width_ - 1, std::max(pen.clip.x0, pen.clip.x1));
    t.y1 = std::min(height_ - 1, std::max(pen.clip.y0, pen.clip.y1));
    return t;
}

// The clip test doubles as the bounds check, since Resolve keeps the clip on the screen. The mask
// keeps the unused top byte clear after an xor.
void Raster::Plot(const Target &t, int x, int y) {
    if (x < t.x0 || x > t.x1 || y < t.y0 || y > t.y1) return;
    std::uint32_t &p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    p = t.xorMode ? (p ^ t.rgb) & 0x00ffffffu : t.rgb;
}

// Both ends are inclusive and must be in order; a reversed pair draws nothing.
void Raster::Span(const Target &t, int y, int xa, int xb) {
    if (y < t.y0 || y > t.y1) return;
    xa = std::max(xa, t.x0);
    xb = std::min(xb, t.x1);
    if (xa > xb) return;
    std::uint32_t *row = &pixels_[static_cast<std::size_t>(y) * width_];
    if (t.pattern) {
        // The pattern is tied to screen coordinates, not to the shape, so neighbouring fills join
        // without a seam. At x = 17 bit 14 decides.
        const std::uint16_t bits = (*t.pattern)[static_cast<std::size_t>(y & 15)];
        for (int x = xa; x <= xb; ++x)
            if (bits >> (15 - (x & 15)) & 1) row[x] = t.xorMode ? (row[x] ^ t.rgb) & 0x00ffffffu : t.rgb;
        return;
    }
    if (t.xorMode)
        for (int x = xa; x <= xb; ++x)
            row[x] = (row[x] ^ t.rgb) & 0x00ffffffu;
    else
        std::fill(row + xa, row + xb + 1, t.rgb);
}

void Raster::Thin_Line(const Target &t, const PxPen &pen, int x0, int y0, int x1, int y1) {
    std::uint32_t pattern = Style_Pattern(pen);
    // A line far longer than the screen is cut to the clip first, so that the
    // walk stays short; lines of ordinary length keep their exact pixels.
    const long long reach = 4LL * (width_ + height_);
    // The differences are formed in long long because the end points may be far enough apart to
    // overflow an int.
    if (std::llabs(static_cast<long long>(x1) - x0) > reach ||
        std::llabs(static_cast<long long>(y1) - y0) > reach) {
        // Parametric clipping: t0 and t1 bound the part of the line inside the clip widened by one
        // pixel on each side. A negative p means the line enters across that edge and can raise
        // t0, a positive one that it leaves and can lower t1.
        double t0 = 0, t1 = 1;
        const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0 - (t.x0 - 1.0), (t.x1 + 1.0) - x0, y0 - (t.y0 - 1.0), (t.y1 + 1.0) - y0};
        for (int i = 0; i < 4; ++i) {
            // Parallel to this edge: the line lies either wholly outside it or the edge sets no
            // limit.
            if (p[i] == 0) {
                if (q[i] < 0) return;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
        if (t0 > t1) return;
        const int nx0 = static_cast<int>(std::lround(x0 + t0 * dx)),
                  ny0 = static_cast<int>(std::lround(y0 + t0 * dy));
        const int nx1 = static_cast<int>(std::lround(x0 + t1 * dx)),
                  ny1 = static_cast<int>(std::lround(y0 + t1 * dy));
        // The walk takes one step per pixel of the longer axis, so this is the number of steps cut
        // away. Rotating the pattern by it keeps the dashes in place: 40 skipped steps rotate by
        // 8. A shift of 0 is left out because shifting by 32 is undefined.
        const auto skipped = static_cast<unsigned long long>(std::max(
            std::llabs(static_cast<long long>(nx0) - x0), std::llabs(static_cast<long long>(ny0) - y0)));
        const unsigned shift = static_cast<unsigned>(skipped % 32);
        if (shift) pattern = pattern << shift | pattern >> (32 - shift);
        x0 = nx0, y0 = ny0, x1 = nx1, y1 = ny1;
    }
    // Span needs ordered ends, and it applies the xor and the clip itself.
    if (pattern == 0xffffffffu && y0 == y1) return Span(t, y0, std::min(x0, x1), std::max(x0, x1));
    // Bresenham; the pattern runs from the first point.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // The clip is a rectangle, so both end points inside mean that the whole line is inside.
    const bool inside = std::min(x0, x1) >= t.x0 && std::max(x0, x1) <= t.x1 && std::min(y0, y1) >= t.y0 &&
                        std::max(y0, y1) <= t.y1;
    if (inside && pattern == 0xffffffffu && !t.xorMode) {
        // The common case: a solid line on the screen, written without checks.
        std::uint32_t *p = &pixels_[static_cast<std::size_t>(y0) * width_ + x0];
        const std::ptrdiff_t stepY = sy * static_cast<std::ptrdiff_t>(width_);
        for (;;) {
            *p = t.rgb;
            // Tested after the write, so that a line of one point still draws its pixel.
            if (x0 == x1 && y0 == y1) return;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx, p += sx;
            if (e2 <= dx) err += dx, y0 += sy, p += stepY;
        }
    }
    // The step counts clipped pixels too; otherwise the dashes would shift with the clip window.
    // The pattern repeats after 32 steps, starting at its top bit.
    for (unsigned step = 0;; ++step) {
        if (pattern >> (31 - step % 32) & 1u) Plot(t, x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Raster::Line(const PxPen &pen, int x0, int y0, int x1, int y1, int width) {
    const Target t = Resolve(pen);
    if (t.x0 > t.x1 || t.y0 > t.y1) return;
    if (width <= 1) return Thin_Line(t, pen, x0, y0, x1, y1);
    // A wide line is the rectangle around its axis (squared ends).
    const double lx = x1 - x0, ly = y1 - y0;
    const double length = std::hypot(lx, ly);
    const double h = width / 2.0;
    // (nx, ny) is half the width across the line and (ex, ey) half the width along it, which
    // extends both ends. From (10, 10) to (20, 10) at width 4 the corners lie at x 8 and 22, y 8
    // and 12.
    const double nx = length > 0 ? -ly / length * h : 0, ny = length > 0 ? lx / length * h : h;
    const double ex = length > 0 ? lx / length * h : h, ey = length > 0 ? ly / length * h : 0;
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    const int xs[4] = {r(x0 - ex + nx), r(x1 + ex + nx), r(x1 + ex - nx), r(x0 - ex - nx)};
    const int ys[4] = {r(y0 - ey + ny), r(y1 + ey + ny), r(y1 + ey - ny), r(y0 - ey - ny)};
    // Without a length there is no direction, so a point becomes a square of exactly width pixels:
    // width 3 at x = 10 covers 9 to 11.
    if (length == 0) {
        Fill_Rect(pen, x0 - width / 2, y0 - width / 2, x0 - width / 2 + width - 1,
                  y0 - width / 2 + width - 1);
        return;
    }
    Fill_Polygon(pen, 4, xs, ys);
}

// The two spans contain the corners and the sides run strictly between them; together with the
// tests for a single row or column this draws each frame pixel once, as xor needs. The pen's line
// style is not used.
void Raster::Frame_Rect(const PxPen &pen, int x0, int y0, int x1, int y1) {
    const Target t = Resolve(pen);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    Span(t, y0, x0, x1);
    if (y1 != y0) Span(t, y1, x0, x1);
    for (int y = y0 + 1; y < y1; ++y) {
        Plot(t, x0, y);
        if (x1 != x0) Plot(t, x1, y);
    }
}

// Corners may come in either order and are inclusive. Limiting the rows to the clip keeps a huge
// rectangle from walking rows that are not visible.
void Raster::Fill_Rect(const PxPen &pen, int x0, int y0, int x1, int y1) {
    Target t = Resolve(pen);
    if (pen.patternedFill) t.pattern = &pen.fillPattern;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = std::max(y0, t.y0); y <= std::min(y1, t.y1); ++y)
        Span(t, y, x0, x1);
}

void Raster::Fill_Polygon(const PxPen &pen, int n, const int *xs, const int *ys) {
    if (n < 1 || !xs || !ys) return;
    Target t = Resolve(pen);
    if (pen.patternedFill) t.pattern = &pen.fillPattern;
    int top = ys[0], bottom = ys[0];
    for (int i = 1; i < n; ++i)
        top = std::min(top, ys[i]), bottom = std::max(bottom, ys[i]);
    top = std::max(top, t.y0);
    bottom = std::min(bottom, t.y1);
    // Even-odd rule at the pixel centres; in copy mode the outline is drawn
    // too, so that a polygon covers its corner pixels as a rectangle does.
    std::vector<double> cuts;
    for (int y = top; y <= bottom; ++y) {
        // Corners have whole coordinates, so a scan line at the half never passes through one. A
        // closed outline therefore yields an even number of cuts, which pair up below.
        const double yc = y + 0.5;
        cuts.clear();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const double ya = ys[j], yb = ys[i];
            // Edges with both ends on the same side of the scan line are skipped, horizontal ones
            // among them, so the division below has no zero divisor.
            if ((ya <= yc) == (yb <= yc)) continue;
            cuts.push_back(xs[j] + (yc - ya) * (xs[i] - xs[j]) / (yb - ya));
        }
        std::sort(cuts.begin(), cuts.end());
        // Fills the pixels whose centres lie between two cuts: cuts at 2.3 and 5.5 give pixels 2
        // to 5.
        for (std::size_t k = 0; k + 1 < cuts.size(); k += 2)
            Span(t, y, static_cast<int>(std::ceil(cuts[k] - 0.5)),
                 static_cast<int>(std::floor(cuts[k + 1] - 0.5)));
    }
    if (!t.xorMode) {
        // The copy drops the line style, so that a dashed pen does not leave gaps in the outline.
        PxPen solid = pen;
        solid.lineStyle = 0;
        solid.userPattern = 0;
        for (int i = 0, j = n - 1; i < n; j = i++)
            Thin_Line(t, solid, xs[j], ys[j], xs[i], ys[i]);
    }
}

void Raster::Arc(const PxPen &pen, int a, int b, int xc, int yc, int xs, int ys, int xe, int ye, int flag) {
    const Target t = Resolve(pen);
    // A zero b makes a circle of radius a, and signs are ignored.
    const double rx = std::abs(a), ry = std::abs(b ? b : a);
    // Angles counter-clockwise on the screen (y grows downwards); flag 1 runs clockwise.
    const double start = std::atan2(-(ys - yc) * rx, (xs - xc) * ry);
    double end = std::atan2(-(ye - yc) * rx, (xe - xc) * ry);
    double sweep = end - start;
    // Forces the sweep to the sign of the chosen direction. Equal start and end angles become a
    // full turn, not an empty arc.
    if (flag) {
        while (sweep >= 0)
            sweep -= 2 * kPi;
    } else {
        while (sweep <= 0)
            sweep += 2 * kPi;
    }
    // About one step per pixel of arc length at the larger radius: a quarter turn at radius 100
    // takes 157 steps. The lower bound of 8 serves tiny arcs, the upper one limits the work.
    const int steps = std::clamp(static_cast<int>(std::abs(sweep) * std::max(rx, ry)), 8, 1 << 15);
    int px = static_cast<int>(std::lround(xc + rx * std::cos(start)));
    int py = static_cast<int>(std::lround(yc - ry * std::sin(start)));
    for (int i = 1; i <= steps; ++i) {
        const double angle = start + sweep * i / steps;
        const int qx = static_cast<int>(std::lround(xc + rx * std::cos(angle)));
        const int qy = static_cast<int>(std::lround(yc - ry * std::sin(angle)));
        // Steps that round to the same pixel are passed over.
        if (qx != px || qy != py) {
            Thin_Line(t, pen, px, py, qx, qy);
            // The shared point of two steps is drawn once (xor would clear it).
            if (t.xorMode) Plot(t, qx, qy);
        }
        px = qx, py = qy;
    }
}

void Raster::Circle(const PxPen &pen, int cx, int cy, int radius) {
    const Target t = Resolve(pen);
    radius = std::abs(radius);
    if (radius == 0) return Plot(t, cx, cy);
    // Nothing of it on the screen, or a radius no screen shows as a curve.
    if (static_cast<long long>(cx) + radius < t.x0 || static_cast<long long>(cx) - radius > t.x1 ||
        static_cast<long long>(cy) + radius < t.y0 || static_cast<long long>(cy) - radius > t.y1 ||
        radius > (1 << 15))
        return;
    // Midpoint circle; each octant point once.
    int x = radius, y = 0, err = 1 - radius;
    // Walks one octant from (radius, 0) and mirrors it eight ways; err tells when x must shrink.
    // Radius 3 starts with err = -2 and visits (3, 0), (3, 1) and (2, 2).
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (int i = 0; i < 8; ++i) {
            // Mirrored points coincide on the axes and diagonals: at y = 0 the eight are four
            // distinct ones. Repeats are dropped, as a second xor would erase the first.
            bool repeat = false;
            for (int j = 0; j < i; ++j)
                repeat = repeat || (pts[j][0] == pts[i][0] && pts[j][1] == pts[i][1]);
            if (!repeat) Plot(t, cx + pts[i][0], cy + pts[i][1]);
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void Raster::Mask(const PxPen &pen, int x0, int y0, int x1, int y1, const unsigned char *bits,
                  int bytesPerRow) {
    const Target t = Resolve(pen);
    // A reversed box, or rows too short for its width, draws nothing.
    if (x0 > x1 || y0 > y1 || bytesPerRow * 8 < x1 - x0 + 1) return;
    for (int y = std::max(y0, t.y0); y <= std::min(y1, t.y1); ++y) {
        // Mask rows count from y0 itself, not from the first visible row, so a clipped mask keeps
        // its place.
        const unsigned char *row = bits + static_cast<std::size_t>(y - y0) * bytesPerRow;
        for (int x = std::max(x0, t.x0); x <= std::min(x1, t.x1); ++x) {
            const int i = x - x0;
            // Column 10 is tested in byte 1 with 0x20.
            if (row[i / 8] >> (7 - i % 8) & 1) Plot(t, x, y);
        }
    }
}

void Raster::Dot(const PxPen &pen, int x, int y) { Plot(Resolve(pen), x, y); }

void Raster::Glyph(const Target &t, const HostFontFace &face, unsigned char code, int x, int y,
                   int rotation) {
    const int w = face.cellWidth, h = face.cellHeight;
    // The cells hold one block of w × h alpha values per character code, in code order.
    const unsigned char *cell = &face.cells[static_cast<std::size_t>(code) * w * h];
    const int first = face.inkFirst[code], last = face.inkLast[code];
    const int left = face.left[code];
    // With the cell's width and its inked rows inside the clip, an upright glyph can be written
    // without a test per pixel.
    if (rotation == 0 && !t.xorMode && x + left >= t.x0 && x + left + w - 1 <= t.x1 &&
        y - face.ascent + first >= t.y0 && y - face.ascent + last <= t.y1) {
        for (int gy = first; gy <= last; ++gy) {
            std::uint32_t *row = &pixels_[static_cast<std::size_t>(y - face.ascent + gy) * width_ + x + left];
            const unsigned char *alpha = cell + gy * w;
            // Alpha 0 leaves the pixel, 255 replaces it, and values between are blended.
            for (int gx = 0; gx < w; ++gx)
                if (alpha[gx]) row[gx] = alpha[gx] == 255 ? t.rgb : Blend(row[gx], t.rgb, alpha[gx]);
        }
        return;
    }
    for (int gy = first; gy <= last; ++gy)
        for (int gx = 0; gx < w; ++gx) {
            const int alpha = cell[gy * w + gx];
            if (alpha == 0) continue;
            const int u = gx + left, v = gy - face.ascent; // along the text, down from the baseline
            // A pixel is the square right of and below its corner: turned, the
            // square's corner moves by one where an axis flips.
            int px = x + u, py = y + v;
            // Example at 90 degrees: the pixel just above the baseline at the text's start has u =
            // 0, v = -1 and lands at (x - 1, y - 1), left of the now vertical baseline.
            if (rotation == 90) px = x + v, py = y - u - 1;
            if (rotation == 180) px = x - u - 1, py = y - v - 1;
            if (rotation == 270) px = x - v - 1, py = y + u;
            if (px < t.x0 || px > t.x1 || py < t.y0 || py > t.y1) continue;
            std::uint32_t &p = pixels_[static_cast<std::size_t>(py) * width_ + px];
            if (t.xorMode) {
                // Xor cannot blend and still be undone by a second drawing, so a pixel of at least
                // half coverage is flipped whole and a fainter one is left alone.
                if (alpha >= 128) p = (p ^ t.rgb) & 0x00ffffffu;
            } else {
                p = alpha == 255 ? t.rgb : Blend(p, t.rgb, alpha);
            }
        }
}

void Raster::Text(const PxPen &pen, int x, int y, const char *text, int length, int rotation) {
    const Target t = Resolve(pen);
    const HostFontFace &face = Font_Face(pen.font);
    // Brings negative angles and full turns into 0 to 359: -90 becomes 270.
    rotation = ((rotation % 360) + 360) % 360;
    int along = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        int gx = x + along, gy = y;
        // At 90 degrees the text runs up the screen, where y gets smaller; at 270 it runs down.
        if (rotation == 90) gx = x, gy = y - along;
        if (rotation == 180) gx = x - along, gy = y;
        if (rotation == 270) gx = x, gy = y + along;
        Glyph(t, face, code, gx, gy, rotation);
        along += face.advance[code];
    }
}

void Raster::Turned_Text(const PxPen &pen, double x, double y, const char *text, int length,
                         const PxTextForm &form) {
    const Target t = Resolve(pen);
    const HostFontFace &face = Font_Face(pen.font);
    const double height = form.height > 0 ? form.height : face.lineHeight;
    // Separate scales down and along the text: a height of 20 on a face of line height 10 gives sv
    // = 2, and an expansion of 0.8 then gives su = 1.6.
    const double sv = height / face.lineHeight, su = sv * form.expansion;
    // Along the text and down from its baseline, on the screen.
    const double dx = -std::cos(form.orientation), dy = std::sin(form.orientation);
    const double nx = -dy, ny = dx;
    // From the middle line to the baseline.
    const double half = (face.ascent - face.lineHeight / 2.0) * sv;
    double px = x + nx * half, py = y + ny * half;
    const int w = face.cellWidth, h = face.cellHeight;
    for (int i = 0; i < length; ++i) {
        const unsigned char code = static_cast<unsigned char>(text[i]);
        const unsigned char *cell = &face.cells[static_cast<std::size_t>(code) * w * h];
        // A character without ink skips the sampling, yet its advance below still moves the
        // position.
        if (face.inkFirst[code] >= 0) {
            // The cell's corners on the screen bound the pixels to sample.
            const double u0 = face.left[code] * su, u1 = (face.left[code] + w) * su;
            const double v0 = -face.ascent * sv, v1 = (h - face.ascent) * sv;
            double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
            for (double u : {u0, u1})
                for (double v : {v0, v1}) {
                    const double cx = px + dx * u + nx * v, cy = py + dy * u + ny * v;
                    bx0 = std::min(bx0, cx), bx1 = std::max(bx1, cx);
                    by0 = std::min(by0, cy), by1 = std::max(by1, cy);
                }
            const int sx0 = std::max(t.x0, static_cast<int>(std::floor(bx0))),
                      sx1 = std::min(t.x1, static_cast<int>(std::ceil(bx1)));
            const int sy0 = std::max(t.y0, static_cast<int>(std::floor(by0))),
                      sy1 = std::min(t.y1, static_cast<int>(std::ceil(by1)));
            for (int sy = sy0; sy <= sy1; ++sy)
                for (int sx = sx0; sx <= sx1; ++sx) {
                    // The pixel's centre, back in the glyph's cell.
                    const double rx = sx + 0.5 - px, ry = sy + 0.5 - py;
                    const int gx = static_cast<int>(std::floor((rx * dx + ry * dy) / su)) - face.left[code];
                    const int gy = static_cast<int>(std::floor((rx * nx + ry * ny) / sv)) + face.ascent;
                    if (gx < 0 || gx >= w || gy < 0 || gy >= h) continue;
                    const int alpha = cell[gy * w + gx];
                    if (alpha == 0) continue;
                    std::uint32_t &p = pixels_[static_cast<std::size_t>(sy) * width_ + sx];
                    if (t.xorMode) {
                        if (alpha >= 128) p = (p ^ t.rgb) & 0x00ffffffu;
                    } else {
                        p = alpha == 255 ? t.rgb : Blend(p, t.rgb, alpha);
                    }
                }
        }
        // The spacing is measured in character heights and is not widened by the expansion:
        // advance 6 at su 1.6 with spacing 0.1 at height 20 steps 9.6 + 2 = 11.6.
        const double step = face.advance[code] * su + form.spacing * height;
        px += dx * step;
        py += dy * step;
    }
}

void Raster::Box_Text(const PxPen &pen, int x0, int y0, int x1, int y1, const char *text, int length,
                      int code) {
    const HostFontFace &face = Font_Face(pen.font);
    // If several rotation bits are set, 256 wins over 512 and 512 over 1024.
    const int rotation = code & 256 ? 90 : code & 512 ? 180 : code & 1024 ? 270 : 0;
    const int align = code & 0xff;
    const int along = Face_Text_Width(face, text, length);
    // The baseline point that puts the text's middle line on the reference point.
    const int half = face.ascent - face.lineHeight / 2;
    // Codes 17 and 18 refer to the near corner; with other codes the middle of the box is the
    // reference, and there the far corner matters.
    int cx = align == 17 || align == 18 ? x0 : (x0 + x1) / 2;
    int cy = align == 17 || align == 18 ? y0 : (y0 + y1) / 2;
    const int start = align == 17 ? 0 : -along / 2; // along the text from the reference point
    switch (rotation) {
    case 90:
        // Turned text has its baseline right of the middle line and starts below the reference
        // point: centred text 40 long has start = -20 and begins at cy + 20.
        return Text(pen, cx + half, cy - start, text, length, 90);
    case 180:
        return Text(pen, cx - start, cy - half, text, length, 180);
    case 270:
        return Text(pen, cx - half, cy + start, text, length, 270);
    default:
        (void)x1;
        (void)y1;
        return Text(pen, cx + start, cy + half, text, length, 0);
    }
}

void Raster::Bitmap(const PxPen &pen, const char *path, int sx0, int sy0, int sx1, int sy1, int x0, int y0,
                    int x1, int y1, bool transparent, int red, int green, int blue) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> image;
    if (!path || !Load_Bmp(path, w, h, image)) return;
    // A negative sx1 asks for the whole image.
    if (sx1 < 0) sx0 = 0, sy0 = 0, sx1 = w - 1, sy1 = h - 1;
    // A far corner before the near one is a width and a height (the flag
    // rows are asked for as 0, 19 f, 26, 19).
    if (sx1 < sx0 || sy1 < sy0) sx1 = sx0 + sx1 - 1, sy1 = sy0 + sy1 - 1;
    // Clamping brings the source area into the image, so the sampling below stays within its
    // pixels.
    sx0 = std::clamp(sx0, 0, w - 1), sx1 = std::clamp(sx1, 0, w - 1);
    sy0 = std::clamp(sy0, 0, h - 1), sy1 = std::clamp(sy1, 0, h - 1);
    if (x1 < x0 || y1 < y0 || sx1 < sx0 || sy1 < sy0) return;
    const Target t = Resolve(pen);
    // The key must equal the source pixel exactly, as the image is compared before anything
    // reaches the screen.
    const auto key = static_cast<std::uint32_t>((red & 0xff) << 16 | (green & 0xff) << 8 | (blue & 0xff));
    const int dw = x1 - x0 + 1, dh = y1 - y0 + 1, sw = sx1 - sx0 + 1, sh = sy1 - sy0 + 1;
    for (int y = std::max(y0, t.y0); y <= std::min(y1, t.y1); ++y)
        for (int x = std::max(x0, t.x0); x <= std::min(x1, t.x1); ++x) {
            // Takes the nearest source pixel by integer scaling: offset 7 in a target 20 wide
            // reads source column 3 of 10.
            const int sx = sx0 + (x - x0) * sw / dw, sy = sy0 + (y - y0) * sh / dh;
            const std::uint32_t rgb = image[static_cast<std::size_t>(sy) * w + sx];
            if (transparent && rgb == key) continue;
            pixels_[static_cast<std::size_t>(y) * width_ + x] = rgb;
        }
}

// Corners may come in either order and are cut to the screen; the pen's clip plays no part. An
// area wholly off the screen still gets a number, for a block without pixels.
int Raster::Save_Block(int x0, int y0, int x1, int y1) {
    Materialise();
    Block b;
    b.x0 = std::max(0, std::min(x0, x1));
    b.y0 = std::max(0, std::min(y0, y1));
    b.x1 = std::min(width_ - 1, std::max(x0, x1));
    b.y1 = std::min(height_ - 1, std::max(y0, y1));
    for (int y = b.y0; y <= b.y1 && b.x0 <= b.x1; ++y) {
        const std::uint32_t *row = &pixels_[static_cast<std::size_t>(y) * width_];
        b.pixels.insert(b.pixels.end(), row + b.x0, row + b.x1 + 1);
    }
    const int id = nextBlock_++;
    blocks_[id] = std::move(b);
    return id;
}

// The block stays stored and can be restored again until Drop_Block removes it. Unknown numbers
// and empty blocks are ignored. Reset clears the blocks, so the saved coordinates fit the present
// size.
void Raster::Restore_Block(int block) {
    auto it = blocks_.find(block);
    if (it == blocks_.end()) return;
    const Block &b = it->second;
    if (b.x0 > b.x1) return;
    Materialise();
    const std::size_t w = static_cast<std::size_t>(b.x1 - b.x0 + 1);
    for (int y = b.y0; y <= b.y1; ++y)
        std::copy_n(&b.pixels[static_cast<std::size_t>(y - b.y0) * w], w,
                    &pixels_[static_cast<std::size_t>(y) * width_ + b.x0]);
}

void Raster::Drop_Block(int block) { blocks_.erase(block); }

void Raster::Flush() {
    if (onFlush) onFlush();
}

Raster &Screen() {
    // Built on the first call from the screen size at that moment; a later change of NPIXEL_X or
    // NPIXEL_Y takes effect through Reset.
    static Raster screen(NPIXEL_X, NPIXEL_Y);
    return screen;
}

std::uint32_t Colour_Rgb(int colour) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return static_cast<std::uint32_t>((r & 0xff) << 16 | (g & 0xff) << 8 | (b & 0xff));
}

namespace {
// Inverting at both start and end lets a caller pass an earlier result as crc and continue over
// further bytes.
std::uint32_t Crc32(const unsigned char *data, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The subtraction yields all ones for an odd value and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
// High byte first, the order PNG uses for its numbers.
void Put32(std::vector<unsigned char> &out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}
// The checksum covers type and body but not the length, hence the joined copy. The type must have
// four characters.
void Chunk(std::vector<unsigned char> &out, const char *type, const std::vector<unsigned char> &body) {
    Put32(out, static_cast<std::uint32_t>(body.size()));
    std::vector<unsigned char> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, Crc32(typed.data(), typed.size()));
}
} // namespace

bool Write_Png(const std::string &path, const std::uint32_t *pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return false;
    // Raw scanlines in stored deflate blocks: no compression library needed.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(width * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        // The byte before each scanline names its filter; 0 means unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
        }
    }
    std::vector<unsigned char> z = {0x78, 0x01};
    // Adler-32 of the raw bytes, which closes the zlib stream.
    std::uint32_t s1 = 1, s2 = 0;
    for (unsigned char c : raw)
        s1 = (s1 + c) % 65521, s2 = (s2 + s1) % 65521;
    // A stored block has a 16-bit length, so 100000 raw bytes become blocks of 65535 and 34465.
    // The header is the final-block flag, the length and its complement, both low byte first.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        if (at + n >= raw.size()) break;
    }
    // Unlike the block lengths, the zlib checksum goes high byte first.
    Put32(z, s2 << 16 | s1);
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    // Eight bits per channel, colour type 2 (RGB without alpha), standard compression and
    // filtering, no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return Replace_File_Contents(path, png.data(), png.size()) == 0;
}

} // namespace kvo::host::detail

namespace kvo::host {

std::uint32_t Screen_Pixel(int x, int y) { return detail::Screen().Pixel(x, y); }

// Pixels come row by row from the top. Parts off the screen are left out, so the result can be
// smaller than the rectangle asked for, and reversed corners give an empty one.
std::vector<std::uint32_t> Screen_Rectangle_Pixels(int x0, int y0, int x1, int y1) {
    const auto &screen = detail::Screen();
    std::vector<std::uint32_t> out;
    for (int y = std::max(0, y0); y <= std::min(y1, screen.Height() - 1); ++y)
        for (int x = std::max(0, x0); x <= std::min(x1, screen.Width() - 1); ++x)
            out.push_back(screen.Pixel(x, y));
    return out;
}

bool Save_Screen_Png(const std::string &path) {
    const auto &screen = detail::Screen();
    return detail::Write_Png(path, screen.Pixels(), screen.Width(), screen.Height());
}

} // namespace kvo::host
