/*
 * Turns a Landscape description into a picture. The mood functions at the end fill in a
 * description, a caller may change it, and paintLandscape draws it from back to front, each layer
 * covering the ones before. The lines of hills, ground, road and fence are functions of x, and
 * fills, edges, trees and posts ask the same function, so they stay together. Scattered things get
 * their places from a hash of the seed and not from a running generator, so painting again gives
 * the same picture. Coordinates have their origin at the picture's centre, with y upwards; w and h
 * are half sizes.
 */
#include "art/landscape.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/picture.h"

using namespace eng;

namespace art {
namespace {

// A number from 0 to 1 fixed by its arguments: where the n-th flower of a picture falls.
float hash01(unsigned seed, unsigned n, unsigned salt) {
    // Unsigned arithmetic wraps, which the mixing relies on. The shifts carry high bits down into
    // the low 24, the ones that are kept, and 24 bits fit a float exactly. Both 0 and 1 can come
    // out. Different salts give one item separate numbers, such as its x and its y.
    unsigned h = seed * 0x9E3779B1u ^ (n + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// The outline under a line across the picture: the line, then down to the bottom corners.
std::vector<Vec2> areaBelow(const Height& top, float w, float h, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float x = -w + 2 * w * float(i) / float(steps);
        pts.push_back({x, top(x)});
    }
    // The right corner comes before the left so that the outline doesn't cross itself. Both lie
    // 0.1 below the picture, which keeps the fill's lower edge out of sight.
    pts.push_back({w, -h - 0.1f});
    pts.push_back({-w, -h - 0.1f});
    return pts;
}

std::vector<Vec2> along(const Height& line, float x0, float x1, float dy, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float x = x0 + (x1 - x0) * float(i) / float(steps);
        // dy is a plain vertical shift, so a band between two such lines looks thinner where the
        // line is steep.
        pts.push_back({x, line(x) + dy});
    }
    return pts;
}

// Four steps to a unit, and at least 24 so that a short line stays smooth: a width of 16 gives 64
// steps, a width of 3 gives 24.
int stepsFor(float width) { return std::max(24, int(width * 4)); }

// An arc from angle s to e (radians) that passes through angle m.
void arcThrough(std::vector<Vec2>& out, Vec2 c, float r, float s, float e, float m, int steps) {
    // The anticlockwise turn from one angle to another, brought into the range from 0 up to a full
    // turn.
    auto ccw = [](float from, float to) {
        float d = std::fmod(to - from, 2 * kPi);
        return d < 0 ? d + 2 * kPi : d;
    };
    // If m comes before e going anticlockwise, that way round is taken, otherwise the clockwise
    // one. From 0 to 90 degrees through 180, m is not reached first, so the sweep is 90 - 360 =
    // -270.
    float sweep = ccw(s, m) < ccw(s, e) ? ccw(s, e) : ccw(s, e) - 2 * kPi;
    for (int i = 0; i <= steps; ++i) {
        float a = s + sweep * float(i) / float(steps);
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

void paintSky(Canvas& c, const Landscape& l) {
    float w = l.size.x / 2, h = l.size.y / 2;
    // The first colour goes to the bottom of the rect, hence the horizon before the top.
    c.gradientRect({-w, -h, l.size.x, l.size.y}, l.sky.horizon, l.sky.top);
    if (l.sky.stripe.a > 0) {
        // The minimum keeps the loop below moving forward even when the stripe width is zero.
        float sw = std::max(0.1f, l.sky.stripeWidth);
        for (float x = -w; x < w; x += 2 * sw) c.rect({x, -h, sw, l.size.y}, l.sky.stripe);
    }
    for (int i = 0; i < l.sky.stars; ++i) {
        float x = -w + l.size.x * hash01(l.seed, unsigned(i), 11);
        // Stars keep to the upper 55% of the picture: with a height of 9 they lie between 4.5 and
        // -0.45. Hills and clouds are painted later and hide those behind them.
        float y = h - l.size.y * 0.55f * hash01(l.seed, unsigned(i), 12);
        float r = 0.07f + 0.1f * hash01(l.seed, unsigned(i), 13);
        // Every third star is a pointed one with a glow, the rest are plain dots.
        if (i % 3 == 0) {
            c.radialGradient({x, y}, r * 2.4f, {1, 0.97f, 0.8f, 0.35f}, {1, 0.97f, 0.8f, 0});
            c.polygon(moved(starPoints(r * 1.6f, r * 0.65f), {x, y}), Color::hex(0xfff3b0));
        } else {
            c.circle({x, y}, r * 0.6f, {1, 1, 0.9f, 0.9f});
        }
    }
}

void paintRainbow(Canvas& c, const Rainbow& r) {
    const Color bands[] = {Color::hex(0xff595e), Color::hex(0xff924c), Color::hex(0xffca3a), Color::hex(0x8ac926),
                           Color::hex(0x52a675), Color::hex(0x1982c4), Color::hex(0x6a4c93)};
    for (int i = 0; i < 7; ++i) {
        // Bands are 0.32 apart but 0.33 thick, so neighbours overlap a little and no gap shows
        // between them. The innermost edge lies 2.25 inside the radius, so the radius has to be
        // larger than that.
        float outer = r.radius - 0.32f * float(i), inner = outer - 0.33f;
        std::vector<Vec2> band;
        for (int k = 0; k <= 60; ++k) {
            float a = (r.fromDeg + (r.toDeg - r.fromDeg) * float(k) / 60.f) * kPi / 180.f;
            band.push_back({r.centre.x + outer * std::cos(a), r.centre.y + outer * std::sin(a)});
        }
        // Going back along the inner edge closes the band into one outline.
        for (int k = 60; k >= 0; --k) {
            float a = (r.fromDeg + (r.toDeg - r.fromDeg) * float(k) / 60.f) * kPi / 180.f;
            band.push_back({r.centre.x + inner * std::cos(a), r.centre.y + inner * std::sin(a)});
        }
        c.polygon(band, withAlpha(bands[i], r.alpha));
    }
}

void paintTrees(Canvas& c, const Trees& trees, const Height& line) {
    for (float x : trees.at) {
        // With `crest` set, the tree moves to the highest of 25 points within that distance of its
        // x, so it stands on a hilltop. On level ground the strict comparison leaves it where it
        // was.
        if (trees.crest > 0) {
            float best = x;
            for (int i = -12; i <= 12; ++i) {
                float t = x + trees.crest * float(i) / 12.f;
                if (line(t) > line(best)) best = t;
            }
            x = best;
        }
        // Sinking the foot below the line hides the gap that a flat trunk bottom would show on a
        // slope.
        paintTree(c, {x, line(x) - trees.sink}, trees.scale, trees.kind, trees.dark, trees.light);
    }
}

void paintHill(Canvas& c, const Hill& hill, float w, float h) {
    // A hill without a line is skipped together with its trees, since an empty function can't be
    // called.
    if (!hill.top) return;
    c.polygon(areaBelow(hill.top, w, h, stepsFor(2 * w)), hill.colour);
    // A lighter crest line gives the hill a soft edge against the sky.
    c.polyline(along(hill.top, -w, w, -0.04f, stepsFor(2 * w)), 0.08f, withAlpha(lighter(hill.colour, 0.35f), 0.7f));
    paintTrees(c, hill.trees, hill.top);
}

void paintWater(Canvas& c, const Water& water, float w, float h) {
    // The distance from the picture's bottom edge up to the water line; a level at or below that
    // edge paints nothing.
    float depth = water.level + h;
    if (depth <= 0) return;
    c.gradientRect({-w, -h, 2 * w, depth}, water.near, water.far);
    c.rect({-w, water.level - 0.06f, 2 * w, 0.08f}, withAlpha(lighter(water.far, 0.5f), 0.8f));
    if (!water.waves) return;
    // Rows of little arcs, wider apart nearer the shore.
    int row = 0;
    // y moves by the old row number before it goes up, so the rows are 0.5, 0.62, 0.74 and so on
    // apart. Gaps and arcs grow in the same way, which makes the lower rows look nearer.
    for (float y = water.level - 0.45f; y > -h; y -= 0.5f + 0.12f * float(row), ++row) {
        float gap = 1.6f + 0.35f * float(row), r = 0.18f + 0.04f * float(row);
        // Odd rows are shifted by half a gap so that the arcs don't line up in columns.
        float off = (row % 2) ? gap / 2 : 0;
        for (float x = -w + off; x < w + gap; x += gap)
            c.arc({x, y}, r, 0.05f + 0.01f * float(row), 30, 150, {1, 1, 1, 0.55f});
    }
}

float lowestOf(const Height& f, float w) {
    float low = 1e9f;
    // Takes the lowest of 65 samples, so a dip narrower than the sample spacing can be missed.
    for (int i = 0; i <= 64; ++i) low = std::min(low, f(-w + 2 * w * float(i) / 64.f));
    return low;
}

void paintGround(Canvas& c, const Ground& g, float w, float h) {
    if (!g.top) return;
    int steps = stepsFor(2 * w);
    c.polygon(areaBelow(g.top, w, h, steps), g.colour);
    float lowTop = lowestOf(g.top, w);
    // The shading ends 0.3 below the lowest point of the line, so its straight upper edge stays
    // inside the ground. Ground too shallow for that gets none.
    float shade = lowTop + h - 0.3f;
    if (shade > 0) c.gradientRect({-w, -h, 2 * w, shade}, g.deep, withAlpha(g.deep, 0));
    if (g.cover == Cover::Planks) {
        // Boards along the table, a dark lip at its back edge and a light line under it.
        Color seam = darker(g.colour, 0.22f);
        // Seams start one board (0.75) below the back edge. The extra 2 in the limit allows for a
        // line that is higher elsewhere than at x = 0; the seams that fall below the picture do no
        // harm to it.
        for (float dy = 0.75f; dy < g.top(0) + h + 2; dy += 0.75f)
            c.polyline(along(g.top, -w, w, -dy, steps), 0.05f, withAlpha(seam, 0.7f));
        c.polyline(along(g.top, -w, w, 0, steps), 0.16f, darker(g.colour, 0.35f));
        c.polyline(along(g.top, -w, w, -0.14f, steps), 0.06f, withAlpha(lighter(g.colour, 0.4f), 0.8f));
    }
    // Grass gets no light edge line, as its tufts and flowers are added later by paintCover.
    if (g.cover != Cover::Grass)
        c.polyline(along(g.top, -w, w, -0.03f, steps), 0.07f, withAlpha(lighter(g.colour, 0.3f), 0.6f));
    paintTrees(c, g.trees, g.top);
}

void paintRoad(Canvas& c, const Road& r, float w) {
    if (!r.surface) return;
    int steps = stepsFor(2 * w) * 2;
    std::vector<Vec2> top = along(r.surface, -w, w, r.above, steps);
    std::vector<Vec2> bottom = along(r.surface, -w, w, -r.below, steps);
    std::vector<Vec2> road = top;
    // The lower edge is added in reverse so that the two edges form one closed outline. Both
    // offsets are vertical.
    road.insert(road.end(), bottom.rbegin(), bottom.rend());
    c.polygon(road, r.asphalt);
    c.polyline(top, 0.1f, Color::hex(0xd1d5db));
    c.polyline(bottom, 0.12f, Color::hex(0x9ca3af));
    // The middle of a band that runs from `above` over the line to `below` under it: 0.5 above and
    // 0.9 below put the dashes at -0.2.
    float mid = (r.above - r.below) / 2;
    // Dashes are 0.6 long with gaps of the same length, each a straight line between two points of
    // the road.
    for (float x = -w; x < w; x += 1.2f) {
        float x1 = x + 0.6f;
        c.line({x, r.surface(x) + mid}, {x1, r.surface(x1) + mid}, 0.09f, Color::hex(0xfff3b0));
    }
}

void paintFence(Canvas& c, const Fence& f, float w) {
    if (!f.base) return;
    // Clips the fence to half a unit beyond the picture, so a fence given a huge range costs no
    // extra posts and its cut ends stay out of view.
    float x0 = std::max(f.from, -w - 0.5f), x1 = std::min(f.to, w + 0.5f);
    if (x1 <= x0) return;
    Color edge = darker(f.wood, 0.4f);
    // Rails come before the posts, which then cover them. The wide dark line under the narrower
    // one leaves a rim of 0.04 on each side.
    for (float k : {0.35f, 0.72f}) {
        std::vector<Vec2> rail = along(f.base, x0, x1, f.height * k, stepsFor(x1 - x0));
        c.polyline(rail, 0.2f, edge);
        c.polyline(rail, 0.12f, f.wood);
    }
    // This counts the gaps, so the loop draws one post more. Rounding down and spreading evenly
    // puts a post at each end: a length of 17 with posts every 0.8 gives 21 gaps of about 0.81 and
    // 22 posts.
    int posts = std::max(1, int(std::floor((x1 - x0) / f.postEvery)));
    for (int i = 0; i <= posts; ++i) {
        float x = x0 + (x1 - x0) * float(i) / float(posts);
        float y = f.base(x);
        std::vector<Vec2> post{{x - 0.1f, y - 0.1f}, {x + 0.1f, y - 0.1f}, {x + 0.1f, y + f.height},
                               {x, y + f.height + 0.14f}, {x - 0.1f, y + f.height}};
        outlinedPolygon(c, post, f.wood, edge, 0.035f);
        c.line({x - 0.03f, y + 0.05f}, {x - 0.03f, y + f.height - 0.05f}, 0.04f, withAlpha(lighter(f.wood, 0.4f), 0.7f));
    }
}

// Where scattered things may stand at x: below the ground's line (and the road), above the bottom.
float scatterTop(const Landscape& l, float x) {
    // Calls the ground's line without a check; paintLandscape makes sure that both the ground and
    // its line exist before paintCover gets here.
    float top = l.ground->top(x);
    if (l.road && l.road->surface) top = std::min(top, l.road->surface(x) - l.road->below);
    return top - l.ground->clear;
}

void paintCover(Canvas& c, const Landscape& l) {
    const Ground& g = *l.ground;
    float w = l.size.x / 2, h = l.size.y / 2, bottom = -h + 0.3f;
    // Places `perArea` things per square unit. Heights and positions take their numbers from
    // `salt` and `salt + 1`, so the salts used below have to differ by at least two.
    auto scatter = [&](float perArea, unsigned salt, auto paint) {
        float area = 0;
        // Adds up the free height at the middle of 64 strips; multiplied by a strip's width this
        // is the free area. A picture 16 wide with 2.4 free throughout has 38.4, so a density of
        // 0.3 gives 12 things.
        for (int i = 0; i < 64; ++i) area += std::max(0.f, scatterTop(l, -w + l.size.x * (float(i) + 0.5f) / 64.f) - bottom);
        area *= l.size.x / 64.f;
        int n = int(std::lround(perArea * area));
        for (int i = 0; i < n; ++i) {
            // Each thing gets its own slot of equal width and a random place inside it, which
            // avoids both clumps and large holes. When n is 0 the loop doesn't run, so there is no
            // division by zero.
            float x = -w + 0.3f + (l.size.x - 0.6f) * (float(i) + hash01(l.seed, unsigned(i), salt)) / float(n);
            float room = scatterTop(l, x) - bottom;
            if (room <= 0) continue;
            Vec2 at{x, bottom + room * hash01(l.seed, unsigned(i), salt + 1)};
            bool bare = false;
            // A thing that lands in a bare rect is left out, not moved. The others keep their
            // places and their index, and with it their colour, when a rect is added.
            for (const Rect& r : g.bare) bare |= at.x >= r.x && at.x <= r.x + r.width && at.y >= r.y && at.y <= r.y + r.height;
            if (!bare) paint(i, at);
        }
    };
    switch (g.cover) {
        case Cover::Grass:
            scatter(g.tufts, 21, [&](int, Vec2 at) { paintTuft(c, at, 1); });
            // Flowers follow the tufts so that no blade crosses a petal.
            scatter(g.flowers, 31, [&](int i, Vec2 at) { paintFlower(c, at, g.flowerScale, flowerColour(i)); });
            break;
        case Cover::Sand:
            // On sand the flower density is cut to 0.3 of its value and stands for shells and
            // pebbles: one in four is a shell. The seaside's 0.4 becomes 0.12 per square unit.
            scatter(g.flowers * 0.3f, 41, [&](int i, Vec2 at) {
                if (i % 4 == 0) {
                    c.ellipse(at, {0.2f, 0.13f}, Color::hex(0xffb4a2), 20);  // a shell
                    c.ellipse({at.x - 0.04f, at.y + 0.02f}, {0.11f, 0.06f}, Color::hex(0xffd6cc), 20);
                } else {
                    c.ellipse(at, {0.1f, 0.06f}, withAlpha(darker(g.colour, 0.2f), 0.8f));
                }
            });
            break;
        case Cover::Planks:
        case Cover::Plain: break;
    }
}

}  // namespace

Height rolling(float base, std::vector<Wave> waves) {
    // The closure owns the waves, so the line outlives its maker. Frequencies are radians per
    // unit, and the height stays within the base plus or minus the sum of the amplitudes: base
    // -0.2 with 0.6 and 0.3 keeps between -1.1 and 0.7. Without waves the line is flat.
    return [base, waves = std::move(waves)](float x) {
        float y = base;
        for (const Wave& v : waves) y += v.amplitude * std::sin(x * v.frequency + v.phase);
        return y;
    };
}

void paintTree(Canvas& c, Vec2 base, float k, TreeKind kind, Color dark, Color light) {
    float x = base.x, y = base.y;
    Color rim = darker(dark, 0.3f);
    float o = 0.05f * k;
    switch (kind) {
        case TreeKind::Round: {
            outlinedRect(c, {x - 0.12f * k, y, 0.24f * k, 1.0f * k}, Color::hex(0x8d5a3b), Color::hex(0x5e3a24), o * 0.8f,
                         0.05f * k);
            struct P { float x, y, r; bool lit; } puffs[] = {
                {0, 1.35f, 0.75f, false}, {-0.35f, 1.05f, 0.5f, true}, {0.38f, 1.1f, 0.52f, true}};
            // The rims of the three puffs are drawn before their fills, so the fills hide the
            // inner rims and one outline runs round the whole crown.
            for (auto p : puffs) c.circle({x + p.x * k, y + p.y * k}, p.r * k + o, rim);
            for (auto p : puffs) c.circle({x + p.x * k, y + p.y * k}, p.r * k, p.lit ? light : dark);
            c.ellipse({x - 0.25f * k, y + 1.68f * k}, {0.22f * k, 0.12f * k}, withAlpha(lighter(light, 0.5f), 0.5f), 30);
            break;
        }
        case TreeKind::Pine: {
            outlinedRect(c, {x - 0.1f * k, y, 0.2f * k, 0.6f * k}, Color::hex(0x8d5a3b), Color::hex(0x5e3a24), o * 0.8f);
            for (int i = 0; i < 3; ++i) {
                // Tiers go from the bottom up, each narrower and starting below the tip of the
                // last. For k = 1 they span 0.45 to 1.3, 0.95 to 1.7 and 1.45 to 2.1.
                float b = y + (0.45f + 0.5f * float(i)) * k, half = (0.72f - 0.17f * float(i)) * k;
                float top = b + (0.85f - 0.1f * float(i)) * k;
                std::vector<Vec2> tri{{x - half, b}, {x + half, b}, {x, top}};
                outlinedPolygon(c, tri, dark, rim, o);
                c.polygon({{x - half * 0.75f, b + 0.06f * k}, {x - half * 0.05f, b + 0.06f * k}, {x, top - 0.1f * k}},
                          withAlpha(light, 0.9f));
            }
            break;
        }
        case TreeKind::Bush: {
            struct P { float x, y, r; bool lit; } puffs[] = {
                {-0.4f, 0.32f, 0.38f, false}, {0.38f, 0.3f, 0.4f, false}, {0, 0.5f, 0.48f, true}};
            // The same two passes as for the round crown. There is no trunk, and the side puffs
            // reach slightly below the base, so the bush sits into the ground.
            for (auto p : puffs) c.circle({x + p.x * k, y + p.y * k}, p.r * k + o, rim);
            for (auto p : puffs) c.circle({x + p.x * k, y + p.y * k}, p.r * k, p.lit ? light : dark);
            break;
        }
    }
}

void paintFlower(Canvas& c, Vec2 at, float k, Color petal) {
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, and the 0.3 radians turn the flower so that no petal
        // points straight to the side.
        float a = float(i) * 2 * kPi / 5 + 0.3f;
        c.circle({at.x + 0.13f * k * std::cos(a), at.y + 0.13f * k * std::sin(a)}, 0.1f * k, petal);
    }
    c.circle(at, 0.07f * k, Color::hex(0xffb703));
}

Color flowerColour(int i) {
    const Color petals[] = {Color::hex(0xff6b9a), Color::hex(0xffffff), Color::hex(0xffd23f), Color::hex(0xb388ff)};
    // In C++ the remainder of a negative number is negative, so 4 is added and the remainder taken
    // again: -1 gives 3.
    return petals[((i % 4) + 4) % 4];
}

void paintTuft(Canvas& c, Vec2 at, float k, Color g) {
    c.line(at, {at.x - 0.12f * k, at.y + 0.3f * k}, 0.06f * k, g);
    c.line(at, {at.x, at.y + 0.36f * k}, 0.06f * k, g);
    c.line(at, {at.x + 0.12f * k, at.y + 0.3f * k}, 0.06f * k, g);
}

void paintCloud(Canvas& c, Vec2 at, Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    Color shade{0.78f, 0.86f, 0.95f, 1}, white{1, 1, 1, 1};
    struct P { float x, y, r; } puffs[] = {
        {-0.62f, -0.25f, 0.36f}, {-0.25f, 0.1f, 0.5f}, {0.2f, 0.2f, 0.55f}, {0.6f, -0.15f, 0.38f}, {0, -0.35f, 0.45f}};
    // Puff positions and radii are fractions of the cloud's half size. The shaded puffs are a
    // little larger and lower than the white ones, so what remains visible is a pale edge, mostly
    // underneath.
    for (auto p : puffs) c.ellipse({at.x + p.x * w, at.y + p.y * h - 0.06f * h}, {p.r * w * 0.9f, p.r * h * 1.3f}, shade);
    for (auto p : puffs) c.ellipse({at.x + p.x * w, at.y + p.y * h}, {p.r * w * 0.85f, p.r * h * 1.22f}, white);
}

// How far the sun's glow reaches, in sun radii.
constexpr float kSunGlow = 2.7f;

void paintSun(Canvas& c, const Sun& s) {
    float r = s.radius;
    // The glow is the sun's outermost part, since the rays end at 1.7 radii. withSunAbove sizes
    // its piece by the same constant, so anything painted farther out would be cut off there.
    c.radialGradient(s.at, r * kSunGlow, {1, 0.96f, 0.6f, 0.85f}, {1, 0.96f, 0.6f, 0});
    if (s.rays)
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * kPi / 6;
            c.line({s.at.x + 1.24f * r * std::cos(a), s.at.y + 1.24f * r * std::sin(a)},
                   {s.at.x + 1.7f * r * std::cos(a), s.at.y + 1.7f * r * std::sin(a)}, 0.165f * r, Color::hex(0xffd84d));
        }
    c.circle(s.at, r, Color::hex(0xffd84d));
    c.circle(s.at, r * 0.82f, Color::hex(0xffe27a));
}

void paintMoon(Canvas& c, const Moon& m) {
    float R = m.radius;
    c.radialGradient(m.at, R * 2.4f, {1, 0.97f, 0.8f, 0.3f}, {1, 0.97f, 0.8f, 0});
    // A crescent: the moon's disc less a disc set off to the upper right.
    Vec2 d{0.5f * R, 0.22f * R};
    float r1 = 0.86f * R, dist = std::hypot(d.x, d.y);
    // Distance from the moon's centre to the line through the two points where the discs cross,
    // measured towards the second disc. For R = 1 it is about 0.51, which makes alpha about 59
    // degrees.
    float a = (R * R - r1 * r1 + dist * dist) / (2 * dist);
    // Clamped because acos gives no number for an argument outside -1 to 1.
    float alpha = std::acos(std::clamp(a / R, -1.f, 1.f));
    float phi = std::atan2(d.y, d.x);
    Vec2 c1 = m.at + d;
    Vec2 pPlus{m.at.x + R * std::cos(phi + alpha), m.at.y + R * std::sin(phi + alpha)};
    Vec2 pMinus{m.at.x + R * std::cos(phi - alpha), m.at.y + R * std::sin(phi - alpha)};
    std::vector<Vec2> shape;
    // The outer arc goes the long way round, by the side away from the second disc, and ends at
    // pMinus. The next arc starts there and returns to pPlus along the second disc, so the two
    // close into a crescent.
    arcThrough(shape, m.at, R, phi + alpha, phi - alpha, phi + kPi, 40);
    arcThrough(shape, c1, r1, std::atan2(pMinus.y - c1.y, pMinus.x - c1.x), std::atan2(pPlus.y - c1.y, pPlus.x - c1.x),
               phi + kPi, 40);
    outlinedPolygon(c, shape, Color::hex(0xfff1b8), Color::hex(0xf2c94c), 0.05f * R);
}

void paintPond(Canvas& c, Vec2 centre, Vec2 radii) {
    // The bank is a fixed margin around the water, so it doesn't widen with a larger pond.
    c.ellipse(centre, {radii.x + 0.12f, radii.y + 0.08f}, Color::hex(0xb8e6a0));
    c.ellipse(centre, radii, Color::hex(0x4fb3e8));
    c.ellipse({centre.x, centre.y - radii.y * 0.15f}, {radii.x * 0.8f, radii.y * 0.7f}, Color::hex(0x3a9ad9));
    c.arc({centre.x - radii.x * 0.3f, centre.y + radii.y * 0.1f}, radii.y * 0.3f, 0.05f, 30, 150, {1, 1, 1, 0.6f});
}

// The order is the depth of the scene: a later layer hides an earlier one. Absent parts are
// skipped. The cover comes last and keeps below the road's lower edge by itself, through
// scatterTop.
void paintLandscape(Canvas& c, const Landscape& l) {
    float w = l.size.x / 2, h = l.size.y / 2;
    paintSky(c, l);
    if (l.sun) paintSun(c, *l.sun);
    if (l.moon) paintMoon(c, *l.moon);
    if (l.rainbow) paintRainbow(c, *l.rainbow);
    for (const Cloud& cl : l.clouds) paintCloud(c, cl.at, {cl.width, cl.width * 0.5f});
    for (const Hill& hill : l.hills) paintHill(c, hill, w, h);
    if (l.water) paintWater(c, *l.water, w, h);
    if (l.ground) paintGround(c, *l.ground, w, h);
    if (l.road) paintRoad(c, *l.road, w);
    if (l.fence) paintFence(c, *l.fence, w);
    if (l.ground && l.ground->top) paintCover(c, l);
}

std::vector<SpritePtr> withSunAbove(std::vector<SpritePtr> pieces, const std::string& name, const Landscape& l) {
    if (!l.sun) return pieces;
    const Sun sun = *l.sun;
    // `above` is how much of the glow passes the top edge. A radius of 0.9 reaches 2.43, so with
    // the centre 1.3 below the edge 1.13 is left over; at zero or less no piece is needed.
    const float reach = sun.radius * kSunGlow, top = l.size.y / 2, above = sun.at.y + reach - top;
    if (above <= 0) return pieces;
    const Vec2 size{2 * reach, above};
    // The key holds the values this picture depends on, the sun and the top edge. The pivot is the
    // landscape's origin as a fraction of a piece whose lower edge lies on the top edge, so it
    // falls outside the piece. Sharing that origin makes the glow continue the tiles without a
    // shift.
    pieces.push_back(painted(key(("sunabove:" + name).c_str(), {sun.at.x, sun.at.y, sun.radius, double(sun.rays), double(top)}),
                             size, [sun](Canvas& c) { paintSun(c, sun); }, {(reach - sun.at.x) / size.x, -top / size.y},
                             true));
    return pieces;
}

std::vector<SpritePtr> landscape(const std::string& name, const Landscape& l) {
    return withSunAbove(tiled(name, l.size, [l](Canvas& c) { paintLandscape(c, l); }, 6, true), name, l);
}

// ---- moods ----

Landscape meadow(Vec2 size) {
    Landscape l;
    l.size = size;
    float w = size.x / 2, h = size.y / 2;
    l.sun = Sun{{w - 1.6f, h - 1.4f}, 0.9f};
    float hill = -h + 0.45f * size.y, ground = -h + 0.3f * size.y;
    Hill far;
    far.top = rolling(hill, {{0.6f, 0.4f, 0.6f}, {0.3f, 1.1f, 0}});
    far.trees.at = {-0.8f * w, -0.45f * w, 0.5f * w, 0.85f * w};
    far.trees.scale = 0.8f;
    l.hills.push_back(far);
    Ground g;
    g.top = rolling(ground, {{0.22f, 0.6f, 2}});
    g.flowers = 0.3f;
    g.tufts = 0.1f;
    l.ground = g;
    return l;
}

Landscape farmyard(Vec2 size) {
    Landscape l = meadow(size);
    float h = size.y / 2;
    // Moves the trees out to the sides, leaving the middle of the hill free.
    l.hills[0].trees.at = {-0.9f * size.x / 2, 0.9f * size.x / 2};
    l.ground->flowers = 0.12f;
    l.ground->tufts = 0.3f;
    // The fence has its own gentler wave. Set 0.35 above the ground's base, its foot stays between
    // 0.01 and 0.69 above the ground's line, whatever the two waves do.
    float base = -h + 0.3f * size.y + 0.35f;
    l.fence = Fence{rolling(base, {{0.12f, 0.5f, 1}}), 1.0f};
    l.ground->clear = 0.9f;
    return l;
}

Landscape forest(Vec2 size) {
    Landscape l;
    l.size = size;
    float w = size.x / 2, h = size.y / 2;
    l.sky.top = Color::hex(0x7cc6ee);
    l.sky.horizon = Color::hex(0xe0f4ff);
    l.sun = Sun{{-w + 1.8f, h - 1.3f}, 0.75f};
    Hill back;
    back.top = rolling(-h + 0.52f * size.y, {{0.5f, 0.5f, 1}, {0.25f, 1.3f, 0}});
    back.colour = Color::hex(0x8cc97a);
    back.trees.kind = TreeKind::Pine;
    back.trees.scale = 0.7f;
    back.trees.dark = Color::hex(0x2f7d4a);
    back.trees.light = Color::hex(0x3f9a5c);
    // Trees are set at a fixed spacing from the left edge, so a wider picture gets more of them
    // and not wider gaps.
    for (float x = -w + 0.4f; x < w; x += 1.1f) back.trees.at.push_back(x);
    Hill front;
    front.top = rolling(-h + 0.4f * size.y, {{0.4f, 0.7f, 2}});
    front.colour = Color::hex(0x6fb85a);
    front.trees.scale = 1.0f;
    for (float x = -w + 0.9f; x < w; x += 2.6f) front.trees.at.push_back(x);
    l.hills = {back, front};
    Ground g;
    g.top = rolling(-h + 0.27f * size.y, {{0.15f, 0.8f, 0}});
    g.colour = Color::hex(0x63ad45);
    g.deep = Color::hex(0x4a8f33);
    g.flowers = 0.15f;
    g.tufts = 0.35f;
    l.ground = g;
    return l;
}

Landscape seaside(Vec2 size) {
    Landscape l;
    l.size = size;
    float w = size.x / 2, h = size.y / 2;
    l.sky.top = Color::hex(0x4fb0ee);
    l.sky.horizon = Color::hex(0xdff5ff);
    l.sun = Sun{{w - 1.8f, h - 1.4f}, 0.9f};
    // This comes to 0, so the water line is at the middle of the picture. The sand is painted over
    // the water up to about a quarter of the height, and the band between them is the sea.
    l.water = Water{-h + 0.5f * size.y};
    Ground g;
    g.top = rolling(-h + 0.25f * size.y, {{0.25f, 0.45f, 1}, {0.1f, 1.3f, 0}});
    g.colour = Color::hex(0xf6dfa4);
    g.deep = Color::hex(0xe9c27a);
    g.cover = Cover::Sand;
    g.flowers = 0.4f;
    l.ground = g;
    return l;
}

Landscape night(Vec2 size) {
    Landscape l = meadow(size);
    float w = size.x / 2, h = size.y / 2;
    // Without this the meadow's sun would shine next to the moon, and withSunAbove would add its
    // glow too.
    l.sun.reset();
    l.moon = Moon{{w - 1.8f, h - 1.5f}, 0.8f};
    l.sky.top = Color::hex(0x14204a);
    l.sky.horizon = Color::hex(0x3a4f8f);
    // The count follows the width and is cut to a whole number: 16 wide gives 25 stars.
    l.sky.stars = int(size.x * 1.6f);
    l.hills[0].colour = Color::hex(0x2f5d4a);
    l.hills[0].trees.dark = Color::hex(0x1f4a36);
    l.hills[0].trees.light = Color::hex(0x2a5c44);
    l.ground->colour = Color::hex(0x3b7350);
    l.ground->deep = Color::hex(0x2a5a3c);
    l.ground->flowers = 0.08f;
    return l;
}

Landscape kitchen(Vec2 size) {
    Landscape l;
    l.size = size;
    float h = size.y / 2;
    l.sky.top = Color::hex(0xfff1d6);
    l.sky.horizon = Color::hex(0xffe2b8);
    // An alpha above zero is what switches the stripes on in paintSky; here the sky serves as the
    // wall.
    l.sky.stripe = {1, 1, 1, 0.35f};
    Ground g;
    g.top = rolling(-h + 0.36f * size.y);
    g.colour = Color::hex(0xd39a5c);
    g.deep = Color::hex(0xb07a40);
    // Planks bring the seams and the lip in paintGround, and make paintCover scatter nothing,
    // whatever the densities are.
    g.cover = Cover::Planks;
    l.ground = g;
    return l;
}

}  // namespace art
