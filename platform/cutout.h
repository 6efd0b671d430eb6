// Cut-out figures: a character made of parts (body, head, legs, arms, tail), each a child
// sprite object with its own joint, place and sorting order, so a clip can swing a leg or move
// it behind the body.
//
//   Object* pig = BuildCutout(scene, "Svinya", {
//       {"body", "", bodySprite, {0, 0.9f}, 2},
//       {"leg_l", "body", legSprite, {0.5f, -0.3f}, 3},   // hangs on the body
//       {"head", "body", headSprite, {1.1f, 0.3f}, 4},
//   }, {2, -1, 0});
//
// A part's sprite pivot is its joint: the part turns and scales about it, and `position` is
// where the joint sits in the parent part's space. Clips address the parts by path
// ("body/leg_l"); the figure's root carries no picture and takes the animator.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace eng {

struct CutoutPart {
    std::string name;
    std::string parent;  // the path of the part it hangs on; "" : the figure's root
    SpritePtr sprite;    // null: a joint with no picture of its own
    Vec2 position;       // the joint, in the parent's space
    int order = 0;       // sorting order
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    Color color = Color::white();  // the sprite's tint and alpha
};

// Builds the figure under a new object `name` at local `position` (under `parent` when
// given). Parts are made in table order, so a parent must come before its children; a part
// whose parent is not found hangs on the root.
Object* BuildCutout(Scene& scene, const std::string& name, const std::vector<CutoutPart>& parts, Vec3 position,
                    Transform* parent = nullptr);

// The rectangle, in the root's own space, covering every picture of the root and its children
// (for a hit area); empty when there is none.
Rect FigureBounds(Object& root);

}  // namespace eng
