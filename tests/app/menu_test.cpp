// The real menu scene: drawn pixels and a tap that opens a game.
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/glavnaya.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;

namespace {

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
        return (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
    }
    Vec2 toPixel(Vec3 world) {
        Vec2 s = e->mainCamera()->WorldToScreenPoint(world);
        return {s.x, float(e->screen().height) - s.y};
    }
};

}  // namespace

TEST_P(Menu, EveryButtonIsDrawnAtBothStops) {
    for (bool upper : {false, true}) {
        if (upper) {
            e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->NajliVverx();
            e->advance(1.2);
        }
        DrawList list;
        e->collectDraw(list);
        sdl::Offscreen shot(640, 360);
        ASSERT_TRUE(shot.ok());
        shot.draw(list);
        int checked = 0;
        for (Object* o : e->activeScene().allObjects()) {
            bool isButton = o->name.rfind("Knopka_", 0) == 0 || o->name.rfind("Cifra_", 0) == 0 ||
                            o->name == "NajliVverx" || o->name == "NajliVniz" || o->name == "Music" ||
                            o->name == "Language";
            if (!isButton || !o->activeInHierarchy()) continue;
            Vec3 c = o->transform().position();
            Rect view = e->mainCamera()->viewRect();
            if (c.x < view.x || c.x > view.x + view.width || c.y < view.y || c.y > view.y + view.height) continue;
            // The plate's rim, a little inside its edge, stands out from the sky or meadow
            // seen just beyond the button.
            float r = o->GetComponent<SpriteRenderer>()->sprite->size.x / 2;
            Vec2 inside = toPixel({c.x - r * 0.85f, c.y, 0});
            Vec2 beyond = toPixel({c.x - r * 1.25f, c.y, 0});
            Vec2 centre = toPixel(c);
            Color in = shot.pixel(int(inside.x), int(inside.y));
            Color out = shot.pixel(int(beyond.x), int(beyond.y));
            Color mid = shot.pixel(int(centre.x), int(centre.y));
            EXPECT_GT(difference(in, out), 0.08f) << o->name << (upper ? " at the upper stop" : " at the lower stop");
            EXPECT_GT(mid.a, 0.99f) << o->name;
            ++checked;
        }
        EXPECT_GE(checked, upper ? 5 : 3) << "buttons found in view";
    }
}

TEST_P(Menu, ATapOnAGameButtonOpensItsScene) {
    e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->NajliVverx();
    e->advance(1.2);
    Object* button = e->activeScene().Find("Knopka_skolko");
    ASSERT_NE(button, nullptr);
    Vec2 at = e->mainCamera()->WorldToScreenPoint(button->transform().position());
    e->input().pointerDown(at);
    e->step();
    e->input().pointerUp(at);
    e->step();
    EXPECT_EQ(e->activeSceneName(), "glavnaya") << "the load is asynchronous";
    for (int i = 0; i < 5 && e->activeSceneName() != "skolko"; ++i) e->step();
    EXPECT_EQ(e->activeSceneName(), "skolko");
    EXPECT_FALSE(Glavnaya::izZadaniya);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Menu, ::testing::Values("Russian", "English"));
