#include "host/bitmaps.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "host/base/paths.h"
#include "host/env.h"
#include "host/pixel_backend.h"
#include "host/state.h"

namespace {

bool Exists(const std::string &path) {
    std::FILE *file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// A picture named by a relative path belongs to the installation: it is
// looked for in DATA, never in the current directory.
std::string Picture_Path(const char *file) {
    std::string name = file;
    const bool absolute =
        !name.empty() && (name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'));
    const char *data = KVOGetEnv("DATA");
    // A name that already lies in DATA (the caller joined them) stays as it is.
    if (!absolute && data && *data && name.rfind(data, 0) != 0) name = std::string(data) + "/" + name;
    return Map_Host_Path(name.c_str());
}

// Logs the call; the file's path when it is there, else empty.
std::string Log_Bitmap_Call(const char *call, const char *file, std::initializer_list<int> values) {
    const std::string path = file ? Picture_Path(file) : std::string();
    const bool found = Exists(path);
    if (kvo::host::detail::Pixel_Calls_Kept()) {
        std::string line =
            std::string(call) + " " + (file ? path : "(null)") + (found ? " found" : " missing");
        for (int v : values)
            line += " " + std::to_string(v);
        kvo::host::detail::Log_Pixel(line);
    }
    return found ? path : std::string();
}

// A found file goes to the drawing backend; a missing one is only logged.
// Returns 1 when the file is missing.
int Draw(const std::string &path, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1, int y1,
         bool transparent, int red, int green, int blue) {
    if (path.empty()) return 1;
    kvo::host::detail::Record_Drawn_Box(x0, y0, x1, y1, path.substr(path.find_last_of('/') + 1));
    kvo::host::detail::Pixel_Backend().Bitmap(kvo::host::detail::Current_Pen(), path.c_str(), sx0, sy0, sx1,
                                              sy1, x0, y0, x1, y1, transparent, red, green, blue);
    return 0;
}

} // namespace

int pxDrawDIB(const char *file, int x0, int y0, int x1, int y1, int mode, int flag) {
    return Draw(Log_Bitmap_Call("pxDrawDIB", file, {x0, y0, x1, y1, mode, flag}), 0, 0, -1, -1, x0, y0, x1,
                y1, false, 0, 0, 0);
}

int pxDrawTransparentDIB(const char *file, int x0, int y0, int x1, int y1, int mode, int flag, int red,
                         int green, int blue) {
    return Draw(Log_Bitmap_Call("pxDrawTransparentDIB", file, {x0, y0, x1, y1, mode, flag, red, green, blue}),
                0, 0, -1, -1, x0, y0, x1, y1, true, red, green, blue);
}

int pxDrawPartialTransparentDIB(const char *file, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1,
                                int y1, int mode, int flag, int red, int green, int blue) {
    const int asked[4] = {sx0, sy0, sx1, sy1};
    // A source without its far corner (-1, -1) is as large as the destination:
    // one frame of a strip, not the whole strip squeezed into it.
    if (sx1 < 0 && sy1 < 0) sx1 = sx0 + (x1 - x0), sy1 = sy0 + (y1 - y0);
    return Draw(Log_Bitmap_Call(
                    "pxDrawPartialTransparentDIB", file,
                    {asked[0], asked[1], asked[2], asked[3], x0, y0, x1, y1, mode, flag, red, green, blue}),
                sx0, sy0, sx1, sy1, x0, y0, x1, y1, true, red, green, blue);
}

int Draw_RPC_File(const char *file, int a, int b) {
    return Log_Bitmap_Call("Draw_RPC_File", file, {a, b}).empty() ? 1 : 0;
}
