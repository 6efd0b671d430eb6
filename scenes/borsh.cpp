// The borscht game: a kitchen with a pot on the stove in the middle, a platter with one
// vegetable of each kind beside it, a recipe card over the pot where the dark outlines of the
// vegetables asked for stand, and the hare looking on. The pictures are in art/borsh.
#include <algorithm>
#include <cstdio>

#include "app/screen_fit.h"
#include "art/art.h"
#include "art/borsh.h"
#include "art/picture.h"
#include "games/borsh/borsh.h"
#include "kit/game_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/localization.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"

using namespace eng;
using namespace art::borsh;

namespace scenes {
namespace {

// Where things stand in the kitchen.
const Vec2 kPot{-1.3f, -0.95f};     // the middle of the pot's rim
const float kStoveY = kPot.y - kPotDepth - 0.25f;
const Vec2 kPlatterAt{4.85f, -2.9f};
const Vec2 kCardAt{kPot.x, 2.35f};
const Vec2 kHare{-6.2f, -4.3f};
const float kHareHeight = 4.1f;
const float kVegetable = 1.25f;
// A vegetable's tap area: a finger wide even when the kitchen shrinks on a 4:3 screen, so
// the spots stand that far apart and no vegetable takes a neighbour's taps.
const float kVegetableHit = 1.32f;
const float kOutlineStep = 1.55f;
// The dark of an outline before it fills: the picture's shape in a deep shade.
const Color kDark{0.24f, 0.22f, 0.32f, 0.9f};

// Each kind: its picture, how many outlines (the most it may be asked), the least it is
// asked, and its place on the platter. The least counts keep every announcement grammatical
// in Russian: the carrot takes "dve" for two but the plain number for one, and the potato
// (feminine) takes the plain numbers only, which fit it from three.
struct Kind {
    TipOvosha tip;
    const char* picture;
    int outlines;
    int least;
    Vec2 spot;
};
const Kind kKinds[] = {
    {TipOvosha::Kapusta, "cabbage", 3, 1, {-2.1f, 0.55f}},  {TipOvosha::Svekla, "beet", 3, 1, {-0.7f, 0.55f}},
    {TipOvosha::Luk, "onion", 3, 1, {0.7f, 0.55f}},          {TipOvosha::Perec, "pepper", 3, 1, {2.1f, 0.55f}},
    {TipOvosha::Morkov, "carrot", 3, 2, {-1.4f, -0.77f}},   {TipOvosha::Kartoshka, "potato", 4, 3, {0, -0.77f}},
    {TipOvosha::Pomidor, "tomato", 3, 1, {1.4f, -0.77f}},
};

// Grows from nothing whenever it is shown.
class PopIn : public Component {
public:
    void OnEnable() override {
        transform().setLocalScale({0, 0, 0});
        DOScale(transform(), 1.f, 0.5f).SetEase(Ease::OutBack);
    }
};

// A particle system that starts when `leader` starts: fireworks in several colours.
class PlayWith : public Component {
public:
    Ref<ParticleSystem> leader;
    void Update() override {
        bool now = leader && leader->isEmitting();
        auto* own = GetComponent<ParticleSystem>();
        if (now && !was_ && own) own->Play();
        was_ = now;
    }

private:
    bool was_ = false;
};

// The broth in the pot turns to borscht as the kinds go in.
class Bulyon : public Component {
public:
    Ref<BorshController> bc;
    void LateUpdate() override {
        auto* sr = GetComponent<SpriteRenderer>();
        if (!bc || !sr || bc->massivOvoshey.empty()) return;
        float done = float(bc->tekOvoshIndex);
        if (bc->kolichestvoOvosha > 0 && bc->tekOvosh()) done += float(bc->ujePostavili) / float(bc->kolichestvoOvosha);
        Color want = lerp(kBrothColour, kBorschtColour, std::min(1.f, done / float(bc->massivOvoshey.size())));
        sr->color = lerp(sr->color, want, std::min(1.f, 2 * engine().deltaTime()));
    }
};

ParticleSystem* addSparks(Scene& s, const char* name, Vec2 at, Color colour, float every, Transform* parent) {
    return addParticles(s, name, {at.x, at.y, 0},
                        {.sprite = spark(0.45f), .colour = colour, .burst = 34, .duration = every, .looping = true,
                         .playOnAwake = false, .size = {0.25f, 0.5f}, .speed = {2.5f, 5.5f}, .lifetime = {0.9f, 1.4f},
                         .gravity = 0.12f, .drag = 1.6f, .radius = 0.2f, .order = 30},
                        parent);
}

}  // namespace

void buildBorsh(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0xfff1d6));
    addMusic(s);
    const Vec2 fonSize{24, 10.4f};
    coverView(addPicture(s, "Fon", background(fonSize), {0, 0, 0}, -100), fonSize);
    addHomeButton(s);

    // The kitchen as one group, smaller on a narrow screen.
    Object* kuhnya = s.CreateObject("Kuhnya");
    kuhnya->AddComponent<SafeAreaFit>()->content = {kHare.x - 1.1f, kHare.y, kPlatterAt.x + kPlatter.x / 2 + 0.3f - kHare.x + 1.1f, 8};
    Transform* room = &kuhnya->transform();

    // The hare hops for every vegetable that goes in.
    Object* hare = cast::spawn(s, cast::zayac(), {kHare.x, kHare.y, 0}, kHareHeight, room);
    hare->GetComponent<Animator>()->addTransition("on", "pryg", "idle");

    // The pot on the stove: the controller's object is the pot and takes the drops.
    addSprite(s, "Plita", stove(), {kPot.x, kStoveY, 0}, 1, room);
    Object* pot = addSprite(s, "BorshController", potBack(), {kPot.x, kPot.y, 0}, 2, room);
    Object* bulyon = addSprite(s, "Bulyon", broth(), {0, 0, 0}, 2, &pot->transform());
    bulyon->GetComponent<SpriteRenderer>()->color = kBrothColour;
    addSprite(s, "Kastryulya", potFront(), {0, 0, 0}, 8, &pot->transform());
    auto* area = pot->AddComponent<BoxCollider2D>();
    area->size = {2 * kPotHalf + 0.6f, kPotDepth + 0.3f + 1.9f};
    area->offset = {0, (1.9f - kPotDepth - 0.3f) / 2};
    pot->AddComponent<AudioSource>();
    auto* bc = pot->AddComponent<BorshController>();
    bulyon->AddComponent<Bulyon>()->bc = bc;
    Object* nad = s.CreateObject("NadKastryulei", &pot->transform());
    nad->transform().setLocalPosition({0, 1.15f, 0});
    Object* pod = s.CreateObject("VKastryule", &pot->transform());
    pod->transform().setLocalPosition({0, -0.5f, 0});
    bc->nadKastrPos = &nad->transform();
    bc->podKastrPos = &pod->transform();
    bc->zayacAnim = hare->GetComponent<Animator>();
    bc->odnuClip = e.localization().clip("odnu");
    bc->dveClip = e.localization().clip("dve");
    bc->magicClip = e.assets().sound("magic");
    bc->yeeClip = e.assets().sound("yee");

    // Steam rising from the pot.
    addParticles(s, "Par", {0, 0.1f, 0},
                 {.sprite = steam(1.f), .rate = 2.5f, .duration = 5, .looping = true, .size = {0.7f, 1.2f},
                  .speed = {0.15f, 0.35f}, .lifetime = {1.8f, 2.6f}, .gravity = -0.04f, .radius = 1.2f, .order = 9},
                 &pot->transform());

    // The recipe card over the pot, where the outlines of each kind stand in a row; the
    // platter with the vegetables, each kind at its spot, one at a time.
    Object* cardObj = addSprite(s, "Recept", card(), {kCardAt.x, kCardAt.y, 0}, 3, room);
    Object* tarelka = addSprite(s, "Tarelka", platter(), {kPlatterAt.x, kPlatterAt.y, 0}, 3, room);
    ClipPtr back = e.assets().sound("boing");
    for (const Kind& k : kKinds) {
        Ovosh o;
        o.tipOvosha = k.tip;
        o.minKolichestvo = k.least;
        SpritePtr pic = art::picture(k.picture, kVegetable);
        for (int i = 0; i < k.outlines; ++i) {
            float x = (float(i) - float(k.outlines - 1) / 2) * kOutlineStep;
            Object* ten = addSprite(s, std::string("Ten_") + TipOvoshaName(k.tip), pic, {x, 0, 0}, 4, &cardObj->transform());
            ten->GetComponent<SpriteRenderer>()->color = kDark;
            ten->transform().setLocalScale({0, 0, 0});
            ten->SetActive(false);
            o.massivteney.push_back(&ten->transform());

            Object* v = addSprite(s, TipOvoshaName(k.tip), pic, {k.spot.x, k.spot.y, 0}, 5, &tarelka->transform());
            v->AddComponent<BoxCollider2D>()->size = {kVegetableHit, kVegetableHit};
            v->AddComponent<AudioSource>()->clip = back;
            v->AddComponent<borsh_ovosh>()->tipOvosha = k.tip;
            if (i > 0) v->SetActive(false);
            o.ovoshiNaTarelke.push_back(v);
        }
        bc->massivOvoshey.push_back(o);
    }

    // The finale: a bowl of borscht on the platter, fireworks over the kitchen.
    Object* bowlObj = addSprite(s, "BorshVTarelke", bowl(3.2f), {kPlatterAt.x, kPlatterAt.y + 0.35f, 0}, 12, room);
    bowlObj->AddComponent<PopIn>();
    addParticles(s, "Par", {0, 0.3f, 0},
                 {.sprite = steam(0.8f), .rate = 3, .duration = 5, .looping = true, .size = {0.5f, 0.9f},
                  .speed = {0.2f, 0.4f}, .lifetime = {1.5f, 2.2f}, .gravity = -0.05f, .radius = 0.8f, .order = 13},
                 &bowlObj->transform());
    bowlObj->SetActive(false);
    bc->borshVTarelke = bowlObj;

    ParticleSystem* salyut = addSparks(s, "Salyut", {kPot.x, 3.1f}, Color::hex(0xffd166), 1.3f, room);
    const struct { Vec2 at; unsigned colour; float every; } more[] = {
        {{kPot.x - 3.6f, 2.4f}, 0xff6b9d, 1.1f}, {{kPot.x + 3.8f, 2.7f}, 0x4cc9f0, 1.5f}, {{kPlatterAt.x + 1.5f, 3.4f}, 0x80ed99, 1.2f}};
    for (const auto& m : more) addSparks(s, "Salyut", m.at, Color::hex(m.colour), m.every, room)
                                   ->object().AddComponent<PlayWith>()->leader = salyut;
    bc->salyut = salyut;
}

}  // namespace scenes
