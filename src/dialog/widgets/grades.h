// Ready-made widgets for choosing a concrete or reinforcing-steel grade: the
// grade lists (texts, colours, kinds, class values), a drop-down choice
// field that follows the widget state, grade rows with their caption, and
// the panels and dialogs that define a "frei" (user-defined) grade.
#pragma once

#include "dialog/widgets/grade_records.h"

inline constexpr int kGradeOldConcrete = 1;
inline constexpr int kGradeLightweight = 2;
inline constexpr int kGradeFreeConcrete = 4;
inline constexpr int kGradeOldSteel = 0x10;
inline constexpr int kGradeFreeSteel = 32;
inline constexpr int kGradeSeparator = 0x1000;
inline constexpr int kConcreteFreeValue = 20;
inline constexpr int kSteelFreeValue = 5;

struct GradeList {
    int extended;
    int showFactor;
    int count;
    int stride;
    char *texts;
    int *colours;
    int *kinds;
    int *values;
};

GradeList *Make_Concrete_Grade_List(int extended, int flags);
GradeList *Make_Steel_Grade_List(int mode);
void Free_Grade_List(GradeList *list);
int Find_Grade_Entry(const GradeList *list, int value, int mask);
void Get_Grade_Entry_Value(const GradeList *list, int index, int *value, int *kind);
void Set_Material_Panel_Mode(int mode);

int Add_Choice_Field(int x, int y, const char *texts, const int *colours, int stride, int count, int *index,
                     int *state);
int Add_Grade_Field(int x, int y, const GradeList *list, int *index, int *state);
int Add_Concrete_Grade_Row(int x, int y, const GradeList *list, int *index);
int Add_Steel_Grade_Row(int x, int y, const GradeList *list, int *index);
int Add_Steel_Grade_Row_with_Parameters(int area, int x, int y, SteelGradeRecord *record,
                                        const GradeList *list, int *index);
int Add_Concrete_Grade_Row_with_Parameters(int area, int x, int y, ConcreteGradeRecord *record,
                                           const GradeList *list, int *index);
int Add_Concrete_Grade_Parameters(int area, int x, int y, ConcreteGradeRecord *record, const GradeList *list,
                                  int *index);
int Add_Concrete_Panel(int area, int x, int y, ConcreteGradeRecord *record);
int Add_Steel_Panel(int area, int x, int y, SteelGradeRecord *record);
// 1 confirmed, 0 cancelled (the record as it was before the dialog).
int Edit_Concrete_Parameters(ConcreteGradeRecord *record);
int Edit_Steel_Parameters(SteelGradeRecord *record);
