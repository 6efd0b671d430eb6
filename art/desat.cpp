/*
 * Paints the honey meadow, the hive, the shelf, the pot and the separate parts of the bee and the
 * bear. Each function hands `painted` or `tiled` a name, a size and a closure that draws back to
 * front, mostly a dark shape with a smaller light one on top, so the rim left showing is the
 * outline. The shelf and its callers take the pot places from one function, and the hive's door is
 * likewise one shared point, so a change to either moves the painting and the answer together. Bee
 * and bear parts are drawn about their joints, to be assembled and turned elsewhere.
 */
#include "art/desat.h"

#include <cmath>
#include <vector>

#include "art/cast/style.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/nomera.h"
#include "art/picture.h"
#include "platform/canvas.h"

using namespace eng;

namespace art {
namespace {

const Color kWood = Color::hex(0xd9a066);
const Color kWoodDark = Color::hex(0x9c6a3a);
const Color kStraw = Color::hex(0xf2c14e);
const Color kStrawDark = Color::hex(0xc98f22);
const Color kHoney = Color::hex(0xffb703);
// Measured from the stump's foot, as the hive is painted; both the dark door and `desatLetok` read
// it, so the two can't drift apart.
const Vec2 kLetok{0, 2.45f};
const float kPolkaW = 5.0f;

}  // namespace

Vec2 desatLetok() { return kLetok; }

// Expects i in 0..9 and doesn't clamp: 10 would land on pot 5's place. The pitch of 0.9 leaves
// 0.06 between pots 0.84 wide, and the heights sit 0.01 above the boards' upper edges, 1.84 and
// 0.24. Pot 7 is row 1, k 2, so it stands at (0, 0.25).
Vec2 desatMestoGorshka(int i) {
    int row = i < 5 ? 0 : 1, k = i % 5;
    return {-1.8f + 0.9f * float(k), row == 0 ? 1.85f : 0.25f};
}

// The closure keeps its own copies of the landscape and ground height, so it doesn't depend on
// this function's locals. The flower and clearing settings must be made before that copy is taken.
std::vector<SpritePtr> desatFon(Vec2 size) {
    const float ground = -1.0f;
    Landscape l = numberCountry(size, ground);
    l.ground->flowers = 0.45f;
    l.ground->clear = 0.9f;
    return withSunAbove(tiled("desat:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        for (float x : {-11.3f, -8.7f, 9.1f, 11.6f}) paintTree(c, {x, ground - 0.3f}, 1.5f);
        // Tall flowers along the back, where the bees go for their honey.
        for (int i = 0; i < 26; ++i) {
            // 26 flowers 0.98 apart run from -12.6 to 11.9; the spacing is fixed and doesn't
            // follow `size`.
            float x = -12.6f + 0.98f * float(i);
            // The sine moves the heads between -1.15 and -0.65, so even the lowest stays above the
            // stem's foot at -1.2.
            float y = ground + 0.1f + 0.25f * std::sin(float(i) * 1.7f);
            c.line({x, ground - 0.2f}, {x, y}, 0.05f, Color::hex(0x3f8f2f));
            paintFlower(c, {x, y}, 1.0f, flowerColour(i));
        }
    }), "desat:fon", l);
}

// The stump comes first, then the coils from the bottom up, then the door and honey, which have to
// lie over the straw. The pivot is the middle of the bottom edge.
SpritePtr desatUley() {
    return painted("desat:uley", {2.6f, 4.0f}, [](Canvas& c) {
        // The stand: a stump.
        softShadow(c, {0, 0.02f}, {1.2f, 0.2f});
        c.rect({-0.55f, 0, 1.1f, 1.3f}, kWoodDark, 0.08f);
        c.rect({-0.5f, 0.05f, 1.0f, 1.2f}, Color::hex(0x8b5a3c), 0.06f);
        c.ellipse({0, 1.3f}, {0.6f, 0.16f}, Color::hex(0xe9c08a));
        // The straw hive: a dome of coils, its door dark at the bottom.
        for (int i = 0; i < 6; ++i) {
            float y = 1.45f + 0.36f * float(i);
            // The coil's half width follows an ellipse centred at 1.35 and closing at 3.7: about
            // 1.15 for the lowest coil, 0.68 for the sixth at 3.25. The max keeps the root's
            // argument from going negative if coils are added; an eighth, at 3.97, would need it.
            float w = 1.15f * std::sqrt(std::max(0.f, 1 - std::pow((y - 1.35f) / 2.35f, 2.f)));
            // The dark rim is 0.44 high against a step of 0.36, so each coil overlaps the one
            // below and a dark seam parts them.
            c.ellipse({0, y}, {w + 0.05f, 0.22f}, kStrawDark);
            c.ellipse({0, y + 0.03f}, {w, 0.18f}, kStraw);
            c.line({-w * 0.6f, y + 0.08f}, {w * 0.2f, y + 0.1f}, 0.04f, {1, 1, 1, 0.35f});
        }
        c.ellipse({0, 3.55f}, {0.3f, 0.16f}, kStrawDark);
        c.ellipse(kLetok, {0.28f, 0.18f}, Color::hex(0x5a3a10));
        c.ellipse({kLetok.x, kLetok.y - 0.05f}, {0.2f, 0.1f}, Color::hex(0x2b1a08));
        // A drip of honey down its side.
        c.ellipse({0.65f, 2.2f}, {0.09f, 0.2f}, kHoney);
        // A round bead at the lower end of the streak, which stops at 2.0, makes it a hanging
        // drop.
        c.circle({0.65f, 1.95f}, 0.09f, kHoney);
    }, {0.5f, 0.0f});
}

SpritePtr desatPolka() {
    return painted("desat:polka", {kPolkaW + 0.6f, 3.6f}, [](Canvas& c) {
        float w = kPolkaW / 2;
        softShadow(c, {0, 0.02f}, {w + 0.2f, 0.25f});
        // The back board: the places of the pots still to come show on it, not the meadow.
        c.rect({-w + 0.1f, 0.1f, 2 * w - 0.2f, 3.05f}, Color::hex(0xf1d9a8), 0.05f);
        // The plank lines end at 2.3 from the middle, and the legs' inner edges are at 2.23, so
        // the legs painted next hide the line ends.
        for (float y = 0.45f; y < 3.0f; y += 0.5f)
            c.line({-w + 0.2f, y}, {w - 0.2f, y}, 0.025f, withAlpha(kWoodDark, 0.18f));
        for (float x : {-w + 0.15f, w - 0.15f}) {  // the legs
            c.rect({x - 0.12f, 0, 0.24f, 3.2f}, kWoodDark, 0.05f);
            c.rect({x - 0.08f, 0, 0.16f, 3.16f}, kWood, 0.04f);
        }
        // These heights go with the two in `desatMestoGorshka`: move a board and its pots must
        // move by the same amount.
        for (float y : {0.1f, 1.7f}) {  // the boards
            c.rect({-w, y - 0.06f, 2 * w, 0.2f}, kWoodDark, 0.06f);
            c.rect({-w + 0.04f, y, 2 * w - 0.08f, 0.1f}, kWood, 0.04f);
        }
        c.rect({-w, 3.05f, 2 * w, 0.18f}, kWoodDark, 0.06f);  // the top rail
        c.rect({-w + 0.04f, 3.09f, 2 * w - 0.08f, 0.1f}, kWood, 0.04f);
        // A dashed ring where each pot will stand.
        for (int i = 0; i < 10; ++i) {
            Vec2 p = desatMestoGorshka(i);
            for (int k = 0; k < 10; ++k) {
                // Ten steps of 36 degrees, each a 20 degree dash and a 16 degree gap, close the
                // circle evenly.
                float a0 = float(k) * 36.f;
                c.arc({p.x, p.y + 0.42f}, 0.36f, 0.045f, a0, a0 + 20, withAlpha(kWoodDark, 0.75f));
            }
        }
    }, {0.5f, 0.0f});
}

// Drawn up from the bottom middle, so placing it at a `desatMestoGorshka` point stands it on that
// board.
SpritePtr desatGorshok() {
    return painted("desat:gorshok", {0.95f, 1.05f}, [](Canvas& c) {
        Color clay = Color::hex(0xc8693a), clayDark = Color::hex(0x8e4425), clayLight = Color::hex(0xe0895a);
        c.ellipse({0, 0.36f}, {0.42f, 0.38f}, clayDark);
        c.ellipse({0, 0.36f}, {0.38f, 0.34f}, clay);
        c.ellipse({-0.14f, 0.42f}, {0.08f, 0.18f}, withAlpha(clayLight, 0.9f), 15);
        c.rect({-0.3f, 0.66f, 0.6f, 0.16f}, clayDark, 0.06f);  // the neck
        c.rect({-0.27f, 0.69f, 0.54f, 0.1f}, clay, 0.04f);
        // The darker honey goes down first and the lighter pool over it leaves a rim; the runs
        // come after the neck because they spill across it.
        c.ellipse({0, 0.84f}, {0.3f, 0.09f}, Color::hex(0xe09200));  // honey to the brim, running over
        c.ellipse({0, 0.86f}, {0.26f, 0.06f}, kHoney);
        c.ellipse({0.15f, 0.66f}, {0.06f, 0.14f}, kHoney);
        c.circle({0.15f, 0.52f}, 0.06f, kHoney);
        c.ellipse({-0.12f, 0.7f}, {0.05f, 0.09f}, kHoney);
        c.rect({-0.2f, 0.25f, 0.4f, 0.22f}, Color::hex(0xfff3d6), 0.05f);  // a label with a bee
        c.ellipse({0, 0.36f}, {0.08f, 0.05f}, Color::hex(0xffb703));
        c.line({-0.03f, 0.33f}, {-0.03f, 0.39f}, 0.02f, Color::hex(0x3d2b1f));
        c.line({0.03f, 0.33f}, {0.03f, 0.39f}, 0.02f, Color::hex(0x3d2b1f));
    }, {0.5f, 0.0f});
}

}  // namespace art

namespace art::pchela {

// Drawn about the picture's middle, with the head over the striped body and the sting under it.
SpritePtr body() {
    return painted("pchela:body", {1.1f, 0.8f}, [](Canvas& c) {
        Color yellow = Color::hex(0xffcf33), black = Color::hex(0x2b2118);
        c.polygon({{0.42f, -0.04f}, {0.58f, -0.08f}, {0.42f, -0.14f}}, black);  // the sting
        c.ellipse({0.08f, -0.08f}, {0.38f, 0.27f}, black);
        c.ellipse({0.08f, -0.08f}, {0.34f, 0.23f}, yellow);
        // The stripes' tips run into the black rim without crossing it, so they join the outline.
        for (float x : {0.02f, 0.2f}) c.ellipse({x, -0.08f}, {0.06f, 0.23f}, black);
        c.circle({-0.3f, 0.0f}, 0.2f, black);  // the head
        c.circle({-0.3f, 0.0f}, 0.17f, yellow);
        c.circle({-0.36f, 0.04f}, 0.06f, Color::white());
        c.circle({-0.37f, 0.04f}, 0.04f, black);
        c.circle({-0.38f, 0.055f}, 0.012f, Color::white());
        c.arc({-0.38f, -0.06f}, 0.05f, 0.02f, 200, 330, black);
        c.ellipse({-0.24f, -0.08f}, {0.04f, 0.025f}, Color::hex(0xff8fa8, 0.6f));
        // Each arc rises from the head's edge to just under its ball: this one goes from about
        // (-0.37, 0.18) to (-0.31, 0.35), beneath the ball at (-0.32, 0.38). Move an arc and its
        // ball together.
        c.arc({-0.44f, 0.3f}, 0.14f, 0.025f, -60, 20, black);  // feelers
        c.arc({-0.3f, 0.3f}, 0.14f, 0.025f, -70, 10, black);
        c.circle({-0.32f, 0.38f}, 0.03f, black);
        c.circle({-0.18f, 0.37f}, 0.03f, black);
        c.ellipse({0.05f, 0.05f}, {0.14f, 0.05f}, {1, 1, 1, 0.35f}, 10);
    });
}

// `far` picks the name and the fill together, so the two wings don't share a name. The tilted
// ellipse's lower end falls within 0.05 of (0, 0), so the wing turns about its root.
SpritePtr wing(bool far) {
    return painted(far ? "pchela:wing_far" : "pchela:wing", {0.6f, 0.5f}, [far](Canvas& c) {
        c.ellipse({0.05f, 0.2f}, {0.16f, 0.24f}, {0.55f, 0.7f, 0.85f, 0.9f}, -20);
        c.ellipse({0.05f, 0.2f}, {0.13f, 0.21f}, far ? Color{0.85f, 0.93f, 1, 0.8f} : Color{0.93f, 0.98f, 1, 0.9f}, -20);
    }, {0.35f, 0.05f});
}

}  // namespace art::pchela

namespace art::medved {
namespace {
const Color kFur = Color::hex(0xa0623a);
const Color kFurDark = Color::hex(0x7a4526);
const Color kLine = Color::hex(0x5a321b);
const Color kLight = Color::hex(0xe8c497);
// Inks the nose only; the eyes are drawn by the cast's own eye functions.
const Color kEye = Color::hex(0x1d1b20);
}  // namespace

// The pivot leaves 0.105 below the hips, room for the outline's lowest point at -0.08.
SpritePtr body() {
    return painted("medved:body", {2.0f, 2.1f}, [](Canvas& c) {
        c.ellipse({0, 0.9f}, {0.9f, 0.98f}, kLine);
        c.ellipse({0, 0.9f}, {0.85f, 0.93f}, kFur);
        c.ellipse({-0.1f, 0.8f}, {0.55f, 0.68f}, kLight);
    }, {0.5f, 0.05f});
}

// Ears go first so the skull covers their bases. The muzzle, nose and mouth are shifted left to
// turn the face that way.
SpritePtr head() {
    return painted("medved:head", {1.9f, 1.75f}, [](Canvas& c) {
        for (float x : {-0.5f, 0.5f}) {  // ears
            c.circle({x, 1.2f}, 0.27f, kLine);
            c.circle({x, 1.2f}, 0.23f, kFur);
            c.circle({x, 1.2f}, 0.13f, kLight);
        }
        c.circle({0, 0.72f}, 0.72f, kLine);
        c.circle({0, 0.72f}, 0.68f, kFur);
        c.ellipse({-0.22f, 0.46f}, {0.4f, 0.3f}, kLight);  // the muzzle, a little to the left
        c.ellipse({-0.28f, 0.6f}, {0.15f, 0.1f}, kEye);   // the nose
        c.circle({-0.32f, 0.63f}, 0.035f, Color::white());
        c.line({-0.28f, 0.52f}, {-0.28f, 0.4f}, 0.035f, kLine);
        c.arc({-0.38f, 0.4f}, 0.1f, 0.035f, 200, 350, kLine);
        c.arc({-0.18f, 0.4f}, 0.1f, 0.035f, 190, 340, kLine);
        // The near cheek is wider than the far one below, which sits at the face's edge, as on a
        // turned head.
        c.ellipse({0.28f, 0.5f}, {0.14f, 0.09f}, Color::hex(0xff8fa8, 0.5f));
        c.ellipse({-0.65f, 0.48f}, {0.1f, 0.07f}, Color::hex(0xff8fa8, 0.5f));
    }, {0.5f, 0.03f});
}

// The eyes' midpoint is -0.075, left of centre like the face. `eyesShut` uses the same two x
// values, so swapping the pictures doesn't shift the gaze.
SpritePtr eyesOpen() {
    return painted("medved:eyes", {0.9f, 0.3f}, [](Canvas& c) {
        for (float x : {-0.3f, 0.15f}) cast::eye(c, {x, 0}, 0.09f);
    });
}

SpritePtr eyesShut() {
    return painted("medved:eyes_shut", {0.9f, 0.3f}, [](Canvas& c) {
        for (float x : {-0.3f, 0.15f}) {
            // A disc of head fur, a little wider than the open eye's radius of 0.09, serves as the
            // lid behind the closed arc.
            c.circle({x, 0}, 0.1f, kFur);
            cast::shutEye(c, {x, 0.01f}, 0.07f);
        }
    });
}

// Hangs down from the shoulder at (0, 0). The far arm's paw takes the same dark fur as the arm, so
// it recedes.
SpritePtr arm(bool far) {
    return painted(far ? "medved:arm_far" : "medved:arm", {0.5f, 1.1f}, [far](Canvas& c) {
        c.ellipse({0, -0.42f}, {0.2f, 0.48f}, kLine);
        c.ellipse({0, -0.42f}, {0.16f, 0.44f}, far ? kFurDark : kFur);
        c.circle({0, -0.78f}, 0.13f, far ? kFurDark : kLight);
    }, {0.5f, 0.95f});
}

SpritePtr leg(bool far) {
    return painted(far ? "medved:leg_far" : "medved:leg", {0.7f, 0.9f}, [far](Canvas& c) {
        c.ellipse({0, -0.3f}, {0.26f, 0.38f}, kLine);
        c.ellipse({0, -0.3f}, {0.22f, 0.34f}, far ? kFurDark : kFur);
        // The foot points left with the face. Its outline is centred 0.02 lower than its fill,
        // leaving 0.06 of line under the foot but 0.02 above.
        c.ellipse({-0.08f, -0.62f}, {0.28f, 0.14f}, kLine);
        c.ellipse({-0.08f, -0.6f}, {0.24f, 0.1f}, far ? kFurDark : kFur);
        c.ellipse({-0.08f, -0.6f}, {0.12f, 0.06f}, kLight);
    }, {0.5f, 0.95f});
}

SpritePtr shadow() {
    return painted("medved:shadow", {2.6f, 0.5f}, [](Canvas& c) { c.ellipse({0, 0}, {1.2f, 0.18f}, {0, 0, 0, 0.18f}); });
}

}  // namespace art::medved
