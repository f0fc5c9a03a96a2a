#pragma once
#include <QString>

// The names of the game's picture and sound files in the working folder.
// Numbers are written in decimal without leading zeros. The covers bear the
// original's titles, and the announcement's spoken lines are the original's:
// a further language draws its own titles onto the covers and speaks its own
// lines in their place.
namespace folianto::asset {

inline QString coverFile(int book) { return QStringLiteral("buch%1.bmp").arg(book); }
inline QString frameFile(int frame) { return QStringLiteral("ani%1.bmp").arg(frame); }
inline QString frameHolderName(int frame) { return QStringLiteral("imageani%1").arg(frame); }
// The two controls of a wanted book's slot (1 to 12): its cover in the book
// overview, and its button at a search terminal.
inline QString overviewCoverName(int slot) { return QStringLiteral("image%1").arg(slot); }
inline QString bookButtonName(int slot) { return QStringLiteral("s%1").arg(slot); }
// The spoken lines of a found book's announcement: "good", "found", how many
// books are still to find, all found, and the won game.
inline QString countSound(int remaining) { return QStringLiteral("%1.wav").arg(remaining); }
inline QString goodSound() { return QStringLiteral("gut2.wav"); }
inline QString foundSound() { return QStringLiteral("gef.wav"); }
inline QString allFoundSound() { return QStringLiteral("0.wav"); }
inline QString wonSound() { return QStringLiteral("Gewonnen.wav"); }

inline const QString kSignFile = QStringLiteral("schiben.bmp");
inline const QString kSignHolderName = QStringLiteral("schi");
inline const QString kEmptyPicture = QStringLiteral("leer.bmp");
inline const QString kChipPicture = QStringLiteral("chip1.bmp");
inline const QString kDriverPicture = QStringLiteral("zieher.bmp");
inline const QString kBookClosed = QStringLiteral("deck0.bmp");
inline const QString kBookOpen = QStringLiteral("offen2.bmp");

inline const QString kTitleTune = QStringLiteral("pelloton.wav");
inline const QString kMenuClick = QStringLiteral("klickdum.wav");
inline const QString kHelpClick = QStringLiteral("klickzuruck.wav");
inline const QString kAnnounceEnd = QStringLiteral("leer.wav");
inline const QString kComputerYes = QStringLiteral("suche.wav");
inline const QString kComputerNo = QStringLiteral("suchno.wav");
inline const QString kComputerSearch = QStringLiteral("comps.wav");
inline const QString kRatSound = QStringLiteral("ratte.wav");

inline constexpr int kFrameCount = 15;
inline constexpr int kBookCount = 499;

}  // namespace folianto::asset
