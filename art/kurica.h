// The hen and her chicks, facing right: painted parts whose pivots are their joints. The
// figures and their clips are in cast/kurica.cpp.
#pragma once

#include "platform/render.h"

namespace art::kurica {

inline constexpr float kHenHeight = 2.8f;    // the hen as painted, with her comb
inline constexpr float kChickHeight = 1.0f;  // a chick as painted

// The hen.
eng::SpritePtr body();   // with its tail; pivot at the hip
eng::SpritePtr wing();   // pivot at the shoulder
eng::SpritePtr head();   // with comb, beak and wattle; pivot at the neck
eng::SpritePtr legs();   // pivot at the hip
eng::SpritePtr henLid(bool shut);  // over the eye: nothing, or a shut eye
eng::SpritePtr henShadow();

// A chick.
eng::SpritePtr chickBody();  // pivot at the bottom of its fluff
eng::SpritePtr chickHead();  // pivot at the neck
eng::SpritePtr chickWing();  // pivot at the shoulder
eng::SpritePtr chickLegs();  // pivot at the top of the legs
eng::SpritePtr chickLid(bool shut);
eng::SpritePtr chickShadow();
// A chick's outline on the ground, where it belongs: the same size, pivot at the feet.
eng::SpritePtr silhouette();

}  // namespace art::kurica
