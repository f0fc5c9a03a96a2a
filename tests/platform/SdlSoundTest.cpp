// The real sound backend on SDL's silent driver: a sync play holds the
// program for its sound and no longer than the sound's length allows;
// missing and empty names are harmless. How long plays take on the wall
// clock is measured in bench/ (SyncPlay, AsyncPlay), not asserted here.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/SdlSound.h"
#include "platform/WorkingFolder.h"
#include "support/HeadlessSession.h"

using namespace folianto;

namespace {

// SDL's silent driver and the generated working folder, for as long as it
// lives: put back however the test ends, a failed assertion included.
class SilentSoundSetting {
public:
    SilentSoundSetting()
        : hadDriver_(qEnvironmentVariableIsSet("SDL_AUDIODRIVER")), driver_(qgetenv("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
        setWorkingFolder(test::generatedRunFolder());
    }
    ~SilentSoundSetting() {
        setWorkingFolder({});
        if (hadDriver_)
            qputenv("SDL_AUDIODRIVER", driver_);
        else
            qunsetenv("SDL_AUDIODRIVER");
    }
    SilentSoundSetting(const SilentSoundSetting&) = delete;
    SilentSoundSetting& operator=(const SilentSoundSetting&) = delete;

private:
    bool hadDriver_;
    QByteArray driver_;
};

}  // namespace

TEST(SdlSound, SyncPlayHoldsForItsSoundAndIsBoundedByItsLength) {
    const SilentSoundSetting silent;  // made first, so it outlives the sound
    SdlSound sound;
    const int length = wavDurationMs(findWorkingFile("gut2.wav"));
    ASSERT_GT(length, 100);

    // What a sync play waits for, before a small margin: its sound's length,
    // the alert's for a missing file, nothing for no name.
    EXPECT_NEAR(sound.syncLengthMs("gut2.wav"), length, 5);
    EXPECT_EQ(sound.syncLengthMs("fehlt.wav"), kAlertDurationMs);
    EXPECT_EQ(sound.syncLengthMs(""), 0);

    // A sync play holds the program: it never returns before half its sound
    // has played (however slow the machine, never sooner).
    QElapsedTimer held;
    held.start();
    sound.play("gut2.wav", PlayMode::Sync);
    EXPECT_GE(held.elapsed(), length / 2);

    // These return (the test would hang otherwise) and harm nothing.
    sound.play("pelloton.wav", PlayMode::Async);
    sound.play("fehlt.wav", PlayMode::Sync);
    sound.play("", PlayMode::Sync);
}
