/*
 * Both components compare a freshly computed value with the last one applied and touch colours,
 * text or scale only when it differs. The badge sets its sorting orders before that early return,
 * so a change in the piece's layer shows even while its number stands still. The shadow's Start
 * must capture the rest pose before its first update measures against it.
 */
#include "kit/number_badge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kit/game_kit.h"
#include "kit/number_colours.h"

using namespace eng;

void NumberBadge::LateUpdate() {
    if (over) {
        if (ring) ring->sortingOrder = over->sortingOrder + above;
        if (disc) disc->sortingOrder = over->sortingOrder + above + 1;
        if (digits) digits->sortingOrder = over->sortingOrder + above + 2;
    }
    int n = number ? number() : 0;
    // shown_ starts at -1, so a first reading of 0 still gets through and hides the parts.
    if (n == shown_) return;
    shown_ = n;
    bool show = n > 0;
    if (ring) ring->color.a = show ? 1.f : 0.f;
    if (disc) {
        Color c = ForNumber(massivCvetov, n, Color::white());
        disc->color = show ? c : Color{c.r, c.g, c.b, 0};
        if (digits) {
            digits->color = InkOn(c);
            digits->outlineColor = InkOutlineOn(c);
        }
    }
    if (digits) digits->text = show ? std::to_string(n) : "";
}

void GroundShadow::Start() {
    Transform* piece = transform().parent();
    ground_ = piece ? piece->parent() : nullptr;
    home_ = piece ? piece->localPosition() : transform().localPosition();
    scale_ = transform().localScale();
    sr_ = GetComponent<SpriteRenderer>();
    if (sr_) alpha_ = sr_->color.a;
    LateUpdate();
}

void GroundShadow::LateUpdate() {
    Transform* piece = transform().parent();
    if (!piece) return;
    // Measured where the piece rests, so a row that grows or shrinks with the screen keeps
    // its shadows; a piece moved to another parent (seated) is away.
    float away = 1e9f;
    if (ground_ == piece->parent()) {
        Vec3 d = piece->localPosition() - home_;
        Vec3 k = ground_ ? ground_->lossyScale() : Vec3{1, 1, 1};
        // The offset is scaled per axis by the parent's world scale, ignoring z: (3, 4) at scale
        // 0.1 is 0.5 away.
        away = std::sqrt(d.x * k.x * d.x * k.x + d.y * k.y * d.y * k.y);
    }
    // With reach 1.5, a piece 0.75 away gives k = 0.5: scale 0.8 and half the alpha. The floor on
    // reach avoids dividing by zero.
    float k = std::clamp(1 - away / std::max(reach, 1e-3f), 0.f, 1.f);
    if (k == shownK_) return;
    shownK_ = k;
    transform().setLocalScale({scale_.x * (0.6f + 0.4f * k), scale_.y * (0.6f + 0.4f * k), scale_.z});
    if (sr_) sr_->color.a = alpha_ * k;
}
