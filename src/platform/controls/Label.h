#pragma once
#include "platform/services/ClickTracker.h"
#include <QLabel>

namespace folianto {

// A text label that reports clicks (press and release inside it).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // The text as it is drawn: in a label that wraps its words, a long run of
    // spaces (which the original layout uses to start a new line) as a line
    // break.
    QString shownText() const;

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
