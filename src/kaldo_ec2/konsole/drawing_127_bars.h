// The chosen reinforcement in the corbel drawing: every bar group of the
// ReinforcementChoice at its place in the longitudinal section, with bends,
// bending-roller circles, bars cut by the section, optional labels and the
// dimensions of the axis distances. Draws into the open graphic block (and
// the plot file while it is open); reads the model only.
#pragma once

#include "kaldo_ec2/konsole/drawing_127_geometry.h"
#include "kaldo_ec2/konsole/model_127.h"

// Diameters in cm of the chosen bar groups, 0 for a group that is absent or
// has no place in this corbel's configuration; shared with the dialog sketch.
struct CorbelBarGroups {
    double MT, SU, IN, SV, SH, AV, AH, LT, LB, CT, CB;
};
CorbelBarGroups Get_Corbel_Bar_Groups(const PositionModel *model);

void Draw_Corbel_Reinforcement(const PositionModel *model, const CorbelDrawingGeometry *geometry);
