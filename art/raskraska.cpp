/*
 * Turns picture data and a few fixed shapes into sprites, by handing the renderer a name, a size
 * and a callback that paints on a Canvas. Sprites cut from a picture go through boundsOf and over,
 * which keep the picture's middle as their origin, so fill, outline and details line up when
 * placed at one position. The callbacks capture copies of what they draw and so don't depend on
 * the Picture still being there. Within a callback the order of calls is the stacking order:
 * shadows first, glints and seams last.
 */
#include "art/raskraska.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/picture.h"

using namespace eng;

namespace art::raskraska {
namespace {

// Indexed by brush number less one, so reordering the list recolours the pictures. A list shorter
// than kBrushes would still compile, with zeros at its end.
const unsigned kPaints[kBrushes] = {
    0xe63946,  // 1 red
    0xfb8b24,  // 2 orange
    0xffd23f,  // 3 yellow
    0x6cc644,  // 4 green
    0x8fd3f4,  // 5 light blue
    0x3a6fe0,  // 6 blue
    0x9d5ce0,  // 7 violet
    0xff85c0,  // 8 pink
    0x9c6644,  // 9 brown
    0x8d99ae,  // 10 grey
};

Rect boundsOf(const std::vector<Vec2>& pts, float margin) {
    // The first point seeds the extremes below, so an empty list has to leave here; it gets a zero
    // box without the margin.
    if (pts.empty()) return {0, 0, 0, 0};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The corner moves out by one margin, so the size grows by two. The 9 x 7 frame with margin
    // 0.3 gives {-4.8, -3.8, 9.6, 7.6}.
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

// A picture covering `r` in picture units whose origin is the picture's middle.
SpritePtr over(const std::string& name, Rect r, std::function<void(Canvas&)> paint) {
    // The floor keeps the pivot's divisions below away from zero when the box is flat or empty.
    Vec2 size{std::max(r.width, 0.01f), std::max(r.height, 0.01f)};
    // The pivot is a fraction of the size and may lie outside 0..1: a box from x = 1 to 3 gives -1
    // / 2 = -0.5, half a width left of the sprite.
    return painted(name, size, std::move(paint), {-r.x / size.x, -r.y / size.y});
}

// The pointer is into p.regions, so it holds only while that vector is unchanged.
const Region* regionOf(const Picture& p, int i) {
    return i >= 0 && i < int(p.regions.size()) ? &p.regions[size_t(i)] : nullptr;
}

// A round plate in the colours of the game's other buttons: shadow, rim, face, glint.
void plate(Canvas& c, float r, Color rim, Color face, Color glint) {
    c.circle({0.02f * r, -0.08f * r}, r * 0.97f, {0, 0, 0, 0.22f});
    c.circle({0, 0}, r * 0.95f, rim);
    c.circle({0, 0}, r * 0.83f, face);
    c.radialGradient({-0.15f * r, 0.2f * r}, r * 0.6f, withAlpha(glint, 0.9f), withAlpha(glint, 0));
}

}  // namespace

// Numbers out of range take the nearest end: 0 gives red, 11 gives grey.
Color paint(int n) { return Color::hex(kPaints[std::clamp(n, 1, kBrushes) - 1]); }

// Null for a bad index or an outline of fewer than three points, so callers must check. The margin
// isn't needed by the fill itself; it gives the sprite the same box and pivot as the outline's.
SpritePtr fill(const Picture& p, int i) {
    const Region* r = regionOf(p, i);
    if (!r || r->outline.size() < 3) return nullptr;
    std::vector<Vec2> pts = r->outline;
    return over("raskraska-fill:" + p.name + ":" + std::to_string(i), boundsOf(pts, kLine), [pts](Canvas& c) {
        c.polygon(pts, Color::white());
    });
}

SpritePtr outline(const Picture& p, int i) {
    const Region* r = regionOf(p, i);
    if (!r || r->outline.size() < 3) return nullptr;
    std::vector<Vec2> pts = r->outline;
    return over("raskraska-outline:" + p.name + ":" + std::to_string(i), boundsOf(pts, kLine), [pts](Canvas& c) {
        // The last argument joins the last point to the first, which the outlines don't repeat.
        c.polyline(pts, kLine, kInk, true);
    });
}

SpritePtr details(const Picture& p) {
    if (p.details.empty()) return nullptr;
    std::vector<Detail> ds = p.details;
    // Two opposite corners are enough to span the frame. The box doesn't follow the details'
    // points, so one reaching more than 0.3 beyond the frame falls outside the sprite.
    Rect all = boundsOf({{-kFrame.x / 2, -kFrame.y / 2}, {kFrame.x / 2, kFrame.y / 2}}, 0.3f);
    return over("raskraska-details:" + p.name, all, [ds](Canvas& c) {
        for (const Detail& d : ds) {
            // List order matters: the fish's eye is an ink disc, then a smaller white one, then
            // the pupil. `closed` counts only for lines.
            if (d.width > 0) c.polyline(d.points, d.width, d.colour, d.closed);
            else c.polygon(d.points, d.colour);
        }
    });
}

SpritePtr card() {
    const Vec2 size{kFrame.x + 0.7f, kFrame.y + 0.6f};
    return painted("raskraska-card", size, [](Canvas& c) {
        const float w = kFrame.x / 2 + 0.2f, h = kFrame.y / 2 + 0.2f;
        c.rect({-w + 0.08f, -h - 0.14f, 2 * w, 2 * h}, {0, 0, 0, 0.16f}, 0.25f);
        c.rect({-w, -h, 2 * w, 2 * h}, Color::hex(0xfffdf7), 0.22f);
        // The tan sheet shows only where the cream one above leaves it bare: 0.02 at the sides,
        // 0.03 at the bottom and nothing at the top, like the paper's lower edge.
        c.rect({-w, -h, 2 * w, 2 * h - 0.02f}, withAlpha(Color::hex(0xd9cbb0), 0.5f), 0.22f);
        c.rect({-w + 0.02f, -h + 0.03f, 2 * w - 0.04f, 2 * h - 0.05f}, Color::hex(0xfffdf7), 0.2f);
    });
}

SpritePtr brush(Color p) {
    return painted(key("raskraska-brush", {code(p)}), kBrush, [p](Canvas& c) {
        // Raised 0.04 from the sprite's bottom to leave room for the 0.035 ink line.
        const float b = -kBrush.y / 2 + 0.04f;  // the handle's end
        // The handle: wood, a little narrower towards the ferrule, with a light stripe.
        std::vector<Vec2> ruchka{{-0.21f, b + 0.1f}, {-0.16f, b}, {0.16f, b}, {0.21f, b + 0.1f}, {0.17f, 0.25f}, {-0.17f, 0.25f}};
        outlinedPolygon(c, ruchka, Color::hex(0xe3ad72), kInk, 0.035f);
        c.rect({-0.1f, b + 0.12f, 0.06f, 1.05f}, withAlpha(Color::white(), 0.35f), 0.03f);
        // The ferrule: silver with two grooves.
        outlinedRect(c, {-0.23f, 0.2f, 0.46f, 0.36f}, Color::hex(0xc9d1da), kInk, 0.035f, 0.04f);
        c.rect({-0.2f, 0.42f, 0.08f, 0.11f}, withAlpha(Color::white(), 0.7f), 0.03f);
        c.line({-0.21f, 0.3f}, {0.21f, 0.3f}, 0.03f, withAlpha(kInk, 0.5f));
        // The bristles, dipped in the paint, with a wet glint.
        std::vector<Vec2> kist{{-0.22f, 0.56f}, {-0.36f, 0.8f}, {-0.16f, 1.05f}, {0, 1.12f},
                               {0.16f, 1.05f}, {0.36f, 0.8f}, {0.22f, 0.56f}, {0.1f, 0.56f}, {-0.1f, 0.56f}};
        std::vector<Vec2> smooth;
        // Nine points make three cubic segments, each a start and two controls; the next start
        // ends it, and the modulo brings the last one back to the first point. The controls only
        // pull the curve, so the tip at (0, 1.12) is reached but (-0.36, 0.8) is not.
        for (size_t i = 0; i + 2 < kist.size(); i += 3) {
            Vec2 p0 = kist[i], c1 = kist[i + 1], c2 = kist[i + 2], p1 = kist[(i + 3) % kist.size()];
            for (int k = 0; k < 12; ++k) {
                // t stops at 11/12, as the next segment's t = 0 supplies the end point; no point
                // is doubled.
                float t = float(k) / 12, u = 1 - t;
                smooth.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
            }
        }
        outlinedPolygon(c, smooth, p, kInk, 0.035f);
        c.ellipse({-0.1f, 0.82f}, {0.05f, 0.15f}, withAlpha(lighter(p, 0.7f), 0.8f), -12);
    });
}

SpritePtr sparkle(float s) {
    return painted(key("raskraska-sparkle", {s}), {s, s}, [s](Canvas& c) {
        std::vector<Vec2> p;
        for (int i = 0; i < 8; ++i) {
            // Eight points 45 degrees apart from the top: even ones are tips at 0.46 s, odd ones
            // the notches at 0.17 s.
            float a = kPi / 2 + kPi * float(i) / 4, r = (i % 2 ? 0.17f : 0.46f) * s;
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
        // Drawn before the white fill, which hides the line's inner part and leaves a rim outside.
        c.polyline(p, 0.07f * s, {0.35f, 0.35f, 0.4f, 1}, true);
        c.polygon(p, Color::white());
    });
}

SpritePtr clearButton(float d) {
    return painted(key("raskraska-clear", {d}), {d, d}, [d](Canvas& c) {
        float r = d / 2;
        plate(c, r, Color::hex(0x1f9e92), Color::hex(0x2ec4b6), Color::hex(0x8ff0e6));
        // An eraser lying aslant, pink and blue, with a sweep of crumbs behind it.
        auto at = [r](float x, float y) {
            // Takes eraser coordinates in plate radii, turns them 35 degrees counter-clockwise,
            // scales by r and lifts them 0.08 r.
            float a = 35 * kDegToRad;
            return Vec2{r * (x * std::cos(a) - y * std::sin(a)), r * (x * std::sin(a) + y * std::cos(a)) + 0.08f * r};
        };
        std::vector<Vec2> pink{at(-0.5f, -0.22f), at(0.02f, -0.22f), at(0.02f, 0.22f), at(-0.5f, 0.22f)};
        std::vector<Vec2> blue{at(0.02f, -0.22f), at(0.5f, -0.22f), at(0.5f, 0.22f), at(0.02f, 0.22f)};
        Color ink = Color::hex(0x0f5c55);
        // One line round both halves, under their fills; the seam between them is drawn after, or
        // the fills would cover it.
        c.polyline({at(-0.5f, -0.22f), at(0.5f, -0.22f), at(0.5f, 0.22f), at(-0.5f, 0.22f)}, 0.1f * r, ink, true);
        c.polygon(pink, Color::hex(0xff8fab));
        c.polygon(blue, Color::hex(0x4d96ff));
        c.line(at(0.02f, -0.22f), at(0.02f, 0.22f), 0.06f * r, ink);
        for (int i = 0; i < 3; ++i)
            c.circle({-0.35f * r + 0.22f * r * float(i), -0.55f * r + 0.06f * r * float(i % 2)}, 0.06f * r, Color::white());
    });
}

SpritePtr slideButton(float d, bool next) {
    return painted(key("raskraska-slide", {d, next ? 1.0 : 0.0}), {d, d}, [d, next](Canvas& c) {
        float r = d / 2, k = next ? 1.f : -1.f;
        plate(c, r, Color::hex(0xe76f00), Color::hex(0xffa62b), Color::hex(0xffd08a));
        std::vector<Vec2> tri{{0.45f * r * k, 0}, {0.0f, 0.42f * r}, {0.0f, -0.42f * r}};
        // Flipping the tip to the left reverses the winding; the swap keeps it counter-clockwise
        // for both directions.
        if (!next) std::swap(tri[1], tri[2]);
        c.polygon(tri, Color::white());
        // The shaft runs 0.02 r into the head, so no gap shows at the joint.
        c.rect({next ? -0.45f * r : -0.02f * r, -0.15f * r, 0.47f * r, 0.3f * r}, Color::white(), 0.05f * r);
    });
}

std::vector<SpritePtr> background(Vec2 size) {
    return tiled("raskraska-wall", size, [size](Canvas& c) {
        const float w = size.x / 2, h = size.y / 2;
        c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xfde9c9), Color::hex(0xfff6e3));
        // Wallpaper: soft dots in rows.
        for (float y = -h + 1.2f; y < h; y += 1.1f) {
            // Rounding absorbs the 0.1 by which the first row is off the 1.1 grid: 1.2 / 1.1 gives
            // row 1, 2.3 / 1.1 row 2. Odd rows shift by half a step.
            int row = int(std::lround((y + h) / 1.1f));
            for (float x = -w + (row % 2 ? 0.55f : 0.f); x < w; x += 1.1f)
                c.circle({x, y}, 0.09f, withAlpha(Color::hex(0xf4c98b), 0.55f));
        }
        // The shelf the brushes stand on.
        c.rect({-w, -h, size.x, kShelf + 0.12f}, withAlpha(Color::hex(0x6b3f1d), 0.25f));
        // Covers all but the top 0.12 of the dark strip before it, which remains as a shadow on
        // the wall.
        c.gradientRect({-w, -h, size.x, kShelf}, Color::hex(0xa0642f), Color::hex(0xc98a4b));
        c.rect({-w, -h + kShelf - 0.07f, size.x, 0.07f}, Color::hex(0xdfa466));
    });
}

}  // namespace art::raskraska
