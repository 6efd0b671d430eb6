/*
 * Paints a pink pig in separate parts, facing right, each drawn about its own (0, 0) so that a
 * figure can be put together and moved from them. Parts given a pivot turn about the place where
 * they join; the rest are centred. Most shapes are laid down in `kLine` and then again a little
 * smaller in their own colour, so the order of strokes makes the outline.
 */
#include "art/svinya.h"

#include "art/cast/style.h"
#include "art/draw.h"

using namespace eng;

namespace art::svinya {
namespace {

const Color kPink = Color::hex(0xf6a5b8);
const Color kPinkLight = Color::hex(0xfcc9d4);
const Color kPinkDeep = Color::hex(0xe98aa2);   // the far side, in shade
const Color kLine = Color::hex(0xc9607e);
const Color kSnout = Color::hex(0xf58ca6);
const Color kHoof = Color::hex(0x8a4b5c);

}  // namespace

SpritePtr body() {
    return painted("svinya:body", {2.5f, 1.65f}, [](Canvas& c) {
        c.ellipse({0, 0}, {1.17f, 0.76f}, kLine);
        c.ellipse({0, 0}, {1.12f, 0.71f}, kPink);
        c.ellipse({0.05f, -0.32f}, {0.78f, 0.3f}, kPinkLight);
        c.ellipse({-0.25f, 0.38f}, {0.5f, 0.14f}, {1, 1, 1, 0.35f}, 8);
    });
}

SpritePtr head() {
    return painted("svinya:head", {1.5f, 1.3f}, [](Canvas& c) {
        c.circle({0.28f, 0.18f}, 0.56f, kLine);
        c.circle({0.28f, 0.18f}, 0.52f, kPink);
        c.ellipse({0.42f, -0.12f}, {0.15f, 0.09f}, Color::hex(0xff7f9f, 0.55f));  // cheek
        // The snout comes after the head so that its rim shows whole against the face; it reaches
        // 0.8 + 0.23 = 1.03, close to the canvas edge at 1.05.
        c.ellipse({0.8f, 0.08f}, {0.23f, 0.22f}, kLine);                       // snout
        c.ellipse({0.8f, 0.08f}, {0.19f, 0.18f}, kSnout);
        c.ellipse({0.75f, 0.09f}, {0.035f, 0.06f}, kHoof);
        c.ellipse({0.87f, 0.09f}, {0.035f, 0.06f}, kHoof);
        c.arc({0.56f, -0.12f}, 0.13f, 0.035f, 200, 320, kLine);  // smile
    }, {0.3f, 0.3f});
}

SpritePtr ear() {
    return painted("svinya:ear", {0.5f, 0.55f}, [](Canvas& c) {
        c.polygon({{-0.2f, 0}, {0.2f, 0}, {0.04f, 0.48f}}, kLine);
        c.polygon({{-0.15f, 0.03f}, {0.15f, 0.03f}, {0.035f, 0.4f}}, kPink);
        c.polygon({{-0.07f, 0.06f}, {0.08f, 0.06f}, {0.03f, 0.28f}}, kSnout);
    }, {0.5f, 0.1f});
}

SpritePtr eyeOpen() {
    return painted("svinya:eye", {0.26f, 0.26f}, [](Canvas& c) {
        cast::eye(c, {0, 0}, 0.095f);
    });
}

SpritePtr eyeShut() {
    return painted("svinya:eye_shut", {0.26f, 0.26f}, [](Canvas& c) {
        cast::shutEye(c, {0, 0}, 0.075f);
    });
}

SpritePtr leg(bool far) {
    return painted(far ? "svinya:leg_far" : "svinya:leg", {0.4f, 0.85f}, [far](Canvas& c) {
        Color skin = far ? kPinkDeep : kPink;
        // The leg runs from 0.08 above the hip to 0.76 below it. With the pivot at 0.9 of 0.85 the
        // canvas spans 0.085 to -0.765, so a longer leg needs a taller canvas.
        c.rect({-0.17f, -0.76f, 0.34f, 0.84f}, kLine, 0.14f);
        c.rect({-0.13f, -0.72f, 0.26f, 0.8f}, skin, 0.11f);
        c.rect({-0.15f, -0.76f, 0.3f, 0.17f}, kHoof, 0.07f);
    }, {0.5f, 0.9f});
}

SpritePtr tail() {
    return painted("svinya:tail", {0.6f, 0.6f}, [](Canvas& c) {
        // Both dark strokes come before both pink ones, or the curl's outline would cut across the
        // pink at the joint. The arc starts at -20 degrees, about (-0.19, 0.06), where the
        // straight piece ends.
        c.line({0, 0}, {-0.18f, 0.05f}, 0.09f, kLine);
        c.arc({-0.3f, 0.1f}, 0.12f, 0.09f, -20, 300, kLine);
        c.line({0, 0}, {-0.18f, 0.05f}, 0.05f, kPink);
        c.arc({-0.3f, 0.1f}, 0.12f, 0.05f, -20, 300, kPink);
    }, {0.95f, 0.45f});
}

SpritePtr shadow() {
    return painted("svinya:shadow", {2.6f, 0.4f}, [](Canvas& c) {
        c.ellipse({0, 0}, {1.25f, 0.17f}, {0, 0, 0, 0.18f});
    });
}

}  // namespace art::svinya
