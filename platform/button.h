// A tappable object: needs a collider on the same object. A tap emits onClick (every
// listener, in the order they connected); a press gives a small squash so a child sees the
// button took the touch.
#pragma once

#include <functional>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/signal.h"

namespace eng {

class Button : public Component {
public:
    Signal<> onClick;
    bool pressEffect = true;
    bool interactable = true;
    ClipPtr clickSound;  // played on the object's audio source when pressed

    Button() { answerPointer(kPointerClick | kPointerDown); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    Vec3 restScale_;
    bool haveRest_ = false;
};

}  // namespace eng
