// Quiet when still: the menu's idle motion settles when nobody touches the screen, so its
// picture stops changing and the window may sleep; a touch wakes it.
#include <gtest/gtest.h>

#include "app/glavnaya.h"
#include "app/scene_table.h"
#include "platform/render.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Settling : ::testing::Test {
    testing_support::TestEngine e{true};
    void SetUp() override {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, "glavnaya"));
    }
    // Whether the picture changes from one frame to the next.
    bool moving() {
        DrawList before, after;
        e->collectDraw(before);
        e->step();
        e->collectDraw(after);
        return !before.sameAs(after);
    }
    // A touch on the sky, where nothing answers it.
    void touch() {
        Vec2 sky{10, float(e->screen().height) - 10};
        e->input().pointerDown(sky);
        e->step();
        e->input().pointerUp(sky);
        e->step();
    }
};

}  // namespace

TEST_F(Settling, TheStillMenuStopsChangingAndATouchWakesIt) {
    e->advance(2);
    EXPECT_TRUE(moving()) << "clouds drift and buttons bob";
    e->advance(15);
    EXPECT_FALSE(moving()) << "settled 15 s after the last touch";
    EXPECT_GT(e->idleFor(), 1) << "and nothing is due soon";

    touch();
    e->advance(0.2);
    EXPECT_TRUE(moving()) << "a touch wakes it";
    // A child who keeps touching keeps it moving.
    for (int i = 0; i < 4; ++i) {
        e->advance(10);
        EXPECT_TRUE(moving()) << i;
        touch();
    }
    e->advance(17);
    EXPECT_FALSE(moving());
}

// Every scene of the table, left alone, comes to rest: its picture stops changing and nothing
// is due soon, so a window draws nothing and sleeps.
TEST(SettlingEveryScene, EachSceneLeftAloneStopsChanging) {
    for (const app::SceneInfo& row : scenes::sceneTable()) {
        if (!row.build) continue;
        SCOPED_TRACE(row.name);
        testing_support::TestEngine e{true};
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, row.name));
        e->advance(19, 0.1f);  // the benchmark counts from 20 s
        DrawList before, after;
        e->collectDraw(before);
        e->advance(1);
        e->collectDraw(after);
        EXPECT_TRUE(before.sameAs(after));
        EXPECT_TRUE(e->resting());
        EXPECT_GT(e->idleFor(), 0.25);
    }
}
