/*
 * Breaks running text into lines by measured pixel width, writes them to the print stream, and
 * builds two kinds of remarks block on top of that. Both remarks functions leave the stream
 * untouched when there is nothing to print, then set the flags and hand the text to a shared
 * routine that puts the font and paragraph calls around it in a fixed order. The wrap width is
 * shared state: a remarks block changes it for good, so a later direct call of the wrapping
 * function breaks at the width of the last block.
 */
#include "printlist/wrapped.h"

#include <cstring>
#include <string>

#include "host/pixels.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "printlist/paragraph.h"

int wrapWidth = 600;

namespace {

constexpr std::size_t kMaxWrappedLine = 311;

int Width_Px(const char *piece, int n) {
    if (n <= 0) return 0;
    const PxExtent extent = pxQTxX(piece, n);
    return extent.right - extent.left;
}

bool No_Remarks(const char *text) {
    return !text || !*text || !std::strcmp(text, " ") || !std::strcmp(text, "\n");
}

void Write_Remarks_Text(std::FILE *stream, const char *text, int width) {
    wrapWidth = width;
    Pop_RFont(kDialogFont);
    Begin_Oli_Paragraph();
    Write_Oli_Wrapped_Text(stream, text);
    Mark_Oli_Paragraph_End();
    End_Oli_Text(stream);
    Push_RFont();
}

void Begin_Remarks_Flags(std::FILE *stream) {
    for (unsigned bits : kOliFlagsBeforeRemarks)
        OLI_setFlags(stream, bits);
}

} // namespace

void Write_Oli_Wrapped_Text(std::FILE *stream, const char *text) {
    if (!stream || !text) return;
    const char *p = text;
    while (*p) {
        if (*p == '\n') {
            Write_Oli_Text(stream, " \n");
            ++p;
            continue;
        }
        int k = 0;
        int length = 0; // characters of the line
        int next = 0;   // where the next line starts
        for (;;) {
            if (Width_Px(p, k) > wrapWidth) {
                // The line is cut behind the last blank at or before p[k], and that blank stays on
                // it. A blank at p[0] does not count, so a word without a later one is cut at k.
                int blank = k;
                while (blank >= 1 && p[blank] != ' ')
                    --blank;
                if (blank >= 1) {
                    length = blank + 1;
                    next = blank + 1;
                } else {
                    length = k;
                    next = k;
                }
                break;
            }
            if (p[k + 1] == '\0' || p[k + 1] == '\n') {
                length = next = k + 1;
                break;
            }
            ++k;
        }
        if (length < 1) length = next = 1; // not even one character fits: take it anyway
        // A longer line is cut; its rest starts the next line instead of being lost.
        if (length > static_cast<int>(kMaxWrappedLine)) length = next = static_cast<int>(kMaxWrappedLine);
        std::string line(p, static_cast<std::size_t>(length));
        if (line.empty() || line.back() != '\n') line += '\n';
        Write_Oli_Text(stream, "%s", line.c_str());
        p += next;
        // Without this skip the break would be met again and add a blank line. A second break
        // stays in the text: "a\n\nb" gives a, a blank line and b.
        if (*p == '\n') ++p; // the break that ended this line
    }
}

void Print_Remarks_With_Logo(std::FILE *stream, const char *text) {
    if (!stream || No_Remarks(text)) return;
    Begin_Remarks_Flags(stream);
    // The height is stored before the graphic and restored after it, so the text starts level with
    // the logo.
    OLI_storeYPosition(stream, 1);
    Write_Oli_Graphic_Head(stream);
    std::fprintf(stream, "0 0 0\n0 0 0\n");
    std::fprintf(stream, "-1\n");
    std::fprintf(stream, "0.0 1.2 1.2 0.0\n");
    std::fprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    std::fprintf(stream, "-1\n");
    OLI_pushMargins(stream);
    OLI_setMarginsCM(stream, 1, 1.4, 0);
    OLI_restoreYPosition(stream, 1);
    Write_Remarks_Text(stream, text, 600);
    OLI_popMargins(stream, kOliPopMarginsRemarks);
    OLI_setYPositionCM(stream, 4, 0);
    OLI_setFlags(stream, kOliFlagsAfterRemarks);
}

void Print_Remarks(std::FILE *stream, const char *text) {
    if (!stream || No_Remarks(text)) return;
    Begin_Remarks_Flags(stream);
    Write_Remarks_Text(stream, text, 675);
    OLI_setFlags(stream, kOliFlagsAfterRemarks);
}
