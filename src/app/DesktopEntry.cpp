#include "app/DesktopEntry.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/X11Atoms.h"

namespace folianto {

namespace {

// Asks the taskbar and pager to leave out a window that is not mapped yet;
// Qt keeps states it did not set itself when it maps the window.
void skipTaskbarAndPager(QWidget& window) {
    xcb_connection_t* connection = applicationX11Connection();
    if (!connection) return;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t state = x11Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t* old =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (old && old->format == 32) {
        const auto* present = static_cast<const xcb_atom_t*>(xcb_get_property_value(old));
        states.assign(present, present + xcb_get_property_value_length(old) / 4);
    }
    std::free(old);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = x11Atom(connection, name);
        if (std::find(states.begin(), states.end(), a) == states.end()) states.push_back(a);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
    xcb_flush(connection);
}

// The X11 transient hint, which Qt gives only to dialogs and tool windows
// (a window manager treats those differently) and clears for others each
// time it shows them. So it is set again just after every show.
class TransientHint : public QObject {
public:
    TransientHint(QWidget& window, QWidget& owner) : QObject(&window), window_(window), owner_(owner) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) QMetaObject::invokeMethod(this, [this] { set(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void set() {
        xcb_connection_t* connection = applicationX11Connection();
        if (!connection || !window_.isVisible()) return;
        const auto ownerId = xcb_window_t(owner_.winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window_.winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
        xcb_flush(connection);
    }
    QWidget& window_;
    QWidget& owner_;
};

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/folianto-%1.png").arg(size), QSize(size, size));
    return icon;
}

void presentAsOneProgram(QWidget& backdrop, QWidget& gameWindow) {
    backdrop.winId();
    gameWindow.winId();
    gameWindow.windowHandle()->setTransientParent(backdrop.windowHandle());
    skipTaskbarAndPager(gameWindow);
    new TransientHint(gameWindow, backdrop);
}

}  // namespace folianto
