// The pictures of the more-or-less game: three backgrounds (the beach, the tree, the meadow)
// and what each group stands on (a rock pool, a crown of the tree, a lawn).
//
// A play field is laid out about its own origin: the left group's middle at (-kGroupX, 0),
// the right one's at (kGroupX, 0), each with up to ten pictures in two rows (the upper one
// the longer by one at most), each row spread evenly across the group and clear of its rim.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::bolshe {

enum Fon { More = 0, Derevo = 1, Pole = 2 };

inline constexpr float kPicture = 1.4f;   // a picture's larger side
inline constexpr float kStepY = 1.7f;     // between the two rows
inline constexpr float kGroupX = 4.5f;    // each group's middle from the field's middle
inline constexpr eng::Vec2 kGroup{7.9f, 3.9f};  // what a group stands on, and where it is tapped

// Where picture i (0..n-1) of a group of n stands about the group's middle.
eng::Vec2 slot(int i, int n);

// The background of play field `fon`, `size` across (the view's width and a little more).
std::vector<eng::SpritePtr> background(Fon fon, eng::Vec2 size);

// What the two groups of a field stand on, in tiles about the field's origin (see
// art::tiled): two rock pools in the sand, a tree with two crowns, two lawns.
std::vector<eng::SpritePtr> field(Fon fon);

// The plate the question stands on.
eng::SpritePtr questionPlate(eng::Vec2 size);

}  // namespace art::bolshe
