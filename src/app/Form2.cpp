#include "app/Form2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/controls/DisplayScale.h"
#include "platform/services/Platform.h"
#include "platform/controls/X11Text.h"
#include "platform/services/WaylandEventsHeld.h"
#include "ui_Form2.h"

namespace folianto {

Form2::Form2(Platform& platform)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      platform_(platform),
      ui_(std::make_unique<Ui::Form2>()),
      Timer1(platform.clock, "Form2.Timer1", 50, true) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Timer1.onTick([this] { platform_.boundary.run("Form2.Timer1Timer", [this] { Timer1Timer(); }); });
}

Form2::~Form2() {
    // The window is taken down with the compositor's events held (see
    // WaylandEventsHeld).
    const WaylandEventsHeld held;
    destroy();
}

void Form2::holdGameArea(QWidget& gameArea) {
    gameArea_ = &gameArea;
    gameArea.setParent(this);
    centreGameArea();
    gameArea.show();
}

void Form2::showFullScreenOn(QScreen* screen) {
    // Where no window manager makes a window full screen, its place does.
    if (screen) setGeometry(screen->geometry());
    showFullScreen();
    focusGameArea();
}

void Form2::showAsWindow() {
    setWindowFlags(Qt::Window);
    if (gameArea_) setFixedSize(gameArea_->size());
    show();
    focusGameArea();
}

void Form2::focusGameArea() {
    activateWindow();
    if (gameArea_) gameArea_->setFocus();
}

void Form2::centreGameArea() {
    if (!gameArea_) return;
    // Full screen, the room is measured before rounding, so the margins
    // differ by less than a pixel of the game at any scale.
    QSizeF room(size());
    if (isFullScreen() && screen() && exactSize(*screen()).toSize() == size()) room = exactSize(*screen());
    gameArea_->move(qRound((room.width() - gameArea_->width()) / 2), qRound((room.height() - gameArea_->height()) / 2));
    // Where the game area lies on the screen, in the screen's own pixels, for
    // the tests of the real window (and developers) to find it.
    const QRectF onScreen(QPointF(gameArea_->pos()) * devicePixelRatioF(),
                          QSizeF(gameArea_->size()) * devicePixelRatioF());
    publishX11Text(*this, "_FOLIANTO_GAME_AREA",
                   QStringLiteral("%1 %2 %3 %4")
                       .arg(onScreen.x(), 0, 'f', 3)
                       .arg(onScreen.y(), 0, 'f', 3)
                       .arg(onScreen.width(), 0, 'f', 3)
                       .arg(onScreen.height(), 0, 'f', 3));
}

void Form2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centreGameArea();
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreGameArea();
}

void Form2::Timer1Timer() {
    Timer1.stop();
    platform_.random.reseedFromClock();
    const int w = width();
    const int h = height();
    dots_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    dots_.fill(Qt::transparent);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb yellow = qRgb(255, 255, 0);
    for (int i = 0; i < 1000; ++i) {
        // The vertical coordinate is drawn first.
        int y = platform_.random.next(h);
        int x = platform_.random.next(w);
        dots_.setPixel(x, y, white);
        y = platform_.random.next(h);
        x = platform_.random.next(w);
        dots_.setPixel(x, y, yellow);
    }
    update();
}

void Form2::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    if (dots_.isNull()) return;
    // The dots the game area covers are never seen; leaving them out keeps
    // them out of any sliver its edge leaves at a fractional scale.
    QRegion dotted = event->region();
    if (gameArea_ && gameArea_->isVisible()) dotted -= gameArea_->geometry();
    p.setClipRegion(dotted);
    p.drawImage(0, 0, dots_);
}

void Form2::keyPressEvent(QKeyEvent* event) {
    // Alt+F4 closes the program's window, also where no window manager or
    // compositor does that for it.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Form2::FormClose() {
    if (gameArea_) gameArea_->close();
}

}  // namespace folianto
