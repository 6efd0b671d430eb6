// Pieces that show what a game piece carries.
#pragma once

#include <functional>
#include <vector>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/render.h"

// A number badge on a piece: a disc tinted with the number's colour, the number's digits on
// it in the ink that reads there (kit/number_colours.h), a ring behind. It reads its number every frame, so it shows whatever the game last gave
// the piece; a number of 0 or less hides the disc and the digits. With `over` set, the badge
// is drawn just above that renderer whatever order the piece takes (while dragged, at rest).
class NumberBadge : public eng::Component {
public:
    std::function<int()> number;
    std::vector<eng::Color> massivCvetov;  // entry N - 1: the colour of N
    eng::SpriteRenderer* ring = nullptr;
    eng::SpriteRenderer* disc = nullptr;
    eng::TextLabel* digits = nullptr;
    eng::SpriteRenderer* over = nullptr;
    int above = 2;  // the ring's order over `over`; the disc and digits follow it

    void LateUpdate() override;
    void Start() override { LateUpdate(); }

private:
    int shown_ = -1;
};

// A soft shadow on the ground under a piece that can be lifted (on the shadow, a child of the
// piece): full while the piece rests where it was when the shadow first updated, smaller and
// fainter as it goes, gone `reach` units away (carried off, or seated in a bus).
class GroundShadow : public eng::Component {
public:
    float reach = 1.5f;

    void Start() override;
    void LateUpdate() override;

private:
    eng::Ref<eng::Transform> ground_;   // the piece's parent where it rests
    eng::Vec3 home_;                    // the piece's local position there
    eng::Vec3 scale_{1, 1, 1};
    float alpha_ = 1;
    float shownK_ = -1;
    eng::SpriteRenderer* sr_ = nullptr;
};
