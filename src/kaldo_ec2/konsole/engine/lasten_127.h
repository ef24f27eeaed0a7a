// The two design load lists of the corbel position: the design (ULS) list
// and the fatigue list, their (re)allocation, the load block of the input
// file and the print of the design forces at the head of the report.
// List 0 is the design list, 1 the fatigue list.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

inline constexpr int kDesignLoadList = 0;
inline constexpr int kFatigueLoadList = 1;

// n fresh rows named " " (the design list gets at least 1; the fatigue list
// with n <= 0 becomes null); stops the program without memory.
void Alloc_Load_List(PositionModel *model, int n, int list);
void Copy_Load_Entry(const LoadEntry *source, LoadEntry *target);
int Has_Loaded_Case(const PositionModel *model, int list);
// 0 on success, 1 on failure.
int Write_Load_Lists(std::FILE *file, PositionModel *model);
int Read_Load_Lists(std::FILE *file, PositionModel *model);
void Print_Design_Loads(const PositionModel *model, std::FILE *printList);
