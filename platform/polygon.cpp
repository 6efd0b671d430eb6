/*
 * Cuts plane outlines into convex pieces and answers area and inside questions about them.
 * convexPieces drives most of it: it cleans the corners, swaps a self-crossing outline for its
 * hull, turns the result counter-clockwise, clips ears into triangles and merges neighbours. Until
 * the end a piece is a list of indices into the cleaned outline, so a shared edge is found by
 * comparing integers, not coordinates.
 */
#include "platform/polygon.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float cross3(Vec2 o, Vec2 a, Vec2 b) { return cross(a - o, b - o); }

// Corners without repeats and without corners on a straight line; empty when a coordinate
// is not finite.
std::vector<Vec2> cleaned(const std::vector<Vec2>& in) {
    std::vector<Vec2> p;
    for (Vec2 v : in) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
        if (p.empty() || (v - p.back()).length() > 1e-7f) p.push_back(v);
    }
    while (p.size() > 1 && (p.front() - p.back()).length() <= 1e-7f) p.pop_back();
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            float scale = (b - a).length() * (c - b).length();
            // The cross product over both lengths is the sine of the turn, so the tolerance does
            // not depend on the outline's size. A spike that doubles back also has a sine of 0 and
            // loses its tip.
            if (std::fabs(cross(b - a, c - b)) <= 1e-6f * scale) {
                p.erase(p.begin() + long(i));
                changed = true;
                // The next corner has moved into slot i. At i = 0 the unsigned index wraps, and
                // the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return p.size() >= 3 ? p : std::vector<Vec2>{};
}

bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross3(c, d, a), d2 = cross3(c, d, b), d3 = cross3(a, b, c), d4 = cross3(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto on = [](Vec2 p, Vec2 q, Vec2 r, float o) {  // r on segment pq, given collinear
        return o == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    // Touching counts too: an end of one segment resting on the other, or a collinear overlap.
    return on(c, d, a, d1) || on(c, d, b, d2) || on(a, b, c, d3) || on(a, b, d, d4);
}

bool selfCrossing(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Needs a counter-clockwise triangle. Points on its border count as inside, so a corner lying on
// the new diagonal stops an ear from being cut.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross3(a, b, p) >= 0 && cross3(b, c, p) >= 0 && cross3(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise outline; false when no ear is left to cut.
bool earClip(const std::vector<Vec2>& p, std::vector<std::vector<int>>& out) {
    std::vector<int> idx(p.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    while (idx.size() > 3) {
        bool cut = false;
        const std::size_t m = idx.size();
        for (std::size_t k = 0; k < m && !cut; ++k) {
            int a = idx[(k + m - 1) % m], b = idx[k], c = idx[(k + 1) % m];
            if (cross3(p[a], p[b], p[c]) <= 0) continue;  // a reflex or flat corner
            bool blocked = false;
            for (int q : idx) {
                if (q == a || q == b || q == c) continue;
                if (insideTriangle(p[q], p[a], p[b], p[c])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            // Cutting b leaves the edge a->c in the remaining outline. A square 0,1,2,3 gives
            // {3,0,1} here and keeps 1,2,3 as the last triangle.
            out.push_back({a, b, c});
            idx.erase(idx.begin() + long(k));
            cut = true;
        }
        if (!cut) {
            // A corner left on a straight line adds no area: drop it and go on.
            for (std::size_t k = 0; k < m && !cut; ++k)
                if (cross3(p[idx[(k + m - 1) % m]], p[idx[k]], p[idx[(k + 1) % m]]) == 0) {
                    idx.erase(idx.begin() + long(k));
                    cut = true;
                }
        }
        // By now out may already hold triangles, so the caller has to clear it before another try.
        if (!cut) return false;
    }
    if (cross3(p[idx[0]], p[idx[1]], p[idx[2]]) > 0) out.push_back(idx);
    return true;
}

bool convex(const std::vector<Vec2>& p, const std::vector<int>& piece) {
    const std::size_t n = piece.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = p[piece[i]], b = p[piece[(i + 1) % n]], c = p[piece[(i + 2) % n]];
        // Right turns with a sine of up to 1e-6 pass, so rounding along a straight seam does not
        // block a merge.
        if (cross(b - a, c - b) < -1e-6f * (b - a).length() * (c - b).length()) return false;
    }
    return true;
}

// A and B joined across the edge they share (u->v in A, v->u in B); empty when they share none.
std::vector<int> joined(const std::vector<int>& A, const std::vector<int>& B) {
    for (std::size_t i = 0; i < A.size(); ++i) {
        int u = A[i], v = A[(i + 1) % A.size()];
        for (std::size_t j = 0; j < B.size(); ++j) {
            if (B[j] != v || B[(j + 1) % B.size()] != u) continue;
            // With A = {3,0,1} and B = {1,2,3} the shared edge is 1->3 in A and 3->1 in B: all of
            // A is taken, then 2, giving {3,0,1,2}.
            std::vector<int> m;
            for (std::size_t k = 0; k < A.size(); ++k) m.push_back(A[(i + 1 + k) % A.size()]);  // v ... u
            for (std::size_t k = 2; k < B.size(); ++k) m.push_back(B[(j + k) % B.size()]);      // after u, before v
            return m;
        }
    }
    return {};
}

}  // namespace

float signedArea(const std::vector<Vec2>& o) {
    double a = 0;
    // Sums the cross products over the edges, the last corner joining the first. The unit square
    // at the origin sums to 2, so its area is 1.
    for (std::size_t i = 0; i < o.size(); ++i) a += double(cross(o[i], o[(i + 1) % o.size()]));
    return float(a / 2);
}

bool pointInPolygon(const std::vector<Vec2>& o, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
        Vec2 a = o[i], b = o[j];
        // Follows a ray towards +x and flips at each edge it passes. The y test skips horizontal
        // edges, so b.y - a.y is not 0 in the division, and an outline running through the ray's
        // height at a corner is counted once there.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> h(pts.size() * 2);
    std::size_t k = 0;
    for (Vec2 p : pts) {
        while (k >= 2 && cross3(h[k - 2], h[k - 1], p) <= 0) --k;
        h[k++] = p;
    }
    // The upper chain starts from the last point, which is already in h; the bound t keeps this
    // sweep from popping the lower chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        Vec2 p = pts[i];
        while (k >= t && cross3(h[k - 2], h[k - 1], p) <= 0) --k;
        h[k++] = p;
    }
    // The second sweep ends on the first point again, so that repeat is cut off.
    h.resize(k - 1);
    return h;
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    std::vector<Vec2> p = cleaned(outline);
    if (p.empty()) return {};
    if (selfCrossing(p)) p = cleaned(convexHull(p));
    if (p.empty() || std::fabs(signedArea(p)) <= 0) return {};
    // earClip takes only left turns as ears, so a clockwise outline has to be turned round first.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());

    std::vector<std::vector<int>> pieces;
    if (!earClip(p, pieces)) {
        pieces.clear();
        p = cleaned(convexHull(p));
        if (p.empty() || !earClip(p, pieces)) return {};
    }

    // Neighbours merged while the piece stays convex and small enough (Hertel-Mehlhorn).
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < pieces.size(); ++a)
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                // The two corners of the shared edge are in both pieces, so two triangles give 3 +
                // 3 - 2 = 4.
                if (pieces[a].size() + pieces[b].size() - 2 > std::size_t(maxVertices)) continue;
                std::vector<int> m = joined(pieces[a], pieces[b]);
                if (m.empty() || !convex(p, m)) continue;
                pieces[a] = std::move(m);
                pieces.erase(pieces.begin() + long(b));
                merged = true;
                // Steps back onto the piece that took the erased slot; b is at least 1, so this
                // cannot wrap. The grown piece may now join one it passed before, which is why
                // another pass follows.
                --b;
            }
    }

    std::vector<std::vector<Vec2>> out;
    for (const auto& piece : pieces) {
        std::vector<Vec2> v;
        for (int i : piece) v.push_back(p[std::size_t(i)]);
        out.push_back(std::move(v));
    }
    return out;
}

}  // namespace eng
