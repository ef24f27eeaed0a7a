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

// A shared sheet's typed fields are checked where they are typed by the program
// that shows them: taken registers the range of the field just added.
using FieldRangeTaken = void (*)(int area, double *value, const FieldRange &range);
