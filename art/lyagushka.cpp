#include "art/lyagushka.h"

#include <tuple>

#include "art/cast/style.h"
#include "art/draw.h"

using namespace eng;

namespace art::lyagushka {
namespace {

const Color kSkin = Color::hex(0x72c94e);
const Color kSkinFar = Color::hex(0x5cb03e);
const Color kBelly = Color::hex(0xe2f5b0);
const Color kSpot = Color::hex(0x58a83c);
cast::Pen pen(Canvas& c) { return cast::Pen::part(c, kHeight); }

}  // namespace

SpritePtr body() {
    return painted("lyagushka:body", {2.0f, 1.5f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        p.blob({0.05f, 0.62f}, {0.82f, 0.58f}, kSkin, 8);
        p.patch({-0.3f, 0.48f}, {0.46f, 0.42f}, kBelly, 15);
        for (auto [x, y, r] : {std::tuple{0.45f, 0.95f, 0.1f}, std::tuple{0.62f, 0.62f, 0.08f}, std::tuple{0.2f, 1.08f, 0.07f}})
            p.patch({x, y}, {r, r}, kSpot);
        p.sheen({0.05f, 0.62f}, {0.82f, 0.58f});
    }, {0.5f, 0.02f});
}

SpritePtr head() {
    // Wide and flat, the mouth across the front (left), two bumps for the eyes on top.
    return painted("lyagushka:head", {2.0f, 1.3f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        Canvas& k = p.canvas();
        const Color line = cast::outlineOf(kSkin);
        const float rim = p.rim();
        // One outline round the head and both bumps, then the fills over it.
        k.ellipse({-0.25f, 0.32f}, {0.8f + rim, 0.42f + rim}, line, -4);
        for (float x : {-0.62f, 0.02f}) k.circle({x, 0.66f}, 0.27f + rim, line);
        k.ellipse({-0.25f, 0.32f}, {0.8f, 0.42f}, kSkin, -4);
        for (float x : {-0.62f, 0.02f}) k.circle({x, 0.66f}, 0.27f, kSkin);
        p.sheen({-0.25f, 0.32f}, {0.8f, 0.42f});
        p.cheeks({-0.72f, 0.2f}, 0, 0.13f);
        // The big smile and the nostrils.
        p.arc({-0.38f, 0.46f}, 0.62f, 0.05f, 200, 262, line);
        p.patch({-0.95f, 0.45f}, {0.028f, 0.022f}, line);
        p.patch({-0.85f, 0.47f}, {0.028f, 0.022f}, line);
    }, {0.55f, 0.08f});
}

SpritePtr eyeOpen() {
    return painted("lyagushka:eye", {0.5f, 0.5f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        c.circle({0, 0}, 0.19f, Color::white());
        p.eye({-0.05f, -0.01f}, 0.11f);
    });
}

SpritePtr eyeShut() {
    return painted("lyagushka:eye_shut", {0.5f, 0.5f}, [](Canvas& c) {
        c.circle({0, 0}, 0.2f, kSkin);
        pen(c).shutEyes({0, 0}, 0, 0.13f);
    });
}

SpritePtr throat() {
    return painted("lyagushka:throat", {0.9f, 0.8f}, [](Canvas& c) {
        cast::Pen p = pen(c);
        p.ball({0, -0.32f}, 0.32f, Color::hex(0xf3f8c4));
        p.sheen({0, -0.32f}, {0.32f, 0.32f});
    }, {0.5f, 0.92f});
}

SpritePtr frontLeg(bool far) {
    return painted(far ? "lyagushka:front_far" : "lyagushka:front", {0.9f, 0.8f}, [far](Canvas& c) {
        cast::Pen p = pen(c);
        Color skin = far ? kSkinFar : kSkin;
        // The webbed hand on the pad, then the arm down to it.
        for (float dx : {-0.3f, -0.12f, 0.05f}) p.limb({-0.12f, -0.6f}, {-0.12f + dx, -0.66f}, 0.09f, skin);
        p.limb({0, 0}, {-0.12f, -0.56f}, 0.17f, skin);
    }, {0.7f, 0.85f});
}

SpritePtr hindLeg(bool far) {
    // From the hip (the pivot): the thigh folded along the body, the shin under it, and the
    // long webbed foot on the pad pointing back, so a turn at the hip kicks it up behind.
    return painted(far ? "lyagushka:hind_far" : "lyagushka:hind", {2.0f, 1.1f}, [far](Canvas& c) {
        cast::Pen p = pen(c);
        Color skin = far ? kSkinFar : kSkin;
        p.smooth({{0.12f, -0.6f}, {0.55f, -0.6f}, {0.82f, -0.56f}, {0.86f, -0.68f}, {0.8f, -0.78f}, {0.5f, -0.76f},
                  {0.12f, -0.76f}},
                 skin);
        for (float y : {-0.58f, -0.67f, -0.76f}) p.ball({0.86f, y}, 0.045f, skin);
        p.limb({-0.24f, -0.5f}, {0.16f, -0.66f}, 0.15f, skin);
        p.blob({0.02f, -0.24f}, {0.36f, 0.27f}, skin, 30);
        p.sheen({0.02f, -0.24f}, {0.36f, 0.27f});
        if (!far) p.patch({0.1f, -0.12f}, {0.07f, 0.07f}, kSpot);
    }, {1.088f / 2.0f, 0.8f});
}

}  // namespace art::lyagushka
