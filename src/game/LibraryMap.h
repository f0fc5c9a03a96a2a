#pragma once

namespace folianto {

struct GameContext;

// The library map: a click on the minimap shows every shelf of the library
// on one big map and holds the game; the next click closes it and the game
// goes on as far as what is still shown allows.
class LibraryMap {
public:
    explicit LibraryMap(GameContext& ctx) : ctx_(ctx) {}
    void toggle();  // a click on the minimap

private:
    void draw();

    GameContext& ctx_;
};

}  // namespace folianto
