/*
 * A number picks its colour by wrapping round a fixed table. Fill and outline ink test white's
 * contrast against the same threshold, so they switch together.
 */
#include "kit/number_colours.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

const unsigned kPalette[kNumberColours] = {0xe63946, 0xf77f00, 0xffbe0b, 0x2a9d8f, 0x219ebc,
                                           0x8338ec, 0xff006e, 0x3a86ff, 0x06a77d, 0xfb5607};

float linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

}  // namespace

// Clamping first keeps the index from going negative: 0 gives entry 0, and 11 gives 10 % 10 = 0
// too.
unsigned NumberColourHex(int n) { return kPalette[(std::max(n, 1) - 1) % kNumberColours]; }

Color NumberColour(int n) { return Color::hex(NumberColourHex(n)); }

float ContrastRatio(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    // Putting the lighter first makes argument order irrelevant.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}

Color InkOn(Color background) { return ContrastRatio(Color::white(), background) >= kReadable ? Color::white() : kDarkInk; }

Color InkOutlineOn(Color background) {
    return ContrastRatio(Color::white(), background) >= kReadable ? Color{0.08f, 0.08f, 0.18f, 0.5f} : Color{1, 1, 1, 0};
}
