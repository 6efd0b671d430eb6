/*
 * Asks how many pictures are shown and judges the tapped number. NovayaIgra drops the pictures in,
 * has NaznachitOtvety number the buttons and then opens the input by clearing ujeNajali.
 * NajliNaCifru closes it again and passes the button to ObrabotatNajatie, which either reopens it
 * for another try or clears the screen and goes on to the next question or the balloons. tekIndex
 * picks both the count and the picture, so it must not move while an answer is being judged.
 */
#include "games/skolko/skolko_controller.h"

#include "app/scene_management.h"
#include "games/skolko/skolko_otvet.h"
#include "kit/game_kit.h"
#include "kit/progress.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

namespace {

// The largest count asked. The loops that clear the screen stop here, so longer lists would keep
// their extra entries in view.
constexpr int kSlots = 10;
constexpr float kHiddenY = 7.f;     // pictures above the view
constexpr float kButtonsOut = -7.f; // buttons below it
constexpr float kButtonsIn = -3.f;

const Color kYellow{1, 235.f / 255.f, 4.f / 255.f, 1};
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

}  // namespace

SkolkoController::SkolkoController() : pravilnieClipi(PraiseClips()), nePravilnieClipi(RetryClips()) {}

void SkolkoController::Start() {
    massivCifr.clear();
    massivCifr2.clear();
    // Two lists with the same numbers, because the answer pool is shuffled for every question,
    // while the order of questions must hold for ten or counts would repeat.
    for (int n = 1; n <= 10; ++n) {
        massivCifr.push_back(n);
        massivCifr2.push_back(n);
    }
    if (Camera* cam = engine().mainCamera()) shirina = cam->orthographicSize * cam->aspect();
    aus = GetComponent<AudioSource>();
    if (!aus) aus = object().AddComponent<AudioSource>();  // sounds go somewhere even when the scene forgot one
    MSSystemExtenstions::Shuffle(massivSpritov);
    MSSystemExtenstions::Shuffle(massivCifr);
    StartCoroutine(NovayaIgra());
}

void SkolkoController::Update() { ReturnToMenuOnBackKey(); }

int SkolkoController::tekCount() const {
    if (tekIndex < 0 || size_t(tekIndex) >= massivCifr.size()) return 0;
    return massivCifr[size_t(tekIndex)];
}

float SkolkoController::StartX(int count) {
    // Centres a row at the 2.6 spacing of rastoanieX: three pictures stand at -2.6, 0 and 2.6.
    // From five on the row is full and starts at -5.2, so a new spacing needs new values here.
    switch (count) {
        case 1: return 0.f;
        case 2: return -1.3f;
        case 3: return -2.6f;
        case 4: return -3.9f;
        default: return -5.2f;
    }
}

Vec3 SkolkoController::KartinkaPos(int count, int i) {
    float y = posCentrY;
    // Six or more take two rows, the lower one filled from the left: of seven pictures, the last
    // two stand at -5.2 and -2.6 below the first five.
    if (count >= 6) y = i < 5 ? pos1Y : pos2Y;
    return {StartX(count) + float(i % 5) * rastoanieX, y, 0};
}

Routine SkolkoController::NovayaIgra() {
    ujeNajali = true;  // no answers while the question is being set up
    ++tekIndex;
    if (size_t(tekIndex) >= massivCifr.size()) {
        tekIndex = 0;
        MSSystemExtenstions::Shuffle(massivSpritov);
        MSSystemExtenstions::Shuffle(massivCifr);
    }
    co_await Wait(0.5f);

    // Puts all ten slots away, not just those last used, so the first question also begins with an
    // empty view whatever the scene shows.
    for (int k = 0; k < kSlots; ++k) {
        if (size_t(k) < massivKartinok.size() && massivKartinok[size_t(k)])
            massivKartinok[size_t(k)]->transform().setPosition({kartinkaSartPos.x, kartinkaSartPos.y, 0});
        if (size_t(k) < massivOtvetov.size() && massivOtvetov[size_t(k)]) {
            Transform& t = massivOtvetov[size_t(k)]->transform();
            Vec3 p = t.position();
            t.setPosition({p.x, kButtonsOut, p.z});
        }
    }

    const int count = tekCount();
    if (ClipPtr skolko = PhraseClip("skolko"); skolko && aus) aus->PlayOneShot(skolko);

    SpritePtr picture;
    // The remainder lets a short list serve all ten questions: with five kinds, index 7 takes
    // entry 2.
    if (!massivSpritov.empty()) picture = massivSpritov[size_t(tekIndex) % massivSpritov.size()];
    for (int i = 0; i < count && size_t(i) < massivKartinok.size(); ++i) {
        Object* slot = massivKartinok[size_t(i)];
        // Each picture falls a little faster than the one before, from 0.3 s down to 0.21 s for
        // the tenth, and lands before the next one starts.
        float t = 0.3f - 0.01f * float(i);
        if (slot) {
            if (auto* sr = slot->GetComponent<SpriteRenderer>()) sr->sprite = picture;
            DOLocalMove(slot->transform(), KartinkaPos(count, i), t).SetEase(Ease::OutBack);
        }
        co_await Wait(t);
    }

    // Done while the buttons are still below the view, so their numbers are not seen changing.
    NaznachitOtvety(count);

    for (size_t i = 0; i < massivOtvetov.size(); ++i) {
        // Reaches 0.12 s at the tenth button and would hit zero at the sixteenth, so it relies on
        // there being no more than ten.
        float t = 0.3f - 0.02f * float(i);
        if (massivOtvetov[i]) DOMoveY(massivOtvetov[i]->transform(), kButtonsIn, t).SetEase(Ease::OutBack);
        co_await Wait(t);
    }
    // Taps count only once the last button is in place.
    ujeNajali = false;
}

void SkolkoController::NaznachitOtvety(int count) {
    MSSystemExtenstions::Shuffle(massivCifr2);
    MSSystemExtenstions::Shuffle(massivCvetov);
    bool shown = false;
    for (size_t i = 0; i < massivOtvetov.size(); ++i) {
        Skolko_Otvet* b = massivOtvetov[i];
        if (!b) continue;
        if (!massivCvetov.empty()) b->SetColor(massivCvetov[i % massivCvetov.size()]);
        // The pool holds 1 to 10 once each, so no two of the first ten buttons share a number.
        int n = i < massivCifr2.size() ? massivCifr2[i] : 0;
        b->tekCifra(n);
        if (n == count) shown = true;
    }
    // With fewer than ten buttons the right number may not have been dealt. It then replaces one
    // at random and stays unique: 3, 9, 1, 6 for a count of 5 can become 3, 9, 5, 6.
    if (!shown && !massivOtvetov.empty()) {
        int k = engine().random().Range(0, int(massivOtvetov.size()));
        if (massivOtvetov[size_t(k)]) massivOtvetov[size_t(k)]->tekCifra(count);
    }
}

void SkolkoController::NajliNaCifru(Skolko_Otvet* so) {
    if (ujeNajali || !so) return;
    // Shut before the coroutine starts, so a second tap cannot start another judgement. After a
    // right answer it stays shut until the next question stands, and after the last star for good.
    ujeNajali = true;
    StartCoroutine(ObrabotatNajatie(so));
}

Routine SkolkoController::ObrabotatNajatie(Skolko_Otvet* so) {
    so->textColor(kYellow);
    // A press while the last squeeze still runs starts from the button's rest size.
    engine().tweens().Kill(so, true);
    DOScale(so->transform(), Vec3{0.9f, 0.9f, 0}, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetId(so);

    // The tapped number is spoken right or wrong, and the verdict waits until it has been heard.
    ClipPtr number = aus ? PlaySpokenNumber(*aus, so->tekCifra()) : nullptr;
    co_await Wait(ClipLength(number));

    const int count = tekCount();
    if (so->tekCifra() != count) {
        so->textColor(kRed);
        ClipPtr retry = aus ? PlayRandomClip(*aus, nePravilnieClipi) : nullptr;
        co_await Wait(ClipLength(retry));
        so->textColor(kWhite);
        // Opened only after the retry phrase; the same pictures and numbers stay for another try.
        ujeNajali = false;
        co_return;
    }

    so->textColor(kGreen);
    ClipPtr praise = aus ? PlayRandomClip(*aus, pravilnieClipi) : nullptr;
    co_await Wait(ClipLength(praise));

    // NovayaIgra gives the buttons new numbers and plates but does not touch the text colour, so
    // the green must be cleared here.
    so->textColor(kWhite);
    for (int i = 0; i < kSlots; ++i) {
        if (size_t(i) < massivOtvetov.size() && massivOtvetov[size_t(i)])
            DOMoveY(massivOtvetov[size_t(i)]->transform(), kButtonsOut, 0.5f).SetEase(Ease::InBack);
        // Only the pictures of this question are down; the other slots already wait above.
        if (i < count && size_t(i) < massivKartinok.size() && massivKartinok[size_t(i)])
            DOMoveY(massivKartinok[size_t(i)]->transform(), kHiddenY, 0.5f).SetEase(Ease::InBack);
    }
    co_await Wait(0.5f);

    // The result tells whether stars are left to win, and so whether another question follows.
    if (LightNextStar(zvezdochki, schetchik, magicClip, aus)) StartCoroutine(NovayaIgra());
    else StartCoroutine(PokazatShariki());
}

Routine SkolkoController::PokazatShariki() { return BalloonReward(sharik, shirina, yeeClip, aus, 0.3f, 0.6f); }
