// The pictures of the feeding game: the animals' backgrounds, and the foods the emoji set
// lacks (a bunch of grass, an acorn), which the picture table lists by name.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/render.h"

namespace art::kormit {

enum Fon { Les = 0, Ferma = 1, Dom = 2, Djungli = 3 };
inline constexpr int kFony = 4;

// Where the animal and its foods stand: on the ground of every background.
inline constexpr float kZemlya = -3.3f;

// The background `fon`, `size` across. Every background of one size is cut into the same
// tiles, so one set of tile renderers shows any of them.
std::vector<eng::SpritePtr> background(Fon fon, eng::Vec2 size);

// Painters of the picture table, about `o`: a bunch of grass `s` high (and a fifth as wide
// again), an acorn in its cap `s` across.
void paintGrass(eng::Canvas& c, eng::Vec2 o, float s);
void paintAcorn(eng::Canvas& c, eng::Vec2 o, float s);

}  // namespace art::kormit
