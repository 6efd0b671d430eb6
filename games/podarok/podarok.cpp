/*
 * Shows one surprise per tap on the box. Otkryt picks the entry, moves the static sled_ on and
 * starts Pokazat, which brings the character out, lets it dance while Shariki releases balloons
 * alongside, and puts it back. otkryto_ stays true from the tap until the lid has closed, so two
 * showings never overlap.
 */
#include "games/podarok/podarok.h"

#include "kit/progress.h"
#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

int PodarokController::sled_ = -1;

void PodarokController::Start() {
    aus_ = GetComponent<AudioSource>();
    if (sled_ < 0 && !syurprizy.empty()) sled_ = engine().random().Range(0, int(syurprizy.size()));
}

int PodarokController::sleduyushiy() const {
    const int n = int(syurprizy.size());
    // sled_ may equal n or still be -1, so it is wrapped here: with four entries 4 gives 0 and -1
    // gives 3.
    return n == 0 ? -1 : ((sled_ % n) + n) % n;
}

void PodarokController::Otkryt() {
    const int k = sleduyushiy();
    if (otkryto_ || k < 0) return;
    otkryto_ = true;
    // Moved on at the tap, not at the end, so leaving in the middle of a showing still brings a
    // new character next time.
    sled_ = k + 1;
    StartCoroutine(Pokazat(k));
}

Routine PodarokController::Pokazat(int k) {
    if (aus_ && fanfara) aus_->PlayOneShot(fanfara);
    if (Animator* a = korobka.get()) a->SetTrigger("otkryt");
    co_await Wait(0.3f);

    Ref<Object> geroy = syurprizy[size_t(k)].geroy;
    if (Object* g = geroy.get()) {
        // The resting size is kept and put back at the end. Otherwise a character of size 1.5
        // would be left at 0.3 and its next showing would take that as full size.
        const Vec3 full = g->transform().localScale();
        g->transform().setLocalPosition(vnutri);
        g->transform().setLocalScale(full * 0.2f);
        g->SetActive(true);
        DOLocalMove(g->transform(), snaruji, kVyskok).SetEase(Ease::OutBack);
        DOScale(g->transform(), full, kVyskok).SetEase(Ease::OutBack);
        if (aus_ && pop) aus_->PlayOneShot(pop);
        StartCoroutine(Shariki());
        co_await Wait(kVyskok + 0.1f);
        if (Object* h = geroy.get()) {
            if (auto* anim = h->GetComponent<Animator>()) anim->SetTrigger(syurprizy[size_t(k)].tanec);
            if (aus_ && syurprizy[size_t(k)].zvuk) aus_->PlayOneShot(syurprizy[size_t(k)].zvuk);
        }
        co_await Wait(kTanec);
        if (Object* h = geroy.get()) {
            DOLocalMove(h->transform(), vnutri, kVyskok * 0.8f).SetEase(Ease::InQuad);
            DOScale(h->transform(), full * 0.2f, kVyskok * 0.8f).SetEase(Ease::InQuad);
        }
        co_await Wait(kVyskok * 0.8f);
        if (Object* h = geroy.get()) {
            h->SetActive(false);
            h->transform().setLocalScale(full);
        }
    }
    if (Animator* a = korobka.get()) a->SetTrigger("zakryt");
    co_await Wait(0.6f);
    otkryto_ = false;
}

Routine PodarokController::Shariki() {
    for (int i = 0; i < kShariki; ++i) {
        float x = engine().random().Range(-7.f, 7.f);
        if (Object* copy = engine().Instantiate(sharik, {x, kBalloonStartY, 0})) engine().Destroy(copy, kBalloonLifetime);
        co_await Wait(0.15f);
    }
}
