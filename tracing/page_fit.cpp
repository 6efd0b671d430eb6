/*
 * Scales and moves its object each frame so the box fills the orthographic view less the margins.
 */
#include "tracing/page_fit.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"

using namespace eng;

namespace Propisi {

float PageFit::scaleFor(float halfWidth, float halfHeight) const {
    float w = 2 * halfWidth - 2 * side, h = 2 * halfHeight - top - bottom;
    // Written as !(x > 0) so that a NaN size also gets the smallest scale.
    if (!(size.x > 0) || !(size.y > 0) || w <= 0 || h <= 0) return 0.1f;
    // With the defaults, half sizes 8 and 5 leave 15.2 by 6.4: min(1.9, 1.6) gives 1.6.
    return std::clamp(std::min(w / size.x, h / size.y), 0.1f, maxScale);
}

void PageFit::LateUpdate() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    float hh = cam->orthographicSize, hw = cam->halfWidth();
    float s = scaleFor(hw, hh);
    Vec3 c = cam->transform().position();
    // The middle of the room the margins leave, less where the box's middle sits.
    float y = c.y + (bottom - top) / 2 - centre.y * s;
    float x = c.x - centre.x * s;
    transform().setLocalScale({s, s, 1});
    transform().setLocalPosition({x, y, transform().localPosition().z});
}

}  // namespace Propisi
