// Scene six's pictures: a cosy room at night, in the dark and lit by its lamp; a big window
// with the night sky where six stars go; the oil lamp in parts.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::shest {

// The room: wall, window with the night sky, curtains, bed, rug, a mouse hole, the bedside
// table. `lit`: warm in the lamp's light, else dim in the moonlight. In tiles.
std::vector<eng::SpritePtr> background(eng::Vec2 size, bool lit);
// Star k (0..5) of the ring in the window, counted from the top round to the right.
eng::Vec2 starPlace(int k);
eng::Vec2 lampFoot();  // where the lamp stands on the bedside table

inline constexpr float kLampHeight = 2.2f;
eng::SpritePtr lampBase();   // the brass foot and the oil bowl; pivot at the foot
eng::SpritePtr lampGlass();  // the glass chimney, white (tint it); pivot at its foot
eng::Vec2 lampGlassAt();     // the chimney's foot, from the lamp's foot
eng::SpritePtr flame();      // the flame, pivot at its foot
eng::SpritePtr halo();       // the glow round the flame

}  // namespace art::shest
