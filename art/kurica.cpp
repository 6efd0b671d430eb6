/*
 * Paints a hen and a chick as loose parts, each through painted() with a name, a size, a painter
 * and mostly a pivot. A painter draws about (0, 0), which is the part's joint, and the pivot says
 * where that point lies in the picture as shares of its width and height from the lower left. A
 * part's drawing, size and pivot therefore have to change together. Parts share colours, so they
 * join without a seam, and the chick's body, head and silhouette() share measures, so the outline
 * fits the figure.
 */
#include "art/kurica.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "art/draw.h"

using namespace eng;

namespace art::kurica {
namespace {

// The hen's neck, head, body and shut lid all use kFeather; a different shade in one of them would
// show as a patch.
const Color kFeather = Color::hex(0xd9823b), kFeatherShade = Color::hex(0xb4622a), kFeatherLight = Color::hex(0xf2b06a);
const Color kHenLine = Color::hex(0x7a3f17);
const Color kComb = Color::hex(0xe53935), kBeak = Color::hex(0xffb300), kLeg = Color::hex(0xf0a020);
const Color kEye = Color::hex(0x2b1d22);
const Color kFluff = Color::hex(0xffd84d), kFluffShade = Color::hex(0xf2b92c), kFluffLine = Color::hex(0xc98a10);

// The chick's fluff and head, where silhouette() outlines them too.
constexpr float kChickBodyY = 0.42f, kChickBodyR = 0.34f;
// Measured from the same origin as the fluff. chickHead() draws its disc at (0.05, 0.18) from the
// neck, so head and outline agree when the neck sits at (0.12, 0.55) on the body.
constexpr Vec2 kChickHeadAt{0.17f, 0.73f};
constexpr float kChickHeadR = 0.25f;

}  // namespace

SpritePtr body() {
    return painted("kurica:body", {2.6f, 2.0f}, [](Canvas& c) {
        // The tail's feathers fanned up at the back (left).
        for (int i = 0; i < 4; ++i) {
            // The four feathers turn from 100 to 154 degrees, each 18 further over, 0.1 further
            // back and 0.05 lower. They come before the body, which covers their roots.
            float a = 100 + 18 * float(i);
            outlinedEllipse(c, {-0.72f - 0.1f * float(i), 0.95f - 0.05f * float(i)}, {0.45f, 0.16f}, i % 2 ? kFeatherShade : kFeather,
                            kHenLine, 0.04f, a);
        }
        outlinedEllipse(c, {0, 0.55f}, {0.95f, 0.7f}, kFeather, kHenLine, 0.05f, 8);
        c.ellipse({0.35f, 0.35f}, {0.5f, 0.4f}, kFeatherLight, 10);
        for (auto [x, y] : {std::pair{-0.4f, 0.75f}, std::pair{-0.1f, 0.95f}, std::pair{-0.55f, 0.4f}, std::pair{0.2f, 0.75f}})
            c.arc({x, y}, 0.1f, 0.03f, 200, 340, kFeatherShade);
    }, {0.5f, 0.05f});
}

SpritePtr wing() {
    // The wing lies behind its shoulder, so the pivot is far to the right: 0.85 of 1.3 leaves
    // 1.105 on the left, and the ellipse reaches to about x = -1.
    return painted("kurica:wing", {1.3f, 0.9f}, [](Canvas& c) {
        outlinedEllipse(c, {-0.45f, -0.15f}, {0.55f, 0.3f}, kFeatherShade, kHenLine, 0.04f, 12);
        for (float x : {-0.8f, -0.55f, -0.3f}) c.line({x, -0.1f}, {x - 0.15f, -0.32f}, 0.03f, kHenLine);
    }, {0.85f, 0.7f});
}

SpritePtr head() {
    return painted("kurica:head", {1.3f, 1.4f}, [](Canvas& c) {
        // The neck up to the head, the comb on top, the beak and wattle in front (right).
        c.polygon({{-0.25f, -0.05f}, {0.28f, 0.0f}, {0.32f, 0.45f}, {-0.12f, 0.5f}}, kFeather);
        // The comb's discs are painted before the head's, which hides their lower parts and leaves
        // three bumps.
        for (auto [x, y, r] : {std::tuple{-0.02f, 0.93f, 0.12f}, std::tuple{0.15f, 0.98f, 0.13f}, std::tuple{0.31f, 0.92f, 0.11f}})
            outlinedCircle(c, {x, y}, r, kComb, darker(kComb, 0.3f), 0.03f);
        outlinedCircle(c, {0.12f, 0.62f}, 0.32f, kFeather, kHenLine, 0.05f);
        c.polygon({{0.4f, 0.7f}, {0.66f, 0.6f}, {0.4f, 0.52f}}, kBeak);
        // The line is left open: it follows the beak's two outer sides and not the edge against
        // the head.
        c.polyline({{0.4f, 0.7f}, {0.66f, 0.6f}, {0.4f, 0.52f}}, 0.03f, darker(kBeak, 0.35f));
        outlinedEllipse(c, {0.38f, 0.4f}, {0.07f, 0.12f}, kComb, darker(kComb, 0.3f), 0.02f);
        c.circle({0.2f, 0.68f}, 0.07f, kEye);
        c.circle({0.22f, 0.7f}, 0.025f, Color::white());
    }, {0.3f, 0.1f});
}

// The open state is an empty picture with the same size and pivot as the shut one, so one can
// replace the other in place. Each has its own name because the same call gives two different
// pictures.
SpritePtr henLid(bool shut) {
    return painted(shut ? "kurica:lid_shut" : "kurica:lid", {0.24f, 0.24f}, [shut](Canvas& c) {
        if (!shut) return;
        // The patch is centred on the joint and belongs over the eye, at (0.2, 0.68) from the
        // neck. Its radius of 0.09 covers the eye's 0.07 and the glint in it; a larger eye needs a
        // larger patch.
        c.circle({0, 0}, 0.09f, kFeather);
        c.arc({0, -0.02f}, 0.06f, 0.03f, 20, 160, kEye);
    });
}

// The legs hang down from the hip, so the pivot is high: 0.9 of 0.9 puts 0.81 below it, and the
// toes go down to -0.8.
SpritePtr legs() {
    return painted("kurica:legs", {1.0f, 0.9f}, [](Canvas& c) {
        for (float x : {-0.2f, 0.18f}) {
            c.line({x, 0}, {x + 0.05f, -0.72f}, 0.07f, kLeg);
            // The toes run further to the right (0.2) than to the left (0.16), as the hen faces
            // right.
            for (float dx : {-0.16f, 0.0f, 0.2f}) c.line({x + 0.05f, -0.72f}, {x + 0.05f + dx, -0.8f}, 0.05f, kLeg);
        }
    }, {0.5f, 0.9f});
}

SpritePtr henShadow() {
    return painted("kurica:shadow", {2.4f, 0.45f}, [](Canvas& c) { softShadow(c, {0, 0}, {1.1f, 0.18f}, 0.3f); });
}

SpritePtr chickBody() {
    return painted("kurica:chick_body", {0.85f, 0.8f}, [](Canvas& c) {
        // The fluff's lowest point is 0.42 - 0.34 = 0.08 above the origin. The pivot's 0.1f / 0.8f
        // is a distance turned into a share: 0.1 of the 0.8 height lies below the origin.
        outlinedCircle(c, {0, kChickBodyY}, kChickBodyR, kFluff, kFluffLine, 0.035f);
        c.ellipse({0.05f, kChickBodyY - 0.12f}, {0.22f, 0.15f}, Color::hex(0xfff0a0));
        // A tuft of a tail at the back.
        c.polygon({{-0.3f, 0.55f}, {-0.46f, 0.66f}, {-0.33f, 0.45f}}, kFluffShade);
    }, {0.5f, 0.1f / 0.8f});
}

SpritePtr chickHead() {
    return painted("kurica:chick_head", {0.75f, 0.7f}, [](Canvas& c) {
        // The face is placed from `h`, so moving it shifts the whole head against the neck;
        // kChickHeadAt then has to follow.
        Vec2 h{0.05f, 0.18f};
        outlinedCircle(c, h, kChickHeadR, kFluff, kFluffLine, 0.035f);
        c.polygon({{h.x + 0.2f, h.y + 0.04f}, {h.x + 0.38f, h.y - 0.02f}, {h.x + 0.2f, h.y - 0.08f}}, Color::hex(0xff8f00));
        c.circle({h.x + 0.08f, h.y + 0.06f}, 0.05f, kEye);
        c.circle({h.x + 0.095f, h.y + 0.075f}, 0.018f, Color::white());
        c.line({h.x - 0.05f, h.y + 0.24f}, {h.x - 0.02f, h.y + 0.33f}, 0.03f, kFluffShade);
        c.line({h.x + 0.0f, h.y + 0.24f}, {h.x + 0.07f, h.y + 0.32f}, 0.03f, kFluffShade);
    }, {0.4f, 0.2f});
}

SpritePtr chickLid(bool shut) {
    return painted(shut ? "kurica:chick_lid_shut" : "kurica:chick_lid", {0.14f, 0.14f}, [shut](Canvas& c) {
        if (!shut) return;
        // Covers the eye's radius of 0.05 when laid at (0.13, 0.24) from the neck.
        c.circle({0, 0}, 0.06f, kFluff);
        c.arc({0, -0.015f}, 0.04f, 0.02f, 20, 160, kEye);
    });
}

SpritePtr chickWing() {
    return painted("kurica:chick_wing", {0.5f, 0.4f}, [](Canvas& c) {
        outlinedEllipse(c, {-0.14f, -0.06f}, {0.17f, 0.1f}, kFluffShade, kFluffLine, 0.025f, -15);
    }, {0.7f, 0.6f});
}

SpritePtr chickLegs() {
    return painted("kurica:chick_legs", {0.5f, 0.25f}, [](Canvas& c) {
        for (float x : {-0.08f, 0.08f}) {
            c.line({x, 0}, {x, -0.13f}, 0.04f, Color::hex(0xff8f00));
            c.line({x, -0.13f}, {x + 0.08f, -0.15f}, 0.035f, Color::hex(0xff8f00));
        }
    }, {0.5f, 0.65f});
}

SpritePtr chickShadow() {
    return painted("kurica:chick_shadow", {0.9f, 0.24f}, [](Canvas& c) { softShadow(c, {0, 0}, {0.38f, 0.09f}, 0.3f); });
}

SpritePtr silhouette() {
    // The chick stands 0.1 above its feet on its legs: body and head where the figure has them.
    return painted("kurica:silhouette", {1.0f, 1.15f}, [](Canvas& c) {
        // The figure's body stands this far above the ground, and the outline's origin is at the
        // feet. The discs thus land at (0, 0.52) and (0.17, 0.83).
        const float lift = 0.1f;
        const Color fill{0.35f, 0.27f, 0.12f, 0.3f}, rim{1, 1, 1, 0.8f};
        struct Disc { Vec2 at; float r; } discs[2] = {{{0, lift + kChickBodyY}, kChickBodyR},
                                                     {{kChickHeadAt.x, lift + kChickHeadAt.y}, kChickHeadR}};
        softShadow(c, {0, 0.02f}, {0.4f, 0.09f}, 0.3f);
        std::vector<std::vector<Vec2>> shapes;
        for (const Disc& d : discs) {
            std::vector<Vec2> pts;
            for (int i = 0; i < 48; ++i) {
                float a = 2 * kPi * float(i) / 48.f;
                pts.push_back({d.at.x + d.r * std::cos(a), d.at.y + d.r * std::sin(a)});
            }
            shapes.push_back(pts);
        }
        // The fill is translucent: filling the circles one after the other would give an alpha of
        // 1 - 0.7 * 0.7 = 0.51 where they overlap. They go in together instead.
        c.polygons(shapes, fill);
        // The outline of both together: each circle where the other does not cover it.
        for (int k = 0; k < 2; ++k) {
            const Disc& d = discs[k];
            const Disc& o = discs[1 - k];
            std::vector<Vec2> run;
            // Walks the circle in steps of 3.75 degrees, gathering visible points into a run and
            // drawing it when the other disc hides the next point or the circle ends. Angle 0 is
            // visible on both discs, so each outline comes out as two runs; i = 96 repeats the
            // first point so that they meet there.
            for (int i = 0; i <= 96; ++i) {
                float a = 2 * kPi * float(i) / 96.f;
                Vec2 p{d.at.x + d.r * std::cos(a), d.at.y + d.r * std::sin(a)};
                Vec2 q = p - o.at;
                bool hidden = q.x * q.x + q.y * q.y < o.r * o.r;
                if (!hidden) run.push_back(p);
                // A single point makes no line and is dropped. The point is added before this
                // test, so the last one still joins its run.
                if ((hidden || i == 96) && run.size() > 1) c.polyline(run, 0.05f, rim);
                if (hidden) run.clear();
            }
        }
    }, {0.5f, 0.1f / 1.15f});
}

}  // namespace art::kurica
