#include "render/Shrink.h"

#include <algorithm>
#include <utility>
#include <vector>

// On x86-64 processors that have them, the row sums and the means run on
// vector registers twice as wide (GCC makes both versions and picks one as
// the program loads).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define FOLIANTO_AVX2_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define FOLIANTO_AVX2_CLONES
#endif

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

// Per sampled source column, its channels summed over a batch of sampled
// rows: red and blue in the two 16-bit halves of one word, alpha and green
// in another, so each pixel costs two additions.
constexpr quint32 kLanes = 0x00FF00FFu;
// A 16-bit lane holds the sum of up to 256 channel values (256 * 255 = 65280,
// and half of 256 more for rounding).
constexpr int kValuesPerLane = 256;

// Rows added to the column sums in one pass.
constexpr int kRowsAtOnce = 4;

struct ColumnSums {
    std::size_t n;  // sampled columns
    // One more than the sampled columns, kept 0, so that a target column
    // one short of the widest may read one past its last.
    std::vector<quint32> redBlue, alphaGreen;
    explicit ColumnSums(std::size_t columns) : n(columns), redBlue(columns + 1), alphaGreen(columns + 1) {}

    // Adds the sampled pixels of `count` rows (1 to kRowsAtOnce); the first
    // rows of a batch replace the sums. Every column sampled: straight runs
    // the compiler can vectorise. Sampled columns apart: each column's pixels
    // of all the rows at once, so that its sums and its place are fetched
    // once for the batch.
    void add(const quint32* const* lines, int count, const std::vector<int>& xs, bool contiguous, bool first) {
        const int offset = contiguous ? xs.front() : 0;
        const quint32* rows[kRowsAtOnce] = {};
        for (int k = 0; k < count; ++k) rows[k] = lines[k] + offset;
        if (contiguous)
            addRows<true>(rows, count, first, xs.data());
        else
            addRows<false>(rows, count, first, xs.data());
    }

private:
    template <bool runs>
    void addRows(const quint32* const* rows, int count, bool first, const int* xs) {
        const quint32 *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3];
        switch (count * 2 + (first ? 1 : 0)) {
        case 2: return addRows<runs, 1, false>(r0, r1, r2, r3, xs);
        case 3: return addRows<runs, 1, true>(r0, r1, r2, r3, xs);
        case 4: return addRows<runs, 2, false>(r0, r1, r2, r3, xs);
        case 5: return addRows<runs, 2, true>(r0, r1, r2, r3, xs);
        case 6: return addRows<runs, 3, false>(r0, r1, r2, r3, xs);
        case 7: return addRows<runs, 3, true>(r0, r1, r2, r3, xs);
        case 8: return addRows<runs, 4, false>(r0, r1, r2, r3, xs);
        default: return addRows<runs, 4, true>(r0, r1, r2, r3, xs);
        }
    }

    // Rows past the K-th are not read; in runs, the j-th sampled column is
    // the j-th pixel of each row, else the xs[j]-th.
    template <bool runs, int K, bool first>
    void addRows(const quint32* __restrict r0, const quint32* __restrict r1, const quint32* __restrict r2,
                 const quint32* __restrict r3, const int* __restrict xs) {
        quint32* __restrict rb = redBlue.data();
        quint32* __restrict ag = alphaGreen.data();
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t x = runs ? j : std::size_t(xs[j]);
            quint32 redsBlues = first ? 0 : rb[j], alphasGreens = first ? 0 : ag[j];
            const auto take = [&](quint32 p) {
                redsBlues += p & kLanes;
                alphasGreens += (p >> 8) & kLanes;
            };
            take(r0[x]);
            if constexpr (K > 1) take(r1[x]);
            if constexpr (K > 2) take(r2[x]);
            if constexpr (K > 3) take(r3[x]);
            rb[j] = redsBlues;
            ag[j] = alphasGreens;
        }
    }
};

struct Totals {
    quint64 a = 0, r = 0, g = 0, b = 0;
};

// The means of target pixels whose channel sums fit their 16-bit lanes, as
// one straight loop the compiler can vectorise: (v + half) / count rounded
// down, by one multiplication in single precision. The quotients lie at
// least 1 / 256 apart, the rounding errors stay below 1 / 20000, so a nudge
// of 1 / 1024 makes it exact.
void packedMeans(quint32* __restrict out, const quint32* __restrict redBlue, const quint32* __restrict alphaGreen,
                 const float* __restrict half, const float* __restrict inverse, std::size_t n) {
    constexpr float kNudge = 1.0f / 1024;
    for (std::size_t c = 0; c < n; ++c) {
        const auto mean = [&](quint32 v) {
            return quint32(qint32((float(qint32(v)) + half[c]) * inverse[c] + kNudge));
        };
        out[c] = mean(alphaGreen[c] >> 16) << 24 | mean(redBlue[c] >> 16) << 16 | mean(alphaGreen[c] & 0xffffu) << 8 |
                 mean(redBlue[c] & 0xffffu);
    }
}

// The packed sums of each target column: those of its sampled columns added
// up. A target column has but a few; vector instructions would spend more
// on getting ready than they save, so the compiler is kept from them here.
[[gnu::optimize("no-tree-vectorize")]] void columnTotals(quint32* __restrict redBlue, quint32* __restrict alphaGreen,
                                                         const ColumnSums& sums,
                                                         const std::vector<std::size_t>& columnStart) {
    for (std::size_t c = 0; c + 1 < columnStart.size(); ++c) {
        quint32 rb = 0, ag = 0;
        for (std::size_t j = columnStart[c]; j < columnStart[c + 1]; ++j)
            rb += sums.redBlue[j], ag += sums.alphaGreen[j];
        redBlue[c] = rb;
        alphaGreen[c] = ag;
    }
}

// The same where every target column sums W or W - 1 neighbouring sampled
// columns, as in an even shrink of one run of columns: always W of them, the
// last masked off where the column is one short. A loop of varying length
// for each map pixel made the processor guess wrong about every other one.
template <int W, std::size_t... K>
void evenColumnTotals(quint32* __restrict redBlue, quint32* __restrict alphaGreen, const ColumnSums& sums,
                      const std::vector<std::size_t>& columnStart, const std::vector<quint32>& lastMask,
                      std::index_sequence<K...>) {
    const quint32* rbSums = sums.redBlue.data();
    const quint32* agSums = sums.alphaGreen.data();
    const std::size_t* starts = columnStart.data();
    const quint32* masks = lastMask.data();
    for (std::size_t c = 0, columns = lastMask.size(); c < columns; ++c) {
        const quint32* rbs = rbSums + starts[c];
        const quint32* ags = agSums + starts[c];
        redBlue[c] = (rbs[W - 1] & masks[c]) + (0u + ... + rbs[K]);
        alphaGreen[c] = (ags[W - 1] & masks[c]) + (0u + ... + ags[K]);
    }
}
template <int W>
void evenColumnTotals(quint32* redBlue, quint32* alphaGreen, const ColumnSums& sums,
                      const std::vector<std::size_t>& columnStart, const std::vector<quint32>& lastMask) {
    evenColumnTotals<W>(redBlue, alphaGreen, sums, columnStart, lastMask, std::make_index_sequence<W - 1>());
}

// The widest target column of an even shrink for which evenColumnTotals is made.
constexpr std::size_t kWidestEven = 8;

// Whether the target columns sum runs of `widest` or `widest - 1`
// neighbouring sampled columns (`contiguous`: the sampled columns are one
// run); if so, `lastMask` says for each whether it
// takes the last of `widest`.
bool evenColumns(bool contiguous, const std::vector<std::size_t>& columnStart, std::size_t widest,
                 std::vector<quint32>& lastMask) {
    if (!contiguous || widest > kWidestEven) return false;
    lastMask.clear();
    for (std::size_t c = 0; c + 1 < columnStart.size(); ++c) {
        const std::size_t width = columnStart[c + 1] - columnStart[c];
        if (width + 1 < widest) return false;
        lastMask.push_back(width == widest ? ~0u : 0u);
    }
    return true;
}

void sumColumns(quint32* redBlue, quint32* alphaGreen, const ColumnSums& sums,
                const std::vector<std::size_t>& columnStart, std::size_t evenWidth,
                const std::vector<quint32>& lastMask) {
    switch (evenWidth) {
    case 1: return evenColumnTotals<1>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 2: return evenColumnTotals<2>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 3: return evenColumnTotals<3>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 4: return evenColumnTotals<4>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 5: return evenColumnTotals<5>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 6: return evenColumnTotals<6>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 7: return evenColumnTotals<7>(redBlue, alphaGreen, sums, columnStart, lastMask);
    case 8: return evenColumnTotals<8>(redBlue, alphaGreen, sums, columnStart, lastMask);
    default: return columnTotals(redBlue, alphaGreen, sums, columnStart);
    }
}
}  // namespace

void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int step) {
    shrinkInto(to, target, from, source, step, step);
}

FOLIANTO_AVX2_CLONES void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source,
                                     int stepX, int stepY) {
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
    std::size_t widest = 0;  // the most sampled columns of one target column
    for (int c = 0; c < shown.width(); ++c) {
        const Span span =
            spanOf(shown.left() + c - target.left(), target.width(), source.left(), source.width(), from.width());
        for (int x = span.first; x < span.last; x += stepX) xs.push_back(x);
        columnStart.push_back(xs.size());
        widest = std::max(widest, columnStart[c + 1] - columnStart[c]);
    }
    if (widest == 0) return;
    const std::size_t columns = std::size_t(shown.width());
    const auto widthOf = [&](std::size_t c) { return columnStart[c + 1] - columnStart[c]; };
    const bool packed = widest <= std::size_t(kValuesPerLane);
    ColumnSums sums(xs.size());
    const bool contiguous = xs.back() - xs.front() + 1 == int(xs.size());
    std::vector<quint32> lastMask;
    const std::size_t evenWidth = evenColumns(contiguous, columnStart, widest, lastMask) ? widest : 0;

    // The rows of a target row are summed in batches small enough that a
    // batch's sums, added across a target column, still fit their lanes.
    // Where all of a target row's rows fit one batch, as in the game's maps,
    // each target pixel's sums stay packed to the end. Otherwise (a target
    // column wider than a lane holds, or many rows) the batches are added
    // up channel by channel.
    const int rowsPerBatch = packed ? kValuesPerLane / int(widest) : kValuesPerLane;
    std::vector<quint32> redBlue(columns), alphaGreen(columns);  // packed, per target column
    std::vector<float> half(columns), inverse(columns);
    quint32 packedRows = 0;  // the row count `half` and `inverse` are for
    std::vector<Totals> totals(columns);
    std::vector<std::size_t> emptyColumns;
    for (std::size_t c = 0; c < columns; ++c)
        if (widthOf(c) == 0) emptyColumns.push_back(c);
    std::vector<quint32> kept(emptyColumns.size());

    for (int ty = shown.top(); ty <= shown.bottom(); ++ty) {
        const Span rows = spanOf(ty - target.top(), target.height(), source.top(), source.height(), from.height());
        quint32 rowCount = 0;
        bool single = true;  // all the rows in one batch
        for (int y = rows.first; y < rows.last;) {
            int batch = 0;
            while (batch < rowsPerBatch && y < rows.last) {
                const quint32* lines[kRowsAtOnce];
                int count = 0;
                for (; count < kRowsAtOnce && batch + count < rowsPerBatch && y < rows.last; ++count, y += stepY)
                    lines[count] = reinterpret_cast<const quint32*>(from.constScanLine(y));
                sums.add(lines, count, xs, contiguous, batch == 0);
                batch += count;
            }
            rowCount += quint32(batch);
            if (single && y >= rows.last && packed) break;  // the sums are all there is
            for (std::size_t c = 0; c < columns; ++c) {
                Totals& t = totals[c];
                if (single) t = Totals{};
                for (std::size_t j = columnStart[c]; j < columnStart[c + 1]; ++j) {
                    t.r += sums.redBlue[j] >> 16;
                    t.b += sums.redBlue[j] & 0xffffu;
                    t.a += sums.alphaGreen[j] >> 16;
                    t.g += sums.alphaGreen[j] & 0xffffu;
                }
            }
            single = false;
        }
        if (rowCount == 0) continue;
        auto* out = reinterpret_cast<quint32*>(to.scanLine(ty)) + shown.left();

        if (single) {
            sumColumns(redBlue.data(), alphaGreen.data(), sums, columnStart, evenWidth, lastMask);
            if (rowCount != packedRows) {
                packedRows = rowCount;
                for (std::size_t c = 0; c < columns; ++c) {
                    const quint32 count = rowCount * quint32(widthOf(c));
                    half[c] = float(count / 2);
                    inverse[c] = count ? 1.0f / float(count) : 0.0f;
                }
            }
            // A target column without sampled columns (beyond the source's
            // edge) keeps its pixel.
            for (std::size_t k = 0; k < emptyColumns.size(); ++k) kept[k] = out[emptyColumns[k]];
            packedMeans(out, redBlue.data(), alphaGreen.data(), half.data(), inverse.data(), columns);
            for (std::size_t k = 0; k < emptyColumns.size(); ++k) out[emptyColumns[k]] = kept[k];
            continue;
        }

        // (v + count / 2) / count rounded down, by one multiplication a
        // channel: the quotients lie 1 / count apart, far more than the
        // rounding error of a double, so the small nudge makes it exact.
        for (std::size_t c = 0; c < columns; ++c) {
            const quint64 count = quint64(rowCount) * widthOf(c);
            if (count == 0) continue;
            const Totals& t = totals[c];
            const double inv = 1.0 / double(count);
            const qint64 h = qint64(count / 2);
            const auto mean = [inv, h](quint64 v) { return quint32(double(qint64(v) + h) * inv + 1e-9); };
            out[c] = mean(t.a) << 24 | mean(t.r) << 16 | mean(t.g) << 8 | mean(t.b);
        }
    }
}

}  // namespace folianto
