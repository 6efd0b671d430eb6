// The frog's painted parts, facing left, sitting. Each picture's pivot is its joint; the
// figure and its clips are in cast/lyagushka.cpp.
#pragma once

#include "platform/render.h"

namespace art::lyagushka {

inline constexpr float kHeight = 2.2f;  // the figure as painted, from its seat to its eyes

eng::SpritePtr body();        // pivot at the middle of its seat
eng::SpritePtr head();        // pivot at the neck
eng::SpritePtr eyeOpen();     // one eye on its bump, looking left
eng::SpritePtr eyeShut();     // a happy closed eye
eng::SpritePtr throat();      // the croaking sac, pivot under the chin
eng::SpritePtr frontLeg(bool far);  // pivot at the shoulder
eng::SpritePtr hindLeg(bool far);   // the folded leg with its long foot, pivot at the hip

}  // namespace art::lyagushka
