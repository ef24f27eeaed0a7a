/*
 * Sends the paragraph keyword straight to the stream and the other six through Put_Keyword, which
 * puts the keyword, a line break and the block's first lines into a single Oli_Print call.
 */
#include "printlist/blocks.h"

#include "host/viewer/oli_keywords.h"
#include "printlist/paragraph.h"

namespace {

int Put_Keyword(std::FILE *stream, const char *keyword, const char *lines) {
    if (!stream) return -1;
    // Null `lines` count as empty, so the keyword line is still complete. No break is added after
    // `lines`: "0 0 0\n" has to bring its own, or the block's body would continue on that line.
    return Oli_Print(stream, "%s\n%s", keyword, lines ? lines : "") < 0 ? -1 : 0;
}

} // namespace

// The paragraph block's keyword line starts on a line of its own even after
// an open text line.
int Write_Oli_Paragraphs_Head(std::FILE *stream) {
    if (!stream) return -1;
    return Oli_Print(stream, "\n%s\n", kOliParagraphs) < 0 ? -1 : 0;
}

int Write_Oli_Table_Head(std::FILE *stream, const char *lines) {
    return Put_Keyword(stream, kOliTable, lines);
}
int Write_Oli_Graphic_Head(std::FILE *stream, const char *lines) {
    return Put_Keyword(stream, kOliGraphic, lines);
}
int Write_Oli_XY_Plot_Head(std::FILE *stream, const char *lines) {
    return Put_Keyword(stream, kOliXYPlot, lines);
}
int Write_Oli_Contents_Head(std::FILE *stream, const char *lines) {
    return Put_Keyword(stream, kOliContents, lines);
}
int Write_Oli_New_Page(std::FILE *stream) { return Put_Keyword(stream, kOliNewPage, ""); }
int Write_Oli_End_Of_Text(std::FILE *stream) { return Put_Keyword(stream, kOliEndOfText, ""); }
