#pragma once

class QString;
class QWidget;

namespace folianto {

// On X11, writes `text` into the text property `name` of the window that
// holds `widget`, where developers and the tests of the real window read it
// (xprop). Does nothing elsewhere, or while that window is not made yet.
void publishX11Text(const QWidget& widget, const char* name, const QString& text);

}  // namespace folianto
