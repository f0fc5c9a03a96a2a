// assetgen: draws every picture and makes every sound of Folianto.
//
//   assetgen --texts TABLE --run DIR --sprites DIR [--sheet FILE]
//       every picture and sound, the covers and speech in the language of
//       TABLE (the original's, German), into the run folder DIR and the
//       pictures compiled into the game into the sprite folder DIR
//   assetgen --texts TABLE --run DIR --language-only [--sheet FILE [--fonts DIR]]
//       a further language's table of texts, checked, into its folder DIR,
//       and a sheet of covers with its titles

#include "covers/CoverArt.h"
#include "covers/ScriptFonts.h"
#include "LanguageTable.h"
#include "Output.h"
#include "Pictures.h"
#include "Sheet.h"
#include "Sound.h"
#include "Title.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <future>
#include <map>

using namespace folianto;

namespace {

const char *const kUsage =
    "Usage: assetgen --texts TABLE --run DIR --sprites DIR [--sheet FILE]\n"
    "       assetgen --texts TABLE --run DIR --language-only [--sheet FILE [--fonts DIR]]\n"
    "Draws every picture and makes every sound of Folianto (the build runs it).\n"
    "\n"
    "  --texts TABLE     the language's table of texts (lang/CODE/texts.txt): the\n"
    "                    covers' titles and the speech are in its language\n"
    "  --run DIR         the run folder: the pictures and sounds the game reads\n"
    "  --sprites DIR     the folder of the pictures compiled into the game\n"
    "  --language-only   a further language's table, checked, into the folder DIR\n"
    "                    (the game draws its titles and speaks its lines); no --sprites\n"
    "  --sheet FILE      also a contact sheet of what was drawn, as a PNG\n"
    "  --fonts DIR       the game's fonts for other scripts, for the sheet's titles\n"
    "  --help            show this text\n";

struct Options {
    QString texts, runDir, spriteDir, sheet, fonts;
    bool languageOnly = false;
    bool help = false;
    QString error; // set when the command line cannot be understood
};

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 0; i < args.size() && o.error.isEmpty(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                o.error = "missing value after " + a;
                return {};
            }
            return args[++i];
        };
        if (a == "--help")
            o.help = true;
        else if (a == "--texts")
            o.texts = value();
        else if (a == "--run")
            o.runDir = value();
        else if (a == "--sprites")
            o.spriteDir = value();
        else if (a == "--sheet")
            o.sheet = value();
        else if (a == "--fonts")
            o.fonts = value();
        else if (a == "--language-only")
            o.languageOnly = true;
        else if (a.startsWith('-'))
            o.error = "unknown option " + a;
        else
            o.error = "unexpected argument " + a;
    }
    if (o.error.isEmpty() && !o.help
        && (o.texts.isEmpty() || o.runDir.isEmpty() || o.spriteDir.isEmpty() == !o.languageOnly))
        o.error = "needs --texts and --run, and either --sprites or --language-only";
    return o;
}

// The table's own bytes, read again (it was checked when it was read).
QByteArray tableBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GenerationError(("cannot read " + path).toStdString());
    return file.readAll();
}

// Every book's title laid out on its cover; the first that does not fit
// stops the build, named.
std::vector<TitleLayout> titleLayouts(const LanguageTable &table)
{
    std::vector<TitleLayout> layouts;
    for (int n = 1; n <= kCoverCount; ++n) {
        const QString title = table.text(LanguageTable::coverId(n));
        const auto layout = layOutTitle(title);
        if (!layout)
            throw GenerationError(QString("%1: the title of book %2, \"%3\", does not fit its cover, even at the "
                                          "smallest size; shorten it or split it with \\n")
                                      .arg(table.source())
                                      .arg(n)
                                      .arg(QString(title).replace('\n', "\\n"))
                                      .toStdString());
        layouts.push_back(*layout);
    }
    return layouts;
}

std::vector<QImage> coversRange(const std::vector<TitleLayout> &titles, int first, int step)
{
    std::vector<QImage> out;
    for (int n = first; n <= kCoverCount; n += step)
        out.push_back(drawCover(n, titles[n - 1]));
    return out;
}

// All covers, drawn on two threads.
std::vector<QImage> drawCovers(const std::vector<TitleLayout> &titles)
{
    auto odd = std::async(std::launch::async, [&] { return coversRange(titles, 1, 2); });
    const std::vector<QImage> even = coversRange(titles, 2, 2);
    const std::vector<QImage> oddCovers = odd.get();
    std::vector<QImage> covers(kCoverCount);
    for (size_t i = 0; i < oddCovers.size(); ++i)
        covers[2 * i] = oddCovers[i];
    for (size_t i = 0; i < even.size(); ++i)
        covers[2 * i + 1] = even[i];
    return covers;
}

std::vector<SheetTile> coverSample(const std::vector<QImage> &covers)
{
    std::vector<SheetTile> tiles;
    for (int i = 0; i < 60; ++i) {
        const int n = 1 + i * kCoverCount / 60;
        tiles.push_back({QString("buch%1").arg(n), covers[n - 1], 1.0});
    }
    return tiles;
}

std::vector<QImage> framesRange(int first, int step)
{
    std::vector<QImage> out;
    for (int f = first; f <= kTitleFrames; f += step)
        out.push_back(drawTitleFrame(f));
    return out;
}

// The files of a further language: its table of texts, checked, which the
// game draws the covers' titles from and speaks from; and a sheet of covers
// with its titles, for its translators to see them.
int runLanguage(const Options &o, const LanguageTable &table)
{
    const QDir run(o.runDir);
    if (!run.mkpath("."))
        throw GenerationError(("cannot make the folder " + o.runDir).toStdString());
    int written = 0, total = 0;
    auto put = [&](const QString &path, const QByteArray &bytes) {
        ++total;
        written += writeIfChanged(path, bytes) ? 1 : 0;
    };
    put(run.filePath("texts.txt"), tableBytes(o.texts));
    if (!o.sheet.isEmpty()) {
        if (!o.fonts.isEmpty())
            useScriptFonts(QStringList{o.fonts});
        std::vector<TitleLayout> titles;
        for (int n = 1; n <= kCoverCount; ++n) {
            const QString title = table.text(LanguageTable::coverId(n));
            const auto layout = layOutTitle(title, TitleFit::Narrowed);
            if (!layout)
                std::fprintf(stderr, "assetgen: %s: the title of book %d, \"%s\", fits no size of its plate\n",
                             qPrintable(table.source()), n, qPrintable(QString(title).replace('\n', "\\n")));
            titles.push_back(layout.value_or(TitleLayout{7, 85, {title}}));
        }
        put(o.sheet, encodePng(composeSheet({{"Covers (sample) in the language of " + QFileInfo(table.source()).dir().dirName(),
                                              coverSample(drawCovers(titles))}})));
    }
    std::printf("assetgen: %s: %d files, %d updated\n", qPrintable(table.source()), total, written);
    return 0;
}

int run(const Options &o)
{
    const LanguageTable table = LanguageTable::read(o.texts);
    if (o.languageOnly)
        return runLanguage(o, table);
    const std::vector<TitleLayout> titles = titleLayouts(table);

    // Speech and the half of the drawing run alongside the main thread.
    auto speech = std::async(std::launch::async, [&] { return speakAll(speechLines(table), voiceOf(table)); });
    auto evenFrames = std::async(std::launch::async, [] { return framesRange(2, 2); });

    const std::vector<QImage> oddFrames = framesRange(1, 2);
    const std::vector<Picture> sprites = spritePictures();
    const std::vector<Picture> small = runPictures();
    const std::vector<Picture> icons = iconPictures();
    const std::vector<SoundFile> effects = synthesizeEffects();
    const std::vector<QImage> covers = drawCovers(titles);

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
    put(run.filePath("texts.txt"), tableBytes(o.texts));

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
        coverTiles = coverSample(covers);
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
    // The command line is read before Qt is started: --help and a wrong
    // option answer at once.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const Options options = parse(args);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "assetgen: %s\n%s", qPrintable(options.error), kUsage);
        return 2;
    }
    defaultHandler = qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return run(options);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "assetgen: error: %s\n", e.what());
        return 1;
    }
}
