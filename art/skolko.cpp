#include "art/skolko.h"

#include "art/landscape.h"

using namespace eng;

namespace art::skolko {

std::vector<SpritePtr> background(Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x6ec3f4);
    l.sky.horizon = Color::hex(0xe3f6ff);
    l.sun = Sun{{w - 1.3f, h - 1.1f}, 0.95f};  // at the top right, away from the stars
    // Soft clouds low in the sky, behind the pictures.
    l.clouds = {{{-w + 0.5f, 2.6f}, 3.2f}, {{-2.5f, 3.3f}, 2.1f}, {{3.6f, 2.4f}, 2.6f}, {{w + 1.7f, 1.2f}, 2.9f}};
    const float ground = -2.2f;  // where the answer plates stand
    Hill far;
    far.top = rolling(ground + 0.7f, {{0.55f, 0.42f, 0.6f}, {0.3f, 1.1f, 0}});
    far.colour = Color::hex(0xa7dc7a);
    far.trees.at = {-w + 1.3f, w - 1.9f};
    far.trees.scale = 0.8f;
    far.trees.crest = 1.5f;
    l.hills.push_back(far);
    Ground g;
    g.top = rolling(ground, {{0.2f, 0.6f, 2}});
    g.colour = Color::hex(0x74c850);
    g.deep = Color::hex(0x56a83a);
    g.flowers = 0.55f;
    g.tufts = 0.12f;
    g.clear = 0.5f;
    l.ground = g;
    l.seed = 2;
    return landscape("skolko", l);
}

}  // namespace art::skolko
