// The hare of scene one: painted parts, the figure they make, and its clips.
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "cast/cast.h"

using namespace eng;

namespace cast {
namespace {

// One palette for parts that are painted separately, so that they look like one animal where they
// meet. The line colour is also the rim of the body, head, ears, arms and feet.
const Color kFur = Color::hex(0xd9d0c7);
const Color kFurShade = Color::hex(0xbfb3a7);
const Color kBelly = Color::hex(0xfaf6f0);
const Color kLine = Color::hex(0x7a685b);
const Color kPinkIn = Color::hex(0xf5a9bb);
const Color kEye = Color::hex(0x2b1d22);
const Color kNose = Color::hex(0xe86f8f);

const float kHareHeight = 3.9f;  // as painted, ears included

// The drawing's origin is the joint, so the last argument and the coordinates belong together. At
// 0.05 of a height of 1.75 there is about 0.09 of canvas below the joint, and the outline reaches
// down to 0.72 - 0.78 = -0.06, which just fits. Moving the joint or enlarging the ellipse means
// checking this again.
SpritePtr bodySprite() {
    // The joint is the hips, at the bottom of the body.
    return engine().assets().drawn("zayac:body", {1.8f, 1.75f}, [](Canvas& c) {
        // The outline is a larger ellipse under a smaller one: 0.8 against 0.75 leaves a rim of
        // 0.05. It works only if the line colour is painted first.
        c.ellipse({0, 0.72f}, {0.8f, 0.78f}, kLine);
        c.ellipse({0, 0.72f}, {0.75f, 0.73f}, kFur);
        c.ellipse({0, 0.62f}, {0.48f, 0.56f}, kBelly);
        // A half-transparent gloss, painted last so that it lies over the fur.
        c.ellipse({-0.36f, 1.08f}, {0.2f, 0.1f}, {1, 1, 1, 0.35f}, 30);
    }, {0.5f, 0.05f});
}

// Later shapes cover earlier ones, so the order runs from the outline to the fur, the cheeks, the
// blush and then the nose, mouth and teeth. The eyes aren't painted here: they are a part of their
// own, so a clip can swap them without touching the head.
SpritePtr headSprite() {
    // The joint is the neck, at the bottom of the head.
    return engine().assets().drawn("zayac:head", {1.7f, 1.45f}, [](Canvas& c) {
        c.ellipse({0, 0.62f}, {0.76f, 0.64f}, kLine);
        c.ellipse({0, 0.62f}, {0.71f, 0.59f}, kFur);
        c.ellipse({-0.36f, 0.38f}, {0.26f, 0.2f}, kBelly);  // cheeks
        c.ellipse({0.36f, 0.38f}, {0.26f, 0.2f}, kBelly);
        c.ellipse({-0.45f, 0.46f}, {0.12f, 0.07f}, Color::hex(0xff8fa8, 0.5f));
        c.ellipse({0.45f, 0.46f}, {0.12f, 0.07f}, Color::hex(0xff8fa8, 0.5f));
        c.ellipse({0, 0.5f}, {0.11f, 0.08f}, kNose);
        c.line({0, 0.43f}, {0, 0.33f}, 0.03f, kLine);
        // Heights grow upwards, so the angles from 200 to 340 pass through 270 and give the lower
        // part of a circle. Two of them side by side, meeting under the line from the nose, make
        // the mouth.
        c.arc({-0.08f, 0.33f}, 0.08f, 0.03f, 200, 340, kLine);  // smile
        c.arc({0.08f, 0.33f}, 0.08f, 0.03f, 200, 340, kLine);
        // The teeth come after the mouth because they overlap it: their tops are at 0.17 + 0.11 =
        // 0.28, while the arcs sink to 0.25. They run from -0.07 to -0.005 and from 0.005 to 0.07,
        // leaving a gap of 0.01.
        c.rect({-0.07f, 0.17f, 0.065f, 0.11f}, Color::white(), 0.02f);  // front teeth
        c.rect({0.005f, 0.17f, 0.065f, 0.11f}, Color::white(), 0.02f);
        // The sign mirrors the pair of whiskers to the other cheek.
        for (float s : {-1.f, 1.f}) {  // whiskers
            c.line({0.22f * s, 0.45f}, {0.66f * s, 0.52f}, 0.018f, kLine);
            c.line({0.22f * s, 0.41f}, {0.66f * s, 0.38f}, 0.018f, kLine);
        }
    }, {0.5f, 0.02f});
}

// One picture serves both ears. It is symmetrical about its own axis, and the lean to either side
// comes from the angles of the two parts.
SpritePtr earSprite() {
    return engine().assets().drawn("zayac:ear", {0.55f, 1.45f}, [](Canvas& c) {
        c.ellipse({0, 0.68f}, {0.25f, 0.7f}, kLine);
        c.ellipse({0, 0.68f}, {0.21f, 0.66f}, kFur);
        c.ellipse({0, 0.62f}, {0.11f, 0.5f}, kPinkIn);
    }, {0.5f, 0.03f});
}

// Both eyes are in one picture, so a blink takes a single track. The glints are shifted to the
// right in both eyes and not mirrored, as light from one side would fall.
SpritePtr eyesOpen() {
    return engine().assets().drawn("zayac:eyes", {0.9f, 0.4f}, [](Canvas& c) {
        for (float x : {-0.24f, 0.24f}) {
            c.ellipse({x, 0}, {0.11f, 0.14f}, kEye);
            c.circle({x + 0.04f, 0.05f}, 0.04f, Color::white());
        }
    });
}

// Has the same canvas size and joint as the open eyes, so swapping the two doesn't shift the face.
// The angles from 20 to 160 give the upper part of a circle, the opposite of the mouth, and so a
// happy squint.
SpritePtr eyesShut() {
    return engine().assets().drawn("zayac:eyes_shut", {0.9f, 0.4f}, [](Canvas& c) {
        for (float x : {-0.24f, 0.24f}) c.arc({x, -0.05f}, 0.1f, 0.04f, 20, 160, kEye);
    });
}

// The shapes lie below zero because the joint is near the top of the canvas, at 0.95 of its
// height. Turning the part swings the paw about the shoulder.
SpritePtr armSprite() {
    // Hangs from the shoulder.
    return engine().assets().drawn("zayac:arm", {0.45f, 0.85f}, [](Canvas& c) {
        c.ellipse({0, -0.36f}, {0.17f, 0.38f}, kLine);
        c.ellipse({0, -0.36f}, {0.13f, 0.34f}, kFurShade);
        c.ellipse({0, -0.62f}, {0.13f, 0.11f}, kBelly);
    }, {0.5f, 0.95f});
}

SpritePtr footSprite() {
    // The joint is the ankle; the foot lies on the ground in front of it.
    return engine().assets().drawn("zayac:foot", {0.75f, 0.55f}, [](Canvas& c) {
        c.ellipse({0, -0.14f}, {0.3f, 0.2f}, kLine);
        c.ellipse({0, -0.14f}, {0.26f, 0.16f}, kFur);
        c.ellipse({0, -0.2f}, {0.16f, 0.08f}, kBelly);
    }, {0.5f, 0.75f});
}

// The smaller ellipse adds to the larger one, so the middle is darker than the edge: 0.16 and then
// 0.08 over it cover about 0.23.
SpritePtr shadowSprite() {
    return engine().assets().drawn("zayac:shadow", {2.2f, 0.5f}, [](Canvas& c) {
        c.ellipse({0, 0}, {1.0f, 0.2f}, {0, 0, 0, 0.16f});
        c.ellipse({0, 0}, {0.7f, 0.14f}, {0, 0, 0, 0.08f});
    });
}

// The ears rest at 8 and -8, the angles their parts are built with, and other clips return to the
// same values. They twitch at different times, the left at 0.75 and the right at 2.35, and their
// tracks simply hold the last key until the loop restarts.
AnimClip idleClip() {
    return {"idle", 3.2f, AnimWrap::Loop,
            {ScaleTrack("body", {{0, 1}, {1.6f, {1.02f, 0.98f}, Ease::InOutSine}, {3.2f, 1, Ease::InOutSine}}),
             RotateTrack("body/head", {{0, 0}, {1.6f, 3, Ease::InOutSine}, {3.2f, 0, Ease::InOutSine}}),
             RotateTrack("body/head/ear_r", {{0, -8}, {2.2f, -8}, {2.35f, -22, Ease::OutQuad}, {2.6f, -8, Ease::InOutSine}}),
             RotateTrack("body/head/ear_l", {{0, 8}, {0.6f, 8}, {0.75f, 16, Ease::OutQuad}, {0.95f, 8, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {2.8f, eyesShut()}, {2.95f, eyesOpen()}})}};
}

// A big hop: it crouches, leaps with its ears streaming, and lands with a squash.
AnimClip prygClip() {
    // Offsets are added to a part's own place, so {0, 0} means the body at its usual height. The
    // shadow isn't a child of the body: it stays down, and shrinks and fades until 0.55, when the
    // hare is highest. The limbs and the shadow wait until 0.18, the lowest point of the crouch,
    // and Boing follows at 0.2 as the hare pushes off.
    return {"pryg", 1.2f, AnimWrap::Once,
            {OffsetTrack("body", {{0, {0, 0}}, {0.18f, {0, -0.12f}, Ease::OutQuad}, {0.55f, {0, 1.4f}, Ease::OutQuad},
                                  {0.92f, {0, 0}, Ease::InQuad}, {1.02f, {0, -0.08f}, Ease::OutQuad},
                                  {1.2f, {0, 0}, Ease::InOutSine}}),
             ScaleTrack("body", {{0, 1}, {0.18f, {1.1f, 0.88f}, Ease::OutQuad}, {0.35f, {0.94f, 1.08f}, Ease::OutQuad},
                                 {0.7f, 1, Ease::InOutSine}, {0.95f, {1.1f, 0.9f}, Ease::OutQuad}, {1.2f, 1, Ease::InOutSine}}),
             RotateTrack("body/head/ear_l", {{0, 8}, {0.25f, 30, Ease::OutQuad}, {0.55f, -10, Ease::InOutSine},
                                             {0.95f, 35, Ease::InOutSine}, {1.2f, 8, Ease::InOutSine}}),
             RotateTrack("body/head/ear_r", {{0, -8}, {0.25f, -30, Ease::OutQuad}, {0.55f, 10, Ease::InOutSine},
                                             {0.95f, -35, Ease::InOutSine}, {1.2f, -8, Ease::InOutSine}}),
             RotateTrack("body/arm_l", {{0.18f, 0}, {0.5f, -70, Ease::OutQuad}, {0.92f, 0, Ease::InOutSine}}),
             RotateTrack("body/arm_r", {{0.18f, 0}, {0.5f, 70, Ease::OutQuad}, {0.92f, 0, Ease::InOutSine}}),
             OffsetTrack("body/foot_l", {{0.18f, {0, 0}}, {0.5f, {0, -0.18f}, Ease::OutQuad}, {0.9f, {0, 0}}}),
             OffsetTrack("body/foot_r", {{0.18f, {0, 0}}, {0.5f, {0, -0.18f}, Ease::OutQuad}, {0.9f, {0, 0}}}),
             ScaleTrack("shadow", {{0.18f, 1}, {0.55f, 0.55f, Ease::OutQuad}, {0.92f, 1, Ease::InQuad}}),
             FadeTrack("shadow", {{0.18f, 1}, {0.55f, 0.5f, Ease::OutQuad}, {0.92f, 1, Ease::InQuad}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {0.3f, eyesShut()}, {1.0f, eyesOpen()}})},
            {{0.2f, "Boing"}}};
}

// Hello: the right paw goes up and waves three times, the head tilts towards it.
AnimClip mahatClip() {
    std::vector<FloatKey> arm{{0, 0}, {0.3f, 150, Ease::OutBack}};
    // Three waves between 120 and 160 degrees, with keys from 0.45 and 0.6 up to 1.05 and 1.2. The
    // paw then has until 1.6 to come down. Another wave would end at 1.5, and the return would
    // have to be moved later.
    for (int i = 0; i < 3; ++i) {
        arm.push_back({0.45f + 0.3f * float(i), 120, Ease::InOutSine});
        arm.push_back({0.6f + 0.3f * float(i), 160, Ease::InOutSine});
    }
    arm.push_back({1.6f, 0, Ease::InOutSine});
    return {"mahat", 1.7f, AnimWrap::Once,
            {RotateTrack("body/arm_r", arm),
             RotateTrack("body/head", {{0, 0}, {0.3f, 10, Ease::OutQuad}, {1.4f, 10}, {1.7f, 0, Ease::InOutSine}}),
             RotateTrack("body", {{0, 0}, {0.3f, 4, Ease::OutQuad}, {1.4f, 4}, {1.7f, 0, Ease::InOutSine}}),
             RotateTrack("body/head/ear_r", {{0, -8}, {0.4f, -25, Ease::OutQuad}, {1.3f, -25}, {1.6f, -8, Ease::InOutSine}}),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}, {1.5f, eyesOpen()}})},
            {{0.3f, "Privet"}}};
}

// The ears wiggle in turn while the head shakes, as if it listens to something funny.
AnimClip ushiClip() {
    // The lists begin at the ears' resting angles, not at zero, so the clip starts from the idle
    // pose without a jerk.
    std::vector<FloatKey> left{{0, 8}}, right{{0, -8}}, head{{0, 0}};
    // The keys fall at 0.15, 0.45, 0.75 and 1.05. On even steps the left ear swings out to 40
    // while the right one is nearly upright at -5, and on odd steps they change roles, 5 and -40.
    // The head changes sides with them.
    for (int i = 0; i < 4; ++i) {
        float t = 0.3f * float(i);
        left.push_back({t + 0.15f, i % 2 ? 5.f : 40.f, Ease::InOutSine});
        right.push_back({t + 0.15f, i % 2 ? -40.f : -5.f, Ease::InOutSine});
        head.push_back({t + 0.15f, i % 2 ? -7.f : 7.f, Ease::InOutSine});
    }
    // Brings the ears and the head back to rest exactly at the end of the clip, since the state
    // that follows starts from there.
    left.push_back({1.4f, 8, Ease::InOutSine});
    right.push_back({1.4f, -8, Ease::InOutSine});
    head.push_back({1.4f, 0, Ease::InOutSine});
    // The two little hops start at 0 and 0.6, and each Hop sounds 0.15 seconds into its own.
    return {"ushi", 1.4f, AnimWrap::Once,
            {RotateTrack("body/head/ear_l", left), RotateTrack("body/head/ear_r", right), RotateTrack("body/head", head),
             OffsetTrack("body", {{0, {0, 0}}, {0.3f, {0, 0.1f}, Ease::OutQuad}, {0.6f, {0, 0}, Ease::InQuad},
                                  {0.9f, {0, 0.1f}, Ease::OutQuad}, {1.2f, {0, 0}, Ease::InQuad}}),
             SpriteTrack("body/head/eyes", {{0, eyesOpen()}, {0.2f, eyesShut()}, {1.3f, eyesOpen()}})},
            {{0.15f, "Hop"}, {0.75f, "Hop"}}};
}

// A little dance: it sways from foot to foot, stamping, paws up.
AnimClip tanecClip() {
    std::vector<FloatKey> sway{{0, 0}}, armL{{0, 0}}, armR{{0, 0}};
    std::vector<Vec2Key> footL{{0, {0, 0}}}, footR{{0, {0, 0}}}, bounce{{0, {0, 0}}};
    // Four beats of 0.6 seconds make up the clip's 2.4. Even beats lift the left foot and odd ones
    // the right, each up at t + 0.15 and down again at t + 0.3, together with the bounce of the
    // body.
    for (int beat = 0; beat < 4; ++beat) {
        float t = 0.6f * float(beat), side = beat % 2 ? -1.f : 1.f;
        sway.push_back({t + 0.3f, 10 * side, Ease::InOutSine});
        sway.push_back({t + 0.6f, 0, Ease::InOutSine});
        bounce.push_back({t + 0.15f, {0, 0.18f}, Ease::OutQuad});
        bounce.push_back({t + 0.3f, {0, 0}, Ease::InQuad});
        (beat % 2 ? footR : footL).push_back({t + 0.15f, {0, 0.22f}, Ease::OutQuad});
        (beat % 2 ? footR : footL).push_back({t + 0.3f, {0, 0}, Ease::InQuad});
        // The same 20 degrees are added to both arms, so the raised paws swing to one side
        // together instead of opening and closing. With side 1 they are at -120 and 160, with side
        // -1 at -160 and 120.
        armL.push_back({t + 0.3f, -140 + 20 * side, Ease::InOutSine});
        armR.push_back({t + 0.3f, 140 + 20 * side, Ease::InOutSine});
    }
    sway.push_back({2.4f, 0});
    // The last arm keys of the loop are at 2.1, so without these two the paws would still be up
    // when the clip ends.
    armL.push_back({2.4f, 0, Ease::InOutSine});
    armR.push_back({2.4f, 0, Ease::InOutSine});
    // A Hop is raised at 0.15 into each beat, when the foot is highest. The head leans against the
    // body's sway, -6 while the body is at 10.
    return {"tanec", 2.4f, AnimWrap::Once,
            {RotateTrack("body", sway), OffsetTrack("body", bounce), OffsetTrack("body/foot_l", footL),
             OffsetTrack("body/foot_r", footR), RotateTrack("body/arm_l", armL), RotateTrack("body/arm_r", armR),
             RotateTrack("body/head", {{0, 0}, {0.3f, -6, Ease::InOutSine}, {0.9f, 6, Ease::InOutSine},
                                       {1.5f, -6, Ease::InOutSine}, {2.1f, 6, Ease::InOutSine}, {2.4f, 0}}),
             SpriteTrack("body/head/eyes", {{0, eyesShut()}, {2.3f, eyesOpen()}})},
            {{0.15f, "Hop"}, {0.75f, "Hop"}, {1.35f, "Hop"}, {1.95f, "Hop"}}};
}

}  // namespace

CharacterDef zayac() {
    CharacterDef d;
    d.name = "Zayac";
    d.height = kHareHeight;
    // The body's joint is at 0.38 and the ankles 0.06 below it, at 0.32. The foot's outline
    // reaches 0.34 below the ankle, so the soles stand about on the ground line. The ears hang on
    // the head but are drawn at 5, behind its 6, so the fur hides their roots. The eyes at 7 are
    // the topmost part.
    d.parts = {{"shadow", "", shadowSprite(), {0, 0.02f}, 0},
               {"body", "", bodySprite(), {0, 0.38f}, 3},
               {"foot_l", "body", footSprite(), {-0.42f, -0.06f}, 4},
               {"foot_r", "body", footSprite(), {0.42f, -0.06f}, 4},
               {"arm_l", "body", armSprite(), {-0.5f, 1.05f}, 5, 0},
               {"arm_r", "body", armSprite(), {0.5f, 1.05f}, 5, 0},
               {"head", "body", headSprite(), {0, 1.3f}, 6},
               {"ear_l", "body/head", earSprite(), {-0.3f, 1.05f}, 5, 8},
               {"ear_r", "body/head", earSprite(), {0.3f, 1.05f}, 5, -8},
               {"eyes", "body/head", eyesOpen(), {0, 0.72f}, 7}};
    d.states = {{"idle", idleClip()}};
    // The elements of a braced list are const, so each clip is first copied into the loop
    // variable, which can then be moved into the state. A new clip added to this list gets its
    // state, its return to idle and its trigger without further work.
    for (AnimClip clip : {prygClip(), mahatClip(), ushiClip(), tanecClip()}) {
        // The name is copied out before the clip is moved from, because both the state and the
        // trigger need it.
        std::string name = clip.name;
        d.states.push_back({name, std::move(clip), "idle"});
        // No source state is named, so one reaction can interrupt another.
        d.triggers.push_back({name, name});
    }
    // Ties the events raised by the clips to sounds. Hop is shared by the ear wiggle and the
    // dance, so changing its sound changes both.
    d.sounds = {{"Boing", "boing"}, {"Hop", "pop"}, {"Privet", "magic"}};
    return d;
}

}  // namespace cast
