// The carrot puzzle on a small board of its own, and the real scene played twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "games/morkovka/morkovka.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/common.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

constexpr int kOrder = 10;  // the pieces' order from the scene
// The outlines stand in one column, 2.2 apart: n = 1 gives y 3.3, then 1.1, -1.1 and -3.3 for n =
// 4. Their boxes are 2.1 tall, which leaves a gap of 0.1, so a drop on one centre can't reach a
// neighbour.
Vec3 outlineAt(int n) { return {-3, 3.3f - 2.2f * float(n - 1), 0}; }
// A grid of two columns, its row taken by integer division: n = 1 gives (3, 2), n = 2 gives (5.5,
// 2), n = 3 gives (3, -1.5) and n = 4 gives (5.5, -1.5). The spacing exceeds the 1.5 boxes, so a
// press picks exactly one piece.
Vec3 pieceAt(int n) { return {3.f + 2.5f * float((n - 1) % 2), 2.f - 3.5f * float((n - 1) / 2), 0}; }

// The hare, the shadow and the whole carrot are made before the outlines because each outline is
// handed pointers to them. Whichever outline receives the fourth piece runs the ending, so the
// four share the same targets.
void buildBoard(Scene& s) {
    scenes::addCamera(s);
    Object* hare = s.CreateObject("Krolik");
    auto* anim = hare->AddComponent<Animator>();
    anim->addState({"idle", 1, true, nullptr});
    anim->addState({"yee", 1, false, nullptr, {}, "idle"});
    anim->addTransition("yee", "yee");
    auto* ten = scenes::addSprite(s, "Ten", nullptr, {-3, 0, 0}, 3)->GetComponent<SpriteRenderer>();
    auto* whole = scenes::addSprite(s, "Morkov", nullptr, {-3, 0, 0}, 30)->GetComponent<SpriteRenderer>();
    // The whole carrot starts transparent, so its later rise to full alpha can only come from the
    // ending.
    whole->color.a = 0;
    for (int n = 1; n <= 4; ++n) {
        Object* o = s.CreateObject("Mesto" + std::to_string(n));
        o->transform().setPosition(outlineAt(n));
        o->AddComponent<BoxCollider2D>()->size = {2.5f, 2.1f};
        // A source's own clip is logged as "play" under its object's name, which is how the tests
        // tell one outline's snap from another's; the cheer is logged as "oneshot".
        o->AddComponent<AudioSource>()->clip = AudioClip::silent("snap", 0.3f);
        auto* d = o->AddComponent<Drop_morkov>();
        d->nomerPuzzle = n;
        d->ten = ten;
        d->morkov = whole;
        d->yeeclip = AudioClip::silent("yee", 1.f);
        d->krolikAnim = anim;
    }
    for (int n = 1; n <= 4; ++n) {
        Object* p = scenes::addSprite(s, "Kusok" + std::to_string(n), nullptr, pieceAt(n), kOrder);
        p->AddComponent<BoxCollider2D>()->size = {1.5f, 1.5f};
        p->AddComponent<AudioSource>()->clip = AudioClip::silent("oi", 0.3f);
        p->AddComponent<drag_morkov>()->nomerPuzzle = n;
    }
}

struct Board {
    testing_support::TestEngine e;
    play::Child child{*e};
    Board() {
        // The count is static and outlives a scene. Left at 3, it would make the very first drop
        // look like the fourth, so a missing reset shows at once.
        Drop_morkov::kolPostavili = 3;  // what an earlier visit may have left
        e->registerScene("board", buildBoard);
        e->startWith("board");
        // A carrot piece records its home at its first update, so one frame has to pass before
        // anything is dragged.
        e->step();
    }
    // The name is looked up on each call and the result dereferenced unchecked, so n must lie
    // between 1 and 4.
    drag_morkov& piece(int n) {
        return *e->activeScene().Find("Kusok" + std::to_string(n))->GetComponent<drag_morkov>();
    }
    Drop_morkov& outline(int n) {
        return *e->activeScene().Find("Mesto" + std::to_string(n))->GetComponent<Drop_morkov>();
    }
    SpriteRenderer& sprite(const char* name) { return *e->activeScene().Find(name)->GetComponent<SpriteRenderer>(); }
};

class AnyOrder : public ::testing::TestWithParam<std::vector<int>> {};

}  // namespace

TEST_P(AnyOrder, FirstThreeSnapWithTheirOutlinesSoundTheFourthCheersAndTheCarrotAppears) {
    Board b;
    EXPECT_EQ(Drop_morkov::kolPostavili, 0) << "every opening starts the count afresh";
    const std::vector<int>& order = GetParam();
    for (size_t k = 0; k < order.size(); ++k) {
        int n = order[k];
        SCOPED_TRACE(n);
        b.child.dragTo(b.piece(n), outlineAt(n));
        EXPECT_TRUE(b.piece(n).droped);
        EXPECT_TRUE(b.outline(n).droped);
        EXPECT_EQ(Drop_morkov::kolPostavili, int(k + 1));
        EXPECT_EQ(b.piece(n).sr->sortingOrder, kOrder) << "back at the scene's order";
        auto snaps = b.child.played("Mesto" + std::to_string(n));
        // The fourth outline cheers in place of snapping, so its own source must stay silent.
        EXPECT_EQ(snaps.size(), k < 3 ? 1u : 0u);
        // No time is added after the last drop: the hare's state and the start of the fades are
        // read from the moment of the cheer.
        if (k < 3) b.e->advance(0.25);
    }
    // The flight-home sound is the piece's own clip, hence the kind "play" here and not the
    // helper's default "oneshot".
    EXPECT_TRUE(b.child.sounds("oi", "play").empty()) << "no piece flew back";
    ASSERT_EQ(b.child.sounds("yee").size(), 1u);
    double end = b.child.sounds("yee")[0].t;
    EXPECT_EQ(b.child.sounds("yee")[0].source, "Mesto" + std::to_string(order.back()));
    auto* krolik = b.e->activeScene().Find("Krolik")->GetComponent<Animator>();
    EXPECT_EQ(krolik->currentState(), "yee");
    // The fades wait 0.2 s and take 0.8 s.
    b.e->advanceTo(end + 0.2);
    EXPECT_NEAR(b.sprite("Ten").color.a, 1.f, 1e-3f);
    EXPECT_NEAR(b.sprite("Morkov").color.a, 0.f, 1e-3f);
    // The wait and the fade add up to 1.0 s; the extra frame lets the tween reach its end value on
    // a frame boundary.
    b.e->advanceTo(end + 1.0 + Engine::kFrameTime);
    EXPECT_FLOAT_EQ(b.sprite("Ten").color.a, 0.f);
    EXPECT_FLOAT_EQ(b.sprite("Morkov").color.a, 1.f);
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR((b.piece(n).transform().position() - outlineAt(n)).length(), 0, 1e-4f) << n << " on its outline";
}

// The four orders end on outlines 4, 1, 3 and 2, so each outline once plays the part of the last
// one.
INSTANTIATE_TEST_SUITE_P(Orders, AnyOrder,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4}, std::vector<int>{4, 3, 2, 1},
                                           std::vector<int>{2, 4, 1, 3}, std::vector<int>{3, 1, 4, 2}));

TEST(CarrotOutline, RefusesAnotherNumbersPieceWhichFliesBack) {
    Board b;
    drag_morkov& one = b.piece(1);
    b.child.dragTo(one, outlineAt(2));
    // Taken after the frame that handled the lift, so it marks the start of the 0.6 s flight back.
    double let = b.e->time();
    EXPECT_FALSE(one.droped);
    EXPECT_FALSE(b.outline(2).droped);
    EXPECT_EQ(Drop_morkov::kolPostavili, 0);
    EXPECT_TRUE(b.child.played("Mesto2").empty());
    EXPECT_EQ(b.child.sounds("oi", "play").size(), 1u);
    b.e->advanceTo(let + 0.6 + Engine::kFrameTime);
    EXPECT_TRUE(play::atHome(one));
    EXPECT_EQ(one.sr->sortingOrder, kOrder);
    // Its own outline still takes it afterwards.
    b.child.dragTo(one, outlineAt(1));
    EXPECT_TRUE(one.droped);
    EXPECT_EQ(Drop_morkov::kolPostavili, 1);
}

// The real scene: reached from the menu, played to the hare's cheer through the input, left
// by the house button, and opened again with the count back at 0.
TEST(CarrotScene, PlaythroughToTheCheerHomeAndASecondVisitCountingFromZero) {
    testing_support::TestEngine e(true);
    Glavnaya::izZadaniya = false;
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e, "glavnaya"));
    e->advance(0.5);
    play::Child child{*e};
    e->step();
    // Both objects are looked up in the scene now active, so the same helper serves either visit.
    // It returns whether the outline took the piece.
    auto place = [&](int n) {
        auto* p = e->activeScene().Find("Kusok" + std::to_string(n))->GetComponent<drag_morkov>();
        Vec3 to = e->activeScene().Find("Mesto" + std::to_string(n))->transform().position();
        child.dragTo(*p, to);
        return p->droped;
    };
    // Counting from the visit's own start leaves out snaps of an earlier one: the first visit
    // makes three, yet the second must show exactly one after its first piece.
    auto snapsSince = [&](double t0) {
        int n = 0;
        for (auto& ev : e->audio().log()) n += ev.t >= t0 && ev.kind == "play" && ev.clip == "snap";
        return n;
    };
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // The carrot's button in the upper half of the menu.
        e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>()->NajliVverx();
        e->advance(1.2);
        Object* button = e->activeScene().Find("Knopka_morkovka");
        ASSERT_NE(button, nullptr);
        child.tap(button->transform().position());
        ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "morkovka"; }, 2));
        e->step();
        double t0 = e->time();
        // On the second visit this proves the reset, since four pieces were placed on the first.
        EXPECT_EQ(Drop_morkov::kolPostavili, 0);
        ASSERT_TRUE(place(3));
        EXPECT_EQ(Drop_morkov::kolPostavili, 1);
        EXPECT_EQ(snapsSince(t0), 1);
        // One piece is enough to show the count restarted. Leaving the loop here also keeps the
        // unfinished puzzle open for the back key below.
        if (visit == 1) break;
        for (int n : {1, 4, 2}) ASSERT_TRUE(place(n));
        ASSERT_EQ(child.sounds("yee").size(), 1u);
        e->step();
        EXPECT_EQ(e->activeScene().Find("Zayac")->GetComponent<Animator>()->currentState(), "pryg") << "the hare cheers";
        // Longer than the fades' 1.0 s, so the whole carrot's alpha can be compared with exactly
        // 1.
        e->advance(1.1);
        ASSERT_EQ(child.sounds("boing").size(), 1u) << "its hop sounds";
        EXPECT_EQ(child.sounds("boing")[0].source, "Zayac");
        EXPECT_FLOAT_EQ(e->activeScene().Find("Celaya")->GetComponent<SpriteRenderer>()->color.a, 1.f);
        child.tap(e->activeScene().Find("Home")->transform().position());
        ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "glavnaya"; }, 2));
    }
    e->input().keyDown(Key::Back);
    ASSERT_TRUE(child.until([&] { return e->activeSceneName() == "glavnaya"; }, 2)) << "the back key leads home too";
}
