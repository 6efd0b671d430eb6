/*
 * Fits groups of objects to the camera's view by rewriting their scale, and where needed their
 * position, each time Apply runs. SafeAreaFit computes a scale without side effects and then
 * applies it, SafeAreaGrid tries column counts and places the children, and FollowViewWidth
 * shrinks a whole scene and enlarges its press areas to make up for it. Without a main camera each
 * Apply returns early and leaves the objects as they are.
 */
#include "app/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/screen_canvas.h"
#include "app/screen_view.h"
#include "platform/engine.h"

using namespace eng;

namespace {

bool aboveOrBelow(const Rect& view, float y) { return y < view.y || y > view.y + view.height; }

}  // namespace

SafeAreaFit::Fit SafeAreaFit::compute() const {
    Fit f{maxScale, false};
    Camera* cam = engine().mainCamera();
    if (!cam) return f;
    const float right = content.x + content.width, left = -content.x;
    // Each side is limited separately because the content need not be centred on its origin. With
    // room 5, margin 0.25 and content reaching 6 to the right, the scale is 4.75 / 6, about 0.79.
    // The minimum is applied last, so it wins even where the content then overruns the margin.
    auto scaleFor = [&](float roomLeft, float roomRight) {
        float s = maxScale;
        if (right > 0) s = std::min(s, (roomRight - margin) / right);
        if (left > 0) s = std::min(s, (roomLeft - margin) / left);
        return std::max(s, minScale);
    };
    // Within its own panel when that spans a width (a panel pinned to a point has none), else
    // within the safe area about the camera's x.
    auto* panel = GetComponent<PanelRect>();
    Rect r = panel ? panel->worldRect() : Rect{};
    if (r.width <= 0) {
        float room = app::safeHalfWidth(*cam);
        f.scale = scaleFor(room, room);
        return f;
    }
    const float cx = cam->transform().position().x;
    if (centreWhenRoom && cx > r.x && cx < r.x + r.width && scaleFor(cx - r.x, r.x + r.width - cx) >= maxScale) {
        f.centred = true;
        return f;
    }
    const float at = r.x + panel->pivot.x * r.width;
    f.scale = scaleFor(at - r.x, r.x + r.width - at);
    return f;
}

float SafeAreaFit::FitScale() const { return compute().scale; }

void SafeAreaFit::Apply() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const Fit f = compute();
    if (centreWhenRoom) {
        // Returns the object to the pivot first, so a centring from an earlier frame doesn't
        // linger once the content no longer fits about the camera.
        if (auto* panel = GetComponent<PanelRect>()) panel->Place();
        if (f.centred) {
            Vec3 p = transform().position();
            transform().setPosition({cam->transform().position().x, p.y, p.z});
        }
    }
    const float s = f.scale;
    Vec3 old = transform().localScale();
    if (old.x == s && old.y == s) return;

    // Scaling the parent moves its children in the world, so the heights must be read before the
    // scale is written and restored after it.
    std::vector<std::pair<Transform*, float>> parked;
    if (keepParked) {
        Rect view = app::viewInWorld(*cam);
        for (Object* child : object().children()) {
            float y = child->transform().position().y;
            if (aboveOrBelow(view, y)) parked.push_back({&child->transform(), y});
        }
    }
    transform().setLocalScale({s, s, old.z});
    for (auto& [t, y] : parked) {
        Vec3 p = t->position();
        t->setPosition({p.x, y, p.z});
    }
}

void SafeAreaGrid::Apply() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    const std::vector<Object*>& children = object().children();
    const int n = int(children.size());
    if (n == 0 || cell.x <= 0 || cell.y <= 0) return;

    const float width = 2 * (app::safeHalfWidth(*cam) - margin);
    int bestColumns = 1;
    float best = -1;
    for (int c = 1; c <= std::max(1, std::min(maxColumns, n)); ++c) {
        // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        int rows = (n + c - 1) / c;
        float s = std::min({1.f, width / (float(c) * cell.x), bandHeight / (float(rows) * cell.y)});
        // On a tie the later count wins, so equal cell sizes give more columns and fewer rows.
        if (s >= best) {
            best = s;
            bestColumns = c;
        }
    }
    columns_ = bestColumns;
    scale_ = std::max(best, minScale);

    const int rows = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        int row = i / columns_, col = i % columns_;
        // The last row may be short: with 7 children in 3 columns it holds one, whose x becomes (0
        // - 0) / 2 = 0, the centre.
        int inRow = std::min(columns_, n - row * columns_);
        float x = (float(col) - float(inRow - 1) / 2) * cell.x * scale_;
        float y = (float(rows - 1) / 2 - float(row)) * cell.y * scale_;
        Transform& t = children[size_t(i)]->transform();
        t.setLocalPosition({x, y, t.localPosition().z});
        t.setLocalScale({scale_, scale_, t.localScale().z});
    }
}

void FollowViewWidth::Awake() {
    const unsigned press = kPointerDown | kPointerClick | kBeginDrag;
    for (Collider2D* c : object().GetComponentsInChildren<Collider2D>(true)) {
        bool pressed = false;
        // The press may be answered by the collider's object or an ancestor below the group; the
        // group's own handlers don't count.
        for (Object* o = &c->object(); o && o != &object() && !pressed; o = o->parent())
            for (auto& k : o->components()) pressed |= (k->pointerEvents() & press) != 0;
        if (!pressed) continue;
        if (auto* box = dynamic_cast<BoxCollider2D*>(c)) taps_.push_back({c, c->object().id(), box->size});
        else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) taps_.push_back({c, c->object().id(), {circle->radius, 0}});
    }
    Apply();
}

void FollowViewWidth::Apply() {
    Camera* cam = engine().mainCamera();
    if (!cam) return;
    Rect view = app::viewInWorld(*cam);
    // The inner min keeps the lower bound at or below 1, since std::clamp requires ordered bounds.
    scale_ = width > 0 ? std::clamp(view.width / width, std::min(minScale, 1.f), 1.f) : 1.f;
    // The camera's x and the view's bottom stay where they are at any scale.
    const float cx = cam->transform().position().x, bottom = view.y;
    // Shifting by (1 - scale) fixes the chosen point: at scale 0.75 and bottom -5 the shift is
    // -1.25, and -5 * 0.75 - 1.25 is -5 again.
    transform().setLocalPosition({cx * (1 - scale_), bottom * (1 - scale_), transform().localPosition().z});
    transform().setLocalScale({scale_, scale_, 1});
    if (scale_ == tapsAt_) return;
    tapsAt_ = scale_;
    for (const TapArea& t : taps_) {
        // Looked up by id before the stored collider pointer is used, because the object may have
        // been destroyed since the group woke.
        if (!engine().findObject(t.object)) continue;
        // In the collider's own units, through every scale above it.
        Vec3 k = t.collider->transform().lossyScale();
        // The smaller axis scale decides, so both sides reach minTap: at scale 0.5 a minTap of 1
        // needs 2 local units. The 1e-3 floor avoids dividing by zero.
        const float least = minTap / std::max(1e-3f, std::min(std::fabs(k.x), std::fabs(k.y)));
        if (auto* box = dynamic_cast<BoxCollider2D*>(t.collider))
            box->size = {std::max(t.size.x, least), std::max(t.size.y, least)};
        else if (auto* circle = dynamic_cast<CircleCollider2D*>(t.collider))
            circle->radius = std::max(t.size.x, least / 2);
        t.collider->refresh();
    }
}

Transform* contentGroupOf(const Object& o) {
    // Starts at the parent, so an object with its own FollowViewWidth isn't reported as its own
    // group.
    for (Object* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<FollowViewWidth>()) return &p->transform();
    return nullptr;
}
