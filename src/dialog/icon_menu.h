// Icon tool bars: a bar of bitmap buttons drawn from one bitmap file, with
// hover, pressed and inactive pictures, multi-line tooltips and optional
// fly-out sub-menus below a button. The menus belong to the caller.
#pragma once

struct IconMenu;

struct IconMenuItem {
    int width, height;
    int normalX, normalY;
    int hoverX, hoverY;
    int inactiveX, inactiveY;
    int pressedX, pressedY;
    int dx, dy; // offset of the button in the bar
    int active; // active when greater than 0
    int command;
    const char *tooltip; // lines separated by line feeds, or null
    IconMenu *subMenu;   // with its own screen rectangle, or null
};

struct IconMenu {
    int count;
    int x0, y0, x1, y1; // screen rectangle of the bar
    const char *bitmap;
    IconMenuItem *items;
};

enum IconMenuState { kIconNormal = 1, kIconHover = 2, kIconInactive = 3, kIconPressed = 4 };

void Draw_Icon_Menu(const IconMenu *menu);
// The button at its offset from the bar's corner (barX, barY).
void Draw_Icon_Menu_Item(int barX, int barY, const IconMenuItem *item, const IconMenu *menu, int state);
// The command of the clicked active button (also one of a sub-menu), or 0
// when the mouse left the bar without a click.
int Run_Icon_Menu(IconMenu *menu);
void Set_Icon_Menu_Background_Fill(int flag);
