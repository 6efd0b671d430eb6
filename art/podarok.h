// The gift scene's pictures: a meadow dressed for a party, and the wrapped box with its lid.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::podarok {

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // the meadow under a garland of flags, in tiles
// The box, `size` across and high, pivot at its bottom's middle: wrapping paper with dots and a
// ribbon down its front.
eng::SpritePtr box(eng::Vec2 size);
// Its lid, a little wider than the box, with the bow on top; pivot at the lid's bottom middle,
// which sits on the box's top.
eng::SpritePtr lid(float width);

}  // namespace art::podarok
