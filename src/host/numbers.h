// The host's number formatting of the print tables: a value right-aligned in
// a width with a number of decimals, written in the C locale.
#pragma once

// Writes value as "%*.*f" with width and decimals (decimals below 0 count as
// 0) into text of size bytes, cut to fit. The flags and option values tell
// the real host how to pad and round; the stand-in only logs them. 0 on
// success, 1 without a buffer.
int formatNumber(double value, int flags, int width, int option, int decimals, char *text, int size);
