// The game window's layout as the form builds it: places, sizes, parents,
// visibility at start, captions, stacking and looks of its controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <ostream>

#include "platform/controls/ControlLooks.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "ui_Form1.h"

using namespace Qt::Literals::StringLiterals;

// Readable failure messages for the Qt values compared here.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << 'x' << r.height();
}
void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ')';
}

namespace {

struct Form {
    QWidget window;
    Ui::Form1 ui;
    Form() {
        ui.setupUi(&window);
        folianto::applyLayoutLooks(&window);
    }
    QWidget* control(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
};

// The text a control shows: a label's or button's text, a panel's caption.
std::optional<QString> captionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* panel = qobject_cast<const folianto::Panel*>(w)) return panel->caption();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    return std::nullopt;
}

QStringList childNames(const QWidget* parent) {
    QStringList names;
    for (const QObject* child : parent->children())
        if (child->isWidgetType()) names << child->objectName();
    return names;
}

QString spaces(int count) { return QString(count, QLatin1Char(' ')); }

struct Place {
    const char* name;
    const char* parent;
    int left, top, width, height;
    bool shown;             // visible at start (relative to its parent)
    const char* text;       // caption or text; nullptr where the control has none to check
};

// Every direct child of the game window, then a sample of nested controls.
const Place kPlaces[] = {
    {"Label1", "Form1", 338, 185, 86, 37, true, "Lade:"},
    {"Panel5", "Form1", 145, -452, 761, 457, false, ""},
    {"Panel2", "Form1", 0, 476, 801, 76, false, ""},
    {"ListBox1", "Form1", -368, 160, 121, 329, false, nullptr},
    {"ListBox2", "Form1", -240, 160, 121, 329, false, nullptr},
    {"Panel1", "Form1", 736, 72, 707, 449, false, ""},
    {"comp", "Form1", 655, 97, 681, 121, false, ""},
    {"comp2", "Form1", 677, 141, 371, 30, false, ""},
    {"comp3", "Form1", 7, 537, 152, 48, false, ""},
    {"Panel6", "Form1", 648, -401, 753, 457, false, ""},
    {"Panel8", "Form1", -680, -48, 708, 444, false, ""},
    {"Panel7", "Form1", 264, 16, 185, 41, false, "Panel7"},
    {"comp4", "Form1", 136, 60, 745, 321, false, ""},
    {"Panel9", "Form1", 384, 168, 54, 75, false, ""},
    {"Panel10", "Form1", 224, 544, 457, 449, false, ""},
    // library map
    {"PaintBox2", "Panel5", 4, -2, 757, 457, true, nullptr},
    // control bar
    {"Image13", "Panel2", 136, 0, 54, 75, true, nullptr},
    {"PaintBox1", "Panel2", 512, 8, 68, 60, true, nullptr},
    {"Image14", "Panel2", 720, 0, 56, 75, true, nullptr},
    {"Image15", "Panel2", 240, 19, 34, 34, true, nullptr},
    {"Image17", "Panel2", 275, 19, 34, 34, true, nullptr},
    {"Button2", "Panel2", 344, 32, 75, 25, false, "Uberwache"},
    {"Edit1", "Panel2", 384, 8, 121, 21, false, "Edit1"},
    // book overview
    {"anifilm", "Panel1", 2, -1, 705, 449, true, nullptr},
    {"Image1", "Panel1", 81, 162, 54, 75, false, nullptr},
    {"Image4", "Panel1", 240, 162, 54, 75, false, nullptr},
    {"Image5", "Panel1", 81, 236, 54, 75, false, nullptr},
    {"Image12", "Panel1", 240, 310, 54, 75, false, nullptr},
    {"Label2", "Panel1", 160, 144, 110, 28, false, "Suchen:"},
    {"Label3", "Panel1", 464, 144, 110, 28, false, "Gefunden:"},
    // terminal
    {"Shape1", "comp", 16, 8, 25, 25, true, nullptr},
    {"Shape2", "comp", 48, 8, 25, 25, true, nullptr},
    {"Shape3", "comp", 80, 8, 65, 57, true, nullptr},
    {"Label6", "comp", 100, 29, 22, 13, true, "Aus"},
    {"Panel3", "comp4", 10, 11, 717, 296, true, "Lade.."},
    {"such", "Panel3", 7, 96, 54, 75, true, nullptr},
    {"suchfilm", "Panel3", 80, 16, 569, 273, false, nullptr},
    {"Label4", "Panel3", 296, -10, 116, 52, true, "OPAC"},
    {"Panel4", "Panel3", 152, 40, 441, 241, true, ""},
    {"Label5", "Panel4", 72, 8, 254, 41, true, "Welches der Bücher soll ich suchen? Klicke es an."},
    {"s1", "Panel4", 31, 80, 54, 75, true, nullptr},
    {"s6", "Panel4", 296, 78, 54, 75, true, nullptr},
    {"s7", "Panel4", 31, 154, 54, 75, true, nullptr},
    {"s11", "Panel4", 243, 153, 54, 75, true, nullptr},
    // developer monitor
    {"ListBox4", "Panel6", 16, 8, 121, 321, true, nullptr},
    {"Button1", "Panel6", 144, 24, 19, 81, true, "Button1"},
    {"ListBox5", "Panel6", 144, 160, 33, 81, true, nullptr},
    {"ListBox6", "Panel6", 313, 8, 312, 305, true, nullptr},
    {"ListBox3", "Panel6", 568, 320, 121, 329, false, nullptr},
    {"ListBox7", "Panel6", 184, 8, 121, 329, true, nullptr},
    // title and menu
    {"PaintBox3", "Panel8", 0, -8, 705, 449, true, nullptr},
    {"Label7", "Panel8", 112, 192, 83, 24, false, "Spielen"},
    {"Label30", "Panel8", 112, 216, 54, 24, false, "Hilfe"},
    {"Label8", "Panel8", 112, 240, 62, 24, false, "Ende"},
    {"RadioButton1", "Panel8", 112, 290, 64, 17, false, "Leicht"},
    {"RadioButton2", "Panel8", 112, 306, 64, 17, false, "Normal"},
    {"RadioButton3", "Panel8", 112, 322, 64, 17, false, "Schwer"},
    // found-book popup
    {"Image18", "Panel9", 0, 0, 54, 75, true, nullptr},
    // help screen
    {"Label31", "Panel10", 200, 8, 45, 16, true, "zurück"},
    {"ScrollBar1", "Panel10", 440, 0, 16, 449, true, nullptr},
    {"Panel11", "Panel10", 8, 40, 425, 1113, true, ""},
    {"Label9", "Panel11", 16, -117, 268, 32, true, "Folianto"},
    {"Label10", "Panel11", 16, -77, 121, 18, true, "Ziel des Spieles"},
    {"Label12", "Panel11", 16, 11, 79, 18, true, "Steuerung"},
    {"Label13", "Panel11", 16, 43, 273, 49, true,
     "Man steuert Pello mit den Pfeiltasten durch die Bücherei.Drückt man zusätzlich Shift, "
     "fängt Pello an zu rennen."},
    {"Image16", "Panel11", 16, 99, 68, 68, true, nullptr},
    {"Label14", "Panel11", 96, 107, 273, 49, true, "Dies ist Pello"},
    {"Image19", "Panel11", 16, 187, 130, 100, true, nullptr},
    {"Image22", "Panel11", 24, 467, 100, 100, true, nullptr},
    // The one-line help labels are a few pixels wider than first laid out, so
    // that their captions show whole in the game's font.
    {"Label21", "Panel11", 16, 693, 124, 18, true, "Die Steuerleiste"},
    {"Label22", "Panel11", 24, 723, 340, 13, true,
     "Sie ist am unterem Rand zu sehen und es gibt drei Bedienungsfelder."},
    {"Image26", "Panel11", 19, 865, 72, 68, true, nullptr},
    {"Label26", "Panel11", 99, 873, 48, 13, true, "Die Karte"},
    {"Label28", "Panel11", 88, 963, 38, 13, true, "Die Tür"},
    {"Label27", "Panel11", 88, 979, 233, 33, true,
     "Mit dieser Tür wird das aktuelle Spiel abgebrochen und man kommt zum Hauptmenü"},
    {"Label29", "Panel11", 24, 1059, 281, 33, true,
     "Auf der Steuerleiste kann man auch sehen ,ob man einen Schraubenzieher und/oder Computer Chip "
     "gefunden hat."},
    {"Label32", "Panel11", 168, 1088, 45, 16, true, "zurück"},
};

TEST(Layout, ControlsHaveTheirParentPlaceSizeVisibilityAndCaption) {
    Form form;
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        QWidget* w = form.control(p.name);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(w->geometry(), QRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(!w->isHidden(), p.shown);
        if (p.text) {
            const std::optional<QString> caption = captionOf(w);
            ASSERT_TRUE(caption.has_value());
            EXPECT_EQ(*caption, QString::fromUtf8(p.text));
        }
    }
}

// Later children cover earlier ones: the order of creation is the stacking order.
TEST(Layout, ChildrenAreStackedInOrder) {
    const struct {
        const char* parent;
        QStringList children;
    } cases[] = {
        {"Form1",
         {"Label1", "Panel5", "Panel2", "ListBox1", "ListBox2", "Panel1", "comp", "comp2", "comp3", "Panel6",
          "Panel8", "Panel7", "comp4", "Panel9", "Panel10",
          // the settings page, beyond the original layout, over everything
          "Panel12"}},
        {"Panel2", {"Image13", "PaintBox1", "Image14", "Image15", "Image17", "Button2", "Edit1"}},
        {"Panel1",
         {"anifilm", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
          "Image10", "Image11", "Image12", "Label2", "Label3"}},
        {"comp", {"Shape1", "Shape2", "Shape3", "Label6"}},
        {"Panel3", {"such", "suchfilm", "Label4", "Panel4"}},
        // Beyond the original layout: the settings' gear on the menu, the
        // loudspeaker that reads the help aloud over its content.
        {"Panel8",
         {"PaintBox3", "Label7", "Label8", "Label30", "RadioButton1", "RadioButton2", "RadioButton3", "Image28"}},
        {"Panel10", {"Label31", "ScrollBar1", "Panel11", "Image29"}},
    };
    Form form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        QWidget* parent = QString::fromLatin1(c.parent) == QLatin1String("Form1") ? &form.window
                                                                                 : form.control(c.parent);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(childNames(parent), c.children);
    }
}

// A heading, a run of spaces that pushes the text to the next line, then the text;
// double and trailing spaces are part of the captions.
TEST(Layout, HelpTextsKeepTheirRunsOfSpaces) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"Label15", u"Die Regale"_s + spaces(70) +
                        u"Pello muss über die Regale laufen und gleichzeitig  Strg drücken, um zu gucken, ob sich "
                        u"eines der zu suchenden Bücher in ihnen befindet."_s},
        {"Label16", u"Die Leseratte"_s + spaces(67) +
                        u"Die Leseratte will Pello die schon gesammelten Bücher klauen. Daher verfolgt sie Pello "
                        u"durch die ganze Bücherei. Deshalb muss Pello aufpassen, dass die Ratte ihn nicht "
                        u"erreicht."_s},
        {"Label17", u"Die Bücherwürmer"_s + spaces(64) +
                        u"Die Bücherwürmer laufen in der Bücherei herum  und vertauschen die Bücher in den Regalen."_s},
        {"Label18", u"Die Suchcomputer"_s + spaces(59) +
                        u"Mit Hilfe der Suchcomputer kann man Bücher finden, man mit Pello darauf geht und Strg  "
                        u"drückt."_s +
                        spaces(31) + u"Ist der Computerbildschirm schwarz ist der Computer aus."_s},
        {"Label19", u"Der Computer Chip"_s + spaces(59) +
                        u"Mit ihm kann man die Suchcomputer beliebig oft benutzen. Man hebt ihn mit der Strg-Taste "
                        u"auf."_s},
        {"Label20", u"Der Schraubenzieher"_s + spaces(54) +
                        u"Ohne ihn ist der Computer Chip nutzlos. Man hebt ihn mit der Strg-Taste auf"_s},
        {"Label24", u"Wenn man es anklickt, öffnet sich auf dem Bildschirm ein großes Buch, das alle noch zu "
                    u"suchenden und schon gefundenen Bücher anzeigt. Wenn man noch mal darauf klickt, schließt sich "
                    u"das Buch wieder "_s},
        {"Label25", u"Wenn man darauf  klickt, öffnet sich eine Karte mit allen Bücherregalen der Bücherei. "_s},
    };
    Form form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = qobject_cast<QLabel*>(form.control(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->wordWrap());
    }
    for (const char* oneLine : {"Label12", "Label21", "Label22", "Label23", "Label26", "Label28"}) {
        SCOPED_TRACE(oneLine);
        EXPECT_FALSE(qobject_cast<QLabel*>(form.control(oneLine))->wordWrap());
    }
}

// The window's black ground is its own: panels, lists and the edit box keep the
// face and field colours of the platform.
TEST(Layout, WindowGroundDoesNotSpreadToItsControls) {
    Form form;
    EXPECT_EQ(form.window.palette().color(QPalette::Window), QColor(0, 0, 0));
    const QPalette standard = QApplication::palette();
    for (const char* name : {"Panel2", "Panel6", "Panel7", "Panel8", "comp", "comp4", "Panel3", "Panel4"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.control(name)->palette().color(QPalette::Window), standard.color(QPalette::Window));
    }
    for (const char* name : {"ListBox4", "ListBox6", "Edit1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.control(name)->palette().color(QPalette::Base), standard.color(QPalette::Base));
        EXPECT_EQ(form.control(name)->palette().color(QPalette::Text), standard.color(QPalette::Text));
    }
}

TEST(Layout, MenuAndHelpControlsHaveTheirFontsColoursAndPointer) {
    const QColor menuGround(254, 217, 175);
    const QColor yellow(255, 255, 0);
    const struct {
        const char* name;
        int pixels;
        bool bold, italic;
        std::optional<QColor> ground;  // filled background
        std::optional<QColor> ink;
        bool hand;
    } cases[] = {
        {"Label7", 19, true, true, menuGround, QColor(0, 0, 255), true},
        {"Label30", 19, true, true, menuGround, QColor(0, 255, 0), true},
        {"Label8", 19, true, true, menuGround, QColor(255, 0, 0), true},
        {"RadioButton1", 11, false, false, menuGround, std::nullopt, true},
        {"RadioButton3", 11, false, false, menuGround, std::nullopt, true},
        {"Label1", 32, true, false, std::nullopt, QColor(255, 0, 0), false},
        {"Label31", 13, true, false, std::nullopt, QColor(0, 0, 255), true},
        {"Label32", 13, true, false, std::nullopt, QColor(0, 0, 255), true},
        {"Label12", 16, true, true, std::nullopt, std::nullopt, false},
        {"Label13", 11, false, false, std::nullopt, std::nullopt, false},
        {"Label4", 37, false, false, std::nullopt, QColor(255, 0, 0), false},
        {"Label6", 11, true, false, std::nullopt, QColor(0, 0, 255), false},
        {"Panel10", 11, false, false, yellow, std::nullopt, false},
        {"Panel11", 11, false, false, yellow, std::nullopt, false},
    };
    Form form;
    EXPECT_EQ(form.window.font().pixelSize(), 11);
    EXPECT_EQ(form.window.font().family(), QStringLiteral("MS Sans Serif"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = form.control(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->font().pixelSize(), c.pixels);
        EXPECT_EQ(w->font().bold(), c.bold);
        EXPECT_EQ(w->font().italic(), c.italic);
        if (c.ground) {
            EXPECT_TRUE(w->autoFillBackground());
            EXPECT_EQ(w->palette().color(QPalette::Window), *c.ground);
        }
        if (c.ink) {
            EXPECT_EQ(w->palette().color(QPalette::WindowText), *c.ink);
        }
        EXPECT_EQ(w->cursor().shape(), c.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    for (const char* entry : {"Label7", "Label8", "Label30"})
        EXPECT_EQ(form.control(entry)->font().family(), QStringLiteral("MS Sans Serif")) << entry;
    EXPECT_EQ(form.control("Label4")->font().family(), QStringLiteral("Arial Black"));
    EXPECT_EQ(form.control("Label12")->font().family(), QStringLiteral("Arial"));

    // Difficulty: the tags are the rat's steps; "Normal" is chosen at start.
    EXPECT_EQ(folianto::tagOf(form.ui.RadioButton1), 5);
    EXPECT_EQ(folianto::tagOf(form.ui.RadioButton2), 10);
    EXPECT_EQ(folianto::tagOf(form.ui.RadioButton3), 15);
    EXPECT_TRUE(form.ui.RadioButton2->isChecked());
    EXPECT_FALSE(form.ui.RadioButton1->isChecked());

    EXPECT_EQ(form.ui.ScrollBar1->orientation(), Qt::Vertical);
    EXPECT_EQ(form.ui.ScrollBar1->minimum(), 0);
    EXPECT_EQ(form.ui.ScrollBar1->maximum(), 104);
    EXPECT_EQ(form.ui.ScrollBar1->pageStep(), 1);
}

}  // namespace
