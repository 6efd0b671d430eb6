// Plane polygons: area, point inside, and the cut of any simple outline into convex pieces.
#pragma once

#include <vector>

#include "platform/math.h"

namespace eng {

// Positive for a counter-clockwise outline.
float signedArea(const std::vector<Vec2>& outline);

// Whether the point lies inside the outline (even-odd rule; either winding). A point on an
// edge may count either way.
bool pointInPolygon(const std::vector<Vec2>& outline, Vec2 p);

// Convex pieces, counter-clockwise, of at most `maxVertices` corners each, that together
// cover a simple outline (either winding, convex or concave): the outline is cut into
// triangles by ear clipping, then neighbouring pieces are merged while the result stays
// convex and small enough. Repeated and collinear corners are dropped first. An outline
// whose edges cross (so that no ear can be cut) yields its convex hull, cut the same way;
// fewer than three corners or no area yield nothing.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, int maxVertices = 8);

// The convex hull, counter-clockwise, without collinear corners.
std::vector<Vec2> convexHull(std::vector<Vec2> points);

}  // namespace eng
