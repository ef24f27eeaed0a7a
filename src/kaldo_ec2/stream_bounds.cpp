/*
 * Measures what is left of a stream by seeking to its end and back, and checks item counts against
 * it.
 */
#include "kaldo_ec2/stream_bounds.h"

long Get_Remaining_Stream_Bytes(std::FILE *file) {
    if (!file) return -1;
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0) return -1;
    return end < 0 ? -1 : end - here;
}

int Stream_Can_Hold(std::FILE *file, long count, long minBytes) {
    const long remaining = Get_Remaining_Stream_Bytes(file);
    if (remaining < 0) return 1;
    // Dividing the remainder avoids the overflow that count * minBytes could cause.
    return count <= remaining / (minBytes > 0 ? minBytes : 1) ? 1 : 0;
}
