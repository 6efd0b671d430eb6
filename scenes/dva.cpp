// Number scene two: an oak with two acorns and a squirrel's hole, a stump with two places for
// the acorns, and the pig who dances when both are there.
#include "art/art.h"
#include "art/dva.h"
#include "numbers/dva.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

// Sizes the picture passed both to dvaFon and to beginNumberScene, so the two agree on one size.
const Vec2 kFon{26, 10};

const Vec3 kStvol{-3.6f, -3.45f, 0};  // the trunk's foot

// An acorn on the oak: the thing that is counted, its picture swaying on a child.
Object* addJelud(Scene& s, Vec3 at, float phase) {
    // The collider goes on this still parent and the sway on the child, so the area to tap doesn't
    // swing with the picture.
    Object* jelud = s.CreateObject("Jelud");
    jelud->transform().setPosition(at);
    Object* pic = addSprite(s, "Kartinka", art::dvaJelud(), {0, 0, 0}, 5, &jelud->transform());
    auto* sway = pic->AddComponent<Animator>();
    sway->addState("kachaetsya", AnimClip{"kachaetsya", 2.4f, AnimWrap::Loop,
                                          {RotateTrack("", {{0, -7}, {1.2f, 7, Ease::InOutSine}, {2.4f, -7, Ease::InOutSine}})}});
    // Starts the sway part of the way through: 1.1 s of the 2.4 s cycle is almost at the +7 end,
    // while 0 is at -7, so the two acorns don't move in step.
    sway->advance(phase);
    jelud->AddComponent<BoxCollider2D>()->size = {1.2f, 1.4f};
    return jelud;
}

}  // namespace

void buildDva(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::dvaFon(kFon), kFon, e.assets().sound("fanfara2"));
    addSprite(s, "Oblako", art::cloud({3.6f, 1.8f}), {3.5f, 3.3f, 0}, -90)->AddComponent<Drift>()->speed = 0.12f;

    // The oak: the trunk with its hole in front of the hole's inside, the crown over both.
    addSprite(s, "Stvol", art::dvaStvol(), kStvol, -1);
    addSprite(s, "Krona", art::dvaKrona(), {kStvol.x, 3.05f, 0}, 2);
    Vec2 d = art::dvaDuplo();
    Object* duplo = cast::spawn(s, cast::belkaVDuple(), {kStvol.x + d.x, kStvol.y + d.y, 0}, 0);
    auto* dirka = duplo->AddComponent<dva_dirka>();
    dirka->belka = FindChildPath(*duplo, "belka")->GetComponent<SpriteRenderer>();
    dirka->ruka = FindChildPath(*duplo, "belka/ruka")->GetComponent<SpriteRenderer>();

    // The stump's two places and the pig beside it, facing the oak.
    auto* c = ns.controller->AddComponent<DvaController>();
    c->ten1 = addSprite(s, "ten1", art::dvaTenJeludya(), {0.85f, -2.42f, 0}, 4);
    c->ten2 = addSprite(s, "ten2", art::dvaTenJeludya(), {1.9f, -2.42f, 0}, 4);
    c->magicClip = e.assets().sound("magic");
    Object* pig = cast::spawn(s, cast::svinya(), {4.6f, -4.3f, 0}, 2.9f);
    Vec3 k = pig->transform().localScale();
    pig->transform().setLocalScale({-k.x, k.y, 1});
    pig->GetComponent<AudioSource>()->clip = e.assets().sound("tanec");
    auto* svinya = pig->AddComponent<dva_svinya>();
    svinya->svinClip = e.assets().sound("grunt");
    svinya->lnoga = FindChildPath(*pig, "body/leg_fl")->GetComponent<SpriteRenderer>();
    c->svinyaAnim = pig->GetComponent<Animator>();

    for (auto [at, phase] : {std::pair{Vec3{-5.7f, 0.45f, 0}, 0.f}, std::pair{Vec3{-1.55f, 0.6f, 0}, 1.1f}}) {
        Object* jelud = addJelud(s, at, phase);
        makeCountable(jelud, [c](Object* j) {
            if (!c->NajaliNaJelud(j)) return false;
            if (auto* sway = j->GetComponentInChildren<Animator>()) sway->setEnabled(false);
            if (Transform* pic = j->transform().child(0)) pic->setLocalEulerAngles({0, 0, 0});
            return true;
        });
    }
    addNumberSign(s, 2, {-0.9f, -3.9f, 0}, 1.9f);
    addNumberExits(s, 2);
}

}  // namespace scenes
