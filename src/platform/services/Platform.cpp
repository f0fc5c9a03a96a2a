#include "platform/services/Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>

namespace folianto {

void Platform::processMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    clock.fireDue();
}

int Platform::doubleClickIntervalMs() const {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

}  // namespace folianto
