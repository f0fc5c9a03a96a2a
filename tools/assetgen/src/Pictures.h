#pragma once

#include <QImage>
#include <QString>

#include <vector>

// One picture file the generator writes, plus how to show it on the
// contact sheet.
struct Picture {
    QString path;     // relative to its output folder
    QImage image;
    bool png = false; // PNG with alpha (sprite strips) or 24-bit BMP
    int frameWidth = 0; // for strips: width of one frame
};

// Sprite strips and stored pictures compiled into the game.
std::vector<Picture> spritePictures();

// The program's icon at the sizes a desktop asks for, compiled into the game
// and installed with it.
std::vector<Picture> iconPictures();
constexpr int kIconSizes[] = {48, 64, 128, 256};

// Small pictures of the working folder (indicators, the sign).
std::vector<Picture> runPictures();
