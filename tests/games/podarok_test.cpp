// The gift scene, played: a tap opens the box to a fanfare and brings one character out to
// dance with balloons, a second tap meanwhile does nothing more, the box closes again, and
// the next tap and the next visit each bring another character.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/glavnaya.h"
#include "games/podarok/podarok.h"
#include "kit/sharik.h"
#include "program/game.h"
#include "tests/games/play.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Gift {
    testing_support::TestEngine e{true};
    play::Child child{*e};
    PodarokController* c = nullptr;
    Object* box = nullptr;
    void open() {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, "podarok"));
        e->advance(0.5);
        c = e->activeScene().Find("PodarokController")->GetComponent<PodarokController>();
        box = e->activeScene().Find("Podarok");
        ASSERT_NE(box, nullptr);
    }
    Vec3 boxMiddle() { return box->transform().position() + Vec3{0, 1.2f, 0}; }
    int out() {
        int n = 0;
        for (auto& s : c->syurprizy) n += s.geroy && s.geroy->activeInHierarchy();
        return n;
    }
    int countBalloons() {
        int n = 0;
        for (Object* o : e->activeScene().allObjects()) n += o->GetComponent<Sharik>() != nullptr && o->activeInHierarchy();
        return n;
    }
};

TEST(Podarok, ATapOpensTheBoxOnACharacterWhoDancesAndGoesBack) {
    Gift g;
    g.open();
    ASSERT_GE(g.c->syurprizy.size(), 4u);
    EXPECT_EQ(g.out(), 0) << "every character waits inside";
    const int first = g.c->sleduyushiy();

    g.child.tap(g.boxMiddle());
    g.child.tap(g.boxMiddle());  // a double tap opens it once
    g.e->advance(1.2);
    EXPECT_TRUE(g.c->otkryto());
    EXPECT_EQ(g.out(), 1);
    EXPECT_TRUE(g.c->syurprizy[size_t(first)].geroy->activeInHierarchy());
    EXPECT_GT(g.countBalloons(), 0);
    int fanfares = 0;
    for (auto& ev : g.e->audio().log()) fanfares += ev.clip == "fanfare";
    EXPECT_EQ(fanfares, 1);
    EXPECT_EQ(g.c->sleduyushiy(), (first + 1) % int(g.c->syurprizy.size())) << "the double tap used up no surprise";

    // Out, it dances, and a tap on it makes it dance again; then back in, and the box takes
    // a tap again.
    Object* geroy = g.c->syurprizy[size_t(first)].geroy.get();
    const std::string tanec = g.c->syurprizy[size_t(first)].zvuk ? g.c->syurprizy[size_t(first)].zvuk->name : "";
    auto danced = [&] {
        int n = 0;
        for (auto& ev : g.e->audio().log()) n += ev.kind == "oneshot" && ev.clip == tanec;
        return n;
    };
    g.e->advance(0.5);
    const int before = danced();
    g.child.tap(geroy->transform().position() + Vec3{0, 1, 0});
    EXPECT_EQ(danced(), before + 1) << "a tap on it is answered";
    EXPECT_TRUE(g.child.until([&] { return !g.c->otkryto(); }, 10));
    EXPECT_EQ(g.out(), 0);
    g.child.tap(g.boxMiddle());
    g.e->advance(1.2);
    EXPECT_TRUE(g.c->syurprizy[size_t((first + 1) % int(g.c->syurprizy.size()))].geroy->activeInHierarchy())
        << "the next tap, the next character";
}

TEST(Podarok, EveryVisitOpensOnANewSurprise) {
    std::set<int> firsts;
    int last = -1;
    for (int visit = 0; visit < 3; ++visit) {
        Gift g;
        g.open();
        int now = g.c->sleduyushiy();
        EXPECT_NE(now, last) << "visit " << visit;
        firsts.insert(now);
        last = now;
        g.child.tap(g.boxMiddle());
        g.e->advance(0.5);
    }
    EXPECT_EQ(firsts.size(), 3u);
}

}  // namespace
