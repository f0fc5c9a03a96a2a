#include "app/CoverPictures.h"

#include <cstring>

#include "app/LanguageTexts.h"
#include "assets/AssetNames.h"
#include "platform/services/Pictures.h"

namespace folianto {

void CoverPictures::useTitles(const LanguageTexts* texts) {
    drawsTitles_ = texts != nullptr;
    titles_.clear();
    laidOut_.clear();
    plates_.clear();
    if (!texts) return;
    for (int book = 1; book <= kCoverCount; ++book) titles_[book] = texts->titleOnCover(book);
}

bool CoverPictures::titleFits(int book) const {
    if (!drawsTitles_) return true;
    auto known = laidOut_.find(book);
    if (known == laidOut_.end()) {
        const auto title = titles_.find(book);
        known = laidOut_
                    .emplace(book, title == titles_.end() ? std::nullopt
                                                          : layOutTitle(title->second, TitleFit::Narrowed))
                    .first;
    }
    return known->second.has_value();
}

std::optional<TitleLayout> CoverPictures::titleOf(int book) const {
    if (!drawsTitles_) return std::nullopt;
    if (titleFits(book)) return laidOut_.at(book);
    TitleLayout smallest{7, 85, {}};
    const auto title = titles_.find(book);
    if (title != titles_.end())
        for (const QString& line : title->second.split(QLatin1Char('\n'))) smallest.lines.push_back(line);
    return smallest;
}

QImage CoverPictures::read(int book) const {
    QImage cover = readPicture(asset::coverFile(book));
    if (!drawsTitles_) return cover;
    // A cover of another size than the game's own (a file put in by hand)
    // keeps what it shows: the plate is where the game's covers have it.
    if (cover.size() != QSize(kCoverWidth, kCoverHeight)) return cover;
    if (cover.format() != QImage::Format_RGB32) cover = cover.convertToFormat(QImage::Format_RGB32);
    const QRect inside = insidePlateRim(book);
    if (const auto kept = plates_.find(book); kept != plates_.end()) {
        for (int y = 0; y < inside.height(); ++y)
            std::memcpy(cover.scanLine(inside.top() + y) + inside.left() * 4, kept->second.constScanLine(y),
                        std::size_t(inside.width()) * 4);
        return cover;
    }
    if (const auto title = titleOf(book)) {
        retitleCover(cover, book, *title);
        plates_.emplace(book, cover.copy(inside));
    }
    return cover;
}

}  // namespace folianto
