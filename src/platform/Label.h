#pragma once
#include "platform/ClickTracker.h"
#include <QLabel>

namespace folianto {

// A text label that reports clicks (press and release inside it).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

signals:
    void clicked();
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

}  // namespace folianto
