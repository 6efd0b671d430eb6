/*
 * Paints insects as a body and loose wings that meet at a shared joint. The bodies seen from above
 * put their legs and feelers down first, so that the shell hides the roots. Wings are drawn
 * outwards from their pivot, and wingJoint tells where on the body that pivot belongs, so a change
 * to a body's shape may call for new joints. The left side is the right one mirrored through a
 * sign, which turns both positions and angles.
 */
#include "art/nasekomye.h"

#include <cmath>

#include "art/draw.h"

using namespace eng;

namespace art::nasekomye {
namespace {

const Color kLegs = Color::hex(0x2a2a35);
const Color kGlass{0.86f, 0.95f, 1.0f, 0.55f};
const Color kGlassRim{0.45f, 0.6f, 0.75f, 0.8f};

// Three pairs spread evenly from y0 at the front to y1 at the back. Each leg bends at a knee, b,
// which lies 0.08 above the root on the front pair, 0.04 below it on the middle one and 0.16 below
// on the hind one, so the legs fan out forwards and backwards.
void legs(Canvas& c, float spread, float y0, float y1, float width = 0.035f) {
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < 3; ++i) {
            float y = y0 + (y1 - y0) * float(i) / 2.f;
            Vec2 a{0.08f * side, y}, b{spread * side, y + 0.08f - 0.12f * float(i)},
                tip{(spread + 0.06f) * side, y - 0.05f - 0.1f * float(i)};
            c.line(a, b, width, kLegs);
            c.line(b, tip, width, kLegs);
        }
}

void antennae(Canvas& c, Vec2 from, float len, float width = 0.03f) {
    for (float side : {-1.f, 1.f}) {
        c.line({from.x + 0.03f * side, from.y}, {from.x + len * 0.5f * side, from.y + len * 0.8f}, width, kLegs);
        c.circle({from.x + len * 0.5f * side, from.y + len * 0.8f}, width * 1.4f, kLegs);
    }
}

// Despite its name, tip is the middle of the oval, not its far end. The rim is a larger oval
// underneath, and as the glass is half clear its colour also tints the whole wing.
void glassWing(Canvas& c, Vec2 tip, Vec2 radii, float deg, bool veins) {
    c.ellipse(tip, {radii.x + 0.025f, radii.y + 0.025f}, kGlassRim, deg);
    c.ellipse(tip, radii, kGlass, deg);
    if (veins) {
        float a = deg * kPi / 180;
        Vec2 d{std::cos(a), std::sin(a)};
        // The vein follows the oval's long axis and stops at nine tenths of it, short of the rim.
        c.line(tip - d * radii.x * 0.9f, tip + d * radii.x * 0.9f, 0.015f, withAlpha(kGlassRim, 0.6f));
    }
}

}  // namespace

float size(Vid v) {
    switch (v) {
        case Vid::Muxa: return 1.1f;
        case Vid::Juk: return 1.15f;
        case Vid::Korovka: return 1.1f;
        case Vid::Strekoza: return 1.6f;
    }
    // Reached only by a value outside the enum; body and wing return nullptr for such a value, so
    // their callers would have to check.
    return 1;
}

SpritePtr body(Vid v) {
    switch (v) {
        case Vid::Muxa:
            return painted("nasekomye:muxa", {0.9f, 1.0f}, [](Canvas& c) {
                // Roots lie at 0.05, -0.075 and -0.2, all under the belly and chest painted next.
                legs(c, 0.28f, 0.05f, -0.2f);
                c.ellipse({0, -0.22f}, {0.17f, 0.26f}, Color::hex(0x3c4048));
                for (float y : {-0.12f, -0.24f, -0.36f}) c.line({-0.14f, y}, {0.14f, y}, 0.035f, Color::hex(0x6b7180));
                c.circle({0, 0.08f}, 0.17f, Color::hex(0x2f333b));
                c.circle({0, 0.3f}, 0.12f, Color::hex(0x2f333b));
                for (float s : {-1.f, 1.f}) {
                    c.circle({0.11f * s, 0.33f}, 0.1f, Color::hex(0xc0392b));
                    c.circle({0.08f * s, 0.37f}, 0.03f, {1, 1, 1, 0.7f});
                }
            });
        case Vid::Juk:
            return painted("nasekomye:juk", {0.9f, 1.05f}, [](Canvas& c) {
                legs(c, 0.32f, 0.1f, -0.2f, 0.04f);
                antennae(c, {0, 0.36f}, 0.22f);
                c.ellipse({0, 0.3f}, {0.12f, 0.09f}, Color::hex(0x1e3b2a));
                c.ellipse({0, 0.16f}, {0.2f, 0.1f}, Color::hex(0x1f5b3a));
                outlinedEllipse(c, {0, -0.14f}, {0.24f, 0.3f}, Color::hex(0x2e8b57), Color::hex(0x16402a), 0.03f);
                c.line({0, 0.15f}, {0, -0.43f}, 0.03f, Color::hex(0x16402a));
                c.ellipse({-0.1f, -0.02f}, {0.05f, 0.14f}, {0.8f, 1, 0.85f, 0.55f}, 10);
                c.ellipse({0.12f, -0.05f}, {0.04f, 0.1f}, {0.8f, 1, 0.85f, 0.35f}, -10);
            });
        case Vid::Korovka:
            return painted("nasekomye:korovka", {0.85f, 0.95f}, [](Canvas& c) {
                legs(c, 0.3f, 0.05f, -0.18f);
                antennae(c, {0, 0.3f}, 0.16f);
                c.ellipse({0, 0.24f}, {0.15f, 0.1f}, Color::hex(0x1b1b22));
                c.circle({-0.07f, 0.27f}, 0.035f, Color::white());
                c.circle({0.07f, 0.27f}, 0.035f, Color::white());
                outlinedCircle(c, {0, -0.08f}, 0.28f, Color::hex(0xe53935), Color::hex(0x1b1b22), 0.03f);
                c.line({0, 0.2f}, {0, -0.36f}, 0.035f, Color::hex(0x1b1b22));
                for (auto p : {Vec2{-0.14f, 0.02f}, Vec2{0.14f, 0.02f}, Vec2{-0.13f, -0.18f}, Vec2{0.13f, -0.18f},
                               Vec2{-0.05f, -0.3f}, Vec2{0.05f, -0.3f}})
                    c.circle({p.x, p.y}, 0.055f, Color::hex(0x1b1b22));
                c.ellipse({-0.12f, 0.07f}, {0.06f, 0.04f}, {1, 1, 1, 0.5f}, 30);
            });
        case Vid::Strekoza:
            return painted("nasekomye:strekoza", {0.5f, 1.7f}, [](Canvas& c) {
                for (int i = 0; i < 9; ++i) {
                    // The rings are 0.085 apart and 0.055 in radius upwards and downwards, so they
                    // overlap into an unbroken tail. It narrows from 0.055 to 0.039 and ends near
                    // -0.79.
                    float y = -0.05f - 0.085f * float(i);
                    c.ellipse({0, y}, {0.055f - 0.002f * float(i), 0.055f}, i % 2 ? Color::hex(0x1565c0) : Color::hex(0x29b6f6));
                }
                c.ellipse({0, 0.12f}, {0.1f, 0.16f}, Color::hex(0x1e88e5));
                c.circle({0, 0.33f}, 0.09f, Color::hex(0x0d47a1));
                for (float s : {-1.f, 1.f}) {
                    c.circle({0.08f * s, 0.36f}, 0.085f, Color::hex(0x26c6da));
                    c.circle({0.06f * s, 0.39f}, 0.025f, {1, 1, 1, 0.8f});
                }
            }, {0.5f, 0.6f});
    }
    return nullptr;
}

// Measured from the body picture's pivot, so these numbers go with the body's drawing. Only the
// dragonfly heeds hind, which puts the second pair 0.12 further back; the others give both the
// same joint.
Vec2 wingJoint(Vid v, bool left, bool hind) {
    float s = left ? -1.f : 1.f;
    switch (v) {
        case Vid::Muxa: return {0.06f * s, 0.05f};
        case Vid::Juk: return {0.1f * s, 0.08f};
        case Vid::Korovka: return {0.1f * s, 0.08f};
        case Vid::Strekoza: return {0.05f * s, hind ? 0.02f : 0.14f};
    }
    return {};
}

SpritePtr wing(Vid v, bool left, bool hind) {
    float s = left ? -1.f : 1.f;
    // Each picture needs its own name: the dragonfly's left hind wing is "nasekomye:wing:3lh". Two
    // kinds that share a shape still differ by their number.
    std::string k = std::string("nasekomye:wing:") + std::to_string(int(v)) + (left ? "l" : "r") + (hind ? "h" : "");
    // The wing grows out from its pivot, sideways and back.
    Vec2 pivot{left ? 0.95f : 0.05f, 0.7f};
    switch (v) {
        case Vid::Muxa:
            // Multiplying the angle by s makes both wings slope back: the right one turns by -35
            // degrees, the left one by 35. The oval's inner end comes to about (0.055, -0.007),
            // close to the pivot, so the wing seems to grow from it.
            return painted(k, {0.6f, 0.6f}, [s](Canvas& c) { glassWing(c, {0.26f * s, -0.15f}, {0.25f, 0.12f}, -35 * s, true); },
                           pivot);
        case Vid::Juk:
        case Vid::Korovka:
            return painted(k, {0.65f, 0.6f}, [s](Canvas& c) { glassWing(c, {0.28f * s, -0.16f}, {0.28f, 0.12f}, -30 * s, true); },
                           pivot);
        case Vid::Strekoza:
            return painted(k, {0.85f, 0.35f}, [s, hind](Canvas& c) {
                // The front pair tilts 6 degrees forwards and the hind pair 8 backwards, so the
                // four wings spread apart. The hind wing is also a little broader.
                glassWing(c, {0.4f * s, hind ? -0.06f : 0.0f}, {0.4f, hind ? 0.1f : 0.085f}, (hind ? -8.f : 6.f) * s, true);
            }, {left ? 0.97f : 0.03f, 0.6f});
    }
    return nullptr;
}

SpritePtr komarBody() {
    return painted("nasekomye:komar", {1.0f, 0.8f}, [](Canvas& c) {
        // Long thin legs hanging down, the striped body tilted up behind, the nose to the left.
        for (float x : {-0.12f, 0.0f, 0.1f}) {
            c.line({x, -0.02f}, {x - 0.12f, -0.22f}, 0.018f, kLegs);
            c.line({x - 0.12f, -0.22f}, {x - 0.05f, -0.36f}, 0.018f, kLegs);
        }
        // Five shrinking circles climb from (0.1, 0.02) to (0.38, 0.14). The chest is painted
        // after them and covers the first one's edge.
        for (int i = 0; i < 5; ++i) {
            float t = float(i) / 4.f;
            c.circle({0.1f + 0.28f * t, 0.02f + 0.12f * t}, 0.06f - 0.008f * float(i), i % 2 ? Color::hex(0x6d5a4a) : Color::hex(0x9c8470));
        }
        c.ellipse({0, 0.02f}, {0.1f, 0.08f}, Color::hex(0x5b4a3c));
        c.circle({-0.12f, 0.05f}, 0.06f, Color::hex(0x4a3b30));
        c.circle({-0.14f, 0.07f}, 0.025f, Color::hex(0xe53935));
        c.line({-0.16f, 0.03f}, {-0.42f, -0.05f}, 0.018f, kLegs);
    });
}

SpritePtr komarWing() {
    return painted("nasekomye:komar_wing", {0.5f, 0.3f}, [](Canvas& c) {
        // Slopes up and to the right, trailing behind a mosquito that faces left. It is too narrow
        // for a vein, so none is asked for.
        glassWing(c, {0.18f, 0.06f}, {0.19f, 0.06f}, 25, false);
    }, {0.05f, 0.2f});
}

}  // namespace art::nasekomye
