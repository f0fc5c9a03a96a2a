#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace folianto {

namespace {

// How long a save waits for another copy of the game's save to end.
constexpr int kLockWaitMs = 2000;

void tell(const QString& what) {
    std::fprintf(stderr, "Folianto: %s\n", qPrintable(what));
}

int volumeOf(const QJsonObject& json, const char* key, int fallback) {
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined()) return fallback;
    if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() > 100)
        throw QStringLiteral("\"%1\" is no volume from 0 to 100").arg(QLatin1String(key));
    return int(value.toDouble());
}

bool flagOf(const QJsonObject& json, const char* key, bool fallback) {
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined()) return fallback;
    if (!value.isBool()) throw QStringLiteral("\"%1\" is neither true nor false").arg(QLatin1String(key));
    return value.toBool();
}

QByteArray encoded(const Settings& s) {
    QJsonObject json;
    json.insert(QStringLiteral("language"), s.language);
    json.insert(QStringLiteral("readAloud"), s.readAloud);
    json.insert(QStringLiteral("speechVolume"), s.speechVolume);
    json.insert(QStringLiteral("effectsVolume"), s.effectsVolume);
    json.insert(QStringLiteral("tuneVolume"), s.tuneVolume);
    json.insert(QStringLiteral("fullScreen"), s.fullScreen);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// `to` with the fields of `from` named in `fields`.
Settings merged(Settings to, const Settings& from, unsigned fields) {
    if (fields & Settings::Language) to.language = from.language;
    if (fields & Settings::ReadAloud) to.readAloud = from.readAloud;
    if (fields & Settings::SpeechVolume) to.speechVolume = from.speechVolume;
    if (fields & Settings::EffectsVolume) to.effectsVolume = from.effectsVolume;
    if (fields & Settings::TuneVolume) to.tuneVolume = from.tuneVolume;
    if (fields & Settings::FullScreen) to.fullScreen = from.fullScreen;
    return to;
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

QString SettingsFile::defaultPath() {
    // $XDG_CONFIG_HOME, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/folianto/settings.json");
}

std::optional<Settings> SettingsFile::read() const {
    const QFileInfo info(path_);
    if (!info.exists()) return std::nullopt;
    QFile file(path_);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw QStringLiteral("it cannot be read");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(64 * 1024), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw QStringLiteral("it is damaged (%1)").arg(error.errorString());
    const QJsonObject json = document.object();
    Settings s;
    const QJsonValue language = json.value(QStringLiteral("language"));
    if (!language.isUndefined() && !language.isString()) throw QStringLiteral("\"language\" is no language");
    s.language = language.toString();
    // A language's code names a folder; nothing else may come through it.
    if (s.language.contains(QLatin1Char('/')) || s.language.contains(QLatin1String("..")))
        throw QStringLiteral("\"language\" is no language");
    s.readAloud = flagOf(json, "readAloud", s.readAloud);
    s.speechVolume = volumeOf(json, "speechVolume", s.speechVolume);
    s.effectsVolume = volumeOf(json, "effectsVolume", s.effectsVolume);
    s.tuneVolume = volumeOf(json, "tuneVolume", s.tuneVolume);
    s.fullScreen = flagOf(json, "fullScreen", s.fullScreen);
    return s;
}

Settings SettingsFile::load() const {
    if (path_.isEmpty()) return Settings{};
    try {
        return read().value_or(Settings{});
    } catch (const QString& why) {
        tell(QStringLiteral("the settings in %1 are not used, %2; the game starts with its own").arg(path_, why));
        return Settings{};
    }
}

bool SettingsFile::save(const Settings& values, unsigned changed) const {
    if (path_.isEmpty()) return true;  // nothing is kept
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        tell(QStringLiteral("the settings cannot be saved: the folder %1 cannot be made").arg(folder));
        return false;
    }
    // Another copy of the game may be saving: one after the other.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        tell(QStringLiteral("the settings cannot be saved: %1 stays locked").arg(path_));
        return false;
    }
    Settings onDisk;
    try {
        onDisk = read().value_or(Settings{});
    } catch (const QString&) {
        // A damaged file is replaced whole: with this run's values, the rest the defaults.
    }
    QSaveFile file(path_);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded(merged(onDisk, values, changed))) < 0 ||
        !file.commit()) {
        tell(QStringLiteral("the settings cannot be saved in %1: %2").arg(path_, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace folianto
