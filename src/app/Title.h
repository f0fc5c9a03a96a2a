#pragma once
#include <functional>

#include "platform/services/Timer.h"

class QString;
class QWidget;
namespace Ui {
class Form1;
}

namespace folianto {

struct GameContext;
class ImageControl;

// The title: the loader makes the picture holders, the frames play with
// the title tune, the sign slides in, and the menu entries appear. Its three
// clocks are its own; each calls its handler through the handler boundary.
class Title {
public:
    Title(GameContext& ctx, Ui::Form1& ui, QWidget& area);
    void loaderTick();     // Timer5
    void animationTick();  // Timer4
    void signTick();       // Timer6

    // Told when the menu's entries have appeared: the title is over.
    std::function<void()> menuReady;

    Timer Timer5;  // the loader, once, a second after the window is made
    Timer Timer4;  // the frames
    Timer Timer6;  // the sliding sign

private:
    // Makes one hidden picture holder of the game window and loads its file.
    ImageControl& makeHolder(const QString& name, const QString& file);
    // Draws title frame `frame` at (1, 1) on the title picture; throws if its holder is gone.
    void drawFrame(int frame);
    void bind(Timer& timer, const char* name, void (Title::*handler)());

    GameContext& ctx_;
    Ui::Form1& ui_;
    QWidget& area_;
};

}  // namespace folianto
