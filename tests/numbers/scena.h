// A number scene of the real game, played through the input system: taps and drags at world
// points, the sound log, and the ways out. Parameterised by the language.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "program/game.h"
#include "tests/support.h"

struct Scena : ::testing::TestWithParam<const char*> {
    testing_support::TestEngine e{true, GetParam()};

    void open(const std::string& name) {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, name));
        e->step();
    }
    eng::Object* find(const std::string& name) { return e->activeScene().Find(name); }
    eng::Vec2 screen(eng::Vec2 world) { return e->mainCamera()->WorldToScreenPoint(eng::Vec3(world)); }
    eng::Vec2 at(const std::string& name) { return find(name)->transform().position().xy(); }
    void tap(eng::Vec2 world) {
        e->input().pointerDown(screen(world));
        e->step();
        e->input().pointerUp(screen(world));
        e->step();
    }
    void drag(eng::Vec2 from, eng::Vec2 to) {
        e->input().pointerDown(screen(from));
        e->step();
        for (int i = 1; i <= 8; ++i) {
            e->input().pointerMove(screen(from + (to - from) * (float(i) / 8)));
            e->step();
        }
        e->input().pointerUp(screen(to));
        e->step();
    }
    // "kind:clip" of every sound of `source` so far.
    std::vector<std::string> sounds(const std::string& source) {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log())
            if (ev.source == source) out.push_back(ev.kind + ":" + ev.clip);
        return out;
    }
    int count(const std::string& source, const std::string& what) {
        auto v = sounds(source);
        return int(std::count(v.begin(), v.end(), what));
    }
    double when(const std::string& source, const std::string& what) {
        for (auto& ev : e->audio().log())
            if (ev.source == source && ev.kind + ":" + ev.clip == what) return ev.t;
        return -1;
    }
    // Runs until `done` or `seconds` more have passed; the time it came true (-1: never).
    double until(const std::function<bool()>& done, double seconds) {
        double end = e->time() + seconds;
        while (e->time() < end) {
            if (done()) return e->time();
            e->step();
        }
        return done() ? e->time() : -1;
    }
    std::string state(const std::string& object) { return find(object)->GetComponent<eng::Animator>()->currentState(); }
    // Leaves by the home button or the back key; the menu opens on its lower half.
    void leave(bool byButton) {
        if (byButton) {
            tap(at("Domoy"));
        } else {
            e->input().keyDown(eng::Key::Back);
            e->step();
        }
        ASSERT_GT(until([&] { return e->activeSceneName() == "glavnaya"; }, 1), 0);
        EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kLowerStop);
    }
};

