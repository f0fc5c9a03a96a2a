#include "app/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>

#include "platform/controls/ImageControl.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

namespace folianto {

namespace {

constexpr int kUnbounded = 1 << 20;

bool mayBeCut(const QWidget& control) {
    return control.property("textMayBeCut").toBool();
}

QString textOf(const QWidget& control) {
    if (auto* label = qobject_cast<const Label*>(&control)) return label->shownText();
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* panel = qobject_cast<const Panel*>(&control)) return panel->caption();
    return {};
}

int labelFlags(const QLabel& label) {
    return int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// For the size alone, as the label measures itself: centring halves a width
// and could round the size up by a pixel.
int labelSizeFlags(const QLabel& label) {
    return labelFlags(label) & ~int(Qt::AlignHCenter | Qt::AlignVCenter);
}

// The rectangle a push button draws its text in.
QRect buttonContents(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

bool centred(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->alignment() & Qt::AlignHCenter;
    return qobject_cast<const Panel*>(&control) != nullptr;
}

// The control's new width: grown about its middle where its text is centred,
// and kept inside its parent where it fits there.
QRect widened(const QWidget& control, QRect place, int width) {
    const int grow = width - place.width();
    place.setWidth(width);
    if (centred(control)) place.moveLeft(place.left() - grow / 2);
    if (const QWidget* parent = control.parentWidget()) {
        if (place.right() >= parent->width()) place.moveLeft(parent->width() - place.width());
        if (place.left() < 0 && control.x() >= 0) place.moveLeft(0);
    }
    return place;
}

}  // namespace

bool showsText(const QWidget& control) {
    return !textOf(control).isEmpty();
}

QSize textNeeds(const QWidget& control) {
    const QString text = textOf(control);
    const QFontMetrics fm = control.fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        const QRect inside = label->contentsRect();
        const QSize frame = label->size() - inside.size();
        if (label->wordWrap()) {
            const QRect box = fm.boundingRect(QRect(0, 0, inside.width(), kUnbounded), labelSizeFlags(*label), text);
            return QSize(std::max(inside.width(), box.width()), box.height()) + frame;
        }
        return fm.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), labelSizeFlags(*label), text).size() + frame;
    }
    if (auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QRect contents = buttonContents(*button);
        return {button->width() - contents.width() + fm.horizontalAdvance(text), button->height()};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return {button->sizeHint().width(), button->height()};
    if (auto* panel = qobject_cast<const Panel*>(&control)) {
        if (fm.horizontalAdvance(text) <= panel->width()) return panel->size();
        const QRect wrapped = fm.boundingRect(QRect(0, 0, panel->width(), kUnbounded),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
        if (wrapped.width() <= panel->width() && wrapped.height() <= panel->height()) return panel->size();
        return {fm.horizontalAdvance(text) + 2 * fm.averageCharWidth(), panel->height()};
    }
    return control.size();
}

QRect textInk(const QWidget& control) {
    const QString text = textOf(control);
    const QFontMetrics fm = control.fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return fm.boundingRect(label->contentsRect(), labelFlags(*label), text);
    if (auto* panel = qobject_cast<const Panel*>(&control))
        return fm.boundingRect(panel->rect(), panel->captionFlags(), text);
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // Its text's line, in the middle of its height.
        const int line = std::min(button->height(), fm.height());
        return QRect(0, (button->height() - line) / 2, std::min(button->width(), textNeeds(*button).width()), line);
    }
    return control.rect();
}

void fitText(QWidget& control) {
    if (!showsText(control) || mayBeCut(control)) return;
    QSize needs = textNeeds(control);
    if (needs.width() > control.width()) {
        auto* label = qobject_cast<QLabel*>(&control);
        const QWidget* parent = control.parentWidget();
        const int room = parent ? parent->width() - std::max(0, control.x()) : kUnbounded;
        if (label && !label->wordWrap() && needs.width() > room && label->text().contains(QLatin1Char(' '))) {
            // Too long a line for its parent: it wraps within the parent's width.
            label->setWordWrap(true);
            control.setGeometry(QRect(control.pos(), QSize(room, control.height())));
        } else {
            control.setGeometry(widened(control, control.geometry(), needs.width()));
        }
        needs = textNeeds(control);
    }
    if (needs.height() > control.height()) control.resize(control.width(), needs.height());
}

void fitTexts(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>()) fitText(*control);
}

QStringList textProblems(const QWidget& root) {
    QStringList problems;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        if (!showsText(*control) || mayBeCut(*control) || !control->isVisible()) continue;
        const QWidget* parent = control->parentWidget();
        // Wholly out of its parent's view: never seen (the help's lines above its top).
        if (!parent || !parent->rect().intersects(control->geometry())) continue;
        const QString name = control->objectName();
        const QSize needs = textNeeds(*control);
        if (needs.width() > control->width() || needs.height() > control->height())
            problems << QStringLiteral("%1 is cut off: its text \"%2\" needs %3 x %4 pixels, it has %5 x %6")
                            .arg(name, textOf(*control))
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(control->width())
                            .arg(control->height());
        const QRect ink = textInk(*control).translated(control->pos());
        if (!parent->rect().contains(ink))
            problems << QStringLiteral("%1 reaches out of %2").arg(name, parent->objectName());
        for (const QObject* object : parent->children()) {
            auto* beside = qobject_cast<const QWidget*>(object);
            if (!beside || beside == control || !beside->isVisible()) continue;
            QRect other;
            if (showsText(*beside) && !mayBeCut(*beside)) {
                if (beside < control) continue;  // each pair of texts once
                other = textInk(*beside).translated(beside->pos());
            } else if (qobject_cast<const ImageControl*>(beside)) {
                other = beside->geometry();
            } else {
                continue;
            }
            if (ink.intersects(other)) problems << QStringLiteral("%1 overlaps %2").arg(name, beside->objectName());
        }
    }
    return problems;
}

}  // namespace folianto
