// A mouse's painted parts, facing right. Each picture's pivot is its joint; the figure and its
// clips are in cast/mysh.cpp.
#pragma once

#include "platform/render.h"

namespace art::mysh {

inline constexpr float kLength = 1.2f;  // nose to rump, the tail not counted

eng::SpritePtr body();     // pivot at the bottom of its belly
eng::SpritePtr head();     // with the nose and whiskers; pivot at the neck
eng::SpritePtr ear();      // the big round ear; pivot at its root
eng::SpritePtr tail();     // pivot at its root
eng::SpritePtr foot();     // pivot at its top
eng::SpritePtr lid(bool shut);
eng::SpritePtr shadow();

}  // namespace art::mysh
