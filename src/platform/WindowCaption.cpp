#include "platform/WindowCaption.h"

#include <QVariant>
#include <QWidget>

namespace folianto {

namespace {
constexpr char kCaption[] = "caption";
}

QString windowCaption(const QWidget& window) {
    return window.property(kCaption).toString();
}

void setWindowCaption(QWidget& window, const QString& caption) {
    window.setProperty(kCaption, caption);
}

}  // namespace folianto
