// The how-many scene: pictures drop in under a sunny sky, answer plates rise from the meadow,
// stars along the top count the questions won. The pictures are in art/skolko.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/screen_fit.h"
#include "games/skolko/skolko_controller.h"
#include "games/skolko/skolko_otvet.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "art/art.h"
#include "art/picture.h"
#include "art/skolko.h"
#include "cast/animals.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// The background is painted for a 16:9 view and covers wider ones scaled up.
const Vec2 kFon{18.f, 10.2f};

// Picture kinds: things a child counts easily, one object to a picture.
const char* const kKinds[] = {"apple", "pear",  "banana",     "strawberry", "tangerine", "lemon",
                              "mushroom", "ball", "fish",     "flower",     "car",       "teddy_bear",
                              "chick", "butterfly", "carrot", "tomato",     "sunflower", "peach"};

constexpr int kStars = 10;
constexpr int kButtons = 5;
const Vec2 kPlate{2.3f, 2.0f};
constexpr float kPicture = 2.1f;
constexpr float kSpacing = 2.6f;  // between the plates, as between the pictures

}  // namespace

void buildSkolko(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    coverView(addPicture(s, "Fon", art::skolko::background(kFon), {0, 0, 0}, -100), kFon);
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("SkolkoController");
    ctrlObj->AddComponent<AudioSource>();
    auto* ctrl = ctrlObj->AddComponent<SkolkoController>();

    for (const char* k : kKinds) ctrl->massivSpritov.push_back(art::picture(k, kPicture));

    // The pictures stand where the controller puts them, the group made smaller on a narrow
    // screen; those waiting above the view stay there.
    Object* kartinki = s.CreateObject("Kartinki");
    kartinki->AddComponent<SafeAreaFit>()->content = {-6.35f, -1.9f, 12.7f, 4.5f};
    for (int i = 0; i < 10; ++i) {
        Object* slot = addSprite(s, "Kartinka" + std::to_string(i), nullptr, {0, 7, 0}, 5, &kartinki->transform());
        ctrl->massivKartinok.push_back(slot);
        // An animal among the pictures breathes, and a tap on it (not an answer) hops and sounds.
        slot->AddComponent<BoxCollider2D>()->size = {kPicture * 0.8f, kPicture * 0.8f};
        cast::animate(slot, kPicture);
    }

    // Plates in a row across the meadow. The controller raises them to y = -3 and lowers
    // them out of view; their row stands there so a smaller row keeps that height.
    Object* otvety = s.CreateObject("Otvety");
    otvety->transform().setPosition({0, -3, 0});
    otvety->AddComponent<SafeAreaFit>()->content = {-(2 * kSpacing + kPlate.x / 2), -kPlate.y / 2,
                                                    4 * kSpacing + kPlate.x, kPlate.y};
    SpritePtr plate = art::plate(kPlate, Color::white(), {0.8f, 0.8f, 0.8f, 1});
    for (int i = 0; i < kButtons; ++i) {
        float x = (float(i) - float(kButtons - 1) / 2) * kSpacing;
        Object* b = addSprite(s, "Otvet" + std::to_string(i), plate, {x, -4, 0}, 10, &otvety->transform());
        b->AddComponent<BoxCollider2D>()->size = kPlate;
        Object* text = addLabel(s, "Cifra", "", {0, 0.05f, 0}, 1.45f, Color::white(), 11, &b->transform());
        auto* label = text->GetComponent<TextLabel>();
        label->outlineColor = {0.1f, 0.1f, 0.25f, 0.45f};
        label->outlineWidth = 0.06f;
        auto* otvet = b->AddComponent<Skolko_Otvet>();
        auto* button = b->AddComponent<Button>();
        button->pressEffect = false;  // the game squeezes the plate itself
        button->onClick.connect([ctrl, otvet] { ctrl->NajliNaCifru(otvet); });
        ctrl->massivOtvetov.push_back(otvet);
    }
    ctrl->massivCvetov = {Color::hex(0xff595e), Color::hex(0xff924c), Color::hex(0x8ac926), Color::hex(0x1982c4),
                          Color::hex(0x6a4c93), Color::hex(0xff70a6), Color::hex(0x00b4d8), Color::hex(0xf4a300)};

    // Stars along the top, right of the home button, each over a pale outline that shows how
    // many are left.
    ctrl->zvezdochki = addStarRow(s, kStars, 1.2f, 1.25f, 0.75f, 0.3f, 20);

    ctrl->magicClip = e.assets().sound("magic");
    ctrl->yeeClip = e.assets().sound("yee");
    ctrl->sharik = balloonTemplate();
}

}  // namespace scenes
