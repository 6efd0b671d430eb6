#include "art/nomera.h"

#include <cmath>
#include <cstdio>
#include <vector>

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

SpritePtr numberSign(float h) {
    float w = h * 0.8f;
    return engine().assets().drawn(key("nomera:sign", h), {w, h}, [=](Canvas& c) {
        Color wood = Color::hex(0xc68642), dark = Color::hex(0x8d5524);
        c.rect({-0.05f * w, 0, 0.1f * w, 0.55f * h}, dark, 0.02f * h);
        c.rect({-0.47f * w, 0.38f * h, 0.94f * w, 0.6f * h}, dark, 0.08f * h);
        c.rect({-0.43f * w, 0.41f * h, 0.86f * w, 0.54f * h}, wood, 0.06f * h);
        c.line({-0.36f * w, 0.52f * h}, {0.3f * w, 0.5f * h}, 0.012f * h, {0.55f, 0.33f, 0.14f, 0.35f});
        c.line({-0.3f * w, 0.84f * h}, {0.36f * w, 0.86f * h}, 0.012f * h, {0.55f, 0.33f, 0.14f, 0.35f});
    }, {0.5f, 0});
}

void paintShadow(Canvas& c, Vec2 centre, Vec2 radii, float alpha) {
    c.ellipse(centre, radii, {0, 0, 0, alpha * 0.6f});
    c.ellipse(centre, {radii.x * 0.75f, radii.y * 0.7f}, {0, 0, 0, alpha * 0.5f});
}

void paintCountry(Canvas& c, Vec2 size, float ground, bool sun) {
    float w = size.x / 2, h = size.y / 2;
    c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xd9f2ff), Color::hex(0x62b6ef));
    if (sun) {
        c.radialGradient({1.4f, h - 1.3f}, 2.0f, {1, 0.95f, 0.6f, 0.85f}, {1, 0.95f, 0.6f, 0});
        c.circle({1.4f, h - 1.3f}, 0.85f, Color::hex(0xffd84d));
    }
    std::vector<Vec2> far;
    for (int i = 0; i <= 64; ++i) {
        float x = -w + size.x * float(i) / 64.f;
        far.push_back({x, ground + 1.3f + 0.6f * std::sin(x * 0.42f + 0.5f) + 0.3f * std::sin(x * 1.2f)});
    }
    far.push_back({w, -h});
    far.push_back({-w, -h});
    c.polygon(far, Color::hex(0xa7dc7c));
    for (float x : {-11.5f, -9.2f, 8.6f, 10.8f}) {
        float y = ground + 1.3f + 0.6f * std::sin(x * 0.42f + 0.5f) + 0.3f * std::sin(x * 1.2f) - 0.25f;
        paintTree(c, {x, y}, 0.9f);
    }
    std::vector<Vec2> near;
    for (int i = 0; i <= 64; ++i) {
        float x = -w + size.x * float(i) / 64.f;
        near.push_back({x, ground + 0.22f * std::sin(x * 0.6f + 1.5f)});
    }
    near.push_back({w, -h});
    near.push_back({-w, -h});
    c.polygon(near, Color::hex(0x72c551));
    c.gradientRect({-w, -h, size.x, ground + h - 0.2f}, Color::hex(0x56a83b), {0.45f, 0.77f, 0.32f, 0});
}

}  // namespace art
