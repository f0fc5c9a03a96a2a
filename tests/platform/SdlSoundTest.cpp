// The real sound backend on SDL's silent driver: a sync play holds the
// program for its sound and no longer than the sound's length allows;
// missing and empty names are harmless; lines read aloud are made by
// espeak-ng beside the game and start at once when made ahead. How long plays take on the wall
// clock is measured in bench/ (SyncPlay, AsyncPlay), not asserted here.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "app/Language.h"
#include "app/LanguageTexts.h"
#include "platform/services/SdlSound.h"
#include "platform/services/SpeechMaker.h"
#include "platform/services/WorkingFolder.h"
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

namespace {

const Voice kGerman{QStringLiteral("de")};

// Lets the program's events run on the wall clock (made lines are handed
// over through them) until `done`, for at most `ms`.
bool runUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace

// A line made ahead starts in the very call that asks for it; one not made
// yet starts once it is made, unless another was asked for meanwhile.
TEST(SdlSoundSpeech, APreparedLineStartsAtOnceAnotherWhenItIsMade) {
    const SilentSoundSetting silent;
    SdlSound sound;
    QStringList started;
    sound.lineStarted = [&](const QString& text) { started << text; };
    sound.prepare({"Spielen", "Hilfe"}, kGerman);
    ASSERT_TRUE(runUntil([&] { return sound.lineReady("Spielen", kGerman) && sound.lineReady("Hilfe", kGerman); },
                         30000))
        << "espeak-ng made no line";
    EXPECT_TRUE(started.isEmpty()) << "made ahead, not read";

    sound.say("Hilfe", kGerman);
    EXPECT_EQ(started, QStringList{"Hilfe"});

    sound.say("Das Buch ist hier.", kGerman);
    EXPECT_EQ(started.size(), 1) << "made first";
    ASSERT_TRUE(runUntil([&] { return started.size() == 2; }, 30000));
    EXPECT_EQ(started.back(), "Das Buch ist hier.");

    // Asked for and stopped before it is made: made and kept, never read.
    sound.say("Ende", kGerman);
    sound.say(QString(), kGerman);
    ASSERT_TRUE(runUntil([&] { return sound.lineReady("Ende", kGerman); }, 30000));
    EXPECT_EQ(started.size(), 2);
}

// A voice espeak-ng lacks reads nothing; the lines after it still are made.
TEST(SdlSoundSpeech, AMissingVoiceReadsNothingAndStopsNothing) {
    const SilentSoundSetting silent;
    SdlSound sound;
    const Voice missing{QStringLiteral("no-such-voice")};
    sound.prepare({"Hallo"}, missing);
    sound.prepare({"Hallo"}, kGerman);
    ASSERT_TRUE(runUntil([&] { return sound.lineReady("Hallo", kGerman); }, 30000));
    EXPECT_FALSE(sound.lineReady("Hallo", missing));
}

// Sounds made and ended one after the other, each right after its first
// line: the program never hangs at the end of one.
TEST(SdlSoundSpeech, EndedRightAfterSpeakingItNeverHangs) {
    const SilentSoundSetting silent;
    for (int round = 0; round < 3; ++round) {
        SdlSound sound;
        sound.prepare({"Eins"}, kGerman);
        ASSERT_TRUE(runUntil([&] { return sound.lineReady("Eins", kGerman); }, 30000));
    }
}

TEST(SpeechPolish, QuietEndsAreCutAndThePeakBroughtToMinus3dBFS) {
    struct Case {
        const char* what;
        SpeechMaker::Samples in;
        SpeechMaker::Samples out;
    };
    const Case cases[] = {
        {"quiet ends cut, louder to -3 dBFS", {0, 100, -600, 1000, -2000, 655, 3}, {11599, -23197}},
        {"too loud brought down", {32767, -16384}, {23197, -11599}},
        {"silence is no line", {0, 300, -655, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpeechMaker::Samples samples = c.in;
        polishSpeech(samples);
        EXPECT_EQ(samples, c.out);
    }
}

// Every shipped language's voice, as its table names it, reads its lines.
TEST(SdlSoundSpeech, EveryLanguagesVoiceReads) {
    const SilentSoundSetting silent;
    SdlSound sound;
    setWorkingFolder(test::generatedRunFolder());
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        const LanguageTexts texts = LanguageTexts::of(code);
        ASSERT_FALSE(texts.empty());
        const QString title = texts.title(1);
        sound.prepare({title}, texts.voice());
        EXPECT_TRUE(runUntil([&] { return sound.lineReady(title, texts.voice()); }, 30000))
            << "no line in the voice " << texts.voice().name.toStdString();
    }
    setWorkingFolder({});
}
