#include "ui/button_state.h"

namespace vw::ui {

bool ButtonState::PointerMoved(bool inside, bool leftDown, bool appActive) {
    const bool wasPressedLook = pressing_ && pointerInside_;
    pointerInside_ = inside;
    const bool pressedLookChanged = wasPressedLook != (pressing_ && pointerInside_);

    // A drag that enters the button does not light it.
    if (leftDown && !hover_) {
        return pressedLookChanged;
    }
    if (!tracking_) {
        if (inside && appActive) {
            hover_ = true;
            tracking_ = true;
            return true;
        }
        return pressedLookChanged;
    }
    if (inside) {
        return pressedLookChanged;
    }
    // The pointer has left the button.
    bool changed = pressedLookChanged;
    if (hover_) {
        hover_ = false;
        changed = true;
    }
    // While the left button is held the press keeps tracking, so it can still complete or be
    // cancelled when the button comes up.
    if (!leftDown) {
        tracking_ = false;
    }
    return changed;
}

bool ButtonState::LeftDown() {
    pressing_ = true;
    pointerInside_ = true;
    tracking_ = true;
    return true;
}

bool ButtonState::LeftUp(bool inside) {
    const bool click = pressing_ && inside;
    pressing_ = false;
    tracking_ = false;
    return click;
}

void ButtonState::Disabled() {
    pressing_ = false;
    tracking_ = false;
}

void ButtonState::FocusLost() {
    hover_ = false;
}

void ButtonState::BitmapsLoaded() {
    hover_ = false;
    tracking_ = false;
    pressing_ = false;
}

}  // namespace vw::ui
