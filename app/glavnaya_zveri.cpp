/*
 * Sets up how the menu's animals react and runs the pear's round trip. The sparrow's coroutine and
 * the fox share ujeUpala: the fox raises it at the first touch, and the coroutine lowers it when
 * the pear is back, so one fall gives one reaction.
 */
#include "app/glavnaya_zveri.h"

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

Glavnaya_Medved::Glavnaya_Medved() {
    animatorWhileBusy = true;
    sound = TapSound::OwnClip;
}

void Glavnaya_Medved::Awake() {
    // popAus replaces aus only if set, and does so before the base Awake runs.
    if (popAus) aus = popAus;
    ReactingCharacter::Awake();
}

Glavnaya_Sova::Glavnaya_Sova() {
    animatorWhileBusy = true;
    sound = TapSound::OwnClip;
}

void Glavnaya_Sova::Awake() {
    if (popAus) aus = popAus;
    ReactingCharacter::Awake();
}

glabnaya_ej::glabnaya_ej() { sound = TapSound::None; }

glabnaya_koza::glabnaya_koza() {
    sound = TapSound::None;
    for (int shag = 1; shag <= 3; ++shag)
        OnMessage("AnimaciaKoza" + std::to_string(shag), [this, shag] { AnimaciaKoza(shag); });
}

void glabnaya_koza::AnimaciaKoza(int shag) {
    auto order = [](const Ref<SpriteRenderer>& r, int o) {
        if (r) r->sortingOrder = o;
    };
    switch (shag) {
        case 1: order(kapusta, 3); order(lruka, 3); break;
        case 2: order(kapusta, 5); order(lruka, 6); break;
        case 3: ujeNajali = false; break;
        default: break;
    }
}

void Glavnaya_Lisa::OnCollisionEnter2D(const Collision2D& c) {
    if (ujeUpala || !c.other || c.other->tag != "Grusha") return;
    ujeUpala = true;
    if (lisaAnim) lisaAnim->SetTrigger("grusha");
}

void Glavnay_Vorobey::Start() {
    if (grusha) {
        startPos = grusha->localPosition();
        rb2d = grusha->object().GetComponent<Rigidbody2D>();
        sr = grusha->object().GetComponent<SpriteRenderer>();
    }
    bc2d = GetComponent<BoxCollider2D>();
}

void Glavnay_Vorobey::NajaliNaPtichku() { StartCoroutine(VernutNaMesto()); }

Routine Glavnay_Vorobey::VernutNaMesto() {
    co_await Wait(kLeft);
    if (rb2d) {
        // Both velocities are cleared because a kinematic body still moves by them; being
        // kinematic, it no longer falls under gravity.
        rb2d->setVelocity({0, 0});
        rb2d->setAngularVelocity(0);
        rb2d->setBodyType(BodyType::Kinematic);
    }
    if (sr) DOFade(*sr, 0, kFade);
    // The pear is moved only after the fade-out, at 7.5 s, so the jump is not seen.
    co_await Wait(kFade);
    transform().setLocalEulerAngles({0, 0, 0});
    if (grusha) {
        grusha->setLocalPosition(startPos);
        grusha->setLocalEulerAngles({0, 0, 0});
    }
    if (sr) DOFade(*sr, 1, kFade);
    co_await Wait(kFade);
    // Taps return last, 7 + 0.5 + 0.5 = 8 s after the tap, so two runs do not overlap through the
    // collider.
    if (bc2d) bc2d->setEnabled(true);
    if (lisa) lisa->ujeUpala = false;
}
