// The landscape painter every scene's background comes from.
//
// A scene describes its background as a Landscape: plain data, every part optional, in
// picture units with (0, 0) at the picture's middle and y up. Painted back to front:
//
//   sky       a gradient; night adds stars; a stripe colour turns it into a papered wall
//   sun/moon  a sun with a glow (and rays), or a crescent moon
//   rainbow   bands round a centre
//   clouds    still clouds painted in (drifting ones are sprites: art::cloud)
//   hills     far to near, each a height function with its own trees
//   water     a sea or lake from its level down, with wave lines
//   ground    meadow, sand, floor or table top, from its height function down, its trees
//   road      a band along a height function, kerbs and a dashed middle line
//   fence     posts and rails along a height function
//   flowers and grass tufts scattered on the ground, below the road
//
// Heights are functions of x; art::rolling(base, waves) gives a gentle line of sine waves.
// Flowers and stars fall where a fixed seed puts them: the same picture every run.
//
//   art::Landscape l = art::meadow({30, 10});        // or farmyard, seaside, forest, night, kitchen
//   l.sun = art::Sun{{6.6f, 3.7f}, 0.85f};
//   l.hills[0].trees.at = {-9.6f, -5.6f, 5.1f, 8.2f};
//   scenes::addPicture(s, "Fon", art::landscape("avtobus", l), {0, 0, 0}, -100);
//
// art::landscape cuts the picture into tiles (art/picture.h); `name` plus the size must be
// unique per distinct picture, as the tiles are cached by it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/render.h"

namespace art {

using Height = std::function<float(float x)>;

struct Wave { float amplitude, frequency, phase; };
// base + sum of amplitude * sin(x * frequency + phase).
Height rolling(float base, std::vector<Wave> waves = {});

enum class TreeKind { Round, Pine, Bush };

struct Trees {
    std::vector<float> at;  // x of each tree; each stands on its hill's line
    float scale = 1;        // 1: a round tree about 2.1 units high
    TreeKind kind = TreeKind::Round;
    eng::Color dark = eng::Color::hex(0x3f8f3a), light = eng::Color::hex(0x4fa845);
    float sink = 0.2f;      // how far the foot stands below the line
    float crest = 0;        // each tree moves up to this far towards the hill's highest point
};

struct Sky {
    eng::Color top = eng::Color::hex(0x5fb8f0), horizon = eng::Color::hex(0xd4f1ff);
    int stars = 0;                      // twinkles in the upper part (a night sky)
    eng::Color stripe{0, 0, 0, 0};      // wallpaper stripes of this colour; alpha 0: none
    float stripeWidth = 0.7f;
};

struct Sun {
    eng::Vec2 at;
    float radius = 0.9f;
    bool rays = true;
};

struct Moon {
    eng::Vec2 at;
    float radius = 0.8f;
};

struct Rainbow {
    eng::Vec2 centre;
    float radius = 9.36f;  // of the outer band
    float fromDeg = 20, toDeg = 160;
    float alpha = 0.55f;
};

struct Cloud {
    eng::Vec2 at;
    float width = 3;
};

struct Hill {
    Height top;
    eng::Color colour = eng::Color::hex(0xa6dc7c);
    Trees trees;
};

struct Water {
    float level = 0;
    eng::Color far = eng::Color::hex(0x7fd0f5), near = eng::Color::hex(0x2e8fd6);
    bool waves = true;
};

enum class Cover {
    Grass,   // flowers and tufts
    Sand,    // a few pebbles and shells
    Planks,  // floor or table top: boards with a dark lip at the top line
    Plain,
};

struct Ground {
    Height top;
    eng::Color colour = eng::Color::hex(0x74c64f);  // at the top line
    eng::Color deep = eng::Color::hex(0x57a83a);    // at the picture's bottom edge
    Cover cover = Cover::Grass;
    float flowers = 0.3f;   // per square unit of ground (sand: shells and pebbles, fewer)
    float tufts = 0.1f;     // per square unit of ground
    float flowerScale = 0.92f;
    float clear = 0.6f;     // flowers keep this far below the top line (or the road)
    std::vector<eng::Rect> bare;  // kept free of flowers and tufts: where a scene's things stand
    Trees trees;            // standing on the top line, in front of the hills
};

struct Road {
    Height surface;  // where wheels touch
    float above = 0.3f, below = 0.6f;
    eng::Color asphalt = eng::Color::hex(0x6b7280);
};

struct Fence {
    Height base;
    float height = 1.0f;
    float from = -1e9f, to = 1e9f;  // x range (clipped to the picture)
    float postEvery = 0.9f;
    eng::Color wood = eng::Color::hex(0xd9a066);
};

struct Landscape {
    eng::Vec2 size{20, 10};
    Sky sky;
    std::optional<Sun> sun;
    std::optional<Moon> moon;
    std::optional<Rainbow> rainbow;
    std::vector<Cloud> clouds;
    std::vector<Hill> hills;  // far first
    std::optional<Water> water;
    std::optional<Ground> ground;
    std::optional<Road> road;
    std::optional<Fence> fence;
    unsigned seed = 1;        // where flowers, tufts and stars fall
};

// Ready-made moods to start from; each fills the whole `size` and can be adjusted.
Landscape meadow(eng::Vec2 size);    // sunny sky, far hills with trees, a flowery meadow
Landscape farmyard(eng::Vec2 size);  // the meadow with a wooden fence and more grass
Landscape forest(eng::Vec2 size);    // rows of pines and round trees on darker hills
Landscape seaside(eng::Vec2 size);   // the sea to the horizon and a sandy beach
Landscape night(eng::Vec2 size);     // a dark blue sky with stars and the moon, dim hills
Landscape kitchen(eng::Vec2 size);   // a papered wall and a wooden table top

// Paints the whole landscape on a canvas covering any part of it.
void paintLandscape(eng::Canvas& c, const Landscape& l);
// The picture as tiles with their origin at its middle (see art::tiled).
std::vector<eng::SpritePtr> landscape(const std::string& name, const Landscape& l);
// The pieces of a picture of `l` (named `name`) with, when the sun's glow or rays reach past
// its top edge, one more above it: a view taller than the picture (4:3, 5:4) shows the camera's
// plain sky there, and the sun goes on over it instead of ending in a straight edge.
std::vector<eng::SpritePtr> withSunAbove(std::vector<eng::SpritePtr> pieces, const std::string& name, const Landscape& l);

// ---- pieces, for painters that add their own ----
// A tree standing on `base`; scale 1 is about 2.1 units high.
void paintTree(eng::Canvas& c, eng::Vec2 base, float scale, TreeKind kind = TreeKind::Round,
               eng::Color dark = eng::Color::hex(0x3f8f3a), eng::Color light = eng::Color::hex(0x4fa845));
// A five-petal flower; scale 1 is about 0.46 units across.
void paintFlower(eng::Canvas& c, eng::Vec2 at, float scale, eng::Color petal);
eng::Color flowerColour(int i);  // cycles through the meadow's petal colours
void paintTuft(eng::Canvas& c, eng::Vec2 at, float scale, eng::Color grass = eng::Color::hex(0x3f8f2f));
// A cloud of puffs `size` across and high, centred on `at`.
void paintCloud(eng::Canvas& c, eng::Vec2 at, eng::Vec2 size);
void paintSun(eng::Canvas& c, const Sun& sun);
void paintMoon(eng::Canvas& c, const Moon& moon);
// A pond: water in an ellipse with a light rim.
void paintPond(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 radii);

}  // namespace art
