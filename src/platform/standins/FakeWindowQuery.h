#pragma once
#include <QSet>
#include <QString>

#include "platform/services/WindowQuery.h"

namespace folianto {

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
