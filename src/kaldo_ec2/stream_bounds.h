// Bounds of what an open input stream can still hold, so that a reader can
// refuse a count from a damaged file before it allocates or loops on it.
#pragma once

#include <cstdio>

// Bytes between the position and the end of a seekable stream (the position
// is kept); -1 when the stream cannot tell.
long Get_Remaining_Stream_Bytes(std::FILE *file);
// 1 when count items of at least minBytes each can still be in the stream
// (always 1 for a stream that cannot tell), else 0.
int Stream_Can_Hold(std::FILE *file, long count, long minBytes);
