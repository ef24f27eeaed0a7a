// Header search within one entry of the old annex list.
#include "nad/nad_legacy_find.h"

#include "nad/nad_scan.h"

#include <cstring>

// Compares line beginnings only, testing the header before the stop keyword, and remembers the
// start offset so that a search without a hit can be followed by one for another header.
int Find_Legacy_Section(std::FILE *file, const char *header, const char *stopKeyword, int *version) {
    if (file == nullptr || header == nullptr) return 0;
    const long start = std::ftell(file);
    const std::size_t headerLength = std::strlen(header);
    const std::size_t stopLength = stopKeyword != nullptr ? std::strlen(stopKeyword) : 0;
    char line[301];
    while (kvo::nad::Read_Line(file, line, sizeof line)) {
        if (std::strncmp(line, header, headerLength) == 0) {
            int v = 0;
            // " EC3 Parameter 2" stores 2; without a number *version keeps the caller's value.
            if (version != nullptr && std::sscanf(line + headerLength, "%d", &v) == 1) *version = v;
            return 1;
        }
        if (stopLength > 0 && std::strncmp(line, stopKeyword, stopLength) == 0) {
            std::fseek(file, start, SEEK_SET);
            return 2;
        }
    }
    std::clearerr(file);
    std::fseek(file, start, SEEK_SET);
    return 0;
}
