#include "support/HeadlessSession.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include "platform/ControlLookup.h"
#include "platform/WorkingFolder.h"

namespace folianto::test {

QString generatedRunFolder() {
    return QStringLiteral(FOLIANTO_TEST_RUN_DIR);
}

HeadlessSession::HeadlessSession(const QString& workingFolder, Sound* played) : played_(played) {
    setWorkingFolder(workingFolder);
    platform.random.setSeedSource([this] { return quint64(clock.nowMs()) * 7919u + 17u; });
    platform.random.reseedFromClock();
    platform.exitProgram = [this](int code) { exitCode = code; };
    backdrop.holdGameArea(game);
    backdrop.showFullScreenOn(QGuiApplication::primaryScreen());
    // Active from the start, as the player's window is, also on a compositor
    // that activates nothing by itself (one with no keyboard or mouse).
    QApplication::setActiveWindow(&backdrop);
    QCoreApplication::processEvents();
}

HeadlessSession::~HeadlessSession() {
    platform.exitProgram = nullptr;
    setWorkingFolder(QString());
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

QWindow* HeadlessSession::window() const {
    return backdrop.windowHandle();
}

void HeadlessSession::activateGame() {
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&backdrop);
    QCoreApplication::processEvents();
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

}  // namespace folianto::test
