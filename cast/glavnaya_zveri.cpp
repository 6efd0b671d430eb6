// The menu's animals: figures of their painted parts (art/glavnaya_zveri), their clips and
// sounds.
#include "art/glavnaya_zveri.h"
#include "cast/cast.h"

using namespace eng;
namespace zveri = art::glavnaya;

namespace cast {
namespace {

// A state that holds the figure as it was built: the animals are still while nobody taps.
AnimClip still() { return {"idle", 1, AnimWrap::Loop}; }

// ---- the bear ----

AnimClip medvedClip() {
    using namespace zveri::medved;
    // The legs splay on the same 0.15, 0.42 and 0.7 s keys as the first hop, so shifting that hop
    // means shifting them too. The arms start and finish at 8 and -8, the angles menuMedved builds
    // them with, so the clip ends in the built pose. MojnoNajat goes out at 1.6 s, when the
    // movement is over.
    return {"on", 1.6f, AnimWrap::Once,
            {OffsetTrack("body", {{0, {0, 0}}, {0.15f, {0, -0.07f}, Ease::OutQuad}, {0.42f, {0, 0.38f}, Ease::OutQuad},
                                  {0.7f, {0, 0}, Ease::InQuad}, {0.8f, {0, -0.05f}, Ease::OutQuad}, {0.95f, {0, 0}},
                                  {1.12f, {0, 0.16f}, Ease::OutQuad}, {1.3f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/arm_r", {{0, 8}, {0.35f, 150, Ease::OutBack}, {0.55f, 115, Ease::InOutSine},
                                        {0.75f, 150, Ease::InOutSine}, {0.95f, 115, Ease::InOutSine}, {1.35f, 8, Ease::InOutSine}}),
             RotateTrack("body/arm_l", {{0, -8}, {0.35f, -150, Ease::OutBack}, {0.55f, -115, Ease::InOutSine},
                                        {0.75f, -150, Ease::InOutSine}, {0.95f, -115, Ease::InOutSine}, {1.35f, -8, Ease::InOutSine}}),
             RotateTrack("body/leg_l", {{0.15f, 0}, {0.42f, -14, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_r", {{0.15f, 0}, {0.42f, 14, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.4f, 8, Ease::InOutSine}, {0.8f, -8, Ease::InOutSine}, {1.2f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyes(false)}, {0.1f, eyes(true)}, {1.4f, eyes(false)}})},
            {{1.6f, "MojnoNajat"}}};
}

// ---- the owl ----

AnimClip sovaClip() {
    // Both wings are seeded at angle 0 so the first beat has a key to rise from. The left wing
    // takes the negated angles of the right, which keeps the pair mirrored.
    std::vector<FloatKey> flapR{{0, 0}}, flapL{{0, 0}};
    for (int i = 0; i < 3; ++i) {
        // Beats are 0.24 s long: they peak at 0.12, 0.36 and 0.6 s and drop at 0.24, 0.48 and 0.72
        // s. The drop stops at 8 degrees, so the wings stay a little open between beats.
        float t = 0.24f * float(i);
        flapR.push_back({t + 0.12f, 65, Ease::OutQuad});
        flapR.push_back({t + 0.24f, 8, Ease::InQuad});
        flapL.push_back({t + 0.12f, -65, Ease::OutQuad});
        flapL.push_back({t + 0.24f, -8, Ease::InQuad});
    }
    // Folds the wings fully after the last drop at 0.72 s. Keys go in by rising time, so a fourth
    // beat, ending at 0.96 s, would need this key and its twin moved later.
    flapR.push_back({0.9f, 0, Ease::InOutSine});
    flapL.push_back({0.9f, 0, Ease::InOutSine});
    // The head waits until 0.8 s, when the body has already settled, then looks to both sides. The
    // lids go from clear to solid within 0.01 s, which reads as a cut: they are shut from 1.39 to
    // 1.5 s.
    return {"on", 1.55f, AnimWrap::Once,
            {RotateTrack("body/wing_r", flapR), RotateTrack("body/wing_l", flapL),
             OffsetTrack("body", {{0, {0, 0}}, {0.2f, {0, 0.16f}, Ease::OutQuad}, {0.45f, {0, 0.05f}, Ease::InOutSine},
                                  {0.7f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.8f, 0}, {0.95f, 22, Ease::OutQuad}, {1.15f, -22, Ease::InOutSine},
                                       {1.35f, 0, Ease::InOutSine}}),
             FadeTrack("body/head/lids", {{0, 0}, {1.38f, 0}, {1.39f, 1}, {1.5f, 1}, {1.51f, 0}})},
            {{1.55f, "MojnoNajat"}}};
}

// ---- the hedgehog ----

AnimClip ejClip() {
    // Head and feet shrink to nothing by 0.3 s, when the roll starts, and stay so until 1.2 s,
    // just after it stops. The feet hang from the figure and not from the body, so they would not
    // turn with it. The roll is a full -360 degrees, so the body ends looking as it did at the
    // start and going back to idle shows no jump.
    return {"on", 1.8f, AnimWrap::Once,
            {ScaleTrack("body/head", {{0, 1}, {0.18f, 1.1f, Ease::OutQuad}, {0.3f, 0, Ease::InQuad}, {1.2f, 0},
                                      {1.45f, 1, Ease::OutBack}}),
             ScaleTrack("feet", {{0.2f, 1}, {0.3f, 0}, {1.2f, 0}, {1.35f, 1}}),
             RotateTrack("body", {{0.3f, 0}, {1.15f, -360, Ease::InOutSine}}),
             OffsetTrack("body", {{0.3f, {0, 0}}, {0.5f, {0, 0.3f}, Ease::OutQuad}, {0.72f, {0, 0}, Ease::InQuad},
                                  {0.88f, {0, 0.14f}, Ease::OutQuad}, {1.05f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/head", {{1.3f, 0}, {1.45f, 12, Ease::OutQuad}, {1.7f, 0, Ease::InOutSine}})},
            {{0, "Fyr"}, {1.8f, "MojnoNajat"}}};
}

// ---- the goat ----

AnimClip kozaClip() {
    using namespace zveri::koza;
    // It bleats with a little hop and a toss of the head at once, then shows its cabbage.
    return {"on", 1.5f, AnimWrap::Once,
            {RotateTrack("body/lruka", {{0.1f, 35}, {0.45f, 150, Ease::OutQuad}, {1.0f, 150}, {1.35f, 35, Ease::InOutSine}}),
             RotateTrack("body/lruka/kapusta", {{0.1f, -35}, {0.45f, -150, Ease::OutQuad}, {1.0f, -150}, {1.35f, -35, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.12f, 14, Ease::OutQuad}, {0.4f, 0, Ease::InOutSine}, {0.55f, 8, Ease::InOutSine},
                                       {0.7f, -4, Ease::InOutSine}, {0.85f, 8, Ease::InOutSine}, {1.05f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/lid", {{0, blank()}, {0.5f, lid()}, {1.0f, blank()}}),
             OffsetTrack("body", {{0, {0, 0}}, {0.12f, {0, 0.08f}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}})},
            {{0.02f, "Meee"}, {0.1f, "AnimaciaKoza1"}, {1.1f, "AnimaciaKoza2"}, {1.5f, "AnimaciaKoza3"}}};
}

// ---- the sparrow ----

AnimClip vorobeyClip() {
    std::vector<FloatKey> flap{{0, 0}};
    // Peaks fall at 0.08, 0.24 and 0.4 s and the wing is closed at 0.16, 0.32 and 0.48 s, so the
    // flapping ends about when the second hop lands at 0.5 s.
    for (int i = 0; i < 3; ++i) {
        flap.push_back({0.08f + 0.16f * float(i), -55, Ease::OutQuad});
        flap.push_back({0.16f + 0.16f * float(i), 0, Ease::InQuad});
    }
    return {"on", 1.0f, AnimWrap::Once,
            {RotateTrack("body/wing", flap),
             OffsetTrack("body", {{0, {0, 0}}, {0.12f, {0, 0.12f}, Ease::OutQuad}, {0.25f, {0, 0}, Ease::InQuad},
                                  {0.37f, {0, 0.09f}, Ease::OutQuad}, {0.5f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body/tail", {{0, 0}, {0.2f, 25, Ease::OutQuad}, {0.4f, -10, Ease::InOutSine}, {0.6f, 0}}),
             RotateTrack("body/head", {{0.45f, 0}, {0.6f, 25, Ease::OutQuad}, {1.0f, 25}})}};
}

// ---- the fox ----

AnimClip lisaClip() {
    using namespace zveri::lisa;
    // The blow and its answer are staggered: Bonk at 0 s goes with head and body being pushed down
    // by 0.08 s, and Yip follows at 0.12 s. The last eye key restores eyes(false), the sprite
    // menuLisa builds it with.
    return {"grusha", 1.8f, AnimWrap::Once,
            {OffsetTrack("body/head", {{0, {0, 0}}, {0.08f, {0, -0.12f}, Ease::OutQuad}, {0.4f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.1f, 12, Ease::OutQuad}, {0.5f, 12}, {0.8f, -20, Ease::InOutSine},
                                       {1.4f, -20}, {1.8f, 0, Ease::InOutSine}}),
             ScaleTrack("body", {{0, 1}, {0.08f, {1.08f, 0.9f}, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}}),
             RotateTrack("tail", {{0.5f, 0}, {0.7f, 22, Ease::InOutSine}, {0.9f, -8, Ease::InOutSine},
                                  {1.1f, 22, Ease::InOutSine}, {1.35f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyes(true)}, {0.7f, eyes(false)}})},
            {{0, "Bonk"}, {0.12f, "Yip"}}};
}

// A state that holds the figure as it was built, and `clip` once from it on "on" (a trigger
// meanwhile starts it over).
void stillAndClip(CharacterDef& d, const AnimClip& clip) {
    // Replaces the whole state list, as the next line does the trigger list, so anything a caller
    // put there before is lost. The last field sends the figure back to idle once the clip has
    // run.
    d.states = {{"idle", still()}, {"on", clip, "idle"}};
    d.triggers = {{"on", "on", "idle"}};
}

// Tappable over its outline, at least a unit each way.
HitDef fingerSized() {
    HitDef h;
    h.atLeast = 1;
    return h;
}

}  // namespace

CharacterDef menuMedved() {
    using namespace zveri::medved;
    CharacterDef d;
    d.name = "Medved";
    d.height = 2.5f;
    // Tracks reach a part by its path of names, as body/head/eyes here, so a renamed or
    // re-parented part needs its tracks changed as well. The shadow has no parent and stays on the
    // ground while the body hops.
    d.parts = {{"shadow", "", zveri::groundShadow(1.6f), {0, 0.02f}, 1},
               {"body", "", body(), {0, 0.9f}, 3},
               {"leg_l", "body", leg(), {-0.26f, -0.45f}, 2},
               {"leg_r", "body", leg(), {0.26f, -0.45f}, 2},
               {"arm_l", "body", arm(false), {-0.48f, 0.32f}, 4, -8},
               {"arm_r", "body", arm(true), {0.48f, 0.32f}, 4, 8},
               {"head", "body", head(), {0, 0.5f}, 5},
               {"eyes", "body/head", eyes(false), {0, 0.6f}, 6}};
    d.hit = fingerSized();
    d.voice = "growl";
    d.states = {{"on", medvedClip()}};
    return d;
}

CharacterDef menuSova() {
    using namespace zveri::sova;
    CharacterDef d;
    d.name = "Sova";
    d.height = 2.55f;
    // The post is a root part beside the body, so it stands still when the owl lifts off it. The
    // lids are built with alpha 0 and stay unseen until the clip's fade.
    d.parts = {{"post", "", post(), {0, 0}, 1},
               {"body", "", body(), {0, 1.4f}, 3},
               {"wing_l", "body", wing(false), {-0.36f, 0.24f}, 4},
               {"wing_r", "body", wing(true), {0.36f, 0.24f}, 4},
               {"head", "body", head(), {0, 0.38f}, 5},
               {"lids", "body/head", lids(), {0, 0.38f}, 6, 0, {1, 1}, Color{1, 1, 1, 0}}};
    d.hit = fingerSized();
    d.voice = "hoot";
    d.states = {{"on", sovaClip()}};
    return d;
}

CharacterDef menuEj() {
    using namespace zveri::ej;
    CharacterDef d;
    d.name = "Ej";
    d.height = 1.05f;
    d.parts = {{"shadow", "", zveri::groundShadow(1.3f), {0, 0.02f}, 1},
               {"feet", "", feet(), {0, 0.06f}, 2},
               {"body", "", body(), {0, 0.42f}, 3},
               {"head", "body", head(), {0.42f, -0.05f}, 4}};
    d.hit = fingerSized();
    // Keys are event names of the clip: ejClip sends Fyr at 0 s and this gives it the sniff.
    d.sounds = {{"Fyr", "sniff"}};
    stillAndClip(d, ejClip());
    return d;
}

CharacterDef menuKoza() {
    using namespace zveri::koza;
    CharacterDef d;
    d.name = "Koza";
    d.height = 2.25f;
    // The cabbage hangs from the arm but must stay upright, so its angle is the arm's negated: 35
    // and -35 add up to 0. kozaClip turns both on the same keys with the same easings, 150 against
    // -150 at the top, and the sum stays 0 throughout. Change one and the other has to follow.
    d.parts = {{"shadow", "", zveri::groundShadow(1.7f), {0, 0.02f}, 1},
               {"body", "", body(), {0, 0.62f}, 2},
               {"rruka", "body", arm(false), {0.02f, 0.48f}, 1, 20},
               {"legs", "body", legs(), {0.02f, -0.42f}, 3},
               {"head", "body", head(), {0.2f, 0.62f}, 4},
               {"lid", "body/head", blank(), {0.24f, 0.5f}, 5},
               {"lruka", "body", arm(true), {0.2f, 0.44f}, 6, 35},
               {"kapusta", "body/lruka", cabbage(), {0, -0.62f}, 5, -35}};
    d.hit = fingerSized();
    d.sounds = {{"Meee", "meee"}};
    stillAndClip(d, kozaClip());
    return d;
}

CharacterDef menuLisa() {
    using namespace zveri::lisa;
    CharacterDef d;
    d.name = "Lisa";
    d.height = 1.58f;
    d.parts = {{"shadow", "", zveri::groundShadow(1.5f), {0, 0.02f}, 1},
               {"tail", "", tail(), {0.3f, 0.12f}, 2},
               {"body", "", body(), {0, 0}, 3},
               {"head", "body", head(), {-0.05f, 0.8f}, 4},
               {"eyes", "body/head", eyes(false), {-0.1f, 0.36f}, 5}};
    // What the pear hits: a circle over the head.
    d.hit.kind = HitDef::Circle;
    // With the offset below, the circle runs from 0.77 to 1.43 in height, around the eyes at 0.8 +
    // 0.36 = 1.16. It is set apart from the parts, so moving the head there means moving it here
    // too.
    d.hit.radius = 0.33f;
    d.hit.offset = {-0.13f, 1.1f};
    d.hit.bounciness = 0.35f;
    d.sounds = {{"Bonk", "bonk"}, {"Yip", "yip"}};
    d.states = {{"idle", still()}, {"grusha", lisaClip(), "idle"}};
    d.triggers = {{"grusha", "grusha"}};
    return d;
}

CharacterDef menuVorobey() {
    using namespace zveri::vorobey;
    CharacterDef d;
    d.name = "Vorobey";
    d.parts = {{"body", "", body(), {0, 0}, 5},
               {"tail", "body", tail(), {0.17f, 0.08f}, 4},
               {"head", "body", head(), {-0.15f, 0.18f}, 6},
               {"wing", "body", wing(), {0.03f, 0.14f}, 7}};
    d.hit = {HitDef::Box, "", {0.9f, 0.85f}, {0.02f, 0.2f}};  // a finger-sized target
    // vorobeyClip sends no events, so the chirp is named here and not in a sounds table.
    d.voice = "chirp";
    stillAndClip(d, vorobeyClip());
    return d;
}

}  // namespace cast
