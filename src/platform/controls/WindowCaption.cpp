#include "platform/controls/WindowCaption.h"

#include <QVariant>
#include <QWidget>

#include "platform/controls/X11Text.h"

namespace folianto {

namespace {
constexpr char kCaption[] = "caption";
}  // namespace

QString windowCaption(const QWidget& window) {
    return window.property(kCaption).toString();
}

void setWindowCaption(QWidget& window, const QString& caption) {
    window.setProperty(kCaption, caption);
    publishX11Text(window, "_FOLIANTO_CAPTION", caption);
}

}  // namespace folianto
