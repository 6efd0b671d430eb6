/*
 * Describes the scene's backdrop as landscape settings and paints its block and download sign from
 * shapes. Shapes are measured from the centre in fractions of the requested size, so they keep
 * their proportions at any size; later shapes cover earlier ones.
 */
#include "art/alphabet.h"

#include "art/draw.h"
#include "art/landscape.h"

using namespace eng;

namespace art::alphabet {

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l = meadow(size);
    float h = size.y / 2;
    // The sun and the clouds stay clear of the corners' buttons and of a 4:3 screen's edges.
    l.sun = Sun{{5.0f, 3.3f}, 0.8f};
    // Tied to the lower edge, 1.5 units beneath it, so the rainbow moves with the picture's
    // height.
    l.rainbow = Rainbow{{0, -h - 1.5f}};
    l.clouds = {{{-4.6f, 2.9f}, 2.0f}, {{8.6f, 1.6f}, 2.2f}, {{-9.0f, 1.2f}, 2.0f}};
    l.seed = 7;
    return landscape("alphabet", l);
}

SpritePtr block(float side, Color colour) {
    // The key carries both values the painter depends on, side and colour.
    return painted(key("alphabet:block", {side, code(colour)}), {side * 1.08f, side * 1.08f}, [=](Canvas& c) {
        float s = side / 2, r = side * 0.16f;
        c.rect({-s + side * 0.05f, -s - side * 0.04f, side, side}, {0, 0, 0, 0.2f}, r);  // shadow
        c.rect({-s, -s, side, side}, darker(colour, 0.25f), r);                           // the sides
        // The face leaves 0.07 of the side free at the left, right and top but 0.1 at the bottom,
        // where the thicker dark strip gives the block depth.
        c.gradientRect({-s + side * 0.07f, -s + side * 0.1f, side * 0.86f, side * 0.83f}, colour, lighter(colour, 0.3f),
                       r * 0.8f);                                                          // the face
        c.rect({-s + side * 0.16f, s - side * 0.2f, side * 0.4f, side * 0.07f}, {1, 1, 1, 0.35f}, side * 0.035f);
    });
}

SpritePtr download(float size) {
    return painted(key("alphabet:download", {size}), {size, size}, [=](Canvas& c) {
        float k = size / 2;
        Color white = Color::white();
        // The shaft ends at -0.05k, below the arrowhead's base at 0.05k, so the two overlap
        // without a gap.
        c.rect({-0.14f * k, -0.05f * k, 0.28f * k, 0.85f * k}, white, 0.06f * k);
        c.polygon({{-0.5f * k, 0.05f * k}, {0.5f * k, 0.05f * k}, {0, -0.5f * k}}, white);
        c.rect({-0.8f * k, -0.85f * k, 1.6f * k, 0.2f * k}, white, 0.1f * k);
        c.rect({-0.8f * k, -0.85f * k, 0.2f * k, 0.45f * k}, white, 0.1f * k);
        c.rect({0.6f * k, -0.85f * k, 0.2f * k, 0.45f * k}, white, 0.1f * k);
    });
}

}  // namespace art::alphabet
