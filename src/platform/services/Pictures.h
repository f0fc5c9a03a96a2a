#pragma once
#include <QImage>
#include <QString>

namespace folianto {

// The most memory one picture of the working folder may take once read.
constexpr int kMaxPictureMegabytes = 32;

// Reads a picture file of the working folder; throws a LoadFault naming the
// file when it is missing or not a picture, and says so on standard error
// ("Folianto: picture missing: NAME", or "unreadable"), once for each file.
QImage readPicture(const QString& fileName);

}  // namespace folianto
