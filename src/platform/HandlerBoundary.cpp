#include "platform/HandlerBoundary.h"

#include <cstdio>
#include <exception>

namespace folianto {

void HandlerBoundary::run(const char* handlerName, const std::function<void()>& body) noexcept {
    ++depth_;
    try {
        body();
    } catch (const std::exception& e) {
        report(handlerName, QString::fromStdString(e.what()));
    } catch (...) {
        report(handlerName, QStringLiteral("Unbekannter Fehler"));
    }
    if (--depth_ == 0 && watcher_) {
        try {
            watcher_(handlerName);
        } catch (...) {
        }
    }
}

bool HandlerBoundary::guarded(const QString& message, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        if (showNotice_) showNotice_(message);
        return false;
    }
}

void HandlerBoundary::report(const char* handlerName, const QString& what) noexcept {
    ++unguardedFailures_;
    try {
        lastUnguardedFailure_ = QString::fromUtf8(handlerName) + QStringLiteral(": ") + what;
    } catch (...) {
    }
    std::fprintf(stderr, "Folianto: %s: %s\n", handlerName, what.toLocal8Bit().constData());
    try {
        if (showNotice_) showNotice_(what);
    } catch (...) {
    }
}

}  // namespace folianto
