/*
 * Mixes colours, draws shapes with a rim and turns painters into cached sprites for the other art
 * code. The outlined helpers lay the larger dark shape first and the fill over it, so the order of
 * the two calls is what leaves the rim showing. Sprite functions build a key from their numbers
 * and pass it with the painter through painted to the engine's assets. The two-part badge and the
 * single-colour one run the same two painters, so their proportions match.
 */
#include "art/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets.h"
#include "platform/engine.h"

using namespace eng;

namespace art {

// A k of 0 leaves the colour as it is and 1 gives white, with alpha kept. Nothing is clamped, so k
// has to stay within 0..1.
Color lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }
Color darker(Color c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

SpritePtr painted(const std::string& key, Vec2 size, std::function<void(Canvas&)> paint, Vec2 pivot, bool soft) {
    return engine().assets().drawn(key, size, std::move(paint), pivot, soft);
}

std::string key(const char* base, std::initializer_list<double> values) {
    std::string k = base;
    char buf[32];
    for (double v : values) {
        // Four decimals are kept: "shadow" with 1.5 and 2 becomes "shadow:1.5000:2.0000". Sizes
        // that differ by less than that share one picture.
        std::snprintf(buf, sizeof buf, ":%.4f", v);
        k += buf;
    }
    return k;
}

// Packs the channels as bytes, red highest and alpha lowest. Opaque white is 4294967295, too big
// for an int but exact in a double.
double code(Color c) {
    auto b = [](float v) { return double(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return ((b(c.r) * 256 + b(c.g)) * 256 + b(c.b)) * 256 + b(c.a);
}

void outlinedCircle(Canvas& c, Vec2 centre, float r, Color fill, Color outline, float rim) {
    c.circle(centre, r + rim, outline);
    c.circle(centre, r, fill);
}

void outlinedEllipse(Canvas& c, Vec2 centre, Vec2 radii, Color fill, Color outline, float rim, float degrees) {
    c.ellipse(centre, {radii.x + rim, radii.y + rim}, outline, degrees);
    c.ellipse(centre, radii, fill, degrees);
}

void outlinedRect(Canvas& c, Rect r, Color fill, Color outline, float rim, float corner) {
    // The outer corner grows by the rim to keep the band even round the bend; a square corner
    // stays square.
    c.rect({r.x - rim, r.y - rim, r.width + 2 * rim, r.height + 2 * rim}, outline, corner > 0 ? corner + rim : 0);
    c.rect(r, fill, corner);
}

void outlinedPolygon(Canvas& c, const std::vector<Vec2>& points, Color fill, Color outline, float rim) {
    // The line is centred on the edge, so it is twice the rim wide and the fill then hides its
    // inner half.
    c.polyline(points, 2 * rim, outline, true);
    c.polygon(points, fill);
}

void softShadow(Canvas& c, Vec2 centre, Vec2 radii, float alpha, Color tint) {
    // Rings of falling size stacked up: dense in the middle, thin at the rim.
    const int steps = 6;
    // Six layers overlap in the middle and together must give alpha. For 0.3 each gets 1 -
    // 0.7^(1/6), about 0.058.
    float each = 1 - std::pow(1 - std::clamp(alpha, 0.f, 1.f), 1.f / float(steps));
    for (int i = 0; i < steps; ++i) {
        float k = 1 - 0.55f * float(i) / float(steps - 1);
        c.ellipse(centre, {radii.x * k, radii.y * k}, withAlpha(tint, each));
    }
}

std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + float(i) * kPi / 5;
        float r = (i % 2) ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<Vec2> roundRectPoints(Vec2 centre, Vec2 half, float radius) {
    std::vector<Vec2> out;
    // A larger radius would make the corner centres cross. Neither half may be negative, or the
    // clamp's limits are reversed.
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    for (int q = 0; q < 4; ++q) {
        float cx = (q == 0 || q == 3) ? half.x - radius : -half.x + radius;
        float cy = (q < 2) ? half.y - radius : -half.y + radius;
        for (int i = 0; i <= 6; ++i) {
            float a = (float(q) + float(i) / 6.f) * kPi / 2;
            out.push_back({centre.x + cx + radius * std::cos(a), centre.y + cy + radius * std::sin(a)});
        }
    }
    return out;
}

std::vector<Vec2> moved(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points) p = p + by;
    return points;
}

SpritePtr shadow(Vec2 size) {
    return painted(key("shadow", {size.x, size.y}), size, [=](Canvas& c) {
        softShadow(c, {0, 0}, {size.x / 2, size.y / 2}, 0.3f);
    });
}

namespace {

// The ring: a soft shadow below right, then the white ring with a faint grey edge.
void paintBadgeBack(Canvas& c, float d) {
    float r = d / 2;
    softShadow(c, {0.03f * d, -0.05f * d}, {r * 0.98f, r * 0.98f}, 0.35f, {0, 0, 0, 1});
    c.circle({0, 0}, r * 0.93f, {0.8f, 0.82f, 0.86f, 1});
    c.circle({0, 0.01f * d}, r * 0.9f, Color::white());
}

// The disc: white, a little darker low down, so a tint gives it a rounded look.
void paintBadgeFace(Canvas& c, float d, Color fill) {
    float r = d / 2 * 0.76f;
    // The disc is 0.76 of d across, which is also the digit's font size.
    c.circle({0, 0}, r, darker(fill, 0.12f));
    c.circle({0, 0.03f * d}, r * 0.94f, fill);
    c.ellipse({-0.12f * d, 0.17f * d}, {0.16f * d, 0.07f * d}, withAlpha(lighter(fill, 0.7f), 0.45f), 25);
}

}  // namespace

SpritePtr badgeBack(float d) {
    return painted(key("badgeback", {d}), {d, d}, [d](Canvas& c) { paintBadgeBack(c, d); });
}

SpritePtr badgeFace(float d) {
    return painted(key("badgeface", {d}), {d, d}, [d](Canvas& c) { paintBadgeFace(c, d, Color::white()); });
}

SpritePtr badge(float d, Color fill) {
    return painted(key("badge", {d, code(fill)}), {d, d}, [d, fill](Canvas& c) {
        paintBadgeBack(c, d);
        paintBadgeFace(c, d, fill);
    });
}

float badgeDigitSize(float d) { return d * 0.76f; }
float badgeDigitOutline(float d) { return d * 0.04f; }

}  // namespace art
