/*
 * Hit test for a drawn line: a point counts when it lies within half the width of the closed
 * outline, so the middle of a large shape is not hit.
 */
#include "colouring/kontur_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace eng;

float KonturCollider2D::Distance(const std::vector<Vec2>& outline, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec2 ab = b - a, ap = p - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        // Clamping keeps the nearest point on the edge: from (0, 0) to (4, 0), a point at (6, 0)
        // gives 1.5, cut to 1, distance 2. A zero-length edge counts as a point.
        float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.f, 1.f) : 0.f;
        Vec2 q = a + ab * t;
        best = std::min(best, (p - q).length());
    }
    return best;
}

bool KonturCollider2D::OverlapPoint(Vec2 world) const {
    if (points.size() < 2 || !(width > 0)) return false;
    Affine inv = transform().worldMatrix().inverse();
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;  // scaled to nothing
    // The test runs in local space, so the width scales with the object.
    Vec2 p = inv.apply(world) - offset;
    return Distance(points, p) <= width / 2;
}
