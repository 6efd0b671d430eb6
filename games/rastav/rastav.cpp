/*
 * Sets rounds in which animals are dragged to pens numbered in a row. NovayaIgra gives pen j and
 * the animal at place j of the shuffled list the same number, then lets the animals appear one by
 * one. Rastav_Pen accepts only the animal with its own number and reports to ProveritFinish, whose
 * count in pravOtvetov starts ZakanchivaemUroven when the pens are full. That lights a star and
 * starts another round or the balloons.
 */
#include "games/rastav/rastav.h"

#include <string>

#include "app/scene_management.h"
#include "kit/game_kit.h"
#include "kit/progress.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

RastavController::RastavController()
    : pravilnieClipi(PraiseClips()), massivCifr{1, 2, 3, 4, 5, 6, 7}, massivJivotnix2(KolichestvoPnov, nullptr) {}

int RastavController::firstNumber() const {
    return nachCifra >= 0 && size_t(nachCifra) < massivCifr.size() ? massivCifr[size_t(nachCifra)] : 0;
}

void RastavController::Start() {
    Camera* cam = engine().mainCamera();
    shirina = cam ? cam->orthographicSize * cam->aspect() : 0.f;
    aus = GetComponent<AudioSource>();
    if (aus) PlayStartPhrase(*aus);
    // Taken before NovayaIgra shuffles massivJivotnix, so massivJivotnix2 keeps the scene's order:
    // the animals appear in that order while their numbers are mixed. A missing animal leaves a
    // null, which the later loops test for.
    for (int j = 0; j < KolichestvoPnov; ++j)
        if (Rastav_Jivotnoe* a = EntryAt(massivJivotnix, j)) massivJivotnix2[size_t(j)] = &a->transform();
    StartCoroutine(NovayaIgra());
}

void RastavController::Update() { ReturnToMenuOnBackKey(); }

Routine RastavController::NovayaIgra() {
    pravOtvetov = 0;
    // The first numbers run through a shuffled order of 1..7, shuffled anew after all seven.
    bool first = nachCifra < 0;
    // nachCifra goes from -1 to 0 for the first round; after the seventh it goes from 6 to 7 and
    // wraps to 0.
    ++nachCifra;
    if (size_t(nachCifra) >= massivCifr.size()) {
        nachCifra = 0;
        MSSystemExtenstions::Shuffle(massivCifr);
    } else if (first) {
        MSSystemExtenstions::Shuffle(massivCifr);
    }
    MSSystemExtenstions::Shuffle(massivJivotnix);
    const int s = firstNumber();

    for (int j = 0; j < KolichestvoPnov; ++j) {
        // With a first number of 4, pen 2 gets 6, and so do its circle, its label and the animal
        // now at place 2.
        const int n = s + j;
        if (Rastav_Jivotnoe* a = EntryAt(massivJivotnix, j)) {
            a->PostavitSprite(ForNumber(massivSpritov, n, SpritePtr()));
            a->tekCifra = n;
        }
        if (SpriteRenderer* krug = EntryAt(massivKrugov, j)) krug->color = Color::white();
        if (TextLabel* text = EntryAt(massivTextovCifr, j)) text->text = std::to_string(n);
        if (Rastav_Pen* pen = EntryAt(massivPnov, j)) {
            pen->droped = false;
            pen->tecCifra = n;
        }
    }

    for (int i = 0; i < KolichestvoPnov; ++i) {
        co_await Wait(kJdatPoyavleniya);
        Transform* t = massivJivotnix2[size_t(i)];
        if (t) DOScale(*t, {1, 1, 0}, kVremyaPoyavleniya).SetEase(Ease::OutBack);
        if (aus && popClip) aus->PlayOneShot(popClip);
        // The animal for the first pen shows where the row begins.
        auto* a = t ? t->object().GetComponent<Rastav_Jivotnoe>() : nullptr;
        if (a && a->tekCifra == s) pulse(0, s);
    }
}

void RastavController::pulse(int penIndex, int number) {
    // Only the size swings back; the circle keeps the number's colour until NovayaIgra turns it
    // white again.
    SpriteRenderer* krug = EntryAt(massivKrugov, penIndex);
    if (!krug) return;
    krug->color = ForNumber(massivCvetov, number, Color::white());
    DOScale(krug->transform(), {kMasshtabPulsa, kMasshtabPulsa, 0}, kVremyaPulsa)
        .SetEase(Ease::OutSine)
        .SetLoops(2, LoopType::Yoyo);
}

void RastavController::ProveritFinish(int penIndex) {
    // A pen reports once a round, as its droped flag refuses a second animal, so this count
    // reaches KolichestvoPnov just when every pen is filled.
    ++pravOtvetov;
    const int n = penIndex + firstNumber();
    pulse(penIndex, n);
    if (aus) PlaySpokenNumber(*aus, n);
    if (pravOtvetov == KolichestvoPnov) StartCoroutine(ZakanchivaemUroven());
}

Routine RastavController::ZakanchivaemUroven() {
    co_await Wait(0.5f);
    if (aus) PlayRandomClip(*aus, pravilnieClipi);
    co_await Wait(0.5f);  // not the clip's length: the star comes while the praise plays

    LightNextStar(zvezdochki, schetchik, magicClip, aus);
    // The animals end at size 0, from which the next NovayaIgra grows them, and the wait below
    // matches the shrink.
    for (Transform* t : massivJivotnix2)
        if (t) DOScale(*t, {0, 0, 0}, 0.5f).SetEase(Ease::InBack);
    co_await Wait(0.5f);

    if (size_t(schetchik) < zvezdochki.size()) StartCoroutine(NovayaIgra());
    else StartCoroutine(PokazatShariki());
}

Routine RastavController::PokazatShariki() { return BalloonReward(sharik, shirina, yeeClip, aus, 0.2f, 0.4f); }

// ---- Rastav_Pen ----

void Rastav_Pen::OnDrop(const PointerEvent& e) {
    // A full pen or a wrong number leaves both the pen and the animal untouched. tekCifra is the
    // animal's number, tecCifra the pen's.
    if (droped || !e.pointerDrag) return;
    auto* a = e.pointerDrag->GetComponent<Rastav_Jivotnoe>();
    if (!a || a->tekCifra != tecCifra) return;

    droped = true;
    a->DropJivotnoe();
    // The place in the pen is in the pen's units, so a smaller yard puts the animal alike.
    flyOnto(a->transform(), transform(), {kMestoJivotnogo.x, kMestoJivotnogo.y}, kVremyaVxoda);
    if (RC) RC->ProveritFinish(penIndex);
}
