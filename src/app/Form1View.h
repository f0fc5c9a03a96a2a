#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/CoverPictures.h"
#include "state/GameView.h"

class QLabel;

namespace Ui {
class Form1;
}

namespace folianto {

class DrawingSurface;

// The game's view on the game area's controls: each verb of the rules done
// on the controls of the window's layout. Every lookup of a control by its
// name lives here; a control missing from the layout throws a LookupFault
// naming it.
class Form1View : public GameView {
public:
    Form1View(Ui::Form1& ui, QWidget& area);

    // Draws the main menu anew (its pictures and entries), when a game is left.
    std::function<void()> repaintMenu;
    // Told when the menu makes way for a game being set up, and when it
    // shows again after a game.
    std::function<void(bool shown)> menuShown;
    // What reads the game's words aloud (the terminal's question, a found
    // book's title), and makes a new game's titles ready beforehand.
    class ReadAloud* readAloud = nullptr;

    // The covers as the language in force shows them.
    CoverPictures& covers() { return covers_; }

    // Takes the layout as it is built, before its texts are fitted, for
    // retranslate() to start from.
    void rememberDesignedLayout();
    // The language in force changed: every text anew in it, from the
    // designed layout, with what the game has shown since (the menu's "new
    // game", the overview's heading, the notice).
    void retranslate();

    void repaintNow() override;
    void showTrace(Trace trace, QPoint at) override;
    void showNotice(const NoticeText& message) override;
    // A message of the notice in the player's language.
    static QString inWords(const NoticeText& message);
    // The text of the overview's left page under each heading.
    static QString headingText(Heading heading);

    void showLoading() override;
    void hideLoadingNote() override;
    void placeOverlays() override;
    void recordBookTable(BookTable table, const QStringList& lines) override;
    void showPlay() override;
    void hidePlay() override;
    void showMenu() override;
    void offerNewGame() override;
    // The menu's entries in one column as the language reads: written
    // right to left, they end at one right edge.
    void alignMenuEntries();

    void setIndicator(Indicator indicator, const QString& pictureFile) override;
    void setRedBook(const QString& pictureFile) override;

    void setCoverPicture(int slot, int book) override;
    void setBookButtonPicture(int slot, int book) override;
    void markBookButton(int slot, int book) override;
    void lookUpCover(int slot) override;
    void lookUpBookButton(int slot) override;
    void placeCover(int slot, QPoint at) override;
    void setCoverShown(int slot, bool shown) override;
    void setBookOffered(int slot, bool offered) override;

    void setOverviewShown(bool shown) override;
    void showOverviewFrame(int frame) override;
    void setHeading(Heading heading) override;
    void setHeadingsShown(bool shown) override;

    void setFoundCover(int book) override;
    void setFoundPopupShown(bool shown) override;
    void bookAnnounced(int book) override;

    void setTerminalShown(bool shown) override;
    void setOuterPanelShown(int panel, bool shown) override;
    void setBookChoiceShown(bool shown) override;
    void setChosenCover(int book) override;
    void clearChosenCover() override;
    void setSearchMapShown(bool shown) override;
    void setPowerButtonShown(bool shown) override;

    void showMap(MapCanvas map, const QImage& picture) override;
    void setLibraryMapShown(bool shown) override;

    void setDeveloperControlsShown(bool editShown, bool buttonShown) override;
    void setMonitorPanelShown(bool shown) override;
    void showMonitorLists(const QStringList& wanted, const QStringList& shelves, const QStringList& worms) override;
    void logSwap(int worm, int wormBook, int shelfBook) override;

private:
    // A label sized to its caption (adjustSize), without its lines growing
    // into the controls around it.
    void sizeToCaption(QLabel& label);
    // A heading of the book overview sized to its caption, its foot above
    // the covers.
    void sizeHeading(QLabel& heading);
    // Where the layout put the control's top (its top now when it is not
    // one the layout's texts are remembered for).
    int designedTop(const QWidget& control) const;
    // The area's control of that name (any letter case), or a LookupFault.
    QWidget& control(const QString& name) const;
    class ImageControl& image(const QString& name) const;
    class PaintBox& paintBox(MapCanvas map) const;

    Ui::Form1& ui_;
    QWidget& area_;
    CoverPictures covers_;
    // The cover a slot's overview image was just given, for its terminal
    // button, which a new game gives the same cover next: one read of the
    // file for both. Taken by that next step, or forgotten.
    std::optional<std::pair<int, QImage>> justRead_;
    std::map<int, QImage> frames_;
    // The layout as it was built: each control's place and whether a label wraps.
    struct Designed {
        QWidget* control;
        QRect place;
        bool wraps;
    };
    std::vector<Designed> designed_;
    QSize designedContent_;
    int designedScrollMaximum_ = 0;
    // What the game has shown since, which a new language shows anew.
    bool newGameOffered_ = false;
    Heading heading_ = Heading::Search;
    std::optional<NoticeText> notice_;
    // The books of the game's wanted slots, 1 to 12.
    std::array<int, 13> slotBooks_{};
};

}  // namespace folianto
