#include "platform/controls/ImageControl.h"

#include "platform/services/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace folianto {

QImage colourKeyed(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setStoredPicture(const QString& resourcePath) {
    storedPicture_ = resourcePath;
    setPicture(QImage(resourcePath));
}

void ImageControl::setAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

void ImageControl::setTransparent(bool on) {
    transparent_ = on;
    rebuildShown();
}

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    rebuildShown();
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

void ImageControl::rebuildShown() {
    // An opaque picture of 32 bits a pixel is drawn as quickly as it is and
    // shared, not copied: the title's frames alone would take some 20 MB twice.
    const QImage::Format format = picture_.format();
    if (transparent_)
        shown_ = colourKeyed(picture_);
    else if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied)
        shown_ = picture_;
    else
        shown_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, shown_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    event->accept();
    emit mousePressed();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(*event, rect()))
        emit clicked();
}

void loadPicture(ImageControl& control, const QString& fileName) {
    control.setPicture(readPicture(fileName));
}

}  // namespace folianto
