#pragma once
// A headless game session for tests: the program's window (the backdrop)
// holding the game area, made and shown full screen as at program start, on
// Qt's offscreen platform, with
//   - a virtual clock: nothing happens until advance(ms) fires the due ticks,
//   - recorded sound: sounds() lists every play (name, mode, time); a sync
//     play moves the clock on by the sound's length. A session given a Sound
//     of its own (e.g. the real one) plays on that instead and records nothing,
//   - a fake window query: windows.add("TAppBuilder") makes that window exist,
//   - random numbers seeded from the virtual clock (repeatable); script values
//     with random().script({...}),
//   - the program's exit recorded in exitCode instead of ending the tests,
//   - game pads, once usePad() is called: read through SDL on the virtual
//     clock, as the game reads them, taking only SDL's virtual pads
//     (platform/VirtualPad.h), never a real one on the machine.
// Input goes through Qt's real event path: key() and click() deliver at once,
// postKey() queues a key that is handled at the game's next message pump.
// Keys arrive at the program's window as the window system delivers them, one
// event each: a key with modifiers is that one key-down, without the
// key-downs of the modifier keys themselves (send those as keys of their own
// to play them out).
// The working folder is the build's generated run folder unless given; the
// language the original (German) unless given (a code of a language folder of
// the working folder, such as "en", or the tests' pseudo-language); the
// settings the defaults, kept nowhere, unless given (their language is the
// session's). The settings page's language switch works as the program's does.

#include <QPointF>
#include <QString>

class QWindow;
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Language.h"
#include "app/PadControl.h"
#include "state/GameState.h"
#include "platform/services/GamePad.h"
#include "platform/services/Platform.h"
#include "platform/standins/RecordingSound.h"
#include "platform/standins/VirtualClock.h"
#include "platform/standins/FakeWindowQuery.h"
#include "ui_Form1.h"

namespace folianto::test {

// The generated working folder of this build.
QString generatedRunFolder();

// The code of the tests' pseudo-language: English, every text marked, 40 %
// longer, with letters of other scripts, written right to left.
QString pseudoLanguage();

// Every language the build makes (the original first, then the further ones
// in alphabetical order), then the pseudo-language.
QStringList everyLanguage();

class HeadlessSession {
    // Set first and put back last: the language's files are found in the
    // working folder, and the window's texts are in the language from the start.
    struct WorkingFolderInUse {
        explicit WorkingFolderInUse(const QString& folder);
        ~WorkingFolderInUse();
    } workingFolder_;
    LanguageInUse language_;

public:
    explicit HeadlessSession(const QString& workingFolder = generatedRunFolder(), Sound* played = nullptr,
                             const QString& language = QString::fromLatin1(language::kOriginal),
                             ProgramSettings settings = {});
    ~HeadlessSession();

    VirtualClock clock;
    RecordingSound sound{clock};
    FakeWindowQuery windows;

private:
    Sound* played_;  // where the game's sounds go, when not to `sound`

public:
    Platform platform{clock, played_ ? *played_ : sound, windows};
    Form2 backdrop{platform};
    Form1 game;
    std::optional<int> exitCode;

    void advance(qint64 ms) { clock.advance(ms); }

    // Starts reading game pads, as the game does once its window shows; the
    // pad is read on the virtual clock, so a press on a virtual pad reaches
    // the game at the next advance() past GamePad::kReadIntervalMs (or
    // kIdleIntervalMs for a pad plugged in while none was). Once is enough.
    GamePad& usePad();
    PadControl* padControl() const { return padControl_.get(); }

    // A key-down and its key-up on the program's window, reaching its focused control.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Only the key-down, or only the key-up.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key-down queued for the game's next message pump.
    void postKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click in the middle of the named control.
    void click(const QString& controlName);
    // The pointer moved onto the named control (its middle unless `at` says
    // where in it), as the window system reports a move: to the control's
    // window, which tells the controls it leaves and enters. It moves no real
    // pointer, so it works on every platform (Wayland lets no program place
    // the pointer).
    void moveMouse(const QString& controlName, std::optional<QPoint> at = std::nullopt);
    // The program's window becomes the active window again.
    void activateGame();
    // The program's native window, where the window system delivers input.
    QWindow* window() const;

    QWidget* control(const QString& name) const;
    template <class T>
    T* controlAs(const QString& name) const {
        return qobject_cast<T*>(control(name));
    }
    // Shown on screen if its window were: the control and all its parents are visible.
    bool shown(const QString& name) const;

    GameState& state() { return game.context().state; }
    Ui::Form1& ui() { return game.ui(); }
    Timers& timers() { return game.timers(); }
    Random& random() { return platform.random; }
    QStringList soundNames() const { return sound.names(); }
    QString errorNotice();  // the notice's caption while shown, else empty

    // A handler that fails outside its guarded steps is caught and the game
    // goes on, so nothing shows the fault but a count. Every test fails when
    // that count is not 0 at the end of its session, unless it says first
    // that it makes a handler fail so (and then it fails if none did).
    void expectUnguardedFailure() { unguardedFailureExpected_ = true; }
    bool unguardedFailureExpected() const { return unguardedFailureExpected_; }
    // Told about each session as it ends, before anything of it is taken
    // down (the test program checks the count there).
    static inline std::function<void(const HeadlessSession&)> whenEnding;

    // A double click in the middle of the named control, sent to its window
    // as the window system sends one: press, release, press, release, 60 ms
    // apart. Qt delivers the second press to the control under the pointer
    // as a double-click event. `betweenTheClicks` runs after the first release.
    void doubleClick(const QString& controlName, const std::function<void()>& betweenTheClicks = {});

private:
    void movePointerTo(QPointF global);

    bool unguardedFailureExpected_ = false;
    // Made after the game window, so they go before it.
    std::unique_ptr<GamePad> pad_;
    std::unique_ptr<PadControl> padControl_;
};

}  // namespace folianto::test
