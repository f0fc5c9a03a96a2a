#include "platform/services/Random.h"

#include <chrono>
#include <stdexcept>

namespace folianto {

Random::Random() {
    seedSource_ = [] {
        return quint64(std::chrono::system_clock::now().time_since_epoch().count());
    };
    reseedFromClock();
}

int Random::next(int n) {
    if (n <= 0) throw std::invalid_argument("Random: range must be positive");
    if (!scripted_.empty()) {
        const int value = scripted_.front();
        scripted_.pop_front();
        if (value < 0 || value >= n) throw std::out_of_range("Random: scripted value outside its range");
        return value;
    }
    // Multiply-shift maps 32 random bits evenly enough onto 0..n-1.
    return int((quint64(quint32(engine_())) * quint64(n)) >> 32);
}

void Random::reseedFromClock() {
    engine_.seed(seedSource_());
}

}  // namespace folianto
