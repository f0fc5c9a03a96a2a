#pragma once
#include <QString>

// The messages of the error notice, as the player reads them.
namespace folianto::notice {

inline const QString kImageOpenFailed = QStringLiteral("Fehler beim Image öffnen");
inline const QString kImageLookupFailed = QStringLiteral("Fehler beim Image suchen");
inline const QString kPanelSearchFailed = QStringLiteral("Fehler beim Panel suchen");
inline const QString kPanelFindFailed = QStringLiteral("Fehler beim Panel finden");
inline const QString kFrameMissing = QStringLiteral("Animation fehlt.");
inline const QString kLoadFailed = QStringLiteral("Ladenvorgang ist vehlgeschlagen");
inline const QString kUnknownFailure = QStringLiteral("Unbekannter Fehler");

}  // namespace folianto::notice
