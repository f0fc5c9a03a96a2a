#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>
#include <QPainter>
#include <QRadioButton>

#include "app/Menu.h"
#include "app/TextFit.h"
#include "app/Title.h"
#include "platform/ControlLooks.h"
#include "platform/ImageControl.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/ScaledBlit.h"
#include "assets/AssetNames.h"
#include "ui_Form1.h"

namespace folianto {

struct Form1::Parts {
    Parts(GameContext& ctx, Ui::Form1& ui, QWidget& area) : title(ctx, ui, area), menu(ctx, ui, area) {}
    Title title;
    Menu menu;
};

Form1::Form1(Platform& platform, Layout layout)
    : QWidget(nullptr),
      platform_(platform),
      ui_(std::make_unique<Ui::Form1>()),
      view_(*ui_, *this),
      game_(platform, view_),
      parts_(std::make_unique<Parts>(game_.context(), *ui_, *this)) {
    setFixedSize(kSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    DrawingSurface& surface = game_.surface();
    surface.image() = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    surface.image().fill(Qt::black);
    surface.changed = [this](const QRect& area) { update(area); };
    view_.repaintMenu = [this] { parts_->menu.repaintMenu(); };
    parts_->menu.startLoading = [this] { game_.beginLoading(); };
    if (layout == Layout::Now) buildLayout();
}

void Form1::buildLayout() {
    if (layoutBuilt_) return;
    layoutBuilt_ = true;
    game_.sprites() = SpriteLists::load();
    ui_->setupUi(this);
    applyLayoutLooks(this);
    // Each text holds its words in the language in force.
    parts_->menu.fitHelp();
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
    connectTimers();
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

void Form1::handle(const char* name, const std::function<void()>& body) {
    platform_.boundary.run(name, body);
}

void Form1::connectTimers() {
    auto bind = [this](Timer& timer, const char* name, void (Form1::*handler)()) {
        timer.onTick([this, name, handler] { handle(name, [this, handler] { (this->*handler)(); }); });
    };
    Timers& timers = game_.timers();
    bind(timers.Timer5, "Timer5Timer", &Form1::Timer5Timer);
    bind(timers.Timer4, "Timer4Timer", &Form1::Timer4Timer);
    bind(timers.Timer6, "Timer6Timer", &Form1::Timer6Timer);
    // The timers of play are the game's own.
    game_.connectTimers();
}

void Form1::connectControls() {
    Ui::Form1& ui = *ui_;
    auto click = [this](auto* control, const char* name, void (Form1::*handler)()) {
        connect(control, &std::remove_pointer_t<decltype(control)>::clicked, this,
                [this, name, handler] { handle(name, [this, handler] { (this->*handler)(); }); });
    };
    click(ui.Label7, "Label7Click", &Form1::Label7Click);
    click(ui.Label30, "Label30Click", &Form1::Label30Click);
    click(ui.Label8, "Label8Click", &Form1::Label8Click);
    click(ui.Label31, "Label31Click", &Form1::Label31Click);
    click(ui.Label32, "Label31Click", &Form1::Label31Click);
    click(ui.Image13, "Image13Click", &Form1::Image13Click);
    click(ui.Image18, "Image13Click", &Form1::Image13Click);
    click(ui.Image14, "Image14Click", &Form1::Image14Click);
    click(ui.PaintBox1, "PaintBox1Click", &Form1::PaintBox1Click);
    click(ui.such, "suchClick", &Form1::suchClick);
    click(ui.anifilm, "Animate1Stop", &Form1::Animate1Stop);
    click(ui.PaintBox3, "Animate1Stop", &Form1::Animate1Stop);

    // Only a button that becomes selected reports a click.
    for (QRadioButton* button : {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3}) {
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked) handle("RadioButton2Click", [this, button] { RadioButton2Click(button); });
        });
    }
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this,
            [this](int position) { handle("ScrollBar1Change", [this, position] { ScrollBar1Change(position); }); });

    for (int i = 1; i <= kWantedCount; ++i) {
        auto* cover = findChild<ImageControl*>(asset::bookButtonName(i));
        if (!cover) continue;
        connect(cover, &ImageControl::clicked, this, [this, i] { handle("s1Click", [this, i] { s1Click(i); }); });
    }
    connect(ui.Shape3, &Shape::mousePressed, this,
            [this](Qt::MouseButton) { handle("Shape3MouseDown", [this] { Shape3MouseDown(); }); });
    connect(ui.Label6, &Label::mouseReleased, this,
            [this] { handle("Shape3MouseDown", [this] { Shape3MouseDown(); }); });
    connect(ui.suchfilm, &PaintBox::mousePressed, this,
            [this](Qt::MouseButton) { handle("suchfilmMouseDown", [this] { suchfilmMouseDown(); }); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { handle("Button1Click", [this] { Button1Click(); }); });
    connect(ui.Button2, &QPushButton::clicked, this, [this] { handle("Button2Click", [this] { Button2Click(); }); });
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
        handle("FormKeyDown", [this, key, modifiers] { FormKeyDown(key, modifiers); });
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::paintEvent(QPaintEvent* event) {
    // What the surface shows there: straight from the library's picture
    // while the view's copy has not been made.
    const auto [shown, area] = game_.surface().shownAt(event->rect());
    // The surface is opaque throughout (the library, or black), so it is
    // drawn as an opaque picture, without a copy: scaled onto the screen, that
    // is more than twice as quick as blending it.
    const QImage opaque(shown->constBits(), shown->width(), shown->height(), shown->bytesPerLine(),
                        QImage::Format_RGB32);
    QPainter p(this);
    drawOpaqueScaled(p, event->rect().topLeft(), opaque, area);
}

bool Form1::event(QEvent* event) {
    // The program's window becoming active or inactive reaches the game area
    // too, as it reaches every visible control of the window.
    // A key let go in another window is never seen here.
    if (event->type() == QEvent::WindowDeactivate) altGrHeld_ = false;
    if (event->type() == QEvent::WindowActivate && layoutBuilt_) handle("Animate1Stop", [this] { Animate1Stop(); });
    return QWidget::event(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the game area (with the window that holds it) ends the
    // program, as "Ende" does.
    event->accept();
    if (platform_.exitProgram) platform_.exitProgram(0);
}

// --- handlers ---

void Form1::FormCreate() {
    ui_->Panel1->move(32, 24);
    ui_->Panel10->move(184, 40);
    game_.state().signX = -300;
    game_.setStartValues();
}

void Form1::Animate1Stop() {
    GameState& s = game_.state();
    if (s.loading != 1) return;
    platform_.pointer.show();
    s.overviewShown = false;
    view_.setOverviewShown(false);
    platform_.processMessages();
    view_.setRedBook(s.overviewShown ? asset::kBookOpen : asset::kBookClosed);
    platform_.pointer.show();
    ui_->Label1->hide();
    s.loading = 0;
}

void Form1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    game_.keyDown(key, shiftStateOf(key, modifiers));
}

void Form1::Timer5Timer() { parts_->title.loaderTick(); }
void Form1::Timer4Timer() { parts_->title.animationTick(); }
void Form1::Timer6Timer() { parts_->title.signTick(); }
void Form1::initializierungTimer() { game_.setupTick(); }
void Form1::bewegungTimer() { game_.heroTick(); }
void Form1::Timer2Timer() { game_.refreshTick(); }
void Form1::Timer3Timer() { game_.adversariesTick(); }
void Form1::Timer1Timer() { game_.overviewTick(); }
void Form1::Label7Click() { parts_->menu.startGame(); }
void Form1::Label30Click() { parts_->menu.openHelp(); }
void Form1::Label8Click() { parts_->menu.endProgram(); }
void Form1::RadioButton2Click(QObject* sender) { parts_->menu.difficultyChosen(sender); }
void Form1::ScrollBar1Change(int position) { parts_->menu.scrollHelp(position); }
void Form1::Label31Click() { parts_->menu.backFromHelp(); }
void Form1::Image13Click() { game_.toggleOverview(); }
void Form1::Image14Click() { game_.leave(); }
void Form1::PaintBox1Click() { game_.toggleLibraryMap(); }
void Form1::s1Click(int slot) { game_.chooseBook(slot); }
void Form1::suchClick() { game_.refreshSearchMap(); }
void Form1::Shape3MouseDown() { game_.powerButton(); }
void Form1::suchfilmMouseDown() { game_.pressOnSearchMap(); }
void Form1::Button1Click() { game_.refillMonitor(); }
void Form1::Button2Click() { game_.toggleMonitorPanel(); }

}  // namespace folianto
