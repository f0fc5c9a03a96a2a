#include "support/HeadlessSession.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include "platform/controls/ControlLookup.h"
#include "platform/services/WorkingFolder.h"

namespace folianto::test {

QString generatedRunFolder() {
    return QStringLiteral(FOLIANTO_TEST_RUN_DIR);
}

QString pseudoLanguage() {
    return QStringLiteral(FOLIANTO_TEST_PSEUDO_LANGUAGE);
}

QStringList everyLanguage() {
    QStringList codes{QString::fromLatin1(language::kOriginal)};
    const QDir further(generatedRunFolder() + QStringLiteral("/lang"));
    codes << further.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return codes << pseudoLanguage();
}

HeadlessSession::WorkingFolderInUse::WorkingFolderInUse(const QString& folder) {
    setWorkingFolder(folder);
    // The tests' own languages (the pseudo-language) lie beside the test
    // programs, where the game never looks.
    setProgramFolder(QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR));
}

HeadlessSession::WorkingFolderInUse::~WorkingFolderInUse() {
    setWorkingFolder(QString());
    setProgramFolder(QString());
}

namespace {
ProgramSettings withLanguage(ProgramSettings settings, const QString& language) {
    settings.settings.language = language;
    settings.languages = language::shipped();
    return settings;
}
}  // namespace

HeadlessSession::HeadlessSession(const QString& workingFolder, Sound* played, const QString& language,
                                 ProgramSettings settings)
    : workingFolder_(workingFolder),
      language_(language),
      played_(played),
      game(platform, Form1::Layout::Now, withLanguage(std::move(settings), language)) {
    game.replaceLanguage = [this](const QString& code) { return language_.switchTo(code); };
    platform.random.setSeedSource([this] { return quint64(clock.nowMs()) * 7919u + 17u; });
    platform.random.reseedFromClock();
    platform.exitProgram = [this](int code) { exitCode = code; };
    backdrop.holdGameArea(game);
    backdrop.showFullScreenOn(QGuiApplication::primaryScreen());
    // Active from the start, as the player's window is, also on a compositor
    // that activates nothing by itself (one with no keyboard or mouse).
    QApplication::setActiveWindow(&backdrop);
    QCoreApplication::processEvents();
    // The pointer starts in the screen's corner, on the backdrop and off
    // every control, and enters the new window there as a window system
    // tells a window that appears under the pointer. Qt passes over a move
    // to where the pointer already is, so a move alone would leave the
    // window unentered after a session whose pointer never moved.
    QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(window(), QPointF(0, 0),
                                                                                          QPointF(0, 0));
    movePointerTo(QPointF(0, 0));
}

HeadlessSession::~HeadlessSession() {
    if (whenEnding) whenEnding(*this);
    platform.exitProgram = nullptr;
}

GamePad& HeadlessSession::usePad() {
    if (!pad_) {
        pad_ = std::make_unique<GamePad>(clock, GamePad::Devices::VirtualOnly);
        pad_->start();
        padControl_ = std::make_unique<PadControl>(game, *pad_);
    }
    return *pad_;
}

void HeadlessSession::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    press(key, modifiers);
    release(key, modifiers);
}

void HeadlessSession::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::simulateEvent(window(), true, key, modifiers, QString(), false);
}

void HeadlessSession::release(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::simulateEvent(window(), false, key, modifiers, QString(), false);
}

void HeadlessSession::postKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, key, modifiers));
}

void HeadlessSession::click(const QString& controlName) {
    QWidget* w = control(controlName);
    if (!w) throw std::runtime_error("no control named " + controlName.toStdString());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void HeadlessSession::moveMouse(const QString& controlName, std::optional<QPoint> at) {
    QWidget* w = control(controlName);
    if (!w) throw std::runtime_error("no control named " + controlName.toStdString());
    movePointerTo(w->mapToGlobal(QPointF(at.value_or(w->rect().center()))));
}

void HeadlessSession::movePointerTo(QPointF global) {
    QWindow* w = window();
    qt_handleMouseEvent(w, w->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

QWindow* HeadlessSession::window() const {
    return backdrop.windowHandle();
}

void HeadlessSession::activateGame() {
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&backdrop);
    QCoreApplication::processEvents();
    // The pointer starts in the screen's corner, on the backdrop and off
    // every control, and enters the new window there as a window system
    // tells a window that appears under the pointer. Qt passes over a move
    // to where the pointer already is, so a move alone would leave the
    // window unentered after a session whose pointer never moved.
    QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(window(), QPointF(0, 0),
                                                                                          QPointF(0, 0));
    movePointerTo(QPointF(0, 0));
}

QWidget* HeadlessSession::control(const QString& name) const {
    return findControl(game, name);
}

bool HeadlessSession::shown(const QString& name) const {
    const QWidget* w = control(name);
    return w && w->isVisibleTo(&game);
}

QString HeadlessSession::errorNotice() {
    return game.ui().Panel7->isVisibleTo(&game) ? game.ui().Panel7->caption() : QString();
}

void HeadlessSession::doubleClick(const QString& controlName, const std::function<void()>& betweenTheClicks) {
    QWidget* w = control(controlName);
    if (!w) throw std::runtime_error("no control named " + controlName.toStdString());
    QWindow* window = w->window()->windowHandle();
    if (!window) throw std::runtime_error("no window for " + controlName.toStdString());
    const QPointF global = w->mapToGlobal(QPointF(w->rect().center()));
    const QPointF at = window->mapFromGlobal(global);
    // Mouse events carry the window system's time; Qt tells a double click
    // by it. Each step is 60 ms, well inside any double-click interval.
    int& time = QTest::lastMouseTimestamp;
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        time += 60;
        qt_handleMouseEvent(window, at, global, held, Qt::LeftButton, type, Qt::NoModifier, time);
        QCoreApplication::processEvents();
    };
    time += QTest::mouseDoubleClickInterval;  // no double click with an earlier press
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (betweenTheClicks) betweenTheClicks();
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    time += QTest::mouseDoubleClickInterval;
}

}  // namespace folianto::test
