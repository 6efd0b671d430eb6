/*
 * Paints the hare as separate pictures, one for each moving part. Every part goes through painted,
 * which takes a name, the picture's size, a drawing function and, where the joint is off centre,
 * the pivot as a fraction of that size. The drawings measure from the pivot, so (0, 0) is the
 * joint. Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "art/zayac.h"

#include "art/draw.h"

using namespace eng;

namespace art::zayac {
namespace {

const Color kFur = Color::hex(0xcbc4bc);
const Color kFurShade = Color::hex(0xb5ada4);
const Color kBelly = Color::hex(0xf7f3ee);
const Color kLine = Color::hex(0x6f655c);
const Color kPink = Color::hex(0xf4a3b6);
const Color kEye = Color::hex(0x2b2320);
const float kRim = 0.045f;

}  // namespace

// The hips sit 0.35 above the bottom edge of a picture 1.6 high, hence the pivot 0.35 / 1.6. The
// ellipse reaches down to 0.45 - 0.72 = -0.27, which leaves room for the rim; a bigger body needs
// a bigger picture.
SpritePtr body() {
    return painted("zayac:body", {1.5f, 1.6f}, [](Canvas& c) {
        outlinedEllipse(c, {0, 0.45f}, {0.6f, 0.72f}, kFur, kLine, kRim);
        c.ellipse({0, 0.36f}, {0.38f, 0.5f}, kBelly);
        c.ellipse({-0.22f, 0.82f}, {0.14f, 0.22f}, {1, 1, 1, 0.25f}, -20);
    }, {0.5f, 0.35f / 1.6f});
}

SpritePtr head() {
    return painted("zayac:head", {1.5f, 1.5f}, [](Canvas& c) {
        outlinedCircle(c, {0, 0.42f}, 0.58f, kFur, kLine, kRim);
        c.ellipse({-0.36f, 0.2f}, {0.13f, 0.08f}, withAlpha(kPink, 0.6f));  // cheeks
        c.ellipse({0.36f, 0.2f}, {0.13f, 0.08f}, withAlpha(kPink, 0.6f));
        c.ellipse({-0.13f, 0.17f}, {0.19f, 0.15f}, kBelly);  // the muzzle
        c.ellipse({0.13f, 0.17f}, {0.19f, 0.15f}, kBelly);
        // Two front teeth under the nose.
        outlinedRect(c, {-0.09f, -0.02f, 0.18f, 0.13f}, Color::white(), kLine, 0.025f, 0.03f);
        c.line({0, -0.02f}, {0, 0.11f}, 0.02f, kLine);
        // Two lower arcs side by side, their lowest points at 0.2 - 0.09 = 0.11, just where the
        // teeth begin.
        c.arc({-0.09f, 0.2f}, 0.09f, 0.03f, 200, 340, kLine);  // the smile
        c.arc({0.09f, 0.2f}, 0.09f, 0.03f, 200, 340, kLine);
        outlinedEllipse(c, {0, 0.27f}, {0.085f, 0.06f}, kPink, kLine, 0.02f);  // the nose
        for (float side : {-1.f, 1.f})  // whiskers
            for (float dy : {-0.05f, 0.04f})
                c.line({side * 0.28f, 0.2f + dy * 0.5f}, {side * 0.55f, 0.22f + dy}, 0.018f, withAlpha(kLine, 0.7f));
        c.ellipse({-0.22f, 0.78f}, {0.16f, 0.08f}, {1, 1, 1, 0.3f}, 20);  // a glint of light
    }, {0.5f, 0.2f});
}

// Both ears have the same shape and differ only in name. The tip is at 0.56 + 0.58 = 1.14; with
// the rim and the hips, neck and ear offsets (0.42 + 1.22 + 0.78) that gives the 3.6 of kHeight.
SpritePtr ear(bool left) {
    return painted(left ? "zayac:ear_l" : "zayac:ear_r", {0.5f, 1.3f}, [](Canvas& c) {
        outlinedEllipse(c, {0, 0.56f}, {0.17f, 0.58f}, kFur, kLine, kRim);
        c.ellipse({0, 0.52f}, {0.085f, 0.44f}, kPink);
    }, {0.5f, 0.1f / 1.3f});
}

SpritePtr arm(bool left) {
    return painted(left ? "zayac:arm_l" : "zayac:arm_r", {0.5f, 0.9f}, [left](Canvas& c) {
        float s = left ? -1.f : 1.f;
        // The outline is a wider line underneath: 0.28 + 2 * 0.045 = 0.37, so a rim of 0.045 shows
        // on each side.
        c.line({0, 0}, {0.05f * s, -0.52f}, 0.28f + 2 * kRim, kLine);
        c.line({0, 0}, {0.05f * s, -0.52f}, 0.28f, kFurShade);
        // The paw comes last, to cover the arm's lower end.
        outlinedCircle(c, {0.05f * s, -0.56f}, 0.14f, kFur, kLine, kRim);
    }, {0.5f, 0.8f / 0.9f});
}

SpritePtr foot(bool left) {
    return painted(left ? "zayac:foot_l" : "zayac:foot_r", {0.8f, 0.45f}, [left](Canvas& c) {
        float s = left ? -1.f : 1.f;
        outlinedEllipse(c, {0.07f * s, -0.08f}, {0.27f, 0.13f}, kFur, kLine, kRim, 8 * s);
        c.ellipse({0.12f * s, -0.1f}, {0.08f, 0.05f}, withAlpha(kPink, 0.8f));
    }, {0.5f, 0.3f / 0.45f});
}

SpritePtr eyesOpen() {
    return painted("zayac:eyes", {0.8f, 0.4f}, [](Canvas& c) {
        for (float x : {-0.2f, 0.2f}) {
            c.ellipse({x, 0}, {0.085f, 0.11f}, kEye);
            c.circle({x + 0.03f, 0.04f}, 0.03f, Color::white());
        }
    });
}

SpritePtr eyesShut() {
    return painted("zayac:eyes_shut", {0.8f, 0.4f}, [](Canvas& c) {
        for (float x : {-0.2f, 0.2f}) c.arc({x, -0.05f}, 0.08f, 0.035f, 20, 160, kEye);
    });
}

SpritePtr shadow() {
    return painted("zayac:shadow", {2.f, 0.4f}, [](Canvas& c) { c.ellipse({0, 0}, {0.9f, 0.15f}, {0, 0, 0, 0.18f}); });
}

}  // namespace art::zayac
