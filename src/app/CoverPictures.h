#pragma once
#include <QImage>
#include <QString>
#include <map>
#include <optional>

#include "covers/CoverArt.h"

namespace folianto {

class LanguageTexts;

// The books' covers as the language in force shows them. The cover files
// are the original's and bear its titles; a further language's covers are
// those files with its own title drawn on each plate as the cover is read.
// Every cover is read from its file anew each time; a title is drawn the
// first time its book is shown in the language, and its plate kept for the
// next time (a new game shows a dozen covers, and drawing their titles
// again would cost more than reading them).
class CoverPictures {
public:
    // The titles of `texts` on every cover from now on; none (the original):
    // the covers as their files are.
    void useTitles(const LanguageTexts* texts);

    // The cover of `book`. Throws a LoadFault naming the file when it cannot
    // be read.
    QImage read(int book) const;

    // The title of `book` as it stands on its plate in the language in force;
    // nothing for the original, whose titles are part of the files. A title
    // that fits no size of the plate (the tests name every such one) stands
    // there in the smallest, cut where it must be: never the original's.
    std::optional<TitleLayout> titleOf(int book) const;
    // Whether the title of `book` fits its plate whole.
    bool titleFits(int book) const;

private:
    bool drawsTitles_ = false;
    std::map<int, QString> titles_;
    mutable std::map<int, std::optional<TitleLayout>> laidOut_;  // nothing: fits no size
    // The pixels inside each book's plate rim with its title drawn, as drawn
    // the first time on its cover.
    mutable std::map<int, QImage> plates_;
};

}  // namespace folianto
