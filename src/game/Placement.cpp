#include "game/Placement.h"

#include "game/Contact.h"

namespace folianto {

namespace {
constexpr int kItemRange = 2000;
}  // namespace

bool crowdsHero(int x, int y, int heroX, int heroY) {
    const int left = x - kKeepClearMargin;
    const int top = y - kKeepClearMargin;
    const int right = x + kShelfWidth + kKeepClearMargin;
    const int bottom = y + kShelfHeight + kKeepClearMargin;
    return left < heroX + kHeroSize && heroX < right && top < heroY + kHeroSize && heroY < bottom;
}

Position placeClearOfHero(const std::function<int(int)>& random, int heroX, int heroY) {
    for (;;) {
        Position p;
        p.x = random(kPlaceRangeX);
        p.y = random(kPlaceRangeY);
        if (!crowdsHero(p.x, p.y, heroX, heroY)) return p;
    }
}

Position placeItem(const std::function<int(int)>& random) {
    Position p;
    p.x = random(kItemRange);
    do {
        p.y = random(kItemRange);
    } while (p.y >= kFirstUnreachableItemY);
    return p;
}

}  // namespace folianto
