#pragma once
// Random numbers for tests of the game's pure rules: hands out the given
// values in order, writes down every range asked for, and fails the test
// when asked for more values than given or when a value lies outside its
// range. Pass it as std::ref(draws) where a rule takes random(n).

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace folianto::test {

struct ScriptedDraws {
    std::deque<int> values;
    std::vector<int> ranges;  // n of every draw, in order

    int operator()(int n) {
        ranges.push_back(n);
        if (values.empty()) {
            ADD_FAILURE() << "asked for more values than scripted";
            return 0;
        }
        const int v = values.front();
        values.pop_front();
        EXPECT_LT(v, n);
        return v;
    }
    int calls() const { return int(ranges.size()); }
};

}  // namespace folianto::test
