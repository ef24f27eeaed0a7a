// The simplified fatigue check of a single load corbel at a column with a
// direct load: the fatigue combinations as N and M at the column face, the
// tie raised by the section's fatigue check until the permitted stress range
// holds, the concrete under cyclic compression (EN 1992-1-1 6.8.7), the
// stirrups raised in proportion to the tie, and the report section. Writes
// the fatigue results, the final areas and designFailed of the model; uses
// the corbel design's material set.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// 1 when the check does not apply or passed, 0 when it failed (no tie can
// hold the stress range, or the concrete fails under cyclic compression);
// a failure sets designFailed. detailLevel 0 minimal, 1 standard, 2 or more
// detailed.
int Check_Corbel_Fatigue(PositionModel *model, std::FILE *printList, int detailLevel);

// EN 1992-1-1, Eq. (6.76): f_cd,fat = k_1 beta_cc(t_0) f_cd (1 - f_ck/250)
// with f_cd = alpha_cc f_ck / gamma_c (N/mm2); 0 for gamma_c <= 0.001.
double Get_Concrete_Fatigue_Strength(double k1, double betaCc, double alphaCc, double fck, double gammaC);
