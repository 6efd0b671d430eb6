// The small pictures every scene may use: plates, buttons, stars, clouds, balloons, marks.
// Each returns a cached sprite of the engine's assets, centred unless it says otherwise.
//
// Where the rest lives:
//   art/picture.h    pictures by name (painted or from the emoji set), big pictures in tiles
//   art/landscape.h  the landscape painter of every background
//   art/draw.h       drawing helpers: outlines, soft shadows, number badges, colours
//   art/<scene>.h    the pictures of one scene (avtobus, skolko, glavnaya...)
#pragma once

#include "platform/render.h"

namespace art {

eng::SpritePtr plate(eng::Vec2 size, eng::Color fill, eng::Color rim);   // a rounded button plate
eng::SpritePtr roundPlate(float diameter, eng::Color fill, eng::Color rim);
eng::SpritePtr whitePlate(float diameter);                                // tinted by the renderer's colour
eng::SpritePtr home(float diameter);          // the way back to the menu: a house on an orange plate
eng::SpritePtr cloud(eng::Vec2 size);
eng::SpritePtr arrow(float size, bool up);
eng::SpritePtr star(float size);
eng::SpritePtr starSlot(float size);          // the pale place of a star not yet won
eng::SpritePtr balloon(float height);         // white, tinted per balloon; origin at its centre
eng::SpritePtr balloonShine(float height);    // the balloon's white glint, which no tint touches
eng::SpritePtr softDot(float size);           // a round particle
eng::SpritePtr cross(float size);             // the red "off" mark
eng::SpritePtr speaker(float size);
eng::SpritePtr globe(float size);             // the language button
eng::SpritePtr fullRect();                    // 1x1 white square for fades and shades
// "Turn me": a phone held upright (`height` tall, a smiling screen), and the curved arrow that
// goes round it, the way to turn it.
eng::SpritePtr phone(float height);
eng::SpritePtr turnArrow(float diameter);

}  // namespace art
