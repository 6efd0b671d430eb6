/*
 * Gives a press a squash and a click its sound and signal, and remembers a press made too early so
 * that its click is dropped too.
 */
#include "platform/button.h"

#include "platform/engine.h"
#include "platform/tween.h"

namespace eng {

void Button::Awake() { born_ = engine().time(); }

bool Button::ready() const { return interactable && engine().time() - born_ >= double(readyAfter); }

void Button::OnPointerDown(const PointerEvent&) {
    earlyPress_ = interactable && !ready();
    if (!ready() || !pressEffect) return;
    // Asked before Kill, which ends the running squash: mid-squash the scale is partway, and
    // saving it as the rest scale would leave the button smaller after each quick press.
    if (!haveRest_ || engine().tweens().countFor(this) == 0) {
        restScale_ = transform().localScale();
        haveRest_ = true;
    }
    engine().tweens().Kill(this);
    transform().setLocalScale(restScale_ * 0.92f);
    DOScale(transform(), restScale_, 0.25f).SetEase(Ease::OutBack).SetId(this);
}

void Button::OnPointerClick(const PointerEvent&) {
    // With readyAfter 0.5, a press at 0.3 s released at 0.6 s still does nothing.
    if (earlyPress_) {
        earlyPress_ = false;
        return;
    }
    if (!ready()) return;
    // The click sounds with the action, never without it.
    if (clickSound) {
        auto* src = GetComponent<AudioSource>();
        if (!src) src = object().AddComponent<AudioSource>();
        src->PlayOneShot(clickSound, 0.6f);
    }
    onClick.emit();
}

}  // namespace eng
