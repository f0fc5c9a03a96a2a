#include "platform/standins/RecordingSound.h"

#include <QStringList>

#include "platform/standins/VirtualClock.h"
#include "platform/services/WorkingFolder.h"

namespace folianto {

void RecordingSound::play(const QString& fileName, PlayMode mode, SoundGroup group) {
    log_.push_back({fileName, mode, clock_.nowMs(), group});
    if (mode != PlayMode::Sync || fileName.isEmpty()) return;
    const int ms = wavDurationMs(findWorkingFile(fileName));
    clock_.pass(ms < 0 ? kAlertDurationMs : ms);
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
