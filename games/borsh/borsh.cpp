/*
 * Plays one round for each entry of massivOvoshey. NoviOvosh draws a count, announces it, shows
 * the outlines and sets igraNachalas, which lets OnDrop accept vegetables. Each accepted drop runs
 * PostaviliOvosh, which counts it and either brings the next vegetable to the plate or closes the
 * pot, moves tekOvoshIndex on and starts NoviOvosh again or the finale. The spoken phrases share
 * one source, so the coroutines pace themselves by the length that say returns.
 */
#include "games/borsh/borsh.h"

#include <algorithm>
#include <string>

#include "app/scene_management.h"
#include "kit/game_kit.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/render.h"
#include "platform/tween.h"

using namespace eng;

void BorshController::Start() {
    aus = GetComponent<AudioSource>();
    // The first announcement waits for the spoken task, so it is the source's own clip.
    say(PhraseClip("start_clip"));
    // The order must be settled before the rounds start: the coroutines keep pointers into this
    // vector across their waits.
    MSSystemExtenstions::Shuffle(massivOvoshey);
    StartCoroutine(NoviOvosh());
}

void BorshController::Update() { ReturnToMenuOnBackKey(); }

float BorshController::say(const ClipPtr& clip) {
    // With no source the length is 0, so the waits built on it shrink to nothing and the game
    // still goes on in silence.
    if (!aus) return 0;
    aus->clip = clip;
    if (clip) aus->Play();
    return ClipLength(clip);
}

const Ovosh* BorshController::tekOvosh() const {
    return tekOvoshIndex >= 0 && size_t(tekOvoshIndex) < massivOvoshey.size() ? &massivOvoshey[size_t(tekOvoshIndex)]
                                                                              : nullptr;
}

ClipPtr BorshController::GetCifruClip(int cifra, int tipOvosha) {
    // Any language but English takes the special forms: 2 of Luk gives dveClip, while 3 of Luk
    // falls through to the plain number.
    if (engine().localization().currentLanguage() != "English") {
        TipOvosha t = TipOvosha(tipOvosha);
        bool kapustaLukSvekla = t == TipOvosha::Kapusta || t == TipOvosha::Luk || t == TipOvosha::Svekla;
        if (cifra == 1 && kapustaLukSvekla) return odnuClip;
        if (cifra == 2 && (kapustaLukSvekla || t == TipOvosha::Morkov)) return dveClip;
    }
    return PhraseClip(SpokenNumberName(cifra));
}

Routine BorshController::NoviOvosh() {
    if (!bilStart) {
        bilStart = true;
        co_await Wait(aus ? ClipLength(aus->clip) : 0.f);
    }
    const Ovosh* kind = tekOvosh();
    if (!kind) co_return;
    ujePostavili = 0;
    co_await Wait(say(PhraseClip("viberi")));

    // From the kind's smallest count to its number of outlines, both included.
    int most = int(kind->massivteney.size());
    // Five outlines and a minimum of 3 give Range(3, 6), so 3, 4 or 5. The inner max keeps clamp's
    // bounds in order when there are no outlines; the count is then 1, and the loops over outlines
    // check the size themselves.
    int least = std::clamp(kind->minKolichestvo, 1, std::max(most, 1));
    kolichestvoOvosha = engine().random().Range(least, std::max(most, least) + 1);
    float dlina = say(GetCifruClip(kolichestvoOvosha, int(kind->tipOvosha)));
    for (int i = 0; i < kolichestvoOvosha && size_t(i) < kind->massivteney.size(); ++i) {
        Transform* ten = kind->massivteney[size_t(i)];
        if (!ten) continue;
        // Shrunk before it is switched on, so the outline is not seen at full size before it
        // grows. The number is being spoken meanwhile; its length is waited out after the loop.
        ten->setLocalScale({0, 0, 0});
        ten->object().SetActive(true);
        DOScale(*ten, 1.f, 0.3f).SetDelay(0.1f * float(i));
    }
    co_await Wait(dlina);

    // The name in the form for one or for more: Kapusta1, Kapusta2.
    std::string name = std::string(TipOvoshaName(kind->tipOvosha)) + (kolichestvoOvosha == 1 ? "1" : "2");
    dlina = say(PhraseClip(name));
    if (!kind->ovoshiNaTarelke.empty() && kind->ovoshiNaTarelke[0])
        DOScale(kind->ovoshiNaTarelke[0]->transform(), 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo);
    co_await Wait(dlina);

    say(PhraseClip("poloji"));
    // The pot opens as the "poloji" phrase starts, not after it, so a quick child need not wait.
    igraNachalas = true;
    co_await Wait(2.f);
}

void BorshController::OnDrop(const PointerEvent& e) {
    if (!igraNachalas || !e.pointerDrag) return;
    auto* ovosh = e.pointerDrag->GetComponent<borsh_ovosh>();
    if (!ovosh || ovosh->droped) return;
    const Ovosh* kind = tekOvosh();
    if (!kind || ovosh->tipOvosha != kind->tipOvosha) return;
    StartCoroutine(PostaviliOvosh(ovosh));
}

Routine BorshController::PostaviliOvosh(borsh_ovosh* taken) {
    const Ovosh* kind = tekOvosh();
    Ref<borsh_ovosh> ovosh = taken;
    if (!ovosh || !kind) co_return;
    if (zayacAnim) zayacAnim->SetTrigger("on");
    ovosh->droped = true;  // during the drop: it does not fly back
    if (nadKastrPos) flyOnto(ovosh->transform(), *nadKastrPos, {}, kVremyaNadKastryulei);
    co_await Wait(kVremyaNadKastryulei);

    // The drawing order changes between the two flights: the hover keeps the old order and the
    // fall uses the pot's. The Ref is tested again because the vegetable may have gone during the
    // wait.
    if (ovosh && ovosh->sr) ovosh->sr->sortingOrder = kPoryadokVKastryule;
    if (ovosh && podKastrPos) flyOnto(ovosh->transform(), *podKastrPos, {}, kVremyaVKastryulyu);
    ++ujePostavili;
    // Counted with the plain numbers, whatever the announcement said.
    co_await Wait(say(PhraseClip(SpokenNumberName(ujePostavili))));

    // ujePostavili already includes this vegetable, so the first one fills outline 0, and entry 1
    // of ovoshiNaTarelke is the next to appear on the plate.
    if (size_t(ujePostavili - 1) < kind->massivteney.size())
        if (Transform* ten = kind->massivteney[size_t(ujePostavili - 1)]) {
            DOScale(*ten, 1.1f, 0.3f).SetLoops(2, LoopType::Yoyo);
            if (auto* sr = ten->object().GetComponent<SpriteRenderer>()) DOColor(*sr, Color::white(), 0.3f);
        }
    if (aus && magicClip) aus->PlayOneShot(magicClip, 0.5f);
    if (ovosh) ovosh->object().SetActive(false);

    if (ujePostavili < kolichestvoOvosha) {
        if (size_t(ujePostavili) < kind->ovoshiNaTarelke.size())
            if (Object* next = kind->ovoshiNaTarelke[size_t(ujePostavili)]) {
                next->transform().setLocalScale({0, 0, 0});
                next->SetActive(true);
                DOScale(next->transform(), 1.f, 0.4f).SetEase(Ease::OutBack);
            }
        co_await Wait(0.5f);
        co_return;
    }
    // Closed until the next round's announcement opens it again; after the last kind it stays
    // closed.
    igraNachalas = false;
    co_await Wait(0.5f);

    // Outline i is gone at 0.1 i + 0.2 s, so five take 0.6 s and fit in the wait below.
    for (int i = 0; i < kolichestvoOvosha && size_t(i) < kind->massivteney.size(); ++i)
        if (Transform* ten = kind->massivteney[size_t(i)]) DOScale(*ten, 0.f, 0.2f).SetDelay(0.1f * float(i));
    co_await Wait(1.f);

    ++tekOvoshIndex;
    if (size_t(tekOvoshIndex) < massivOvoshey.size()) {
        StartCoroutine(NoviOvosh());
        co_return;
    }
    if (salyut) salyut->Play();
    if (zayacAnim) zayacAnim->SetTrigger("tanec");
    if (aus && yeeClip) aus->PlayOneShot(yeeClip);
    if (borshVTarelke) borshVTarelke->SetActive(true);
    co_await Wait(1.f);

    if (aus) {
        if (ClipPtr vkusno = PhraseClip("vkusno")) aus->PlayOneShot(vkusno);
    }
}
