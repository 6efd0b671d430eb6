/*
 * Paints soft-edged shapes into an RGBA byte buffer, taking coordinates in a world rectangle whose
 * y runs upward while pixel rows run downward. Simple shapes hand fillBox a pixel box, a reach per
 * row, a coverage function and a colour function; apart from square-cornered rectangles, coverage
 * comes from the distance to the outline. Multi-segment strokes and polygons gather coverage in
 * scratch arrays first, then paint each pixel once. Both routes end in blendPixel, so the order of
 * calls is the order of layers. Edge bleeding belongs after the last shape, because it works from
 * the alpha values it finds.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Caps the buffer at 8192 * 8192 * 4 bytes, which is 256 MiB.
constexpr int kMaxSide = 8192;
constexpr int kSubRows = 8;  // polygon scanlines per pixel row

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) { return std::uint8_t(clamp01(v) * 255.f + 0.5f); }

// Clamping the projection to the two ends is what gives strokes round caps. When a equals b, h
// stays 0 and the result is the distance to that one point.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = dot(ab, ab);
    float h = len2 > 0 ? clamp01(dot(ap, ab) / len2) : 0.f;
    return (ap - ab * h).length();
}

// Signed distance to the outline, negative inside. For a 10 by 10 box at the origin with radius 2,
// the point (10, 5) has qx = 5 - 5 + 2 = 2 and qy = -3, so the result is 2 + 0 - 2 = 0, right on
// the edge.
float roundedBoxDistance(Vec2 p, Rect r, float radius) {
    float hw = r.width / 2, hh = r.height / 2;
    float rad = std::clamp(radius, 0.f, std::min(hw, hh));
    float qx = std::fabs(p.x - (r.x + hw)) - hw + rad;
    float qy = std::fabs(p.y - (r.y + hh)) - hh + rad;
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - rad;
}

// The part of [a0, a1] inside [b0, b1], as a fraction of a1 - a0.
float overlap(float a0, float a1, float b0, float b1) {
    // overlap(2, 3, 2.25, 9) is 0.75; ranges that merely touch give 0.
    float lo = std::max(a0, b0), hi = std::min(a1, b1);
    return hi > lo ? (hi - lo) / (a1 - a0) : 0.f;
}

// Source-over of a straight-alpha colour (channels 0..255) with alpha `sa` onto a pixel.
inline void blendPixel(std::uint8_t* p, float r, float g, float b, float sa) {
    if (sa <= 0.f) return;
    // From here up the old pixel could change a channel by about a quarter of a step at most, so
    // it is simply replaced.
    if (sa >= 0.999f) {
        p[0] = std::uint8_t(r + 0.5f); p[1] = std::uint8_t(g + 0.5f); p[2] = std::uint8_t(b + 0.5f); p[3] = 255;
        return;
    }
    std::uint8_t da8 = p[3];
    // An opaque pixel stays opaque, so alpha needs no write and the colours no division.
    if (da8 == 255) {
        float k = 1.f - sa;
        p[0] = std::uint8_t(r * sa + float(p[0]) * k + 0.5f);
        p[1] = std::uint8_t(g * sa + float(p[1]) * k + 0.5f);
        p[2] = std::uint8_t(b * sa + float(p[2]) * k + 0.5f);
        return;
    }
    // The colour stored under zero alpha must not tint the result, so the new colour goes in
    // unweighted and alpha alone carries sa.
    if (da8 == 0) {
        p[0] = std::uint8_t(r + 0.5f); p[1] = std::uint8_t(g + 0.5f); p[2] = std::uint8_t(b + 0.5f);
        p[3] = std::uint8_t(sa * 255.f + 0.5f);
        return;
    }
    // Each colour counts by its share of the combined alpha, and dividing by that sum keeps the
    // colour straight. With sa 0.5 over a stored alpha of 128, keep is about 0.25 and oa about
    // 0.75, so the new colour makes up two thirds.
    float keep = float(da8) / 255.f * (1.f - sa);
    float oa = sa + keep;
    float inv = 1.f / oa;
    p[0] = std::uint8_t(std::min(255.f, (r * sa + float(p[0]) * keep) * inv + 0.5f));
    p[1] = std::uint8_t(std::min(255.f, (g * sa + float(p[1]) * keep) * inv + 0.5f));
    p[2] = std::uint8_t(std::min(255.f, (b * sa + float(p[2]) * keep) * inv + 0.5f));
    p[3] = std::uint8_t(oa * 255.f + 0.5f);
}

Color clampColor(Color c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

}  // namespace

Canvas::Canvas(int widthPx, int heightPx, Rect area)
    : width_(std::clamp(widthPx, 1, kMaxSide)), height_(std::clamp(heightPx, 1, kMaxSide)), area_(area) {
    // Written as a negated test so that NaN, which fails every comparison, is replaced along with
    // zero and negative sizes before it reaches a divisor.
    if (!(area_.width > 0) || !std::isfinite(area_.width)) area_.width = 1;
    if (!(area_.height > 0) || !std::isfinite(area_.height)) area_.height = 1;
    sx_ = area_.width / float(width_);
    sy_ = area_.height / float(height_);
    // The coarser scale sets the width of the soft edge, so with non-square pixels the edge is not
    // narrower than a pixel in either direction.
    pixelSize_ = std::max(sx_, sy_);
    rgba_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
}

// The result is fractional and not clamped. With an area 10 high starting at y = 0 and 100 rows, y
// = 9 lands at (10 - 9) / 0.1 = 10 rows from the top.
Vec2 Canvas::toPixel(Vec2 p) const {
    return {(p.x - area_.x) / sx_, (area_.y + area_.height - p.y) / sy_};
}

Vec2 Canvas::centreOf(int px, int py) const {
    return {area_.x + (float(px) + 0.5f) * sx_, area_.y + area_.height - (float(py) + 0.5f) * sy_};
}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Gives a half-open pixel box, x1 and y1 excluded. The largest y goes with the first corner
// because it is the upper row on the canvas.
Canvas::Box Canvas::boxOf(float minX, float minY, float maxX, float maxY, float margin) const {
    Vec2 a = toPixel({minX - margin, maxY + margin});
    Vec2 b = toPixel({maxX + margin, minY - margin});
    // Clamping happens on the float, before the cast, since converting a float beyond the range of
    // int is undefined.
    auto clampX = [&](float v) { return int(std::clamp(v, 0.f, float(width_))); };
    auto clampY = [&](float v) { return int(std::clamp(v, 0.f, float(height_))); };
    // NaN or infinite coordinates end in an empty box, so the shape paints nothing.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return {0, 0, 0, 0};
    return {clampX(std::floor(a.x)), clampY(std::floor(a.y)), clampX(std::ceil(b.x) + 1), clampY(std::ceil(b.y) + 1)};
}

// Paints the pixels of a box. span(localY) gives the row's reach in local x: outside
// [x0, x1] nothing is painted, inside [in0, in1] the coverage is full; cov(point) gives the
// coverage of the pixel with that centre elsewhere; shade(point) its colour.
template <class Span, class Cov, class Shade>
void Canvas::fillBox(const Box& b, Span span, Cov cov, Shade shade) {
    if (b.empty()) return;
    for (int y = b.y0; y < b.y1; ++y) {
        float ly = area_.y + area_.height - (float(y) + 0.5f) * sy_;
        RowSpan s = span(ly);
        // An inverted span such as {1, 0} normally leaves c0 >= c1 and skips the row. With pixels
        // wide enough that it does not, cov still returns 0 there, so the result is the same.
        int c0 = std::max(b.x0, int(std::floor((s.x0 - area_.x) / sx_)));
        int c1 = std::min(b.x1, int(std::ceil((s.x1 - area_.x) / sx_)) + 1);
        if (c0 >= c1) continue;
        int i0 = c1, i1 = c1;
        if (s.in1 > s.in0) {
            // Rounded inward, so a pixel skips cov only if its whole width lies inside [in0, in1].
            // Without such a range i0 and i1 stay at c1 and cov decides every pixel.
            i0 = std::clamp(int(std::ceil((s.in0 - area_.x) / sx_)), c0, c1);
            i1 = std::clamp(int(std::floor((s.in1 - area_.x) / sx_)), i0, c1);
        }
        std::uint8_t* row = &rgba_[std::size_t(y) * std::size_t(width_) * 4];
        for (int x = c0; x < c1; ++x) {
            Vec2 p{area_.x + (float(x) + 0.5f) * sx_, ly};
            float k;
            if (x >= i0 && x < i1) k = 1.f;
            else if ((k = cov(p)) <= 0.f) continue;
            Color col = shade(p);
            blendPixel(row + std::size_t(x) * 4, col.r * 255.f, col.g * 255.f, col.b * 255.f, col.a * k);
        }
    }
}

// Overwrites without blending, so clearing with alpha 0 makes the canvas transparent again.
void Canvas::clear(Color c) {
    std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = px[0]; rgba_[i + 1] = px[1]; rgba_[i + 2] = px[2]; rgba_[i + 3] = px[3];
    }
}

namespace {

// The reach of a disc of radius `outer` (nothing beyond) and `inner` (full inside) on the
// row at distance dy from its centre.
Canvas::RowSpan discSpan(float cx, float dy, float outer, float inner) {
    // Half the chord at that height: outer 5 at dy 3 reaches sqrt(25 - 9) = 4 to either side of
    // cx. The inverted ranges returned below mean an empty row.
    float o2 = outer * outer - dy * dy;
    if (o2 <= 0) return {1, 0, 1, 0};
    float o = std::sqrt(o2);
    Canvas::RowSpan s{cx - o, cx + o, 1, 0};
    float i2 = inner * inner - dy * dy;
    // For a disc smaller than a pixel, inner can be negative, and its square would pass for a real
    // radius; hence the separate sign test.
    if (inner > 0 && i2 > 0) {
        float i = std::sqrt(i2);
        s.in0 = cx - i;
        s.in1 = cx + i;
    }
    return s;
}

}  // namespace

void Canvas::circle(Vec2 centre, float radius, Color c) {
    if (!(radius > 0) || c.a <= 0) return;
    c = clampColor(c);
    // Coverage is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel outside.
    // The one-pixel margins given to discSpan are therefore wide enough for both of its ranges.
    float ps = pixelSize_, inv = 1.f / ps;
    fillBox(
        boxOf(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, ps),
        [&](float ly) { return discSpan(centre.x, ly - centre.y, radius + ps, radius - ps); },
        [&](Vec2 p) { return clamp01(0.5f - ((p - centre).length() - radius) * inv); },
        [&](Vec2) { return c; });
}

void Canvas::ellipse(Vec2 centre, Vec2 radii, Color c, float degrees) {
    float rx = std::fabs(radii.x), ry = std::fabs(radii.y);
    if (!(rx > 0) || !(ry > 0) || c.a <= 0) return;
    c = clampColor(c);
    float rad = degrees * kPi / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The bounding box of the turned ellipse.
    float ex = std::sqrt(rx * rx * cs * cs + ry * ry * sn * sn);
    // Radii 4 and 2 turned by 90 degrees give ex = 2 and ey = 4.
    float ey = std::sqrt(rx * rx * sn * sn + ry * ry * cs * cs);
    float ps = pixelSize_, inv = 1.f / ps;
    float rmin = std::min(rx, ry);
    fillBox(
        boxOf(centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey, ps),
        [&](float) { return RowSpan{centre.x - ex - ps, centre.x + ex + ps, 1, 0}; },
        [&](Vec2 p) {
            Vec2 d = p - centre;
            // Turning the point back by the same angle puts it in the ellipse's own axes, where
            // the unturned formula holds.
            Vec2 q{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            // k0 is 1 on the outline, and dividing by k1 turns it into an approximate distance.
            // For a circle it is exact: radius 5 and a point 6 away give k0 = 1.2, k1 = 0.24 and
            // 1.2 * 0.2 / 0.24 = 1.
            float k0 = Vec2{q.x / rx, q.y / ry}.length();
            float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.length();
            // At the very centre k1 is 0, so the depth is taken as the shorter radius.
            float dist = k1 > 0 ? k0 * (k0 - 1.f) / k1 : -rmin;
            return clamp01(0.5f - dist * inv);
        },
        [&](Vec2) { return c; });
}

void Canvas::rect(Rect r, Color c, float cornerRadius) {
    // Passing one colour twice makes the gradient code take its solid path, with no interpolation
    // per pixel.
    gradientRect(r, c, c, cornerRadius);
}

void Canvas::gradientRect(Rect r, Color bottom, Color top, float cornerRadius) {
    // A negative size is turned round: x = 5 with width -3 becomes x = 2 with width 3.
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    if (!(r.width > 0) || !(r.height > 0)) return;
    // Both ends must be invisible to give up, since one visible end still shows through the blend.
    if (bottom.a <= 0 && top.a <= 0) return;
    bottom = clampColor(bottom);
    top = clampColor(top);
    float invH = 1.f / r.height;
    float ps = pixelSize_;
    Box b = boxOf(r.x, r.y, r.x + r.width, r.y + r.height, ps);
    // The clamp matters for edge pixels whose centre lies just above or below the rectangle.
    auto shade = [&](Vec2 p) { return lerp(bottom, top, clamp01((p.y - r.y) * invH)); };
    auto solid = [&](Vec2) { return bottom; };
    // Capped at half the shorter side, where the short ends become half circles.
    float rad = std::clamp(cornerRadius, 0.f, std::min(r.width, r.height) / 2);
    if (rad <= 0) {
        // Exact box-filter coverage of an axis-aligned rectangle.
        float hx = sx_ / 2, hy = sy_ / 2;
        auto span = [&](float ly) {
            // k is the share of this pixel row's height that the rectangle covers. A row cut by
            // the top or bottom edge has no fully covered pixels, so it reports no inner range.
            float k = overlap(ly - hy, ly + hy, r.y, r.y + r.height);
            if (k <= 0) return RowSpan{1, 0, 1, 0};
            if (k < 1) return RowSpan{r.x - ps, r.x + r.width + ps, 1, 0};
            return RowSpan{r.x - ps, r.x + r.width + ps, r.x, r.x + r.width};
        };
        auto cov = [&](Vec2 p) {
            // The two shares multiply: a pixel covered half across and half down gets 0.25.
            return overlap(p.x - hx, p.x + hx, r.x, r.x + r.width) * overlap(p.y - hy, p.y + hy, r.y, r.y + r.height);
        };
        if (bottom == top) fillBox(b, span, cov, solid);
        else fillBox(b, span, cov, shade);
        return;
    }
    float inv = 1.f / ps;
    // Rows clear of the corners are full to within a pixel of the sides, and rows level with the
    // corners only between the corner centres. Rows within a pixel of the top or bottom edge leave
    // everything to cov.
    auto span = [&](float ly) {
        RowSpan s{r.x - ps, r.x + r.width + ps, 1, 0};
        if (ly >= r.y + rad + ps && ly <= r.y + r.height - rad - ps) {
            s.in0 = r.x + ps;
            s.in1 = r.x + r.width - ps;
        } else if (ly >= r.y + ps && ly <= r.y + r.height - ps) {
            s.in0 = r.x + rad;
            s.in1 = r.x + r.width - rad;
        }
        return s;
    };
    auto cov = [&](Vec2 p) { return clamp01(0.5f - roundedBoxDistance(p, r, rad) * inv); };
    if (bottom == top) fillBox(b, span, cov, solid);
    else fillBox(b, span, cov, shade);
}

void Canvas::radialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    if (!(radius > 0) || (inner.a <= 0 && outer.a <= 0)) return;
    inner = clampColor(inner);
    outer = clampColor(outer);
    // Dividing the distance by the radius makes the outer colour arrive exactly at the rim; the
    // clamp in the shade holds it there for edge pixels beyond.
    float ps = pixelSize_, inv = 1.f / ps, invR = 1.f / radius;
    fillBox(
        boxOf(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, ps),
        [&](float ly) { return discSpan(centre.x, ly - centre.y, radius + ps, radius - ps); },
        [&](Vec2 p) { return clamp01(0.5f - ((p - centre).length() - radius) * inv); },
        [&](Vec2 p) { return lerp(inner, outer, clamp01((p - centre).length() * invR)); });
}

void Canvas::line(Vec2 a, Vec2 b, float width, Color c) {
    if (!(width > 0) || c.a <= 0) return;
    c = clampColor(c);
    float hw = width / 2, ps = pixelSize_, inv = 1.f / ps;
    // The reach is the same on every row and has no inner range, so a long diagonal line tests
    // each pixel of its bounding box.
    float minX = std::min(a.x, b.x) - hw - ps, maxX = std::max(a.x, b.x) + hw + ps;
    fillBox(
        boxOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), hw + ps),
        [&](float) { return RowSpan{minX, maxX, 1, 0}; },
        [&](Vec2 p) { return clamp01(0.5f - (segmentDistance(p, a, b) - hw) * inv); },
        [&](Vec2) { return c; });
}

void Canvas::ring(Vec2 centre, float radius, float width, Color c) {
    // A radius of 0 is allowed and gives a filled disc whose diameter is the width.
    if (!(width > 0) || radius < 0 || c.a <= 0) return;
    c = clampColor(c);
    float hw = width / 2, outer = radius + hw;
    // Passing 0 as the inner radius to discSpan stops it from reporting a full range, which would
    // fill the hole.
    float ps = pixelSize_, inv = 1.f / ps;
    fillBox(
        boxOf(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, ps),
        [&](float ly) { return discSpan(centre.x, ly - centre.y, outer + ps, 0); },
        [&](Vec2 p) { return clamp01(0.5f - (std::fabs((p - centre).length() - radius) - hw) * inv); },
        [&](Vec2) { return c; });
}

void Canvas::arc(Vec2 centre, float radius, float width, float fromDeg, float toDeg, Color c) {
    if (!(width > 0) || radius < 0 || c.a <= 0) return;
    float sweep = (toDeg - fromDeg) * kPi / 180.f;
    float from = fromDeg * kPi / 180.f;
    // A backward sweep is walked from its other end: 90 to 30 becomes a start of 30 and a sweep of
    // 60.
    if (sweep < 0) { from += sweep; sweep = -sweep; }
    // A full turn has no ends to round off, so it is drawn as a ring.
    if (sweep >= 2 * kPi) { ring(centre, radius, width, c); return; }
    if (!(sweep > 0)) return;
    c = clampColor(c);
    float hw = width / 2, outer = radius + hw;
    Vec2 e0 = centre + Vec2{std::cos(from), std::sin(from)} * radius;
    Vec2 e1 = centre + Vec2{std::cos(from + sweep), std::sin(from + sweep)} * radius;
    float ps = pixelSize_, inv = 1.f / ps;
    fillBox(
        boxOf(centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer, ps),
        [&](float ly) { return discSpan(centre.x, ly - centre.y, outer + ps, 0); },
        [&](Vec2 p) {
            Vec2 d = p - centre;
            // fmod keeps the sign of its first operand, so a negative result is lifted by one
            // turn. With a start of 350 degrees, a point at 10 degrees gives -340 and then 20.
            float rel = std::fmod(std::atan2(d.y, d.x) - from, 2 * kPi);
            if (rel < 0) rel += 2 * kPi;
            // Inside the sweep the distance is to the circle's centre line; outside it is to the
            // nearer end point, which rounds the ends.
            float dist = rel <= sweep ? std::fabs(d.length() - radius) - hw
                                      : std::min((p - e0).length(), (p - e1).length()) - hw;
            return clamp01(0.5f - dist * inv);
        },
        [&](Vec2) { return c; });
}

void Canvas::strokeSegments(const std::vector<Vec2>& pts, float width, Color c, bool closed) {
    if (pts.empty() || !(width > 0) || c.a <= 0) return;
    c = clampColor(c);
    float hw = width / 2;
    float minX = pts[0].x, minY = pts[0].y, maxX = minX, maxY = minY;
    for (Vec2 p : pts) {
        minX = std::min(minX, p.x); minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x); maxY = std::max(maxY, p.y);
    }
    Box all = boxOf(minX, minY, maxX, maxY, hw + pixelSize_);
    if (all.empty()) return;
    int bw = all.x1 - all.x0, bh = all.y1 - all.y0;
    // The union of the segments' coverage, so joins are not painted twice.
    std::vector<float> cov(std::size_t(bw) * std::size_t(bh), 0.f);
    float inv = 1.f / pixelSize_;
    std::size_t n = pts.size();
    // A single point becomes a segment from itself to itself and shows as a dot. Closing needs
    // more than two points, since with two the closing segment would only retrace the first.
    std::size_t segs = n == 1 ? 1 : (closed && n > 2 ? n : n - 1);
    for (std::size_t i = 0; i < segs; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Box sb = boxOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), hw + pixelSize_);
        // Cutting to the shared box keeps the indexes into cov within its bounds.
        sb.x0 = std::max(sb.x0, all.x0); sb.y0 = std::max(sb.y0, all.y0);
        sb.x1 = std::min(sb.x1, all.x1); sb.y1 = std::min(sb.y1, all.y1);
        for (int y = sb.y0; y < sb.y1; ++y) {
            float* row = &cov[std::size_t(y - all.y0) * std::size_t(bw)];
            for (int x = sb.x0; x < sb.x1; ++x) {
                float k = clamp01(0.5f - (segmentDistance(centreOf(x, y), a, b) - hw) * inv);
                float& dst = row[x - all.x0];
                // Two segments covering a pixel by 0.6 and 0.3 leave 0.6, not 0.9, so a
                // half-transparent stroke is no denser at its joins.
                if (k > dst) dst = k;
            }
        }
    }
    for (int y = all.y0; y < all.y1; ++y) {
        const float* row = &cov[std::size_t(y - all.y0) * std::size_t(bw)];
        std::uint8_t* dst = &rgba_[std::size_t(y) * std::size_t(width_) * 4];
        for (int x = all.x0; x < all.x1; ++x)
            if (row[x - all.x0] > 0)
                blendPixel(dst + std::size_t(x) * 4, c.r * 255.f, c.g * 255.f, c.b * 255.f, c.a * row[x - all.x0]);
    }
}

void Canvas::polyline(const std::vector<Vec2>& points, float width, Color c, bool closed) {
    strokeSegments(points, width, c, closed);
}

std::vector<Vec2> Canvas::flattenCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) const {
    // The path through the control points is at least as long as the curve, so it bounds the
    // curve's length in pixels. A length of 100 gives sqrt(100) * 2 = 20 steps; a length that is
    // not finite gives one.
    float lenPx = ((p1 - p0).length() + (p2 - p1).length() + (p3 - p2).length()) / pixelSize_;
    int n = std::isfinite(lenPx) ? std::clamp(int(std::ceil(std::sqrt(lenPx) * 2.f)), 1, 512) : 1;
    std::vector<Vec2> out;
    out.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / float(n), u = 1 - t;
        // The four weights add up to 1. At t = 0 only b0 is left and at t = 1 only b3, so the
        // curve starts and ends on p0 and p3.
        float b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        out.push_back({b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y});
    }
    return out;
}

void Canvas::bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float width, Color c) {
    strokeSegments(flattenCubic(p0, p1, p2, p3), width, c, false);
}

void Canvas::bezierShape(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) { polygon(pts, c); return; }
    std::vector<Vec2> outline;
    std::size_t n = pts.size();
    std::size_t i = 0;
    // Each group of three is an anchor and two control points, and the curve ends at the next
    // anchor, wrapping to the first. Six points make two curves: 0, 1, 2, 3 and 3, 4, 5, 0.
    for (; i + 3 <= n; i += 3) {
        auto seg = flattenCubic(pts[i], pts[i + 1], pts[i + 2], pts[(i + 3) % n]);
        // The end point is left out because the next curve or leftover point supplies it, or the
        // polygon closes onto the first point.
        outline.insert(outline.end(), seg.begin(), seg.end() - 1);
    }
    for (; i < n; ++i) outline.push_back(pts[i]);  // leftover points join by straight lines
    polygon(outline, c);
}

void Canvas::polygon(const std::vector<Vec2>& points, Color c) {
    polygons({points}, c);
}

// Fills by the non-zero winding rule, so a contour inside another cuts a hole only when it runs
// the opposite way. Contours of fewer than three points are skipped.
void Canvas::polygons(const std::vector<std::vector<Vec2>>& contours, Color c) {
    if (c.a <= 0) return;
    c = clampColor(c);
    struct Edge { float x0, y0, x1, y1, slope; int dir; };
    std::vector<Edge> edges;
    float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
    for (const auto& pts : contours) {
        std::size_t n = pts.size();
        if (n < 3) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = toPixel(pts[i]), b = toPixel(pts[(i + 1) % n]);
            // One non-finite point drops the whole call, and nothing has been painted by then.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
            left = std::min(left, a.x); right = std::max(right, a.x);
            top = std::min(top, a.y); bottom = std::max(bottom, a.y);
            // A horizontal edge has no single crossing with a scanline and would divide by zero in
            // the slope. Its first point already counts in the bounds.
            if (a.y == b.y) continue;
            int dir = 1;
            // Edges are stored from the upper row to the lower, while dir keeps the direction they
            // were drawn in for the winding count.
            if (a.y > b.y) { std::swap(a, b); dir = -1; }
            edges.push_back({a.x, a.y, b.x, b.y, (b.x - a.x) / (b.y - a.y), dir});
        }
    }
    if (edges.empty()) return;
    int y0 = std::max(0, int(std::floor(top)));
    int y1 = std::min(height_, int(std::ceil(bottom)) + 1);
    int x0 = std::max(0, int(std::floor(left)));
    int x1 = std::min(width_, int(std::ceil(right)) + 1);
    if (y0 >= y1 || x0 >= x1) return;
    // With edges ordered by upper end, next only has to move forward as the scanlines go down.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const float w = 1.f / kSubRows;
    // cover holds the shares of partly covered pixels, and delta marks where full coverage starts
    // and stops, to be summed from left to right. A span thus costs the same however wide it is. A
    // span clamped at the right side can write at index width_, hence the spare slots.
    std::vector<float> cover(std::size_t(width_) + 2, 0.f), delta(std::size_t(width_) + 2, 0.f);
    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> xs;
    std::size_t next = 0;
    auto addSpan = [&](float a, float b) {
        a = std::clamp(a, float(x0), float(x1));
        b = std::clamp(b, float(x0), float(x1));
        if (b <= a) return;
        int ia = int(a), ib = int(b);
        if (ia == ib) { cover[std::size_t(ia)] += (b - a) * w; return; }
        // For a span from 2.5 to 5.25, pixel 2 gets half of w and pixel 5 a quarter, while delta
        // rises at 3 and falls at 5, so pixels 3 and 4 get all of w.
        cover[std::size_t(ia)] += (float(ia + 1) - a) * w;
        delta[std::size_t(ia + 1)] += w;
        delta[std::size_t(ib)] -= w;
        cover[std::size_t(ib)] += (b - float(ib)) * w;
    };
    for (int row = y0; row < y1; ++row) {
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            // Samples the middle of each sub-row: row 3 starts at 3.0625, then 3.1875.
            float sy = float(row) + (float(s) + 0.5f) * w;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(&edges[next++]);
            // An edge counts from y0 up to but not including y1, so a scanline through a vertex
            // where one edge ends and the next begins meets just one of them.
            active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge* e) { return e->y1 <= sy; }),
                         active.end());
            xs.clear();
            for (const Edge* e : active)
                if (e->y0 <= sy) xs.push_back({e->x0 + (sy - e->y0) * e->slope, e->dir});
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end());
            int wind = 0;
            float start = 0;
            for (auto& [x, d] : xs) {
                int before = wind;
                // Two nested contours drawn the same way count 1, 2, 1, 0 from left to right,
                // which makes a single span.
                wind += d;
                if (before == 0 && wind != 0) start = x;
                else if (before != 0 && wind == 0) { addSpan(start, x); any = true; }
            }
        }
        // No span was added in this row, so cover and delta are still zero and need no reset.
        if (!any) continue;
        float run = 0;
        std::uint8_t* dst = &rgba_[std::size_t(row) * std::size_t(width_) * 4];
        for (int x = x0; x < x1; ++x) {
            run += delta[std::size_t(x)];
            float k = std::min(1.f, cover[std::size_t(x)] + run);
            // The small threshold drops rounding remains that adding and subtracting w can leave
            // in run.
            if (k > 0.0005f) blendPixel(dst + std::size_t(x) * 4, c.r * 255.f, c.g * 255.f, c.b * 255.f, c.a * k);
            // Clearing each slot as it is read gives the next row zeroed arrays without a pass
            // over the full width.
            cover[std::size_t(x)] = 0;
            delta[std::size_t(x)] = 0;
        }
        // Slot x1 lies beyond the loop, but addSpan can write there when a span reaches the right
        // bound; a leftover would leak into the next row.
        delta[std::size_t(x1)] = 0;
        cover[std::size_t(x1)] = 0;
    }
}

// Gives fully transparent pixels the colour of their visible neighbours, so filtered sampling at
// an edge does not mix in an unrelated colour. Alpha stays 0 and neighbours are judged by alpha,
// so a pixel filled here does not spread further and the scan order does not matter.
void Canvas::bleedEdges() {
    const std::size_t w = std::size_t(width_), h = std::size_t(height_);
    std::vector<char> visible(h, 0);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w && !visible[y]; ++x) visible[y] = rgba_[(y * w + x) * 4 + 3] != 0;
    for (std::size_t y = 0; y < h; ++y) {
        // With no visible pixel in this row or the ones above and below, no pixel here can have a
        // visible neighbour.
        if (!visible[y] && (y == 0 || !visible[y - 1]) && (y + 1 >= h || !visible[y + 1])) continue;
        for (std::size_t x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba_[(y * w + x) * 4];
            if (p[3] != 0) continue;
            float r = 0, g = 0, b = 0, total = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dy < 0 && y == 0) || (dy > 0 && y + 1 >= h)) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx < 0 && x == 0) || (dx > 0 && x + 1 >= w)) continue;
                    // For -1 the cast wraps to a huge unsigned value, and the addition wraps back
                    // to one less; the edge tests above keep the result inside the buffer.
                    const std::uint8_t* q = &rgba_[((y + std::size_t(dy)) * w + x + std::size_t(dx)) * 4];
                    if (q[3] == 0) continue;
                    float a = q[3];
                    // Weighting by alpha lets solid neighbours lead: alphas of 255 and 51 count
                    // five to one.
                    r += q[0] * a; g += q[1] * a; b += q[2] * a; total += a;
                }
            }
            if (total > 0) {
                p[0] = std::uint8_t(r / total + 0.5f);
                p[1] = std::uint8_t(g / total + 0.5f);
                p[2] = std::uint8_t(b / total + 0.5f);
            }
        }
    }
}

}  // namespace eng
