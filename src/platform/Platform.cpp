#include "platform/Platform.h"

#include <QCoreApplication>

namespace folianto {

void Platform::processMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    clock.fireDue();
}

}  // namespace folianto
