#pragma once
#include <QtGlobal>

// The messages of the error notice, in the game's original words; the window
// shows each in the player's language (see platform/NoticeText.h).
namespace folianto::notice {

inline constexpr const char* kImageOpenFailed = QT_TRANSLATE_NOOP("Notice", "Fehler beim Image öffnen");
inline constexpr const char* kImageLookupFailed = QT_TRANSLATE_NOOP("Notice", "Fehler beim Image suchen");
inline constexpr const char* kPanelSearchFailed = QT_TRANSLATE_NOOP("Notice", "Fehler beim Panel suchen");
inline constexpr const char* kPanelFindFailed = QT_TRANSLATE_NOOP("Notice", "Fehler beim Panel finden");
inline constexpr const char* kFrameMissing = QT_TRANSLATE_NOOP("Notice", "Animation fehlt.");
inline constexpr const char* kLoadFailed = QT_TRANSLATE_NOOP("Notice", "Ladenvorgang ist vehlgeschlagen");
inline constexpr const char* kUnknownFailure = QT_TRANSLATE_NOOP("Notice", "Unbekannter Fehler");
// The steps of the rat's theft, each guarded on its own.
inline constexpr const char* kRatFailed1 = QT_TRANSLATE_NOOP("Notice", "Ratte fehler 1");
inline constexpr const char* kRatFailed2 = QT_TRANSLATE_NOOP("Notice", "Ratte fehler 2");
inline constexpr const char* kRatFailed3 = QT_TRANSLATE_NOOP("Notice", "Ratte fehler 3");
inline constexpr const char* kRatFailed4 = QT_TRANSLATE_NOOP("Notice", "Ratte fehler 4");
inline constexpr const char* kRatFailed5 = QT_TRANSLATE_NOOP("Notice", "Ratten fehler 5");

}  // namespace folianto::notice
