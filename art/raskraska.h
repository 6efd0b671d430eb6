// The colour-by-number pictures and the colouring scene's own pictures.
//
// A picture is a frame of regions drawn bottom first, as on paper: a later region lies over
// the ones before it (an eye over a face), and each is a closed outline in picture units (y
// up, the frame's middle at 0) with the brush number that colours it, where its digit is
// written, and the region it follows when it is coloured by a link. Every region a child
// touches holds a finger (one world unit across, as shown) round its digit. Details in ink or
// in a fixed colour (pupils, whiskers, window bars, a headlight) are drawn over all the regions
// and colour nothing: a touch on one lands on the region beneath. The pictures themselves are
// in art/raskraska_pictures.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"

namespace art::raskraska {

inline constexpr eng::Vec2 kFrame{9, 7};  // every picture's frame, about its middle
inline constexpr float kLine = 0.1f;      // the width of the outlines
inline constexpr int kBrushes = 10;

// The paint of brush n (1..10); every region of number n takes it.
eng::Color paint(int n);

struct Region {
    std::string name;
    int number = 0;                  // the brush that colours it, 1..10
    std::vector<eng::Vec2> outline;  // closed, either winding, no edges crossing
    eng::Vec2 label;                 // where its digit is written, on a part no later region covers
    float labelSize = 0.6f;          // the digit's line height; 0: no digit
    int follows = -1;                // the region whose touch colours this one too; -1: its own
};

struct Detail {
    std::vector<eng::Vec2> points;
    float width = 0;  // a line of this width; 0: a filled shape
    eng::Color colour{0.15f, 0.2f, 0.3f, 1};
    bool closed = false;
};

struct Picture {
    std::string name;
    std::vector<Region> regions;  // bottom first
    std::vector<Detail> details;
    // The touches that colour it completely: the regions that follow none.
    int touches() const;
};

// The pictures of the ring, in order.
const std::vector<Picture>& pictures();

// Sprites of one region, both with their origin at the picture's middle: the fill in white
// (its renderer's colour paints it) and the ink outline over it.
eng::SpritePtr fill(const Picture& p, int region);
eng::SpritePtr outline(const Picture& p, int region);
eng::SpritePtr details(const Picture& p);  // null when it has none
eng::SpritePtr card();                     // the paper under a picture, a little larger than the frame

// A brush standing on its handle: wooden handle, silver ferrule, bristles dipped in `paint`.
// Its number goes on a badge on the handle, at kBadgeAt.
inline constexpr eng::Vec2 kBrush{0.9f, 2.3f};
inline constexpr eng::Vec2 kBadgeAt{0, -0.5f};
inline constexpr float kBadge = 0.78f;
eng::SpritePtr brush(eng::Color paint);

eng::SpritePtr sparkle(float size);  // a salute's spark: a white four-pointed star with a dark rim, to tint
eng::SpritePtr clearButton(float diameter);     // a sponge on a round plate
eng::SpritePtr slideButton(float diameter, bool next);  // an arrow pointing right (next) or left
// The wall behind the pictures and the shelf the brushes stand on, `size` across.
std::vector<eng::SpritePtr> background(eng::Vec2 size);
inline constexpr float kShelf = 0.55f;  // the shelf's height above the view's bottom

}  // namespace art::raskraska
