// Interface panels: rectangles of the screen that controls stick to.
//
// A PanelRect is a rectangle given by anchors, fractions of its parent panel (the nearest
// ancestor with a PanelRect, or the whole screen for a panel without one), and by offsets
// from those anchors in world units. Its object stands at the rectangle's pivot, placed again
// every frame after the tweens, so a panel rides with a moving camera and follows a resize.
//
// SetCanvasBounds fits its object's panel to the device's safe area:
//   anchorMin = (area.x / screen width, area.y / screen height),
//   anchorMax = ((area.x + area.width) / screen width, (area.y + area.height) / screen height).
// It sets only the anchors, when first updated, and again whenever the safe area or the
// screen size changes (unless followChanges is off).
//
//   Object* safe = s.CreateObject("SafeArea");
//   safe->AddComponent<PanelRect>();
//   safe->AddComponent<SetCanvasBounds>();
//   Object* back = addButton(s, "Back", ..., &safe->transform());
//   back->AddComponent<PanelRect>()->Pin({0, 1}, {1.1f, -1.1f});  // 1.1 in from the top left
#pragma once

#include "platform/object.h"

class PanelRect : public eng::Component {
public:
    eng::Vec2 anchorMin{0, 0};
    eng::Vec2 anchorMax{1, 1};
    eng::Vec2 offsetMin;          // world units added to the corner at anchorMin
    eng::Vec2 offsetMax;          // and to the corner at anchorMax
    eng::Vec2 pivot{0.5f, 0.5f};  // where in the rectangle the object stands

    // The rectangle now, in world units; empty without a main camera.
    eng::Rect worldRect() const;
    // The panel this one measures its anchors in; null: the screen.
    PanelRect* parentPanel() const;

    // Sticks to one point of the parent: both anchors at `at`, both offsets `offset`.
    void Pin(eng::Vec2 at, eng::Vec2 offset = {});

    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }
    // Moves the object to the pivot (z stays); PlaceAll also places every panel below.
    void Place();
    void PlaceAll();
};

class SetCanvasBounds : public eng::Component {
public:
    PanelRect* panel = nullptr;  // the object's own panel, taken when first updated
    bool followChanges = true;

    void Start() override;
    void LateUpdate() override;
    // `area` in screen pixels, origin bottom left.
    void ApplySafeArea(eng::Rect area);

private:
    eng::Rect applied_;
    int width_ = 0, height_ = 0;
};
