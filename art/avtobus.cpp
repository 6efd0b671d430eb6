/*
 * Paints the bus game's backdrop and the bus as separate sprites, which lets the wheels turn and a
 * passenger sit between glass and frame while the body stays one still picture. The parts share no
 * state beyond the header's measures: the body paints its arches at the wheel centres and a band
 * behind the windows, and wheel, glass and frame are sized to fit them. The road and the meadow
 * both follow one curve, roadSurface.
 */
#include "art/avtobus.h"

#include <algorithm>
#include <cmath>

#include "art/draw.h"
#include "art/landscape.h"

using namespace eng;

namespace art::avtobus {

float roadSurface(float x) {
    const float slope = 1.88f / 13.9f, round = 1.6f;
    return 1.88f + kWheelY - kWheelR - slope * (std::sqrt(x * x + round * round) - round);
}

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l;
    l.size = size;
    l.sky.top = Color::hex(0x5bb6ef);
    l.sky.horizon = Color::hex(0xd8f3ff);
    l.sun = Sun{{6.6f, 3.7f}, 0.85f};
    Hill far;
    far.top = rolling(0.9f, {{0.6f, 0.38f, 0.6f}, {0.3f, 1.1f, 0}});
    far.trees.at = {-12.f, -9.6f, -7.3f, -5.6f, 5.1f, 8.2f, 10.4f, 12.6f};
    far.trees.scale = 0.7f;
    far.trees.sink = 0.15f;
    far.trees.dark = Color::hex(0x4f9f45);
    far.trees.light = Color::hex(0x5cb552);
    l.hills.push_back(far);
    Ground g;
    // Built on the road's own curve, so the meadow's edge keeps 0.55 above the wheels' line
    // however the slope is tuned.
    g.top = [](float x) { return roadSurface(x) + 0.55f; };  // the hill the road runs over
    g.flowers = 0.3f;
    g.tufts = 0.14f;
    g.clear = 0.5f;
    l.ground = g;
    l.road = Road{roadSurface};
    l.seed = 3;
    return landscape("avtobus", l);
}

SpritePtr body() {
    // A little larger than the body, to hold the outline and the bumpers that hang 0.2 below it.
    // The pivot is where (0, 0) falls inside this rectangle: 4.65 / 9.3 = 0.5 across and 1.55 /
    // 3.4, about 0.46, up. Change the margins and the pivot follows, so the wheels and windows
    // still line up.
    const Rect area{kBusL - 0.1f, kBusB - 0.25f, kBusR - kBusL + 0.2f, kBusT - kBusB + 0.35f};
    Vec2 size{area.width, area.height};
    Vec2 pivot{-area.x / area.width, -area.y / area.height};
    return painted("avtobus:kuzov", size, [](Canvas& c) {
        const float l = kBusL, r = kBusR, b = kBusB, t = kBusT;
        Color yellow = Color::hex(0xffc21a), dark = Color::hex(0xe29a00);
        // Outline, then the body with a light top.
        c.rect({l - 0.07f, b - 0.07f, r - l + 0.14f, t - b + 0.14f}, Color::hex(0x8a5a00), 0.55f);
        c.gradientRect({l, b, r - l, t - b}, dark, Color::hex(0xffd54f), 0.5f);
        c.rect({l + 0.2f, t - 0.42f, r - l - 0.4f, 0.24f}, {1, 1, 1, 0.28f}, 0.12f);
        // The skirt and a red stripe.
        c.rect({l, b, r - l, 0.5f}, darker(dark, 0.08f), 0.28f);
        c.rect({l, -0.8f, r - l, 0.22f}, Color::hex(0xef4444));
        c.rect({l, -0.6f, r - l, 0.05f}, {1, 1, 1, 0.6f});
        // Window band behind the six windows.
        c.rect({windowX(0) - 0.72f, kWindowY - 0.82f, windowX(5) - windowX(0) + 1.44f, 1.64f}, darker(yellow, 0.14f),
               0.28f);
        // The front: windscreen, headlight, bumper; a tail light at the back.
        c.rect({3.36f, -0.55f, 0.07f, 2.0f}, darker(dark, 0.2f), 0.03f);
        c.rect({3.52f, -0.2f, 0.9f, 1.68f}, Color::hex(0x1e3a5f), 0.25f);
        c.rect({3.6f, -0.12f, 0.74f, 1.52f}, Color::hex(0x9fd8f7), 0.2f);
        c.polygon({{3.7f, 1.2f}, {3.98f, 1.32f}, {3.75f, 0.1f}, {3.66f, 0.02f}}, {1, 1, 1, 0.45f});
        c.circle({4.28f, -0.95f}, 0.22f, Color::hex(0xfff7cc));
        c.circle({4.28f, -0.95f}, 0.14f, Color::hex(0xffffff));
        c.rect({3.75f, b - 0.2f, r - 3.75f + 0.05f, 0.28f}, Color::hex(0x9ca3af), 0.13f);
        c.rect({l - 0.05f, b - 0.2f, 0.75f, 0.28f}, Color::hex(0x9ca3af), 0.13f);
        c.rect({l + 0.05f, -1.12f, 0.18f, 0.38f}, Color::hex(0xff3b30), 0.07f);
        // Wheel arches.
        for (float x : kWheelX) {
            // A half disc of radius 0.73 about the wheel's centre, which leaves a dark gap of 0.18
            // round a wheel of 0.55.
            std::vector<Vec2> arch;
            for (int i = 0; i <= 24; ++i) {
                float a = kPi * float(i) / 24.f;
                arch.push_back({x + 0.73f * std::cos(a), kWheelY + 0.73f * std::sin(a)});
            }
            c.polygon(arch, Color::hex(0x4b3200));
        }
    }, pivot);
}

SpritePtr wheel() {
    float d = kWheelR * 2;
    return painted("avtobus:koleso", {d, d}, [](Canvas& c) {
        float r = kWheelR;
        c.circle({0, 0}, r, Color::hex(0x1f2937));
        c.circle({0, 0}, r * 0.62f, Color::hex(0xd1d5db));
        for (int i = 0; i < 5; ++i) {
            float a = float(i) * 2 * kPi / 5;
            c.line({0, 0}, {r * 0.55f * std::cos(a), r * 0.55f * std::sin(a)}, r * 0.12f, Color::hex(0x6b7280));
        }
        c.circle({0, 0}, r * 0.22f, Color::hex(0xffc21a));
        c.arc({0, 0}, r * 0.86f, r * 0.07f, 100, 160, {1, 1, 1, 0.25f});
    });
}

SpritePtr glass() {
    return painted("avtobus:steklo", kGlass, [](Canvas& c) {
        float w = kGlass.x / 2, h = kGlass.y / 2;
        c.gradientRect({-w, -h, kGlass.x, kGlass.y}, Color::hex(0xbfe6fb), Color::hex(0xeaf7ff), 0.2f);
        c.rect({-w + 0.1f, -h, kGlass.x - 0.2f, 0.36f}, Color::hex(0xd94848), 0.1f);
    });
}

SpritePtr frame() {
    Vec2 size{kGlass.x + 2 * kFrame, kGlass.y + 2 * kFrame};
    return painted("avtobus:rama", size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        // The outer corner radius is the inner one plus the frame's width, 0.18 + 0.08 = 0.26,
        // which keeps the frame equally thick round the corners. The inner outline has exactly the
        // glass's size.
        std::vector<Vec2> outer = roundRectPoints({0, 0}, {w, h}, 0.26f);
        std::vector<Vec2> inner = roundRectPoints({0, 0}, {w - kFrame, h - kFrame}, kGlassCorner);
        std::reverse(inner.begin(), inner.end());  // a hole winds the other way
        c.polygons({outer, inner}, Color::hex(0x374151));
        c.polygon({{-w + 0.22f, h - 0.26f}, {-w + 0.48f, h - 0.1f}, {-w + 0.18f, -0.1f}, {-w + 0.1f, 0.12f}},
                  {1, 1, 1, 0.35f});
    });
}

SpritePtr shadow() {
    return painted("avtobus:ten", {9.f, 0.6f}, [](Canvas& c) { c.ellipse({0, 0}, {4.4f, 0.24f}, {0, 0, 0, 0.22f}); });
}

}  // namespace art::avtobus
