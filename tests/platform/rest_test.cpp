// Rest: 15 s after the last touch, endless idle motion stops at the end of its pass and holds
// that pose; the frame of the next touch wakes it. Motion with an end (a tween of a few
// seconds, a burst) is not idle and goes on.
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/tween.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Rest : ::testing::Test {
    testing_support::TestEngine e;
    Object* dancer = nullptr;  // a looping animator state of 2 s: x = t
    Object* bobber = nullptr;  // an endless yoyo tween of 3 s on y
    Object* slow = nullptr;    // a 40 s tween on x
    ParticleSystem* steam = nullptr;
    void SetUp() override {
        e->registerScene("s", [this](Scene& s) {
            dancer = s.CreateObject("Dancer");
            dancer->AddComponent<Animator>()->addState({"idle", 2, true, [](Object& o, float t) {
                o.transform().setLocalPosition({t, 0, 0});
            }});
            bobber = s.CreateObject("Bobber");
            DOLocalMoveY(bobber->transform(), 1, 3).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
            slow = s.CreateObject("Slow");
            DOLocalMoveX(slow->transform(), 40, 40).SetEase(Ease::Linear);
            steam = s.CreateObject("Steam")->AddComponent<ParticleSystem>();
            steam->looping = true;
            steam->rateOverTime = 10;
            steam->duration = 1;
        });
        e->startWith("s");
    }
    void touch() {
        e->input().pointerDown({5, 5});
        e->step();
        e->input().pointerUp({5, 5});
    }
    float x(Object* o) { return o->transform().localPosition().x; }
    float y(Object* o) { return o->transform().localPosition().y; }
};

}  // namespace

TEST_F(Rest, EndlessMotionHoldsAPoseAfter15SecondsAndATouchWakesItAtOnce) {
    e->advance(14.9);
    EXPECT_FALSE(e->resting());
    EXPECT_GT(steam->particleCount(), 0);
    e->advance(6.2);  // 15 s, then to the end of each pass, and the particles' one-second lives
    ASSERT_TRUE(e->resting());
    const float dancerAt = x(dancer), bobberAt = y(bobber), slowAt = x(slow);
    EXPECT_EQ(dancerAt, 0.f) << "the clip holds the start of its pass";
    EXPECT_TRUE(bobberAt == 0.f || bobberAt == 1.f) << "the yoyo holds an end: " << bobberAt;
    EXPECT_EQ(steam->particleCount(), 0) << "the emitter rests; what was out has lived";
    e->advance(10);
    EXPECT_EQ(x(dancer), dancerAt);
    EXPECT_EQ(y(bobber), bobberAt);
    EXPECT_GT(x(slow), slowAt) << "a tween with an end is not idle motion";
    e->advance(12);
    EXPECT_GT(e->idleFor(), 1) << "once it ended, a resting tween is no work for the next frame";

    touch();
    EXPECT_FALSE(e->resting());
    EXPECT_NE(x(dancer), dancerAt) << "woken in the frame of the touch";
    EXPECT_NE(y(bobber), bobberAt);
    e->advance(1.5);
    EXPECT_GT(steam->particleCount(), 0);
    // A held finger is a touch the whole time it is down.
    e->input().pointerDown({5, 5});
    e->advance(20);
    EXPECT_FALSE(e->resting());
    e->input().pointerUp({5, 5});
    e->advance(15.1);
    EXPECT_TRUE(e->resting());
}

TEST_F(Rest, ANewSceneAndAKeyCountAsTouches) {
    e->advance(16);
    ASSERT_TRUE(e->resting());
    e->input().keyDown(Key::Space);
    e->step();
    EXPECT_FALSE(e->resting());
    e->advance(16);
    ASSERT_TRUE(e->resting());
    e->LoadScene("s");
    e->step();
    EXPECT_FALSE(e->resting()) << "a scene opens awake";
}

namespace {
struct Marks : Component {
    int* count = nullptr;
    void Awake() override {
        OnMessage("Mark", [this] { ++*count; });
    }
};
}  // namespace

// A looping clip may name places in its pass where it may also rest: it holds at the first of
// them (or the pass's end) it reaches once at rest, and a touch goes on from there.
TEST(RestAt, ALoopHoldsAtTheFirstRestTimeItReaches) {
    testing_support::TestEngine e;
    Object* flier = nullptr;
    int marks = 0;
    e->registerScene("s", [&](Scene& s) {
        flier = s.CreateObject("Flier");
        AnimState st{"fly", 4, true, [](Object& o, float t) { o.transform().setLocalPosition({t, 0, 0}); }};
        st.events = {{2, "Mark"}};
        st.restAt = {2, 3.5f};
        auto* a = flier->AddComponent<Animator>();
        a->addState(st);
        flier->AddComponent<Marks>()->count = &marks;
    });
    e->startWith("s");
    e->advance(18);  // at rest from 15 s, 3 s into the fourth pass
    ASSERT_TRUE(e->resting());
    EXPECT_FLOAT_EQ(flier->transform().localPosition().x, 3.5f) << "held at the next rest time, not the pass's end";
    EXPECT_EQ(marks, 4) << "its event sent once a pass";
    e->advance(10);
    EXPECT_FLOAT_EQ(flier->transform().localPosition().x, 3.5f);
    EXPECT_EQ(marks, 4);
    e->input().pointerDown({5, 5});
    e->step();
    e->input().pointerUp({5, 5});
    EXPECT_GT(flier->transform().localPosition().x, 3.5f) << "woken, it goes on from there";
}
