#pragma once
#include <functional>

#include "game/Game.h"
#include "platform/Platform.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualClock.h"
#include "platform/WindowQuery.h"
#include "support/NullView.h"

namespace folianto::test {

// A game of the rules alone, at its menu, as the program starts it but with
// a view that draws nothing: on a virtual clock, its random numbers re-seeded
// from that clock (so that a run replays), its sounds recorded, its timers of
// play bound and no title to load. The error notice goes to `noticeShown`.
class NullGame {
public:
    NullGame() : game(platform, view) {
        platform.random.setSeedSource([this] { return quint64(clock.nowMs()) * 7919u + 17u; });
        platform.random.reseedFromClock();
        view.noticeShown = [this](const QString& message) {
            if (noticeShown) noticeShown(message);
        };
        platform.boundary.setNotice([this](const NoticeText& message) { view.showNotice(message); });
        game.connectTimers();
        game.sprites() = SpriteLists::load();
        game.setStartValues();
        game.timers().Timer5.stop();  // the title's loader: there is no title
    }
    ~NullGame() { platform.boundary.setNotice({}); }
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    std::function<void(const QString&)> noticeShown;

    VirtualClock clock;
    RecordingSound sound{clock};
    FakeWindowQuery windows;
    Platform platform{clock, sound, windows};
    NullView view;
    Game game;
};

}  // namespace folianto::test
