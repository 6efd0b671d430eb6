#include "art/propisi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/draw.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art::propisi {
namespace {

Stroke line(Vec2 from, Vec2 to) {
    Stroke s;
    s.kind = Stroke::Line;
    s.from = from;
    s.to = to;
    return s;
}

Stroke arc(Vec2 centre, Vec2 radii, float fromDeg, float sweepDeg) {
    Stroke s;
    s.kind = Stroke::Arc;
    s.centre = centre;
    s.radii = radii;
    s.fromDeg = fromDeg;
    s.sweepDeg = sweepDeg;
    s.from = centre + Vec2{radii.x * std::cos(fromDeg * kDegToRad), radii.y * std::sin(fromDeg * kDegToRad)};
    float end = (fromDeg + sweepDeg) * kDegToRad;
    s.to = centre + Vec2{radii.x * std::cos(end), radii.y * std::sin(end)};
    return s;
}
Stroke circleArc(Vec2 centre, float r, float fromDeg, float sweepDeg) { return arc(centre, {r, r}, fromDeg, sweepDeg); }

std::string key(const char* base, float a, float b = 0, unsigned c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "propisi-%s:%.3f:%.3f:%x", base, a, b, c);
    return buf;
}

unsigned pack(Color c) {
    auto b = [](float v) { return unsigned(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}


}  // namespace

// Upright digits as a copybook page shows them to a four-year-old. Every stroke starts
// where a child starts it and runs the way the hand moves.
const std::vector<Digit>& digits() {
    static const std::vector<Digit> all = {
        // 1: a short slant rising to the top, then straight down.
        {1, {line({-0.75f, 0.85f}, {0.3f, 2.f}), line({0.3f, 2.f}, {0.3f, -2.f})}},
        // 2: the arc over the top, the slant down to the left, the base line to the right.
        {2, {circleArc({0, 0.85f}, 1.1f, 155, -200), line({0.778f, 0.072f}, {-1.15f, -2.f}),
             line({-1.15f, -2.f}, {1.25f, -2.f})}},
        // 3: the small arc above, then the larger one below, both round to the right.
        {3, {circleArc({0, 1.02f}, 0.93f, 150, -258), circleArc({0, -0.95f}, 1.05f, 108, -263)}},
        // 4: the slant down, the line across, then the long line down.
        {4, {line({-0.35f, 2.f}, {-1.25f, -0.55f}), line({-1.25f, -0.55f}, {1.3f, -0.55f}),
             line({0.55f, 1.6f}, {0.55f, -2.f})}},
        // 5: the short line down, the belly round to the right, then the flag on top.
        {5, {line({-0.78f, 2.f}, {-0.8f, 0.2f}), circleArc({0.05f, -0.8f}, 1.2f, 128, -276),
             line({-0.78f, 2.f}, {1.1f, 2.f})}},
        // 6: from the top down the left side, then round the loop at the bottom.
        {6, {circleArc({1.4f, -0.8f}, 2.6f, 100, 80), circleArc({0, -0.9f}, 1.1f, 190, 360)}},
        // 7: the line along the top, then the slant down.
        {7, {line({-1.15f, 2.f}, {1.15f, 2.f}), line({1.15f, 2.f}, {-0.35f, -2.f})}},
        // 8: the upper loop to the left, then the lower loop to the right.
        {8, {circleArc({0, 1.02f}, 0.93f, 100, 360), circleArc({0, -0.95f}, 1.05f, 80, -360)}},
        // 9: the loop to the left, then the tail down.
        {9, {circleArc({0, 0.9f}, 1.1f, 20, 360), circleArc({-2.09f, 0.255f}, 3.2f, 8, -52.8f)}},
        // 10: a one, then a zero from the top to the left.
        {10, {line({-1.95f, 0.85f}, {-1.05f, 2.f}), line({-1.05f, 2.f}, {-1.05f, -2.f}),
              arc({1.05f, 0}, {1.05f, 1.95f}, 106, 360)}},
    };
    return all;
}

std::vector<Vec2> strokePoints(const Stroke& s, float step) {
    if (s.kind == Stroke::Line) return {s.from, s.to};
    step = std::max(step, 0.01f);
    float r = std::max(s.radii.x, s.radii.y);
    float arcLength = std::fabs(s.sweepDeg) * kDegToRad * r;
    int n = std::clamp(int(std::ceil(arcLength / step)), 2, 2000);
    std::vector<Vec2> out;
    for (int i = 0; i <= n; ++i) {
        float a = (s.fromDeg + s.sweepDeg * float(i) / float(n)) * kDegToRad;
        out.push_back(s.centre + Vec2{s.radii.x * std::cos(a), s.radii.y * std::sin(a)});
    }
    return out;
}

Color inkColour(int i) {
    static const Color inks[] = {Color::hex(0xff3d68), Color::hex(0x1e88ff), Color::hex(0x2fbf3a), Color::hex(0xff9a00)};
    return inks[std::abs(i) % 4];
}

const std::vector<CountPicture>& countPictures() {
    static const std::vector<CountPicture> all = {
        {"sun", 1},        {"cherries", 1},  // a pair of cherries on one stem
        {"balloon", 3},    {"ladybug", 4},    {"tropical_fish", 5}, {"strawberry", 6},
        {"butterfly", 7},  {"mushroom", 8},   {"chick", 9},         {"star", 10},
    };
    return all;
}

std::vector<Vec3> picturePlaces(int copies, float diameter) {
    static const std::vector<std::vector<int>> rows = {
        {1}, {2}, {1, 2}, {2, 2}, {2, 1, 2}, {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}, {3, 4, 3}};
    if (copies < 1) return {};
    std::vector<int> layout = copies <= 10 ? rows[size_t(copies - 1)] : std::vector<int>(size_t((copies + 3) / 4), 4);
    int across = *std::max_element(layout.begin(), layout.end());
    int high = int(layout.size());
    float size = diameter * std::min(0.62f, 0.8f / float(std::max(across, high)));
    std::vector<Vec3> out;
    int left = copies;
    for (int row = 0; row < high && left > 0; ++row) {
        int n = std::min(layout[size_t(row)], left);
        float y = (float(high - 1) / 2 - float(row)) * size * 1.02f;
        for (int k = 0; k < n; ++k) out.push_back({(float(k) - float(n - 1) / 2) * size * 1.06f, y, size});
        left -= n;
    }
    // Shrink the lot until every picture lies inside the circle.
    float reach = 0;
    for (const Vec3& p : out) reach = std::max(reach, std::sqrt(p.x * p.x + p.y * p.y) + p.z * 0.62f);
    float room = diameter * 0.44f;
    if (reach > room)
        for (Vec3& p : out) p = p * (room / reach);
    return out;
}

SpritePtr ink(const std::string& name, const std::vector<Vec2>& points, Vec2 size, Color colour) {
    return engine().assets().drawn("propisi-ink:" + name, size, [=](Canvas& c) {
        c.polyline(points, kInkWidth, darker(colour, 0.12f));
        c.polyline(points, kInkWidth * 0.8f, colour);
        std::vector<Vec2> shine;
        for (Vec2 p : points) shine.push_back(p + Vec2{-0.05f, 0.06f});
        c.polyline(shine, kInkWidth * 0.22f, lighter(colour, 0.55f));
    });
}

SpritePtr guide(const std::string& name, const std::vector<Vec2>& points, Vec2 size) {
    return engine().assets().drawn("propisi-guide:" + name, size, [=](Canvas& c) {
        c.polyline(points, kGuideWidth, Color::hex(0xc9d6ea));
        c.polyline(points, kGuideWidth - 0.1f, Color::hex(0xffffff));
        // Dots along the middle, as a copybook shows the line to follow.
        float carry = 0.15f;
        for (size_t i = 1; i < points.size(); ++i) {
            Vec2 a = points[i - 1], b = points[i];
            float len = (b - a).length();
            for (float t = carry; t < len; t += 0.3f) c.circle(a + (b - a) * (t / len), 0.055f, Color::hex(0xaab8cf));
            carry = std::fmod(carry - len, 0.3f);
            if (carry < 0) carry += 0.3f;
        }
    });
}

SpritePtr marker(int number, Color colour, float d) {
    return engine().assets().drawn(key("marker", d, float(number), pack(colour)), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0.03f * d, -0.04f * d}, r * 0.96f, {0, 0, 0, 0.22f});
        c.circle({0, 0}, r * 0.96f, Color::white());
        c.circle({0, 0}, r * 0.8f, colour);
        // The numeral, drawn with the strokes of its own digit.
        const auto& all = digits();
        if (number < 1 || number > int(all.size())) return;
        float k = r * 0.95f / 4.f * 1.1f;
        for (const Stroke& s : all[size_t(number - 1)].strokes) {
            std::vector<Vec2> pts;
            for (Vec2 p : strokePoints(s, 0.2f)) pts.push_back({p.x * k, p.y * k});
            c.polyline(pts, 0.42f * k * 1.9f, Color::white());
        }
    });
}

SpritePtr glow(float d) {
    return engine().assets().drawn(key("glow", d), {d, d}, [=](Canvas& c) {
        c.radialGradient({0, 0}, d / 2, {1, 0.97f, 0.7f, 0.85f}, {1, 0.85f, 0.3f, 0});
        c.radialGradient({0, 0}, d * 0.2f, {1, 1, 1, 0.7f}, {1, 1, 0.9f, 0});
    });
}

SpritePtr circlePlate(float d, Color rim) {
    return engine().assets().drawn(key("krug", d, 0, pack(rim)), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0.02f * d, -0.03f * d}, r * 0.97f, {0, 0, 0, 0.15f});
        c.circle({0, 0}, r * 0.96f, rim);
        c.circle({0, 0}, r * 0.89f, Color::hex(0xfffdf6));
        c.ring({0, 0}, r * 0.8f, 0.02f * d, lighter(rim, 0.7f));
    });
}

SpritePtr paper(Vec2 size) {
    return engine().assets().drawn(key("paper", size.x, size.y), size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        c.rect({-w, -h, size.x, size.y}, Color::hex(0xfbfcf7));
        // Lines every square, each half on either side of a tile's edge so tiles join.
        const Color lineColour = Color::hex(0xc6dcf0);
        const float t = 0.028f;
        for (float x = -w; x <= w + 1e-3f; x += kPaperSquare) c.rect({x - t / 2, -h, t, size.y}, lineColour);
        for (float y = -h; y <= h + 1e-3f; y += kPaperSquare) c.rect({-w, y - t / 2, size.x, t}, lineColour);
    });
}

SpritePtr hand(float size) {
    // Painted in units of the hand's height, the fingertip at (0, 0).
    const Vec2 box{0.82f, 1.06f};
    const Vec2 pivot{0.32f / 0.82f, 1.02f / 1.06f};
    return engine().assets().drawn(key("hand", size), box * size, [=](Canvas& c) {
        float k = size;
        Color skin = Color::hex(0xffd9b8), shade = Color::hex(0xf2b98f), line = Color::hex(0xb9784f);
        Color cuff = Color::hex(0x7cc6f2);
        const float o = 0.035f;  // the outline's width
        auto finger = [&](Rect r, Color fill, float extra) {
            c.rect({(r.x - extra) * k, (r.y - extra) * k, (r.width + 2 * extra) * k, (r.height + 2 * extra) * k}, fill,
                   (std::min(r.width, r.height) / 2 + extra) * k);
        };
        const Rect index{-0.085f, -0.55f, 0.17f, 0.55f};
        const Rect palm{-0.13f, -0.86f, 0.56f, 0.44f};
        const Rect folded[] = {{0.06f, -0.52f, 0.14f, 0.2f}, {0.19f, -0.53f, 0.13f, 0.19f}, {0.31f, -0.56f, 0.12f, 0.18f}};
        const Rect sleeve{-0.1f, -0.97f, 0.52f, 0.14f};
        // Outlines first, then the fills over them, so shapes that touch merge into one hand.
        for (const Rect& r : folded) finger(r, line, o);
        finger(palm, line, o);
        finger(index, line, o);
        c.ellipse({-0.15f * k, -0.62f * k}, {(0.08f + o) * k, (0.17f + o) * k}, line, 35);
        finger(sleeve, line, o);
        finger(palm, skin, 0);
        for (const Rect& r : folded) finger(r, skin, 0);
        finger(index, skin, 0);
        c.ellipse({-0.15f * k, -0.62f * k}, {0.08f * k, 0.17f * k}, skin, 35);
        c.rect({-0.06f * k, -0.8f * k, 0.44f * k, 0.1f * k}, shade, 0.05f * k);
        c.circle({-0.02f * k, -0.06f * k}, 0.045f * k, {1, 1, 1, 0.55f});  // the nail's shine
        finger(sleeve, cuff, 0);
    }, pivot);
}

SpritePtr sideArrow(float s, bool right) {
    return engine().assets().drawn(key("side-arrow", s, right ? 1.f : 0.f), {s, s}, [=](Canvas& c) {
        float r = s / 2, k = right ? 1.f : -1.f;
        c.circle({0, -0.03f * s}, r * 0.96f, {0, 0, 0, 0.2f});
        c.circle({0, 0}, r * 0.94f, Color::hex(0x1b8ab0));
        c.circle({0, 0}, r * 0.8f, Color::hex(0x39b1d6));
        std::vector<Vec2> tri{{0.45f * r * k, 0}, {-0.05f * r * k, 0.42f * r}, {-0.05f * r * k, -0.42f * r}};
        if (!right) std::swap(tri[1], tri[2]);
        c.polygon(tri, Color::white());
        c.rect({right ? -0.45f * r : -0.05f * r, -0.14f * r, 0.5f * r, 0.28f * r}, Color::white(), 0.05f * r);
    });
}

}  // namespace art::propisi
