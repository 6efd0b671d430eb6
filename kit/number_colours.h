// The one palette of number colours: the colour of N on its menu plate, its badges and its
// scene's row, and the ink a digit is written in on it so that it reads.
//
//   plate->color = NumberColour(3);   label->color = InkOn(NumberColour(3));
#pragma once

#include "platform/render.h"

inline constexpr int kNumberColours = 10;

// The colour of N (1..10; beyond ten the palette starts again, below one is one's), as 0xRRGGBB
// and as a colour.
unsigned NumberColourHex(int n);
eng::Color NumberColour(int n);

// The contrast of two colours, (lighter + 0.05) / (darker + 0.05) of their relative
// luminance: 1 for the same colour, 21 for black on white. Alpha is not looked at.
float ContrastRatio(eng::Color a, eng::Color b);

// The ink of a digit on `background`: white where white stands out at least kReadable to one,
// else dark.
inline constexpr float kReadable = 3;
inline constexpr eng::Color kDarkInk{0.11f, 0.15f, 0.26f, 1};
eng::Color InkOn(eng::Color background);
// The outline that goes with that ink: a soft dark one round white, none round dark ink.
eng::Color InkOutlineOn(eng::Color background);
