// The developers' monitor: its key, its panel, its lists and the swap log.

#include <gtest/gtest.h>

#include "game/PlaySupport.h"
#include "platform/controls/ListBox.h"

namespace folianto::test {
namespace {

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGame(s);
        ASSERT_TRUE(s.game.context().running);
    }
    void developerKey() { s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier); }
    void openMonitor() {
        developerKey();
        s.click("Button2");
    }
    QStringList numbers(std::initializer_list<int> values) {
        QStringList out;
        for (int v : values) out << QString::number(v);
        return out;
    }
    HeadlessSession s;
};

TEST_F(MonitorTest, KeyShowsTheButtonWhoseClickTogglesThePanelWhilePlayGoesOn) {
    developerKey();
    EXPECT_TRUE(s.shown("Button2"));
    EXPECT_TRUE(s.shown("Edit1"));
    s.click("Button2");
    EXPECT_TRUE(s.shown("Panel6"));
    EXPECT_EQ(playTimers(s), kAllRun);
    developerKey();
    EXPECT_FALSE(s.shown("Button2"));
    EXPECT_FALSE(s.shown("Edit1"));
    EXPECT_TRUE(s.shown("Panel6"));  // the panel keeps its own state
    developerKey();
    s.click("Button2");
    EXPECT_FALSE(s.shown("Panel6"));
}

TEST_F(MonitorTest, RefillListsShelvesWantedBooksAndWormsAsTheyStandNow) {
    GameState& g = s.state();
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    wantedInShelf(s, 4, 9, 960, 950);
    g.wormBook[1] = 77;
    g.wormBook[2] = kEmptyShelf;
    openMonitor();
    s.click("Button1");
    QStringList wanted;
    for (int k = 1; k <= 12; ++k) wanted << QString::number(g.wantedBook(k));
    EXPECT_EQ(s.ui().ListBox7->lines(), wanted);
    EXPECT_EQ(s.ui().ListBox5->lines(), numbers({77, 888}));
    ASSERT_EQ(s.ui().ListBox4->count(), 51);
    EXPECT_EQ(s.ui().ListBox4->lines()[8], QString::number(g.wantedBook(4)));

    // After the find the book is no longer listed, and its shelf is empty.
    const QString found = QString::number(g.wantedBook(4));
    pressCtrl(s);
    s.click("Button1");
    wanted.removeOne(found);
    EXPECT_EQ(s.ui().ListBox7->lines(), wanted);
    EXPECT_EQ(s.ui().ListBox4->lines()[8], "888");
    EXPECT_EQ(s.ui().ListBox4->count(), 51);  // filled anew, not added to
    EXPECT_EQ(s.ui().ListBox5->count(), 2);

    // With every book found the list of wanted books is empty.
    for (int k = 1; k <= 12; ++k) g.wanted[k] = kFound;
    s.click("Button1");
    EXPECT_EQ(s.ui().ListBox7->count(), 0);
}

TEST_F(MonitorTest, SwapLogKeepsItsNewestLines) {
    ListBox& log = *s.ui().ListBox6;
    log.clear();
    GameView& view = s.game.view();
    for (int i = 1; i <= 5003; ++i) view.logSwap(1, i, 0);
    EXPECT_EQ(log.count(), 5000);
    EXPECT_EQ(log.lines().first(), "Nehme:4  gebe:0 Name: Wurm 1");
    EXPECT_EQ(log.lines().last(), "Nehme:5003  gebe:0 Name: Wurm 1");
}

// The hidden record lists get every game's tables and keep their newest 5000
// lines. Filled to that bound as after many games, each list drops its
// oldest lines for the next game's table, which ends it.
TEST_F(MonitorTest, RecordListsOfManyGamesKeepTheirNewestLines) {
    constexpr int kBound = 5000;
    Ui::Form1& ui = s.ui();
    for (ListBox* list : {ui.ListBox1, ui.ListBox2, ui.ListBox3}) {
        list->clear();
        for (int i = 1; i <= kBound; ++i) list->addItem(QStringLiteral("alt %1").arg(i));
    }
    s.click("Image14");
    startPlay(s);

    const GameState& g = s.state();
    const auto lines = [](const auto& table) {
        QStringList out;
        for (int i = 1; i <= table.size(); ++i) out << QString::number(table[i]);
        return out;
    };
    struct Case {
        const char* name;
        ListBox* list;
        QStringList table;
    };
    for (const Case& c : {Case{"ListBox1", ui.ListBox1, lines(g.bookNumbers)},
                          Case{"ListBox2", ui.ListBox2, lines(g.stockIndex)},
                          Case{"ListBox3", ui.ListBox3, lines(g.wanted)}}) {
        SCOPED_TRACE(c.name);
        const QStringList kept = c.list->lines();
        ASSERT_EQ(kept.size(), kBound);
        EXPECT_EQ(kept.first(), QStringLiteral("alt %1").arg(c.table.size() + 1));
        EXPECT_EQ(kept.mid(kBound - c.table.size()), c.table);
    }
}

}  // namespace
}  // namespace folianto::test
