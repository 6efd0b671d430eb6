/*
 * Checks how listeners are called and dropped, first on bare signals and then through a button
 * click and the end of a tween. Listeners append to a log or a counter, and the expected log fixes
 * both who was called and in which order. The hard cases change the listener list, or destroy the
 * signal, from inside a running emit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/signal.h"
#include "platform/tween.h"
#include "tests/support.h"

using namespace eng;

TEST(Signals, ListenersRunInOrderAndDisconnectAtAnyTime) {
    Signal<int> s;
    std::vector<std::string> log;
    Connection a = s.connect([&](int v) { log.push_back("a" + std::to_string(v)); });
    // Declared ahead of c because its listener refers to both. b is connected after c, so it is
    // still waiting its turn when c disconnects it.
    Connection b, late;
    Connection c = s.connect([&](int v) {
        log.push_back("c" + std::to_string(v));
        b.disconnect();  // after c in this very emit: b is not called any more
        late = s.connect([&](int w) { log.push_back("late" + std::to_string(w)); });  // from the next emit on
    });
    b = s.connect([&](int v) { log.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(s.size(), 3u);
    s.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
    c.disconnect();
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(b.connected());
    log.clear();
    s.emit(2);
    // c was disconnected before this emit, so it adds no second "late" listener.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "late2"}));

    // A listener that disconnects itself, and an empty function that connects nothing.
    Connection self;
    int selfCalls = 0;
    self = s.connect([&](int) {
        ++selfCalls;
        self.disconnect();
    });
    EXPECT_FALSE(s.connect(nullptr).connected());
    s.emit(3);
    s.emit(4);
    EXPECT_EQ(selfCalls, 1);
    s.disconnectAll();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(a.connected());
}

TEST(Signals, ASignalMayBeDestroyedByItsListenerAndConnectionsOutliveIt) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    // The listener destroys the signal that is calling it. The emit has to keep its listeners
    // alive by itself, since the one below must still run.
    Connection kill = s->connect([&] { s.reset(); });
    s->connect([&] { ++after; });  // connected before the emit: still called
    s->emit();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(kill.connected());
    kill.disconnect();  // harmless

    Signal<> t;
    int calls = 0;
    {
        ScopedConnection scoped = t.connect([&] { ++calls; });
        t.emit();
    }
    t.emit();
    EXPECT_EQ(calls, 1) << "a scoped connection ends with its scope";
}

TEST(Signals, AButtonTellsEveryListenerAndATweenEveryParty) {
    testing_support::TestEngine e;
    Button* button = nullptr;
    e->registerScene("s", [&](Scene& s) {
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        Object* o = s.CreateObject("button");
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        button = o->AddComponent<Button>();
    });
    e->startWith("s");
    e->step();
    std::vector<std::string> log;
    button->onClick.connect([&] { log.push_back("controller"); });
    Connection sound = button->onClick.connect([&] { log.push_back("sound"); });
    // The button sits at the origin, so this is the middle of its 2 by 2 collider in screen
    // coordinates.
    Vec2 at = e->mainCamera()->WorldToScreenPoint({0, 0, 0});
    // Press and release each get a frame of their own, so the button sees both.
    auto tap = [&] {
        e->input().pointerDown(at);
        e->step();
        e->input().pointerUp(at);
        e->step();
    };
    tap();
    sound.disconnect();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"controller", "sound", "controller"}));

    // Two parties wait for one flight; the one that went away hears nothing.
    log.clear();
    // OnComplete and connectComplete add to the same end of the flight, and are heard in the order
    // they were added.
    Tween flight = DOMove(button->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { log.push_back("piece"); });
    Connection gone = flight.connectComplete([&] { log.push_back("gone"); });
    flight.connectComplete([&] { log.push_back("controller"); });
    gone.disconnect();
    e->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"piece", "controller"}));
    EXPECT_FALSE(flight.connectComplete([] {}).connected()) << "an ended tween takes no listener";
}
