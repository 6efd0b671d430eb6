/*
 * Paints the underwater scene: the sea background, nine looks of fish with separate tails, a
 * fish's shadow, loose seaweed and a bubble. A fish number is wrapped to 0..8 to choose both its
 * colours and the name its picture is painted under, so a body and a tail asked for with the same
 * number match. The tail is drawn about its own root, and `devyatKoren` tells where that root sits
 * on the body. One strand painter serves both the background's weeds and the separate seaweed
 * picture.
 */
#include "art/devyat.h"

#include <cmath>
#include <vector>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"
#include "platform/canvas.h"

using namespace eng;

namespace art {
namespace {

struct Look { unsigned body, belly, fin; };
const Look kLooks[9] = {
    {0xff8c42, 0xffd29d, 0xe85d04}, {0x4ea8de, 0xbde0fe, 0x1e6fb8}, {0xffd23f, 0xfff3b0, 0xe0a800},
    {0xef476f, 0xffc2d1, 0xb5174b}, {0x06d6a0, 0xb7f5e4, 0x079b74}, {0x9b5de5, 0xdcc6ff, 0x6a2fb0},
    {0xf15bb5, 0xffc8ea, 0xb5127d}, {0x3ddc97, 0xc8f7dc, 0x1c9a5f}, {0xfb8500, 0xffd08a, 0xc45f00},
};
// The double remainder keeps the index in 0..8 for negative numbers too: 9 gives 0, and -1 gives 8
// where a plain % would give -1.
const Look& look(int n) { return kLooks[(n % 9 + 9) % 9]; }
// Just inside the body's fill, which ends at 0.63. The tail starts 0.05 ahead of its root, so
// placed here it overlaps the body and leaves no gap as it turns.
const Vec2 kRoot{0.62f, 0};

// The fish's body, facing left, about (0, 0): 1.3 long and 0.85 high with its fins.
void paintBody(Canvas& c, const Look& l, int n) {
    Color body = Color::hex(l.body), belly = Color::hex(l.belly), fin = Color::hex(l.fin);
    // The back and lower fins come before the body, which covers their bases and leaves only the
    // tips outside.
    c.polygon({{-0.15f, 0.32f}, {0.1f, 0.52f}, {0.35f, 0.3f}}, fin);           // the fin on its back
    c.polygon({{0.0f, -0.3f}, {0.18f, -0.46f}, {0.3f, -0.26f}}, fin);          // the fin below
    c.ellipse({0, 0}, {0.67f, 0.4f}, darker(body, 0.25f));
    c.ellipse({0, 0}, {0.63f, 0.36f}, body);
    c.ellipse({-0.05f, -0.14f}, {0.48f, 0.18f}, belly);
    // From 0 up, n and n + 9 get the same marking because 9 is a multiple of 3; this must hold
    // since they share one picture name. Fish 10 is striped like fish 1.
    if (n % 3 == 1) {  // stripes, or spots, or scales, so each fish looks its own
        for (float x : {-0.05f, 0.2f}) c.ellipse({x, 0.02f}, {0.06f, 0.3f}, withAlpha(Color::white(), 0.75f));
    } else if (n % 3 == 2) {
        for (Vec2 p : {Vec2{0.05f, 0.15f}, Vec2{0.28f, 0.05f}, Vec2{0.12f, -0.08f}}) c.circle(p, 0.06f, withAlpha(fin, 0.8f));
    } else {
        for (float x : {0.0f, 0.16f, 0.32f}) c.arc({x, 0.05f}, 0.12f, 0.03f, 110, 250, withAlpha(fin, 0.7f));
    }
    c.ellipse({0.12f, -0.02f}, {0.14f, 0.08f}, withAlpha(fin, 0.9f), -25);  // the side fin
    c.circle({-0.38f, 0.1f}, 0.1f, Color::white());
    // The pupil and its glint are each set further left than the white, so the fish looks where it
    // swims.
    c.circle({-0.4f, 0.1f}, 0.06f, Color::hex(0x1d1b20));
    c.circle({-0.42f, 0.12f}, 0.02f, Color::white());
    c.arc({-0.5f, -0.08f}, 0.08f, 0.025f, 200, 320, darker(body, 0.45f));  // smile
    c.ellipse({-0.2f, 0.22f}, {0.15f, 0.05f}, {1, 1, 1, 0.4f}, 10);
}

// Drawn to the right of the root at (0, 0), as the fish faces left; the smaller light polygon
// leaves a darker rim.
void paintTail(Canvas& c, const Look& l) {
    Color fin = Color::hex(l.fin);
    c.polygon({{-0.05f, 0}, {0.42f, 0.3f}, {0.34f, 0}, {0.42f, -0.3f}}, darker(fin, 0.15f));
    c.polygon({{0.0f, 0}, {0.38f, 0.24f}, {0.31f, 0}, {0.38f, -0.24f}}, fin);
}

// A strand of seaweed from `foot`, swaying as it goes up.
void paintWeed(Canvas& c, Vec2 foot, float height, float phase, Color colour) {
    std::vector<Vec2> left, right;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        float v = float(i) / n;
        // Multiplying the sway by v pins the strand at its foot and lets it swing wider towards
        // the tip; `phase` gives each strand its own bend.
        float x = foot.x + 0.25f * std::sin(v * 6 + phase) * v;
        // Tapers from 0.14 at the foot to 0.028 at the tip.
        float half = 0.14f * (1 - v * 0.8f);
        left.push_back({x - half, foot.y + height * v});
        right.push_back({x + half, foot.y + height * v});
    }
    std::vector<Vec2> shape = left;
    // The right side is added from the top down, so the points go once round the strand; in rising
    // order the outline would cross itself.
    for (int i = n; i >= 0; --i) shape.push_back(right[size_t(i)]);
    c.polygon(shape, colour);
}

}  // namespace

Vec2 devyatKoren() { return kRoot; }

// The sun and the waves' extent follow `size`, but the beams, weeds, stones and starfish have
// fixed places, so another size needs them checked.
std::vector<SpritePtr> devyatFon(Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x5fb8f0);
    l.sky.horizon = Color::hex(0xd4f1ff);
    l.sun = Sun{{2.4f, h - 0.55f}, 0.6f};
    l.water = Water{3.75f, Color::hex(0x7fd6f7), Color::hex(0x1f78c1), false};
    Ground g;
    g.top = rolling(-2.35f, {{0.22f, 0.5f, 1}, {0.08f, 1.4f, 0}});
    g.colour = Color::hex(0xf6dfa4);
    g.deep = Color::hex(0xe3b96d);
    g.cover = Cover::Sand;
    g.flowers = 0.35f;
    l.ground = g;
    return withSunAbove(tiled("devyat:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        // Little waves along the surface, and sunbeams slanting down through the water.
        for (float x = -w; x < w; x += 0.8f) c.arc({x + 0.4f, 3.85f}, 0.4f, 0.08f, 200, 340, withAlpha(Color::white(), 0.7f));
        for (int i = 0; i < 7; ++i) {
            float x = -11 + 3.7f * float(i);
            // Each beam leans left and widens from 0.9 to 1.6 on its way down. Beams are painted
            // before the weeds and stones, so they pass behind them.
            c.polygon({{x, 3.7f}, {x + 0.9f, 3.7f}, {x - 0.6f, -2.2f}, {x - 2.2f, -2.2f}}, {1, 1, 1, 0.07f});
        }
        // Seaweed and stones near the edges, keeping the middle of the sand clear.
        const float weeds[] = {-12.2f, -11.6f, -10.1f, -8.6f, -7.9f, 7.6f, 8.3f, 9.9f, 11.3f, 12.0f};
        // The count must match the `weeds` array above.
        for (int i = 0; i < 10; ++i) {
            float x = weeds[i];
            // The remainder spreads heights over 2.2 to 3.1 without random numbers, so a repaint
            // gives the same plants: number 5 has 1.85, keeps 0.85 and stands 2.965 high.
            paintWeed(c, {x, -2.5f}, 2.2f + 0.9f * std::fmod(float(i) * 0.37f, 1.f), float(i), i % 2 ? Color::hex(0x2d9a4e) : Color::hex(0x4cb86b));
        }
        for (Vec2 p : {Vec2{-9.4f, -2.6f}, Vec2{-7.1f, -4.3f}, Vec2{7.0f, -4.5f}, Vec2{9.3f, -2.8f}}) {
            c.ellipse(p, {0.75f, 0.45f}, Color::hex(0x8d99ae));
            c.ellipse({p.x - 0.2f, p.y + 0.15f}, {0.4f, 0.18f}, Color::hex(0xadb5c4));
        }
        // A starfish.
        Vec2 st{-6.4f, -3.9f};
        // The star's points are made about (0, 0) and then shifted to `st`.
        std::vector<Vec2> star = starPoints(0.42f, 0.18f);
        c.polygon(moved(star, st), Color::hex(0xf4845f));
        c.circle(st, 0.06f, Color::hex(0xffc2a8));
    }), "devyat:fon", l);
}

// The closure takes copies of the look and the number, so it needs nothing from the caller later.
SpritePtr devyatRyba(int n) {
    const Look l = look(n);
    return painted(key("devyat:ryba", {double((n % 9 + 9) % 9)}), {1.5f, 1.1f}, [l, n](Canvas& c) { paintBody(c, l, n); });
}

SpritePtr devyatHvost(int n) {
    const Look l = look(n);
    return painted(key("devyat:hvost", {double((n % 9 + 9) % 9)}), {0.5f, 0.7f}, [l](Canvas& c) { paintTail(c, l); },
                   {0.1f, 0.5f});
}

// One silhouette of body and tail together serves all the looks. Centred and 1.9 wide, the picture
// just holds the tail tips at 0.95.
SpritePtr devyatTen() {
    return painted("devyat:ten", {1.9f, 0.8f}, [](Canvas& c) {
        Color s{0.35f, 0.25f, 0.1f, 0.28f};
        c.ellipse({0, 0}, {0.72f, 0.3f}, s);
        c.polygon({{0.6f, 0}, {0.95f, 0.24f}, {0.88f, 0}, {0.95f, -0.24f}}, s);
    });
}

// The height is part of the name, so strands of different heights are separate pictures. The spare
// 0.2 is split by the pivot: at height 2, 0.044 lies below the foot and the rest above the tip.
SpritePtr devyatVodorosl(float height) {
    return painted(key("devyat:vodorosl", {height}), {1.0f, height + 0.2f}, [height](Canvas& c) {
        paintWeed(c, {-0.15f, 0}, height, 0.5f, Color::hex(0x2d9a4e));
        paintWeed(c, {0.15f, 0}, height * 0.8f, 2.0f, Color::hex(0x4cb86b));
    }, {0.5f, 0.02f});
}

SpritePtr devyatPuzyr() {
    return painted("devyat:puzyr", {0.3f, 0.3f}, [](Canvas& c) {
        // The rim's outer edge is at about 0.125, inside the picture's half width of 0.15.
        c.ring({0, 0}, 0.11f, 0.03f, {1, 1, 1, 0.85f});
        c.circle({0, 0}, 0.1f, {1, 1, 1, 0.18f});
        c.circle({-0.04f, 0.04f}, 0.025f, Color::white());
    });
}

}  // namespace art
