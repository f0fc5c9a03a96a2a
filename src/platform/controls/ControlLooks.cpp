#include "platform/controls/ControlLooks.h"

#include <QApplication>
#include <QColor>
#include <QDynamicPropertyChangeEvent>
#include <QVariant>
#include <QWidget>

namespace folianto {

namespace {

constexpr QPalette::ColorRole kGroundRoles[] = {QPalette::Window, QPalette::Button, QPalette::Base};
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};

// Gives `w` one colour in each of `roles`, each taken from `colourOf(role)`.
template <class ColourOf>
void setRoles(QWidget* w, const QPalette::ColorRole (&roles)[3], ColourOf colourOf) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : roles) pal.setColor(role, colourOf(role));
    w->setPalette(pal);
}

void applyFontPixels(QWidget* w) {
    const QVariant pixels = w->property("fontPixels");
    if (!pixels.isValid()) return;
    QFont f = w->font();
    f.setPixelSize(pixels.toInt());
    w->setFont(f);
}

void applyLooks(QWidget* w) {
    applyFontPixels(w);
    const QVariant background = w->property("color");
    if (background.isValid()) {
        // Qt hands a palette down to the children; a control's own ground
        // must not spread to the controls inside it, so they keep what they had.
        const QPalette before = w->palette();
        for (QObject* child : w->children())
            if (auto* inner = qobject_cast<QWidget*>(child))
                setRoles(inner, kGroundRoles, [&](QPalette::ColorRole role) { return before.color(role); });
        const QColor ground = background.value<QColor>();
        setRoles(w, kGroundRoles, [&](QPalette::ColorRole) { return ground; });
        w->setAutoFillBackground(true);
    }
    const QVariant text = w->property("textColor");
    if (text.isValid()) {
        const QColor ink = text.value<QColor>();
        setRoles(w, kTextRoles, [&](QPalette::ColorRole) { return ink; });
    }
}

}  // namespace

void applyLayoutLooks(QWidget* root) {
    applyLooks(root);
    for (QWidget* w : root->findChildren<QWidget*>()) applyLooks(w);
}

EarlyFontSizes::EarlyFontSizes() {
    qApp->installEventFilter(this);
}

EarlyFontSizes::~EarlyFontSizes() {
    qApp->removeEventFilter(this);
}

bool EarlyFontSizes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixels" && watched->isWidgetType())
        applyFontPixels(static_cast<QWidget*>(watched));
    return false;
}

int tagOf(const QObject* control) {
    return control->property("tag").toInt();
}

void setTag(QObject* control, int tag) {
    control->setProperty("tag", tag);
}

}  // namespace folianto
