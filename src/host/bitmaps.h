// Bitmap files and host drawing files on the stand-in's screen. Nothing is
// drawn: each call goes to the pixel call log (host/testing.h) with the file
// as Map_Host_Path finds it, whether it exists, and its other arguments, e.g.
//   "pxDrawTransparentDIB NAD/EuroFlags.bmp missing 5 40 100 80 201 -1 192 192 192".
// A missing file is logged and skipped, never an error the caller must handle.
#pragma once

// Each returns 0 when the file exists (drawn), 1 when it is missing.

// The whole bitmap stretched into the rectangle (x0, y0)-(x1, y1).
int pxDrawDIB(const char *file, int x0, int y0, int x1, int y1, int mode, int flag);
// The whole bitmap into the rectangle; pixels of the key colour stay
// transparent (the mode and flag values are the host's own, 201 and -1 as a rule).
int pxDrawTransparentDIB(const char *file, int x0, int y0, int x1, int y1, int mode, int flag, int red,
                         int green, int blue);
// The source rectangle (sx0, sy0)-(sx1, sy1) of the bitmap into the
// destination rectangle, with the key colour transparent; a far corner
// before the near one is taken as the source's width and height, and a far
// corner of (-1, -1) as the destination's size. A file
// named without a folder of its own is looked for in DATA.
int pxDrawPartialTransparentDIB(const char *file, int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1,
                                int y1, int mode, int flag, int red, int green, int blue);
// A host drawing file (.RPC) with the caller's two values.
int Draw_RPC_File(const char *file, int a, int b);
