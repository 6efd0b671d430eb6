// Scene eight's pictures: a garden by a house, an apple tree and its apples, a basket with a
// plate for the count, the garden shower, a cherry tree with a branch for the birds and its
// cherries, and the painted parts of the raccoon and the birds (each part's pivot is its joint;
// the figures and their clips are in cast/enot.cpp and cast/ptichki.cpp).
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> vosemFon(eng::Vec2 size);  // sky, hills, the house and the meadow, in tiles
eng::SpritePtr vosemStvol();          // the apple tree's trunk; pivot at its foot
eng::SpritePtr vosemKrona();          // its crown, centred
eng::SpritePtr vosemYabloko();        // an apple, pivot at its middle
eng::SpritePtr vosemKorzina(bool front);  // the basket's back, or its front with a plate; pivot at the bottom's middle
eng::Vec2 vosemTablichka();           // where the plate's middle is, from the basket's bottom
eng::SpritePtr vosemDush();           // the shower's post and head; pivot at the post's foot
eng::Vec2 vosemLeika();               // where the water comes out, from the post's foot
eng::SpritePtr vosemKaplya();         // a drop of the shower
eng::SpritePtr vosemVishnevoeDerevo();  // the cherry tree with the birds' branch; pivot at its foot
eng::SpritePtr vosemVishnya();        // a cherry on its stalk; pivot at the cherry's middle

}  // namespace art

namespace art::enot {

inline constexpr float kHeight = 3.1f;  // the raccoon as painted, standing up, ears included

eng::SpritePtr body();     // pivot at the hips
eng::SpritePtr head();     // facing right; pivot at the neck
eng::SpritePtr eyesOpen();
eng::SpritePtr eyesShut();
eng::SpritePtr arm(bool far);   // pivot at the shoulder
eng::SpritePtr leg(bool far);   // pivot at the hip
eng::SpritePtr tail();     // ringed; pivot at its root
eng::SpritePtr shadow();

}  // namespace art::enot

namespace art::ptichka {

// Three kinds of small bird, facing left: 0 a blue tit, 1 a robin, 2 a sparrow.
eng::SpritePtr body(int kind);  // body, head and tail; pivot at the feet
eng::SpritePtr wing(int kind);  // pivot at the shoulder

}  // namespace art::ptichka
