// Scene two's pictures: a meadow under an oak with a squirrel's hole, a stump with two acorn
// places, and the acorns.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art {

std::vector<eng::SpritePtr> dvaFon(eng::Vec2 size);  // sky, hills, the meadow and the stump, in tiles
eng::SpritePtr dvaKrona();              // the oak's crown, centred
eng::SpritePtr dvaStvol();              // the trunk with a hole in it; pivot at its foot
eng::Vec2 dvaDuplo();                   // where the hole is, from the trunk's foot
eng::SpritePtr dvaDuploFon();           // the dark inside of the hole
eng::SpritePtr dvaDverca(bool left);    // a half door; pivot at its hinge
eng::SpritePtr dvaBelka();              // the squirrel, pivot at its middle
eng::SpritePtr dvaLapka();              // its waving paw, pivot at the wrist
eng::SpritePtr dvaJelud();              // an acorn, pivot at its middle
eng::SpritePtr dvaTenJeludya();         // an acorn's place: its outline turned as the acorn lands

}  // namespace art
