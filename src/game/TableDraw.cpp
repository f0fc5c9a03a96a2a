#include "game/TableDraw.h"

#include <stdexcept>

namespace folianto {

std::vector<int> drawTable(int count, int n, const std::function<int(int)>& random) {
    if (count < 0 || count > n - 1) throw std::invalid_argument("drawTable: not enough distinct values");
    std::vector<bool> taken(std::size_t(n), false);
    taken[0] = true;  // 0 is never a book or an entry number
    std::vector<int> values;
    values.reserve(std::size_t(count));
    while (int(values.size()) < count) {
        const int r = random(n);
        if (r < 0 || r >= n) throw std::out_of_range("drawTable: random value outside 0..n-1");
        if (taken[std::size_t(r)]) continue;
        taken[std::size_t(r)] = true;
        values.push_back(r);
    }
    return values;
}

}  // namespace folianto
