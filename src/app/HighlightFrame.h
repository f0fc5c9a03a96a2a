#pragma once
#include <QWidget>

namespace folianto {

// A bright frame around what the pad's or the keyboard's highlight stands
// on: yellow between two dark lines, so it stands out on every ground. It
// lets every click through to what lies under it.
class HighlightFrame : public QWidget {
public:
    HighlightFrame(QWidget* parent, const QString& name);
    // Frames `area` (in the parent's pixels) with `margin` pixels around it,
    // above its siblings.
    void frame(const QRect& area, int margin);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace folianto
