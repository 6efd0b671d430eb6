// Scene ten's pictures: a flowery meadow, a beehive on its stand, a shelf for ten honey pots,
// a pot of honey, and the painted parts of the bee and the bear (each part's pivot is its joint;
// the figures and their clips are in cast/pchela.cpp and cast/medved.cpp).
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> desatFon(eng::Vec2 size);  // sky, hills and the meadow, in tiles
eng::SpritePtr desatUley();           // the hive on its stand; pivot at the stand's foot
eng::Vec2 desatLetok();               // the hive's door, from the stand's foot
eng::SpritePtr desatPolka();          // the shelf with its two boards; pivot at its feet's middle
// Where pot i (0..9) stands on the shelf, from its feet's middle: five on the top board, five below.
eng::Vec2 desatMestoGorshka(int i);
eng::SpritePtr desatGorshok();        // a pot of honey; pivot at its bottom

}  // namespace art

namespace art::pchela {

inline constexpr float kWidth = 1.1f;  // the bee as painted, wings included

eng::SpritePtr body();           // striped, facing left; pivot at the middle
eng::SpritePtr wing(bool far);   // pivot at its root on the bee's back

}  // namespace art::pchela

namespace art::medved {

inline constexpr float kHeight = 3.9f;  // the bear as painted, standing up, ears included

eng::SpritePtr body();      // pivot at the hips
eng::SpritePtr head();      // facing left; pivot at the neck
eng::SpritePtr eyesOpen();
eng::SpritePtr eyesShut();
eng::SpritePtr arm(bool far);   // pivot at the shoulder
eng::SpritePtr leg(bool far);   // pivot at the hip
eng::SpritePtr shadow();

}  // namespace art::medved
