// The painters behind the picture table (art/picture.cpp): each paints its picture about
// `o`, `s` across (its larger side).
#pragma once

#include "platform/canvas.h"

namespace art {

void paintStar(eng::Canvas& c, eng::Vec2 o, float s);
void paintStarSlot(eng::Canvas& c, eng::Vec2 o, float s);
void paintHome(eng::Canvas& c, eng::Vec2 o, float s);
void paintSpeaker(eng::Canvas& c, eng::Vec2 o, float s);
void paintGlobe(eng::Canvas& c, eng::Vec2 o, float s);
void paintCross(eng::Canvas& c, eng::Vec2 o, float s);
void paintArrow(eng::Canvas& c, eng::Vec2 o, float s, bool up);

}  // namespace art
