#pragma once
#include <array>
#include <stdexcept>
#include <string>

namespace folianto {

// A table indexed from 1 to N, as the game counts shelves, slots and worms.
// An index outside 1..N is a fault, not a stray write.
template <class T, int N>
class Table {
public:
    constexpr Table() : values_{} {}

    T& operator[](int index) { return values_[check(index)]; }
    const T& operator[](int index) const { return values_[check(index)]; }

    static constexpr int size() { return N; }
    void fill(const T& value) { values_.fill(value); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const Table&) const = default;

private:
    static std::size_t check(int index) {
        if (index < 1 || index > N)
            throw std::out_of_range("table index " + std::to_string(index) + " outside 1.." + std::to_string(N));
        return std::size_t(index - 1);
    }

    std::array<T, N> values_{};  // zero, as everything of a new game state
};

}  // namespace folianto
