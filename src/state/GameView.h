#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/services/NoticeText.h"

namespace folianto {

// The game's three drawn maps.
enum class MapCanvas {
    Minimap,     // the small map of the control bar
    LibraryMap,  // all shelves, over the library
    SearchMap,   // the terminal's map of the chosen book's shelves
};

// The three tables a new game draws, which the window keeps as records.
enum class BookTable { Stock, Shelved, Wanted };

// The control bar's two indicators of what Pello carries.
enum class Indicator { Chip, Screwdriver };

// What the overview's left page is headed with.
enum class Heading { Search, Won };

// The traces the game leaves for its developers in the window's caption.
enum class Trace {
    ShelfContact,  // Ctrl on a shelf
    WormGoal,      // a bookworm's new goal, at the point given
};

// What the game's rules ask of the screen: verbs only. The rules keep what is
// shown in GameState and tell the view; they never ask the view anything. A
// verb that names a control the window does not have throws a LookupFault,
// which the rules' guarded steps turn into the error notice. Pictures are
// named by their file in the working folder: the view reads those it shows,
// and throws a LoadFault for one it cannot read. Every word a player reads is
// the view's to choose: the rules pass keys (a heading, a notice's text).
// The game window implements it on its controls; a view that draws nothing
// lets the rules play headless at full speed.
class GameView {
public:
    virtual ~GameView() = default;

    // --- the game area ---
    // Paints the game area now, not at the next chance.
    virtual void repaintNow() = 0;
    // A trace for developers in the window's caption.
    virtual void showTrace(Trace trace, QPoint at = {}) = 0;
    // The error notice, with its message.
    virtual void showNotice(const NoticeText& message) = 0;

    // --- a game begins and ends ---
    // The menu makes way for the loading note: a game is being set up.
    virtual void showLoading() = 0;
    // The loading note goes (the player cut the loading display short).
    virtual void hideLoadingNote() = 0;
    // Every panel shown over the library goes to its place.
    virtual void placeOverlays() = 0;
    // A table the new game drew, appended to its record.
    virtual void recordBookTable(BookTable table, const QStringList& lines) = 0;
    // The control bar shows and the loading note goes: play begins.
    virtual void showPlay() = 0;
    // The control bar and every panel of play go.
    virtual void hidePlay() = 0;
    // The main menu shows again, offering a new game.
    virtual void showMenu() = 0;
    virtual void offerNewGame() = 0;

    // --- the control bar ---
    virtual void setIndicator(Indicator indicator, const QString& pictureFile) = 0;
    // The picture of the red book, which opens the overview.
    virtual void setRedBook(const QString& pictureFile) = 0;

    // --- the wanted books' covers and buttons ---
    // Each shows the cover of `book` (its file, asset::coverFile), read anew;
    // one that cannot be read throws and leaves the control as it was.
    virtual void setCoverPicture(int slot, int book) = 0;
    virtual void setBookButtonPicture(int slot, int book) = 0;
    // Marks the book button of `slot` with the number of the book it offers.
    virtual void markBookButton(int slot, int book) = 0;
    // Only looks the control up: the game names a missing one before using it.
    virtual void lookUpCover(int slot) = 0;
    virtual void lookUpBookButton(int slot) = 0;
    // The cover's place on the overview's pages.
    virtual void placeCover(int slot, QPoint at) = 0;
    // Shows the cover, come up anew over the page, or hides it.
    virtual void setCoverShown(int slot, bool shown) = 0;
    // The terminals offer the book, or no longer.
    virtual void setBookOffered(int slot, bool offered) = 0;

    // --- the book overview ---
    virtual void setOverviewShown(bool shown) = 0;
    // Frame `frame` (1 to 15) of the opening book, as the title read it
    // (throws when the title has not given it).
    virtual void showOverviewFrame(int frame) = 0;
    virtual void setHeading(Heading heading) = 0;
    virtual void setHeadingsShown(bool shown) = 0;

    // --- a found book ---
    // The found book's cover in the popup. One that cannot be read leaves the
    // plain book of the popup standing in for it, and throws.
    virtual void setFoundCover(int book) = 0;
    virtual void setFoundPopupShown(bool shown) = 0;
    // A found book's announcement has ended (its words spoken): `book` is
    // the book found.
    virtual void bookAnnounced(int book) = 0;

    // --- the search terminal ---
    virtual void setTerminalShown(bool shown) = 0;
    // The three panels around the terminal, 2..4 (each looked up by name).
    virtual void setOuterPanelShown(int panel, bool shown) = 0;
    // The book choice: shown, over everything in the terminal, or hidden.
    virtual void setBookChoiceShown(bool shown) = 0;
    // The chosen book's cover, or the empty place (asset::kEmptyPicture)
    // where no book is chosen.
    virtual void setChosenCover(int book) = 0;
    virtual void clearChosenCover() = 0;
    virtual void setSearchMapShown(bool shown) = 0;
    virtual void setPowerButtonShown(bool shown) = 0;

    // --- the maps ---
    // A map the game has drawn, to be shown where that map is.
    virtual void showMap(MapCanvas map, const QImage& picture) = 0;
    virtual void setLibraryMapShown(bool shown) = 0;

    // --- the developers' monitor ---
    // The monitor's edit field and its button on the control bar.
    virtual void setDeveloperControlsShown(bool editShown, bool buttonShown) = 0;
    virtual void setMonitorPanelShown(bool shown) = 0;
    virtual void showMonitorLists(const QStringList& wanted, const QStringList& shelves,
                                  const QStringList& worms) = 0;
    // A worm swapped books with a shelf: what the worm carries now, and the
    // shelf.
    virtual void logSwap(int worm, int wormBook, int shelfBook) = 0;
};

}  // namespace folianto
