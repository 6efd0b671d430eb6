// The menu's animals: figures of their painted parts (art/glavnaya_zveri), their clips and
// sounds, and the wiring of the sparrow, the pear and the fox.
#include "scenes/glavnaya_zveri.h"

#include <algorithm>

#include "app/glavnaya_zveri.h"
#include "art/glavnaya_zveri.h"
#include "art/picture.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/characters.h"
#include "scenes/common.h"

using namespace eng;
namespace zveri = art::glavnaya;

namespace scenes {
namespace {

// The figure at `height`, tappable over all its pictures (at least a unit each way).
void sizeAndHitBox(Object* root, float paintedHeight, float height) {
    float k = height / paintedHeight;
    root->transform().setLocalScale({k, k, 1});
    Rect r = FigureBounds(*root);
    auto* hit = root->AddComponent<BoxCollider2D>();
    hit->size = {std::max(r.width, 1.f / k), std::max(r.height, 1.f / k)};
    hit->offset = {r.x + r.width / 2, r.y + r.height / 2};
}

// A state that holds the figure as it was built: the animals are still while nobody taps.
AnimClip still() { return {"idle", 1, AnimWrap::Loop}; }

// Still until "on" is triggered, then `clip` once and still again (a trigger meanwhile
// starts it over).
void addStillAndClip(Object* root, const AnimClip& clip) {
    auto* anim = root->AddComponent<Animator>();
    anim->addState("idle", still());
    anim->addState("on", clip, "idle");
    anim->addTransition("on", "on", "idle");
}

// The bear and the owl: a tap plays their one clip and pops their sound.
template <class Reacting>
void addPopOnTap(Scene& s, Object* root, const char* sound, const AnimClip& clip) {
    auto* aus = root->AddComponent<AudioSource>();
    aus->clip = s.engine().assets().sound(sound);
    root->AddComponent<Animator>()->addState("on", clip);
    auto* c = root->AddComponent<Reacting>();
    c->popAus = aus;
    c->trigger = "";
}

// ---- the bear ----

AnimClip medvedClip() {
    using namespace zveri::medved;
    return {"on", 1.6f, AnimWrap::Once,
            {OffsetTrack("body", {{0, {0, 0}}, {0.15f, {0, -0.07f}, Ease::OutQuad}, {0.42f, {0, 0.38f}, Ease::OutQuad},
                                  {0.7f, {0, 0}, Ease::InQuad}, {0.8f, {0, -0.05f}, Ease::OutQuad}, {0.95f, {0, 0}},
                                  {1.12f, {0, 0.16f}, Ease::OutQuad}, {1.3f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/arm_r", {{0, 8}, {0.35f, 150, Ease::OutBack}, {0.55f, 115, Ease::InOutSine},
                                        {0.75f, 150, Ease::InOutSine}, {0.95f, 115, Ease::InOutSine}, {1.35f, 8, Ease::InOutSine}}),
             RotateTrack("body/arm_l", {{0, -8}, {0.35f, -150, Ease::OutBack}, {0.55f, -115, Ease::InOutSine},
                                        {0.75f, -150, Ease::InOutSine}, {0.95f, -115, Ease::InOutSine}, {1.35f, -8, Ease::InOutSine}}),
             RotateTrack("body/leg_l", {{0.15f, 0}, {0.42f, -14, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_r", {{0.15f, 0}, {0.42f, 14, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.4f, 8, Ease::InOutSine}, {0.8f, -8, Ease::InOutSine}, {1.2f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyes(false)}, {0.1f, eyes(true)}, {1.4f, eyes(false)}})},
            {{1.6f, "MojnoNajat"}}};
}

// ---- the owl ----

AnimClip sovaClip() {
    std::vector<FloatKey> flapR{{0, 0}}, flapL{{0, 0}};
    for (int i = 0; i < 3; ++i) {
        float t = 0.24f * float(i);
        flapR.push_back({t + 0.12f, 65, Ease::OutQuad});
        flapR.push_back({t + 0.24f, 8, Ease::InQuad});
        flapL.push_back({t + 0.12f, -65, Ease::OutQuad});
        flapL.push_back({t + 0.24f, -8, Ease::InQuad});
    }
    flapR.push_back({0.9f, 0, Ease::InOutSine});
    flapL.push_back({0.9f, 0, Ease::InOutSine});
    return {"on", 1.55f, AnimWrap::Once,
            {RotateTrack("body/wing_r", flapR), RotateTrack("body/wing_l", flapL),
             OffsetTrack("body", {{0, {0, 0}}, {0.2f, {0, 0.16f}, Ease::OutQuad}, {0.45f, {0, 0.05f}, Ease::InOutSine},
                                  {0.7f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.8f, 0}, {0.95f, 22, Ease::OutQuad}, {1.15f, -22, Ease::InOutSine},
                                       {1.35f, 0, Ease::InOutSine}}),
             FadeTrack("body/head/lids", {{0, 0}, {1.38f, 0}, {1.39f, 1}, {1.5f, 1}, {1.51f, 0}})},
            {{1.55f, "MojnoNajat"}}};
}

// ---- the hedgehog ----

AnimClip ejClip() {
    return {"on", 1.8f, AnimWrap::Once,
            {ScaleTrack("body/head", {{0, 1}, {0.18f, 1.1f, Ease::OutQuad}, {0.3f, 0, Ease::InQuad}, {1.2f, 0},
                                      {1.45f, 1, Ease::OutBack}}),
             ScaleTrack("feet", {{0.2f, 1}, {0.3f, 0}, {1.2f, 0}, {1.35f, 1}}),
             RotateTrack("body", {{0.3f, 0}, {1.15f, -360, Ease::InOutSine}}),
             OffsetTrack("body", {{0.3f, {0, 0}}, {0.5f, {0, 0.3f}, Ease::OutQuad}, {0.72f, {0, 0}, Ease::InQuad},
                                  {0.88f, {0, 0.14f}, Ease::OutQuad}, {1.05f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/head", {{1.3f, 0}, {1.45f, 12, Ease::OutQuad}, {1.7f, 0, Ease::InOutSine}})},
            {{0, "Fyr"}, {1.8f, "MojnoNajat"}}};
}

// ---- the goat ----

AnimClip kozaClip() {
    using namespace zveri::koza;
    // It bleats with a little hop and a toss of the head at once, then shows its cabbage.
    return {"on", 1.5f, AnimWrap::Once,
            {RotateTrack("body/lruka", {{0.1f, 35}, {0.45f, 150, Ease::OutQuad}, {1.0f, 150}, {1.35f, 35, Ease::InOutSine}}),
             RotateTrack("body/lruka/kapusta", {{0.1f, -35}, {0.45f, -150, Ease::OutQuad}, {1.0f, -150}, {1.35f, -35, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.12f, 14, Ease::OutQuad}, {0.4f, 0, Ease::InOutSine}, {0.55f, 8, Ease::InOutSine},
                                       {0.7f, -4, Ease::InOutSine}, {0.85f, 8, Ease::InOutSine}, {1.05f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/lid", {{0, blank()}, {0.5f, lid()}, {1.0f, blank()}}),
             OffsetTrack("body", {{0, {0, 0}}, {0.12f, {0, 0.08f}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}})},
            {{0.02f, "Meee"}, {0.1f, "AnimaciaKoza1"}, {1.1f, "AnimaciaKoza2"}, {1.5f, "AnimaciaKoza3"}}};
}

// ---- the sparrow ----

AnimClip vorobeyClip() {
    std::vector<FloatKey> flap{{0, 0}};
    for (int i = 0; i < 3; ++i) {
        flap.push_back({0.08f + 0.16f * float(i), -55, Ease::OutQuad});
        flap.push_back({0.16f + 0.16f * float(i), 0, Ease::InQuad});
    }
    return {"on", 1.0f, AnimWrap::Once,
            {RotateTrack("body/wing", flap),
             OffsetTrack("body", {{0, {0, 0}}, {0.12f, {0, 0.12f}, Ease::OutQuad}, {0.25f, {0, 0}, Ease::InQuad},
                                  {0.37f, {0, 0.09f}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/tail", {{0, 0}, {0.2f, 25, Ease::OutQuad}, {0.4f, -10, Ease::InOutSine}, {0.6f, 0}}),
             RotateTrack("body/head", {{0.45f, 0}, {0.6f, 25, Ease::OutQuad}, {1.0f, 25}})}};
}

// ---- the fox ----

AnimClip lisaClip() {
    using namespace zveri::lisa;
    return {"grusha", 1.8f, AnimWrap::Once,
            {OffsetTrack("body/head", {{0, {0, 0}}, {0.08f, {0, -0.12f}, Ease::OutQuad}, {0.4f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.1f, 12, Ease::OutQuad}, {0.5f, 12}, {0.8f, -20, Ease::InOutSine},
                                       {1.4f, -20}, {1.8f, 0, Ease::InOutSine}}),
             ScaleTrack("body", {{0, 1}, {0.08f, {1.08f, 0.9f}, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}}),
             RotateTrack("tail", {{0.5f, 0}, {0.7f, 22, Ease::InOutSine}, {0.9f, -8, Ease::InOutSine},
                                  {1.1f, 22, Ease::InOutSine}, {1.35f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyes(true)}, {0.7f, eyes(false)}})},
            {{0, "Bonk"}, {0.12f, "Yip"}}};
}

// The scene's wiring of a tap on the sparrow (or its pear): the sparrow chirps, flaps and
// leans, its collider goes off, the pear's body falls, and the sparrow waits for its pear.
class VorobeyTap : public Component {
public:
    Glavnay_Vorobey* vorobey = nullptr;
    VorobeyTap() { answerPointer(kPointerClick); }
    void OnPointerClick(const PointerEvent&) override {
        if (!vorobey || !vorobey->bc2d || !vorobey->bc2d->enabled()) return;
        vorobey->NajaliNaPtichku();
        vorobey->bc2d->setEnabled(false);
        if (vorobey->rb2d) vorobey->rb2d->setBodyType(BodyType::Dynamic);
        Object& bird = vorobey->object();
        if (auto* a = bird.GetComponent<AudioSource>()) a->Play();
        if (auto* anim = bird.GetComponent<Animator>()) anim->SetTrigger("on");
        DOLocalRotate(bird.transform(), {0, 0, 14}, 0.25f).SetEase(Ease::OutQuad);
    }
};

}  // namespace

Object* addGlavnayaMedved(Scene& s, Vec3 at, float height) {
    using namespace zveri::medved;
    Object* bear = BuildCutout(s, "Medved",
                               {{"shadow", "", zveri::groundShadow(1.6f), {0, 0.02f}, 1},
                                {"body", "", body(), {0, 0.9f}, 3},
                                {"leg_l", "body", leg(), {-0.26f, -0.45f}, 2},
                                {"leg_r", "body", leg(), {0.26f, -0.45f}, 2},
                                {"arm_l", "body", arm(false), {-0.48f, 0.32f}, 4, -8},
                                {"arm_r", "body", arm(true), {0.48f, 0.32f}, 4, 8},
                                {"head", "body", head(), {0, 0.5f}, 5},
                                {"eyes", "body/head", eyes(false), {0, 0.6f}, 6}},
                               at);
    sizeAndHitBox(bear, 2.5f, height);
    addPopOnTap<Glavnaya_Medved>(s, bear, "growl", medvedClip());
    return bear;
}

Object* addGlavnayaSova(Scene& s, Vec3 at, float height) {
    using namespace zveri::sova;
    Object* owl = BuildCutout(s, "Sova",
                              {{"post", "", post(), {0, 0}, 1},
                               {"body", "", body(), {0, 1.4f}, 3},
                               {"wing_l", "body", wing(false), {-0.36f, 0.24f}, 4},
                               {"wing_r", "body", wing(true), {0.36f, 0.24f}, 4},
                               {"head", "body", head(), {0, 0.38f}, 5},
                               {"lids", "body/head", lids(), {0, 0.38f}, 6}},
                              at);
    FindChildPath(*owl, "body/head/lids")->GetComponent<SpriteRenderer>()->color.a = 0;
    sizeAndHitBox(owl, 2.55f, height);
    addPopOnTap<Glavnaya_Sova>(s, owl, "hoot", sovaClip());
    return owl;
}

Object* addGlavnayaEj(Scene& s, Vec3 at, float height) {
    using namespace zveri::ej;
    Object* ej = BuildCutout(s, "Ej",
                             {{"shadow", "", zveri::groundShadow(1.3f), {0, 0.02f}, 1},
                              {"feet", "", feet(), {0, 0.06f}, 2},
                              {"body", "", body(), {0, 0.42f}, 3},
                              {"head", "body", head(), {0.42f, -0.05f}, 4}},
                             at);
    sizeAndHitBox(ej, 1.05f, height);
    ej->AddComponent<AudioSource>();
    ej->AddComponent<EventSounds>()->add("Fyr", s.engine().assets().sound("sniff"));
    addStillAndClip(ej, ejClip());
    ej->AddComponent<glabnaya_ej>();
    return ej;
}

Object* addGlavnayaKoza(Scene& s, Vec3 at, float height) {
    using namespace zveri::koza;
    Object* goat = BuildCutout(s, "Koza",
                               {{"shadow", "", zveri::groundShadow(1.7f), {0, 0.02f}, 1},
                                {"body", "", body(), {0, 0.62f}, 2},
                                {"rruka", "body", arm(false), {0.02f, 0.48f}, 1, 20},
                                {"legs", "body", legs(), {0.02f, -0.42f}, 3},
                                {"head", "body", head(), {0.2f, 0.62f}, 4},
                                {"lid", "body/head", blank(), {0.24f, 0.5f}, 5},
                                {"lruka", "body", arm(true), {0.2f, 0.44f}, 6, 35},
                                {"kapusta", "body/lruka", cabbage(), {0, -0.62f}, 5, -35}},
                               at);
    sizeAndHitBox(goat, 2.25f, height);
    goat->AddComponent<AudioSource>();
    goat->AddComponent<EventSounds>()->add("Meee", s.engine().assets().sound("meee"));
    addStillAndClip(goat, kozaClip());
    auto* c = goat->AddComponent<glabnaya_koza>();
    c->kapusta = FindChildPath(*goat, "body/lruka/kapusta")->GetComponent<SpriteRenderer>();
    c->lruka = FindChildPath(*goat, "body/lruka")->GetComponent<SpriteRenderer>();
    return goat;
}

Object* addGlavnayaLisa(Scene& s, Vec3 at, float height) {
    using namespace zveri::lisa;
    Object* fox = BuildCutout(s, "Lisa",
                              {{"shadow", "", zveri::groundShadow(1.5f), {0, 0.02f}, 1},
                               {"tail", "", tail(), {0.3f, 0.12f}, 2},
                               {"body", "", body(), {0, 0}, 3},
                               {"head", "body", head(), {-0.05f, 0.8f}, 4},
                               {"eyes", "body/head", eyes(false), {-0.1f, 0.36f}, 5}},
                              at);
    const float painted = 1.58f, k = height / painted;
    fox->transform().setLocalScale({k, k, 1});
    // What the pear hits: a circle over the head.
    auto* head = fox->AddComponent<CircleCollider2D>();
    head->radius = 0.33f;
    head->offset = {-0.13f, 1.1f};
    head->bounciness = 0.35f;
    fox->AddComponent<AudioSource>();
    auto* sounds = fox->AddComponent<EventSounds>();
    sounds->add("Bonk", s.engine().assets().sound("bonk"));
    sounds->add("Yip", s.engine().assets().sound("yip"));
    auto* anim = fox->AddComponent<Animator>();
    anim->addState("idle", still());
    anim->addState("grusha", lisaClip(), "idle");
    anim->addTransition("grusha", "grusha");
    fox->AddComponent<Glavnaya_Lisa>()->lisaAnim = anim;
    return fox;
}

Object* addGlavnayaGrusha(Scene& s, Vec3 foot, Glavnaya_Lisa* lisa, float x0, float x1) {
    Object* tree = addSprite(s, "Grushevoe derevo", zveri::pearTree(), foot, 1);
    Object* ground = s.CreateObject("Zemlya");
    ground->transform().setPosition({(x0 + x1) / 2, foot.y - 0.1f, 0});
    auto* groundBox = ground->AddComponent<BoxCollider2D>();
    groundBox->size = {x1 - x0, 0.2f};
    groundBox->friction = 0.9f;

    using namespace zveri::vorobey;
    Vec3 perch{foot.x + zveri::kTreeBranch.x, foot.y + zveri::kTreeBranch.y, 0};
    Object* bird = BuildCutout(s, "Vorobey",
                               {{"body", "", body(), {0, 0}, 5},
                                {"tail", "body", tail(), {0.17f, 0.08f}, 4},
                                {"head", "body", head(), {-0.15f, 0.18f}, 6},
                                {"wing", "body", wing(), {0.03f, 0.14f}, 7}},
                               perch);
    bird->transform().setLocalScale({1.2f, 1.2f, 1});
    auto* box = bird->AddComponent<BoxCollider2D>();  // a finger-sized target
    box->size = {0.9f, 0.85f};
    box->offset = {0.02f, 0.2f};
    auto* chirp = bird->AddComponent<AudioSource>();
    chirp->clip = s.engine().assets().sound("chirp");
    addStillAndClip(bird, vorobeyClip());

    // The pear hangs in a finger-sized tap area of its own, which stays on the branch when it
    // falls (a tap there then does nothing until the pear is back).
    const float pear = 0.55f;
    Object* mesto = s.CreateObject("GrushaMesto");
    mesto->transform().setPosition({foot.x + zveri::kTreeStalk.x, foot.y + zveri::kTreeStalk.y - pear / 2, 0});
    auto* area = mesto->AddComponent<BoxCollider2D>();
    area->size = {1, 1};
    area->isTrigger = true;  // the pear falls out of it freely
    Object* grusha = addSprite(s, "Grusha", art::picture("pear", pear), {0, 0, 0}, 9, &mesto->transform());
    grusha->tag = "Grusha";
    auto* body = grusha->AddComponent<Rigidbody2D>();
    body->bodyType = BodyType::Kinematic;
    body->mass = 0.3f;
    body->drag = 0.4f;
    body->angularDrag = 3;
    auto* round = grusha->AddComponent<CircleCollider2D>();
    round->radius = pear * 0.38f;
    round->offset = {0, -pear * 0.08f};
    round->bounciness = 0.45f;
    round->friction = 0.8f;

    auto* vorobey = bird->AddComponent<Glavnay_Vorobey>();
    vorobey->grusha = &grusha->transform();
    vorobey->lisa = lisa;
    bird->AddComponent<VorobeyTap>()->vorobey = vorobey;
    mesto->AddComponent<VorobeyTap>()->vorobey = vorobey;
    return tree;
}

}  // namespace scenes
