// The scarecrow of scene three and its crow: painted parts, figures and clips.
#include <cmath>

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

const Color kPole = Color::hex(0x8d5a3b);
const Color kPoleDark = Color::hex(0x6b4029);
const Color kStraw = Color::hex(0xf2c94c);
const Color kStrawDark = Color::hex(0xd4a72c);
const Color kShirt = Color::hex(0xe76f51);
const Color kShirtDark = Color::hex(0xc4553a);
const Color kSack = Color::hex(0xe9d3a7);
const Color kInk = Color::hex(0x3a2a1a);

// From the ground to the top of the hat: body 2.35, head 0.12, hat 0.8 and its crown 0.58 add up
// to 3.85, just under this. Moving those joints calls for a new value, since spawn divides by it.
const float kScarecrowHeight = 3.9f;

SpritePtr poleSprite() {
    return engine().assets().drawn("chuchelo:pole", {0.4f, 2.6f}, [](Canvas& c) {
        // Later shapes cover earlier ones, so the dark shape goes first and shows as a rim: half
        // widths 0.11 and 0.07 leave 0.04 on each side.
        c.rect({-0.11f, 0, 0.22f, 2.55f}, kPoleDark, 0.06f);
        c.rect({-0.07f, 0, 0.14f, 2.5f}, kPole, 0.05f);
    }, {0.5f, 0});
}

SpritePtr bodySprite() {
    // The joint is the cross bar, near the top of the shirt.
    return engine().assets().drawn("chuchelo:body", {1.6f, 1.7f}, [](Canvas& c) {
        c.polygon({{-0.55f, 0.2f}, {0.55f, 0.2f}, {0.7f, -1.2f}, {-0.7f, -1.2f}}, kShirtDark);
        c.polygon({{-0.5f, 0.16f}, {0.5f, 0.16f}, {0.64f, -1.16f}, {-0.64f, -1.16f}}, kShirt);
        // The stripes spread by a quarter towards the hem to follow the widening shirt: 0.3 at the
        // top becomes 0.375 below.
        for (float x : {-0.3f, 0.0f, 0.3f}) c.line({x, 0.1f}, {x * 1.25f, -1.1f}, 0.05f, {1, 1, 1, 0.3f});
        for (float y : {-0.3f, -0.75f}) c.line({-0.58f, y}, {0.6f, y}, 0.05f, {1, 1, 1, 0.3f});
        c.rect({-0.3f, -0.95f, 0.34f, 0.3f}, Color::hex(0x2a9d8f), 0.04f);  // a patch
        c.line({-0.3f, -0.8f}, {0.04f, -0.8f}, 0.02f, kInk);
        c.rect({-0.66f, -1.28f, 1.32f, 0.16f}, kShirtDark, 0.05f);
        // The straws start inside the hem band, which spans -1.28 to -1.12, so no gap shows
        // between them and the shirt.
        for (float x : {-0.5f, -0.2f, 0.15f, 0.45f}) c.line({x, -1.25f}, {x + 0.05f, -1.52f}, 0.07f, kStraw);  // straw
        c.circle({0, -0.05f}, 0.06f, kInk);
        c.circle({0, -0.45f}, 0.06f, kInk);
    }, {0.5f, 0.8f});
}

SpritePtr armSprite() {
    // A sleeve along the cross bar, from the shoulder outwards (to +x), straw at the end.
    return engine().assets().drawn("chuchelo:arm", {1.3f, 0.6f}, [](Canvas& c) {
        c.polygon({{0, 0.18f}, {0.95f, 0.14f}, {0.95f, -0.14f}, {0, -0.2f}}, kShirtDark);
        c.polygon({{0, 0.14f}, {0.92f, 0.1f}, {0.92f, -0.1f}, {0, -0.16f}}, kShirt);
        // The angles are in degrees and are turned to radians for cos and sin. Each straw is 0.32
        // long, so the one at 30 degrees ends near x 1.2, y 0.16.
        for (float a : {-30.f, -10.f, 10.f, 30.f}) {
            float r = a * 3.14159f / 180;
            c.line({0.92f, 0}, {0.92f + 0.32f * std::cos(r), 0.32f * std::sin(r)}, 0.06f, kStraw);
        }
    }, {0.05f, 0.5f});
}

SpritePtr headSprite() {
    return engine().assets().drawn("chuchelo:head", {1.2f, 1.1f}, [](Canvas& c) {
        c.circle({0, 0.45f}, 0.46f, kStrawDark);
        c.circle({0, 0.45f}, 0.42f, kSack);
        c.circle({-0.15f, 0.55f}, 0.08f, kInk);  // button eyes
        c.circle({0.15f, 0.55f}, 0.08f, kInk);
        c.circle({-0.13f, 0.57f}, 0.025f, Color::white());
        c.circle({0.17f, 0.57f}, 0.025f, Color::white());
        // From 200 to 340 degrees the arc passes 270, the lowest point, so the mouth curves up at
        // its ends.
        c.arc({0, 0.38f}, 0.2f, 0.04f, 200, 340, kInk);  // a stitched smile
        for (float x : {-0.14f, -0.05f, 0.05f, 0.14f}) c.line({x, 0.22f}, {x, 0.3f}, 0.025f, kInk);
        c.circle({0, 0.44f}, 0.05f, Color::hex(0xe76f51));
        for (float x : {-0.4f, 0.4f}) c.line({x, 0.3f}, {x * 1.3f, 0.15f}, 0.06f, kStraw);
    }, {0.5f, 0.05f});
}

SpritePtr hatSprite() {
    return engine().assets().drawn("chuchelo:hat", {1.5f, 0.8f}, [](Canvas& c) {
        c.ellipse({0, 0.05f}, {0.72f, 0.12f}, kStrawDark);
        c.ellipse({0, 0.08f}, {0.68f, 0.09f}, kStraw);
        c.rect({-0.36f, 0.08f, 0.72f, 0.5f}, kStrawDark, 0.16f);
        c.rect({-0.32f, 0.1f, 0.64f, 0.44f}, kStraw, 0.14f);
        c.rect({-0.33f, 0.12f, 0.66f, 0.1f}, Color::hex(0x2a9d8f));
    }, {0.5f, 0.1f});
}

// The crow, facing left; its root stands on its feet.
SpritePtr crowBody() {
    return engine().assets().drawn("vorona:body", {1.1f, 0.8f}, [](Canvas& c) {
        c.ellipse({0.05f, 0.3f}, {0.42f, 0.3f}, Color::hex(0x1c1c28), -15);
        c.ellipse({0.0f, 0.36f}, {0.28f, 0.18f}, Color::hex(0x3a3a55, 0.8f), -15);
        c.polygon({{0.35f, 0.3f}, {0.62f, 0.42f}, {0.6f, 0.2f}}, Color::hex(0x1c1c28));  // tail
    }, {0.45f, 0.05f});
}

SpritePtr crowHead() {
    return engine().assets().drawn("vorona:head", {0.7f, 0.6f}, [](Canvas& c) {
        c.circle({0, 0.1f}, 0.2f, Color::hex(0x1c1c28));
        c.polygon({{-0.16f, 0.14f}, {-0.4f, 0.06f}, {-0.15f, 0.02f}}, Color::hex(0xf4a261));  // beak
        c.line({-0.16f, 0.07f}, {-0.36f, 0.065f}, 0.015f, Color::hex(0xb5651d));
        c.circle({-0.06f, 0.16f}, 0.06f, Color::white());
        c.circle({-0.08f, 0.16f}, 0.03f, Color::hex(0x111111));
    }, {0.55f, 0.25f});
}

SpritePtr crowWing() {
    return engine().assets().drawn("vorona:wing", {0.8f, 0.5f}, [](Canvas& c) {
        // The wing reaches from about the origin out to +x, so turning the part about its joint
        // swings the tip: a positive angle lifts it.
        c.ellipse({0.3f, 0}, {0.32f, 0.13f}, Color::hex(0x101018), 10);
        for (float x : {0.45f, 0.55f}) c.line({x, -0.02f}, {x + 0.12f, -0.08f}, 0.03f, Color::hex(0x3a3a55));
    }, {0.1f, 0.5f});
}

SpritePtr crowLegs() {
    return engine().assets().drawn("vorona:legs", {0.4f, 0.3f}, [](Canvas& c) {
        for (float x : {-0.06f, 0.06f}) {
            c.line({x, 0.12f}, {x, 0}, 0.03f, Color::hex(0xe9a23b));
            c.line({x, 0}, {x - 0.07f, -0.02f}, 0.025f, Color::hex(0xe9a23b));
        }
    }, {0.5f, 0.3f});
}

}  // namespace

// Pole and body both hang on the root, so the body can swing while the pole stays planted. Arms
// and head follow the body, and the hat follows the head. The clips reach parts by paths such as
// "body/head/hat", so renaming a part or moving it under another parent means changing its tracks
// too.
CharacterDef chuchelo() {
    CharacterDef d;
    d.name = "Chuchelo";
    d.height = kScarecrowHeight;
    // The left arm is the right one turned round: it must point left and stay upright.
    d.parts = {{"pole", "", poleSprite(), {0, 0}, 1},
               {"body", "", bodySprite(), {0, 2.35f}, 3},
               {"arm_l", "body", armSprite(), {-0.45f, 0.05f}, 2, 180, {1, -1}},
               {"arm_r", "body", armSprite(), {0.45f, 0.05f}, 2, 0},
               {"head", "body", headSprite(), {0, 0.12f}, 4},
               {"hat", "body/head", hatSprite(), {0, 0.8f}, 5}};
    // spawn makes this the audio source's own clip. No clip event here plays it, since d.sounds
    // stays empty.
    d.voice = "chuchelo";
    d.animatorOn = false;  // woken by a tap

    // Track angles replace the part's own angle, so the left sleeve starts and ends at its resting
    // 180. Its keys mirror the right one's as 180 minus the angle: 40 becomes 140, and -25 becomes
    // 205.
    std::vector<FloatKey> flapL{{0, 180}}, flapR{{0, 0}};
    for (int i = 0; i < 4; ++i) {
        // Beats start at 0.15, 0.45, 0.75 and 1.05, each with the sleeves up and then down 0.15
        // later. The last down key falls at 1.2, which leaves time to settle by 1.6.
        float t = 0.15f + 0.3f * float(i);
        flapL.push_back({t, 140, Ease::OutQuad});
        flapL.push_back({t + 0.15f, 205, Ease::InOutSine});
        flapR.push_back({t, 40, Ease::OutQuad});
        flapR.push_back({t + 0.15f, -25, Ease::InOutSine});
    }
    flapL.push_back({1.6f, 180, Ease::InOutSine});
    flapR.push_back({1.6f, 0, Ease::InOutSine});
    // Woken by a tap: it shakes, flaps its sleeves and its hat jumps; the crow takes fright.
    d.states.push_back({"prosnulsya",
                        AnimClip{"prosnulsya", 1.8f, AnimWrap::Once,
                                 {RotateTrack("body", {{0, 0}, {0.15f, 9, Ease::OutQuad}, {0.45f, -9, Ease::InOutSine},
                                                       {0.75f, 7, Ease::InOutSine}, {1.05f, -5, Ease::InOutSine},
                                                       {1.35f, 3, Ease::InOutSine}, {1.8f, 0, Ease::InOutSine}}),
                                  RotateTrack("body/arm_l", flapL), RotateTrack("body/arm_r", flapR),
                                  RotateTrack("body/head", {{0, 0}, {0.3f, -12, Ease::OutQuad}, {0.6f, 12, Ease::InOutSine},
                                                            {0.9f, -8, Ease::InOutSine}, {1.3f, 0, Ease::InOutSine}}),
                                  OffsetTrack("body/head/hat", {{0, {0, 0}}, {0.3f, {0, 0.45f}, Ease::OutQuad},
                                                                {0.6f, {0, 0}, Ease::InQuad}, {0.7f, {0, 0.08f}, Ease::OutQuad},
                                                                {0.8f, {0, 0}, Ease::InQuad}}),
                                  RotateTrack("body/head/hat", {{0, 0}, {0.3f, 15, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})},
                                 {{0.3f, "ZapustitVoronu"}}},
                        "kachaetsya"});
    // First and last keys are equal, so the loop has no seam. The head turns against the body, 2.5
    // and -3 degrees, which keeps it almost level.
    d.states.push_back({"kachaetsya", AnimClip{"kachaetsya", 3.0f, AnimWrap::Loop,
                                               {RotateTrack("body", {{0, 0}, {1.5f, 2.5f, Ease::InOutSine}, {3.0f, 0, Ease::InOutSine}}),
                                                RotateTrack("body/head", {{0, 0}, {1.5f, -3, Ease::InOutSine}, {3.0f, 0, Ease::InOutSine}})}}});
    return d;
}

// Both points are in the space of spawn's `at`, because the clips move the root itself. `from`
// should be the place the crow is spawned at, or it jumps there when the flight starts. Only x and
// y are used.
CharacterDef vorona(Vec3 from, Vec3 to) {
    CharacterDef d;
    d.name = "Vorona";
    d.height = 0.9f;
    d.parts = {{"legs", "", crowLegs(), {0.02f, 0.1f}, 20},
               {"body", "", crowBody(), {0, 0.1f}, 21},
               {"head", "body", crowHead(), {-0.32f, 0.52f}, 22},
               {"wing", "body", crowWing(), {-0.05f, 0.4f}, 23}};
    // Below one world unit in either direction, the outline gives way to a box grown to that size,
    // so a small crow can still be tapped.
    d.hit.atLeast = 1;
    // The collider is made but starts off, and no clip here switches it on. Code that listens for
    // the crow's events has to do that, and likewise has to start the animator.
    d.hit.enabled = false;
    d.animatorOn = false;

    // Flapping: the wing up and down every 0.24 s for `len` seconds from `at`.
    auto flap = [](float at, float len) {
        std::vector<FloatKey> keys{{0, 0}, {at, 0}};
        // Only whole beats that fit are added. The 1e-3 absorbs rounding from the repeated sums:
        // for `at` 0 and `len` 0.72 the third beat ends right at the limit and must not be lost.
        // For 0.05 and 2.1 eight beats fit, the last ending at 1.97.
        for (float t = at; t + 0.24f <= at + len + 1e-3f; t += 0.24f) {
            keys.push_back({t + 0.12f, 55, Ease::OutQuad});
            keys.push_back({t + 0.24f, -25, Ease::InOutSine});
        }
        // The wing comes to rest 0.1 s after the span, so a clip has to outlast at + len + 0.1:
        // 2.25 of 2.4 s in the flight, 0.82 of 1.2 s in the hop.
        keys.push_back({at + len + 0.1f, 0, Ease::InOutSine});
        return keys;
    };
    Vec2 a = from.xy(), b = to.xy();
    // Halfway across, and 1.6 above the higher end, so the path arches whichever end is higher:
    // heights 3 and 1 give 4.6.
    Vec2 mid{(a.x + b.x) / 2, std::max(a.y, b.y) + 1.6f};
    // Scared off the hat: up, across the garden, down onto the fence post.
    d.states.push_back({"uletaet",
                        AnimClip{"uletaet", 2.4f, AnimWrap::Once,
                                 {MoveTrack("", {{0, a}, {0.3f, {a.x + 0.2f, a.y + 0.5f}, Ease::OutQuad},
                                                 {1.2f, mid, Ease::InOutSine}, {2.1f, {b.x + 0.3f, b.y + 0.4f}, Ease::InOutSine},
                                                 {2.4f, b, Ease::OutQuad}}),
                                  RotateTrack("body/wing", flap(0.05f, 2.1f)),
                                  RotateTrack("body", {{0, 0}, {0.3f, -15, Ease::OutQuad}, {2.1f, -10}, {2.4f, 0, Ease::OutQuad}}),
                                  ScaleTrack("legs", {{0, 1}, {0.3f, {1, 0.4f}}, {2.1f, {1, 0.4f}}, {2.3f, 1}})},
                                 {{2.4f, "Sela"}}},
                        "sidit"});
    // One key holds the root at `b`, where the flight ended. The head returns to 0 at 2.4, which
    // closes the loop.
    d.states.push_back({"sidit", AnimClip{"sidit", 2.4f, AnimWrap::Loop,
                                          {MoveTrack("", {{0, b}}),
                                           RotateTrack("body/head", {{0, 0}, {0.8f, 0}, {0.9f, 15, Ease::OutQuad}, {1.6f, 15},
                                                                     {1.7f, -5, Ease::OutQuad}, {2.4f, 0}})}}});
    // A tap: it hops on the post, flaps and caws.
    d.states.push_back({"on",
                        AnimClip{"on", 1.2f, AnimWrap::Once,
                                 {MoveTrack("", {{0, b}}),
                                  OffsetTrack("body", {{0, {0, 0}}, {0.15f, {0, 0.25f}, Ease::OutQuad},
                                                       {0.35f, {0, 0}, Ease::InQuad}, {0.5f, {0, 0.18f}, Ease::OutQuad},
                                                       {0.7f, {0, 0}, Ease::InQuad}}),
                                  RotateTrack("body/wing", flap(0, 0.72f)),
                                  RotateTrack("body/head", {{0, 0}, {0.2f, -25, Ease::OutQuad}, {0.9f, -25}, {1.1f, 0}})},
                                 {{1.2f, "MojnoNajat"}}},
                        "sidit"});
    // Accepted only while sitting, so a tap can't cut into the flight or restart a hop under way.
    d.triggers = {{"on", "on", "sidit"}};
    return d;
}

}  // namespace cast
