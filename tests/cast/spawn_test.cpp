// A character stood by cast::spawn: at the height asked for, tapped on its figure's outline
// and not in the empty corners of its box, and a finger wide when it is small.
#include <gtest/gtest.h>

#include "cast/cast.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/physics.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Gives every test its own engine with an empty scene already started, so s() has an active scene
// to spawn into.
struct Stage : ::testing::Test {
    testing_support::TestEngine e;
    void SetUp() override {
        e->registerScene("stage", [](Scene&) {});
        e->startWith("stage");
    }
    Scene& s() { return e->activeScene(); }
};

}  // namespace

TEST_F(Stage, TheHareStandsAtItsHeightAndIsTappedOnItsOutlineNotItsBox) {
    Object* hare = cast::spawn(s(), cast::zayac(), {1, -2, 0}, 4.4f);
    e->step();
    // The height asked for arrives as the object's scale: 4.4 / 3.9 is about 1.128.
    EXPECT_NEAR(hare->transform().lossyScale().x, 4.4f / 3.9f, 1e-4f);
    auto* hit = hare->GetComponent<PolygonCollider2D>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hare->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(hare->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(hare->GetComponent<Animator>()->currentState(), "idle");

    Affine m = hare->transform().worldMatrix();
    Rect box = FigureBounds(*hare);
    // Takes fractions of the box, u from the left and v from the bottom, and carries the point
    // through the hare's matrix, because the box is in the figure's own units while HitTest is
    // given world points.
    auto world = [&](float u, float v) { return m.apply({box.x + u * box.width, box.y + v * box.height}); };
    EXPECT_TRUE(hit->HitTest(world(0.5f, 0.3f))) << "the belly";
    EXPECT_TRUE(hit->HitTest(world(0.5f, 0.9f))) << "between the ears";
    // Both points lie 2% in from the sides and the top, so a collider as large as the box would
    // take them and fail here.
    for (Vec2 corner : {world(0.02f, 0.98f), world(0.98f, 0.98f)})
        EXPECT_FALSE(hit->HitTest(corner)) << "beside an ear, inside the box at " << corner.x << "," << corner.y;
}

TEST_F(Stage, ASmallFigureIsAFingerWideAndTheDefSaysWhatItCarries) {
    cast::CharacterDef d;
    d.name = "Tochka";
    d.height = 0.3f;
    d.parts = {{"body", "", e->assets().drawn("test:tochka", {0.3f, 0.3f}, [](Canvas& c) {
                    c.ellipse({0, 0}, {0.15f, 0.15f}, Color::black());
                }), {0, 0}, 1}};
    // Counted in world units: the dot stands only 0.5 across, so its own outline falls short of
    // this.
    d.hit.atLeast = 1;
    d.audio = false;
    Object* dot = cast::spawn(s(), d, {0, 0, 0}, 0.5f);
    auto* box = dot->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr) << "an outline under a unit gives way to a box";
    float k = dot->transform().localScale().x;
    EXPECT_NEAR(k, 0.5f / 0.3f, 1e-4f);
    // The collider's size is in local units, hence the factor k: with k about 1.667 it must be at
    // least 0.6, twice the 0.3 drawn.
    EXPECT_GE(box->size.x * k, 1 - 1e-4f);
    EXPECT_GE(box->size.y * k, 1 - 1e-4f);
    EXPECT_EQ(dot->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(dot->GetComponent<Animator>(), nullptr) << "no states, no animator";
}
