// The frog: the figure its painted parts make (art/lyagushka), and its clips.
#include "art/lyagushka.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::lyagushka;

namespace cast {
namespace {

// The throat's scale while it isn't puffed up. The part is built at this scale and the throat keys
// of the idle, kick and cheer clips start and finish on it, so one change here keeps them joined
// and the throat doesn't jump between clips.
constexpr float kThroatRest = 0.05f;

// Breathes, its throat flutters, and it blinks.
AnimClip idleClip() {
    // The body, head and throat keys come back to the values they began with, so the loop closes
    // without a jerk. The throat flutters twice in the first 1.6 seconds and then rests for the
    // second half. The eyes are two separate parts, so a blink needs the same key times in both
    // tracks: shut at 2.6, open again at 2.75.
    return {"idle", 3.2f, AnimWrap::Loop,
            {ScaleTrack("body", {{0, 1}, {1.6f, {1.02f, 0.98f}, Ease::InOutSine}, {3.2f, 1, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {1.6f, 2.5f, Ease::InOutSine}, {3.2f, 0, Ease::InOutSine}}),
             ScaleTrack("body/head/throat", {{0, kThroatRest}, {0.4f, 0.2f, Ease::InOutSine}, {0.8f, kThroatRest, Ease::InOutSine},
                                             {1.2f, 0.2f, Ease::InOutSine}, {1.6f, kThroatRest, Ease::InOutSine}}),
             SpriteTrack("body/head/eye_l", {{0, eyeOpen()}, {2.6f, eyeShut()}, {2.75f, eyeOpen()}}),
             SpriteTrack("body/head/eye_r", {{0, eyeOpen()}, {2.6f, eyeShut()}, {2.75f, eyeOpen()}})}};
}

// A kick back at whatever buzzes behind it, and a croak: "PodjopnikKomaru" as the foot goes up.
AnimClip pinokClip() {
    // The leg first draws back to -12 and then swings to 80 at 0.35, while body and head lean the
    // other way. PodjopnikKomaru is raised at 0.33, just before the foot is at its highest, so it
    // must move along with the leg keys. The last key that moves a part is at 1.1, and MojnoNajat
    // waits for the full 1.4 seconds.
    return {"pinok", 1.4f, AnimWrap::Once,
            {RotateTrack("body/leg_b", {{0, 0}, {0.15f, -12, Ease::OutQuad}, {0.35f, 80, Ease::OutBack}, {0.6f, 70},
                                        {0.9f, 0, Ease::InOutSine}}),
             RotateTrack("body", {{0, 0}, {0.35f, -6, Ease::OutQuad}, {0.9f, 0, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {0.3f, -10, Ease::OutQuad}, {1.1f, 0, Ease::InOutSine}}),
             ScaleTrack("body/head/throat", {{0, kThroatRest}, {0.35f, kThroatRest}, {0.5f, 1, Ease::OutQuad}, {0.65f, 0.55f},
                                             {0.8f, 1, Ease::OutQuad}, {1.05f, kThroatRest, Ease::InOutSine}}),
             SpriteTrack("body/head/eye_l", {{0, eyeOpen()}, {0.3f, eyeShut()}, {0.6f, eyeOpen()}}),
             SpriteTrack("body/head/eye_r", {{0, eyeOpen()}, {0.3f, eyeShut()}, {0.6f, eyeOpen()}})},
            {{0.33f, "PodjopnikKomaru"}, {1.4f, "MojnoNajat"}}};
}

// Hooray: two big leaps with its legs stretched out, its eyes shut with joy, croaking.
AnimClip uraClip() {
    std::vector<Vec2Key> hop{{0, {0, 0}}};
    std::vector<FloatKey> hind{{0, 0}}, front{{0, 0}}, tilt{{0, 0}};
    std::vector<ScaleKey> throat{{0, kThroatRest}};
    // Two leaps share one pattern, shifted by 0.9 seconds. The latest key of a leap is at t +
    // 0.85, before the next one starts, which keeps the key times rising in each list; a shorter
    // shift would mix the end of one leap into the start of the next.
    for (int i = 0; i < 2; ++i) {
        float t = 0.9f * float(i);
        hop.push_back({t + 0.12f, {0, -0.08f}, Ease::OutQuad});
        hop.push_back({t + 0.45f, {0, 1.1f}, Ease::OutQuad});
        hop.push_back({t + 0.8f, {0, 0}, Ease::InQuad});
        // Holds the hind legs straight until the frog is off the ground. Without this key they
        // would start turning towards 60 right from the previous key.
        hind.push_back({t + 0.2f, 0});
        hind.push_back({t + 0.4f, 60, Ease::OutQuad});
        hind.push_back({t + 0.75f, 0, Ease::InQuad});
        front.push_back({t + 0.4f, -45, Ease::OutQuad});
        front.push_back({t + 0.75f, 0, Ease::InQuad});
        // The first leap leans to -8 and the second to 8.
        tilt.push_back({t + 0.45f, i ? 8.f : -8.f, Ease::OutQuad});
        tilt.push_back({t + 0.8f, 0, Ease::InQuad});
        throat.push_back({t + 0.5f, 1, Ease::OutQuad});
        throat.push_back({t + 0.85f, kThroatRest, Ease::InOutSine});
    }
    // The empty path moves the whole figure, which fits here since the frog has no shadow part
    // that must stay on the ground. One list of keys drives both hind legs. The croaks at 0.1 and
    // 1.0 are the same moment of the two leaps, 0.9 seconds apart, and are written by hand, so
    // they have to follow the shift in the loop.
    return {"ura", 2.0f, AnimWrap::Once,
            {OffsetTrack("", hop), RotateTrack("body", tilt), RotateTrack("body/leg_b", hind),
             RotateTrack("body/leg_bf", hind), RotateTrack("body/leg_f", front), ScaleTrack("body/head/throat", throat),
             SpriteTrack("body/head/eye_l", {{0, eyeShut()}, {1.85f, eyeOpen()}}),
             SpriteTrack("body/head/eye_r", {{0, eyeShut()}, {1.85f, eyeOpen()}})},
            {{0.1f, "Kva"}, {1.0f, "Kva"}, {2.0f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef lyagushka() {
    CharacterDef d;
    d.name = "Lyagushka";
    d.height = kHeight;
    // Each row gives a name, the path of its parent, the picture, the joint in the parent's space
    // and the drawing order. The clips find a part by parent path and name, so renaming one here
    // means changing its tracks too. The far legs at 1 lie behind the body at 2, the near legs and
    // the head in front of it.
    d.parts = {{"body", "", body(), {0, 0}, 2},
               {"leg_ff", "body", frontLeg(true), {-0.15f, 0.6f}, 1},
               {"leg_bf", "body", hindLeg(true), {0.68f, 0.78f}, 1},
               {"leg_b", "body", hindLeg(false), {0.45f, 0.72f}, 3},
               {"leg_f", "body", frontLeg(false), {-0.45f, 0.62f}, 4},
               {"head", "body", head(), {-0.3f, 1.0f}, 5},
               {"throat", "body/head", throat(), {-0.55f, 0.06f}, 6, 0, {kThroatRest, kThroatRest}},
               {"eye_l", "body/head", eyeOpen(), {-0.62f, 0.7f}, 7},
               {"eye_r", "body/head", eyeOpen(), {0.02f, 0.7f}, 7}};
    d.states = {{"idle", idleClip()}, {"pinok", pinokClip(), "idle"}, {"ura", uraClip(), "idle"}};
    // The kick starts only from idle, while the cheer names no source state and so can break into
    // a kick.
    d.triggers = {{"pinok", "pinok", "idle"}, {"ura", "ura"}};
    d.voice = "kva";
    d.sounds = {{"Kva", "kva"}};
    return d;
}

}  // namespace cast
