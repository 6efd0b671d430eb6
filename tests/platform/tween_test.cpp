/*
 * Drives the tween system through a real engine, checking its easing curves, frame timing and
 * loops, and the ways a tween can pause, be killed or lose its target. The tests make tweens with
 * the DO functions or To, move the clock with advanceTo, advance or step, then read the animated
 * values and count callbacks. Tweens are reached either through the Tween handle or in bulk
 * through tweens(), by id or by target. End values are mostly compared exactly, because a finished
 * tween must land on its target and not merely close to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/tween.h"

using namespace eng;

namespace {

constexpr float kDt = Engine::kFrameTime;

// A fresh engine for each test, so no tween or clock time carries over. The scene has to be
// registered and started before the object is created, since the object goes into the running
// engine.
struct Tweens : ::testing::Test {
    Engine e;
    Object* obj = nullptr;
    void SetUp() override {
        e.registerScene("s", [](Scene&) {});
        e.startWith("s");
        obj = e.CreateObject("o");
    }
    Transform& t() { return obj->transform(); }
    // World x. It also serves the DOLocalMoveX tests, because obj has no parent and its local and
    // world positions agree.
    float x() { return t().position().x; }
};

// Runs a function from Update once the clock reaches `at`.
struct RunAt : Component {
    double at;
    std::function<void()> fn;
    RunAt(double a, std::function<void()> f) : at(a), fn(std::move(f)) {}
    void Update() override {
        // exchange empties fn before the call, so the function runs once even though Update comes
        // again every frame after `at`.
        if (fn && timeReached(Now(), at)) std::exchange(fn, nullptr)();
    }
};

}  // namespace

TEST(TweenEase, PennerCurves) {
    struct Case { Ease ease; float v[3]; };  // at 0.25, 0.5, 0.75
    const Case cases[] = {
        {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
        {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
        {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
        {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
        {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
        {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
        {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
        {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
        {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
        {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
        {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
        {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
        {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
        {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
    };
    // The ends must be exact and inputs outside 0..1 are held to them, even for the Back and
    // Elastic curves that leave the range in between. Inside, the samples have a small tolerance:
    // InQuad at 0.25 gives 0.25 * 0.25 = 0.0625.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_EQ(evaluate(c.ease, 0), 0.f);
        EXPECT_EQ(evaluate(c.ease, 1), 1.f);
        EXPECT_EQ(evaluate(c.ease, -0.5f), 0.f);
        EXPECT_EQ(evaluate(c.ease, 2), 1.f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(evaluate(c.ease, 0.25f * (i + 1)), c.v[i], 1e-5f);
    }
}

TEST(TweenTiming, EndsOnTheExactFrameWithTheExactValue) {
    // Made between frames and from an Update: both count from the next frame.
    for (bool fromUpdate : {false, true}) {
        SCOPED_TRACE(fromUpdate);
        Engine eng;
        eng.registerScene("s", [](Scene&) {});
        eng.startWith("s");
        Object* o = eng.CreateObject("o");
        const Vec3 p{0.1f, 1.88f, -0.3f};
        int done = 0;
        double doneAt = -1;
        auto make = [&] { DOMove(o->transform(), p, 3).OnComplete([&] { ++done; doneAt = Now(); }); };
        if (fromUpdate) o->AddComponent<RunAt>(1.0, make);
        eng.advanceTo(1.0);
        if (!fromUpdate) make();
        // Three seconds from 1.0 end at 4.0, so this stops one frame short. The default ease has
        // only (kDt / 3) squared of the way left by then, which is why the position is compared
        // exactly and not with a tolerance.
        eng.advanceTo(4.0 - kDt);
        EXPECT_NE(o->transform().position(), p);
        EXPECT_EQ(done, 0);
        eng.step();
        EXPECT_EQ(o->transform().position(), p);
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(doneAt, 4.0, 1e-4);
        // Further frames must not call OnComplete again, and the finished tween must have left the
        // active list.
        eng.advance(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(eng.tweens().countActive(), 0);
    }
}

TEST_F(Tweens, DefaultEaseIsOutQuadAndZeroDurationEndsNextUpdate) {
    DOLocalMoveX(t(), 1, 1);
    e.advanceTo(0.5);
    // OutQuad halfway through: 1 - 0.5 * 0.5 = 0.75. A linear default would give 0.5.
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
    e.advance(1);

    bool done = false;
    Tween h = DOLocalMoveY(t(), 5, 0).OnComplete([&] { done = true; });
    // Even with no duration nothing is written at creation; the value and the callback both come
    // with the next step. Code that makes such a tween can't read the end value right away.
    EXPECT_EQ(t().position().y, 0.f);
    e.step();
    EXPECT_EQ(t().position().y, 5.f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.active());
}

TEST_F(Tweens, OutBackOvershootsThenSettles) {
    DOLocalMoveX(t(), 1, 1).SetEase(Ease::OutBack);
    // The curve is near 1.10 here and near 1.08 at 0.7, so both checks fall on the way back from
    // the peak, before the exact 1 at the end.
    e.advanceTo(0.6);
    EXPECT_GT(x(), 1.05f);
    e.advanceTo(0.7);
    EXPECT_GT(x(), 1.0f);
    e.advanceTo(1.0);
    EXPECT_EQ(x(), 1.f);
}

TEST_F(Tweens, Loops) {
    // at125 is the local x a quarter into the second loop: a yoyo is on its way back, 10 * (1 -
    // 0.25) = 7.5, and a restart is going out again, 10 * 0.25 = 2.5. A total of -1 marks an
    // endless case, whose end is not checked.
    struct Case { int loops; LoopType type; float at125; float end; double total; };
    const Case cases[] = {
        {2, LoopType::Yoyo, 7.5f, 0, 2},      // out and back
        {3, LoopType::Yoyo, 7.5f, 10, 3},
        {2, LoopType::Restart, 2.5f, 10, 2},
        {-1, LoopType::Yoyo, 7.5f, 0, -1},    // forever
        {-1, LoopType::Restart, 2.5f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + int(c.type));
        e.input().keyDown(Key::Space);  // a touch: endless loops would rest 15 s after the last
        e.step();
        Object* o = e.CreateObject("loop");
        int done = 0;
        // The cases share one engine and its clock, so times are counted from here, and each case
        // gets a new object that starts at x = 0.
        double t0 = e.time();
        Tween h = DOLocalMoveX(o->transform(), 10, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++done; });
        e.advanceTo(t0 + 1.25);
        EXPECT_NEAR(o->transform().localPosition().x, c.at125, 1e-3f);
        if (c.total > 0) {
            e.advanceTo(t0 + c.total - kDt);
            EXPECT_EQ(done, 0);
            e.step();
            EXPECT_EQ(done, 1);
            EXPECT_EQ(o->transform().localPosition().x, c.end);
        } else {
            // With the 1.25 s before it this makes about 11.25 s since the key press, still inside
            // the 15 s after which endless loops rest.
            e.advance(10);
            EXPECT_EQ(done, 0);
            EXPECT_TRUE(h.active());
            // An endless tween would run on into the next cases, and its callback refers to this
            // pass's `done`.
            h.Kill();
        }
    }
}

TEST_F(Tweens, DelayedTweenReadsItsStartAfterTheDelay) {
    int done = 0;
    DOMoveX(t(), 10, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    e.advanceTo(0.5);
    EXPECT_EQ(x(), 0.f);
    t().setPosition({5, 0, 0});
    e.advanceTo(0.9);
    EXPECT_EQ(x(), 5.f);  // untouched during the delay
    e.advanceTo(1.5);
    // Halfway from 5 to 10. Had the start been read when the tween was made, it would be halfway
    // from 0, at 5.
    EXPECT_NEAR(x(), 7.5f, 1e-3f);
    e.advanceTo(2.0);
    EXPECT_EQ(x(), 10.f);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, PausedUntilPlayByIdOrTarget) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    Object* other = e.CreateObject("other");
    // The address of this local is the id, so no other live variable can share it.
    int key = 0;
    Tween fade = DOFade(*sprite, 0, 1).SetId(&key).Pause();
    Tween grow = DOScale(other->transform(), 2, 1).Pause();
    // Longer than either tween, yet nothing changes: a paused tween uses up none of its duration.
    // It stays active while not playing, so the two states are checked apart.
    e.advance(2);
    EXPECT_EQ(sprite->color.a, 1.f);
    EXPECT_EQ(other->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_TRUE(fade.active());
    EXPECT_FALSE(fade.playing());

    // Play returns how many tweens it set going, which is why the second call gives 0. The scale
    // tween has no id and is found by its target instead.
    EXPECT_EQ(e.tweens().Play(&key), 1);
    EXPECT_EQ(e.tweens().Play(&key), 0);  // already playing
    EXPECT_EQ(e.tweens().Play(other), 1);
    EXPECT_EQ(e.tweens().countFor(other), 1);
    e.advance(1);
    EXPECT_EQ(sprite->color.a, 0.f);
    EXPECT_EQ(sprite->color.r, 1.f);
    EXPECT_EQ(other->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(fade.active());
}

TEST_F(Tweens, PauseMidwayHoldsTheValueAndTheClock) {
    double t0 = e.time();
    double doneAt = -1;
    DOLocalMoveX(t(), 1, 1).SetEase(Ease::Linear).OnComplete([&] { doneAt = Now(); });
    e.advanceTo(t0 + 0.5);
    EXPECT_EQ(e.tweens().Pause(obj), 1);
    float held = x();
    e.advance(1);
    EXPECT_EQ(x(), held);
    EXPECT_EQ(e.tweens().Play(obj), 1);
    // Half a second of the tween is left, and 0.6 covers it. It ends at 0.5 played + 1 paused +
    // 0.5 played = 2.0 after t0.
    e.advance(0.6);
    EXPECT_EQ(x(), 1.f);
    EXPECT_NEAR(doneAt, t0 + 2.0, 1e-4);
}

TEST_F(Tweens, DestroyedTargetEndsItsTweensSilently) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    Object* child = e.CreateObject("child", &t());
    int calls = 0;
    Tween move = DOMove(t(), {3, 3, 0}, 2).OnComplete([&] { ++calls; });
    DOFade(*sprite, 0, 2).OnComplete([&] { ++calls; });
    // Four tweens hang on obj in different ways: its transform, a component, a plain value with
    // obj as target, and a child's transform. This setter keeps a bare pointer to the sprite, so
    // it must not be called once the object is gone.
    DOValue(obj, 0, 1, 2, [sprite](float v) { sprite->color.g = v; }).OnComplete([&] { ++calls; });
    DOLocalRotate(child->transform(), {0, 0, 90}, 2).OnComplete([&] { ++calls; });
    e.advance(0.5);
    // The tweens end with the object during the following step, without their callbacks.
    Destroy(obj);
    e.step();
    EXPECT_EQ(e.tweens().countActive(), 0);
    EXPECT_FALSE(move.active());
    e.advance(3);
    EXPECT_EQ(calls, 0);
    // The handle is safe to use after its target is gone.
    move.SetEase(Ease::Linear).SetLoops(2).Play().Kill(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.tweens().Kill(obj, true), 0);
}

TEST_F(Tweens, OnCompleteStartsTheNextTweenOnTheSameTarget) {
    double firstAt = -1, secondAt = -1;
    // The end value is written before the callback runs, so the tween made inside it starts from x
    // = 1. It counts from 1.0, is at 1.5 halfway and ends at 2.0, with no frame lost between the
    // two.
    DOLocalMoveX(t(), 1, 1).OnComplete([&] {
        firstAt = Now();
        DOLocalMoveX(t(), 2, 1).SetEase(Ease::Linear).OnComplete([&] { secondAt = Now(); });
    });
    e.advanceTo(1.5);
    EXPECT_NEAR(firstAt, 1.0, 1e-4);
    EXPECT_NEAR(x(), 1.5f, 1e-3f);
    e.advanceTo(2.0);
    EXPECT_EQ(x(), 2.f);
    EXPECT_NEAR(secondAt, 2.0, 1e-4);
}

TEST_F(Tweens, OnCompleteMayKillTweensAndDestroyObjects) {
    Object* other = e.CreateObject("other");
    int later = 0, killed = -1;
    // This callback changes the set of tweens while the engine is updating them, which has to be
    // allowed.
    DOLocalMoveX(t(), 1, 1).OnComplete([&] {
        killed = e.tweens().Kill(obj);  // the rest of this target: the scale below
        Destroy(other);
    });
    DOScale(t(), 3, 2).OnComplete([&] { ++later; });
    DOLocalMoveY(other->transform(), 4, 2).OnComplete([&] { ++later; });
    e.advance(3);
    // Only the scale is counted: the tween whose callback is running is already over for Kill.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(e.Find("other"), nullptr);
    EXPECT_EQ(e.tweens().countActive(), 0);
}

TEST_F(Tweens, KillCompleteJumpsToTheEnd) {
    int done = 0;
    Tween a = DOLocalMoveX(t(), 4, 2).OnComplete([&] { ++done; });
    e.advance(0.5);
    // Kill(true) writes the end value and calls OnComplete at once, with no step needed. On a
    // handle whose tween has ended it does nothing, so the second call leaves `done` at 1.
    a.Kill(true);
    EXPECT_EQ(x(), 4.f);
    EXPECT_EQ(done, 1);
    a.Kill(true);
    EXPECT_EQ(done, 1);

    // Plain Kill stops where it is.
    Tween b = DOLocalMoveX(t(), 0, 2).OnComplete([&] { ++done; });
    e.advance(0.5);
    float at = x();
    b.Kill();
    e.advance(3);
    EXPECT_EQ(x(), at);
    EXPECT_EQ(done, 1);

    // By id, during the delay: the start is read then, a yoyo ends where it began.
    int id = 0;
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    DOLocalMoveY(t(), 7, 1).SetDelay(5).SetId(&id).OnComplete([&] { ++done; });
    DOFade(*sprite, 0.f, 1).SetLoops(2, LoopType::Yoyo).SetDelay(5).SetId(&id);
    e.advance(1);
    // Both tweens carry the id and are still waiting out their 5 s delay. Only the move has a
    // callback, so `done` goes from 1 to 2, and the fade's two yoyo loops bring alpha back to 1.
    EXPECT_EQ(e.tweens().Kill(&id, true), 2);
    EXPECT_EQ(t().localPosition().y, 7.f);
    EXPECT_EQ(sprite->color.a, 1.f);
    EXPECT_EQ(done, 2);
}

TEST_F(Tweens, EachKindReachesItsTarget) {
    Object* parent = e.CreateObject("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    Object* kid = e.CreateObject("kid", &parent->transform());
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    auto* image = obj->AddComponent<Image>();
    auto* label = obj->AddComponent<TextLabel>();
    auto* audio = obj->AddComponent<AudioSource>();
    // A grey with full alpha, so the check at the end can tell that DOFade keeps the label's own
    // red, green and blue.
    label->color = {0.5f, 0.5f, 0.5f, 1};
    t().setLocalEulerAngles({0, 0, 350});
    float value = -1;
    const Color red{1, 0, 0, 1};

    // The target is in world space. With the parent at x = 10, reaching world x = 1 means a local
    // x of 1 - 10 = -9.
    DOMove(kid->transform(), {1, 2, 0}, 1);
    DOMoveY(t(), 3, 1);
    DOScale(t(), {2, 3, 1}, 1);
    DORotate(t(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    DOColor(*sprite, red, 1);
    DOFade(*image, 0.25f, 1);
    DOFillAmount(*image, 0.5f, 1);
    DOFade(*label, 0, 1);
    DOFade(*audio, 0.2f, 1);
    // With no target the tween belongs to no object and still runs to its end.
    DOValue(nullptr, 2, 4, 1, [&](float v) { value = v; });

    e.advanceTo(0.5);
    // Twenty degrees upward from 350 pass 360 at half time and finish as 10. Going the long way
    // down would show 180 here.
    EXPECT_NEAR(t().eulerAngles().z, 360.f, 0.1f);  // the short way from 350 to 10
    EXPECT_GT(value, 2.f);
    EXPECT_LT(value, 4.f);
    e.advanceTo(1.0);
    EXPECT_NEAR(kid->transform().position().x, 1.f, 1e-5f);
    EXPECT_NEAR(kid->transform().position().y, 2.f, 1e-5f);
    EXPECT_EQ(kid->transform().localPosition().x, -9.f);
    EXPECT_EQ(t().position(), Vec3(0, 3, 0));
    EXPECT_EQ(t().localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(t().eulerAngles().z, 10.f);
    EXPECT_EQ(sprite->color, red);
    EXPECT_EQ(image->color, Color(1, 1, 1, 0.25f));
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(label->color, Color(0.5f, 0.5f, 0.5f, 0));
    EXPECT_EQ(audio->volume, 0.2f);
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(e.tweens().countActive(), 0);
}

TEST(TweenHandle, OutlivesItsEngine) {
    // Declared outside the engine's block, so the handle is still there after the engine and its
    // tweens are destroyed.
    Tween h;
    EXPECT_FALSE(h.active());
    h.SetEase(Ease::Linear).Kill(true);  // an empty handle does nothing
    int done = 0;
    {
        Engine e;
        e.registerScene("s", [](Scene&) {});
        e.startWith("s");
        Object* o = e.CreateObject("o");
        h = DOScale(o->transform(), 2, 5).OnComplete([&] { ++done; });
        e.advance(1);
        EXPECT_TRUE(h.active());
    }
    EXPECT_FALSE(h.active());
    h.Play().Kill(true);
    // Neither the engine's end nor Kill(true) on the leftover handle runs the callback.
    EXPECT_EQ(done, 0);
}

TEST_F(Tweens, AGetterAndASetterMakeATweenOfAnyValue) {
    // A value of the caller's own, read when the tween starts (after its delay).
    struct Lamp {
        float glow = 0;
        Vec3 place;
        Color tint = Color::white();
    } lamp;
    int sets = 0;
    Tween a = To(obj, [&] { return lamp.glow; }, [&](float v) { lamp.glow = v; ++sets; }, 1.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f);
    To(obj, [&] { return lamp.place; }, [&](Vec3 v) { lamp.place = v; }, Vec3{2, 4, 0}, 1.f).SetEase(Ease::Linear);
    To(obj, [&] { return lamp.tint; }, [&](Color c) { lamp.tint = c; }, Color{1, 0, 0, 0}, 1.f);
    lamp.glow = 0.5f;  // changed before the start: the tween starts from here
    e.advanceTo(1.0 + kDt);
    // The start is read after the 0.5 s delay, when glow is 0.5, so half a second later it is
    // halfway to 1, at 0.75. The tolerance covers the one extra frame that lets the undelayed
    // tweens finish.
    EXPECT_NEAR(lamp.glow, 0.75f, 0.02f);
    EXPECT_NEAR(lamp.place.y, 4.f, 1e-5f);
    EXPECT_EQ(lamp.tint, (Color{1, 0, 0, 0})) << "the exact end";
    e.advance(1);
    EXPECT_EQ(lamp.glow, 1.f);
    EXPECT_FALSE(a.active());
    int atEnd = sets;
    e.advance(1);
    EXPECT_EQ(sets, atEnd) << "an ended tween sets nothing more";

    // Killed with its target; an empty function makes no tween.
    To(obj, [&] { return lamp.glow; }, [&](float v) { lamp.glow = v; }, 0.f, 1.f);
    // Without a getter there is no start value to read, so the returned handle is empty and the
    // count for obj stays at the one tween made above.
    EXPECT_FALSE(To(obj, nullptr, [&](float v) { lamp.glow = v; }, 0.f, 1.f).active());
    EXPECT_EQ(e.tweens().countFor(obj), 1);
    Destroy(obj);
    e.step();  // the object goes at the end of this frame, its tween with it
    // Read after the step, since the tween may still write during the frame in which its target
    // goes.
    float left = lamp.glow;
    e.advance(2);
    EXPECT_EQ(lamp.glow, left);
    EXPECT_EQ(e.tweens().countActive(), 0);
}

TEST_F(Tweens, AValueTweenWithoutASetterStillRunsItsTime) {
    double doneAt = -1;
    // With no setter the tween has nothing to write but still keeps time, so it can serve as a
    // timer that calls OnComplete after 0.5 s.
    DOValue(obj, 0, 1, 0.5f, nullptr).OnComplete([&] { doneAt = Now(); });
    e.advance(1);
    EXPECT_NEAR(doneAt, 0.5, kDt + 1e-4);
}
