/*
 * Builds each garden picture from flat shapes laid one over another, so the order of calls decides
 * what is seen. Scatter comes from the loop index through sine, cosine and fmod, not from random
 * numbers, so repainting gives the same picture; art::tiled needs that, since it hands the whole
 * painter to every tile and the parts must meet.
 */
#include "art/orchard.h"

#include <cmath>

#include "art/draw.h"

using namespace eng;

namespace art {

// The bark narrows towards x = 0, so the outline has to be centred there: with narrow 0.8 and drop
// 0.1, (1, 2) becomes (0.8, 1.9). The hole goes to both layers unscaled, which keeps its edges
// together.
void paintTrunk(Canvas& c, const std::vector<Vec2>& outline, float narrow, float drop, const std::vector<Vec2>& hole) {
    c.polygons({outline, hole}, kBarkDark);
    std::vector<Vec2> inner;
    for (Vec2 p : outline) inner.push_back({p.x * narrow, p.y < 0.1f ? 0.06f : p.y - drop});
    c.polygons({inner, hole}, kBark);
}

void paintGrooves(Canvas& c, const std::vector<float>& xs, float bottom, float top, float lean) {
    for (float x : xs) c.line({x, bottom}, {x + lean, top}, 0.05f, kBarkDark);
}

void paintRootGrass(Canvas& c, float left, float step, int count, float sway, float height, float jitter) {
    for (int i = 0; i < count; ++i) {
        float x = left + step * float(i);
        c.line({x, 0}, {x + sway * std::sin(float(i)), height + jitter * std::fmod(float(i) * 0.7f, 1.f)}, 0.05f,
               Color::hex(0x4f9f36));
    }
}

// Each pass covers all blobs before the next starts, or a later blob's dark rim would cut across
// its neighbour. The dark disc shows 0.18 below a blob and ends 0.02 short of its top.
void paintCrown(Canvas& c, const std::vector<Blob>& blobs, Color dark, Color mid, Color light) {
    for (auto b : blobs) c.circle({b.x, b.y - 0.1f}, b.r + 0.08f, dark);
    for (auto b : blobs) c.circle({b.x, b.y}, b.r, mid);
    for (auto b : blobs) c.circle({b.x - 0.3f * b.r, b.y + 0.3f * b.r}, b.r * 0.55f, light);
}

void paintLeaves(Canvas& c, int count, Vec2 spread, float inner, float span, Vec2 leaf, Color colour) {
    for (int i = 0; i < count; ++i) {
        // 2.4 radians is close to the golden angle, so successive leaves spread round without
        // forming spokes.
        float a = float(i) * 2.4f;
        Vec2 p{spread.x * std::cos(a) * (inner + span * std::fmod(float(i) * 0.37f, 1.f)),
               spread.y * std::sin(a) * (inner + span * std::fmod(float(i) * 0.53f, 1.f))};
        c.ellipse(p, leaf, colour, a * 57.f);
    }
}

void paintBasketBack(Canvas& c, const Basket& b) {
    softShadow(c, {0, 0.02f}, {b.rim + 0.1f, 0.22f});
    c.ellipse({0, b.height}, {b.rim, 0.3f}, kWickerDark);  // the inside, seen over the rim
    c.ellipse({0, b.height - 0.02f}, {b.rim - 0.12f, 0.23f}, Color::hex(0x6b4020));
}

void paintBasketFront(Canvas& c, const Basket& b) {
    std::vector<Vec2> side{{-b.rim, b.height}, {b.rim, b.height}, {b.bottom, 0.05f}, {-b.bottom, 0.05f}};
    c.polygon(side, kWicker);
    for (int i = 0; i < b.rows; ++i) {  // the weave
        float y = 0.18f + b.rowGap * float(i);
        float half = b.bottom + b.flare * (y / b.height);
        c.line({-half + 0.05f, y}, {half - 0.05f, y}, 0.09f, kWickerLight);
    }
    // The extra 0.01 absorbs rounding from the repeated 0.3, which could otherwise lose the last
    // stave: staveFrom 0.9 gives seven.
    for (float x = -b.staveFrom; x <= b.staveFrom + 0.01f; x += 0.3f)
        c.line({x, 0.08f}, {x * b.staveLean, b.height - 0.05f}, 0.05f, kWickerDark);
    c.rect({-b.rim - 0.08f, b.height - 0.1f, 2 * b.rim + 0.16f, 0.22f}, kWickerDark, 0.11f);  // the rim
    c.rect({-b.rim - 0.02f, b.height - 0.05f, 2 * b.rim + 0.04f, 0.1f}, kWickerLight, 0.05f);
    c.ellipse({0, 0.05f}, {b.bottom, 0.08f}, kWickerDark);
}

}  // namespace art
