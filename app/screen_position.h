// Pins an object to one edge of the main camera's view. The view's half-sizes are measured as
// if the camera stood at the origin, so an object pinned in world space ignores a moving
// camera; make it the camera's child (with localPosition) to ride along.
#pragma once

#include <cstdint>

#include "platform/object.h"

enum class ScreenEdge : std::int32_t { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

class ScreenRelativePosition : public eng::Component {
public:
    // When to apply: when created, when first updated, or every frame.
    enum class ResponsiveMode : std::int32_t { CREATE = 0, START = 1, UPDATE = 2 };

    ScreenEdge screenEdge = ScreenEdge::LEFT;
    float yOffset = 0;  // world units along y
    float xOffset = 0;  // world units along x
    bool localPosition = true;  // work on the local position (else the world position)
    ResponsiveMode responsiveMode = ResponsiveMode::CREATE;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // LEFT: (xOffset - W, yOffset); RIGHT: (W + xOffset, yOffset); TOP: (xOffset, H + yOffset);
    // BOTTOM: (xOffset, yOffset - H), with H the orthographic size and W = aspect * H; z stays.
    // Does nothing without a main camera.
    void SetPosition();
};
