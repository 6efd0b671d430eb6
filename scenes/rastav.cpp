// The pens game: a farmyard with four fenced pens in a row, each with its number on a white
// circle; four animals on the grass below, each with its number on a badge; five stars along
// the top. The pictures are in art/rastav.
#include <cstdio>

#include "app/screen_fit.h"
#include "art/art.h"
#include "art/draw.h"
#include "art/picture.h"
#include "art/rastav.h"
#include "cast/animals.h"
#include "games/rastav/rastav.h"
#include "kit/number_badge.h"
#include "kit/number_colours.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;
using namespace art::rastav;

namespace scenes {
namespace {

constexpr int kStars = 5;
// The pens stand in a row on the yard, the animals wait on the grass in front.
const float kPenY = 0.55f;
float penX(int j) { return (float(j) - 1.5f) * 3.6f; }
const float kAnimalY = -3.75f;
const float kAnimalSize = 1.55f;
float animalX(int i) { return (float(i) - 1.5f) * 3.2f; }
const float kBadge = 0.7f;
const Vec3 kBadgeAt{0.52f, 0.3f, 0};

const char* kAnimals[10] = {"cow", "pig", "horse", "sheep", "goat", "duck", "chick", "rabbit", "dog", "cat"};

// The digits of a pen's circle, in the ink that reads on the circle's colour (dark on white).
class BadgeInk : public Component {
public:
    SpriteRenderer* disc = nullptr;
    TextLabel* digits = nullptr;
    void Start() override { LateUpdate(); }
    void LateUpdate() override {
        if (!disc || !digits) return;
        digits->color = InkOn(disc->color);
        digits->outlineColor = InkOutlineOn(disc->color);
    }
};

}  // namespace

void buildRastav(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    const Vec2 fonSize{24, 10.4f};
    Object* fon = addPicture(s, "Fon", background(fonSize), {0, 0, 0}, -100);
    coverView(fon, fonSize);
    addSprite(s, "Saray", barn(1.9f), {7.7f, 2.45f, 0}, -95, &fon->transform());
    for (int i = 0; i < 2; ++i) {
        Object* cl = addSprite(s, "Oblako", art::cloud({3.2f - 0.6f * float(i), 1.4f}),
                               {i ? 7.f : -3.f, i ? 4.1f : 3.9f, 0}, -97);  // far away: behind the barn
        cl->AddComponent<Drift>()->speed = 0.2f + 0.1f * float(i);
    }
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("RastavController");
    ctrlObj->AddComponent<AudioSource>();
    auto* rc = ctrlObj->AddComponent<RastavController>();
    rc->popClip = e.assets().sound("pop");
    rc->magicClip = e.assets().sound("magic");
    rc->yeeClip = e.assets().sound("yee");
    rc->sharik = balloonTemplate();
    for (int n = 0; n < 10; ++n) {
        rc->massivSpritov.push_back(art::picture(kAnimals[n], kAnimalSize, {0.5f, 0}));
        rc->massivCvetov.push_back(NumberColour(n + 1));
    }

    // The yard: pens and animals together, smaller on a narrow screen.
    Object* dvor = s.CreateObject("Dvor");
    dvor->AddComponent<SafeAreaFit>()->content = {penX(0) - kPenHalf - 0.2f, kAnimalY - 0.3f,
                                                  penX(3) - penX(0) + 2 * kPenHalf + 0.4f, 7.2f};

    // Four pens, each with its floor and back fence behind the animal, its front rails
    // before it and its number's circle on the front.
    for (int j = 0; j < RastavController::KolichestvoPnov; ++j) {
        char name[16];
        std::snprintf(name, sizeof name, "Pen%d", j + 1);
        Object* pen = addSprite(s, name, penBack(), {penX(j), kPenY, 0}, 1, &dvor->transform());
        addSprite(s, "Ograda", penFront(), {0, 0, 0}, 7, &pen->transform());
        auto* hit = pen->AddComponent<BoxCollider2D>();
        hit->size = {2 * kPenHalf + 0.2f, kBackFenceTop - kSignY + kSign / 2};
        hit->offset = {0, (kBackFenceTop + kSignY - kSign / 2) / 2};
        auto* p = pen->AddComponent<Rastav_Pen>();
        p->RC = rc;
        p->penIndex = j;
        Badge krug = addBadge(s, "Krug", kSign, {0, kSignY, 0}, 11, &pen->transform());
        auto* ink = krug.object->AddComponent<BadgeInk>();
        ink->disc = krug.disc;
        ink->digits = krug.digits;
        rc->massivPnov.push_back(p);
        rc->massivKrugov.push_back(krug.disc);
        rc->massivTextovCifr.push_back(krug.digits);
    }

    // Four animals on the grass, each with its shadow and its number on a badge; every round
    // gives them new pictures and numbers.
    for (int i = 0; i < RastavController::KolichestvoPnov; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Jivotnoe%d", i + 1);
        Object* a = addSprite(s, name, rc->massivSpritov[size_t(i)], {animalX(i), kAnimalY, 0}, 5, &dvor->transform());
        a->transform().setLocalScale({0, 0, 0});
        a->AddComponent<BoxCollider2D>();
        a->AddComponent<AudioSource>()->clip = e.assets().sound("boing");
        auto* jiv = a->AddComponent<Rastav_Jivotnoe>();
        a->AddComponent<DragHomeOnParent>();
        cast::animate(a, kAnimalSize);
        rc->massivJivotnix.push_back(jiv);
        addSprite(s, "Ten", art::shadow({1.4f, 0.34f}), {0, 0.04f, 0}, 4, &a->transform())
            ->AddComponent<GroundShadow>();
        Badge znak = addBadge(s, "Znachok", kBadge, kBadgeAt, 8, &a->transform());
        auto* nb = znak.object->AddComponent<NumberBadge>();
        nb->number = [jiv] { return jiv->tekCifra; };
        nb->massivCvetov = rc->massivCvetov;
        nb->ring = znak.ring;
        nb->disc = znak.disc;
        nb->digits = znak.digits;
        nb->over = a->GetComponent<SpriteRenderer>();
    }

    rc->zvezdochki = addStarRow(s, kStars, 0.95f, 1.2f, 0.57f, 0.35f, 60);
}

}  // namespace scenes
