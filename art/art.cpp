/*
 * Draws the game's common pictures from code, as layers of simple shapes. The paint functions draw
 * about a given point at a given size, while the functions returning a SpritePtr either pass a
 * key, a size and a drawing lambda to painted, or ask picture for a drawing by name. Later shapes
 * cover earlier ones, so the order of calls matters: shadows and rims come first, faces next,
 * glints and details last. Coordinates have y pointing up, arc angles are in degrees anticlockwise
 * from the right, and dimensions are largely fractions of the requested size.
 */
#include "art/art.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"
#include "art/painters.h"
#include "art/picture.h"

using namespace eng;

namespace art {

// ---- painters of the picture table: each about `o`, `s` across ----

void paintStar(Canvas& c, Vec2 o, float s) {
    float r = s / 2;
    // The dark star is larger than the yellow one over it (0.98 against 0.84 of the radius), and
    // what stays uncovered is the rim.
    c.polygon(moved(starPoints(r * 0.98f, r * 0.45f), o), Color::hex(0xe8a400));
    c.polygon(moved(starPoints(r * 0.84f, r * 0.38f), o), Color::hex(0xffd23f));
    c.ellipse(o + Vec2{-0.18f * r, 0.2f * r}, {0.16f * r, 0.09f * r}, {1, 1, 1, 0.6f}, 30);
    c.circle(o + Vec2{-0.14f * r, -0.02f * r}, 0.06f * r, Color::hex(0x5a3a00));
    c.circle(o + Vec2{0.14f * r, -0.02f * r}, 0.06f * r, Color::hex(0x5a3a00));
    // From 200 to 340 degrees the arc passes through 270, its lowest point, which makes it a
    // smile.
    c.arc(o + Vec2{0, -0.1f * r}, 0.14f * r, 0.04f * r, 200, 340, Color::hex(0x5a3a00));
}

void paintStarSlot(Canvas& c, Vec2 o, float s) {
    float r = s / 2;
    // The same proportions as in paintStar, so a star of equal size lands exactly on its slot;
    // change both together.
    c.polygon(moved(starPoints(r * 0.98f, r * 0.45f), o), {1, 1, 1, 0.75f});
    c.polygon(moved(starPoints(r * 0.84f, r * 0.38f), o), {1, 1, 1, 0.35f});
    c.polyline(moved(starPoints(r * 0.95f, r * 0.44f), o), r * 0.07f, {0.93f, 0.72f, 0.2f, 0.8f}, true);
}

void paintHome(Canvas& c, Vec2 o, float s) {
    float r = s / 2;
    // The plate: shadow, orange rim, a lighter face with a glint.
    c.circle(o + Vec2{0.02f * s, -0.04f * s}, r * 0.97f, {0, 0, 0, 0.22f});
    c.circle(o, r * 0.95f, Color::hex(0xe76f00));
    c.circle(o, r * 0.83f, Color::hex(0xff9f1c));
    c.radialGradient(o + Vec2{-0.15f * r, 0.2f * r}, r * 0.6f, withAlpha(Color::hex(0xffc65c), 0.9f),
                     withAlpha(Color::hex(0xffc65c), 0));
    // The house: a roof, a chimney and a wall with a door, white with an outline.
    Color ink = Color::hex(0xb85400);
    std::vector<Vec2> roof{{-0.6f * r, 0.0f}, {0.6f * r, 0.0f}, {0, 0.54f * r}};
    Rect wall{o.x - 0.4f * r, o.y - 0.48f * r, 0.8f * r, 0.56f * r};
    c.ellipse(o + Vec2{-0.3f * r, 0.55f * r}, {0.3f * r, 0.11f * r}, {1, 1, 1, 0.3f}, 20);
    // Chimney, wall and roof go in this order so that the roof hides the joints: the chimney
    // starts at 0.12 r, inside the roof, and the wall's top at 0.08 r lies above the roof's base
    // at 0.
    outlinedRect(c, {o.x + 0.22f * r, o.y + 0.12f * r, 0.14f * r, 0.32f * r}, Color::white(), ink, 0.05f * r);
    outlinedRect(c, wall, Color::white(), ink, 0.05f * r, 0.04f * r);
    outlinedPolygon(c, moved(roof, o), Color::white(), ink, 0.05f * r);
    c.rect({o.x - 0.11f * r, o.y - 0.48f * r, 0.22f * r, 0.32f * r}, Color::hex(0xff9f1c), 0.06f * r);
}

void paintSpeaker(Canvas& c, Vec2 o, float s) {
    float r = s / 2;
    Color ink = Color::hex(0x264653);
    c.rect({o.x - r * 0.62f, o.y - r * 0.2f, r * 0.3f, r * 0.4f}, ink, r * 0.05f);
    // The cone starts at -0.36 r while the box ends at -0.32 r; the overlap leaves no gap between
    // them.
    c.polygon(moved({{-r * 0.36f, -r * 0.2f}, {-r * 0.05f, -r * 0.5f}, {-r * 0.05f, r * 0.5f}, {-r * 0.36f, r * 0.2f}}, o),
              ink);
    c.arc(o + Vec2{-r * 0.05f, 0}, r * 0.3f, r * 0.09f, -50, 50, ink);
    c.arc(o + Vec2{-r * 0.05f, 0}, r * 0.55f, r * 0.09f, -50, 50, ink);
}

void paintGlobe(Canvas& c, Vec2 o, float s) {
    // The globe takes 62% of the width: for s = 1 the radius is 0.31, which leaves 0.19 free on
    // each side, less what the ring's stroke takes.
    float r = s / 2 * 0.62f;
    Color ink = Color::hex(0x264653);
    c.circle(o, r, Color::hex(0x8ecae6));
    c.ring(o, r, r * 0.12f, ink);
    c.line(o + Vec2{-r, 0}, o + Vec2{r, 0}, r * 0.1f, ink);
    c.arc(o, r * 0.5f, r * 0.1f, 90, 270, ink);
    c.arc(o, r * 0.5f, r * 0.1f, -90, 90, ink);
    c.line(o + Vec2{0, -r}, o + Vec2{0, r}, r * 0.1f, ink);
}

void paintCross(Canvas& c, Vec2 o, float s) {
    float r = s / 2;
    // Both dark strokes are drawn before both red ones, otherwise the second stroke's dark edge
    // would cut across the first at the centre. The edge shows (0.16 - 0.11) / 2 = 0.025 s on each
    // side.
    for (auto [width, colour] : {std::pair{0.16f, Color{0.6f, 0, 0, 1}}, std::pair{0.11f, Color::hex(0xe63946)}}) {
        c.line(o + Vec2{-r * 0.7f, -r * 0.7f}, o + Vec2{r * 0.7f, r * 0.7f}, s * width, colour);
        c.line(o + Vec2{-r * 0.7f, r * 0.7f}, o + Vec2{r * 0.7f, -r * 0.7f}, s * width, colour);
    }
}

void paintArrow(Canvas& c, Vec2 o, float s, bool up) {
    float r = s / 2, k = up ? 1.f : -1.f;
    c.circle(o + Vec2{0, -0.03f * s}, r * 0.96f, {0, 0, 0, 0.2f});
    c.circle(o, r * 0.94f, Color::hex(0xff9f1c));
    c.circle(o, r * 0.8f, Color::hex(0xffbf47));
    std::vector<Vec2> tri{{-0.42f * r, -0.18f * r * k}, {0.42f * r, -0.18f * r * k}, {0, 0.42f * r * k}};
    // Negating y mirrors the triangle and reverses its winding; the swap makes it anticlockwise
    // again, as for the upward arrow.
    if (!up) std::swap(tri[0], tri[1]);
    c.polygon(moved(tri, o), Color::white());
    // The stem runs 0.38 r into the head. There the head is still about 0.154 r wide on each side,
    // just enough to hide the stem's half width of 0.15 r.
    c.rect({o.x - 0.15f * r, o.y + (up ? -0.5f * r : -0.2f * r), 0.3f * r, 0.7f * r}, Color::white(), 0.05f * r);
}

// ---- the pictures ----

SpritePtr plate(Vec2 size, Color fill, Color rim) {
    // The key holds every value the drawing depends on, colours included; a new parameter has to
    // be added to it as well.
    return painted(key("plate", {size.x, size.y, code(fill), code(rim)}), size, [=](Canvas& c) {
        float r = std::min(size.x, size.y) * 0.28f;
        Rect outer{-size.x / 2, -size.y / 2, size.x, size.y};
        c.rect({outer.x + 0.04f, outer.y - 0.02f, outer.width - 0.04f, outer.height - 0.02f}, {0, 0, 0, 0.18f}, r);
        // Raised by a fixed 0.05 at the bottom, which lets the shadow show below the rim. This
        // offset doesn't grow with the plate.
        c.rect({outer.x, outer.y + 0.05f, outer.width, outer.height - 0.05f}, rim, r);
        float m = std::min(size.x, size.y) * 0.07f;
        // The 0.05 is repeated so the border is even on all sides. A 2 by 1 plate has m = 0.07,
        // its rim spans y from -0.45 to 0.5 and its face from -0.38 to 0.43.
        Rect inner{outer.x + m, outer.y + m + 0.05f, outer.width - 2 * m, outer.height - 2 * m - 0.05f};
        c.gradientRect(inner, fill, lighter(fill, 0.35f), r * 0.8f);
        // The corner radius, 0.11 of the inner height, is half the strip's 0.22, so its ends are
        // fully round.
        c.rect({inner.x + inner.width * 0.12f, inner.y + inner.height * 0.62f, inner.width * 0.76f, inner.height * 0.22f},
               {1, 1, 1, 0.25f}, inner.height * 0.11f);
    });
}

SpritePtr roundPlate(float d, Color fill, Color rim) {
    return painted(key("roundplate", {d, code(fill), code(rim)}), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0.02f * d, -0.03f * d}, r * 0.97f, {0, 0, 0, 0.2f});
        c.circle({0, 0}, r * 0.96f, rim);
        c.circle({0, 0}, r * 0.84f, fill);
        Color glow = lighter(fill, 0.4f);
        // Fades to the same colour at zero alpha, so only the opacity falls off and the hue stays.
        c.radialGradient({-0.15f * r, 0.2f * r}, r * 0.62f, glow, withAlpha(glow, 0));
        c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.18f * r}, {1, 1, 1, 0.3f}, -15);
    });
}

SpritePtr whitePlate(float d) {
    return painted(key("whiteplate", {d}), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0, -0.03f * d}, r * 0.97f, {0.75f, 0.75f, 0.75f, 1});
        c.circle({0, 0}, r * 0.93f, {1, 1, 1, 1});
        c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.16f * r}, {1, 1, 1, 0.6f}, -15);
    });
}

// Pictures fetched by name rely on the picture table, so the name here has to match the entry
// there.
SpritePtr home(float d) { return picture("home", d); }

SpritePtr cloud(Vec2 size) {
    return painted(key("cloud", {size.x, size.y}), size, [=](Canvas& c) { paintCloud(c, middle(c), size); });
}

SpritePtr arrow(float s, bool up) { return picture(up ? "arrow_up" : "arrow_down", s); }
SpritePtr star(float s) { return picture("progress_star", s); }
SpritePtr starSlot(float s) { return picture("star_slot", s); }
SpritePtr cross(float s) { return picture("off_cross", s); }
SpritePtr speaker(float s) { return picture("speaker", s); }
SpritePtr globe(float s) { return picture("globe", s); }

SpritePtr balloon(float h) {
    float w = h * 0.62f;
    return painted(key("balloon", {h}), {w, h}, [=](Canvas& c) {
        // Body in the upper part, knot and string below; white so the colour tints it.
        float br = w * 0.48f;
        Vec2 centre{0, h * 0.5f - br * 1.12f};
        // The string starts at the body's lowest point, 1.15 br below its centre, and is drawn
        // before the knot and body so that they cover its upper end.
        c.bezier({0, centre.y - br * 1.15f}, {w * 0.12f, centre.y - br * 1.5f}, {-w * 0.12f, -h * 0.3f},
                 {w * 0.05f, -h * 0.5f}, h * 0.012f, {0.55f, 0.55f, 0.55f, 1});
        // The knot's tip reaches 1.05 br below the centre, inside the body drawn next, so the two
        // join without a gap.
        c.polygon({{-br * 0.16f, centre.y - br * 1.2f}, {br * 0.16f, centre.y - br * 1.2f}, {0, centre.y - br * 1.05f}},
                  {0.85f, 0.85f, 0.85f, 1});
        c.ellipse(centre, {br, br * 1.15f}, {0.86f, 0.86f, 0.86f, 1});
        c.ellipse({centre.x - br * 0.06f, centre.y + br * 0.06f}, {br * 0.92f, br * 1.07f}, {1, 1, 1, 1});
        c.ellipse({centre.x - br * 0.38f, centre.y + br * 0.42f}, {br * 0.16f, br * 0.3f}, {1, 1, 1, 0.9f}, -25);
    });
}

SpritePtr balloonShine(float h) {
    // Repeats the width and radius factors of balloon; change them together. The picture is only
    // as big as the body (for h = 1 about 0.6 by 0.68), so it belongs at the body's centre, not at
    // the balloon picture's.
    float br = h * 0.62f * 0.48f;
    return painted(key("balloon-shine", {h}), {br * 2, br * 2.3f}, [br](Canvas& c) {
        c.ellipse({-br * 0.4f, br * 0.45f}, {br * 0.17f, br * 0.33f}, {1, 1, 1, 0.7f}, -25);
        c.circle({-br * 0.5f, br * 0.02f}, br * 0.07f, {1, 1, 1, 0.55f});
    });
}

SpritePtr softDot(float s) {
    return painted(key("softdot", {s}), {s, s}, [=](Canvas& c) {
        c.radialGradient({0, 0}, s / 2, {1, 1, 1, 1}, {1, 1, 1, 0});
        // A solid core of radius 0.22 s over a glow reaching 0.5 s keeps the middle fully white.
        c.circle({0, 0}, s * 0.22f, {1, 1, 1, 1});
    });
}

SpritePtr fullRect() {
    // One unit a side, so an object's scale is directly the rectangle's size in units.
    return painted("fullrect", {1, 1}, [](Canvas& c) { c.clear(Color::white()); });
}

SpritePtr phone(float height) {
    return painted(key("phone", {height}), {height * 0.55f, height}, [=](Canvas& c) {
        const Vec2 o = middle(c);
        const float w = height * 0.55f, h = height;
        const Color body = Color::hex(0x2b2d42), glass = Color::hex(0x8fd3f7);
        c.rect({o.x - w / 2, o.y - h / 2, w, h}, body, w * 0.16f);
        // The glass spans -0.40 h to 0.38 h, leaving 0.10 h of body below it, where the button is
        // centred at -0.45 h.
        c.rect({o.x - w * 0.41f, o.y - h * 0.40f, w * 0.82f, h * 0.78f}, glass, w * 0.05f);
        // A hill and a sun on the screen, and a smile: a friendly picture, not a warning.
        std::vector<Vec2> hill{{o.x + w * 0.41f, o.y - h * 0.40f}, {o.x - w * 0.41f, o.y - h * 0.40f}};
        // The two bottom corners come first, right then left, so these points from left to right
        // close the outline without crossing it. The top rises from -0.30 h at the edges to -0.26
        // h in the middle.
        for (int i = 0; i <= 12; ++i) {
            float t = float(i) / 12.f;
            hill.push_back({o.x - w * 0.41f + w * 0.82f * t, o.y - h * 0.30f + h * 0.04f * std::sin(t * kPi)});
        }
        c.polygon(hill, Color::hex(0x8cc95a));
        c.circle({o.x + w * 0.18f, o.y + h * 0.22f}, w * 0.12f, Color::hex(0xffd166));
        c.circle({o.x - w * 0.14f, o.y + h * 0.02f}, w * 0.05f, body);
        c.circle({o.x + w * 0.14f, o.y + h * 0.02f}, w * 0.05f, body);
        c.arc({o.x, o.y - h * 0.04f}, w * 0.16f, w * 0.04f, 200, 340, body);
        c.circle({o.x, o.y - h * 0.45f}, w * 0.05f, Color::hex(0x8d99ae));
    });
}

SpritePtr turnArrow(float d) {
    return painted(key("turn_arrow", {d}), {d, d}, [=](Canvas& c) {
        const Vec2 o = middle(c);
        const float r = d * 0.42f, wdt = d * 0.07f;
        const Color col = Color::hex(0xffd166), rim = Color::hex(0xe76f51);
        // The rim arc is 0.03 d thicker, which shows 0.015 d on each side, the same figure as the
        // head's outline.
        c.arc(o, r, wdt + d * 0.03f, 30, 150, rim);
        c.arc(o, r, wdt, 30, 150, col);
        // The head at the arc's right end, pointing on round the way the phone turns
        // (clockwise: down and to the right).
        const float a = 30 * kPi / 180;
        // The angle must equal the start angle of the arcs above, or the head comes off the line.
        Vec2 tip{o.x + r * std::cos(a), o.y + r * std::sin(a)};
        // The radius direction turned a quarter clockwise: at 30 degrees it is (0.5, -0.87).
        Vec2 along{std::sin(a), -std::cos(a)}, out{std::cos(a), std::sin(a)};
        const float k = d * 0.13f;
        // The point lies 0.182 d beyond the arc's end, at about (0.455 d, 0.052 d) from the
        // centre, still inside the picture's half width of 0.5 d.
        std::vector<Vec2> head{{tip.x + along.x * k * 1.4f, tip.y + along.y * k * 1.4f},
                               {tip.x + out.x * k, tip.y + out.y * k},
                               {tip.x - out.x * k, tip.y - out.y * k}};
        outlinedPolygon(c, head, col, rim, d * 0.015f);
    });
}

}  // namespace art
