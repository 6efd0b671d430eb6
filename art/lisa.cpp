/*
 * Paints the sitting fox as separate pictures, so each part can turn about its own joint. Every
 * function hands painted() a name, a canvas size and a drawing callback, and the jointed parts add
 * a pivot. Shapes go down back to front, so the order of calls decides what covers what. The
 * colour constants are shared because parts overlap: the shut lid blends into the face only while
 * both use kFur.
 */
#include "art/lisa.h"

#include <cmath>
#include <vector>

#include "art/draw.h"

using namespace eng;

namespace art::lisa {
namespace {

const Color kFur = Color::hex(0xf07a2a), kFurShade = Color::hex(0xcf5f17), kWhite = Color::hex(0xfff6ea);
const Color kLine = Color::hex(0x8a3a0c), kDark = Color::hex(0x2b1d22);

}  // namespace

SpritePtr body() {
    return painted("lisa:body", {1.6f, 1.7f}, [](Canvas& c) {
        outlinedEllipse(c, {0.05f, 0.65f}, {0.55f, 0.68f}, kFur, kLine, 0.05f, -12);
        c.ellipse({-0.2f, 0.75f}, {0.28f, 0.5f}, kWhite, -14);
        outlinedEllipse(c, {0.25f, 0.2f}, {0.45f, 0.25f}, kFurShade, kLine, 0.04f);  // the haunch
    }, {0.5f, 0.05f});
}

SpritePtr tail() {
    return painted("lisa:tail", {1.7f, 1.4f}, [](Canvas& c) {
        // The outline runs along the upper edge from root to tip and back along the lower one, so
        // it closes without crossing itself. The factor 0.6 + 0.4t shifts the bulge towards the
        // tip. At t = 0.5 the upper edge is at 0.55 * 0.8 + 0.25 = 0.69, the lower at -0.12 + 0.25
        // - 0.05 = 0.08.
        std::vector<Vec2> fluff;
        for (int i = 0; i <= 30; ++i) {
            float t = float(i) / 30.f;
            float a = kPi * t;
            fluff.push_back({0.75f * t + 0.1f, 0.55f * std::sin(a) * (0.6f + 0.4f * t) + 0.5f * t});
        }
        for (int i = 30; i >= 0; --i) {
            float t = float(i) / 30.f;
            fluff.push_back({0.75f * t + 0.1f, -0.12f * std::sin(kPi * t) + 0.5f * t - 0.05f});
        }
        outlinedPolygon(c, fluff, kFur, kLine, 0.04f);
        c.ellipse({0.82f, 0.62f}, {0.14f, 0.2f}, kWhite, 30);
    }, {0.1f, 0.25f});
}

SpritePtr head() {
    // A pointed face to the left, white cheeks, the black nose at the tip.
    return painted("lisa:head", {1.5f, 1.2f}, [](Canvas& c) {
        std::vector<Vec2> face{{0.3f, 0.05f}, {0.35f, 0.5f}, {0.1f, 0.75f}, {-0.3f, 0.7f}, {-0.72f, 0.35f}, {-0.6f, 0.2f},
                               {-0.2f, 0.0f}};
        outlinedPolygon(c, face, kFur, kLine, 0.04f);
        // Shares three corners with face, so move them together; the nose comes later to stay on
        // top of the white.
        c.polygon({{-0.72f, 0.35f}, {-0.6f, 0.2f}, {-0.2f, 0.0f}, {0.1f, 0.05f}, {-0.1f, 0.28f}, {-0.45f, 0.38f}}, kWhite);
        c.circle({-0.72f, 0.36f}, 0.07f, kDark);
        c.circle({-0.18f, 0.48f}, 0.065f, kDark);
        c.circle({-0.16f, 0.5f}, 0.022f, Color::white());
        c.arc({-0.5f, 0.22f}, 0.09f, 0.025f, 220, 320, kLine);
    }, {0.6f, 0.1f});
}

SpritePtr ear(bool far) {
    return painted(far ? "lisa:ear_far" : "lisa:ear", {0.5f, 0.6f}, [far](Canvas& c) {
        Color f = far ? kFurShade : kFur;
        outlinedPolygon(c, {{-0.16f, 0}, {0.16f, 0}, {0.02f, 0.46f}}, f, kLine, 0.03f);
        c.polygon({{-0.02f, 0.32f}, {0.07f, 0.32f}, {0.02f, 0.46f}}, kDark);
        if (!far) c.polygon({{-0.08f, 0.04f}, {0.08f, 0.04f}, {0.02f, 0.26f}}, Color::hex(0xffd1b3));
    }, {0.5f, 0.08f});
}

SpritePtr paw() {
    return painted("lisa:paw", {0.4f, 0.9f}, [](Canvas& c) {
        // The wider dark stroke goes first and leaves a rim of (0.2 - 0.14) / 2 = 0.03 on each
        // side.
        c.line({0, 0}, {0, -0.62f}, 0.2f, kLine);
        c.line({0, 0}, {0, -0.62f}, 0.14f, kFur);
        c.ellipse({-0.03f, -0.66f}, {0.11f, 0.07f}, kDark);
    }, {0.5f, 0.8f});
}

SpritePtr lid(bool shut) {
    return painted(shut ? "lisa:lid_shut" : "lisa:lid", {0.2f, 0.2f}, [shut](Canvas& c) {
        if (!shut) return;
        // Larger than the 0.065 eye in head(), so it hides the eye when centred on it.
        c.circle({0, 0}, 0.085f, kFur);
        c.arc({0, 0.01f}, 0.06f, 0.025f, 200, 340, kDark);  // a sad, drooping lid
    });
}

SpritePtr mouth(bool open) {
    return painted(open ? "lisa:mouth_open" : "lisa:mouth", {0.3f, 0.3f}, [open](Canvas& c) {
        if (!open) return;
        c.ellipse({0, 0}, {0.1f, 0.08f}, Color::hex(0x7a1f1f));
        c.ellipse({0, -0.03f}, {0.06f, 0.03f}, Color::hex(0xff8a9a));
    });
}

}  // namespace art::lisa
