/*
 * Builds scene one's backdrop: odinFon takes the country the number scenes share, has tiled paint
 * it with a path, trees, bushes and flowers on top, and passes the tiles to withSunAbove. The
 * painter runs again for each tile, so pebbles and flowers get their places from the loop index,
 * not from chance, and match across tile edges. The path's centre line is written out three times,
 * for path, pebbles and flowers; change all three together.
 */
#include "art/odin.h"

#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/picture.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

// `at` is near the bush's foot: at scale k the leaves run from 0.17k below it to 1.22k above.
void paintBush(Canvas& c, Vec2 at, float k) {
    c.circle({at.x - 0.45f * k, at.y + 0.35f * k}, 0.5f * k, Color::hex(0x3f8f3a));
    c.circle({at.x + 0.4f * k, at.y + 0.38f * k}, 0.55f * k, Color::hex(0x3f8f3a));
    c.circle({at.x, at.y + 0.62f * k}, 0.6f * k, Color::hex(0x4fa845));
    c.circle({at.x - 0.2f * k, at.y + 0.8f * k}, 0.14f * k, Color::hex(0xe63946));
    c.circle({at.x + 0.35f * k, at.y + 0.55f * k}, 0.12f * k, Color::hex(0xe63946));
}

}  // namespace

std::vector<SpritePtr> odinFon(Vec2 size) {
    const float ground = -0.6f;
    Landscape l = numberCountry(size, ground);
    // Has to come before the painter below, which keeps its own copy of l.
    l.ground->flowers = 0;  // ours keep off the path
    return withSunAbove(tiled("odin:fon", size, [=](Canvas& c) {
        float h = size.y / 2;
        paintLandscape(c, l);
        // The path winds from the front to the hills.
        std::vector<Vec2> left, right;
        for (int i = 0; i <= 40; ++i) {
            float v = float(i) / 40.f;           // 0 at the front, 1 at the hills
            float y = -h + (ground + h - 0.1f) * v;
            float centre = 1.6f * std::sin(v * 3.3f) * (1 - v) + 0.6f * v;
            // Half the width shrinks with distance: 2.78 at the front (v = 0), 0.18 at the hills
            // (v = 1), where the centre has moved to 0.6.
            float half = 2.6f * (1 - v) + 0.18f;
            left.push_back({centre - half, y});
            right.push_back({centre + half, y});
        }
        std::vector<Vec2> path = left;
        // Back down the right edge, so that the outline runs round the path instead of crossing
        // itself.
        for (int i = int(right.size()) - 1; i >= 0; --i) path.push_back(right[size_t(i)]);
        c.polygon(path, Color::hex(0xe9c98f));
        c.polyline(left, 0.08f, Color::hex(0xc9a56a));
        c.polyline(right, 0.08f, Color::hex(0xc9a56a));
        for (int i = 0; i < 18; ++i) {  // pebbles
            float v = std::fmod(float(i) * 0.137f, 0.8f);
            float y = -h + (ground + h - 0.1f) * v;
            float centre = 1.6f * std::sin(v * 3.3f) * (1 - v) + 0.6f * v;
            float half = 2.6f * (1 - v) + 0.18f;
            // At most 0.8 of the half width from the centre, which keeps pebbles off the edge
            // lines.
            float x = centre + half * (std::fmod(float(i) * 0.61f, 1.6f) - 0.8f);
            c.ellipse({x, y}, {0.09f * (1.3f - v), 0.05f * (1.3f - v)}, Color::hex(0xcfae78));
        }
        for (float x : {-10.5f, -8.2f, 9.0f, 11.2f}) paintTree(c, {x, ground - 0.3f}, 1.4f);
        paintBush(c, {-6.3f, -1.6f}, 1.1f);
        paintBush(c, {6.6f, -1.3f}, 1.0f);
        paintBush(c, {-11.f, -3.6f}, 1.3f);
        paintBush(c, {11.f, -3.8f}, 1.3f);
        for (int i = 0; i < 44; ++i) {
            float x = -12.5f + std::fmod(float(i) * 2.91f, 25.f);
            float y = -h + 0.4f + std::fmod(float(i) * 1.37f, ground + h - 0.9f);
            float v = (y + h) / (ground + h);
            float centre = 1.6f * std::sin(v * 3.3f) * (1 - v) + 0.6f * v;
            // The margin of 0.5, against the path's own 0.18, leaves room for the petals. A
            // skipped flower isn't placed elsewhere, so fewer than 44 appear.
            if (std::fabs(x - centre) < 2.6f * (1 - v) + 0.5f) continue;  // not on the path
            paintFlower(c, {x, y}, 1.1f - 0.4f * v, flowerColour(i));
        }
    }), "odin:fon", l);
}

}  // namespace art
