// The how-many scene: pictures drop in under a sunny sky, answer plates rise from the meadow,
// stars along the top count the questions won.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "games/skolko/skolko_controller.h"
#include "games/skolko/skolko_otvet.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/physics.h"
#include "art/art.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// Sky, sun, clouds and a meadow, painted in full-picture coordinates centred on (0, 0).
void paintBackground(Canvas& c, Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xe3f6ff), Color::hex(0x6ec3f4));
    // The sun peeks in at the top right, away from the stars.
    Vec2 sun{w - 1.3f, h - 1.1f};
    c.radialGradient(sun, 2.6f, {1, 0.96f, 0.65f, 0.85f}, {1, 0.96f, 0.65f, 0});
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * kPi / 6 + 0.2f;
        c.line({sun.x + 1.15f * std::cos(a), sun.y + 1.15f * std::sin(a)},
               {sun.x + 1.6f * std::cos(a), sun.y + 1.6f * std::sin(a)}, 0.16f, Color::hex(0xffd84d, 0.9f));
    }
    c.circle(sun, 0.95f, Color::hex(0xffcf33));
    c.circle({sun.x - 0.05f, sun.y + 0.05f}, 0.82f, Color::hex(0xffe066));
    // Soft clouds low in the sky, behind the pictures.
    auto cloud = [&](Vec2 at, float k) {
        Color shade{0.86f, 0.93f, 1, 0.9f}, white{1, 1, 1, 0.95f};
        struct P { float x, y, r; } puffs[] = {{-0.9f, -0.1f, 0.55f}, {-0.35f, 0.25f, 0.75f}, {0.35f, 0.3f, 0.7f},
                                              {0.95f, -0.05f, 0.5f}, {0, -0.2f, 0.6f}};
        for (auto p : puffs) c.circle({at.x + p.x * k, at.y + p.y * k - 0.07f * k}, p.r * k, shade);
        for (auto p : puffs) c.circle({at.x + p.x * k, at.y + p.y * k}, p.r * k * 0.93f, white);
    };
    cloud({-w + 0.5f, 2.6f}, 1.1f);
    cloud({-2.5f, 3.3f}, 0.7f);
    cloud({3.6f, 2.4f}, 0.9f);
    cloud({w + 1.7f, 1.2f}, 1.0f);
    // Far hills, then the meadow where the answer plates stand.
    float ground = -2.2f;
    std::vector<Vec2> far;
    for (int i = 0; i <= 64; ++i) {
        float x = -w + size.x * float(i) / 64.f;
        far.push_back({x, ground + 0.7f + 0.55f * std::sin(x * 0.42f + 0.6f) + 0.3f * std::sin(x * 1.1f)});
    }
    far.push_back({w, -h});
    far.push_back({-w, -h});
    c.polygon(far, Color::hex(0xa7dc7a));
    for (float x : {-w + 1.3f, w - 1.9f}) {
        float y = ground + 0.7f + 0.55f * std::sin(x * 0.42f + 0.6f) + 0.3f * std::sin(x * 1.1f) - 0.15f;
        art::paintTree(c, {x, y}, 0.8f);
    }
    std::vector<Vec2> near;
    for (int i = 0; i <= 64; ++i) {
        float x = -w + size.x * float(i) / 64.f;
        near.push_back({x, ground + 0.2f * std::sin(x * 0.6f + 2)});
    }
    near.push_back({w, -h});
    near.push_back({-w, -h});
    c.polygon(near, Color::hex(0x74c850));
    c.gradientRect({-w, -h, size.x, ground + h - 0.2f}, Color::hex(0x56a83a), {0.45f, 0.78f, 0.31f, 0});
    // Flowers.
    for (int i = 0; i < 40; ++i) {
        float x = -w + 0.5f + std::fmod(float(i) * 3.71f, size.x - 1.f);
        float y = -h + 0.3f + std::fmod(float(i) * 1.37f, ground + h - 0.8f);
        art::paintFlower(c, {x, y}, 0.92f, art::flowerColour(i));
    }
}

// The background in tiles: large single pictures strain the software renderer, and small
// tiles are cheap to paint at any screen size. It is painted for a 16:9 view and covers wider
// ones scaled up.
const Vec2 kFon{18.f, 10.2f};

void addBackground(Scene& s) {
    const Vec2 size = kFon;
    const int cols = std::max(1, int(std::ceil(size.x / 5.f))), rows = 2;
    Vec2 tile{size.x / float(cols), size.y / float(rows)};
    Object* fon = s.CreateObject("Fon");
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            float x0 = -size.x / 2 + tile.x * float(i), y0 = -size.y / 2 + tile.y * float(j);
            char key[96];
            std::snprintf(key, sizeof key, "skolko-fon:%.2f:%.2f:%d:%d", size.x, size.y, i, j);
            // The pivot puts the tile's rectangle where it lies in the whole picture.
            SpritePtr part = s.engine().assets().drawn(key, tile, [size](Canvas& c) { paintBackground(c, size); },
                                                       {-x0 / tile.x, -y0 / tile.y});
            addSprite(s, "Fon" + std::to_string(j * cols + i), part, {0, 0, 0}, -100, &fon->transform());
        }
    coverView(fon, size);
}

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
    addBackground(s);

    Object* ctrlObj = s.CreateObject("SkolkoController");
    ctrlObj->AddComponent<AudioSource>();
    auto* ctrl = ctrlObj->AddComponent<SkolkoController>();

    for (const char* k : kKinds) ctrl->massivSpritov.push_back(e.assets().icon(k, kPicture));

    // The pictures stand where the controller puts them, the group made smaller on a narrow
    // screen; those waiting above the view stay there.
    Object* kartinki = s.CreateObject("Kartinki");
    kartinki->AddComponent<SafeAreaFit>()->content = {-6.35f, -1.9f, 12.7f, 4.5f};
    for (int i = 0; i < 10; ++i) {
        Object* slot = addSprite(s, "Kartinka" + std::to_string(i), nullptr, {0, 7, 0}, 5, &kartinki->transform());
        ctrl->massivKartinok.push_back(slot);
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

    // Stars along the top of the safe area, each over a pale outline that shows how many
    // are left; a narrow screen makes the row smaller.
    Object* safe = addSafeArea(s);
    Object* row = s.CreateObject("Zvezdochki", &safe->transform());
    row->AddComponent<PanelRect>()->Pin({0.5f, 1}, {0, -0.75f});
    row->AddComponent<SafeAreaFit>()->content = {-6.3f, -0.6f, 12.6f, 1.2f};
    SpritePtr star = art::star(1.2f);
    for (int i = 0; i < kStars; ++i) {
        float x = (float(i) - float(kStars - 1) / 2) * 1.25f;
        addSprite(s, "Mesto" + std::to_string(i), art::starSlot(1.2f), {x, 0, 0}, 18, &row->transform());
        Object* z = addSprite(s, "Zvezda" + std::to_string(i), star, {x, 0, 0}, 20, &row->transform());
        z->transform().setLocalScale({0.3f, 0.3f, 0.3f});
        ctrl->zvezdochki.push_back(&z->transform());
    }

    ctrl->magicClip = e.assets().sound("magic");
    ctrl->yeeClip = e.assets().sound("yee");
    ctrl->sharik = balloonTemplate();
}

}  // namespace scenes
