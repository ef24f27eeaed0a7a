// Eight small symbols chosen by a type number, placed at a point of the open
// graphic block in one graphic group: 0 and 1 a block of three bands beside a
// bar with a dash-dotted axis (1 with a plate on the far side), 2 and 3 a
// filled hexagon with a centre cross (3 with an inner hexagon), 4 and 5 a line
// with a cross tick near each end (4 with a hook), 6 and 7 a centre cross
// with a filled dot (6 with a leader). Sizes are world lengths.
#pragma once

// The first argument is not read; a type outside 0..7 draws only the group.
void Draw_Typed_Symbol(int reserved, int type, double a, double x, double y, double l);
