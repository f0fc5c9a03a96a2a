#include "platform/RecordingSound.h"

#include <QStringList>

#include "platform/VirtualClock.h"
#include "platform/WorkingFolder.h"

namespace folianto {

void RecordingSound::play(const QString& fileName, PlayMode mode) {
    log_.push_back({fileName, mode, clock_.nowMs()});
    if (mode != PlayMode::Sync || fileName.isEmpty()) return;
    const int ms = wavDurationMs(findWorkingFile(fileName));
    clock_.pass(ms < 0 ? kAlertDurationMs : ms);
}

QStringList RecordingSound::names() const {
    QStringList out;
    for (const Play& p : log_) out << p.name;
    return out;
}

}  // namespace folianto
