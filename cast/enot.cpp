// The raccoon of scene eight: its parts (art/vosem), the figure and its clips.
#include "art/vosem.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::enot;

namespace cast {
namespace {

AnimClip idle() {
    // The tail starts and ends at -6 rather than 0, which keeps its swing smooth across the loop.
    return {"idle", 3.2f, AnimWrap::Loop,
            {RotateTrack("tail", {{0, -6}, {1.6f, 8, Ease::InOutSine}, {3.2f, -6, Ease::InOutSine}}),
             ScaleTrack("body", {{0, 1}, {1.6f, {1.02f, 0.98f}, Ease::InOutSine}, {3.2f, 1, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.8f, 5, Ease::InOutSine}, {1.6f, 0, Ease::InOutSine}, {3.2f, 0}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {2.5f, eyesShut()}, {2.65f, eyesOpen()}})}};
}

// The shower: it looks up as the water comes, scrubs its head with both paws, eyes shut, and
// shakes itself dry when the water stops.
AnimClip dush() {
    // The two paws scrub out of step: `far` has its high and low keys swapped and 0.12 s later. In
    // the first round `near` is highest at 1.0 and `far` at 0.87. Both are down at 4.0, as the
    // shaking begins.
    std::vector<FloatKey> near{{0, 0}, {0.5f, 160, Ease::OutQuad}}, far{{0, 0}, {0.55f, 155, Ease::OutQuad}};
    for (int i = 0; i < 6; ++i) {
        float t = 0.75f + 0.5f * float(i);
        near.push_back({t, 140, Ease::InOutSine});
        near.push_back({t + 0.25f, 172, Ease::InOutSine});
        far.push_back({t + 0.12f, 172, Ease::InOutSine});
        far.push_back({t + 0.37f, 140, Ease::InOutSine});
    }
    near.push_back({4.0f, 0, Ease::InOutSine});
    far.push_back({4.0f, 0, Ease::InOutSine});
    // The keys at 3.9 hold the body still through the wash. Without them it would lean slowly
    // towards the first shake key at 4.0.
    std::vector<FloatKey> shake{{0, 0}, {3.9f, 0}}, headShake{{0, 0}, {0.3f, 18, Ease::OutQuad}, {3.7f, 10}, {3.9f, 0}};
    for (int i = 0; i < 6; ++i) {
        float t = 4.0f + 0.13f * float(i);
        // Head and body swing opposite ways, and the side changes every 0.13 s, from 4.0 to 4.65.
        shake.push_back({t, i % 2 ? -9.f : 9.f, Ease::InOutSine});
        headShake.push_back({t, i % 2 ? 14.f : -14.f, Ease::InOutSine});
    }
    shake.push_back({4.9f, 0, Ease::InOutSine});
    headShake.push_back({4.9f, 0, Ease::InOutSine});
    // The order of events matters: water on at 0.3, eyes shut at 0.6, water off at 3.8, and only
    // then the shake.
    return {"dush", 5.2f, AnimWrap::Once,
            {RotateTrack("body/arm_r", near), RotateTrack("body/arm_l", far), RotateTrack("body", shake),
             RotateTrack("body/head", headShake),
             RotateTrack("tail", {{0, 0}, {3.9f, 0}, {4.05f, 25}, {4.2f, -20}, {4.35f, 25}, {4.5f, -20}, {4.8f, 0}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {0.6f, eyesShut()}, {4.9f, eyesOpen()}})},
            {{0.3f, "VklyuchitDush"}, {3.8f, "OtklyuchitDush"}, {5.2f, "MojnoNajat"}}};
}

// Hooray: two leaps with both paws in the air.
AnimClip ura() {
    std::vector<Vec2Key> hop{{0, {0, 0}}};
    for (int i = 0; i < 2; ++i) {
        // The leaps peak at 0.4 and 1.2 and land at 0.7 and 1.5. The leg and shadow tracks below
        // repeat these times as plain numbers, so change them together. The shadow shrinks to 0.7
        // at each peak.
        float t = 0.8f * float(i);
        hop.push_back({t + 0.1f, {0, -0.08f}, Ease::OutQuad});
        hop.push_back({t + 0.4f, {0, 0.6f}, Ease::OutQuad});
        hop.push_back({t + 0.7f, {0, 0}, Ease::InQuad});
    }
    // "OtklyuchitDush" is sent at once because this clip can interrupt the shower before its own
    // event at 3.8, which would leave the water running. It is also sent when no shower is on, so
    // the listener must accept that.
    return {"ura", 1.8f, AnimWrap::Once,
            {OffsetTrack("body", hop),
             RotateTrack("body/arm_r", {{0, 0}, {0.25f, -160, Ease::OutBack}, {1.4f, -160}, {1.8f, 0, Ease::InOutSine}}),
             RotateTrack("body/arm_l", {{0, 0}, {0.25f, 160, Ease::OutBack}, {1.4f, 160}, {1.8f, 0, Ease::InOutSine}}),
             RotateTrack("body/leg_l", {{0, 0}, {0.4f, 20}, {0.7f, 0}, {1.2f, 20}, {1.5f, 0}}),
             RotateTrack("body/leg_r", {{0, 0}, {0.4f, -20}, {0.7f, 0}, {1.2f, -20}, {1.5f, 0}}),
             RotateTrack("tail", {{0, 0}, {0.4f, 30}, {0.8f, -10}, {1.2f, 30}, {1.6f, 0}}),
             ScaleTrack("shadow", {{0, 1}, {0.4f, 0.7f, Ease::OutQuad}, {0.7f, 1, Ease::InQuad}, {1.2f, 0.7f, Ease::OutQuad},
                                   {1.5f, 1, Ease::InQuad}}),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}, {1.6f, eyesOpen()}})},
            {{0, "OtklyuchitDush"}, {0.1f, "Ura"}, {1.8f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef enot() {
    CharacterDef d;
    d.name = "Enot";
    d.height = kHeight;
    // The order numbers put arm_r (8) in front of the head (6) and arm_l (2) behind the body (3),
    // so in the shower one paw passes before the face and the other behind.
    d.parts = {{"shadow", "", shadow(), {0, 0.02f}, 0},
               {"tail", "", tail(), {-0.3f, 0.55f}, 1},
               {"body", "", body(), {0, 0.55f}, 3},
               {"leg_r", "body", leg(true), {0.22f, 0.12f}, 2},
               {"leg_l", "body", leg(false), {-0.16f, 0.12f}, 4},
               {"arm_r", "body", arm(false), {-0.22f, 1.15f}, 8},
               {"arm_l", "body", arm(true), {0.38f, 1.15f}, 2},
               {"head", "body", head(), {0.08f, 1.25f}, 6},
               {"eyes", "body/head", eyesOpen(), {-0.02f, 0.6f}, 7}};
    d.states = {{"idle", idle()}, {"dush", dush(), "idle"}, {"ura", ura(), "idle"}};
    d.triggers = {{"dush", "dush", "idle"}, {"ura", "ura"}};  // the cheer cuts a shower short
    // Only the cheer has a sound here; the shower's events are left to other listeners.
    d.sounds = {{"Ura", "enot_ura"}};
    return d;
}

}  // namespace cast
