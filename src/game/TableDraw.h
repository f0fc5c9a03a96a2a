#pragma once
#include <functional>
#include <vector>

namespace folianto {

// Draws `count` numbers for one of a game's book tables: each entry is drawn
// again and again from random(n), 0..n-1, until it is neither 0 nor a value
// already taken for this table. The result holds `count` distinct values in
// 1..n-1, in the order they were drawn. Throws std::invalid_argument when
// 1..n-1 has fewer than `count` values.
std::vector<int> drawTable(int count, int n, const std::function<int(int)>& random);

}  // namespace folianto
