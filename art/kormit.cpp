/*
 * Builds the four backgrounds of the feeding game and paints two of its foods. A background starts
 * as a Landscape description, may have its sun, clouds and seed replaced, and passes through
 * bareRow, which has to happen before the description is copied into the painter that draws it.
 * The painter lays down the landscape first, then the barn, the room's furnishings or the palms
 * over it. The result is a list of tile sprites, to which withSunAbove may add one more piece. The
 * painters share no state: they work from a foot or centre point, with y growing upwards.
 */
#include "art/kormit.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::kormit {
namespace {

// A red barn with a white cross on its door, standing on `base`.
void paintBarn(Canvas& c, Vec2 base, float k) {
    const Color red = Color::hex(0xd9473b), dark = Color::hex(0x8f2a22), white = Color::hex(0xfdf6ec);
    // w is half the barn's width, while h and roof are full heights. With k = 1.15 the walls are
    // 3.45 wide and the ridge is 3.1 * 1.15 = 3.57 above the base.
    const float w = 1.5f * k, h = 1.9f * k, roof = 1.2f * k;
    softShadow(c, {base.x, base.y}, {w + 0.4f * k, 0.3f * k}, 0.22f);
    outlinedRect(c, {base.x - w, base.y, 2 * w, h}, red, dark, 0.07f * k);
    outlinedPolygon(c, {{base.x - w - 0.25f * k, base.y + h}, {base.x + w + 0.25f * k, base.y + h}, {base.x, base.y + h + roof}},
                    Color::hex(0x7a4a2f), dark, 0.07f * k);
    // A smaller red triangle over the brown one leaves two brown slopes showing as the roof. Both
    // stand on the same line at the top of the wall, so the red runs on from the wall without a
    // break.
    c.polygon({{base.x - w + 0.05f * k, base.y + h}, {base.x + w - 0.05f * k, base.y + h}, {base.x, base.y + h + roof * 0.88f}},
              red);
    c.circle({base.x, base.y + h + roof * 0.38f}, 0.24f * k, white);
    c.circle({base.x, base.y + h + roof * 0.38f}, 0.17f * k, Color::hex(0x5a3a24));
    Rect door{base.x - 0.7f * k, base.y, 1.4f * k, 1.35f * k};
    outlinedRect(c, door, darker(red, 0.15f), white, 0.09f * k);
    c.line({door.x, door.y}, {door.x + door.width, door.y + door.height}, 0.12f * k, white);
    c.line({door.x, door.y + door.height}, {door.x + door.width, door.y}, 0.12f * k, white);
}

// A window onto a sunny garden, with curtains.
void paintWindow(Canvas& c, Vec2 at, Vec2 size) {
    const Color frame = Color::hex(0xffffff), rim = Color::hex(0xb08a5c);
    Rect r{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
    outlinedRect(c, r, frame, rim, 0.06f, 0.1f);
    // The rect's x and y are its lower left corner, so an inset of 0.15 on each side takes 0.3 off
    // each dimension: a window 3.4 by 2.7 has glass 3.1 by 2.4.
    Rect glass{r.x + 0.15f, r.y + 0.15f, r.width - 0.3f, r.height - 0.3f};
    c.gradientRect(glass, Color::hex(0xd9f3ff), Color::hex(0x7cc8f2));
    c.ellipse({at.x, glass.y + 0.1f}, {glass.width * 0.55f, 0.5f}, Color::hex(0x8fd16a));
    paintCloud(c, {at.x + 0.35f * size.x * 0.5f, at.y + 0.25f * size.y}, {1.2f, 0.55f});
    // The glazing bars come after the garden and the cloud so that they cross in front of them.
    c.rect({at.x - 0.06f, glass.y, 0.12f, glass.height}, frame);
    c.rect({glass.x, at.y - 0.06f, glass.width, 0.12f}, frame);
    c.rect({r.x - 0.3f, r.y + r.height + 0.05f, r.width + 0.6f, 0.14f}, rim, 0.07f);
    for (float side : {-1.f, 1.f}) {
        // x is the curtain's outer edge, 0.2 outside the frame, and the `side * -` offsets point
        // inwards, so one list of points serves both curtains. The inner edge is 0.75 in at the
        // top, 0.35 at the waist and 0.55 at the hem.
        float x = side < 0 ? r.x - 0.2f : r.x + r.width + 0.2f;
        std::vector<Vec2> cloth{{x, r.y + r.height + 0.1f},
                                {x + side * -0.75f, r.y + r.height + 0.1f},
                                {x + side * -0.35f, r.y + r.height * 0.45f},
                                {x + side * -0.55f, r.y - 0.1f},
                                {x, r.y - 0.1f}};
        outlinedPolygon(c, cloth, Color::hex(0xf28482), Color::hex(0xb85453), 0.05f);
    }
    // The sill is drawn last because the curtains hang to 0.1 below the frame, and it covers their
    // hems.
    c.rect({r.x - 0.35f, r.y - 0.22f, r.width + 0.7f, 0.2f}, rim, 0.08f);
}

// A round striped rug on the floor.
void paintRug(Canvas& c, Vec2 at, Vec2 radii) {
    softShadow(c, {at.x, at.y - 0.08f}, {radii.x + 0.2f, radii.y + 0.1f}, 0.18f, Color::hex(0x4a2a10));
    const Color rings[] = {Color::hex(0x3d5a80), Color::hex(0xe9c46a), Color::hex(0xe76f51), Color::hex(0xf4f1de)};
    for (int i = 0; i < 6; ++i) {
        // Each ellipse covers the middle of the one before, so a ring is what stays visible. The
        // scales run 1, 0.84, 0.68, 0.52, 0.36, 0.2; a seventh at this step would still be
        // positive (0.04), an eighth would not. The four colours start again at the fifth ellipse.
        float k = 1 - 0.16f * float(i);
        c.ellipse(at, {radii.x * k, radii.y * k}, rings[i % 4]);
    }
}

// A framed picture of a sun over hills.
void paintFramedPicture(Canvas& c, Vec2 at, Vec2 size) {
    Rect r{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
    outlinedRect(c, r, Color::hex(0xc8894a), Color::hex(0x7a4f26), 0.05f, 0.05f);
    // The moulding takes 0.18 from each side, so a picture 2.2 by 1.7 leaves 1.84 by 1.34 for the
    // scene.
    Rect in{r.x + 0.18f, r.y + 0.18f, r.width - 0.36f, r.height - 0.36f};
    c.gradientRect(in, Color::hex(0xfff4d6), Color::hex(0xbfe6ff));
    c.circle({in.x + in.width * 0.7f, in.y + in.height * 0.65f}, 0.25f, Color::hex(0xffd84d));
    c.ellipse({in.x + in.width * 0.3f, in.y}, {in.width * 0.45f, in.height * 0.4f}, Color::hex(0x8fd16a));
    c.ellipse({in.x + in.width * 0.8f, in.y}, {in.width * 0.4f, in.height * 0.3f}, Color::hex(0x6fbf50));
}

// A palm: a curved trunk of rings and a crown of fronds.
void paintPalm(Canvas& c, Vec2 base, float k, float lean) {
    const Color bark = Color::hex(0xa0703f), ring = Color::hex(0x6e4a28);
    const float height = 4.2f * k;
    Vec2 top = base;
    for (int i = 0; i <= 14; ++i) {
        float t = float(i) / 14.f;
        // Squaring t keeps the foot of the trunk upright and puts the bend near the top. With k =
        // 1 and lean = 0.9, the trunk is 0.225 off at half height and 0.9 off at the crown.
        Vec2 p{base.x + lean * k * t * t, base.y + height * t};
        float r = (0.26f - 0.08f * t) * k;
        c.ellipse(p, {r + 0.04f * k, 0.2f * k}, ring);
        c.ellipse(p, {r, 0.16f * k}, bark);
        // After the loop this holds the last disc's centre, which the fronds and nuts hang from.
        top = p;
    }
    const Color leaf = Color::hex(0x3fa34d), leafDark = Color::hex(0x2a7336);
    for (int i = 0; i < 7; ++i) {
        // The seven fronds fan from 20 to 160 degrees, about 23 degrees apart, with lengths
        // alternating between 1.7 and 2.0 times k.
        float a = (20.f + 140.f * float(i) / 6.f) * kPi / 180.f;
        float len = (1.7f + 0.3f * float(i % 2)) * k;
        std::vector<Vec2> frond;
        // The outline goes out along one edge and the next loop comes back along the other. The
        // width follows a sine that is zero at both ends, so the edges meet at the crown and at
        // the tip. Both loops must use the same droop and width, or the frond loses its symmetry.
        for (int j = 0; j <= 10; ++j) {
            float t = float(j) / 10.f;
            float droop = -0.9f * k * t * t;
            float wdt = 0.32f * k * std::sin(t * kPi);
            // The rise is flattened to 0.7 and the droop grows with the square of t. With k = 1
            // the upright frond still ends 0.5 above the crown, while the one at 20 degrees ends
            // about 0.49 below it.
            Vec2 mid{top.x + std::cos(a) * len * t, top.y + std::sin(a) * len * t * 0.7f + droop};
            frond.push_back({mid.x - std::sin(a) * wdt, mid.y + std::cos(a) * wdt});
        }
        for (int j = 10; j >= 0; --j) {
            float t = float(j) / 10.f;
            float droop = -0.9f * k * t * t;
            float wdt = 0.32f * k * std::sin(t * kPi);
            Vec2 mid{top.x + std::cos(a) * len * t, top.y + std::sin(a) * len * t * 0.7f + droop};
            frond.push_back({mid.x + std::sin(a) * wdt, mid.y - std::cos(a) * wdt});
        }
        outlinedPolygon(c, frond, i % 2 ? leaf : lighter(leaf, 0.12f), leafDark, 0.04f * k);
    }
    // The nuts go on after the fronds to cover the place where they join; the middle one is last
    // and so lies in front.
    for (float dx : {-0.18f, 0.16f, 0.f}) outlinedCircle(c, {top.x + dx * k, top.y - 0.2f * k}, 0.16f * k,
                                                        Color::hex(0x7a4a22), Color::hex(0x4a2a10), 0.03f * k);
}

// A big leaf of the undergrowth, rooted at `base`, pointing at `degrees`.
void paintBigLeaf(Canvas& c, Vec2 base, float len, float degrees) {
    float a = degrees * kPi / 180.f;
    // `side` is `dir` turned a quarter turn anticlockwise, so adding or subtracting it gives the
    // leaf's two edges.
    Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    std::vector<Vec2> leaf;
    for (int j = 0; j <= 12; ++j) {
        // The factor 1 - 0.3t moves the widest part towards the root. Halfway along, a leaf 2.4
        // long is 0.42 * 2.4 * 0.85 = 0.86 wide on each side of its rib.
        float t = float(j) / 12.f, wdt = 0.42f * len * std::sin(t * kPi) * (1 - 0.3f * t);
        leaf.push_back({base.x + dir.x * len * t + side.x * wdt, base.y + dir.y * len * t + side.y * wdt});
    }
    for (int j = 12; j >= 0; --j) {
        float t = float(j) / 12.f, wdt = 0.42f * len * std::sin(t * kPi) * (1 - 0.3f * t);
        leaf.push_back({base.x + dir.x * len * t - side.x * wdt, base.y + dir.y * len * t - side.y * wdt});
    }
    outlinedPolygon(c, leaf, Color::hex(0x2f9e44), Color::hex(0x1d6b2c), 0.05f);
    c.line(base, {base.x + dir.x * len * 0.9f, base.y + dir.y * len * 0.9f}, 0.06f, Color::hex(0x8ad18f));
}

// The hills and the ground sit at fixed heights, not at fractions of `size`, to agree with the
// palms that background() plants at fixed points. The sun and the trees' x positions do follow the
// size.
Landscape jungle(Vec2 size) {
    const float w = size.x / 2, h = size.y / 2;
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x4cb8e8);
    l.sky.horizon = Color::hex(0xfff1c1);
    l.sun = Sun{{w - 1.5f, h - 1.3f}, 0.95f};
    Hill back;
    back.top = rolling(-0.2f, {{0.6f, 0.5f, 1}, {0.3f, 1.4f, 0}});
    back.colour = Color::hex(0x5aa84f);
    back.trees.kind = TreeKind::Bush;
    back.trees.scale = 1.3f;
    back.trees.dark = Color::hex(0x2f7d3a);
    back.trees.light = Color::hex(0x3f9a4a);
    for (float x = -w + 0.5f; x < w; x += 1.6f) back.trees.at.push_back(x);
    Hill front;
    front.top = rolling(-1.3f, {{0.35f, 0.7f, 2}});
    front.colour = Color::hex(0x4f9c45);
    front.trees.kind = TreeKind::Round;
    front.trees.scale = 1.2f;
    front.trees.dark = Color::hex(0x2d8a3e);
    front.trees.light = Color::hex(0x3ea54e);
    front.trees.at = {-w + 1.2f, 1.8f, w - 3.2f};
    // Hills are painted in the order of this list, so the farther one has to come first.
    l.hills = {back, front};
    Ground g;
    g.top = rolling(-2.3f, {{0.15f, 0.8f, 0}});
    g.colour = Color::hex(0x6cc24a);
    g.deep = Color::hex(0x4e9a35);
    g.flowers = 0.2f;
    g.tufts = 0.35f;
    l.ground = g;
    l.seed = 9;
    return l;
}

}  // namespace

// No flower or tuft where the animal and its foods stand: one would show through a food's
// picture or read as one more thing on the ground.
Landscape& bareRow(Landscape& l) {
    // The rect spans x from -7.8 to 7.8 and y from -4.0 to -0.6. paintCover tests just the point
    // where a plant is rooted, so the margins have to allow for the plant's own size.
    if (l.ground) l.ground->bare.push_back({-7.8f, kZemlya - 0.7f, 15.6f, 3.4f});
    return l;
}

// A value outside the enum falls to `default` and gets the jungle, so a list of sprites is
// returned in any case.
std::vector<SpritePtr> background(Fon fon, Vec2 size) {
    const float w = size.x / 2, h = size.y / 2;
    switch (fon) {
        case Les: {
            Landscape l = forest(size);
            // forest() puts its sun at the upper left, and this replaces it. The glow reaches 0.8
            // * 2.7 = 2.16 from a centre 1.3 below the top edge, so landscape() adds a piece for
            // the 0.86 that spills over.
            l.sun = Sun{{w - 1.5f, h - 1.3f}, 0.8f};  // away from the home button
            l.clouds = {{{-1.5f, 3.6f}, 2.6f}, {{w - 4.6f, 3.2f}, 2.2f}};
            l.seed = 8;
            return landscape("kormit_les", bareRow(l));
        }
        case Ferma: {
            Landscape l = farmyard(size);
            l.sun = Sun{{w - 1.5f, h - 1.3f}, 0.9f};
            l.clouds = {{{-1.0f, 3.5f}, 2.8f}, {{w - 4.5f, 3.0f}, 2.0f}};
            l.seed = 10;
            bareRow(l);
            // The painter holds its own copies of `l` and `w`, so later changes to the local
            // description would not reach it.
            return withSunAbove(tiled("kormit_ferma", size, [l, w](Canvas& c) {
                paintLandscape(c, l);
                // The eaves reach 1.75 * 1.15 = 2.01 to each side, which leaves about 0.59 between
                // the barn and the picture's left edge.
                paintBarn(c, {-w + 2.6f, -1.75f}, 1.15f);
            }), "kormit_ferma", l);
        }
        case Dom: {
            Landscape l = kitchen(size);
            bareRow(l);
            return withSunAbove(tiled("kormit_dom", size, [l](Canvas& c) {
                paintLandscape(c, l);
                paintWindow(c, {-3.6f, 1.6f}, {3.4f, 2.7f});
                paintFramedPicture(c, {3.9f, 1.8f}, {2.2f, 1.7f});
                // The rug covers y from -4.6 to -2.5, so the standing line kZemlya (-3.3) runs
                // across it.
                paintRug(c, {0.6f, -3.55f}, {7.6f, 1.05f});
            }), "kormit_dom", l);
        }
        case Djungli:
        default: {
            Landscape l = jungle(size);
            bareRow(l);
            return withSunAbove(tiled("kormit_djungli", size, [l, w, h](Canvas& c) {
                paintLandscape(c, l);
                // Crowns and trunks whole on a 5:4 screen (6.25 units either side).
                paintPalm(c, {-5.2f, -2.4f}, 1.0f, 0.9f);
                // The negative lean bends this palm towards the middle: its crown is at x = 5.3 -
                // 1.1 = 4.2, and its outermost frond tip reaches about 5.96.
                paintPalm(c, {5.3f, -2.3f}, 1.1f, -1.0f);
                // These leaves are rooted at the lower corners and move with the picture's size,
                // unlike the palms. Angles below 90 lean right and those above lean left, so both
                // pairs point inwards; being last, they lie in front.
                paintBigLeaf(c, {-w, -h + 0.4f}, 2.4f, 35);
                paintBigLeaf(c, {-w + 0.6f, -h}, 2.0f, 70);
                paintBigLeaf(c, {w, -h + 0.5f}, 2.3f, 145);
                paintBigLeaf(c, {w - 0.5f, -h}, 2.0f, 110);
            }), "kormit_djungli", l);
        }
    }
}

void paintGrass(Canvas& c, Vec2 o, float s) {
    const Color greens[] = {Color::hex(0x4caf50), Color::hex(0x7ed957), Color::hex(0x5fbf3f), Color::hex(0x8fe36a)};
    const Color rim = Color::hex(0x2e6b24);
    const float by = o.y - 0.42f * s;
    softShadow(c, {o.x, by}, {0.38f * s, 0.07f * s}, 0.25f);
    // Blades fanning out from the root, the tall ones in the middle.
    const int n = 11;
    for (int i = 0; i < n; ++i) {
        float u = float(i) / float(n - 1) * 2 - 1;     // -1 .. 1 across the bunch
        // Height falls off with the square of the distance from the middle: 0.88s for the centre
        // blade and 0.58s for the two outer ones.
        float height = (0.88f - 0.3f * u * u) * s;
        float lean = 0.33f * u * s;
        float root = o.x + 0.2f * u * s, half = 0.055f * s;
        std::vector<Vec2> blade;
        for (int j = 0; j <= 8; ++j) {
            float t = float(j) / 8.f;
            // The half width shrinks by 1 - t, so both edges meet in a point at the tip, while t *
            // t makes the blade leave the root upright and curve outwards.
            blade.push_back({root + lean * t * t - half * (1 - t), by + height * t});
        }
        for (int j = 8; j >= 0; --j) {
            float t = float(j) / 8.f;
            blade.push_back({root + lean * t * t + half * (1 - t), by + height * t});
        }
        // Stepping by 3 through four colours gives 0, 3, 2, 1 and round again, so neighbouring
        // blades differ and each green is used.
        outlinedPolygon(c, blade, greens[(i * 3) % 4], rim, 0.025f * s);
    }
}

void paintAcorn(Canvas& c, Vec2 o, float s) {
    const Color nut = Color::hex(0xd9a44a), nutRim = Color::hex(0x7a4f1c);
    const Color cap = Color::hex(0x8b5a2b), capRim = Color::hex(0x4f3014);
    // The nut, a little pointed at the bottom.
    Vec2 m{o.x, o.y - 0.1f * s};
    std::vector<Vec2> body;
    for (int i = 0; i <= 32; ++i) {
        float a = kPi * 2 * float(i) / 32.f;
        // The sine is negative in the lower half, so the stretch applies there alone. The nut
        // reaches 0.345s above its centre and 0.3 * 1.22 * 1.15 = 0.42s below, which is where the
        // small dark tip is put.
        float r = 0.3f * s * (1 + 0.22f * std::max(0.f, -std::sin(a)));
        body.push_back({m.x + 0.3f * s * std::cos(a), m.y + r * std::sin(a) * 1.15f});
    }
    outlinedPolygon(c, body, nut, nutRim, 0.03f * s);
    c.ellipse({m.x - 0.12f * s, m.y - 0.05f * s}, {0.07f * s, 0.16f * s}, {1, 1, 1, 0.35f}, -10);
    c.circle({m.x, m.y - 0.42f * s}, 0.03f * s, nutRim);
    // The cap with its scales, and the stem.
    const float capY = m.y + 0.2f * s;
    // The same line drawn wide in the rim colour and then narrower in the cap colour leaves a
    // 0.015s edge on either side.
    c.line({m.x, capY + 0.2f * s}, {m.x + 0.1f * s, capY + 0.36f * s}, 0.07f * s, capRim);
    c.line({m.x, capY + 0.2f * s}, {m.x + 0.1f * s, capY + 0.36f * s}, 0.04f * s, cap);
    outlinedEllipse(c, {m.x, capY}, {0.37f * s, 0.19f * s}, cap, capRim, 0.03f * s);
    for (int row = 0; row < 2; ++row)
        for (int i = -3; i <= 3; ++i) {
            // The upper row is shifted by half a step (0.045s) so that its scales sit between
            // those of the lower row.
            float x = m.x + float(i) * 0.09f * s + (row ? 0.045f * s : 0), y = capY + (row ? 0.06f : -0.05f) * s;
            // Drops scales that would stick out of the cap. The lower row keeps its seven (at most
            // 0.27s out); the upper row loses i = 3 at 0.315s, leaving six placed evenly about the
            // middle.
            if (std::fabs(x - m.x) > (row ? 0.26f : 0.32f) * s) continue;
            c.arc({x, y}, 0.05f * s, 0.018f * s, 200, 340, withAlpha(capRim, 0.7f));
        }
}

}  // namespace art::kormit
