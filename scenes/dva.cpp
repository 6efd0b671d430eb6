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

const Vec2 kFon{26, 10};

const Vec3 kStvol{-3.6f, -3.45f, 0};  // the trunk's foot

// The hole's clips: the doors swing open, the squirrel climbs up and leans out waving; "off"
// takes it back in and shuts the doors.
void addDuploClips(Animator& a) {
    const float open = -0.45f;
    a.addState("zakryto", AnimClip{"zakryto", 1, AnimWrap::Loop});
    a.addState("on",
               AnimClip{"on", 1.1f, AnimWrap::Once,
                        {ScaleTrack("dver_l", {{0, 1}, {0.4f, {open, 1}, Ease::OutBack}}),
                         ScaleTrack("dver_r", {{0, 1}, {0.4f, {open, 1}, Ease::OutBack}}),
                         MoveTrack("belka", {{0, {0, -0.75f}}, {0.35f, {0, -0.75f}}, {0.75f, {0, -0.1f}, Ease::OutQuad},
                                             {1.1f, {0, 0.3f}, Ease::OutBack}}),
                         RotateTrack("belka/ruka", {{0, 0}})},
                        {{0.75f, "PokazivaemBelku"}}},
               "vidno");
    a.addState("vidno", AnimClip{"vidno", 1.2f, AnimWrap::Loop,
                                 {ScaleTrack("dver_l", {{0, {open, 1}}}), ScaleTrack("dver_r", {{0, {open, 1}}}),
                                  MoveTrack("belka", {{0, {0, 0.3f}}, {0.6f, {0, 0.36f}, Ease::InOutSine},
                                                      {1.2f, {0, 0.3f}, Ease::InOutSine}}),
                                  RotateTrack("belka", {{0, -4}, {0.6f, 6, Ease::InOutSine}, {1.2f, -4, Ease::InOutSine}}),
                                  RotateTrack("belka/ruka", {{0, -20}, {0.3f, 35, Ease::InOutSine}, {0.6f, -20, Ease::InOutSine},
                                                             {0.9f, 35, Ease::InOutSine}, {1.2f, -20, Ease::InOutSine}})}});
    a.addState("off", AnimClip{"off", 1.0f, AnimWrap::Once,
                               {MoveTrack("belka", {{0, {0, 0.3f}}, {0.3f, {0, -0.1f}, Ease::InQuad}, {0.6f, {0, -0.75f}, Ease::InQuad}}),
                                ScaleTrack("dver_l", {{0, {open, 1}}, {0.55f, {open, 1}}, {0.9f, 1, Ease::OutQuad}}),
                                ScaleTrack("dver_r", {{0, {open, 1}}, {0.55f, {open, 1}}, {0.9f, 1, Ease::OutQuad}})},
                               {{0.3f, "SkrivaemBelku"}}},
               "zakryto");
    a.addTransition("on", "on", "zakryto");
    a.addTransition("off", "off");
}

// An acorn on the oak: the thing that is counted, its picture swaying on a child.
Object* addJelud(Scene& s, Vec3 at, float phase) {
    Object* jelud = s.CreateObject("Jelud");
    jelud->transform().setPosition(at);
    Object* pic = addSprite(s, "Kartinka", art::dvaJelud(), {0, 0, 0}, 5, &jelud->transform());
    auto* sway = pic->AddComponent<Animator>();
    sway->addState("kachaetsya", AnimClip{"kachaetsya", 2.4f, AnimWrap::Loop,
                                          {RotateTrack("", {{0, -7}, {1.2f, 7, Ease::InOutSine}, {2.4f, -7, Ease::InOutSine}})}});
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
    Object* duplo = s.CreateObject("Duplo");
    duplo->transform().setPosition({kStvol.x + d.x, kStvol.y + d.y, 0});
    addSprite(s, "Fon", art::dvaDuploFon(), {0, 0, 0}, -6, &duplo->transform());
    Object* belka = addSprite(s, "belka", art::dvaBelka(), {0, -0.75f, 0}, -3, &duplo->transform());
    Object* ruka = addSprite(s, "ruka", art::dvaLapka(), {-0.3f, -0.3f, 0}, -2, &belka->transform());
    addSprite(s, "dver_l", art::dvaDverca(true), {-0.5f, 0, 0}, 0, &duplo->transform());
    addSprite(s, "dver_r", art::dvaDverca(false), {0.5f, 0, 0}, 0, &duplo->transform());
    duplo->AddComponent<BoxCollider2D>()->size = {1.5f, 1.6f};
    duplo->AddComponent<AudioSource>()->clip = e.assets().sound("door");
    addDuploClips(*duplo->AddComponent<Animator>());
    auto* dirka = duplo->AddComponent<dva_dirka>();
    dirka->belka = belka->GetComponent<SpriteRenderer>();
    dirka->ruka = ruka->GetComponent<SpriteRenderer>();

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
