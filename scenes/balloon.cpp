/*
 * Makes the reward balloon through a function that builds a fresh one in the given scene at each
 * call: the picture, its shine, a tap circle, a physics body and a switched-off burst child. The
 * Sharik component receives the colours, the movement settings and a pointer to that child.
 * Switching the child on sets off the puff and the sound together.
 */
#include "scenes/balloon.h"

#include <string>

#include "kit/game_kit.h"
#include "kit/sharik.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "art/art.h"

using namespace eng;

namespace scenes {
namespace {

constexpr float kHeight = 2.6f;               // the picture's height before the balloon's own scale
// About 0.43 above the picture's origin (2.6 * 0.167). The shine, the tap circle and the burst all
// take it, so they stay together if kHeight changes.
constexpr float kBodyY = kHeight * 0.167f;    // the middle of the round part, above the string
constexpr int kOrder = 40;

// Plays the burst once from its own short-lived object, so the sound outlives the puff.
class BurstSound : public Component {
public:
    ClipPtr clip;
    // The clip is read at the moment the object is switched on, so it has to be set before that.
    void OnEnable() override { CommonUtil::PlayOneShotClipAt(clip, transform().position(), 0.9f); }
};

}  // namespace

Prefab balloonTemplate() {
    return [](Scene& s) -> Object* {
        Engine& e = s.engine();
        Object* o = s.CreateObject("Sharik");
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = art::balloon(kHeight);
        sr->sortingOrder = kOrder;

        Object* blik = s.CreateObject("Blik", &o->transform());
        blik->transform().setLocalPosition({0, kBodyY, 0});
        blik->AddComponent<SpriteRenderer>()->sprite = art::balloonShine(kHeight);
        blik->GetComponent<SpriteRenderer>()->sortingOrder = kOrder;

        auto* hit = o->AddComponent<CircleCollider2D>();
        hit->radius = kHeight * 0.36f;  // a little larger than the round part: easy to hit
        hit->offset = {0, kBodyY};
        hit->isTrigger = true;          // balloons drift through each other and past the buttons

        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->bodyType = BodyType::Dynamic;
        // Without gravity the balloon does not sink, and with its rotation frozen the string keeps
        // hanging down.
        rb->gravityScale = 0;
        rb->freezeRotation = true;

        Object* boom = s.CreateObject("explosion", &o->transform());
        boom->transform().setLocalPosition({0, kBodyY, 0});
        auto* ps = boom->AddComponent<ParticleSystem>();
        ps->sprite = art::softDot(0.5f);
        ps->burstCount = 28;
        ps->startSizeMin = 0.25f;
        ps->startSizeMax = 0.6f;
        ps->startSpeedMin = 3;
        ps->startSpeedMax = 8;
        // Dots living at most 0.2 s, in a system lasting 0.1 s, keep the whole puff within about
        // 0.3 s.
        ps->startLifetimeMin = 0.15f;
        ps->startLifetimeMax = 0.2f;
        ps->shapeRadius = 0.4f;
        ps->drag = 3;
        ps->duration = 0.1f;
        ps->sortingOrder = kOrder + 1;
        ps->playOnAwake = true;
        auto* sound = boom->AddComponent<BurstSound>();
        sound->clip = e.assets().sound("burst");
        // A missing "burst" sound falls back to "pop".
        if (!sound->clip) sound->clip = e.assets().sound("pop");
        boom->SetActive(false);

        auto* sh = o->AddComponent<Sharik>();
        sh->massivCvetov = {Color::hex(0xff595e), Color::hex(0xffca3a), Color::hex(0x8ac926), Color::hex(0x1982c4),
                            Color::hex(0x6a4c93), Color::hex(0xff924c), Color::hex(0xff70a6), Color::hex(0x00c2d1)};
        sh->explosion = boom;
        sh->dodge = 1.8f;
        sh->smoothing = 4;
        sh->startWait = {0.3f, 1.5f};
        sh->maneuverTime = {0.4f, 0.9f};
        sh->maneuverWait = {0.6f, 1.6f};
        return o;
    };
}

}  // namespace scenes
