// The screen turned upright in every scene: the "turn me" picture over it, the game paused
// (its time, its taps and its back key), and play going on where it was once the screen is
// wide again; the runner's timetable goes on through the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "app/povorot.h"
#include "app/scene_table.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sdl/app_runner.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "tests/support.h"

using namespace eng;

namespace {

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const app::SceneInfo& row : scenes::sceneTable())
        if (row.build) names.push_back(row.name);
    return names;
}

PovorotEkrana* guardOf(Engine& e) {
    Object* o = e.activeScene().Find("Povorot");
    return o ? o->GetComponent<PovorotEkrana>() : nullptr;
}

struct Upright : ::testing::TestWithParam<std::string> {};

TEST_P(Upright, ShowsTurnMeAndPausesUntilWideAgain) {
    const std::string scene = GetParam();
    testing_support::TestEngine e{true};
    Glavnaya::izZadaniya = false;
    sdl::applyScreen(*e, 1280, 720, {});
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, scene));
    e->advance(1);
    PovorotEkrana* guard = guardOf(*e);
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->shown());
    EXPECT_FALSE(guard->phone->activeInHierarchy());

    sdl::applyScreen(*e, 720, 1280, {});
    e->step();
    const double stood = e->time();
    EXPECT_TRUE(guard->shown());
    EXPECT_TRUE(e->paused());
    EXPECT_TRUE(guard->phone->activeInHierarchy());
    EXPECT_TRUE(guard->shade->activeInHierarchy());
    // The phone turns on the clock while the game's time stands; a tap and the back key in
    // the middle of the screen reach nothing.
    const float angle = guard->phone->transform().localEulerAngles().z;
    Vec2 middle{360, 640};
    for (int i = 0; i < 60; ++i) {
        if (i == 10) e->input().pointerDown(middle);
        if (i == 12) e->input().pointerUp(middle);
        if (i == 20) e->input().keyDown(Key::Back);
        e->step();
    }
    EXPECT_EQ(e->time(), stood) << "the game's time stood";
    EXPECT_NE(guard->phone->transform().localEulerAngles().z, angle) << "the phone turns";
    EXPECT_EQ(e->activeSceneName(), scene);

    sdl::applyScreen(*e, 1024, 768, {});
    e->step();
    EXPECT_FALSE(e->paused());
    EXPECT_FALSE(guard->shown());
    EXPECT_FALSE(guard->phone->activeInHierarchy());
    e->advance(0.5);
    EXPECT_GT(e->time(), stood + 0.4) << "play goes on";
    EXPECT_EQ(e->activeSceneName(), scene) << "nothing done while it stood upright";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Upright, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// Headless, `--resize 720x1280@1 --resize 1280x720@3`: the turn back comes at 3 s on the
// run's clock, and the game's time is two seconds behind it by the end.
TEST(UprightRun, TimetableGoesOnThroughThePause) {
    testing_support::TestEngine e{true};
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "2"));
    sdl::RunConfig c;
    c.headless = true;
    c.seconds = 4;
    c.resizes = {{720, 1280, 1}, {1280, 720, 3}};
    EXPECT_EQ(sdl::run(*e, c), 0);
    EXPECT_FALSE(e->paused());
    EXPECT_NEAR(e->clock(), 4, 0.02);
    EXPECT_NEAR(e->time(), 2, 0.05);
    EXPECT_EQ(e->activeSceneName(), "2");
}

}  // namespace
