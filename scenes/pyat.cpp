// Number scene five: a farmyard where the hen keeps five places for her chicks; each chick
// tapped jumps onto its shadow. A fox peeks out of the bushes and is sad at the end. The next
// button opens scene six at any time.
#include "art/art.h"
#include "art/pyat.h"
#include "kit/reacting.h"
#include "numbers/pyat.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {
namespace {

const Vec2 kFon{26, 10};
const Vec3 kKurica{-4.4f, -2.55f, 0};
const float kTenY = -3.15f;
const float kTenX[5] = {-2.55f, -1.25f, 0.05f, 1.35f, 2.65f};
const Vec3 kKusty{5.6f, -1.35f, 0};

struct Ciplenok {
    Vec3 at;
    float phase;
};
const Ciplenok kCiplyata[] = {
    {{-2.6f, -1.5f, 0}, 0}, {{0.1f, -1.3f, 0}, 0.8f}, {{2.6f, -1.65f, 0}, 1.6f}, {{4.5f, -3.0f, 0}, 0.4f}, {{-5.6f, -4.5f, 0}, 1.2f},
};

}  // namespace

void buildPyat(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::pyat::background(kFon), kFon, e.assets().sound("fanfara5"));
    auto* c = ns.controller->AddComponent<PyatController>();
    c->magic = e.assets().sound("magic");
    addSprite(s, "Oblako", art::cloud({3.6f, 1.8f}), {-4.5f, 3.3f, 0}, -90)->AddComponent<Drift>()->speed = 0.1f;

    // The hen and the places she keeps for her chicks.
    Object* hen = cast::spawn(s, cast::kurica(), kKurica, 2.7f);
    hen->GetComponent<AudioSource>()->clip = e.assets().sound("kudah");
    hen->AddComponent<ReactingCharacter>();
    for (int i = 0; i < 5; ++i)
        c->massivTeney.push_back(addSprite(s, "Ten" + std::to_string(i + 1), art::pyat::tenCiplenka(), {kTenX[i], kTenY, 0}, 1));

    // The fox behind the bushes; when it comes out at the end it steps in front of them.
    Object* fox = cast::spawn(s, cast::lisa(), {kKusty.x - 0.1f, kKusty.y + 0.15f, 0}, 2.4f);
    fox->GetComponent<AudioSource>()->clip = e.assets().sound("tyav");
    fox->AddComponent<Pyat_Lisa>();
    c->lisaAnim = fox->GetComponent<Animator>();
    Ref<PyatController> pc = c;
    Ref<Object> lisa = fox;
    fox->AddComponent<cast::EventCalls>()->OnMessage("LisaVishla", [pc, lisa] {
        if (!pc || !lisa) return;
        for (SpriteRenderer* part : lisa->GetComponentsInChildren<SpriteRenderer>(true)) pc->DobavitSortOrder(part);
    });
    addSprite(s, "Kusty", art::pyat::kusty(), kKusty, 30);

    // The chicks about the yard; a counted one turns to its place and hops there.
    for (const Ciplenok& ch : kCiplyata) {
        Object* chick = cast::spawn(s, cast::ciplenok(), ch.at, 0);
        chick->GetComponent<Animator>()->advance(ch.phase);
        makeCountable(chick, [c](Object* o) {
            if (!c->NajaliNaCiplenka(o)) return false;
            int n = c->tekIndex();
            if (n >= 1 && n <= int(c->massivTeney.size()))
                if (Object* ten = c->massivTeney[size_t(n - 1)].get()) cast::FaceTowards(*o, ten->transform().position().x);
            if (auto* anim = o->GetComponent<Animator>()) anim->SetTrigger("schet");
            return true;
        });
    }

    addNumberSign(s, 5, {-6.0f, -0.85f, 0}, 1.6f, -40);
    addNumberExits(s, 5, {}, [c] { c->NextButtonClick(); });
}

}  // namespace scenes
