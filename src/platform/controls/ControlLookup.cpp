#include "platform/controls/ControlLookup.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace folianto {

namespace {

// The control found last for each owner and name, kept while it stands
// where it was found under that name: a setup looks up some sixty controls,
// and each look through every control of the window costs more than all
// the rest of its work on them. Controls are shown and hidden, never
// destroyed, so the first look is almost always the only one.
QHash<QString, QPointer<QWidget>>& foundFor(const QWidget& owner) {
    static QHash<const QWidget*, QHash<QString, QPointer<QWidget>>> found;
    return found[&owner];
}

QWidget* searchAll(const QWidget& owner, const QString& name) {
    const auto all = owner.findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

}  // namespace

QWidget* findControl(const QWidget& owner, const QString& name) {
    if (name.isEmpty()) return nullptr;
    const QString key = name.toLower();
    QPointer<QWidget>& kept = foundFor(owner)[key];
    if (kept && kept->objectName().compare(name, Qt::CaseInsensitive) == 0 && owner.isAncestorOf(kept)) return kept;
    kept = searchAll(owner, name);
    return kept;
}

}  // namespace folianto
