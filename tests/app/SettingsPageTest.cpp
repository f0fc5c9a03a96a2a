// The settings page a parent opens from the gear on the menu: reached by
// mouse and keyboard, each change in force at once and saved on its own, the
// language switching every word of the window and back again, the volumes
// with their samples, and the menu's keys working again once it closes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "assets/AssetNames.h"
#include "game/PlaySupport.h"

namespace folianto::test {
namespace {

constexpr int kEntryCount = 7;  // the menu's entries, the gear the last

// Every word the window shows now, control by control.
std::map<QString, QString> wordsOf(QWidget& window) {
    std::map<QString, QString> words;
    for (const QLabel* label : window.findChildren<QLabel*>()) words[label->objectName()] = label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        words[button->objectName()] = button->text();
    return words;
}

class SettingsPageTest : public ::testing::Test {
protected:
    // The game as main() starts it: the saved settings, over them what the
    // command line chose for this run.
    ProgramSettings startSettings(const std::function<void(Settings&)>& commandLine = {}) {
        const SettingsFile file(folder.filePath("settings.json"));
        Settings settings = file.load();
        if (commandLine) commandLine(settings);
        return ProgramSettings{file, settings, {"de", "en"}};
    }
    Settings saved() const { return SettingsFile(folder.filePath("settings.json")).load(); }
    bool pageShown() { return s->shown("Panel12"); }
    bool menuShown() {
        return s->shown("Label7") && s->shown("Image28");
    }
    void start(const QString& language = "de", const std::function<void(Settings&)>& commandLine = {}) {
        s.emplace(generatedRunFolder(), nullptr, language, startSettings(commandLine));
        reachMenu(*s);
    }
    void openByMouse() {
        s->click("Image28");
        ASSERT_TRUE(pageShown());
    }
    // A click on a box's or a round button's words, where a player clicks.
    void clickWords(const QString& name) {
        QWidget* w = s->control(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->sizeHint().width() / 2, w->height() / 2));
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Tab until the named control has the keyboard; false if it never comes.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 20; ++i) {
            if (focused() && focused()->objectName() == name) return true;
            s->key(Qt::Key_Tab);
        }
        return false;
    }

    QTemporaryDir folder;
    std::optional<HeadlessSession> s;
};

TEST_F(SettingsPageTest, TheGearOpensItAndZurueckOrEscapeCloseIt) {
    start();
    openByMouse();
    EXPECT_FALSE(s->shown("Panel8")) << "the page lies over the menu's right page";
    s->click("Label40");
    EXPECT_FALSE(pageShown());
    EXPECT_TRUE(menuShown()) << s->shown("Label7") << s->shown("Image28") << s->shown("Panel8");

    // By keyboard: the menu's highlight down to the gear, Enter, Escape.
    for (int i = 1; i < kEntryCount; ++i) s->key(Qt::Key_Down);
    s->key(Qt::Key_Return);
    ASSERT_TRUE(pageShown());
    s->key(Qt::Key_Escape);
    EXPECT_FALSE(pageShown());
    ASSERT_TRUE(menuShown());

    // The keys are the menu's again: up to "Spielen", and a game begins.
    for (int i = 1; i < kEntryCount; ++i) s->key(Qt::Key_Up);
    s->key(Qt::Key_Return);
    s->advance(500);
    EXPECT_TRUE(s->game.context().running);
}

TEST_F(SettingsPageTest, ALanguageChangesEveryWordAtOnceAndBackAgainToTheLetter) {
    start();
    const auto german = wordsOf(s->game);
    openByMouse();
    clickWords("Language_en");
    EXPECT_EQ(s->ui().Label30->text(), "Help");
    EXPECT_EQ(s->ui().Label33->text(), "Settings");
    EXPECT_EQ(saved().language, "en");
    clickWords("Language_de");
    EXPECT_EQ(wordsOf(s->game), german);
    EXPECT_EQ(saved().language, "de");
    // The language in force is the one a game is played in: its covers.
    s->click("Label40");
    ASSERT_TRUE(startInAClearedLibrary(*s));
    EXPECT_TRUE(s->errorNotice().isEmpty()) << s->errorNotice().toStdString();
}

TEST_F(SettingsPageTest, OnlyTheChangedSettingIsSavedNotWhatTheCommandLineChoseForThisRun) {
    {
        Settings before;
        before.language = "de";
        before.speechVolume = 70;
        ASSERT_TRUE(SettingsFile(folder.filePath("settings.json")).save(before, Settings::All));
    }
    // As `folianto --lang en --window` starts it.
    start("en", [](Settings& settings) {
        settings.language = "en";
        settings.fullScreen = false;
    });
    EXPECT_EQ(s->ui().Label30->text(), "Help");
    openByMouse();
    ASSERT_TRUE(tabTo("CheckBox1"));
    s->key(Qt::Key_Space);
    EXPECT_TRUE(s->ui().CheckBox1->isChecked());

    const Settings after = saved();
    EXPECT_TRUE(after.readAloud);
    EXPECT_EQ(after.language, "de");
    EXPECT_TRUE(after.fullScreen);
    EXPECT_EQ(after.speechVolume, 70);
}

TEST_F(SettingsPageTest, EachVolumeBySliderKeysInForceAtOnceWithItsSample) {
    start();
    openByMouse();
    struct Case {
        const char* slider;
        const char* sample;
        SoundGroup group;
        int Settings::*saved;
        QString sampleSound;
    };
    const Case cases[] = {
        {"Slider1", "Button3", SoundGroup::Speech, &Settings::speechVolume, asset::goodSound()},
        {"Slider2", "Button4", SoundGroup::Effects, &Settings::effectsVolume, asset::kComputerYes},
        {"Slider3", "Button5", SoundGroup::Tune, &Settings::tuneVolume, asset::kTitleTune},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        ASSERT_TRUE(tabTo(c.slider));
        s->key(Qt::Key_Left);
        s->key(Qt::Key_Left);
        EXPECT_EQ(s->sound.volume(c.group), 80);
        EXPECT_EQ(saved().*c.saved, 80);
        s->sound.clear();
        s->click(c.sample);
        ASSERT_EQ(s->sound.log().size(), 1u);
        EXPECT_EQ(s->sound.log()[0].group, c.group);
        EXPECT_TRUE(s->sound.log()[0].name.endsWith(c.sampleSound)) << s->sound.log()[0].name.toStdString();
    }
    // The others stayed where they were.
    ASSERT_TRUE(tabTo("Slider3"));
    s->key(Qt::Key_Home);  // the tune's slider down to nothing
    EXPECT_EQ(s->sound.volume(SoundGroup::Tune), 0);
    EXPECT_EQ(s->sound.volume(SoundGroup::Speech), 80);
}

TEST_F(SettingsPageTest, ReadAloudTurnedOnReadsTheMenuAtOnce) {
    start();
    openByMouse();
    clickWords("CheckBox1");
    s->key(Qt::Key_Escape);
    s->sound.clear();
    s->moveMouse("Label30");
    s->advance(500);
    EXPECT_EQ(s->sound.spoken(), QStringList{s->ui().Label30->text()});
}

TEST_F(SettingsPageTest, FullScreenIsSavedForTheNextStartAndTheWindowStaysAsItIs) {
    start();
    const Qt::WindowStates before = s->game.window()->windowState();
    openByMouse();
    clickWords("CheckBox2");
    EXPECT_FALSE(saved().fullScreen);
    EXPECT_EQ(s->game.window()->windowState(), before);
}

TEST_F(SettingsPageTest, AFileThatCannotBeWrittenLosesNothingInThisRun) {
    // Where the settings' folder should be lies a file.
    QFile blocker(folder.filePath("folianto"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    s.emplace(generatedRunFolder(), nullptr, "de",
              ProgramSettings{SettingsFile(folder.filePath("folianto/settings.json")), {}, {"de", "en"}});
    reachMenu(*s);
    openByMouse();
    clickWords("Language_en");
    EXPECT_EQ(s->ui().Label30->text(), "Help") << "in force though not kept";
    EXPECT_TRUE(s->controlAs<QAbstractButton>("Language_en")->isChecked());
    EXPECT_TRUE(s->errorNotice().isEmpty()) << "a parent's setting is no matter for a notice to the child";
}

}  // namespace
}  // namespace folianto::test
