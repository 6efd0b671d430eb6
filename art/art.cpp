#include "art/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"

using namespace eng;

namespace art {
namespace {

std::string key(const char* base, float a, float b = 0, unsigned c = 0, unsigned d = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s:%.3f:%.3f:%x:%x", base, a, b, c, d);
    return buf;
}

unsigned pack(Color c) {
    auto b = [](float v) { return unsigned(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

Color tint(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

}  // namespace

SpritePtr plate(Vec2 size, Color fill, Color rim) {
    return engine().assets().drawn(key("plate", size.x, size.y, pack(fill), pack(rim)), size, [=](Canvas& c) {
        float r = std::min(size.x, size.y) * 0.28f;
        Rect outer{-size.x / 2, -size.y / 2, size.x, size.y};
        c.rect({outer.x + 0.04f, outer.y - 0.02f, outer.width - 0.04f, outer.height - 0.02f}, {0, 0, 0, 0.18f}, r);
        c.rect({outer.x, outer.y + 0.05f, outer.width, outer.height - 0.05f}, rim, r);
        float m = std::min(size.x, size.y) * 0.07f;
        Rect inner{outer.x + m, outer.y + m + 0.05f, outer.width - 2 * m, outer.height - 2 * m - 0.05f};
        c.gradientRect(inner, fill, tint(fill, 0.35f), r * 0.8f);
        c.rect({inner.x + inner.width * 0.12f, inner.y + inner.height * 0.62f, inner.width * 0.76f, inner.height * 0.22f},
               {1, 1, 1, 0.25f}, inner.height * 0.11f);
    });
}

SpritePtr roundPlate(float d, Color fill, Color rim) {
    return engine().assets().drawn(key("roundplate", d, 0, pack(fill), pack(rim)), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0.02f * d, -0.03f * d}, r * 0.97f, {0, 0, 0, 0.2f});
        c.circle({0, 0}, r * 0.96f, rim);
        c.circle({0, 0}, r * 0.84f, fill);
        Color glow = tint(fill, 0.4f);
        c.radialGradient({-0.15f * r, 0.2f * r}, r * 0.62f, glow, {glow.r, glow.g, glow.b, 0});
        c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.18f * r}, {1, 1, 1, 0.3f}, -15);
    });
}

SpritePtr whitePlate(float d) {
    return engine().assets().drawn(key("whiteplate", d), {d, d}, [=](Canvas& c) {
        float r = d / 2;
        c.circle({0, -0.03f * d}, r * 0.97f, {0.75f, 0.75f, 0.75f, 1});
        c.circle({0, 0}, r * 0.93f, {1, 1, 1, 1});
        c.ellipse({-0.2f * r, 0.45f * r}, {0.42f * r, 0.16f * r}, {1, 1, 1, 0.6f}, -15);
    });
}

SpritePtr cloud(Vec2 size) {
    return engine().assets().drawn(key("cloud", size.x, size.y), size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;
        Color shadow{0.78f, 0.86f, 0.95f, 1}, white{1, 1, 1, 1};
        struct P { float x, y, r; } puffs[] = {{-0.62f, -0.25f, 0.36f}, {-0.25f, 0.1f, 0.5f}, {0.2f, 0.2f, 0.55f},
                                              {0.6f, -0.15f, 0.38f}, {0, -0.35f, 0.45f}};
        for (auto p : puffs) c.ellipse({p.x * w, p.y * h - 0.06f * h}, {p.r * w * 0.9f, p.r * h * 1.3f}, shadow);
        for (auto p : puffs) c.ellipse({p.x * w, p.y * h}, {p.r * w * 0.85f, p.r * h * 1.22f}, white);
    });
}

SpritePtr arrow(float s, bool up) {
    return engine().assets().drawn(key("arrow", s, up), {s, s}, [=](Canvas& c) {
        float r = s / 2, k = up ? 1.f : -1.f;
        c.circle({0, -0.03f * s}, r * 0.96f, {0, 0, 0, 0.2f});
        c.circle({0, 0}, r * 0.94f, Color::hex(0xff9f1c));
        c.circle({0, 0}, r * 0.8f, Color::hex(0xffbf47));
        std::vector<Vec2> tri{{-0.42f * r, -0.18f * r * k}, {0.42f * r, -0.18f * r * k}, {0, 0.42f * r * k}};
        if (!up) std::swap(tri[0], tri[1]);
        c.polygon(tri, Color::white());
        c.rect({-0.15f * r, up ? -0.5f * r : -0.2f * r, 0.3f * r, 0.7f * r}, Color::white(), 0.05f * r);
    });
}

std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + float(i) * kPi / 5;
        float r = (i % 2) ? inner : outer;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

SpritePtr star(float s) {
    return engine().assets().drawn(key("star", s), {s, s}, [=](Canvas& c) {
        float r = s / 2;
        auto outer = starPoints(r * 0.98f, r * 0.45f);
        c.polygon(outer, Color::hex(0xe8a400));
        auto mid = starPoints(r * 0.84f, r * 0.38f);
        c.polygon(mid, Color::hex(0xffd23f));
        c.ellipse({-0.18f * r, 0.2f * r}, {0.16f * r, 0.09f * r}, {1, 1, 1, 0.6f}, 30);
        c.circle({-0.14f * r, -0.02f * r}, 0.06f * r, Color::hex(0x5a3a00));
        c.circle({0.14f * r, -0.02f * r}, 0.06f * r, Color::hex(0x5a3a00));
        c.arc({0, -0.1f * r}, 0.14f * r, 0.04f * r, 200, 340, Color::hex(0x5a3a00));
    });
}

SpritePtr balloon(float h) {
    float w = h * 0.62f;
    return engine().assets().drawn(key("balloon", h), {w, h}, [=](Canvas& c) {
        // Body in the upper part, knot and string below; white so the colour tints it.
        float br = w * 0.48f;
        Vec2 centre{0, h * 0.5f - br * 1.12f};
        c.bezier({0, centre.y - br * 1.15f}, {w * 0.12f, centre.y - br * 1.5f}, {-w * 0.12f, -h * 0.3f},
                 {w * 0.05f, -h * 0.5f}, h * 0.012f, {0.55f, 0.55f, 0.55f, 1});
        c.polygon({{-br * 0.16f, centre.y - br * 1.2f}, {br * 0.16f, centre.y - br * 1.2f}, {0, centre.y - br * 1.05f}},
                  {0.85f, 0.85f, 0.85f, 1});
        c.ellipse(centre, {br, br * 1.15f}, {0.86f, 0.86f, 0.86f, 1});
        c.ellipse({centre.x - br * 0.06f, centre.y + br * 0.06f}, {br * 0.92f, br * 1.07f}, {1, 1, 1, 1});
        c.ellipse({centre.x - br * 0.38f, centre.y + br * 0.42f}, {br * 0.16f, br * 0.3f}, {1, 1, 1, 0.9f}, -25);
    });
}

SpritePtr starSlot(float size) {
    return engine().assets().drawn(key("starslot", size), {size, size}, [=](Canvas& c) {
        float r = size / 2;
        c.polygon(starPoints(r * 0.98f, r * 0.45f), {1, 1, 1, 0.75f});
        c.polygon(starPoints(r * 0.84f, r * 0.38f), {1, 1, 1, 0.35f});
        c.polyline(starPoints(r * 0.95f, r * 0.44f), r * 0.07f, {0.93f, 0.72f, 0.2f, 0.8f}, true);
    });
}

void paintTree(Canvas& c, Vec2 base, float k, Color dark, Color light) {
    float x = base.x, y = base.y;
    c.rect({x - 0.12f * k, y, 0.24f * k, 1.0f * k}, Color::hex(0x8d5a3b), 0.05f * k);
    c.circle({x, y + 1.35f * k}, 0.75f * k, dark);
    c.circle({x - 0.35f * k, y + 1.05f * k}, 0.5f * k, light);
    c.circle({x + 0.38f * k, y + 1.1f * k}, 0.52f * k, light);
}

void paintFlower(Canvas& c, Vec2 at, float k, Color petal) {
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 2 * kPi / 5;
        c.circle({at.x + 0.13f * k * std::cos(a), at.y + 0.13f * k * std::sin(a)}, 0.1f * k, petal);
    }
    c.circle(at, 0.07f * k, Color::hex(0xffb703));
}

Color flowerColour(int i) {
    const Color petals[] = {Color::hex(0xff6b9a), Color::hex(0xffffff), Color::hex(0xffd23f), Color::hex(0xb388ff)};
    return petals[((i % 4) + 4) % 4];
}

SpritePtr softDot(float s) {
    return engine().assets().drawn(key("softdot", s), {s, s}, [=](Canvas& c) {
        c.radialGradient({0, 0}, s / 2, {1, 1, 1, 1}, {1, 1, 1, 0});
        c.circle({0, 0}, s * 0.22f, {1, 1, 1, 1});
    });
}

SpritePtr cross(float s) {
    return engine().assets().drawn(key("cross", s), {s, s}, [=](Canvas& c) {
        float r = s / 2;
        c.line({-r * 0.7f, -r * 0.7f}, {r * 0.7f, r * 0.7f}, s * 0.16f, {0.6f, 0, 0, 1});
        c.line({-r * 0.7f, r * 0.7f}, {r * 0.7f, -r * 0.7f}, s * 0.16f, {0.6f, 0, 0, 1});
        c.line({-r * 0.7f, -r * 0.7f}, {r * 0.7f, r * 0.7f}, s * 0.11f, Color::hex(0xe63946));
        c.line({-r * 0.7f, r * 0.7f}, {r * 0.7f, -r * 0.7f}, s * 0.11f, Color::hex(0xe63946));
    });
}

SpritePtr speaker(float s) {
    return engine().assets().drawn(key("speaker", s), {s, s}, [=](Canvas& c) {
        float r = s / 2;
        Color ink = Color::hex(0x264653);
        c.rect({-r * 0.62f, -r * 0.2f, r * 0.3f, r * 0.4f}, ink, r * 0.05f);
        c.polygon({{-r * 0.36f, -r * 0.2f}, {-r * 0.05f, -r * 0.5f}, {-r * 0.05f, r * 0.5f}, {-r * 0.36f, r * 0.2f}}, ink);
        c.arc({-r * 0.05f, 0}, r * 0.3f, r * 0.09f, -50, 50, ink);
        c.arc({-r * 0.05f, 0}, r * 0.55f, r * 0.09f, -50, 50, ink);
    });
}

SpritePtr globe(float s) {
    return engine().assets().drawn(key("globe", s), {s, s}, [=](Canvas& c) {
        float r = s / 2 * 0.62f;
        Color ink = Color::hex(0x264653);
        c.circle({0, 0}, r, Color::hex(0x8ecae6));
        c.ring({0, 0}, r, r * 0.12f, ink);
        c.ellipse({0, 0}, {r * 0.45f, r}, {0, 0, 0, 0});
        c.line({-r, 0}, {r, 0}, r * 0.1f, ink);
        c.arc({0, 0}, r * 0.5f, r * 0.1f, 90, 270, ink);
        c.arc({0, 0}, r * 0.5f, r * 0.1f, -90, 90, ink);
        c.line({0, -r}, {0, r}, r * 0.1f, ink);
    });
}

SpritePtr fullRect() {
    return engine().assets().drawn("fullrect", {1, 1}, [](Canvas& c) { c.clear(Color::white()); });
}

SpritePtr menuBackground(Vec2 size) {
    return engine().assets().drawn(key("menubg", size.x, size.y), size, [=](Canvas& c) {
        float w = size.x / 2, h = size.y / 2;  // the picture is centred on its pivot
        // Sky: deeper blue high up, pale near the horizon.
        c.gradientRect({-w, -h, size.x, size.y}, Color::hex(0xcdeefd), Color::hex(0x5fb8f0));
        // The sun and a rainbow in the upper half.
        float top = h;
        c.radialGradient({w * 0.62f, top - 2.2f}, 2.4f, {1, 0.95f, 0.6f, 0.9f}, {1, 0.95f, 0.6f, 0});
        c.circle({w * 0.62f, top - 2.2f}, 1.05f, Color::hex(0xffd84d));
        Color bands[] = {Color::hex(0xff595e), Color::hex(0xff924c), Color::hex(0xffca3a), Color::hex(0x8ac926),
                         Color::hex(0x52a675), Color::hex(0x1982c4), Color::hex(0x6a4c93)};
        for (int i = 0; i < 7; ++i) {
            Vec2 centre{-w * 0.25f, top - 13.2f};
            float outer = 9.36f - 0.32f * float(i), inner = outer - 0.33f;
            std::vector<Vec2> band;
            for (int k = 0; k <= 60; ++k) {
                float a = (20.f + 140.f * float(k) / 60.f) * kPi / 180.f;
                band.push_back({centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)});
            }
            for (int k = 60; k >= 0; --k) {
                float a = (20.f + 140.f * float(k) / 60.f) * kPi / 180.f;
                band.push_back({centre.x + inner * std::cos(a), centre.y + inner * std::sin(a)});
            }
            c.polygon(band, {bands[i].r, bands[i].g, bands[i].b, 0.55f});
        }
        // Far hills, near meadow.
        float ground = -h + 4.3f;
        std::vector<Vec2> far;
        for (int i = 0; i <= 48; ++i) {
            float x = -w + size.x * float(i) / 48.f;
            far.push_back({x, ground + 0.9f + 0.7f * std::sin(x * 0.45f) + 0.35f * std::sin(x * 1.3f + 1)});
        }
        far.push_back({w, -h});
        far.push_back({-w, -h});
        c.polygon(far, Color::hex(0x9bd770));
        std::vector<Vec2> near;
        for (int i = 0; i <= 48; ++i) {
            float x = -w + size.x * float(i) / 48.f;
            near.push_back({x, ground + 0.25f * std::sin(x * 0.7f + 2)});
        }
        near.push_back({w, -h});
        near.push_back({-w, -h});
        c.polygon(near, Color::hex(0x6cc04a));
        c.gradientRect({-w, -h, size.x, ground + h - 0.3f}, Color::hex(0x4f9f36), {0.42f, 0.75f, 0.29f, 0});
        // Trees on the far hills.
        for (float x : {-7.6f, -5.9f, 6.1f, 7.8f, -11.f, 11.f}) {
            float y = ground + 0.9f + 0.7f * std::sin(x * 0.45f) + 0.35f * std::sin(x * 1.3f + 1) - 0.2f;
            paintTree(c, {x, y}, 1);
        }
        // Flowers in the meadow.
        for (int i = 0; i < 26; ++i) {
            float x = -w + 0.6f + std::fmod(float(i) * 2.37f, size.x - 1.2f);
            float y = -h + 0.5f + std::fmod(float(i) * 1.13f, ground + h - 1.2f);
            paintFlower(c, {x, y}, 1, flowerColour(i));
        }
    });
}

}  // namespace art
