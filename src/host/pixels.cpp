#include "host/pixels.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/state.h"
#include "host/testing.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
int RFONT_HEIGHT = 16;
int RFONT_WIDTH = 8;
int RFONT_SPACE = 4;
int BUTTON_CI = 7;

namespace {
std::vector<int> fontStack;
int currentFont = 0;
int foreground = 0;
int bufferMode = 0;
} // namespace

namespace kvo::host::detail {
void Log_Pixel(const std::string &call) { Host_Log().pixelCalls.push_back(call); }
void Reset_Pixels() {
    fontStack.clear();
    currentFont = 0;
    foreground = 0;
    bufferMode = 0;
}
} // namespace kvo::host::detail

using kvo::host::detail::Log_Pixel;

void Init_RFont() {
    fontStack.clear();
    currentFont = 0;
}

void Pop_RFont(int font) {
    fontStack.push_back(currentFont);
    currentFont = font;
}

void Push_RFont() {
    if (fontStack.empty()) return;
    currentFont = fontStack.back();
    fontStack.pop_back();
}

int Current_RFont() { return currentFont; }

PxExtent pxQTxX(const char *, int length) {
    if (length < 0) length = 0;
    return PxExtent{0, 0, length * RFONT_WIDTH, RFONT_HEIGHT};
}

// A 6x6x6 colour cube: deterministic and close enough for a headless screen.
int Nearest_RGB_Color(int red, int green, int blue) {
    auto level = [](int c) { return c < 0 ? 0 : c > 255 ? 5 : (c * 5 + 127) / 255; };
    return 16 + 36 * level(red) + 6 * level(green) + level(blue);
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

void pxFgc(int colour) {
    foreground = colour;
    Log_Pixel("pxFgc " + std::to_string(colour));
}

int pxQFgc() { return foreground; }

int pxBuff(int mode) {
    const int previous = bufferMode;
    bufferMode = mode;
    Log_Pixel("pxBuff " + std::to_string(mode));
    return previous;
}

static std::string Four(const char *name, int a, int b, int c, int d) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %d %d %d %d", name, a, b, c, d);
    return buf;
}

void pxLine(int x1, int y1, int x2, int y2) { Log_Pixel(Four("pxLine", x1, y1, x2, y2)); }
void pxRect(int x1, int y1, int x2, int y2) { Log_Pixel(Four("pxRect", x1, y1, x2, y2)); }
void pxFill(int x1, int y1, int x2, int y2) { Log_Pixel(Four("pxFill", x1, y1, x2, y2)); }

void pxText(int x, int y, const char *text, int length) {
    std::string t = text ? std::string(text, length < 0 ? 0 : static_cast<size_t>(length)) : std::string();
    Log_Pixel("pxText " + std::to_string(x) + " " + std::to_string(y) + " " + t);
}
