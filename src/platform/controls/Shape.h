#pragma once
#include <QColor>
#include <QWidget>

namespace folianto {

// A filled circle (ellipse) fitted into the control, with an outline.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brush_; }
    void setBrushColor(QColor c) { brush_ = c; update(); }
    QColor penColor() const { return pen_; }
    void setPenColor(QColor c) { pen_ = c; update(); }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w) { penWidth_ = w; update(); }

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
};

}  // namespace folianto
