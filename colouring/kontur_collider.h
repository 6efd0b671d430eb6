// A collider that holds the points near a closed outline: the band `width` wide along it.
// Laid over a region of a picture, it takes the touches on the region's drawn outline, so
// a touch there colours nothing. It has no physics shape: only point queries see it.
#pragma once

#include <vector>

#include "platform/physics.h"

class KonturCollider2D : public eng::Collider2D {
public:
    std::vector<eng::Vec2> points;  // the outline, closed, in local units around `offset`
    float width = 0.1f;             // the band, centred on the outline
    bool OverlapPoint(eng::Vec2 world) const override;

    // The distance from a local point to the closed outline; a large number without one.
    static float Distance(const std::vector<eng::Vec2>& outline, eng::Vec2 p);
};
