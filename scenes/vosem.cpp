// Number scene eight: a garden by a house, an apple tree with eight apples that fly into a
// basket whose plate counts them, a raccoon under a garden shower, and a cherry tree whose
// cherries fall when knocked and set the birds on its branch singing.
#include "art/art.h"
#include "art/vosem.h"
#include "kit/game_kit.h"
#include "kit/number_colours.h"
#include "numbers/vosem.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "kit/number_colours.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

const Vec2 kFon{26, 10};
const Vec3 kKorzina{2.8f, -4.4f, 0};     // the basket's bottom
const Vec3 kDush{-3.9f, -4.2f, 0};       // the shower post's foot
const Vec3 kVishnya{5.5f, -3.9f, 0};     // the cherry tree's foot
const float kZemlya = -4.35f;            // where fallen cherries come to rest

// A cherry taps the grass as it lands.
class Vishnya_Stuk : public Component {
public:
    ClipPtr stuk;
    void OnCollisionEnter2D(const Collision2D&) override {
        if (landed_) return;
        landed_ = true;
        if (auto* a = GetComponent<AudioSource>(); a && stuk) a->PlayOneShot(stuk);
    }

private:
    bool landed_ = false;
};

ParticleSystem* addShowerDrops(Scene& s, Vec3 at) {
    return addParticles(s, "DushKapli", at,
                        {.sprite = art::vosemKaplya(), .rate = 60, .duration = 1, .looping = true, .playOnAwake = false,
                         .size = {0.14f, 0.2f}, .speed = {0.3f, 0.8f}, .lifetime = {1.1f, 1.3f}, .gravity = 0.5f,
                         .radius = 0.3f, .fadeOut = false, .order = 12});
}

}  // namespace

void buildVosem(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::vosemFon(kFon), kFon, e.assets().sound("fanfara8"));
    auto* c = ns.controller->AddComponent<VosemController>();
    c->magicClip = e.assets().sound("magic");
    addSprite(s, "Oblako", art::cloud({3.4f, 1.7f}), {-2.5f, 3.6f, 0}, -90)->AddComponent<Drift>()->speed = 0.1f;

    // The apple tree and its apples.
    addSprite(s, "Stvol", art::vosemStvol(), {-0.6f, -3.4f, 0}, -5);
    addSprite(s, "Krona", art::vosemKrona(), {-0.6f, 1.7f, 0}, -4);
    const Vec3 apples[8] = {{-3.3f, 0.9f, 0}, {-2.4f, 2.6f, 0}, {-1.7f, 0.2f, 0}, {-0.9f, 1.7f, 0},
                            {-0.1f, 3.1f, 0}, {0.4f, 0.5f, 0},  {1.2f, 2.1f, 0},  {2.2f, 0.9f, 0}};
    for (int i = 0; i < 8; ++i) {
        Object* apple = addSprite(s, "Yabloko", art::vosemYabloko(), apples[i], 5);
        apple->transform().setLocalEulerAngles({0, 0, float((i * 41) % 36 - 18)});
        apple->AddComponent<BoxCollider2D>()->size = {1.1f, 1.1f};
        makeCountable(apple, [c](Object* a) { return c->NajaliYabloko(a); });
    }

    // The basket: each apple stops over it, then drops onto its place in the heap; the plate counts.
    addSprite(s, "Korzina", art::vosemKorzina(false), kKorzina, 3);
    Object* front = addSprite(s, "KorzinaPered", art::vosemKorzina(true), kKorzina, 6);
    Vec2 plate = art::vosemTablichka();
    auto* text = addLabel(s, "cifratext", "", {plate.x, plate.y, 0}, 0.78f, NumberColour(8), 7, &front->transform())
                     ->GetComponent<TextLabel>();
    c->cifratext = text;
    c->movePos1 = s.CreateObject("movePos1");
    c->movePos1->transform().setPosition({kKorzina.x, kKorzina.y + 2.5f, 0});
    // The heap in the basket: four apples along the rim, three on them, one on top.
    const Vec2 heap[8] = {{-1.29f, 1.6f}, {-0.43f, 1.65f}, {0.43f, 1.65f}, {1.29f, 1.6f},
                          {-0.9f, 2.45f},  {0.f, 2.5f},    {0.9f, 2.45f},  {0.f, 3.3f}};
    for (Vec2 h : heap) {
        Object* mesto = s.CreateObject("MestoYabloka");
        mesto->transform().setPosition({kKorzina.x + h.x, kKorzina.y + h.y, 0});
        c->massivMest.push_back(mesto);
    }

    // The raccoon under the garden shower.
    addSprite(s, "Dush", art::vosemDush(), kDush, -2);
    Vec2 nozzle = art::vosemLeika();
    Object* raccoon = cast::spawn(s, cast::enot(), {kDush.x - 0.8f, -4.3f, 0}, 2.8f);
    raccoon->GetComponent<AudioSource>()->clip = e.assets().sound("dush");
    auto* enot = raccoon->AddComponent<Vosem_Enot>();
    enot->dush = addShowerDrops(s, {kDush.x + nozzle.x + 0.35f, kDush.y + nozzle.y - 0.1f, 0});
    c->enotAnim = raccoon->GetComponent<Animator>();

    // The cherry tree, its birds on the branch, and its cherries hanging still until knocked.
    addSprite(s, "VishnevoeDerevo", art::vosemVishnevoeDerevo(), kVishnya, -3);
    ClipPtr song = e.assets().sound("ptichki");
    Object* birds = cast::spawn(s, cast::ptichki({0.7f, -0.18f}, song ? ClipLength(song) : 2.6f), {kVishnya.x - 1.65f, kVishnya.y + 2.92f, 0}, 1.0f);
    birds->GetComponent<AudioSource>()->clip = song;
    auto* ptichki = birds->AddComponent<Vosem_Ptichki>();
    Object* vetki = s.CreateObject("Vishni");
    vetki->transform().setPosition(kVishnya);
    const Vec2 cherries[6] = {{-1.2f, 4.15f}, {-0.5f, 3.7f}, {0.2f, 3.95f}, {0.85f, 3.6f}, {-0.1f, 4.8f}, {1.1f, 4.6f}};
    for (int i = 0; i < 6; ++i) {
        Object* v = addSprite(s, "Vishnya", art::vosemVishnya(), {cherries[i].x, cherries[i].y, 0}, 7, &vetki->transform());
        v->tag = "Vishnya";
        v->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
        v->AddComponent<CircleCollider2D>()->radius = 0.18f;
        v->AddComponent<AudioSource>();
        v->AddComponent<Vishnya_Stuk>()->stuk = e.assets().sound("pop");
    }
    Object* zemlya = s.CreateObject("Zemlya");
    zemlya->transform().setPosition({0, kZemlya - 1, 0});
    zemlya->AddComponent<BoxCollider2D>()->size = {60, 2};
    // The child's finger knocks them.
    Object* palec = s.CreateObject("Palec");
    palec->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    auto* reach = palec->AddComponent<CircleCollider2D>();
    reach->radius = 0.45f;
    reach->isTrigger = true;
    palec->AddComponent<Vosem_Palec>();
    palec->AddComponent<Vosem_Vishnya>()->ptichki = ptichki;

    addNumberSign(s, 8, {-2.9f, -4.0f, 0}, 1.8f, -30);
    addNumberExits(s, 8);
}

}  // namespace scenes
