#include "app/Form2.h"

#include <QCloseEvent>
#include <QPainter>

#include "platform/Platform.h"
#include "ui_Form2.h"

namespace folianto {

Form2::Form2(Platform& platform, QWidget* gameWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      platform_(platform),
      ui_(std::make_unique<Ui::Form2>()),
      gameWindow_(gameWindow),
      Timer1(platform.clock, "Form2.Timer1", 50, true) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Timer1.onTick([this] { platform_.boundary.run("Form2.Timer1Timer", [this] { Timer1Timer(); }); });
}

Form2::~Form2() = default;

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
    if (!dots_.isNull()) p.drawImage(0, 0, dots_);
}

void Form2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void Form2::FormClose() {
    if (gameWindow_) gameWindow_->close();
}

}  // namespace folianto
