// Counted number reads for the annex sections.
#include "nad/nad_scan.h"

#include <cctype>
#include <cstring>

namespace kvo::nad {

// Numbers and words are read from the caller's open file at its current position. A number lands
// in a local first, so a failed read leaves the caller's variable unchanged.
bool SectionScanner::Int(int &value) {
    if (!ok_) return false;
    int v = 0;
    if (std::fscanf(file_, "%d", &v) != 1) return ok_ = false;
    value = v;
    return true;
}

bool SectionScanner::Double(double &value) {
    if (!ok_) return false;
    double v = 0;
    if (std::fscanf(file_, "%lf", &v) != 1) return ok_ = false;
    value = v;
    return true;
}

bool SectionScanner::Token(char *buffer, int size) {
    buffer[0] = '\0';
    if (!ok_) return false;
    int c = std::fgetc(file_);
    while (c != EOF && std::isspace(c))
        c = std::fgetc(file_);
    if (c == EOF) return ok_ = false;
    int n = 0;
    while (c != EOF && !std::isspace(c)) {
        // With size 4, "ABCDE" is stored as "ABC"; D and E are consumed but not kept.
        if (n < size - 1) buffer[n++] = static_cast<char>(c);
        c = std::fgetc(file_);
    }
    // The delimiter goes back, so a line end is still there for a following Read_Line.
    if (c != EOF) std::ungetc(c, file_);
    buffer[n] = '\0';
    return true;
}

bool Read_Line(std::FILE *file, char *buffer, int size) {
    if (std::fgets(buffer, size, file) == nullptr) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

} // namespace kvo::nad
