#pragma once
#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/Timer.h"

namespace Ui {
class Form2;
}

namespace folianto {

struct Platform;

// The backdrop: a borderless, maximised black window, sprinkled once with
// white and yellow dots; the program's main window. Closing it closes the
// game window and so ends the program.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Platform& platform, QWidget* gameWindow = nullptr);
    ~Form2() override;

    void setGameWindow(QWidget* gameWindow) { gameWindow_ = gameWindow; }
    Timer& timer1() { return Timer1; }
    const QImage& dots() const { return dots_; }

    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();

    Platform& platform_;
    std::unique_ptr<Ui::Form2> ui_;
    QWidget* gameWindow_;
    Timer Timer1;
    QImage dots_;
};

}  // namespace folianto
