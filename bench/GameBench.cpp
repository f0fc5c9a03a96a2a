// Speed of the game's busiest work, each measured next to a floor taken in the
// same run. A floor moves the same memory as its work and does nothing else:
// the same pixels read, copied and written, by plain loops and memcpy, so the
// ratio work / floor is what the work spends beyond moving its pixels.
//
//   folianto_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// After the usual table it prints every piece of work with its floor, the
// medians of their CPU times (of the whole process, so that work handed to
// another thread is counted), their ratio and the budget the ratio must stay
// within. A budget missed, or a piece of work or a floor without a time (left
// out by --benchmark_filter, or failed), makes the run exit with status 1; a
// flag it does not know, with status 2, before anything is measured. --help
// tells what it does and Google Benchmark's flags. bench/budgets.sh runs it
// so in the test run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Form1.h"
#include "game/AdversaryRules.h"
#include "game/Setup.h"
#include "app/CoverPictures.h"
#include "app/LanguageTexts.h"
#include "platform/services/Canvas.h"
#include "platform/controls/ListBox.h"
#include "platform/services/Platform.h"
#include "platform/standins/RecordingSound.h"
#include "platform/services/ScaledBlit.h"
#include "platform/services/ShownPicture.h"
#include "platform/services/SpriteList.h"
#include "platform/standins/VirtualClock.h"
#include "platform/standins/FakeWindowQuery.h"
#include "platform/services/WorkingFolder.h"
#include "render/ScreenRefresh.h"
#include "render/SearchMap.h"
#include "render/World.h"
#include "ui_Form1.h"

using namespace folianto;

namespace {

// One game window with a game set up, shared by all benchmarks.
struct BenchGame {
    VirtualClock clock;
    RecordingSound sound{clock};
    FakeWindowQuery windows;
    Platform platform{clock, sound, windows};
    Form1 window{platform};

    BenchGame() {
        window.show();
        QCoreApplication::processEvents();
        setUp();
    }
    GameContext& ctx() { return window.context(); }
    GameState& state() { return ctx().state; }
    void setUp() {
        ctx().state.loading = 1;
        window.game().setupTick();
        // The record lists grow by every game; keep them from growing without end.
        window.ui().ListBox1->clear();
        window.ui().ListBox2->clear();
        window.ui().ListBox3->clear();
    }
    // Where the screen refresh shows the world: the window above the control bar.
    QRect view() { return QRect(0, 0, window.width(), window.height() - window.ui().Panel2->height() + 3); }
};

BenchGame* game = nullptr;

// The camera's place in the refresh benchmarks.
constexpr QPoint kViewAt(608, 1451);

// What the window is painted into on the desktop: the backing store of an
// opaque window, on X11 with a 24-bit screen and on the offscreen platform alike.
constexpr QImage::Format kScreenFormat = QImage::Format_RGB32;

// Where the adversaries' tick finds its figures: away from their goals, from
// the shelves whose books they would swap and from the hero.
struct FigurePlace {
    QPoint at, goal;
};
constexpr FigurePlace kWormPlaces[] = {{{300, 300}, {1700, 1700}}, {{1500, 400}, {100, 1700}}};
constexpr QPoint kRatAt(200, 1700), kHeroAt(1700, 200);

// ---- the floors' plain memory work ----

// Copies `source` of `from` to `at` of `to`, row by row with memcpy; both are
// 32-bit images, and the block is clipped to both.
void copyBlock(QImage& to, QPoint at, const QImage& from, const QRect& source) {
    QRect src = source.intersected(from.rect());
    const QPoint dst = at + (src.topLeft() - source.topLeft());
    const QRect dstRect = QRect(dst, src.size()).intersected(to.rect());
    if (dstRect.isEmpty()) return;
    src = QRect(src.topLeft() + (dstRect.topLeft() - dst), dstRect.size());
    const std::size_t bytes = std::size_t(dstRect.width()) * 4;
    for (int y = 0; y < dstRect.height(); ++y)
        std::memcpy(to.scanLine(dstRect.top() + y) + dstRect.left() * 4,
                    from.constScanLine(src.top() + y) + src.left() * 4, bytes);
}

// Reads pixels left .. left + width - 1 of each of `rows`; the sum keeps the
// reads from being left out.
quint32 readRows(const QImage& image, const std::vector<int>& rows, int left, int width) {
    quint32 sum = 0;
    for (const int y : rows) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y)) + left;
        for (int x = 0; x < width; ++x) sum += line[x];
    }
    return sum;
}

// Reads the pixels at `columns` of each of `rows`.
quint32 readSampled(const QImage& image, const std::vector<int>& rows, const std::vector<int>& columns) {
    quint32 sum = 0;
    for (const int y : rows) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (const int x : columns) sum += line[x];
    }
    return sum;
}

// The source lines a shrink of `length` lines from `start` into `count`
// target lines reads: every step-th line of each target line's share, from
// its first (render/Shrink samples so).
std::vector<int> sampledLines(int count, int start, int length, int step) {
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) {
        const int first = std::clamp(start + int(qint64(i) * length / count), 0, kWorldSize);
        const int last = std::clamp(std::max(start + int(qint64(i + 1) * length / count), first + 1), 0, kWorldSize);
        for (int line = first; line < last; line += step) lines.push_back(line);
    }
    return lines;
}

QImage worldSized() { return QImage(kWorldSize, kWorldSize, QImage::Format_ARGB32_Premultiplied); }

// ---- screen refresh: the view painted out of the live world ----

// One copy of the view: out of the live world into the window's backing
// store (the window paints the view straight from the world).
void RefreshFloor(benchmark::State& state) {
    const QImage& world = *game->state().worldLive;
    const QRect view = game->view();
    QImage screen(view.size(), kScreenFormat);
    for (auto _ : state) {
        copyBlock(screen, QPoint(0, 0), world, QRect(kViewAt, view.size()));
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

// An ordinary refresh tick, then the window painted as the desktop paints it
// (with its controls over the view), into an image of the backing store's kind.
void RefreshTick(benchmark::State& state) {
    GameState& s = game->state();
    s.viewLeft = kViewAt.x();
    s.viewTop = kViewAt.y();
    const QRect view = game->view();
    QImage screen(view.size(), kScreenFormat);
    for (auto _ : state) {
        s.redrawTicks = 0;  // an ordinary tick
        game->window.game().screenRefresh().tick();
        game->window.render(&screen, QPoint(0, 0), QRegion(view), QWidget::DrawChildren);
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

// ---- cycle tick: the computers drawn, the world shrunk onto the minimap ----

// The minimap's box (1, 1)..(73, 73) shows world (1, 1)..(1999, 1999), every
// sixth row and column of each map pixel's share (render/World).
constexpr int kMinimapPixels = 73, kMinimapStep = 6;

// The pixels the minimap reads, the map written, and the four computers'
// pictures copied into a world.
void CycleFloor(benchmark::State& state) {
    const GameState& s = game->state();
    const QImage& world = *s.worldLive;
    const std::vector<int> lines = sampledLines(kMinimapPixels, 1, kWorldSize - 1, kMinimapStep);
    const QImage& computer = game->ctx().sprites.ImageList3.frame(0);
    QImage target = worldSized();
    QImage map(kMinimapPixels, kMinimapPixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readSampled(world, lines, lines));
        map.fill(Qt::black);
        for (int i = 1; i <= 4; ++i)
            copyBlock(target, QPoint(s.computerX[i], s.computerY[i]), computer, computer.rect());
        benchmark::DoNotOptimize(target.constBits());
        benchmark::DoNotOptimize(map.constBits());
        benchmark::ClobberMemory();
    }
}

void CycleTick(benchmark::State& state) {
    GameState& s = game->state();
    for (auto _ : state) {
        s.redrawTicks = 49;  // the 50th tick ...
        s.redrawCycles = 0;  // ... without the world repaint
        game->window.game().screenRefresh().tick();
        benchmark::ClobberMemory();
    }
}

// A cycle tick whose guarantee finds all twelve wanted books missing.
void CycleTickAllMissing(benchmark::State& state) {
    GameState& s = game->state();
    const auto shelves = s.shelfBook;
    const auto worms = s.wormBook;
    for (auto _ : state) {
        state.PauseTiming();
        s.shelfBook.fill(kEmptyShelf);
        s.wormBook.fill(kEmptyShelf);
        s.redrawTicks = 49;
        s.redrawCycles = 0;
        state.ResumeTiming();
        game->window.game().refreshTick();
        benchmark::ClobberMemory();
    }
    s.shelfBook = shelves;
    s.wormBook = worms;
}

// ---- world repaint: floor, shelves and items anew over the live world ----

// One world written whole, and the pictures of shelves 1..51, the chip and
// the screwdriver copied to their places.
void RepaintFloor(benchmark::State& state) {
    const GameState& s = game->state();
    const SpriteLists& sprites = game->ctx().sprites;
    const QImage& shelf = sprites.ImageList2.frame(0);
    const QImage& chip = sprites.ImageList1.frame(6);
    const QImage& driver = sprites.ImageList1.frame(8);
    QImage target = worldSized();
    for (auto _ : state) {
        target.fill(kFloorColour);
        for (int i = 1; i <= 51; ++i) copyBlock(target, QPoint(s.shelfX[i], s.shelfY[i]), shelf, shelf.rect());
        copyBlock(target, QPoint(s.chipX[1], s.chipY[1]), chip, chip.rect());
        copyBlock(target, QPoint(s.driverX, s.driverY), driver, driver.rect());
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}

void WorldRepaint(benchmark::State& state) {
    for (auto _ : state) {
        game->window.game().world().repaint();
        benchmark::ClobberMemory();
    }
}

// ---- new-game setup: the least it must do is write both world bitmaps ----

void WorldFloor(benchmark::State& state) {
    QImage live = worldSized();
    QImage clean = worldSized();
    for (auto _ : state) {
        live.fill(kFloorColour);
        clean.fill(kFloorColour);
        benchmark::DoNotOptimize(live.constBits());
        benchmark::DoNotOptimize(clean.constBits());
        benchmark::ClobberMemory();
    }
}

void NewGameSetup(benchmark::State& state) {
    for (auto _ : state) game->setUp();
}

// The same in a further language, whose titles are drawn onto the covers as
// a new game reads them (each drawn the first time its book is shown in the
// language, as in the game, where the language stays in force from game to
// game: its covers are kept apart from the original's between the runs).
void NewGameSetupWithTitles(benchmark::State& state) {
    static const LanguageTexts english = LanguageTexts::of(QStringLiteral("en"));
    if (english.empty()) return state.SkipWithError("no English texts in the run folder");
    static CoverPictures titled = [] {
        CoverPictures covers;
        covers.useTitles(&english);
        return covers;
    }();
    std::swap(game->window.view().covers(), titled);
    for (auto _ : state) game->setUp();
    std::swap(game->window.view().covers(), titled);
}

// ---- search map: the world shrunk onto a search computer's map ----

// The map's box (1, 1)..(568, 272) shows world (0, 0)..(1998, 1998), every
// column and every third row of each map pixel's share (render/SearchMap).
constexpr int kSearchMapRows = 272, kSearchMapRowStep = 3;

// Where the search-map benchmarks mark a book: the first shelf's book, as if a
// bookworm had left a copy in a second one.
std::vector<QPoint> markedShelves() {
    const GameState& s = game->state();
    return {{s.shelfX[1], s.shelfY[1]}, {s.shelfX[2], s.shelfY[2]}};
}

// The rows the map reads, the map written, and the world under each marked
// shelf copied out.
void SearchMapFloor(benchmark::State& state) {
    const QImage& world = *game->state().worldLive;
    const std::vector<int> rows = sampledLines(kSearchMapRows, 0, kWorldSize - 1, kSearchMapRowStep);
    const std::vector<QPoint> marked = markedShelves();
    const QSize outline = game->ctx().sprites.ImageList2.frameSize();
    QImage canvas(569, 273, QImage::Format_ARGB32_Premultiplied);
    QImage patch(outline, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRows(world, rows, 0, kWorldSize - 1));
        canvas.fill(Qt::transparent);
        for (const QPoint& shelf : marked) copyBlock(patch, QPoint(0, 0), world, QRect(shelf, outline));
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::DoNotOptimize(patch.constBits());
        benchmark::ClobberMemory();
    }
}

void SearchMap(benchmark::State& state) {
    const GameState& s = game->state();
    QImage canvas = makeBitmap(569, 273, Qt::transparent);
    const std::vector<QPoint> marked = markedShelves();
    for (auto _ : state) {
        drawSearchMap(canvas, *s.worldLive, marked, game->ctx().sprites.ImageList2, 1);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// ---- the adversaries' tick: both worms and the rat, each drawn and stepped ----

// For each figure: its saved background put back, the clean world under its
// new place saved, its picture copied there.
void AdversaryFloor(benchmark::State& state) {
    const SpriteLists& sprites = game->ctx().sprites;
    struct Figure {
        QPoint at;
        const QImage& picture;
        QImage under;
    };
    std::vector<Figure> figures;
    for (const FigurePlace& worm : kWormPlaces)
        figures.push_back({worm.at, sprites.ImageList1.frame(4),
                           QImage(kWormSize, kWormSize, QImage::Format_ARGB32_Premultiplied)});
    figures.push_back(
        {kRatAt, sprites.ImageList4.frame(0), QImage(kRatSize, kRatSize, QImage::Format_ARGB32_Premultiplied)});
    const QImage& clean = *game->state().worldClean;
    QImage live = worldSized();
    for (auto _ : state) {
        for (Figure& f : figures) {
            copyBlock(live, f.at, f.under, f.under.rect());
            copyBlock(f.under, QPoint(0, 0), clean, QRect(f.at, f.under.size()));
            copyBlock(live, f.at, f.picture, f.picture.rect());
        }
        benchmark::DoNotOptimize(live.constBits());
        benchmark::ClobberMemory();
    }
}

// Placed anew each time, so nothing is caught, reached or swapped.
void AdversaryTick(benchmark::State& state) {
    GameState& s = game->state();
    for (auto _ : state) {
        for (int w = 1; w <= 2; ++w) {
            const FigurePlace& place = kWormPlaces[w - 1];
            s.wormX[w] = place.at.x(), s.wormY[w] = place.at.y();
            s.wormGoalX[w] = place.goal.x(), s.wormGoalY[w] = place.goal.y();
        }
        s.ratX = kRatAt.x(), s.ratY = kRatAt.y();
        s.heroOldX = kHeroAt.x(), s.heroOldY = kHeroAt.y();
        game->window.game().adversariesTick();
        benchmark::ClobberMemory();
    }
}

// ---- the view painted onto a 1920 x 1080 or a 3840 x 2160 screen, as large as it fits ----

// A screen, the scale at which the game fits it (its height / 549), and
// where the view lands there, centred, so that it starts between device
// pixels.
struct FittedScreen {
    QSize size;
    double scale;
    QPointF viewOrigin;
};
constexpr FittedScreen k1080{{1920, 1080}, 1080.0 / 549.0, {188.85, 0.0}};
constexpr FittedScreen k2160{{3840, 2160}, 2160.0 / 549.0, {377.70, 0.0}};
const QRect kViewInWorld(600, 700, 785, 476);

QImage blackScreen(const FittedScreen& f) {
    QImage screen(f.size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    return screen;
}
QRect fittedView(const FittedScreen& f) {
    return QRect(QPoint(int(f.viewOrigin.x()), 0),
                 QSize(int(kViewInWorld.width() * f.scale), int(kViewInWorld.height() * f.scale)));
}

// Each row of the view read once from the world and written across a whole
// screen row (in as many copies of it as fill the row); each screen row
// after the first of a view row copied from the one above.
// The floor's way of filling `drawn` of the screen from `part` of the
// world: each world row read once and written across a whole screen row (in
// as many copies as fill it), each screen row after the first of a world
// row copied from the one above.
void floorFill(QImage& screen, const QRect& drawn, const QImage& world, const QRect& part, double scale,
               double originY) {
    const size_t partBytes = size_t(part.width()) * 4;
    const size_t screenBytes = size_t(drawn.width()) * 4;
    int lastRow = -1;
    const uchar* above = nullptr;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        uchar* to = screen.scanLine(y) + drawn.left() * 4;
        const int row = part.top() + int((y + 0.5 - originY) / scale);
        if (row == lastRow) {
            std::memcpy(to, above, screenBytes);
            continue;
        }
        const uchar* from = world.constScanLine(row) + part.left() * 4;
        for (size_t done = 0; done < screenBytes; done += partBytes)
            std::memcpy(to + done, from, std::min(partBytes, screenBytes - done));
        lastRow = row;
        above = to;
    }
}

template <const FittedScreen& f>
void FittedPaintFloor(benchmark::State& state) {
    const QImage& world = *game->state().worldClean;
    QImage screen = blackScreen(f);
    const QRect drawn = fittedView(f);
    for (auto _ : state) {
        floorFill(screen, drawn, world, kViewInWorld, f.scale, f.viewOrigin.y());
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

template <const FittedScreen& f>
void FittedPaint(benchmark::State& state) {
    const QImage& world = *game->state().worldClean;
    QImage screen = blackScreen(f);
    const QPointF origin = f.viewOrigin - QPointF(kViewInWorld.topLeft()) * f.scale;
    for (auto _ : state) {
        scaleOpaqueInto(screen, fittedView(f), world, kViewInWorld, f.scale, origin);
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

// ---- a step of Pello's walk painted on a 3840 x 2160 screen ----

// The view one step after another (the camera six pixels on), on the
// library as setup made it, and the tiles where the two differ: what the
// game area paints again. Most of the view is the floor, one flat colour,
// so most of its tiles stay as they are.
const QRect kViewAfterAStep = kViewInWorld.translated(6, 0);
const QRect kViewOnScreen(QPoint(0, 0), kViewInWorld.size());
QRegion stepChanges(const QImage& world) {
    ShownPicture shown(kViewInWorld.size());
    shown.nowShows(kViewOnScreen, world, kViewInWorld);
    return shown.changedIn(kViewOnScreen, world, kViewAfterAStep);
}

// The same memory moved by plain loops: both views read through once (as
// the comparison reads them), then the changed tiles' screen pixels
// written, each screen row of a view row copied from the one above.
void WalkingRepaintFloor4K(benchmark::State& state) {
    const QImage& world = *game->state().worldClean;
    QImage screen = blackScreen(k2160);
    const QRegion changed = stepChanges(world);
    const QPointF origin = k2160.viewOrigin;
    const size_t viewBytes = size_t(kViewInWorld.width()) * 4;
    const int pixels = kViewInWorld.width();
    for (auto _ : state) {
        quint32 differing = 0;
        for (int y = 0; y < kViewInWorld.height(); ++y) {
            const auto* a = reinterpret_cast<const quint32*>(world.constScanLine(kViewInWorld.top() + y)) + kViewInWorld.left();
            const auto* b =
                reinterpret_cast<const quint32*>(world.constScanLine(kViewAfterAStep.top() + y)) + kViewAfterAStep.left();
            for (int x = 0; x < pixels; ++x) differing |= a[x] ^ b[x];
        }
        benchmark::DoNotOptimize(differing);
        for (const QRect& part : changed) {
            const QRect drawn = QRectF(origin + QPointF(part.topLeft()) * k2160.scale, QSizeF(part.size()) * k2160.scale)
                                    .toAlignedRect() & screen.rect();
            floorFill(screen, drawn, world, part.translated(kViewAfterAStep.topLeft()), k2160.scale,
                      origin.y() + part.top() * k2160.scale);
        }
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

// The game area's way: the step compared with what shows, tile by tile,
// and the changed tiles scaled onto the screen.
void WalkingRepaint4K(benchmark::State& state) {
    const QImage& world = *game->state().worldClean;
    QImage screen = blackScreen(k2160);
    ShownPicture before(kViewInWorld.size());
    before.nowShows(kViewOnScreen, world, kViewInWorld);
    const QPointF origin = k2160.viewOrigin - QPointF(kViewAfterAStep.topLeft()) * k2160.scale;
    for (auto _ : state) {
        const QRegion changed = before.changedIn(kViewOnScreen, world, kViewAfterAStep);
        for (const QRect& part : changed) {
            const QRect drawn =
                QRectF(k2160.viewOrigin + QPointF(part.topLeft()) * k2160.scale, QSizeF(part.size()) * k2160.scale)
                    .toAlignedRect();
            scaleOpaqueInto(screen, drawn, world, part.translated(kViewAfterAStep.topLeft()), k2160.scale, origin);
        }
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
}

#define GAME_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()
GAME_BENCHMARK(RefreshFloor);
GAME_BENCHMARK(RefreshTick);
GAME_BENCHMARK(CycleFloor);
GAME_BENCHMARK(CycleTick);
GAME_BENCHMARK(CycleTickAllMissing);
GAME_BENCHMARK(RepaintFloor);
GAME_BENCHMARK(WorldRepaint);
GAME_BENCHMARK(WorldFloor);
GAME_BENCHMARK(NewGameSetup);
GAME_BENCHMARK(NewGameSetupWithTitles);
GAME_BENCHMARK(SearchMapFloor);
GAME_BENCHMARK(SearchMap);
GAME_BENCHMARK(AdversaryFloor);
GAME_BENCHMARK(AdversaryTick);
BENCHMARK(FittedPaintFloor<k1080>)->Name("FittedPaintFloor")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(FittedPaint<k1080>)->Name("FittedPaint")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(FittedPaintFloor<k2160>)->Name("FittedPaintFloor4K")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(FittedPaint<k2160>)->Name("FittedPaint4K")->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
GAME_BENCHMARK(WalkingRepaintFloor4K);
GAME_BENCHMARK(WalkingRepaint4K);

// Keeps the median CPU time of every benchmark (or of its only run) for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal.
    Collector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> times;  // microseconds

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedCPUTime();
            } else {
                plain_[name] = run.GetAdjustedCPUTime();
            }
        }
        times = plain_;
        for (const auto& [name, t] : medians_) times[name] = t;
    }

private:
    std::map<std::string, double> medians_, plain_;
};

struct Budget {
    const char* work;
    const char* floor;
    double limit;
};

}  // namespace

int main(int argc, char** argv) {
    // Google Benchmark answers --help with its flags and ends the program;
    // what the program does comes first, and no Qt is started for it.
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--help") == 0; })) {
        std::fputs("Usage: folianto_bench [--benchmark_...=VALUE...]\n"
                   "Times the game's busiest work, each next to a floor that moves the same memory,\n"
                   "then prints each work's median against its floor's and the budget their ratio\n"
                   "must stay within. Exit code 1 when a budget is missed or a time is missing, 2 on\n"
                   "a flag it does not know. Qt's own options (-platform NAME) are taken too.\n"
                   "Google Benchmark's flags:\n",
                   stdout);
        std::fflush(stdout);
        benchmark::Initialize(&argc, argv);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    setWorkingFolder(QStringLiteral(FOLIANTO_BENCH_RUN_DIR));
    auto shared = std::make_unique<BenchGame>();
    game = shared.get();

    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The screen refresh and the cycle tick keep the limits they were given
    // against plain floors (a copy of the view, a read of the world); their
    // floors now move the memory their work moves, and they stay well within.
    // A new game's setup writes one world, copies it into the other and
    // reads it for the minimap, against a floor that writes both: 2.5x,
    // measured 2.35x to 2.45x once each cover was read once for both its
    // controls, the controls were found by name once and the plain BMP
    // covers were read straight; in a further language, its titles drawn on
    // the covers, within 2 % of that. The search map is arithmetic on
    // 155,000 map pixels against a floor that only reads 5.3 MB, so its ratio
    // moves with whatever else shares the processor, which slows arithmetic
    // more than reading: on a virtual machine whose memory reads quickly it
    // measured up to 5.4x while its map pixels' column sums still branched,
    // 2.3x to 3.0x since. 5x still catches the search map as it was before
    // its sums were kept packed (8.1x). A title read aloud that was made
    // ready hands its kept samples to the mixer as an async play hands a
    // stored sound's, each timed a hundred at a time: 1.24x to 1.27x (a walk
    // over the kept lines, a fraction of a microsecond); 2x still catches a
    // line made or copied anew each time it is read (thousands of times
    // slower).
    const Budget budgets[] = {
        {"RefreshTick", "RefreshFloor", 1.75},    {"CycleTick", "CycleFloor", 3.0},
        {"CycleTickAllMissing", "CycleFloor", 3.0}, {"WorldRepaint", "RepaintFloor", 1.5},
        {"NewGameSetup", "WorldFloor", 2.5},     {"NewGameSetupWithTitles", "WorldFloor", 2.5},
        {"SearchMap", "SearchMapFloor", 5.0},
        {"AdversaryTick", "AdversaryFloor", 4.0}, {"FittedPaint", "FittedPaintFloor", 3.5},
        {"FittedPaint4K", "FittedPaintFloor4K", 1.8},     {"WalkingRepaint4K", "WalkingRepaintFloor4K", 2.0},
        {"ReadPreparedLine", "AsyncPlay", 2.0},
    };
    bool failed = false;
    std::printf("\n%-20s %12s  %-15s %12s  %7s  %7s  %s\n", "work", "median us", "floor", "median us", "ratio",
                "budget", "verdict");
    const auto time = [&](const char* name) {
        const auto found = reporter.times.find(name);
        return found == reporter.times.end() ? -1.0 : found->second;
    };
    for (const Budget& b : budgets) {
        const double work = time(b.work), floor = time(b.floor);
        if (work < 0 || floor <= 0) {
            char workText[32] = "-", floorText[32] = "-";
            if (work >= 0) std::snprintf(workText, sizeof workText, "%.1f", work);
            if (floor > 0) std::snprintf(floorText, sizeof floorText, "%.1f", floor);
            std::printf("%-20s %12s  %-15s %12s  %7s  %6.1fx  MISSING\n", b.work, workText, b.floor, floorText, "-",
                        b.limit);
            failed = true;
            continue;
        }
        const double ratio = work / floor;
        const bool met = ratio <= b.limit;
        failed = failed || !met;
        std::printf("%-20s %12.1f  %-15s %12.1f  %6.2fx  %6.1fx  %s\n", b.work, work, b.floor, floor, ratio, b.limit,
                    met ? "met" : "MISSED");
    }
    std::printf("%s\n", failed ? "budgets: FAILED" : "budgets: all met");
    game = nullptr;
    shared.reset();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
