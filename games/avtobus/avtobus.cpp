/*
 * Plays the bus game as a chain of coroutines. A round shuffles the numbers, deals them to windows
 * and animals, drives the bus in and pops the animals up; each right drop on a window is counted,
 * and the last one starts the ending, which praises, lights a star, drives the bus off and starts
 * either a new round or the balloons. One index ties a window to its number, circle and label
 * throughout a round.
 */
#include "games/avtobus/avtobus.h"

#include <string>

#include "app/scene_management.h"
#include "kit/game_kit.h"
#include "kit/progress.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

AutobusController::AutobusController()
    : pravilnieClipi(PraiseClips()),
      massivCifr{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      massivTransformJivotnix(KolichestvoJivotnix, nullptr) {}

// Worked out at each call, so the bus's ends follow a change of the view's shape, while shirina
// keeps its value from Start. With size 5 and aspect 1.6 it is 8: the bus enters from x -13 and
// leaves to 13.
float AutobusController::halfView() const { return cam ? cam->orthographicSize * cam->aspect() : shirina; }

void AutobusController::Start() {
    cam = engine().mainCamera();
    shirina = cam ? cam->orthographicSize * cam->aspect() : 0.f;
    aus = GetComponent<AudioSource>();
    if (aus) PlayStartPhrase(*aus);
    // Filled before the first shuffle of massivJivotnix, so the animals pop up in the scene's
    // order in every round. A missing animal leaves its entry null.
    for (int i = 0; i < KolichestvoJivotnix; ++i)
        if (Autobus_Jivotnoe* j = EntryAt(massivJivotnix, i)) massivTransformJivotnix[size_t(i)] = &j->transform();
    StartCoroutine(NovayaIgra());
}

void AutobusController::Update() { ReturnToMenuOnBackKey(); }

Routine AutobusController::NovayaIgra() {
    pravOtvetov = 0;
    // All ten numbers are shuffled and the first six dealt, so no number comes twice in a round
    // and a window's number fits one animal.
    MSSystemExtenstions::Shuffle(massivCifr);
    MSSystemExtenstions::Shuffle(massivJivotnix);
    for (int j = 0; j < KolichestvoJivotnix && size_t(j) < massivCifr.size(); ++j) {
        int n = massivCifr[size_t(j)];
        if (Avtobus_Okno* okno = EntryAt(massivOkon, j)) {
            // Reopens the window; a window still marked from the last round would refuse every
            // animal.
            okno->droped = false;
            okno->tecCifra = n;
        }
        if (Autobus_Jivotnoe* jiv = EntryAt(massivJivotnix, j)) {
            // An animal seated in the last round is still a child of its window and has to leave
            // it before the bus moves.
            jiv->transform().setParent(&transform(), true);
            jiv->UstanovitSprite(ForNumber(massivSpritov, n, SpritePtr()));
            jiv->tekCifra = n;
        }
        if (SpriteRenderer* krug = EntryAt(massivKrugov, j)) krug->color = ForNumber(massivCvetov, n, Color::white());
        if (TextLabel* text = EntryAt(massivTextovCifr, j)) text->text = std::to_string(n);
    }

    if (autobus) {
        // The drive off ends in this very frame; it must not put the bus back on the right.
        engine().tweens().Kill(&autobus->object());
        autobus->setPosition({-5 - halfView(), 0, 0});
        autobus->setEulerAngles({0, 0, 0});
        autobus->setEulerAngles({0, 0, kNaklon});
        DOMove(*autobus, {avtobusStartPos.x, avtobusStartPos.y, 0}, kVremyaPriezda).SetEase(Ease::Linear);
        DORotate(*autobus, {0, 0, 0}, kVremyaPriezda);
    }
    // Half a second longer than the drive of 3 s, so the bus has arrived and stands level before
    // its sound and animation stop.
    co_await Wait(kJdatPriezda);

    if (busAus) busAus->Pause();
    if (avtobusAnim) avtobusAnim->SetTrigger("stop");

    // One animal after another, 6 x 0.4 = 2.4 s in all. A null entry still takes its turn, with
    // the sound and the wait.
    for (int i = 0; i < KolichestvoJivotnix; ++i) {
        if (Transform* t = massivTransformJivotnix[size_t(i)])
            DOScale(*t, {1, 1, 0}, kVremyaPoyavleniya).SetEase(Ease::OutBack);
        if (aus && popClip) aus->PlayOneShot(popClip);
        co_await Wait(kVremyaPoyavleniya);
    }
}

// Called once for each seated animal, as a window takes only one a round; so the count meets the
// total exactly once and the ending starts once. oknoIndex has to be the window's place in
// massivOkon, or another number is spoken.
void AutobusController::ProveritFinish(int oknoIndex) {
    ++pravOtvetov;
    if (SpriteRenderer* krug = EntryAt(massivKrugov, oknoIndex))
        DOScale(krug->transform(), {1.2f, 1.2f, 0}, 0.5f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
    if (aus && oknoIndex >= 0 && size_t(oknoIndex) < massivCifr.size())
        PlaySpokenNumber(*aus, massivCifr[size_t(oknoIndex)]);
    if (pravOtvetov == KolichestvoJivotnix) StartCoroutine(ZakanchivaemUroven());
}

Routine AutobusController::ZakanchivaemUroven() {
    co_await Wait(0.5f);
    ClipPtr praise = aus ? PlayRandomClip(*aus, pravilnieClipi) : nullptr;
    co_await Wait(ClipLength(praise));

    LightNextStar(zvezdochki, schetchik, magicClip, aus);
    if (avtobusAnim) avtobusAnim->SetTrigger("run");
    if (busAus) busAus->UnPause();
    co_await Wait(0.5f);

    if (autobus) {
        DOMove(*autobus, {halfView() + 5, 0, 0}, kVremyaPriezda).SetEase(Ease::Linear);
        DORotate(*autobus, {0, 0, -kNaklon}, kVremyaPriezda);
    }
    co_await Wait(kVremyaPriezda);

    // Read after the star is lit: with three stars, a count of 1 or 2 leads to another round and 3
    // to the balloons.
    if (size_t(schetchik) < zvezdochki.size()) {
        StartCoroutine(NovayaIgra());
    } else {
        if (busAus) busAus->Stop();
        if (avtobusAnim) avtobusAnim->SetTrigger("stop");
        StartCoroutine(PokazatShariki());
    }
}

Routine AutobusController::PokazatShariki() { return BalloonReward(sharik, shirina, yeeClip, aus, 0.2f, 0.4f); }

void AutobusController::NajaliAvtobus() { StartCoroutine(ZakanchivaemUroven()); }

// ---- Avtobus_Okno ----

void Avtobus_Okno::OnDrop(const PointerEvent& e) {
    if (droped || !e.pointerDrag) return;
    auto* jiv = e.pointerDrag->GetComponent<Autobus_Jivotnoe>();
    if (!jiv || jiv->tekCifra != tecCifra) return;

    // Set before anything else, so a second drop here is refused and cannot be counted.
    droped = true;
    jiv->DropJivotnoe();
    // A pop-up still growing would fight the seat.
    engine().tweens().Kill(&jiv->object());
    // The seat offset is in the window's units, so a smaller bus seats the animal alike.
    Vec3 offset = AC ? ForNumber(AC->massivOffset, tecCifra, Vec3{}) : Vec3{};
    flyOnto(jiv->transform(), transform(), {offset.x, offset.y}, kVremyaPosadki);
    DOScale(jiv->transform(), {kMasshtabPosadki, kMasshtabPosadki, 0}, kVremyaPosadki);
    // As the window's child the animal moves along with it when the bus drives off.
    jiv->transform().setParent(&transform(), true);
    if (AC) AC->ProveritFinish(oknoIndex);
}
