#pragma once
class QString;

class QWidget;
namespace Ui {
class Form1;
}

namespace folianto {

struct GameContext;
class ImageControl;

// The title: the loader makes the picture holders, the frames play with
// the title tune, the sign slides in, and the menu entries appear.
class Title {
public:
    Title(GameContext& ctx, Ui::Form1& ui, QWidget& area) : ctx_(ctx), ui_(ui), area_(area) {}
    void loaderTick();     // Timer5
    void animationTick();  // Timer4
    void signTick();       // Timer6

private:
    // Makes one hidden picture holder of the game window and loads its file.
    ImageControl& makeHolder(const QString& name, const QString& file);
    // Draws title frame `frame` at (1, 1) on the title picture; throws if its holder is gone.
    void drawFrame(int frame);

    GameContext& ctx_;
    Ui::Form1& ui_;
    QWidget& area_;
};

}  // namespace folianto
