/*
 * Paints an oak scene in separate pieces, so that the doors, the squirrel, its paw and the acorns
 * can move apart from the background. The hole's centre and radii are shared by the trunk, the
 * dark inside and the half doors, which keeps them fitting one another. One acorn painter serves
 * both the acorn and the mark it is laid on, so their outlines agree. Sprites are cached under
 * fixed names, and the door's name also carries its side because that changes the picture.
 */
#include "art/dva.h"

#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/orchard.h"
#include "art/picture.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

// The hole's centre in the trunk's own units, measured from the foot; dvaDuplo hands the same
// point to callers.
const Vec2 kDuplo{0.05f, 2.7f};
// Half the hole's width and half its height. The sprite sizes of the inside and the doors are
// written out separately, so a bigger hole needs those enlarged too.
const Vec2 kDuploR{0.5f, 0.6f};

std::vector<Vec2> ellipsePoints(Vec2 c, Vec2 r, int n, bool clockwise) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        // Clockwise counts the angle down from a full turn: with 48 points the first is at 360
        // degrees and the next at 352.5. Either way the list begins at the right end of the
        // ellipse.
        float a = 2 * kPi * float(clockwise ? n - i : i) / float(n);
        pts.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    return pts;
}

// An acorn upright around (0, 0), about 0.78 wide and 1 high.
void paintJelud(Canvas& c, Vec2 o, float a, Color nut, Color cap, Color capDark, bool details) {
    float cs = std::cos(a * kPi / 180), sn = std::sin(a * kPi / 180);
    // Turns a point by a degrees counter-clockwise about the acorn's middle, then shifts it to o.
    // Ellipses pass just their centre through it, so they need the angle as well.
    auto p = [&](float x, float y) { return Vec2{o.x + x * cs - y * sn, o.y + x * sn + y * cs}; };
    std::vector<Vec2> body;
    for (int i = 0; i <= 40; ++i) {
        float t = kPi * float(i) / 40.f;  // from the right, round the bottom to the left
        float x = 0.34f * std::cos(t), y = -0.45f * std::sin(t) + 0.05f;
        body.push_back(p(x, y - 0.02f));
    }
    // The nut's sides go up to 0.12 while the cap comes down to 0.06. That overlap leaves no gap
    // between the two polygons.
    body.push_back(p(-0.34f, 0.12f));
    body.push_back(p(0.34f, 0.12f));
    c.polygon(body, nut);
    if (details) c.ellipse(p(-0.12f, -0.12f), {0.07f, 0.16f}, {1, 1, 1, 0.35f}, a + 10);
    std::vector<Vec2> capShape;
    for (int i = 0; i <= 30; ++i) {
        float t = kPi * float(i) / 30.f;
        capShape.push_back(p(0.4f * std::cos(t), 0.1f + 0.3f * std::sin(t)));
    }
    capShape.push_back(p(-0.4f, 0.06f));
    capShape.push_back(p(0.4f, 0.06f));
    c.polygon(capShape, cap);
    if (details) {
        for (int i = -2; i <= 2; ++i) c.line(p(0.15f * float(i) - 0.08f, 0.1f), p(0.15f * float(i) + 0.1f, 0.3f), 0.025f, capDark);
        c.line(p(0, 0.38f), p(0.06f, 0.52f), 0.06f, capDark);
    }
}

}  // namespace

Vec2 dvaDuplo() { return kDuplo; }

std::vector<SpritePtr> dvaFon(Vec2 size) {
    const float ground = -1.0f;
    Landscape l = numberCountry(size, ground);
    return withSunAbove(tiled("dva:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        // The trunks start 0.2 under the ground line, which plants them in the meadow instead of
        // on its edge.
        for (float x : {8.5f, 11.5f, -11.8f}) paintTree(c, {x, ground - 0.2f}, 1.6f);
        // The stump the acorns are laid on.
        Vec2 stump{1.35f, -3.2f};
        softShadow(c, {stump.x + 0.2f, stump.y - 0.1f}, {1.6f, 0.3f});
        c.rect({stump.x - 1.0f, stump.y - 0.1f, 2.0f, 0.85f}, kBarkDark, 0.15f);
        // Inset by 0.05 on each side, so the dark block beneath shows as an outline.
        c.rect({stump.x - 0.95f, stump.y - 0.05f, 1.9f, 0.8f}, kBark, 0.12f);
        for (float x : {-0.6f, -0.15f, 0.35f, 0.75f}) c.line({stump.x + x, stump.y}, {stump.x + x, stump.y + 0.6f}, 0.04f, kBarkDark);
        // The oval is centred near the block's top edge at 0.75 and hides its straight line, which
        // gives the stump a round top.
        c.ellipse({stump.x, stump.y + 0.72f}, {1.02f, 0.34f}, kBarkDark);
        c.ellipse({stump.x, stump.y + 0.74f}, {0.97f, 0.3f}, Color::hex(0xe9c08a));
        // Growth rings are flattened by 0.31, the same ratio as the sawn face, 0.3 to 0.97, so
        // they lie in its plane.
        for (float r : {0.75f, 0.5f, 0.25f}) c.ellipse({stump.x, stump.y + 0.74f}, {r, r * 0.31f}, {0.6f, 0.38f, 0.2f, 0.25f});
    }), "dva:fon", l);
}

SpritePtr dvaKrona() {
    return engine().assets().drawn("dva:krona", {8.6f, 5.2f}, [](Canvas& c) {
        paintCrown(c,
                   {{-2.9f, -0.9f, 1.3f}, {-1.2f, -1.2f, 1.4f}, {0.9f, -1.1f, 1.4f}, {2.8f, -0.8f, 1.3f}, {-2.3f, 0.6f, 1.5f},
                    {0, 0.4f, 1.9f}, {2.2f, 0.7f, 1.5f}, {-0.9f, 1.6f, 1.3f}, {1.1f, 1.7f, 1.2f}},
                   Color::hex(0x2f6f2d), Color::hex(0x3f8f3a), Color::hex(0x55a84a));
        // Oak leaves and small acorns for the look of it.
        paintLeaves(c, 16, {3.2f, 1.6f}, 0.35f, 0.6f, {0.22f, 0.12f}, Color::hex(0x6cbf58));
    });
}

SpritePtr dvaStvol() {
    return engine().assets().drawn("dva:stvol", {3.4f, 5.0f}, [](Canvas& c) {
        // The points climb from the left root, cross the fork with its notch at 4.1, and come down
        // to the right root. Keep them in this order, or the outline crosses itself.
        std::vector<Vec2> outline{{-1.55f, 0}, {-1.0f, 0.35f}, {-0.75f, 1.2f}, {-0.72f, 3.6f}, {-1.3f, 4.6f},
                                  {-0.9f, 4.75f}, {-0.35f, 4.1f}, {0.3f, 4.1f}, {0.95f, 4.8f}, {1.3f, 4.6f},
                                  {0.78f, 3.6f}, {0.8f, 1.2f}, {1.05f, 0.35f}, {1.6f, 0}};
        std::vector<Vec2> hole = ellipsePoints(kDuplo, kDuploR, 48, true);
        paintTrunk(c, outline, 0.9f, 0.04f, hole);
        // Each bark line is broken between 1.9 and 3.45 because the hole takes up y 2.1 to 3.3.
        for (float x : {-0.45f, -0.1f, 0.3f, 0.55f}) {
            c.line({x, 0.3f}, {x + 0.05f, 1.9f}, 0.05f, kBarkDark);
            c.line({x + 0.02f, 3.45f}, {x - 0.04f, 4.0f}, 0.05f, kBarkDark);
        }
        c.line({-0.3f, 0.8f}, {-0.28f, 1.6f}, 0.08f, kBarkLight);
        // The hole's lip.
        c.ring(kDuplo, kDuploR.y + 0.04f, 0.1f, Color::hex(0x5a3520));
        c.ellipse({kDuplo.x, kDuplo.y - kDuploR.y - 0.08f}, {0.55f, 0.08f}, kBarkLight);
        // Grass over the roots.
        paintRootGrass(c, -1.6f, 0.14f, 24, 0.06f, 0.18f, 0.1f);
    }, {0.5f, 0.02f});
}

SpritePtr dvaDuploFon() {
    return engine().assets().drawn("dva:duplo", {1.3f, 1.5f}, [](Canvas& c) {
        // Wider than the hole by 0.1 all round, so its edge stays hidden behind the trunk and no
        // background shows through.
        c.ellipse({0, 0}, {kDuploR.x + 0.1f, kDuploR.y + 0.1f}, Color::hex(0x2a170c));
        c.ellipse({0, -0.15f}, {kDuploR.x * 0.8f, kDuploR.y * 0.6f}, Color::hex(0x3d2414));
    });
}

SpritePtr dvaDverca(bool left) {
    // A half door from the hinge (x 0) to the middle of the hole.
    float s = left ? 1.f : -1.f;
    return engine().assets().drawn(left ? "dva:dverca_l" : "dva:dverca_r", {0.7f, 1.4f}, [=](Canvas& c) {
        std::vector<Vec2> half;
        for (int i = 0; i <= 24; ++i) {
            // From 90 to 270 degrees the cosine is never positive, so x goes from 0.5 at the top
            // to 0 at the hinge and back to 0.5. The closing edge is the straight line where the
            // two doors meet.
            float a = kPi / 2 + kPi * float(i) / 24.f;  // the outer half of the ellipse
            half.push_back({s * (kDuploR.x + kDuploR.x * std::cos(a)), kDuploR.y * std::sin(a)});
        }
        std::vector<Vec2> door = half;  // from the top, round the hinge side, to the bottom
        c.polygon(door, Color::hex(0x6b3f22));
        std::vector<Vec2> face;
        // Shrinks the door towards its middle height and shifts it off the hinge, leaving a dark
        // frame: x 0 to 0.5 becomes 0.02 to 0.47.
        for (Vec2 p : door) face.push_back({p.x * 0.9f + s * 0.02f, p.y * 0.92f});
        c.polygon(face, Color::hex(0xc98b52));
        for (float x : {0.17f, 0.33f}) c.line({s * x, -0.5f}, {s * x, 0.5f}, 0.03f, Color::hex(0x8d5a30));
        c.circle({s * 0.4f, 0}, 0.05f, Color::hex(0x3a2a1a));  // knob
    }, {left ? 0.0f : 1.0f, 0.5f});
}

SpritePtr dvaBelka() {
    return engine().assets().drawn("dva:belka", {1.5f, 1.6f}, [](Canvas& c) {
        Color fur = Color::hex(0xe07b39), furDark = Color::hex(0xb85a22), light = Color::hex(0xffe3c2);
        c.ellipse({0.45f, 0.05f}, {0.32f, 0.62f}, furDark, -20);  // the tail behind
        c.ellipse({0.45f, 0.1f}, {0.26f, 0.55f}, fur, -20);
        c.ellipse({0, -0.35f}, {0.42f, 0.4f}, fur);               // body
        c.ellipse({0, -0.38f}, {0.24f, 0.28f}, light);
        c.circle({0, 0.22f}, 0.4f, fur);                          // head
        c.polygon({{-0.32f, 0.4f}, {-0.2f, 0.75f}, {-0.08f, 0.52f}}, furDark);  // ears
        c.polygon({{0.32f, 0.4f}, {0.2f, 0.75f}, {0.08f, 0.52f}}, furDark);
        c.ellipse({0, 0.1f}, {0.2f, 0.14f}, light);
        c.circle({-0.14f, 0.3f}, 0.07f, Color::hex(0x2b1d22));
        c.circle({0.14f, 0.3f}, 0.07f, Color::hex(0x2b1d22));
        // Both glints sit 0.02 right of their eye and 0.03 up. They are not mirrored, so the light
        // seems to come from one side.
        c.circle({-0.12f, 0.33f}, 0.025f, Color::white());
        c.circle({0.16f, 0.33f}, 0.025f, Color::white());
        c.circle({0, 0.15f}, 0.05f, Color::hex(0x5a2a1a));
        c.arc({0, 0.1f}, 0.08f, 0.025f, 200, 340, Color::hex(0x5a2a1a));
        c.ellipse({-0.24f, 0.16f}, {0.06f, 0.04f}, Color::hex(0xff8fa8, 0.6f));
        c.ellipse({0.24f, 0.16f}, {0.06f, 0.04f}, Color::hex(0xff8fa8, 0.6f));
    });
}

SpritePtr dvaLapka() {
    return engine().assets().drawn("dva:lapka", {0.35f, 0.5f}, [](Canvas& c) {
        c.ellipse({0, 0.16f}, {0.1f, 0.2f}, Color::hex(0xb85a22));
        c.ellipse({0, 0.16f}, {0.075f, 0.17f}, Color::hex(0xe07b39));
        c.circle({0, 0.3f}, 0.07f, Color::hex(0xffe3c2));
    }, {0.5f, 0.1f});
}

SpritePtr dvaJelud() {
    return engine().assets().drawn("dva:jelud", {0.9f, 1.15f}, [](Canvas& c) {
        // A darker silhouette 0.02 lower goes first, so a thin shaded edge shows under the acorn.
        paintJelud(c, {0, 0}, 0, Color::hex(0x8a5a2b), Color::hex(0x5e3b1a), Color::hex(0x3f2710), false);
        paintJelud(c, {0, 0.02f}, 0, Color::hex(0xd99a4e), Color::hex(0x8a5a2b), Color::hex(0x5e3b1a), true);
    });
}

SpritePtr dvaTenJeludya() {
    return engine().assets().drawn("dva:ten", {1.3f, 1.3f}, [](Canvas& c) {
        // The mark is turned 28 degrees clockwise, and an acorn must have the same turn to cover
        // it. Without details the last colour is not used.
        paintJelud(c, {-0.05f, 0}, -28, {0.3f, 0.17f, 0.08f, 0.7f}, {0.3f, 0.17f, 0.08f, 0.7f}, {0, 0, 0, 0}, false);

    });
}

}  // namespace art
