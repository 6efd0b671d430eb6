// The fox: the figure its painted parts make (art/lisa), and its clips.
#include "art/lisa.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::lisa;

namespace cast {
namespace {

const Vec2 kVishla{-1.6f, -0.35f};  // where it sits once it has come out of the bushes

std::vector<SpriteKey> blink(float at) { return {{0, lid(false)}, {at, lid(true)}, {at + 0.15f, lid(false)}}; }

// Its head over the bushes: it looks about, twitches an ear, blinks.
AnimClip idleClip() {
    return {"idle", 4.0f, AnimWrap::Loop,
            {OffsetTrack("telo", {{0, {0, 0}}, {2.0f, {0, 0.06f}, Ease::InOutSine}, {4.0f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("telo/body/head", {{0, 0}, {1.0f, 8, Ease::InOutSine}, {2.2f, -6, Ease::InOutSine}, {3.4f, 0, Ease::InOutSine}}),
             RotateTrack("telo/body/head/ear", {{0, 0}, {2.8f, 0}, {2.9f, -25}, {3.1f, 0}}),
             RotateTrack("telo/tail", {{0, 0}, {2.0f, 10, Ease::InOutSine}, {4.0f, 0, Ease::InOutSine}}),
             SpriteTrack("telo/body/head/lid", blink(1.6f))}};
}

// A tap: it rises to look over the bushes at the chicks, licks its lips, yaps (its clip
// starts 2 s after the tap), ducks down and comes up again.
AnimClip onClip() {
    return {"on", 3.6f, AnimWrap::Once,
            {OffsetTrack("telo", {{0, {0, 0}}, {0.4f, {0, 0.55f}, Ease::OutBack}, {2.5f, {0, 0.55f}}, {2.8f, {0, -0.9f}, Ease::InQuad},
                                  {3.2f, {0, -0.9f}}, {3.6f, {0, 0}, Ease::OutQuad}}),
             RotateTrack("telo/body/head", {{0, 0}, {0.5f, -12, Ease::OutQuad}, {1.2f, 10, Ease::InOutSine},
                                            {1.9f, -8, Ease::InOutSine}, {2.4f, 0}}),
             RotateTrack("telo/tail", {{0, 0}, {0.4f, 25}, {0.8f, -5}, {1.2f, 25}, {1.6f, -5}, {2.0f, 25}, {2.5f, 0}}),
             SpriteTrack("telo/body/head/mouth", {{0, mouth(false)}, {2.0f, mouth(true)}, {2.2f, mouth(false)}, {2.3f, mouth(true)},
                                                  {2.5f, mouth(false)}})},
            {{3.6f, "MojnoNajat"}}};
}

// The chicks are safe: it comes out of the bushes ("LisaVishla" as it passes them), sits down
// with its ears and tail low, and sighs.
AnimClip jalClip() {
    return {"jal", 2.2f, AnimWrap::Once,
            {OffsetTrack("telo", {{0, {0, 0}}, {0.35f, {0, 0.7f}, Ease::OutQuad}, {0.8f, {kVishla.x * 0.6f, 0.5f}},
                                  {1.2f, kVishla, Ease::InQuad}}),
             RotateTrack("telo/body/head", {{0, 0}, {1.2f, 0}, {1.6f, -14, Ease::InOutSine}}),
             RotateTrack("telo/body/head/ear", {{0, 0}, {1.2f, 0}, {1.6f, 35, Ease::InOutSine}}),
             RotateTrack("telo/body/head/ear_far", {{0, 0}, {1.2f, 0}, {1.6f, 30, Ease::InOutSine}}),
             RotateTrack("telo/tail", {{0, 0}, {1.2f, 0}, {1.8f, -35, Ease::InOutSine}}),
             SpriteTrack("telo/body/head/lid", {{0, lid(false)}, {1.4f, lid(true)}})},
            {{0.3f, "LisaVishla"}, {2.2f, "MojnoNajat"}}};
}

std::vector<AnimTrack> sadPose() {
    return {OffsetTrack("telo", {{0, kVishla}}),
            RotateTrack("telo/body/head/ear", {{0, 35}}),
            RotateTrack("telo/body/head/ear_far", {{0, 30}}),
            SpriteTrack("telo/body/head/lid", {{0, lid(true)}})};
}

// Sitting sadly in front of the bushes, sighing now and then.
AnimClip grustitClip() {
    std::vector<AnimTrack> t = sadPose();
    t.push_back(RotateTrack("telo/body/head", {{0, -14}, {1.5f, -18, Ease::InOutSine}, {3.0f, -14, Ease::InOutSine}}));
    t.push_back(ScaleTrack("telo/body", {{0, 1}, {1.0f, {1.03f, 1.04f}, Ease::InOutSine}, {2.0f, 1, Ease::InOutSine}, {3.0f, 1}}));
    t.push_back(RotateTrack("telo/tail", {{0, -35}, {1.5f, -28, Ease::InOutSine}, {3.0f, -35, Ease::InOutSine}}));
    return {"grustit", 3.0f, AnimWrap::Loop, t};
}

// Tapped while sad: it shakes its head and yaps (2 s after the tap).
AnimClip onGrustClip() {
    std::vector<AnimTrack> t = sadPose();
    t.push_back(RotateTrack("telo/body/head", {{0, -14}, {0.3f, 6, Ease::OutQuad}, {0.6f, -20, Ease::InOutSine},
                                               {0.9f, 6, Ease::InOutSine}, {1.3f, -14, Ease::InOutSine}}));
    t.push_back(RotateTrack("telo/tail", {{0, -35}, {0.5f, 0, Ease::OutQuad}, {1.0f, -35, Ease::InOutSine}}));
    t.push_back(SpriteTrack("telo/body/head/mouth", {{0, mouth(false)}, {2.0f, mouth(true)}, {2.2f, mouth(false)},
                                                     {2.3f, mouth(true)}, {2.5f, mouth(false)}}));
    return {"on_grust", 2.8f, AnimWrap::Once, t, {{2.8f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef lisa() {
    CharacterDef d;
    d.name = "Lisa";
    d.height = kHeight;
    d.parts = {{"telo", "", nullptr, {0, 0}, 10},
               {"tail", "telo", tail(), {0.4f, 0.25f}, 10},
               {"body", "telo", body(), {0, 0}, 11},
               {"paw", "telo/body", paw(), {-0.28f, 0.6f}, 12},
               {"head", "telo/body", head(), {-0.12f, 1.15f}, 14},
               {"ear_far", "telo/body/head", ear(true), {-0.02f, 0.66f}, 13, 10},
               {"ear", "telo/body/head", ear(false), {0.2f, 0.64f}, 15, -8},
               {"lid", "telo/body/head", lid(false), {-0.18f, 0.48f}, 16},
               {"mouth", "telo/body/head", mouth(false), {-0.52f, 0.16f}, 16}};
    // Tapped where its head shows, over the bushes or out of them.
    d.hit = {HitDef::Box, "telo/body/head", {1.5f, 1.5f}, {-0.15f, 0.45f}};
    d.states = {{"idle", idleClip()},
                {"on", onClip(), "idle"},
                {"jal", jalClip(), "grustit"},
                {"grustit", grustitClip()},
                {"on_grust", onGrustClip(), "grustit"}};
    d.triggers = {{"on", "on", "idle"}, {"on", "on_grust", "grustit"}, {"jal", "jal"}};
    return d;
}

}  // namespace cast
