#include "platform/controls/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace folianto {

Label::Label(QWidget* parent) : QLabel(parent) {}

namespace {
// Captions made of a heading, a long run of spaces and a text rely on the
// run to push the text onto a new line; Qt lets trailing spaces hang past
// the edge instead, so such a run is drawn as a line break.
const QRegularExpression& spaceRun() {
    static const QRegularExpression run(QStringLiteral(" {8,}"));
    return run;
}
}  // namespace

QString Label::shownText() const {
    if (!wordWrap() || !text().contains(spaceRun())) return text();
    QString shown = text();
    return shown.replace(spaceRun(), QStringLiteral("\n"));
}

void Label::paintEvent(QPaintEvent* event) {
    if (!wordWrap() || !text().contains(spaceRun())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shownText());
}

void Label::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseReleased();
    if (click_.release(*event, rect()))
        emit clicked();
}

}  // namespace folianto
