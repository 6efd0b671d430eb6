// Number scene six: a room at night with six mice hiding about it and a window where six
// stars will shine; each mouse tapped flies up to the next star, which grows. The oil lamp on
// the bedside table lights the room and goes out at a tap.
#include "art/art.h"
#include "art/shest.h"
#include "numbers/shest.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"
#include "scenes/number_scene.h"

using namespace eng;

namespace scenes {
namespace {

const Vec2 kFon{26, 10};
constexpr float kZvezda = 0.95f;
constexpr float kZvezdaMala = 0.15f;  // the stars' scale before their mice come
const Color kStekloVkl{1, 0.93f, 0.68f, 0.9f};
const Color kStekloOtkl{0.72f, 0.8f, 0.92f, 0.55f};

struct Mysh {
    Vec3 at;
    float phase;
    bool left;
};
// On the pillow, at the mouse hole, on the window sill, on the rug, by the slippers and
// beside the lamp.
const Mysh kMyshi[] = {
    {{-5.1f, -0.95f, 0}, 0, false},  {{-1.55f, -1.95f, 0}, 0.9f, true}, {{1.9f, -0.55f, 0}, 1.7f, true},
    {{-1.2f, -3.6f, 0}, 0.4f, false}, {{2.0f, -4.45f, 0}, 1.3f, false},  {{4.35f, -0.53f, 0}, 2.1f, true},
};

}  // namespace

void buildShest(Scene& s) {
    Engine& e = s.engine();
    NumberScene ns = beginNumberScene(s, art::shest::background(kFon, false), kFon, e.assets().sound("fanfara6"),
                                      Color::hex(0x1c2348));
    auto* c = ns.controller->AddComponent<ShestController>();
    c->magicClip = e.assets().sound("magic");

    // The ring of places in the window, each with its small star that grows when its mouse comes.
    for (int k = 0; k < 6; ++k) {
        Vec2 at = art::shest::starPlace(k);
        Object* mesto = addSprite(s, "Mesto" + std::to_string(k + 1), art::starSlot(kZvezda), {at.x, at.y, 0}, -60);
        mesto->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.35f};
        Object* star = addSprite(s, "Zvezda", art::star(kZvezda), {0, 0, 0}, -59, &mesto->transform());
        star->transform().setLocalScale({kZvezdaMala, kZvezdaMala, 1});
        c->massivZvezd.push_back(star);
    }

    // The lamp: its light is the lit room over the dark one, a glow and the flame.
    Vec2 foot = art::shest::lampFoot();
    Object* lampa = addSprite(s, "Shest_Lampa", art::shest::lampBase(), {foot.x, foot.y, 0}, 20);
    Vec2 g = art::shest::lampGlassAt();
    Object* ogon = s.CreateObject("Ogon", &lampa->transform());
    Object* svet = addPicture(s, "Svet", art::shest::background(kFon, true), {0, 0, 0}, -99, &ogon->transform());
    svet->transform().setPosition({0, 0, 0});  // the lit room lies over the dark one
    coverView(svet, kFon);
    addSprite(s, "Oreol", art::shest::halo(), {g.x, g.y + 0.35f, 0}, 19, &ogon->transform());
    addSprite(s, "Plamya", art::shest::flame(), {g.x, g.y + 0.08f, 0}, 21, &ogon->transform());
    ogon->SetActive(false);
    Object* steklo = addSprite(s, "Steklo", art::shest::lampGlass(), {g.x, g.y, 0}, 22, &lampa->transform());
    steklo->GetComponent<SpriteRenderer>()->color = kStekloOtkl;
    lampa->AddComponent<BoxCollider2D>()->size = {1.3f, 2.3f};
    lampa->GetComponent<BoxCollider2D>()->offset = {0, 1.1f};
    lampa->AddComponent<AudioSource>()->clip = e.assets().sound("lampa");
    auto* lamp = lampa->AddComponent<Shest_Lampa>();
    lamp->vklyuchenColor = kStekloVkl;
    lamp->otklyuchenColor = kStekloOtkl;
    lamp->ogon = ogon;
    lamp->steklo = steklo->GetComponent<SpriteRenderer>();

    // The mice; a counted one squeaks and flies with its legs going.
    for (const Mysh& m : kMyshi) {
        Object* mouse = cast::spawn(s, cast::mysh(m.left), m.at, 0);
        mouse->GetComponent<Animator>()->advance(m.phase);
        makeCountable(mouse, [c](Object* o) {
            if (!c->NajaliMish(o)) return false;
            if (auto* anim = o->GetComponent<Animator>()) anim->SetTrigger("letit");
            return true;
        });
    }

    addNumberSign(s, 6, {-5.3f, -4.6f, 0}, 1.8f, -40);
    addNumberExits(s, 6);
}

}  // namespace scenes
