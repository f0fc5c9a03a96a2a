#pragma once
#include <functional>

#include "game/Game.h"
#include "platform/services/Platform.h"
#include "platform/standins/RecordingSound.h"
#include "platform/standins/VirtualClock.h"
#include "platform/standins/FakeWindowQuery.h"
#include "support/NullView.h"

namespace folianto::test {

// A game of the rules alone, at its menu, as the program starts it but with
// a view and a game that draw nothing: on a virtual clock, its random numbers
// re-seeded from that clock (so that a run replays), its sounds recorded. A
// game is ready as it is made; there is no title. The error notice goes to
// `noticeShown`.
class NullGame {
public:
    NullGame() {
        platform.random.setSeedSource([this] { return quint64(clock.nowMs()) * 7919u + 17u; });
        platform.random.reseedFromClock();
        view.noticeShown = [this](const QString& message) {
            if (noticeShown) noticeShown(message);
        };
        platform.boundary.setNotice([this](const NoticeText& message) { view.showNotice(message); });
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
    Game game{platform, view, SpriteLists::load(), Game::Drawing::Nothing};
};

}  // namespace folianto::test
