// What a number field takes: a typed value outside it (or a text that is no
// number) is refused where it is typed, named with its range in a message
// and the hint line, and the field keeps its last good value.
#pragma once

struct FieldRange {
    const char *name; // CP850, the dialog font's symbols
    double min, max;
    const char *unit;
    // Why the field's own rule changed an accepted value, named in the hint line.
    const char *why = nullptr;
};
