/*
 * Runs a game of comparing two counts, round by round. NovayaIgra picks the background, the counts
 * and the question, lays out the pictures and opens the taps. A tap goes through Najali to
 * ObrabotatNajatie, which speaks the count, judges it, and either reopens the same question or
 * lights a star and starts the next round. ujeNajali shuts out choices during set-up and judging;
 * sudit_ covers judging alone and also holds back a repeat of the question.
 */
#include "games/bolshe/bolshe_controller.h"

#include <algorithm>

#include "app/scene_management.h"
#include "kit/game_kit.h"
#include "kit/progress.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/tween.h"

using namespace eng;

namespace {

Object* at(const std::vector<Ref<Object>>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}

// Starts a swell of `t` to (k, k, 0) and back, from its rest size: a swell still running
// from an earlier tap is cut first.
void Swell(Transform& t, float k, float duration) {
    // Without the cut the old tween would go on writing the scale after the reset; without the
    // reset a swell cut at 1.06, say, would make 1.06 the size the next one returns to.
    engine().tweens().Kill(&t.object());
    t.setLocalScale({1, 1, 1});
    DOScale(t, Vec3{k, k, 0}, duration).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

BolsheController::BolsheController() : pravilnieClipi(PraiseClips()), nePravilnieClipi(RetryClips()) {}

void BolsheController::Start() {
    if (Camera* cam = engine().mainCamera()) shirina = cam->orthographicSize * cam->aspect();
    aus = GetComponent<AudioSource>();
    if (!aus) aus = object().AddComponent<AudioSource>();  // sounds go somewhere even when the scene forgot one
    igra_ = StartCoroutine(NovayaIgra());
}

void BolsheController::Update() { ReturnToMenuOnBackKey(); }

std::vector<SpritePtr>& BolsheController::NaborSpritov(int fon) {
    if (fon == 0) return moreSprite;
    if (fon == 1) return derevoSprite;
    return poleSprite;
}

void BolsheController::UstanovitPravuyCifru() {
    // The upper bound is left out, so counts run from 1 to 10 and fit kSlots. levCifra must be
    // drawn first. The redraw on a tie matters to the judging: with equal counts neither side
    // would be right.
    do pravCifra = engine().random().Range(1, 11);
    while (pravCifra == levCifra);
}

Routine BolsheController::NovayaIgra() {
    ujeNajali = true;  // no choices while the question is being set up
    if (tekFon == -1) co_await Wait(0.5f);

    ++tekFon;
    if (size_t(tekFon) >= massivFonov.size()) tekFon = 0;
    for (int b = 0; size_t(b) < std::max(massivFonov.size(), massivPoleIgr.size()); ++b) {
        if (Object* fon = at(massivFonov, b)) fon->SetActive(b == tekFon);
        if (Object* pole = at(massivPoleIgr, b)) pole->SetActive(b == tekFon);
    }

    levCifra = engine().random().Range(1, 11);
    UstanovitPravuyCifru();

    GdeBolshe = !GdeBolshe;
    ClipPtr golos = PhraseClip(GdeBolshe ? "GdeBolsheClip" : "GdeMensheClip");
    if (golos && aus) aus->PlayOneShot(golos);
    golosDo_ = engine().time() + double(ClipLength(golos));
    if (TextLabel* text = infText.get()) {
        text->text = engine().localization().text(GdeBolshe ? "GdeBolshe" : "GdeMenshe");
        Swell(text->transform(), 1.1f, 0.8f);
    }

    std::vector<SpritePtr>& nabor = NaborSpritov(tekFon);
    // This reorders the scene's own list, as nabor is a reference. The first two entries then
    // serve the two sides; a list of one gives both sides the same picture.
    MSSystemExtenstions::Shuffle(nabor);
    SpritePtr levSprite = nabor.empty() ? nullptr : nabor[0];
    SpritePtr pravSprite = nabor.size() < 2 ? levSprite : nabor[1];

    for (int i = 0; i < kSlots; ++i) {
        // Slot 3 on background 2 is entry 23 of either list.
        const int k = kSlots * tekFon + i;
        if (Object* lev = at(levKartinki, k)) {
            engine().tweens().Kill(lev);
            lev->SetActive(i < levCifra);
            if (auto* sr = lev->GetComponent<SpriteRenderer>()) sr->sprite = levSprite;
            if (mesto && i < levCifra) lev->transform().setLocalPosition({mesto(i, levCifra).x, mesto(i, levCifra).y, 0});
            if (i < levCifra) {
                lev->transform().setLocalScale({0, 0, 0});
                DOScale(lev->transform(), Vec3{1, 1, 0}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.05f * float(i));
            }
        }
        if (Object* prav = at(pravKartinki, k)) {
            engine().tweens().Kill(prav);
            prav->SetActive(i < pravCifra);
            if (auto* sr = prav->GetComponent<SpriteRenderer>()) sr->sprite = pravSprite;
            if (mesto && i < pravCifra) prav->transform().setLocalPosition({mesto(i, pravCifra).x, mesto(i, pravCifra).y, 0});
            if (i < pravCifra) {
                // A slot also filled on the left waits its step twice. With levCifra 4, slot 3
                // starts at 0.3 + 0.15 + 0.15 = 0.6 s and slot 4 at 0.3 + 0.2 = 0.5 s.
                float delay = 0.3f + 0.05f * float(i) + (i < levCifra ? 0.05f * float(i) : 0.f);
                prav->transform().setLocalScale({0, 0, 0});
                DOScale(prav->transform(), Vec3{1, 1, 0}, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
            }
        }
    }

    // Choices open before a large group has finished growing: left slot 9, for one, only starts at
    // 0.45 s.
    co_await Wait(0.3f);
    ujeNajali = false;
}

void BolsheController::NajaliNaLev(Transform* Lev) { Najali(Lev, true); }
void BolsheController::NajaliNaPrav(Transform* Prav) { Najali(Prav, false); }

void BolsheController::Najali(Transform* group, bool lev) {
    if (ujeNajali || !group) return;
    // Both flags go up before the coroutine is started, so a second tap is turned away whenever
    // the coroutine gets its first turn.
    ujeNajali = true;
    sudit_ = true;
    StartCoroutine(lev ? ObrabotatNajatieLev(group) : ObrabotatNajatiePrav(group));
}

Routine BolsheController::ObrabotatNajatieLev(Transform* Lev) { return ObrabotatNajatie(Lev, levCifra, pravCifra); }
Routine BolsheController::ObrabotatNajatiePrav(Transform* Prav) {
    return ObrabotatNajatie(Prav, pravCifra, levCifra);
}

Routine BolsheController::ObrabotatNajatie(Transform* group, int tapped, int other) {
    sudit_ = true;
    Ref<Transform> g = group;
    if (g) Swell(*g, 1.1f, 0.4f);
    ClipPtr number = aus ? PlaySpokenNumber(*aus, tapped) : nullptr;
    co_await Wait(ClipLength(number) + 0.2f);

    // The counts differ, so exactly one side passes: with 3 and 7 and GdeBolshe false, the 3 is
    // right.
    const bool right = GdeBolshe ? tapped > other : tapped < other;
    if (!right) {
        ClipPtr retry = aus ? PlayRandomClip(*aus, nePravilnieClipi) : nullptr;
        co_await Wait(ClipLength(retry));
        sudit_ = false;
        ujeNajali = false;
        co_return;
    }

    ClipPtr praise = aus ? PlayRandomClip(*aus, pravilnieClipi) : nullptr;
    co_await Wait(ClipLength(praise));
    // ujeNajali stays true here: NovayaIgra lowers it once the next question stands, and after the
    // last star it keeps choices shut out.
    sudit_ = false;
    if (LightNextStar(zvezdochki, schetchik, magicClip, aus)) igra_ = StartCoroutine(NovayaIgra());
    else StartCoroutine(PokazatShariki());
}

void BolsheController::NajaliNaText() {
    if (tekFon < 0 || sudit_ || engine().time() < golosDo_) return;
    if (size_t(schetchik) >= zvezdochki.size()) return;  // the game is won
    ClipPtr golos = PhraseClip(GdeBolshe ? "GdeBolsheClip" : "GdeMensheClip");
    if (golos && aus) aus->PlayOneShot(golos);
    golosDo_ = engine().time() + double(ClipLength(golos));
    if (TextLabel* text = infText.get()) Swell(text->transform(), 1.1f, 0.8f);
}

Routine BolsheController::PokazatShariki() { return BalloonReward(sharik, shirina, yeeClip, aus, 0.2f, 0.4f); }
