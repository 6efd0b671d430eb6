// Pictures every number scene shares: the home and next buttons and the rate window's panel.
#pragma once

#include "platform/render.h"

namespace eng { class Canvas; }

namespace art {

eng::SpritePtr homeButton(float diameter);  // a house on a round plate
eng::SpritePtr nextButton(float diameter);  // an arrow to the right on a round plate
eng::SpritePtr ratePanel(eng::Vec2 size);   // the rate window's card
eng::SpritePtr numberSign(float height);    // a wooden board on a post; its pivot is the post's foot

// The open country behind a scene: sky, sun, far hills and the near meadow up to `ground`
// (a height in the picture's units, its centre at 0).
void paintCountry(eng::Canvas& c, eng::Vec2 size, float ground, bool sun = true);
// A soft shadow on the ground.
void paintShadow(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 radii, float alpha = 0.18f);

}  // namespace art
