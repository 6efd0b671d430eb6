/*
 * Cuts a textured quad or fan into triangles small enough for an area limit that shrinks as the
 * texture grows. softwareMesh() works out the limit and a cell side from it, then hands the shape
 * to quadMesh() or fanMesh(). Both interpolate position and texture coordinates together, leave
 * out pieces that miss the output, and append to `out` without clearing it.
 */
#include "platform/sdl/software_mesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace eng::sdl {

namespace {

MeshVertex lerp(const MeshVertex& p, const MeshVertex& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
}

float length(const MeshVertex& p, const MeshVertex& q) { return std::hypot(q.x - p.x, q.y - p.y); }

struct Screen {
    int w, h;
    // Tests the bounding box only: a piece touching the edge is kept, and so is a slanted one
    // whose box alone overlaps the output.
    bool misses(std::initializer_list<MeshVertex> vs) const {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const MeshVertex& v : vs) {
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
        return x1 < 0 || y1 < 0 || x0 > float(w) || y0 > float(h);
    }
};

// A quad as a grid of m rows of n cells, each within `limit`.
void quadMesh(const std::vector<MeshVertex>& q, bool turned, float limit, float side, Screen screen,
              std::vector<MeshTriangle>& out) {
    // The grid is spanned by the sides from corner 0 to corners 1 and 3; corner 2 is never read,
    // so the quad must be a parallelogram, in its texture coordinates too.
    const MeshVertex o = q[0];
    const MeshVertex ex{q[1].x - o.x, q[1].y - o.y, q[1].u - o.u, q[1].v - o.v};
    const MeshVertex ey{q[3].x - o.x, q[3].y - o.y, q[3].u - o.u, q[3].v - o.v};
    const float lx = length(q[0], q[1]), ly = length(q[0], q[3]);
    // Rows come first, then as many columns as the real row height needs. With limit 200 and side
    // 10, a 30 x 25 quad gets 3 rows of 8.33 and ceil(250 / 200) = 2 columns, so cells of 15 x
    // 8.33 = 125. A flat quad still gets one cell; at kMaxCells, cells may exceed the limit.
    const int m = std::clamp(int(std::ceil(ly / side)), 1, kMaxCells);
    const int n = std::clamp(int(std::ceil(lx * (ly / float(m)) / limit)), 1, kMaxCells);
    auto at = [&](int i, int j) {
        float s = float(i) / float(n), t = float(j) / float(m);
        return MeshVertex{o.x + ex.x * s + ey.x * t, o.y + ex.y * s + ey.y * t, o.u + ex.u * s + ey.u * t,
                          o.v + ex.v * s + ey.v * t};
    };
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n; ++i) {
            MeshVertex a = at(i, j), b = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
            if (screen.misses({a, b, d, e})) continue;
            if (!turned) {
                out.push_back({a, b, d});
                out.push_back({a, d, e});
                continue;
            }
            // Four triangles around the centre, each half the area of the two a diagonal would
            // give.
            MeshVertex mid = lerp(a, d, 0.5f);
            out.push_back({mid, a, b});
            out.push_back({mid, b, d});
            out.push_back({mid, d, e});
            out.push_back({mid, e, a});
        }
}

// A fan: every triangle cut into k x k alike, so shared sides meet exactly. A triangle's
// sides are cut to about a cell's diagonal (a cell's side times sqrt 2).
void fanMesh(const std::vector<MeshVertex>& fan, float side, Screen screen, std::vector<MeshTriangle>& out) {
    float longest = 0;
    for (std::size_t i = 1; i < fan.size(); ++i) longest = std::max(longest, length(fan[0], fan[i]));
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) longest = std::max(longest, length(fan[i], fan[i + 1]));
    // One k for the whole fan, from its longest side: side 10 and longest 50 give ceil(50 / 14) =
    // 4, so 16 pieces a triangle.
    const int k = std::clamp(int(std::ceil(longest / (side * 1.4f))), 1, kMaxFanCuts);
    for (std::size_t f = 1; f + 1 < fan.size(); ++f) {
        const MeshVertex a = fan[0], b = fan[f], d = fan[f + 1];
        auto at = [&](int i, int j) {
            float s = float(i) / float(k), t = float(j) / float(k);
            return MeshVertex{a.x + (b.x - a.x) * s + (d.x - a.x) * t, a.y + (b.y - a.y) * s + (d.y - a.y) * t,
                              a.u + (b.u - a.u) * s + (d.u - a.u) * t, a.v + (b.v - a.v) * s + (d.v - a.v) * t};
        };
        for (int j = 0; j < k; ++j)
            for (int i = 0; i + j < k; ++i) {
                MeshVertex p = at(i, j), q = at(i + 1, j), r = at(i, j + 1);
                if (!screen.misses({p, q, r})) out.push_back({p, q, r});
                // The upside-down piece beside the upright one; the last of a row has none, as it
                // would lie past the slanted side. For k = 3 that makes 6 + 3 = 9.
                if (i + j + 1 < k) {
                    MeshVertex w = at(i + 1, j + 1);
                    if (!screen.misses({q, w, r})) out.push_back({q, w, r});
                }
            }
    }
}

}  // namespace

void softwareMesh(const std::vector<MeshVertex>& fan, bool quad, bool turned, int textureSide, int outW, int outH,
                  std::vector<MeshTriangle>& out) {
    // Textures under 256 count as 256, which also keeps a side of 0 from dividing by zero.
    const float limit = kFillerLimit / float(std::max(textureSide, 256));  // a triangle's doubled area
    const float side = std::sqrt(limit / 2);                                // a square cell within it
    const Screen screen{outW, outH};
    // A quad that no longer has four points is cut as a fan.
    if (quad && fan.size() == 4)
        quadMesh(fan, turned, limit, side, screen, out);
    else
        fanMesh(fan, side, screen, out);
}

}  // namespace eng::sdl
