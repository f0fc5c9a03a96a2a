#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// How the books' covers are drawn: their looks, and the title on each
// cover's plate. The generator draws every cover of the original edition
// with it; the game draws a further language's titles with it onto those
// covers, the plate anew, when a cover is shown.
namespace folianto {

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
// `pixels` pixels, its letters narrowed to `stretch` percent of their width.
struct TitleLayout {
    int pixels = 10;
    int stretch = 100;
    std::vector<QString> lines;
};

// The font of the covers' titles. Letters the font lacks (another script)
// come from the fonts the program puts beside it.
QFont titleFont(int pixels, int stretch = 100);

// How a title may be set on its plate. The original edition's covers take
// the largest font from 10 down to 7 pixels in which it fits; a further
// language's title may also narrow its letters a little at each size before
// it takes the next smaller one.
enum class TitleFit { Original, Narrowed };

// Lays a book's title out on its plate: on the lines its text gives ("\n"
// between them), each wrapped at its spaces where it is too wide, in the
// largest font in which every line fits the plate's width and all of them
// its height. Nothing when no size fits.
std::optional<TitleLayout> layOutTitle(const QString &title, TitleFit fit = TitleFit::Original);

// Book n (1..kCoverCount).
CoverDesign coverDesign(int n);
QImage drawCover(int n, const TitleLayout &title); // opaque RGB32, kCoverWidth x kCoverHeight

// Puts another title on book n's cover as drawCover drew it: the plate's
// ground anew inside its rim, and the title on it.
void retitleCover(QImage &cover, int n, const TitleLayout &title);
// The pixels of book n's cover inside its plate's rim: all that
// retitleCover changes.
QRect insidePlateRim(int n);

} // namespace folianto
