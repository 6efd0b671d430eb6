// Scene four's pictures: a pond under the sky with reeds and lily pads, a music stand on the
// far bank with a stave of four notes, and the notes themselves.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::chetire {

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // sky, hills, the pond and its banks, in tiles
eng::Vec2 lilyPad();           // the big lily pad the frog sits on (its middle)

eng::SpritePtr stand();        // the music stand with its sheet; origin at the sheet's middle
inline constexpr eng::Vec2 kSheet{6.6f, 2.9f};
// Where note i (0..3: do, re, mi, fa) stands on the sheet, from its middle: the head's centre.
eng::Vec2 notePlace(int i);
eng::SpritePtr note();         // a crotchet, white (tint it); origin at the middle of its head

}  // namespace art::chetire
