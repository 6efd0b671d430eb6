/*
 * Converts between screen pixels and world units through a -1..1 range centred on the camera's
 * position.
 */
#include "platform/camera.h"

#include "platform/engine.h"

namespace eng {

float Camera::aspect() const {
    const Screen& s = engine().screen();
    // A height of zero gives 1 instead of a division by zero.
    return s.height > 0 ? float(s.width) / float(s.height) : 1.f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Screen& s = engine().screen();
    Vec3 c = transform().position();
    float h = orthographicSize, w = halfWidth();
    // On a screen 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, half of w right of the centre.
    float x = c.x + (screen.x / float(s.width) * 2.f - 1.f) * w;
    float y = c.y + (screen.y / float(s.height) * 2.f - 1.f) * h;
    return {x, y, c.z + screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& s = engine().screen();
    Vec3 c = transform().position();
    float h = orthographicSize, w = halfWidth();
    return {((world.x - c.x) / w + 1.f) * 0.5f * float(s.width), ((world.y - c.y) / h + 1.f) * 0.5f * float(s.height)};
}

Rect Camera::viewRect() const {
    Vec3 c = transform().position();
    float h = orthographicSize, w = halfWidth();
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

void Camera::Awake() { engine().addCamera(this); }
void Camera::OnDestroy() { engine().removeCamera(this); }

}  // namespace eng
