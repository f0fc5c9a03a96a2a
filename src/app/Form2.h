#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/services/Timer.h"

class QScreen;

namespace Ui {
class Form2;
}

namespace folianto {

struct Platform;

// The program's one window: the black backdrop, sprinkled once with white
// and yellow dots, that fills the whole screen and holds the game area
// centred in it. Being the only window, it needs nothing from the desktop to
// keep the game above the backdrop, centred and in one taskbar entry, on X11
// with or without a window manager and on Wayland alike. Closing it closes
// the game area and so ends the program.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Platform& platform);
    ~Form2() override;

    // Takes the game area in, centred; it keeps its own size and layout.
    void holdGameArea(QWidget& gameArea);
    // Covers the whole of `screen`, desktop panels included.
    void showFullScreenOn(QScreen* screen);
    // An ordinary desktop window, just the game area's size.
    void showAsWindow();

    Timer& timer1() { return Timer1; }
    const QImage& dots() const { return dots_; }

    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void centreGameArea();
    void focusGameArea();

    Platform& platform_;
    std::unique_ptr<Ui::Form2> ui_;
    QPointer<QWidget> gameArea_;
    Timer Timer1;
    QImage dots_;
};

}  // namespace folianto
