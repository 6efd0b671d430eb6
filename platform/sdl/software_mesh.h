// Triangles for SDL's software renderer. Its triangle filler works in fixed point and
// overflows on a triangle large against its texture, and it copies two triangles that make
// an upright rectangle as a plain rectangle, losing their turn. So there a large picture is
// drawn as a mesh of cells small enough, a turned quad as four triangles about each cell's
// centre, and cells wholly off the screen are left out.
#pragma once

#include <array>
#include <vector>

namespace eng::sdl {

struct MeshVertex {
    float x, y;  // screen pixels
    float u, v;  // texture coordinates, 0 to 1
};
using MeshTriangle = std::array<MeshVertex, 3>;

// The largest doubled area (pixels) of a triangle times its texture's longer side (texels)
// that the filler still fills right, with room to spare.
inline constexpr float kFillerLimit = 1.0e8f;
inline constexpr int kMaxCells = 256;    // cells along each side of a quad, at most
inline constexpr int kMaxFanCuts = 128;  // cuts along each side of a fan's triangle, at most

// `fan` (a convex polygon as a triangle fan from its first vertex) as triangles the filler
// draws right, added to `out`. A `quad` is the four corners of a picture's rectangle, in
// order; `turned` says it is rotated or sheared on the screen. `textureSide` is the
// texture's longer side; the screen is outW x outH pixels.
void softwareMesh(const std::vector<MeshVertex>& fan, bool quad, bool turned, int textureSide, int outW, int outH,
                  std::vector<MeshTriangle>& out);

}  // namespace eng::sdl
