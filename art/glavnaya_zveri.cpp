/*
 * Draws the menu's animals as loose parts, along with a pear tree and a ground shadow. Many parts
 * have their pivot at the joint, near the canvas origin, so whoever places them can turn them
 * there. Most animals are built from the outlined helpers, while the goat uses the cast's pen.
 * Inside a painter the order of calls is the depth: what is drawn later covers what came before.
 * Sprites are cached by name, so a variant that looks different, such as a shut eye or a far arm,
 * carries its own name.
 */
#include "art/glavnaya_zveri.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/cast/style.h"
#include "art/draw.h"

using namespace eng;

namespace art::glavnaya {
namespace {

// Outlines a shade darker than the fill, as the other animals have.
Color line(Color c) { return cast::outlineOf(c); }
// The rim is added outside r, so a part reaches r + rim and its canvas must have room for that.
void blob(Canvas& c, Vec2 at, Vec2 r, Color fill, float rim = 0.035f, float deg = 0) {
    outlinedEllipse(c, at, r, fill, line(fill), rim, deg);
}
// The cast's eyes, a little larger than a plain dot.
void eye(Canvas& c, Vec2 at, float r) { cast::eye(c, at, r * 1.15f); }
void shutEye(Canvas& c, Vec2 at, float r) { cast::shutEye(c, at, r); }

// A pair of eyes at (x, 0) for each x, open (radius `open`) or shut (arcs of radius `shutR`,
// `lift` higher).
SpritePtr eyePair(const std::string& name, Vec2 size, bool shut, std::vector<float> xs, float open, float shutR,
                  float lift) {
    // The two states share one size and pivot, so swapping them for a blink does not shift the
    // face. The lambda keeps its own copy of xs.
    return painted(shut ? name + "_shut" : name, size, [=](Canvas& c) {
        for (float x : xs) {
            if (shut) shutEye(c, {x, lift}, shutR);
            else eye(c, {x, 0}, open);
        }
    });
}

}  // namespace

// ---- the bear ----
namespace medved {
namespace {
const Color kFur = Color::hex(0xa0673e);
const Color kLight = Color::hex(0xe2b98f);
const Color kPink = Color::hex(0xf2a7a0);
}  // namespace

SpritePtr body() {
    return painted("medved:body", {1.3f, 1.4f}, [](Canvas& c) {
        blob(c, {0, 0}, {0.56f, 0.62f}, kFur, 0.04f);
        c.ellipse({0, -0.1f}, {0.36f, 0.42f}, kLight);
    });
}

SpritePtr head() {
    return painted("medved:head", {1.3f, 1.25f}, [](Canvas& c) {
        // The ears go first and reach down to 0.69, where the skull, whose top is at 0.95, covers
        // their lower halves.
        for (float s : {-1.f, 1.f}) {
            blob(c, {0.36f * s, 0.86f}, {0.17f, 0.17f}, kFur, 0.04f);
            c.circle({0.36f * s, 0.86f}, 0.09f, kPink);
        }
        blob(c, {0, 0.5f}, {0.47f, 0.45f}, kFur, 0.04f);
        c.ellipse({-0.27f, 0.34f}, {0.08f, 0.05f}, withAlpha(kPink, 0.7f));
        c.ellipse({0.27f, 0.34f}, {0.08f, 0.05f}, withAlpha(kPink, 0.7f));
        c.ellipse({0, 0.32f}, {0.22f, 0.16f}, kLight);
        c.ellipse({0, 0.4f}, {0.09f, 0.065f}, Color::hex(0x3b2417));
        // Two small arcs side by side meet under the nose and make the muzzle's double curve.
        c.arc({-0.05f, 0.3f}, 0.06f, 0.025f, 200, 340, Color::hex(0x3b2417));
        c.arc({0.05f, 0.3f}, 0.06f, 0.025f, 200, 340, Color::hex(0x3b2417));
    }, {0.5f, 0.1f});
}

SpritePtr eyes(bool shut) {
    // The open radius is enlarged by eye to 0.06 * 1.15 = 0.069, close to the 0.07 of the shut
    // arcs. The eyes are centred on their own canvas and have to be placed on the head by the
    // caller.
    return eyePair("medved:eyes", {0.6f, 0.26f}, shut, {-0.17f, 0.17f}, 0.06f, 0.07f, 0.02f);
}

SpritePtr arm(bool right) {
    return painted(right ? "medved:arm_r" : "medved:arm_l", {0.42f, 0.82f}, [right](Canvas& c) {
        float tilt = right ? 1.f : -1.f;
        // The arm hangs from the origin, with 0.06 above it to overlap the body at the shoulder. A
        // corner of half the width rounds the ends fully.
        outlinedRect(c, {-0.15f, -0.68f, 0.3f, 0.74f}, kFur, line(kFur), 0.035f, 0.15f);
        c.ellipse({0.01f * tilt, -0.58f}, {0.1f, 0.08f}, kLight);
    }, {0.5f, 0.9f});
}

SpritePtr leg() {
    return painted("medved:leg", {0.48f, 0.56f}, [](Canvas& c) {
        // With its rim the leg reaches down to -0.495 and the canvas ends at -0.504, so a longer
        // leg needs a taller sprite.
        outlinedRect(c, {-0.18f, -0.46f, 0.36f, 0.5f}, kFur, line(kFur), 0.035f, 0.16f);
        c.ellipse({0, -0.36f}, {0.12f, 0.07f}, kLight);
    }, {0.5f, 0.9f});
}
}  // namespace medved

// ---- the owl ----
namespace sova {
namespace {
const Color kFeather = Color::hex(0x8d6e63);
const Color kBelly = Color::hex(0xe8d9c8);
const Color kDark = Color::hex(0x5d4037);
const Color kBeak = Color::hex(0xf4a236);
const Color kWood = Color::hex(0xa1774f);
}  // namespace

SpritePtr post() {
    return painted("sova:post", {0.56f, 1.0f}, [](Canvas& c) {
        outlinedRect(c, {-0.19f, 0, 0.38f, 0.94f}, kWood, line(kWood), 0.03f, 0.04f);
        c.line({-0.07f, 0.1f}, {-0.06f, 0.8f}, 0.02f, withAlpha(line(kWood), 0.6f));
        c.line({0.08f, 0.2f}, {0.07f, 0.7f}, 0.02f, withAlpha(line(kWood), 0.6f));
        // The paler oval lies across the post's upper edge and reads as its sawn top.
        c.ellipse({0, 0.93f}, {0.2f, 0.05f}, lighter(kWood, 0.25f));
    }, {0.5f, 0});
}

SpritePtr body() {
    return painted("sova:body", {0.95f, 1.05f}, [](Canvas& c) {
        blob(c, {0, 0}, {0.4f, 0.48f}, kFeather, 0.035f);
        c.ellipse({0, -0.06f}, {0.27f, 0.36f}, kBelly);
        for (int row = 0; row < 3; ++row)
            for (int k = -1; k <= 1; ++k) {
                // The middle row is moved by half a step, so its marks fall between those of the
                // rows above and below: -0.06, 0.06 and 0.18 against -0.12, 0 and 0.12.
                float x = 0.12f * float(k) + (row % 2 ? 0.06f : 0), y = 0.08f - 0.14f * float(row);
                if (std::fabs(x) < 0.2f) c.arc({x, y}, 0.045f, 0.018f, 200, 340, withAlpha(kDark, 0.6f));
            }
        c.ellipse({-0.1f, -0.47f}, {0.07f, 0.035f}, kBeak);  // toes on the post
        c.ellipse({0.1f, -0.47f}, {0.07f, 0.035f}, kBeak);
    });
}

SpritePtr head() {
    return painted("sova:head", {1.05f, 0.9f}, [](Canvas& c) {
        // Ear tufts are mirrored by s and drawn before the head, which then covers their bases.
        for (float s : {-1.f, 1.f})
            outlinedPolygon(c, {{0.2f * s, 0.6f}, {0.36f * s, 0.78f}, {0.38f * s, 0.5f}}, kFeather, line(kFeather), 0.03f);
        blob(c, {0, 0.36f}, {0.42f, 0.34f}, kFeather, 0.035f);
        c.ellipse({0, 0.34f}, {0.35f, 0.26f}, lighter(kFeather, 0.35f));
        for (float s : {-1.f, 1.f}) {
            // The open eyes belong to the head picture itself: an orange ring, the white, the
            // pupil and a glint. They are closed by laying the lids sprite over them.
            c.circle({0.18f * s, 0.38f}, 0.15f, kBeak);
            c.circle({0.18f * s, 0.38f}, 0.12f, Color::white());
            c.circle({0.18f * s, 0.37f}, 0.065f, Color::hex(0x2b1d22));
            c.circle({0.18f * s + 0.025f, 0.4f}, 0.022f, Color::white());
        }
        c.polygon({{-0.06f, 0.3f}, {0.06f, 0.3f}, {0, 0.17f}}, kBeak);
    }, {0.5f, 0.12f});
}

SpritePtr lids() {
    return painted("sova:lids", {0.8f, 0.4f}, [](Canvas& c) {
        for (float s : {-1.f, 1.f}) {
            // At 0.16 the lid is a little larger than the eye's 0.15 ring and hides it completely.
            // It has the colour of the face disc, so its edge does not show. The lids are drawn at
            // y 0, so the sprite belongs at the eyes' height on the head, about 0.38.
            c.circle({0.18f * s, 0}, 0.16f, lighter(kFeather, 0.35f));
            c.arc({0.18f * s, 0.03f}, 0.1f, 0.035f, 200, 340, Color::hex(0x2b1d22));
        }
    });
}

SpritePtr wing(bool right) {
    return painted(right ? "sova:wing_r" : "sova:wing_l", {0.32f, 0.72f}, [right](Canvas& c) {
        float s = right ? 1.f : -1.f;
        // The wing hangs below its pivot and leans 8 degrees, with the sign following the side.
        // Its top, rim included, is near 0.05, just under the canvas edge at 0.058.
        blob(c, {0.02f * s, -0.3f}, {0.13f, 0.32f}, kDark, 0.03f, 8 * s);
        c.arc({0.02f * s, -0.38f}, 0.07f, 0.02f, 200, 340, withAlpha(kBelly, 0.5f));
    }, {0.5f, 0.92f});
}
}  // namespace sova

// ---- the hedgehog ----
namespace ej {
namespace {
const Color kSpines = Color::hex(0x6d4c41);
const Color kSkin = Color::hex(0xf0d9b5);
}  // namespace

SpritePtr body() {
    return painted("ej:body", {1.3f, 0.95f}, [](Canvas& c) {
        std::vector<Vec2> spikes;
        const Vec2 o{-0.05f, 0};
        for (int k = 0; k <= 16; ++k) {
            // Seventeen points go from 185 down to 15 degrees in steps of 10.625. Odd ones lie at
            // 0.62 and even ones at 0.46, which gives eight spikes with a notch at both ends.
            float a = (185 - 170 * float(k) / 16) * kDegToRad;
            float r = k % 2 ? 0.62f : 0.46f;
            spikes.push_back({o.x + r * std::cos(a), o.y + r * std::sin(a)});
        }
        // The two base corners follow right first, then left, because the arc ended on the right.
        // Swapped, they would make the outline cross itself.
        spikes.push_back({0.5f, -0.15f});
        spikes.push_back({-0.5f, -0.15f});
        outlinedPolygon(c, spikes, kSpines, darker(kSpines, 0.35f), 0.03f);
        // The pale belly is laid over the spines' straight lower edge and rounds off the body.
        c.ellipse({0, -0.1f}, {0.48f, 0.2f}, kSkin);
        for (int k = 0; k < 5; ++k)
            c.line({-0.3f + 0.13f * float(k), 0.2f}, {-0.25f + 0.13f * float(k), 0.38f}, 0.025f, lighter(kSpines, 0.3f));
    }, {0.5f, 0.4f});
}

SpritePtr head() {
    return painted("ej:head", {0.75f, 0.6f}, [](Canvas& c) {
        // The snout points right, away from the neck at the origin. The pivot is at 0.2 of the
        // width to leave room for the nose, which ends at 0.58.
        outlinedPolygon(c, {{-0.08f, 0.2f}, {0.2f, 0.16f}, {0.52f, 0.0f}, {0.2f, -0.16f}, {-0.08f, -0.18f}}, kSkin,
                        line(kSkin), 0.03f);
        c.circle({0.02f, 0.19f}, 0.07f, darker(kSkin, 0.2f));
        c.circle({0.52f, 0.0f}, 0.06f, Color::hex(0x2b1d22));
        eye(c, {0.2f, 0.05f}, 0.045f);
        c.arc({0.32f, -0.08f}, 0.06f, 0.02f, 200, 320, line(kSkin));
    }, {0.2f, 0.4f});
}

SpritePtr feet() {
    return painted("ej:feet", {0.9f, 0.2f}, [](Canvas& c) {
        c.ellipse({-0.25f, 0}, {0.1f, 0.06f}, darker(kSkin, 0.35f));
        c.ellipse({0.25f, 0}, {0.1f, 0.06f}, darker(kSkin, 0.35f));
    });
}
}  // namespace ej

// ---- the goat ----
namespace koza {
namespace {
const Color kWool = Color::hex(0xf8f3ea);
const Color kBack = Color::hex(0xe9dcc6);  // the warm saddle over the back and the far limbs
const Color kBelly = Color::hex(0xfffdf8);
const Color kHorn = Color::hex(0xc4a37c);
const Color kHoof = Color::hex(0x6b5a48);
const Color kMuzzle = Color::hex(0xf3cdc4);
const Color kGreen = Color::hex(0x7cc46a);
constexpr float kFigure = 2.25f;  // the goat's height as painted
// Goat painters take their pen from here, so the parts are drawn for the same figure height.
cast::Pen pen(Canvas& c) { return cast::Pen::part(c, kFigure); }
}  // namespace

// Sitting up on its haunches, facing right; the pivot is the middle of the back.
SpritePtr body() {
    return painted("kozam:body", {1.3f, 1.35f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        p.blob({-0.5f, 0.02f}, {0.06f, 0.11f}, kBack, 35);  // the tail, up
        p.blob({-0.12f, -0.22f}, {0.42f, 0.27f}, kBack);
        p.blob({0.1f, 0.28f}, {0.34f, 0.44f}, kWool, -10);
        // The wool patch is smaller than the haunch under it, so the warm colour stays visible as
        // a border.
        p.patch({-0.16f, -0.2f}, {0.3f, 0.2f}, kWool);
        p.patch({0.2f, 0.2f}, {0.17f, 0.3f}, kBelly, -10);
        // The sheen repeats the chest's centre and radii; if the chest is moved or resized, change
        // both.
        p.sheen({0.1f, 0.28f}, {0.34f, 0.44f});
    }, {0.5f, 0.4f});
}

// Both hind legs folded forward, hooves out in front.
SpritePtr legs() {
    return painted("kozam:legs", {1.3f, 0.45f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        // The far leg and its hoof come first, in the darker colour, so the near leg passes in
        // front of them.
        p.limb({-0.05f, -0.08f}, {0.16f, -0.11f}, 0.13f, kBack);
        p.blob({0.23f, -0.12f}, {0.08f, 0.06f}, kHoof);
        p.blob({-0.14f, 0.04f}, {0.28f, 0.14f}, kWool, -5);
        p.limb({0.06f, -0.02f}, {0.33f, -0.06f}, 0.14f, kWool);
        p.blob({0.41f, -0.07f}, {0.085f, 0.065f}, kHoof);
        p.sheen({-0.14f, 0.04f}, {0.28f, 0.14f});
    });
}

// The pivot is the neck; the eye (where the lid goes) is at (0.24, 0.5).
SpritePtr head() {
    return painted("kozam:head", {1.2f, 1.2f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        // This is the far horn, drawn before the skull so that its root is hidden. The near horn
        // comes after the skull and stands in front of it.
        p.tube({{0.02f, 0.64f}, {-0.04f, 0.82f}, {-0.2f, 0.88f}, {-0.3f, 0.78f}}, 0.07f, kHorn);
        p.blob({-0.14f, 0.46f}, {0.18f, 0.065f}, kBack, 28);
        p.patch({-0.15f, 0.455f}, {0.11f, 0.03f}, kMuzzle, 28);
        // Neck and beard go under the face, whose outline then covers the places where they join
        // it.
        p.smooth({{-0.14f, 0.0f}, {0.1f, -0.08f}, {0.3f, 0.18f}, {0.1f, 0.4f}, {-0.08f, 0.32f}}, kWool);  // the neck
        p.smooth({{0.3f, 0.18f}, {0.4f, 0.15f}, {0.36f, -0.02f}, {0.31f, -0.1f}, {0.27f, 0.04f}}, kBack);  // beard
        p.smooth({{-0.04f, 0.5f}, {0.08f, 0.66f}, {0.26f, 0.67f}, {0.42f, 0.56f}, {0.56f, 0.38f}, {0.6f, 0.25f},
                  {0.5f, 0.15f}, {0.3f, 0.16f}, {0.06f, 0.28f}},
                 kWool);
        p.tube({{0.16f, 0.64f}, {0.14f, 0.84f}, {0.0f, 0.94f}, {-0.12f, 0.88f}}, 0.075f, kHorn);
        p.sheen({0.26f, 0.44f}, {0.3f, 0.22f});
        p.patch({0.5f, 0.25f}, {0.11f, 0.085f}, kMuzzle, -20);
        p.nose({0.57f, 0.29f}, {0.025f, 0.018f}, cast::outlineOf(kMuzzle));
        p.arc({0.47f, 0.24f}, 0.06f, 0.018f, 225, 325, cast::outlineOf(kMuzzle));
        p.cheeks({0.34f, 0.36f}, 0, 0.05f);
        p.eye({0.24f, 0.5f}, 0.058f);
    }, {0.35f, 0.15f});
}

SpritePtr lid() {
    return painted("kozam:lid", {0.2f, 0.2f}, [](Canvas& c) {
        // A disc in the colour of the face, a little larger than the eye's 0.058, hides the open
        // eye before the closed one is drawn on it.
        c.circle({0, 0}, 0.075f, kWool);
        pen(c).shutEyes({0, 0.02f}, 0, 0.055f);
    });
}

// An empty picture with the lid's size and pivot, so the two can be exchanged in one place without
// changing its geometry.
SpritePtr blank() { return painted("kozam:blank", {0.2f, 0.2f}, [](Canvas&) {}); }

SpritePtr arm(bool near) {
    // The two arms differ in colour as well as in name: the far one takes the warm shade of the
    // other far limbs.
    return painted(near ? "kozam:arm" : "kozam:arm_far", {0.34f, 0.8f}, [near](Canvas& c) {
        cast::Pen p = pen(c);
        p.smooth({{-0.1f, 0.02f}, {0.1f, 0.02f}, {0.08f, -0.3f}, {0.07f, -0.58f}, {-0.07f, -0.58f}, {-0.09f, -0.3f}},
                 near ? kWool : kBack);
        // The hoof is drawn last and covers the arm's flat end at -0.58.
        p.blob({0, -0.62f}, {0.09f, 0.075f}, kHoof);
    }, {0.5f, 0.9f});
}

SpritePtr cabbage() {
    return painted("kozam:cabbage", {0.58f, 0.58f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        for (float a : {-40.f, 200.f, 80.f}) {  // loose outer leaves
            float r = a * kPi / 180;
            // Each leaf is pushed 0.1 out from the middle along its angle and turned by the same
            // angle, so its long side points outwards from under the ball.
            p.blob({0.1f * std::cos(r), 0.1f * std::sin(r)}, {0.17f, 0.13f}, darker(kGreen, 0.08f), a);
        }
        p.ball({0.01f, 0.02f}, 0.17f, lighter(kGreen, 0.2f));
        // The veins start 120 degrees apart and are 80 long, which leaves gaps of 40 between them.
        for (float a : {30.f, 150.f, 270.f}) p.arc({0.01f, 0.02f}, 0.11f, 0.022f, a, a + 80, darker(kGreen, 0.2f));
        p.stroke({{0.01f, -0.13f}, {0.02f, 0.12f}}, 0.02f, lighter(kGreen, 0.55f));
        p.sheen({0.01f, 0.02f}, {0.17f, 0.17f});
    });
}
}  // namespace koza

// ---- the sparrow ----
namespace vorobey {
namespace {
const Color kBrown = Color::hex(0xa1785a);
const Color kCap = Color::hex(0x7a5236);
const Color kBelly = Color::hex(0xeadbc8);
const Color kLegs = Color::hex(0xc98a4a);
}  // namespace

SpritePtr body() {
    return painted("vorobey:body", {0.6f, 0.45f}, [](Canvas& c) {
        // Legs go first, so the body hides their upper ends and they seem to come out from under
        // it.
        c.line({-0.05f, 0.02f}, {-0.06f, -0.11f}, 0.022f, kLegs);
        c.line({0.05f, 0.02f}, {0.05f, -0.11f}, 0.022f, kLegs);
        blob(c, {0, 0.08f}, {0.2f, 0.14f}, kBrown, 0.025f);
        c.ellipse({-0.04f, 0.03f}, {0.13f, 0.08f}, kBelly);
    }, {0.5f, 0.3f});
}

SpritePtr head() {
    return painted("vorobey:head", {0.4f, 0.4f}, [](Canvas& c) {
        // The beak points left, and the head covers its base. Its tip at -0.24 is exactly at the
        // canvas edge, 0.6 of 0.4, so a longer beak needs a wider sprite.
        c.polygon({{-0.15f, 0.1f}, {-0.24f, 0.06f}, {-0.15f, 0.03f}}, Color::hex(0x4a3b2a));
        blob(c, {-0.06f, 0.08f}, {0.11f, 0.11f}, kCap, 0.025f);
        c.ellipse({-0.07f, 0.04f}, {0.08f, 0.05f}, Color::hex(0xd9d2c5));
        eye(c, {-0.1f, 0.1f}, 0.024f);
    }, {0.6f, 0.3f});
}

SpritePtr wing() {
    return painted("vorobey:wing", {0.36f, 0.24f}, [](Canvas& c) {
        blob(c, {0.06f, -0.02f}, {0.13f, 0.07f}, kCap, 0.02f, -10);
        c.line({0.0f, -0.02f}, {0.14f, -0.04f}, 0.015f, kBelly);
    }, {0.2f, 0.6f});
}

SpritePtr tail() {
    return painted("vorobey:tail", {0.34f, 0.2f}, [](Canvas& c) {
        // The tail starts at the origin and widens to the right, opposite to the beak.
        outlinedPolygon(c, {{0, 0.02f}, {0.26f, 0.08f}, {0.27f, -0.02f}, {0, -0.03f}}, kCap, darker(kCap, 0.3f), 0.015f);
    }, {0.1f, 0.5f});
}
}  // namespace vorobey

// ---- the fox ----
namespace lisa {
namespace {
const Color kFur = Color::hex(0xf08a2c);
const Color kWhite = Color::hex(0xfff6ea);
const Color kDark = Color::hex(0x3b2417);
}  // namespace

SpritePtr tail() {
    return painted("lisa:tail", {1.0f, 0.9f}, [](Canvas& c) {
        // Turned by 38 degrees, the ellipse has its lower end near (0.07, 0.01), almost at the
        // pivot, so the tail swings from its root. The upper end is near (0.7, 0.51), where the
        // white tip is laid.
        outlinedEllipse(c, {0.38f, 0.26f}, {0.4f, 0.17f}, kFur, line(kFur), 0.035f, 38);
        c.ellipse({0.66f, 0.48f}, {0.12f, 0.09f}, kWhite, 38);
    }, {0.1f, 0.2f});
}

SpritePtr body() {
    return painted("lisa:body", {1.0f, 1.1f}, [](Canvas& c) {
        outlinedEllipse(c, {0.05f, 0.42f}, {0.36f, 0.42f}, kFur, line(kFur), 0.035f);
        c.ellipse({-0.1f, 0.52f}, {0.17f, 0.28f}, kWhite);
        // The front legs are drawn over the chest and a little darker, otherwise they would merge
        // with the fur behind them. The paws end just above y 0, the line the fox stands on.
        for (float x : {-0.2f, 0.02f}) {
            outlinedRect(c, {x - 0.07f, 0.03f, 0.14f, 0.42f}, darker(kFur, 0.1f), line(kFur), 0.025f, 0.06f);
            c.ellipse({x, 0.06f}, {0.09f, 0.05f}, kDark);
        }
    }, {0.5f, 0});
}

SpritePtr head() {
    return painted("lisa:head", {1.0f, 0.9f}, [](Canvas& c) {
        for (auto ear : {std::vector<Vec2>{{-0.24f, 0.46f}, {-0.17f, 0.78f}, {-0.02f, 0.5f}},
                         std::vector<Vec2>{{0.03f, 0.5f}, {0.15f, 0.76f}, {0.2f, 0.42f}}}) {
            outlinedPolygon(c, ear, kFur, line(kFur), 0.03f);
            // The second point of an ear must be its tip. The dark patch goes down 0.12 from it
            // and leans a fifth of the way to each base corner: for the first ear x is -0.184 and
            // -0.14 at y 0.66, inside the ear's edges.
            c.polygon({ear[1], {ear[1].x * 0.8f + ear[0].x * 0.2f, ear[1].y - 0.12f},
                       {ear[1].x * 0.8f + ear[2].x * 0.2f, ear[1].y - 0.12f}},
                      kDark);
        }
        outlinedEllipse(c, {-0.08f, 0.3f}, {0.3f, 0.24f}, kFur, line(kFur), 0.035f);
        // The white muzzle is pointed to the left and overlaps the skull, and the nose sits on its
        // outer corner.
        outlinedPolygon(c, {{-0.24f, 0.4f}, {-0.54f, 0.24f}, {-0.22f, 0.12f}}, kWhite, line(kFur), 0.025f);
        c.ellipse({-0.02f, 0.18f}, {0.16f, 0.1f}, kWhite);
        c.circle({-0.54f, 0.24f}, 0.045f, kDark);
    }, {0.6f, 0.12f});
}

SpritePtr eyes(bool shut) {
    // The eyes are not even about x 0, because the head is drawn looking left.
    return eyePair("lisa:eyes", {0.4f, 0.2f}, shut, {-0.12f, 0.06f}, 0.04f, 0.05f, 0.01f);
}
}  // namespace lisa

// ---- the pear tree ----
SpritePtr pearTree() {
    return painted("glavnaya:pear_tree", {2.8f, 3.7f}, [](Canvas& c) {
        const Color bark = Color::hex(0x8d5b3a), leaf = Color::hex(0x5aa64a);
        c.polygon({{-0.2f, 0}, {0.2f, 0}, {0.14f, 2.6f}, {-0.14f, 2.6f}}, bark);
        c.line({0, 2.6f}, {-1.2f, 2.85f}, 0.1f, bark);  // the branch with the perch
        // The stalk's lower end follows kTreeStalk, but its top is fixed at 2.83, close to the
        // branch's outer end at 2.85. Moving the point far along the branch would need a new top.
        c.line({kTreeStalk.x, 2.83f}, {kTreeStalk.x, kTreeStalk.y - 0.02f}, 0.03f, darker(bark, 0.2f));
        c.line({0.05f, 1.5f}, {0.05f, 2.3f}, 0.03f, withAlpha(darker(bark, 0.4f), 0.5f));
        const Vec2 crown[] = {{0.15f, 2.95f}, {-0.35f, 2.85f}, {0.65f, 2.8f}, {0.3f, 3.2f}, {-0.1f, 3.2f}};
        const float radii[] = {0.62f, 0.45f, 0.48f, 0.42f, 0.4f};
        // The dark discs are all laid before any green one. Drawn in pairs, each circle's rim
        // would cut across its neighbours; this way the outline runs round the whole crown.
        for (int i = 0; i < 5; ++i) c.circle(crown[i], radii[i] + 0.04f, darker(leaf, 0.35f));
        for (int i = 0; i < 5; ++i) c.circle(crown[i], radii[i], leaf);
        c.circle({0.0f, 3.25f}, 0.2f, lighter(leaf, 0.2f));
        for (Vec2 p : {Vec2{0.5f, 2.7f}, Vec2{-0.2f, 3.05f}, Vec2{0.75f, 3.05f}}) {  // pears in the leaves
            // Each pear is a wide oval with a smaller circle above it in the same colour, so the
            // two join into one shape.
            c.ellipse({p.x, p.y - 0.05f}, {0.09f, 0.12f}, Color::hex(0xd6d83a));
            c.circle({p.x, p.y + 0.06f}, 0.07f, Color::hex(0xd6d83a));
        }
    }, {0.5f, 0});
}

SpritePtr groundShadow(float width) {
    // The width is part of the key, so each width gets its own picture. The ellipse is 0.92 by
    // 0.16 of the width and fits the canvas of 1 by 0.2.
    return painted(key("glavnaya:shadow", {width}), {width, width * 0.2f}, [width](Canvas& c) {
        softShadow(c, {0, 0}, {width * 0.46f, width * 0.08f}, 0.22f);
    });
}

}  // namespace art::glavnaya
