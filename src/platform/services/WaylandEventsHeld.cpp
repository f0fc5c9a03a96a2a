#include "platform/services/WaylandEventsHeld.h"

#include <QGuiApplication>
#include <QThread>
#include <qpa/qplatformnativeinterface.h>

#include "platform/services/LoadedSymbol.h"

namespace folianto {

namespace {

// libwayland's client functions this needs, from the library Qt's Wayland
// platform has loaded already (the game does not link it).
struct WaylandClient {
    wl_event_queue* (*createQueue)(wl_display*);
    void (*destroyQueue)(wl_event_queue*);
    int (*prepareRead)(wl_display*, wl_event_queue*);
    void (*cancelRead)(wl_display*);
};

const WaylandClient* waylandClient() {
    static const WaylandClient* const bound = []() -> const WaylandClient* {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        static WaylandClient client;
        const bool complete = library && bindSymbol(library, client.createQueue, "wl_display_create_queue") &&
                              bindSymbol(library, client.destroyQueue, "wl_event_queue_destroy") &&
                              bindSymbol(library, client.prepareRead, "wl_display_prepare_read_queue") &&
                              bindSymbol(library, client.cancelRead, "wl_display_cancel_read");
        return complete ? &client : nullptr;
    }();
    return bound;
}

}  // namespace

WaylandEventsHeld::WaylandEventsHeld() {
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
    const WaylandClient* client = waylandClient();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!client || !native) return;
    display_ = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (!display_) return;
    queue_ = client->createQueue(display_);
    // A read prepared and not made: every other reader of the connection now
    // waits for it. Our queue is empty, so it can always be prepared.
    if (queue_ && client->prepareRead(display_, queue_) != 0) {
        client->destroyQueue(queue_);
        queue_ = nullptr;
        return;
    }
    // An event thread that had read before may still be handing events on;
    // that takes microseconds.
    QThread::msleep(5);
}

WaylandEventsHeld::~WaylandEventsHeld() {
    if (!queue_) return;
    const WaylandClient* client = waylandClient();
    client->cancelRead(display_);
    client->destroyQueue(queue_);
}

}  // namespace folianto
