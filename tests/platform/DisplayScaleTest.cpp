// The size the game is drawn at: as large as the screen allows.

#include <gtest/gtest.h>

#include "platform/controls/DisplayScale.h"

using namespace folianto;

TEST(DisplayScale, TheGameFillsTheScreenOnTheNarrowerSide) {
    struct Row {
        QSize screen;
        double scale;
    };
    const QSize game(785, 549);
    const Row rows[] = {
        {{800, 600}, 800.0 / 785},     {{1024, 768}, 1024.0 / 785}, {{1280, 800}, 800.0 / 549},
        {{1920, 1080}, 1080.0 / 549},  {{3840, 2160}, 2160.0 / 549}, {{1080, 1920}, 1080.0 / 785},
        {{785, 549}, 1.0},             {{640, 480}, 640.0 / 785},
    };
    for (const Row& row : rows) {
        const double scale = fittingScale(row.screen, game);
        EXPECT_DOUBLE_EQ(scale, row.scale) << row.screen.width() << " x " << row.screen.height();
        // The game fits, and touches two opposite edges.
        EXPECT_LE(game.width() * scale, row.screen.width() + 1e-9);
        EXPECT_LE(game.height() * scale, row.screen.height() + 1e-9);
        EXPECT_TRUE(std::abs(game.width() * scale - row.screen.width()) < 1e-9 ||
                    std::abs(game.height() * scale - row.screen.height()) < 1e-9);
    }
    EXPECT_EQ(fittingScale(QSize(), game), 1.0) << "no screen to fit";
}
