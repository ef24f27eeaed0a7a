// The result envelope of the corbel position: folds the per-combination
// results into the governing required areas, the smallest strut angle, the
// largest node shift and bearing pressure and the governing combination.
// Writes only the envelope fields of the model (and the three final copies
// that the fatigue check raises later).
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

// 1 when no envelope value failed, 0 when one did (then designFailed is 1).
// A failed value sticks once it has entered the envelope.
int Build_Result_Envelope(PositionModel *model);
