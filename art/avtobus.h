// The pictures of the bus game: the background with its road, and the bus in parts (body,
// wheels, window glass and frames), with the measures the scene places the parts by.
#pragma once

#include <vector>

#include "platform/render.h"

namespace art::avtobus {

// The bus, about its origin. It fits within 5 units either side even when turned by 15
// degrees, so it starts and ends its drives wholly out of view.
inline constexpr float kBusL = -4.55f, kBusR = 4.55f, kBusB = -1.3f, kBusT = 1.75f;
inline constexpr float kWheelY = -1.25f;  // wheel centres below the bus's origin
inline constexpr float kWheelR = 0.55f;
inline constexpr float kWheelX[2] = {-2.9f, 2.95f};
// The windows: six along the side, numbers on circles above them.
inline constexpr float kWindowY = 0.05f;
inline constexpr eng::Vec2 kGlass{1.06f, 1.3f};  // the inside, which the mask shows
inline constexpr float kGlassCorner = 0.18f;
inline constexpr float kFrame = 0.08f;
inline constexpr float kCircleY = 1.22f;
inline constexpr float kCircle = 0.72f;
inline constexpr float windowX(int j) { return -3.75f + 1.28f * float(j); }

// Where the wheels touch the road at x: the crest of the hill is under the bus's stop, and
// the road falls away on both sides along the bus's way in and out.
float roadSurface(float x);

std::vector<eng::SpritePtr> background(eng::Vec2 size);  // tiles: sky, hills, the road, the meadow
eng::SpritePtr body();     // origin at the bus's origin
eng::SpritePtr wheel();
eng::SpritePtr glass();    // sky-blue glass with the back of a seat
eng::SpritePtr frame();    // drawn over a seated animal, with a glint
eng::SpritePtr shadow();   // the bus's shadow on the road

}  // namespace art::avtobus
