// The bear of scene ten: its parts (art/desat), the figure and its clips.
#include "art/desat.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;
using namespace art::medved;

namespace cast {
namespace {

// The tracks finish on the values they started with, so the 3.4 second loop repeats without a
// jump. The head's turns are uneven, -5 at 1.0 and 3 at 2.2, which keeps it out of step with the
// breathing that peaks at 1.7.
AnimClip idle() {
    return {"idle", 3.4f, AnimWrap::Loop,
            {ScaleTrack("body", {{0, 1}, {1.7f, {1.02f, 0.985f}, Ease::InOutSine}, {3.4f, 1, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {1.0f, -5, Ease::InOutSine}, {2.2f, 3, Ease::InOutSine}, {3.4f, 0, Ease::InOutSine}}),
             RotateTrack("body/arm_l", {{0, 0}, {1.7f, 4, Ease::InOutSine}, {3.4f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {2.8f, eyesShut()}, {2.95f, eyesOpen()}})}};
}

// A tap: it rubs its round tummy, eyes shut, and hums.
AnimClip on() {
    std::vector<FloatKey> rub{{0, 0}, {0.3f, 40, Ease::OutQuad}};
    // Four strokes of 0.3 seconds between 20 and 45 degrees. The first pair of keys is at 0.5 and
    // 0.65, the last at 1.4 and 1.55, so the key at 1.9 that brings the paw home still comes after
    // them. A fifth stroke would end at 1.85 and leave it almost no time to return.
    for (int i = 0; i < 4; ++i) {
        rub.push_back({0.5f + 0.3f * float(i), 20, Ease::InOutSine});
        rub.push_back({0.65f + 0.3f * float(i), 45, Ease::InOutSine});
    }
    rub.push_back({1.9f, 0, Ease::InOutSine});
    return {"on", 2.0f, AnimWrap::Once,
            {RotateTrack("body/arm_l", rub),
             RotateTrack("body/head", {{0, 0}, {0.3f, 8, Ease::OutQuad}, {1.0f, -6, Ease::InOutSine}, {1.6f, 8, Ease::InOutSine},
                                       {2.0f, 0, Ease::InOutSine}}),
             RotateTrack("body", {{0, 0}, {0.5f, 3, Ease::InOutSine}, {1.0f, -3, Ease::InOutSine}, {1.5f, 3, Ease::InOutSine},
                                  {2.0f, 0, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {0.2f, eyesShut()}, {1.8f, eyesOpen()}})},
            {{2.0f, "MojnoNajat"}}};
}

// Hooray: two leaps with both paws in the air.
AnimClip ura() {
    std::vector<Vec2Key> hop{{0, {0, 0}}};
    // The leaps peak at 0.45 and 1.35 and land at 0.8 and 1.7. The leg and shadow keys below
    // repeat these times by hand, so a change of the 0.9 second shift must be made there as well.
    for (int i = 0; i < 2; ++i) {
        float t = 0.9f * float(i);
        hop.push_back({t + 0.12f, {0, -0.1f}, Ease::OutQuad});
        hop.push_back({t + 0.45f, {0, 0.55f}, Ease::OutQuad});
        hop.push_back({t + 0.8f, {0, 0}, Ease::InQuad});
    }
    // The hop moves the body and not the whole figure, because the shadow is the body's sibling:
    // it stays on the ground and only shrinks to 0.75 at the top of each leap. The arms hold their
    // raised angle from 0.3 to 1.6, through both leaps, and come down once the bear is about to
    // land for good.
    return {"ura", 2.0f, AnimWrap::Once,
            {OffsetTrack("body", hop),
             RotateTrack("body/arm_l", {{0, 0}, {0.3f, -155, Ease::OutBack}, {1.6f, -155}, {2.0f, 0, Ease::InOutSine}}),
             RotateTrack("body/arm_r", {{0, 0}, {0.3f, 150, Ease::OutBack}, {1.6f, 150}, {2.0f, 0, Ease::InOutSine}}),
             RotateTrack("body/leg_l", {{0, 0}, {0.45f, -15}, {0.8f, 0}, {1.35f, -15}, {1.7f, 0}}),
             RotateTrack("body/leg_r", {{0, 0}, {0.45f, 15}, {0.8f, 0}, {1.35f, 15}, {1.7f, 0}}),
             ScaleTrack("shadow", {{0, 1}, {0.45f, 0.75f, Ease::OutQuad}, {0.8f, 1, Ease::InQuad}, {1.35f, 0.75f, Ease::OutQuad},
                                   {1.7f, 1, Ease::InQuad}}),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}, {1.8f, eyesOpen()}})},
            {{0.1f, "Ura"}, {2.0f, "MojnoNajat"}}};
}

}  // namespace

CharacterDef medved() {
    CharacterDef d;
    d.name = "Medved";
    d.height = kHeight;
    // The right arm and leg are at 2, behind the body at 3, and the left ones in front of it,
    // which gives the figure its depth. Limbs and head hang on the body and so follow its hop and
    // sway without tracks of their own for it.
    d.parts = {{"shadow", "", shadow(), {0, 0.02f}, 0},
               {"body", "", body(), {0, 0.75f}, 3},
               {"leg_r", "body", leg(true), {0.32f, 0.15f}, 2},
               {"leg_l", "body", leg(false), {-0.3f, 0.15f}, 4},
               {"arm_r", "body", arm(true), {0.58f, 1.45f}, 2},
               {"arm_l", "body", arm(false), {-0.58f, 1.45f}, 6},
               {"head", "body", head(), {0, 1.65f}, 7},
               {"eyes", "body/head", eyesOpen(), {-0.08f, 0.85f}, 8}};
    // The two clips that play once name idle as the state that follows them.
    d.states = {{"idle", idle()}, {"on", on(), "idle"}, {"ura", ura(), "idle"}};
    d.triggers = {{"on", "on", "idle"}, {"ura", "ura"}};  // the cheer cuts a reaction short
    // The key is the name of the event raised by the cheer clip at 0.1, not the lower-case name of
    // the trigger or state.
    d.sounds = {{"Ura", "medved_ura"}};
    return d;
}

}  // namespace cast
