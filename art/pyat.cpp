/*
 * Paints the pictures of the farmyard scene in code: a tiled background, a clump of bushes and a
 * chick's shadow. The background starts from the shared farmyard landscape, moves its sun, hills,
 * ground and fence, then lays the yard's own things over it from back to front. The two helpers
 * draw the hen house and a hay bale upward from a foot point, so placing one means choosing where
 * it touches the ground. Each painted picture goes by a "pyat:" key.
 */
#include "art/pyat.h"

#include <cmath>

#include "art/draw.h"
#include "art/kurica.h"
#include "art/landscape.h"
#include "art/picture.h"

using namespace eng;

namespace art::pyat {
namespace {

const Color kWood = Color::hex(0xc0783a), kWoodDark = Color::hex(0x8a4f22), kRoof = Color::hex(0xc0392b);
const Color kHay = Color::hex(0xf2c14e), kHayDark = Color::hex(0xd39e2a);

// The hen house: a small red-roofed shed on legs with a ladder to its door.
void paintKuryatnik(Canvas& c, Vec2 foot) {
    float x = foot.x, y = foot.y;
    softShadow(c, {x + 0.2f, y}, {1.9f, 0.25f}, 0.3f);
    // The legs rise to y + 0.8 while the wall starts at y + 0.7, so the wall, drawn next, hides
    // their tops.
    for (float dx : {-1.2f, 1.2f}) c.rect({x + dx - 0.1f, y, 0.2f, 0.8f}, kWoodDark);
    outlinedRect(c, {x - 1.5f, y + 0.7f, 3.0f, 1.9f}, kWood, kWoodDark, 0.06f, 0.05f);
    for (float dy = 0.95f; dy < 2.55f; dy += 0.32f) c.line({x - 1.45f, y + dy}, {x + 1.45f, y + dy}, 0.03f, withAlpha(kWoodDark, 0.6f));
    outlinedPolygon(c, {{x - 1.8f, y + 2.55f}, {x + 1.8f, y + 2.55f}, {x, y + 3.6f}}, kRoof, darker(kRoof, 0.3f), 0.06f);
    outlinedRect(c, {x - 0.4f, y + 0.85f, 0.8f, 1.1f}, Color::hex(0x3b2414), kWoodDark, 0.05f, 0.35f);
    // The ladder down to the ground, with its rungs.
    c.line({x - 0.35f, y + 0.85f}, {x + 0.9f, y - 0.05f}, 0.07f, kWoodDark);
    c.line({x + 0.05f, y + 0.85f}, {x + 1.3f, y - 0.05f}, 0.07f, kWoodDark);
    // The rungs step along the same slope as the rails, 1.25 across and 0.9 down. For i = 2, t is
    // 0.4 and the rung runs from x + 0.15 to x + 0.55 at y + 0.49. Moving a rail means changing
    // these numbers too.
    for (int i = 1; i < 5; ++i) {
        float t = float(i) / 5.f;
        c.line({x - 0.35f + 1.25f * t, y + 0.85f - 0.9f * t}, {x + 0.05f + 1.25f * t, y + 0.85f - 0.9f * t}, 0.05f, kWood);
    }
    c.circle({x, y + 3.0f}, 0.2f, Color::hex(0xfff3d6));
}

// A round bale of hay lying on the ground.
void paintHay(Canvas& c, Vec2 foot, float k) {
    softShadow(c, {foot.x, foot.y}, {1.1f * k, 0.18f * k}, 0.3f);
    outlinedRect(c, {foot.x - 0.9f * k, foot.y, 1.8f * k, 1.2f * k}, kHay, kHayDark, 0.05f * k, 0.55f * k);
    // Seven leaning straws, the last ending at 0.78 k from the middle, inside the bale's half
    // width of 0.9 k.
    for (int i = 0; i < 7; ++i) {
        float x = foot.x - 0.7f * k + 0.23f * k * float(i);
        c.line({x, foot.y + 0.15f * k}, {x + 0.1f * k, foot.y + 1.05f * k}, 0.03f * k, kHayDark);
    }
}

}  // namespace

std::vector<SpritePtr> background(Vec2 size) {
    Landscape l = farmyard(size);
    float h = size.y / 2;
    const float ground = -0.9f;
    l.sun = Sun{{1.4f, h - 1.3f}, 0.85f};
    // The first hill and the ground are used unchecked here, so farmyard must supply both.
    l.hills[0].top = rolling(ground + 1.6f, {{0.6f, 0.42f, 0.5f}, {0.3f, 1.2f, 0}});
    l.hills[0].trees.at = {-11.5f, -5.2f, 8.9f, 11.2f};
    l.ground->top = rolling(ground, {{0.15f, 0.6f, 1.5f}});
    l.ground->colour = Color::hex(0x8cc95a);
    l.ground->deep = Color::hex(0x6aac3c);
    l.ground->flowers = 0.08f;
    l.fence = Fence{rolling(ground + 0.35f, {{0.1f, 0.5f, 1}}), 1.1f};
    // The painter captures its own copy of the landscape, so changes to it must come before this
    // call.
    return withSunAbove(tiled("pyat:fon", size, [=](Canvas& c) {
        paintLandscape(c, l);
        // A trodden patch of the yard where the hen keeps her chicks.
        c.ellipse({-0.4f, -3.4f}, {5.6f, 1.1f}, withAlpha(Color::hex(0xd9c38a), 0.55f));
        c.ellipse({-0.4f, -3.4f}, {4.8f, 0.85f}, withAlpha(Color::hex(0xe6d29c), 0.6f));
        // The remainders scatter the grain without random numbers, so it falls the same way at
        // every painting: x from -4.4 up to 3.8, y from -3.9 up to -2.9. Grain 7 lands at about
        // (-3.01, -3.63).
        for (int i = 0; i < 26; ++i) {  // grain scattered on it
            float x = -4.4f + std::fmod(float(i) * 1.37f, 8.2f), y = -3.9f + std::fmod(float(i) * 0.61f, 1.0f);
            c.ellipse({x, y}, {0.05f, 0.03f}, Color::hex(0xc9962f));
        }
        paintKuryatnik(c, {-8.6f, ground - 0.3f});
        paintHay(c, {-10.8f, -3.2f}, 1.0f);
        paintHay(c, {9.6f, -3.6f}, 1.1f);
        for (float x = -12.5f; x < 13; x += 1.1f) paintTuft(c, {x, -4.8f + 0.15f * std::sin(x * 2.1f)}, 1.1f);
        // The colour number comes from x and can be negative: -6.8 gives -20.
        for (auto [x, y] : {std::pair{-6.8f, -4.3f}, std::pair{3.9f, -4.4f}, std::pair{7.8f, -2.4f}, std::pair{-2.6f, -1.5f}})
            paintFlower(c, {x, y}, 1.1f, flowerColour(int(x * 3)));
    }), "pyat:fon", l);
}

SpritePtr kusty() {
    return painted("pyat:kusty", {3.4f, 2.0f}, [](Canvas& c) {
        const Color dark = Color::hex(0x3f8f3a), light = Color::hex(0x52a845), rim = Color::hex(0x2c6b29);
        struct P { float x, y, r; bool lit; } puffs[] = {{-1.1f, 0.55f, 0.55f, false}, {1.1f, 0.55f, 0.58f, false},
                                                       {-0.45f, 0.95f, 0.62f, true}, {0.5f, 1.0f, 0.6f, true},
                                                       {0, 0.5f, 0.6f, false}};
        softShadow(c, {0, 0.05f}, {1.6f, 0.2f}, 0.3f);
        // All the rims go down before any fill, so the fills cover them where puffs overlap and
        // the dark edge is left round the clump as a whole.
        for (auto p : puffs) c.circle({p.x, p.y}, p.r + 0.05f, rim);
        for (auto p : puffs) c.circle({p.x, p.y}, p.r, p.lit ? light : dark);
        for (auto [x, y] : {std::pair{-0.7f, 1.2f}, std::pair{0.3f, 1.35f}, std::pair{0.9f, 0.7f}, std::pair{-0.2f, 0.6f}})
            c.ellipse({x, y}, {0.16f, 0.08f}, withAlpha(lighter(light, 0.5f), 0.5f), 25);
        for (auto [x, y] : {std::pair{-1.2f, 0.7f}, std::pair{0.1f, 1.1f}, std::pair{1.25f, 0.9f}})
            c.circle({x, y}, 0.09f, Color::hex(0xe63946));
    }, {0.5f, 0.02f});
}

SpritePtr tenCiplenka() {
    return kurica::silhouette();
}

}  // namespace art::pyat
