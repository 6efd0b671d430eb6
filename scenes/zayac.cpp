// The hare: the figure its painted parts make (art/zayac), and its clips.
#include "art/zayac.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "scenes/characters.h"

using namespace eng;
using namespace art::zayac;

namespace scenes {
namespace {

// The ears lean outwards at rest; the arms hang by the sides. Rotations are degrees,
// counter-clockwise: a left arm goes out with a negative turn, a right one with a positive.
constexpr float kEarLean = 12;

// Multiplies the angles by `side` and leaves times and easing alone. The list comes in by value,
// so the caller's own keys stay as they were and can serve the other side too: with side -1 a key
// of 32 becomes -32. The clips mirror paws with it as well as ears.
std::vector<FloatKey> ears(float side, std::vector<FloatKey> keys) {
    for (auto& k : keys) k.value *= side;
    return keys;
}

// Tracks that move up to 2.4 end on the value they start with, so the loop closes without a jump.
// Within it the left ear flicks from 12 to 26 degrees and is back by 1.85, and the eyes shut from
// 2.0 to 2.15.
AnimClip idleClip() {
    return {"idle", 2.4f, AnimWrap::Loop,
            {OffsetTrack("body", {{0, {0, 0}}, {1.2f, {0, 0.03f}, Ease::InOutSine}, {2.4f, {0, 0}, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, -3}, {1.2f, 3, Ease::InOutSine}, {2.4f, -3, Ease::InOutSine}}),
             RotateTrack("body/head/ear_l", {{0, kEarLean}, {1.5f, kEarLean}, {1.65f, 26, Ease::OutQuad},
                                             {1.85f, kEarLean, Ease::InOutSine}}),
             RotateTrack("body/head/ear_r", {{0, -kEarLean}}),
             RotateTrack("body/arm_l", {{0, -4}, {1.2f, -9, Ease::InOutSine}, {2.4f, -4, Ease::InOutSine}}),
             RotateTrack("body/arm_r", {{0, 4}, {1.2f, 9, Ease::InOutSine}, {2.4f, 4, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {2.0f, eyesShut()}, {2.15f, eyesOpen()}})}};
}

// A hop on the spot, ears flapping, paws out, eyes shut with joy.
AnimClip hopClip() {
    // A small crouch, the rise to 0.5 at 0.38, the landing at 0.66, then a dip and a recovery that
    // is over before the clip ends at 1.0.
    std::vector<Vec2Key> up{{0, {0, 0}},
                            {0.1f, {0, -0.06f}, Ease::OutQuad},
                            {0.38f, {0, 0.5f}, Ease::OutQuad},
                            {0.66f, {0, 0}, Ease::InQuad},
                            {0.76f, {0, -0.05f}, Ease::OutQuad},
                            {0.9f, {0, 0}, Ease::InOutSine}};
    // The feet hang from the root, not from the body, so they need their own jump. Take-off, peak
    // and landing share the body's times; the two dips are left out, so the body sinks while the
    // feet stay on the ground.
    std::vector<Vec2Key> feet{{0.1f, {0, 0}}, {0.38f, {0, 0.5f}, Ease::OutQuad}, {0.66f, {0, 0}, Ease::InQuad}};
    // Written for the left ear, starting and ending at its resting lean so that idle takes over
    // smoothly; the right ear gets the same keys negated.
    std::vector<FloatKey> flap{{0, kEarLean},
                               {0.25f, 32, Ease::OutQuad},
                               {0.5f, 2, Ease::InOutSine},
                               {0.75f, 24, Ease::InOutSine},
                               {1.0f, kEarLean, Ease::InOutSine}};
    // Written for the right arm, where positive is outwards. It starts and ends at 4, the angle
    // idle begins from.
    std::vector<FloatKey> paw{{0, 4}, {0.38f, 55, Ease::OutQuad}, {0.8f, 4, Ease::InOutSine}};
    // The shadow shrinks and recovers on the same times as the jump, smallest at the 0.38 peak.
    // The message goes out at 1.0, the clip's full length, so a change of length has to move it
    // too.
    return {"on", 1.0f, AnimWrap::Once,
            {OffsetTrack("body", up), OffsetTrack("foot_l", feet), OffsetTrack("foot_r", feet),
             ScaleTrack("shadow", {{0.1f, 1}, {0.38f, {0.7f, 0.8f}, Ease::OutQuad}, {0.66f, 1, Ease::InQuad}}),
             RotateTrack("body/head/ear_l", flap), RotateTrack("body/head/ear_r", ears(-1, flap)),
             RotateTrack("body/arm_l", ears(-1, paw)), RotateTrack("body/arm_r", paw),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {0.08f, eyesShut()}, {0.85f, eyesOpen()}})},
            {{1.0f, "MojnoNajat"}}};
}

// The dance, round and round: a sway from side to side with a bounce on every beat, the paws
// waving in turn over the head, the feet stepping.
AnimClip danceClip() {
    // Each list is seeded with its key at time 0; the loop below appends later ones, so keys stay
    // in time order.
    std::vector<FloatKey> sway{{0, 0}}, head{{0, 0}}, armL{{0, -30}}, armR{{0, 30}}, earL{{0, kEarLean}}, earR{{0, -kEarLean}};
    std::vector<Vec2Key> bounce{{0, {0, 0}}}, stepL{{0, {0, 0}}}, stepR{{0, {0, 0}}};
    for (int beat = 0; beat < 2; ++beat) {
        // The first pass covers 0 to 0.8 with side 1, the second 0.8 to 1.6 with side -1. The sway
        // therefore peaks at +9 degrees at 0.4 and at -9 at 1.2, crossing zero at 0.8.
        float t = 0.8f * float(beat), side = beat ? -1.f : 1.f;
        sway.push_back({t + 0.4f, 9 * side, Ease::InOutSine});
        sway.push_back({t + 0.8f, 0, Ease::InOutSine});
        // The head is a child of the body and inherits its turn, so it turns back against it: 9 -
        // 8 leaves it only 1 degree off upright.
        head.push_back({t + 0.4f, -8 * side, Ease::InOutSine});
        head.push_back({t + 0.8f, 0, Ease::InOutSine});
        bounce.push_back({t + 0.2f, {0, 0.18f}, Ease::OutQuad});
        bounce.push_back({t + 0.4f, {0, 0}, Ease::InQuad});
        bounce.push_back({t + 0.6f, {0, 0.18f}, Ease::OutQuad});
        bounce.push_back({t + 0.8f, {0, 0}, Ease::InQuad});
        auto& step = beat ? stepR : stepL;
        step.push_back({t + 0.2f, {0, 0.22f}, Ease::OutQuad});
        step.push_back({t + 0.4f, {0, 0}, Ease::InQuad});
        // One paw goes high while the other stays lower: -150 and 60 in the first pass, -60 and
        // 150 in the second. Both return to 30 degrees out between them.
        armL.push_back({t + 0.4f, beat ? -60.f : -150.f, Ease::InOutSine});
        armL.push_back({t + 0.8f, -30, Ease::InOutSine});
        armR.push_back({t + 0.4f, beat ? 150.f : 60.f, Ease::InOutSine});
        armR.push_back({t + 0.8f, 30, Ease::InOutSine});
        // Both ears add the same signed 14, so they swing the same way instead of mirroring: at
        // 0.4 they stand at 26 and 2, at 1.2 at -2 and -26.
        earL.push_back({t + 0.4f, kEarLean + 14 * side, Ease::InOutSine});
        earL.push_back({t + 0.8f, kEarLean, Ease::InOutSine});
        earR.push_back({t + 0.4f, -kEarLean + 14 * side, Ease::InOutSine});
        earR.push_back({t + 0.8f, -kEarLean, Ease::InOutSine});
    }
    // The step keys stop at 0.4 for the left foot and 1.2 for the right; these closing keys carry
    // both to the loop's end at their starting value.
    stepL.push_back({1.6f, {0, 0}});
    stepR.push_back({1.6f, {0, 0}});
    // This clip loops and sends no message, unlike the hop and the cheer.
    return {"tanec", 1.6f, AnimWrap::Loop,
            {RotateTrack("body", sway), OffsetTrack("body", bounce), RotateTrack("body/head", head),
             RotateTrack("body/arm_l", armL), RotateTrack("body/arm_r", armR), RotateTrack("body/head/ear_l", earL),
             RotateTrack("body/head/ear_r", earR), OffsetTrack("foot_l", stepL), OffsetTrack("foot_r", stepR),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}})}};
}

// The cheer: a big jump with both paws up and the ears straight.
AnimClip cheerClip() {
    // Same shape as the hop but higher and longer: 0.9 up at 0.45, down at 0.8, settled by 1.05.
    // The feet below again skip the dips.
    std::vector<Vec2Key> up{{0, {0, 0}},
                            {0.12f, {0, -0.1f}, Ease::OutQuad},
                            {0.45f, {0, 0.9f}, Ease::OutQuad},
                            {0.8f, {0, 0}, Ease::InQuad},
                            {0.92f, {0, -0.06f}, Ease::OutQuad},
                            {1.05f, {0, 0}, Ease::InOutSine}};
    std::vector<Vec2Key> feet{{0.12f, {0, 0}}, {0.45f, {0, 0.9f}, Ease::OutQuad}, {0.8f, {0, 0}, Ease::InQuad}};
    // OutBack swings a little past 160 before settling there; the paws then wave between 140 and
    // 165 and come down to the idle angle by 1.4.
    std::vector<FloatKey> paw{{0, 4}, {0.3f, 160, Ease::OutBack}, {0.55f, 140, Ease::InOutSine},
                              {0.8f, 165, Ease::InOutSine}, {1.1f, 150, Ease::InOutSine}, {1.4f, 4, Ease::InOutSine}};
    // Zero cancels the outward lean, and the repeated 0 at 1.1 holds the ears upright until they
    // fall back.
    std::vector<FloatKey> ear{{0, kEarLean}, {0.3f, 0, Ease::OutQuad}, {1.1f, 0}, {1.4f, kEarLean, Ease::InOutSine}};
    return {"yee", 1.4f, AnimWrap::Once,
            {OffsetTrack("body", up), OffsetTrack("foot_l", feet), OffsetTrack("foot_r", feet),
             ScaleTrack("shadow", {{0.12f, 1}, {0.45f, {0.55f, 0.7f}, Ease::OutQuad}, {0.8f, 1, Ease::InQuad}}),
             RotateTrack("body/arm_l", ears(-1, paw)), RotateTrack("body/arm_r", paw),
             RotateTrack("body/head/ear_l", ear), RotateTrack("body/head/ear_r", ears(-1, ear)),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}, {1.3f, eyesOpen()}})},
            {{1.4f, "MojnoNajat"}}};
}

}  // namespace

// Builds the figure, scales it, fits a collider round it and wires the clips to triggers. The
// caller gets the root object, which carries the audio source and the animator.
Object* addZayac(Scene& s, Vec3 position, float height, Transform* parent) {
    // Parts are listed after the parent they name. The clips find them by these paths, so renaming
    // or moving a part means changing its tracks too. Shadow and feet have no parent part, which
    // keeps the body's sway and bounce from carrying them. The last number of the arms and ears is
    // a resting angle that matches the start of idle.
    Object* hare = BuildCutout(s, "Zayac",
                               {{"shadow", "", shadow(), {0, 0.03f}, 0},
                                {"foot_l", "", foot(true), {-kFoot.x, kFoot.y}, 2},
                                {"foot_r", "", foot(false), {kFoot.x, kFoot.y}, 2},
                                {"body", "", body(), kHips, 3},
                                {"arm_l", "body", arm(true), {-kShoulder.x, kShoulder.y}, 5, -4},
                                {"arm_r", "body", arm(false), {kShoulder.x, kShoulder.y}, 5, 4},
                                {"head", "body", head(), kNeck, 6},
                                {"ear_l", "body/head", ear(true), {-kEar.x, kEar.y}, 4, kEarLean},
                                {"ear_r", "body/head", ear(false), {kEar.x, kEar.y}, 4, -kEarLean},
                                {"eyes", "body/head", eyesOpen(), kEyes, 7}},
                               position, parent);
    // The art is drawn kHeight tall, so this factor brings it to the requested height; equal
    // heights give 1.
    float k = height / kHeight;
    hare->transform().setLocalScale({k, k, 1});

    Rect r = FigureBounds(*hare);
    auto* hit = hare->AddComponent<BoxCollider2D>();
    hit->size = {r.width, r.height};
    // The rectangle is given by its corner and the collider by its centre: x = -1 with width 2
    // gives an offset of 0.
    hit->offset = {r.x + r.width / 2, r.y + r.height / 2};
    hare->AddComponent<AudioSource>();

    auto* anim = hare->AddComponent<Animator>();
    anim->addState("idle", idleClip());
    anim->addState("on", hopClip(), "idle");
    // No following state is named, since the dance repeats until another trigger ends it; the hop
    // and the cheer fall back to idle.
    anim->addState("tanec", danceClip());
    anim->addState("yee", cheerClip(), "idle");
    // Only idle leads to the hop, so a tap during a hop, dance or cheer does not cut it short. The
    // other two name no source state.
    anim->addTransition("on", "on", "idle");
    anim->addTransition("tanec", "tanec");
    anim->addTransition("yee", "yee");
    return hare;
}

}  // namespace scenes
