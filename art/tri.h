// Scene three's pictures: a vegetable garden behind a fence, its bed with three spots for
// the cabbages, a basket, the cabbages, and the rain cloud's lightning and drops.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> triFon(eng::Vec2 size);  // sky, fence, the bed and the basket, in tiles
eng::SpritePtr triMesto();              // a spot dug for a cabbage
eng::SpritePtr triKapusta();            // a cabbage, pivot at its middle
eng::SpritePtr triMolniya();            // a lightning bolt hanging from its top
eng::SpritePtr triKaplya();             // a rain drop

}  // namespace art
