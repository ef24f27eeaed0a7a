// Which bar groups of the chosen reinforcement a corbel has, with their
// diameters: the one decision that the drawing, the dialog sketch, the
// anchorage lengths and the check of the chosen reinforcement share.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

// Diameters in cm, 0 for a group that is absent or has no place in this
// corbel's configuration: main tie, suspension, inclined, splitting
// vertical and horizontal, anchorage vertical and horizontal, longitudinal
// top and bottom (member), corbel longitudinal top and bottom (beam corbel).
struct CorbelBarGroups {
    double MT, SU, IN, SV, SH, AV, AH, LT, LB, CT, CB;
};

// The groups a group counts in when it has bars. The main tie of a single
// corbel takes the thickest of its layers that hold bars.
CorbelBarGroups Get_Corbel_Bar_Groups(const PositionModel *model);
// The groups the drawings show: anchor bodies of the beam tie take the
// place of the horizontal anchorage loops.
CorbelBarGroups Get_Drawn_Bar_Groups(const PositionModel *model);
