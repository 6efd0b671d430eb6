#include "art/glavnaya.h"

#include "art/landscape.h"

using namespace eng;

namespace art::glavnaya {

std::vector<SpritePtr> background(Vec2 size) {
    float w = size.x / 2, h = size.y / 2;
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x5fb8f0);
    l.sky.horizon = Color::hex(0xcdeefd);
    l.sun = Sun{{w * 0.62f, h - 2.2f}, 1.05f};
    l.rainbow = Rainbow{{-w * 0.25f, h - 13.2f}};
    // The meadow of the number scenes, and behind it the hill the animals stand on (its top
    // near world y 1.25, picture y -2.5).
    const float ground = -h + 4.6f;
    Hill far;
    far.top = rolling(-2.35f, {{0.18f, 0.5f, 0}, {0.1f, 1.4f, 1}});
    far.colour = Color::hex(0x9bd770);
    far.trees.at = {-11.f, -8.4f, 8.7f, 11.f};
    l.hills.push_back(far);
    Ground g;
    g.top = rolling(ground, {{0.25f, 0.7f, 2}});
    g.colour = Color::hex(0x6cc04a);
    g.deep = Color::hex(0x4f9f36);
    g.flowers = 0.34f;
    g.tufts = 0.08f;
    g.clear = 0.7f;
    l.ground = g;
    l.seed = 1;
    return landscape("glavnaya", l);
}

}  // namespace art::glavnaya
