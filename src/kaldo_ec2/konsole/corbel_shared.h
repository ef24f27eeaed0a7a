// State shared by the two corbel engines and the design of one load
// combination: the note counter of the current combination and the two
// fixed texts every report line is built with. Owns nothing else.
#pragma once

// Notes the engine wrote for the current combination; the combination's
// design sets it to 0 before each engine call, the engines count it up and
// set it to 0 again when the design fails.
extern int corbelNoteCount;

// Written for the leading "%s" of every report line: the empty text.
extern const char *const reportLinePrefix;

// Written for a "%s" between the factors of a formula: the raised dot of the
// print font.
extern const char *const multiplicationDot;

// Index -1..4 of the old concrete grade B15, B25, B35, B45, B55 whose
// strength f_ck (N/mm2) reaches: 30 gives 1 (B25), 55 gives 4, 14 gives -1.
int Get_Old_Concrete_Grade(double fck);

// The note counter back to 0 (tests).
void Reset_Corbel_Shared_State();
