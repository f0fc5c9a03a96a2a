#pragma once

#include <QImage>
#include <QString>

constexpr int kCoverCount = 499;
constexpr int kCoverWidth = 54;
constexpr int kCoverHeight = 75;

// The dark rim every cover has; it is the colour of the bottom-left pixel.
QColor coverRim();

struct CoverDesign {
    int colour;  // 0..23: twelve hues, light and dark
    int pattern; // 0..9
    int layout;  // 0..2: where title plate and emblem sit
    int emblem;  // 0..13
    int tint;    // 0..3: colour of title plate and emblem disc
    QString line1, line2;
};

// Book n (1..kCoverCount).
CoverDesign coverDesign(int n);
QImage drawCover(int n); // opaque RGB32, kCoverWidth x kCoverHeight
