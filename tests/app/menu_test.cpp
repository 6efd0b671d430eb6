// The real menu scene: drawn pixels and a tap that opens a game.
#include <gtest/gtest.h>

#include "program/game.h"
#include "app/glavnaya.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;

namespace {

// The parameter is the name of the language the engine starts in, so each test runs once for each
// value listed at the end.
struct Menu : ::testing::TestWithParam<const char*> {
    testing_support::TestEngine e{true, GetParam()};
    void SetUp() override {
        Glavnaya::izZadaniya = false;
        e->setScreenSize(640, 360);
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e));
        e->advance(0.5);
        ASSERT_TRUE(sdl::initLibraries());
    }
    // Mean difference of a button's disc from the picture behind it, at the current frame.
    static float difference(Color a, Color b) {
        // The mean of the three colour channels; alpha plays no part. Black against white gives 1.
        return (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
    }
    Vec2 toPixel(Vec3 world) {
        Vec2 s = e->mainCamera()->WorldToScreenPoint(world);
        // Screen points count up from the bottom and pixel rows down from the top, so y is turned
        // over: on a screen 360 high, 350 becomes row 10.
        return {s.x, float(e->screen().height) - s.y};
    }
};

}  // namespace

TEST_P(Menu, EveryButtonIsDrawnAtBothStops) {
    // Each button in view is drawn: hiding it changes the pixels of its disc.
    auto render = [&](sdl::Offscreen& shot) {
        // Collects the scene as it stands, without running a frame. Two pictures taken one after
        // the other can therefore differ only by what was hidden between them.
        DrawList list;
        e->collectDraw(list);
        shot.draw(list);
    };
    for (bool upper : {false, true}) {
        if (upper) {
            e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->NajliVverx();
            e->advance(1.2);
        }
        sdl::Offscreen all(640, 360), without(640, 360);
        ASSERT_TRUE(all.ok());
        render(all);
        int checked = 0;
        for (Object* o : e->activeScene().allObjects()) {
            bool isButton = o->name.rfind("Knopka_", 0) == 0 || o->name.rfind("Cifra_", 0) == 0 ||
                            o->name == "NajliVverx" || o->name == "NajliVniz" || o->name == "Music" ||
                            o->name == "Language";
            if (!isButton || !o->activeInHierarchy()) continue;
            Vec3 c = o->transform().position();
            Rect view = e->mainCamera()->viewRect();
            // Buttons whose centre lies outside the camera's view are left to the other stop.
            if (c.x < view.x || c.x > view.x + view.width || c.y < view.y || c.y > view.y + view.height) continue;
            o->SetActive(false);
            render(without);
            // Shown again at once, so the next button is compared with the full picture and not
            // with one that lacks its neighbours.
            o->SetActive(true);
            float r = o->GetComponent<SpriteRenderer>()->sprite->size.x / 2;
            float diff = 0;
            int samples = 0;
            // A grid of 9 by 9 points in steps of 0.2 of the radius. The limit is 0.81 and not 0.8
            // so that rounding in the repeated sum can't drop the last step.
            for (float dx = -0.8f; dx <= 0.81f; dx += 0.2f) {
                for (float dy = -0.8f; dy <= 0.81f; dy += 0.2f) {
                    // Keeps the points within 0.8 of the radius (0.8 squared is 0.64), away from
                    // the corners of the grid and the rim of the disc.
                    if (dx * dx + dy * dy > 0.64f) continue;
                    Vec2 p = toPixel({c.x + dx * r, c.y + dy * r, 0});
                    diff += difference(all.pixel(int(p.x), int(p.y)), without.pixel(int(p.x), int(p.y)));
                    ++samples;
                }
            }
            EXPECT_GT(diff / float(samples), 0.1f) << o->name << (upper ? " at the upper stop" : " at the lower stop");
            ++checked;
        }
        // Without a least number, a renamed or misplaced button would simply be skipped and the
        // test would pass on nothing.
        EXPECT_GE(checked, upper ? 5 : 3) << "buttons found in view";
    }
}

TEST_P(Menu, ATapOnAGameButtonOpensItsScene) {
    e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->NajliVverx();
    // Lets the camera finish its way to the upper stop; the tap point below is worked out from
    // where it stands.
    e->advance(1.2);
    Object* button = e->activeScene().Find("Knopka_skolko");
    ASSERT_NE(button, nullptr);
    Vec2 at = e->mainCamera()->WorldToScreenPoint(button->transform().position());
    e->input().pointerDown(at);
    e->step();
    e->input().pointerUp(at);
    e->step();
    EXPECT_EQ(e->activeSceneName(), "glavnaya") << "the load is asynchronous";
    // Waits at most five frames more and stops as soon as the scene has changed, so the test
    // doesn't depend on the exact frame but still fails if the load never ends.
    for (int i = 0; i < 5 && e->activeSceneName() != "skolko"; ++i) e->step();
    EXPECT_EQ(e->activeSceneName(), "skolko");
    EXPECT_FALSE(Glavnaya::izZadaniya);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Menu, ::testing::Values("Russian", "English"));
