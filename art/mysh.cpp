/*
 * Paints a mouse as separate parts, each in its own coordinates with 0 at the pivot, so a figure
 * can turn a part about its joint. The parts share only the colours here and match in size, so a
 * change to one, such as the eye, has to be carried over to the part laid on it.
 */
#include "art/mysh.h"

#include <vector>

#include "art/draw.h"

using namespace eng;

namespace art::mysh {
namespace {

const Color kFur = Color::hex(0xa9a9b8), kFurLight = Color::hex(0xd8d8e2), kLine = Color::hex(0x5d5d70);
const Color kPink = Color::hex(0xf7a6b8), kEye = Color::hex(0x1d1d26);

}  // namespace

SpritePtr body() {
    return painted("mysh:body", {1.2f, 0.8f}, [](Canvas& c) {
        outlinedEllipse(c, {-0.05f, 0.3f}, {0.45f, 0.3f}, kFur, kLine, 0.035f, 8);
        c.ellipse({0.1f, 0.18f}, {0.26f, 0.14f}, kFurLight, 8);
    }, {0.5f, 0.05f});
}

SpritePtr head() {
    return painted("mysh:head", {0.9f, 0.7f}, [](Canvas& c) {
        std::vector<Vec2> h{{-0.1f, -0.12f}, {0.3f, -0.08f}, {0.5f, 0.02f}, {0.3f, 0.22f}, {-0.05f, 0.26f}, {-0.18f, 0.08f}};
        outlinedPolygon(c, h, kFur, kLine, 0.035f);
        c.circle({0.52f, 0.02f}, 0.06f, kPink);
        c.circle({0.2f, 0.1f}, 0.055f, kEye);
        c.circle({0.215f, 0.12f}, 0.02f, Color::white());
        for (float dy : {-0.05f, 0.02f, 0.09f}) c.line({0.45f, 0.0f}, {0.72f, dy}, 0.012f, kLine);
    }, {0.3f, 0.3f});
}

SpritePtr ear() {
    return painted("mysh:ear", {0.5f, 0.5f}, [](Canvas& c) {
        // The circle's radius equals its height above the pivot, so the ear touches its root and
        // swings about it.
        outlinedCircle(c, {0, 0.16f}, 0.16f, kFur, kLine, 0.03f);
        c.circle({0.01f, 0.16f}, 0.1f, kPink);
    }, {0.5f, 0.2f});
}

SpritePtr tail() {
    return painted("mysh:tail", {0.9f, 0.7f}, [](Canvas& c) {
        // Grows to the left, behind a mouse facing right. With the pivot at 0.85 of the width the
        // picture reaches 0.765 that way, enough for the curve's end at -0.7.
        c.bezier({0, 0}, {-0.3f, -0.05f}, {-0.35f, 0.35f}, {-0.7f, 0.3f}, 0.05f, kPink);
    }, {0.85f, 0.3f});
}

SpritePtr foot() {
    return painted("mysh:foot", {0.3f, 0.25f}, [](Canvas& c) {
        c.line({0, 0}, {0.02f, -0.1f}, 0.06f, kPink);
        c.ellipse({0.06f, -0.12f}, {0.08f, 0.035f}, kPink);
    }, {0.4f, 0.6f});
}

SpritePtr lid(bool shut) {
    return painted(shut ? "mysh:lid_shut" : "mysh:lid", {0.16f, 0.16f}, [shut](Canvas& c) {
        // The open lid is an empty picture of the same size, so the two can be swapped in place.
        // The shut one, 0.065 in radius, covers the head's eye of 0.055.
        if (!shut) return;
        c.circle({0, 0}, 0.065f, kFur);
        c.arc({0, -0.015f}, 0.045f, 0.02f, 20, 160, kEye);
    });
}

SpritePtr shadow() {
    return painted("mysh:shadow", {1.1f, 0.22f}, [](Canvas& c) { softShadow(c, {0, 0}, {0.48f, 0.08f}, 0.3f); });
}

}  // namespace art::mysh
