// Scene nine's pictures: the sea seen from under its surface, its sandy bottom with seaweed,
// stones and shells, the fish in nine colours (a body and a tail that wags, facing left), and
// a fish's shadow on the sand.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> devyatFon(eng::Vec2 size);  // a strip of sky, the water and the sand, in tiles
eng::SpritePtr devyatRyba(int n);      // fish n (0..8): its body with its fins; pivot at its middle
eng::SpritePtr devyatHvost(int n);     // its tail; pivot at the tail's root
eng::Vec2 devyatKoren();               // where the tail's root is, from the body's middle
eng::SpritePtr devyatTen();            // a fish's shadow lying on the sand
eng::SpritePtr devyatVodorosl(float height);  // a strand of seaweed; pivot at its foot
eng::SpritePtr devyatPuzyr();          // a bubble

}  // namespace art
