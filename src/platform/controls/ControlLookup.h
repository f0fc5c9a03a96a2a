#pragma once
#include <QString>

class QWidget;

namespace folianto {

// Finds, among all widgets below `owner` at any depth (the layout's controls
// and the picture holders made at run time), the one whose name equals
// `name` ignoring letter case; nullptr if there is none.
QWidget* findControl(const QWidget& owner, const QString& name);

// As findControl, but of a given type.
template <class T>
T* findControlAs(const QWidget& owner, const QString& name) {
    return qobject_cast<T*>(findControl(owner, name));
}

}  // namespace folianto
