#include "games/morkovka/morkovka.h"

#include "platform/physics.h"
#include "platform/tween.h"

using namespace eng;

void Drop_morkov::Start() {
    aus = GetComponent<AudioSource>();
    // The count is the class's, so every opening of the scene starts it afresh.
    kolPostavili = 0;
}

void Drop_morkov::OnDrop(const PointerEvent& e) {
    if (droped || !e.pointerDrag) return;
    auto* kusok = e.pointerDrag->GetComponent<drag_morkov>();
    if (!kusok || kusok->nomerPuzzle != nomerPuzzle) return;
    droped = true;
    kusok->DropPuzzle(transform());
    // A placed piece no longer catches the finger, so the outlines beside it stay in reach.
    for (Collider2D* hit : kusok->object().GetComponents<Collider2D>()) hit->setEnabled(false);
    ++kolPostavili;
    ProveritFinish();
}

void Drop_morkov::ProveritFinish() {
    if (kolPostavili != KolichestvoKuskov) {
        if (aus) aus->Play();
        return;
    }
    if (ten) DOFade(*ten, 0.f, kVremyaFade).SetDelay(kZaderjka);
    if (morkov) DOFade(*morkov, 1.f, kVremyaFade).SetDelay(kZaderjka);
    if (aus && yeeclip) aus->PlayOneShot(yeeclip);
    if (krolikAnim) krolikAnim->SetTrigger("yee");
}
