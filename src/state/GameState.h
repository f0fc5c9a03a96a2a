#pragma once
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "state/Table.h"

namespace folianto {

// Values that mean something special in the tables below.
inline constexpr int kEmptyShelf = 888;   // shelfBook / wormBook: an empty shelf
inline constexpr int kFound = 999;        // wanted: this book has been found
inline constexpr int kPickedUp = -100;    // chip / screwdriver position once picked up

// Shelves 1..51 stand in the library; the tables have room for a 52nd, a
// spare place.
inline constexpr int kShelfCount = 51;
inline constexpr int kShelfPlaces = kShelfCount + 1;
// The wanted books, each in its slot of the overview and the search terminal.
inline constexpr int kWantedCount = 12;
// The search computers.
inline constexpr int kComputerCount = 4;
// Pello's picture is this many pixels wide and high.
inline constexpr int kHeroSize = 68;

// The one game that exists at a time, plus a few values of the title and
// menu. Every handler reads and writes it directly. Tables count from 1.
// Everything is zero when the program starts, except what the game window
// sets when it is made (signX, ratSpeed, slotPos).
struct GameState {
    // Title, menu and overview.
    std::uint8_t loading = 0;   // 1 from "Spielen" until setup has finished
    int signX = 0;              // left edge of the sliding title sign
    int ratSpeed = 0;           // rat step per tick: 5, 10 or 15
    Table<QPoint, kWantedCount> slotPos;  // home place of each wanted book's cover in the overview
    std::uint8_t bookOpen = 0;  // 1 while the book overview is opening or open

    // What is shown over the library. The window shows these; the rules read
    // them here, never from a control.
    bool overviewShown = false;  // the book overview is on the screen (opening, open or closing)
    int overviewStep = 0;        // its animation: 0 idle, up from 0 opening, down from 15 closing
    bool headingsShown = false;  // its page headings, shown once it has opened
    bool won = false;            // the last book is found: the heading reads "Gewonnen"
    // The overview shows slot k's cover on its page of found books.
    Table<bool, kWantedCount> coverOnFoundPage;
    // The search terminals offer slot k's book to choose.
    Table<bool, kWantedCount> bookOffered;
    struct Terminal {
        bool open = false;         // a search terminal covers the library
        int chosenBook = 0;        // the book last chosen on it (kept from one opening to the next)
        bool mapShown = false;     // the map of the chosen book shows instead of the choice
        bool powerLocked = false;  // a map has been built: "Aus" does nothing any more
    } terminal;
    bool libraryMapShown = false;  // the map of all shelves covers the library
    bool announcing = false;       // a found book is being announced: play is held meanwhile
    // The developers' monitor: its edit field and button on the control bar,
    // and its panel.
    bool monitorEditShown = false, monitorButtonShown = false;
    bool monitorPanelShown = false;

    // Hero, camera and refresh cadence.
    int heroX = 0, heroY = 0;
    int heroOldX = 0, heroOldY = 0;
    int heroDX = 0, heroDY = 0;
    int heroFrame = 0;          // 0 down, 1 left, 2 right, 3 up
    int viewLeft = 0, viewTop = 0;
    std::optional<QImage> heroUnder;
    int redrawTicks = 0;
    int redrawCycles = 0;

    // Books.
    Table<int, 250> bookNumbers;          // this game's stock, distinct numbers in 1..499
    Table<int, 50> stockIndex;            // shelved part: entries of bookNumbers in 1..249
    Table<int, kWantedCount> wanted;      // entries of stockIndex in 1..49, or kFound
    Table<int, kWantedCount> wantedCopy;  // wanted as setup drew it

    // Shelves: 1..51 stand in the library, 52 is a spare position.
    Table<int, kShelfPlaces> shelfX, shelfY;
    Table<int, kShelfPlaces> shelfBook;

    // Search computers.
    Table<int, kComputerCount> computerX, computerY;
    Table<int, kComputerCount> computerOn;  // 1 usable, 2 used up
    int activeComputer = 0;

    // Items; only chip entry 1 is used.
    Table<int, 2> chipX, chipY;
    int driverX = 0, driverY = 0;
    std::uint8_t haveChip = 0, haveDriver = 0;

    // Bookworms.
    Table<int, 2> wormX, wormY;
    Table<int, 2> wormOldX, wormOldY;
    Table<int, 2> wormGoalX, wormGoalY;
    Table<int, 2> wormBook;
    Table<std::uint8_t, 2> wormLastShelf;
    Table<std::optional<QImage>, 2> wormUnder;

    // The reading rat.
    int ratX = 0, ratY = 0;
    int ratOldX = 0, ratOldY = 0;
    int ratGoalX = 0, ratGoalY = 0;
    std::optional<QImage> ratUnder;

    // World bitmaps: the library as shown, and as it was without figures.
    std::optional<QImage> worldLive;
    std::optional<QImage> worldClean;

    // The book number of wanted slot k; only defined while it is not found.
    int wantedBook(int k) const { return bookNumbers[stockIndex[wanted[k]]]; }
    // The book number of wanted slot k as setup drew it, found or not.
    int drawnBook(int k) const { return bookNumbers[stockIndex[wantedCopy[k]]]; }
};

}  // namespace folianto
