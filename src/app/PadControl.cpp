#include "app/PadControl.h"

#include <QPainter>
#include <QWidget>
#include <cstdlib>

#include "app/Form1.h"
#include "platform/KeyCodes.h"
#include "ui_Form1.h"
#include "assets/AssetNames.h"

namespace folianto {

namespace {

// A bright frame around the highlighted book, for a player on the pad. It
// lets every click through to the book under it.
class BookHighlight : public QWidget {
public:
    static constexpr int kMargin = 6;
    explicit BookHighlight(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("padHighlight"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Bright yellow between two dark lines: it stands out on every cover.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(30, 15, 0), 2));
        p.drawRoundedRect(box, 5, 5);
        p.setPen(QPen(QColor(255, 220, 0), 4));
        p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 3, 3);
        p.setPen(QPen(QColor(30, 15, 0), 1));
        p.drawRoundedRect(box.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);
    }
};

constexpr int kBooksPerRow = 6;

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
}

void PadControl::padEvent(const PadEvent& event) {
    if (event.kind == PadEvent::Kind::Pressed) pressed(event.input);
    followTerminal();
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
    if (isDirection(input)) {
        keyDown(arrowKeyOf(input));
        return;
    }
    switch (input) {
    case PadInput::South:
        if (screen == Screen::Menu)
            game_.perform({Command::Start});
        else if (screen != Screen::Help)
            keyDown(key::Ctrl);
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

void PadControl::atTerminal(PadInput input) {
    const GameState::Terminal& terminal = game_.context().state.terminal;
    switch (input) {
    case PadInput::Up:
    case PadInput::Down:
    case PadInput::Left:
    case PadInput::Right:
        followTerminal();
        moveHighlight(input);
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
    QWidget* book = books_[highlight_];
    if (!frame_) frame_ = new BookHighlight(game_.ui().Panel4);
    const int m = BookHighlight::kMargin;
    const QRect around = book->geometry().adjusted(-m, -m, m, m);
    if (!frame_->isHidden() && frame_->geometry() == around) return;  // already there
    frame_->setGeometry(around);
    frame_->raise();
    frame_->show();
}

int PadControl::highlighted() const {
    return frame_ && frame_->isVisibleTo(&game_) ? highlight_ : 0;
}

}  // namespace folianto
