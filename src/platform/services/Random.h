#pragma once
#include <QtGlobal>
#include <deque>
#include <functional>
#include <random>

namespace folianto {

// Uniform integers in 0..n-1. The game re-seeds it from the clock at fixed
// points; tests give it a fixed seed source or a scripted sequence of values.
class Random {
public:
    Random();

    int next(int n);
    void reseedFromClock();
    void seed(quint64 value) { engine_.seed(value); }

    // Where clock re-seeding takes its seed from (the system clock by default).
    void setSeedSource(std::function<quint64()> source) { seedSource_ = std::move(source); }

    // Values handed out first, in order, before the generator is asked.
    void script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }
    void script(const std::vector<int>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }
    std::size_t scriptedLeft() const { return scripted_.size(); }

private:
    std::mt19937_64 engine_;
    std::function<quint64()> seedSource_;
    std::deque<int> scripted_;
};

}  // namespace folianto
