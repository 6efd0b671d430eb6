/*
 * Sets a background's x scale from the view's right edge, seen through the camera kept at Awake:
 * an edge at 8 gives scale 1.
 */
#include "app/screen_fon.h"

#include "platform/engine.h"

using namespace eng;

void PercentageFon::Awake() {
    cam = engine().mainCamera();
    PercentageScaling();
}

void PercentageFon::PercentageScaling() {
    Camera* c = cam.get();
    if (!c) return;
    const Screen& s = engine().screen();
    Vec3 corner = c->ScreenToWorldPoint({float(s.width), float(s.height), 0});
    Vec3 scale = transform().localScale();
    scale.x = corner.x * 0.125f;
    transform().setLocalScale(scale);
}
