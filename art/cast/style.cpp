/*
 * Turns figure units into canvas positions and paints the parts the animals are built from. A Pen
 * holds the canvas, the point on the ground under the figure, the scale and the outline's width;
 * at() and len() apply the first three to each part. Outlined parts are painted twice, a larger
 * dark shape and then the fill over it, while patches, strokes and face marks have no outline.
 * Nothing is sorted or stored, so the order of the calls decides what lies in front.
 */
#include "art/cast/style.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace art::cast {
namespace {

// A Catmull-Rom curve through `p`, closed into a loop or open (ending on its last point), in
// points close enough to look round.
std::vector<Vec2> curve(const std::vector<Vec2>& p, bool closed) {
    const size_t n = p.size();
    // Fewer than three points have no bend to work out and come back unchanged, so a two-point
    // tube is a straight line. It also keeps an empty list away from the remainder and the back()
    // below.
    if (n < 3) return p;
    // Each piece needs a neighbour on either side. A loop wraps round, so with 5 points -1 becomes
    // 4; the second + n is needed because % keeps the minus sign. An open curve repeats its end
    // points instead.
    auto point = [&](long i) {
        if (closed) return p[size_t((i % long(n) + long(n)) % long(n))];
        return p[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    std::vector<Vec2> out;
    const int steps = 10;
    const long segments = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segments; ++i) {
        Vec2 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        // t stops short of 1, because that point is the next piece's t 0 and would come twice. An
        // open curve has no next piece, so its last point is added after the loop: 3 points give 2
        // * 10 + 1 = 21.
        for (int s = 0; s < steps; ++s) {
            float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
            auto f = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    if (!closed) out.push_back(p.back());
    return out;
}
std::vector<Vec2> loop(const std::vector<Vec2>& p) { return curve(p, true); }

}  // namespace

Color outlineOf(Color fill) {
    // Pale fills get a stronger darkening, so a white sheep still has a clear edge.
    float light = (fill.r + fill.g + fill.b) / 3;
    // White is darkened by 0.54, mid grey by 0.48 and black by 0.42. The alpha is set to 1, so
    // even a see-through fill gets a solid outline.
    return withAlpha(darker(fill, 0.42f + 0.12f * light), 1);
}

// The figure keeps a little air inside its box at the top and the sides; its feet are on
// the box's bottom edge, where a picture's pivot puts the ground.
constexpr float kAir = 0.94f;

// o is the centre of the box, while the Pen measures from the middle of its bottom edge. In a box
// one unit high centred on 0, y 0 lands at -0.5 and y 1 at 0.44. size.y must not be zero, as the
// rim is divided by the scale.
Pen::Pen(Canvas& c, Vec2 o, Vec2 size) : c_(c), o_{o.x, o.y - size.y / 2}, k_(size.y * kAir) {
    // The outline is a fixed share of the figure, never thinner than a pixel and a half.
    rim_ = std::max(0.02f, 1.5f * c.pixelSize() / k_);
}

// A Pen for loose parts: scale 1 at the origin, so positions are plain canvas units. The rim is
// worked out to match that of a whole figure of the given height.
Pen Pen::part(Canvas& c, float figureHeight) {
    return Pen(c, {0, 0}, 1, std::max(0.02f * kAir * figureHeight, 1.5f * c.pixelSize()));
}

Vec2 Pen::at(Vec2 p) const { return {o_.x + p.x * k_, o_.y + p.y * k_}; }

void Pen::blob(Vec2 p, Vec2 r, Color fill, float deg) {
    c_.ellipse(at(p), {len(r.x + rim_), len(r.y + rim_)}, outlineOf(fill), deg);
    c_.ellipse(at(p), {len(r.x), len(r.y)}, fill, deg);
}

void Pen::shape(const std::vector<Vec2>& points, Color fill) {
    std::vector<Vec2> q;
    for (Vec2 p : points) q.push_back(at(p));
    // The line is centred on the edge and twice the rim wide. The fill covers its inner half,
    // which leaves one rim outside, as with blob().
    c_.polyline(q, len(2 * rim_), outlineOf(fill), true);
    c_.polygon(q, fill);
}

void Pen::smooth(const std::vector<Vec2>& points, Color fill) { shape(loop(points), fill); }

void Pen::limb(Vec2 from, Vec2 to, float width, Color fill) {
    c_.line(at(from), at(to), len(width + 2 * rim_), outlineOf(fill));
    c_.line(at(from), at(to), len(width), fill);
}

void Pen::tube(const std::vector<Vec2>& points, float width, Color fill) {
    std::vector<Vec2> q;
    for (Vec2 p : curve(points, false)) q.push_back(at(p));
    c_.polyline(q, len(width + 2 * rim_), outlineOf(fill));
    c_.polyline(q, len(width), fill);
}

void Pen::cloud(const std::vector<Vec2>& centres, float r, Color fill) {
    // All the outlines come before the first fill. In a single loop, each puff's rim would cut
    // across the one before it.
    for (Vec2 p : centres) c_.circle(at(p), len(r + rim_), outlineOf(fill));
    for (Vec2 p : centres) c_.circle(at(p), len(r), fill);
}

void Pen::patch(Vec2 p, Vec2 r, Color fill, float deg) { c_.ellipse(at(p), {len(r.x), len(r.y)}, fill, deg); }

void Pen::smoothPatch(const std::vector<Vec2>& points, Color fill) {
    std::vector<Vec2> q;
    for (Vec2 p : loop(points)) q.push_back(at(p));
    c_.polygon(q, fill);
}

void Pen::stroke(const std::vector<Vec2>& points, float width, Color c) {
    std::vector<Vec2> q;
    for (Vec2 p : points) q.push_back(at(p));
    c_.polyline(q, len(width), c);
}

void Pen::arc(Vec2 centre, float r, float width, float fromDeg, float toDeg, Color c) {
    c_.arc(at(centre), len(r), len(width), fromDeg, toDeg, c);
}

// Pass the centre and radii of the blob it lies on, after painting that blob. For radii 0.3 and
// 0.26 the light sits 0.105 to the left and 0.117 up.
void Pen::sheen(Vec2 p, Vec2 r) {
    c_.ellipse(at({p.x - r.x * 0.35f, p.y + r.y * 0.45f}), {len(r.x * 0.45f), len(r.y * 0.22f)},
               {1, 1, 1, 0.32f}, 20);
}

void Pen::shade(Vec2 p, Vec2 r, Color fill) {
    c_.ellipse(at({p.x + r.x * 0.2f, p.y - r.y * 0.35f}), {len(r.x * 0.75f), len(r.y * 0.5f)},
               withAlpha(darker(fill, 0.5f), 0.16f), -15);
}

void Pen::eye(Vec2 p, float r) {
    c_.ellipse(at(p), {len(r * 0.86f), len(r)}, kEyeInk);
    c_.circle(at({p.x + r * 0.28f, p.y + r * 0.34f}), len(r * 0.36f), Color::white());
    c_.circle(at({p.x - r * 0.3f, p.y - r * 0.38f}), len(r * 0.16f), {1, 1, 1, 0.8f});
}

void Pen::eyes(Vec2 mid, float apart, float r) {
    eye({mid.x - apart, mid.y}, r);
    eye({mid.x + apart, mid.y}, r);
}

void Pen::shutEyes(Vec2 mid, float apart, float r) {
    for (float s : {-1.f, 1.f}) arc({mid.x + s * apart, mid.y - r * 0.5f}, r, r * 0.4f, 25, 155, kEyeInk);
}

void Pen::cheeks(Vec2 mid, float apart, float r) {
    patch({mid.x - apart, mid.y}, {r, r * 0.62f}, kBlush);
    patch({mid.x + apart, mid.y}, {r, r * 0.62f}, kBlush);
}

void Pen::nose(Vec2 p, Vec2 r, Color c) {
    c_.ellipse(at(p), {len(r.x), len(r.y)}, c);
    c_.ellipse(at({p.x - r.x * 0.3f, p.y + r.y * 0.35f}), {len(r.x * 0.35f), len(r.y * 0.25f)}, {1, 1, 1, 0.55f});
}

// Two arcs meet near the middle: the left one ends at 0.066 r right of p and the right one starts
// 0.066 r left of it, so the lines cross without a gap.
void Pen::smile(Vec2 p, float r, Color c) {
    arc({p.x - r * 0.9f, p.y}, r, r * 0.4f, 200, 345, c);
    arc({p.x + r * 0.9f, p.y}, r, r * 0.4f, 195, 340, c);
}

void Pen::grin(Vec2 p, float r, Color c) { arc({p.x, p.y + r * 0.4f}, r, r * 0.22f, 205, 335, c); }

void Pen::whiskers(Vec2 mid, float apart, Color c) {
    for (float s : {-1.f, 1.f})
        for (float dy : {0.015f, -0.025f})
            stroke({{mid.x + s * apart, mid.y + dy * 0.5f}, {mid.x + s * (apart + 0.13f), mid.y + dy * 1.6f}}, 0.012f,
                   withAlpha(c, 0.75f));
}

void Pen::roundEar(Vec2 p, float r, Color fur, Color inner) {
    ball(p, r, fur);
    patch({p.x, p.y - r * 0.08f}, {r * 0.58f, r * 0.58f}, inner);
}

void Pen::pointedEar(Vec2 base, float width, Vec2 tip, Color fur, Color inner) {
    // side is at right angles to the ear and is scaled to width, which is therefore half the base.
    // The lower limit on l avoids dividing by zero when tip and base are the same point.
    Vec2 side{(tip.y - base.y), -(tip.x - base.x)};
    float l = std::sqrt(side.x * side.x + side.y * side.y);
    side = side * (width / std::max(l, 1e-4f));
    Vec2 a = base + side, b = base - side;
    Vec2 bend{(tip.x - base.x) * 0.55f, (tip.y - base.y) * 0.55f};
    smooth({a, a + bend + side * 0.35f, tip, b + bend - side * 0.35f, b}, fur);
    Vec2 ia = base + side * 0.5f, ib = base - side * 0.5f;
    Vec2 itip = base + Vec2{(tip.x - base.x) * 0.78f, (tip.y - base.y) * 0.78f};
    smoothPatch({ia, ia + bend * 0.9f + side * 0.15f, itip, ib + bend * 0.9f - side * 0.15f, ib}, inner);
}

void Pen::longEar(Vec2 base, float length, float width, float deg, Color fur, Color inner) {
    // At 0 degrees the ear stands upright, and positive angles lean it left. length is the whole
    // ear, but width is half its breadth.
    float a = (90 + deg) * kPi / 180;
    Vec2 mid = base + Vec2{std::cos(a), std::sin(a)} * (length / 2);
    blob(mid, {width, length / 2}, fur, deg);
    patch(mid + Vec2{std::cos(a), std::sin(a)} * (length * 0.04f), {width * 0.5f, length * 0.38f}, inner, deg);
}

void Pen::sittingBody(Color fur, Color belly, float w, float h) {
    // Feet first, so the body overlaps them; then belly, arms and pads. The body's centre is at
    // 0.08 + h, so a taller body grows upwards and its lower edge stays put.
    for (float s : {-1.f, 1.f}) blob({s * w * 0.55f, 0.08f}, {w * 0.4f, 0.055f}, fur);
    Vec2 mid{0, 0.08f + h};
    blob(mid, {w, h}, fur);
    shade(mid, {w, h}, fur);
    patch({0, mid.y - h * 0.12f}, {w * 0.62f, h * 0.68f}, belly);
    for (float s : {-1.f, 1.f}) blob({s * w * 0.62f, mid.y + h * 0.05f}, {w * 0.22f, h * 0.34f}, fur, s * 18);
    for (float s : {-1.f, 1.f}) patch({s * w * 0.55f, 0.065f}, {w * 0.22f, 0.026f}, withAlpha(belly, 0.9f));
}

void Pen::head(Vec2 p, Vec2 r, Color fur) {
    blob(p, r, fur);
    sheen(p, r);
}

void Pen::groundShadow(float width) {
    softShadow(c_, at({0, 0.02f}), {len(width / 2), len(0.035f)}, 0.22f);
}

void eye(Canvas& c, Vec2 at, float r) { Pen::part(c, 1).eye(at, r); }
// With a distance of 0 both arcs fall on the same spot and show as a single closed eye.
void shutEye(Canvas& c, Vec2 at, float r) { Pen::part(c, 1).shutEyes(at, 0, r); }

}  // namespace art::cast
