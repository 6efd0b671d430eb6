/*
 * Paints the layers of a garden scene and the loose parts of a butterfly and a hedgehog. Each
 * function hands a name, a canvas size and a painting lambda to `painted` or `tiled`; the optional
 * last pair is the pivot as a fraction of the canvas from its lower left, and the lambda draws
 * about that pivot as (0, 0), y upward. Later strokes cover earlier ones, so a dark shape goes
 * down first and a slightly smaller bright one over it leaves an outline. No mutable state is kept
 * between calls.
 */
#include "art/sem.h"

#include <cmath>
#include <vector>

#include "art/cast/style.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/orchard.h"
#include "art/picture.h"
#include "platform/canvas.h"

using namespace eng;

namespace art {
namespace {

// A pear upright about (0, 0), hanging from its stalk's top at (0, 0): about 0.9 wide and
// 1.25 high below it.
void paintPear(Canvas& c, Vec2 o, float k, bool details) {
    // Moves and scales points only; radii and line widths must be multiplied by k separately, or
    // they keep their size while the pear grows.
    auto p = [&](float x, float y) { return Vec2{o.x + x * k, o.y + y * k}; };
    Color skin = Color::hex(0xcfd94a), shade = Color::hex(0xa9b832), line = Color::hex(0x7d8a22);
    // The body: a small round top over a big round bottom.
    c.circle(p(0, -0.92f), 0.44f * k, line);
    c.circle(p(0, -0.42f), 0.28f * k, line);
    // This trapezoid fills the waist between the circles. Its lower corners sit at 0.43, nearly on
    // the big circle, which is 0.434 half wide at that height, so no step shows.
    c.polygon({p(-0.3f, -0.45f), p(0.3f, -0.45f), p(0.43f, -0.85f), p(-0.43f, -0.85f)}, line);
    // The same three shapes again, 0.04 smaller in radius: 0.44 against 0.4 leaves the rim of
    // `line`. All the dark ones must come first, or one would cut across the skin.
    c.circle(p(0, -0.92f), 0.4f * k, skin);
    c.circle(p(0, -0.42f), 0.24f * k, skin);
    c.polygon({p(-0.26f, -0.45f), p(0.26f, -0.45f), p(0.39f, -0.85f), p(-0.39f, -0.85f)}, skin);
    if (details) {
        c.ellipse(p(0.16f, -1.02f), {0.2f * k, 0.26f * k}, withAlpha(shade, 0.8f), -20);
        c.ellipse(p(0.2f, -0.78f), {0.12f * k, 0.1f * k}, Color::hex(0xf08a5d, 0.45f));  // blush
        c.ellipse(p(-0.14f, -0.55f), {0.06f * k, 0.14f * k}, {1, 1, 1, 0.5f}, 15);
        c.circle(p(0.05f, -1.3f), 0.03f * k, line);
    }
    // The stalk and a leaf.
    c.line(p(0, -0.2f), p(0.05f, 0.02f), 0.07f * k, Color::hex(0x6b4a2b));
    c.ellipse(p(0.2f, -0.1f), {0.2f * k, 0.08f * k}, Color::hex(0x3f8f3a), 25);
    if (details) c.line(p(0.06f, -0.18f), p(0.34f, -0.03f), 0.02f * k, Color::hex(0x6cbf58));
}

}  // namespace

std::vector<SpritePtr> semFon(Vec2 size) {
    const float ground = -1.0f;
    Landscape l = numberCountry(size, ground);
    // Set these before the lambda below, which captures `l` by value when it is made.
    l.ground->flowers = 0.22f;
    l.ground->clear = 1.0f;
    return withSunAbove(tiled("sem:fon", size, [=](Canvas& c) {
        float w = size.x / 2;
        paintLandscape(c, l);
        // The garden's fence along the back, low and white.
        Color white = Color::hex(0xf4efe6), shade = Color::hex(0xc9c1b2);
        // The fence's foot follows a wave, and pickets and rail both use it, so they rise and fall
        // together. At x = 0 it is -1 + 0.22 * sin(1.5) + 0.05, about -0.73.
        auto base = [&](float x) { return ground + 0.22f * std::sin(x * 0.6f + 1.5f) + 0.05f; };
        for (float x = -w + 0.2f; x < w; x += 0.55f) {
            float b = base(x);
            c.rect({x - 0.15f, b - 0.1f, 0.3f, 1.0f}, shade, 0.05f);
            c.rect({x - 0.12f, b - 0.06f, 0.24f, 0.94f}, white, 0.04f);
            // The point starts at b + 0.88 while the shaded board ends at b + 0.9, and the overlap
            // hides the joint.
            c.polygon({{x - 0.15f, b + 0.88f}, {x, b + 1.08f}, {x + 0.15f, b + 0.88f}}, shade);
            c.polygon({{x - 0.12f, b + 0.88f}, {x, b + 1.03f}, {x + 0.12f, b + 0.88f}}, white);
        }
        std::vector<Vec2> rail;
        for (float x = -w; x <= w; x += 0.25f) rail.push_back({x, base(x) + 0.55f});
        c.polyline(rail, 0.12f, shade);
        // Trees and bushes come after the fence and so stand in front of it. They keep to the
        // sides: the bushes' inner edges are at -6.15 and 6.5.
        for (float x : {-11.2f, -8.4f, 8.8f, 11.4f}) paintTree(c, {x, ground - 0.35f}, 1.5f);
        for (float x : {-7.2f, 7.6f}) {  // bushes by the fence
            c.circle({x - 0.5f, ground + 0.1f}, 0.6f, Color::hex(0x3f8f3a));
            c.circle({x + 0.5f, ground + 0.05f}, 0.55f, Color::hex(0x3f8f3a));
            c.circle({x, ground + 0.35f}, 0.7f, Color::hex(0x4fa845));
        }
    }), "sem:fon", l);
}

SpritePtr semStvol() {
    return painted("sem:stvol", {2.6f, 4.2f}, [](Canvas& c) {
        // Runs up the left side, round the tip of the left limb, down to the fork at 3.1, over the
        // right limb and back to the foot. Keep the points in this order, or the outline crosses
        // itself.
        std::vector<Vec2> outline{{-1.1f, 0},    {-0.6f, 0.3f},  {-0.45f, 1.2f}, {-0.5f, 2.6f}, {-1.15f, 3.7f},
                                  {-0.85f, 3.85f}, {-0.25f, 3.1f}, {0.2f, 3.1f},  {0.85f, 3.9f}, {1.1f, 3.7f},
                                  {0.5f, 2.6f},  {0.48f, 1.2f},  {0.65f, 0.3f},  {1.15f, 0}};
        paintTrunk(c, outline, 0.86f, 0.05f);
        paintGrooves(c, {-0.25f, 0.05f, 0.28f}, 0.3f, 2.2f, 0.04f);
        c.line({-0.2f, 0.6f}, {-0.18f, 1.4f}, 0.07f, kBarkLight);
        paintRootGrass(c, -1.1f, 0.13f, 18, 0.05f, 0.16f, 0.1f);
    }, {0.5f, 0.02f});
}

SpritePtr semKrona() {
    return painted("sem:krona", {8.4f, 6.4f}, [](Canvas& c) {
        // Each blob is x, y, radius. They must stay inside the canvas, 4.2 to each side: the
        // leftmost reaches -2.8 - 1.25 = -4.05.
        paintCrown(c,
                   {{-2.8f, -0.9f, 1.25f}, {-1.1f, -1.25f, 1.3f}, {0.9f, -1.2f, 1.3f}, {2.7f, -0.8f, 1.25f},
                    {-2.3f, 0.55f, 1.45f}, {0, 0.3f, 1.85f}, {2.2f, 0.6f, 1.45f}, {-0.9f, 1.5f, 1.3f}, {1.0f, 1.6f, 1.2f}},
                   Color::hex(0x2f7a34), Color::hex(0x45a040), Color::hex(0x5cb84e));
        // Pear leaves: small pointed ovals.
        paintLeaves(c, 22, {3.1f, 1.7f}, 0.3f, 0.65f, {0.22f, 0.09f}, Color::hex(0x78cc62));
        // White blossom here and there.
        for (int i = 0; i < 9; ++i) {
            // Steps of 1.9 radians scatter the blossoms round an ellipse without random numbers,
            // so they fall in the same places each time. The fourth lands 0.58 short of a full
            // turn from the first, not on top of it. For i = 0 the flower is at about (2.43,
            // 0.56).
            float a = float(i) * 1.9f + 0.4f;
            Vec2 p{3.3f * std::cos(a) * 0.8f, 1.8f * std::sin(a) * 0.8f};
            for (int k = 0; k < 5; ++k) {
                float t = float(k) * 2 * kPi / 5;
                c.circle({p.x + 0.07f * std::cos(t), p.y + 0.07f * std::sin(t)}, 0.06f, Color::hex(0xfff6f0));
            }
            c.circle(p, 0.04f, Color::hex(0xffd166));
        }
    });
}

SpritePtr semGrusha() {
    return painted("sem:grusha", {1.0f, 1.45f}, [](Canvas& c) { paintPear(c, {0, 0}, 1, true); }, {0.5f, 0.93f});
}

SpritePtr semKorzina(bool front) {
    // The bottom's middle is (0, 0); the rim is 0.8 up, 2 each side.
    const Basket b{0.8f, 2.0f, 1.65f, 0.35f, 3, 0.22f, 1.5f, 1.2f};
    // Both halves use the same Basket, canvas size and pivot, so placed at one point they fit
    // together, and a pear drawn between them appears inside. Change these for both at once.
    return painted(front ? "sem:korzina_pered" : "sem:korzina_zad", {4.4f, 1.4f}, [front, b](Canvas& c) {
        if (front) paintBasketFront(c, b);
        else paintBasketBack(c, b);
    }, {0.5f, 0.03f});
}

SpritePtr semCvetok() {
    return painted("sem:cvetok", {1.6f, 3.0f}, [](Canvas& c) {
        Color stem = Color::hex(0x3f8f2f);
        c.line({0, 0}, {0.05f, 2.3f}, 0.1f, stem);
        c.ellipse({-0.3f, 0.8f}, {0.35f, 0.13f}, Color::hex(0x4fa845), 30);
        c.ellipse({0.32f, 1.3f}, {0.35f, 0.13f}, Color::hex(0x4fa845), -30);
        // A daisy head facing us: white petals round a yellow heart.
        Vec2 h{0.05f, 2.4f};
        for (int k = 0; k < 12; ++k) {
            float t = float(k) * 2 * kPi / 12;
            // Here t is in radians, while the ellipse's tilt is in degrees, hence 57.3; for k = 3
            // the petal stands at 90. Edge and white are painted petal by petal, so each new edge
            // lies over its neighbour's white and keeps the two apart.
            c.ellipse({h.x + 0.36f * std::cos(t), h.y + 0.36f * std::sin(t)}, {0.26f, 0.1f}, Color::hex(0xd9d2c5),
                      t * 57.3f);
            c.ellipse({h.x + 0.36f * std::cos(t), h.y + 0.36f * std::sin(t)}, {0.23f, 0.08f}, Color::white(), t * 57.3f);
        }
        c.circle(h, 0.22f, Color::hex(0xe89a1a));
        c.circle(h, 0.18f, Color::hex(0xffc83d));
        for (int i = 0; i < 5; ++i) c.circle({h.x - 0.08f + 0.04f * float(i), h.y + 0.05f * std::sin(float(i) * 2)}, 0.025f,
                                             Color::hex(0xe89a1a));
        // Feet are drawn in to 0.6 of the tips' x, so the blades fan out: the one ending at -0.5
        // starts at -0.3.
        for (float x : {-0.5f, -0.25f, 0.2f, 0.45f})  // grass at the foot
            c.line({x * 0.6f, 0}, {x, 0.35f}, 0.06f, stem);
    }, {0.5f, 0.02f});
}

}  // namespace art

namespace art::babochka {
namespace {
const Color kWing = Color::hex(0xff7eb6);
const Color kWingEdge = Color::hex(0xb8326f);
const Color kSpot = Color::hex(0xffd166);
const Color kBody = Color::hex(0x4a2c52);
}  // namespace

SpritePtr body() {
    return painted("babochka:body", {0.5f, 1.2f}, [](Canvas& c) {
        c.ellipse({0, -0.05f}, {0.08f, 0.36f}, kBody);
        c.circle({0, 0.36f}, 0.11f, kBody);
        c.circle({-0.04f, 0.39f}, 0.025f, Color::white());
        c.circle({0.04f, 0.39f}, 0.025f, Color::white());
        c.arc({-0.18f, 0.48f}, 0.16f, 0.025f, 0, 80, kBody);   // antennae
        c.arc({0.18f, 0.48f}, 0.16f, 0.025f, 100, 180, kBody);
        c.circle({-0.03f, 0.62f}, 0.04f, kBody);
        c.circle({0.03f, 0.62f}, 0.04f, kBody);
    });
}

SpritePtr wing(bool left) {
    // Mirrors the wing: each x and each tilt is multiplied by s. The pivots 0.94 and 0.06 mirror
    // too, leaving 0.048 of canvas on the body's side of either root.
    float s = left ? -1.f : 1.f;
    return painted(left ? "babochka:wing_l" : "babochka:wing_r", {0.8f, 1.3f}, [s](Canvas& c) {
        // The upper lobe, then the lower; the root at (0, 0).
        c.ellipse({s * 0.34f, 0.22f}, {0.36f, 0.3f}, kWingEdge, s * 25);
        c.ellipse({s * 0.34f, 0.22f}, {0.31f, 0.25f}, kWing, s * 25);
        c.ellipse({s * 0.24f, -0.26f}, {0.24f, 0.25f}, kWingEdge, -s * 20);
        c.ellipse({s * 0.24f, -0.26f}, {0.19f, 0.2f}, kWing, -s * 20);
        c.circle({s * 0.42f, 0.27f}, 0.1f, kSpot);
        c.circle({s * 0.26f, -0.3f}, 0.07f, kSpot);
        c.circle({s * 0.56f, 0.4f}, 0.04f, Color::white());
    }, {left ? 0.94f : 0.06f, 0.5f});
}

}  // namespace art::babochka

namespace art::ej {
namespace {
const Color kSpine = Color::hex(0x7a5238);
const Color kSpineTip = Color::hex(0xa88262);
const Color kFace = Color::hex(0xf1d2a8);
const Color kPad = Color::hex(0xf2b8a0);
}  // namespace

SpritePtr body() {
    return painted("ej:body", {2.3f, 1.6f}, [](Canvas& c) {
        // The pen gets the whole figure's height, not this part's, as do the pens of the other
        // hedgehog parts; a new part should do the same.
        cast::Pen p = cast::Pen::part(c, kHeight);
        // The light belly under the spiny coat; the coat is a zigzag dome leaning back.
        p.blob({-0.2f, 0.36f}, {0.78f, 0.34f}, kFace);
        std::vector<Vec2> coat;
        // Even, so the zigzag both starts and ends on a tip: 14 tips with 13 notches between, from
        // -28 to 152 degrees before the lean. A step is 6.92 degrees and the lean of 0.12 radians
        // is 6.88, so each tip stands almost in line with the next notch, which makes saw teeth.
        // Change n and the lean together to keep that shape.
        const int n = 26;
        for (int i = 0; i <= n; ++i) {
            float a = (-28 + 180 * float(i) / float(n)) * kPi / 180;
            float r = (i % 2) ? 0.84f : 1.0f;
            float lean = (i % 2) ? 0 : 0.12f;  // the tips point back, away from the face
            coat.push_back({0.1f + r * 0.98f * std::cos(a + lean), 0.5f + r * 0.86f * std::sin(a + lean)});
        }
        // These close the coat along its lower edge, leaving the front of the belly bare.
        coat.push_back({-0.5f, 0.36f});
        coat.push_back({-0.15f, 0.2f});
        coat.push_back({0.5f, 0.12f});
        p.shape(coat, kSpine);
        for (int i = 0; i < 8; ++i) {  // light streaks along the spines
            // From 22 to 134 degrees. The streaks end at 0.8 by 0.7, just within the notches at
            // about 0.82 by 0.72, so none sticks out of the coat.
            float a = (22 + 16 * float(i)) * kPi / 180;
            p.stroke({{0.1f + 0.4f * std::cos(a), 0.5f + 0.36f * std::sin(a)},
                      {0.1f + 0.8f * std::cos(a + 0.05f), 0.5f + 0.7f * std::sin(a + 0.05f)}},
                     0.035f, withAlpha(kSpineTip, 0.85f));
        }
    }, {0.5f, 0.02f});
}

SpritePtr head() {
    return painted("ej:head", {1.3f, 1.0f}, [](Canvas& c) {
        cast::Pen p = cast::Pen::part(c, kHeight);
        // From the neck (0, 0) the face narrows to the nose on the left.
        p.roundEar({-0.12f, 0.42f}, 0.1f, kFace, kPad);
        p.smooth({{0.24f, 0.3f}, {-0.08f, 0.42f}, {-0.48f, 0.26f}, {-0.78f, 0.06f}, {-0.55f, -0.14f}, {-0.12f, -0.22f},
                  {0.22f, -0.12f}},
                 kFace);
        p.sheen({-0.2f, 0.1f}, {0.45f, 0.3f});
        p.nose({-0.82f, 0.06f}, {0.09f, 0.08f});
        p.cheeks({-0.36f, -0.06f}, 0, 0.08f);
        p.grin({-0.6f, -0.1f}, 0.09f, cast::outlineOf(kFace));
    }, {0.75f, 0.3f});
}

SpritePtr eyeOpen() {
    return painted("ej:eye", {0.22f, 0.22f}, [](Canvas& c) { cast::Pen::part(c, kHeight).eye({0, 0}, 0.085f); });
}

SpritePtr eyeShut() {
    return painted("ej:eye_shut", {0.22f, 0.22f}, [](Canvas& c) {
        // A disc of face colour, wider than the open eye's 0.085, so the shut eye can cover an
        // open one beneath it.
        c.circle({0, 0}, 0.095f, kFace);
        cast::Pen::part(c, kHeight).shutEyes({0, 0.02f}, 0, 0.07f);
    });
}

SpritePtr paw() {
    // A short arm from the shoulder (the pivot) down to a round paw with a pink pad.
    return painted("ej:paw", {0.36f, 0.5f}, [](Canvas& c) {
        cast::Pen p = cast::Pen::part(c, kHeight);
        p.limb({0, -0.04f}, {0, -0.24f}, 0.14f, kFace);
        p.ball({0, -0.3f}, 0.095f, kFace);
        p.patch({0, -0.32f}, {0.05f, 0.04f}, kPad);
    }, {0.5f, 0.88f});
}

SpritePtr foot() {
    return painted("ej:foot", {0.4f, 0.26f}, [](Canvas& c) {
        cast::Pen p = cast::Pen::part(c, kHeight);
        p.blob({-0.05f, -0.04f}, {0.13f, 0.065f}, kFace);
        p.patch({-0.12f, -0.05f}, {0.04f, 0.03f}, kPad);
    }, {0.55f, 0.7f});
}

SpritePtr shadow() {
    return painted("ej:shadow", {2.3f, 0.4f}, [](Canvas& c) { c.ellipse({0, 0}, {1.05f, 0.15f}, {0, 0, 0, 0.18f}); });
}

}  // namespace art::ej
