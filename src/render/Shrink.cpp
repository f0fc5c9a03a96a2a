#include "render/Shrink.h"

#include <algorithm>
#include <vector>

namespace folianto {

namespace {
// The source span [first, last) that target index i of `count` covers.
struct Span {
    int first, last;
};
Span spanOf(int i, int count, int sourceStart, int sourceLength, int limit) {
    const int first = sourceStart + int(qint64(i) * sourceLength / count);
    const int last = sourceStart + int(qint64(i + 1) * sourceLength / count);
    return {std::clamp(first, 0, limit), std::clamp(std::max(last, first + 1), 0, limit)};
}

// Per sampled source column, its channels summed over up to 256 sampled
// rows: red and blue in the two 16-bit halves of one word, alpha and green
// in another, so each pixel costs two additions.
constexpr quint32 kLanes = 0x00FF00FFu;
constexpr int kRowsPerBatch = 256;

struct ColumnSums {
    std::vector<quint32> redBlue, alphaGreen;
    explicit ColumnSums(std::size_t n) : redBlue(n), alphaGreen(n) {}
    void clear() {
        std::fill(redBlue.begin(), redBlue.end(), 0u);
        std::fill(alphaGreen.begin(), alphaGreen.end(), 0u);
    }
    void add(const quint32* line, const std::vector<int>& xs, bool contiguous) {
        const std::size_t n = xs.size();
        quint32* __restrict rb = redBlue.data();
        quint32* __restrict ag = alphaGreen.data();
        if (contiguous) {  // every column: a straight run the compiler can vectorise
            const quint32* __restrict run = line + (n ? xs[0] : 0);
            for (std::size_t j = 0; j < n; ++j) {
                rb[j] += run[j] & kLanes;
                ag[j] += (run[j] >> 8) & kLanes;
            }
            return;
        }
        for (std::size_t j = 0; j < n; ++j) {
            const quint32 p = line[xs[j]];
            rb[j] += p & kLanes;
            ag[j] += (p >> 8) & kLanes;
        }
    }
};

struct Totals {
    quint64 a = 0, r = 0, g = 0, b = 0;
};
}  // namespace

void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int step) {
    shrinkInto(to, target, from, source, step, step);
}

void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int stepX, int stepY) {
    if (to.isNull() || from.isNull() || target.isEmpty() || source.isEmpty()) return;
    if (from.format() != QImage::Format_ARGB32_Premultiplied || to.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const QRect shown = target.intersected(to.rect());
    if (shown.isEmpty()) return;
    stepX = std::max(stepX, 1);
    stepY = std::max(stepY, 1);

    // The sampled source columns of every shown target column, one after the
    // other: column c owns xs[columnStart[c] .. columnStart[c + 1]).
    std::vector<int> xs;
    std::vector<std::size_t> columnStart{0};
    for (int c = 0; c < shown.width(); ++c) {
        const Span span =
            spanOf(shown.left() + c - target.left(), target.width(), source.left(), source.width(), from.width());
        for (int x = span.first; x < span.last; x += stepX) xs.push_back(x);
        columnStart.push_back(xs.size());
    }
    ColumnSums sums(xs.size());
    const bool contiguous = !xs.empty() && xs.back() - xs.front() + 1 == int(xs.size());
    std::vector<Totals> totals(std::size_t(shown.width()));

    // Rows first: each sampled row adds into its columns' sums; then each
    // target pixel is the mean of its columns.
    for (int ty = shown.top(); ty <= shown.bottom(); ++ty) {
        const Span rows = spanOf(ty - target.top(), target.height(), source.top(), source.height(), from.height());
        std::fill(totals.begin(), totals.end(), Totals{});
        quint32 rowCount = 0;
        for (int y = rows.first; y < rows.last;) {
            sums.clear();
            for (int batch = 0; batch < kRowsPerBatch && y < rows.last; ++batch, y += stepY, ++rowCount)
                sums.add(reinterpret_cast<const quint32*>(from.constScanLine(y)), xs, contiguous);
            for (std::size_t c = 0; c < totals.size(); ++c) {
                Totals& t = totals[c];
                for (std::size_t j = columnStart[c]; j < columnStart[c + 1]; ++j) {
                    t.r += sums.redBlue[j] >> 16;
                    t.b += sums.redBlue[j] & 0xffffu;
                    t.a += sums.alphaGreen[j] >> 16;
                    t.g += sums.alphaGreen[j] & 0xffffu;
                }
            }
        }
        auto* out = reinterpret_cast<quint32*>(to.scanLine(ty));
        for (std::size_t c = 0; c < totals.size(); ++c) {
            const quint64 count = quint64(rowCount) * (columnStart[c + 1] - columnStart[c]);
            if (count == 0) continue;
            const Totals& t = totals[c];
            // (v + count / 2) / count, rounded down, by one multiplication a
            // channel: the quotients lie 1 / count apart, far more than the
            // rounding error of a double, so the small nudge makes it exact.
            const double inverse = 1.0 / double(count);
            const quint64 half = count / 2;
            const auto mean = [inverse, half](quint64 v) { return quint32(double(v + half) * inverse + 1e-9); };
            out[shown.left() + int(c)] = mean(t.a) << 24 | mean(t.r) << 16 | mean(t.g) << 8 | mean(t.b);
        }
    }
}

}  // namespace folianto
