// Where the game finds its files (the working folder first, then the
// program's own folder, so the game works however it is started) and how
// much a picture file may ask for.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/services/Faults.h"
#include "platform/services/Pictures.h"
#include "platform/services/WorkingFolder.h"

using namespace folianto;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Sets both folders for one test and puts them back afterwards.
struct Folders {
    QTemporaryDir work, program;
    Folders() {
        setWorkingFolder(work.path());
        setProgramFolder(program.path());
    }
    ~Folders() {
        setWorkingFolder({});
        setProgramFolder({});
    }
};

}  // namespace

TEST(WorkingFolder, TheWorkingFolderFirstThenTheProgramsFolder) {
    Folders f;
    const QDir work(f.work.path()), program(f.program.path());
    touch(work.filePath("beide.bmp"));
    touch(program.filePath("beide.bmp"));
    touch(program.filePath("nurprogramm.wav"));
    touch(work.filePath("Gross.BMP"));
    touch(program.filePath("gross.bmp"));
    touch(program.filePath("Klein.WAV"));
    struct Row {
        const char* asked;
        QString found;
    };
    const Row rows[] = {
        {"beide.bmp", work.filePath("beide.bmp")},
        {"nurprogramm.wav", program.filePath("nurprogramm.wav")},
        {"gross.bmp", work.filePath("Gross.BMP")},  // any letter case here beats the exact name there
        {"klein.wav", program.filePath("Klein.WAV")},
        {"keiner.bmp", QString()},
        {"../beide.bmp", QString()},
    };
    for (const Row& row : rows) EXPECT_EQ(findWorkingFile(row.asked), row.found) << row.asked;
}

TEST(WorkingFolder, StartedElsewhereTheGameStillReadsItsPictures) {
    Folders f;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QDir(f.program.path()).filePath("ani1.bmp")));
    const QImage read = readPicture("ani1.bmp");
    EXPECT_EQ(read.pixel(1, 1), qRgb(255, 0, 0));
}

TEST(WorkingFolder, TheProgramsFolderIsWhereTheProgramIsUnlessSet) {
    setProgramFolder({});
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    setWorkingFolder(QCoreApplication::applicationDirPath());
    EXPECT_EQ(searchFolders().size(), 1) << "one folder is looked in once";
    setWorkingFolder({});
}

namespace {

// A valid 8-bit run-length BMP of one colour: a few bytes a row however wide.
QByteArray runLengthBmp(int width, int height) {
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255) pixels += char(qMin(left, 255)), pixels += char(1);
        pixels += char(0), pixels += char(0);  // end of row
    }
    pixels += char(0), pixels += char(1);  // end of picture
    QByteArray bmp;
    auto u32 = [&](quint32 v) { bmp.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { bmp.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 offset = 14 + 40 + 256 * 4;
    bmp += "BM";
    u32(offset + pixels.size());
    u32(0);
    u32(offset);
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    u16(1);
    u16(8);
    u32(1);  // run-length coded
    u32(quint32(pixels.size()));
    u32(2835), u32(2835), u32(256), u32(0);
    for (int i = 0; i < 256; ++i) u32(quint32(i * 0x010101));
    return bmp + pixels;
}

}  // namespace

TEST(Pictures, APictureFarLargerThanAnyOfTheGamesIsRefused) {
    Folders f;
    const QDir work(f.work.path());
    struct Row {
        const char* name;
        int width, height;
        bool readable;
    };
    const Row rows[] = {
        {"klein.bmp", 785, 549, true},
        {"riesig.bmp", 5000, 5000, false},  // 100 MB once read, from a file of about 200 kB
    };
    for (const Row& row : rows) {
        QFile file(work.filePath(row.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(runLengthBmp(row.width, row.height));
        file.close();
        if (row.readable)
            EXPECT_EQ(readPicture(row.name).size(), QSize(row.width, row.height)) << row.name;
        else
            EXPECT_THROW(readPicture(row.name), LoadFault) << row.name;
    }
}
