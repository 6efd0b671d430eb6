/*
 * Runs an Animator in a small scene and checks which state it is in, how far its time has got and
 * which events were heard. The fixture puts a Listener and an Animator on one object: poses write
 * their time into lastT, and events come back as messages to the Listener. Time moves through the
 * engine in ordinary frames, or through the animator's own advance when one long frame is wanted.
 * Tests begin in idle, the first state added.
 */
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/engine.h"

using namespace eng;

namespace {

// Counts the messages it answers.
struct Listener : Component {
    std::vector<std::string> heard;
    // Runs after the message is recorded, so a test can call back into the animator from inside an
    // event. Left empty, messages are only recorded.
    std::function<void(const std::string&)> then;
    void Awake() override {
        // Each handler copies the pointer m, which stays valid after the loop because it points at
        // a string literal.
        for (const char* m : {"Tick", "Start", "Boom", "Land"})
            OnMessage(m, [this, m] {
                heard.push_back(m);
                if (then) then(m);
            });
    }
    int count(const std::string& m) const { return int(std::count(heard.begin(), heard.end(), m)); }
};

class Anim : public ::testing::Test {
protected:
    Engine e;
    Animator* a = nullptr;
    Listener* ears = nullptr;
    // Time of the last pose of idle, jump or fall; run has no pose and leaves it as it was.
    float lastT = -1;
    void SetUp() override {
        e.registerScene("t", [](Scene&) {});
        e.startWith("t");
        Object* o = e.CreateObject("hero");
        ears = o->AddComponent<Listener>();
        a = o->AddComponent<Animator>();
        a->addState({"idle", 1, true, [this](Object& obj, float t) {
                          lastT = t;
                          obj.transform().setLocalPosition({0, t, 0});
                      }});
        a->addState({"run", 0.5f, true, nullptr, {{0.f, "Start"}, {0.25f, "Tick"}}});
        // "Land" sits exactly on the 0.3 s end, so it is heard only if the end point is handled
        // before the move to idle.
        a->addState({"jump", 0.3f, false, [this](Object&, float t) { lastT = t; }, {{0.3f, "Land"}}, "idle"});
        a->addState({"fall", 0.2f, false, [this](Object&, float t) { lastT = t; }});
        a->addTransition("Go", "run", "idle");
        a->addTransition("Jump", "jump");  // from any state
    }
};

}  // namespace

TEST_F(Anim, DefaultStateAppliesItsPose) {
    EXPECT_EQ(a->currentState(), "idle");
    e.step();
    EXPECT_NEAR(lastT, e.deltaTime(), 1e-6);
    EXPECT_NEAR(a->object().transform().localPosition().y, lastT, 1e-6);
}

TEST_F(Anim, TriggerSwitchesInTheNextUpdateAndIsConsumed) {
    e.step();
    a->SetTrigger("Go");
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_TRUE(a->isTriggerSet("Go"));
    e.step();
    EXPECT_EQ(a->currentState(), "run");
    EXPECT_FALSE(a->isTriggerSet("Go"));
    // "Go" only leads out of idle: set in run, it waits there until idle comes back.
    a->SetTrigger("Go");
    e.advance(0.2);
    EXPECT_EQ(a->currentState(), "run");
    EXPECT_TRUE(a->isTriggerSet("Go"));
    // Play switches at once and leaves the waiting trigger set, so the next update goes straight
    // back to run.
    a->Play("idle");
    EXPECT_EQ(a->currentState(), "idle");
    e.step();
    EXPECT_EQ(a->currentState(), "run");
    // ResetTrigger takes it back.
    a->Play("idle");
    a->SetTrigger("Go");
    a->ResetTrigger("Go");
    e.step();
    EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(Anim, UnknownNamesAreHarmless) {
    a->SetTrigger("Nope");
    a->Play("nowhere");
    a->addTransition("Lost", "missing-state");
    a->SetTrigger("Lost");
    e.advance(0.5);
    EXPECT_EQ(a->currentState(), "idle");
    // A restart of idle by one of the bad names would show here as a shorter time.
    EXPECT_NEAR(a->stateTime(), 0.5, 0.02);
    a->ResetTrigger("never-set");
}

TEST_F(Anim, EventsFireOncePerLoopPass) {
    a->Play("run");
    e.advance(1.9);  // passes start at 0, 0.5, 1.0, 1.5
    EXPECT_EQ(ears->count("Start"), 4);
    EXPECT_EQ(ears->count("Tick"), 4);
    // One long frame crosses several passes, each event once per pass.
    ears->heard.clear();
    a->Play("run");
    // Called on the animator itself, so 1.3 s arrives as a single frame. "Tick" falls due at 0.25,
    // 0.75 and 1.25.
    a->advance(1.3f);  // passes at 0, 0.5, 1.0
    EXPECT_EQ(ears->count("Start"), 3);
    EXPECT_EQ(ears->count("Tick"), 3);
    EXPECT_NEAR(a->stateTime(), 0.3f, 1e-5);
    // stateTime wraps (1.3 - 2 * 0.5 = 0.3), while normalizedTime keeps the finished passes: 1.3 /
    // 0.5 = 2.6.
    EXPECT_NEAR(a->normalizedTime(), 2.6f, 1e-4);
}

TEST_F(Anim, NonLoopingStateGoesToNextOrHoldsItsLastPose) {
    e.step();
    a->SetTrigger("Jump");
    e.advance(0.2);
    EXPECT_EQ(a->currentState(), "jump");
    e.advance(0.2);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_EQ(ears->count("Land"), 1);  // the event at the very end

    a->Play("fall");
    EXPECT_EQ(lastT, 0);  // Play applies the first pose now
    e.advance(1.0);
    EXPECT_EQ(a->currentState(), "fall");
    EXPECT_FLOAT_EQ(lastT, 0.2f);
    EXPECT_FLOAT_EQ(a->stateTime(), 0.2f);
}

TEST_F(Anim, SpeedScalesTime) {
    a->speed = 2;
    e.advance(0.25);
    EXPECT_NEAR(a->stateTime(), 0.5, 0.04);
    a->speed = -1;  // counts as stopped
    float t = a->stateTime();
    e.advance(0.25);
    EXPECT_EQ(a->stateTime(), t);
}

TEST_F(Anim, HandlersMaySwitchStatesFromAnEvent) {
    // "Tick" sends the animator into a jump; "Land" adds a state while events are running.
    ears->then = [this](const std::string& m) {
        if (m == "Tick") a->Play("jump");
        // The set of states grows while an event of one of them is still being delivered; the move
        // from jump to idle must work all the same.
        if (m == "Land") a->addState({"extra", 1});
    };
    a->Play("run");
    // Just past the "Tick" at 0.25, so the jump has only begun and "Land" is still to come.
    e.advance(0.3);
    EXPECT_EQ(a->currentState(), "jump");
    EXPECT_EQ(ears->count("Tick"), 1);
    e.advance(0.5);
    EXPECT_EQ(ears->count("Land"), 1);
    EXPECT_TRUE(a->hasState("extra"));
    EXPECT_EQ(a->currentState(), "idle");
}

TEST_F(Anim, EventsReachEveryComponentOfTheObject) {
    auto* second = a->object().AddComponent<Listener>();
    a->Play("run");
    e.step();
    EXPECT_EQ(ears->count("Start"), 1);
    EXPECT_EQ(second->count("Start"), 1);
}
