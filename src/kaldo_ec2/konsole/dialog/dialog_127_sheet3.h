// Register sheet 3 of the main dialog ("Bewehrung wählen"): the chosen
// reinforcement beside the required values, the layer table of the main tie
// and the reinforcement view of the corbel sketch; also the placing of the
// sketch item on the other sheets.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

inline constexpr int kBarTableSlots = 5;
// The sheet's tables: their editors (-1 none; slot 0 holds the main-tie
// layers) and which of them no longer belong to the model (a position was
// loaded). Free_Bar_Tables puts it back to these values.
struct BarTableSet {
    int barTables[kBarTableSlots] = {-1, -1, -1, -1, -1};
    bool barTableStale[kBarTableSlots] = {};
};
extern BarTableSet barTableSet;

// Builds the sheet into the view area from *y on; *y ends below it.
int *Add_Reinforcement_Choice_Section(PositionModel *model, int area, int x, int *y, int lineStep, int gap,
                                      int width);
// Row callback of a bar table.
int Draw_Bar_Table_Row(int mode, int area, int x, int y, void *record);
// A mouse event in the sheet's content: -1 a table took it, 2 a table's rows
// were added or removed, else the last table's answer (0: not taken).
int Handle_Bar_Table_Mouse();

// The layer table's rows into the model; the table stays shown.
void Write_Back_Bar_Tables(PositionModel *model);
// A new position was loaded: the next build drops the tables' rows.
void Drop_Bar_Tables_At_Next_Build();
void Free_Bar_Tables();

// Adds the sketch of the mode (0 system view, 1 reinforcement view) as a
// draw-callback item x0 .. x0 + 430 wide from y on; its height, 0 when the
// geometry gives no sketch.
int Add_Corbel_Sketch_Item(PositionModel *model, int area, int x0, int y, int mode);

// Everything of the sheet back to the start (tests).
void Reset_Reinforcement_Sheet();
