#pragma once
#include <functional>
#include <vector>

namespace folianto {

// The mouse pointer's display counter: a hide request lowers it, a show
// request raises it, and the pointer is visible while it is 0 or more.
class PointerCounter {
public:
    void hide() { change(-1); }
    void show() { change(+1); }

    int count() const { return count_; }
    bool visible() const { return count_ >= 0; }
    // The values the counter took, in order, the newest 256 (for tests).
    const std::vector<int>& history() const { return history_; }
    static constexpr std::size_t kHistoryKept = 256;

    // Told whenever visibility changes.
    void onVisibilityChange(std::function<void(bool)> listener) { listener_ = std::move(listener); }

private:
    void change(int by);

    int count_ = 0;
    std::vector<int> history_;
    std::function<void(bool)> listener_;
};

}  // namespace folianto
