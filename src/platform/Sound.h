#pragma once
#include <QString>

namespace folianto {

enum class PlayMode { Async, Sync };

// Plays WAV files of the working folder by name. Async returns at once and
// replaces what is playing; Sync returns when the sound has ended. A missing
// file plays a short default alert; the empty name plays nothing and stops
// what is playing. Without an audio device, sounds are silence of their own
// length, so the game keeps its pace; a sync play never waits longer than the
// sound plus a small margin.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName, PlayMode mode) = 0;
};

// Length of a PCM WAV file in milliseconds, or -1 if it is not one.
int wavDurationMs(const QString& path);

// The default alert played for a missing sound file.
constexpr int kAlertDurationMs = 180;

}  // namespace folianto
