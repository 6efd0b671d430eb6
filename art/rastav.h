// The pictures of the pens game: the farmyard, a barn on the hill, and a pen in two layers
// (its floor and back fence behind an animal, its front rails before it), with the measures
// the scene places them by.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::rastav {

// A pen about its origin, the middle of its floor's front edge: an animal put in stands
// 0.5 above it.
inline constexpr float kPenHalf = 1.55f;     // half the width at the front
inline constexpr float kPenBackHalf = 1.38f; // half the width at the back
inline constexpr float kFloorFront = -0.35f, kFloorBack = 1.15f;
inline constexpr float kBackFenceTop = 2.2f;
inline constexpr float kFrontRailY = 0.62f;  // the top rail that hides a standing animal's feet
inline constexpr float kSignY = -0.55f;      // the number's circle, on the front
inline constexpr float kSign = 1.15f;

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // sky, hills, the yard's grass
eng::SpritePtr barn(float height);
eng::SpritePtr penBack();   // floor of straw, back and side fences
eng::SpritePtr penFront();  // front posts and rails

}  // namespace art::rastav
