// The colouring scene's picture builder, shared with whoever needs a picture of regions.
#pragma once

#include "art/raskraska.h"
#include "platform/scene.h"

namespace scenes {

// One picture under `parent`: the paper card, every region (its white fill with a polygon
// collider and a RaskrasMenya, its digit, and beside it its outline, which takes the
// touches on the line) and the ink details. The links of the data are wired both ways.
eng::Object* addKartinka(eng::Scene& s, const art::raskraska::Picture& p, eng::Transform* parent);

}  // namespace scenes
