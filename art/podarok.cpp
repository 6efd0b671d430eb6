/*
 * Paints the gift scene: a meadow hung with two garlands, the box and its lid. The background goes
 * through tiled, while box and lid are single pictures cached under their measures. Box and lid
 * have their origin at the middle of the bottom edge, so heights in their painters count up from 0
 * and left and right mirror about x = 0. Later shapes cover earlier ones, and the ribbons rely on
 * that.
 */
#include "art/podarok.h"

#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::podarok {
namespace {

const Color kPaper = Color::hex(0xef476f), kPaperDark = Color::hex(0xb8324f);
const Color kRibbon = Color::hex(0xffd166), kRibbonDark = Color::hex(0xd9a521);
const Color kFlags[] = {Color::hex(0xef476f), Color::hex(0xffd166), Color::hex(0x06d6a0), Color::hex(0x118ab2),
                        Color::hex(0x8338ec)};

// A garland sagging between two points, a flag every `every` units.
void paintGarland(Canvas& c, Vec2 a, Vec2 b, float sag, float every) {
    // At least two flags, else the nearest whole number to the spacing: 12 units at 0.85 gives 14.
    // `a` has to be the left end, or the count drops to two.
    const int n = std::max(2, int(std::lround((b.x - a.x) / every)));
    // 4t(1 - t) is 0 at both ends and 1 halfway, so `sag` is the full drop in the middle.
    auto at = [&](float t) { return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - sag * 4 * t * (1 - t)}; };
    std::vector<Vec2> cord;
    for (int i = 0; i <= 40; ++i) cord.push_back(at(float(i) / 40.f));
    c.polyline(cord, 0.05f, Color::hex(0x6d4c41));
    for (int i = 0; i < n; ++i) {
        // A flag takes the middle 0.7 of its share of the cord, leaving gaps between neighbours;
        // both top corners lie on the curve, so it tilts with the cord.
        Vec2 l = at((float(i) + 0.15f) / float(n)), r = at((float(i) + 0.85f) / float(n));
        Vec2 tip{(l.x + r.x) / 2, (l.y + r.y) / 2 - 0.55f};
        outlinedPolygon(c, {l, r, tip}, kFlags[i % 5], darker(kFlags[i % 5], 0.25f), 0.03f);
    }
}

}  // namespace

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l = meadow(size);
    const float w = size.x / 2, h = size.y / 2;
    // Changes to l belong before the call below: the painter copies it and withSunAbove gets it
    // too, and the two must agree.
    l.sun = Sun{{w - 2.2f, h - 1.2f}, 0.8f};
    l.ground->bare.push_back({-4.5f, -5.5f, 11.f, 3.4f});  // where the box and its surprise stand
    l.seed = 21;
    return withSunAbove(tiled("podarok:fon", size, [l, w, h](Canvas& c) {
        paintLandscape(c, l);
        paintGarland(c, {-w, h - 0.6f}, {-0.5f, h - 0.4f}, 0.9f, 0.85f);
        // Starts at the point where the first garland ends, so the two read as one string.
        paintGarland(c, {-0.5f, h - 0.4f}, {w, h - 0.7f}, 0.9f, 0.85f);
    }), "podarok:fon", l);
}

SpritePtr box(Vec2 size) {
    return painted(key("podarok:box", {size.x, size.y}), size, [size](Canvas& c) {
        const float w = size.x / 2, hgt = size.y;
        softShadow(c, {0, 0.02f}, {w * 1.1f, 0.22f}, 0.3f);
        outlinedRect(c, {-w + 0.05f, 0.05f, 2 * w - 0.1f, hgt - 0.1f}, kPaper, kPaperDark, 0.06f, 0.12f);
        // Dots on the paper, and the shade of the box's right side.
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 5; ++i) {
                // Odd rows shift by half a step; dividing by 4.5 lets their last dot land exactly
                // 0.35 from the right edge.
                float x = -w + 0.35f + (2 * w - 0.7f) * (float(i) + (j % 2 ? 0.5f : 0.f)) / 4.5f;
                float y = 0.35f + (hgt - 0.7f) * float(j) / 3.f;
                // Leaves the ribbon's strip free: its half width 0.22 plus a dot's radius 0.1
                // stays under 0.4. On a box 3 wide, three of the five dots in a row remain.
                if (std::fabs(x) > 0.4f && x < w - 0.2f) c.circle({x, y}, 0.1f, withAlpha(Color::white(), 0.8f));
            }
        c.rect({w * 0.55f, 0.1f, w * 0.4f, hgt - 0.2f}, withAlpha(kPaperDark, 0.25f), 0.08f);
        // The ribbon down the front.
        outlinedRect(c, {-0.22f, 0.05f, 0.44f, hgt - 0.1f}, kRibbon, kRibbonDark, 0.04f);
    }, {0.5f, 0});
}

SpritePtr lid(float width) {
    const Vec2 size{width, 1.5f};
    // The height is fixed, so the width alone is enough for the key.
    return painted(key("podarok:lid", {width}), size, [width](Canvas& c) {
        const float w = width / 2;
        // The bow: two loops and the knot, over the lid's top.
        for (float side : {-1.f, 1.f}) {
            // The bow doesn't scale with the lid: it reaches 0.95 to each side, so the lid should
            // be at least about 2 wide.
            std::vector<Vec2> loop{{0, 0.55f}, {side * 0.75f, 1.35f}, {side * 0.95f, 0.85f}, {side * 0.2f, 0.5f}};
            outlinedPolygon(c, loop, kRibbon, kRibbonDark, 0.05f);
            c.line({side * 0.1f, 0.52f}, {side * 0.45f, 0.75f}, 0.05f, withAlpha(kRibbonDark, 0.7f));
        }
        outlinedCircle(c, {0, 0.55f}, 0.18f, kRibbon, kRibbonDark, 0.05f);
        // Painted after the bow, so it hides the knot's lower part, which reaches down to 0.37.
        outlinedRect(c, {-w, 0, 2 * w, 0.5f}, kPaper, kPaperDark, 0.06f, 0.1f);
        c.rect({-w + 0.1f, 0.34f, 2 * w - 0.2f, 0.08f}, withAlpha(Color::white(), 0.3f), 0.04f);
        outlinedRect(c, {-0.24f, 0, 0.48f, 0.5f}, kRibbon, kRibbonDark, 0.04f);
    }, {0.5f, 0});
}

}  // namespace art::podarok
