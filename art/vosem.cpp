/*
 * Paints the pictures of a garden scene with a house, an apple tree, a basket, a shower and a
 * cherry tree, then the jointed parts of a raccoon and of three kinds of bird. Each function gives
 * a name, a size, a painting lambda and often a pivot to a shared helper and returns the result.
 * The pivot is a fraction of the picture, while the lambda draws in units around it as (0, 0).
 * Later paint covers earlier, so the order of calls inside a lambda matters. Two points, the plate
 * and the nozzle, are used both for painting and as answers to callers, which keeps the two in
 * step.
 */
#include "art/vosem.h"

#include <cmath>
#include <vector>

#include "art/cast/style.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/orchard.h"
#include "art/picture.h"
#include "platform/canvas.h"

using namespace eng;

namespace art {
namespace {

// Measured from the basket picture's pivot. vosemKorzina paints the plate around this point and
// vosemTablichka returns it, so moving it moves both.
const Vec2 kPlate{0, 0.62f};
// Measured from the shower's pivot. The rim of the rose and its holes are painted relative to it,
// but the arm and the rose's upper part have their own numbers in vosemDush, so a new position
// means changing those too.
const Vec2 kNozzle{-1.05f, 4.05f};

// `foot` is the middle of the walls' base, and w and h size the walls alone. The roof's rise of
// 2.0, the door and the window keep fixed sizes and offsets: the right shutter ends 1.95 from the
// middle and the shutters' tops are at 2.35, so the walls must be wider than 3.9 and higher than
// that.
void paintHouse(Canvas& c, Vec2 foot, float w, float h) {
    // Walls of logs, a red roof, a window with shutters and a door.
    Color wall = Color::hex(0xe9b872), wallDark = Color::hex(0xc98f4a);
    float x0 = foot.x - w / 2;
    c.rect({x0 - 0.06f, foot.y - 0.06f, w + 0.12f, h + 0.06f}, wallDark, 0.05f);
    c.rect({x0, foot.y, w, h}, wall, 0.04f);
    for (float y = foot.y + 0.35f; y < foot.y + h; y += 0.35f) c.line({x0, y}, {x0 + w, y}, 0.04f, withAlpha(wallDark, 0.7f));
    std::vector<Vec2> roof{{x0 - 0.5f, foot.y + h - 0.05f}, {foot.x, foot.y + h + 2.0f}, {x0 + w + 0.5f, foot.y + h - 0.05f}};
    // The same roof, 0.08 lower and darker, goes first so that a thin shaded edge shows under the
    // eaves.
    c.polygon(moved(roof, {0, -0.08f}), Color::hex(0x9b2226));
    c.polygon(roof, Color::hex(0xd1495b));
    // Rows of tiles at fifths of the roof's height, each end moving along its slope towards the
    // ridge. With w = 4.6 the half width shrinks from 2.24 at the first row to 0.56 at the last. 0
    // and 5 are left out, as they would give the eaves and a single point.
    for (int i = 1; i < 5; ++i) {
        float k = float(i) / 5;
        c.line({x0 - 0.5f + (foot.x - x0 + 0.5f) * k, foot.y + h + 2.0f * k}, {x0 + w + 0.5f - (x0 + w + 0.5f - foot.x) * k, foot.y + h + 2.0f * k},
               0.05f, withAlpha(Color::hex(0x9b2226), 0.5f));
    }
    // Its base is set lower than the roof's slope at that place, so it seems to grow out of the
    // tiles with no gap under it.
    c.rect({foot.x + 0.9f, foot.y + h + 0.6f, 0.5f, 1.1f}, Color::hex(0x8d6e63), 0.04f);  // chimney
    // The window, and the door.
    Rect win{foot.x + 0.35f, foot.y + 1.3f, 1.1f, 1.0f};
    outlinedRect(c, win, Color::hex(0xbfe6ff), Color::white(), 0.1f, 0.05f);
    c.line({win.x + win.width / 2, win.y}, {win.x + win.width / 2, win.y + win.height}, 0.08f, Color::white());
    c.line({win.x, win.y + win.height / 2}, {win.x + win.width, win.y + win.height / 2}, 0.08f, Color::white());
    c.rect({win.x - 0.5f, win.y - 0.05f, 0.4f, win.height + 0.1f}, Color::hex(0x2a9d8f), 0.04f);
    c.rect({win.x + win.width + 0.1f, win.y - 0.05f, 0.4f, win.height + 0.1f}, Color::hex(0x2a9d8f), 0.04f);
    Rect door{foot.x - 1.6f, foot.y, 1.0f, 1.9f};
    outlinedRect(c, door, Color::hex(0x8d5a30), Color::hex(0x5e3b1a), 0.07f, 0.1f);
    c.circle({door.x + 0.8f, door.y + 0.95f}, 0.06f, Color::hex(0xffd166));
    c.rect({door.x - 0.2f, foot.y - 0.12f, 1.4f, 0.16f}, Color::hex(0x9e9e9e), 0.04f);  // the step
}

// A cherry hanging from (0, 0): its stalk, then the berry about 0.36 below.
void paintCherry(Canvas& c, Vec2 top, float lean) {
    // `lean` moves the berry sideways only; the drop stays 0.42, so a leaning cherry gets a
    // slightly longer stalk.
    Vec2 berry{top.x + lean, top.y - 0.42f};
    // The stalk ends 0.12 above the berry's middle, inside its 0.19 radius, and the berry is
    // painted over that end, so the two always join.
    c.line(top, {berry.x, berry.y + 0.12f}, 0.04f, Color::hex(0x5a7d2b));
    c.circle(berry, 0.19f, Color::hex(0x8d0f1e));
    c.circle({berry.x, berry.y + 0.01f}, 0.16f, Color::hex(0xd62839));
    c.ellipse({berry.x - 0.06f, berry.y + 0.06f}, {0.04f, 0.06f}, {1, 1, 1, 0.6f}, 30);
}

}  // namespace

Vec2 vosemTablichka() { return kPlate; }
Vec2 vosemLeika() { return kNozzle; }

std::vector<SpritePtr> vosemFon(Vec2 size) {
    const float ground = -1.2f;
    Landscape l = numberCountry(size, ground);
    l.ground->flowers = 0.2f;
    l.ground->clear = 1.1f;
    // Keeps these trees on the right, away from the house, whose roof spans -10.4 to -4.8.
    // Indexing hills[0] relies on numberCountry giving at least one hill.
    l.hills[0].trees.at = {9.5f, 11.5f};
    return withSunAbove(tiled("vosem:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        // The house stands back on the left, its path leading to the front.
        paintHouse(c, {-7.6f, ground - 0.35f}, 4.6f, 2.9f);
        // The path starts 1.0 wide by the door and is 3.0 wide at the front, which makes it seem
        // to come towards us. It is painted after the house, so it laps over the lower edge of the
        // step.
        c.polygon({{-9.05f, ground - 0.4f}, {-8.05f, ground - 0.4f}, {-7.4f, -5.0f}, {-10.4f, -5.0f}}, Color::hex(0xe9c98f));
        for (float x : {-11.6f, 9.8f, 12.0f}) paintTree(c, {x, ground - 0.3f}, 1.5f);
        for (float x : {-4.2f, 8.2f}) {  // bushes along the back
            c.circle({x - 0.45f, ground + 0.05f}, 0.5f, Color::hex(0x3f8f3a));
            c.circle({x + 0.45f, ground}, 0.45f, Color::hex(0x3f8f3a));
            c.circle({x, ground + 0.3f}, 0.6f, Color::hex(0x4fa845));
        }
    }), "vosem:fon", l);
}

SpritePtr vosemStvol() {
    return painted("vosem:stvol", {2.4f, 4.4f}, [](Canvas& c) {
        // The outline runs from the left foot up the left side, round both limbs and down to the
        // right foot. The two points at 3.3 are the fork between the limbs, so a new point must go
        // in at its place along this path.
        std::vector<Vec2> outline{{-1.0f, 0},    {-0.55f, 0.3f}, {-0.42f, 1.3f}, {-0.48f, 2.9f}, {-1.2f, 3.9f},
                                  {-0.9f, 4.05f}, {-0.22f, 3.3f}, {0.2f, 3.3f},  {0.8f, 4.1f},  {1.05f, 3.9f},
                                  {0.48f, 2.9f},  {0.45f, 1.3f},  {0.6f, 0.3f},  {1.05f, 0}};
        paintTrunk(c, outline, 0.86f, 0.05f);
        paintGrooves(c, {-0.22f, 0.06f, 0.26f}, 0.3f, 2.3f, 0.04f);
        paintRootGrass(c, -1.0f, 0.13f, 16, 0.05f, 0.16f, 0.1f);
    }, {0.5f, 0.02f});
}

SpritePtr vosemKrona() {
    return painted("vosem:krona", {8.0f, 6.2f}, [](Canvas& c) {
        // Blobs are placed around the picture's middle, as no pivot is given. The three greens go
        // from dark to light.
        paintCrown(c,
                   {{-2.7f, -0.9f, 1.2f}, {-1.0f, -1.25f, 1.3f}, {0.9f, -1.2f, 1.3f}, {2.6f, -0.8f, 1.2f}, {-2.2f, 0.5f, 1.4f},
                    {0, 0.3f, 1.8f}, {2.1f, 0.55f, 1.4f}, {-0.9f, 1.5f, 1.3f}, {1.0f, 1.55f, 1.2f}},
                   Color::hex(0x2f6f2d), Color::hex(0x3f8f3a), Color::hex(0x55a84a));
        paintLeaves(c, 20, {3.0f, 1.7f}, 0.3f, 0.65f, {0.2f, 0.1f}, Color::hex(0x6cbf58));
    });
}

SpritePtr vosemYabloko() {
    return painted("vosem:yabloko", {1.0f, 1.1f}, [](Canvas& c) {
        Color red = Color::hex(0xe63946), dark = Color::hex(0x9d1c28);
        // All three dark circles come before the red ones. Painted in pairs, the dark rim of one
        // lobe would cut across the red of the lobe before it.
        c.circle({-0.2f, -0.08f}, 0.38f, dark);
        c.circle({0.2f, -0.08f}, 0.38f, dark);
        c.circle({0, -0.22f}, 0.34f, dark);
        c.circle({-0.19f, -0.08f}, 0.34f, red);
        c.circle({0.19f, -0.08f}, 0.34f, red);
        c.circle({0, -0.2f}, 0.31f, red);
        c.ellipse({0.18f, -0.25f}, {0.18f, 0.2f}, Color::hex(0xc81e32), -20);
        c.ellipse({-0.2f, 0.04f}, {0.08f, 0.14f}, {1, 1, 1, 0.55f}, 25);
        c.line({0, 0.2f}, {0.05f, 0.45f}, 0.07f, Color::hex(0x6b4a2b));
        c.ellipse({0.22f, 0.38f}, {0.2f, 0.08f}, Color::hex(0x3f8f3a), 25);
    });
}

// The back and the front are separate pictures with the same size and pivot, so laid at one spot
// they fit together and apples can go between them. Each needs its own name because the painting
// differs.
SpritePtr vosemKorzina(bool front) {
    // Both halves are painted from this one set of measures; changing it for one half alone would
    // part their edges.
    const Basket b{1.1f, 1.6f, 1.3f, 0.3f, 4, 0.24f, 1.2f, 1.22f};
    return painted(front ? "vosem:korzina_pered" : "vosem:korzina_zad", {3.6f, 1.6f}, [front, b](Canvas& c) {
        if (!front) {
            paintBasketBack(c, b);
            return;
        }
        paintBasketFront(c, b);
        // The round plate the count is written on.
        c.circle(kPlate, 0.5f, kWickerDark);
        // The light disc is 0.06 smaller than the dark one under it, which leaves the plate's rim.
        c.circle(kPlate, 0.44f, Color::hex(0xfff8e7));
    }, {0.5f, 0.03f});
}

SpritePtr vosemDush() {
    return painted("vosem:dush", {1.8f, 4.7f}, [](Canvas& c) {
        Color metal = Color::hex(0x9aa5b1), metalDark = Color::hex(0x5c6773), light = Color::hex(0xd9e2ec);
        c.rect({-0.1f, 0, 0.2f, 4.2f}, metalDark, 0.08f);   // the post
        c.rect({-0.06f, 0, 0.12f, 4.16f}, metal, 0.06f);
        c.line({-0.03f, 0.2f}, {-0.03f, 3.9f}, 0.03f, light);
        // A half circle of radius 0.35 around (-0.35, 4.1): it starts over the post at x = 0 and
        // comes down at x = -0.7, the middle of the rose.
        c.arc({-0.35f, 4.1f}, 0.35f, 0.14f, 0, 180, metalDark);  // the arm bends over
        c.arc({-0.35f, 4.1f}, 0.35f, 0.08f, 0, 180, metal);
        c.line({-0.7f, 4.1f}, {-0.7f, 4.25f}, 0.14f, metalDark);
        // The rose pointing down, with its holes.
        c.polygon({{-1.05f + 0.0f, 4.05f}, {-0.35f, 4.05f}, {-0.55f, 4.3f}, {-0.85f, 4.3f}}, metalDark);
        c.ellipse(kNozzle + Vec2{0.35f, 0}, {0.38f, 0.1f}, metalDark);
        c.ellipse(kNozzle + Vec2{0.35f, 0.01f}, {0.33f, 0.07f}, metal);
        // The holes run from -0.9 to -0.5 in steps of 0.1, which centres them on the rose.
        for (int i = 0; i < 5; ++i) c.circle(kNozzle + Vec2{0.15f + 0.1f * float(i), 0}, 0.02f, metalDark);
        // A tap and a coiled hose at the foot.
        c.rect({0.1f, 0.9f, 0.25f, 0.12f}, metalDark, 0.04f);
        c.circle({0.38f, 0.96f}, 0.1f, Color::hex(0xd62828));
        for (int i = 0; i < 3; ++i) c.ring({0.45f, 0.22f}, 0.22f + 0.07f * float(i), 0.06f, Color::hex(0x2a9d8f));
    }, {0.6f, 0.02f});
}

SpritePtr vosemKaplya() {
    // The same shape as the drop in art/tri.cpp, in a lighter blue and so under its own name. The
    // round part covers the base of the triangle, and their shared colour makes them one drop.
    return painted("vosem:kaplya", {0.12f, 0.22f}, [](Canvas& c) {
        c.polygon({{0, 0.1f}, {0.045f, -0.04f}, {-0.045f, -0.04f}}, Color::hex(0x8fd3ff));
        c.circle({0, -0.045f}, 0.047f, Color::hex(0x8fd3ff));
        c.circle({-0.015f, -0.04f}, 0.015f, {1, 1, 1, 0.8f});
    });
}

SpritePtr vosemVishnevoeDerevo() {
    return painted("vosem:vishnya_derevo", {4.6f, 6.6f}, [](Canvas& c) {
        // The trunk, with the branch for the birds going off to the left.
        std::vector<Vec2> trunk{{-0.5f, 0}, {-0.25f, 0.3f}, {-0.2f, 3.2f}, {0.25f, 3.2f}, {0.25f, 0.3f}, {0.55f, 0}};
        c.polygon(trunk, kBarkDark);
        c.polygon({{-0.42f, 0.05f}, {-0.18f, 0.3f}, {-0.14f, 3.1f}, {0.18f, 3.1f}, {0.18f, 0.3f}, {0.45f, 0.05f}}, kBark);
        // The branch is painted over the finished trunk, and its light line is narrower than the
        // dark one, which leaves 0.04 of bark edge on each side. It passes below the crown, so
        // birds on it stay in view: at x = -0.9 it is at about 2.94, while the blob there ends at
        // 3.35.
        c.line({0, 2.7f}, {-1.9f, 3.2f}, 0.2f, kBarkDark);
        c.line({0, 2.7f}, {-1.9f, 3.2f}, 0.12f, kBark);
        c.ellipse({-1.6f, 3.32f}, {0.2f, 0.08f}, Color::hex(0x4fa845), 20);
        paintRootGrass(c, -0.5f, 0.08f, 14, 0.04f, 0.14f, 0.08f);
        // The crown, darker and smaller than the apple tree's, over the trunk's top.
        std::vector<Blob> blobs{{-0.9f, 4.3f, 0.95f}, {0.7f, 4.25f, 1.0f}, {-0.1f, 5.2f, 1.1f}, {0, 4.0f, 0.9f},
                                {1.3f, 5.0f, 0.8f},  {-1.3f, 5.1f, 0.7f}};
        // Painted after the trunk to hide its flat top: the lowest blob reaches down to 4.0 - 0.9
        // = 3.1, and the trunk ends at 3.2.
        paintCrown(c, blobs, Color::hex(0x245b2a), Color::hex(0x2f7a34), Color::hex(0x3f9143));
        // Cherries painted on the crown, for the look of it (the loose ones are sprites).
        for (Vec2 p : {Vec2{-0.4f, 5.6f}, Vec2{0.9f, 5.3f}, Vec2{-1.3f, 4.9f}, Vec2{0.3f, 4.7f}}) {
            // Two cherries hang from each point and lean apart, so they read as a pair; the second
            // partly covers the first.
            paintCherry(c, p, -0.08f);
            paintCherry(c, p, 0.1f);
        }
    }, {0.5f, 0.0f});
}

SpritePtr vosemVishnya() {
    // The stalk starts at 0.42 because paintCherry drops the berry by that much, which puts the
    // berry's middle on the pivot at (0, 0).
    return painted("vosem:vishnya", {0.5f, 0.8f}, [](Canvas& c) { paintCherry(c, {0, 0.42f}, 0); });
}

}  // namespace art

namespace art::enot {
namespace {
const Color kFur = Color::hex(0x9aa0a8);
const Color kFurDark = Color::hex(0x6b7079);
// The outline colour: a part is first painted slightly larger in this, then in its own colour on
// top.
const Color kLine = Color::hex(0x4a4e56);
const Color kLight = Color::hex(0xe9e6e1);
const Color kMask = Color::hex(0x2f3238);
const Color kEye = Color::hex(0x1d1b20);
}  // namespace

// The light belly is set 0.1 to the right, the way the raccoon faces. The pivot leaves 0.085 below
// (0, 0), just enough for the outline, which reaches down to -0.08.
SpritePtr body() {
    return painted("enot:body", {1.5f, 1.7f}, [](Canvas& c) {
        c.ellipse({0, 0.7f}, {0.66f, 0.78f}, kLine);
        c.ellipse({0, 0.7f}, {0.62f, 0.74f}, kFur);
        c.ellipse({0.1f, 0.6f}, {0.36f, 0.55f}, kLight);
    }, {0.5f, 0.05f});
}

SpritePtr head() {
    return painted("enot:head", {1.6f, 1.5f}, [](Canvas& c) {
        // Ears, the round head, the black mask and the white muzzle pointing right.
        for (float x : {-0.42f, 0.3f}) {
            c.ellipse({x, 1.05f}, {0.2f, 0.24f}, kLine);
            c.ellipse({x, 1.05f}, {0.15f, 0.19f}, kFur);
            c.ellipse({x, 1.03f}, {0.08f, 0.11f}, kMask);
        }
        // The head goes over the bottoms of the ears, and the mask and then the muzzle go over the
        // head; another order would show the ears' full ovals or lay the mask across the muzzle.
        c.ellipse({-0.05f, 0.55f}, {0.62f, 0.52f}, kLine);
        c.ellipse({-0.05f, 0.55f}, {0.58f, 0.48f}, kFur);
        c.ellipse({-0.05f, 0.83f}, {0.3f, 0.12f}, kLight);  // the brow
        // Only the dark patches are painted here. The eyes are pictures of their own, so they can
        // change without repainting the head.
        c.ellipse({-0.25f, 0.6f}, {0.26f, 0.16f}, kMask, 12);
        c.ellipse({0.22f, 0.6f}, {0.24f, 0.15f}, kMask, -12);
        c.ellipse({0.32f, 0.34f}, {0.36f, 0.22f}, kLight);
        c.ellipse({0.6f, 0.4f}, {0.09f, 0.07f}, kEye);  // the nose
        c.circle({0.58f, 0.43f}, 0.025f, Color::white());
        c.arc({0.44f, 0.26f}, 0.1f, 0.03f, 210, 330, kLine);  // smile
    }, {0.5f, 0.05f});
}

// Has the same size and the same eye positions as eyesShut, so one can replace the other in place
// for a blink. The pupils are 0.015 to the right, where the head faces.
SpritePtr eyesOpen() {
    return painted("enot:eyes", {0.8f, 0.3f}, [](Canvas& c) {
        for (float x : {-0.2f, 0.25f}) {
            c.circle({x, 0}, 0.09f, Color::white());
            cast::eye(c, {x + 0.015f, 0}, 0.066f);
        }
    });
}

SpritePtr eyesShut() {
    return painted("enot:eyes_shut", {0.8f, 0.3f}, [](Canvas& c) {
        // White, because these arcs lie on the dark mask.
        for (float x : {-0.2f, 0.25f}) c.arc({x, -0.03f}, 0.07f, 0.035f, 20, 160, Color::white());
    });
}

// The arm hangs down from the shoulder at (0, 0), so turning the sprite swings it at the joint.
// The far arm has darker fur and therefore a name of its own; the same goes for leg.
SpritePtr arm(bool far) {
    return painted(far ? "enot:arm_far" : "enot:arm", {0.36f, 0.8f}, [far](Canvas& c) {
        c.ellipse({0, -0.3f}, {0.13f, 0.34f}, kLine);
        c.ellipse({0, -0.3f}, {0.1f, 0.31f}, far ? kFurDark : kFur);
        c.circle({0, -0.58f}, 0.1f, kMask);
    }, {0.5f, 0.95f});
}

SpritePtr leg(bool far) {
    return painted(far ? "enot:leg_far" : "enot:leg", {0.5f, 0.7f}, [far](Canvas& c) {
        c.ellipse({0, -0.22f}, {0.17f, 0.28f}, kLine);
        c.ellipse({0, -0.22f}, {0.14f, 0.25f}, far ? kFurDark : kFur);
        c.ellipse({0.08f, -0.48f}, {0.2f, 0.09f}, kMask);
    }, {0.5f, 0.95f});
}

SpritePtr tail() {
    return painted("enot:tail", {1.3f, 0.8f}, [](Canvas& c) {
        // From the root at (0, 0) out to the left and up, in rings.
        std::vector<Vec2> path{{0, 0}, {-0.3f, 0.05f}, {-0.6f, 0.15f}, {-0.85f, 0.3f}, {-1.0f, 0.45f}};
        // All the outlines come before any fill. In a single loop each circle's outline would cut
        // into the fill of the one before.
        for (size_t i = 0; i < path.size(); ++i) c.circle(path[i], 0.22f, kLine);
        // Fur and dark rings take turns by index: fur at 0, 2 and 4, dark at 1 and 3.
        for (size_t i = 0; i < path.size(); ++i) c.circle(path[i], 0.19f, i % 2 ? kMask : kFur);
        // Index 4 has just been painted as fur, so the tip is painted again to end the tail dark.
        // back() needs the path to have at least one point.
        c.circle(path.back(), 0.19f, kMask);
    }, {0.9f, 0.25f});
}

SpritePtr shadow() {
    return painted("enot:shadow", {2.0f, 0.4f}, [](Canvas& c) { c.ellipse({0, 0}, {0.9f, 0.15f}, {0, 0, 0, 0.18f}); });
}

}  // namespace art::enot

namespace art::ptichka {
namespace {
struct Look { Color body, belly, head, wing, line; };
const Look kLooks[3] = {
    {Color::hex(0x4d9de0), Color::hex(0xffd23f), Color::hex(0x1d3557), Color::hex(0x3a7bbf), Color::hex(0x23486e)},
    {Color::hex(0x9c6b4a), Color::hex(0xf07b3f), Color::hex(0x9c6b4a), Color::hex(0x7a5238), Color::hex(0x5a3d28)},
    {Color::hex(0xb08968), Color::hex(0xede0d4), Color::hex(0x7f5539), Color::hex(0x8a6a4c), Color::hex(0x5e4430)},
};
// Accepts any kind, as % keeps the sign in C++ and the added 3 brings the result back to 0..2: -1
// gives -1, then 2, and 3 gives 0.
const Look& look(int kind) { return kLooks[(kind % 3 + 3) % 3]; }
}  // namespace

SpritePtr body(int kind) {
    const Look l = look(kind);
    // The name is made from kind as given, not from the wrapped index, so 0 and 3 have the same
    // look under different names.
    return painted(key("ptichka:body", {double(kind)}), {1.0f, 0.95f}, [l, kind](Canvas& c) {
        // The tail goes first so that the body covers its root.
        c.polygon({{0.25f, 0.35f}, {0.55f, 0.5f}, {0.5f, 0.3f}}, l.line);  // the tail
        c.polygon({{0.27f, 0.36f}, {0.5f, 0.46f}, {0.46f, 0.32f}}, l.wing);
        c.ellipse({0.02f, 0.35f}, {0.3f, 0.26f}, l.line);
        c.ellipse({0.02f, 0.35f}, {0.27f, 0.23f}, l.body);
        c.ellipse({-0.05f, 0.28f}, {0.18f, 0.15f}, l.belly);
        c.circle({-0.2f, 0.6f}, 0.17f, l.line);
        c.circle({-0.2f, 0.6f}, 0.145f, l.head);
        // Agrees with look() for negative kinds as well, since -3 % 3 is 0.
        if (kind % 3 == 0) c.ellipse({-0.24f, 0.58f}, {0.08f, 0.06f}, Color::white());  // the tit's white cheek
        c.circle({-0.26f, 0.64f}, 0.035f, Color::hex(0x1d1b20));
        c.circle({-0.27f, 0.65f}, 0.012f, Color::white());
        c.polygon({{-0.33f, 0.62f}, {-0.46f, 0.58f}, {-0.33f, 0.55f}}, Color::hex(0xf4a261));  // the beak
        // The legs start just inside the body's outline, so no gap shows, and end at y = 0, the
        // picture's bottom edge and pivot, where the bird stands.
        c.line({-0.04f, 0.1f}, {-0.06f, 0}, 0.03f, Color::hex(0xe07a5f));  // legs
        c.line({0.07f, 0.1f}, {0.06f, 0}, 0.03f, Color::hex(0xe07a5f));
    }, {0.5f, 0.0f});
}

SpritePtr wing(int kind) {
    const Look l = look(kind);
    // The pivot is near the wing's left end, the shoulder of a bird facing left, so the wing turns
    // there and its longer part reaches back towards the tail.
    return painted(key("ptichka:wing", {double(kind)}), {0.5f, 0.4f}, [l](Canvas& c) {
        c.ellipse({0.12f, -0.04f}, {0.2f, 0.12f}, l.line, -15);
        c.ellipse({0.12f, -0.04f}, {0.17f, 0.095f}, l.wing, -15);
    }, {0.2f, 0.6f});
}

}  // namespace art::ptichka
