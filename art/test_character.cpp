/*
 * Describes a landscape of plain sky and gently rolling ground with four trees, flowers and tufts,
 * then has landscape() turn it into the sprites under the scene's own name.
 */
#include "art/test_character.h"

#include "art/landscape.h"

using namespace eng;

namespace art::test_character {

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x6cc0f0);
    l.sky.horizon = Color::hex(0xd8f3ff);
    Ground g;
    g.top = rolling(-1.2f, {{0.35f, 0.45f, 0}});
    g.trees.at = {-9.5f, -6.8f, 6.4f, 9.1f};
    g.trees.scale = 1.1f;
    g.trees.sink = 0.1f;
    g.flowers = 0.2f;
    g.tufts = 0.1f;
    l.ground = g;
    l.seed = 4;
    return landscape("test_character", l);
}

}  // namespace art::test_character
