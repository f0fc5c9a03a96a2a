#include "render/Shrink.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace folianto {

namespace {
constexpr quint64 kLanes = 0x00FF00FF00FF00FFull;
constexpr quint64 lane(quint64 word, int shift) { return (word >> shift) & 0xFFFFu; }

// The source span [first, last) that target index i of `count` covers.
struct Span {
    int first, last;
};
Span spanOf(int i, int count, int sourceStart, int sourceLength, int limit) {
    const int first = sourceStart + int(qint64(i) * sourceLength / count);
    const int last = sourceStart + int(qint64(i + 1) * sourceLength / count);
    return {std::clamp(first, 0, limit), std::clamp(std::max(last, first + 1), 0, limit)};
}

struct Sums {
    quint64 a = 0, r = 0, g = 0, b = 0;
    quint32 count = 0;
};

// Adds the pixels of `line` in [first, last), every step-th, to `sums`.
void addRun(const quint32* line, int first, int last, int step, Sums& sums) {
    int x = first;
    while (x < last) {
        // Each channel in a 16-bit lane of its own; at most 256 pixels per
        // lane before it is emptied, so lanes cannot overflow.
        const int end = std::min(last, x + 256 * step);
        quint64 redBlue = 0, alphaGreen = 0;
        if (step == 1) {
            for (; x + 1 < end; x += 2) {  // two pixels at a time
                quint64 two;
                std::memcpy(&two, line + x, sizeof two);
                redBlue += two & kLanes;
                alphaGreen += (two >> 8) & kLanes;
                sums.count += 2;
            }
        }
        for (; x < end; x += step) {
            const quint64 one = line[x];
            redBlue += one & kLanes;
            alphaGreen += (one >> 8) & kLanes;
            ++sums.count;
        }
        sums.a += lane(alphaGreen, 16) + lane(alphaGreen, 48);
        sums.g += lane(alphaGreen, 0) + lane(alphaGreen, 32);
        sums.r += lane(redBlue, 16) + lane(redBlue, 48);
        sums.b += lane(redBlue, 0) + lane(redBlue, 32);
    }
}
}  // namespace

void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int step) {
    if (to.isNull() || from.isNull() || target.isEmpty() || source.isEmpty()) return;
    if (from.format() != QImage::Format_ARGB32_Premultiplied || to.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const QRect shown = target.intersected(to.rect());
    if (shown.isEmpty()) return;
    step = std::max(step, 1);

    std::vector<Span> columns(std::size_t(shown.width()));
    for (int c = 0; c < shown.width(); ++c)
        columns[std::size_t(c)] =
            spanOf(shown.left() + c - target.left(), target.width(), source.left(), source.width(), from.width());
    std::vector<Sums> sums(columns.size());

    for (int ty = shown.top(); ty <= shown.bottom(); ++ty) {
        const Span rows = spanOf(ty - target.top(), target.height(), source.top(), source.height(), from.height());
        std::fill(sums.begin(), sums.end(), Sums{});
        for (int y = rows.first; y < rows.last; y += step) {
            const auto* line = reinterpret_cast<const quint32*>(from.constScanLine(y));
            for (std::size_t c = 0; c < columns.size(); ++c)
                addRun(line, columns[c].first, columns[c].last, step, sums[c]);
        }
        auto* out = reinterpret_cast<quint32*>(to.scanLine(ty));
        for (std::size_t c = 0; c < sums.size(); ++c) {
            const Sums& s = sums[c];
            if (s.count == 0) continue;
            const auto mean = [&s](quint64 v) { return quint32((v + s.count / 2) / s.count); };
            out[shown.left() + int(c)] = mean(s.a) << 24 | mean(s.r) << 16 | mean(s.g) << 8 | mean(s.b);
        }
    }
}

}  // namespace folianto
