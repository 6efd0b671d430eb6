// A collider that holds the points near a closed outline: the band `width` wide along it.
// Laid over a region of a picture, it takes the touches on the region's drawn outline (which
// KasanieKontura passes on to a region). It has no physics shape: only point queries see it.
#pragma once

#include <vector>

#include "platform/physics.h"
#include "platform/ref.h"

class RaskrasMenya;

class KonturCollider2D : public eng::Collider2D {
public:
    std::vector<eng::Vec2> points;  // the outline, closed, in local units around `offset`
    float width = 0.1f;             // the band, centred on the outline
    bool OverlapPoint(eng::Vec2 world) const override;

    // The distance from a local point to the closed outline; a large number without one.
    static float Distance(const std::vector<eng::Vec2>& outline, eng::Vec2 p);
};

// On a drawn outline: a touch on the line is a touch on a region it lies on, the one the
// raised brush colours (not yet coloured first), or else the nearest, so a touch that lands
// on a line is never lost. A region is under the touch when the touch is inside it or on its
// line (within half the band's width of its outline, and a little more).
class KasanieKontura : public eng::Component {
public:
    std::vector<eng::Ref<RaskrasMenya>> oblasti;  // the picture's regions; set by the scene
    float band = 0.1f;                            // the line's width

    KasanieKontura() { answerPointer(eng::kPointerDown); }
    void OnPointerDown(const eng::PointerEvent& e) override;

    // The region a touch at `world` goes to with brush `brush` raised, or null.
    RaskrasMenya* Vybrat(eng::Vec2 world, int brush) const;
};
