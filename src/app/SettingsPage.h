#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "platform/services/Sound.h"

class QRadioButton;
class QWidget;
namespace Ui {
class Form1;
}

namespace folianto {

class Game;
class ReadAloud;

// The settings page a parent reaches from the gear on the menu's right
// page: the language, reading aloud, the three volumes with a sample each,
// full screen or a window (from the next start). Each change takes effect at
// once and is saved, that one setting alone: what the command line chose for
// this run is never saved unless it is changed here. It carries out the
// page's commands for the game (OpenSettings, CloseSettings, ChangeSetting,
// HearSample) and is worked by mouse, keyboard (Tab, the arrows, space,
// Escape) and pad (its highlight) alike.
class SettingsPage {
public:
    SettingsPage(Game& game, Ui::Form1& ui, QWidget& area, ReadAloud& readAloud, SettingsFile file,
                 Settings settings, QStringList languages);

    // Puts a language in force at once (the game's words, covers and voice);
    // false when it cannot.
    std::function<bool(const QString& code)> switchLanguage;
    // Told when the page has opened over the menu, and when it has closed and
    // the menu shows again.
    std::function<void()> onOpened, onClosed;

    // The page laid out for the language in force: its languages in a grid,
    // the rest below them; written right to left, the page mirrored, as its
    // readers read a page. (Its texts are fitted afterwards.)
    void placeControls();

    const Settings& settings() const { return settings_; }
    bool shown() const { return shown_; }

    // The page's rows, top to bottom, for the pad's highlight.
    enum class Row { Language, ReadAloud, SpeechVolume, EffectsVolume, TuneVolume, FullScreen, Back };
    int rowCount() const { return int(Row::Back) + 1; }
    Row highlighted() const { return Row(highlight_); }
    // The highlight one row up or down; left or right changes its setting
    // as the pad's or the keyboard's arrows do; South uses it.
    void moveHighlight(int rows);
    void changeHighlighted(int step);
    void useHighlighted();

private:
    void open();
    void close();
    void change(Settings::Field field, int value);
    void hearSample(SoundGroup group);
    void showSettings();
    void setPageKeys(bool on);
    void placeHighlight();
    QWidget* rowControl(Row row) const;

    Game& game_;
    Ui::Form1& ui_;
    QWidget& area_;
    ReadAloud& readAloud_;
    SettingsFile file_;
    Settings settings_;
    QStringList languages_;
    QList<QRadioButton*> languageButtons_;
    // Where the layout put each control of the page.
    std::vector<std::pair<QWidget*, QRect>> designed_;
    bool shown_ = false;
    bool updating_ = false;  // the controls are being set from the settings
    int highlight_ = 0;
    QPointer<class HighlightFrame> frame_;
};

}  // namespace folianto
