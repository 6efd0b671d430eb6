// Odd shapes for the pointer and the physics: concave polygon colliders and hit tests on a
// picture's own opaque pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/polygon.h"
#include "platform/render.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;

namespace {

// An L: the notch is the upper right (x > 1 and y > 1).
const std::vector<Vec2> kL{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};

bool convexCcw(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
    }
    return true;
}

}  // namespace

TEST(ConvexPieces, CoverTheOutlineWithConvexPiecesOfAtMostEightCorners) {
    std::vector<Vec2> star, comb;
    for (int i = 0; i < 10; ++i) {
        float a = float(i) * kPi / 5, r = i % 2 ? 0.4f : 1.f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int i = 0; i < 6; ++i) {  // teeth down from a bar
        comb.push_back({float(i), 0});
        comb.push_back({float(i) + 0.5f, 0});
        comb.push_back({float(i) + 0.5f, 2});
        comb.push_back({float(i) + 1, 2});
    }
    comb.push_back({6, 3});
    comb.push_back({0, 3});
    std::reverse(comb.begin(), comb.end());  // clockwise: either winding is taken
    std::vector<Vec2> lWithRepeats = kL;
    lWithRepeats.insert(lWithRepeats.begin() + 1, {2, 0});  // a corner on a straight edge
    lWithRepeats.push_back({0, 0});                          // closed by repeating the first

    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        std::size_t minPieces;
    };
    for (const Case& c : {Case{"L", kL, 2}, Case{"L with repeats", lWithRepeats, 2}, Case{"star", star, 5},
                          Case{"comb", comb, 7}, Case{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1}}) {
        SCOPED_TRACE(c.name);
        auto pieces = convexPieces(c.outline);
        ASSERT_GE(pieces.size(), c.minPieces);
        float sum = 0;
        for (const auto& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(convexCcw(p));
            EXPECT_GT(signedArea(p), 0);
            sum += signedArea(p);
        }
        EXPECT_NEAR(sum, std::fabs(signedArea(c.outline)), 1e-4f) << "no overlap, no gap";
        if (std::string(c.name) == "square") {
            EXPECT_EQ(pieces.size(), 1u) << "a convex outline stays whole";
        }
    }
    // Nothing to cut: too few corners, no area, or a coordinate that is not a number.
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    EXPECT_TRUE(convexPieces({{0, 0}, {1, NAN}, {1, 1}}).empty());
    // A bow tie crosses itself: its hull is taken.
    auto tie = convexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    float sum = 0;
    for (const auto& p : tie) sum += signedArea(p);
    EXPECT_NEAR(sum, 4, 1e-4f);
}

namespace {

struct Counter : Component {
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};

struct Shapes : ::testing::Test {
    testing_support::TestEngine e;
    void SetUp() override {
        e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e->startWith("s");
    }
    Object* pick(Vec2 world) { return e->pickObject(e->mainCamera()->WorldToScreenPoint({world.x, world.y, 0})); }
    Object* backdrop() {
        Object* b = e->CreateObject("backdrop");
        b->AddComponent<SpriteRenderer>()->sortingOrder = -10;
        auto* box = b->AddComponent<BoxCollider2D>();
        box->size = {20, 20};
        box->isTrigger = true;  // tappable, but nothing rests on it
        return b;
    }
};

}  // namespace

TEST_F(Shapes, AConcaveLIsTappedOnlyOnItsArmsAndBodiesRestInItsNotch) {
    backdrop();
    Object* l = e->CreateObject("L");
    l->transform().setPosition({-2, -2, 0});
    l->AddComponent<SpriteRenderer>();
    auto* poly = l->AddComponent<PolygonCollider2D>();
    poly->points = kL;
    EXPECT_EQ(pick({-1.5f, 1}), l) << "the upright arm";
    EXPECT_EQ(pick({1, -1.5f}), l) << "the lying arm";
    EXPECT_EQ(pick({0, 0})->name, "backdrop") << "the notch is not the L";

    // A ball dropped into the notch falls to its floor (a hull would hold it up at y > 1.5)
    // and tells of its landing once, though it touches both pieces of the corner.
    e->advance(0.05);
    EXPECT_GE(poly->shapeCount(), 2);
    Object* ball = e->CreateObject("ball");
    ball->transform().setPosition({-0.8f, 1.5f, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* counter = ball->AddComponent<Counter>();
    e->advance(3);
    Vec3 p = ball->transform().position();
    EXPECT_NEAR(p.y, -1 + 0.25f, 0.05f);
    EXPECT_NEAR(p.x, -1 + 0.25f, 0.05f) << "against the upright arm";
    EXPECT_EQ(counter->enters, 1);

    // Reshaped: the outline is read again at the next step.
    poly->points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    e->advance(0.05);
    EXPECT_EQ(poly->shapeCount(), 1);
    EXPECT_EQ(pick({0, 0}), l);
}

namespace {

// A ring of outer radius 0.9 and inner 0.5 on a 2 x 2 picture.
SpritePtr ringSprite() {
    auto s = std::make_shared<Sprite>();
    s->name = "ring";
    s->size = {2, 2};
    s->paint = [](Canvas& c) { c.ring({0, 0}, 0.7f, 0.4f, Color::hex(0x4488ff)); };
    return s;
}

}  // namespace

TEST_F(Shapes, APictureWithAHoleIsTappedOnlyWhereItIsOpaque) {
    backdrop();
    Object* ring = e->CreateObject("ring");
    ring->AddComponent<SpriteRenderer>()->sprite = ringSprite();
    auto* circle = ring->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    EXPECT_EQ(pick({0, 0}), ring) << "without a threshold the circle decides";
    circle->alphaHitThreshold = 0.5f;
    EXPECT_EQ(pick({0, 0})->name, "backdrop") << "through the hole";
    EXPECT_EQ(pick({0.7f, 0}), ring);
    EXPECT_EQ(pick({0, -0.7f}), ring);
    EXPECT_EQ(pick({0.65f, 0.65f})->name, "backdrop") << "outside the ring, inside the circle";
    ring->GetComponent<SpriteRenderer>()->color.a = 0;
    EXPECT_EQ(pick({0.7f, 0}), ring) << "a faded picture keeps its shape";

    // A cut-out figure: the collider on the root, the pictures on its parts.
    Object* figure = e->CreateObject("figure");
    figure->transform().setPosition({4, 0, 0});
    auto* body = figure->AddComponent<BoxCollider2D>();
    body->size = {4, 4};
    body->alphaHitThreshold = 0.5f;
    Object* part = e->CreateObject("part", &figure->transform());
    part->transform().setLocalPosition({1, 0, 0});
    part->AddComponent<SpriteRenderer>()->sprite = ringSprite();
    EXPECT_EQ(pick({5.7f, 0}), figure);
    EXPECT_EQ(pick({5, 0})->name, "backdrop");
    EXPECT_EQ(pick({3, 1.5f})->name, "backdrop") << "where no part is drawn";
}

TEST(AlphaMasks, PictureFilesAreReadByTheBackendsLoader) {
    testing_support::TempDir dir;
    Canvas canvas(64, 64, {-1, -1, 2, 2});
    canvas.ring({0, 0}, 0.7f, 0.4f, Color::white());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(canvas.rgba().data()), 64, 64, 32,
                                                        64 * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    sdl::initLibraries();
    std::string file = dir.file("ring.png");
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);

    Sprite fromFile;
    fromFile.size = {2, 2};
    fromFile.file = file;
    Sprite missing;
    missing.file = dir.file("nowhere.png");
    sdl::installAlphaMaskLoader();
    AlphaMaskPtr m = alphaMaskOf(fromFile);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->width, 64);
    EXPECT_LT(m->at({0.5f, 0.5f}), 0.1f) << "the hole";
    EXPECT_GT(m->at({0.5f + 0.35f, 0.5f}), 0.9f) << "the ring";
    EXPECT_EQ(m->at({1.5f, 0.5f}), 0.f) << "outside the picture";
    EXPECT_EQ(alphaMaskOf(missing), nullptr) << "a missing file tells nothing; the shape decides";
}
