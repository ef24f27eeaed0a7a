/*
 * Breaks over-long remark lines in place and prints remarks under a heading. Blanks are only
 * exchanged for line feeds, so the text keeps its length and its buffer never has to grow.
 */
#include "stahl_ec3/oliprops.h"

#include <cstring>

#include "host/base/cp850.h"
#include "printlist/paragraph.h"
#include "printlist/wrapped.h"

int Wrap_Remarks_Text(char *text) {
    if (!text) return 0;
    const std::size_t length = std::strlen(text);
    std::size_t start = 0;
    while (start < length) {
        const char *lineEnd = std::strchr(text + start, '\n');
        if (!lineEnd) break; // the last line is never broken
        const std::size_t end = static_cast<std::size_t>(lineEnd - text);
        if (end - start > static_cast<std::size_t>(kRemarksWrapColumn)) {
            std::size_t blank = start + kRemarksWrapColumn; // one past the 110th character
            // With start = 0 the first character tested is text[109]; a blank right after 110
            // characters is not used.
            while (blank > start && text[blank - 1] != ' ')
                --blank;
            if (blank > start) {
                text[blank - 1] = '\n';
                start = blank; // the rest of the line is measured again
                continue;
            }
        }
        // Reached when the line is short enough or has no blank to break at.
        start = end + 1;
    }
    int lines = 0;
    for (const char *p = text; *p; ++p)
        if (*p == '\n') ++lines;
    return lines;
}

void Print_Preliminary_Remarks(std::FILE *printList, const char *text) {
    if (!printList || !text || !*text) return;
    Write_Oli_Text(printList, "%s", "╬HVorbemerkungen\n"_cp);
    Write_Oli_Wrapped_Text(printList, text);
    Add_Oli_Space_Before(0.3);
}
