#pragma once
#include <QString>
#include <QtGlobal>
#include <stdexcept>

#include "platform/services/NoticeText.h"

namespace folianto {

// A step of the game that could not be done (a picture that cannot be read,
// a control that is not there). Handlers catch it at their guarded steps.
// Its message is what the notice shows when no guarded step takes it in.
class Fault : public std::runtime_error {
public:
    // A fault told by a message of the game's own (see NoticeText).
    Fault(const char* key, QString detail)
        : std::runtime_error(NoticeText(key, detail).original().toStdString()), notice_(key, std::move(detail)) {}
    // A fault told in words shown as they are.
    explicit Fault(const QString& what) : std::runtime_error(what.toStdString()), notice_(NoticeText(what)) {}

    const NoticeText& notice() const { return notice_; }

private:
    NoticeText notice_;
};

class LoadFault : public Fault {
public:
    using Fault::Fault;
};

class LookupFault : public Fault {
public:
    using Fault::Fault;
};

// Returns `control` or throws a LookupFault naming what was missing.
template <class T>
T& require(T* control, const QString& name) {
    if (!control) throw LookupFault(QT_TRANSLATE_NOOP("Notice", "Steuerelement fehlt: %1"), name);
    return *control;
}

}  // namespace folianto
