/*
 * Paints the stands for two groups of things to compare and works out where each thing of a group
 * goes. For one of three settings, background() fills in a Landscape for the shared painter, while
 * field() paints two pools, crowns or lawns at -kGroupX and kGroupX. Pebbles, leaves and hedges
 * all come from one helper that walks a rounded outline at even steps. slot() paints nothing: it
 * gives places about a group's middle, so its measures and the sizes of the stands have to change
 * together.
 */
#include "art/bolshe.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::bolshe {
namespace {

// A field's picture: both groups and what joins them, with room for shadows.
const Vec2 kField{2 * kGroupX + kGroup.x + 1.4f, 9.6f};

// Points every `step` along a rounded rectangle's outline.
std::vector<Vec2> around(Vec2 centre, Vec2 half, float radius, float step) {
    // One running distance is kept over all the sides, so the spacing does not start afresh at a
    // corner. The last gap, back to the first point, is whatever is left over and may be shorter
    // than the step. The step must be above zero, or the inner loop would never end.
    std::vector<Vec2> outline = roundRectPoints(centre, half, radius);
    std::vector<Vec2> out;
    float carry = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point to the first, so the closing side is walked too.
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // With a step of 0.42, a side 1.0 long gets points at 0, 0.42 and 0.84; t stops at 1.26,
        // and 0.26 is carried on to the next side. A side no longer than the carry gets no point,
        // so a side of zero length never reaches the division.
        float t = carry;
        while (t < len) {
            out.push_back({a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len});
            t += step;
        }
        carry = t - len;
    }
    return out;
}

// A rock pool in the sand: a ring of pebbles round clear water.
void paintPool(Canvas& c, Vec2 at) {
    const Vec2 half{kGroup.x / 2, kGroup.y / 2};
    softShadow(c, {at.x, at.y - half.y - 0.05f}, {half.x + 0.3f, 0.45f}, 0.18f, Color::hex(0x6b4f1d));
    c.rect({at.x - half.x - 0.25f, at.y - half.y - 0.25f, kGroup.x + 0.5f, kGroup.y + 0.5f}, Color::hex(0xc9b48a), 1.5f);
    c.gradientRect({at.x - half.x, at.y - half.y, kGroup.x, kGroup.y}, Color::hex(0x2f9fd8), Color::hex(0x8fdcf7), 1.3f);
    // Sunlit sand under the water and a few ripples.
    c.ellipse({at.x - 1.6f, at.y - 0.9f}, {1.4f, 0.35f}, {1, 0.95f, 0.75f, 0.18f});
    c.ellipse({at.x + 2.0f, at.y + 0.2f}, {1.1f, 0.3f}, {1, 0.95f, 0.75f, 0.14f});
    for (Vec2 r : {Vec2{-2.6f, 1.05f}, Vec2{1.2f, 1.25f}, Vec2{3.0f, -1.1f}, Vec2{-0.6f, -1.3f}})
        c.arc({at.x + r.x, at.y + r.y - 0.3f}, 0.4f, 0.05f, 50, 130, {1, 1, 1, 0.55f});
    // The pebbles, a little uneven in size and colour.
    const Color stones[] = {Color::hex(0xb9ab93), Color::hex(0xd8cdb6), Color::hex(0x9d9079), Color::hex(0xcabda3)};
    int n = 0;
    // The pebbles go on last to hide the water's edge: the ring runs 0.08 outside it, and even the
    // smallest pebble, 0.2 in radius, reaches back over it.
    for (Vec2 p : around(at, {half.x + 0.08f, half.y + 0.08f}, 1.4f, 0.42f)) {
        // The remainder runs 0, 1, 2, giving radii of 0.2, 0.26 and 0.32. With four colours in
        // turn, the same pair of size and colour comes back only after twelve pebbles.
        float r = 0.2f + 0.06f * float((n * 7) % 3);
        outlinedCircle(c, p, r, stones[n % 4], darker(stones[n % 4], 0.35f), 0.035f);
        c.circle({p.x - r * 0.3f, p.y + r * 0.3f}, r * 0.35f, {1, 1, 1, 0.3f});
        ++n;
    }
}

// A crown of the tree: a leafy cloud with a scalloped edge and lighter tufts of leaves.
void paintCrown(Canvas& c, Vec2 at) {
    // The core is 3.5 by 1.5 either side, drawn in to leave room for the bumps. With them and
    // their rim the crown reaches 3.5 + 0.58 + 0.07 = 4.15, so two crowns 4.5 from the field's
    // middle stay apart.
    const Vec2 half{kGroup.x / 2 - 0.45f, kGroup.y / 2 - 0.45f};
    const Color dark = Color::hex(0x3f8f3a), light = Color::hex(0x54ad4b), rim = darker(dark, 0.35f);
    const float bump = 0.58f;
    std::vector<Vec2> edge = around(at, half, 1.2f, 0.7f);
    // The whole rim is laid down before any green. Painting each bump with its own rim would leave
    // dark arcs where neighbours overlap; this way the rim shows only along the outer scallops.
    for (Vec2 p : edge) c.circle(p, bump + 0.07f, rim);
    c.rect({at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y}, rim, 1.2f);
    for (Vec2 p : edge) c.circle(p, bump, dark);
    c.rect({at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y}, dark, 1.2f);
    // Tufts of sunlit leaves, each a little up and left of its shade.
    int n = 0;
    // The widest tuft reaches 3.0 + 0.75 + 0.06 = 3.81 sideways, short of the dark bumps at 4.08,
    // so a darker border of leaves stays in sight.
    for (Vec2 p : around(at, {half.x - 0.5f, half.y - 0.45f}, 0.9f, 1.05f)) {
        float r = 0.55f + 0.1f * float(n++ % 3);
        c.circle({p.x - 0.06f, p.y + 0.08f}, r, light);
    }
    // Fills the middle, which the ring of tufts leaves open.
    c.rect({at.x - half.x + 0.6f, at.y - half.y + 0.55f, 2 * half.x - 1.2f, 2 * half.y - 1.1f}, light, 0.8f);
    for (Vec2 p : {Vec2{-2.6f, 1.35f}, Vec2{0.3f, 1.55f}, Vec2{2.7f, 1.25f}})
        c.ellipse({at.x + p.x, at.y + p.y}, {0.5f, 0.2f}, withAlpha(lighter(light, 0.5f), 0.5f), 15);
}

// Works about the field's own middle, from the back forward: the crowns come last because they
// must cover the outer ends of the boughs.
void paintTreeField(Canvas& c) {
    const Color bark = Color::hex(0x8d5a3b), barkRim = Color::hex(0x5e3a24);
    const float base = -4.4f;
    softShadow(c, {0, base + 0.05f}, {1.8f, 0.35f}, 0.25f);
    // The trunk and two boughs, one up into each crown.
    std::vector<Vec2> trunk{{-0.8f, base}, {0.8f, base}, {0.5f, -1.4f}, {-0.5f, -1.4f}};
    outlinedPolygon(c, trunk, bark, barkRim, 0.08f);
    for (float side : {-1.f, 1.f}) {
        Vec2 from{0, -1.5f}, to{side * 2.8f, -0.3f};
        // The wide dark line under the narrower one leaves 0.08 of rim on either side, the same
        // width as the trunk's outline.
        c.line(from, to, 0.78f, barkRim);
        c.line(from, to, 0.62f, bark);
    }
    c.line({-0.15f, base + 0.4f}, {-0.05f, -1.8f}, 0.08f, withAlpha(barkRim, 0.5f));
    paintCrown(c, {-kGroupX, 0});
    paintCrown(c, {kGroupX, 0});
}

// A lawn on the meadow: soft light grass in a low hedge.
void paintLawn(Canvas& c, Vec2 at) {
    const Vec2 half{kGroup.x / 2 + 0.05f, kGroup.y / 2 + 0.05f};
    const Color hedge = Color::hex(0x4f9f45), rim = darker(hedge, 0.35f);
    softShadow(c, {at.x, at.y - half.y - 0.1f}, {half.x + 0.4f, 0.45f}, 0.22f);
    // The step of 0.55 is less than two radii of 0.32, so neighbouring bushes overlap and the
    // hedge has no gaps. With the rim it reaches 4.48 from the lawn's middle, just short of the
    // 4.5 where the other lawn's half begins.
    std::vector<Vec2> edge = around(at, {half.x + 0.1f, half.y + 0.1f}, 1.5f, 0.55f);
    for (Vec2 p : edge) c.circle(p, 0.38f, rim);
    for (Vec2 p : edge) c.circle(p, 0.32f, hedge);
    for (size_t i = 0; i < edge.size(); i += 2)
        c.circle({edge[i].x - 0.08f, edge[i].y + 0.1f}, 0.12f, withAlpha(lighter(hedge, 0.4f), 0.7f));
    // The grass goes over the inner part of the bushes, which gives the hedge a clean inner edge.
    c.gradientRect({at.x - half.x, at.y - half.y, 2 * half.x, 2 * half.y}, Color::hex(0xa4d97a), Color::hex(0xc8ec9c),
                   1.3f);
    for (Vec2 p : {Vec2{-3.2f, -1.2f}, Vec2{-0.7f, 1.25f}, Vec2{2.2f, -1.35f}, Vec2{3.3f, 1.1f}, Vec2{0.9f, -0.1f}})
        paintTuft(c, {at.x + p.x, at.y + p.y - 0.15f}, 0.9f, Color::hex(0x7cbf55));
}

}  // namespace

Vec2 slot(int i, int n) {
    // Numbers out of range are pulled in, so an empty group is treated as a group of one. This
    // also keeps inRow above zero: the lower row is chosen only when i lies past the upper one.
    n = std::clamp(n, 1, 10);
    i = std::clamp(i, 0, n - 1);
    const int upper = (n + 1) / 2;
    const bool top = i < upper;
    const int inRow = top ? upper : n - upper, col = top ? i : i - upper;
    // A row of m takes m equal cells of the width five pictures side by side need.
    const float width = 5 * kPicture;
    // For n = 5 the upper row has three cells of 7 / 3, with middles at -2.33, 0 and 2.33, and the
    // lower has two, at -1.75 and 1.75. A full row of five has cells of exactly kPicture. A lone
    // picture stands in the very middle.
    const float x = -width / 2 + width * (float(col) + 0.5f) / float(inRow);
    const float y = n == 1 ? 0.f : (top ? kStepY / 2 : -kStepY / 2);
    return {x, y};
}

std::vector<SpritePtr> background(Fon fon, Vec2 size) {
    // Half the size, so that clouds and trees placed from -w and w keep their distance from the
    // sides when the view is wider.
    const float w = size.x / 2, h = size.y / 2;
    Landscape l;
    l.size = size;
    l.sun = Sun{{w - 1.3f, h - 1.1f}, 0.9f};  // at the top right, away from the stars
    switch (fon) {
        case More: {
            l.sky.top = Color::hex(0x4fb0ee);
            l.sky.horizon = Color::hex(0xdff5ff);
            l.clouds = {{{-w + 1.2f, 3.3f}, 2.8f}, {{w - 4.3f, 3.6f}, 2.2f}};
            l.water = Water{2.7f};
            Ground g;
            g.top = rolling(1.6f, {{0.2f, 0.45f, 1}, {0.08f, 1.3f, 0}});
            g.colour = Color::hex(0xf6dfa4);
            g.deep = Color::hex(0xe9c27a);
            g.cover = Cover::Sand;
            g.flowers = 0.25f;
            l.ground = g;
            l.seed = 5;
            return landscape("bolshe_more", l);
        }
        case Derevo: {
            l.sky.top = Color::hex(0x6ec3f4);
            l.sky.horizon = Color::hex(0xe3f6ff);
            l.clouds = {{{-w + 1.0f, 3.0f}, 3.0f}, {{w - 4.0f, 3.4f}, 2.4f}};
            Hill far;
            far.top = rolling(-1.2f, {{0.5f, 0.42f, 0.6f}, {0.25f, 1.1f, 0}});
            far.colour = Color::hex(0xa7dc7a);
            far.trees.at = {-w + 0.8f, w - 0.9f};
            far.trees.scale = 0.8f;
            // The list takes a copy, so the hill's colour and trees must be set before this line.
            // The same goes for the ground below.
            l.hills.push_back(far);
            Ground g;
            g.top = rolling(-2.6f, {{0.15f, 0.6f, 2}});
            g.flowers = 0.35f;
            g.tufts = 0.15f;
            g.clear = 0.4f;
            l.ground = g;
            l.seed = 6;
            return landscape("bolshe_derevo", l);
        }
        case Pole:
        default: {
            l.sky.top = Color::hex(0x66bdf2);
            l.sky.horizon = Color::hex(0xe6f7ff);
            l.clouds = {{{-w + 1.3f, 3.4f}, 2.6f}, {{w - 4.2f, 3.7f}, 2.0f}};
            Hill far;
            far.top = rolling(2.3f, {{0.35f, 0.4f, 0.6f}, {0.2f, 1.1f, 0}});
            far.colour = Color::hex(0xa7dc7a);
            far.trees.at = {-w + 1.0f, -w + 3.1f, w - 2.9f, w - 0.9f};
            far.trees.scale = 0.6f;
            l.hills.push_back(far);
            Ground g;
            g.top = rolling(1.7f, {{0.15f, 0.6f, 2}});
            g.colour = Color::hex(0x79c955);
            g.deep = Color::hex(0x57a83a);
            g.flowers = 0.3f;
            g.tufts = 0.15f;
            g.clear = 0.3f;
            l.ground = g;
            l.seed = 7;
            return landscape("bolshe_pole", l);
        }
    }
}

std::vector<SpritePtr> field(Fon fon) {
    switch (fon) {
        case More:
            return tiled("bolshe_lujicy", kField, [](Canvas& c) {
                paintPool(c, {-kGroupX, 0});
                paintPool(c, {kGroupX, 0});
            });
        case Derevo:
            // Named apart from this setting's background, "bolshe_derevo", since the two are
            // different pictures.
            return tiled("bolshe_derevo_krona", kField, [](Canvas& c) { paintTreeField(c); });
        case Pole:
        default:
            return tiled("bolshe_polyany", kField, [](Canvas& c) {
                paintLawn(c, {-kGroupX, 0});
                paintLawn(c, {kGroupX, 0});
            });
    }
}

SpritePtr questionPlate(Vec2 size) {
    // The size is part of the key, so plates of different sizes are told apart. The extra 0.4
    // leaves 0.2 on each side for the shadow, which sits 0.12 lower.
    return painted(key("bolshe:vopros", {size.x, size.y}), {size.x + 0.4f, size.y + 0.4f}, [size](Canvas& c) {
        Vec2 o = middle(c);
        const float r = size.y / 2;
        softShadow(c, {o.x, o.y - 0.12f}, {size.x / 2 + 0.05f, size.y / 2 + 0.05f}, 0.2f, Color::hex(0x0b3d3a));
        c.rect({o.x - size.x / 2, o.y - size.y / 2, size.x, size.y}, Color::hex(0x2a9d8f), r);
        // The inset of 0.09 is taken off the corner radius as well, which keeps the green border
        // equally wide round the ends.
        c.gradientRect({o.x - size.x / 2 + 0.09f, o.y - size.y / 2 + 0.09f, size.x - 0.18f, size.y - 0.18f},
                       Color::hex(0xe9f7f5), Color::white(), r - 0.09f);
    });
}

}  // namespace art::bolshe
