// The real sound backend on SDL's silent driver: sync plays block for about
// the sound's length and never hang; missing and empty names are harmless.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/SdlSound.h"
#include "platform/WorkingFolder.h"
#include "support/HeadlessSession.h"

using namespace folianto;

namespace {

qint64 timedPlay(SdlSound& sound, const QString& name, PlayMode mode) {
    QElapsedTimer timer;
    timer.start();
    sound.play(name, mode);
    return timer.elapsed();
}

}  // namespace

TEST(SdlSound, SyncWaitsForTheSoundAndIsBoundedWithoutADevice) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    setWorkingFolder(test::generatedRunFolder());
    SdlSound sound;
    const int length = wavDurationMs(findWorkingFile("gut2.wav"));
    ASSERT_GT(length, 100);
    const qint64 sync = timedPlay(sound, "gut2.wav", PlayMode::Sync);
    EXPECT_GE(sync, length / 2) << "a sync play lasts about as long as its sound";
    EXPECT_LT(sync, length + 2000) << "and never much longer";
    EXPECT_LT(timedPlay(sound, "pelloton.wav", PlayMode::Async), 1000) << "async returns at once";
    EXPECT_LT(timedPlay(sound, "fehlt.wav", PlayMode::Sync), kAlertDurationMs + 2000);
    EXPECT_LT(timedPlay(sound, "", PlayMode::Sync), 1000);
    setWorkingFolder({});
    qunsetenv("SDL_AUDIODRIVER");
}
