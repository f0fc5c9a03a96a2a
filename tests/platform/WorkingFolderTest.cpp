// Where the game finds its files: the working folder first, then the
// program's own folder, so the game works however it is started.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Pictures.h"
#include "platform/WorkingFolder.h"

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
