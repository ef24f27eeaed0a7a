/*
 * Prints a value into the caller's buffer and logs the call with its limited arguments and the
 * text as cut.
 */
#include "host/numbers.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/testing.h"

int formatNumber(double value, int flags, int width, int option, int decimals, char *text, int size) {
    if (!text || size < 1) return 1;
    // A negative width would make printf align left, so it counts as 0.
    width = std::clamp(width, 0, 255);
    decimals = std::clamp(decimals, 0, 30);
    std::snprintf(text, static_cast<std::size_t>(size), "%*.*f", width, decimals, value);
    char line[160];
    std::snprintf(line, sizeof line, "formatNumber %.10g %d %d %d %d", value, flags, width, option, decimals);
    kvo::host::Host_Log().serviceCalls.push_back(std::string(line) + " -> '" + text + "'");
    return 0;
}
