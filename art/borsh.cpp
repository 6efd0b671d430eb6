/*
 * Paints a kitchen scene as separate sprites that are laid over one another. The pot is split so
 * that something can pass between its layers: potBack() and broth() lie behind, potFront() before,
 * and all three are drawn about the middle of the rim, so they line up when placed at one point.
 * They share the header's pot measures, and the near rim is worked out by the same formula in the
 * body and in the white band over it. Sprites whose size the caller chooses carry that size in
 * their key.
 */
#include "art/borsh.h"

#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::borsh {
namespace {

const Color kEnamel = Color::hex(0x3b6fd4);
const Color kEnamelDark = Color::hex(0x2a55a8);
const Color kEnamelLine = Color::hex(0x1d3a78);
const Color kRim = Color::hex(0xf4f7fb);
// The same colour as kBorschtColour in the header, there rounded to hundredths. Change both
// together, or the soup in the bowl will no longer match the full pot.
const Color kBorscht = Color::hex(0xb8283a);

// The window on the wall, its middle at `o`.
void paintWindow(Canvas& c, Vec2 o) {
    const Vec2 half{1.5f, 1.25f};
    c.rect({o.x - half.x - 0.18f, o.y - half.y - 0.18f, 2 * half.x + 0.36f, 2 * half.y + 0.36f}, Color::hex(0xb98a55),
           0.12f);
    c.rect({o.x - half.x - 0.1f, o.y - half.y - 0.1f, 2 * half.x + 0.2f, 2 * half.y + 0.2f}, Color::white(), 0.08f);
    Rect glass{o.x - half.x, o.y - half.y, 2 * half.x, 2 * half.y};
    c.gradientRect(glass, Color::hex(0xd9f2ff), Color::hex(0x74c3f0));
    // A green hill and a cloud outside.
    std::vector<Vec2> hill{{glass.x, glass.y}, {glass.x, glass.y + 0.8f}};
    // The wave is measured from the window's middle, so the hill keeps its shape wherever the
    // window hangs. Its top stays between 0.5 and 1.0 above the bottom of the glass.
    for (int i = 0; i <= 16; ++i) {
        float x = glass.x + glass.width * float(i) / 16;
        hill.push_back({x, glass.y + 0.75f + 0.25f * std::sin(1.7f * (x - o.x) + 0.5f)});
    }
    hill.push_back({glass.x + glass.width, glass.y});
    c.polygon(hill, Color::hex(0x86cf62));
    paintCloud(c, {o.x + 0.5f, o.y + 0.6f}, {1.3f, 0.55f});
    // The bars come after the hill and the cloud, so that the view lies behind them.
    c.rect({o.x - 0.06f, glass.y, 0.12f, glass.height}, Color::white());
    c.rect({glass.x, o.y - 0.06f, glass.width, 0.12f}, Color::white());
    // The sill, and curtains tied back at the sides.
    c.rect({o.x - half.x - 0.4f, o.y - half.y - 0.34f, 2 * half.x + 0.8f, 0.22f}, Color::hex(0xe9e2d6), 0.08f);
    for (float s : {-1.f, 1.f}) {
        float x = o.x + s * (half.x + 0.15f);
        // The factor s mirrors the outline for the left side. The lower corner is the window's
        // widest point, 1.65 + 0.5 = 2.15 from its middle; for a window at x = 3.9 that is 6.05.
        std::vector<Vec2> curtain{{x - s * 0.05f, o.y + half.y + 0.3f}, {x + s * 0.45f, o.y + half.y + 0.3f},
                                  {x + s * 0.35f, o.y - 0.2f}, {x + s * 0.5f, o.y - half.y - 0.1f},
                                  {x + s * 0.12f, o.y - half.y - 0.1f}, {x - s * 0.25f, o.y - 0.25f}};
        outlinedPolygon(c, curtain, Color::hex(0xf28482), Color::hex(0xc45c5a), 0.03f);
        c.rect({x - 0.22f, o.y - 0.38f, 0.62f, 0.12f}, Color::hex(0xffd166), 0.05f);
    }
    // The rod is painted after the curtains to cover their top edge, which ends at half its
    // height.
    c.rect({o.x - half.x - 0.5f, o.y + half.y + 0.25f, 2 * half.x + 1.0f, 0.1f}, Color::hex(0x8d6e63), 0.05f);
}

// The body of the pot: down from the near half of the rim to the rounded bottom.
std::vector<Vec2> potBody() {
    // The points go once round: along the near rim to the right, then along the bottom back to the
    // left. The two straight sides are not listed; they are the jump between the two loops and the
    // closing edge. Turning either loop round would make the outline cross itself.
    std::vector<Vec2> pts;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {  // the near half of the rim, left to right
        // From pi to two pi the sine is negative, which picks the lower half of the ellipse: from
        // (-2.05, 0) through (0, -0.42) to (2.05, 0).
        float a = kPi + kPi * float(i) / float(n);
        pts.push_back({kPotHalf * std::cos(a), kRimDepth * std::sin(a)});
    }
    const float bottomHalf = kPotHalf - 0.2f, bottom = -kPotDepth;
    for (int i = 0; i <= n; ++i) {  // the right side and the bottom's curve
        float a = float(i) / float(n) * kPi;
        // The bottom starts at (1.85, -2.5) and bulges to -2.8 in the middle, 0.3 beyond
        // kPotDepth. The canvas of potFront() has to reach below that.
        pts.push_back({bottomHalf * std::cos(a), bottom - 0.3f * std::sin(a)});
    }
    return pts;
}

}  // namespace

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l = kitchen(size);
    // This counts on kitchen() having given the landscape a ground. It must also come before the
    // lambda, which takes its own copy of l.
    l.ground->top = rolling(-1.3f);
    return withSunAbove(tiled("borsh", size, [l](Canvas& c) {
        paintLandscape(c, l);
        paintWindow(c, {3.9f, 2.2f});  // whole on a 5:4 screen (6.25 units either side)
    }), "borsh", l);
}

SpritePtr potBack() {
    Vec2 size{2 * kPotHalf + 0.3f, 2 * kRimDepth + 0.3f};
    return painted("borsh:pot_back", size, [](Canvas& c) {
        c.ellipse({0, 0}, {kPotHalf + 0.05f, kRimDepth + 0.05f}, kEnamelLine);
        c.ellipse({0, 0}, {kPotHalf, kRimDepth}, kRim);
        // Set 0.03 low, the dark inside leaves 0.12 of white rim at the far side and only 0.06 at
        // the near one, which potFront() paints over.
        c.ellipse({0, -0.03f}, {kPotHalf - 0.16f, kRimDepth - 0.09f}, Color::hex(0x5c5f66));
    });
}

SpritePtr broth() {
    Vec2 size{2 * kPotHalf, 2 * kRimDepth};
    return painted("borsh:broth", size, [](Canvas& c) {
        // Slightly smaller than the pot's dark inside, so a thin line of the wall shows above the
        // broth at the far side.
        c.ellipse({0, -0.06f}, {kPotHalf - 0.2f, kRimDepth - 0.13f}, Color::white());
        c.ellipse({-0.5f, 0.02f}, {0.6f, 0.08f}, {1, 1, 1, 0.7f});
    });
}

SpritePtr potFront() {
    Rect area{-kPotHalf - 0.55f, -kPotDepth - 0.45f, 2 * kPotHalf + 1.1f, kPotDepth + 0.45f + kRimDepth + 0.1f};
    // The origin as a fraction of the canvas, 2.6 / 5.2 = 0.5 across and 2.95 / 3.47 = 0.85 up.
    // Being worked out from the area, it stays at the middle of the rim when the margins change.
    Vec2 pivot{-area.x / area.width, -area.y / area.height};
    return painted("borsh:pot_front", {area.width, area.height}, [](Canvas& c) {
        // Handles at the sides.
        for (float s : {-1.f, 1.f}) {
            // The left handle's angles, 100 to 260, are the right one's, -80 to 80, mirrored.
            c.arc({s * (kPotHalf + 0.05f), -0.55f}, 0.3f, 0.16f, s > 0 ? -80.f : 100.f, s > 0 ? 80.f : 260.f,
                  kEnamelLine);
            c.arc({s * (kPotHalf + 0.05f), -0.55f}, 0.3f, 0.09f, s > 0 ? -80.f : 100.f, s > 0 ? 80.f : 260.f,
                  kEnamelDark);
        }
        std::vector<Vec2> body = potBody();
        outlinedPolygon(c, body, kEnamel, kEnamelLine, 0.05f);
        // Shade on the right, a glint on the left, a band of daisies round the middle.
        std::vector<Vec2> shade;
        // Leans on the order of potBody(): the points kept, nine from the rim and nine from the
        // bottom, still run round the right side, and the closing edge makes the shade's left
        // border.
        for (const Vec2& p : body)
            if (p.x > 0.9f) shade.push_back(p);
        if (shade.size() > 2) c.polygon(shade, withAlpha(kEnamelDark, 0.6f));
        c.rect({-1.55f, -1.9f, 0.22f, 1.3f}, {1, 1, 1, 0.28f}, 0.11f);
        for (int i = 0; i < 5; ++i) {
            // The middle flower is the highest, at -1.25, and the outer two stand at -1.41. They
            // are painted after the shade, so the right-hand one stays bright.
            Vec2 at{-1.3f + 0.65f * float(i), -1.25f - 0.08f * std::fabs(float(i) - 2)};
            for (int k = 0; k < 6; ++k) {
                float a = float(k) * kPi / 3;
                c.circle({at.x + 0.14f * std::cos(a), at.y + 0.14f * std::sin(a)}, 0.09f, Color::white());
            }
            c.circle(at, 0.08f, Color::hex(0xffd166));
        }
        // The near half of the rim, white enamel over the body's edge.
        std::vector<Vec2> rim;
        for (int i = 0; i <= 24; ++i) {
            float a = kPi + kPi * float(i) / 24.f;
            rim.push_back({kPotHalf * std::cos(a), kRimDepth * std::sin(a)});
        }
        // Widths of 0.2 and 0.12 leave a dark line of 0.04 on either side of the white.
        c.polyline(rim, 0.2f, kEnamelLine);
        c.polyline(rim, 0.12f, kRim);
    }, pivot);
}

SpritePtr stove() {
    return painted("borsh:stove", {5.2f, 1.3f}, [](Canvas& c) {
        // Flames peeking under the pot, then the iron ring it stands on and the stove's top.
        for (int i = 0; i < 7; ++i) {
            // The remainder makes the flames alternate between 0.32 and 0.42. Their lower parts
            // are covered by the ring, which is painted after them.
            float x = -1.5f + 0.5f * float(i), h = 0.32f + 0.1f * float(i % 2);
            c.ellipse({x, 0.05f}, {0.16f, h}, Color::hex(0x4cc9f0, 0.9f));
            c.ellipse({x, 0.0f}, {0.08f, h * 0.6f}, Color::hex(0xf8f9fa, 0.9f));
        }
        c.rect({-2.3f, -0.3f, 4.6f, 0.26f}, Color::hex(0x343a40), 0.1f);
        c.rect({-2.5f, -0.85f, 5.0f, 0.6f}, Color::hex(0x495057), 0.12f);
        c.rect({-2.5f, -0.85f, 5.0f, 0.14f}, Color::hex(0x343a40), 0.07f);
        for (float x : {-1.8f, 1.8f}) outlinedCircle(c, {x, -0.55f}, 0.12f, Color::hex(0xdee2e6), Color::hex(0x212529), 0.03f);
    }, {0.5f, 0.85f / 1.3f});
}

SpritePtr platter() {
    return painted("borsh:platter", {kPlatter.x + 0.4f, kPlatter.y + 0.5f}, [](Canvas& c) {
        float a = kPlatter.x / 2, b = kPlatter.y / 2;
        // The canvas is larger than the platter for this shadow: it reaches 1.3 + 0.05 + 0.18 =
        // 1.53 down, and the canvas ends at 1.55.
        softShadow(c, {0.1f, -0.18f}, {a + 0.1f, b + 0.05f}, 0.22f);
        outlinedEllipse(c, {0, 0}, {a, b}, Color::white(), Color::hex(0x9aa5b1), 0.04f);
        c.ellipse({0, 0.04f}, {a - 0.35f, b - 0.3f}, Color::hex(0xeef2f6));
        std::vector<Vec2> band;
        for (int i = 0; i <= 48; ++i) {
            float t = 2 * kPi * float(i) / 48;
            band.push_back({(a - 0.16f) * std::cos(t), (b - 0.13f) * std::sin(t)});
        }
        c.polyline(band, 0.06f, Color::hex(0x4d96ff), true);
    });
}

SpritePtr card() {
    return painted("borsh:card", {kCard.x + 0.3f, kCard.y + 0.4f}, [](Canvas& c) {
        float w = kCard.x / 2, h = kCard.y / 2;
        softShadow(c, {0.08f, -0.1f}, {w, h}, 0.2f);
        outlinedRect(c, {-w, -h, kCard.x, kCard.y}, Color::hex(0xfffaf0), Color::hex(0xd4b483), 0.05f, 0.25f);
        c.rect({-w + 0.14f, -h + 0.14f, kCard.x - 0.28f, kCard.y - 0.28f}, Color::hex(0xf7ecd7), 0.18f);
        // The pin stands 0.09 above the card's top edge, within the 0.2 the canvas adds there.
        outlinedCircle(c, {0, h - 0.04f}, 0.13f, Color::hex(0xe63946), Color::hex(0x9d0208), 0.03f);  // the pin
    });
}

SpritePtr bowl(float width) {
    // The bowl is drawn as if 3 units wide, and k scales it to the width asked for. Line widths
    // and radii need the factor as well as the points, or a small bowl would get heavy outlines.
    const float k = width / 3.f;
    return painted(key("borsh:bowl", {width}), {3.2f * k, 2.4f * k}, [k](Canvas& c) {
        auto p = [k](float x, float y) { return Vec2{x * k, y * k}; };
        softShadow(c, p(0, -0.95f), {1.3f * k, 0.22f * k}, 0.3f);
        // The bowl: a deep white dish with a blue band, the soup in its mouth.
        std::vector<Vec2> dish;
        // The same way round as potBody(): the near lip to the right, then the base back to the
        // left.
        for (int i = 0; i <= 24; ++i) {
            float a = kPi + kPi * float(i) / 24.f;
            dish.push_back(p(1.45f * std::cos(a), 0.35f * std::sin(a)));
        }
        for (int i = 0; i <= 24; ++i) {
            float a = float(i) / 24.f * kPi;
            dish.push_back(p(0.75f * std::cos(a), -0.95f - 0.08f * std::sin(a)));
        }
        c.ellipse(p(0, 0), {1.5f * k, 0.4f * k}, Color::hex(0x9aa5b1));
        c.ellipse(p(0, 0), {1.45f * k, 0.35f * k}, Color::white());
        outlinedPolygon(c, dish, Color::white(), Color::hex(0x9aa5b1), 0.04f * k);
        c.line(p(-1.2f, -0.42f), p(1.2f, -0.42f), 0.1f * k, Color::hex(0x4d96ff));
        c.ellipse(p(0, 0.02f), {1.3f * k, 0.27f * k}, kBorscht);
        c.ellipse(p(-0.4f, 0.07f), {0.5f * k, 0.07f * k}, withAlpha(lighter(kBorscht, 0.35f), 0.8f));
        // Sour cream and dill.
        c.ellipse(p(0.15f, 0.04f), {0.36f * k, 0.12f * k}, Color::hex(0xfffdf5));
        c.ellipse(p(0.1f, 0.07f), {0.16f * k, 0.05f * k}, Color::white());
        for (int i = 0; i < 5; ++i) {
            float a = 0.6f + 0.5f * float(i);
            Vec2 at = p(0.72f + 0.12f * std::cos(a), 0.06f + 0.05f * std::sin(a));
            // The start is already scaled by p(), so only the added length is multiplied by k
            // here.
            c.line(at, {at.x + 0.15f * k * std::cos(a), at.y + 0.06f * k * std::sin(a)}, 0.04f * k,
                   Color::hex(0x2d6a4f));
        }
        // A spoon resting in it.
        c.line(p(-0.7f, 0.05f), p(-1.55f, 0.95f), 0.12f * k, Color::hex(0xadb5bd));
        c.line(p(-0.7f, 0.05f), p(-1.55f, 0.95f), 0.06f * k, Color::hex(0xe9ecef));
    }, {0.5f, 1.25f / 2.4f});
}

SpritePtr spark(float size) {
    return painted(key("borsh:spark", {size}), {size, size}, [size](Canvas& c) {
        float r = size / 2;
        c.circle({0, 0}, r * 0.55f, {1, 1, 1, 0.35f});
        // White throughout, because the particle system tints it; the softer disc and the core
        // differ from the star only in size and opacity.
        c.polygon(starPoints(r * 0.95f, r * 0.35f), Color::white());
        c.circle({0, 0}, r * 0.22f, Color::white());
    });
}

SpritePtr steam(float size) {
    return painted(key("borsh:steam", {size}), {size, size}, [size](Canvas& c) {
        float r = size / 2;
        // The gradient falls to nothing at half the size, right at the canvas's edge, so no square
        // border shows round a puff.
        c.radialGradient({0, 0}, r, {1, 1, 1, 0.55f}, {1, 1, 1, 0});
    });
}

}  // namespace art::borsh
