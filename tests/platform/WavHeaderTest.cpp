// Sound files with broken or hostile headers: their length is read from what
// is really in the file, absurd formats are refused, and a sync play of them
// is bounded by that length, on the path without SDL as through SDL_mixer.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/services/SdlSound.h"
#include "platform/services/Sound.h"
#include "platform/services/WavInfo.h"
#include "platform/services/WorkingFolder.h"

using namespace folianto;

namespace {

// The parts of a small WAV file, each of which a case may spoil.
struct WavParts {
    quint16 format = 1;
    quint16 channels = 1;
    quint32 sampleRate = 22050;
    quint32 byteRate = 44100;
    quint16 blockAlign = 2;
    quint16 bits = 16;
    quint32 fmtSize = 16;           // the size the fmt chunk claims
    QByteArray fmtExtra;            // bytes after the 16 of the format
    QByteArray before;              // whole chunks between fmt and data
    bool dataFirst = false;         // data chunk before the fmt chunk
    quint32 dataSize = 22050;       // the size the data chunk claims
    int dataPresent = 22050;        // sample bytes really written
    bool withData = true;
    int cutAt = -1;                 // the file ends after this many bytes

    QByteArray bytes() const {
        auto u32 = [](QByteArray& b, quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
        auto u16 = [](QByteArray& b, quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
        QByteArray fmt("fmt ");
        u32(fmt, fmtSize);
        u16(fmt, format);
        u16(fmt, channels);
        u32(fmt, sampleRate);
        u32(fmt, byteRate);
        u16(fmt, blockAlign);
        u16(fmt, bits);
        fmt.append(fmtExtra);
        QByteArray data;
        if (withData) {
            data.append("data");
            u32(data, dataSize);
            data.append(QByteArray(dataPresent, '\x10'));
        }
        QByteArray body("WAVE");
        body += dataFirst ? data + fmt + before : fmt + before + data;
        QByteArray file("RIFF");
        u32(file, quint32(body.size()));
        file += body;
        return cutAt >= 0 ? file.left(cutAt) : file;
    }
};

QByteArray chunk(const char* id, quint32 claimed, int present) {
    QByteArray b(id, 4);
    char c[4];
    qToLittleEndian(claimed, c);
    b.append(c, 4);
    b.append(QByteArray(present, 'x'));
    return b;
}

struct Case {
    const char* name;
    WavParts parts;
    int durationMs;  // -1: not a file the game plays
};

std::vector<Case> cases() {
    std::vector<Case> out;
    auto add = [&](const char* name, int ms, auto spoil) {
        WavParts p;
        spoil(p);
        out.push_back({name, p, ms});
    };
    add("a sound", 500, [](WavParts&) {});
    add("an empty file", -1, [](WavParts& p) { p.cutAt = 0; });
    add("a header cut in the format", -1, [](WavParts& p) { p.cutAt = 30; });
    add("a file ending before its samples", -1, [](WavParts& p) { p.cutAt = 40; });
    add("a data size of 4 GB over half a second of samples", 500, [](WavParts& p) { p.dataSize = 0xFFFFFFFFu; });
    add("samples cut short", 250, [](WavParts& p) { p.dataPresent = 11026; });
    add("a data size cut in a sample frame", 250, [](WavParts& p) { p.dataSize = 11026; p.dataPresent = 11027; });
    add("a byte rate of 0", -1, [](WavParts& p) { p.byteRate = 0; });
    add("a byte rate that does not fit the format", -1, [](WavParts& p) { p.byteRate = 1; });
    add("a sample rate of 1 Hz", -1, [](WavParts& p) { p.sampleRate = 1; p.byteRate = 2; });
    add("a sample rate of 4 GHz", -1, [](WavParts& p) { p.sampleRate = 4000000000u; p.byteRate = 0; });
    add("no channels", -1, [](WavParts& p) { p.channels = 0; p.blockAlign = 0; });
    add("a thousand channels", -1, [](WavParts& p) { p.channels = 1000; p.blockAlign = 2000; p.byteRate = 22050u * 2000; });
    add("a block size that does not fit the format", -1, [](WavParts& p) { p.blockAlign = 3; });
    add("compressed sound", -1, [](WavParts& p) { p.format = 2; });
    add("12-bit samples", -1, [](WavParts& p) { p.bits = 12; });
    add("a fmt chunk claiming 4 GB", -1, [](WavParts& p) { p.fmtSize = 0xFFFFFFF0u; });
    add("a fmt chunk shorter than a format", -1, [](WavParts& p) { p.fmtSize = 12; });
    add("a fmt chunk with extra bytes", 500, [](WavParts& p) { p.fmtSize = 18; p.fmtExtra = QByteArray(2, '\0'); });
    add("a fmt chunk of odd size with its pad byte", 500, [](WavParts& p) { p.fmtSize = 17; p.fmtExtra = QByteArray(2, '\0'); });
    add("an odd-sized chunk with its pad byte", 500, [](WavParts& p) { p.before = chunk("LIST", 3, 4); });
    add("an odd-sized chunk without its pad byte", -1, [](WavParts& p) { p.before = chunk("LIST", 3, 3); });
    add("a chunk claiming more than the file holds", -1, [](WavParts& p) { p.before = chunk("LIST", 0x7FFFFFFF, 8); });
    add("a chunk claiming 4 GB", -1, [](WavParts& p) { p.before = chunk("junk", 0xFFFFFFFFu, 8); });
    add("samples before the format", -1, [](WavParts& p) { p.dataFirst = true; });
    add("two fmt chunks", -1, [](WavParts& p) {
        p.before = WavParts().bytes().mid(12, 24);  // a second, good fmt chunk
    });
    add("no data chunk", -1, [](WavParts& p) { p.withData = false; });
    add("8-bit stereo at 8 kHz", 1000, [](WavParts& p) {
        p.channels = 2; p.sampleRate = 8000; p.bits = 8; p.blockAlign = 2; p.byteRate = 16000;
        p.dataSize = 16000; p.dataPresent = 16000;
    });
    return out;
}

QString writeCase(const QTemporaryDir& dir, size_t index, const Case& c) {
    const QString name = QStringLiteral("fall%1.wav").arg(index);
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(c.parts.bytes());
    return name;
}

}  // namespace

TEST(WavHeader, LengthsComeFromTheBytesReallyThereAndBrokenHeadersAreRefused) {
    QTemporaryDir dir;
    const std::vector<Case> all = cases();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const QString name = writeCase(dir, i, all[i]);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_EQ(wavDurationMs(dir.filePath(name)), all[i].durationMs);
    }
}

TEST(WavHeader, TheBytesHandedToTheDecoderTellTheirTrueSizes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const QByteArray file = c.parts.bytes();
        const std::optional<QByteArray> checked = checkedWavBytes(file);
        ASSERT_EQ(checked.has_value(), c.durationMs >= 0);
        if (!checked) continue;
        ASSERT_LE(checked->size(), file.size());
        EXPECT_EQ(qFromLittleEndian<quint32>(checked->constData() + 4), quint32(checked->size() - 8));
        QBuffer buffer;
        buffer.setData(*checked);
        buffer.open(QIODevice::ReadOnly);
        const std::optional<WavLayout> layout = readWavLayout(buffer);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(qint64(layout->declaredDataBytes), layout->dataBytes) << "the data chunk claims what is there";
        EXPECT_EQ(layout->dataOffset + layout->dataBytes, checked->size());
        EXPECT_EQ(layout->durationMs(), c.durationMs);
    }
}

// A sync play waits for the length it computes (plus a small margin); for a
// broken file that is the default alert, never a length taken from its header.
TEST(WavHeader, SyncPlaysOfBrokenFilesLastNoLongerThanTheirRealSound) {
    QTemporaryDir dir;
    setWorkingFolder(dir.path());
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSound withoutSdl(false);
    SdlSound throughSdl;
    const std::vector<Case> all = cases();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const QString name = writeCase(dir, i, all[i]);
        const int expected = all[i].durationMs >= 0 ? all[i].durationMs : kAlertDurationMs;
        EXPECT_EQ(withoutSdl.syncLengthMs(name), expected);
        EXPECT_NEAR(throughSdl.syncLengthMs(name), expected, 2);
    }
    EXPECT_EQ(withoutSdl.syncLengthMs(""), 0);
    EXPECT_EQ(withoutSdl.syncLengthMs("fehlt.wav"), kAlertDurationMs);
    qunsetenv("SDL_AUDIODRIVER");
    setWorkingFolder({});
}

TEST(WavHeader, AFileBeyondTheSizeLimitPlaysTheAlert) {
    QTemporaryDir dir;
    setWorkingFolder(dir.path());
    WavParts big;
    big.dataPresent = int(kMaxSoundFileBytes);  // a little more than the limit, with its header
    big.dataSize = quint32(big.dataPresent);
    QFile f(dir.filePath("gross.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(big.bytes());
    f.close();
    SdlSound withoutSdl(false);
    EXPECT_EQ(withoutSdl.syncLengthMs("gross.wav"), kAlertDurationMs);
    setWorkingFolder({});
}
