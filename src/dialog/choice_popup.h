// Choice popups: the list that opens below or above a choice list field or
// a picture choice field, with its own modal loop (mouse confined to it,
// wheel, scroll bar, Up and Down, Return or a click chooses, any other key
// or a click outside leaves the index unchanged).
#pragma once

struct ViewItem;

// Geometry of a popup: screen rectangle, rows shown, first row, and the
// scroll bar when not all rows fit.
struct PopupGeometry {
    int x0, y0, x1, y1;
    int rows;
    int first;
    int highlight;
    int rowHeight;
    int scrollBar; // 1 when shown
    int thumbLength, thumbPosition;
    double pixelsPerRow;
};

// 1 when closed with Return; a choice is stored into the item's index.
int Run_Choice_Popup(int x, int y, ViewItem *item);
int Run_Picture_Choice_Popup(int windowTop, int windowBottom, int x, int y, ViewItem *item);
void Draw_Choice_Popup_List(const PopupGeometry &g, const ViewItem *item, int textX);
void Draw_Picture_Choice_List(const PopupGeometry &g, const ViewItem *item);

PopupGeometry Choice_Popup_Geometry(int x, int y, int fieldWidth, int count, int current);
PopupGeometry Picture_Popup_Geometry(int windowTop, int windowBottom, int x, int y, int cellWidth,
                                     int cellHeight, int count, int current);
