// A working folder with its pictures and sounds gone or damaged: the game
// still reaches the menu and plays a game, with error notices where files
// fail, and never crashes or hangs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "game/PlaySupport.h"

namespace folianto::test {
namespace {

enum class Damage { Gone, Empty, Halved, BadHeader };

const char* nameOf(Damage d) {
    switch (d) {
    case Damage::Gone: return "Gone";
    case Damage::Empty: return "Empty";
    case Damage::Halved: return "Halved";
    case Damage::BadHeader: return "BadHeader";
    }
    return "";
}

// Replaces the folder's link to `name` by a damaged copy of the file.
void damage(const QDir& folder, const QString& name, Damage how) {
    const QByteArray whole = [&] {
        QFile original(QDir(generatedRunFolder()).filePath(name));
        return original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }();
    QFile::remove(folder.filePath(name));
    if (how == Damage::Gone) return;
    QByteArray bytes = how == Damage::Empty ? QByteArray() : how == Damage::Halved ? whole.left(whole.size() / 2) : whole;
    if (how == Damage::BadHeader)
        for (int i = 0; i < std::min<qsizetype>(64, bytes.size()); ++i) bytes[i] = char(0xA5 ^ (i * 37));
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A game as a player plays it: a book found, the items picked up, a search
// computer used, the book and the map opened and closed, time passing with
// the worms and the rat, the door, and the next game.
void playAGame(HeadlessSession& s) {
    reachMenu(s);
    ASSERT_TRUE(s.shown("Label7"));
    startPlay(s);
    ASSERT_TRUE(s.game.context().running);
    GameState& g = s.state();
    int shelf = 0;
    for (int i = 1; i <= kShelfCount && !shelf; ++i)
        if (g.shelfBook[i] == g.wantedBook(1)) shelf = i;
    ASSERT_NE(shelf, 0) << "setup shelves every wanted book";
    standHeroAt(s, g.shelfX[shelf] + 30, g.shelfY[shelf] + 20);
    g.driverX = g.chipX[1] = g.heroX + 10;
    g.driverY = g.chipY[1] = g.heroY + 10;
    g.computerX[1] = g.heroX - 20;
    g.computerY[1] = g.heroY - 20;
    s.random().script({0});
    pressCtrl(s);
    EXPECT_EQ(g.wanted[1], kFound) << "the wanted book under the hero is found";
    EXPECT_EQ(g.shelfBook[shelf], kEmptyShelf);
    s.click("s2");
    clickMapLater(s);
    s.click("Image13");
    s.advance(16 * 200);
    s.click("Image13");
    s.advance(15 * 200);
    s.click("PaintBox1");
    s.click("PaintBox1");
    s.advance(6000);
    EXPECT_TRUE(s.game.context().running);
    s.click("Image14");
    EXPECT_TRUE(s.shown("Panel8"));
    startPlay(s);
    EXPECT_TRUE(s.game.context().running);
    s.advance(1000);
}

TEST(BadFiles, EveryFileGoneAtOnce) {
    QTemporaryDir empty;
    HeadlessSession s(empty.path());
    playAGame(s);
    EXPECT_FALSE(s.errorNotice().isEmpty());
    EXPECT_EQ(s.platform.boundary.unguardedFailures(), 0);
}

struct DamageCase {
    QString file;
    Damage how;
};

// Every file but the covers, each on its own cut to half its length, or with
// its first bytes garbled.
std::vector<DamageCase> eachFileEachDamage() {
    std::vector<DamageCase> cases;
    const QStringList files = QDir(generatedRunFolder()).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(QStringLiteral("buch"))) continue;
        if (!file.endsWith(QStringLiteral(".bmp")) && !file.endsWith(QStringLiteral(".wav"))) continue;
        for (Damage how : {Damage::Halved, Damage::BadHeader}) cases.push_back({file, how});
    }
    return cases;
}

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, GameStillPlays) {
    const DamageCase c = GetParam();
    auto folder = folderWithout({});
    damage(QDir(folder->path()), c.file, c.how);
    HeadlessSession s(folder->path());
    playAGame(s);
    EXPECT_EQ(s.platform.boundary.unguardedFailures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, testing::ValuesIn(eachFileEachDamage()),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             QString name = info.param.file + QString::fromLatin1(nameOf(info.param.how));
                             name.replace(QLatin1Char('.'), QLatin1Char('_'));
                             return name.toStdString();
                         });

// The covers, all damaged together in each way: every game reads twelve of
// them, and the announcement one more.
class DamagedCovers : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCovers, GameStillPlaysAndBooksAreFound) {
    auto folder = folderWithout({});
    const QDir dir(folder->path());
    for (int book = 1; book <= 499; ++book) damage(dir, QStringLiteral("buch%1.bmp").arg(book), GetParam());
    HeadlessSession s(folder->path());
    playAGame(s);
    EXPECT_EQ(s.platform.boundary.unguardedFailures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedCovers,
                         testing::Values(Damage::Gone, Damage::Empty, Damage::Halved, Damage::BadHeader),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace folianto::test
