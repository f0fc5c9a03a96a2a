#include "app/PadControl.h"

#include <QWidget>
#include <cstdlib>

#include "app/Form1.h"
#include "app/HighlightFrame.h"
#include "app/SettingsPage.h"
#include "platform/services/KeyCodes.h"
#include "ui_Form1.h"
#include "assets/AssetNames.h"

namespace folianto {

namespace {

constexpr int kBooksPerRow = 6;
constexpr int kFrameMargin = 6;

int arrowKeyOf(PadInput direction) {
    switch (direction) {
    case PadInput::Left: return key::Left;
    case PadInput::Up: return key::Up;
    case PadInput::Right: return key::Right;
    default: return key::Down;
    }
}

bool isDirection(PadInput input) { return input >= PadInput::Up && input <= PadInput::Right; }

}  // namespace

PadControl::PadControl(Form1& game, GamePad& pad) : game_(game), pad_(pad) {
    for (int i = 1; i <= kWantedCount; ++i) books_[i] = game.findChild<QWidget*>(asset::bookButtonName(i));
    pad_.onEvent([this](const PadEvent& event) { padEvent(event); });
    pad_.onRead([this] { followTerminal(); });
}

PadControl::~PadControl() {
    pad_.onEvent({});
    pad_.onRead({});
    delete frame_;
    delete overviewFrame_;
}

void PadControl::padEvent(const PadEvent& event) {
    if (event.kind == PadEvent::Kind::Pressed) pressed(event.input);
    followTerminal();
    followOverview();
}

void PadControl::followOverview() {
    // The overview's highlight goes with the open overview.
    if (game_.context().state.headingsShown && game_.screen() == Form1::Screen::Play) return;
    overviewSlot_ = 0;
    if (overviewFrame_) overviewFrame_->hide();
}

ShiftState PadControl::held() const {
    ShiftState held;
    held.shift = pad_.held(PadInput::RightShoulder) || pad_.held(PadInput::RightTrigger);
    held.alt = pad_.held(PadInput::LeftShoulder) || pad_.held(PadInput::LeftTrigger);
    return held;
}

void PadControl::keyDown(int key) {
    ShiftState shift = held();
    shift.shift = shift.shift || key == key::Shift;
    shift.alt = shift.alt || key == key::Alt;
    shift.ctrl = key == key::Ctrl;
    game_.perform(Order::key(key, shift));
}

void PadControl::pressed(PadInput input) {
    using Screen = Form1::Screen;
    const Screen screen = game_.screen();
    if (screen == Screen::Terminal) {
        atTerminal(input);
        return;
    }
    if (screen == Screen::Menu) {
        inMenu(input);
        return;
    }
    if (screen == Screen::Settings) {
        inSettings(input);
        return;
    }
    if (screen == Screen::Play && game_.context().state.headingsShown && isDirection(input)) {
        // The overview lies open: the highlight walks over its covers.
        moveOverOverview(input);
        return;
    }
    if (isDirection(input)) {
        keyDown(arrowKeyOf(input));
        return;
    }
    switch (input) {
    case PadInput::South:
        if (screen != Screen::Help) keyDown(key::Ctrl);
        break;
    case PadInput::East:
        if (screen == Screen::Help) game_.perform({Command::Back});
        break;
    case PadInput::North:
        if (screen == Screen::Play) game_.perform({Command::ToggleBook});
        break;
    case PadInput::West:
        if (screen == Screen::Play) game_.perform({Command::ToggleMap});
        break;
    // Held, they change the arrows; going down, they are the keys
    // themselves (Shift turns a walk into a run).
    case PadInput::RightShoulder:
    case PadInput::RightTrigger: keyDown(key::Shift); break;
    case PadInput::LeftShoulder:
    case PadInput::LeftTrigger: keyDown(key::Alt); break;
    default: break;
    }
}

void PadControl::inMenu(PadInput input) {
    // Up and down walk the menu's entries (each read aloud when that is on);
    // South uses the one the highlight stands on, "Spielen" unless moved.
    switch (input) {
    case PadInput::Up: game_.moveMenuHighlight(-1); break;
    case PadInput::Down: game_.moveMenuHighlight(1); break;
    case PadInput::South: game_.useMenuHighlight(); break;
    default: break;
    }
}

void PadControl::inSettings(PadInput input) {
    SettingsPage& page = game_.settingsPage();
    switch (input) {
    case PadInput::Up: page.moveHighlight(-1); break;
    case PadInput::Down: page.moveHighlight(1); break;
    case PadInput::Left: page.changeHighlighted(-1); break;
    case PadInput::Right: page.changeHighlighted(1); break;
    case PadInput::South: page.useHighlighted(); break;
    case PadInput::East: game_.perform({Command::CloseSettings}); break;
    default: break;
    }
}

void PadControl::moveOverOverview(PadInput direction) {
    // Slots 1 to 12 stand in four columns and three rows on either page.
    constexpr int kColumns = 4;
    int slot = overviewSlot_ == 0 ? 1 : overviewSlot_;
    if (overviewSlot_ != 0) {
        const int row = (slot - 1) / kColumns, column = (slot - 1) % kColumns;
        switch (direction) {
        case PadInput::Left: slot = row * kColumns + std::max(0, column - 1) + 1; break;
        case PadInput::Right: slot = row * kColumns + std::min(kColumns - 1, column + 1) + 1; break;
        case PadInput::Up: slot = std::max(0, row - 1) * kColumns + column + 1; break;
        default: slot = std::min(2, row + 1) * kColumns + column + 1; break;
        }
    }
    overviewSlot_ = slot;
    QWidget* cover = game_.findChild<QWidget*>(QStringLiteral("Image%1").arg(slot));
    if (!cover) return;
    if (!overviewFrame_) overviewFrame_ = new HighlightFrame(game_.ui().Panel1, QStringLiteral("overviewHighlight"));
    overviewFrame_->frame(cover->geometry(), kFrameMargin);
    game_.perform({Command::PointAtBook, slot});
}

void PadControl::atTerminal(PadInput input) {
    const GameState::Terminal& terminal = game_.context().state.terminal;
    switch (input) {
    case PadInput::Up:
    case PadInput::Down:
    case PadInput::Left:
    case PadInput::Right:
        followTerminal();
        moveHighlight(input);
        if (highlight_ != 0) game_.perform({Command::PointAtBook, highlight_});
        break;
    case PadInput::South:
        // The book choice lies over the map when both show.
        if (choiceOffered()) {
            followTerminal();
            if (highlight_ == 0) break;
            game_.perform({Command::ChooseBook, highlight_});
        } else if (terminal.mapShown) {
            game_.perform({Command::PressSearchMap});
        }
        break;
    case PadInput::East: game_.perform({Command::Power}); break;
    default: break;
    }
}

bool PadControl::choiceOffered() const {
    const GameState::Terminal& terminal = game_.context().state.terminal;
    return game_.screen() == Form1::Screen::Terminal && !terminal.mapShown;
}

bool PadControl::offered(int slot) const {
    return slot >= 1 && slot <= kWantedCount && books_[slot] && game_.context().state.bookOffered[slot];
}

void PadControl::followTerminal() {
    const bool offering = pad_.attached() && choiceOffered();
    if (!offering) {
        choiceWasOffered_ = false;
        highlight_ = 0;
        if (frame_) frame_->hide();
        return;
    }
    if (!choiceWasOffered_) highlight_ = 0;
    choiceWasOffered_ = true;
    if (!offered(highlight_)) {
        // The book it stood on is gone (found meanwhile): the next one on,
        // else the one before.
        const int from = highlight_;
        highlight_ = 0;
        for (int i = from + 1; i <= kWantedCount && !highlight_; ++i)
            if (offered(i)) highlight_ = i;
        for (int i = from - 1; i >= 1 && !highlight_; --i)
            if (offered(i)) highlight_ = i;
    }
    placeFrame();
}

void PadControl::moveHighlight(PadInput direction) {
    if (highlight_ == 0) return;
    const int row = (highlight_ - 1) / kBooksPerRow;
    const int column = (highlight_ - 1) % kBooksPerRow;
    int to = 0;
    switch (direction) {
    case PadInput::Left:
        for (int i = highlight_ - 1; i >= 1 && !to; --i)
            if (offered(i)) to = i;
        break;
    case PadInput::Right:
        for (int i = highlight_ + 1; i <= kWantedCount && !to; ++i)
            if (offered(i)) to = i;
        break;
    default: {
        // To the other row, onto the offered book nearest in its column.
        const int otherRow = direction == PadInput::Up ? 0 : 1;
        if (otherRow == row) break;
        for (int distance = 0; distance < kBooksPerRow && !to; ++distance)
            for (int c : {column - distance, column + distance})
                if (!to && c >= 0 && c < kBooksPerRow && offered(otherRow * kBooksPerRow + c + 1))
                    to = otherRow * kBooksPerRow + c + 1;
        break;
    }
    }
    if (to == 0) return;
    highlight_ = to;
    placeFrame();
}

void PadControl::placeFrame() {
    if (highlight_ == 0) {
        if (frame_) frame_->hide();
        return;
    }
    if (!frame_) frame_ = new HighlightFrame(game_.ui().Panel4, QStringLiteral("padHighlight"));
    frame_->frame(books_[highlight_]->geometry(), kFrameMargin);
}

int PadControl::highlighted() const {
    return frame_ && frame_->isVisibleTo(&game_) ? highlight_ : 0;
}

}  // namespace folianto
