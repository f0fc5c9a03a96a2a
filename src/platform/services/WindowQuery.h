#pragma once
#include <QString>

namespace folianto {

// Does a top-level window of the given class exist on the desktop?
class WindowQuery {
public:
    virtual ~WindowQuery() = default;
    virtual bool exists(const QString& className) = 0;
};

// Asks the X server the program's windows are on, reading the class hints
// (WM_CLASS) of the root window's children. Answers false where the program
// does not run on X11 (Wayland), without touching any X server.
class X11WindowQuery : public WindowQuery {
public:
    bool exists(const QString& className) override;
};

}  // namespace folianto
