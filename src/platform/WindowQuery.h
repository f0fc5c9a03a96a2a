#pragma once
#include <QSet>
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

// For tests: the classes it is told about exist.
class FakeWindowQuery : public WindowQuery {
public:
    bool exists(const QString& className) override {
        ++asked_;
        return classes_.contains(className);
    }
    void add(const QString& className) { classes_.insert(className); }
    void remove(const QString& className) { classes_.remove(className); }
    int timesAsked() const { return asked_; }

private:
    QSet<QString> classes_;
    int asked_ = 0;
};

}  // namespace folianto
