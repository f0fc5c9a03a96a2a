// Small platform parts: random numbers, the pointer counter, WAV lengths,
// the working folder's letter case, sprites drawn through their masks.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "platform/services/Pictures.h"
#include "platform/services/PointerCounter.h"
#include "platform/services/Random.h"
#include "platform/services/Sound.h"
#include "platform/services/SpriteList.h"
#include "platform/services/WorkingFolder.h"
#include "platform/services/Faults.h"
#include "platform/controls/ImageControl.h"

using namespace folianto;

TEST(Random, StaysInRangeAndReachesBothEnds) {
    Random r;
    r.seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.next(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, ScriptedValuesComeFirstAndOutOfRangeOnesAreRefused) {
    Random r;
    r.script({3, 0, 1799});
    EXPECT_EQ(r.next(10), 3);
    EXPECT_EQ(r.next(10), 0);
    EXPECT_THROW(r.next(1000), std::out_of_range);
}

TEST(Random, ClockReseedingRepeatsForTheSameClockReading) {
    Random a, b;
    a.setSeedSource([] { return 42u; });
    b.setSeedSource([] { return 42u; });
    a.reseedFromClock();
    b.reseedFromClock();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.next(500), b.next(500));
}

TEST(PointerCounter, VisibleWhileZeroOrMoreAndToldOnlyOnChanges) {
    PointerCounter pointer;
    std::vector<bool> told;
    pointer.onVisibilityChange([&](bool v) { told.push_back(v); });
    pointer.hide();
    EXPECT_FALSE(pointer.visible());
    pointer.show();
    pointer.show();
    pointer.hide();
    EXPECT_TRUE(pointer.visible());
    EXPECT_EQ(pointer.history(), (std::vector<int>{-1, 0, 1, 0}));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

namespace {

void writeWav(const QString& path, int sampleRate, int samples) {
    QByteArray data(samples * 2, '\0');
    QByteArray wav;
    auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    u32(36 + data.size());
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(data.size());
    wav.append(data);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

}  // namespace

TEST(WorkingFolder, ExactNamesFirstThenAnyLetterCase) {
    QTemporaryDir dir;
    setWorkingFolder(dir.path());
    QFile(dir.filePath("Buch7.BMP")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("leer.bmp")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("LEER.bmp")).open(QIODevice::WriteOnly);
    EXPECT_EQ(findWorkingFile("buch7.bmp"), dir.filePath("Buch7.BMP"));
    EXPECT_EQ(findWorkingFile("leer.bmp"), dir.filePath("leer.bmp"));
    EXPECT_EQ(findWorkingFile("buch17.bmp"), QString());
    EXPECT_EQ(findWorkingFile("../leer.bmp"), QString()) << "names never leave the folder";
    setWorkingFolder({});
}

namespace {
// A file of the working folder that is no picture.
void writeNoPicture(const QTemporaryDir& dir, const QString& name) {
    QFile broken(dir.filePath(name));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
}
}  // namespace

TEST(Pictures, AMissingOrBrokenFileIsAFaultNamingIt) {
    QTemporaryDir dir;
    setWorkingFolder(dir.path());
    writeNoPicture(dir, "kaputt.bmp");
    try {
        readPicture("fehlt.bmp");
        FAIL();
    } catch (const LoadFault& f) {
        EXPECT_NE(std::string(f.what()).find("fehlt.bmp"), std::string::npos);
    }
    EXPECT_THROW(readPicture("kaputt.bmp"), LoadFault);
    setWorkingFolder({});
}

// Whoever started the game learns on standard error which picture failed,
// once for each file however often the game tries it.
TEST(Pictures, AFailedPictureIsToldOnStandardErrorOnce) {
    // The game remembers what it has told for the whole run, so each repeat
    // of this test (--gtest_repeat) fails pictures of its own names.
    static int repeat = 0;
    ++repeat;
    const std::string missing = "fehlt-" + std::to_string(repeat) + ".bmp";
    const std::string broken = "kaputt-" + std::to_string(repeat) + ".bmp";
    QTemporaryDir dir;
    setWorkingFolder(dir.path());
    writeNoPicture(dir, QString::fromStdString(broken));
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(readPicture(QString::fromStdString(missing)), LoadFault);
        EXPECT_THROW(readPicture(QString::fromStdString(broken)), LoadFault);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    setWorkingFolder({});
    EXPECT_EQ(told, "Folianto: picture missing: " + missing + "\n" +
                        "Folianto: picture unreadable: " + broken + "\n");
}

TEST(Sound, WavLengthComesFromItsHeader) {
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 22050, 22050 / 2);
    EXPECT_EQ(wavDurationMs(dir.filePath("a.wav")), 500);
    EXPECT_EQ(wavDurationMs(dir.filePath("none.wav")), -1);
}

TEST(SpriteList, DrawLeavesTheTargetUnchangedUnderTransparentPixels) {
    // Two 2x2 frames: the first has one opaque red pixel, the second is empty.
    QImage strip(4, 2, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    strip.setPixel(1, 0, qRgb(255, 0, 0));
    const SpriteList list(strip, QSize(2, 2));
    ASSERT_EQ(list.count(), 2);
    QImage target(3, 3, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(255, 255, 0));
    list.draw(target, 0, 1, 1);
    EXPECT_EQ(target.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 255, 0));
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 255, 0));
    EXPECT_THROW(list.draw(target, 2, 0, 0), Fault);
}

TEST(ImageControl, TransparentPicturesLeaveOutTheirBottomLeftColour) {
    // The red book of the control bar, stored with the window, on its green ground.
    ImageControl book;
    book.setAutoSize(true);
    book.setTransparent(true);
    book.setStoredPicture(":/pictures/Image13.bmp");
    ASSERT_EQ(book.size(), QSize(54, 75));
    const QImage& shown = book.shownPicture();
    const QRgb ground = book.picture().pixel(0, 74);
    EXPECT_EQ(qAlpha(shown.pixel(0, 74)), 0);
    int leftOut = 0, kept = 0, wrong = 0;
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 54; ++x) {
            const bool isGround = (book.picture().pixel(x, y) | 0xff000000u) == (ground | 0xff000000u);
            wrong += (qAlpha(shown.pixel(x, y)) == 0) != isGround;
            (isGround ? leftOut : kept)++;
        }
    EXPECT_EQ(wrong, 0) << "exactly the ground's pixels are left out";
    EXPECT_GT(kept, 54 * 75 / 2) << "the book itself stays";
    EXPECT_GT(leftOut, 0);
}
