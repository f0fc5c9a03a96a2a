// Checks the generated pictures and sounds the game loads at run time.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "LanguageTable.h"

namespace {

const QString kRunDir = QStringLiteral(FOLIANTO_TEST_RUN_DIR);
const QString kSpriteDir = QStringLiteral(FOLIANTO_TEST_SPRITE_DIR);

QString runFile(const QString &name) { return kRunDir + "/" + name; }
QString spriteFile(const QString &name) { return kSpriteDir + "/" + name; }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<quint32>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// Bits per pixel of a BMP file, or 0 if it is not one.
int bmpBitsPerPixel(const QString &path)
{
    const QByteArray b = readAll(path);
    if (b.size() < 30 || !b.startsWith("BM"))
        return 0;
    return static_cast<int>(le(b, 28, 2));
}

struct Wav {
    int rate = 0, channels = 0, bits = 0, format = 0;
    std::vector<int> samples;
};

std::optional<Wav> readWav(const QString &path)
{
    const QByteArray b = readAll(path);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wav w;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = le(b, at + 4, 4);
        if (id == "fmt ") {
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            w.bits = static_cast<int>(le(b, at + 22, 2));
        } else if (id == "data") {
            if (w.bits != 16 || at + 8 + len > static_cast<quint32>(b.size()))
                return std::nullopt;
            for (quint32 i = 0; i + 1 < len; i += 2)
                w.samples.push_back(static_cast<int16_t>(le(b, at + 8 + i, 2)));
            return w;
        }
        at += 8 + len + (len & 1);
    }
    return std::nullopt;
}

struct Size {
    const char *name;
    int width, height;
};

TEST(AssetFiles, RunFolderPicturesHaveTheirSizesAndAre24BitBmp)
{
    std::vector<Size> expected = {
        {"leer.bmp", 34, 34},  {"chip1.bmp", 34, 34},  {"zieher.bmp", 34, 34},
        {"deck0.bmp", 54, 75}, {"offen2.bmp", 54, 75},
    };
    std::vector<QByteArray> names;
    for (int n = 1; n <= 499; ++n)
        names.push_back(QStringLiteral("buch%1.bmp").arg(n).toUtf8());
    for (int f = 1; f <= 15; ++f)
        names.push_back(QStringLiteral("ani%1.bmp").arg(f).toUtf8());
    for (size_t i = 0; i < names.size(); ++i)
        expected.push_back({names[i].constData(), i < 499 ? 54 : 705, i < 499 ? 75 : 449});

    for (const Size &s : expected) {
        SCOPED_TRACE(s.name);
        const QImage img(runFile(s.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(s.width, s.height));
        EXPECT_EQ(bmpBitsPerPixel(runFile(s.name)), 24);
    }
    const QImage sign(runFile("schiben.bmp"));
    ASSERT_FALSE(sign.isNull());
    EXPECT_LE(sign.height(), 140);
    EXPECT_GE(sign.width(), 250);
    EXPECT_LE(sign.width(), 320);
    EXPECT_EQ(bmpBitsPerPixel(runFile("schiben.bmp")), 24);
}

TEST(AssetFiles, SignLeftEdgeIsOneSolidColourSoTheSlideTrailIsClean)
{
    const QImage sign(runFile("schiben.bmp"));
    ASSERT_FALSE(sign.isNull());
    const QRgb edge = sign.pixel(0, 0);
    for (int y = 0; y < sign.height(); ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(sign.pixel(x, y), edge) << x << "," << y;
}

TEST(AssetFiles, StoredPicturesHaveTheirSizesAndBackground)
{
    struct Picture {
        const char *name;
        int width, height;
        std::optional<QRgb> background; // bottom-left pixel, cut out by the game
    };
    const Picture pictures[] = {
        {"pictures/Image13.bmp", 54, 75, std::nullopt}, {"pictures/Image18.bmp", 54, 75, std::nullopt},
        {"pictures/Image14.bmp", 56, 75, qRgb(255, 255, 255)}, {"pictures/Image16.bmp", 68, 68, qRgb(255, 255, 255)},
        {"pictures/Image19.bmp", 130, 100, qRgb(255, 255, 255)}, {"pictures/Image20.bmp", 68, 68, qRgb(255, 255, 0)},
        {"pictures/Image21.bmp", 34, 34, qRgb(255, 255, 255)}, {"pictures/Image22.bmp", 100, 100, std::nullopt},
        {"pictures/Image23.bmp", 34, 34, qRgb(255, 255, 255)}, {"pictures/Image24.bmp", 34, 34, qRgb(255, 255, 255)},
        {"pictures/Image25.bmp", 54, 75, qRgb(255, 255, 255)}, {"pictures/Image26.bmp", 72, 68, std::nullopt},
        {"pictures/Image27.bmp", 56, 75, qRgb(255, 255, 255)},
    };
    for (const Picture &pic : pictures) {
        SCOPED_TRACE(pic.name);
        const QImage img(spriteFile(pic.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(pic.width, pic.height));
        EXPECT_FALSE(img.hasAlphaChannel());
        if (pic.background)
            EXPECT_EQ(img.pixel(0, pic.height - 1) | 0xff000000u, *pic.background);
    }
    // the search computer stands on red, the book on green
    const QRgb red = QImage(spriteFile("pictures/Image22.bmp")).pixel(0, 99);
    EXPECT_TRUE(qRed(red) > 180 && qGreen(red) < 60 && qBlue(red) < 60);
    const QRgb green = QImage(spriteFile("pictures/Image13.bmp")).pixel(0, 74);
    EXPECT_TRUE(qGreen(green) > 120 && qRed(green) < 60 && qBlue(green) < 60);
}

TEST(AssetFiles, SpriteStripsHaveFramesAndTransparentBackground)
{
    struct Strip {
        const char *name;
        int frameWidth, frameHeight, frames;
    };
    const Strip strips[] = {
        {"sprites/ImageList1.png", 34, 34, 11},
        {"sprites/ImageList2.png", 130, 100, 2},
        {"sprites/ImageList3.png", 100, 100, 2},
        {"sprites/ImageList4.png", 68, 68, 5},
    };
    for (const Strip &s : strips) {
        SCOPED_TRACE(s.name);
        const QImage img(spriteFile(s.name));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(s.frameWidth * s.frames, s.frameHeight));
        EXPECT_TRUE(img.hasAlphaChannel());
    }

    struct Point {
        const char *name;
        int frame, frameWidth, x, y;
        bool transparent;
    };
    const Point points[] = {
        // the shelf marker is only a frame: its middle shows the map
        {"sprites/ImageList2.png", 1, 130, 65, 50, true},
        {"sprites/ImageList2.png", 1, 130, 2, 50, false},
        // the bookworm stands free on the floor
        {"sprites/ImageList1.png", 4, 34, 0, 0, true},
        {"sprites/ImageList1.png", 4, 34, 33, 0, true},
        {"sprites/ImageList1.png", 4, 34, 0, 33, true},
        {"sprites/ImageList1.png", 4, 34, 33, 33, true},
        {"sprites/ImageList1.png", 4, 34, 24, 15, false},
        // red square marker is hollow, the floor squares are full
        {"sprites/ImageList1.png", 5, 34, 17, 17, true},
        {"sprites/ImageList1.png", 9, 34, 17, 17, false},
        {"sprites/ImageList1.png", 10, 34, 0, 33, false},
        // hero and rat: corners free, body solid
        {"sprites/ImageList4.png", 1, 68, 0, 0, true},
        {"sprites/ImageList4.png", 1, 68, 67, 67, true},
        {"sprites/ImageList4.png", 1, 68, 34, 40, false},
        {"sprites/ImageList4.png", 0, 68, 67, 0, true},
        {"sprites/ImageList4.png", 0, 68, 30, 44, false},
        {"sprites/ImageList3.png", 0, 100, 0, 0, true},
        {"sprites/ImageList3.png", 0, 100, 50, 30, false},
    };
    for (const Point &pt : points) {
        const QImage img(spriteFile(pt.name));
        ASSERT_FALSE(img.isNull());
        const int alpha = qAlpha(img.pixel(pt.frame * pt.frameWidth + pt.x, pt.y));
        if (pt.transparent)
            EXPECT_EQ(alpha, 0) << pt.name << " frame " << pt.frame << " at " << pt.x << "," << pt.y;
        else
            EXPECT_EQ(alpha, 255) << pt.name << " frame " << pt.frame << " at " << pt.x << "," << pt.y;
    }
}

TEST(AssetFiles, OpenBookPagesArePlainWhereMenuAndOverviewSit)
{
    const QImage frame(runFile("ani15.bmp"));
    ASSERT_FALSE(frame.isNull());
    const QRgb page = qRgb(254, 217, 175);
    const QRect regions[] = {
        QRect(QPoint(60, 120), QPoint(330, 400)),  // left page
        QRect(QPoint(360, 120), QPoint(640, 400)), // right page
        QRect(QPoint(78, 162), QPoint(291, 385)),  // covers, left
        QRect(QPoint(368, 162), QPoint(581, 385)), // covers, right
        QRect(QPoint(157, 144), QPoint(260, 170)), // heading, left
        QRect(QPoint(461, 144), QPoint(560, 170)), // heading, right
        QRect(QPoint(111, 199), QPoint(200, 270)), // Spielen / Hilfe / Ende
        QRect(QPoint(111, 297), QPoint(176, 346)), // radio buttons
    };
    for (const QRect &r : regions) {
        int wrong = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                wrong += (frame.pixel(x, y) | 0xff000000u) != page;
        EXPECT_EQ(wrong, 0) << "region " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

TEST(AssetFiles, TitleAnimationChangesFromFrameToFrame)
{
    QImage previous(runFile("ani1.bmp"));
    ASSERT_FALSE(previous.isNull());
    for (int f = 2; f <= 15; ++f) {
        const QImage current(runFile(QStringLiteral("ani%1.bmp").arg(f)));
        ASSERT_FALSE(current.isNull());
        EXPECT_NE(current, previous) << "frame " << f;
        previous = current;
    }
}

// A small, blurred thumbnail: what a child sees when glancing at the shelf.
std::vector<int> thumbnail(const QImage &cover)
{
    const QImage t = cover.convertToFormat(QImage::Format_RGB32)
                         .scaled(9, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::vector<int> v;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const QRgb c = t.pixel(x, y);
            v.insert(v.end(), {qRed(c), qGreen(c), qBlue(c)});
        }
    return v;
}

TEST(AssetFiles, EveryCoverLooksDifferent)
{
    std::vector<std::vector<int>> thumbs;
    for (int n = 1; n <= 499; ++n) {
        const QImage cover(runFile(QStringLiteral("buch%1.bmp").arg(n)));
        ASSERT_FALSE(cover.isNull()) << n;
        thumbs.push_back(thumbnail(cover));
    }
    double closest = 1e9;
    int a = 0, b = 0;
    for (size_t i = 0; i < thumbs.size(); ++i)
        for (size_t j = i + 1; j < thumbs.size(); ++j) {
            double sum = 0;
            for (size_t k = 0; k < thumbs[i].size(); ++k)
                sum += std::abs(thumbs[i][k] - thumbs[j][k]);
            const double mean = sum / static_cast<double>(thumbs[i].size());
            if (mean < closest) {
                closest = mean;
                a = static_cast<int>(i) + 1;
                b = static_cast<int>(j) + 1;
            }
        }
    EXPECT_GT(closest, 7.0) << "buch" << a << " and buch" << b << " look nearly the same";
}

TEST(AssetFiles, CoverRimColourAppearsOnlyOnTheRim)
{
    // The game cuts out the bottom-left colour; inside a cover it would leave holes.
    for (int n = 1; n <= 499; ++n) {
        const QImage cover(runFile(QStringLiteral("buch%1.bmp").arg(n)));
        ASSERT_FALSE(cover.isNull()) << n;
        const QRgb key = cover.pixel(0, cover.height() - 1);
        int holes = 0;
        for (int y = 1; y < cover.height() - 1; ++y)
            for (int x = 1; x < cover.width() - 1; ++x)
                holes += cover.pixel(x, y) == key;
        EXPECT_EQ(holes, 0) << "buch" << n;
    }
}

// A sound of the game: plain 16-bit PCM, starting at once, not clipping;
// speech loud enough and short.
void expectGoodSound(const QString &path, bool speech)
{
    SCOPED_TRACE(path.toStdString());
    const auto wav = readWav(path);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100);
    ASSERT_FALSE(wav->samples.empty());

    int peak = 0;
    double energy = 0;
    size_t onset = wav->samples.size();
    for (size_t i = 0; i < wav->samples.size(); ++i) {
        const int v = std::abs(wav->samples[i]);
        peak = std::max(peak, v);
        energy += double(v) * v;
        // Heard from 2 % of full scale on: a word may begin with a soft
        // sound ("three", "five").
        if (onset == wav->samples.size() && v > 655)
            onset = i;
    }
    EXPECT_LT(peak, 29200) << "louder than -1 dBFS";
    EXPECT_LE(onset, static_cast<size_t>(wav->rate / 50)) << "starts later than 20 ms";
    if (speech) {
        const double rms = std::sqrt(energy / static_cast<double>(wav->samples.size()));
        EXPECT_GT(rms, 1500.0);
        EXPECT_GT(wav->samples.size(), static_cast<size_t>(wav->rate / 5)) << "speech is too short to be a word";
        EXPECT_LT(wav->samples.size(), static_cast<size_t>(wav->rate * 4)) << "speech is too long";
    }
}

// The folders of the languages beyond the original, in the run folder.
QStringList furtherLanguageFolders()
{
    QStringList folders;
    const QDir languages(runFile("lang"));
    for (const QString &code : languages.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << "lang/" + code;
    return folders;
}

TEST(AssetFiles, SoundsStartAtOnceDoNotClipAndSpeechIsAudible)
{
    struct Sound {
        QString name;
        bool speech;
    };
    std::vector<Sound> sounds = {
        {"gut2.wav", true},       {"gef.wav", true},      {"0.wav", true},         {"Gewonnen.wav", true},
        {"leer.wav", false},      {"pelloton.wav", false}, {"klickdum.wav", false}, {"klickzuruck.wav", false},
        {"suche.wav", false},     {"suchno.wav", false},  {"comps.wav", false},    {"ratte.wav", false},
    };
    for (int n = 1; n <= 11; ++n)
        sounds.push_back({QStringLiteral("%1.wav").arg(n), true});

    for (const Sound &s : sounds)
        expectGoodSound(runFile(s.name), s.speech);
}

// A further language is its texts, not pictures or sounds: its folder holds
// its translation and its table alone, and the table has every text (the
// game draws the covers' titles from it and speaks its lines).
TEST(AssetFiles, EveryFurtherLanguageIsItsTextsAlone)
{
    const QStringList folders = furtherLanguageFolders();
    ASSERT_TRUE(folders.contains("lang/en")) << "the English edition is missing";
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(QDir(runFile(folder)).entryList(QDir::Files, QDir::Name), (QStringList{"folianto.qm", "texts.txt"}));
        EXPECT_NO_THROW(LanguageTable::read(runFile(folder + "/texts.txt")));
    }
}

// The original edition, German, is what it was before any other language
// came: every picture and sound of it the same to the byte. A deliberate
// change of the original's artwork renews the list (sha256sum of the run
// folder's *.bmp and *.wav, into tests/assets/original-edition.sha256).
TEST(AssetFiles, TheOriginalEditionIsTheSameToTheByte)
{
    QFile manifest(QStringLiteral(FOLIANTO_TEST_ORIGINAL_MANIFEST));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QByteArray &line : manifest.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QByteArray expected = line.left(64);
        const QString name = QString::fromUtf8(line.mid(66).trimmed());
        const QByteArray bytes = readAll(runFile(name));
        EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), expected)
            << name.toStdString() << " is not the original's";
        ++checked;
    }
    const QStringList made = QDir(kRunDir).entryList({"*.bmp", "*.wav"}, QDir::Files);
    EXPECT_EQ(checked, made.size()) << "the run folder's files and the list differ in number";
}

} // namespace
