#include "WindowHands.h"

#include <QEvent>
#include <QWidget>

#include "app/ScreenSupport.h"
#include "assets/AssetNames.h"
#include "support/HeadlessSession.h"

namespace folianto::autoplay {

namespace {

Qt::Key qtKey(int classicKey) {
    switch (classicKey) {
    case key::Left: return Qt::Key_Left;
    case key::Up: return Qt::Key_Up;
    case key::Right: return Qt::Key_Right;
    case key::Down: return Qt::Key_Down;
    case key::Ctrl: return Qt::Key_Control;
    default: return Qt::Key_Space;
    }
}

// The left edge right of which a cover stands on the overview's page of
// found books, as a player sees it.
constexpr int kFoundPageEdge = 270;

}  // namespace

WindowHands::WindowHands(test::HeadlessSession& session) : s_(session) {
    s_.ui().Panel7->installEventFilter(this);
    for (int k = 1; k <= kWantedCount; ++k) {
        covers_[std::size_t(k)] = s_.control(asset::overviewCoverName(k));
        buttons_[std::size_t(k)] = s_.control(asset::bookButtonName(k));
    }
}

WindowHands::~WindowHands() { s_.ui().Panel7->removeEventFilter(this); }

bool WindowHands::eventFilter(QObject* watched, QEvent* event) {
    // Every time the error notice comes up, also when the same handler
    // hides it again (leaving a game does).
    if (watched == s_.ui().Panel7 && event->type() == QEvent::ShowToParent && noticeShown)
        noticeShown(s_.ui().Panel7->caption());
    return QObject::eventFilter(watched, event);
}

Platform& WindowHands::platform() { return s_.platform; }
VirtualClock& WindowHands::clock() { return s_.clock; }
RecordingSound& WindowHands::sound() { return s_.sound; }
const GameContext& WindowHands::game() { return s_.game.context(); }
void WindowHands::reachMenu() { test::reachMenu(s_); }

bool WindowHands::menuShown() {
    return !game().running && s_.shown(QStringLiteral("Label7")) && !game().state.loading;
}

// Each command given with the control the window gives it with.
bool WindowHands::canGive(const Order& order) {
    const QString control = s_.game.controlFor(order);
    return !control.isEmpty() && s_.shown(control);
}
void WindowHands::give(const Order& order) { s_.click(s_.game.controlFor(order)); }

bool WindowHands::keyThroughWindow(int classicKey, Qt::KeyboardModifiers modifiers) {
    s_.key(qtKey(classicKey), modifiers);
    return true;
}

void WindowHands::keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) {
    s_.game.perform(Order::key(classicKey, shiftStateOf(classicKey, modifiers)));
}

std::optional<QString> WindowHands::screenDisagrees() {
    const GameContext& ctx = game();
    if (!ctx.running) return std::nullopt;
    const GameState& s = ctx.state;
    const Ui::Form1& ui = s_.ui();
    const QWidget* area = &s_.game;
    const auto differ = [](const char* what, bool shown, bool state) -> std::optional<QString> {
        if (shown == state) return std::nullopt;
        return QStringLiteral("%1 shown %2, the game says %3").arg(QString::fromLatin1(what)).arg(shown).arg(state);
    };
    std::optional<QString> wrong;
    if (!wrong) wrong = differ("the overview", ui.Panel1->isVisibleTo(area), s.overviewShown);
    if (!wrong) wrong = differ("a terminal", ui.comp->isVisibleTo(area), s.terminal.open);
    if (!wrong) wrong = differ("the library map", ui.Panel5->isVisibleTo(area), s.libraryMapShown);
    if (!wrong) wrong = differ("the found book", ui.Panel9->isVisibleTo(area), s.announcing);
    if (!wrong) wrong = differ("the terminal's map", !ui.suchfilm->isHidden(), s.terminal.mapShown);
    if (!wrong) wrong = differ("\"Aus\"", !ui.Label6->isHidden(), !s.terminal.powerLocked);
    if (!wrong) wrong = differ("\"Gewonnen\"", ui.Label2->text() == Form1View::headingText(Heading::Won), s.won);
    for (int k = 1; k <= kWantedCount && !wrong; ++k) {
        const QWidget* cover = covers_[std::size_t(k)];
        const QWidget* button = buttons_[std::size_t(k)];
        if ((cover->x() > kFoundPageEdge) != s.coverOnFoundPage[k])
            wrong = QStringLiteral("cover %1 at x %2, on the page of found books %3")
                        .arg(k).arg(cover->x()).arg(s.coverOnFoundPage[k]);
        else if (button->isHidden() == s.bookOffered[k])
            wrong = QStringLiteral("book button %1 shown %2, offered %3").arg(k).arg(!button->isHidden()).arg(s.bookOffered[k]);
    }
    return wrong;
}

}  // namespace folianto::autoplay
