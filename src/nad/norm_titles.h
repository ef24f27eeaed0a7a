// Names of the design codes by norm code (4 EN 1992-1-1, 21 EN 1992-2, 11
// EN 1990, ...): long or short form, with or without the edition.
#pragma once

// A static text, overwritten by the next call; empty for a code without title.
const char *Get_Norm_Title(unsigned int code, int withEdition, int shortForm);
