#include "platform/ControlLooks.h"

#include <QColor>
#include <QVariant>
#include <QWidget>

namespace folianto {

namespace {

void applyLooks(QWidget* w) {
    const QVariant pixels = w->property("fontPixels");
    if (pixels.isValid()) {
        QFont f = w->font();
        f.setPixelSize(pixels.toInt());
        w->setFont(f);
    }
    const QVariant background = w->property("color");
    if (background.isValid()) {
        // Qt hands a palette down to the children; a control's own ground
        // must not spread to the controls inside it, so they keep what they had.
        const QPalette before = w->palette();
        for (QObject* child : w->children()) {
            auto* inner = qobject_cast<QWidget*>(child);
            if (!inner) continue;
            QPalette own = inner->palette();
            for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
                own.setColor(role, before.color(role));
            inner->setPalette(own);
        }
        QPalette pal = w->palette();
        const QColor c = background.value<QColor>();
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Base, c);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    const QVariant text = w->property("textColor");
    if (text.isValid()) {
        QPalette pal = w->palette();
        const QColor c = text.value<QColor>();
        pal.setColor(QPalette::WindowText, c);
        pal.setColor(QPalette::ButtonText, c);
        pal.setColor(QPalette::Text, c);
        w->setPalette(pal);
    }
}

}  // namespace

void applyLayoutLooks(QWidget* root) {
    applyLooks(root);
    for (QWidget* w : root->findChildren<QWidget*>()) applyLooks(w);
}

int tagOf(const QObject* control) {
    return control->property("tag").toInt();
}

void setTag(QObject* control, int tag) {
    control->setProperty("tag", tag);
}

}  // namespace folianto
