/*
 * A flag gates the taps: Najali raises it before running OnReact, and MojnoNajat, called directly
 * or through the message of that name, lowers it.
 */
#include "kit/reacting.h"

#include "kit/game_kit.h"

using namespace eng;

ReactingCharacter::ReactingCharacter() {
    answerPointer(kPointerClick);
    OnMessage("MojnoNajat", [this] { MojnoNajat(); });
}

void ReactingCharacter::takeOwnParts() {
    // The null checks keep parts already set; the second call, from Start, picks up a component
    // added after Awake.
    if (!anim) {
        anim = GetComponent<Animator>();
        if (anim && animatorWhileBusy && !ujeNajali) anim->setEnabled(false);
    }
    if (!aus) aus = GetComponent<AudioSource>();
}

void ReactingCharacter::Awake() { takeOwnParts(); }
void ReactingCharacter::Start() { takeOwnParts(); }

bool ReactingCharacter::Najali() {
    if (ujeNajali) return false;
    // Set before OnReact, so a re-arm made inside the reaction is not overwritten afterwards.
    ujeNajali = true;
    OnReact();
    return true;
}

void ReactingCharacter::OnReact() {
    if (anim) {
        if (animatorWhileBusy) {
            anim->setEnabled(true);
            anim->Restart();
        }
        if (!trigger.empty()) anim->SetTrigger(trigger);
    }
    if (aus) {
        if (sound == TapSound::OwnClip) {
            if (soundDelay > 0) aus->PlayDelayed(soundDelay);
            else aus->Play();
        } else if (sound == TapSound::OneShot && oneShot) {
            aus->PlayOneShot(oneShot);
        }
    }
    // A delay of 0.5 s and a clip of 2 s re-arm after 2.5 s. Without a source or clip just the
    // delay counts.
    if (rearmAfterClip) Invoke("MojnoNajat", soundDelay + ClipLength(aus ? aus->clip : nullptr));
}

void ReactingCharacter::MojnoNajat() {
    ujeNajali = false;
    if (animatorWhileBusy && anim) anim->setEnabled(false);
}
