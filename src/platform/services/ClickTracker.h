#pragma once
#include <QMouseEvent>

namespace folianto {

// Tells a click (the left button pressed and released inside the control)
// from other mouse use, for the controls that report clicks.
class ClickTracker {
public:
    void press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // True when this release completes a click inside `area`.
    bool release(const QMouseEvent& event, const QRect& area) {
        const bool wasPressed = pressed_;
        pressed_ = false;
        return wasPressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    }

private:
    bool pressed_ = false;
};

}  // namespace folianto
