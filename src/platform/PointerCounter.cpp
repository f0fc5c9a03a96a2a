#include "platform/PointerCounter.h"

namespace folianto {

void PointerCounter::change(int by) {
    const bool wasVisible = visible();
    count_ += by;
    history_.push_back(count_);
    if (listener_ && wasVisible != visible()) listener_(visible());
}

}  // namespace folianto
