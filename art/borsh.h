// The pictures of the borscht game: the kitchen, the pot in two layers (its inside with the
// broth behind a vegetable going in, its front before it), the stove under it, the platter of
// vegetables, the recipe card the outlines stand on, the bowl of borscht, a spark of the
// fireworks, a puff of steam.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::borsh {

// The pot about its origin, the middle of its rim.
inline constexpr float kPotHalf = 2.05f;  // half the rim's width
inline constexpr float kRimDepth = 0.42f; // half the rim ellipse's height
inline constexpr float kPotDepth = 2.5f;  // from the rim down to the bottom's middle
inline constexpr eng::Vec2 kPlatter{6.3f, 2.6f};
inline constexpr eng::Vec2 kCard{6.8f, 2.1f};

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // a papered wall with a window, the wooden floor
eng::SpritePtr potBack();   // the far rim and the inside
eng::SpritePtr broth();     // white: tinted from broth to borscht as the pot fills
inline constexpr eng::Color kBrothColour{0.89f, 0.63f, 0.31f, 1};
inline constexpr eng::Color kBorschtColour{0.72f, 0.16f, 0.23f, 1};
eng::SpritePtr potFront();  // the body, the near rim, the handles
eng::SpritePtr stove();     // origin at its top middle, where the pot stands
eng::SpritePtr platter();
eng::SpritePtr card();
eng::SpritePtr bowl(float width);  // a bowl of borscht with sour cream and dill
eng::SpritePtr spark(float size);  // white, tinted by its particle system
eng::SpritePtr steam(float size);

}  // namespace art::borsh
