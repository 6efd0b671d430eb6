/*
 * A touch runs from Najali through the controller's checks to RaskrasitObject, here and on the
 * linked regions, and ends in ProveritFinish. Colouring and clearing both call Vzyat first, so the
 * picture's first colour is captured before a tween can change it.
 */
#include "colouring/raskras_menya.h"

#include "colouring/kisti_controller.h"

using namespace eng;

RaskrasMenya::RaskrasMenya() {
    answerPointer(kPointerDown);
    OnMessage("Ochistit", [this] { Ochistit(); });
}

void RaskrasMenya::Start() { Vzyat(); }

void RaskrasMenya::Vzyat() {
    if (vzyato_) return;
    vzyato_ = true;
    sr = GetComponent<SpriteRenderer>();
    if (sr) startColor = sr->color;
}

void RaskrasMenya::Najali() {
    // Passed on one step only: a leader that has a leader of its own is not followed, so two
    // regions naming each other cannot call Najali back and forth forever.
    if (RaskrasMenya* v = vedushiy.get(); v && v != this && !v->vedushiy) {
        v->Najali();
        return;
    }
    if (raskrashen) return;
    KistiController* kc = KistiController::instance.get();
    if (!kc || kc->tekCifra != kistCifra || !kc->NaTekKartinke(object())) return;
    raskrashen = true;
    RaskrasitObject();
    for (auto& l : massivSvyazey)
        if (RaskrasMenya* r = l.get(); r && r != this) r->RaskrasitObject();
    kc->ProveritFinish();
}

void RaskrasMenya::RaskrasitObject() {
    Vzyat();
    if (sr) {
        cvet_.Kill();
        cvet_ = DOColor(*sr, moyCvet, kCvetVremya);
    }
    if (cifraSR) {
        cifra_.Kill();
        cifra_ = DOFade(*cifraSR, 0, kCifraUhodit);
    }
}

void RaskrasMenya::Ochistit() {
    Vzyat();
    if (sr) {
        cvet_.Kill();
        cvet_ = DOColor(*sr, startColor, kCvetVremya);
    }
    if (cifraSR) {
        cifra_.Kill();
        cifra_ = DOFade(*cifraSR, 1, kCifraVozvrat);
    }
    raskrashen = false;
}
