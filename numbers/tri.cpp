/*
 * A cabbage dropped on a free spot is fixed there and then counted by the controller; separately,
 * a tap wakes the scarecrow, whose crow is released later by message.
 */
#include "numbers/tri.h"

#include "platform/animator.h"
#include "platform/physics.h"

using namespace eng;

void TriController::Awake() {
    SetObjects(veschi, massivKapust);
    geroyAnim = kozaAnim;
}

void Tri_Ten::OnDrop(const PointerEvent& e) {
    if (droped || !e.pointerDrag) return;
    auto* kapusta = e.pointerDrag->GetComponent<Tri_Kapusta>();
    // The spot's flag refuses a second cabbage; the cabbage's own keeps one already placed from
    // being counted by another spot.
    if (!kapusta || kapusta->droped) return;
    droped = true;
    kapusta->DropKapusta(transform());
    if (triCon) triCon->ProveritFinish();
}

Tri_Chuchelo::Tri_Chuchelo() {
    answerPointer(kPointerClick);
    OnMessage("ZapustitVoronu", [this] { ZapustitVoronu(); });
}

void Tri_Chuchelo::Awake() { aus = GetComponent<AudioSource>(); }

void Tri_Chuchelo::Najali() {
    auto* box = GetComponent<Collider2D>();
    if (!box || !box->enabled()) return;
    // The disabled collider doubles as the once-only mark that the check above reads.
    box->setEnabled(false);
    if (auto* a = GetComponent<Animator>()) a->setEnabled(true);
    if (aus) aus->Play();
}

void Tri_Chuchelo::ZapustitVoronu() {
    if (vorona)
        if (auto* a = vorona->GetComponent<Animator>()) a->setEnabled(true);
    if (aus) {
        if (karkar) aus->PlayOneShot(karkar);
        if (voronaUletaet) aus->PlayOneShot(voronaUletaet);
    }
}
