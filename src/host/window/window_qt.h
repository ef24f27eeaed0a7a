// The window's Qt side, for the window's own tests (includes Qt).
#pragma once

#include <QImage>
#include <QWidget>

namespace kvo::host::window {

// The widget that is the host screen (null while the window is closed).
QWidget *Window_Widget();
// What the screen shows of the window (a grab, not a re-rendering).
QImage Grab_Window();

} // namespace kvo::host::window
