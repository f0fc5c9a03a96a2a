#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/Form1View.h"
#include "app/ReadAloud.h"
#include "app/Settings.h"
#include "game/Game.h"
#include "platform/services/ShownPicture.h"
#include "state/GameArea.h"

namespace Ui {
class Form1;
}

namespace folianto {

struct Platform;
class Menu;
class SettingsPage;
class Title;

// What the program starts the game area with: the settings in force this
// run, where they are kept, and the languages the game has.
struct ProgramSettings {
    SettingsFile file{QString()};  // none: nothing is kept
    Settings settings;
    QStringList languages{QStringLiteral("de")};
};

// The window's eight clocks by their names: the title's three and the game's
// five.
struct Timers {
    Timer& Timer5;
    Timer& Timer4;
    Timer& Timer6;
    Timer& initializierung;
    Timer& bewegung;
    Timer& Timer2;
    Timer& Timer3;
    Timer& Timer1;
};

// The game area ("the game window"): 785 x 549 pixels of layout, held by
// the backdrop, centred on the screen. It owns every control of its layout,
// the view of the game on them, the title, the menu and the game itself (its
// state, timers and rules). What the player does on it (a click, a key) it
// tells the game as a command (game/Command.h), as the game pad and the
// tools do.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window is quick to make; its layout (every control) and the game
    // take a moment more. With Layout::Later the window can be shown first,
    // black as it starts anyway, and buildLayout() called right after.
    enum class Layout { Now, Later };
    // The size of its layout, in its own pixels.
    static constexpr QSize kSize = kAreaSize;
    // From this drawing scale on, only the parts of the game area that really
    // change are painted again: finding them reads two pictures of the
    // game's size, which pays where each pixel of the game is drawn as
    // several of the screen's (on a 1920 x 1080 screen four, on a 4K screen
    // fifteen), not at the game's own size.
    static constexpr double kComparedFromScale = 1.6;
    explicit Form1(Platform& platform, Layout layout = Layout::Now, ProgramSettings settings = {});
    void buildLayout();
    ~Form1() override;

    // These need the layout built.
    Ui::Form1& ui() { return *ui_; }
    Form1View& view() { return view_; }
    Game& game() { return *game_; }
    // Paints the whole game area again from the game's drawing, forgetting
    // what it knows to show.
    void repaintWhole();
    GameContext& context() { return game_->context(); }
    Timers& timers() { return *timers_; }
    DrawingSurface& surface() { return game_->surface(); }

    // What the player did, from any input.
    void perform(const Order& order) { game_->perform(order); }
    // The control a player uses to give `order` (the first, where two give
    // it alike); empty for a command no control gives (a key).
    QString controlFor(const Order& order) const;

    // Which screen shows, by the game's and the menu's own state: the title
    // (or a game being set up), the menu, the help, the settings, a game, a
    // game under a search terminal.
    enum class Screen { Other, Menu, Help, Settings, Play, Terminal };
    Screen screen() const;

    ReadAloud& readAloud() { return readAloud_; }
    SettingsPage& settingsPage() { return *settingsPage_; }
    // Puts a language in force at once: the owner of the language in force
    // does it (false when it cannot), and the window then speaks it.
    std::function<bool(const QString& code)> replaceLanguage;

    // The menu's highlight, for the keyboard and the pad: an entry up or
    // down (it is read aloud when reading aloud is on), and using it.
    void moveMenuHighlight(int entries);
    void useMenuHighlight();
    // The entry it stands on (1 to 7: "Spielen", "Hilfe", "Ende", the three
    // difficulties, the gear), shown or not.
    int menuHighlight() const { return menuHighlight_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window is made: panels to their places, the title's start values.
    void FormCreate();
    // Each control's click and change, told to the game as a command (the
    // controls' table is in Form1.cpp).
    void connectControls();
    void keepKeysForTheGame();
    // The controls whose words are read when the pointer rests on them.
    void watchForRests();
    // The program's screens carry out what reading aloud is asked.
    void readWhenAsked();
    // A key on one of the program's screens that means something there (the
    // menu's highlight, reading the help, leaving the settings); true when it did.
    bool programKey(int key);
    bool switchLanguage(const QString& code);
    // The language `code` (the original when empty) in force on the game
    // area: its covers' titles, its spoken announcement, its voice.
    void useLanguage(const QString& code);
    void placeMenuHighlight();
    bool comparesRepaints() const;

    Platform& platform_;
    std::unique_ptr<Ui::Form1> ui_;
    bool altGrHeld_ = false;
    Form1View view_;
    std::unique_ptr<Game> game_;
    // What the screen shows of the game area's drawing: on a screen larger
    // than the game, only the parts of it a change really changes are
    // painted again.
    ShownPicture shown_{kAreaSize};
    std::unique_ptr<Title> title_;
    std::unique_ptr<Menu> menu_;
    std::optional<Timers> timers_;
    ProgramSettings start_;
    ReadAloud readAloud_;
    std::unique_ptr<SettingsPage> settingsPage_;
    // The pointer resting on a control whose words can be read: the order
    // to give when it has rested long enough.
    std::unique_ptr<Timer> rest_;
    std::optional<Order> resting_;
    int menuHighlight_ = 1;
    QPointer<class HighlightFrame> menuFrame_;
};

}  // namespace folianto
