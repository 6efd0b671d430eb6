// Every game scene of the table has the home button, in view and big enough for a finger;
// a tap on it leads back to the menu, which opens at its upper half.
#include <gtest/gtest.h>

#include "app/fon_music.h"
#include "app/glavnaya.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

TEST(HomeButton, EveryGameGoesBackToTheMenusUpperHalf) {
    int games = 0;
    for (const app::SceneInfo& info : scenes::sceneTable()) {
        if (info.menu != app::MenuPlace::Games) continue;
        for (Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}}) {
            SCOPED_TRACE(info.name + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            testing_support::TestEngine e(true);
            e->setScreenSize(int(screen.x), int(screen.y));
            Glavnaya::izZadaniya = false;
            game::registerScenes(*e);
            ASSERT_TRUE(game::start(*e, info.name));
            e->advance(1.0);  // in the middle of whatever the game does first
            Object* home = e->activeScene().Find("Home");
            ASSERT_NE(home, nullptr);
            Camera* cam = e->mainCamera();
            Vec3 at = home->transform().position();
            Rect view = cam->viewRect();
            EXPECT_GT(at.x - scenes::kHomeButton / 2, view.x);
            EXPECT_LT(at.y + scenes::kHomeButton / 2, view.y + view.height);
            EXPECT_LT(at.x, view.x + 2.5f);  // in the top-left corner
            EXPECT_GT(at.y, view.y + view.height - 2.5f);
            auto* hit = home->GetComponent<BoxCollider2D>();
            ASSERT_NE(hit, nullptr);
            EXPECT_GE(std::min(hit->size.x, hit->size.y), 1.2f);

            Vec2 p = cam->WorldToScreenPoint(at);
            e->input().pointerDown(p);
            e->input().pointerUp(p);
            for (int i = 0; i < 30 && e->activeSceneName() != "glavnaya"; ++i) e->step();
            ASSERT_EQ(e->activeSceneName(), "glavnaya");
            e->advance(0.5);
            EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kUpperStop);
        }
        ++games;
    }
    EXPECT_GE(games, 4);
}

// A child's double tap on the home button: the second tap lands in the menu, whose music
// button stands under the home button. It presses nothing there; a tap a moment later does.
TEST(HomeButton, TheSecondTapOfADoubleTapPressesNothingInTheMenu) {
    struct Case {
        const char* scene;
        const char* button;
    };
    const Case cases[] = {{"skolko", "Home"}, {"propisi", "Home"}, {"1", "Domoy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ", " + c.button);
        testing_support::TestEngine e(true);
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, c.scene));
        e->advance(1.0);
        Object* button = e->activeScene().Find(c.button);
        ASSERT_NE(button, nullptr);
        const Vec2 p = e->mainCamera()->WorldToScreenPoint(button->transform().position());
        auto tap = [&] {
            e->input().pointerDown(p);
            e->input().pointerUp(p);
            e->step();
        };
        tap();
        for (int i = 0; i < 30 && e->activeSceneName() == c.scene; ++i) e->step();
        ASSERT_EQ(e->activeSceneName(), "glavnaya");
        e->advance(0.2);
        tap();
        e->advance(1.0);
        ASSERT_NE(FonMusic::instance, nullptr);
        EXPECT_TRUE(FonMusic::instance->musicOn);

        tap();  // no longer the end of a double tap
        e->advance(0.1);
        EXPECT_FALSE(FonMusic::instance->musicOn);
    }
}
