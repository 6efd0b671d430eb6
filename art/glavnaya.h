// The pictures of the main menu.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::glavnaya {

// The tall menu picture, `size` across and high, centred: a meadow with trees at the bottom
// (the number scenes' half), the sky with the sun and a rainbow above (the games' half).
std::vector<eng::SpritePtr> background(eng::Vec2 size);

}  // namespace art::glavnaya
