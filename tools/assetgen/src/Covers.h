#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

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
};

// A title as it stands on a cover's plate: its lines, in a bold font of
// `pixels` pixels.
struct TitleLayout {
    int pixels = 10;
    std::vector<QString> lines;
};

// The font of the covers' titles.
QFont titleFont(int pixels);

// Lays a book's title out on its plate: on the lines its text gives ("\n"
// between them), each wrapped at its spaces where it is too wide, in the
// largest font from 10 down to 7 pixels in which every line fits the plate's
// width and all of them its height. Nothing when no size fits.
std::optional<TitleLayout> layOutTitle(const QString &title);

// Book n (1..kCoverCount).
CoverDesign coverDesign(int n);
QImage drawCover(int n, const TitleLayout &title); // opaque RGB32, kCoverWidth x kCoverHeight
