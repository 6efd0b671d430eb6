// Pictures every number scene shares: the next button, the number sign and the country behind
// the scenes.
#pragma once

#include "art/landscape.h"
#include "platform/render.h"

namespace art {

eng::SpritePtr nextButton(float diameter);  // an arrow to the right on a round plate
eng::SpritePtr numberSign(float height);    // a wooden board on a post; its pivot is the post's foot

// The open country behind a number scene: the landscape painter's meadow with its ground's top
// line near `ground` (picture units, the middle at 0) and the sun clear of the corner buttons.
Landscape numberCountry(eng::Vec2 size, float ground);

}  // namespace art
