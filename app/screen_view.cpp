/*
 * Converts pixel rectangles to world units by mapping two opposite corners and subtracting, which
 * suits a camera that is not rotated. The other measurements build on that conversion.
 */
#include "app/screen_view.h"

#include <algorithm>

#include "platform/engine.h"

using namespace eng;

namespace app {

Rect pixelsToWorld(const Camera& cam, Rect pixels) {
    Vec3 a = cam.ScreenToWorldPoint({pixels.x, pixels.y, 0});
    Vec3 b = cam.ScreenToWorldPoint({pixels.x + pixels.width, pixels.y + pixels.height, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect viewInWorld(const Camera& cam) {
    const Screen& s = engine().screen();
    return pixelsToWorld(cam, {0, 0, float(s.width), float(s.height)});
}

Rect safeAreaInWorld(const Camera& cam) { return pixelsToWorld(cam, engine().screen().safeArea); }

float safeHalfWidth(const Camera& cam) {
    Rect safe = safeAreaInWorld(cam);
    float cx = cam.transform().position().x;
    // With the camera at 0 and a safe area from -7 to 8, the result is 7.
    return std::max(0.f, std::min(safe.x + safe.width - cx, cx - safe.x));
}

}  // namespace app
