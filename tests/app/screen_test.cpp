// The screen adaptation components on a bare scene: where they put things and when.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/screen_canvas.h"
#include "app/screen_fit.h"
#include "app/screen_fon.h"
#include "app/screen_position.h"
#include "app/screen_responsive.h"
#include "app/screen_view.h"
#include "platform/camera.h"
#include "platform/sdl/app_runner.h"
#include "platform/sdl/renderer.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Builds small scenes, lets the screen components run and compares the positions and scales they
// leave with sums worked by hand. With the camera's orthographic size of 5 a view is 10 units high
// and 10 * w / h wide, and the expected numbers follow from that. Tests that need a scene go
// through ScreenScene::start(), which sets the screen size, registers the builder and starts it;
// the test keeps raw pointers to the objects it made. Later changes of screen or camera need a
// step of the engine before their effect is checked. The last two tests turn to the SDL side: how
// cuts become a safe area, and how a timed headless run resizes.
constexpr float kEps = 1e-4f;

// A scene of a camera (orthographic size 5, at `camAt`) and whatever `build` adds.
struct ScreenScene {
    testing_support::TestEngine e;
    Object* camera = nullptr;

    void start(int w, int h, std::function<void(Scene&)> build, Vec3 camAt = {0, 0, -10}) {
        // The size has to be set before the scene starts: components that act on creation measure
        // the view during startWith().
        e->setScreenSize(w, h);
        // `build` and `camAt` are copied because they are parameters of start() and the registered
        // builder must not refer to them once it returns. `camera` is reached through this object,
        // so the ScreenScene must outlive the engine's use of the builder.
        e->registerScene("t", [&, build, camAt](Scene& s) {
            camera = s.CreateObject("Main Camera");
            camera->tag = "MainCamera";
            camera->transform().setPosition(camAt);
            camera->AddComponent<Camera>()->orthographicSize = 5;
            // Runs after the camera is made and tagged, so whatever the test adds finds a main
            // camera in place.
            build(s);
        });
        e->startWith("t");
    }
};

void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kEps) << what;
    EXPECT_NEAR(got.y, want.y, kEps) << what;
    EXPECT_NEAR(got.z, want.z, kEps) << what;
}

// Rects run up and right from (x, y). The tolerance is ten times kEps and widens `outer` on all
// four sides, so a cell that exactly touches its band still counts as inside.
bool within(Rect inner, Rect outer, float eps = 1e-3f) {
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps && inner.x + inner.width <= outer.x + outer.width + eps &&
           inner.y + inner.height <= outer.y + outer.height + eps;
}

}  // namespace

TEST(Screen, RelativePositionPinsToEachEdgeIgnoringTheCamera) {
    struct Case {
        const char* name;
        ScreenEdge edge;
        float x, y;
        int w, h;
        Vec3 cam;
        bool local;
        Vec3 want;  // local when `local`, else world
    };
    // Half the width of a 16:9 view, 80 / 9 or about 8.889: the x of its right edge when the
    // camera stands at 0.
    const float w169 = 5.f * 16 / 9;
    // The edge is measured from the origin, not from the camera: "top, camera scrolled up" wants 5
    // + 0.3 = 5.3 although the camera is at 7.5. In the last row half the width is 10, so the left
    // edge plus 1 is -9 in the world, shifted neither by the camera's 3 nor by the parent's 4.
    const Case cases[] = {
        {"right, 16:9", ScreenEdge::RIGHT, -1, 0.5f, 1600, 900, {0, 0, -10}, true, {w169 - 1, 0.5f, 3}},
        {"left, 16:9", ScreenEdge::LEFT, 0.5f, -2, 1600, 900, {0, 0, -10}, true, {0.5f - w169, -2, 3}},
        {"top, camera scrolled up", ScreenEdge::TOP, 1, 0.3f, 1600, 900, {0, 7.5f, -10}, true, {1, 5.3f, 3}},
        {"bottom, square", ScreenEdge::BOTTOM, 0, 1, 1000, 1000, {0, 0, -10}, true, {0, -4, 3}},
        {"right, portrait", ScreenEdge::RIGHT, 0, 0, 900, 1600, {0, 0, -10}, true, {5.f * 9 / 16, 0, 3}},
        {"left, world, under a moved parent", ScreenEdge::LEFT, 1, 2, 1000, 500, {3, 0, -10}, false, {-9, 2, 3}},
    };
    for (const Case& c : cases) {
        ScreenScene sc;
        Object* o = nullptr;
        sc.start(c.w, c.h, [&](Scene& s) {
            Object* parent = s.CreateObject("Parent");
            parent->transform().setPosition({4, -1, 1});
            o = s.CreateObject("Pinned", &parent->transform());
            // The 9s must be overwritten, while the 3 must survive: the component sets x and y and
            // leaves z as it was.
            if (c.local) o->transform().setLocalPosition({9, 9, 3});
            else o->transform().setPosition({9, 9, 3});
            auto* p = o->AddComponent<ScreenRelativePosition>();
            p->screenEdge = c.edge;
            p->xOffset = c.x;
            p->yOffset = c.y;
            // These fields are set after AddComponent, yet the result is checked without a step.
            // The default mode therefore has to place the object after the builder's assignments
            // and before start() returns.
            p->localPosition = c.local;
        }, c.cam);
        expectNear(c.local ? o->transform().localPosition() : o->transform().position(), c.want, c.name);
    }
}

TEST(Screen, ResponsiveModesChooseTheMoment) {
    // For both components with a mode: CREATE acts at once, START on the first frame, UPDATE on
    // every frame, so only UPDATE follows a resize.
    using SM = ScreenRelativePosition::ResponsiveMode;
    using RM = Responsive::ResponsiveMode;
    // `mode` is cast to both enums, so the two must number their modes alike: 0 is CREATE, 1 is
    // START, 2 is UPDATE.
    struct Case { int mode; bool atCreate, atStart, afterResize; };
    const Case cases[] = {{0, true, true, false}, {1, false, true, false}, {2, false, true, true}};
    for (const Case& c : cases) {
        ScreenScene sc;
        auto& e = sc.e;
        Object *pinned = nullptr, *placed = nullptr;
        sc.start(1000, 500, [&](Scene& s) {
            pinned = s.CreateObject("Pinned");
            auto* p = pinned->AddComponent<ScreenRelativePosition>();
            p->screenEdge = ScreenEdge::RIGHT;
            p->responsiveMode = SM(c.mode);
            placed = s.CreateObject("Placed");
            auto* r = placed->AddComponent<Responsive>();
            // A fraction of 1 is the right edge of the view, the same x that ScreenEdge::RIGHT
            // gives with no offset, so one check serves both objects.
            r->xposfrac = 1;
            r->doScale = false;
            r->responsiveMode = RM(c.mode);
        });
        // `w` is half the view's width. A component that has not acted yet leaves its object at x
        // = 0, where it was created.
        auto check = [&](bool applied, float w, const char* when) {
            EXPECT_NEAR(pinned->transform().position().x, applied ? w : 0, kEps) << c.mode << " " << when;
            EXPECT_NEAR(placed->transform().position().x, applied ? w : 0, kEps) << c.mode << " " << when;
        };
        check(c.atCreate, 10, "when created");
        e->step();
        check(c.atStart, 10, "after the first frame");
        // Half the width drops from 10 to 5, so an object that follows ends at 5 and one placed
        // once stays at 10.
        e->setScreenSize(400, 400);
        e->step();
        check(true, c.afterResize ? 5 : 10, "after a resize");
    }
}

TEST(Screen, PercentageFonStretchesSixteenUnitsAcrossTheViewEveryFrame) {
    // The scale is the world x of the view's right edge times 1/8, eight being half of the sixteen
    // units. At 16:9 that is 8.889 / 8 = 1.111; with the camera at x = 2 it is (2 + 8.889) / 8 =
    // 1.361, so the camera's position counts too.
    struct Case { int w, h; float camX, scale; };
    const Case cases[] = {{1600, 900, 0, 5.f * 16 / 9 * 0.125f}, {1024, 768, 0, 5.f * 4 / 3 * 0.125f},
                          {900, 1600, 0, 5.f * 9 / 16 * 0.125f}, {1600, 900, 2, (2 + 5.f * 16 / 9) * 0.125f}};
    for (const Case& c : cases) {
        ScreenScene sc;
        auto& e = sc.e;
        Object* fon = nullptr;
        sc.start(c.w, c.h, [&](Scene& s) {
            fon = s.CreateObject("Fon");
            fon->transform().setLocalScale({3, 2, 0.5f});
            fon->AddComponent<PercentageFon>();
        }, {c.camX, 0, -10});
        // Just x is stretched; the 2 and 0.5 given by the builder must come through untouched.
        expectNear(fon->transform().localScale(), {c.scale, 2, 0.5f}, std::to_string(c.w) + "x" + std::to_string(c.h));
        // Half the width is now 20, which gives 2.5, or 2.75 with the camera at x = 2.
        e->setScreenSize(2000, 500);
        e->step();
        EXPECT_NEAR(fon->transform().localScale().x, (c.camX + 20) * 0.125f, kEps) << "after a resize";
    }
}

TEST(Screen, ResponsivePlacesAndScales) {
    using ST = Responsive::ScaleType;
    struct Case {
        const char* name;
        // Runs on the component just after it is added, so a row names just the fields that differ
        // from the defaults.
        std::function<void(Responsive&)> set;
        Vec3 cam;
        // For fractions 0.25 and 1 with the camera at (2, 3): x is 2 - 10 + 0.25 * 20 = -3 and y
        // is 3 - 5 + 1 * 10 = 8. That world point is stored as the local position without taking
        // off the parent's (1, 1); z keeps its 2.
        Vec3 pos;    // local position afterwards
        // ASPECT_RATIO sets all three axes from w / h = 2 times aspectfrac, then limits it: 2
        // falls to 1.2, and 2 * 0.1 = 0.2 rises to 0.5 even though the maximum is 0.4. Limits of
        // {0, 0} mean none. Otherwise x and y come from the view's top right corner and z stays:
        // with the camera at (2, -1) the corner is (12, 4), so 12 * 0.05 = 0.6 and 4 * 0.25 = 1.
        Vec3 scale;
    };
    // A 2:1 screen, orthographic size 5: the view is 20 x 10; the object starts at (7, 7, 2)
    // under a parent at (1, 1) with scale (1, 1, 0.5).
    const Case cases[] = {
        {"defaults: the middle, y scale raised to the minimum", [](Responsive&) {}, {0, 0, -10}, {0, 0, 2}, {1, 0.8f, 0.5f}},
        {"aspect ratio clamped", [](Responsive& r) { r.scaleType = ST::ASPECT_RATIO; }, {0, 0, -10}, {0, 0, 2}, {1.2f, 1.2f, 1.2f}},
        {"aspect ratio, no limits", [](Responsive& r) { r.scaleType = ST::ASPECT_RATIO; r.minMaxScale = {0, 0}; },
         {0, 0, -10}, {0, 0, 2}, {2, 2, 2}},
        {"below the minimum wins over a smaller maximum",
         [](Responsive& r) { r.scaleType = ST::ASPECT_RATIO; r.aspectfrac = 0.1f; r.minMaxScale = {0.5f, 0.4f}; },
         {0, 0, -10}, {0, 0, 2}, {0.5f, 0.5f, 0.5f}},
        {"the world point of a fraction goes unchanged to the local position",
         [](Responsive& r) { r.xposfrac = 0.25f; r.yposfrac = 1; r.doScale = false; }, {2, 3, -10}, {-3, 8, 2}, {1, 1, 0.5f}},
        {"the corner's world point scales, camera included",
         [](Responsive& r) { r.doTranslate = false; r.xscalefrac = 0.05f; r.yscalefrac = 0.25f; r.minMaxScale = {0, 0}; },
         {2, -1, -10}, {7, 7, 2}, {0.6f, 1, 0.5f}},
        {"switched off", [](Responsive& r) { r.isEnabled = false; }, {0, 0, -10}, {7, 7, 2}, {1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        ScreenScene sc;
        Object* o = nullptr;
        sc.start(1000, 500, [&](Scene& s) {
            Object* parent = s.CreateObject("Parent");
            parent->transform().setPosition({1, 1, 0});
            o = s.CreateObject("Responsive", &parent->transform());
            o->transform().setLocalPosition({7, 7, 2});
            o->transform().setLocalScale({1, 1, 0.5f});
            c.set(*o->AddComponent<Responsive>());
        }, c.cam);
        expectNear(o->transform().localPosition(), c.pos, c.name);
        expectNear(o->transform().localScale(), c.scale, c.name);
    }
}

TEST(Screen, CanvasBoundsFollowTheSafeAreaAndPanelsHugIt) {
    ScreenScene sc;
    auto& e = sc.e;
    // A reference, because the pointer is still null here and is filled in when start() runs the
    // builder.
    Object*& camera = sc.camera;
    // Insets are pixels in the order left, top, right, bottom; `min` and `max` are fractions of
    // the screen with y upwards. For {50, 25, 150, 75} on 1000 x 500, min is (50 / 1000, 75 / 500)
    // = (0.05, 0.15) and max is (850 / 1000, 475 / 500) = (0.85, 0.95).
    struct Case { const char* name; int w, h; sdl::SafeInsets cut; Vec2 min, max; };
    const Case cases[] = {
        {"whole screen", 1000, 500, {}, {0, 0}, {1, 1}},
        {"a notch on the left", 1000, 500, {100, 0, 0, 0}, {0.1f, 0}, {1, 1}},
        {"cut at the top and bottom", 500, 1000, {0, 100, 0, 40}, {0, 0.04f}, {1, 0.9f}},
        {"every side", 1000, 500, {50, 25, 150, 75}, {0.05f, 0.15f}, {0.85f, 0.95f}},
    };
    Object *safe = nullptr, *corner = nullptr;
    sc.start(1000, 500, [&](Scene& s) {
        safe = s.CreateObject("SafeArea");
        safe->AddComponent<PanelRect>();
        safe->AddComponent<SetCanvasBounds>();
        corner = s.CreateObject("Corner", &safe->transform());
        // Anchored to the top left of the parent panel, then moved 1 unit right and 1 down.
        corner->AddComponent<PanelRect>()->Pin({0, 1}, {1, -1});
    });
    auto* panel = safe->GetComponent<PanelRect>();
    for (const Case& c : cases) {
        sdl::applyScreen(*e, c.w, c.h, c.cut);
        e->step();
        EXPECT_NEAR(panel->anchorMin.x, c.min.x, kEps) << c.name;
        EXPECT_NEAR(panel->anchorMin.y, c.min.y, kEps) << c.name;
        EXPECT_NEAR(panel->anchorMax.x, c.max.x, kEps) << c.name;
        EXPECT_NEAR(panel->anchorMax.y, c.max.y, kEps) << c.name;
        // The corner stands 1 unit in from the safe area's top left.
        Camera* cam = e->mainCamera();
        // Hides the outer `sc`, the ScreenScene, until the end of the loop body.
        const Screen& sc = e->screen();
        Vec3 topLeft = cam->ScreenToWorldPoint({sc.safeArea.x, sc.safeArea.y + sc.safeArea.height, 0});
        expectNear(corner->transform().position(), {topLeft.x + 1, topLeft.y - 1, 0}, c.name);
    }

    // The panels ride with the camera.
    camera->transform().setPosition({0, 7.5f, -10});
    e->step();
    // The safe area is still that of the last case. Its middle is at (0.15 + 0.95) / 2 = 0.55 of
    // the height, 0.05 above the centre, which is 0.5 units in a view 10 high: y = 8.
    EXPECT_NEAR(safe->transform().position().y, 7.5f + (0.15f + 0.95f - 1) * 5, kEps);

    // Applied once only when asked: a later safe area is not followed.
    safe->GetComponent<SetCanvasBounds>()->followChanges = false;
    sdl::applyScreen(*e, 1000, 500, {});
    e->step();
    // Following the uncut screen would have brought this anchor to 0.
    EXPECT_NEAR(panel->anchorMin.x, 0.05f, kEps);
}

TEST(Screen, SafeAreaFitShrinksAGroupToTheSafeWidthAndLeavesParkedChildrenHidden) {
    ScreenScene sc;
    auto& e = sc.e;
    struct Case { const char* name; int w, h; sdl::SafeInsets cut; float scale; };
    const Rect content{-7, -1, 14, 2};  // reaches 7 units either side
    // The margin that components left at their default are expected to keep; if that default
    // changes, this must change with it.
    const float m = 0.25f;
    // Scale is the free half width less the margin, over the content's 7, kept between 0.3 and 1.
    // At 4:3 that is (6.667 - 0.25) / 7 = 0.917. The notch takes 0.2 of 17.778 units from the
    // left, and as the group stays centred on x = 0 the shorter side decides: (8.889 - 3.556 -
    // 0.25) / 7 = 0.726. The narrowest screen would give 0.054 and stops at 0.3.
    const Case cases[] = {
        {"wide enough: full size", 1600, 900, {}, 1},
        {"4:3", 1024, 768, {}, (5.f * 4 / 3 - m) / 7},
        {"portrait", 900, 1600, {}, (5.f * 9 / 16 - m) / 7},
        {"a notch narrows both sides alike", 1600, 900, {320, 0, 0, 0}, (5.f * 16 / 9 - 2 * 5.f * 16 / 9 * 0.2f - m) / 7},
        {"never below the minimum", 200, 1600, {}, 0.3f},
    };
    Object *group = nullptr, *parked = nullptr, *shown = nullptr, *strip = nullptr, *pinned = nullptr,
           *centred = nullptr;
    sc.start(1600, 900, [&](Scene& s) {
        group = s.CreateObject("Group");
        group->AddComponent<SafeAreaFit>()->content = content;
        // A row in a strip of the safe area's top that leaves 2 units free on the left fits the
        // strip; one pinned to a point fits the safe area like the group.
        Object* safe = s.CreateObject("Safe");
        safe->AddComponent<PanelRect>();
        safe->AddComponent<SetCanvasBounds>();
        strip = s.CreateObject("Strip", &safe->transform());
        auto* p = strip->AddComponent<PanelRect>();
        // The right anchor keeps its default at the parent's right edge, so the panel spans the
        // safe width. With both y offsets at -1 it is a line without height, 1 unit below the top.
        p->anchorMin = {0, 1};
        p->offsetMin = {2, -1};
        p->offsetMax = {0, -1};
        auto* f = strip->AddComponent<SafeAreaFit>();
        f->content = content;
        f->margin = 0;
        centred = s.CreateObject("Centred", &safe->transform());
        auto* cp = centred->AddComponent<PanelRect>();
        cp->anchorMin = {0, 1};
        cp->offsetMin = {1, -1};
        cp->offsetMax = {0, -1};
        auto* cf = centred->AddComponent<SafeAreaFit>();
        cf->content = content;
        cf->margin = 0;
        // Set on this row alone, so the plain strip shows the behaviour without it.
        cf->centreWhenRoom = true;
        pinned = s.CreateObject("Pinned", &safe->transform());
        // Both anchors meet in a point, so this panel has no width of its own to fit to.
        pinned->AddComponent<PanelRect>()->Pin({0, 1}, {1, -1});
        pinned->AddComponent<SafeAreaFit>()->content = content;
        shown = s.CreateObject("Shown", &group->transform());
        shown->transform().setLocalPosition({4, 1, 0});
        parked = s.CreateObject("Parked", &group->transform());
        // At y = 7 it waits above the view's top edge at 5. Plain scaling in portrait would bring
        // it to 7 * 0.366 = 2.56, in plain sight.
        parked->transform().setLocalPosition({4, 7, 0});
    });
    for (const Case& c : cases) {
        sdl::applyScreen(*e, c.w, c.h, c.cut);
        e->step();
        auto* fit = group->GetComponent<SafeAreaFit>();
        EXPECT_NEAR(fit->FitScale(), c.scale, kEps) << c.name;
        EXPECT_NEAR(group->transform().localScale().x, c.scale, kEps) << c.name;
        EXPECT_NEAR(group->transform().localScale().y, c.scale, kEps) << c.name;
        expectNear(shown->transform().position(), {4 * c.scale, c.scale, 0}, c.name);
        EXPECT_NEAR(parked->transform().position().y, 7, kEps) << c.name << ": still above the view";
        // Across, the parked child shrinks with the group; its height alone is held.
        EXPECT_NEAR(parked->transform().position().x, 4 * c.scale, kEps) << c.name;
        Rect safe = app::safeAreaInWorld(*e->mainCamera());
        // The strip has no margin and its own width: at 4:3 it is (13.333 - 2) / 2 / 7 = 0.81,
        // less than the group's scale.
        float inStrip = std::clamp((safe.width - 2) / 2 / 7, 0.3f, 1.f);
        EXPECT_NEAR(strip->transform().localScale().x, inStrip, kEps) << c.name;
        EXPECT_NEAR(strip->transform().position().x, safe.x + 2 + (safe.width - 2) / 2, kEps) << c.name;
        // Told to keep to the middle while there is room, it does so at full size only.
        float cx = e->mainCamera()->transform().position().x;
        // Full size needs 7 free units on both sides of the camera. At 16:9 there are 8.889 on the
        // right and 7.889 on the left after the 1 unit inset; with the notch the left has just
        // 4.333.
        bool room = safe.x + safe.width - cx >= 7 && cx - (safe.x + 1) >= 7;
        // Makes sure the table exercises both outcomes, so the checks below cannot all go down one
        // branch.
        EXPECT_EQ(room, c.name == std::string("wide enough: full size")) << c.name;
        EXPECT_NEAR(centred->transform().position().x, room ? cx : safe.x + 1 + (safe.width - 1) / 2, kEps) << c.name;
        EXPECT_NEAR(centred->transform().localScale().x, room ? 1 : std::clamp((safe.width - 1) / 2 / 7, 0.3f, 1.f), kEps)
            << c.name;
        EXPECT_NEAR(pinned->transform().localScale().x, c.scale, kEps) << c.name;
    }
}

TEST(Screen, SafeAreaGridPicksColumnsSoEveryCellFits) {
    ScreenScene sc;
    auto& e = sc.e;
    struct Case { const char* name; int w, h; sdl::SafeInsets cut; int columns; };
    const Case cases[] = {
        {"16:9: six to a row", 1600, 900, {}, 6}, {"4:3: six, smaller", 1024, 768, {}, 6},
        {"21:9", 1680, 720, {}, 6},               {"portrait: three", 900, 1600, {}, 3},
        {"a notched phone", 2340, 1080, {130, 0, 0, 0}, 6},
    };
    Object* grid = nullptr;
    sc.start(1600, 900, [&](Scene& s) {
        grid = s.CreateObject("Grid");
        grid->transform().setPosition({0, 7.8f, 0});
        // Eleven cells leave the last row short: six columns make two rows, three columns make
        // four.
        for (int i = 0; i < 11; ++i) s.CreateObject("Cell", &grid->transform());
        auto* g = grid->AddComponent<SafeAreaGrid>();
        g->cell = {2.7f, 2.9f};
        g->maxColumns = 6;
        // Exactly two rows of 2.9. Six columns need 6 * 2.7 = 16.2 units, which 16:9 has (17.78)
        // and 4:3 has not (13.33), so there the cells shrink. Three columns in portrait make four
        // rows, 11.6 high at full size, so the scale can be at most 0.5.
        g->bandHeight = 5.8f;
    });
    auto* g = grid->GetComponent<SafeAreaGrid>();
    for (const Case& c : cases) {
        sdl::applyScreen(*e, c.w, c.h, c.cut);
        e->step();
        EXPECT_EQ(g->columns(), c.columns) << c.name;
        Camera* cam = e->mainCamera();
        Rect safe = app::safeAreaInWorld(*cam);
        // The band is centred on the grid's own y of 7.8, from 4.9 to 10.7, and takes its width
        // from the safe area.
        Rect band{safe.x, 7.8f - 2.9f, safe.width, 5.8f};
        for (Object* cell : grid->children()) {
            Vec3 p = cell->transform().position();
            // A cell's position is its centre, so half its scaled size reaches to either side.
            float hw = 2.7f * g->scale() / 2, hh = 2.9f * g->scale() / 2;
            EXPECT_TRUE(within({p.x - hw, p.y - hh, 2 * hw, 2 * hh}, band)) << c.name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(cell->transform().localScale().x, g->scale(), kEps);
        }
    }
}

TEST(Screen, NothingHappensOnceTheCameraIsGone) {
    ScreenScene sc;
    auto& e = sc.e;
    Object*& camera = sc.camera;
    Object* o = nullptr;
    sc.start(1000, 500, [&](Scene& s) {
        o = s.CreateObject("All");
        o->AddComponent<PercentageFon>();
        // UPDATE makes this component and the next try again on later frames, when the camera no
        // longer exists.
        o->AddComponent<Responsive>()->responsiveMode = Responsive::ResponsiveMode::UPDATE;
        auto* p = o->AddComponent<ScreenRelativePosition>();
        p->responsiveMode = ScreenRelativePosition::ResponsiveMode::UPDATE;
        o->AddComponent<PanelRect>();
        o->AddComponent<SetCanvasBounds>();
        o->AddComponent<SafeAreaFit>()->content = {-1, -1, 2, 2};
    });
    // One ordinary frame with the camera, so that the components have already run once before they
    // lose it.
    e->step();
    Destroy(camera);
    // Gives the destruction a frame to take effect before the transform is set by hand.
    e->step();
    o->transform().setPosition({3, 4, 0});
    o->transform().setLocalScale({2, 2, 2});
    // A new shape of screen gives the components a reason to move or scale the object, so an
    // unchanged transform means they held still.
    e->setScreenSize(300, 900);
    e->advance(0.1);
    expectNear(o->transform().position(), {3, 4, 0}, "position");
    expectNear(o->transform().localScale(), {2, 2, 2}, "scale");
}

// Cuts larger than the screen would put the controls over each other or off the screen: at
// least half of each side remains, the cuts made smaller alike, and --verbose says so.
TEST(Screen, SafeAreaCutsLeaveAtLeastHalfOfEachSide) {
    struct Case { int w, h; sdl::SafeInsets cut; Rect want; bool clamped; };
    // Cuts that together pass half a side shrink in proportion: 80 + 80 on a width of 100 may take
    // 50, so 25 each. The two 500s on a height of 50 share 25, and 12.5 rounds down to 12, leaving
    // 26. A cut of exactly half is not clamped, and a negative one counts as 0.
    const Case cases[] = {
        {1000, 500, {}, {0, 0, 1000, 500}, false},
        {1000, 500, {10, 20, 30, 40}, {10, 40, 960, 440}, false},
        {1000, 500, {500, 0, 0, 250}, {500, 250, 500, 250}, false},
        {100, 50, {80, 0, 80, 0}, {25, 0, 50, 50}, true},
        {100, 50, {500, 500, 0, 500}, {50, 12, 50, 26}, true},
        {100, 50, {-5, 0, 200, 0}, {0, 0, 50, 50}, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so the function must write the flag in
        // both outcomes to pass.
        bool clamped = !c.clamped;
        EXPECT_EQ(sdl::safeAreaWithin(c.w, c.h, c.cut, &clamped), c.want) << c.cut.left << "," << c.cut.top;
        EXPECT_EQ(clamped, c.clamped) << c.cut.left << "," << c.cut.top;
    }
    testing_support::TestEngine e;
    e->verbose = true;
    // Capturing has to start before applyScreen(), which is what writes the message.
    testing::internal::CaptureStderr();
    sdl::applyScreen(*e, 100, 50, {80, 0, 80, 0});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("safe area"), std::string::npos) << err;
    EXPECT_EQ(e->screen().safeArea, (Rect{25, 0, 50, 50}));
}

TEST(Screen, HeadlessRunResizesOnTimeAndKeepsTheCuts) {
    ScreenScene sc;
    sc.start(320, 180, [](Scene&) {});
    sdl::RunConfig c;
    c.headless = true;
    c.seconds = 1.5;
    c.safeInsets = {10, 20, 30, 40};
    // Listed out of order on purpose of the check: the run must go by time, 640 x 360 at 0.5 s and
    // then 180 x 320 at 1 s.
    c.resizes = {{180, 320, 1.0}, {640, 360, 0.5}};
    const std::string dir = sc.e.dir.str();
    // The shots fall between the resizes, a quarter second from either side, so each size is
    // caught once.
    c.shots = {{0.25, dir + "/a.png"}, {0.75, dir + "/b.png"}, {1.25, dir + "/c.png"}};
    ASSERT_TRUE(sdl::initLibraries());
    EXPECT_EQ(sdl::run(*sc.e, c), 0);
    const int sizes[3][2] = {{320, 180}, {640, 360}, {180, 320}};
    const char* files[3] = {"/a.png", "/b.png", "/c.png"};
    for (int i = 0; i < 3; ++i) {
        SDL_Surface* s = IMG_Load((dir + files[i]).c_str());
        // Ends the test here if the picture is missing, since the next lines read through the
        // pointer.
        ASSERT_NE(s, nullptr) << files[i];
        EXPECT_EQ(s->w, sizes[i][0]) << files[i];
        EXPECT_EQ(s->h, sizes[i][1]) << files[i];
        // IMG_Load hands the surface to the caller, who has to free it.
        SDL_FreeSurface(s);
    }
    // The cuts stay the same in pixels at the last size, 180 x 320: 180 - 10 - 30 = 140 wide, 320
    // - 20 - 40 = 260 high, starting 40 up from the bottom.
    EXPECT_EQ(sc.e->screen().safeArea, (Rect{10, 40, 140, 260}));
}
