#pragma once
#include "platform/services/ClickTracker.h"
#include <QImage>
#include <QString>
#include <QWidget>

namespace folianto {

// An image control: shows its picture unscaled from its top-left corner,
// cut to its size. With autoSize it takes the size of every new picture.
// When transparent, every pixel of the colour of the picture's bottom-left
// pixel is left out so that the parent shows through.
class ImageControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString storedPicture READ storedPicture WRITE setStoredPicture)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The picture compiled into the program (a resource path), set by the layout.
    QString storedPicture() const { return storedPicture_; }
    void setStoredPicture(const QString& resourcePath);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }

    // The picture as it is shown: colour-keyed when transparent.
    const QImage& shownPicture() const { return shown_; }

signals:
    void clicked();
    void mousePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuildShown();

    QString storedPicture_;
    QImage picture_;
    QImage shown_;
    bool autoSize_ = false;
    bool transparent_ = false;
    ClickTracker click_;
};

// Returns `picture` with every pixel of its bottom-left pixel's colour made fully
// transparent, premultiplied for fast drawing.
QImage colourKeyed(const QImage& picture);

// Replaces the control's picture by the named file of the working folder (a
// control sized to its picture takes the picture's size). Throws a LoadFault
// on failure and then leaves the control's picture as it was.
void loadPicture(ImageControl& control, const QString& fileName);

}  // namespace folianto
