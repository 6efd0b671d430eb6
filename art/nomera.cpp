#include "art/nomera.h"

#include <cstdio>

#include "art/art.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

std::string key(const char* base, float a, float b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s:%.3f:%.3f", base, a, b);
    return buf;
}

void roundBase(Canvas& c, float r, Color rim, Color fill) {
    c.circle({0.03f * r, -0.06f * r}, r * 0.97f, {0, 0, 0, 0.22f});
    c.circle({0, 0}, r * 0.96f, rim);
    c.circle({0, 0}, r * 0.82f, fill);
    c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.17f * r}, {1, 1, 1, 0.3f}, -15);
}

}  // namespace

SpritePtr homeButton(float d) {
    return engine().assets().drawn(key("nomera:home", d), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        roundBase(c, r, Color::hex(0xffffff), Color::hex(0xf4a261));
        Color wall = Color::hex(0xfff3e0), roof = Color::hex(0xd62828), door = Color::hex(0x8d5524);
        c.polygon({{-0.52f * r, 0.02f * r}, {0, 0.5f * r}, {0.52f * r, 0.02f * r}}, roof);
        c.rect({-0.36f * r, -0.46f * r, 0.72f * r, 0.5f * r}, wall, 0.05f * r);
        c.rect({-0.12f * r, -0.46f * r, 0.24f * r, 0.32f * r}, door, 0.08f * r);
        c.rect({0.17f * r, -0.14f * r, 0.13f * r, 0.13f * r}, Color::hex(0x8ecae6), 0.02f * r);
    });
}

SpritePtr nextButton(float d) {
    return engine().assets().drawn(key("nomera:next", d), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        roundBase(c, r, Color::hex(0xffffff), Color::hex(0x52b788));
        c.polygon({{-0.38f * r, 0.16f * r}, {0.06f * r, 0.16f * r}, {0.06f * r, 0.42f * r}, {0.48f * r, 0},
                   {0.06f * r, -0.42f * r}, {0.06f * r, -0.16f * r}, {-0.38f * r, -0.16f * r}},
                  Color::white());
    });
}

SpritePtr ratePanel(Vec2 size) {
    return engine().assets().drawn(key("nomera:rate", size.x, size.y), size, [=](Canvas& c) {
        Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
        c.rect({r.x + 0.08f, r.y - 0.08f, r.width, r.height}, {0, 0, 0, 0.25f}, 0.6f);
        c.rect(r, Color::hex(0xffb703), 0.6f);
        c.gradientRect({r.x + 0.15f, r.y + 0.15f, r.width - 0.3f, r.height - 0.3f}, Color::hex(0xfff8e1),
                       Color::white(), 0.5f);
    });
}

}  // namespace art
