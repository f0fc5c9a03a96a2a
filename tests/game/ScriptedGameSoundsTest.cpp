// What a game sounds like, sound by sound: a game played by a fixed script
// (the title, the help, a find, a search computer, the rat, the last book)
// plays the same sounds, in the same modes, at the same moments as it did
// before the game could read aloud, whenever reading aloud is off.

#include <gtest/gtest.h>

#include <QFile>

#include "game/PlaySupport.h"

namespace folianto::test {
namespace {

constexpr int kShelfX = 960, kShelfY = 950;

// "name|Sync|at" for each sound played.
QStringList soundLines(const HeadlessSession& s) {
    QStringList lines;
    for (const RecordingSound::Play& play : s.sound.log())
        lines << QStringLiteral("%1|%2|%3")
                     .arg(play.name, play.mode == PlayMode::Sync ? QStringLiteral("Sync") : QStringLiteral("Async"))
                     .arg(play.atMs);
    return lines;
}

// The scripted game.
void playTheScript(HeadlessSession& s) {
    reachMenu(s);
    s.click("Label30");  // the help
    s.advance(500);
    s.click("Label31");
    s.click("RadioButton3");
    startPlay(s);
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    rebuildWorld(s);
    // A find.
    wantedInShelf(s, 1, 5, kShelfX, kShelfY);
    pressCtrl(s);
    s.advance(1000);
    // A search computer that answers, a choice, the chosen book's picture, the map.
    GameState& g = s.state();
    g.shelfX[5] = kAway;
    g.computerX[1] = kShelfX;
    g.computerY[1] = kShelfY;
    rebuildWorld(s);
    s.random().script({700, 0});
    pressCtrl(s);  // no answer, then pressed again
    pressCtrl(s);
    s.click("s3");
    s.click("such");
    clickMapLater(s);
    g.computerX[1] = kAway;
    // The rat catches Pello.
    putRatAt(s, g.heroOldX - 80, g.heroOldY);
    s.advance(300);
    // The last books, and the won game's overview.
    for (int k = 2; k <= 12; ++k) {
        if (g.wanted[k] == kFound) continue;
        wantedInShelf(s, k, 6, kShelfX, kShelfY);
        pressCtrl(s);
    }
    for (int k = 1; k <= 12; ++k) {
        if (g.wanted[k] == kFound) continue;
        wantedInShelf(s, k, 6, kShelfX, kShelfY);
        pressCtrl(s);
    }
    s.advance(16 * 200);
    s.click("Image13");
    s.advance(15 * 200);
}

TEST(ScriptedGame, SoundsAsItAlwaysHas) {
    HeadlessSession s;
    playTheScript(s);
    const QStringList heard = soundLines(s);
    QFile expected(QStringLiteral(FOLIANTO_TEST_SCRIPTED_SOUNDS));
    if (qEnvironmentVariableIsSet("FOLIANTO_WRITE_SCRIPTED_SOUNDS")) {
        // Writes the record anew (only when the game's sounds are meant to change).
        ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
        expected.write((heard.join('\n') + '\n').toUtf8());
        return;
    }
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList record = QString::fromUtf8(expected.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_GT(record.size(), 40);
    EXPECT_EQ(heard, record);
}

}  // namespace
}  // namespace folianto::test
