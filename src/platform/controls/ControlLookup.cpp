#include "platform/controls/ControlLookup.h"

#include <QWidget>

namespace folianto {

QWidget* findControl(const QWidget& owner, const QString& name) {
    if (name.isEmpty()) return nullptr;
    const auto all = owner.findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

}  // namespace folianto
