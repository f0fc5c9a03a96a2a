#pragma once

#include <QColor>
#include <QPainter>

// Every figure is drawn in its own box starting at (0,0); callers scale the
// painter for other sizes so sprites and help pictures look alike.

enum class View { Front, Left, Right, Back };

struct Look {
    QColor hair;
    QColor shirt;
    QColor trousers;
};

Look pelloLook();  // red hair, magenta shirt, blue trousers
Look visitorLook(); // brown hair, blue jacket

// Sets antialiasing for figure drawing.
void prepare(QPainter &p);

void drawHero(QPainter &p, View view, const Look &look, double stroke = 1.6); // 68 x 68
void drawBust(QPainter &p, View view, const Look &look);                      // 34 x 34
void drawRat(QPainter &p);                                                    // 68 x 68
void drawWorm(QPainter &p);                                                   // 34 x 34
void drawChip(QPainter &p, bool labelled);                                    // 34 x 34
void drawScrewdriver(QPainter &p);                                            // 34 x 34
void drawShelf(QPainter &p);                                                  // 130 x 100
void drawShelfMark(QPainter &p);                                              // 130 x 100
void drawComputer(QPainter &p, bool lit);                                     // 100 x 100
void drawClosedBook(QPainter &p);                                             // 54 x 75
void drawOpenBook(QPainter &p);                                               // 54 x 75
void drawDoor(QPainter &p);                                                   // 56 x 75 (no wall)
void drawMap(QPainter &p);                                                    // 72 x 68 (opaque)
void drawEmptySlot(QPainter &p);                                              // 34 x 34
void drawIcon(QPainter &p);                                                   // 64 x 64: Pello reading the open red book
void drawGear(QPainter &p);                                                   // 36 x 36: the settings
void drawSpeaker(QPainter &p);                                                // 32 x 32: reading aloud
