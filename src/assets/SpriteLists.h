#pragma once
#include "platform/services/SpriteList.h"

namespace folianto {

// The four sprite lists compiled into the game:
//   ImageList1  34 x 34: 4 the bookworm, 6 the chip, 8 the screwdriver (and unused others)
//   ImageList2 130 x 100: 0 a shelf, 1 the red outline marking a shelf on a map
//   ImageList3 100 x 100: 0 a search computer with its screen lit, 1 dark
//   ImageList4  68 x 68: 0 the rat, 1..4 the hero facing down, left, right, up
struct SpriteLists {
    SpriteList ImageList1;
    SpriteList ImageList2;
    SpriteList ImageList3;
    SpriteList ImageList4;

    // Decodes the four strips compiled into the program.
    static SpriteLists load();
};

// The frames the game draws of them.
inline constexpr int kWormFrame = 4;          // ImageList1
inline constexpr int kChipFrame = 6;          // ImageList1
inline constexpr int kScrewdriverFrame = 8;   // ImageList1
inline constexpr int kShelfFrame = 0;         // ImageList2
inline constexpr int kShelfMarkFrame = 1;     // ImageList2: the red outline of a shelf
inline constexpr int kComputerLitFrame = 0;   // ImageList3
inline constexpr int kComputerDarkFrame = 1;  // ImageList3
inline constexpr int kRatFrame = 0;           // ImageList4

}  // namespace folianto
