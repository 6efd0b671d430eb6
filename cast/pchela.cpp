// The bees of scene ten: their parts (art/desat), the figure and its clip.
#include "art/desat.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::pchela;

namespace cast {
namespace {

// Nine keys 0.08 seconds apart end at 0.64, exactly the clip's length, and keys 0 and 8 are both
// even, so the loop closes. The two wings turn in opposite directions, 15 against -10 and then -35
// against 30.
AnimClip letaet() {
    std::vector<FloatKey> near, far;
    for (int i = 0; i <= 8; ++i) {
        float t = 0.08f * float(i);
        near.push_back({t, i % 2 ? -35.f : 15.f});
        far.push_back({t, i % 2 ? 30.f : -10.f});
    }
    return {"letaet", 0.64f, AnimWrap::Loop,
            {RotateTrack("pic/wing", near), RotateTrack("pic/wing_far", far),
             OffsetTrack("pic", {{0, {0, 0}}, {0.32f, {0, 0.08f}, Ease::InOutSine}, {0.64f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("pic", {{0, -4}, {0.32f, 4, Ease::InOutSine}, {0.64f, -4, Ease::InOutSine}})}};
}

}  // namespace

CharacterDef pchela(float width) {
    float k = width / kWidth;
    CharacterDef d;
    d.name = "Pchela";
    // The scale sits on pic, so the parts keep their painted sizes and joints: a width of twice
    // kWidth gives k = 2 for the lot. The hit box below belongs to the root and keeps its size
    // whatever the width.
    d.parts = {{"pic", "", nullptr, {0, 0}, 0, 0, {k, k}},
               {"wing_far", "pic", wing(true), {0.0f, 0.12f}, 9},
               {"body", "pic", body(), {0, 0}, 10},
               {"wing", "pic", wing(false), {0.08f, 0.14f}, 11}};
    d.states = {{"letaet", letaet()}};
    d.hit = {HitDef::Box, "", {1.5f, 1.2f}};
    d.voice = "jujjanie";
    return d;
}

}  // namespace cast
