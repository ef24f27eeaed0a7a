// The pages of the main dialog on the dialog toolkit: the tool bar, the
// view area of the content, register sheet 1 (norm, material, system and
// geometry, the required reinforcement), register sheet 2 (design
// parameters and the design-force tables with their import buttons) and the
// hooks that plug them into the main loop and the model mirror.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

// Sets mainDialogPages, the mirror's table hooks and the dialog's questions.
void Install_Main_Dialog_Pages();

// The content view area (-1 before the set-up).
int Get_Main_View_Area();
void Build_System_Page(int area, int x, int y, int width);
void Build_Parameter_Page(int area, int x, int y, int width);
void Build_Reinforcement_Page(int area, int x, int y, int width);

// The design-force tables of sheet 2: handles (-1 none) and the requests of
// their buttons, set at a build and served by Handle_Force_Table_Buttons.
// Reset_Main_Dialog_Pages puts it back to these values.
struct ForceTablePage {
    int forceTables[2] = {-1, -1};
    int componentImportRequest[2] = {}, textImportRequest[2] = {}, clearTableRequest[2] = {},
        showLogRequest[2] = {};
    int previewRequest = 0; // the governing row's button
};
extern ForceTablePage forcePage;
void Add_Force_Tables(PositionModel *model, int area, int x, int *y, int width, int list);
// -1 after serving a request, else the first table's Handle_Table_Mouse result.
int Handle_Force_Table_Buttons();
// The tables' rows into the model (they stay shown).
void Write_Back_Force_Tables(PositionModel *model);
void Free_Force_Tables();

// Everything of the pages back to the start (tests).
void Reset_Main_Dialog_Pages();
