/*
 * Paints a bedroom at night, lit or dark, and the loose parts of an oil lamp: base, glass, flame
 * and halo. paintRoom takes its colours from a palette picked by the light and then draws from the
 * wall forwards, with the lamplight or moonlight laid over everything at the end. The window, ring
 * and table measures at the top are shared by the painting and by the functions that tell a caller
 * where stars and lamp belong, so drawing and placement stay in step.
 */
#include "art/shest.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::shest {
namespace {

constexpr float kFloor = -1.9f;                   // where the wall meets the floor
const Rect kWindow{-3.0f, -0.4f, 6.0f, 3.5f};     // the glass, inside its frame
// The ring's centre is also the middle of the glass: -0.4 + 3.5 / 2 = 1.35. With these radii the
// star places stay well inside the frame and to the left of the moon.
const Vec2 kRing{0.0f, 1.35f};
const Vec2 kRingR{1.5f, 1.2f};
const Vec2 kTable{5.3f, -0.55f};                  // the bedside table's top, its middle
// The same point as kTable. The table is drawn from one and the lamp and its light are placed by
// the other, so move both together.
const Vec2 kLamp{5.3f, -0.55f};

// palette fills these by position and they all have one type, so a new or moved field needs the
// same change in both of its lists; a swapped pair would compile and just give wrong colours.
struct Palette {
    Color wall, stripe, floor, floorDeep, skirting, wood, woodDark, curtain, curtainDark, blanket, blanket2, pillow, rug, rug2;
};

Palette palette(bool lit) {
    if (lit)
        return {Color::hex(0xf2c98c), Color::hex(0xe8b877), Color::hex(0xc0834a), Color::hex(0x9c6534), Color::hex(0xa86b3a),
                Color::hex(0xb5773f), Color::hex(0x7d4a22), Color::hex(0xd64f5c), Color::hex(0xa83440), Color::hex(0x5aa0e0),
                Color::hex(0xf5d04c), Color::hex(0xfff6e5), Color::hex(0x4caf7d), Color::hex(0xf2e2a0)};
    return {Color::hex(0x2c3566), Color::hex(0x333e75), Color::hex(0x4a3728), Color::hex(0x3a2a1e), Color::hex(0x3f2e22),
            Color::hex(0x5a4030), Color::hex(0x3c2a1e), Color::hex(0x6a2e4a), Color::hex(0x4e2038), Color::hex(0x2f4f80),
            Color::hex(0x7a6a3a), Color::hex(0x9aa3c4), Color::hex(0x2e5a55), Color::hex(0x6e6a5a)};
}

// The night sky in the window: a deep gradient, the moon and a sprinkle of tiny stars.
void paintSky(Canvas& c) {
    c.gradientRect(kWindow, Color::hex(0x2a3f7a), Color::hex(0x0f1838), 0.5f);
    paintMoon(c, Moon{{2.3f, 2.45f}, 0.42f});
    for (int i = 0; i < 26; ++i) {
        // The remainders scatter the stars without a random source, so they are the same at each
        // painting, and keep their centres 0.2 inside the glass. For i = 3, 7.11 wraps to 1.51 and
        // x is -1.29; 4.83 wraps to 1.73 and y is 1.53.
        float x = kWindow.x + 0.2f + std::fmod(float(i) * 2.37f, kWindow.width - 0.4f);
        float y = kWindow.y + 0.2f + std::fmod(float(i) * 1.61f, kWindow.height - 0.4f);
        float r = 0.025f + 0.02f * float(i % 3);
        c.circle({x, y}, r, {1, 1, 0.85f, 0.5f + 0.15f * float(i % 3)});
    }
    // Roofs of the town far away under the sky.
    std::vector<Vec2> roofs{{kWindow.x, kWindow.y}};
    for (float x = kWindow.x; x <= kWindow.x + kWindow.width + 0.01f; x += 0.6f) {
        // Between 0.35 and 0.6: fabs keeps the sine from pulling a roof below 0.35. The second
        // point of each step is 0.18 higher, which gives the slanted tops.
        float h = 0.35f + 0.25f * std::fabs(std::sin(x * 2.3f));
        roofs.push_back({x, kWindow.y + h});
        roofs.push_back({x + 0.3f, kWindow.y + h + 0.18f});
    }
    roofs.push_back({kWindow.x + kWindow.width, kWindow.y});
    c.polygon(roofs, Color::hex(0x141c3a));
    // The little lights end 0.24 above the bottom of the glass, below the lowest roof, so they
    // always have a dark house behind them.
    for (float x = kWindow.x + 0.4f; x < kWindow.x + kWindow.width; x += 1.1f)
        c.rect({x, kWindow.y + 0.12f, 0.09f, 0.12f}, Color::hex(0xffd54f, 0.8f));
}

void paintCurtain(Canvas& c, float x0, float x1, const Palette& p, bool left) {
    float top = kWindow.y + kWindow.height + 0.55f, bottom = kFloor + 0.6f;
    std::vector<Vec2> shape{{x0, top}, {x1, top}};
    // Tied back towards the wall halfway down.
    float tie = 0.9f;
    // inner is the edge beside the glass and outer the one by the wall, so the same points serve
    // both curtains.
    float inner = left ? x1 : x0, outer = left ? x0 : x1;
    shape.push_back({inner, tie + 0.3f});
    shape.push_back({(inner + outer) / 2, tie});
    shape.push_back({inner + (outer - inner) * 0.2f, bottom});
    shape.push_back({outer, bottom});
    // The points after the top edge run down the inner side and back to the outer one. That
    // follows on from x1 only when x1 is the inner edge; on the right curtain it is the outer one,
    // and without the reversal the outline would cross itself.
    if (!left) std::reverse(shape.begin() + 2, shape.end());
    outlinedPolygon(c, shape, p.curtain, p.curtainDark, 0.05f);
    for (int i = 1; i < 4; ++i) {
        float x = x0 + (x1 - x0) * float(i) / 4.f;
        // The folds stop at 1.3, above the narrowing at the tie, and lean towards the wall.
        c.line({x, top}, {x + (left ? -0.1f : 0.1f), tie + 0.4f}, 0.05f, withAlpha(p.curtainDark, 0.6f));
    }
    c.rect({(inner + outer) / 2 - 0.25f, tie - 0.05f, 0.5f, 0.14f}, Color::hex(0xf5c542), 0.05f);
}

void paintRoom(Canvas& c, Vec2 size, bool lit) {
    const Palette p = palette(lit);
    float w = size.x / 2, h = size.y / 2;
    // The wallpaper.
    c.rect({-w, kFloor, size.x, h - kFloor}, p.wall);
    for (float x = -w; x < w; x += 0.8f) c.rect({x, kFloor, 0.32f, h - kFloor}, p.stripe);
    // The dots sit in the middle of the plain strips: a stripe covers the first 0.32 of each 0.8,
    // and the middle of the rest is at 0.56.
    for (float x = -w + 0.56f; x < w; x += 0.8f)
        for (float y = kFloor + 0.4f; y < h; y += 0.8f) c.circle({x, y}, 0.05f, withAlpha(p.stripe, 1));
    // The floor, its boards running away from us.
    c.gradientRect({-w, -h, size.x, kFloor + h}, p.floorDeep, p.floor);
    // Each board line starts nearer the centre at the wall than it ends at the bottom, so the
    // lines fan out: for x = 4 it goes from 3.2 to 5.4.
    for (float x = -w; x < w; x += 1.1f) c.line({x * 0.8f, kFloor}, {x * 1.35f, -h}, 0.04f, withAlpha(p.floorDeep, 0.8f));
    // Painted after the wall and the floor to cover the seam between them.
    c.rect({-w, kFloor - 0.05f, size.x, 0.35f}, p.skirting);
    c.rect({-w, kFloor + 0.25f, size.x, 0.05f}, darker(p.skirting, 0.25f));
    // The mouse hole in the skirting: an arch standing on the floor.
    std::vector<Vec2> hole;
    for (int i = 0; i <= 20; ++i) {
        float a = kPi * float(i) / 20.f;
        hole.push_back({-2.1f + 0.4f * std::cos(a), kFloor - 0.05f + 0.55f * std::sin(a)});
    }
    c.polygon(hole, Color::hex(0x120c08));
    // The line is left open, so the arch gets an edge but its foot on the floor doesn't.
    c.polyline(hole, 0.06f, darker(p.skirting, 0.35f));
    // The window: frame, sill, the sky, and the curtains.
    c.rect({kWindow.x - 0.3f, kWindow.y - 0.3f, kWindow.width + 0.6f, kWindow.height + 0.6f}, p.woodDark, 0.7f);
    c.rect({kWindow.x - 0.22f, kWindow.y - 0.22f, kWindow.width + 0.44f, kWindow.height + 0.44f}, lit ? Color::hex(0xfaf3e6)
                                                                                                        : Color::hex(0x8f96b5), 0.65f);
    // The sky fills just the glass, so the two larger rectangles before it remain as the frame.
    // Painted earlier, it would be hidden by them.
    paintSky(c);
    c.rect({kWindow.x - 0.55f, kWindow.y - 0.45f, kWindow.width + 1.1f, 0.25f}, p.wood, 0.06f);
    c.rect({kWindow.x - 0.5f, kWindow.y - 0.55f, kWindow.width + 1.0f, 0.12f}, p.woodDark, 0.05f);
    c.rect({kWindow.x - 1.4f, kWindow.y + kWindow.height + 0.55f, kWindow.width + 2.8f, 0.14f}, p.woodDark, 0.07f);
    // Both curtains stop 0.05 short of the glass, so the whole sky stays in view.
    paintCurtain(c, kWindow.x - 1.3f, kWindow.x - 0.05f, p, true);
    paintCurtain(c, kWindow.x + kWindow.width + 0.05f, kWindow.x + kWindow.width + 1.3f, p, false);
    // The rug.
    c.ellipse({0.3f, -3.55f}, {4.6f, 0.95f}, p.rug);
    c.ellipse({0.3f, -3.55f}, {4.1f, 0.78f}, p.rug2);
    c.ellipse({0.3f, -3.55f}, {3.5f, 0.6f}, p.rug);
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * float(i) / 12.f;
        // The dots run along the middle of the pale band: 3.8 is halfway between 3.5 and 4.1, and
        // 0.69 between 0.6 and 0.78.
        c.circle({0.3f + 3.8f * std::cos(a), -3.55f + 0.69f * std::sin(a)}, 0.07f, p.rug2);
    }
    // The bed on the left: legs, the frame, a fat pillow and a patchwork blanket.
    float bx0 = -8.6f, bx1 = -4.1f, by = -1.1f;
    for (float x : {bx0 + 0.3f, bx1 - 0.3f}) c.rect({x - 0.1f, -2.8f, 0.2f, 1.8f}, p.woodDark);
    outlinedRect(c, {bx0 - 0.2f, by - 0.2f, 0.4f, 3.0f}, p.wood, p.woodDark, 0.05f, 0.15f);
    outlinedRect(c, {bx0, -2.3f, bx1 - bx0, 1.3f}, p.wood, p.woodDark, 0.05f, 0.1f);
    outlinedEllipse(c, {-7.4f, by + 0.35f}, {1.0f, 0.42f}, p.pillow, darker(p.pillow, 0.3f), 0.04f, 6);
    const float top = by + 0.2f, low = -2.15f, x0 = -6.7f, x1 = bx1 + 0.2f;
    std::vector<Vec2> blanket{{x0, top}, {x1, top}, {x1 + 0.05f, low}, {x0 - 0.05f, low}};
    // The blanket comes after the pillow and covers its right end, which reaches -6.4 while the
    // blanket starts at -6.7.
    outlinedPolygon(c, blanket, p.blanket, darker(p.blanket, 0.35f), 0.05f);
    const int cols = 4, rows = 2;
    float cw = (x1 - x0) / float(cols), rh = (top - low) / float(rows);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            if ((i + j) % 2) c.rect({x0 + cw * float(i) + 0.04f, low + rh * float(j) + 0.04f, cw - 0.08f, rh - 0.08f},
                                    withAlpha(p.blanket2, 0.75f));
    c.line({x0, top - 0.25f}, {x1, top - 0.25f}, 0.06f, withAlpha(lighter(p.blanket, 0.4f), 0.8f));
    // The bedside table under the lamp, and the shelf of books on the right.
    outlinedRect(c, {kTable.x - 1.1f, kTable.y - 0.18f, 2.2f, 0.22f}, p.wood, p.woodDark, 0.04f, 0.05f);
    // The height is worked out so that the body ends at the underside of the table top: from -2.5
    // it rises 1.77 to -0.73. Its foot is 0.6 below the wall's, which brings the table forward
    // into the room.
    outlinedRect(c, {kTable.x - 0.9f, kFloor - 0.6f, 1.8f, kTable.y - 0.18f - kFloor + 0.6f}, p.wood, p.woodDark, 0.04f, 0.05f);
    c.rect({kTable.x - 0.7f, kTable.y - 1.0f, 1.4f, 0.05f}, p.woodDark);
    c.circle({kTable.x, kTable.y - 0.75f}, 0.07f, Color::hex(0xf5c542));
    outlinedRect(c, {6.9f, 1.0f, 2.6f, 0.15f}, p.wood, p.woodDark, 0.04f);
    const Color books[] = {Color::hex(0xe53935), Color::hex(0x1e88e5), Color::hex(0x43a047), Color::hex(0xfdd835), Color::hex(0x8e24aa)};
    for (int i = 0; i < 7; ++i) {
        float bh = 0.6f + 0.12f * float(i % 3);
        // The books' colours aren't in the palette, so they are darkened here for the night. Seven
        // books share five colours, and the first two come round again.
        Color b = lit ? books[i % 5] : darker(books[i % 5], 0.55f);
        c.rect({7.0f + 0.33f * float(i), 1.15f, 0.28f, bh}, b, 0.03f);
    }
    // The slippers on the rug.
    for (float dx : {0.0f, 0.55f}) outlinedEllipse(c, {2.7f + dx, -4.3f + 0.05f * dx}, {0.24f, 0.5f}, p.curtain, p.curtainDark, 0.04f, 80);
    // The light comes last because it is a see-through layer that has to tint all that is already
    // painted.
    if (lit) {
        // The lamp's warm light on the wall and the floor about it.
        c.radialGradient({kLamp.x, kLamp.y + 1.0f}, 7.5f, {1, 0.93f, 0.7f, 0.5f}, {1, 0.85f, 0.5f, 0});
    } else {
        // Moonlight through the window falls on the floor.
        c.polygon({{kWindow.x, kWindow.y}, {kWindow.x + kWindow.width, kWindow.y}, {4.4f, -4.9f}, {-2.0f, -4.9f}},
                  {0.7f, 0.8f, 1, 0.07f});
    }
}

}  // namespace

// k = 0 gives (0, 2.55) and k = 1 about (1.3, 1.95). Six steps make a full turn, so k = 6 lands on
// k = 0 again.
Vec2 starPlace(int k) {
    float a = kPi / 2 - float(k) * kPi / 3;  // from the top, clockwise
    return {kRing.x + kRingR.x * std::cos(a), kRing.y + kRingR.y * std::sin(a)};
}

Vec2 lampFoot() { return kLamp; }

std::vector<SpritePtr> background(Vec2 size, bool lit) {
    // Lit and dark rooms have separate names but the same measures, so one can replace the other
    // without anything shifting.
    return tiled(lit ? "shest:svet" : "shest:fon", size, [=](Canvas& c) { paintRoom(c, size, lit); });
}

// Measured from the lamp's foot: it falls inside the collar that lampBase paints from 0.68 to
// 0.76, so the glass appears to sit in it.
Vec2 lampGlassAt() { return {0, 0.72f}; }

SpritePtr lampBase() {
    return painted("shest:lamp_base", {1.4f, 1.0f}, [](Canvas& c) {
        const Color brass = Color::hex(0xd4a017), brassDark = Color::hex(0x8a6510), brassLight = Color::hex(0xf5d76e);
        softShadow(c, {0, 0.02f}, {0.6f, 0.08f}, 0.35f);
        outlinedEllipse(c, {0, 0.08f}, {0.5f, 0.1f}, brass, brassDark, 0.03f);
        outlinedRect(c, {-0.1f, 0.1f, 0.2f, 0.25f}, brass, brassDark, 0.03f);
        outlinedEllipse(c, {0, 0.5f}, {0.45f, 0.24f}, Color::hex(0xe8b33a), brassDark, 0.03f);  // the oil bowl
        c.ellipse({-0.15f, 0.56f}, {0.15f, 0.06f}, withAlpha(brassLight, 0.8f), 15);
        outlinedRect(c, {-0.2f, 0.68f, 0.4f, 0.08f}, brass, brassDark, 0.02f);
        // The little wheel that turns the wick up.
        outlinedCircle(c, {0.3f, 0.74f}, 0.07f, brassLight, brassDark, 0.02f);
    }, {0.5f, 0.02f});
}

SpritePtr lampGlass() {
    return painted("shest:lamp_glass", {0.9f, 1.5f}, [](Canvas& c) {
        // A chimney with a round belly, white so the renderer tints it.
        std::vector<Vec2> side;
        for (int i = 0; i <= 24; ++i) {
            float t = float(i) / 24.f;
            // Up to t = 0.6 one half wave of the sine makes the belly, from 0.14 at the foot to
            // 0.34 at t = 0.3 and back. Above that the sine term is switched off and the neck
            // keeps 0.16, which continues the curve without a visible step.
            float r = 0.14f + 0.2f * std::sin(kPi * std::min(t / 0.6f, 1.f)) * (t < 0.6f ? 1.f : 0.f) + (t >= 0.6f ? 0.02f : 0.f);
            side.push_back({r, 1.35f * t});
        }
        std::vector<Vec2> shape = side;
        // Going back down with x negated closes the outline as one loop. The index is an int
        // because it has to reach -1 to end the loop.
        for (int i = int(side.size()) - 1; i >= 0; --i) shape.push_back({-side[size_t(i)].x, side[size_t(i)].y});
        c.polygon(shape, Color::white());
        // The edge is a neutral grey, so a tint makes it a darker shade of the glass's own colour.
        c.polyline(shape, 0.04f, {0.72f, 0.72f, 0.72f, 1}, true);
        c.ellipse({-0.13f, 0.45f}, {0.05f, 0.2f}, {1, 1, 1, 1});
    }, {0.5f, 0.02f});
}

SpritePtr flame() {
    return painted("shest:flame", {0.4f, 0.6f}, [](Canvas& c) {
        std::vector<Vec2> f{{0, 0.55f}, {0.12f, 0.3f}, {0.12f, 0.1f}, {0, 0.02f}, {-0.12f, 0.1f}, {-0.12f, 0.3f}};
        c.polygon(f, Color::hex(0xff9800));
        // The yellow and white cores sit low in the flame, leaving the tip orange. The pivot is at
        // its foot, so scaling makes it grow upwards.
        c.ellipse({0, 0.17f}, {0.07f, 0.13f}, Color::hex(0xffeb3b));
        c.ellipse({0, 0.1f}, {0.04f, 0.06f}, Color::white());
    }, {0.5f, 0.03f});
}

SpritePtr halo() {
    return painted("shest:halo", {2.6f, 2.6f}, [](Canvas& c) {
        // The radius is half the picture's side, so the glow has faded to nothing where it meets
        // the edges and no square shows.
        c.radialGradient({0, 0}, 1.3f, {1, 0.9f, 0.55f, 0.55f}, {1, 0.8f, 0.4f, 0});
    });
}

}  // namespace art::shest
