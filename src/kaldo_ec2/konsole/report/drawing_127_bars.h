// The chosen reinforcement in the corbel drawing: every bar group of the
// ReinforcementChoice at its place in the longitudinal section, with bends,
// bending-roller circles, bars cut by the section, optional labels and the
// dimensions of the axis distances. Draws into the open graphic block (and
// the plot file while it is open); reads the model only.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/konsole/report/drawing_127_geometry.h"

void Draw_Corbel_Reinforcement(const PositionModel *model, const CorbelDrawingGeometry *geometry);
