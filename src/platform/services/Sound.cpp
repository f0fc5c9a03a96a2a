#include "platform/services/Sound.h"

#include <algorithm>

namespace folianto {

int spokenLengthMs(const QString& text) {
    // espeak-ng at the game's pace says about fourteen letters a second.
    constexpr int kMsPerLetter = 70;
    constexpr int kShortest = 300;
    return text.trimmed().isEmpty() ? 0 : std::max(kShortest, int(text.size()) * kMsPerLetter);
}

}  // namespace folianto
