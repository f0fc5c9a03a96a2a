#pragma once
#include <QRect>
#include <QSize>

namespace folianto {

// The game area, in its own pixels: the library's view above, the control
// bar at its foot (which reaches 3 pixels below the area's bottom edge).
inline constexpr QSize kAreaSize{785, 549};
inline constexpr int kControlBarHeight = 76;
// The part of the area the library shows in.
inline constexpr QRect kLibraryView{0, 0, kAreaSize.width(), kAreaSize.height() - kControlBarHeight + 3};

// The maps' sizes: the minimap of the control bar, the library map over the
// library, and the terminal's map of a chosen book.
inline constexpr QSize kMinimapSize{68, 60};
inline constexpr QSize kLibraryMapSize{757, 457};
inline constexpr QSize kSearchMapSize{569, 273};

}  // namespace folianto
