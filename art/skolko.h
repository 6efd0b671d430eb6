// The pictures of the how-many game.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::skolko {

// Sky, sun and clouds over a meadow, `size` across (the view's width and a little more).
std::vector<eng::SpritePtr> background(eng::Vec2 size);

}  // namespace art::skolko
