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

PadControl::Screen PadControl::screenShown(Form1& game) {
    Ui::Form1& ui = game.ui();
    if (ui.Label31->isVisibleTo(&game)) return Screen::Help;
    if (ui.Label7->isVisibleTo(&game)) return Screen::Menu;
    if (!game.context().running) return Screen::Other;
    if (ui.comp->isVisibleTo(&game)) return Screen::Terminal;
    return Screen::Play;
}

void PadControl::padEvent(const PadEvent& event) {
    if (event.kind == PadEvent::Kind::Pressed) pressed(event.input);
    followTerminal();
}

Qt::KeyboardModifiers PadControl::heldModifiers() const {
    Qt::KeyboardModifiers modifiers;
    if (pad_.held(PadInput::RightShoulder) || pad_.held(PadInput::RightTrigger)) modifiers |= Qt::ShiftModifier;
    if (pad_.held(PadInput::LeftShoulder) || pad_.held(PadInput::LeftTrigger)) modifiers |= Qt::AltModifier;
    return modifiers;
}

void PadControl::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    game_.context().platform.boundary.run("FormKeyDown", [this, key, modifiers] { game_.FormKeyDown(key, modifiers); });
}

void PadControl::pressed(PadInput input) {
    HandlerBoundary& boundary = game_.context().platform.boundary;
    Ui::Form1& ui = game_.ui();
    const Screen screen = screenShown(game_);
    if (screen == Screen::Terminal) {
        atTerminal(input);
        return;
    }
    if (isDirection(input)) {
        keyDown(arrowKeyOf(input), heldModifiers());
        return;
    }
    switch (input) {
    case PadInput::South:
        if (screen == Screen::Menu)
            boundary.run("Label7Click", [this] { game_.Label7Click(); });
        else if (screen != Screen::Help)
            keyDown(key::Ctrl, heldModifiers() | Qt::ControlModifier);
        break;
    case PadInput::East:
        if (screen == Screen::Help) boundary.run("Label31Click", [this] { game_.Label31Click(); });
        break;
    case PadInput::North:
        if (screen == Screen::Play && ui.Image13->isVisibleTo(&game_))
            boundary.run("Image13Click", [this] { game_.Image13Click(); });
        break;
    case PadInput::West:
        if (screen == Screen::Play && ui.PaintBox1->isVisibleTo(&game_))
            boundary.run("PaintBox1Click", [this] { game_.PaintBox1Click(); });
        break;
    // Held, they change the arrows; going down, they are the keys
    // themselves (Shift turns a walk into a run).
    case PadInput::RightShoulder:
    case PadInput::RightTrigger: keyDown(key::Shift, heldModifiers()); break;
    case PadInput::LeftShoulder:
    case PadInput::LeftTrigger: keyDown(key::Alt, heldModifiers()); break;
    default: break;
    }
}

void PadControl::atTerminal(PadInput input) {
    HandlerBoundary& boundary = game_.context().platform.boundary;
    Ui::Form1& ui = game_.ui();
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
            const int slot = highlight_;
            boundary.run("s1Click", [this, slot] { game_.s1Click(slot); });
        } else if (ui.suchfilm->isVisibleTo(&game_)) {
            boundary.run("suchfilmMouseDown", [this] { game_.suchfilmMouseDown(); });
        }
        break;
    case PadInput::East: boundary.run("Shape3MouseDown", [this] { game_.Shape3MouseDown(); }); break;
    default: break;
    }
}

bool PadControl::choiceOffered() const {
    return game_.ui().Panel4->isVisibleTo(&game_) && screenShown(game_) == Screen::Terminal;
}

bool PadControl::offered(int slot) const {
    return slot >= 1 && slot <= kWantedCount && books_[slot] && !books_[slot]->isHidden();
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
