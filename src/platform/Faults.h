#pragma once
#include <QString>
#include <stdexcept>

namespace folianto {

// A step of the game that could not be done (a picture that cannot be read,
// a control that is not there). Handlers catch it at their guarded steps.
class Fault : public std::runtime_error {
public:
    explicit Fault(const QString& what) : std::runtime_error(what.toStdString()) {}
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
    if (!control) throw LookupFault(QStringLiteral("Steuerelement fehlt: ") + name);
    return *control;
}

}  // namespace folianto
