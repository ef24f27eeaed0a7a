// Print-control remarks shared by the concrete and steel programs of the
// family: the wrapping of the preliminary remarks ("Vorbemerkungen") and
// their print at the head of a report. The records of the print settings
// live with each program's own print-control module.
#pragma once

#include <cstdio>

// Remarks lines are broken at the last blank within this many characters.
inline constexpr int kRemarksWrapColumn = 110;

// In place: every line that ends with '\n' and is longer than 110 characters
// gets its last blank among the first 110 replaced by '\n' (a line without
// such a blank stays); the last line (without '\n') is never broken.
// Returns the number of '\n' in the text afterwards (0 for null).
int Wrap_Remarks_Text(char *text);
// Nothing for a null print list or a null or empty text; otherwise the
// heading "Vorbemerkungen", the text wrapped by width, 0.3 cm more space.
void Print_Preliminary_Remarks(std::FILE *printList, const char *text);
