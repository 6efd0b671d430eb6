// The pictures of the carrot puzzle: a carrot standing on its tip, cut across into four
// pieces that lock together with round knobs, its outline on a wooden board, the whole carrot,
// and the garden. Measures are in the carrot's own units, its origin in the middle of the
// body; piece 1 is the top with the leaves, piece 4 the tip.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/render.h"

namespace art::morkovka {

inline constexpr int kPieces = 4;
inline constexpr float kTop = 3.05f, kTip = -3.95f;  // the shoulder's middle and the tip
inline constexpr float kHalfTop = 1.35f;             // half the width at the shoulder
inline constexpr float kLeaves = 1.5f;               // how far the leaves reach above the top
inline constexpr eng::Vec2 kBoard{4.6f, 9.5f};

// Half the carrot's width at height y.
float halfWidth(float y);
// Piece n (1 to 4): its outline, and its middle (where its picture's origin is), both in
// the carrot's units; the span of the carrot's body it covers, from y0 up to y1.
std::vector<eng::Vec2> pieceOutline(int n);
eng::Vec2 pieceMiddle(int n);
void pieceSpan(int n, float& y0, float& y1);

std::vector<eng::SpritePtr> background(eng::Vec2 size);
eng::SpritePtr board();
eng::SpritePtr piece(int n);  // origin at pieceMiddle(n)
eng::SpritePtr outline();     // the carrot's place on the board, with the cuts; origin at the carrot's
eng::SpritePtr whole();       // the whole carrot; origin at the carrot's

}  // namespace art::morkovka
