// A tappable object: needs a collider on the same object. A tap emits onClick (every
// listener, in the order they connected) with the click sound; a press gives a small squash
// so a child sees the button took the touch.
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
    ClipPtr clickSound;  // played on the object's audio source when the tap acts
    // Presses in the first `readyAfter` seconds of the button's life are ignored: they are
    // the second tap of a double tap on the button that opened this scene, meant for that one.
    float readyAfter = 0;

    Button() { answerPointer(kPointerClick | kPointerDown); }
    void Awake() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool ready() const;
    Vec3 restScale_;
    bool haveRest_ = false;
    double born_ = 0;
    bool earlyPress_ = false;  // the press began before the button was ready
};

}  // namespace eng
