/*
 * Draws the button and sign used by number scenes and prepares their landscape. Both pictures
 * scale every measure from one size, which also goes into the picture's name, while the landscape
 * is returned unpainted so that a scene can still change it.
 */
#include "art/nomera.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "art/art.h"
#include "art/landscape.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

// Three decimals tell sizes apart: nextButton(1.2) gives "nomera:next:1.200:0.000". Sizes closer
// than that share a name, and a text over 63 characters is cut off.
std::string key(const char* base, float a, float b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s:%.3f:%.3f", base, a, b);
    return buf;
}

// The order matters: shadow, rim, face, gleam. The face leaves 0.14 r of the rim showing.
void roundBase(Canvas& c, float r, Color rim, Color fill) {
    c.circle({0.03f * r, -0.06f * r}, r * 0.97f, {0, 0, 0, 0.22f});
    c.circle({0, 0}, r * 0.96f, rim);
    c.circle({0, 0}, r * 0.82f, fill);
    c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.17f * r}, {1, 1, 1, 0.3f}, -15);
}

}  // namespace

SpritePtr nextButton(float d) {
    return engine().assets().drawn(key("nomera:next", d), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        roundBase(c, r, Color::hex(0xffffff), Color::hex(0x52b788));  // beside the orange house
        c.polygon({{-0.38f * r, 0.16f * r}, {0.06f * r, 0.16f * r}, {0.06f * r, 0.42f * r}, {0.48f * r, 0},
                   {0.06f * r, -0.42f * r}, {0.06f * r, -0.16f * r}, {-0.38f * r, -0.16f * r}},
                  Color::white());
    });
}

SpritePtr numberSign(float h) {
    float w = h * 0.8f;
    return engine().assets().drawn(key("nomera:sign", h), {w, h}, [=](Canvas& c) {
        Color wood = Color::hex(0xc68642), dark = Color::hex(0x8d5524);
        c.rect({-0.05f * w, 0, 0.1f * w, 0.55f * h}, dark, 0.02f * h);
        // The board starts at 0.38 h while the post runs up to 0.55 h, so their joint is hidden.
        // The lighter panel is smaller and leaves this one as a frame.
        c.rect({-0.47f * w, 0.38f * h, 0.94f * w, 0.6f * h}, dark, 0.08f * h);
        c.rect({-0.43f * w, 0.41f * h, 0.86f * w, 0.54f * h}, wood, 0.06f * h);
        c.line({-0.36f * w, 0.52f * h}, {0.3f * w, 0.5f * h}, 0.012f * h, {0.55f, 0.33f, 0.14f, 0.35f});
        c.line({-0.3f * w, 0.84f * h}, {0.36f * w, 0.86f * h}, 0.012f * h, {0.55f, 0.33f, 0.14f, 0.35f});
    }, {0.5f, 0});
}

Landscape numberCountry(Vec2 size, float ground) {
    Landscape l = meadow(size);
    float h = size.y / 2;
    l.sun = Sun{{1.4f, h - 1.3f}, 0.85f};
    // Relies on meadow giving at least one row of hills; its line stays 1.3 above the ground's.
    l.hills[0].top = rolling(ground + 1.3f, {{0.6f, 0.42f, 0.5f}, {0.3f, 1.2f, 0}});
    l.hills[0].trees.at = {-11.5f, -9.2f, 8.6f, 10.8f};
    l.ground->top = rolling(ground, {{0.22f, 0.6f, 1.5f}});
    return l;
}

}  // namespace art
