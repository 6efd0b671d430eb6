// Scene seven's pictures: a garden with a pear tree, its pears, a basket the pears drop into,
// a tall flower, and the painted parts of the butterfly and the hedgehog (each part's pivot is
// its joint; the figures and their clips are in cast/babochka.cpp and cast/ej.cpp).
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> semFon(eng::Vec2 size);  // sky, hills, the garden's fence and meadow, in tiles
eng::SpritePtr semStvol();          // the pear tree's trunk; pivot at its foot
eng::SpritePtr semKrona();          // its crown, centred
eng::SpritePtr semGrusha();         // a pear; pivot at its stalk's top
eng::SpritePtr semKorzina(bool front);  // the basket's back, or its front rim and side; pivot at the bottom's middle
eng::SpritePtr semCvetok();         // a tall flower the butterfly sits on; pivot at its foot

}  // namespace art

namespace art::babochka {

inline constexpr float kWidth = 1.5f;  // wings open, as painted

eng::SpritePtr body();            // pivot at the middle
eng::SpritePtr wing(bool left);   // both lobes of one side; pivot at the root by the body

}  // namespace art::babochka

namespace art::ej {

inline constexpr float kHeight = 1.6f;  // the hedgehog as painted, standing

eng::SpritePtr body();      // the spiny back over a light belly, facing left; pivot at the bottom's middle
eng::SpritePtr head();      // the pointed snout to the left; pivot at the neck
eng::SpritePtr eyeOpen();
eng::SpritePtr eyeShut();   // a happy closed eye
eng::SpritePtr paw();       // a front paw; pivot at the shoulder
eng::SpritePtr foot();      // pivot at the ankle
eng::SpritePtr shadow();

}  // namespace art::ej
