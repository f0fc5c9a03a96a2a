#pragma once
class QString;

namespace folianto {

struct GameContext;
class ImageControl;

// The title: the loader makes the picture holders, the frames play with
// the title tune, the sign slides in, and the menu entries appear.
class Title {
public:
    explicit Title(GameContext& ctx) : ctx_(ctx) {}
    void loaderTick();     // Timer5
    void animationTick();  // Timer4
    void signTick();       // Timer6

private:
    // Makes one hidden picture holder of the game window and loads its file.
    ImageControl& makeHolder(const QString& name, const QString& file);
    // Draws title frame `frame` at (1, 1) on the title picture; throws if its holder is gone.
    void drawFrame(int frame);

    GameContext& ctx_;
};

}  // namespace folianto
