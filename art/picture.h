// Pictures by name, and big pictures in tiles.
//
// art::picture(name, size) is how a scene asks for a picture by name: one we paint (the
// table in art/picture.cpp, the cast's animals of art/cast among them) is found first, else
// the emoji set's picture of that name (assets art/<name>.svg). `size` is the picture's larger side in world units and `pivot`
// its origin (0..1 across and up), the same for both kinds.
//
//   addSprite(s, "Kot", art::picture("cat", 1.25f, {0.5f, 0}), at);     // the cast's cat
//   addSprite(s, "Yabloko", art::picture("apple", 1.25f), at);           // from the emoji set
//   addSprite(s, "Dom", art::picture("home", 1.4f), at);               // painted by us
//
// A painted picture of the table paints itself about `middle` (the centre of its
// rectangle, wherever the pivot puts it) at `size` across; adding one is a line in the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/render.h"

namespace art {

eng::SpritePtr picture(const std::string& name, float size, eng::Vec2 pivot = {0.5f, 0.5f});
// Whether `name` is one of the pictures we paint.
bool isPainted(const std::string& name);
std::vector<std::string> paintedNames();

// The middle of a canvas's rectangle: where a painter of the table centres its picture.
eng::Vec2 middle(const eng::Canvas& c);

// A big picture (a background) as tiles at most `tile` units a side. Every tile has its
// origin at the picture's middle, so all of them go at the same place; each paints only its
// own part (`paint` draws the whole picture about (0, 0); what falls outside a tile is skipped).
// One texture is at most 2048 pixels a side and the software renderer copes badly with a
// large one, so a background that spans the screen goes in tiles, each sharp at any size.
// Cached by `name` and the size. `soft`: a big smooth picture (eng::Sprite::soft).
std::vector<eng::SpritePtr> tiled(const std::string& name, eng::Vec2 size, std::function<void(eng::Canvas&)> paint,
                                  float tile = 6, bool soft = false);

}  // namespace art
