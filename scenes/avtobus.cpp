// The bus game: a road over a green hill, a yellow bus with six numbered windows, six
// animals on the meadow below, three stars along the top.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "games/avtobus/avtobus.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/physics.h"
#include "art/art.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "scenes/common.h"

using namespace eng;

namespace scenes {
namespace {

// The bus fits within 5 units either side of its origin even when turned by 15 degrees, so
// that it starts and ends its drives wholly out of view.
const float kBusL = -4.55f, kBusR = 4.55f, kBusB = -1.3f, kBusT = 1.75f;
const float kWheelY = -1.25f;       // wheel centres below the bus's origin
const float kWheelR = 0.55f;
const float kWheelX[2] = {-2.9f, 2.95f};

// Where the wheels touch the road: the crest of the hill is under the bus's stop, and the
// road falls away on both sides along the bus's way in and out.
float roadSurface(float x) {
    const float slope = 1.88f / 13.9f, round = 1.6f;
    return 1.88f + kWheelY - kWheelR - slope * (std::sqrt(x * x + round * round) - round);
}

// The windows: six along the bus's side, numbers on circles above them.
const float kWindowY = 0.05f;
const Vec2 kGlass{1.06f, 1.3f};     // the inside, which the mask shows
const float kFrame = 0.08f;
const float kCircleY = 1.22f;
const float kCircle = 0.72f;
float windowX(int j) { return -3.75f + 1.28f * float(j); }

// The animals rest on the meadow in a row.
const float kAnimalY = -3.9f;
const float kAnimalSize = 1.25f;
float animalX(int i) { return (float(i) - 2.5f) * 2.3f; }

const char* kAnimals[10] = {"cat", "dog", "rabbit", "bear", "pig", "frog", "mouse", "fox", "hedgehog", "chick"};
const unsigned kColours[10] = {0xe63946, 0xf77f00, 0xffbe0b, 0x2a9d8f, 0x219ebc,
                               0x8338ec, 0xff006e, 0x3a86ff, 0x06a77d, 0xfb5607};
// Where each animal sits relative to its window's middle: a face peeks over the sill; the
// long-eared rabbit and the whole small animals sit higher so their heads are in view.
const Vec3 kSeats[10] = {{0, -0.75f, 0}, {0, -0.75f, 0}, {0, -0.55f, 0}, {0, -0.72f, 0}, {0, -0.72f, 0},
                         {0, -0.72f, 0}, {0, -0.75f, 0}, {0, -0.75f, 0}, {0, -0.6f, 0}, {0, -0.62f, 0}};

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// ---- pictures ----

SpritePtr background(Vec2 size) {
    return engine().assets().drawn("avtobus:fon", size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xd8f3ff), Color::hex(0x5bb6ef));
        // The sun in the upper right corner.
        c.radialGradient({6.6f, 3.7f}, 2.3f, {1, 0.96f, 0.6f, 0.85f}, {1, 0.96f, 0.6f, 0});
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * kPi / 6;
            c.line({6.6f + 1.05f * std::cos(a), 3.7f + 1.05f * std::sin(a)},
                   {6.6f + 1.45f * std::cos(a), 3.7f + 1.45f * std::sin(a)}, 0.14f, Color::hex(0xffd84d));
        }
        c.circle({6.6f, 3.7f}, 0.85f, Color::hex(0xffd84d));
        c.circle({6.6f, 3.7f}, 0.7f, Color::hex(0xffe27a));

        // Far hills with round trees.
        auto farHill = [](float x) { return 0.9f + 0.6f * std::sin(x * 0.38f + 0.6f) + 0.3f * std::sin(x * 1.1f); };
        std::vector<Vec2> far;
        for (int i = 0; i <= 80; ++i) {
            float x = -w + size.x * float(i) / 80.f;
            far.push_back({x, farHill(x)});
        }
        far.push_back({w, -h});
        far.push_back({-w, -h});
        c.polygon(far, Color::hex(0xa6dc7c));
        for (float x : {-12.f, -9.6f, -7.3f, -5.6f, 5.1f, 8.2f, 10.4f, 12.6f}) {
            float y = farHill(x) - 0.15f;
            art::paintTree(c, {x, y}, 0.7f, Color::hex(0x4f9f45), Color::hex(0x5cb552));
        }

        // The hill the road runs over, and the meadow.
        std::vector<Vec2> hill;
        for (int i = 0; i <= 120; ++i) {
            float x = -w + size.x * float(i) / 120.f;
            hill.push_back({x, roadSurface(x) + 0.55f});
        }
        hill.push_back({w, -h});
        hill.push_back({-w, -h});
        c.polygon(hill, Color::hex(0x74c64f));
        c.gradientRect({-w, -h, size.x, 3.2f}, Color::hex(0x57a83a), {0.45f, 0.78f, 0.31f, 0});

        // The road: asphalt, kerbs, a dashed middle line.
        std::vector<Vec2> road, top, bottom;
        for (int i = 0; i <= 120; ++i) {
            float x = -w + size.x * float(i) / 120.f;
            top.push_back({x, roadSurface(x) + 0.3f});
            bottom.push_back({x, roadSurface(x) - 0.6f});
        }
        road = top;
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) road.push_back(*it);
        c.polygon(road, Color::hex(0x6b7280));
        c.polyline(top, 0.1f, Color::hex(0xd1d5db));
        c.polyline(bottom, 0.12f, Color::hex(0x9ca3af));
        for (float x = -w; x < w; x += 1.2f) {
            float x1 = x + 0.6f;
            c.line({x, roadSurface(x) - 0.2f}, {x1, roadSurface(x1) - 0.2f}, 0.09f, Color::hex(0xfff3b0));
        }

        // Flowers and tufts on the meadow.
        for (int i = 0; i < 40; ++i) {
            float x = -w + 0.5f + std::fmod(float(i) * 3.71f, size.x - 1.f);
            float yTop = roadSurface(x) - 1.f;
            float y = -h + 0.3f + std::fmod(float(i) * 1.37f, std::max(0.5f, yTop + h - 0.3f));
            if (i % 3 == 0) {
                Color g = Color::hex(0x3f8f2f);
                c.line({x, y}, {x - 0.12f, y + 0.3f}, 0.06f, g);
                c.line({x, y}, {x, y + 0.36f}, 0.06f, g);
                c.line({x, y}, {x + 0.12f, y + 0.3f}, 0.06f, g);
                continue;
            }
            art::paintFlower(c, {x, y}, 0.92f, art::flowerColour(i));
        }
    });
}

// The bus's body, origin at its middle; the windows, wheels and circles are objects of their own.
SpritePtr busBody() {
    const Rect area{kBusL - 0.1f, kBusB - 0.25f, kBusR - kBusL + 0.2f, kBusT - kBusB + 0.35f};
    Vec2 size{area.width, area.height};
    Vec2 pivot{-area.x / area.width, -area.y / area.height};
    return engine().assets().drawn("avtobus:kuzov", size, [](Canvas& c) {
        const float l = kBusL, r = kBusR, b = kBusB, t = kBusT;
        Color yellow = Color::hex(0xffc21a), dark = Color::hex(0xe29a00);
        // Outline, then the body with a light top.
        c.rect({l - 0.07f, b - 0.07f, r - l + 0.14f, t - b + 0.14f}, Color::hex(0x8a5a00), 0.55f);
        c.gradientRect({l, b, r - l, t - b}, dark, Color::hex(0xffd54f), 0.5f);
        c.rect({l + 0.2f, t - 0.42f, r - l - 0.4f, 0.24f}, {1, 1, 1, 0.28f}, 0.12f);
        // The skirt and a red stripe.
        c.rect({l, b, r - l, 0.5f}, shade(dark, 0.92f), 0.28f);
        c.rect({l, -0.8f, r - l, 0.22f}, Color::hex(0xef4444));
        c.rect({l, -0.6f, r - l, 0.05f}, {1, 1, 1, 0.6f});
        // Window band behind the six windows.
        c.rect({windowX(0) - 0.72f, kWindowY - 0.82f, windowX(5) - windowX(0) + 1.44f, 1.64f}, shade(yellow, 0.86f),
               0.28f);
        // The front: windscreen, headlight, bumper; a tail light at the back.
        c.rect({3.36f, -0.55f, 0.07f, 2.0f}, shade(dark, 0.8f), 0.03f);
        c.rect({3.52f, -0.2f, 0.9f, 1.68f}, Color::hex(0x1e3a5f), 0.25f);
        c.rect({3.6f, -0.12f, 0.74f, 1.52f}, Color::hex(0x9fd8f7), 0.2f);
        c.polygon({{3.7f, 1.2f}, {3.98f, 1.32f}, {3.75f, 0.1f}, {3.66f, 0.02f}}, {1, 1, 1, 0.45f});
        c.circle({4.28f, -0.95f}, 0.22f, Color::hex(0xfff7cc));
        c.circle({4.28f, -0.95f}, 0.14f, Color::hex(0xffffff));
        c.rect({3.75f, b - 0.2f, r - 3.75f + 0.05f, 0.28f}, Color::hex(0x9ca3af), 0.13f);
        c.rect({l - 0.05f, b - 0.2f, 0.75f, 0.28f}, Color::hex(0x9ca3af), 0.13f);
        c.rect({l + 0.05f, -1.12f, 0.18f, 0.38f}, Color::hex(0xff3b30), 0.07f);
        // Wheel arches.
        for (float x : kWheelX) {
            std::vector<Vec2> arch;
            for (int i = 0; i <= 24; ++i) {
                float a = kPi * float(i) / 24.f;
                arch.push_back({x + 0.73f * std::cos(a), kWheelY + 0.73f * std::sin(a)});
            }
            c.polygon(arch, Color::hex(0x4b3200));
        }
    }, pivot);
}

SpritePtr wheel() {
    float d = kWheelR * 2;
    return engine().assets().drawn("avtobus:koleso", {d, d}, [](Canvas& c) {
        float r = kWheelR;
        c.circle({0, 0}, r, Color::hex(0x1f2937));
        c.circle({0, 0}, r * 0.62f, Color::hex(0xd1d5db));
        for (int i = 0; i < 5; ++i) {
            float a = float(i) * 2 * kPi / 5;
            c.line({0, 0}, {r * 0.55f * std::cos(a), r * 0.55f * std::sin(a)}, r * 0.12f, Color::hex(0x6b7280));
        }
        c.circle({0, 0}, r * 0.22f, Color::hex(0xffc21a));
        c.arc({0, 0}, r * 0.86f, r * 0.07f, 100, 160, {1, 1, 1, 0.25f});
    });
}

// The inside of a window: sky-blue glass with the back of a seat low down.
SpritePtr glass() {
    return engine().assets().drawn("avtobus:steklo", kGlass, [](Canvas& c) {
        float w = kGlass.x / 2, h = kGlass.y / 2;
        c.gradientRect({-w, -h, kGlass.x, kGlass.y}, Color::hex(0xbfe6fb), Color::hex(0xeaf7ff), 0.2f);
        c.rect({-w + 0.1f, -h, kGlass.x - 0.2f, 0.36f}, Color::hex(0xd94848), 0.1f);
    });
}

// The frame drawn over the seated animal, with a glint on the glass.
SpritePtr frame() {
    Vec2 size{kGlass.x + 2 * kFrame, kGlass.y + 2 * kFrame};
    return engine().assets().drawn("avtobus:rama", size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        std::vector<Vec2> outer, inner;
        auto roundRect = [](std::vector<Vec2>& out, float hw, float hh, float rad, bool ccw) {
            for (int q = 0; q < 4; ++q) {
                float cx = (q == 0 || q == 3) ? hw - rad : -hw + rad;
                float cy = (q < 2) ? hh - rad : -hh + rad;
                for (int i = 0; i <= 6; ++i) {
                    float a = (float(q) + float(i) / 6.f) * kPi / 2;
                    out.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
                }
            }
            if (!ccw) std::reverse(out.begin(), out.end());
        };
        roundRect(outer, w, h, 0.26f, true);
        roundRect(inner, w - kFrame, h - kFrame, 0.18f, false);
        c.polygons({outer, inner}, Color::hex(0x374151));
        c.polygon({{-w + 0.22f, h - 0.26f}, {-w + 0.48f, h - 0.1f}, {-w + 0.18f, -0.1f}, {-w + 0.1f, 0.12f}},
                  {1, 1, 1, 0.35f});
    });
}

SpritePtr shadow() {
    return engine().assets().drawn("avtobus:ten", {9.f, 0.6f}, [](Canvas& c) {
        c.ellipse({0, 0}, {4.4f, 0.24f}, {0, 0, 0, 0.22f});
    });
}

// A soft shadow where an animal stands.
SpritePtr animalShadow() {
    return engine().assets().drawn("avtobus:ten-jivotnogo", {1.6f, 0.4f}, [](Canvas& c) {
        c.ellipse({0, 0}, {0.7f, 0.16f}, {0.1f, 0.3f, 0.05f, 0.25f});
    });
}

// ---- the bus's moves ----

// Clouds drift slowly and come back round from the left.
class Oblako : public Component {
public:
    float speed = 0.3f;
    void Update() override {
        Vec3 p = transform().position();
        p.x += speed * engine().deltaTime();
        if (p.x > 14) p.x = -14;
        transform().setPosition(p);
    }
};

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
    coverView(addSprite(s, "Fon", background(fonSize), {0, 0, 0}, -100), fonSize);
    const Vec3 clouds[3] = {{-6.8f, 3.1f, 0}, {-0.5f, 2.9f, 0}, {5.2f, 3.2f, 0}};
    for (int i = 0; i < 3; ++i) {
        Object* cl = addSprite(s, "Oblako", art::cloud({3.4f - 0.5f * float(i % 2), 1.5f}), clouds[i], -90);
        cl->AddComponent<Oblako>()->speed = 0.22f + 0.08f * float(i);
    }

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
    Transform* body = &centr->transform();
    addSprite(s, "Ten", shadow(), {0.1f, kWheelY - kWheelR + 0.05f, 0}, 1, body);
    Object* kuzov = addSprite(s, "Kuzov", busBody(), {0, 0, 0}, 2, body);
    addSprite(s, "Koleso_L", wheel(), {kWheelX[0], kWheelY, 0}, 4, body);
    addSprite(s, "Koleso_R", wheel(), {kWheelX[1], kWheelY, 0}, 4, body);
    addAnimator(centr);

    // The controller's object holds the row of animals on the meadow, smaller on a narrow
    // screen, with their shadows in a row of the same size.
    const Rect animalRow{animalX(0) - 0.65f, 0, animalX(5) - animalX(0) + 1.3f, kAnimalSize};
    Object* teni = s.CreateObject("Teni");
    teni->transform().setPosition({0, kAnimalY, 0});
    teni->AddComponent<SafeAreaFit>()->content = animalRow;
    for (int i = 0; i < AutobusController::KolichestvoJivotnix; ++i)
        addSprite(s, "Ten", animalShadow(), {animalX(i), 0.05f, 0}, -50, &teni->transform());
    Object* ctrlObj = s.CreateObject("AutobusController");
    ctrlObj->transform().setPosition({0, kAnimalY, 0});
    ctrlObj->AddComponent<SafeAreaFit>()->content = animalRow;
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
        ac->massivSpritov.push_back(e.assets().icon(kAnimals[n], kAnimalSize, {0.5f, 0}));
        ac->massivCvetov.push_back(Color::hex(kColours[n]));
        ac->massivOffset.push_back(kSeats[n]);
    }

    // Six windows on the bus's side, each with its mask, glass, frame, circle and number.
    for (int j = 0; j < AutobusController::KolichestvoJivotnix; ++j) {
        char name[16];
        std::snprintf(name, sizeof name, "Okno%d", j + 1);
        Object* okno = addSprite(s, name, glass(), {windowX(j), kWindowY, 0}, 3, &kuzov->transform());
        auto* mask = okno->AddComponent<SpriteMask>();
        mask->size = kGlass;
        mask->cornerRadius = 0.18f;
        auto* hit = okno->AddComponent<BoxCollider2D>();
        hit->size = {1.26f, 2.3f};  // the window and its number: a big place to drop on
        hit->offset = {0, 0.4f};
        auto* o = okno->AddComponent<Avtobus_Okno>();
        o->AC = ac;
        o->oknoIndex = j;
        addSprite(s, "Rama", frame(), {0, 0, 0}, 6, &okno->transform());
        Object* krug = addSprite(s, "Krug", art::whitePlate(kCircle), {0, kCircleY - kWindowY, 0}, 7, &okno->transform());
        auto* text = addLabel(s, "Cifra", "", {0, 0.01f, 0}, 0.5f, Color::white(), 8, &krug->transform())
                         ->GetComponent<TextLabel>();
        text->outlineColor = {0.1f, 0.1f, 0.2f, 0.55f};
        text->outlineWidth = 0.05f;
        ac->massivOkon.push_back(o);
        ac->massivKrugov.push_back(krug->GetComponent<SpriteRenderer>());
        ac->massivTextovCifr.push_back(text);
    }

    // Six animals on the meadow; each round gives them new pictures and numbers.
    for (int i = 0; i < AutobusController::KolichestvoJivotnix; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Jivotnoe%d", i + 1);
        Object* a = addSprite(s, name, ac->massivSpritov[size_t(i)], {animalX(i), 0, 0}, 5, &ctrlObj->transform());
        a->transform().setLocalScale({0, 0, 0});
        a->AddComponent<BoxCollider2D>();
        auto* say = a->AddComponent<AudioSource>();
        say->clip = e.assets().sound("grunt");
        ac->massivJivotnix.push_back(a->AddComponent<Autobus_Jivotnoe>());
    }

    // Three stars along the top of the safe area, small until they are won.
    Object* safe = addSafeArea(s);
    Object* row = s.CreateObject("Zvezdochki", &safe->transform());
    row->AddComponent<PanelRect>()->Pin({0.5f, 1}, {0, -0.57f});
    for (int k = 0; k < 3; ++k) {
        Vec3 at{(float(k) - 1) * 1.2f, 0, 0};
        addSprite(s, "ZvezdaMesto", art::starSlot(0.95f), at, 59, &row->transform());
        Object* z = addSprite(s, "Zvezda", art::star(0.95f), at, 60, &row->transform());
        z->transform().setLocalScale({0.35f, 0.35f, 1});
        ac->zvezdochki.push_back(&z->transform());
    }
}

}  // namespace scenes
