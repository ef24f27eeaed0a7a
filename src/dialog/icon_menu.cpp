#include "dialog/icon_menu.h"

#include "dialog/view_draw.h"

#include "dialog/toolkit_state.h"
#include "dialog/view_events.h"
#include "foundation/ovan.h"
#include "host/bitmaps.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"

namespace {

bool &backgroundFill = toolkit::state.iconMenuBackgroundFill;

bool Broken() { return getkeymask() == 1; }

// Escape typed over the bar ends it at once and stays pending for the
// sheet's loop (its break); other keys mean nothing here and are dropped.
bool Escape_Pending() {
    for (int key = hitkey(); key != -1; key = hitkey()) {
        if (key == KVO_KEY_ESCAPE) return true;
        getkey();
    }
    return false;
}
constexpr int kBarMessages = KVO_MSG_TIMEOUT | KVO_MSG_MOVE | KVO_MSG_LEFT_DOWN | KVO_MSG_KEY;

bool Inside(const IconMenu *m, int x, int y) { return x >= m->x0 && x <= m->x1 && y >= m->y0 && y <= m->y1; }

// Strictly inside a button's rectangle.
bool On_Item(const IconMenu *m, const IconMenuItem *it, int x, int y) {
    const int bx = m->x0 + it->dx, by = m->y0 + it->dy;
    return x > bx && x < bx + it->width - 1 && y > by && y < by + it->height - 1;
}

IconMenuItem *Item_At(IconMenu *m, int x, int y) {
    for (int k = 0; k < m->count; ++k)
        if (m->items[k].active > 0 && On_Item(m, &m->items[k], x, y)) return &m->items[k];
    return nullptr;
}

// The fly-out below a button: the saved screen and whether a click keeps it open.
struct FlyOut {
    IconMenu *menu = nullptr;
    int saved = 0;
    bool open = false;
    bool sticky = false;
    int x0() const { return menu->x0 - 7; }
    int x1() const { return menu->x1 + 7; }
    bool Holds(int x, int y) const { return open && Inside(menu, x, y); }

    void Open(bool keep) {
        sticky = keep;
        if (open) return;
        const int y0 = menu->y0 - 2, y1 = menu->y1 + 2;
        saved = Save_Screen_Rectangle(x0(), y0, x1(), y1);
        const int face = GetKVOColor(-1), dark = GetKVOColor(-15), light = GetKVOColor(-3),
                  shadow = GetKVOColor(-2), grey = Nearest_RGB_Color(158, 158, 158);
        for (int i = 1; i <= 4; ++i) {
            const int bottom = y0 + i * (y1 - y0) / 4;
            pxFgc(face);
            pxRect(x0(), y0, x1(), bottom);
            pxFgc(light);
            pxLine(x0(), y0, x1(), y0);
            pxLine(x0(), y0, x0(), bottom);
            pxFgc(dark);
            pxLine(x1(), y0, x1(), bottom);
            pxLine(x0(), bottom, x1(), bottom);
            pxFgc(shadow);
            pxLine(x1() - 1, y0 + 1, x1() - 1, bottom - 1);
            pxFgc(grey);
            pxLine(x0() + 1, y0 + 1, x1() - 1, y0 + 1);
            pxLine(x0() + 1, y0 + 2, x1() - 1, y0 + 2);
            pxFlsh();
            KVOSleep(50);
        }
        Draw_Icon_Menu(menu);
        Start_Timer(1);
        open = true;
    }
    void Close() {
        if (!open) return;
        if (saved) Restore_Screen_Rectangle(saved);
        saved = 0;
        open = sticky = false;
    }
};

// Follows the mouse over one button until it leaves (0) or a command is chosen.
int Follow_Button(IconMenu *m, IconMenuItem *it, int *record) {
    // Every picture of the button stands at its own place in the bar.
    const int bx = m->x0 + it->dx, by = m->y0 + it->dy;
    // The pictures are drawn transparently: the normal one drawn over the
    // hover or pressed one would leave their background, so the button's
    // screen as it was goes back instead.
    int under = Save_Screen_Rectangle(bx, by, bx + it->width - 1, by + it->height - 1);
    const auto restore = [&under] {
        if (under) Restore_Screen_Rectangle(under);
        under = 0;
    };
    Draw_Icon_Menu_Item(bx, by, it, m, kIconHover);
    FlyOut fly;
    fly.menu = it->subMenu;
    int tooltip = 0;
    bool tooltipShown = false, onButton = true;
    int lastX = M_XPOS, lastY = M_YPOS;
    int result = 0;
    for (;;) {
        if (onButton && M_LEFT) {
            if (!it->subMenu) {
                Remove_Tooltip_Box(tooltip);
                tooltip = 0;
                Draw_Icon_Menu_Item(bx, by, it, m, kIconPressed);
                Wait_Left_Release();
                restore();
                return it->command;
            }
            if (fly.open && fly.sticky)
                fly.Close();
            else
                fly.Open(true);
            Wait_Left_Release();
        }
        GetKVOMessage(kBarMessages, record);
        if (Broken() || Escape_Pending()) break;
        const int x = M_XPOS, y = M_YPOS;
        if (fly.Holds(x, y)) {
            Remove_Tooltip_Box(tooltip);
            tooltip = 0;
            result = Run_Icon_Menu(fly.menu);
            if (result || Broken()) break;
        }
        onButton = On_Item(m, it, x, y);
        if (onButton) {
            const bool resting = x == lastX && y == lastY;
            if (resting && !it->subMenu && !tooltipShown && it->tooltip) {
                tooltip = Show_Tooltip_Box(x, y, it->tooltip, 5);
                tooltipShown = true;
            }
            if (resting && it->subMenu && !fly.open) fly.Open(false);
        } else {
            Remove_Tooltip_Box(tooltip);
            tooltip = 0;
            if (!fly.open) break;
            const bool closes = fly.sticky ? !Inside(m, x, y) && !fly.Holds(x, y)
                                           : y < lastY || x < fly.x0() || x > fly.x1() || Is_Timer_Expired();
            if (closes && !fly.Holds(x, y)) break;
        }
        lastX = x;
        lastY = y;
    }
    Remove_Tooltip_Box(tooltip);
    fly.Close();
    restore();
    return result;
}

} // namespace

namespace {

// Without the bar's bitmap strip a button is still there to be found.
void Draw_Icon_Placeholder(int x0, int y0, int x1, int y1, const IconMenuItem *it, int state) {
    Draw_Picture_Placeholder(x0, y0, x1, y1, it->tooltip, it->active <= 0 || state == kIconInactive,
                             state == kIconHover || state == kIconPressed);
}

} // namespace

void Set_Icon_Menu_Background_Fill(int flag) { backgroundFill = flag != 0; }

void Draw_Icon_Menu_Item(int barX, int barY, const IconMenuItem *it, const IconMenu *m, int state) {
    if (!it || !m) return;
    int sx = it->normalX, sy = it->normalY;
    if (it->active <= 0 || state == kIconInactive) {
        sx = it->inactiveX;
        sy = it->inactiveY;
    } else if (state == kIconHover) {
        sx = it->hoverX;
        sy = it->hoverY;
    } else if (state == kIconPressed) {
        sx = it->pressedX;
        sy = it->pressedY;
    }
    const int x1 = barX + it->width - 1, y1 = barY + it->height - 1;
    if (backgroundFill) {
        pxFgc(GetKVOColor(-1));
        pxRect(barX, barY, x1, y1);
    }
    // A toggle shows its on state with the pressed picture: without the strip
    // its stand-in is drawn pressed too.
    const bool latched = it->active > 0 && sx == it->pressedX && sy == it->pressedY;
    if (pxDrawPartialTransparentDIB(m->bitmap, sx, sy, sx + it->width - 1, sy + it->height - 1, barX, barY,
                                    x1, y1, 201, -1, 192, 192, 192) != 0)
        Draw_Icon_Placeholder(barX, barY, x1, y1, it, latched ? kIconPressed : state);
}

void Draw_Icon_Menu(const IconMenu *m) {
    if (!m) return;
    for (int k = 0; k < m->count; ++k) {
        const IconMenuItem &it = m->items[k];
        Draw_Icon_Menu_Item(m->x0 + it.dx, m->y0 + it.dy, &it, m,
                            it.active > 0 ? kIconNormal : kIconInactive);
    }
}

int Run_Icon_Menu(IconMenu *m) {
    if (!m) return 0;
    const int timer = KVOSetTimer(1);
    int record[KVO_MESSAGE_WORDS];
    InitKVOMessage(record);
    record[KVO_MESSAGE_TIMEOUT_WORD] = 100;
    int result = 0;
    while (!Broken()) {
        if (!Inside(m, M_XPOS, M_YPOS)) {
            Wait_Left_Release();
            break;
        }
        // A press that brought the sheet loop here is this click: a quick
        // click's release may be queued right behind it.
        if (!(M_LEFT && Item_At(m, M_XPOS, M_YPOS))) GetKVOMessage(kBarMessages, record);
        if (Broken() || Escape_Pending()) break;
        IconMenuItem *it = Item_At(m, M_XPOS, M_YPOS);
        if (!it) {
            if (M_LEFT) Wait_Left_Release();
            continue;
        }
        result = Follow_Button(m, it, record);
        if (result) break;
    }
    KVOSetTimer(timer);
    return result;
}
