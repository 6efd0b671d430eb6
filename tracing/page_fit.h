// Keeps the copybook's page as large as the camera's view allows: a box of `size` world
// units around the object's origin (at scale 1) is scaled to fit the view less the margins
// and centred in what the margins leave. Applied when first updated and every frame after,
// so a resize or a turn of the screen is followed.
#pragma once

#include "platform/object.h"

namespace Propisi {

class PageFit : public eng::Component {
public:
    eng::Vec2 size{8, 4};
    eng::Vec2 centre;          // the box's middle, in the object's local units at scale 1
    float side = 0.4f;         // world units kept free at the left and right
    float top = 1.8f, bottom = 1.8f;
    float maxScale = 3;

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
    // The scale the page gets in a view of half-width `halfWidth` and half-height `halfHeight`.
    float scaleFor(float halfWidth, float halfHeight) const;
};

}  // namespace Propisi
