/*
 * Turns anchors and offsets into world rectangles and stands objects at their pivots. Each
 * rectangle is worked out afresh up the chain of parent panels, ending at the camera's view, so no
 * cached rectangle can go stale. A change of safe area enters as new anchors on one panel and is
 * then passed down with PlaceAll.
 */
#include "app/screen_canvas.h"

#include "app/screen_view.h"
#include "platform/engine.h"

using namespace eng;

PanelRect* PanelRect::parentPanel() const {
    // The search starts at the parent object, so a panel does not find itself.
    Object* p = object().parent();
    return p ? p->GetComponentInParent<PanelRect>() : nullptr;
}

Rect PanelRect::worldRect() const {
    Rect parent;
    if (PanelRect* up = parentPanel()) {
        parent = up->worldRect();
    } else {
        Camera* cam = engine().mainCamera();
        if (!cam) return {};
        parent = app::viewInWorld(*cam);
    }
    // With a parent from x = -8, 16 wide, an anchor of 0.25 and an offset of 1 give -8 + 4 + 1 =
    // -3.
    float x0 = parent.x + anchorMin.x * parent.width + offsetMin.x;
    float y0 = parent.y + anchorMin.y * parent.height + offsetMin.y;
    float x1 = parent.x + anchorMax.x * parent.width + offsetMax.x;
    float y1 = parent.y + anchorMax.y * parent.height + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

void PanelRect::Pin(Vec2 at, Vec2 offset) {
    anchorMin = anchorMax = at;
    offsetMin = offsetMax = offset;
    Place();
}

void PanelRect::Place() {
    if (!engine().mainCamera()) return;
    Rect r = worldRect();
    transform().setPosition({r.x + pivot.x * r.width, r.y + pivot.y * r.height, transform().position().z});
}

void PanelRect::PlaceAll() {
    Place();
    for (PanelRect* p : object().GetComponentsInChildren<PanelRect>(true))
        if (p != this) p->Place();
}

void SetCanvasBounds::Start() {
    if (!panel) panel = GetComponent<PanelRect>();
    ApplySafeArea(engine().screen().safeArea);
}

void SetCanvasBounds::LateUpdate() {
    if (!followChanges) return;
    const Screen& s = engine().screen();
    if (s.safeArea != applied_ || s.width != width_ || s.height != height_) ApplySafeArea(s.safeArea);
}

void SetCanvasBounds::ApplySafeArea(Rect area) {
    const Screen& s = engine().screen();
    // Remembered before the size check, so LateUpdate does not retry an unusable screen every
    // frame; the next change brings it back here.
    applied_ = area;
    width_ = s.width;
    height_ = s.height;
    if (!panel || s.width <= 0 || s.height <= 0) return;
    const float w = float(s.width), h = float(s.height);
    panel->anchorMin = {area.x / w, area.y / h};
    panel->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
    panel->PlaceAll();
}
