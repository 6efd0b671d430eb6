// Number scene nine: the sea, with nine fish shadows on its sandy bottom. One fish at a time
// swims to and fro; tapped, it stops, is counted and swims down onto its shadow, where it lies.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/art.h"
#include "art/devyat.h"
#include "numbers/devyat.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "cast/cast.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

const Vec2 kFon{26, 10};
const Vec3 kTeni[9] = {{-4.4f, -2.95f, 0}, {-2.2f, -2.95f, 0}, {0, -2.95f, 0},  {2.2f, -2.95f, 0}, {4.4f, -2.95f, 0},
                       {-3.3f, -4.2f, 0},  {-1.1f, -4.2f, 0},  {1.1f, -4.2f, 0}, {3.3f, -4.2f, 0}};
// Where each fish swims to and fro, and how far each way.
const Vec3 kDoma[9] = {{0, 1.2f, 0},     {-1.5f, 2.2f, 0}, {1.2f, 0.3f, 0},  {-0.8f, -0.6f, 0}, {1.5f, 2.0f, 0},
                       {-1.8f, 0.6f, 0}, {0.6f, 1.6f, 0},  {-0.4f, 0.0f, 0}, {0.9f, 2.3f, 0}};
const float kRazmah[9] = {2.4f, 2.0f, 2.6f, 2.2f, 2.0f, 2.5f, 2.3f, 2.6f, 2.1f};

// A fish swims to and fro about where it was put, turning at each end: one tween of its own,
// which the counting pauses.
class Plavanie : public Component {
public:
    float razmah = 2;     // how far each way
    float period = 7;     // seconds there and back
    void Start() override {
        Vec3 home = transform().localPosition();
        Transform* pic = transform().childCount() ? transform().child(0) : nullptr;
        float a = razmah, p = period;
        DOValue(&object(), 0, 1, p, [this, home, pic, a](float v) {
            float turn = 2 * kPi * v;
            transform().setLocalPosition({home.x - a * std::sin(turn), home.y + 0.25f * std::sin(2 * turn), home.z});
            // Facing the way it goes (the picture faces left): it turns over a short while at each end.
            if (pic) pic->setLocalScale({std::clamp(8 * std::cos(turn), -1.f, 1.f), 1, 1});
        }).SetEase(Ease::Linear).SetLoops(-1);
    }
};

ParticleSystem* addBubbles(Scene& s, Vec3 at) {
    return addParticles(s, "Puzyri", at,
                        {.sprite = art::devyatPuzyr(), .rate = 1.6f, .duration = 1, .looping = true,
                         .size = {0.14f, 0.26f}, .speed = {0.1f, 0.2f}, .lifetime = {3.5f, 4.5f}, .gravity = -0.06f,
                         .radius = 0.2f, .order = -50});
}

}  // namespace

void buildDevyat(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::devyatFon(kFon), kFon, e.assets().sound("fanfara9"));
    auto* c = ns.controller->AddComponent<DevyatController>();
    c->magic = e.assets().sound("puzyri");
    for (Vec3 at : {Vec3{-5.6f, -2.6f, 0}, Vec3{5.9f, -3.0f, 0}, Vec3{-0.2f, -4.9f, 0}}) addBubbles(s, at);
    addSprite(s, "Vodorosl", art::devyatVodorosl(2.6f), {-6.1f, -2.9f, 0}, -55);
    addSprite(s, "Vodorosl", art::devyatVodorosl(2.1f), {7.3f, -3.4f, 0}, -55);

    // The shadows on the sand, each with the fish that will lie on it, hidden small for now.
    for (int i = 0; i < 9; ++i) {
        addSprite(s, "TenNaPeske", art::devyatTen(), {kTeni[i].x + 0.1f, kTeni[i].y - 0.05f, 0}, -60);
        cast::CharacterDef lies = cast::ryba(i, 2);
        lies.name = "TenRyby";
        Object* place = cast::spawn(s, lies, kTeni[i], 0);
        place->transform().setLocalScale({0.01f, 0.01f, 1});
        c->massivTenRib.push_back(place);
    }
    // The fish, in the order they come.
    for (int i = 0; i < 9; ++i) {
        Object* fish = cast::spawn(s, cast::plyvushchayaRyba(i, 10, 1.25f, float(i % 3)), kDoma[i], 0);
        auto* swim = fish->AddComponent<Plavanie>();
        swim->razmah = kRazmah[i];
        swim->period = 6 + 0.4f * float(i % 3);
        makeCountable(fish, [c](Object*) { return c->NajaliRibu(); });
        c->massivRib.push_back(fish);
    }
    addNumberSign(s, 9, {5.7f, -4.9f, 0}, 1.6f, -30);
    addNumberExits(s, 9);
}

}  // namespace scenes
