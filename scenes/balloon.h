// The balloon of the reward that the counting games copy when every star is lit.
#pragma once

#include "platform/object.h"

namespace scenes {

// A white balloon tinted by its Sharik, a round tap area, a weightless body and an inactive
// "explosion" child: a puff of soft dots and the burst sound.
eng::Prefab balloonTemplate();

}  // namespace scenes
