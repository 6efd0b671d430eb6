/*
 * Paints the frog as separate pictures for a figure that moves them about their pivots. Each
 * function gives painted() a name, a size and a callback that draws around (0, 0), and the
 * variants of a leg or an eye have names of their own. Outlines are often drawn first and then
 * partly painted over with plain skin, which joins several shapes into one, so the order of calls
 * matters.
 */
#include "art/lyagushka.h"

#include <tuple>

#include "art/draw.h"

using namespace eng;

namespace art::lyagushka {
namespace {

const Color kSkin = Color::hex(0x6cc04a);
const Color kSkinFar = Color::hex(0x58a83c);
const Color kBelly = Color::hex(0xdff2a8);
const Color kLine = Color::hex(0x2f7a2a);
const Color kSpot = Color::hex(0x4f9e36);
const Color kEye = Color::hex(0x1d2a1f);

}  // namespace

SpritePtr body() {
    return painted("lyagushka:body", {2.0f, 1.5f}, [](Canvas& c) {
        outlinedEllipse(c, {0.05f, 0.62f}, {0.84f, 0.6f}, kSkin, kLine, 0.05f, 8);
        c.ellipse({-0.28f, 0.5f}, {0.48f, 0.44f}, kBelly, 15);
        // Every tuple must hold three floats: the braced list needs one common type, so a plain
        // 0.1 among them would not compile.
        for (auto [x, y, r] : {std::tuple{0.45f, 0.95f, 0.1f}, std::tuple{0.62f, 0.62f, 0.08f}, std::tuple{0.2f, 1.08f, 0.07f}})
            c.circle({x, y}, r, kSpot);
        c.ellipse({0.2f, 1.0f}, {0.35f, 0.1f}, {1, 1, 1, 0.3f}, 12);
    }, {0.5f, 0.02f});
}

SpritePtr head() {
    // Wide and flat, the mouth across the front (left), two bumps for the eyes on top.
    return painted("lyagushka:head", {2.0f, 1.3f}, [](Canvas& c) {
        outlinedEllipse(c, {-0.25f, 0.32f}, {0.8f, 0.42f}, kSkin, kLine, 0.05f, -4);
        for (float x : {-0.62f, 0.02f}) outlinedCircle(c, {x, 0.66f}, 0.27f, kSkin, kLine, 0.05f);
        // Repeats the head slightly smaller and without an outline, to wipe out the parts of the
        // eye bumps' outlines that cross the face. The bumps are then refilled at their full 0.27
        // radius, which removes the head's outline from inside them. What remains is a single
        // contour round the whole shape.
        c.ellipse({-0.25f, 0.36f}, {0.76f, 0.36f}, kSkin, -4);
        for (float x : {-0.62f, 0.02f}) c.circle({x, 0.66f}, 0.27f, kSkin);
        c.ellipse({-0.7f, 0.2f}, {0.13f, 0.08f}, Color::hex(0xff8fa3, 0.6f));  // cheek
        // The big smile and the nostrils.
        c.arc({-0.38f, 0.46f}, 0.62f, 0.05f, 200, 262, kLine);
        c.circle({-0.95f, 0.45f}, 0.025f, kLine);
        c.circle({-0.85f, 0.47f}, 0.025f, kLine);
    }, {0.55f, 0.08f});
}

SpritePtr eyeOpen() {
    return painted("lyagushka:eye", {0.5f, 0.5f}, [](Canvas& c) {
        c.circle({0, 0}, 0.19f, Color::white());
        c.circle({-0.05f, -0.01f}, 0.1f, kEye);
        c.circle({-0.08f, 0.03f}, 0.035f, Color::white());
    });
}

SpritePtr eyeShut() {
    return painted("lyagushka:eye_shut", {0.5f, 0.5f}, [](Canvas& c) {
        // A little larger than the 0.19 white of the open eye, and in the head's own colour so it
        // merges with the bump.
        c.circle({0, 0}, 0.2f, kSkin);
        // 20 to 160 degrees is the upper part of the circle, so the closed eye arches upwards.
        c.arc({0, -0.06f}, 0.14f, 0.05f, 20, 160, kLine);
    });
}

SpritePtr throat() {
    return painted("lyagushka:throat", {0.9f, 0.8f}, [](Canvas& c) {
        // The centre lies one radius below the origin, so the top of the sac touches the pivot and
        // scaling it swells it downwards from there.
        outlinedCircle(c, {0, -0.32f}, 0.32f, Color::hex(0xf3f8c4), kLine, 0.04f);
        c.ellipse({-0.08f, -0.2f}, {0.12f, 0.07f}, {1, 1, 1, 0.6f}, 20);
    }, {0.5f, 0.92f});
}

SpritePtr frontLeg(bool far) {
    return painted(far ? "lyagushka:front_far" : "lyagushka:front", {0.9f, 0.8f}, [far](Canvas& c) {
        Color skin = far ? kSkinFar : kSkin;
        c.line({0, 0}, {-0.12f, -0.55f}, 0.24f, kLine);
        c.line({0, 0}, {-0.12f, -0.55f}, 0.16f, skin);
        // The webbed hand on the pad.
        for (float dx : {-0.3f, -0.12f, 0.05f}) {
            c.line({-0.12f, -0.58f}, {-0.12f + dx, -0.66f}, 0.08f, kLine);
            c.circle({-0.12f + dx, -0.66f}, 0.05f, kLine);
        }
        // Comes after the fingers so that skin covers their dark roots and leaves the tips
        // showing.
        c.ellipse({-0.2f, -0.6f}, {0.2f, 0.06f}, skin);
    }, {0.7f, 0.85f});
}

SpritePtr hindLeg(bool far) {
    return painted(far ? "lyagushka:hind_far" : "lyagushka:hind", {1.6f, 1.1f}, [far](Canvas& c) {
        Color skin = far ? kSkinFar : kSkin;
        // The thigh folded along the body, the shin back under it, the foot forward.
        outlinedEllipse(c, {0.05f, -0.22f}, {0.36f, 0.28f}, skin, kLine, 0.05f, 30);
        // Drawn over the thigh, and the foot over this, so each joint hides the end of the piece
        // before it.
        c.line({0.25f, -0.42f}, {-0.25f, -0.62f}, 0.2f, kLine);
        c.line({0.25f, -0.42f}, {-0.25f, -0.62f}, 0.13f, skin);
        std::vector<Vec2> foot{{-0.2f, -0.58f}, {-0.9f, -0.52f}, {-1.0f, -0.66f}, {-0.95f, -0.74f}, {-0.2f, -0.72f}};
        outlinedPolygon(c, foot, skin, kLine, 0.035f);
        for (float y : {-0.52f, -0.63f, -0.74f}) c.circle({-0.98f, y}, 0.055f, kLine);
        if (!far) c.circle({0.12f, -0.12f}, 0.07f, kSpot);
    }, {0.68f, 0.8f});
}

}  // namespace art::lyagushka
