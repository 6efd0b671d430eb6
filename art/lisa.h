// The fox's painted parts, sitting, facing left. Each picture's pivot is its joint; the figure
// and its clips are in cast/lisa.cpp.
#pragma once

#include "platform/render.h"

namespace art::lisa {

inline constexpr float kHeight = 2.5f;  // sitting, to the tips of its ears

eng::SpritePtr body();        // sitting, its white chest in front; pivot at the seat
eng::SpritePtr tail();        // bushy, white-tipped; pivot at its root
eng::SpritePtr head();        // pivot at the neck
eng::SpritePtr ear(bool far); // pivot at its root
eng::SpritePtr paw();         // a front leg; pivot at the shoulder
eng::SpritePtr lid(bool shut);   // over the eye: nothing, or a shut eye
eng::SpritePtr mouth(bool open); // nothing, or the open mouth of a yap

}  // namespace art::lisa
