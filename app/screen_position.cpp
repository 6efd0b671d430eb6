/*
 * Places an object against a view edge at the one moment its mode names: the three callbacks test
 * for different modes, so a single one of them acts.
 */
#include "app/screen_position.h"

#include "platform/camera.h"
#include "platform/engine.h"

using namespace eng;

void ScreenRelativePosition::Awake() {
    if (responsiveMode == ResponsiveMode::CREATE) SetPosition();
}

void ScreenRelativePosition::Start() {
    if (responsiveMode == ResponsiveMode::START) SetPosition();
}

void ScreenRelativePosition::LateUpdate() {
    if (responsiveMode == ResponsiveMode::UPDATE) SetPosition();
}

void ScreenRelativePosition::SetPosition() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const float h = cam->orthographicSize, w = cam->aspect() * h;
    // Read from the same space it is written back to, so z survives.
    Vec3 p = localPosition ? transform().localPosition() : transform().position();
    switch (screenEdge) {
        // With orthographic size 5 and aspect 1.6, w is 8, so an xOffset of 1 puts the object at x
        // = -7.
        case ScreenEdge::LEFT: p.x = xOffset - w; p.y = yOffset; break;
        case ScreenEdge::RIGHT: p.x = w + xOffset; p.y = yOffset; break;
        case ScreenEdge::TOP: p.x = xOffset; p.y = h + yOffset; break;
        case ScreenEdge::BOTTOM: p.x = xOffset; p.y = yOffset - h; break;
        default: return;  // a value outside the enumeration pins nothing
    }
    if (localPosition) transform().setLocalPosition(p);
    else transform().setPosition(p);
}
