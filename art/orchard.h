// Painters of the garden pictures several scenes share: tree trunks, leafy crowns, grass over
// the roots and wicker baskets. They paint on a canvas in the picture's own units (y up).
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/render.h"

namespace art {

inline constexpr eng::Color kBark = eng::Color::hex(0x8b5a3c);
inline constexpr eng::Color kBarkDark = eng::Color::hex(0x6b4029);
inline constexpr eng::Color kBarkLight = eng::Color::hex(0xa8734f);
inline constexpr eng::Color kWicker = eng::Color::hex(0xc68642);
inline constexpr eng::Color kWickerDark = eng::Color::hex(0x8d5a2b);
inline constexpr eng::Color kWickerLight = eng::Color::hex(0xe0a867);

// A trunk: its outline dark, and inside it the bark, `narrow` of the width and `drop` lower
// (its foot stays at 0.06). A hole, if any, is cut out of both.
void paintTrunk(eng::Canvas& c, const std::vector<eng::Vec2>& outline, float narrow, float drop,
                const std::vector<eng::Vec2>& hole = {});
// Bark grooves: a line from (x, bottom) up to (x + lean, top) for each x.
void paintGrooves(eng::Canvas& c, const std::vector<float>& xs, float bottom, float top, float lean);
// Grass blades over a trunk's roots: `count` blades from `left`, `step` apart, each `height`
// high (and up to `jitter` more) leaning up to `sway`.
void paintRootGrass(eng::Canvas& c, float left, float step, int count, float sway, float height, float jitter);

// A crown of leafy blobs, each outlined below and lit on its upper left.
struct Blob { float x, y, r; };
void paintCrown(eng::Canvas& c, const std::vector<Blob>& blobs, eng::Color dark, eng::Color mid, eng::Color light);
// Leaves scattered over a crown: `count` ovals of radii `leaf` within `spread` of the middle,
// no nearer than `inner` of it (and up to `inner + span`).
void paintLeaves(eng::Canvas& c, int count, eng::Vec2 spread, float inner, float span, eng::Vec2 leaf,
                 eng::Color colour);

// A wicker basket with its bottom's middle at (0, 0): the rim `height` up and `rim` each side,
// the bottom `bottom` each side, `rows` woven bands `rowGap` apart. The back picture holds
// its shadow and the inside seen over the rim; the front, the side and the rim.
struct Basket {
    float height, rim, bottom;
    float flare;     // how much wider the bands grow from the bottom to the rim
    int rows;
    float rowGap;
    float staveFrom;  // the staves stand 0.3 apart from -staveFrom to staveFrom
    float staveLean;  // and reach this many times as far out at the rim
};
void paintBasketBack(eng::Canvas& c, const Basket& b);
void paintBasketFront(eng::Canvas& c, const Basket& b);

}  // namespace art
