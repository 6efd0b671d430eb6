// Every number scene whole on a screen narrower than 16:9: the content group shows at least
// what 16:9 shows, standing on the bottom edge with sky above; at 16:9 and wider it is as if
// the group were not there, so the scenes' world points stay where they were.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/glavnaya.h"
#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "app/screen_view.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/sdl/app_runner.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Shape {
    const char* name;
    int w, h;
};
const Shape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"5x4", 1280, 1024}, {"21x9", 1680, 720}};

struct NumberSceneView : ::testing::TestWithParam<std::tuple<int, Shape>> {};

TEST_P(NumberSceneView, ShowsWhatSixteenByNineShows) {
    const auto& [n, shape] = GetParam();
    testing_support::TestEngine e{true};
    Glavnaya::izZadaniya = false;
    sdl::applyScreen(*e, shape.w, shape.h, {});
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, std::to_string(n)));
    e->advance(0.5);
    Object* group = e->Find("Soderjimoe");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->parent(), nullptr);
    // What is drawn outside it is the interface (the home and next buttons on their panels).
    for (Object* root : e->activeScene().roots()) {
        if (root == group || root->GetComponentsInChildren<Renderer>().empty()) continue;
        EXPECT_FALSE(root->GetComponentsInChildren<PanelRect>().empty()) << root->name << " stands outside the content group";
    }

    const float s = group->transform().lossyScale().x;
    const Vec3 at = group->transform().position();
    Rect view = app::viewInWorld(*e->mainCamera());
    // The view in the group's own units.
    Rect local{(view.x - at.x) / s, (view.y - at.y) / s, view.width / s, view.height / s};
    const float halfWide = 80.f / 9.f, eps = 0.02f;
    if (shape.w * 9 >= shape.h * 16) {
        EXPECT_FLOAT_EQ(s, 1) << "at 16:9 and wider the layout is the scene's own";
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_NEAR(at.y, 0, 1e-4f);
    } else {
        EXPECT_LT(s, 1);
        EXPECT_LE(local.x, -halfWide + eps);
        EXPECT_GE(local.x + local.width, halfWide - eps);
        EXPECT_NEAR(local.y, -5, eps) << "the ground stays on the bottom edge";
        // Sky above the picture to the view's top.
        Object* sky = e->Find("NeboSverhu");
        ASSERT_NE(sky, nullptr);
        Rect r = sky->GetComponent<Image>()->worldBounds();
        EXPECT_GE(r.y + r.height, view.y + view.height);
        EXPECT_LE(r.x, view.x);
        EXPECT_GE(r.x + r.width, view.x + view.width);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, NumberSceneView, ::testing::Combine(::testing::Range(1, 11), ::testing::ValuesIn(kShapes)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Shape>>& p) {
                             return std::to_string(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
