#pragma once
#include <QWidget>
#include <memory>

#include "app/Form1View.h"
#include "game/Game.h"

namespace Ui {
class Form1;
}

namespace folianto {

struct Platform;

// The game area ("the game window"): 785 x 549 pixels of layout, held by
// the backdrop, centred on the screen. It owns every control of its layout,
// the view of the game on them, and the game itself (its state, timers and
// rules). Every entry point of the game is one of its handlers below, named
// after its control and event; each forwards to the title, the menu or the
// game.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window is quick to make; its layout (every control) takes a
    // moment more. With Layout::Later the window can be shown first, black
    // as it starts anyway, and buildLayout() called right after.
    enum class Layout { Now, Later };
    // The size of its layout, in its own pixels.
    static constexpr QSize kSize{785, 549};
    explicit Form1(Platform& platform, Layout layout = Layout::Now);
    void buildLayout();
    ~Form1() override;

    Ui::Form1& ui() { return *ui_; }
    Game& game() { return game_; }
    GameView& view() { return view_; }
    GameContext& context() { return game_.context(); }
    Timers& timers() { return game_.timers(); }
    DrawingSurface& surface() { return game_.surface(); }

    // --- handlers ---
    void FormCreate();
    void Animate1Stop();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Timer5Timer();
    void Timer4Timer();
    void Timer6Timer();
    void initializierungTimer();
    void bewegungTimer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer1Timer();
    void Label7Click();
    void Label30Click();
    void Label8Click();
    void RadioButton2Click(QObject* sender);
    void ScrollBar1Change(int position);
    void Label31Click();
    void Image13Click();
    void Image14Click();
    void PaintBox1Click();
    void s1Click(int slot);  // the book button of a wanted slot
    void suchClick();
    void Shape3MouseDown();
    void suchfilmMouseDown();
    void Button1Click();
    void Button2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectTimers();
    void connectControls();
    void keepKeysForTheGame();
    // Runs a handler through the handler boundary.
    void handle(const char* name, const std::function<void()>& body);

    Platform& platform_;
    std::unique_ptr<Ui::Form1> ui_;
    bool altGrHeld_ = false;
    bool layoutBuilt_ = false;
    Form1View view_;
    Game game_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace folianto
