/*
 * Positions and scales an object from screen fractions at the moment its mode selects. The
 * callbacks lead to SetPositionAndScale, which checks the switches and picks one scaling rule;
 * both scaling rules pass their results through Clamp. Without a camera the individual steps leave
 * the transform alone.
 */
#include "app/screen_responsive.h"

#include "platform/engine.h"

using namespace eng;

void Responsive::Awake() {
    // A camera assigned beforehand is kept.
    if (!cam) cam = engine().mainCamera();
    if (responsiveMode == ResponsiveMode::CREATE) SetPositionAndScale();
}

void Responsive::Start() {
    if (responsiveMode == ResponsiveMode::START) SetPositionAndScale();
}

void Responsive::LateUpdate() {
    if (responsiveMode == ResponsiveMode::UPDATE) SetPositionAndScale();
}

void Responsive::SetPositionAndScale() {
    if (!isEnabled) return;
    if (doTranslate) PercentagePositioning();
    if (!doScale) return;
    if (scaleType == ScaleType::PERCENTAGE) PercentageScaling();
    else if (scaleType == ScaleType::ASPECT_RATIO) AspectRatioScaling();
}

float Responsive::Clamp(float v, Vec2 minMax) {
    // Limits count as zero by their squared length, so tiny rounding leftovers also mean no
    // limits.
    if (minMax.x * minMax.x + minMax.y * minMax.y < 1e-10f) return v;
    if (v < minMax.x) return minMax.x;
    if (v > minMax.y) return minMax.y;
    return v;
}

void Responsive::PercentagePositioning() {
    Camera* c = cam.get();
    if (!c) return;
    const Screen& s = engine().screen();
    Vec3 p = c->ScreenToWorldPoint({xposfrac * float(s.width), yposfrac * float(s.height), 0});
    if (localPosition) transform().setLocalPosition({p.x, p.y, transform().localPosition().z});
    else transform().setPosition({p.x, p.y, transform().position().z});
}

void Responsive::PercentageScaling() {
    Camera* c = cam.get();
    if (!c) return;
    const Screen& s = engine().screen();
    Vec3 corner = c->ScreenToWorldPoint({float(s.width), float(s.height), 0});
    // Each axis is limited separately, which can change the proportions: a corner at (10, 5) with
    // fractions 0.1 gives 1 and 0.5, and the default limits raise the latter to 0.8.
    float sx = Clamp(corner.x * xscalefrac, minMaxScale);
    float sy = Clamp(corner.y * yscalefrac, minMaxScale);
    transform().setLocalScale({sx, sy, transform().localScale().z});
}

void Responsive::AspectRatioScaling() {
    Camera* c = cam.get();
    if (!c) return;
    // Aspect 1.6 with the default settings is cut to 1.2; unlike percentage scaling, this also
    // writes z.
    float v = Clamp(c->aspect() * aspectfrac, minMaxScale);
    transform().setLocalScale({v, v, v});
}
