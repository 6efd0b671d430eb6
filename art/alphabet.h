// The pictures of the scene "alphabet".
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::alphabet {

// A sunny meadow with a rainbow, `size` across and high, centred.
std::vector<eng::SpritePtr> background(eng::Vec2 size);
// A toy block for a letter, `side` units a side, in `colour`, its letter's face left plain.
eng::SpritePtr block(float side, eng::Color colour);
// The download sign on the button: an arrow down into a tray, `size` units across.
eng::SpritePtr download(float size);

}  // namespace art::alphabet
