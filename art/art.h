// Pictures drawn by our own code: plates, clouds, arrows, stars, balloons, backgrounds.
// Each returns a cached sprite of the engine's assets.
#pragma once

#include <vector>

#include "platform/render.h"

namespace eng { class Canvas; }

namespace art {

eng::SpritePtr plate(eng::Vec2 size, eng::Color fill, eng::Color rim);   // a rounded button plate
eng::SpritePtr roundPlate(float diameter, eng::Color fill, eng::Color rim);
eng::SpritePtr whitePlate(float diameter);                                // tinted by the renderer's colour
eng::SpritePtr cloud(eng::Vec2 size);
eng::SpritePtr arrow(float size, bool up);
eng::SpritePtr star(float size);
eng::SpritePtr starSlot(float size);      // the pale place of a star not yet won
eng::SpritePtr balloon(float height);       // white, tinted per balloon; origin at its centre
eng::SpritePtr softDot(float size);          // a round particle
eng::SpritePtr cross(float size);            // the red "off" mark
eng::SpritePtr speaker(float size);
eng::SpritePtr globe(float size);            // the language button
eng::SpritePtr menuBackground(eng::Vec2 size);  // meadow below, sky and rainbow above
eng::SpritePtr fullRect();                   // 1x1 white square for fades and shades


// Painting pieces shared by the scenes' backgrounds.
std::vector<eng::Vec2> starPoints(float outer, float inner);  // ten corners, the first on top
// A round tree standing on `base`; scale 1 is about 2.1 units high.
void paintTree(eng::Canvas& c, eng::Vec2 base, float scale, eng::Color dark = eng::Color::hex(0x3f8f3a),
               eng::Color light = eng::Color::hex(0x4fa845));
// A five-petal meadow flower; scale 1 is about 0.46 units across.
void paintFlower(eng::Canvas& c, eng::Vec2 at, float scale, eng::Color petal);
eng::Color flowerColour(int i);  // cycles through the meadow's petal colours

}  // namespace art
