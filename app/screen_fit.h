// Layouts that keep groups of things across the safe area, whatever the screen's shape.
// Both centre on the camera's x and act when created and every frame after the tweens.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object.h"
#include "platform/physics.h"

// Scales an object uniformly so that its content, a rectangle in its own units around its
// origin, reaches no nearer than `margin` world units to either side of the safe area (taken
// about the camera's x), never above maxScale and never below minScale. An object with a
// PanelRect of its own that spans a width fits within that panel instead, about its pivot
// (a panel pinned to a point fits to the safe area as above). Only the scale is written:
// whoever places the object (a scene, a controller, a panel) keeps doing so.
//
// With keepParked, a child waiting above or below the view when the scale changes keeps its
// world height, so pictures parked above the view stay hidden when the group shrinks.
class SafeAreaFit : public eng::Component {
public:
    eng::Rect content;  // in the object's own units at scale 1
    float margin = 0.25f;
    float minScale = 0.3f;
    float maxScale = 1;
    bool keepParked = true;
    // With a panel that spans a width: stand at the camera's x instead of the panel's pivot
    // while the content fits there at maxScale (add this after the PanelRect).
    bool centreWhenRoom = false;

    // The scale the current screen asks for.
    float FitScale() const;
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    struct Fit {
        float scale;
        bool centred;
    };
    Fit compute() const;
};

// Lays out its object's children, in order, in rows of equal cells: up to maxColumns to a
// row, the last row centred, the rows centred on the object's x and y. It picks the number
// of columns that gives the largest cells such that the rows fit across the safe area (less
// `margin` each side) and within `bandHeight`; cells are `cell` world units apart at scale
// 1, never larger, and never smaller than minScale. Each child gets its place and the scale.
class SafeAreaGrid : public eng::Component {
public:
    eng::Vec2 cell{2.7f, 2.9f};
    int maxColumns = 6;
    float bandHeight = 5.8f;
    float margin = 0.25f;
    float minScale = 0.3f;

    int columns() const { return columns_; }
    float scale() const { return scale_; }
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    int columns_ = 1;
    float scale_ = 1;
};

// Keeps a scene laid out for a wide screen whole on a narrower one. Its object (the group of
// the scene's content, laid out about the origin) is scaled uniformly so that `width` world
// units span the view, never above 1 and never below minScale, about the point of the view's
// bottom edge below the camera: what stands on the ground stays on it, and the space it leaves
// at the top is the sky's. On a screen as wide as `width` or wider nothing changes.
//
// What a finger presses in the group (a box or circle collider of an object that answers a
// press, there when the group wakes) keeps at least `minTap` world units across while the
// group is smaller: its collider grows about its middle.
class FollowViewWidth : public eng::Component {
public:
    float width = 160.f / 9.f;  // the view's width at 16:9
    float minScale = 0.3f;
    float minTap = 1;

    float scale() const { return scale_; }
    void Awake() override;
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    struct TapArea {
        eng::Collider2D* collider;
        std::uint64_t object;
        eng::Vec2 size;  // a box's size, or a circle's radius in x
    };
    std::vector<TapArea> taps_;
    float scale_ = 1, tapsAt_ = 1;
};

// The group `o` stands in (the nearest ancestor with a FollowViewWidth), or null: where a
// thing that leaves its parent goes to keep the group's scale.
eng::Transform* contentGroupOf(const eng::Object& o);
