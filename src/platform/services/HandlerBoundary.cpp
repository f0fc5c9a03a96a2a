#include "platform/services/HandlerBoundary.h"

#include <cstdio>
#include <exception>

#include "platform/services/Faults.h"

namespace folianto {

void HandlerBoundary::run(const char* handlerName, const std::function<void()>& body) noexcept {
    ++depth_;
    try {
        body();
    } catch (const Fault& fault) {
        report(handlerName, fault.notice());
    } catch (const std::exception& e) {
        report(handlerName, NoticeText(QString::fromStdString(e.what())));
    } catch (...) {
        report(handlerName, QT_TRANSLATE_NOOP("Notice", "Unbekannter Fehler"));
    }
    if (--depth_ == 0 && watcher_) {
        try {
            watcher_(handlerName);
        } catch (...) {
        }
    }
}

bool HandlerBoundary::guarded(const NoticeText& message, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        if (showNotice_) showNotice_(message);
        return false;
    }
}

void HandlerBoundary::report(const char* handlerName, const NoticeText& what) noexcept {
    ++unguardedFailures_;
    try {
        lastUnguardedFailure_ = QString::fromUtf8(handlerName) + QStringLiteral(": ") + what.original();
        std::fprintf(stderr, "Folianto: %s: %s\n", handlerName, what.original().toLocal8Bit().constData());
    } catch (...) {
    }
    try {
        if (showNotice_) showNotice_(what);
    } catch (...) {
    }
}

}  // namespace folianto
