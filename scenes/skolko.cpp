// The how-many scene: pictures drop in under a sunny sky, answer plates rise from the meadow,
// stars along the top count the questions won. The pictures are in art/skolko.
#include <algorithm>
#include <cmath>
#include <cstdio>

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
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// Picture kinds: things a child counts easily, one object to a picture.
const char* const kKinds[] = {"apple", "pear",  "banana",     "strawberry", "tangerine", "lemon",
                              "mushroom", "ball", "fish",     "flower",     "car",       "teddy_bear",
                              "chick", "butterfly", "carrot", "tomato",     "sunflower", "peach"};

constexpr int kStars = 10;
constexpr int kButtons = 5;
const Vec2 kPlate{2.3f, 2.0f};
constexpr float kPicture = 2.1f;

}  // namespace

void buildSkolko(Scene& s) {
    Engine& e = s.engine();
    Object* cam = addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    float halfWidth = cam->GetComponent<Camera>()->halfWidth();
    addMusic(s);
    addPicture(s, "Fon", art::skolko::background({2 * halfWidth + 0.2f, 10.2f}), {0, 0, 0}, -100);
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("SkolkoController");
    ctrlObj->AddComponent<AudioSource>();
    auto* ctrl = ctrlObj->AddComponent<SkolkoController>();

    for (const char* k : kKinds) ctrl->massivSpritov.push_back(art::picture(k, kPicture));

    Object* kartinki = s.CreateObject("Kartinki");
    for (int i = 0; i < 10; ++i) {
        Object* slot = addSprite(s, "Kartinka" + std::to_string(i), nullptr, {0, 7, 0}, 5, &kartinki->transform());
        ctrl->massivKartinok.push_back(slot);
    }

    // Plates spread across the meadow; narrower screens bring them closer.
    float spacing = std::min(3.3f, (2 * halfWidth - kPlate.x - 0.6f) / float(kButtons - 1));
    SpritePtr plate = art::plate(kPlate, Color::white(), {0.8f, 0.8f, 0.8f, 1});
    for (int i = 0; i < kButtons; ++i) {
        float x = (float(i) - float(kButtons - 1) / 2) * spacing;
        Object* b = addSprite(s, "Otvet" + std::to_string(i), plate, {x, -7, 0}, 10);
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

    // Stars along the top, each over a pale outline that shows how many are left; on a narrow
    // screen they close up right of the home button.
    float left = -halfWidth + 0.5f + kHomeButton, right = halfWidth - 0.25f;
    float step = std::min(1.25f, (right - left - 1.2f) / float(kStars - 1));
    float middle = (float(kStars - 1) * step + 1.2f) / 2 <= -left ? 0.f : (left + right) / 2;
    float starSize = std::min(1.2f, step * 0.96f);
    Object* row = s.CreateObject("Zvezdochki");
    SpritePtr star = art::star(starSize);
    for (int i = 0; i < kStars; ++i) {
        float x = middle + (float(i) - float(kStars - 1) / 2) * step;
        addSprite(s, "Mesto" + std::to_string(i), art::starSlot(starSize), {x, 4.25f, 0}, 18, &row->transform());
        Object* z = addSprite(s, "Zvezda" + std::to_string(i), star, {x, 4.25f, 0}, 20, &row->transform());
        z->transform().setLocalScale({0.3f, 0.3f, 0.3f});
        ctrl->zvezdochki.push_back(&z->transform());
    }

    ctrl->magicClip = e.assets().sound("magic");
    ctrl->yeeClip = e.assets().sound("yee");
    ctrl->sharik = balloonTemplate();
}

}  // namespace scenes
