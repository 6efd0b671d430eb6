// Scene one's picture: a meadow with a path the hare hops along.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> odinFon(eng::Vec2 size);  // in tiles (art::tiled)

}  // namespace art
