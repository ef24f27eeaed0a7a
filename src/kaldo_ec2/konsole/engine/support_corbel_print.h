// The design print of one load combination of a support corbel or of a load
// corbel at a beam: the record that the support-corbel engine has just
// filled, written into the print list with every check's sign and verdict.
// Reads only the engine record and the print-list paragraph layer.
#pragma once

#include <cstdio>

// outputMode 0 minimal, 1 standard, 2 detailed; perMetre 1 for a beam corbel.
// Nothing is written without a print list.
void Print_Support_Corbel_Design(int outputMode, std::FILE *file, int perMetre);
