// Speed of the game's busiest work, each measured next to a floor taken in the
// same run: what the work cannot do without (copying the view, reading the
// world once, writing both world bitmaps once, copying the world once).
//
//   folianto_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// After the usual table it prints every piece of work with its floor, their
// ratio and the budget the ratio must stay within.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "game/Setup.h"
#include "platform/Canvas.h"
#include "platform/ListBox.h"
#include "platform/Platform.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualClock.h"
#include "platform/WindowQuery.h"
#include "platform/WorkingFolder.h"
#include "render/ScreenRefresh.h"
#include "render/SearchMap.h"
#include "render/World.h"
#include "ui_Form1.h"

using namespace folianto;

namespace {

// One game window with a game set up, shared by all benchmarks.
struct Game {
    VirtualClock clock;
    RecordingSound sound{clock};
    FakeWindowQuery windows;
    Platform platform{clock, sound, windows};
    Form1 window{platform};

    Game() {
        window.show();
        QCoreApplication::processEvents();
        setUp();
    }
    GameContext& ctx() { return window.context(); }
    void setUp() {
        ctx().state.loading = 1;
        ctx().setup->run();
        // The record lists grow by every game; keep them from growing without end.
        window.ui().ListBox1->clear();
        window.ui().ListBox2->clear();
        window.ui().ListBox3->clear();
    }
};

Game* game = nullptr;

constexpr int kViewWidth = 785, kViewHeight = 476;

void RefreshFloor(benchmark::State& state) {
    std::vector<quint32> from(kViewWidth * kViewHeight, 0xffffff00u), to(kViewWidth * kViewHeight);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(quint32));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void RefreshTick(benchmark::State& state) {
    GameState& s = game->ctx().state;
    s.viewLeft = 608;
    s.viewTop = 1451;
    for (auto _ : state) {
        s.redrawTicks = 0;  // an ordinary tick
        game->ctx().screenRefresh->tick();
        // The window paints what the tick left for it.
        benchmark::DoNotOptimize(game->ctx().surface.image().constBits());
        benchmark::ClobberMemory();
    }
}

void CycleFloor(benchmark::State& state) {
    const QImage& world = *game->ctx().state.worldLive;
    const int width = world.width(), height = world.height();
    for (auto _ : state) {
        quint32 sum = 0;
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(world.constScanLine(y));
            for (int x = 0; x < width; ++x) sum += line[x];
        }
        benchmark::DoNotOptimize(sum);
    }
}

void CycleTick(benchmark::State& state) {
    GameState& s = game->ctx().state;
    for (auto _ : state) {
        s.redrawTicks = 49;  // the 50th tick ...
        s.redrawCycles = 0;  // ... without the world repaint
        game->ctx().screenRefresh->tick();
        benchmark::ClobberMemory();
    }
}

void WorldFloor(benchmark::State& state) {
    QImage live = makeBitmap(kWorldSize, kWorldSize, Qt::black);
    QImage clean = makeBitmap(kWorldSize, kWorldSize, Qt::black);
    for (auto _ : state) {
        live.fill(kFloorColour);
        clean.fill(kFloorColour);
        benchmark::DoNotOptimize(live.constBits());
        benchmark::DoNotOptimize(clean.constBits());
        benchmark::ClobberMemory();
    }
}

void WorldRepaint(benchmark::State& state) {
    for (auto _ : state) {
        game->ctx().world->repaint();
        benchmark::ClobberMemory();
    }
}

void CopyFloor(benchmark::State& state) {
    const std::size_t pixels = std::size_t(kWorldSize) * kWorldSize;
    std::vector<quint32> from(pixels, 0xffffff00u), to(pixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), pixels * sizeof(quint32));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void SearchMap(benchmark::State& state) {
    const GameState& s = game->ctx().state;
    QImage canvas = makeBitmap(569, 273, Qt::transparent);
    // The book of the first shelf, as if a bookworm had left a copy in a second one.
    const std::vector<QPoint> marked{{s.shelfX[1], s.shelfY[1]}, {s.shelfX[2], s.shelfY[2]}};
    for (auto _ : state) {
        drawSearchMap(canvas, *s.worldLive, marked, game->ctx().sprites.ImageList2, 1);
        benchmark::DoNotOptimize(canvas.constBits());
        benchmark::ClobberMemory();
    }
}

// Both worms and the rat, each drawn and stepped, away from their goals and
// from the hero (placed anew each time, so nothing is caught or reached).
void AdversaryTick(benchmark::State& state) {
    GameState& s = game->ctx().state;
    for (auto _ : state) {
        s.wormX[1] = 300, s.wormY[1] = 300, s.wormGoalX[1] = 1700, s.wormGoalY[1] = 1700;
        s.wormX[2] = 1500, s.wormY[2] = 400, s.wormGoalX[2] = 100, s.wormGoalY[2] = 1700;
        s.ratX = 200, s.ratY = 1700;
        s.heroOldX = 1700, s.heroOldY = 200;
        game->window.Timer3Timer();
        benchmark::ClobberMemory();
    }
}

// A cycle tick whose guarantee finds all twelve wanted books missing.
void CycleTickAllMissing(benchmark::State& state) {
    GameState& s = game->ctx().state;
    const auto shelves = s.shelfBook;
    const auto worms = s.wormBook;
    for (auto _ : state) {
        state.PauseTiming();
        s.shelfBook.fill(kEmptyShelf);
        s.wormBook.fill(kEmptyShelf);
        s.redrawTicks = 49;
        s.redrawCycles = 0;
        state.ResumeTiming();
        game->window.Timer2Timer();
        benchmark::ClobberMemory();
    }
    s.shelfBook = shelves;
    s.wormBook = worms;
}

void NewGameSetup(benchmark::State& state) {
    for (auto _ : state) game->setUp();
}

BENCHMARK(RefreshFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(RefreshTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(CycleFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(CycleTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewGameSetup)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdversaryTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(CycleTickAllMissing)->Unit(benchmark::kMicrosecond);

// Keeps the median of every benchmark (or its only run) for the summary.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;  // microseconds

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedRealTime();
            } else {
                plain_[name] = run.GetAdjustedRealTime();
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
    double limit;  // 0: reported only
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    setWorkingFolder(QStringLiteral(FOLIANTO_BENCH_RUN_DIR));
    auto shared = std::make_unique<Game>();
    game = shared.get();

    Collector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const Budget budgets[] = {{"RefreshTick", "RefreshFloor", 1.5},
                              {"CycleTick", "CycleFloor", 3.0},
                              {"NewGameSetup", "WorldFloor", 5.0},
                              {"WorldRepaint", "WorldFloor", 0.0},
                              {"SearchMap", "CopyFloor", 4.0},
                              {"AdversaryTick", "RefreshFloor", 0.5},
                              {"CycleTickAllMissing", "CycleFloor", 3.0}};
    std::printf("\n%-20s %12s  %-13s %12s  %7s  %s\n", "work", "median us", "floor", "median us", "ratio", "budget");
    for (const Budget& b : budgets) {
        const auto work = reporter.times.find(b.work), floor = reporter.times.find(b.floor);
        if (work == reporter.times.end() || floor == reporter.times.end() || floor->second <= 0) continue;
        const double ratio = work->second / floor->second;
        char budget[32] = "-";
        if (b.limit > 0)
            std::snprintf(budget, sizeof budget, "%.1fx %s", b.limit, ratio <= b.limit ? "met" : "MISSED");
        std::printf("%-20s %12.1f  %-13s %12.1f  %6.2fx  %s\n", b.work, work->second, b.floor, floor->second, ratio,
                    budget);
    }
    game = nullptr;
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
