// The pig's painted parts. Each picture's pivot is its joint; the figure and its clips are
// in cast/svinya.cpp.
#pragma once

#include "platform/render.h"

namespace art::svinya {

inline constexpr float kHeight = 2.6f;  // the figure as painted; its root's scale makes any other

eng::SpritePtr body();
eng::SpritePtr head();     // the joint is the neck, low on the head's left
eng::SpritePtr ear();
eng::SpritePtr eyeOpen();
eng::SpritePtr eyeShut();  // a happy closed eye
eng::SpritePtr leg(bool far);  // the far legs are in shade
eng::SpritePtr tail();
eng::SpritePtr shadow();

}  // namespace art::svinya
