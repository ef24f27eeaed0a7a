// Bibliography lines of a norm code for the report's list of regulations,
// with the German national annex documents when "Deutschland" is active.
#pragma once

// Fills lines (room for at least six) with pointers to static lines, valid
// until the next call, and returns their number.
int Get_Norm_Literature(unsigned int code, const char **lines);
