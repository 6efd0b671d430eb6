// The pig: the figure its painted parts make (art/svinya), and its clips.
#include "art/svinya.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::svinya;

namespace cast {
namespace {

// Clips. Times in seconds; parts by path.

AnimClip idleClip() {
    // The head's loop begins and ends at -2 and the ear's at -15, the angle the ear part is built
    // with, so neither jumps when the loop restarts. The tail wags twice in the first half and
    // then hangs still.
    return {"idle", 2.4f, AnimWrap::Loop,
            {OffsetTrack("body", {{0, {0, 0}}, {1.2f, {0, 0.035f}, Ease::InOutSine}, {2.4f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, -2}, {1.2f, 4, Ease::InOutSine}, {2.4f, -2, Ease::InOutSine}}),
             RotateTrack("body/tail", {{0, 0}, {0.3f, 25, Ease::InOutSine}, {0.6f, 0, Ease::InOutSine},
                                       {0.9f, 25, Ease::InOutSine}, {1.2f, 0, Ease::InOutSine}}),
             RotateTrack("body/head/ear", {{0, -15}, {1.6f, -15}, {1.75f, -35, Ease::OutQuad}, {1.95f, -15, Ease::InOutSine}}),
             SpriteTrack("body/head/eye", {{0, eyeOpen()}, {2.1f, eyeShut()}, {2.25f, eyeOpen()}})}};
}

// A tap: the pig hops with its legs tucked, its ears flapping and its eyes shut with joy.
AnimClip hopClip() {
    // Only the body is lifted, so the shadow, its sibling, stays on the ground and shrinks at
    // 0.42, when the pig is highest. The leg tracks begin at 0.12, after the crouch, with the
    // front pair turning one way and the hind pair the other. The second dip at 0.82 is the weight
    // of the landing. MojnoNajat comes at the very end and has to follow the clip's length.
    return {"on", 1.1f, AnimWrap::Once,
            {OffsetTrack("body", {{0, {0, 0}}, {0.12f, {0, -0.08f}, Ease::OutQuad}, {0.42f, {0, 0.55f}, Ease::OutQuad},
                                  {0.72f, {0, 0}, Ease::InQuad}, {0.82f, {0, -0.06f}, Ease::OutQuad},
                                  {0.95f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body", {{0, 0}, {0.42f, 6, Ease::OutQuad}, {0.72f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_fl", {{0.12f, 0}, {0.42f, 35, Ease::OutQuad}, {0.72f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_fr", {{0.12f, 0}, {0.42f, 30, Ease::OutQuad}, {0.72f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_bl", {{0.12f, 0}, {0.42f, -35, Ease::OutQuad}, {0.72f, 0, Ease::InQuad}}),
             RotateTrack("body/leg_br", {{0.12f, 0}, {0.42f, -30, Ease::OutQuad}, {0.72f, 0, Ease::InQuad}}),
             RotateTrack("body/head", {{0, 0}, {0.42f, 12, Ease::OutQuad}, {0.8f, 0, Ease::InOutSine}}),
             RotateTrack("body/head/ear", {{0, -15}, {0.25f, -50, Ease::OutQuad}, {0.5f, 5, Ease::InOutSine},
                                           {0.75f, -40, Ease::InOutSine}, {1.0f, -15, Ease::InOutSine}}),
             ScaleTrack("shadow", {{0.12f, 1}, {0.42f, {0.7f, 0.8f}, Ease::OutQuad}, {0.72f, 1, Ease::InQuad}}),
             SpriteTrack("body/head/eye", {{0, eyeOpen()}, {0.1f, eyeShut()}, {0.9f, eyeOpen()}})},
            {{1.1f, "MojnoNajat"}}};
}

// The dance: four beats of a sway and a bounce, each leg kicking in turn; on the second beat
// the near front leg steps behind the body and comes back in front on the last.
AnimClip danceClip() {
    std::vector<FloatKey> sway, kickL, kickR, head;
    std::vector<Vec2Key> bounce;
    // Four beats of 0.8 seconds fill the 3.2 seconds of the clip. Each beat ends with sway, bounce
    // and head back at zero at t + 0.8, where the next one takes over, so the beats join without a
    // jump.
    for (int beat = 0; beat < 4; ++beat) {
        // The side is 1 on beats 0 and 2 and -1 on beats 1 and 3. The body therefore leans to 9,
        // -9, 9 and -9, and the kicks go in turn to the near front and the near hind leg.
        float t = 0.8f * float(beat), side = beat % 2 ? -1.f : 1.f;
        sway.push_back({t + 0.4f, 9 * side, Ease::InOutSine});
        sway.push_back({t + 0.8f, 0, Ease::InOutSine});
        // Two bounces to a beat, the first higher than the second, 0.22 against 0.12.
        bounce.push_back({t + 0.2f, {0, 0.22f}, Ease::OutQuad});
        bounce.push_back({t + 0.4f, {0, 0}, Ease::InQuad});
        bounce.push_back({t + 0.6f, {0, 0.12f}, Ease::OutQuad});
        bounce.push_back({t + 0.8f, {0, 0}, Ease::InQuad});
        (beat % 2 ? kickR : kickL).push_back({t + 0.3f, 40, Ease::OutBack});
        (beat % 2 ? kickR : kickL).push_back({t + 0.7f, 0, Ease::InOutSine});
        // The head turns against the body's sway, which keeps it nearly upright: 9 and -10 leave
        // it at -1.
        head.push_back({t + 0.4f, -10 * side, Ease::InOutSine});
        head.push_back({t + 0.8f, 0, Ease::InOutSine});
    }
    // The loop writes no key at time zero, so the rest pose is put in front of each list here. Key
    // times must rise, hence the insertion at the beginning. The bounce is handled by itself below
    // because its keys hold a Vec2 and can't go through the same loop.
    for (auto* keys : {&sway, &kickL, &kickR, &head}) keys->insert(keys->begin(), {0, 0});
    bounce.insert(bounce.begin(), {0, {0, 0}});
    // The tail's 720 degrees are two full turns, so it ends looking as it began and idle can take
    // over. The near front leg goes from order 3 to 1, behind the body at 2, when the second beat
    // starts at 0.8, and returns to 3 at 2.4 with the last beat. These times depend on the beat
    // length and don't follow it by themselves.
    AnimClip dance{"dance", 3.2f, AnimWrap::Once,
            {RotateTrack("body", sway),
             OffsetTrack("body", bounce),
             RotateTrack("body/leg_fl", kickL),
             RotateTrack("body/leg_bl", kickR),
             RotateTrack("body/head", head),
             RotateTrack("body/tail", {{0, 0}, {3.2f, 720}}),
             OrderTrack("body/leg_fl", {{0, 3}, {0.8f, 1}, {2.4f, 3}}),
             SpriteTrack("body/head/eye", {{0, eyeShut()}, {3.1f, eyeOpen()}})},
            {{0, "NachatTanec"}, {0.8f, "ChangeSortOrder"}, {3.2f, "MojnoNajat"}}};
    // The order track already puts the leg behind; the event is for a scene that wants to know.
    dance.silent = {"ChangeSortOrder"};
    return dance;
}

}  // namespace

CharacterDef svinya() {
    CharacterDef d;
    d.name = "Svinya";
    d.height = kHeight;
    // Joints are given in the parent's space: the near front leg at -0.5 under a body at 1.2 hangs
    // from a height of 0.7. Body order 2 separates the far legs and the tail at 1 from the near
    // legs at 3, which is what the dance relies on to pass a leg behind. The ear's resting -15 is
    // repeated in the idle and hop clips.
    d.parts = {{"shadow", "", shadow(), {0.1f, 0.02f}, 0},
               {"body", "", body(), {0, 1.2f}, 2},
               {"leg_fr", "body", leg(true), {0.78f, -0.42f}, 1},
               {"leg_br", "body", leg(true), {-0.45f, -0.42f}, 1},
               {"leg_fl", "body", leg(false), {0.52f, -0.5f}, 3},
               {"leg_bl", "body", leg(false), {-0.7f, -0.5f}, 3},
               {"tail", "body", tail(), {-1.1f, 0.22f}, 1},
               {"head", "body", head(), {0.86f, 0.22f}, 4},
               {"ear", "body/head", ear(), {0.08f, 0.56f}, 5, -15},
               {"eye", "body/head", eyeOpen(), {0.36f, 0.36f}, 6}};
    d.states = {{"idle", idleClip()}, {"on", hopClip(), "idle"}, {"dance", danceClip(), "idle"}};
    // A tap works only from idle, so tapping again in mid-hop doesn't restart the hop. The dance
    // names no source state and can cut in on the hop.
    d.triggers = {{"on", "on", "idle"}, {"yee", "dance"}};
    return d;
}

}  // namespace cast
