// Every language is heard in its own language: its voice speaks every line
// the game speaks (its announcement, the texts it reads aloud) and a sample
// of its titles as they are said (its table's pronunciations applied), and
// fails on silence, on a word spelt out letter by letter and on a switch to
// another language's rules.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "app/Language.h"
#include "app/LanguageTexts.h"
#include "app/ReadAloud.h"
#include "platform/services/SpeechMaker.h"
#include "platform/services/WorkingFolder.h"
#include "support/HeadlessSession.h"

namespace folianto::test {
namespace {

// The window's texts of a language that the game may read aloud (its
// translation file's, or for the original the sources themselves); the
// notices and the developers' log are never read.
QStringList windowTexts(const QString& code) {
    const QString from = code == QLatin1String(language::kOriginal) ? QStringLiteral("en") : code;
    QFile file(QStringLiteral(FOLIANTO_TEST_LANGUAGE_DIR "/%1/folianto.ts").arg(from));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        const bool wanted = xml.name() == QLatin1String(code == QLatin1String(language::kOriginal) ? "source" : "translation");
        if (wanted && context == QLatin1String("Form1")) texts << xml.readElementText();
    }
    return texts;
}

class Voices : public ::testing::TestWithParam<QString> {
protected:
    Voices() {
        setWorkingFolder(generatedRunFolder());
        setProgramFolder(QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR));
    }
    ~Voices() override {
        setWorkingFolder({});
        setProgramFolder({});
    }
};

TEST_P(Voices, SpeakEveryLineAndTitleInTheirOwnLanguage) {
    const LanguageTexts texts = LanguageTexts::of(GetParam());
    ASSERT_FALSE(texts.empty());
    const Voice voice = texts.voice();
    QStringList lines;
    for (const auto& [file, line] : texts.announcement()) lines << line;
    for (const QString& shown : windowTexts(GetParam())) lines << texts.said(ReadAloud::spoken(shown));
    for (int book = 1; book <= 499; book += 10) lines << texts.said(texts.title(book));
    ASSERT_GT(lines.size(), 60);

    static const QRegularExpression switched(QStringLiteral("\\(([a-z]{2,3}(-[a-z]+)?)\\)"));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        const auto reading = SpeechMaker::readingOf(line, voice);
        ASSERT_TRUE(reading) << "espeak-ng has no voice \"" << voice.name.toStdString() << "\"";
        const std::string said = line.toStdString();
        EXPECT_FALSE(reading->phonemes.isEmpty()) << "silence for \"" << said << "\"";
        const QRegularExpressionMatch other = switched.match(reading->phonemes);
        EXPECT_FALSE(other.hasMatch()) << "\"" << said << "\" switches to " << other.captured(1).toStdString()
                                       << ": " << reading->phonemes.toStdString();
        EXPECT_TRUE(reading->lettersByName.isEmpty())
            << "\"" << said << "\" spells out " << reading->lettersByName.join(' ').toStdString() << ": "
            << reading->phonemes.toStdString();
    }
    // Heard, not only read: the first line, made into sound, is no silence.
    SpeechMaker maker([](const QString&, const Voice&, SpeechMaker::Samples) {});
    EXPECT_GT(maker.makeHere(lines.front(), voice).size(), std::size_t(SpeechMaker::kSampleRate / 5))
        << "\"" << lines.front().toStdString() << "\" makes no sound";
}

INSTANTIATE_TEST_SUITE_P(Languages, Voices, ::testing::ValuesIn(everyLanguage().mid(0, everyLanguage().size() - 1)),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace folianto::test
