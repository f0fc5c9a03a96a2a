// The settings a parent sets, kept in the user's configuration folder: read
// back as saved, never left damaged, and never a reason to stop the game.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "app/Settings.h"

namespace folianto {
namespace {

// What the code under test writes on standard error, one line each.
class StandardError {
public:
    StandardError() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* file = std::fopen(path_.toLocal8Bit().constData(), "w");
        dup2(fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    ~StandardError() { restore(); }
    QStringList lines() {
        restore();
        QFile file(path_);
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("stderr.txt");
    int saved_ = -1;
};

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

Settings someSettings() {
    Settings s;
    s.language = "en";
    s.readAloud = true;
    s.speechVolume = 70;
    s.effectsVolume = 0;
    s.tuneVolume = 35;
    s.fullScreen = false;
    return s;
}

TEST(Settings, SavedTheyAreReadBack) {
    QTemporaryDir home;
    const SettingsFile file(home.filePath("folianto/settings.json"));
    EXPECT_EQ(file.load(), Settings{}) << "no file yet: the defaults";
    ASSERT_TRUE(file.save(someSettings(), Settings::All));
    EXPECT_EQ(file.load(), someSettings());
    // Nothing but the file is left beside it.
    EXPECT_EQ(QDir(home.filePath("folianto")).entryList(QDir::Files), QStringList{"settings.json"});
}

TEST(Settings, ADamagedOrUnreadableFileMeansTheDefaultsAndOneLine) {
    struct Row {
        const char* what;
        QByteArray bytes;  // empty: the path is a folder
    };
    const Row rows[] = {
        {"not JSON", "readAloud = ja"},
        {"cut off", "{\"readAloud\": tr"},
        {"not an object", "[1, 2]"},
        {"a volume out of range", "{\"speechVolume\": 180}"},
        {"a flag that is no flag", "{\"readAloud\": \"yes\"}"},
        {"a language leading out of the folders", "{\"language\": \"../../etc\"}"},
        {"a folder where the file should be", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir home;
        const QString path = home.filePath("folianto/settings.json");
        if (row.bytes.isEmpty())
            QDir().mkpath(path);
        else
            write(path, row.bytes);
        StandardError told;
        EXPECT_EQ(SettingsFile(path).load(), Settings{});
        const QStringList lines = told.lines();
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains(path)) << lines[0].toStdString();
    }
}

TEST(Settings, AFolderThatCannotBeWrittenIsToldAndNothingBreaks) {
    QTemporaryDir home;
    write(home.filePath("folianto"), "a file, not a folder");
    const SettingsFile file(home.filePath("folianto/settings.json"));
    StandardError told;
    EXPECT_FALSE(file.save(someSettings(), Settings::All));
    EXPECT_EQ(told.lines().size(), 1);
    EXPECT_EQ(file.load(), Settings{});
}

TEST(Settings, EachSaveKeepsWhatAnotherCopySavedMeanwhile) {
    QTemporaryDir home;
    const QString path = home.filePath("folianto/settings.json");
    Settings first, second;
    first.readAloud = true;
    second.tuneVolume = 20;
    // Two copies of the game, each saving the one setting it changed.
    ASSERT_TRUE(SettingsFile(path).save(first, Settings::ReadAloud));
    ASSERT_TRUE(SettingsFile(path).save(second, Settings::TuneVolume));
    const Settings both = SettingsFile(path).load();
    EXPECT_TRUE(both.readAloud);
    EXPECT_EQ(both.tuneVolume, 20);
    EXPECT_EQ(both.speechVolume, 100);
}

// Two copies saving at once, again and again, while a third reads: the file
// is whole at every moment, and ends with both copies' last values.
TEST(Settings, TwoCopiesSavingAtOnceNeverLeaveItDamaged) {
    QTemporaryDir home;
    const QString path = home.filePath("folianto/settings.json");
    ASSERT_TRUE(SettingsFile(path).save(Settings{}, Settings::All));
    std::atomic<bool> saving{true};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        while (saving) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            QJsonParseError error;
            QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error != QJsonParseError::NoError) ++broken;
        }
    });
    auto copy = [&](Settings::Field field) {
        const SettingsFile file(path);
        for (int i = 0; i <= 100; ++i) {
            Settings s;
            s.speechVolume = s.effectsVolume = i;
            EXPECT_TRUE(file.save(s, field));
        }
    };
    std::thread one(copy, Settings::SpeechVolume), other(copy, Settings::EffectsVolume);
    one.join();
    other.join();
    saving = false;
    reader.join();
    EXPECT_EQ(broken, 0);
    const Settings last = SettingsFile(path).load();
    EXPECT_EQ(last.speechVolume, 100);
    EXPECT_EQ(last.effectsVolume, 100);
}

}  // namespace
}  // namespace folianto
