#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace folianto {

// A list of equal-sized frames, each with its mask (the frame's alpha).
// Drawing a frame copies its opaque pixels and leaves the target unchanged
// under its transparent ones.
class SpriteList {
public:
    SpriteList() = default;
    // Cuts a horizontal strip of frames of `frameSize`.
    SpriteList(const QImage& strip, QSize frameSize);

    QSize frameSize() const { return frameSize_; }
    int count() const { return int(frames_.size()); }
    const QImage& frame(int index) const;

    // Draws frame `index` with its top-left corner at (x, y).
    void draw(QImage& target, int index, int x, int y) const;

private:
    QSize frameSize_;
    std::vector<QImage> frames_;
};

}  // namespace folianto
