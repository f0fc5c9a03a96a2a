#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QWindow>

#include "app/Menu.h"
#include "app/TextFit.h"
#include "app/Title.h"
#include "assets/AssetNames.h"
#include "state/GameArea.h"
#include "platform/ControlLooks.h"
#include "platform/ImageControl.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/ScaledBlit.h"
#include "ui_Form1.h"

namespace folianto {

Form1::Form1(Platform& platform, Layout layout)
    : QWidget(nullptr), platform_(platform), ui_(std::make_unique<Ui::Form1>()), view_(*ui_, *this) {
    setFixedSize(kAreaSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (layout == Layout::Now) buildLayout();
}

void Form1::buildLayout() {
    if (game_) return;
    game_ = std::make_unique<Game>(platform_, view_, SpriteLists::load());
    DrawingSurface& surface = game_->surface();
    surface.image() = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    surface.image().fill(Qt::black);
    surface.changed = [this](const QRect& area) { update(area); };

    ui_->setupUi(this);
    applyLayoutLooks(this);
    title_ = std::make_unique<Title>(game_->context(), *ui_, *this);
    menu_ = std::make_unique<Menu>(*game_, *ui_, *this);
    GameTimers& play = game_->timers();
    timers_.emplace(Timers{title_->Timer5, title_->Timer4, title_->Timer6, play.initializierung, play.bewegung,
                           play.Timer2, play.Timer3, play.Timer1});
    title_->menuReady = [this] { menu_->entriesAppeared(); };
    view_.repaintMenu = [this] { menu_->repaintMenu(); };
    view_.menuShown = [this](bool shown) { menu_->menuShown(shown); };

    // Each text holds its words in the language in force.
    menu_->fitHelp();
    fitTexts(*this);
    keepKeysForTheGame();

    platform_.boundary.setNotice([this](const NoticeText& message) { view_.showNotice(message); });
    // The display counter hides the real pointer over the program's windows.
    platform_.pointer.onVisibilityChange([](bool visible) {
        if (visible)
            QApplication::restoreOverrideCursor();
        else
            QApplication::setOverrideCursor(Qt::BlankCursor);
    });
    connectControls();
    qApp->installEventFilter(this);
    FormCreate();
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    platform_.pointer.onVisibilityChange({});
    if (!platform_.pointer.visible()) QApplication::restoreOverrideCursor();
}

void Form1::keepKeysForTheGame() {
    // The arrows walk Pello and nothing else: no control takes the keyboard
    // (a radio button of the menu would take the arrows and change the
    // difficulty behind the player's back). Only a text field takes it, and
    // only when clicked; hidden, it gives it back to the window.
    setFocusPolicy(Qt::StrongFocus);
    for (QWidget* control : findChildren<QWidget*>())
        control->setFocusPolicy(qobject_cast<QLineEdit*>(control) ? Qt::ClickFocus : Qt::NoFocus);
}

namespace {

// How a control tells that the player used it.
enum class Gesture {
    Click,     // pressed and let go inside it
    Press,     // a mouse button pressed on it
    Release,   // a mouse button let go on it
    Selected,  // a radio button became the chosen one
    Moved,     // a scroll bar moved
};

// Every control the player can use, and the command it gives. A control of a
// command with a `which` of its own gives that; a radio button gives its tag
// (the rat's pace), a scroll bar its position.
struct ControlCommand {
    const char* control;
    Gesture gesture;
    Command command;
    int which = 0;
};
constexpr ControlCommand kControls[] = {
    {"Label7", Gesture::Click, Command::Start},
    {"Label30", Gesture::Click, Command::Help},
    {"Label8", Gesture::Click, Command::End},
    {"Label31", Gesture::Click, Command::Back, 0},
    {"Label32", Gesture::Click, Command::Back, 1},
    {"ScrollBar1", Gesture::Moved, Command::ScrollHelp},
    {"RadioButton1", Gesture::Selected, Command::Difficulty},
    {"RadioButton2", Gesture::Selected, Command::Difficulty},
    {"RadioButton3", Gesture::Selected, Command::Difficulty},
    {"PaintBox3", Gesture::Click, Command::StopLoading},
    {"anifilm", Gesture::Click, Command::StopLoading},
    {"Image13", Gesture::Click, Command::ToggleBook},
    {"Image18", Gesture::Click, Command::ToggleBook},
    {"PaintBox1", Gesture::Click, Command::ToggleMap},
    {"Image14", Gesture::Click, Command::Leave},
    {"s1", Gesture::Click, Command::ChooseBook, 1},
    {"s2", Gesture::Click, Command::ChooseBook, 2},
    {"s3", Gesture::Click, Command::ChooseBook, 3},
    {"s4", Gesture::Click, Command::ChooseBook, 4},
    {"s5", Gesture::Click, Command::ChooseBook, 5},
    {"s6", Gesture::Click, Command::ChooseBook, 6},
    {"s7", Gesture::Click, Command::ChooseBook, 7},
    {"s8", Gesture::Click, Command::ChooseBook, 8},
    {"s9", Gesture::Click, Command::ChooseBook, 9},
    {"s10", Gesture::Click, Command::ChooseBook, 10},
    {"s11", Gesture::Click, Command::ChooseBook, 11},
    {"s12", Gesture::Click, Command::ChooseBook, 12},
    {"such", Gesture::Click, Command::RefreshSearchMap},
    {"Shape3", Gesture::Press, Command::Power},
    {"Label6", Gesture::Release, Command::Power},
    {"suchfilm", Gesture::Press, Command::PressSearchMap},
    {"Button1", Gesture::Click, Command::RefillMonitor},
    {"Button2", Gesture::Click, Command::ToggleMonitor},
};

}  // namespace

void Form1::connectControls() {
    for (const ControlCommand& entry : kControls) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!control) continue;  // a layout without it (some tests take controls away)
        const Order order{entry.command, entry.which};
        auto give = [this, order] { perform(order); };
        switch (entry.gesture) {
        case Gesture::Click:
            if (auto* label = qobject_cast<Label*>(control)) connect(label, &Label::clicked, this, give);
            if (auto* image = qobject_cast<ImageControl*>(control)) connect(image, &ImageControl::clicked, this, give);
            if (auto* box = qobject_cast<PaintBox*>(control)) connect(box, &PaintBox::clicked, this, give);
            if (auto* button = qobject_cast<QPushButton*>(control)) connect(button, &QPushButton::clicked, this, give);
            break;
        case Gesture::Press:
            if (auto* shape = qobject_cast<Shape*>(control)) connect(shape, &Shape::mousePressed, this, give);
            if (auto* box = qobject_cast<PaintBox*>(control)) connect(box, &PaintBox::mousePressed, this, give);
            break;
        case Gesture::Release:
            if (auto* label = qobject_cast<Label*>(control)) connect(label, &Label::mouseReleased, this, give);
            break;
        case Gesture::Selected:
            // Only a button that becomes selected reports a click.
            if (auto* radio = qobject_cast<QRadioButton*>(control))
                connect(radio, &QRadioButton::toggled, this, [this, radio, order](bool checked) {
                    if (checked) perform({order.command, tagOf(radio)});
                });
            break;
        case Gesture::Moved:
            if (auto* bar = qobject_cast<QScrollBar*>(control))
                connect(bar, &QScrollBar::valueChanged, this,
                        [this, order](int position) { perform({order.command, position}); });
            break;
        }
    }
}

QString Form1::controlFor(const Order& order) const {
    for (const ControlCommand& entry : kControls) {
        if (entry.command != order.command) continue;
        if (entry.gesture == Gesture::Selected) {
            const QWidget* radio = findChild<QWidget*>(QString::fromLatin1(entry.control));
            if (radio && tagOf(radio) == order.which) return QString::fromLatin1(entry.control);
            continue;
        }
        if (entry.which == order.which || entry.gesture == Gesture::Moved)
            return QString::fromLatin1(entry.control);
    }
    return {};
}

Form1::Screen Form1::screen() const {
    if (!game_) return Screen::Other;
    switch (menu_->shows()) {
    case Menu::Shows::Help: return Screen::Help;
    case Menu::Shows::Menu: return Screen::Menu;
    case Menu::Shows::Title: return Screen::Other;
    case Menu::Shows::Elsewhere: break;
    }
    const GameContext& ctx = game_->context();
    if (!ctx.running) return Screen::Other;
    return ctx.state.terminal.open ? Screen::Terminal : Screen::Play;
}

// --- window events ---

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The game area sees every key before its controls do. Each key event
    // reaches the program's native window exactly once, on its way to the
    // focused control, so that is where it is taken: however the control
    // then passes it on, the game handles it once.
    const bool keyDown = event->type() == QEvent::KeyPress;
    const bool keyUp = event->type() == QEvent::KeyRelease;
    if ((!keyDown && !keyUp) || !watched || watched != window()->windowHandle())
        return QWidget::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // AltGr sets no modifier of its own; while it is held the game treats
    // it as Alt.
    if (keyEvent->key() == Qt::Key_AltGr) altGrHeld_ = keyDown;
    if (keyDown) {
        const int key = classicKeyCode(keyEvent->key());
        Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
        if (altGrHeld_) modifiers |= Qt::GroupSwitchModifier;
        perform(Order::key(key, shiftStateOf(key, modifiers)));
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!game_) {
        p.fillRect(event->rect(), Qt::black);  // black, as the game begins
        return;
    }
    // What the surface shows there: straight from the library's picture
    // while the view's copy has not been made.
    const auto [shown, area] = game_->surface().shownAt(event->rect());
    // The surface is opaque throughout (the library, or black), so it is
    // drawn as an opaque picture, without a copy: scaled onto the screen, that
    // is more than twice as quick as blending it.
    const QImage opaque(shown->constBits(), shown->width(), shown->height(), shown->bytesPerLine(),
                        QImage::Format_RGB32);
    drawOpaqueScaled(p, event->rect().topLeft(), opaque, area);
}

bool Form1::event(QEvent* event) {
    // The program's window becoming active or inactive reaches the game area
    // too, as it reaches every visible control of the window.
    // A key let go in another window is never seen here.
    if (event->type() == QEvent::WindowDeactivate) altGrHeld_ = false;
    if (event->type() == QEvent::WindowActivate && game_) perform({Command::StopLoading});
    return QWidget::event(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the game area (with the window that holds it) ends the
    // program, as "Ende" does.
    event->accept();
    if (platform_.exitProgram) platform_.exitProgram(0);
}

void Form1::FormCreate() {
    ui_->Panel1->move(32, 24);
    ui_->Panel10->move(184, 40);
    game_->state().signX = -300;
}

}  // namespace folianto
