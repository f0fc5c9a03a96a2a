// assetgen: draws every picture and makes every sound of Folianto.
//
//   assetgen --run DIR --sprites DIR [--sheet FILE]

#include "Covers.h"
#include "Output.h"
#include "Pictures.h"
#include "Sheet.h"
#include "Sound.h"
#include "Title.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <future>
#include <map>

namespace {

struct Options {
    QString runDir, spriteDir, sheet;
};

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                throw GenerationError(("missing value after " + a).toStdString());
            return args[++i];
        };
        if (a == "--run")
            o.runDir = value();
        else if (a == "--sprites")
            o.spriteDir = value();
        else if (a == "--sheet")
            o.sheet = value();
        else
            throw GenerationError(("unknown argument " + a + " (usage: assetgen --run DIR --sprites DIR [--sheet FILE])")
                                      .toStdString());
    }
    if (o.runDir.isEmpty() || o.spriteDir.isEmpty())
        throw GenerationError("usage: assetgen --run DIR --sprites DIR [--sheet FILE]");
    return o;
}

std::vector<QImage> coversRange(int first, int step)
{
    std::vector<QImage> out;
    for (int n = first; n <= kCoverCount; n += step)
        out.push_back(drawCover(n));
    return out;
}

std::vector<QImage> framesRange(int first, int step)
{
    std::vector<QImage> out;
    for (int f = first; f <= kTitleFrames; f += step)
        out.push_back(drawTitleFrame(f));
    return out;
}

int run(const Options &o)
{
    // Speech and the half of the drawing run alongside the main thread.
    auto speech = std::async(std::launch::async, [] { return speakAll(speechLines()); });
    auto oddCovers = std::async(std::launch::async, [] { return coversRange(1, 2); });
    auto evenFrames = std::async(std::launch::async, [] { return framesRange(2, 2); });

    const std::vector<QImage> evenCovers = coversRange(2, 2);
    const std::vector<QImage> oddFrames = framesRange(1, 2);
    const std::vector<Picture> sprites = spritePictures();
    const std::vector<Picture> small = runPictures();
    const std::vector<Picture> icons = iconPictures();
    const std::vector<SoundFile> effects = synthesizeEffects();

    std::vector<QImage> covers(kCoverCount);
    {
        const auto odd = oddCovers.get();
        for (size_t i = 0; i < odd.size(); ++i)
            covers[2 * i] = odd[i];
        for (size_t i = 0; i < evenCovers.size(); ++i)
            covers[2 * i + 1] = evenCovers[i];
    }
    std::vector<QImage> frames(kTitleFrames);
    {
        const auto even = evenFrames.get();
        for (size_t i = 0; i < oddFrames.size(); ++i)
            frames[2 * i] = oddFrames[i];
        for (size_t i = 0; i < even.size(); ++i)
            frames[2 * i + 1] = even[i];
    }
    const std::vector<SoundFile> voices = speech.get();

    const QDir run(o.runDir), spr(o.spriteDir);
    int written = 0, total = 0;
    auto put = [&](const QString &path, const QByteArray &bytes) {
        ++total;
        written += writeIfChanged(path, bytes) ? 1 : 0;
    };
    for (const Picture &pic : sprites)
        put(spr.filePath(pic.path), pic.png ? encodePng(pic.image) : encodeBmp(pic.image));
    for (const Picture &pic : small)
        put(run.filePath(pic.path), encodeBmp(pic.image));
    for (const Picture &pic : icons)
        put(spr.filePath(pic.path), encodePng(pic.image));
    for (int n = 1; n <= kCoverCount; ++n)
        put(run.filePath(QString("buch%1.bmp").arg(n)), encodeBmp(covers[n - 1]));
    for (int f = 1; f <= kTitleFrames; ++f)
        put(run.filePath(QString("ani%1.bmp").arg(f)), encodeBmp(frames[f - 1]));
    for (const SoundFile &s : effects)
        put(run.filePath(s.name), encodeWav(s.samples));
    for (const SoundFile &s : voices)
        put(run.filePath(s.name), encodeWav(s.samples));

    if (!o.sheet.isEmpty()) {
        std::vector<std::pair<QString, std::vector<SheetTile>>> sections;
        std::vector<SheetTile> spriteTiles, pictureTiles, titleTiles, coverTiles;
        for (const Picture &pic : sprites) {
            const QString name = QFileInfo(pic.path).completeBaseName();
            if (pic.png) {
                const int count = pic.image.width() / pic.frameWidth;
                for (int i = 0; i < count; ++i)
                    spriteTiles.push_back({QString("%1 #%2").arg(name).arg(i),
                                           pic.image.copy(i * pic.frameWidth, 0, pic.frameWidth, pic.image.height()),
                                           pic.frameWidth <= 34 ? 2.0 : 1.0});
            } else {
                pictureTiles.push_back({name, pic.image, pic.image.width() <= 34 ? 2.0 : 1.0});
            }
        }
        for (const Picture &pic : small)
            pictureTiles.push_back({QFileInfo(pic.path).completeBaseName(), pic.image, 1.0});
        for (int f = 1; f <= kTitleFrames; ++f)
            titleTiles.push_back({QString("ani%1").arg(f), frames[f - 1], f == kTitleFrames ? 0.66 : 0.33});
        for (int i = 0; i < 60; ++i) {
            const int n = 1 + i * kCoverCount / 60;
            coverTiles.push_back({QString("buch%1").arg(n), covers[n - 1], 1.0});
        }
        sections.push_back({"Sprites", spriteTiles});
        sections.push_back({"Pictures, sign and indicators", pictureTiles});
        sections.push_back({"Covers (sample)", coverTiles});
        sections.push_back({"Title animation", titleTiles});
        std::vector<SheetTile> iconTiles;
        for (const Picture &pic : icons)
            iconTiles.push_back({QFileInfo(pic.path).completeBaseName(), pic.image, 1.0});
        sections.push_back({"Program icon", iconTiles});
        put(o.sheet, encodePng(composeSheet(sections)));
    }
    std::printf("assetgen: %d files, %d updated\n", total, written);
    return 0;
}

// Qt's chatter about the missing runtime folder of a desktop session is
// noise in a build log; everything else goes through.
QtMessageHandler defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg && message.contains("XDG_RUNTIME_DIR"))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    defaultHandler = qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return run(parse(QCoreApplication::arguments()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "assetgen: error: %s\n", e.what());
        return 1;
    }
}
