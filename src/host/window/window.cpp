/*
 * Shows the host screen in a Qt window and turns Qt input into host events. Mouse, wheel, key and
 * close actions of the widgets end in Queue, which stores the event and quits the loop
 * Wait_For_Event is blocked in. Drawing goes the other way: a flush or a wait has the widget
 * repainted from the pixels of detail::Screen(). Widget, frame and host are shared by the code
 * here; Open_Window sets them up, and Close_Window takes them down while the QApplication still
 * lives.
 */
#include "host/window/window.h"
#include "host/env.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/cp850.h"
#include "host/events.h"
#include "host/interactive.h"
#include "host/pixels.h"
#include "host/raster.h"
#include "host/sheets.h"
#include "host/state.h"
#include "host/window/window_qt.h"

namespace kvo::host::window {

namespace {

using detail::EventKind;
using detail::SheetEvent;

QString Text(const std::string &cp850) { return QString::fromStdString(kvo::cp850::To_Utf8(cp850)); }

// What key holds depends on the kind: the button for mouse presses and releases, the steps for the
// wheel, the milliseconds for the timer and the host key code for keys.
SheetEvent Event(EventKind kind, int x = 0, int y = 0, int key = 0) {
    SheetEvent e;
    e.kind = kind;
    e.dx = x;
    e.dy = y;
    e.key = key;
    return e;
}

// Host key codes of the keys that have no text.
int Host_Key(const QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        return KVO_KEY_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KVO_KEY_RETURN;
    // Both give the same code; Shift+Tab differs only by the Shift bits that keyPressEvent puts in
    // the mask.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KVO_KEY_TAB;
    case Qt::Key_Backspace:
        return KVO_KEY_BACKSPACE;
    case Qt::Key_Delete:
        return e->modifiers() & Qt::ShiftModifier ? KVO_KEY_CTRL_X : KVO_KEY_DELETE;
    case Qt::Key_Left:
        return KVO_KEY_LEFT;
    case Qt::Key_Right:
        return KVO_KEY_RIGHT;
    case Qt::Key_Up:
        return KVO_KEY_UP;
    case Qt::Key_Down:
        return KVO_KEY_DOWN;
    case Qt::Key_Home: // with Ctrl: the text's start
        return e->modifiers() & Qt::ControlModifier ? KVO_KEY_CTRL_HOME : KVO_KEY_HOME;
    case Qt::Key_End:
        return e->modifiers() & Qt::ControlModifier ? KVO_KEY_CTRL_END : KVO_KEY_END;
    case Qt::Key_PageUp:
        return KVO_KEY_PAGE_UP;
    case Qt::Key_PageDown:
        return KVO_KEY_PAGE_DOWN;
    default:
        break;
    }
    // Relies on the host codes for F1 to F10 being consecutive, as Qt's are: F3 gives KVO_KEY_F1 +
    // 2.
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F10) return KVO_KEY_F1 + (e->key() - Qt::Key_F1);
    // The editors' clipboard keys: Ctrl with a letter is its control code
    // (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24), Shift+Insert pastes,
    // Ctrl+Insert copies, Shift+Delete cuts.
    const auto mods = e->modifiers();
    if (e->key() == Qt::Key_Insert)
        return mods & Qt::ShiftModifier     ? KVO_KEY_CTRL_V
               : mods & Qt::ControlModifier ? KVO_KEY_CTRL_C
                                            : KVO_KEY_INSERT;
    if ((mods & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 1 + (e->key() - Qt::Key_A);
    // Printable text counts when it is a single CP850 byte, so ä returns 132. The cast keeps bytes
    // above 127 positive; a negative value would be taken for "no host key".
    const std::string text = kvo::cp850::From_Utf8(e->text().toStdString());
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 32 && text[0] != 127)
        return static_cast<unsigned char>(text[0]);
    return -1;
}

class ScreenWidget;
// A QPointer turns null by itself when the widget is destroyed, so the null tests below also cover
// a window that went away on its own.
QPointer<ScreenWidget> widget;
QEventLoop *waiting = nullptr; // the innermost blocking call's loop

// Quitting ends only the innermost wait. With no wait in progress the event just stays queued, and
// the next Wait_For_Event finds it with Peek_Event before blocking.
void Queue(const SheetEvent &e) {
    detail::Queue_Live_Event(e);
    if (waiting) waiting->quit();
}

// The host screen: the framebuffer drawn 1:1 in host pixels (Qt scales by the
// whole device pixel ratio), mouse and keys queued as host events.
class ScreenWidget final : public QWidget {
  public:
    ScreenWidget() {
        // The size is read once here, so NPIXEL_X and NPIXEL_Y have to be final before
        // Open_Window.
        setFixedSize(NPIXEL_X, NPIXEL_Y);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        const auto &screen = detail::Screen();
        // The image wraps the screen's pixels without copying them, at 4 bytes a pixel, so the
        // buffer must stay in place until drawImage is done.
        const QImage image(reinterpret_cast<const uchar *>(screen.Pixels()), screen.Width(), screen.Height(),
                           screen.Width() * 4, QImage::Format_RGB32);
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent *e) override { Mouse(EventKind::MouseDown, e); }
    void mouseReleaseEvent(QMouseEvent *e) override { Mouse(EventKind::MouseUp, e); }
    void mouseMoveEvent(QMouseEvent *e) override {
        const QPoint p = e->position().toPoint();
        Queue(Event(EventKind::MouseMove, p.x(), p.y()));
    }
    // A notch of a common wheel is 120; fine wheels and touchpads send parts
    // of one, which add up here to whole notches (a turn back starts afresh).
    // angleDelta is given on every platform, pixelDelta not everywhere.
    void wheelEvent(QWheelEvent *e) override {
        const int delta = e->angleDelta().y();
        if (delta == 0) return;
        // Three deltas of 50 add up to 150: one step is queued and 30 is kept. A following -40
        // drops the 30 and starts at -40. The division truncates toward zero, so both directions
        // behave alike.
        if ((delta > 0) != (wheelRest_ > 0)) wheelRest_ = 0;
        wheelRest_ += delta;
        const int steps = wheelRest_ / 120;
        wheelRest_ -= steps * 120;
        if (steps != 0) Queue(Event(EventKind::Wheel, 0, 0, steps));
    }
    void keyPressEvent(QKeyEvent *e) override {
        const int key = Host_Key(e);
        // A key without a host code goes to Qt's default handling, which passes it on to the
        // parent.
        if (key < 0) return QWidget::keyPressEvent(e);
        SheetEvent event = Event(EventKind::Key, 0, 0, key);
        const auto mods = e->modifiers();
        // The bits combine: Shift with Ctrl gives 3 | 4 = 7.
        event.mask = (mods & Qt::ShiftModifier ? 3 : 0) | (mods & Qt::ControlModifier ? 4 : 0) |
                     (mods & Qt::AltModifier ? 8 : 0);
        Queue(event);
    }
    // Tab belongs to the host's sheets, not to Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }
    // Delivers Tab and Backtab straight to keyPressEvent, before QWidget::event would try to move
    // the focus with them.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(e);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
        }
        return QWidget::event(e);
    }
    // The window's close button asks the program (a close request).
    void closeEvent(QCloseEvent *e) override {
        // Ignoring the event keeps the widget open; the program gets the request, and Close_Window
        // does the actual closing.
        e->ignore();
        Queue(Event(EventKind::Close));
    }

  private:
    int wheelRest_ = 0; // angle units short of a whole notch
    void Mouse(EventKind kind, QMouseEvent *e) {
        // Left is 1 and right is 2; other buttons are dropped. Qt's default double-click handler
        // calls mousePressEvent, so the second press of a double click arrives as a MouseDown too.
        const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 0;
        if (button == 0) return;
        const QPoint p = e->position().toPoint();
        Queue(Event(kind, p.x(), p.y(), button));
    }
};

// The top-level window: the host screen at 1:1 inside scroll bars, so that a
// window smaller than the host screen still reaches every pixel of it.
class FrameWidget final : public QScrollArea {
  public:
    FrameWidget() {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

  protected:
    void closeEvent(QCloseEvent *e) override {
        e->ignore();
        Queue(Event(EventKind::Close));
    }
};
QPointer<FrameWidget> frame;

// The first match in PATH order wins, and an empty string means not found. Empty PATH entries are
// skipped rather than read as the current folder.
std::string Find_Program(const char *name) {
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

// Starts the opener detached (double fork, so no child is left to reap);
// the argument vector goes to exec as it is, no shell sees the path.
bool Start_Opener(const std::string &opener, const std::string &path) {
    // The first child only forks and exits, so waitpid returns quickly and the grandchild is
    // adopted by another process. True means this first child ended normally; it doesn't tell how
    // the opener itself fared.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            setsid();
            char *const argv[] = {const_cast<char *>(opener.c_str()), const_cast<char *>(path.c_str()),
                                  nullptr};
            execv(opener.c_str(), argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class WindowHost final : public detail::Interactive {
  public:
    // A timeout of 0 polls, a positive one waits at most that many milliseconds and a negative one
    // sets no limit. Returns whether an event is queued, so false means that none came in time.
    bool Wait_For_Event(int timeoutMs) override {
        if (widget) widget->update();
        if (detail::Peek_Event()) return true;
        if (timeoutMs == 0) {
            QCoreApplication::processEvents();
            return detail::Peek_Event() != nullptr;
        }
        QEventLoop loop;
        // Keeps the loop of an enclosing wait, which is put back below; otherwise waiting would
        // point to a loop that no longer exists.
        QEventLoop *outer = waiting;
        waiting = &loop;
        QTimer timer;
        if (timeoutMs > 0) {
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(timeoutMs);
        }
        // Without the window no event can come: the wait ends as a close request.
        if (!widget)
            Queue(Event(EventKind::Close));
        else
            loop.exec();
        waiting = outer;
        return detail::Peek_Event() != nullptr;
    }

    // Returns 1 for Yes and 0 for No; a plain message gives 0. Leaving a question with Escape
    // counts as No, whatever the default button is.
    int Show_Message(const RecordedMessage &m, int defaultAnswer) override {
        QStringList lines;
        for (const auto &line : m.lines)
            lines << Text(line);
        QMessageBox box(m.question ? QMessageBox::Question : QMessageBox::Information, Text(m.title),
                        lines.join('\n'), QMessageBox::NoButton, widget);
        if (!m.question) {
            box.addButton(QMessageBox::Ok);
            box.exec();
            return 0;
        }
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? 1 : 0;
    }

    // Only kind 1 asks for a name to save under, which need not exist yet; other kinds pick an
    // existing file. Cancelling gives nullopt rather than an empty string.
    std::optional<std::string> Choose_File(int kind, const std::string &title, const std::string &folder,
                                           const std::string &filter) override {
        QFileDialog dialog(widget, Text(title), Text(folder));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(kind == 1 ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(kind == 1 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!filter.empty()) dialog.setNameFilter(Text(filter));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return kvo::cp850::From_Utf8(dialog.selectedFiles().front().toStdString());
    }

    // Returns the index at each menu level: the first entry in the third entry's submenu gives {2,
    // 0}. An empty vector means nothing was chosen.
    std::vector<int> Choose_Menu(const MenueEntry *entries, int count) override {
        QMenu menu(widget);
        Fill_Menu(menu, entries, count, {});
        const QAction *chosen = menu.exec(widget ? widget->mapToGlobal(QPoint(M_XPOS, M_YPOS)) : QPoint());
        std::vector<int> path;
        if (!chosen) return path;
        for (const QVariant &v : chosen->data().toList())
            path.push_back(v.toInt());
        return path;
    }

    void Set_Title(const std::string &title) override {
        if (frame) frame->setWindowTitle(Text(title));
    }

    void Open_Document(const std::string &path) override {
        const std::string opener = Find_Program("xdg-open");
        if (!opener.empty() && Start_Opener(opener, path)) return;
        QMessageBox::information(widget, QStringLiteral("Druckliste"), Text(path));
    }

    // Switching on while the timer is running changes nothing, so the beat isn't restarted. Each
    // tick queues a Timer event with 100 in its key field.
    void Set_Timer(bool on) override {
        if (!on) {
            timer_.reset();
            return;
        }
        if (timer_) return;
        constexpr int kTickMs = 100;
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout,
                         [] { Queue(Event(EventKind::Timer, 0, 0, kTickMs)); });
        timer_->start(kTickMs);
    }

    std::optional<std::string> Clipboard_Text() override {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard) return std::nullopt;
        return kvo::cp850::From_Utf8(clipboard->text().toStdString());
    }
    void Set_Clipboard_Text(const std::string &text) override {
        if (QClipboard *clipboard = QGuiApplication::clipboard()) clipboard->setText(Text(text));
    }

    void Set_Size_Limits(int minWidth, int minHeight, int maxWidth, int maxHeight) override {
        if (!widget) return;
        // Negative minimums count as 0, and a maximum of 0 or less means no upper limit.
        widget->setMinimumSize(std::max(0, minWidth), std::max(0, minHeight));
        widget->setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX,
                               maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
    }

  private:
    // Calls itself for submenus. Each action carries its full index path as data, which
    // Choose_Menu reads back; an entry with a submenu only opens it and carries none.
    static void Fill_Menu(QMenu &menu, const MenueEntry *entries, int count, const QVariantList &path) {
        for (int i = 0; i < count; ++i) {
            const MenueEntry &entry = entries[i];
            QVariantList here = path;
            here << i;
            const QString text = Text(entry.text ? entry.text : "");
            if (entry.subMenu && entry.subCount > 0) {
                QMenu *sub = menu.addMenu(text);
                sub->setEnabled(entry.active != 0);
                Fill_Menu(*sub, entry.subMenu, entry.subCount, here);
                continue;
            }
            QAction *action = menu.addAction(text);
            action->setEnabled(entry.active != 0);
            action->setData(here);
        }
    }
    std::unique_ptr<QTimer> timer_;
};

// Owned here; the interactive layer is given only the bare pointer, so Close_Window withdraws that
// before the reset.
std::unique_ptr<WindowHost> host;

bool Connects(int family, const sockaddr *address, socklen_t length) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = connect(fd, address, length) == 0;
    close(fd);
    return ok;
}

// An abstract name has a leading zero byte and no terminator, a path has a terminator and no
// leading byte. For the 17 characters of /tmp/.X11-unix/X0 both count 18 bytes from the start of
// sun_path. A name too long for sun_path is refused, not cut.
bool Unix_Socket_Answers(const std::string &path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return Connects(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length);
}

// Display :0.1 has no host and number 0, as atoi stops at the dot, and is tried as a local socket;
// box:1 is tried over the network on port 6001.
bool X_Display_Answers(const std::string &display) {
    // [host]:number[.screen]
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string hostName = display.substr(0, colon);
    const int number = std::atoi(display.c_str() + colon + 1);
    if (hostName.empty() || hostName == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        return Unix_Socket_Answers(path, false) || Unix_Socket_Answers(path, true);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(hostName.c_str(), std::to_string(6000 + number).c_str(), &hints, &found) != 0)
        return false;
    bool ok = false;
    for (addrinfo *a = found; a && !ok; a = a->ai_next)
        ok = Connects(a->ai_family, a->ai_addr, a->ai_addrlen);
    freeaddrinfo(found);
    return ok;
}

} // namespace

bool Display_Answers() {
    if (Display_Platform_Needs_None()) return true;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) {
        std::string path = wayland;
        // A relative name belongs to the runtime folder: wayland-0 with /run/user/1000 becomes
        // /run/user/1000/wayland-0.
        if (path[0] != '/') {
            const char *runtime = std::getenv("XDG_RUNTIME_DIR");
            path = std::string(runtime ? runtime : "") + "/" + path;
        }
        if (Unix_Socket_Answers(path, false)) return true;
    }
    const char *x = std::getenv("DISPLAY");
    if (x && *x && X_Display_Answers(x)) {
        // Only X answers: Qt must not try Wayland first.
        if (!platform) qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    return false;
}

void Open_Window() {
    if (widget) return;
    frame = new FrameWidget();
    widget = new ScreenWidget();
    // The scroll area now owns the widget, which is why Close_Window takes it out before deleting
    // it.
    frame->setWidget(widget);
    // Just the host screen when the desktop has room; smaller, the scroll bars show.
    frame->resize(NPIXEL_X, NPIXEL_Y);
    frame->setWindowTitle(Text(kvo::host::Host_Log().frameTitle));
    // If the widget is destroyed other than by Close_Window, a waiting program still gets a close
    // request.
    QObject::connect(widget, &QObject::destroyed, [] { Queue(Event(EventKind::Close)); });
    // repaint draws at once, so a flush shows even while the program stays away from the event
    // loop; update would wait for that loop.
    detail::Screen().onFlush = [] {
        if (widget) widget->repaint();
    };
    host = std::make_unique<WindowHost>();
    detail::Set_Interactive_Host(host.get());
    frame->show();
    frame->activateWindow();
    widget->setFocus();
}

void Close_Window() {
    detail::Set_Interactive_Host(nullptr);
    detail::Screen().onFlush = nullptr;
    host.reset();
    if (widget) {
        ScreenWidget *w = widget;
        // Without this, the deletion below would queue a Close event for a window the program is
        // closing itself.
        QObject::disconnect(w, &QObject::destroyed, nullptr, nullptr);
        widget = nullptr;
        if (frame) frame->takeWidget();
        delete w;
    }
    delete frame.data();
}

bool Window_Open() { return widget != nullptr; }

QWidget *Window_Widget() { return widget; }

// Gives a null image when there is no window or no screen for it. The repaint and the round of
// events come first so that the desktop can show the current pixels before it is read.
QImage Grab_Window() {
    if (!widget || !frame || !frame->windowHandle()) return {};
    widget->repaint();
    QCoreApplication::processEvents();
    QScreen *screen = frame->windowHandle()->screen();
    if (!screen) return {};
    // The part of the host screen the window shows.
    const QRect shown = frame->viewport()->geometry();
    return screen->grabWindow(frame->winId(), shown.x(), shown.y(), shown.width(), shown.height()).toImage();
}

QWidget *Window_Frame() { return frame; }

// Both values are 0 when the whole host screen fits; without a window the result is Qt's invalid
// size, -1 x -1.
QSize Window_Scroll_Range() {
    if (!frame) return {};
    return {frame->horizontalScrollBar()->maximum(), frame->verticalScrollBar()->maximum()};
}

// A desktop with 1920 x 1040 free gives 1904 x 992. One with 640 x 480 gives 800 x 600, the lower
// limit.
QSize Host_Screen_Size(const QString &platform, QSize room) {
    // Offscreen (tests, pictures) has no desktop, only the platform's 800 x 600.
    if (platform == QLatin1String("offscreen")) return {1280, 1024};
    // The frame's title and edges taken off.
    return {std::max(800, room.width() - 16), std::max(600, room.height() - 48)};
}

bool Grab_Window_Png(const std::string &path) {
    const QImage image = Grab_Window();
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

} // namespace kvo::host::window

int Host_Start_Interactive(int argc, char **argv, int (*program)(int, char **)) {
    // Asked before the QApplication is made, because Qt ends the process when it can't reach a
    // display.
    if (!kvo::host::window::Display_Answers()) {
        std::fprintf(stderr, "%s: no display answers (DISPLAY, WAYLAND_DISPLAY); nothing to show.\n",
                     argc > 0 && argv && argv[0] ? argv[0] : "host");
        return 0;
    }
    // Whole scale factors only: a host pixel stays a square of screen pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // The host screen is as large as the desktop leaves room for, so the
    // program lays out for what a person sees.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size =
            kvo::host::window::Host_Screen_Size(QGuiApplication::platformName(), screen->availableSize());
        NPIXEL_X = size.width();
        NPIXEL_Y = size.height();
        kvo::host::detail::Reset_Pixels();
    }
    kvo::host::window::Open_Window();
    const int result = program ? program(argc, argv) : 0;
    // The widgets must be gone before application is destroyed at the end of this function.
    kvo::host::window::Close_Window();
    return result;
}
