// The three drag games of the real catalogue: whatever the fingers do, a piece let go where
// nothing takes it goes home, also after the screen has changed shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/glavnaya.h"
#include "app/screen_view.h"
#include "games/borsh/borsh.h"
#include "games/rastav/rastav.h"
#include "kit/draggable.h"
#include "platform/sdl/app_runner.h"
#include "program/game.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

// A piece of the scene the child may take now: on screen, grown, not taken; in the borscht
// game one the pot will never take now (or, `wanted`, the one it takes).
DragPiece* readyPiece(Engine& e, bool wanted = false) {
    for (Object* o : e.activeScene().allObjects()) {
        auto* p = o->GetComponent<DragPiece>();
        if (!p || !o->activeInHierarchy() || p->droped || o->transform().lossyScale().x < 0.2f) continue;
        // In the borscht game, one the pot will never take now.
        if (auto* v = dynamic_cast<borsh_ovosh*>(p)) {
            auto* bc = e.activeScene().Find("BorshController")->GetComponent<BorshController>();
            const bool takes = bc->igraNachalas && bc->tekOvosh() && bc->tekOvosh()->tipOvosha == v->tipOvosha;
            if (wanted ? !takes : bc->tekOvosh() && bc->tekOvosh()->tipOvosha == v->tipOvosha) continue;
        }
        if (e.tweens().countFor(o)) continue;  // still popping up
        return p;
    }
    return nullptr;
}

struct Scenes : ::testing::TestWithParam<const char*> {
    testing_support::TestEngine e{true};
    play::Child child{*e};
    DragPiece* p = nullptr;
    Vec3 local;  // its place on its parent, which stays whatever the screen

    void SetUp() override {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, GetParam()));
        ASSERT_TRUE(child.until([&] { return (p = readyPiece(*e)) != nullptr; }, 10));
        local = p->transform().localPosition();
    }
    Rect view() { return app::viewInWorld(*e->mainCamera()); }
    // Home again, at rest, at its place on its parent.
    void expectHome(const char* what) {
        SCOPED_TRACE(what);
        e->advance(0.7);
        EXPECT_FALSE(p->droped);
        EXPECT_TRUE(play::atHome(*p, 2e-3f));
        EXPECT_LT((p->transform().localPosition() - local).length(), 2e-3f);
        Rect v = view();
        Vec3 at = p->transform().position();
        EXPECT_TRUE(at.x > v.x && at.x < v.x + v.width && at.y > v.y && at.y < v.y + v.height);
    }
};

}  // namespace

TEST_P(Scenes, APieceLetGoOffTheScreenByALostLiftOrASecondFingerGoesHome) {
    Vec3 from = play::Child::grip(*p);
    Rect v = view();
    // Released beyond the right edge of the screen.
    child.drag(from, {v.x + v.width + 3, v.y - 2, 0});
    expectHome("off the screen");

    // The lift never comes: the pointer left the window.
    child.press(from);
    child.move(from, from + Vec3{2, 1.5f, 0});
    e->input().pointerCancel();
    e->step();
    expectHome("lost lift");

    // A second finger comes down while the first still drags.
    child.press(from);
    child.move(from, from + Vec3{-1.5f, 2, 0});
    e->input().pointerDown(child.screen({v.x + 1, v.y + 1, 0}));
    e->step();
    e->input().pointerUp(child.screen({v.x + 1, v.y + 1, 0}));
    e->step();
    expectHome("second finger");

    // Press, fling and lift within one frame; then grabbed again while flying home.
    e->input().pointerDown(child.screen(from));
    e->input().pointerMove(child.screen(from + Vec3{4, -0.5f, 0}));
    e->input().pointerUp(child.screen(from + Vec3{4, -0.5f, 0}));
    e->step();
    e->advance(0.2);
    Vec3 flying = play::Child::grip(*p);
    EXPECT_GT((flying - from).length(), 0.1f) << "on its way home";
    child.drag(flying, flying + Vec3{1.5f, -0.4f, 0}, 2);
    expectHome("fling and regrab");
}

TEST_P(Scenes, AfterTheScreenTurnsAPieceStillFliesHomeToItsPlace) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{720, 1280}, std::pair{1680, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        sdl::applyScreen(*e, w, h, {});
        e->step();
        e->step();
        Vec3 from = play::Child::grip(*p);
        Rect v = view();
        child.drag(from, {v.x + v.width / 2, v.y + v.height - 0.3f, 0});
        expectHome("after the turn");
    }
}

INSTANTIATE_TEST_SUITE_P(DragGames, Scenes, ::testing::Values("rastav", "borsh", "morkovka"));

namespace {

// Where the pointer finds a drop target: the middle of its box, else its origin.
Vec3 dropPoint(Object* o) {
    if (auto* box = o->GetComponent<BoxCollider2D>()) {
        Rect r = testing_support::boxOf(*box);
        return {r.x + r.width / 2, r.y + r.height / 2, 0};
    }
    return o->transform().position();
}

// Plays `scene` to its first piece, drops it where it is taken and, with `turn`, turns the
// screen upright while it flies to its place and back once it has landed. Gives where the
// piece ends.
Vec3 dropAndWatch(const char* scene, bool turn) {
    testing_support::TestEngine e{true};
    play::Child child{*e};
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    EXPECT_TRUE(game::start(*e, scene));
    DragPiece* p = nullptr;
    EXPECT_TRUE(child.until([&] { return (p = readyPiece(*e, true)) != nullptr; }, 20));
    if (!p) return {};
    std::vector<Object*> places;
    // Every collider through which the pointer reaches something that takes drops.
    auto takesDrops = [](Object* o) {
        for (; o; o = o->parent())
            for (auto& c : o->components())
                if (c->pointerEvents() & kDrop) return true;
        return false;
    };
    for (Object* o : e->activeScene().allObjects())
        if (o->activeInHierarchy() && o->GetComponent<Collider2D>() && takesDrops(o)) places.push_back(o);
    // Each place in turn, until one takes it (a game may still be telling what to do).
    for (int round = 0; round < 8 && !p->droped; ++round)
        for (Object* place : places) {
            child.dragTo(*p, dropPoint(place));
            if (p->droped) break;
            e->advance(0.7);  // home again
        }
    EXPECT_TRUE(p->droped) << "some place takes it";
    // Turned while it flies, and turned back when it has landed.
    if (turn) sdl::applyScreen(*e, 720, 1280, {});
    e->advance(1.5);
    if (turn) sdl::applyScreen(*e, 1280, 720, {});
    e->advance(0.5);
    return p->transform().position();
}

}  // namespace

// A piece dropped on its place flies there in the place's space: when the screen turns while
// it flies, it still ends on the place as it then is, in every drag game.
TEST(DragGames, ADroppedPieceEndsOnItsPlaceWhenTheScreenTurnsWhileItFlies) {
    for (const char* scene : {"morkovka", "rastav", "avtobus", "borsh", "3"}) {
        SCOPED_TRACE(scene);
        Vec3 still = dropAndWatch(scene, false), turned = dropAndWatch(scene, true);
        EXPECT_LT((turned - still).length(), 1e-3f) << "at " << turned.x << "," << turned.y << ", not " << still.x
                                                    << "," << still.y;
    }
}
