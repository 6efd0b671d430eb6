// The gift scene: a party on the meadow, a wrapped box in the middle, and the characters who
// may be in it, each waiting inside for its turn (PodarokController).
#include "art/podarok.h"
#include "games/podarok/podarok.h"
#include "kit/reacting.h"
#include "numbers/uroven.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/button.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/builders.h"
#include "cast/cast.h"
#include "scenes/common.h"

using namespace eng;
namespace pics = art::podarok;

namespace scenes {
namespace {

const Vec2 kFon{18.f, 10.2f};
const Vec2 kKorobka{3.0f, 2.3f};
const Vec3 kGde{-1.6f, -4.1f, 0};  // the box's bottom
constexpr float kKryshka = 3.3f;

// The box's moves: a little hop of the lid now and then that asks to be opened; the lid
// flying off and landing on the grass to the left; the lid coming back on.
const Vec2 kLidDown{-2.6f, -kKorobka.y - 0.05f};
const AnimClip kZakryto{"zakryto", 2.4f, AnimWrap::Loop,
                        {ScaleTrack("", {{0, {1, 1}}, {1.6f, {1, 1}}, {1.8f, {1.05f, 0.95f}, Ease::OutQuad},
                                         {2.0f, {0.97f, 1.03f}, Ease::InOutSine}, {2.2f, {1, 1}, Ease::InOutSine}}),
                         OffsetTrack("kryshka", {{0, {0, 0}}, {1.8f, {0, 0}}, {1.95f, {0, 0.18f}, Ease::OutQuad},
                                                 {2.1f, {0, 0}, Ease::InQuad}})}};
const AnimClip kOtkryt{"otkryt", 0.8f, AnimWrap::Once,
                       {ScaleTrack("", {{0, {1, 1}}, {0.12f, {1.12f, 0.86f}, Ease::OutQuad}, {0.3f, {0.95f, 1.07f}},
                                        {0.5f, {1, 1}, Ease::OutQuad}}),
                        OffsetTrack("kryshka", {{0, {0, 0}}, {0.12f, {0, -0.1f}}, {0.4f, {-1.3f, 1.8f}, Ease::OutQuad},
                                                {0.8f, kLidDown, Ease::InQuad}}),
                        RotateTrack("kryshka", {{0, 0}, {0.4f, 30, Ease::OutQuad}, {0.8f, 8, Ease::InQuad}})}};
const AnimClip kOtkryto{"otkryto", 1, AnimWrap::Loop,
                        {OffsetTrack("kryshka", {{0, kLidDown}}), RotateTrack("kryshka", {{0, 8}})}};
const AnimClip kZakryvaetsya{"zakryvaetsya", 0.5f, AnimWrap::Once,
                             {OffsetTrack("kryshka", {{0, kLidDown}, {0.25f, {-1.0f, 1.2f}, Ease::OutQuad},
                                                      {0.5f, {0, 0}, Ease::InQuad}}),
                              RotateTrack("kryshka", {{0, 8}, {0.5f, 0}})}};

}  // namespace

void buildPodarok(Scene& s) {
    Engine& e = s.engine();
    addCamera(s, {0, 0, -10}, Color::hex(0x8fd3f7));
    addMusic(s);
    coverView(addPicture(s, "Fon", pics::background(kFon), {0, 0, 0}, -100), kFon);
    addHomeButton(s);

    Object* ctrlObj = s.CreateObject("PodarokController");
    ctrlObj->AddComponent<AudioSource>();
    auto* c = ctrlObj->AddComponent<PodarokController>();
    c->sharik = balloonTemplate();
    c->fanfara = e.assets().sound("fanfare");
    c->pop = e.assets().sound("pop");
    c->vnutri = {kGde.x, kGde.y + kKorobka.y - 0.6f, 0};
    c->snaruji = {kGde.x + 4.4f, kGde.y, 0};

    // The box, and the lid on it; a tap anywhere on them opens it.
    Object* podarok = s.CreateObject("Podarok");
    podarok->transform().setLocalPosition(kGde);
    addSprite(s, "korobka", pics::box(kKorobka), {0, 0, 0}, 10, &podarok->transform());
    addSprite(s, "kryshka", pics::lid(kKryshka), {0, kKorobka.y - 0.05f, 0}, 11, &podarok->transform());
    auto* hit = podarok->AddComponent<BoxCollider2D>();
    hit->size = {kKryshka, kKorobka.y + 1.4f};
    hit->offset = {0, (kKorobka.y + 1.4f) / 2};
    auto* tap = podarok->AddComponent<Button>();
    tap->pressEffect = false;  // the box squashes by itself
    tap->onClick.connect([c] { c->Otkryt(); });
    auto* anim = podarok->AddComponent<Animator>();
    anim->addState("zakryto", kZakryto);
    anim->addState("otkryt", kOtkryt, "otkryto");
    anim->addState("otkryto", kOtkryto);
    anim->addState("zakryvaetsya", kZakryvaetsya, "zakryto");
    anim->addTransition("otkryt", "otkryt", "zakryto");
    anim->addTransition("zakryt", "zakryvaetsya", "otkryto");
    c->korobka = anim;

    // Who may be in the box: each stands where it will dance, switched off, in front of the box.
    const Vec3 at = c->snaruji;
    struct Kto {
        cast::CharacterDef def;
        float height;
        const char* tanec;
        const char* zvuk;
    };
    for (const Kto& k : {Kto{cast::zayac(), 3.4f, "tanec", "tanec"}, Kto{cast::svinya(), 2.4f, "yee", "yee"},
                         Kto{cast::koza(), 2.5f, "ura", "meee"}, Kto{cast::lyagushka(), 2.0f, "ura", "kva"},
                         Kto{cast::medved(), 3.2f, "ura", "medved_ura"}, Kto{cast::enot(), 2.6f, "ura", "enot_ura"}}) {
        Object* geroy = cast::spawn(s, k.def, at, k.height);
        SetSortingOrder(*geroy, 20);
        // Out of the box, a tap makes it dance again.
        auto* reacts = geroy->AddComponent<ReactingCharacter>();
        reacts->trigger = k.tanec;
        reacts->sound = TapSound::OneShot;
        reacts->oneShot = e.assets().sound(k.zvuk);
        reacts->rearmAfterClip = true;
        // What its clips tell the scenes of its own story (a kick at a mosquito, say) has no
        // one to hear it here.
        auto* calls = geroy->AddComponent<cast::EventCalls>();
        for (const AnimState& st : geroy->GetComponent<Animator>()->states())
            for (const auto& ev : st.events)
                if (ev.second != "MojnoNajat") calls->OnMessage(ev.second, [] {});
        geroy->SetActive(false);
        c->syurprizy.push_back({geroy, k.tanec, e.assets().sound(k.zvuk)});
    }
}

}  // namespace scenes
