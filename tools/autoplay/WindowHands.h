#pragma once
#include <QObject>
#include <array>

#include "state/GameState.h"

#include "Hands.h"

namespace folianto::test {
class HeadlessSession;
}

namespace folianto::autoplay {

// The autoplayer's hands on the real windows of a headless session: clicks
// in the middle of the controls, keys through the program's window, and a
// look at the controls after every handler.
class WindowHands : public QObject, public Hands {
public:
    explicit WindowHands(test::HeadlessSession& session);
    ~WindowHands() override;

    Platform& platform() override;
    VirtualClock& clock() override;
    RecordingSound& sound() override;
    const GameContext& game() override;
    void reachMenu() override;
    bool menuShown() override;
    bool canGive(const Order& order) override;
    void give(const Order& order) override;
    bool keyThroughWindow(int classicKey, Qt::KeyboardModifiers modifiers) override;
    void keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) override;
    std::optional<QString> screenDisagrees() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    test::HeadlessSession& s_;
    // The overview's covers and the terminal's book buttons, slots 1..12.
    std::array<QWidget*, kWantedCount + 1> covers_{}, buttons_{};
};

}  // namespace folianto::autoplay
