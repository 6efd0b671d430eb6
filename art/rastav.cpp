/*
 * Paints a farmyard landscape, a barn that scales with its height, and a pen split into two
 * layers. The private post and rail helpers draw the fence pieces of both layers, and the shared
 * rectangle and pivot keep the layers in register when they are placed at one point. Shapes go
 * down back to front, so the order of the drawing calls decides what covers what.
 */
#include "art/rastav.h"

#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"

using namespace eng;

namespace art::rastav {
namespace {

const Color kWood = Color::hex(0xcf8f52);
const Color kWoodLight = Color::hex(0xe2aa6d);
const Color kWoodLine = Color::hex(0x7a4a22);
const Color kStraw = Color::hex(0xeccd7a);
const Color kStrawDark = Color::hex(0xcfa64a);

// The pictures of a pen share one rectangle, so both layers go at the pen's origin.
const Vec2 kArea{3.5f, 3.0f};
// The origin is 0.6 above the bottom of the 3.0 high picture, so y runs from -0.6 to 2.4. The
// floor shadow's lowest point, -0.55, just fits.
const Vec2 kPivot{0.5f, 0.6f / 3.0f};

// y1 is where the shaft ends, not the full height: the tip rises another 0.45 w. A back post with
// w 0.16 and y1 2.1 ends at 2.172, just under kBackFenceTop.
void post(Canvas& c, float x, float y0, float y1, float w) {
    outlinedRect(c, {x - w / 2, y0, w, y1 - y0}, kWood, kWoodLine, 0.035f, 0.04f);
    c.rect({x - w / 2 + 0.03f, y0 + 0.03f, w * 0.3f, y1 - y0 - 0.06f}, withAlpha(kWoodLight, 0.8f), 0.02f);
    // A pointed top.
    c.polygon({{x - w / 2 - 0.01f, y1 - 0.02f}, {x + w / 2 + 0.01f, y1 - 0.02f}, {x, y1 + w * 0.45f}}, kWoodLine);
    c.polygon({{x - w / 2 + 0.03f, y1 - 0.02f}, {x + w / 2 - 0.03f, y1 - 0.02f}, {x, y1 + w * 0.3f}}, kWood);
}

// A rail from a to b, `h` thick.
void rail(Canvas& c, Vec2 a, Vec2 b, float h) {
    c.line(a, b, h + 0.07f, kWoodLine);
    c.line(a, b, h, kWood);
    c.line({a.x, a.y + h * 0.2f}, {b.x, b.y + h * 0.2f}, h * 0.3f, withAlpha(kWoodLight, 0.8f));
}

}  // namespace

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l;
    l.size = size;
    float w = size.x / 2;
    l.sky.top = Color::hex(0x62b9ef);
    l.sky.horizon = Color::hex(0xdaf3ff);
    l.sun = Sun{{4.6f, 3.95f}, 0.65f};
    Hill far;
    far.top = rolling(3.05f, {{0.35f, 0.45f, 0.3f}, {0.15f, 1.2f, 0}});
    far.colour = Color::hex(0xa9dd84);
    far.trees.at = {-w + 1.2f, -w + 2.6f, -2.9f, 3.4f, w - 4.2f, w - 0.8f};
    far.trees.scale = 0.55f;
    far.trees.sink = 0.1f;
    l.hills.push_back(far);
    Ground g;
    g.top = rolling(2.15f, {{0.12f, 0.5f, 1}});
    g.colour = Color::hex(0x82cc58);
    g.deep = Color::hex(0x5fae3c);
    g.flowers = 0.08f;
    g.tufts = 0.3f;
    g.clear = 0.5f;
    l.ground = g;
    l.seed = 5;
    return landscape("rastav", l);
}

SpritePtr barn(float height) {
    const float k = height / 2.f;
    // Every measure inside is multiplied by k, which is 1 for a height of 2. The height is in the
    // key because it changes the picture.
    return painted(key("rastav:saray", {height}), {2.4f * k, 2.1f * k}, [k](Canvas& c) {
        Color red = Color::hex(0xd64541), dark = Color::hex(0x8e2b28), roof = Color::hex(0x6d4c41);
        auto p = [k](float x, float y) { return Vec2{x * k, y * k}; };
        // The walls under a gable roof, the big door with its cross, a loft window.
        c.polygon({p(-1.0f, 0), p(1.0f, 0), p(1.0f, 1.1f), p(0, 1.75f), p(-1.0f, 1.1f)}, dark);
        c.polygon({p(-0.94f, 0.04f), p(0.94f, 0.04f), p(0.94f, 1.08f), p(0, 1.68f), p(-0.94f, 1.08f)}, red);
        c.line(p(-1.12f, 1.08f), p(0, 1.86f), 0.16f * k, roof);
        c.line(p(1.12f, 1.08f), p(0, 1.86f), 0.16f * k, roof);
        c.rect({-0.42f * k, 0.04f * k, 0.84f * k, 0.8f * k}, Color::white(), 0.02f * k);
        c.rect({-0.35f * k, 0.1f * k, 0.7f * k, 0.68f * k}, red);
        c.line(p(-0.35f, 0.1f), p(0.35f, 0.78f), 0.07f * k, Color::white());
        c.line(p(0.35f, 0.1f), p(-0.35f, 0.78f), 0.07f * k, Color::white());
        c.rect({-0.2f * k, 1.02f * k, 0.4f * k, 0.3f * k}, Color::white(), 0.03f * k);
        c.rect({-0.15f * k, 1.06f * k, 0.3f * k, 0.22f * k}, Color::hex(0x5d4037));
    }, {0.5f, 0.02f});
}

SpritePtr penBack() {
    return painted("rastav:pen_back", kArea, [](Canvas& c) {
        softShadow(c, {0, kFloorFront + 0.1f}, {kPenHalf + 0.15f, 0.3f}, 0.25f);
        std::vector<Vec2> floor{{-kPenHalf, kFloorFront}, {kPenHalf, kFloorFront}, {kPenBackHalf, kFloorBack},
                                {-kPenBackHalf, kFloorBack}};
        outlinedPolygon(c, floor, kStraw, kStrawDark, 0.04f);
        // Loose straw: short strokes where a fixed pattern puts them.
        for (int i = 0; i < 46; ++i) {
            float u = std::fmod(0.6180339f * float(i) + 0.13f, 1.f), v = std::fmod(0.7548776f * float(i) + 0.41f, 1.f);
            float y = kFloorFront + 0.12f + v * (kFloorBack - kFloorFront - 0.24f);
            // The floor narrows towards the back, so the half width is interpolated at this y. The
            // 0.2 taken off leaves room for a stroke up to 0.18 long. For i = 0, v is 0.41, y is
            // 0.287, half is 1.278 and x is -0.946.
            float half = kPenHalf + (kPenBackHalf - kPenHalf) * (y - kFloorFront) / (kFloorBack - kFloorFront) - 0.2f;
            float x = -half + u * 2 * half, a = float(i % 7) * 0.45f;
            c.line({x, y}, {x + 0.18f * std::cos(a), y + 0.07f * std::sin(a)}, 0.035f, kStrawDark);
        }
        // The back fence, then the sides running back to it.
        for (float x : {-kPenBackHalf, -kPenBackHalf / 3, kPenBackHalf / 3, kPenBackHalf})
            post(c, x, kFloorBack - 0.2f, kBackFenceTop - 0.1f, 0.16f);
        for (float y : {1.5f, 1.92f}) rail(c, {-kPenBackHalf, y}, {kPenBackHalf, y}, 0.13f);
        for (float s : {-1.f, 1.f}) {
            // The side rails start at the heights of penFront's rails and end at those of the back
            // rails above, 1.5 and 1.92. Change a height in one place and the corners no longer
            // meet.
            rail(c, {s * kPenHalf, 0.22f}, {s * kPenBackHalf, 1.5f}, 0.12f);
            rail(c, {s * kPenHalf, kFrontRailY}, {s * kPenBackHalf, 1.92f}, 0.12f);
        }
    }, kPivot);
}

SpritePtr penFront() {
    return painted("rastav:pen_front", kArea, [](Canvas& c) {
        for (float y : {0.22f, kFrontRailY}) rail(c, {-kPenHalf, y}, {kPenHalf, y}, 0.15f);
        // The posts come after the rails to cover their ends, and also the front ends of penBack's
        // side rails.
        for (float s : {-1.f, 1.f}) post(c, s * kPenHalf, kFloorFront - 0.12f, 0.86f, 0.2f);
    }, kPivot);
}

}  // namespace art::rastav
