// Pictures every number scene shares: the home and next buttons and the rate window's panel.
#pragma once

#include "platform/render.h"

namespace art {

eng::SpritePtr homeButton(float diameter);  // a house on a round plate
eng::SpritePtr nextButton(float diameter);  // an arrow to the right on a round plate
eng::SpritePtr ratePanel(eng::Vec2 size);   // the rate window's card

}  // namespace art
