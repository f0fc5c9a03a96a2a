#pragma once
#include <QString>
#include <functional>

#include "platform/services/NoticeText.h"

namespace folianto {

// Every timer tick, key and click of the game runs through here. A guarded
// step that fails shows the error notice and the handler goes on; a failure
// outside every guarded step ends that handler only, is reported on stderr
// and on the notice, and the game goes on with its next event. Nothing ever
// escapes into Qt's event dispatch.
class HandlerBoundary {
public:
    using Notice = std::function<void(const NoticeText&)>;

    explicit HandlerBoundary(Notice showNotice = {}) : showNotice_(std::move(showNotice)) {}
    void setNotice(Notice showNotice) { showNotice_ = std::move(showNotice); }

    // Runs a whole handler.
    void run(const char* handlerName, const std::function<void()>& body) noexcept;

    // Runs one guarded step: on failure shows `message` and returns false.
    bool guarded(const NoticeText& message, const std::function<void()>& step);

    // How many handlers ended early on an unguarded failure, and the last
    // one's handler and message (for tests).
    int unguardedFailures() const { return unguardedFailures_; }
    const QString& lastUnguardedFailure() const { return lastUnguardedFailure_; }

    // Told, with the handler's name, each time a handler has run to its end
    // and no other handler is still in its middle (tools that check the
    // game after every step of it watch here).
    using Watcher = std::function<void(const char* handlerName)>;
    void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    void report(const char* handlerName, const NoticeText& what) noexcept;

    Notice showNotice_;
    Watcher watcher_;
    int depth_ = 0;  // handlers running, one inside another's message pump
    int unguardedFailures_ = 0;
    QString lastUnguardedFailure_;
};

}  // namespace folianto
