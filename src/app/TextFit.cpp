#include "app/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <optional>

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

// The flags a label draws its text with: its alignment as its text reads
// (a right-to-left text is aligned to the right where the label says
// "left"), as Qt's label does.
int drawnLabelFlags(const QLabel& label, const QString& drawn) {
    const Qt::LayoutDirection reads = drawn.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const auto* own = qobject_cast<const Label*>(&label);
    // A label of ours that breaks its lines at runs of spaces draws them itself.
    const bool itself = own && own->shownText() != own->text();
    const Qt::Alignment alignment = itself ? label.alignment() : QStyle::visualAlignment(reads, label.alignment());
    return int(alignment) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// Where the letters of a label's or a panel's text lie as it draws them, in
// its own pixels; they may reach out of it where its lines are taller than
// it (another script's font). Drawn once onto a clear picture with room
// around it.
std::optional<QRect> drawnInk(const QWidget& control) {
    QRect box;
    int flags = 0;
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // A check box's or a radio button's words, beside its box or circle.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button);
        const bool check = qobject_cast<const QCheckBox*>(button);
        if (!radio && !check) return std::nullopt;
        box = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                              &option, button);
        text = button->text();
        flags = int(QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                Qt::TextShowMnemonic;
    } else if (auto* label = qobject_cast<const QLabel*>(&control)) {
        text = textOf(control);
        box = label->contentsRect();
        flags = drawnLabelFlags(*label, text);
    } else if (auto* panel = qobject_cast<const Panel*>(&control)) {
        text = panel->caption();
        box = panel->rect();
        flags = panel->captionFlags();
    } else {
        return std::nullopt;
    }
    const int room = 2 * control.fontMetrics().height() + 8;
    QImage canvas(control.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setLayoutDirection(control.layoutDirection());
        p.setFont(control.font());
        p.setPen(Qt::black);
        // Not cut to the box: where the letters go, inside it or not.
        p.drawText(box.translated(room, room), flags | Qt::TextDontClip, text);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return QRect();
    return QRect(QPoint(left - room, top - room), QPoint(right - room, bottom - room));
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

// Whether the text reads right to left: it then stands at its control's
// right, and grows to the left.
bool readsRightToLeft(const QWidget& control) {
    if (qobject_cast<const QAbstractButton*>(&control)) return control.layoutDirection() == Qt::RightToLeft;
    return textOf(control).isRightToLeft();
}

// The control's new width: grown about its middle where its text is centred,
// to the left where it reads right to left, and kept inside its parent where
// it fits there.
// Whether `place` would reach over a picture beside the control that its
// place now leaves clear.
bool reachesOverAPicture(const QWidget& control, const QRect& place) {
    const QWidget* parent = control.parentWidget();
    if (!parent) return false;
    for (const QObject* object : parent->children()) {
        auto* picture = qobject_cast<const ImageControl*>(object);
        if (picture && place.intersects(picture->geometry()) && !control.geometry().intersects(picture->geometry()))
            return true;
    }
    return false;
}

QRect widened(const QWidget& control, QRect place, int width) {
    const int grow = width - place.width();
    place.setWidth(width);
    if (centred(control)) {
        place.moveLeft(place.left() - grow / 2);
    } else if (readsRightToLeft(control)) {
        // Toward its reading's end, unless a picture stands there.
        const QRect leftward = place.translated(-grow, 0);
        if (!reachesOverAPicture(control, leftward)) place = leftward;
    }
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

std::optional<QRect> lettersOf(const QWidget& control) {
    if (!showsText(control)) return std::nullopt;
    return drawnInk(control);
}

// Whether the letters of a text whose lines are taller than its control
// (another script's font) still lie whole inside it: then nothing of it is
// cut, though its lines reach out.
bool lettersInside(const QWidget& control) {
    const std::optional<QRect> ink = drawnInk(control);
    return !ink || (ink->top() >= 0 && ink->bottom() < control.height());
}

QRect textInk(const QWidget& control) {
    const QString text = textOf(control);
    const QFontMetrics fm = control.fontMetrics();
    // Lines taller than the control: where its letters really are.
    if (textNeeds(control).height() > control.height())
        if (const std::optional<QRect> ink = drawnInk(control)) return *ink;
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return fm.boundingRect(label->contentsRect(), drawnLabelFlags(*label, text), text);
    if (auto* panel = qobject_cast<const Panel*>(&control))
        return fm.boundingRect(panel->rect(), panel->captionFlags(), text);
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        // Its text's line, in the middle of its height.
        const int line = std::min(button->height(), fm.height());
        return QRect(0, (button->height() - line) / 2, std::min(button->width(), textNeeds(*button).width()), line);
    }
    return control.rect();
}

// A text whose letters reach out of its control above or below: the control
// grows until they lie inside it, the way its text stands in it. Where the
// text stands at the top, it grows downward; where it stands in the middle,
// about its middle; at the bottom, upward; and a control wholly above its
// parent's view (the help's first lines, meant to stay out of sight) grows
// upward, so that nothing of it comes into view.
void growToHoldItsLetters(QWidget& control) {
    const std::optional<QRect> ink = drawnInk(control);
    if (!ink || ink->isEmpty()) return;
    const int above = std::max(0, -ink->top());
    const int below = std::max(0, ink->bottom() - (control.height() - 1));
    if (above == 0 && below == 0) return;
    auto* label = qobject_cast<QLabel*>(&control);
    const Qt::Alignment vertical = label ? label->alignment() & Qt::AlignVertical_Mask : Qt::AlignVCenter;
    QRect place = control.geometry();
    if (vertical & Qt::AlignVCenter) {
        const int each = std::max(above, below);
        place.adjust(0, -each, 0, each);
    } else if (vertical & Qt::AlignBottom) {
        place.adjust(0, -above - below, 0, 0);
        if (label && below) label->setContentsMargins(0, 0, 0, below);
    } else {
        place.adjust(0, 0, 0, above + below);
        if (label && above) label->setContentsMargins(0, above, 0, 0);
    }
    const bool outOfSightAbove = control.y() + control.height() <= 0;
    if (outOfSightAbove) place.moveBottom(control.geometry().bottom());
    control.setGeometry(place);
}

// A text the layout sets in italics, but whose letters come from a font
// without italics (Chinese, Japanese, Arabic, Hebrew, Devanagari): Qt would
// slant them, as no book in those scripts is set; they stand upright. Its
// letters from a font with italics again (another language), it is italic
// again as the layout has it.
void uprightWhereTheFontHasNoItalics(QWidget& control) {
    const QVariant designed = control.property("designedItalic");
    const bool italic = designed.isValid() ? designed.toBool() : control.font().italic();
    if (!italic) return;
    if (!designed.isValid()) control.setProperty("designedItalic", true);
    QFont font = control.font();
    font.setItalic(true);
    QTextLayout layout(textOf(control), font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    // A family with no italic or oblique face of its own is slanted by Qt.
    const auto hasItalics = [](const QString& family) {
        for (const QString& style : QFontDatabase::styles(family))
            if (style.contains(QLatin1String("Italic"), Qt::CaseInsensitive) ||
                style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive))
                return true;
        return false;
    };
    bool slanted = false;
    for (const QGlyphRun& run : layout.glyphRuns()) slanted = slanted || !hasItalics(run.rawFont().familyName());
    font.setItalic(!slanted);
    if (font != control.font()) control.setFont(font);
}

void fitText(QWidget& control) {
    if (!showsText(control) || mayBeCut(control)) return;
    uprightWhereTheFontHasNoItalics(control);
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
    if (needs.height() > control.height()) growToHoldItsLetters(control);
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
        if (needs.width() > control->width() || (needs.height() > control->height() && !lettersInside(*control)))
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
        // Another text stacked above it that paints its own ground hides what
        // of its letters lies under it. (A panel lying over a text is the
        // layout's own doing: the loading note lies under every panel.)
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(control)) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && above->isVisible() && above->autoFillBackground() && showsText(*above) &&
                !qobject_cast<const Panel*>(above) && above->geometry().intersects(ink))
                problems << QStringLiteral("%1 is hidden under %2").arg(name, above->objectName());
        }
    }
    return problems;
}

QStringList letterProblems(const QWidget& root, const QStringList& families) {
    QStringList problems;
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        if (!showsText(*control) || !control->isVisible()) continue;
        const QString text = textOf(*control);
        QTextLayout layout(text, control->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        QStringList strangers;
        bool box = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            box = box || std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
            const QString family = run.rawFont().familyName();
            if (!families.contains(family, Qt::CaseInsensitive) && !strangers.contains(family)) strangers << family;
        }
        const QString named = QStringLiteral("%1 (\"%2\")").arg(control->objectName(), text);
        if (box) problems << named + QStringLiteral(" shows a box for a letter no font has");
        if (!strangers.isEmpty())
            problems << named + QStringLiteral(" takes letters from a font the game does not bring: ") +
                            strangers.join(QStringLiteral(", "));
    }
    return problems;
}

}  // namespace folianto
