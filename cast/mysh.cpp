// The mouse: the figure its painted parts make (art/mysh), and its clips.
#include <cmath>

#include "art/mysh.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::mysh;

namespace cast {
namespace {

// Sniffs, twitches its ears, swings its tail and blinks.
AnimClip idleClip() {
    // The breathing lifts body and not telo, so the feet and the tail, which hang on telo, stay
    // where they are while the head and ears rise with the body.
    return {"idle", 2.8f, AnimWrap::Loop,
            {RotateTrack("telo/tail", {{0, 0}, {0.7f, 14, Ease::InOutSine}, {1.4f, -8, Ease::InOutSine}, {2.1f, 14, Ease::InOutSine},
                                       {2.8f, 0, Ease::InOutSine}}),
             RotateTrack("telo/body/head", {{0, 0}, {0.15f, 5}, {0.3f, 0}, {0.45f, 5}, {0.6f, 0}, {2.8f, 0}}),
             RotateTrack("telo/body/head/ear", {{0, 0}, {1.6f, 0}, {1.7f, -25}, {1.9f, 0}}),
             OffsetTrack("telo/body", {{0, {0, 0}}, {1.4f, {0, 0.02f}, Ease::InOutSine}, {2.8f, {0, 0}, Ease::InOutSine}}),
             SpriteTrack("telo/body/head/lid", {{0, lid(false)}, {2.2f, lid(true)}, {2.35f, lid(false)}})}};
}

std::vector<AnimTrack> flying(float length) {
    std::vector<FloatKey> tail, legs;
    for (int i = 0; i <= 4; ++i) {
        float t = length * float(i) / 4.f;
        tail.push_back({t, i % 2 ? -35.f : 35.f, Ease::InOutSine});
        legs.push_back({t, i % 2 ? -30.f : 30.f, Ease::InOutSine});
    }
    // The back foot swings against the front one.
    std::vector<FloatKey> back = legs;
    for (FloatKey& k : back) k.value = -k.value;
    // A single key holds its value for the whole clip: the ear stays laid back and the eye stays
    // open, even if flight begins in the middle of a blink.
    return {RotateTrack("telo/tail", tail), RotateTrack("telo/foot_f", legs), RotateTrack("telo/foot_b", back),
            RotateTrack("telo/body/head/ear", {{0, -30}}), SpriteTrack("telo/body/head/lid", {{0, lid(false)}})};
}

}  // namespace

CharacterDef mysh(bool facingLeft) {
    CharacterDef d;
    d.name = "Mysh";
    // The telo part has no picture and serves as a joint. Its width of -1 mirrors all that hangs
    // on it, so the clips need no version for the other side. The shadow stays outside it.
    d.parts = {{"shadow", "", shadow(), {0, 0.02f}, 5},
               {"telo", "", nullptr, {0, 0}, 5, 0, {facingLeft ? -1.f : 1.f, 1}},
               {"tail", "telo", tail(), {-0.45f, 0.2f}, 5},
               {"foot_b", "telo", foot(), {-0.25f, 0.12f}, 6},
               {"foot_f", "telo", foot(), {0.2f, 0.12f}, 6},
               {"body", "telo", body(), {0, 0.05f}, 7},
               {"head", "telo/body", head(), {0.34f, 0.36f}, 9},
               {"ear_far", "telo/body/head", ear(), {-0.04f, 0.2f}, 8, 15},
               {"ear", "telo/body/head", ear(), {0.07f, 0.21f}, 10},
               {"lid", "telo/body/head", lid(false), {0.2f, 0.1f}, 11}};
    // Both flight states use the same keys and length, and those keys end where they begin, so the
    // squeak passes into the endless flight without a visible seam.
    d.states = {{"idle", idleClip()},
                {"pisk", AnimClip{"pisk", 0.6f, AnimWrap::Once, flying(0.6f), {{0.02f, "Pi"}}}, "letit"},
                {"letit", AnimClip{"letit", 0.6f, AnimWrap::Loop, flying(0.6f)}}};
    // The trigger leads to the squeak first, which then goes on to the state that bears the
    // trigger's name.
    d.triggers = {{"letit", "pisk"}};
    d.sounds = {{"Pi", "pisk"}};
    d.hit.kind = HitDef::None;
    return d;
}

}  // namespace cast
