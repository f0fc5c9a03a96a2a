#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QWindow>

#include "app/HighlightFrame.h"
#include "app/Language.h"
#include "app/Menu.h"
#include "app/SettingsPage.h"
#include "app/TextFit.h"
#include "app/Title.h"
#include "assets/AssetNames.h"
#include "state/GameArea.h"
#include "platform/controls/ControlLooks.h"
#include "platform/controls/ImageControl.h"
#include "platform/services/KeyCodes.h"
#include "platform/services/Platform.h"
#include "platform/services/ScaledBlit.h"
#include "ui_Form1.h"

namespace folianto {

namespace {

// The controls whose words are read when the pointer rests on them (or the
// menu's highlight comes to them): the menu's entries, its difficulties and
// its gear, in the order the highlight walks them.
constexpr const char* kEntries[] = {"Label7", "Label30", "Label8", "RadioButton1", "RadioButton2", "RadioButton3",
                                    "Image28"};
constexpr int kEntryCount = int(std::size(kEntries));
// How long the pointer rests on a control before its words are read.
constexpr int kRestMs = 500;

}  // namespace

Form1::Form1(Platform& platform, Layout layout, ProgramSettings settings)
    : QWidget(nullptr),
      platform_(platform),
      ui_(std::make_unique<Ui::Form1>()),
      view_(*ui_, *this),
      start_(std::move(settings)),
      readAloud_(platform.sound) {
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
    surface.changed = [this](const QRect& area) {
        if (!comparesRepaints()) {
            update(area);
            return;
        }
        // What differs is taken now, as the refresh shows it, and painted
        // from what is taken.
        const auto [picture, source] = game_->surface().shownAt(area);
        update(widenedByAPixel(shown_.takeChanges(area, *picture, source), area));
    };

    ui_->setupUi(this);
    applyLayoutLooks(this);
    title_ = std::make_unique<Title>(game_->context(), *ui_, *this);
    menu_ = std::make_unique<Menu>(*game_, *ui_, *this);
    GameTimers& play = game_->timers();
    timers_.emplace(Timers{title_->Timer5, title_->Timer4, title_->Timer6, play.initializierung, play.bewegung,
                           play.Timer2, play.Timer3, play.Timer1});
    title_->menuReady = [this] {
        // The gear to the settings comes with the menu's entries.
        ui_->Image28->show();
        menu_->entriesAppeared();
    };
    view_.repaintMenu = [this] { menu_->repaintMenu(); };
    view_.menuShown = [this](bool shown) { menu_->menuShown(shown); };

    view_.readAloud = &readAloud_;
    view_.rememberDesignedLayout();

    // Each text holds its words in the language in force.
    menu_->fitHelp();
    fitTexts(*this);
    view_.alignMenuEntries();
    keepKeysForTheGame();

    // The settings in force this run: the volumes and reading aloud.
    const Settings& settings = start_.settings;
    platform_.sound.setVolume(SoundGroup::Speech, settings.speechVolume);
    platform_.sound.setVolume(SoundGroup::Effects, settings.effectsVolume);
    platform_.sound.setVolume(SoundGroup::Tune, settings.tuneVolume);
    useLanguage(settings.language);
    readAloud_.setOn(settings.readAloud);
    settingsPage_ = std::make_unique<SettingsPage>(*game_, *ui_, *this, readAloud_, start_.file, settings,
                                                   start_.languages);
    settingsPage_->switchLanguage = [this](const QString& code) { return switchLanguage(code); };
    settingsPage_->onClosed = [this] {
        menu_->settingsShown(false);
        menu_->repaintMenu();
    };
    settingsPage_->onOpened = [this] { menu_->settingsShown(true); };
    readWhenAsked();
    watchForRests();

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
    {"Image29", Gesture::Click, Command::ReadHelp},
    {"Image28", Gesture::Click, Command::OpenSettings},
    {"Label40", Gesture::Click, Command::CloseSettings},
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
    case Menu::Shows::Settings: return Screen::Settings;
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
    // The pointer comes to rest on a control whose words can be read.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && rest_) {
        const QVariant order = watched->property("readsAs");
        if (order.isValid()) {
            if (event->type() == QEvent::Leave || !readAloud_.on()) {
                rest_->stop();
                resting_.reset();
            } else {
                const QStringList parts = order.toString().split(QLatin1Char(' '));
                resting_ = Order{Command(parts.value(0).toInt()), parts.value(1).toInt()};
                rest_->stop();
                rest_->start();
            }
        }
        return QWidget::eventFilter(watched, event);
    }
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
        // Every key is the game's; on the program's screens some mean more.
        perform(Order::key(key, shiftStateOf(key, modifiers)));
        if (programKey(keyEvent->key())) return true;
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
    const QPoint toSource = area.topLeft() - event->rect().topLeft();
    if (comparesRepaints()) {
        // On a large screen from what shows (taken as each change came),
        // where it is known, else from the surface.
        for (const QRect& part : event->region()) shown_.complete(part, *shown, part.translated(toSource));
        drawOpaqueScaled(p, event->rect().topLeft(), shown_.picture(), event->rect());
        return;
    }
    // The surface is opaque throughout (the library, or black), so it is
    // drawn as an opaque picture, without a copy: scaled onto the screen, that
    // is more than twice as quick as blending it.
    const QImage opaque(shown->constBits(), shown->width(), shown->height(), shown->bytesPerLine(),
                        QImage::Format_RGB32);
    drawOpaqueScaled(p, event->rect().topLeft(), opaque, area);
    for (const QRect& part : event->region()) shown_.forget(part);
}

void Form1::repaintWhole() {
    shown_.forget(rect());
    update();
}

bool Form1::comparesRepaints() const {
    return devicePixelRatioF() >= kComparedFromScale;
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

// --- reading aloud ---

void Form1::watchForRests() {
    rest_ = std::make_unique<Timer>(platform_.clock, QStringLiteral("MouseRest"), kRestMs, false);
    rest_->onTick([this] {
        rest_->stop();
        if (resting_) perform(*resting_);
        resting_.reset();
    });
    auto readsAs = [this](const QString& name, Command command, int which) {
        if (QWidget* control = findChild<QWidget*>(name))
            control->setProperty("readsAs", QStringLiteral("%1 %2").arg(int(command)).arg(which));
    };
    for (int entry = 1; entry <= kEntryCount; ++entry)
        readsAs(QString::fromLatin1(kEntries[entry - 1]), Command::PointAtEntry, entry);
    for (int slot = 1; slot <= kWantedCount; ++slot) {
        readsAs(asset::bookButtonName(slot), Command::PointAtBook, slot);
        readsAs(QStringLiteral("Image%1").arg(slot), Command::PointAtBook, slot);
    }
}

void Form1::readWhenAsked() {
    game_->carryOutOnTheProgramsScreens(Command::PointAtEntry, [this](const Order& order) {
        if (order.which < 1 || order.which > kEntryCount) return;
        const QWidget* entry = findChild<QWidget*>(QString::fromLatin1(kEntries[order.which - 1]));
        if (!entry) return;
        if (auto* label = qobject_cast<const QLabel*>(entry))
            readAloud_.read(label->text());
        else if (auto* button = qobject_cast<const QAbstractButton*>(entry))
            readAloud_.read(button->text());
        else
            readAloud_.read(entry->toolTip());
    });
    game_->carryOutOnTheProgramsScreens(Command::PointAtBook, [this](const Order& order) {
        if (order.which < 1 || order.which > kWantedCount || !game_->context().running) return;
        readAloud_.readTitle(game_->state().drawnBook(order.which));
    });
    game_->carryOutOnTheProgramsScreens(Command::ReadHelp, [this](const Order&) {
        // The help's words as they stand, top to bottom, those in view of the
        // scrolled content.
        std::vector<const QLabel*> texts;
        for (const QObject* object : ui_->Panel11->children())
            if (auto* label = qobject_cast<const QLabel*>(object); label && label->y() >= 0) texts.push_back(label);
        std::stable_sort(texts.begin(), texts.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
        QStringList words;
        for (const QLabel* label : texts) words << ReadAloud::spoken(label->text());
        // The help is read on request, so reading aloud need not be on.
        readAloud_.readOnRequest(words.join(QStringLiteral(" ")));
    });
}

bool Form1::programKey(int qtKey) {
    switch (screen()) {
    case Screen::Menu:
        if (qtKey == Qt::Key_Up || qtKey == Qt::Key_Down) {
            moveMenuHighlight(qtKey == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
            useMenuHighlight();
            return true;
        }
        return false;
    case Screen::Help:
        if (qtKey == Qt::Key_Space) {
            perform({Command::ReadHelp});
            return true;
        }
        return false;
    case Screen::Settings:
        if (qtKey == Qt::Key_Escape) {
            perform({Command::CloseSettings});
            return true;
        }
        return false;  // the page's controls take the rest
    default: return false;
    }
}

void Form1::moveMenuHighlight(int entries) {
    menuHighlight_ = std::clamp(menuHighlight_ + entries, 1, kEntryCount);
    placeMenuHighlight();
    perform({Command::PointAtEntry, menuHighlight_});
}

void Form1::useMenuHighlight() {
    QWidget* entry = findChild<QWidget*>(QString::fromLatin1(kEntries[menuHighlight_ - 1]));
    if (auto* radio = qobject_cast<QRadioButton*>(entry)) {
        radio->setChecked(true);  // as a click on it: only a newly chosen one tells
        return;
    }
    const Order order[] = {{Command::Start}, {Command::Help}, {Command::End}, {}, {}, {}, {Command::OpenSettings}};
    if (menuFrame_) menuFrame_->hide();
    perform(order[menuHighlight_ - 1]);
}

void Form1::placeMenuHighlight() {
    QWidget* entry = findChild<QWidget*>(QString::fromLatin1(kEntries[menuHighlight_ - 1]));
    if (!entry) return;
    if (!menuFrame_) menuFrame_ = new HighlightFrame(ui_->Panel8, QStringLiteral("menuHighlight"));
    const QRect ink = textInk(*entry).translated(entry->pos());
    menuFrame_->frame(showsText(*entry) ? ink : entry->geometry(), 5);
}

// --- languages ---

bool Form1::switchLanguage(const QString& code) {
    if (!replaceLanguage || !replaceLanguage(code)) return false;
    view_.retranslate();
    settingsPage_->placeControls();
    menu_->fitHelp();
    fitTexts(*this);
    view_.alignMenuEntries();
    useLanguage(code);
    return true;
}

void Form1::useLanguage(const QString& code) {
    const LanguageTexts texts = LanguageTexts::of(code.isEmpty() ? QString::fromLatin1(language::kOriginal) : code);
    const bool original = code.isEmpty() || code == QLatin1String(language::kOriginal);
    // The original's covers bear their titles and its files speak its
    // announcement; a further language draws and speaks its own.
    view_.covers().useTitles(original ? nullptr : &texts);
    platform_.sound.speakInstead(original ? std::map<QString, QString>{} : texts.announcement(), texts.voice());
    readAloud_.useLanguage(texts);
}

void Form1::FormCreate() {
    ui_->Panel1->move(32, 24);
    ui_->Panel10->move(184, 40);
    game_->state().signX = -300;
}

}  // namespace folianto
