// The flying insects of scene four, seen from above with their heads up (a fly, a beetle, a
// ladybird and a dragonfly), and the mosquito seen from the side, facing left. Each is a body
// and its wings; a wing's pivot is where it joins the body, the body's its middle. The
// figures and their clips are in cast/nasekomye.cpp.
#pragma once

#include "platform/render.h"

namespace art::nasekomye {

enum class Vid { Muxa, Juk, Korovka, Strekoza };

eng::SpritePtr body(Vid v);
eng::SpritePtr wing(Vid v, bool left, bool hind = false);  // the dragonfly has two pairs
eng::Vec2 wingJoint(Vid v, bool left, bool hind = false);  // on the body, from its middle
float size(Vid v);                                          // across the wings, about

eng::SpritePtr komarBody();  // the mosquito: body, legs and its long nose
eng::SpritePtr komarWing();  // pivot at its root
inline constexpr eng::Vec2 kKomarWing{0.06f, 0.12f};

}  // namespace art::nasekomye
