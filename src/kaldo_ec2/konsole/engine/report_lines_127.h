// Report lines shared by the design of one combination, the fatigue check
// of the corbel and the report driver: the line of required reinforcement
// areas, the general notes, the two status texts and the line of design
// forces of one combination. Reads the model; writes only the print list.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// index >= 0: the areas of that combination; index < 0: the envelope, with
// the areas after the fatigue raise when finalFlag is set. title may be
// null or empty. The result of the last write; 0 without a print list.
int Print_Required_Reinforcement(const PositionModel *model, int index, std::FILE *printList,
                                 const char *title, int finalFlag);
// The number of notes that apply (0..3); written only with a print list.
int Print_General_Notes(const PositionModel *model, std::FILE *printList);
// Static texts with the colour mark-up.
const char *Get_Design_Ok_Text();
const char *Get_Design_Failed_Text();
// The designed forces A and H of one combination in the position's force unit.
void Print_Load_Case_Design_Values(const PositionModel *model, int index, std::FILE *printList);
