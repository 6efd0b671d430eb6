/*
 * Runs the colouring scene: which brush is raised, which picture is shown and how much of it is
 * coloured. Choosing a brush sets tekCifra, the number regions are painted by, and a slide resets
 * it. A slide changes tekKartinka at once but holds isMoving until the old picture has left and
 * NextMoveLevel has switched it off. ProveritFinish counts colourings on the current picture, and
 * ObnovitClick sets that count back to zero.
 */
#include "colouring/kisti_controller.h"

#include "kit/game_kit.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

Ref<KistiController> KistiController::instance;

void KistiController::Awake() {
    if (!instance) instance = this;
}

void KistiController::OnDestroy() {
    // Only the registered controller clears the reference, so a second one going away leaves the
    // first in place.
    if (instance.get() == this) instance = nullptr;
}

void KistiController::Start() {
    kolichestvoKartinok = int(massivKartinok.size());
    cam = engine().mainCamera();
    aus = GetComponent<AudioSource>();
    ZamerShiriny();
}

// The view's width is followed, so a picture that slides in after a resize still starts
// beyond the edge.
void KistiController::Update() { ZamerShiriny(); }

void KistiController::ZamerShiriny() {
    if (!cam) cam = engine().mainCamera();
    // The orthographic size is half the view's height: size 5 at an aspect of 1.6 gives 16.
    // Without a camera the last width stays.
    if (cam) shirina = 2 * cam->orthographicSize * cam->aspect();
}

Transform* KistiController::kist(int n) const {
    if (n < 0 || n >= int(massivKistey.size())) return nullptr;
    return massivKistey[size_t(n)].get();
}

void KistiController::NajaliKist(int indexKisti) {
    if (indexKisti < 0 || indexKisti >= int(massivKistey.size())) return;
    tekCifra = indexKisti;
    Transform* nov = kist(indexKisti);
    // The second test matters when the slot is empty and no brush is up: two nulls are not the
    // same brush.
    if (predVibranKist.get() == nov && nov) return;  // the raised brush again: nothing changes
    OpustitKist(false);
    if (aus) {
        aus->clip = PhraseClip(SpokenNumberName(indexKisti));
        if (aus->clip) aus->Play();  // a new number cuts off the last one
        else aus->Stop();
    }
    if (nov) {
        // With quick taps on 1, 2, 1 the first brush may still be sinking; that tween must go, or
        // it would pull against the rise.
        engine().tweens().Kill(&nov->object());
        DOLocalMoveY(*nov, kKistVverh, kKistVremya);
    }
    predVibranKist = nov;
}

void KistiController::OpustitKist(bool srazu) {
    Transform* k = predVibranKist.get();
    // The reference is dropped first, so the brush counts as lowered even while it still moves.
    predVibranKist = nullptr;
    if (!k) return;
    engine().tweens().Kill(&k->object());  // a rise still under way stops here
    if (srazu) {
        Vec3 p = k->localPosition();
        k->setLocalPosition({p.x, 0, p.z});
    } else {
        DOLocalMoveY(*k, 0, kKistVremya);
    }
}

void KistiController::NextButtonClick() { Slide(+1); }
void KistiController::BackButtonClick() { Slide(-1); }

void KistiController::Slide(int shag) {
    if (isMoving) return;
    const int n = int(massivKartinok.size());
    if (n < 2) return;  // a ring of one picture has nowhere to go
    if (aus && btnClick) aus->PlayOneShot(btnClick);
    isMoving = true;
    tekCifra = -1;
    OpustitKist(false);

    predKartinka = tekKartinka;
    // The remainder of a negative number is negative in C++, so n is added: back from 0 of 4 gives
    // -1, then 3.
    tekKartinka = ((tekKartinka + shag) % n + n) % n;
    const float daleko = shirina + kZaEkranom;
    if (Object* nov = massivKartinok[size_t(tekKartinka)].kartinka.get()) {
        // Moved beyond the edge before it is switched on, so it never shows in the middle first.
        nov->transform().setLocalPosition({shag > 0 ? daleko : -daleko, 0, 0});
        nov->SetActive(true);
        DOLocalMoveX(nov->transform(), 0, kSlideVremya);
    }
    Object* star = massivKartinok[size_t(predKartinka)].kartinka.get();
    if (!star) {
        // With no old picture there is no tween to end the slide, and isMoving would stay set for
        // good.
        NextMoveLevel();
        return;
    }
    // The controller may be gone before the tween ends, so the callback holds a Ref and checks it.
    Ref<KistiController> self = this;
    DOLocalMoveX(star->transform(), shag > 0 ? -daleko : daleko, kSlideVremya).OnComplete([self] {
        if (self) self->NextMoveLevel();
    });
}

void KistiController::NextMoveLevel() {
    isMoving = false;
    // Equal indices would switch off the picture on screen.
    if (predKartinka == tekKartinka || predKartinka < 0 || predKartinka >= int(massivKartinok.size())) return;
    if (Object* star = massivKartinok[size_t(predKartinka)].kartinka.get()) star->SetActive(false);
}

void KistiController::ObnovitClick() {
    if (aus && btnClick) aus->PlayOneShot(btnClick);
    OpustitKist(true);  // tekCifra stays: that number can still be painted
    if (tekKartinka < 0 || tekKartinka >= int(massivKartinok.size())) return;
    Kartinka& k = massivKartinok[size_t(tekKartinka)];
    if (Object* o = k.kartinka.get()) {
        // The objects are collected before any message goes out, so a handler that changes the
        // tree cannot upset the walk. Inactive branches are skipped whole.
        std::vector<Object*> oblasti;
        std::vector<Object*> stack{o};
        while (!stack.empty()) {
            Object* cur = stack.back();
            stack.pop_back();
            if (!cur->activeInHierarchy()) continue;
            oblasti.push_back(cur);
            for (Object* ch : cur->children()) stack.push_back(ch);
        }
        for (Object* r : oblasti) r->SendMessage("Ochistit");
    }
    k.kolichestvoRaskrashen = 0;
}

void KistiController::ProveritFinish() {
    if (aus && raskrashen) aus->PlayOneShot(raskrashen);
    if (tekKartinka < 0 || tekKartinka >= int(massivKartinok.size())) return;
    Kartinka& k = massivKartinok[size_t(tekKartinka)];
    ++k.kolichestvoRaskrashen;
    // An exact match, so applause comes once: with 12 objects at the 12th colouring, not at a
    // 13th. Clearing the picture lets it come again.
    if (k.kolichestvoRaskrashen != k.kolichestvoObektov) return;
    if (aus && aplodismenti) aus->PlayOneShot(aplodismenti);
    if (ParticleSystem* ps = psSalyut.get()) {
        for (ParticleSystem* p : ps->object().GetComponentsInChildren<ParticleSystem>()) p->Play();
    }
}

bool KistiController::NaTekKartinke(const Object& o) const {
    if (tekKartinka < 0 || tekKartinka >= int(massivKartinok.size())) return false;
    const Object* tek = massivKartinok[size_t(tekKartinka)].kartinka.get();
    if (!tek) return false;
    // Climbs from the object to the root, so the picture itself counts as well as everything under
    // it.
    for (const Object* p = &o; p; p = p->parent())
        if (p == tek) return true;
    return false;
}
