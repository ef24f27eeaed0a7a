// The window's Qt side, for the window's own tests (includes Qt).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace kvo::host::window {

// The widget that is the host screen (null while the window is closed).
QWidget *Window_Widget();
// What the screen shows of the window (a grab, not a re-rendering).
QImage Grab_Window();
// The top-level window around the host screen and how far its scroll bars
// reach (0, 0 when the whole host screen is shown).
QWidget *Window_Frame();
QSize Window_Scroll_Range();
// The host screen (NPIXEL_X, NPIXEL_Y) on a platform with the given room on
// its desktop: the room less the frame, at least 800 x 600; offscreen, where
// there is no desktop, the 1280 x 1024 the dialogs are laid out for.
QSize Host_Screen_Size(const QString &platform, QSize room);

} // namespace kvo::host::window
