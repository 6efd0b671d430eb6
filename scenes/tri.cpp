// Number scene three: a vegetable garden with a bed of three spots, three cabbages in a basket
// to drag onto them, a goat who watches, a scarecrow with a crow on its hat, and a rain cloud.
#include "art/art.h"
#include "art/tri.h"
#include "numbers/tri.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {

namespace {

const Vec2 kFon{26, 10};

// The crow's collider comes on when it has landed on the fence: until then a tap on it is the
// scarecrow's.
class VoronaSela : public Component {
public:
    VoronaSela() {
        OnMessage("Sela", [this] {
            if (auto* box = GetComponent<Collider2D>()) box->setEnabled(true);
        });
    }
};

Object* addOblako(Scene& s, Vec3 at) {
    Engine& e = s.engine();
    Object* cloud = addSprite(s, "Oblako", art::cloud({4.2f, 2.1f}), at, -20);
    Object* bolt = addSprite(s, "molniya", art::triMolniya(), {0.3f, -0.55f, 0}, -21, &cloud->transform());
    bolt->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
    cloud->AddComponent<BoxCollider2D>()->size = {4.0f, 2.0f};
    auto* rain = cloud->AddComponent<AudioSource>();
    rain->clip = e.assets().sound("rain");
    rain->loop = true;

    // Behind the cloud: the drops come out of its underside.
    auto* ps = addParticles(s, "Dojd", {0, -0.5f, 0},
                            {.sprite = art::triKaplya(), .rate = 45, .duration = 1, .looping = true, .playOnAwake = false,
                             .size = {0.16f, 0.22f}, .speed = {0.1f, 0.3f}, .lifetime = {1.1f, 1.3f}, .gravity = 0.55f,
                             .radius = 1.4f, .fadeOut = false, .order = -22},
                            &cloud->transform());

    // A tap: it darkens, lightning flashes twice, and it pales again as the rain ends.
    auto* anim = cloud->AddComponent<Animator>();
    const Color grey{0.62f, 0.66f, 0.74f, 1};
    anim->addState("idle", AnimClip{"idle", 4, AnimWrap::Loop,
                                    {OffsetTrack("", {{0, {0, 0}}, {2, {0, 0.08f}, Ease::InOutSine}, {4, {0, 0}, Ease::InOutSine}})}});
    anim->addState("on", AnimClip{"on", Tri_Oblako::kDojd, AnimWrap::Once,
                                  {TintTrack("", {{0, Color::white()}, {0.3f, grey}, {7.4f, grey}, {8.0f, Color::white()}}),
                                   FadeTrack("molniya", {{0, 0}, {0.05f, 1}, {0.15f, 0}, {0.25f, 1}, {0.4f, 0}})}},
                   "idle");
    anim->addTransition("on", "on");
    auto* oblako = cloud->AddComponent<Tri_Oblako>();
    oblako->trigger = "on";
    oblako->gromClip = e.assets().sound("thunder");
    oblako->psDojd = ps;
    return cloud;
}

}  // namespace

void buildTri(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::triFon(kFon), kFon, e.assets().sound("fanfara3"));
    auto* c = ns.controller->AddComponent<TriController>();

    // The three spots of the bed.
    for (float x : {-2.2f, 0.f, 2.2f}) {
        Object* spot = addSprite(s, "Tri_Ten", art::triMesto(), {x, -2.25f, 0}, -40);
        spot->AddComponent<BoxCollider2D>()->size = {1.8f, 1.3f};
        spot->AddComponent<Tri_Ten>()->triCon = c;
    }
    // The cabbages in the basket.
    for (Vec3 at : {Vec3{-5.85f, -3.35f, 0}, Vec3{-4.75f, -3.35f, 0}, Vec3{-5.3f, -2.6f, 0}}) {
        Object* kapusta = addSprite(s, "Tri_Kapusta", art::triKapusta(), at, 5);
        kapusta->AddComponent<BoxCollider2D>()->size = {1.3f, 1.15f};
        kapusta->AddComponent<AudioSource>()->clip = e.assets().sound("pop");
        kapusta->AddComponent<Tri_Kapusta>();
        c->massivKapust.push_back(kapusta);
    }
    // Sorted so the cabbage in front lies over the one behind it.
    c->massivKapust[2]->GetComponent<SpriteRenderer>()->sortingOrder = 4;

    Object* goat = cast::spawn(s, cast::koza(), {4.7f, -4.45f, 0}, 2.5f);
    auto* goatReacts = goat->AddComponent<ReactingCharacter>();
    goatReacts->sound = TapSound::OneShot;
    goatReacts->oneShot = e.assets().sound("meee");
    c->kozaAnim = goat->GetComponent<Animator>();

    Object* chuchelo = cast::spawn(s, cast::chuchelo(), {4.5f, -1.4f, 0}, 3.8f);
    Vec3 hat = FindChildPath(*chuchelo, "body/head/hat")->transform().position();
    Object* vorona = cast::spawn(s, cast::vorona({hat.x - 0.05f, hat.y + 0.5f, 0}, {-4.85f, 0.95f, 0}), {hat.x - 0.05f, hat.y + 0.5f, 0}, 0.9f);
    vorona->GetComponent<AudioSource>()->clip = e.assets().sound("caw");
    vorona->AddComponent<VoronaSela>();
    vorona->AddComponent<Tri_Vorona>();
    auto* pugalo = chuchelo->AddComponent<Tri_Chuchelo>();
    pugalo->vorona = vorona;
    pugalo->karkar = e.assets().sound("caw");
    pugalo->voronaUletaet = e.assets().sound("wings");

    addOblako(s, {-0.6f, 3.1f, 0});
    addNumberSign(s, 3, {-3.05f, -1.35f, 0}, 1.6f, -30);
    addNumberExits(s, 3);
}

}  // namespace scenes
