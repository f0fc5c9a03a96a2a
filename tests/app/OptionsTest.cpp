// What the player may say on the command line.

#include <gtest/gtest.h>

#include "app/Options.h"

using namespace folianto;

// Checks all four results for every row, so an option that wrongly sets a second one is noticed as
// well. An empty scale means that none was given.
TEST(Options, ReadsScaleWindowAndHelp) {
    struct Row {
        QStringList arguments;
        std::optional<double> scale;
        bool window;
        bool help;
    };
    const Row rows[] = {
        {{}, std::nullopt, false, false},
        {{"--scale", "1"}, 1.0, false, false},
        {{"--scale=2.5"}, 2.5, false, false},
        {{"--window"}, std::nullopt, true, false},
        {{"--window", "--scale", "2"}, 2.0, true, false},
        {{"--help"}, std::nullopt, false, true},
        {{"-h"}, std::nullopt, false, true},
        // Qt's own options are left to Qt.
        {{"-platform", "wayland", "--scale", "3"}, 3.0, false, false},
    };
    for (const Row& row : rows) {
        const Options options = parseOptions(row.arguments);
        // The joined arguments name the row in a failure message.
        const std::string said = row.arguments.join(' ').toStdString();
        EXPECT_EQ(options.error, "") << said;
        // Exact comparison works here because 1, 2, 2.5 and 3 have exact binary values.
        EXPECT_EQ(options.scale, row.scale) << said;
        EXPECT_EQ(options.window, row.window) << said;
        EXPECT_EQ(options.help, row.help) << said;
    }
}

TEST(Options, SaysWhatItCannotUse) {
    // The rows fail for different reasons: no value, no number, not positive, not finite, too
    // large, unknown option. NaN needs care, since every comparison with a limit is false for it.
    const QStringList bad[] = {
        {"--scale"}, {"--scale", "zwei"}, {"--scale", "0"}, {"--scale", "-1"}, {"--scale=nan"},
        {"--scale", "inf"}, {"--scale", "100"}, {"--fullscreen"},
    };
    for (const QStringList& arguments : bad) {
        const Options options = parseOptions(arguments);
        EXPECT_NE(options.error, "") << arguments.join(' ').toStdString();
        // A refused value must not be left behind in the result beside the error.
        EXPECT_FALSE(options.scale.has_value()) << arguments.join(' ').toStdString();
    }
    // The message has to quote the argument it rejects.
    EXPECT_TRUE(parseOptions({"--fullscreen"}).error.contains("--fullscreen"));
}

TEST(Options, TheHelpNamesEveryOption) {
    const QString usage = usageText();
    for (const char* option : {"--scale N", "--window", "--help"}) EXPECT_TRUE(usage.contains(option)) << option;
}
