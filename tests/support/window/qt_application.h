// The one Qt application of a window test binary, started at its first use.
// CTest sets the offscreen platform; run by hand under xvfb-run the tests
// use the X server, and with no display at all they fall back to offscreen.
#pragma once

#include <QApplication>
#include <QGuiApplication>

#include <errno.h>

#include <cstring>

#include "host/window/window.h"

namespace kvo::test {

inline QApplication &Test_Application() {
    static int argc = 1;
    static char name[64] = {};
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        // The binary's own name, as its main would have passed it.
        std::strncpy(name, program_invocation_short_name, sizeof name - 1);
        if (qgetenv("QT_QPA_PLATFORM").isEmpty() && !kvo::host::window::Display_Answers())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace kvo::test
