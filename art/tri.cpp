/*
 * Paints the pictures of a vegetable garden scene: a backdrop in tiles and the small sprites that
 * go over it. Each public function passes a name, a size and a painting lambda to the asset
 * helpers and returns what they give back. Inside a lambda the order of calls is the order of the
 * layers, since later paint covers earlier. Many shapes are a dark form with a smaller light one
 * over it, which leaves a rim as the outline. y grows upwards.
 */
#include "art/tri.h"

#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/picture.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

const Color kSoil = Color::hex(0x8a5a3b);
const Color kSoilDark = Color::hex(0x6b4329);
const Color kWood = Color::hex(0xd9a066);
const Color kWoodDark = Color::hex(0x9c6a3a);

// x is the post's middle. The light shapes sit 0.04 inside the dark ones at the sides, and the
// point grows with w: the dark tip of a 0.38 wide post with its top at 0.55 is at about 0.72.
void paintPost(Canvas& c, float x, float bottom, float top, float w) {
    c.rect({x - w / 2 - 0.04f, bottom, w + 0.08f, top - bottom}, kWoodDark, 0.05f);
    c.rect({x - w / 2, bottom, w, top - bottom - 0.04f}, kWood, 0.04f);
    c.polygon({{x - w / 2 - 0.04f, top - 0.02f}, {x, top + w * 0.45f}, {x + w / 2 + 0.04f, top - 0.02f}}, kWoodDark);
    c.polygon({{x - w / 2, top - 0.04f}, {x, top + w * 0.38f}, {x + w / 2, top - 0.04f}}, kWood);
}

// `at` is about where the sprout meets the soil, and k scales offsets and radii alike, so the
// shape stays the same at any size. The middle leaf comes last to cover where the side leaves
// meet.
void paintSprout(Canvas& c, Vec2 at, float k) {
    Color leaf = Color::hex(0x4f9f36);
    c.ellipse({at.x - 0.1f * k, at.y + 0.16f * k}, {0.06f * k, 0.2f * k}, leaf, 25);
    c.ellipse({at.x + 0.1f * k, at.y + 0.16f * k}, {0.06f * k, 0.2f * k}, leaf, -25);
    c.ellipse({at.x, at.y + 0.22f * k}, {0.05f * k, 0.24f * k}, Color::hex(0x63b546));
}

}  // namespace

std::vector<SpritePtr> triFon(Vec2 size) {
    const float ground = -0.4f;
    Landscape l = numberCountry(size, ground);
    l.ground->flowers = 0.18f;
    l.ground->clear = 1.2f;
    return withSunAbove(tiled("tri:fon", size, [=](Canvas& c) {
        float w = size.x / 2;
        paintLandscape(c, l);
        // The fence along the back of the garden, with a tall post on the left for the crow.
        c.rect({-w, -0.55f, size.x, 0.16f}, kWoodDark, 0.05f);
        c.rect({-w, 0.05f, size.x, 0.16f}, kWoodDark, 0.05f);
        // The boards go between the dark rails above and the light strips below, so the rails'
        // dark edges show only in the gaps. A board is 0.46 wide with its outline and the step is
        // 0.62, which leaves gaps of 0.16.
        for (float x = -w + 0.3f; x < w; x += 0.62f) paintPost(c, x, -1.0f, 0.55f, 0.38f);
        paintPost(c, -4.8f, -1.05f, 0.75f, 0.5f);
        c.rect({-w, -0.52f, size.x, 0.1f}, kWood, 0.04f);
        c.rect({-w, 0.08f, size.x, 0.1f}, kWood, 0.04f);
        // The bed: dug soil with furrows and a row of sprouts at the back.
        std::vector<Vec2> bed{{-3.9f, -3.35f}, {3.7f, -3.35f}, {3.3f, -1.15f}, {-3.5f, -1.15f}};
        c.polygon({{-4.0f, -3.45f}, {3.8f, -3.45f}, {3.4f, -1.05f}, {-3.6f, -1.05f}}, kSoilDark);
        c.polygon(bed, kSoil);
        // The 0.18 follows the slope of the bed's sides (0.4 across in 2.2 up), so the furrows
        // shorten towards the back. The one at -2.95 runs from about -3.53 to 3.38.
        for (float y : {-2.95f, -2.5f, -2.05f, -1.6f})
            c.line({-3.6f + (y + 3.35f) * 0.18f, y}, {3.45f - (y + 3.35f) * 0.18f, y}, 0.05f, {0.42f, 0.26f, 0.16f, 0.5f});
        for (float x = -3.1f; x < 3.0f; x += 0.55f) paintSprout(c, {x, -1.4f}, 0.8f);
        // The basket the cabbages wait in.
        Vec2 b{-5.3f, -4.05f};
        softShadow(c, {b.x, b.y - 0.05f}, {1.7f, 0.3f});
        c.polygon({{b.x - 1.55f, b.y + 0.95f}, {b.x + 1.55f, b.y + 0.95f}, {b.x + 1.2f, b.y}, {b.x - 1.2f, b.y}},
                  Color::hex(0x9c6a3a));
        // The bands widen by 0.1 a side as they rise, with half widths 1.25, 1.35 and 1.45, to
        // keep just inside the basket's slanting sides.
        for (int i = 0; i < 3; ++i) {
            float y = b.y + 0.18f + 0.3f * float(i);
            c.line({b.x - 1.25f - 0.1f * float(i), y}, {b.x + 1.25f + 0.1f * float(i), y}, 0.1f, Color::hex(0xc68642));
        }
        c.rect({b.x - 1.65f, b.y + 0.9f, 3.3f, 0.18f}, Color::hex(0x7a4f2a), 0.09f);
    }), "tri:fon", l);
}

SpritePtr triMesto() {
    return engine().assets().drawn("tri:mesto", {1.8f, 1.1f}, [](Canvas& c) {
        c.ellipse({0, 0}, {0.82f, 0.42f}, kSoilDark);
        c.ellipse({0, 0.04f}, {0.7f, 0.33f}, Color::hex(0x5a361f));
        // Twelve steps of 0.5236 radians (30 degrees) close the circle. Each dash is 0.3 radians,
        // about 17 degrees, and the factor 57.3 is there because arc takes degrees.
        for (int i = 0; i < 12; ++i) {  // a dashed ring: here a cabbage goes
            float a0 = float(i) * 0.5236f, a1 = a0 + 0.3f;
            c.arc({0, 0.04f}, 0.6f, 0.05f, a0 * 57.3f, a1 * 57.3f, {1, 1, 1, 0.55f});
        }
    });
}

SpritePtr triKapusta() {
    return engine().assets().drawn("tri:kapusta", {1.5f, 1.35f}, [](Canvas& c) {
        Color outer = Color::hex(0x4c9a2a), mid = Color::hex(0x7ac143), inner = Color::hex(0xb5e07a), vein = Color::hex(0xe2f5c4);
        c.ellipse({0, -0.3f}, {0.62f, 0.14f}, {0, 0, 0, 0.2f});
        c.ellipse({-0.42f, -0.05f}, {0.36f, 0.44f}, outer, 25);   // the outer leaves
        c.ellipse({0.42f, -0.05f}, {0.36f, 0.44f}, outer, -25);
        c.circle({0, 0.02f}, 0.5f, mid);
        c.circle({0.02f, 0.08f}, 0.36f, inner);
        c.arc({-0.08f, 0.02f}, 0.3f, 0.05f, 40, 150, vein);
        c.arc({0.1f, 0.04f}, 0.24f, 0.05f, 200, 320, vein);
        c.line({0, -0.3f}, {0, 0.1f}, 0.04f, vein);
        c.ellipse({-0.14f, 0.26f}, {0.12f, 0.06f}, {1, 1, 1, 0.45f}, 20);
        c.arc({-0.5f, -0.05f}, 0.25f, 0.04f, 100, 220, Color::hex(0x8fd15a));
        c.arc({0.5f, -0.05f}, 0.25f, 0.04f, -40, 80, Color::hex(0x8fd15a));
    });
}

SpritePtr triMolniya() {
    return engine().assets().drawn("tri:molniya", {0.9f, 1.6f}, [](Canvas& c) {
        std::vector<Vec2> bolt{{0.05f, 0}, {0.3f, 0}, {0.05f, -0.6f}, {0.28f, -0.6f}, {-0.2f, -1.5f}, {-0.02f, -0.78f},
                               {-0.25f, -0.78f}};
        c.polygon(bolt, Color::hex(0xffb703));
        std::vector<Vec2> core;
        // The light core is the same bolt shrunk and nudged inwards: the tip (-0.2, -1.5) becomes
        // (-0.12, -1.39), so an orange edge is left around it.
        for (Vec2 p : bolt) core.push_back({p.x * 0.7f + 0.02f, p.y * 0.9f - 0.04f});
        c.polygon(core, Color::hex(0xfff3b0));
    }, {0.5f, 1.0f});
}

SpritePtr triKaplya() {
    return engine().assets().drawn("tri:kaplya", {0.12f, 0.22f}, [](Canvas& c) {
        c.polygon({{0, 0.1f}, {0.045f, -0.04f}, {-0.045f, -0.04f}}, Color::hex(0x6fb7ff));
        c.circle({0, -0.045f}, 0.047f, Color::hex(0x6fb7ff));
        c.circle({-0.015f, -0.04f}, 0.015f, {1, 1, 1, 0.7f});
    });
}

}  // namespace art
