// The bus game: a road over a green hill, a yellow bus with six numbered windows, six
// animals on the meadow below, each with its number on a badge, three stars along the top.
// The pictures are in art/avtobus.
#include <cmath>
#include <cstdio>

#include "app/screen_fit.h"
#include "art/art.h"
#include "art/avtobus.h"
#include "art/draw.h"
#include "art/picture.h"
#include "cast/animals.h"
#include "games/avtobus/avtobus.h"
#include "kit/number_badge.h"
#include "kit/number_colours.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;
using namespace art::avtobus;

namespace scenes {
namespace {

// The animals rest on the meadow in a row.
const float kAnimalY = -3.9f;
const float kAnimalSize = 1.25f;
float animalX(int i) { return (float(i) - 2.5f) * 2.3f; }
// Each animal's number on a badge at its lower right, big enough to read on a phone.
const float kBadge = 0.7f;
const Vec3 kBadgeAt{0.5f, 0.3f, 0};

const char* kAnimals[10] = {"cat", "dog", "rabbit", "bear", "pig", "frog", "mouse", "fox", "hedgehog", "chick"};
// Where each animal sits relative to its window's middle: a face peeks over the sill; the
// long-eared rabbit and the whole small animals sit higher so their heads are in view.
const Vec3 kSeats[10] = {{0, -0.75f, 0}, {0, -0.75f, 0}, {0, -0.55f, 0}, {0, -0.72f, 0}, {0, -0.72f, 0},
                         {0, -0.72f, 0}, {0, -0.75f, 0}, {0, -0.75f, 0}, {0, -0.6f, 0}, {0, -0.62f, 0}};

// ---- the bus's moves ----

// Running: the wheels turn once in 0.9 s and the body bobs twice on its springs.
const AnimClip kRun{"run", 0.9f, AnimWrap::Loop,
                    {OffsetTrack("Kuzov", {{0, {0, 0}},
                                           {0.225f, {0, 0.07f}, Ease::InOutSine},
                                           {0.45f, {0, 0}, Ease::InOutSine},
                                           {0.675f, {0, 0.07f}, Ease::InOutSine},
                                           {0.9f, {0, 0}, Ease::InOutSine}}),
                     RotateTrack("Koleso_L", {{0, 0}, {0.9f, -360}}),
                     RotateTrack("Koleso_R", {{0, 0}, {0.9f, -360}})}};
// Standing: the body rests on its springs, the wheels stay as they stopped.
const AnimClip kStop{"stop", 1, AnimWrap::Loop, {OffsetTrack("Kuzov", {{0, {0, 0}}})}};

void addAnimator(Object* bus) {
    auto* anim = bus->AddComponent<Animator>();
    anim->addState("run", kRun);
    anim->addState("stop", kStop);
    anim->addTransition("run", "run");
    anim->addTransition("stop", "stop");
}

}  // namespace

void buildAvtobus(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    const Vec2 fonSize{30, 10};
    coverView(addPicture(s, "Fon", background(fonSize), {0, 0, 0}, -100), fonSize);
    const Vec3 clouds[3] = {{-6.8f, 3.1f, 0}, {-0.5f, 2.9f, 0}, {5.2f, 3.2f, 0}};
    for (int i = 0; i < 3; ++i) {
        Object* cl = addSprite(s, "Oblako", art::cloud({3.4f - 0.5f * float(i % 2), 1.5f}), clouds[i], -90);
        cl->AddComponent<Drift>()->speed = 0.22f + 0.08f * float(i);
    }
    addHomeButton(s);

    // The bus, off to the left until its first round brings it in.
    Object* bus = s.CreateObject("Avtobus");
    bus->transform().setPosition({-20, 0, 0});
    auto* busAus = bus->AddComponent<AudioSource>();
    busAus->clip = e.assets().sound("bus_engine");
    busAus->loop = true;
    busAus->volume = 0.45f;
    busAus->playOnAwake = true;
    // A narrow screen makes the bus smaller about the point where its wheels touch the road.
    // Its parts and their animator sit on a centre inside that pivot.
    const float ground = kWheelY - kWheelR;
    Object* korpus = s.CreateObject("Korpus", &bus->transform());
    korpus->transform().setLocalPosition({0, ground, 0});
    auto* fit = korpus->AddComponent<SafeAreaFit>();
    fit->content = {kBusL - 0.2f, 0, kBusR - kBusL + 0.4f, kBusT - ground};
    fit->keepParked = false;  // the bus itself drives in and out of view
    Object* centr = s.CreateObject("Centr", &korpus->transform());
    centr->transform().setLocalPosition({0, -ground, 0});
    Transform* parts = &centr->transform();
    addSprite(s, "Ten", shadow(), {0.1f, kWheelY - kWheelR + 0.05f, 0}, 1, parts);
    Object* kuzov = addSprite(s, "Kuzov", body(), {0, 0, 0}, 2, parts);
    addSprite(s, "Koleso_L", wheel(), {kWheelX[0], kWheelY, 0}, 4, parts);
    addSprite(s, "Koleso_R", wheel(), {kWheelX[1], kWheelY, 0}, 4, parts);
    addAnimator(centr);

    // The controller's object holds the row of animals on the meadow, smaller on a narrow screen.
    Object* ctrlObj = s.CreateObject("AutobusController");
    ctrlObj->transform().setPosition({0, kAnimalY, 0});
    ctrlObj->AddComponent<SafeAreaFit>()->content = {animalX(0) - 0.7f, 0, animalX(5) - animalX(0) + 1.4f, kAnimalSize};
    ctrlObj->AddComponent<AudioSource>();
    auto* ac = ctrlObj->AddComponent<AutobusController>();
    ac->autobus = &bus->transform();
    ac->busAus = busAus;
    ac->avtobusAnim = centr->GetComponent<Animator>();
    ac->popClip = e.assets().sound("pop");
    ac->magicClip = e.assets().sound("magic");
    ac->yeeClip = e.assets().sound("yee");
    ac->sharik = balloonTemplate();
    for (int n = 0; n < 10; ++n) {
        ac->massivSpritov.push_back(art::picture(kAnimals[n], kAnimalSize, {0.5f, 0}));
        ac->massivCvetov.push_back(NumberColour(n + 1));
        ac->massivOffset.push_back(kSeats[n]);
    }

    // Six windows on the bus's side, each with its mask, glass, frame and number badge.
    for (int j = 0; j < AutobusController::KolichestvoJivotnix; ++j) {
        char name[16];
        std::snprintf(name, sizeof name, "Okno%d", j + 1);
        Object* okno = addSprite(s, name, glass(), {windowX(j), kWindowY, 0}, 3, &kuzov->transform());
        auto* mask = okno->AddComponent<SpriteMask>();
        mask->size = kGlass;
        mask->cornerRadius = kGlassCorner;
        auto* hit = okno->AddComponent<BoxCollider2D>();
        hit->size = {1.26f, 2.3f};  // the window and its number: a big place to drop on
        hit->offset = {0, 0.4f};
        auto* o = okno->AddComponent<Avtobus_Okno>();
        o->AC = ac;
        o->oknoIndex = j;
        addSprite(s, "Rama", frame(), {0, 0, 0}, 6, &okno->transform());
        Badge krug = addBadge(s, "Krug", kCircle, {0, kCircleY - kWindowY, 0}, 8, &okno->transform());
        ac->massivOkon.push_back(o);
        ac->massivKrugov.push_back(krug.disc);
        ac->massivTextovCifr.push_back(krug.digits);
    }

    // Six animals on the meadow; each round gives them new pictures and numbers. Each carries
    // its number on a badge and its shadow, which stays on the meadow.
    for (int i = 0; i < AutobusController::KolichestvoJivotnix; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Jivotnoe%d", i + 1);
        Object* a = addSprite(s, name, ac->massivSpritov[size_t(i)], {animalX(i), 0, 0}, 5, &ctrlObj->transform());
        a->transform().setLocalScale({0, 0, 0});
        a->AddComponent<BoxCollider2D>();
        auto* say = a->AddComponent<AudioSource>();
        say->clip = e.assets().sound("grunt");
        auto* jiv = a->AddComponent<Autobus_Jivotnoe>();
        ac->massivJivotnix.push_back(jiv);
        cast::animate(a, kAnimalSize)->voiceAsClip = true;  // flown back, it says so in its own voice
        addSprite(s, "Ten", art::shadow({1.4f, 0.34f}), {0, 0.04f, 0}, 4, &a->transform())
            ->AddComponent<GroundShadow>();
        Badge znak = addBadge(s, "Znachok", kBadge, kBadgeAt, 8, &a->transform());
        auto* nb = znak.object->AddComponent<NumberBadge>();
        nb->number = [jiv] { return jiv->tekCifra; };
        nb->massivCvetov = ac->massivCvetov;
        nb->ring = znak.ring;
        nb->disc = znak.disc;
        nb->digits = znak.digits;
        nb->over = a->GetComponent<SpriteRenderer>();
    }

    // Three stars along the top, right of the home button, small until they are won.
    ac->zvezdochki = addStarRow(s, 3, 0.95f, 1.2f, 0.57f, 0.35f, 60);
}

}  // namespace scenes
