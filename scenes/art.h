// Pictures drawn by our own code: plates, clouds, arrows, stars, balloons, backgrounds.
// Each returns a cached sprite of the engine's assets.
#pragma once

#include "platform/render.h"

namespace art {

eng::SpritePtr plate(eng::Vec2 size, eng::Color fill, eng::Color rim);   // a rounded button plate
eng::SpritePtr roundPlate(float diameter, eng::Color fill, eng::Color rim);
eng::SpritePtr whitePlate(float diameter);                                // tinted by the renderer's colour
eng::SpritePtr cloud(eng::Vec2 size);
eng::SpritePtr arrow(float size, bool up);
eng::SpritePtr star(float size);
eng::SpritePtr balloon(float height);       // white, tinted per balloon; origin at its centre
eng::SpritePtr softDot(float size);          // a round particle
eng::SpritePtr cross(float size);            // the red "off" mark
eng::SpritePtr speaker(float size);
eng::SpritePtr globe(float size);            // the language button
eng::SpritePtr menuBackground(eng::Vec2 size);  // meadow below, sky and rainbow above
eng::SpritePtr fullRect();                   // 1x1 white square for fades and shades

}  // namespace art
