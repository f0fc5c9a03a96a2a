#include "platform/services/PointerCounter.h"

namespace folianto {

void PointerCounter::change(int by) {
    const bool wasVisible = visible();
    count_ += by;
    // Only the newest values are kept: a long run changes it twice a game.
    if (history_.size() == kHistoryKept) history_.erase(history_.begin());
    history_.push_back(count_);
    if (listener_ && wasVisible != visible()) listener_(visible());
}

}  // namespace folianto
