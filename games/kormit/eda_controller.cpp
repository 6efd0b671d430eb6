/*
 * Lays out one animal with three foods and moves on at a tap. NovayaIgra sets the background, the
 * animal and the hidden foods, then pops the foods up one by one. Dalshe can cut it short at any
 * wait, so each layout first resets the scale, angle and pitch that the last may have left. Entry
 * 0 of the reshuffled edaObject is the right answer, while edaObject2 keeps the order of
 * appearance.
 */
#include "games/kormit/eda_controller.h"

#include <cmath>

#include "kit/game_kit.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

namespace {

constexpr float kVzmax = 14.f;  // degrees of a wobble's first swing

// A pop of the source's own clip 0.2 s from now (a new one restarts it).
void Pop(AudioSource* aus) {
    if (aus && aus->clip) aus->PlayDelayed(0.2f);
}

}  // namespace

void EdaController::Start() {
    aus = GetComponent<AudioSource>();
    if (!aus) aus = object().AddComponent<AudioSource>();
    MSSystemExtenstions::Shuffle(massivJivotnix);
    // Copied before NovayaIgra first shuffles edaObject; later the scene's order would be lost.
    edaObject2 = edaObject;
    igra_ = StartCoroutine(NovayaIgra());
}

Routine EdaController::NovayaIgra() {
    co_await Wait(0.2f);
    if (massivJivotnix.empty()) co_return;
    ++tekJivotnoe;
    if (size_t(tekJivotnoe) >= massivJivotnix.size()) tekJivotnoe = 0;

    // Moves the right answer to another place on the screen, since entry 0 gets the eaten food
    // whichever slot it now is.
    MSSystemExtenstions::Shuffle(edaObject);
    Jivotnie& j = massivJivotnix[size_t(tekJivotnoe)];
    MSSystemExtenstions::Shuffle(j.massivChtoEst);
    MSSystemExtenstions::Shuffle(j.massivChtoNeEst);

    if (j.fonIndex >= 0 && size_t(j.fonIndex) < massivFonov.size()) {
        const Fon& fon = massivFonov[size_t(j.fonIndex)];
        // Renderers beyond the background's pieces are emptied, so a picture with more pieces
        // leaves nothing behind.
        for (size_t k = 0; k < fonSpriteRenderer.size(); ++k)
            if (SpriteRenderer* sr = fonSpriteRenderer[k].get()) sr->sprite = k < fon.size() ? fon[k] : nullptr;
    }

    if (Object* a = jivotnoeObject.get()) {
        engine().tweens().Kill(a);
        a->transform().setLocalScale({0, 0, 0});
        if (auto* sr = a->GetComponent<SpriteRenderer>()) sr->sprite = j.jivotnoe;
        DOScale(a->transform(), Vec3{1, 1, 0}, 0.4f).SetEase(Ease::OutBack);
    }
    if (aus) aus->pitch = 1;  // a set-up cut short may have left it raised
    Pop(aus);

    for (const Ref<Object>& slot : edaObject)
        if (Object* o = slot.get()) {
            // A wobble or growth still running would write over the reset values, so it is ended
            // first.
            engine().tweens().Kill(o);
            o->transform().setLocalScale({0, 0, 0});
            o->transform().setLocalEulerAngles({0, 0, 0});
        }
    // In step with edaObject: the eaten food, then two others. The lists were just shuffled, so
    // their first entries are a random choice; a list too short leaves its slot without a picture.
    const SpritePtr eda[3] = {j.massivChtoEst.empty() ? nullptr : j.massivChtoEst[0],
                              j.massivChtoNeEst.empty() ? nullptr : j.massivChtoNeEst[0],
                              j.massivChtoNeEst.size() < 2 ? nullptr : j.massivChtoNeEst[1]};
    for (size_t k = 0; k < 3 && k < edaObject.size(); ++k)
        if (Object* o = edaObject[k].get())
            if (auto* sr = o->GetComponent<SpriteRenderer>()) sr->sprite = eda[k];

    co_await Wait(0.4f);

    if (aus) aus->pitch = 1.1f;
    // Each pop sounds halfway through its food's 0.4 s growth. The wait lets it start before the
    // next call would restart it, and holds the raised pitch until the last one has begun.
    for (const Ref<Object>& slot : edaObject2) {
        if (Object* o = slot.get()) DOScale(o->transform(), Vec3{1, 1, 1}, 0.4f).SetEase(Ease::OutBack);
        Pop(aus);
        co_await Wait(0.4f);
    }
    if (aus) aus->pitch = 1;
}

void EdaController::Dalshe() {
    // Two layouts at once would both advance the animal and shuffle the slots. Taps within the
    // first 0.2 s skip no animal, because the index moves only after that wait.
    StopCoroutine(igra_);
    igra_ = StartCoroutine(NovayaIgra());
}

void EdaController::NajaliNaEdu(Object* najatayaEda) {
    if (!najatayaEda) return;
    if (!edaObject.empty() && edaObject[0] == najatayaEda) {
        Dalshe();
        return;
    }
    // Not this animal's food: it wobbles, and nothing else changes.
    Transform* t = &najatayaEda->transform();
    // A repeated tap starts again from upright instead of adding a second swing to the first.
    engine().tweens().Kill(t);
    t->setLocalEulerAngles({0, 0, 0});
    DOValue(najatayaEda, 0, 1, kKachanie, [t](float v) {
        // Three full swings that die away: the first peak, at v = 1/12, is about 12.8 degrees, and
        // at v = 1 the food is upright again.
        t->setLocalEulerAngles({0, 0, kVzmax * std::sin(v * 6 * kPi) * (1 - v)});
    }).SetEase(Ease::Linear).SetId(t);
}

void EdaController::NajaliNaJivotnoe() { Dalshe(); }
