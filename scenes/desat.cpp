// Number scene ten: a meadow with a beehive, a shelf for ten honey pots and a bear. The bees
// come out one at a time; each tapped bee flies to the shelf and a pot of honey grows there.
// When all ten pots stand, the bear cheers. The scene is left through the rate check.
#include "art/art.h"
#include "art/desat.h"
#include "kit/reacting.h"
#include "numbers/desat.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

const Vec2 kFon{26, 10};
const Vec3 kUley{-5.0f, -3.7f, 0};   // the hive stand's foot
const Vec3 kPolka{0.9f, -3.4f, 0};   // the shelf's feet
const Vec2 kPchelaPos{-2.4f, 0.9f};  // where each bee hovers, waiting for its tap
const Vec2 kPchelaFinPos{0.9f, 0.3f};  // over the shelf, where a tapped bee flies

}  // namespace

void buildDesat(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::desatFon(kFon), kFon, e.assets().sound("fanfara10"));
    auto* c = ns.controller->AddComponent<DesatController>();
    c->magic = e.assets().sound("med");
    c->pchelaPos = kPchelaPos;
    c->pchelaFinPos = kPchelaFinPos;
    addSprite(s, "Oblako", art::cloud({3.6f, 1.8f}), {-3.0f, 3.5f, 0}, -90)->AddComponent<Drift>()->speed = 0.12f;

    addSprite(s, "Uley", art::desatUley(), kUley, -2);
    addSprite(s, "Polka", art::desatPolka(), kPolka, 2);
    for (int i = 0; i < 10; ++i) {
        Vec2 at = art::desatMestoGorshka(i);
        Object* pot = addSprite(s, "Gorshok", art::desatGorshok(), {kPolka.x + at.x, kPolka.y + at.y, 0}, 4);
        pot->transform().setLocalScale({0.01f, 0.01f, 1});
        c->massivMeda.push_back(pot);
    }

    // The bees: the first hovers in the air; the others wait in the hive's door, small.
    Vec2 door = art::desatLetok();
    for (int i = 0; i < 10; ++i) {
        Vec3 at = i == 0 ? Vec3{kPchelaPos.x, kPchelaPos.y, 0} : Vec3{kUley.x + door.x, kUley.y + door.y, 0};
        Object* bee = cast::spawn(s, cast::pchela(), at, 0);
        if (i > 0) bee->transform().setLocalScale({0.3f, 0.3f, 1});
        bee->GetComponent<Animator>()->advance(0.13f * float(i));
        // A bee still flying in from the hive is not tapped yet.
        makeCountable(bee, [c](Object* b) {
            if (b->engine().tweens().countFor(b) > 0 || !c->NajaliPchelu()) return false;
            if (auto* a = b->GetComponent<AudioSource>()) a->Play();
            return true;
        });
        c->massivPchelok.push_back(bee);
    }

    Object* bear = cast::spawn(s, cast::medved(), {5.0f, -4.5f, 0}, 3.6f);
    bear->GetComponent<AudioSource>()->clip = e.assets().sound("medved");
    bear->AddComponent<ReactingCharacter>();
    c->medvedAnim = bear->GetComponent<Animator>();

    addNumberSign(s, 10, {-2.9f, -4.1f, 0}, 1.8f, -30);
    c->ocenka.okoshkoOcenit = addRateWindow(s, ns.camera);
    addNumberExits(s, 10, [c](const std::string& scene) { c->OpenScene(scene); });
}

}  // namespace scenes
