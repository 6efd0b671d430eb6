// The painters: the landscape's moods, tiles that fit together, pictures by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/bolshe.h"
#include "art/draw.h"
#include "art/landscape.h"
#include "art/picture.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;

namespace {

float distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }
float brightness(Color c) { return (c.r + c.g + c.b) / 3; }

// A painted picture on a canvas of `perUnit` pixels a unit.
Canvas paint(Vec2 size, const std::function<void(Canvas&)>& painter, float perUnit = 10) {
    Canvas c(int(size.x * perUnit), int(size.y * perUnit), {-size.x / 2, -size.y / 2, size.x, size.y});
    painter(c);
    return c;
}
Color at(const Canvas& c, Vec2 p) {
    Vec2 px = c.toPixel(p);
    return c.pixel(int(px.x), int(px.y));
}

// A view `half` world units either side of the origin with the pieces drawn there.
DrawList drawnAtOnePlace(const std::vector<SpritePtr>& pieces, Vec2 half) {
    DrawList list;
    list.halfWidth = half.x;
    list.halfHeight = half.y;
    for (const SpritePtr& t : pieces) {
        DrawItem d;
        d.kind = DrawItem::SpriteQuad;
        d.sprite = t;
        d.local = t->bounds();
        d.color = Color::white();
        list.items.push_back(d);
    }
    return list;
}

}  // namespace

TEST(Landscape, EveryMoodFillsThePictureSkyAboveGroundBelow) {
    const Vec2 size{20, 10};
    struct Mood {
        const char* name;
        art::Landscape (*make)(Vec2);
    } moods[] = {{"meadow", art::meadow},   {"farmyard", art::farmyard}, {"forest", art::forest},
                 {"seaside", art::seaside}, {"night", art::night},       {"kitchen", art::kitchen}};
    for (const Mood& m : moods) {
        art::Landscape l = m.make(size);
        Canvas c = paint(size, [&](Canvas& cv) { art::paintLandscape(cv, l); });
        int holes = 0;
        for (int y = 0; y < c.height(); y += 3)
            for (int x = 0; x < c.width(); x += 3) holes += c.pixel(x, y).a < 0.99f;
        EXPECT_EQ(holes, 0) << m.name;
        ASSERT_TRUE(l.ground && l.ground->top) << m.name;
        // Near the top corner (clear of sun and moon) the sky; at the bottom the ground's deep colour.
        EXPECT_LT(distance(at(c, {-9.8f, 4.9f}), l.sky.top), 0.25f) << m.name;
        EXPECT_LT(distance(at(c, {3.3f, -4.95f}), l.ground->deep), 0.3f) << m.name;
    }
    // Night is dark above, the kitchen's wall is warm and light.
    Canvas night = paint(size, [&](Canvas& cv) { art::paintLandscape(cv, art::night(size)); });
    EXPECT_LT(brightness(at(night, {-6, 4.5f})), 0.3f);
    Canvas kitchen = paint(size, [&](Canvas& cv) { art::paintLandscape(cv, art::kitchen(size)); });
    EXPECT_GT(brightness(at(kitchen, {0, 3})), 0.8f);
}

TEST(Landscape, PartsLandWhereTheirHeightsSay) {
    art::Landscape l;
    l.size = {16, 8};
    l.sky.top = l.sky.horizon = Color::hex(0x0000ff);
    art::Hill hill;
    hill.top = art::rolling(1);  // flat at y = 1
    hill.colour = Color::hex(0x00ff00);
    l.hills.push_back(hill);
    art::Ground g;
    g.top = art::rolling(-2, {{0.5f, 1, 0}});
    g.colour = g.deep = Color::hex(0xff0000);
    g.cover = art::Cover::Plain;
    l.ground = g;
    l.water = art::Water{-0.5f, Color::hex(0xffff00), Color::hex(0xffff00), false};
    Canvas c = paint(l.size, [&](Canvas& cv) { art::paintLandscape(cv, l); });
    EXPECT_LT(distance(at(c, {0, 2}), Color::hex(0x0000ff)), 0.1f);   // sky
    EXPECT_LT(distance(at(c, {0, 0.5f}), Color::hex(0x00ff00)), 0.1f);  // hill
    EXPECT_LT(distance(at(c, {0, -1}), Color::hex(0xffff00)), 0.1f);   // water below its level
    float x = 3.14159f / 2;                                             // ground top at -1.5 here
    EXPECT_LT(distance(at(c, {x, -1.7f}), Color::hex(0xff0000)), 0.1f);
    EXPECT_LT(distance(at(c, {x, -1.3f}), Color::hex(0xffff00)), 0.1f);
}

TEST(Tiles, PiecesCoverThePictureOnceAndDrawItWhole) {
    testing_support::TestEngine e;
    const Vec2 size{13, 7};
    auto quadrants = [](Canvas& c) {
        c.rect({-7, -4, 7, 4}, Color::hex(0xff0000));
        c.rect({0, -4, 7, 4}, Color::hex(0x00ff00));
        c.rect({-7, 0, 7, 4}, Color::hex(0x0000ff));
        c.rect({0, 0, 7, 4}, Color::hex(0xffff00));
    };
    std::vector<SpritePtr> tiles = art::tiled("test-quadrants", size, quadrants, 4);
    ASSERT_EQ(tiles.size(), 8u);  // 4 across, 2 up
    float area = 0;
    for (const SpritePtr& t : tiles) {
        EXPECT_LE(t->size.x, 4.f);
        EXPECT_LE(t->size.y, 4.f);
        Rect b = t->bounds();
        EXPECT_GE(b.x, -size.x / 2 - 1e-4f);
        EXPECT_LE(b.x + b.width, size.x / 2 + 1e-4f);
        area += b.width * b.height;
    }
    EXPECT_NEAR(area, size.x * size.y, 1e-3f);
    EXPECT_EQ(art::tiled("test-quadrants", size, quadrants, 4)[3], tiles[3]);  // cached

    // Drawn at one place, the pieces make the picture.
    ASSERT_TRUE(sdl::initLibraries());
    sdl::Offscreen off(260, 140);  // 20 pixels a unit
    ASSERT_TRUE(off.ok());
    DrawList list = drawnAtOnePlace(tiles, {6.5f, 3.5f});
    off.draw(list);
    auto pixel = [&](float x, float y) { return off.pixel(int(130 + x * 20), int(70 - y * 20)); };
    EXPECT_LT(distance(pixel(-3, -2), Color::hex(0xff0000)), 0.1f);
    EXPECT_LT(distance(pixel(5.9f, -3), Color::hex(0x00ff00)), 0.1f);
    EXPECT_LT(distance(pixel(-6.2f, 3.2f), Color::hex(0x0000ff)), 0.1f);
    EXPECT_LT(distance(pixel(0.2f, 0.2f), Color::hex(0xffff00)), 0.1f);
}

// In a view taller than the picture the sky above it is the camera's plain colour: a sun near
// the top edge goes on over it, with no straight edge where the picture ends.
TEST(Landscape, TheSunGoesOnAboveThePicturesTopEdge) {
    testing_support::TestEngine e;
    art::Landscape l = art::meadow({16, 8});
    l.sun = art::Sun{{2, 3}, 0.8f};  // its glow reaches 1.16 past the top
    const Color sky = l.sky.top;
    std::vector<SpritePtr> pieces = art::landscape("test-sun-above", l);
    art::Landscape low = l;
    low.sun = art::Sun{{2, 0}, 0.8f};
    EXPECT_EQ(art::landscape("test-sun-low", low).size(), pieces.size() - 1) << "a sun clear of the edge adds nothing";

    ASSERT_TRUE(sdl::initLibraries());
    sdl::Offscreen off(320, 240);  // 20 pixels a unit, 16 x 12 units: 2 above the picture
    ASSERT_TRUE(off.ok());
    DrawList list = drawnAtOnePlace(pieces, {8, 6});
    list.background = sky;
    off.draw(list);
    auto pixel = [&](float x, float y) { return off.pixel(int(160 + x * 20), int(120 - y * 20)); };
    const Color below = pixel(2.3f, 3.98f), above = pixel(2.3f, 4.02f);  // rows on either side, between two rays
    EXPECT_GT(distance(above, sky), 0.1f) << "the glow goes on above the edge";
    EXPECT_LT(distance(above, below), 0.06f) << "no straight edge";
    EXPECT_LT(distance(pixel(2, 5.8f), sky), 0.02f) << "past the glow, the plain sky";
}

TEST(Pictures, PaintedFirstThenTheEmojiSetWithOneSizeAndPivotRule) {
    testing_support::TestEngine e(true);
    // A painted picture: its larger side is the size, the pivot where asked.
    SpritePtr home = art::picture("home", 1.4f, {0.5f, 0});
    ASSERT_TRUE(home);
    EXPECT_TRUE(bool(home->paint));
    EXPECT_FLOAT_EQ(std::max(home->size.x, home->size.y), 1.4f);
    EXPECT_EQ(home->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(art::picture("home", 1.4f, {0.5f, 0}), home);
    SpritePtr tree = art::picture("round_tree", 2);
    EXPECT_FLOAT_EQ(tree->size.y, 2);
    EXPECT_LT(tree->size.x, 2);
    // Painted about their rectangle's middle whatever the pivot: the house is in the picture.
    Canvas c(40, 40, home->bounds());
    home->paint(c);
    EXPECT_GT(c.pixel(20, 20).a, 0.9f);
    EXPECT_LT(c.pixel(1, 1).a, 0.1f);

    // Not painted: the emoji set's picture, the same rule.
    SpritePtr apple = art::picture("apple", 1.25f, {0.5f, 0});
    EXPECT_FALSE(bool(apple->paint));
    EXPECT_EQ(apple, e->assets().icon("apple", 1.25f, {0.5f, 0}));
    // No painted name hides a picture of the set, so both stay reachable by name.
    for (const std::string& name : art::paintedNames()) {
        EXPECT_TRUE(art::isPainted(name));
        EXPECT_FALSE(e->assets().exists("art/" + name + ".svg")) << name;
    }
    EXPECT_FALSE(art::isPainted("apple"));
}

TEST(Badge, RingAndDiscAreTwoPicturesTheDigitsFitTheDisc) {
    testing_support::TestEngine e;
    SpritePtr ring = art::badgeBack(0.7f), disc = art::badgeFace(0.7f);
    Canvas r = paint({0.7f, 0.7f}, [&](Canvas& c) { ring->paint(c); }, 200);
    Canvas d = paint({0.7f, 0.7f}, [&](Canvas& c) { disc->paint(c); }, 200);
    // The ring shows white around the disc's edge; the disc is white to be tinted.
    EXPECT_GT(brightness(at(r, {0.3f, 0})), 0.95f);
    EXPECT_LT(at(d, {0.3f, 0}).a, 0.05f);
    EXPECT_GT(brightness(at(d, {0, 0})), 0.95f);
    EXPECT_LT(art::badgeDigitSize(0.7f), 0.7f * 0.8f);
    EXPECT_GT(art::badgeDigitSize(0.7f), 0.7f * 0.6f);
}

// The more-or-less pictures of a group of any size: two rows as even as can be, each spread
// across the pool or lawn, none on its rim, none over another.
TEST(BolsheSlots, EveryGroupSpreadsOverItsPlaceClearOfTheRim) {
    namespace b = art::bolshe;
    const float half = b::kPicture / 2, rim = 0.25f;
    for (int n = 1; n <= 10; ++n) {
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < n; ++i) {
            eng::Vec2 p = b::slot(i, n);
            EXPECT_LE(std::fabs(p.x) + half, b::kGroup.x / 2 - rim) << n << " pictures: " << i << " on the rim";
            EXPECT_LE(std::fabs(p.y) + half, b::kGroup.y / 2 - rim + 0.2f) << n << " pictures: " << i << " on the rim";
            for (int j = 0; j < i; ++j)
                EXPECT_GE((p - b::slot(j, n)).length(), b::kPicture * 0.99f) << n << " pictures: " << i << " over " << j;
            if (p.y >= 0) left = std::min(left, p.x), right = std::max(right, p.x);
        }
        if (n >= 4) {
            EXPECT_GE(right - left, b::kGroup.x * 0.4f) << n << " pictures crowd together";
        }
        // The middle of the upper row is the group's middle: no corner is favoured.
        EXPECT_NEAR((left + right) / 2, 0, 1e-4f) << n;
    }
}
