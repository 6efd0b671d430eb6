// The hedgehog of scene seven: its parts (art/sem), the figure and its clips.
#include "art/sem.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::ej;

namespace cast {
namespace {

AnimClip idle() {
    // All tracks end on their starting values, so the loop shows no seam. The eye is a picture
    // swap, not a motion: shut at 2.2 and open at 2.35, a blink of 0.15 s.
    return {"idle", 3.0f, AnimWrap::Loop,
            {ScaleTrack("body", {{0, 1}, {1.5f, {1.02f, 0.97f}, Ease::InOutSine}, {3.0f, 1, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.2f, 5, Ease::InOutSine}, {0.4f, 0, Ease::InOutSine},
                                       {0.6f, 5, Ease::InOutSine}, {0.8f, 0, Ease::InOutSine}, {3.0f, 0}}),
             SpriteTrack("body/head/eye", {{0, eyeOpen()}, {2.2f, eyeShut()}, {2.35f, eyeOpen()}})}};
}

// The greeting: up on its toes, nose in the air, the paw waving hello.
AnimClip govorit() {
    // The paw goes up to -140, then swings between -105 and -145 four times. The last swing key is
    // at 1.95, and by 2.4 the paw is down.
    std::vector<FloatKey> wave{{0, 0}, {0.35f, -140, Ease::OutBack}};
    for (int i = 0; i < 4; ++i) {
        wave.push_back({0.55f + 0.4f * float(i), -105, Ease::InOutSine});
        wave.push_back({0.75f + 0.4f * float(i), -145, Ease::InOutSine});
    }
    wave.push_back({2.4f, 0, Ease::InOutSine});
    // "Privet" is tied to a sound in ej(). "MojnoNajat" has none there, so it serves only a
    // listener added elsewhere.
    return {"govorit", 2.6f, AnimWrap::Once,
            {RotateTrack("body/paw", wave),
             OffsetTrack("body", {{0, {0, 0}}, {0.3f, {0, 0.18f}, Ease::OutQuad}, {2.2f, {0, 0.18f}}, {2.5f, {0, 0}, Ease::InQuad}}),
             RotateTrack("body", {{0, 0}, {0.3f, -6, Ease::OutQuad}, {2.2f, -6}, {2.5f, 0, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.3f, -14, Ease::OutQuad}, {0.9f, -6, Ease::InOutSine},
                                       {1.5f, -14, Ease::InOutSine}, {2.4f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eye", {{0, eyeShut()}, {0.5f, eyeOpen()}})},
            {{0.05f, "Privet"}, {2.6f, "MojnoNajat"}}};
}

// Counting: the paw goes up with each nod, three times.
AnimClip schitaet() {
    std::vector<FloatKey> paw{{0, 0}}, head{{0, 0}};
    std::vector<Vec2Key> hop{{0, {0, 0}}};
    for (int i = 0; i < 3; ++i) {
        // Paw, head and hop share this beat: t is 0.15, 0.85 and 1.55, with the peaks 0.2 later.
        // The foot track below has the same times written out, up at 0.35, 1.05 and 1.75 and down
        // at 0.6, 1.3 and 2.0, so a change of tempo must be made there too.
        float t = 0.15f + 0.7f * float(i);
        paw.push_back({t + 0.2f, -150, Ease::OutBack});
        paw.push_back({t + 0.55f, -60, Ease::InOutSine});
        head.push_back({t + 0.2f, 14, Ease::OutQuad});
        head.push_back({t + 0.55f, -4, Ease::InOutSine});
        hop.push_back({t + 0.2f, {0, 0.12f}, Ease::OutQuad});
        hop.push_back({t + 0.45f, {0, 0}, Ease::InQuad});
    }
    paw.push_back({2.5f, 0, Ease::InOutSine});
    head.push_back({2.5f, 0, Ease::InOutSine});
    return {"schitaet", 2.6f, AnimWrap::Once,
            {RotateTrack("body/paw", paw), RotateTrack("body/head", head), OffsetTrack("body", hop),
             RotateTrack("body/foot_l", {{0, 0}, {0.35f, -20}, {0.6f, 0}, {1.05f, -20}, {1.3f, 0}, {1.75f, -20}, {2.0f, 0}})},
            {{2.6f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef ej() {
    CharacterDef d;
    d.name = "Ej";
    d.height = kHeight;
    // The shadow hangs on the root, so it stays on the ground while the body hops. The eye is a
    // part of its own so that clips can swap its picture without redrawing the head.
    d.parts = {{"shadow", "", shadow(), {0, 0.02f}, 0},
               {"body", "", body(), {0, 0.1f}, 2},
               {"foot_r", "body", foot(), {0.45f, 0.05f}, 1},
               {"foot_l", "body", foot(), {-0.5f, 0.02f}, 3},
               {"head", "body", head(), {-0.72f, 0.42f}, 4},
               {"eye", "body/head", eyeOpen(), {-0.3f, 0.14f}, 5},
               {"paw", "body", paw(), {-0.3f, 0.42f}, 5}};
    d.states = {{"idle", idle()}, {"govorit", govorit(), "idle"}, {"schitaet", schitaet(), "idle"}};
    // With no `from`, the greeting can break into any state, counting included. Counting starts
    // only from idle, so it can't restart itself.
    d.triggers = {{"govorit", "govorit"}, {"schitaet", "schitaet", "idle"}};
    d.sounds = {{"Privet", "ej_privet"}};
    return d;
}

}  // namespace cast
