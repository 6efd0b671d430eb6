/*
 * Turns the points of a centre line into geometry, ink settings and animation. StraightStroke and
 * CurvedStroke compute a StrokeSetup, which ApplySetup then writes to the stroke and its ink.
 * Colliders are made separately: SplitGently cuts the line and ThickOutline wraps each piece in a
 * polygon. Lines given as a list of points are first stripped of near repeats, since directions
 * come from neighbouring points.
 */
#include "tracing/stroke_build.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/scene.h"

using namespace eng;

namespace Propisi {

namespace {

// A vector too short to have a direction gives {1, 0} instead of a division by zero.
Vec2 unit(Vec2 v) {
    float l = v.length();
    return l > 1e-6f ? v * (1.f / l) : Vec2{1, 0};
}
Vec2 left(Vec2 d) { return {-d.y, d.x}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The points without repeats (two points closer than a hair make no direction).
std::vector<Vec2> distinct(const std::vector<Vec2>& points) {
    // Each point is compared with the last one kept, not with its raw neighbour, so a run of tiny
    // steps still adds a point once it has moved far enough.
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).length() > 1e-4f) out.push_back(p);
    return out;
}

// Segments in a half-circle end: 5 steps of 36 degrees. The disc for a single point uses four
// times as many, 18 degrees each.
constexpr int kCapSteps = 5;

}  // namespace

std::vector<Vec2> ThickOutline(const std::vector<Vec2>& raw, float hw) {
    std::vector<Vec2> pts = distinct(raw);
    if (pts.empty()) return {};
    if (pts.size() == 1) {
        std::vector<Vec2> disc;
        for (int k = 0; k < 4 * kCapSteps; ++k) {
            float a = 2 * kPi * float(k) / float(4 * kCapSteps);
            disc.push_back(pts[0] + Vec2{std::cos(a), std::sin(a)} * hw);
        }
        return disc;
    }
    const size_t n = pts.size();
    // At each point the offset direction: the mean of the neighbouring segments' normals,
    // lengthened so the sides stay `hw` from both segments.
    std::vector<Vec2> off(n);
    // The first and last points have one segment only, so the index choices use it for both
    // normals. This relies on n being at least 2.
    for (size_t i = 0; i < n; ++i) {
        Vec2 before = left(unit(pts[i > 0 ? i : 1] - pts[i > 0 ? i - 1 : 0]));
        Vec2 after = left(unit(pts[i + 1 < n ? i + 1 : n - 1] - pts[i + 1 < n ? i : n - 2]));
        Vec2 m = unit(before + after);
        // The cosine of half the turn. A 90 degree corner gives 0.71 and an offset of 1.41 * hw;
        // the floor of 0.5 keeps a sharp corner's spike to 2 * hw.
        float c = std::max(0.5f, dot(m, before));
        off[i] = m * (hw / c);
    }
    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i) out.push_back(pts[i] + off[i]);
    // Round end: from the left side, clockwise round the forward direction, to the right.
    Vec2 dEnd = unit(pts[n - 1] - pts[n - 2]);
    float a0 = std::atan2(left(dEnd).y, left(dEnd).x);
    // Steps 0 and kCapSteps are left out because the two sides already supply those points.
    for (int k = 1; k < kCapSteps; ++k) {
        float a = a0 - kPi * float(k) / float(kCapSteps);
        out.push_back(pts[n - 1] + Vec2{std::cos(a), std::sin(a)} * hw);
    }
    // The right side runs backwards so that the outline is one continuous loop; the start's round
    // end then closes it.
    for (size_t i = n; i-- > 0;) out.push_back(pts[i] - off[i]);
    Vec2 dStart = unit(pts[1] - pts[0]);
    float b0 = std::atan2(-left(dStart).y, -left(dStart).x);
    for (int k = 1; k < kCapSteps; ++k) {
        float a = b0 - kPi * float(k) / float(kCapSteps);
        out.push_back(pts[0] + Vec2{std::cos(a), std::sin(a)} * hw);
    }
    return out;
}

std::vector<std::vector<Vec2>> SplitGently(const std::vector<Vec2>& raw, float maxTurnDegrees) {
    std::vector<Vec2> pts = distinct(raw);
    std::vector<std::vector<Vec2>> pieces;
    if (pts.size() < 3) {
        if (!pts.empty()) pieces.push_back(pts);
        return pieces;
    }
    const float maxTurn = maxTurnDegrees * kDegToRad;
    size_t begin = 0;
    while (begin + 1 < pts.size()) {
        float turned = 0;
        size_t end = begin + 1;
        while (end + 1 < pts.size()) {
            Vec2 a = unit(pts[end] - pts[end - 1]), b = unit(pts[end + 1] - pts[end]);
            // The size of the bend without its sign, so left and right bends add up instead of
            // cancelling in an S-shaped line.
            float turn = std::fabs(std::atan2(a.x * b.y - a.y * b.x, dot(a, b)));
            // With bends of 25 degrees and a limit of 60, the first piece takes two bends (points
            // 0 to 3) and stops before the third; the next begins at point 2 and takes that bend.
            if (turned + turn > maxTurn) break;
            turned += turn;
            ++end;
        }
        pieces.emplace_back(pts.begin() + long(begin), pts.begin() + long(end) + 1);
        if (end + 1 >= pts.size()) break;
        begin = end - 1;  // the next piece overlaps this one by a segment
    }
    return pieces;
}

int AddBodyColliders(Object& stroke, const std::vector<Vec2>& points, float halfWidth) {
    int made = 0;
    // One polygon per piece, because a single outline round a whole loop would overlap itself. No
    // points means no colliders.
    for (const auto& piece : SplitGently(points)) {
        Object* body = stroke.scene().CreateObject("Telo" + std::to_string(made), &stroke.transform());
        body->tag = "Collider";
        body->layer = stroke.layer;
        body->AddComponent<PolygonCollider2D>()->points = ThickOutline(piece, halfWidth);
        ++made;
    }
    return made;
}

AnimClip TracingHandClip(const std::string& name, const std::string& hand, const std::vector<Vec2>& raw, float speed) {
    using T = HandTiming;
    std::vector<Vec2> pts = distinct(raw);
    if (pts.empty()) pts.push_back({0, 0});
    // Keeps the divisions by speed below valid.
    speed = speed > 0 ? speed : 1;
    const float down = T::kAppear + T::kPress;
    // Two equal keys hold the hand over the start while it appears and presses.
    std::vector<Vec2Key> moves{{0, pts.front()}, {down, pts.front()}};
    float along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        along += (pts[i] - pts[i - 1]).length();
        moves.push_back({down + along / speed, pts[i], Ease::Linear});
    }
    const float arrive = down + along / speed;
    const float length = arrive + T::kHold + T::kLift + T::kRest;
    const float lifted = arrive + T::kHold + T::kLift;
    AnimClip clip{name, length, AnimWrap::Loop};
    clip.tracks.push_back(MoveTrack(hand, moves));
    clip.tracks.push_back(FadeTrack(hand, {{0, 0}, {T::kAppear, 1, Ease::OutQuad}, {arrive + T::kHold, 1},
                                           {lifted, 0, Ease::InQuad}}));
    clip.tracks.push_back(ScaleTrack(hand, {{0, 1.2f}, {T::kAppear, 1.2f}, {down, 1.f, Ease::OutQuad},
                                            {arrive + T::kHold, 1.f}, {lifted, 1.2f, Ease::OutQuad}}));
    return clip;
}

}  // namespace Propisi

namespace Propisi {

namespace {

float wrap360(float a) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360 : a;
}

float polar(Vec2 v) { return std::atan2(v.y, v.x) / kDegToRad; }

Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

StrokeSetup StraightStroke(Vec2 from, Vec2 to, float w) {
    StrokeSetup s;
    s.fillMethod = FillMethod::Linear;
    float len = (to - from).length();
    // A stroke without length is treated as pointing down, which leaves it unrotated.
    Vec2 d = len > 1e-6f ? (to - from) * (1.f / len) : Vec2{0, -1};
    s.position = (from + to) * 0.5f;
    const float pad = 0.1f;
    if (std::fabs(d.y) < 1e-4f) {
        // Level: from its right end to its left, or the other way round with flip.
        s.type = ShapeType::Horizontal;
        s.flip = d.x > 0;
        s.rotation = 0;
        s.size = {len + w, w + pad};
        s.imageFill = eng::FillMethod::Horizontal;
        s.fillOrigin = s.flip ? 0 : 1;
        s.local = {{s.flip ? -len / 2 : len / 2, 0}, {s.flip ? len / 2 : -len / 2, 0}};
    } else {
        // From the top of its rectangle down, the rectangle turned to the stroke's direction.
        s.type = ShapeType::Vertical;
        // The angle that turns straight down into d: down gives 0, down and right at a slant gives
        // 45, straight up gives 180.
        s.rotation = std::atan2(d.x, -d.y) / kDegToRad;
        s.size = {w + pad, len + w};
        s.imageFill = eng::FillMethod::Vertical;
        s.fillOrigin = 1;
        s.local = {{0, len / 2}, {0, -len / 2}};
    }
    float reach = std::min(kFinishReach, 0.15f * len);
    // The filled share of the rectangle at which the stroke counts as traced. The ink reaches w /
    // 2 beyond both ends, so for len 4 and w 1 it is (0.5 + 4 - 0.4) / 5 = 0.82.
    s.completeOffset = len + w > 0 ? (w / 2 + len - reach) / (len + w) : 1.f;
    return s;
}

StrokeSetup CurvedStroke(Vec2 centre, const std::vector<Vec2>& raw, bool clockwise, float w) {
    StrokeSetup s;
    s.fillMethod = FillMethod::Radial;
    s.imageFill = eng::FillMethod::Radial360;
    s.fillClockwise = clockwise;
    s.position = centre;
    std::vector<Vec2> pts = distinct(raw);
    if (pts.empty()) pts.push_back(centre + Vec2{1, 0});
    // Fill origins by index: bottom, right, top, left.
    const float quarters[4] = {270, 0, 90, 180};
    const float start = polar(pts.front() - centre);
    float best = 1e9f;
    // Finds the nearest quarter that lies at least 8 degrees behind the start, measured in the
    // drawing direction. Quarters are 90 degrees apart, so one is found within 98.
    for (int q = 0; q < 4; ++q) {
        float d = clockwise ? wrap360(quarters[q] - start) : wrap360(start - quarters[q]);
        if (d >= 8 && d < best) best = d, s.fillOrigin = q;
    }
    // Beyond 40 degrees the ink is turned to begin 15 before the start. Anticlockwise from the top
    // (90), the right quarter is 90 behind, so the offset is 75 and the fill at the start is 15.
    s.radialAngleOffset = best <= 40 ? 0.f : best - 15;
    s.rotation = clockwise ? -s.radialAngleOffset : s.radialAngleOffset;
    // The ink's rectangle is centred on the curve's centre and just holds the curve.
    Vec2 extent;
    for (Vec2 p : pts) {
        // Undoes the object's rotation, so that the rotated object puts the point back on the
        // curve.
        Vec2 l = rotate(p - centre, -s.rotation);
        s.local.push_back(l);
        extent = {std::max(extent.x, std::fabs(l.x)), std::max(extent.y, std::fabs(l.y))};
    }
    s.size = {2 * (extent.x + w / 2 + 0.1f), 2 * (extent.y + w / 2 + 0.1f)};

    // The fill at each point: the angle from where the ink begins, in its direction.
    std::vector<float> fill{best - s.radialAngleOffset};
    std::vector<float> along{0};
    for (size_t i = 1; i < pts.size(); ++i) {
        float turn = polar(pts[i] - centre) - polar(pts[i - 1] - centre);
        // Corrects the jump of the polar angle at 180: anticlockwise from 170 to -170 is -340,
        // which wraps to 20.
        turn = wrap360(clockwise ? -turn : turn);
        if (turn > 180) turn -= 360;  // a step back (not expected on a steady curve)
        fill.push_back(fill.back() + turn);
        along.push_back(along.back() + (pts[i] - pts[i - 1]).length());
    }
    float reach = std::min(kFinishReach, 0.15f * along.back());
    // Ends as the last point with at least `reach` still to go. There is no interpolation, so
    // widely spaced points make the stroke finish earlier.
    size_t at = 0;
    for (size_t i = 0; i < pts.size(); ++i)
        if (along.back() - along[i] >= reach) at = i;
    // Well short of the turn where the angle wraps back to 0.
    float finish = std::min(fill[at], 330 - s.radialAngleOffset);
    // Degrees to a share of the full circle: a loop with no offset is capped at 330 / 360 = 0.92.
    // The minimum of 1 degree keeps the threshold above zero.
    s.completeOffset = std::max(finish, 1.f) / 360;
    return s;
}

// Overwrites the stroke's local position and rotation. setup.local is not applied; it is in the
// units AddBodyColliders takes.
void ApplySetup(const StrokeSetup& setup, Path& path, Image& ink) {
    path.transform().setLocalPosition({setup.position.x, setup.position.y, 0});
    path.transform().setLocalEulerAngles({0, 0, setup.rotation});
    path.fillMethod = setup.fillMethod;
    path.type = setup.type;
    path.flip = setup.flip;
    path.radialAngleOffset = setup.radialAngleOffset;
    path.completeOffset = setup.completeOffset;
    path.fillImage = &ink;
    ink.size = setup.size;
    ink.filled = true;
    ink.fillMethod = setup.imageFill;
    ink.fillOrigin = setup.fillOrigin;
    ink.fillClockwise = setup.fillClockwise;
    // The ink starts empty, whatever fill it had before.
    SetFill(ink, 0);
}

}  // namespace Propisi
