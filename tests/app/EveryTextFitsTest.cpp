// Every text the player reads can be read whole, on every screen, in every
// language: the original (German), every further language the build makes,
// and the tests' pseudo-language (the English edition with every text
// marked, 40 % longer, with letters of other scripts and written right to
// left, made by the build in the files a translator writes). A text cut off,
// reaching out of its parent, overlapping another text or a picture, showing
// a box for a letter, or taking letters from a font the game does not bring
// fails, named.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

#include "app/TextFit.h"
#include "covers/ScriptFonts.h"
#include "game/PlaySupport.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

namespace folianto::test {
namespace {

// A shelf or computer at (960, 950) lies under the hero standing at (1000, 1000).
constexpr int kUnderX = 960, kUnderY = 950;

// Every message the notice shows, in the game's words; those that name
// something with a long file name.
const char* const kNotices[] = {
    QT_TRANSLATE_NOOP("Notice", "Fehler beim Image öffnen"),  QT_TRANSLATE_NOOP("Notice", "Fehler beim Image suchen"),
    QT_TRANSLATE_NOOP("Notice", "Fehler beim Panel suchen"),  QT_TRANSLATE_NOOP("Notice", "Fehler beim Panel finden"),
    QT_TRANSLATE_NOOP("Notice", "Animation fehlt."),          QT_TRANSLATE_NOOP("Notice", "Ladenvorgang ist vehlgeschlagen"),
    QT_TRANSLATE_NOOP("Notice", "Unbekannter Fehler"),        QT_TRANSLATE_NOOP("Notice", "Ratten fehler 5"),
    QT_TRANSLATE_NOOP("Notice", "Steuerelement fehlt: %1"),   QT_TRANSLATE_NOOP("Notice", "Bilddatei fehlt: %1"),
    QT_TRANSLATE_NOOP("Notice", "Bilddatei unlesbar: %1"),    QT_TRANSLATE_NOOP("Notice", "Bild %1 fehlt in der Bildliste"),
};

class EveryTextFits : public ::testing::TestWithParam<QString> {
protected:
    EveryTextFits() : s(generatedRunFolder(), nullptr, GetParam()) {}

    void expectReadable(const char* screen) {
        const QStringList problems = textProblems(s.game) + letterProblems(s.game, gameFonts());
        EXPECT_TRUE(problems.isEmpty()) << "in " << GetParam().toStdString() << " on " << screen << ":\n  "
                                        << problems.join("\n  ").toStdString();
    }
    // The fonts the game brings or depends on: its own, the layout's
    // black one, and those beside it for other scripts.
    static QStringList gameFonts() {
        return QStringList{"Liberation Sans", "DejaVu Sans"} + scriptFontFamilies();
    }

    HeadlessSession s;
};

TEST_P(EveryTextFits, OnEveryScreen) {
    reachMenu(s);
    expectReadable("the menu");

    s.click("Image28");
    ASSERT_TRUE(s.shown("Panel12"));
    expectReadable("the settings");
    s.click("Label40");

    s.click("Label30");
    expectReadable("the help");
    // Scrolled to its foot, the lower "back" stands whole in view.
    QScrollBar& bar = *s.ui().ScrollBar1;
    bar.setValue(bar.maximum());
    const QRect back(s.ui().Label32->mapTo(s.ui().Panel10, QPoint(0, 0)), s.ui().Label32->size());
    EXPECT_TRUE(s.ui().Panel10->rect().contains(back)) << "the help's foot is out of reach";
    s.click("Label32");

    s.click("Label7");
    ASSERT_TRUE(s.shown("Label1"));
    expectReadable("the loading note");
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    expectReadable("play");

    s.click("Image13");
    s.advance(8 * 200);
    expectReadable("the book overview opening");
    s.advance(8 * 200);
    ASSERT_TRUE(s.shown("Label2"));
    expectReadable("the book overview");
    s.click("Image13");
    s.advance(15 * 200);

    // A search computer's terminal: the choice, then the map.
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    s.state().computerX[1] = kUnderX;
    s.state().computerY[1] = kUnderY;
    rebuildWorld(s);
    s.random().script({0});
    pressCtrl(s);
    ASSERT_TRUE(s.shown("Label5"));
    expectReadable("the terminal's choice");
    s.click("s2");
    ASSERT_TRUE(s.shown("suchfilm"));
    expectReadable("the terminal's map");
    clickMapLater(s);
    s.state().computerX[1] = kAway;

    for (const char* notice : kNotices) {
        s.game.context().showError(NoticeText(notice, QStringLiteral("buch499.bmp")));
        expectReadable(notice);
    }

    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    s.click("Button2");
    s.click("Button1");
    ASSERT_TRUE(s.shown("Panel6"));
    expectReadable("the developers' monitor");
    s.click("Button2");

    // Every book found, one by one: the won game's overview, then the menu.
    for (int k = 1; k <= 12; ++k) {
        wantedInShelf(s, k, 1, kUnderX, kUnderY);
        pressCtrl(s);
    }
    s.advance(16 * 200);
    ASSERT_TRUE(s.state().won);
    ASSERT_TRUE(s.shown("Label2"));
    EXPECT_EQ(s.ui().Label2->text(), Form1View::headingText(Heading::Won));
    expectReadable("the won game");
    s.click("Image13");
    s.advance(15 * 200);
    ASSERT_TRUE(s.shown("Label7"));
    expectReadable("the menu after a game");
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTextFits, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The check itself: a text too long for its control, one reaching out of its
// parent, and two that overlap are each named; fitting mends the first two.
TEST(TextFit, TheCheckNamesWhatCannotBeRead) {
    QWidget parent;
    parent.setObjectName("Parent");
    parent.resize(200, 100);
    // The game's own font, whatever the desktop's default is.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    parent.setFont(font);
    auto* line = new Label(&parent);
    line->setObjectName("Line");
    line->setText("A line much longer than its place");
    line->setGeometry(10, 10, 40, 16);
    auto* wrapped = new Label(&parent);
    wrapped->setObjectName("Wrapped");
    wrapped->setWordWrap(true);
    wrapped->setText("Many words that wrap onto more lines than the label is high");
    wrapped->setGeometry(10, 40, 120, 14);
    auto* under = new Label(&parent);
    under->setObjectName("Under");
    under->setText("Under");
    under->setGeometry(10, 58, 60, 16);
    parent.show();

    const QStringList before = textProblems(parent);
    EXPECT_TRUE(before.filter(QRegularExpression("^Line is cut off")).size() == 1) << before.join('\n').toStdString();
    EXPECT_TRUE(before.filter(QRegularExpression("^Wrapped is cut off")).size() == 1) << before.join('\n').toStdString();

    fitText(*line);
    fitText(*wrapped);
    EXPECT_EQ(line->pos(), QPoint(10, 10)) << "a line grows to its right";
    EXPECT_GE(line->width(), textNeeds(*line).width());
    EXPECT_EQ(wrapped->width(), 120) << "a wrapped text grows downward";
    const QStringList after = textProblems(parent);
    EXPECT_TRUE(after.filter("cut off").isEmpty()) << after.join('\n').toStdString();
    // Grown, the wrapped text now reaches the label under it.
    EXPECT_TRUE(after.contains("Wrapped overlaps Under") || after.contains("Under overlaps Wrapped"))
        << after.join('\n').toStdString();
}

TEST(TextFit, ALineGrowsAboutItsMiddleStaysInsideOrWraps) {
    QWidget parent;
    parent.resize(200, 100);
    struct Row {
        const char* what;
        Qt::Alignment alignment;
        QRect place;
        QString text;
        bool wraps;  // the label wraps its words afterwards
    };
    const Row rows[] = {
        {"centred", Qt::AlignHCenter | Qt::AlignTop, {80, 10, 40, 16}, "A centred heading", false},
        {"near the right edge", Qt::AlignLeft | Qt::AlignTop, {170, 10, 20, 16}, "Longer", false},
        {"too long for the parent", Qt::AlignLeft | Qt::AlignTop, {10, 10, 40, 16},
         "So many words in one line that no width of the parent holds them", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Label label(&parent);
        label.setAlignment(row.alignment);
        label.setText(row.text);
        label.setGeometry(row.place);
        fitText(label);
        EXPECT_EQ(label.wordWrap(), row.wraps);
        EXPECT_GE(label.x(), 0);
        EXPECT_LE(label.geometry().right(), parent.width() - 1);
        EXPECT_LE(textNeeds(label).width(), label.width());
        EXPECT_TRUE(textProblems(parent).isEmpty()) << textProblems(parent).join('\n').toStdString();
        if (row.alignment & Qt::AlignHCenter)
            EXPECT_NEAR(label.geometry().center().x(), row.place.center().x(), 1) << "grown about its middle";
    }
}

TEST(TextFit, ATextTheLayoutCutsOnPurposeKeepsItsSize) {
    QWidget parent;
    parent.resize(200, 100);
    Label label(&parent);
    label.setText("OPAC and more");
    label.setGeometry(10, 10, 20, 10);
    label.setProperty("textMayBeCut", true);
    fitText(label);
    EXPECT_EQ(label.geometry(), QRect(10, 10, 20, 10));
    parent.show();
    EXPECT_TRUE(textProblems(parent).isEmpty());
}

// With the original's words the layout stays as it is drawn: no control
// moves, none shrinks, and the help's content and its scroll range keep their
// size (a control grows only where the layout's size falls short of its text).
TEST(TextFit, TheOriginalsLayoutStays) {
    HeadlessSession s;
    QWidget designed;
    Ui::Form1 layout;
    layout.setupUi(&designed);
    for (QWidget* control : designed.findChildren<QWidget*>()) {
        const QWidget* built = s.control(control->objectName());
        if (!built || control->objectName().startsWith("qt_")) continue;
        SCOPED_TRACE(control->objectName().toStdString());
        if (built->parentWidget() != s.ui().Panel1 && built->parentWidget() != &s.game) {
            EXPECT_EQ(built->pos(), control->pos());
        }
        EXPECT_GE(built->width(), control->width());
        EXPECT_GE(built->height(), control->height());
    }
    EXPECT_EQ(s.ui().Panel11->height(), 1113);
    EXPECT_EQ(s.ui().ScrollBar1->maximum(), 104);
}

}  // namespace
}  // namespace folianto::test
