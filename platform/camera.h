// The orthographic camera: `orthographicSize` is half the visible height in world units.
#pragma once

#include "platform/object.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.55f, 0.8f, 0.95f, 1};

    float aspect() const;            // screen width / height
    float halfWidth() const { return orthographicSize * aspect(); }
    // Screen pixels (origin bottom left) to a world point; z is the camera's z + screen.z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The visible world rectangle.
    Rect viewRect() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace eng
