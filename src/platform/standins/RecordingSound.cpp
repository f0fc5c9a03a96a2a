#include "platform/standins/RecordingSound.h"

#include <QStringList>

#include "platform/standins/VirtualClock.h"
#include "platform/services/WorkingFolder.h"

namespace folianto {

void RecordingSound::play(const QString& fileName, PlayMode mode, SoundGroup group) {
    const auto instead = spokenInstead_.find(fileName);
    const bool spoken = instead != spokenInstead_.end();
    log_.push_back({fileName, mode, clock_.nowMs(), group, spoken ? instead->second : QString()});
    if (mode != PlayMode::Sync || fileName.isEmpty()) return;
    if (spoken) {
        clock_.pass(spokenLengthMs(instead->second));
        return;
    }
    const int ms = wavDurationMs(findWorkingFile(fileName));
    clock_.pass(ms < 0 ? kAlertDurationMs : ms);
}

void RecordingSound::speakInstead(const std::map<QString, QString>& lines, const Voice& voice) {
    spokenInstead_ = lines;
    insteadVoice_ = voice;
    for (const auto& [file, line] : lines) prepared_ << line;
}

QStringList RecordingSound::said() const {
    QStringList out;
    for (const Play& p : log_) out << (p.said.isEmpty() ? p.name : p.said);
    return out;
}

void RecordingSound::say(const QString& text, const Voice& voice) {
    lines_.push_back({text, voice, clock_.nowMs()});
}

void RecordingSound::prepare(const QStringList& texts, const Voice&) {
    prepared_ << texts;
}

QStringList RecordingSound::names() const {
    QStringList out;
    for (const Play& p : log_) out << p.name;
    return out;
}

QStringList RecordingSound::spoken() const {
    QStringList out;
    for (const Line& line : lines_)
        if (!line.text.isEmpty()) out << line.text;  // the empty text only stops a line
    return out;
}

}  // namespace folianto
