// Scene one's picture: a meadow with a path the hare hops along.
#pragma once

#include "platform/render.h"

namespace art {

eng::SpritePtr odinFon(eng::Vec2 size);

}  // namespace art
