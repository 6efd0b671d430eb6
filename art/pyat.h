// Scene five's pictures: a farmyard with a fence, a hen house and hay, the bushes the fox hides
// behind, and the chicks' shadows in a row beside the hen.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::pyat {

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // in tiles
eng::SpritePtr kusty();      // the bushes in front of the fox; pivot at their foot
eng::SpritePtr tenCiplenka();  // a chick's shadow: its outline on the ground; pivot at its feet

}  // namespace art::pyat
