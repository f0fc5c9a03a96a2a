#pragma once
#include <QString>
#include <vector>

#include "platform/Sound.h"

namespace folianto {

class VirtualClock;

// Sound for tests: writes down every play (name, mode, virtual time). A sync
// play moves the virtual clock on by the sound's length, as the real one
// blocks for that long.
class RecordingSound : public Sound {
public:
    struct Play {
        QString name;
        PlayMode mode;
        qint64 atMs;
    };

    explicit RecordingSound(VirtualClock& clock) : clock_(clock) {}

    void play(const QString& fileName, PlayMode mode) override;

    const std::vector<Play>& log() const { return log_; }
    QStringList names() const;
    void clear() { log_.clear(); }

private:
    VirtualClock& clock_;
    std::vector<Play> log_;
};

}  // namespace folianto
