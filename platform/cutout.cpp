/*
 * Builds a figure from a flat table of parts and measures the rectangle its pictures cover. Each
 * part becomes a child object of an earlier one, so local position, turn and scale add up along
 * the chain; the measuring walks the finished tree.
 */
#include "platform/cutout.h"

#include <algorithm>

#include "platform/anim_clip.h"
#include "platform/engine.h"

namespace eng {

Object* BuildCutout(Scene& scene, const std::string& name, const std::vector<CutoutPart>& parts, Vec3 position,
                    Transform* parent) {
    Object* root = scene.CreateObject(name, parent);
    root->transform().setLocalPosition(position);
    for (const CutoutPart& p : parts) {
        // Searches what has been built so far, which is why a child listed before its parent ends
        // up on the root.
        Object* holder = FindChildPath(*root, p.parent);
        if (!holder) {
            scene.engine().warn("cutout \"" + name + "\": no part \"" + p.parent + "\" for \"" + p.name + "\"");
            holder = root;
        }
        Object* o = scene.CreateObject(p.name, &holder->transform());
        o->transform().setLocalPosition({p.position.x, p.position.y, 0});
        o->transform().setLocalEulerAngles({0, 0, p.rotation});
        o->transform().setLocalScale({p.scale.x, p.scale.y, 1});
        if (p.sprite) {
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->sprite = p.sprite;
            sr->sortingOrder = p.order;
            sr->color = p.color;
        }
    }
    return root;
}

Rect FigureBounds(Object& root) {
    // Taking the root's own matrix out leaves a result that doesn't change when the figure is
    // moved, turned or scaled.
    Affine toRoot = root.transform().worldMatrix().inverse();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (SpriteRenderer* sr : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!sr->sprite) continue;
        Affine m = toRoot * sr->transform().worldMatrix();
        Rect b = sr->sprite->bounds();
        // All four corners are needed because a part may be turned: a 2 by 1 picture at 90 degrees
        // covers 1 by 2.
        for (Vec2 corner : {Vec2{b.x, b.y}, Vec2{b.x + b.width, b.y}, Vec2{b.x, b.y + b.height},
                            Vec2{b.x + b.width, b.y + b.height}}) {
            Vec2 p = m.apply(corner);
            // The first corner seeds the range; starting from zero would stretch the rectangle to
            // the root's origin.
            if (!any) {
                x0 = x1 = p.x, y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

}  // namespace eng
