// The colour-by-number pictures, drawn as data: outlines in picture units (the 9 x 7 frame
// about its middle, y up), bottom first. Regions that a link colours together share a
// number; the first of a group is the one the others follow.
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/raskraska.h"
#include "platform/math.h"

using namespace eng;

namespace art::raskraska {
namespace {

using Pts = std::vector<Vec2>;
constexpr float kHalfW = kFrame.x / 2, kHalfH = kFrame.y / 2;

// ---- shapes ----

Pts box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Pts frame() { return box(-kHalfW, -kHalfH, kHalfW, kHalfH); }

Pts ellipse(Vec2 c, Vec2 r, float degrees = 0) {
    int n = std::clamp(int(std::max(r.x, r.y) * 44), 28, 120);
    float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    Pts out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * float(i) / float(n);
        Vec2 p{r.x * std::cos(a), r.y * std::sin(a)};
        out.push_back({c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs});
    }
    return out;
}

Pts circle(Vec2 c, float r) { return ellipse(c, {r, r}); }

// The part of a ring between two angles (degrees, counter-clockwise from +x).
Pts arcBand(Vec2 c, float inner, float outer, float fromDeg, float toDeg) {
    int n = std::clamp(int((toDeg - fromDeg) / 3), 8, 90);
    Pts out;
    for (int i = 0; i <= n; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(n)) * kDegToRad;
        out.push_back({c.x + outer * std::cos(a), c.y + outer * std::sin(a)});
    }
    for (int i = n; i >= 0; --i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / float(n)) * kDegToRad;
        out.push_back({c.x + inner * std::cos(a), c.y + inner * std::sin(a)});
    }
    return out;
}

Pts star(Vec2 c, float outer, float inner, int points = 5, float degrees = 90) {
    Pts out;
    for (int i = 0; i < 2 * points; ++i) {
        float a = (degrees + 180.f * float(i) / float(points)) * kDegToRad;
        float r = i % 2 ? inner : outer;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

// A closed outline of cubic segments: each segment is its start and two controls; the
// next segment's start (or the first point) ends it.
Pts curves(const Pts& s) {
    Pts out;
    const size_t n = s.size() / 3;
    for (size_t k = 0; k < n; ++k) {
        Vec2 p0 = s[3 * k], c1 = s[3 * k + 1], c2 = s[3 * k + 2], p1 = s[(3 * k + 3) % (3 * n)];
        for (int i = 0; i < 14; ++i) {
            float t = float(i) / 14, u = 1 - t;
            out.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
        }
    }
    return out;
}

// An open cubic curve.
Pts cubic(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1) {
    Pts out;
    for (int i = 0; i <= 16; ++i) {
        float t = float(i) / 16, u = 1 - t;
        out.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t));
    }
    return out;
}

// Ground from x0 to x1: its top follows `top`, its bottom is the frame's.
Pts ground(float x0, float x1, const std::function<float(float)>& top) {
    Pts out{{x0, -kHalfH}, {x1, -kHalfH}};
    const int n = std::max(2, int((x1 - x0) / 0.15f));
    for (int i = n; i >= 0; --i) {
        float x = x0 + (x1 - x0) * float(i) / float(n);
        out.push_back({x, top(x)});
    }
    return out;
}

// A band along a path, `w0` wide at its start and `w1` at its end, with a round end.
Pts band(const std::function<Vec2(float)>& path, float w0, float w1, int steps = 40) {
    Pts left, right;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);
        Vec2 a = path(std::max(0.f, t - 0.01f)), b = path(std::min(1.f, t + 0.01f));
        Vec2 d = b - a;
        float len = d.length();
        Vec2 nrm = len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
        float w = lerp(w0, w1, t) / 2;
        Vec2 p = path(t);
        left.push_back(p + nrm * w);
        right.push_back(p - nrm * w);
    }
    Pts out = left;
    // The round end: half a circle from the left edge to the right one.
    Vec2 end = path(1), l = left.back();
    float r = w1 / 2, a0 = std::atan2(l.y - end.y, l.x - end.x);
    for (int i = 1; i < 10; ++i) {
        float a = a0 - kPi * float(i) / 10;
        out.push_back({end.x + r * std::cos(a), end.y + r * std::sin(a)});
    }
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
}

// Sutherland-Hodgman: the part of an outline inside a box.
Pts clipBox(Pts in, float x0, float y0, float x1, float y1) {
    auto cut = [](const Pts& poly, const std::function<float(Vec2)>& side) {
        Pts out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            float da = side(a), db = side(b);
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
        }
        return out;
    };
    in = cut(in, [x0](Vec2 p) { return p.x - x0; });
    in = cut(in, [x1](Vec2 p) { return x1 - p.x; });
    in = cut(in, [y0](Vec2 p) { return p.y - y0; });
    in = cut(in, [y1](Vec2 p) { return y1 - p.y; });
    return in;
}

Pts inFrame(Pts p) { return clipBox(std::move(p), -kHalfW, -kHalfH, kHalfW, kHalfH); }

// Mirrored about the vertical line x = axis.
Pts mirrored(Pts p, float axis = 0) {
    for (Vec2& v : p) v.x = 2 * axis - v.x;
    std::reverse(p.begin(), p.end());
    return p;
}

Region region(const char* name, int number, Pts outline, Vec2 label, float size = 0.6f, int follows = -1) {
    return Region{name, number, std::move(outline), label, size, follows};
}

Detail line(Pts points, float width = 0.07f) { return Detail{std::move(points), width, {0.15f, 0.2f, 0.3f, 1}, false}; }
Detail dot(Vec2 c, float r, Color colour = {0.15f, 0.2f, 0.3f, 1}) { return Detail{circle(c, r), 0, colour, true}; }
Detail arc(Vec2 c, float r, float fromDeg, float toDeg, float width = 0.07f) {
    Pts p;
    for (int i = 0; i <= 16; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * float(i) / 16) * kDegToRad;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return line(p, width);
}

// ---- the pictures ----

// A house with a sun: sky, grass, a tree, the house with a chimney, a door and two windows.
Picture dom() {
    Picture p{"Dom", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Nebo", 5, frame(), {-3.7f, 2.75f}, 0.8f));
    r.push_back(region("Trava", 4, ground(-kHalfW, kHalfW, [](float x) { return -1.75f + 0.18f * std::sin(1.3f * x + 0.4f); }),
                       {3.25f, -2.9f}, 0.8f));
    r.push_back(region("Solnce", 3, circle({3.65f, 2.68f}, 0.72f), {3.65f, 2.68f}, 0.75f));
    r.push_back(region("Stvol", 9, box(2.6f, -2.3f, 3.9f, -0.6f), {3.25f, -1.65f}, 0.6f));
    r.push_back(region("Krona", 4, ellipse({3.25f, 0.42f}, {1.13f, 1.3f}), {3.25f, 0.45f}, 0.8f));
    r.push_back(region("Truba", 10, box(0.0f, 0.6f, 1.3f, 2.85f), {0.65f, 2.2f}, 0.5f));
    r.push_back(region("Krysha", 1, {{-4.15f, 0.25f}, {1.85f, 0.25f}, {-1.15f, 2.55f}}, {-1.15f, 1.05f}, 0.8f));
    r.push_back(region("Stena", 8, box(-3.85f, -2.85f, 1.55f, 0.25f), {-2.8f, -2.2f}, 0.7f));
    r.push_back(region("Dver", 9, box(-1.75f, -2.85f, -0.45f, -0.35f), {-1.1f, -1.75f}, 0.65f));
    const int okno = int(r.size());
    r.push_back(region("Okno1", 6, box(-3.5f, -1.5f, -2.15f, 0.05f), {-2.82f, -0.8f}, 0.55f));
    r.push_back(region("Okno2", 6, box(-0.05f, -1.5f, 1.3f, 0.05f), {0.62f, -0.8f}, 0.55f, okno));
    // The windows' frames: a transom with a middle bar above it.
    for (float x0 : {-3.5f, -0.05f}) {
        p.details.push_back(line({{x0, -0.36f}, {x0 + 1.35f, -0.36f}}));
        p.details.push_back(line({{x0 + 0.675f, -0.36f}, {x0 + 0.675f, 0.05f}}));
    }
    p.details.push_back(dot({-0.72f, -1.75f}, 0.08f));
    return p;
}

// A fish in the sea: a broad stripe, fins and a tail, over sand with seaweed, a starfish and
// bubbles. The fins are coloured with the tail.
Picture ryba() {
    Picture p{"Ryba", {}, {}};
    auto& r = p.regions;
    r.push_back(region("More", 6, frame(), {-2.5f, 2.55f}, 0.8f));
    r.push_back(region("Pesok", 3, ground(-kHalfW, kHalfW, [](float x) { return -2.2f + 0.15f * std::sin(1.1f * x + 1.0f); }),
                       {0.1f, -2.8f}, 0.7f));
    const int vodorosl = int(r.size());
    // Seaweed swaying up from the sand, broad at its foot; its digit sits low on it.
    auto weed = [](float x, float top, float phase) {
        return [=](float t) { return Vec2{x + 0.22f * std::sin(4.5f * t + phase), -3.3f + (top + 3.3f) * t}; };
    };
    const auto weed1 = weed(3.45f, 0.3f, 1.6f), weed2 = weed(1.5f, -0.8f, 0);
    r.push_back(region("Vodorosl1", 4, inFrame(band(weed1, 1.45f, 0.8f)), weed1(0.21f), 0.55f));
    r.push_back(region("Vodorosl2", 4, inFrame(band(weed2, 1.45f, 1.0f)), weed2(0.3f), 0.55f, vodorosl));
    r.push_back(region("Zvezda", 8, star({-1.5f, -2.4f}, 1.15f, 0.66f), {-1.5f, -2.42f}, 0.55f));
    const int puzyr = int(r.size());
    r.push_back(region("Puzyr1", 5, circle({2.55f, 2.55f}, 0.7f), {2.55f, 2.55f}, 0.6f));
    r.push_back(region("Puzyr2", 5, circle({3.65f, 1.45f}, 0.66f), {3.65f, 1.45f}, 0.55f, puzyr));
    const Vec2 c{-0.2f, 0.55f};
    const Vec2 rad{2.3f, 1.5f};
    const int hvost = int(r.size());
    r.push_back(region("Hvost", 1, {{-2.2f, 0.55f}, {-4.3f, 2.6f}, {-3.95f, 0.55f}, {-4.3f, -1.5f}}, {-3.25f, 0.55f}, 0.6f));
    r.push_back(region("Plavnik1", 1, {{-1.45f, 1.7f}, {-0.65f, 3.05f}, {0.8f, 1.85f}}, {}, 0, hvost));
    r.push_back(region("Plavnik2", 1, {{-0.75f, -0.7f}, {-0.3f, -1.75f}, {0.7f, -0.7f}}, {}, 0, hvost));
    r.push_back(region("Telo", 2, ellipse(c, rad), {0.95f, 0.0f}, 0.65f));
    r.push_back(region("Polosa", 7, clipBox(ellipse(c, rad), -1.65f, -5, -0.3f, 5), {-0.97f, 0.4f}, 0.6f));
    // The eye, the mouth and the gill; a small bubble rising.
    p.details.push_back(dot({1.2f, 1.05f}, 0.3f));
    p.details.push_back(dot({1.2f, 1.05f}, 0.22f, Color::white()));
    p.details.push_back(dot({1.25f, 1.05f}, 0.12f));
    p.details.push_back(dot({1.21f, 1.1f}, 0.045f, Color::white()));
    p.details.push_back(arc({1.97f, 0.3f}, 0.22f, 120, 215));
    p.details.push_back(arc({1.3f, 0.45f}, 0.95f, 145, 215));
    p.details.push_back(Detail{circle({2.45f, 1.5f}, 0.2f), 0.07f, {0.15f, 0.2f, 0.3f, 1}, true});
    return p;
}

// A butterfly over a meadow: two pairs of wings, spots on the upper ones, a body and a head.
Picture babochka() {
    Picture p{"Babochka", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Nebo", 5, frame(), {-3.7f, 2.75f}, 0.8f));
    r.push_back(region("Trava", 4, ground(-kHalfW, kHalfW, [](float x) { return -2.25f + 0.15f * std::sin(1.6f * x); }),
                       {-3.1f, -2.85f}, 0.7f));
    const int niz = int(r.size());
    r.push_back(region("Krylo3", 7, ellipse({-1.5f, -0.85f}, {1.5f, 1.1f}, -28), {-1.85f, -1.05f}, 0.6f));
    r.push_back(region("Krylo4", 7, ellipse({1.5f, -0.85f}, {1.5f, 1.1f}, 28), {1.85f, -1.05f}, 0.6f, niz));
    const int verh = int(r.size());
    r.push_back(region("Krylo1", 8, ellipse({-2.0f, 1.35f}, {1.9f, 1.4f}, 22), {-2.9f, 0.95f}, 0.7f));
    r.push_back(region("Krylo2", 8, ellipse({2.0f, 1.35f}, {1.9f, 1.4f}, -22), {2.9f, 0.95f}, 0.7f, verh));
    const int pyatno = int(r.size());
    r.push_back(region("Pyatno1", 3, circle({-1.75f, 1.85f}, 0.68f), {-1.75f, 1.85f}, 0.6f));
    r.push_back(region("Pyatno2", 3, circle({1.75f, 1.85f}, 0.68f), {1.75f, 1.85f}, 0.6f, pyatno));
    const int telo = int(r.size());
    r.push_back(region("Telo", 9, ellipse({0, 0.15f}, {0.66f, 1.8f}), {0, -0.2f}, 0.6f));
    r.push_back(region("Golova", 9, circle({0, 2.2f}, 0.68f), {0, 2.18f}, 0.55f, telo));
    // Feelers with round tips.
    const Pts us = cubic({-0.22f, 2.8f}, {-0.35f, 3.02f}, {-0.55f, 3.17f}, {-0.88f, 3.17f});
    p.details.push_back(line(us));
    p.details.push_back(line(mirrored(us)));
    p.details.push_back(dot({-0.9f, 3.17f}, 0.1f));
    p.details.push_back(dot({0.9f, 3.17f}, 0.1f));
    return p;
}

// A car on a meadow under the sun: its body with wheel arches, two windows, and wheels with
// hubcaps and a headlight drawn in.
Picture mashina() {
    Picture p{"Mashina", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Nebo", 5, frame(), {3.6f, 2.7f}, 0.8f));
    r.push_back(region("Solnce", 3, circle({-3.3f, 2.5f}, 0.72f), {-3.3f, 2.5f}, 0.75f));
    r.push_back(region("Trava", 4, ground(-kHalfW, kHalfW, [](float x) { return -2.25f + 0.12f * std::sin(0.9f * x); }),
                       {0.0f, -2.88f}, 0.7f));
    // The body: a long lower part, the cabin on top and arches over the wheels.
    Pts kuzov;
    auto archOver = [&kuzov](float cx) {
        for (int i = 0; i <= 16; ++i) {
            float a = kPi * (1 - float(i) / 16);
            kuzov.push_back({cx + 1.1f * std::cos(a), -1.45f + 1.1f * std::sin(a)});
        }
    };
    kuzov.push_back({-3.6f, -1.45f});
    archOver(-2.2f);
    archOver(2.2f);
    for (Vec2 v : Pts{{3.6f, -1.45f}, {3.85f, -1.2f}, {3.9f, -0.2f}, {3.6f, 0.2f}, {2.1f, 0.4f}, {1.35f, 1.95f},
                      {1.1f, 2.1f}, {-1.45f, 2.1f}, {-1.7f, 1.95f}, {-2.5f, 0.4f}, {-3.55f, 0.25f}, {-3.9f, -0.1f},
                      {-3.9f, -1.2f}})
        kuzov.push_back(v);
    r.push_back(region("Kuzov", 1, kuzov, {0.55f, -0.72f}, 0.75f));
    const int okno = int(r.size());
    r.push_back(region("Okno1", 6, {{0.15f, 0.58f}, {1.9f, 0.58f}, {1.2f, 1.92f}, {0.15f, 1.92f}}, {0.82f, 1.2f}, 0.55f));
    r.push_back(region("Okno2", 6, {{-2.25f, 0.58f}, {-0.25f, 0.58f}, {-0.25f, 1.92f}, {-1.55f, 1.92f}}, {-1.02f, 1.2f}, 0.55f,
                       okno));
    const int koleso = int(r.size());
    r.push_back(region("Koleso1", 10, circle({-2.2f, -1.6f}, 0.98f), {-2.2f, -1.6f}, 0.55f));
    r.push_back(region("Koleso2", 10, circle({2.2f, -1.6f}, 0.98f), {2.2f, -1.6f}, 0.55f, koleso));
    // The hubcaps round the wheels' digits, the headlight, the door's seam and handle.
    for (float x : {-2.2f, 2.2f}) p.details.push_back(Detail{circle({x, -1.6f}, 0.55f), 0.06f, {0.15f, 0.2f, 0.3f, 1}, true});
    p.details.push_back(Detail{ellipse({3.45f, -0.5f}, {0.28f, 0.3f}), 0, Color::hex(0xffe68a), true});
    p.details.push_back(Detail{ellipse({3.45f, -0.5f}, {0.28f, 0.3f}), 0.07f, {0.15f, 0.2f, 0.3f, 1}, true});
    p.details.push_back(line({{-0.05f, 0.58f}, {-0.05f, -1.2f}}, 0.06f));
    p.details.push_back(line({{0.3f, 0.0f}, {0.7f, 0.0f}}, 0.09f));
    return p;
}

// A flower in a pot on a table: a stem with two leaves, five petals round a middle.
Picture cvetok() {
    Picture p{"Cvetok", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Stena", 5, frame(), {-3.6f, 2.6f}, 0.8f));
    r.push_back(region("Stol", 9, box(-kHalfW, -kHalfH, kHalfW, -2.1f), {-3.2f, -2.8f}, 0.7f));
    const int list = int(r.size());
    r.push_back(region("List1", 4, ellipse({-1.55f, -1.0f}, {1.1f, 0.67f}, -22), {-1.68f, -0.95f}, 0.55f));
    r.push_back(region("List2", 4, ellipse({1.55f, -1.0f}, {1.1f, 0.67f}, 22), {1.68f, -0.95f}, 0.55f, list));
    r.push_back(region("Stebel", 4, band([](float t) { return Vec2{0.1f * std::sin(3.0f * t), -1.7f + 3.0f * t}; }, 0.42f, 0.42f),
                       {}, 0, list));
    r.push_back(region("Gorshok", 2, {{-1.15f, -3.1f}, {1.15f, -3.1f}, {1.4f, -2.0f}, {1.6f, -2.0f}, {1.6f, -1.55f}, {-1.6f, -1.55f},
                                      {-1.6f, -2.0f}, {-1.4f, -2.0f}},
                       {0, -2.4f}, 0.7f));
    const Vec2 c{0, 1.2f};
    const int lepestok = int(r.size());
    for (int i = 0; i < 5; ++i) {
        float a = 90.f + 72.f * float(i);
        Vec2 dir{std::cos(a * kDegToRad), std::sin(a * kDegToRad)};
        std::string name = "Lepestok" + std::to_string(i + 1);
        r.push_back(region("", 8, ellipse(c + dir * 1.32f, {0.8f, 0.74f}, a), c + dir * 1.45f, 0.55f, i == 0 ? -1 : lepestok));
        r.back().name = name;
    }
    r.push_back(region("Seredina", 3, circle(c, 0.7f), c, 0.65f));
    p.details.push_back(line({{-1.6f, -2.0f}, {1.6f, -2.0f}}));  // the pot's rim
    return p;
}

// A rocket among the stars: its body with a window, the nose, two fins and the flame; a
// planet beside it and small stars twinkling.
Picture raketa() {
    Picture p{"Raketa", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Nebo", 6, frame(), {-3.65f, -2.75f}, 0.8f));
    const int zvezda = int(r.size());
    const Vec2 stars[3] = {{-3.2f, 2.2f}, {3.25f, 2.2f}, {-3.15f, -0.15f}};
    const float tilt[3] = {80, 96, 96};
    for (int i = 0; i < 3; ++i)
        r.push_back(region(("Zvezda" + std::to_string(i + 1)).c_str(), 3, star(stars[i], 1.1f, 0.66f, 5, tilt[i]), stars[i],
                           0.55f, i == 0 ? -1 : zvezda));
    r.push_back(region("Planeta", 8, circle({3.2f, -0.4f}, 0.95f), {3.2f, -0.4f}, 0.75f));
    r.push_back(region("Ogon", 2, {{-1.0f, -1.8f}, {1.0f, -1.8f}, {1.0f, -2.6f}, {0.55f, -3.2f}, {0, -3.45f}, {-0.55f, -3.2f}, {-1.0f, -2.6f}},
                       {0, -2.65f},
                       0.6f));
    const Pts krylo{{-0.9f, -0.1f}, {-0.9f, -1.95f}, {-2.45f, -2.6f}, {-2.45f, -1.2f}};
    const int krylo1 = int(r.size());
    r.push_back(region("Krylo1", 1, krylo, {-1.68f, -1.55f}, 0.55f));
    r.push_back(region("Krylo2", 1, mirrored(krylo), {1.68f, -1.55f}, 0.55f, krylo1));
    r.push_back(region("Korpus", 10, curves({{-0.95f, -1.95f}, {-0.95f, -1.95f}, {0.95f, -1.95f},
                                             {0.95f, -1.95f}, {1.12f, -0.8f}, {1.05f, 0.5f},
                                             {0.95f, 1.3f}, {0.95f, 1.3f}, {-0.95f, 1.3f},
                                             {-0.95f, 1.3f}, {-1.05f, 0.5f}, {-1.12f, -0.8f}}),
                       {0, -1.25f}, 0.7f));
    r.push_back(region("Nos", 1, curves({{-0.95f, 1.3f}, {-0.95f, 1.3f}, {0.95f, 1.3f},
                                         {0.95f, 1.3f}, {0.9f, 2.3f}, {0.4f, 2.95f},
                                         {0, 3.25f}, {-0.4f, 2.95f}, {-0.9f, 2.3f}}),
                       {0, 2.0f}, 0.6f));
    r.push_back(region("Okno", 5, circle({0, 0.25f}, 0.68f), {0, 0.25f}, 0.6f));
    p.details.push_back(Detail{circle({0, 0.25f}, 0.8f), 0.09f, {0.15f, 0.2f, 0.3f, 1}, true});
    for (float x : {-0.62f, 0.62f}) p.details.push_back(dot({x, 1.05f}, 0.06f));
    // Twinkles, drawn in.
    for (Vec2 at : {Vec2{-1.85f, 2.95f}, Vec2{2.0f, 1.2f}, Vec2{-2.0f, 0.85f}, Vec2{3.1f, -2.55f}, Vec2{1.75f, 3.0f}}) {
        p.details.push_back(Detail{star(at, 0.24f, 0.1f, 4), 0, Color::hex(0xffe68a), true});
        p.details.push_back(Detail{star(at, 0.24f, 0.1f, 4), 0.05f, {0.15f, 0.2f, 0.3f, 1}, true});
    }
    return p;
}

// A cat on a rug with a ball of wool, a window behind it: the head, coloured with the ears, the
// body and the tail; a belly; green eyes and a pink nose drawn in.
Picture kot() {
    Picture p{"Kot", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Stena", 5, frame(), {-3.65f, 2.7f}, 0.8f));
    r.push_back(region("Okno", 6, box(2.1f, 0.95f, 4.05f, 3.0f), {3.07f, 1.7f}, 0.7f));
    r.push_back(region("Pol", 9, box(-kHalfW, -kHalfH, kHalfW, -2.0f), {3.75f, -2.75f}, 0.6f));
    r.push_back(region("Kovrik", 7, inFrame(ellipse({-0.3f, -2.82f}, {3.3f, 0.8f})), {-1.9f, -2.85f}, 0.6f));
    r.push_back(region("Klubok", 1, circle({-3.25f, -1.35f}, 0.75f), {-3.25f, -1.35f}, 0.7f));
    const int golova = int(r.size()) + 5;
    r.push_back(region("Hvost", 2, band([](float t) {
                           return Vec2{0.3f + 2.2f * std::sin(1.3f * t), -2.0f + 0.3f * t + 2.1f * t * t};
                       }, 0.56f, 0.5f), {}, 0, golova));
    r.push_back(region("Telo", 2, ellipse({0.1f, -1.1f}, {1.4f, 1.35f}), {}, 0, golova));
    r.push_back(region("Zhivot", 3, ellipse({0.1f, -1.38f}, {0.75f, 0.9f}), {0.1f, -1.4f}, 0.65f));
    const Pts ushko{{-1.2f, 1.45f}, {-1.1f, 3.2f}, {0.0f, 2.05f}};
    r.push_back(region("Uho1", 2, ushko, {}, 0, golova));
    r.push_back(region("Uho2", 2, mirrored(ushko, 0.1f), {}, 0, golova));
    r.push_back(region("Golova", 2, ellipse({0.1f, 0.9f}, {1.45f, 1.2f}), {0.1f, 1.45f}, 0.6f));
    const Color ink{0.15f, 0.2f, 0.3f, 1};
    // The window's frame.
    p.details.push_back(line({{2.1f, 2.45f}, {4.05f, 2.45f}}));
    p.details.push_back(line({{3.07f, 2.45f}, {3.07f, 3.0f}}));
    // Pink inside the ears.
    const Pts vnutri{{-0.95f, 1.92f}, {-0.92f, 2.75f}, {-0.42f, 2.2f}};
    for (const Pts& v : {vnutri, mirrored(vnutri, 0.1f)}) {
        p.details.push_back(Detail{v, 0, Color::hex(0xffb3d1), true});
        p.details.push_back(Detail{v, 0.05f, ink, true});
    }
    // Green eyes looking up, the nose and the mouth, whiskers.
    for (float x : {-0.45f, 0.65f}) {
        p.details.push_back(Detail{ellipse({x, 0.72f}, {0.3f, 0.36f}), 0, Color::hex(0x8fd36a), true});
        p.details.push_back(Detail{ellipse({x, 0.72f}, {0.3f, 0.36f}), 0.06f, ink, true});
        p.details.push_back(dot({x + 0.02f, 0.82f}, 0.13f));
        p.details.push_back(dot({x + 0.06f, 0.87f}, 0.045f, Color::white()));
    }
    const Pts nos{{-0.13f, 0.36f}, {0.33f, 0.36f}, {0.1f, 0.12f}};
    p.details.push_back(Detail{nos, 0, Color::hex(0xff85c0), true});
    p.details.push_back(Detail{nos, 0.05f, ink, true});
    p.details.push_back(arc({-0.02f, -0.0f}, 0.12f, 200, 340));
    p.details.push_back(arc({0.22f, -0.0f}, 0.12f, 200, 340));
    p.details.push_back(line({{0.1f, 0.12f}, {0.1f, 0.0f}}, 0.05f));
    for (float dy : {0.05f, -0.12f}) {
        p.details.push_back(line({{-0.6f, 0.15f + dy * 0.5f}, {-1.45f, 0.2f + dy * 2}}, 0.05f));
        p.details.push_back(line({{0.8f, 0.15f + dy * 0.5f}, {1.65f, 0.2f + dy * 2}}, 0.05f));
    }
    // Wool on the ball.
    p.details.push_back(arc({-3.25f, -1.35f}, 0.52f, 95, 165, 0.05f));
    p.details.push_back(arc({-3.25f, -1.35f}, 0.52f, 275, 345, 0.05f));
    return p;
}

// A rainbow of four broad bands over two hills under the sun.
Picture raduga() {
    Picture p{"Raduga", {}, {}};
    auto& r = p.regions;
    r.push_back(region("Nebo", 5, frame(), {-3.65f, 2.75f}, 0.8f));
    r.push_back(region("Solnce", 3, circle({3.6f, 2.7f}, 0.68f), {3.6f, 2.7f}, 0.7f));
    const int colours[4] = {1, 3, 4, 6};
    const Vec2 c{0, -3.3f};
    const float width = 1.25f;
    for (int i = 0; i < 4; ++i) {
        float outer = 6.1f - width * float(i), inner = outer - width;
        float labelAngle = (i % 2 ? 97.f : 83.f) * kDegToRad;
        float mid = (outer + inner) / 2;
        r.push_back(region(("Duga" + std::to_string(i + 1)).c_str(), colours[i], inFrame(arcBand(c, inner, outer, 0, 180)),
                           c + Vec2{std::cos(labelAngle), std::sin(labelAngle)} * mid, 0.6f));
    }
    r.push_back(region("Holm2", 4, inFrame(ellipse({3.0f, -3.95f}, {2.8f, 1.8f})), {3.2f, -2.85f}, 0.6f));
    r.push_back(region("Holm1", 4, inFrame(ellipse({-3.0f, -3.9f}, {2.9f, 1.85f})), {-3.0f, -2.8f}, 0.6f));
    return p;
}

}  // namespace

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = {dom(), ryba(), babochka(), mashina(), cvetok(), raketa(), kot(), raduga()};
    return all;
}

int Picture::touches() const {
    int n = 0;
    for (const Region& reg : regions) n += reg.follows < 0;
    return n;
}

}  // namespace art::raskraska
