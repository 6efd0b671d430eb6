// The cast's animals. Each sits (or swims, or flies) in a box one unit high, facing the child,
// with the big head, big eyes and blushing cheeks they all share.
#include <algorithm>
#include <cmath>

#include "art/cast/cast.h"
#include "art/cast/style.h"

using namespace eng;

namespace art::cast {
namespace {

Color hex(unsigned rgb) { return Color::hex(rgb); }
const Color kWhite = hex(0xfffdf8);
const Color kOrange = hex(0xf7a325);  // beaks, bills and webbed feet

// ---- the forest ----

void bear(Canvas& c, Vec2 o, Vec2 s) {
    // Positions are in the Pen's units: x 0 is the middle of the figure, y 0 the ground and y 1
    // near the top of the box. Later calls paint over earlier ones, so the shadow comes first and
    // the face last. The Pen scales by s.y alone; s.x has no effect on the drawing.
    Pen p(c, o, s);
    const Color fur = hex(0xa0673e), light = hex(0xe2b98f), pink = hex(0xf2a7a0);
    p.groundShadow(0.7f);
    // The last two numbers are the body's half width and half height. The body rests on y 0.08, so
    // its top is at 0.08 + 2 * 0.24 = 0.56. The head reaches down to 0.66 - 0.26 = 0.40, so it
    // overlaps the body by 0.16 and no neck is needed. Keep that overlap when changing either.
    p.sittingBody(fur, light, 0.27f, 0.24f);
    // The -1 and 1 mirror a part across x 0. Ears go before the head so that its fur covers their
    // lower halves; painted after it, they would sit on the forehead as whole discs.
    for (float x : {-1.f, 1.f}) p.roundEar({0.22f * x, 0.86f}, 0.09f, fur, pink);
    p.head({0, 0.66f}, {0.3f, 0.26f}, fur);
    p.patch({0, 0.595f}, {0.13f, 0.09f}, light);
    p.nose({0, 0.63f}, {0.052f, 0.036f});
    p.smile({0, 0.582f}, 0.028f);
    p.eyes({0, 0.71f}, 0.115f, 0.042f);
    p.cheeks({0, 0.62f}, 0.19f, 0.045f);
}

void hareLike(Canvas& c, Vec2 o, Vec2 s, Color fur, Color light, bool darkTips) {
    Pen p(c, o, s);
    const Color inner = hex(0xf7b2b7);
    p.groundShadow(0.62f);
    // Painted before the body, so the body and the foot cover its inner side and just the outer
    // part shows.
    p.blob({0.22f, 0.14f}, {0.07f, 0.07f}, light);  // the tail peeps out
    p.sittingBody(fur, light, 0.24f, 0.2f);
    for (float x : {-1.f, 1.f}) {
        // The ear turns by -12 * x degrees, so the right one leans right and the left one left. A
        // plain 12 would tip both the same way.
        p.longEar({0.1f * x, 0.7f}, 0.28f, 0.062f, -12 * x, fur, inner);
        // The tip has to follow the ear's lean. An ear 0.28 long at 12 degrees ends 0.28 * sin 12
        // = 0.058 further out and 0.28 * cos 12 = 0.274 higher, at (0.158, 0.974). The mark sits
        // just under that, at 0.955, to stay on the fur. Change the ear's length or angle and
        // these numbers must change too.
        if (darkTips) p.patch({0.1f * x + 0.058f * x, 0.955f}, {0.035f, 0.025f}, hex(0x4a3a30), -12 * x);
    }
    p.head({0, 0.57f}, {0.26f, 0.22f}, fur);
    // Two patches make the muzzle. They have no outline and share a colour, so where they overlap,
    // from x -0.015 to 0.015, they melt into one shape.
    p.patch({-0.045f, 0.5f}, {0.06f, 0.05f}, light);
    p.patch({0.045f, 0.5f}, {0.06f, 0.05f}, light);
    // The teeth go straight to the canvas, which knows nothing of figure units, so each position
    // needs at() and each size len(). They come before the smile, whose line is then drawn over
    // them.
    p.canvas().rect({p.at({-0.025f, 0.43f}).x, p.at({0, 0.43f}).y, p.len(0.05f), p.len(0.045f)}, kWhite, p.len(0.01f));
    p.nose({0, 0.535f}, {0.03f, 0.022f}, kNosePink);
    p.smile({0, 0.497f}, 0.022f);
    p.eyes({0, 0.61f}, 0.105f, 0.04f);
    p.cheeks({0, 0.53f}, 0.17f, 0.04f);
}
void hare(Canvas& c, Vec2 o, Vec2 s) { hareLike(c, o, s, hex(0xc49a74), hex(0xf3e3cf), true); }
void rabbit(Canvas& c, Vec2 o, Vec2 s) { hareLike(c, o, s, hex(0xe6ddd4), hex(0xffffff), false); }

void fox(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0xf08a3c), white = kWhite, dark = hex(0x5a3a2a);
    p.groundShadow(0.8f);
    // The tail's root lies at x 0.15, inside the body's half width of 0.24, and is painted first
    // so that the body hides where it starts.
    p.smooth({{0.15f, 0.08f}, {0.4f, 0.1f}, {0.5f, 0.3f}, {0.44f, 0.5f}, {0.34f, 0.42f}, {0.3f, 0.22f}}, fur);
    p.smoothPatch({{0.47f, 0.38f}, {0.5f, 0.3f}, {0.45f, 0.48f}, {0.4f, 0.47f}}, white);
    p.sittingBody(fur, white, 0.24f, 0.24f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.17f * x, 0.8f}, 0.075f, {0.27f * x, 1.0f}, fur, dark);
    p.head({0, 0.66f}, {0.3f, 0.24f}, fur);
    // The white of the face has no outline, so its points must stay inside the head or it would
    // paint over the head's rim. The chin point at 0.435 clears the head's lower edge, 0.66 - 0.24
    // = 0.42, by 0.015.
    p.smoothPatch({{-0.28f, 0.62f}, {-0.12f, 0.64f}, {0, 0.6f}, {0.12f, 0.64f}, {0.28f, 0.62f}, {0.14f, 0.47f},
                   {0, 0.435f}, {-0.14f, 0.47f}},
                  white);
    p.nose({0, 0.57f}, {0.045f, 0.032f});
    p.smile({0, 0.525f}, 0.025f);
    p.eyes({0, 0.68f}, 0.115f, 0.042f);
    p.cheeks({0, 0.58f}, 0.19f, 0.04f);
}

void squirrel(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0xd9773a), belly = hex(0xfbe3c4), inner = hex(0xf3b28b);
    p.groundShadow(0.72f);
    // The tail climbs from behind the body to y 0.9, beside the head. Body and head are both
    // painted later and cover its inner edge.
    p.smooth({{0.12f, 0.1f}, {0.38f, 0.12f}, {0.5f, 0.4f}, {0.46f, 0.78f}, {0.3f, 0.9f}, {0.2f, 0.8f}, {0.3f, 0.58f},
              {0.22f, 0.3f}},
             fur);
    // A paler streak along the middle of the tail. It belongs before the body, so that the body
    // stays in front of the whole tail.
    p.stroke({{0.42f, 0.2f}, {0.46f, 0.45f}, {0.42f, 0.72f}}, 0.03f, withAlpha(lighter(fur, 0.4f), 0.7f));
    p.sittingBody(fur, belly, 0.22f, 0.23f);
    for (float x : {-1.f, 1.f}) {
        p.pointedEar({0.14f * x, 0.8f}, 0.06f, {0.2f * x, 0.98f}, fur, inner);
        // The tufts start at y 0.97, a little below the ear's tip at 0.98, so no gap shows between
        // ear and tuft.
        p.stroke({{0.2f * x, 0.97f}, {0.22f * x, 1.0f}}, 0.03f, darker(fur, 0.25f));
    }
    p.head({0, 0.65f}, {0.26f, 0.22f}, fur);
    p.patch({0, 0.575f}, {0.12f, 0.08f}, belly);
    p.nose({0, 0.6f}, {0.035f, 0.025f});
    p.smile({0, 0.565f}, 0.022f);
    p.eyes({0, 0.68f}, 0.1f, 0.04f);
    p.cheeks({0, 0.6f}, 0.17f, 0.04f);
}

void hedgehog(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color spines = hex(0x8a5a3c), face = hex(0xf1d2a8);
    p.groundShadow(0.85f);
    // The spiny coat all round the back: a zigzag ring.
    std::vector<Vec2> coat;
    // The 23 points run from -25 to 205 degrees, anticlockwise from low on the right, over the
    // top, to low on the left. Even ones lie at radius 0.44 and odd ones at 0.34, which makes the
    // zigzag. The count of steps is even, so both ends of the run are outer points and the two
    // sides match.
    for (int i = 0; i <= 22; ++i) {
        float a = (-25 + 230 * float(i) / 22) * kPi / 180;
        float r = (i % 2) ? 0.34f : 0.44f;
        coat.push_back({r * std::cos(a) * 1.05f, 0.42f + r * std::sin(a)});
    }
    // The run above ended on the left, so the left corner has to come first. With these two
    // swapped, the outline would cross itself under the body.
    coat.push_back({-0.3f, 0.06f});
    coat.push_back({0.3f, 0.06f});
    // This uses shape() and not smooth(), which would round the spines into waves.
    p.shape(coat, spines);
    // Nine short spines fan out inside the coat, 20 degrees apart from 10 to 170, each from radius
    // 0.26 to 0.36 around the same centre, (0, 0.42), as the zigzag.
    for (int i = 0; i < 9; ++i) {
        float a = (10 + 160 * float(i) / 8) * kPi / 180;
        p.stroke({{0.26f * std::cos(a), 0.42f + 0.26f * std::sin(a)}, {0.36f * std::cos(a), 0.42f + 0.36f * std::sin(a)}},
                 0.018f, withAlpha(darker(spines, 0.35f), 0.8f));
    }
    for (float x : {-1.f, 1.f}) p.blob({0.14f * x, 0.075f}, {0.08f, 0.05f}, face);
    p.blob({0, 0.34f}, {0.25f, 0.27f}, face);
    p.sheen({0, 0.34f}, {0.25f, 0.27f});
    for (float x : {-1.f, 1.f}) p.roundEar({0.2f * x, 0.56f}, 0.05f, face, hex(0xe8a9a0));
    // The snout is a second outlined blob in the face's own colour, so its rim is what makes it
    // stand out. The nose and smile then go on top.
    p.blob({0, 0.28f}, {0.09f, 0.07f}, face);
    p.nose({0, 0.3f}, {0.045f, 0.035f});
    p.smile({0, 0.245f}, 0.022f);
    p.eyes({0, 0.41f}, 0.1f, 0.04f);
    p.cheeks({0, 0.32f}, 0.16f, 0.04f);
}

void owl(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color feather = hex(0x8d6e63), belly = hex(0xe8d9c8), disc = hex(0xf6efe4);
    p.groundShadow(0.6f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.18f * x, 0.8f}, 0.07f, {0.27f * x, 0.99f}, feather, darker(feather, 0.2f));
    p.blob({0, 0.48f}, {0.33f, 0.42f}, feather);
    p.sheen({0, 0.48f}, {0.33f, 0.42f});
    // The wings come after the body and lie over its sides, but before the belly patch and the
    // feathers on it.
    for (float x : {-1.f, 1.f}) p.blob({0.31f * x, 0.38f}, {0.08f, 0.2f}, darker(feather, 0.15f), -12 * x);
    p.patch({0, 0.3f}, {0.21f, 0.22f}, belly);
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            // The middle row moves half a step sideways, so the feathers lie like roof tiles: rows
            // 0 and 2 sit at x -0.1, 0 and 0.1, row 1 at -0.05, 0.05 and 0.15. Each is the lower
            // part of a circle, from 200 to 340 degrees.
            float x = 0.1f * float(k) + (row % 2 ? 0.05f : 0), y = 0.4f - 0.1f * float(row);
            if (std::fabs(x) < 0.16f) p.arc({x, y}, 0.035f, 0.014f, 200, 340, withAlpha(feather, 0.7f));
        }
    // Disc and pupil can share one loop because the right disc, painted second, does not reach the
    // left pupil. With the usual rim of 0.02 it ends at 0.13 - 0.14 = -0.01, and the left pupil
    // ends near -0.074. Much larger discs would need a loop of their own before the eyes.
    for (float x : {-1.f, 1.f}) {
        p.ball({0.13f * x, 0.66f}, 0.12f, disc);
        p.eye({0.13f * x, 0.66f}, 0.065f);
    }
    p.shape({{-0.045f, 0.6f}, {0.045f, 0.6f}, {0, 0.52f}}, kOrange);
    for (float x : {-1.f, 1.f}) p.blob({0.09f * x, 0.07f}, {0.06f, 0.03f}, kOrange);
}

void raccoon(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0x9a9aa6), light = hex(0xeeeef2), mask = hex(0x3d3a45);
    p.groundShadow(0.8f);
    p.tube({{0.16f, 0.12f}, {0.34f, 0.16f}, {0.42f, 0.34f}, {0.4f, 0.5f}}, 0.13f, fur);
    // The rings lie across the tail, so their tilt depends on which way it runs. Below y 0.2 it
    // runs sideways and the ring stands at 70 degrees; higher up it climbs and the rings lie at
    // 10. Their half length of 0.06 stays under the tail's half width of 0.065, which keeps the
    // outline whole.
    for (Vec2 b : {Vec2{0.33f, 0.155f}, Vec2{0.415f, 0.3f}, Vec2{0.41f, 0.46f}})
        p.patch(b, {0.06f, 0.025f}, mask, b.y < 0.2f ? 70 : 10);
    p.sittingBody(fur, light, 0.25f, 0.24f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.18f * x, 0.8f}, 0.07f, {0.25f * x, 0.97f}, fur, light);
    p.head({0, 0.66f}, {0.31f, 0.25f}, fur);
    p.smoothPatch({{-0.26f, 0.66f}, {-0.1f, 0.74f}, {0, 0.8f}, {0.1f, 0.74f}, {0.26f, 0.66f}, {0.12f, 0.53f},
                   {0, 0.5f}, {-0.12f, 0.53f}},
                  light);
    // The mask, the white of the eyes and the eyes go on in that order. The mask is dark, so
    // without the white discs the eyes would be lost in it. The tilt of -14 * x lowers the outer
    // end on both sides.
    for (float x : {-1.f, 1.f}) p.patch({0.12f * x, 0.67f}, {0.11f, 0.06f}, mask, -14 * x);
    for (float x : {-1.f, 1.f}) p.ball({0.12f * x, 0.675f}, 0.042f, kWhite);
    p.eyes({0, 0.675f}, 0.12f, 0.032f);
    p.nose({0, 0.585f}, {0.045f, 0.032f});
    p.smile({0, 0.545f}, 0.024f);
    p.cheeks({0, 0.59f}, 0.2f, 0.035f);
}

// ---- the farm ----

void pig(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color pink = hex(0xf6a5b8), light = hex(0xfcc9d4), snout = hex(0xf58ca6), dark = hex(0xb05470);
    p.groundShadow(0.75f);
    // The curly tail is 300 degrees of a ring, open at the bottom. Its left edge at x 0.25 just
    // meets the outline of the body, which is about 0.234 wide on each side at this height, plus
    // the rim.
    p.arc({0.3f, 0.2f}, 0.05f, 0.025f, -60, 240, outlineOf(pink));
    p.sittingBody(pink, light, 0.27f, 0.24f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.18f * x, 0.84f}, 0.08f, {0.31f * x, 0.93f}, pink, snout);
    p.head({0, 0.65f}, {0.31f, 0.26f}, pink);
    p.blob({0, 0.6f}, {0.11f, 0.075f}, snout);
    for (float x : {-1.f, 1.f}) p.patch({0.04f * x, 0.6f}, {0.02f, 0.032f}, dark);
    p.grin({0, 0.5f}, 0.05f, dark);
    p.eyes({0, 0.72f}, 0.12f, 0.04f);
    p.cheeks({0, 0.61f}, 0.2f, 0.045f);
}

void cow(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color white = kWhite, spot = hex(0x3b3b45), muzzle = hex(0xf6b8c0), horn = hex(0xf2d98d);
    p.groundShadow(0.8f);
    // Fur and belly are the same white, so the belly patch does not show and the spots go on plain
    // white.
    p.sittingBody(white, white, 0.27f, 0.24f);
    p.patch({-0.1f, 0.4f}, {0.08f, 0.06f}, spot, 20);
    p.patch({0.16f, 0.22f}, {0.06f, 0.07f}, spot);
    for (float x : {-1.f, 1.f}) {
        // Horns and ears all come before the head, which covers their inner ends. The horns lean
        // outwards, and the ears turn by 22 * x so that their outer ends point up on both sides.
        p.blob({0.15f * x, 0.9f}, {0.035f, 0.06f}, horn, -20 * x);
        p.blob({0.33f * x, 0.76f}, {0.1f, 0.045f}, white, 22 * x);
        p.patch({0.34f * x, 0.76f}, {0.06f, 0.022f}, muzzle, 22 * x);
    }
    p.head({0, 0.67f}, {0.27f, 0.25f}, white);
    p.patch({0.12f, 0.76f}, {0.1f, 0.09f}, spot, 30);
    p.blob({0, 0.53f}, {0.2f, 0.1f}, muzzle);
    for (float x : {-1.f, 1.f}) p.patch({0.08f * x, 0.545f}, {0.025f, 0.018f}, darker(muzzle, 0.45f));
    p.grin({0, 0.5f}, 0.04f, darker(muzzle, 0.55f));
    // The spot on the face is centred at (0.12, 0.76) and lies under the right eye at (0.11,
    // 0.71). The white discs keep that eye visible, and both eyes get one so that they match.
    for (float x : {-1.f, 1.f}) p.ball({0.11f * x, 0.71f}, 0.05f, kWhite);
    p.eyes({0, 0.71f}, 0.11f, 0.04f);
    p.cheeks({0, 0.63f}, 0.19f, 0.035f);
}

void horse(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color coat = hex(0xc98552), mane = hex(0x6b3f24), muzzle = hex(0xecc49a);
    p.groundShadow(0.75f);
    p.tube({{0.18f, 0.3f}, {0.3f, 0.25f}, {0.34f, 0.1f}}, 0.08f, mane);
    p.sittingBody(coat, lighter(coat, 0.35f), 0.25f, 0.22f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.11f * x, 0.86f}, 0.055f, {0.17f * x, 1.0f}, coat, muzzle);
    p.head({0, 0.68f}, {0.22f, 0.25f}, coat);
    // The forelock comes after the head because it hangs over the brow, and before the eyes so
    // that it cannot cover them. It rises to 0.96, just above the head's top at 0.93.
    p.smoothPatch({{-0.12f, 0.93f}, {0, 0.96f}, {0.13f, 0.93f}, {0.1f, 0.82f}, {0.02f, 0.86f}, {-0.08f, 0.8f}}, mane);
    p.blob({0, 0.52f}, {0.17f, 0.12f}, muzzle);
    for (float x : {-1.f, 1.f}) p.patch({0.07f * x, 0.545f}, {0.025f, 0.02f}, darker(muzzle, 0.5f));
    p.grin({0, 0.49f}, 0.04f, darker(muzzle, 0.6f));
    p.eyes({0, 0.71f}, 0.1f, 0.04f);
    p.cheeks({0, 0.62f}, 0.17f, 0.035f);
}

void sheep(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color wool = hex(0xfbf8f2), face = hex(0x6d6270), legs = hex(0x4d4450);
    p.groundShadow(0.85f);
    for (float x : {-1.f, 1.f}) p.limb({0.14f * x, 0.2f}, {0.14f * x, 0.06f}, 0.07f, legs);
    std::vector<Vec2> body;
    // Eleven puffs stand on an oval round the body. The loop stops before 11, since that angle is
    // a full turn and would repeat the first puff.
    for (int i = 0; i < 11; ++i) {
        float a = float(i) / 11 * 2 * kPi;
        body.push_back({0.3f * std::cos(a), 0.38f + 0.22f * std::sin(a)});
    }
    p.cloud(body, 0.11f, wool);
    // The puffs form a ring and do not reach its middle. This oval, the size of the one their
    // centres stand on, fills the hole and covers the outlines on the inside.
    p.patch({0, 0.38f}, {0.3f, 0.22f}, wool);
    p.sheen({0, 0.38f}, {0.34f, 0.28f});
    for (float x : {-1.f, 1.f}) p.blob({0.22f * x, 0.68f}, {0.09f, 0.04f}, face, 20 * x);
    p.head({0, 0.62f}, {0.17f, 0.2f}, face);
    p.cloud({{-0.12f, 0.8f}, {0, 0.84f}, {0.12f, 0.8f}}, 0.075f, wool);
    // The face is dark, so the eyes need white behind them, and the nose and mouth use still
    // darker shades of the face.
    for (float x : {-1.f, 1.f}) p.ball({0.075f * x, 0.65f}, 0.05f, kWhite);
    p.eyes({0, 0.65f}, 0.075f, 0.035f);
    p.nose({0, 0.55f}, {0.035f, 0.022f}, darker(face, 0.5f));
    p.smile({0, 0.52f}, 0.02f, darker(face, 0.6f));
    p.cheeks({0, 0.56f}, 0.11f, 0.03f);
}

void goat(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color wool = hex(0xf7f1e6), horn = hex(0xb59a7a), muzzle = hex(0xf0c9c0);
    p.groundShadow(0.75f);
    p.sittingBody(wool, hex(0xfffdf7), 0.24f, 0.23f);
    for (float x : {-1.f, 1.f}) {
        p.tube({{0.08f * x, 0.84f}, {0.14f * x, 0.97f}, {0.24f * x, 0.99f}, {0.29f * x, 0.92f}}, 0.055f, horn);
        // The minus sign makes the ears droop: their outer ends point down on both sides, where
        // the cow's point up. The inner patch has to use the same angle.
        p.blob({0.3f * x, 0.72f}, {0.1f, 0.04f}, wool, -25 * x);
        p.patch({0.31f * x, 0.715f}, {0.06f, 0.018f}, muzzle, -25 * x);
    }
    // The beard goes before the head, which hides its top. The head with its rim ends at about
    // 0.65 - 0.24 - 0.02 = 0.39, so the part from there down to 0.34 shows. A longer head would
    // swallow it.
    p.smooth({{-0.07f, 0.5f}, {0.07f, 0.5f}, {0.02f, 0.36f}, {0, 0.34f}, {-0.02f, 0.36f}}, hex(0xe4dccd));
    p.head({0, 0.65f}, {0.23f, 0.24f}, wool);
    p.blob({0, 0.53f}, {0.14f, 0.09f}, muzzle);
    for (float x : {-1.f, 1.f}) p.patch({0.05f * x, 0.55f}, {0.018f, 0.015f}, darker(muzzle, 0.5f));
    p.grin({0, 0.5f}, 0.035f, darker(muzzle, 0.6f));
    p.eyes({0, 0.68f}, 0.1f, 0.04f);
    p.cheeks({0, 0.6f}, 0.17f, 0.035f);
}

void dog(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0xe8c9a0), ear = hex(0x8b5a3c), light = hex(0xfff4e4);
    p.groundShadow(0.78f);
    p.tube({{0.2f, 0.14f}, {0.34f, 0.2f}, {0.38f, 0.34f}}, 0.06f, fur);
    p.sittingBody(fur, light, 0.25f, 0.24f);
    p.head({0, 0.67f}, {0.29f, 0.25f}, fur);
    p.patch({0.11f, 0.72f}, {0.075f, 0.07f}, ear);
    // The ears hang over the sides of the head, so unlike the upright ears of the others they are
    // painted after it.
    for (float x : {-1.f, 1.f}) p.blob({0.29f * x, 0.66f}, {0.075f, 0.16f}, ear, -18 * x);
    p.blob({0, 0.56f}, {0.13f, 0.09f}, light);
    // The tongue comes after the muzzle and before the smile, so that the line of the mouth
    // crosses its top.
    p.blob({0.02f, 0.495f}, {0.04f, 0.045f}, hex(0xf27c8e));
    p.nose({0, 0.6f}, {0.055f, 0.038f});
    p.smile({0, 0.545f}, 0.027f);
    p.eyes({0, 0.72f}, 0.11f, 0.042f);
    p.cheeks({0, 0.62f}, 0.19f, 0.04f);
}

void cat(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0xf4a95a), light = hex(0xfff1dd), inner = hex(0xf7b2b7), stripe = hex(0xd37a2e);
    p.groundShadow(0.75f);
    p.tube({{0.18f, 0.1f}, {0.34f, 0.14f}, {0.38f, 0.3f}, {0.32f, 0.42f}}, 0.065f, fur);
    p.sittingBody(fur, light, 0.24f, 0.24f);
    for (float x : {-1.f, 1.f}) p.pointedEar({0.17f * x, 0.8f}, 0.075f, {0.25f * x, 0.99f}, fur, inner);
    p.head({0, 0.65f}, {0.3f, 0.24f}, fur);
    // The stripes spread a little downwards: the outer ones go from x 0.06 at the top to 0.072 at
    // the bottom, and the middle one stays upright because its x is 0.
    for (float x : {-0.06f, 0.f, 0.06f}) p.stroke({{x, 0.87f}, {x * 1.2f, 0.8f}}, 0.022f, stripe);
    for (float x : {-1.f, 1.f}) p.patch({0.045f * x, 0.575f}, {0.065f, 0.05f}, light);
    p.nose({0, 0.605f}, {0.03f, 0.02f}, kNosePink);
    p.smile({0, 0.57f}, 0.024f);
    p.whiskers({0, 0.585f}, 0.1f, outlineOf(fur));
    p.eyes({0, 0.68f}, 0.115f, 0.045f);
    p.cheeks({0, 0.6f}, 0.19f, 0.035f);
}

void mouse(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0xb8b3c4), light = hex(0xf0ecf3), inner = hex(0xf7b2b7);
    p.groundShadow(0.7f);
    p.tube({{0.16f, 0.08f}, {0.32f, 0.08f}, {0.42f, 0.18f}, {0.4f, 0.3f}}, 0.025f, inner);
    p.sittingBody(fur, light, 0.22f, 0.21f);
    for (float x : {-1.f, 1.f}) p.roundEar({0.22f * x, 0.82f}, 0.14f, fur, inner);
    p.head({0, 0.6f}, {0.26f, 0.22f}, fur);
    p.patch({0, 0.535f}, {0.1f, 0.07f}, light);
    p.nose({0, 0.56f}, {0.035f, 0.03f}, kNosePink);
    p.smile({0, 0.52f}, 0.022f);
    p.whiskers({0, 0.545f}, 0.08f, outlineOf(fur));
    p.eyes({0, 0.64f}, 0.1f, 0.042f);
    p.cheeks({0, 0.56f}, 0.17f, 0.035f);
}

void chick(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color yellow = hex(0xffd23f);
    p.groundShadow(0.65f);
    for (float x : {-1.f, 1.f}) p.blob({0.1f * x, 0.06f}, {0.07f, 0.03f}, kOrange);
    // The tuft starts at y 0.82, just under the top of the body at 0.45 + 0.38 = 0.83, and is
    // painted first, so it seems to grow out of the down.
    p.tube({{-0.02f, 0.82f}, {0.0f, 0.9f}, {-0.05f, 0.95f}}, 0.04f, yellow);
    p.tube({{0.02f, 0.82f}, {0.06f, 0.92f}}, 0.035f, yellow);
    // One blob is both head and body, so sheen() and shade() are called here by hand with the same
    // centre and radii. Change all three together.
    p.blob({0, 0.45f}, {0.36f, 0.38f}, yellow);
    p.sheen({0, 0.45f}, {0.36f, 0.38f});
    p.shade({0, 0.45f}, {0.36f, 0.38f}, yellow);
    for (float x : {-1.f, 1.f}) p.blob({0.33f * x, 0.38f}, {0.08f, 0.14f}, darker(yellow, 0.06f), -25 * x);
    p.shape({{-0.07f, 0.5f}, {0.07f, 0.5f}, {0, 0.41f}}, kOrange);
    p.stroke({{-0.06f, 0.5f}, {0.06f, 0.5f}}, 0.012f, outlineOf(kOrange));
    p.eyes({0, 0.59f}, 0.13f, 0.05f);
    p.cheeks({0, 0.49f}, 0.2f, 0.045f);
}

void hen(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color white = kWhite, red = hex(0xe63946);
    p.groundShadow(0.75f);
    for (float x : {-1.f, 1.f}) p.blob({0.1f * x, 0.05f}, {0.07f, 0.03f}, kOrange);
    p.cloud({{0.3f, 0.45f}, {0.36f, 0.36f}, {0.38f, 0.52f}}, 0.07f, white);  // tail feathers
    p.blob({0, 0.32f}, {0.3f, 0.26f}, white);
    p.shade({0, 0.32f}, {0.3f, 0.26f}, white);
    for (float x : {-1.f, 1.f}) p.blob({0.27f * x, 0.32f}, {0.07f, 0.13f}, hex(0xefe8dc), -20 * x);
    // The comb is painted before the head, which covers its lower edge. The wattle comes after the
    // head but before the beak, whose tip lies over it.
    p.cloud({{-0.07f, 0.92f}, {0, 0.95f}, {0.07f, 0.92f}}, 0.05f, red);
    p.head({0, 0.7f}, {0.2f, 0.21f}, white);
    p.blob({0, 0.56f}, {0.035f, 0.05f}, red);
    p.shape({{-0.06f, 0.64f}, {0.06f, 0.64f}, {0, 0.57f}}, kOrange);
    p.eyes({0, 0.73f}, 0.085f, 0.038f);
    p.cheeks({0, 0.65f}, 0.14f, 0.035f);
}

void duck(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color white = kWhite;
    p.groundShadow(0.8f);
    for (float x : {-1.f, 1.f}) p.blob({0.12f * x, 0.06f}, {0.09f, 0.035f}, kOrange);
    p.shape({{0.26f, 0.3f}, {0.42f, 0.46f}, {0.3f, 0.4f}}, white);
    p.blob({0, 0.3f}, {0.32f, 0.24f}, white);
    p.shade({0, 0.3f}, {0.32f, 0.24f}, white);
    for (float x : {-1.f, 1.f}) p.blob({0.28f * x, 0.32f}, {0.08f, 0.13f}, hex(0xefe8dc), -25 * x);
    p.head({0, 0.7f}, {0.22f, 0.22f}, white);
    p.blob({0, 0.6f}, {0.13f, 0.05f}, kOrange);
    // This line splits the bill into an upper and a lower half, and so serves as the mouth.
    p.stroke({{-0.1f, 0.6f}, {0.1f, 0.6f}}, 0.012f, outlineOf(kOrange));
    p.eyes({0, 0.72f}, 0.09f, 0.04f);
    p.cheeks({0, 0.65f}, 0.15f, 0.035f);
}

// ---- the pond, the jungle, the sea ----

void frog(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color green = hex(0x7ccf5a), belly = hex(0xdff5b0);
    p.groundShadow(0.9f);
    for (float x : {-1.f, 1.f}) {
        p.blob({0.3f * x, 0.14f}, {0.15f, 0.1f}, green, 20 * x);
        p.blob({0.36f * x, 0.06f}, {0.09f, 0.035f}, green);
    }
    p.blob({0, 0.27f}, {0.27f, 0.2f}, green);
    p.patch({0, 0.24f}, {0.17f, 0.14f}, belly);
    for (float x : {-1.f, 1.f}) p.limb({0.14f * x, 0.24f}, {0.14f * x, 0.07f}, 0.07f, green);
    // The bulges for the eyes go under the head first, to give them their outline.
    for (float x : {-1.f, 1.f}) p.ball({0.17f * x, 0.76f}, 0.11f, green);
    p.head({0, 0.56f}, {0.36f, 0.2f}, green);
    for (float x : {-1.f, 1.f}) {
        // The head has now painted its rim across the lower part of both bulges. A patch of the
        // same place and size, without an outline, covers that line and joins the bulges to the
        // head. It must come before the white of the eye.
        p.patch({0.17f * x, 0.76f}, {0.11f, 0.11f}, green);
        p.ball({0.17f * x, 0.77f}, 0.075f, kWhite);
        p.eye({0.17f * x, 0.765f}, 0.048f);
    }
    p.grin({0, 0.5f}, 0.15f, outlineOf(green));
    p.cheeks({0, 0.56f}, 0.24f, 0.05f);
    for (float x : {-1.f, 1.f}) p.patch({0.045f * x, 0.64f}, {0.012f, 0.01f}, outlineOf(green));
}

void monkey(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color fur = hex(0x8d5a3b), face = hex(0xf1c9a0);
    p.groundShadow(0.78f);
    p.tube({{0.18f, 0.1f}, {0.36f, 0.12f}, {0.42f, 0.3f}, {0.36f, 0.4f}, {0.3f, 0.34f}}, 0.05f, fur);
    p.sittingBody(fur, face, 0.24f, 0.24f);
    for (float x : {-1.f, 1.f}) p.roundEar({0.3f * x, 0.67f}, 0.1f, fur, face);
    p.head({0, 0.67f}, {0.27f, 0.25f}, fur);
    // Two patches round the eyes and one round the mouth share a colour and have no outlines, so
    // they join into one heart-shaped face.
    for (float x : {-1.f, 1.f}) p.patch({0.085f * x, 0.72f}, {0.1f, 0.11f}, face);
    p.patch({0, 0.58f}, {0.18f, 0.12f}, face);
    p.patch({0, 0.83f}, {0.06f, 0.03f}, darker(fur, 0.2f));
    for (float x : {-1.f, 1.f}) p.patch({0.025f * x, 0.61f}, {0.014f, 0.01f}, darker(face, 0.55f));
    p.grin({0, 0.56f}, 0.07f, darker(face, 0.6f));
    p.eyes({0, 0.715f}, 0.085f, 0.042f);
    p.cheeks({0, 0.6f}, 0.16f, 0.035f);
}

void bee(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color yellow = hex(0xffd23f), band = hex(0x3b2f2f), wing = Color{0.85f, 0.95f, 1, 0.85f};
    const Vec2 mid{0.05f, 0.42f}, r{0.38f, 0.28f};
    // The wings and the sting come before the body, which covers their roots. The tilt grows with
    // x: -20 + 80 * 0.05 = -16 degrees for the front wing and -2.4 for the back one.
    for (float x : {0.05f, 0.22f}) p.blob({x, 0.78f}, {0.12f, 0.17f}, wing, -20 + 80 * x);
    p.shape({{0.4f, 0.45f}, {0.53f, 0.42f}, {0.4f, 0.38f}}, band);
    p.blob(mid, r, yellow);
    // Stripes round the body: bands between two x, cut to the body's outline.
    for (float x0 : {0.04f, 0.22f}) {
        std::vector<Vec2> bandPts;
        const float x1 = x0 + 0.08f;
        // The first loop follows the upper edge from left to right and the second the lower edge
        // back again, so the 14 points make one closed band. At x 0.30, u is 0.25 / 0.38 = 0.66
        // and the root 0.75, so the band runs from about 0.21 to 0.63 there. The max keeps the
        // root real if a band is moved past the end of the body.
        for (int i = 0; i <= 6; ++i) {
            float x = x0 + (x1 - x0) * float(i) / 6, u = (x - mid.x) / r.x;
            bandPts.push_back({x, mid.y + r.y * std::sqrt(std::max(0.f, 1 - u * u))});
        }
        for (int i = 6; i >= 0; --i) {
            float x = x0 + (x1 - x0) * float(i) / 6, u = (x - mid.x) / r.x;
            bandPts.push_back({x, mid.y - r.y * std::sqrt(std::max(0.f, 1 - u * u))});
        }
        p.shape(bandPts, band);
    }
    p.sheen(mid, r);
    // The feelers are placed round the face at x -0.2, not round x 0: they end at -0.38 and -0.14.
    // The knobs are plain canvas circles, without an outline.
    for (float x : {-1.f, 1.f}) {
        p.stroke({{-0.22f + 0.07f * x, 0.64f}, {-0.26f + 0.12f * x, 0.82f}}, 0.02f, band);
        p.canvas().circle(p.at({-0.26f + 0.12f * x, 0.82f}), p.len(0.03f), band);
    }
    p.eyes({-0.2f, 0.47f}, 0.075f, 0.042f);
    p.smile({-0.2f, 0.37f}, 0.022f);
    p.cheeks({-0.2f, 0.39f}, 0.13f, 0.03f);
}

void fishLike(Canvas& c, Vec2 o, Vec2 s, Color body, Color fin, bool stripes) {
    Pen p(c, o, s);
    // The fish swims to the left, with its tail on the right. Tail and top fin come first, so that
    // the body, which reaches x 0.39, covers their roots.
    p.shape({{0.3f, 0.5f}, {0.66f, 0.78f}, {0.6f, 0.5f}, {0.66f, 0.22f}}, fin);
    p.blob({0.05f, 0.84f}, {0.16f, 0.06f}, fin, -15);
    p.blob({-0.05f, 0.5f}, {0.44f, 0.3f}, body);
    // The stripes have no outline and must stay inside the body, so they get shorter away from the
    // middle: the half height is 0.22 at x -0.12 and 0.21 at 0.14, where the body still has about
    // 0.27.
    if (stripes)
        for (float x : {-0.12f, 0.14f}) p.patch({x, 0.5f}, {0.06f, 0.28f - std::fabs(x) * 0.5f}, kWhite);
    for (float x : {0.05f, 0.2f})
        for (float y : {0.42f, 0.56f}) p.arc({x, y}, 0.05f, 0.015f, 120, 240, withAlpha(outlineOf(body), 0.45f));
    p.sheen({-0.05f, 0.5f}, {0.44f, 0.3f});
    p.blob({0.02f, 0.4f}, {0.1f, 0.05f}, fin, 30);
    // Seen from the side there is one eye and one cheek. The Pen's eyes() and cheeks() draw pairs,
    // so the parts are placed singly here.
    p.ball({-0.27f, 0.56f}, 0.075f, kWhite);
    p.eye({-0.27f, 0.56f}, 0.048f);
    p.grin({-0.36f, 0.42f}, 0.05f, outlineOf(body));
    p.patch({-0.16f, 0.44f}, {0.045f, 0.028f}, kBlush);
}
void fish(Canvas& c, Vec2 o, Vec2 s) { fishLike(c, o, s, hex(0xff9a3c), hex(0xf26b3a), false); }
void tropicalFish(Canvas& c, Vec2 o, Vec2 s) { fishLike(c, o, s, hex(0x4cc3f0), hex(0xffc23d), true); }

// ---- small ones to count: the meadow and the sea ----

void butterfly(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color wing = hex(0xff8fc8), low = hex(0xffb347), spot = hex(0xfff3a8), body = hex(0x4a3550);
    // Both wings and feelers come before the body and head, which cover the places where they join
    // in the middle.
    for (float x : {-1.f, 1.f}) {
        p.blob({0.24f * x, 0.64f}, {0.22f, 0.2f}, wing, 25 * x);
        p.blob({0.18f * x, 0.3f}, {0.15f, 0.14f}, low, -20 * x);
        p.patch({0.27f * x, 0.67f}, {0.07f, 0.06f}, spot);
        p.patch({0.19f * x, 0.28f}, {0.045f, 0.04f}, spot);
        p.stroke({{0.02f * x, 0.78f}, {0.1f * x, 0.92f}}, 0.018f, body);
        p.canvas().circle(p.at({0.1f * x, 0.92f}), p.len(0.028f), body);
    }
    p.blob({0, 0.45f}, {0.05f, 0.28f}, body);
    p.ball({0, 0.73f}, 0.08f, body);
    p.eyes({0, 0.745f}, 0.035f, 0.02f);
}

void ladybug(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color red = hex(0xe63946), black = hex(0x2b2b33);
    for (float x : {-1.f, 1.f})
        for (float y : {0.18f, 0.36f}) p.limb({0.3f * x, y}, {0.42f * x, y - 0.06f}, 0.03f, black);
    // The head comes before the red shell and is partly tucked under it. It is black, hence the
    // white behind the eyes and the white mouth.
    p.ball({-0.3f, 0.47f}, 0.17f, black);
    p.blob({0.06f, 0.42f}, {0.36f, 0.34f}, red);
    p.stroke({{-0.1f, 0.75f}, {0.02f, 0.42f}, {-0.06f, 0.09f}}, 0.02f, outlineOf(red));
    for (Vec2 d : {Vec2{0.15f, 0.6f}, Vec2{0.24f, 0.35f}, Vec2{-0.08f, 0.28f}, Vec2{0.05f, 0.18f}, Vec2{0.3f, 0.55f}})
        p.patch(d, {0.055f, 0.055f}, black);
    p.sheen({0.06f, 0.42f}, {0.36f, 0.34f});
    p.ball({-0.36f, 0.53f}, 0.045f, kWhite);
    p.ball({-0.24f, 0.55f}, 0.045f, kWhite);
    p.eye({-0.36f, 0.53f}, 0.028f);
    p.eye({-0.24f, 0.55f}, 0.028f);
    p.grin({-0.32f, 0.42f}, 0.04f, Color::white());
}

void snail(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color skin = hex(0xc8e08a), shell = hex(0xf4a261);
    p.groundShadow(1.0f);
    p.smooth({{-0.5f, 0.08f}, {0.46f, 0.05f}, {0.5f, 0.12f}, {0, 0.16f}, {-0.3f, 0.22f}, {-0.38f, 0.52f}, {-0.5f, 0.5f}}, skin);
    for (float dx : {-0.06f, 0.04f}) {
        p.stroke({{-0.44f + dx * 0.5f, 0.5f}, {-0.5f + dx, 0.7f}}, 0.022f, outlineOf(skin));
        p.canvas().circle(p.at({-0.5f + dx, 0.7f}), p.len(0.03f), outlineOf(skin));
    }
    // The shell is painted over the long foot, so it seems to rest on it. Two open arcs, 270
    // degrees at radius 0.2 and 300 at radius 0.1, with centres moved a little to the right, stand
    // in for a spiral.
    p.ball({0.1f, 0.42f}, 0.3f, shell);
    p.arc({0.12f, 0.42f}, 0.2f, 0.03f, 90, 360, outlineOf(shell));
    p.arc({0.15f, 0.42f}, 0.1f, 0.03f, 0, 300, outlineOf(shell));
    p.sheen({0.1f, 0.42f}, {0.3f, 0.3f});
    p.eye({-0.42f, 0.4f}, 0.04f);
    p.grin({-0.42f, 0.3f}, 0.04f);
    p.patch({-0.35f, 0.33f}, {0.03f, 0.02f}, kBlush);
}

void crab(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color red = hex(0xf25c3c);
    p.groundShadow(0.9f);
    for (float x : {-1.f, 1.f}) {
        // Each leg starts lower and ends further out than the one before: the feet are at x 0.44,
        // 0.46 and 0.48, all at y 0.08. The starts at x 0.22 lie under the body, which is painted
        // after the loop.
        for (float k : {0.f, 1.f, 2.f})
            p.tube({{0.22f * x, 0.3f - 0.05f * k}, {(0.38f + 0.02f * k) * x, 0.26f - 0.04f * k}, {(0.44f + 0.02f * k) * x, 0.08f}},
                   0.035f, red);
        p.limb({0.26f * x, 0.45f}, {0.38f * x, 0.62f}, 0.06f, red);
        // The point at (0.42, 0.76), between the two higher ones, cuts the notch of the open claw.
        // Straight edges keep it sharp.
        p.shape({{0.3f * x, 0.64f}, {0.46f * x, 0.62f}, {0.48f * x, 0.84f}, {0.42f * x, 0.76f}, {0.36f * x, 0.86f}, {0.28f * x, 0.78f}}, red);
        p.limb({0.08f * x, 0.5f}, {0.1f * x, 0.62f}, 0.03f, red);
        p.ball({0.1f * x, 0.64f}, 0.06f, kWhite);
        p.eye({0.1f * x, 0.64f}, 0.038f);
    }
    p.blob({0, 0.35f}, {0.3f, 0.2f}, red);
    p.sheen({0, 0.35f}, {0.3f, 0.2f});
    p.grin({0, 0.33f}, 0.07f, outlineOf(red));
    p.cheeks({0, 0.36f}, 0.15f, 0.035f);
}

void octopus(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color purple = hex(0xb57edc);
    for (int i = 0; i < 6; ++i) {
        // Six arms start from x -0.3 to 0.3 in steps of 0.12, with their tips bent left and right
        // in turn. As the count is even, arm i and arm 5 - i bend opposite ways and the two sides
        // mirror each other: the outer tips are at -0.36 - 0.12 = -0.48 and at 0.48.
        float x = -0.3f + 0.12f * float(i), bend = (i % 2 ? 1.f : -1.f) * 0.06f;
        p.tube({{x * 0.8f, 0.35f}, {x * 1.05f, 0.2f}, {x * 1.2f + bend, 0.08f}, {x * 1.2f + bend * 2, 0.1f}}, 0.07f, purple);
    }
    p.blob({0, 0.55f}, {0.3f, 0.33f}, purple);
    p.sheen({0, 0.55f}, {0.3f, 0.33f});
    for (Vec2 d : {Vec2{-0.12f, 0.78f}, Vec2{0.15f, 0.72f}, Vec2{0.02f, 0.83f}})
        p.patch(d, {0.035f, 0.03f}, lighter(purple, 0.35f));
    for (float x : {-1.f, 1.f}) p.ball({0.11f * x, 0.55f}, 0.07f, kWhite);
    p.eyes({0, 0.55f}, 0.11f, 0.045f);
    p.grin({0, 0.43f}, 0.06f, outlineOf(purple));
    p.cheeks({0, 0.45f}, 0.19f, 0.04f);
}

void turtle(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color skin = hex(0x9ad06a), shell = hex(0x4f9d5a), plate = hex(0x6fbf6a);
    p.groundShadow(0.95f);
    for (float x : {-0.2f, 0.2f}) p.limb({x, 0.2f}, {x, 0.08f}, 0.11f, skin);
    p.shape({{0.34f, 0.22f}, {0.48f, 0.2f}, {0.38f, 0.32f}}, skin);
    std::vector<Vec2> dome;
    // Half an oval, from (0.37, 0.2) over the top at (0, 0.7) to (-0.37, 0.2). shape() closes it
    // with the flat lower edge, which the pale band at y 0.2 then covers.
    for (int i = 0; i <= 16; ++i) {
        float a = kPi * float(i) / 16;
        dome.push_back({0.37f * std::cos(a), 0.2f + 0.5f * std::sin(a)});
    }
    p.shape(dome, shell);
    for (Vec2 d : {Vec2{0.02f, 0.5f}, Vec2{-0.2f, 0.34f}, Vec2{0.22f, 0.34f}, Vec2{0.02f, 0.3f}})
        p.patch(d, {0.09f, 0.085f}, plate);
    p.limb({-0.38f, 0.2f}, {0.38f, 0.2f}, 0.04f, hex(0xd9c27a));
    p.sheen({0, 0.45f}, {0.37f, 0.5f});
    // Neck and head come after the shell and lie in front of it, unlike the legs and tail, which
    // are painted first and tucked under.
    p.limb({-0.28f, 0.26f}, {-0.38f, 0.44f}, 0.11f, skin);
    p.blob({-0.4f, 0.56f}, {0.17f, 0.15f}, skin);
    p.ball({-0.44f, 0.6f}, 0.06f, kWhite);
    p.eye({-0.45f, 0.6f}, 0.04f);
    p.grin({-0.45f, 0.48f}, 0.065f, outlineOf(skin));
    p.patch({-0.32f, 0.52f}, {0.04f, 0.025f}, kBlush);
}

void bird(Canvas& c, Vec2 o, Vec2 s) {
    Pen p(c, o, s);
    const Color blue = hex(0x4ea8de), belly = hex(0xfde8c8);
    p.groundShadow(0.6f);
    for (float x : {-1.f, 1.f}) p.limb({0.08f * x, 0.14f}, {0.08f * x, 0.05f}, 0.03f, kOrange);
    p.shape({{0.24f, 0.32f}, {0.46f, 0.42f}, {0.44f, 0.3f}}, blue);
    p.blob({0, 0.42f}, {0.3f, 0.3f}, blue);
    p.sheen({0, 0.42f}, {0.3f, 0.3f});
    p.patch({0, 0.33f}, {0.19f, 0.18f}, belly);
    for (float x : {-1.f, 1.f}) p.blob({0.27f * x, 0.38f}, {0.07f, 0.14f}, darker(blue, 0.12f), -20 * x);
    p.tube({{-0.02f, 0.7f}, {0.02f, 0.8f}, {0.08f, 0.82f}}, 0.035f, blue);
    p.shape({{-0.06f, 0.48f}, {0.06f, 0.48f}, {0, 0.4f}}, kOrange);
    p.eyes({0, 0.55f}, 0.11f, 0.042f);
    p.cheeks({0, 0.46f}, 0.17f, 0.035f);
}

}  // namespace

const std::vector<Figure>& figures() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers. The entries ending in _body repeat the number and the function of the plain ones,
    // so a change to one of those animals' numbers has to be made in both places.
    static const std::vector<Figure> all = {
        {"bear", 0.8f, bear},        {"hare", 0.76f, hare},         {"rabbit", 0.76f, rabbit},
        {"fox", 1.04f, fox},         {"squirrel", 1.04f, squirrel}, {"hedgehog", 0.94f, hedgehog},
        {"owl", 0.8f, owl},          {"raccoon", 0.98f, raccoon},   {"pig", 0.8f, pig},
        {"cow", 0.9f, cow},          {"horse", 0.8f, horse},        {"sheep", 0.9f, sheep},
        {"goat", 0.82f, goat},       {"dog", 0.88f, dog},           {"cat", 0.84f, cat},
        {"mouse", 0.9f, mouse},      {"chick", 0.9f, chick},       {"hen", 1.0f, hen},
        {"duck", 0.9f, duck},        {"frog", 1.0f, frog},          {"monkey", 0.92f, monkey},
        {"bee", 1.1f, bee},          {"fish", 1.45f, fish},         {"tropical_fish", 1.45f, tropicalFish},
        {"butterfly", 1.2f, butterfly}, {"ladybug", 1.1f, ladybug}, {"snail", 1.3f, snail},
        {"crab", 1.3f, crab},        {"octopus", 1.1f, octopus},    {"turtle", 1.25f, turtle},
        {"bird", 1.0f, bird},
        // The feeding game's names for the same animals.
        {"dog_body", 0.88f, dog},    {"cat_body", 0.84f, cat},      {"cow_body", 0.9f, cow},
        {"mouse_body", 0.9f, mouse}, {"monkey_body", 0.92f, monkey},
    };
    return all;
}

}  // namespace art::cast
