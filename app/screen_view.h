// What the screen adaptation components measure with: the view and the safe area in world
// units.
#pragma once

#include "platform/camera.h"

namespace app {

// The rectangle of screen pixels `pixels` (origin bottom left) in world units, through `cam`.
eng::Rect pixelsToWorld(const eng::Camera& cam, eng::Rect pixels);
// The whole view, and the part of it the screen's safe area covers.
eng::Rect viewInWorld(const eng::Camera& cam);
eng::Rect safeAreaInWorld(const eng::Camera& cam);
// The distance from the camera's x to the nearer side of the safe area (0 when the camera
// stands outside it): what a row centred on the camera may reach on either side.
float safeHalfWidth(const eng::Camera& cam);

}  // namespace app
