// The pictures of the hidden character scene.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::test_character {

// A gentle meadow with trees along it and a row of flowers in front, `size` across and high.
std::vector<eng::SpritePtr> background(eng::Vec2 size);

}  // namespace art::test_character
