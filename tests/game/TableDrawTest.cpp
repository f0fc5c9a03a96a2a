// The drawing of the book tables: distinct values, never 0, in draw order.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

#include "game/TableDraw.h"
#include "support/ScriptedDraws.h"

namespace folianto {
namespace {

using test::ScriptedDraws;

TEST(TableDraw, SkipsZeroAndRepeatsAndKeepsDrawOrder) {
    ScriptedDraws random{{0, 7, 7, 0, 3, 7, 3, 1}};
    const auto values = drawTable(3, 10, std::ref(random));
    EXPECT_EQ(values, (std::vector<int>{7, 3, 1}));
    EXPECT_EQ(random.calls(), 8);  // every rejected value costs a draw
}

TEST(TableDraw, TakesTheWholeRangeWhenEveryValueIsNeeded) {
    ScriptedDraws random{{4, 0, 1, 4, 3, 2}};
    EXPECT_EQ(drawTable(4, 5, std::ref(random)), (std::vector<int>{4, 1, 3, 2}));
}

TEST(TableDraw, RefusesATableLargerThanItsRange) {
    ScriptedDraws random{{}};
    EXPECT_THROW(drawTable(5, 5, std::ref(random)), std::invalid_argument);
    EXPECT_EQ(random.calls(), 0);
}

TEST(TableDraw, RejectsAGeneratorOutsideItsRange) {
    EXPECT_THROW(drawTable(1, 5, [](int) { return 5; }), std::out_of_range);
}

// The three tables of a game, over several games from one generator: each
// holds distinct values in 1..n-1 and nothing of the previous game matters.
TEST(TableDraw, GameTablesStayDistinctAndNonZeroOverManyGames) {
    std::mt19937 engine(2024);
    const auto random = [&engine](int n) { return int(engine() % unsigned(n)); };
    struct Case {
        int count, n;
    };
    for (int game = 0; game < 20; ++game) {
        for (const Case c : {Case{250, 500}, Case{50, 250}, Case{12, 50}}) {
            const auto values = drawTable(c.count, c.n, random);
            ASSERT_EQ(int(values.size()), c.count);
            const std::set<int> distinct(values.begin(), values.end());
            EXPECT_EQ(int(distinct.size()), c.count) << "game " << game << ", n " << c.n;
            EXPECT_GE(*distinct.begin(), 1);
            EXPECT_LE(*distinct.rbegin(), c.n - 1);
        }
    }
}

}  // namespace
}  // namespace folianto
