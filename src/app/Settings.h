#pragma once
#include <QString>
#include <optional>

namespace folianto {

// What a parent sets on the settings page, kept from one run to the next.
struct Settings {
    QString language;  // a shipped language's code; empty: the desktop's
    bool readAloud = false;
    int speechVolume = 100;   // 0 to 100 %
    int effectsVolume = 100;
    int tuneVolume = 100;
    bool fullScreen = true;   // else a window of the game's own size

    // Which of them a change touches.
    enum Field : unsigned {
        Language = 1, ReadAloud = 2, SpeechVolume = 4, EffectsVolume = 8, TuneVolume = 16, FullScreen = 32,
        All = 63,
    };
    bool operator==(const Settings&) const = default;
};

// The settings' file in the user's configuration folder
// ($XDG_CONFIG_HOME/folianto/settings.json). It is never left damaged: each
// save is written beside it and then renamed into place, under a lock, and
// holds what another copy of the game saved meanwhile. A file that is
// damaged, cannot be read or cannot be written means the defaults (or the
// values of this run), and one line on standard error; never a crash, never
// a notice to the child.
class SettingsFile {
public:
    // The empty path keeps nothing: the defaults, and saving does nothing.
    explicit SettingsFile(QString path = defaultPath());
    static QString defaultPath();
    const QString& path() const { return path_; }

    // The settings as saved: the defaults where there is no file yet.
    Settings load() const;
    // Saves `changed` fields of `values`, the rest as the file holds them now.
    // False (and one line on standard error) when it cannot be written.
    bool save(const Settings& values, unsigned changed) const;

private:
    // What the file holds; nothing when there is no file. Throws a QString
    // saying why when it is damaged or unreadable.
    std::optional<Settings> read() const;

    QString path_;
};

}  // namespace folianto
