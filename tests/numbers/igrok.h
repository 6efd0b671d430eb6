// Playing a real number scene as a child does: taps and drags through the input system where
// the pictures are, the back key, and what sounded. `Igrok` opens its scene itself; `Scena` is
// the same player as a test fixture run in each language.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "program/game.h"
#include "tests/support.h"

namespace number_scenes {

struct Igrok {
    testing_support::TestEngine e;
    bool started = false;

    // Opens `scene` ("": none yet, see start()).
    explicit Igrok(const std::string& scene, const std::string& language = "Russian") : e(true, language) {
        if (!scene.empty()) start(scene);
    }
    bool start(const std::string& scene) {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        started = game::start(*e, scene);
        e->step();
        return started;
    }

    eng::Object* find(const std::string& name) { return e->activeScene().Find(name); }
    template <class T> T* component(const std::string& name) {
        eng::Object* o = find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Every object of the active scene with this name, in the order they were made.
    std::vector<eng::Object*> all(const std::string& name) {
        std::vector<eng::Object*> out;
        for (eng::Object* o : e->activeScene().allObjects())
            if (o->name == name) out.push_back(o);
        return out;
    }
    eng::Vec2 at(const std::string& name) { return find(name)->transform().position().xy(); }
    std::string state(const std::string& object) { return find(object)->GetComponent<eng::Animator>()->currentState(); }

    eng::Vec2 screen(eng::Vec2 world) { return e->mainCamera()->WorldToScreenPoint(eng::Vec3(world)); }
    // A quick tap: the press and the lift land in the same frame, the one this step runs.
    void tap(eng::Vec2 world) {
        e->input().pointerDown(screen(world));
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
    // The middle of the first box collider on `o` or under it, where it is now.
    static eng::Vec2 middleOf(eng::Object& o) {
        auto* box = o.GetComponent<eng::BoxCollider2D>();
        if (!box) box = o.GetComponentInChildren<eng::BoxCollider2D>();
        if (!box) return o.transform().position().xy();
        return box->transform().worldMatrix().apply(box->offset);
    }
    void tapOn(eng::Object* o) {
        if (o) tap(middleOf(*o));
    }
    void back() {
        e->input().keyDown(eng::Key::Back);
        e->step();
    }
    void run(double seconds) { e->advance(seconds); }
    // Runs until `done` or `seconds` more have passed; the time it came true (-1: never).
    double until(const std::function<bool()>& done, double seconds = 10) {
        double end = e->time() + seconds;
        while (e->time() < end) {
            if (done()) return e->time();
            e->step();
        }
        return done() ? e->time() : -1;
    }
    bool inScene(const std::string& name, double limit = 3) {
        return until([&] { return e->activeSceneName() == name; }, limit) >= 0;
    }
    // Leaves by the home button or the back key; the menu opens on its lower half.
    void leave(bool byButton) {
        if (byButton) tap(at("Domoy"));
        else back();
        ASSERT_GT(until([&] { return e->activeSceneName() == "glavnaya"; }, 1), 0);
        EXPECT_EQ(e->mainCamera()->transform().position(), Glavnaya::kLowerStop);
    }

    // What a source played, in order, as "kind:clip".
    std::vector<std::string> sounds(const std::string& source = "Controller") {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log())
            if (ev.source == source) out.push_back(ev.kind + ":" + ev.clip);
        return out;
    }
    // How often `source` played `what` ("kind:clip").
    int count(const std::string& source, const std::string& what) {
        auto v = sounds(source);
        return int(std::count(v.begin(), v.end(), what));
    }
    // When `source` first played `what` ("kind:clip"); -1 when it did not.
    double when(const std::string& source, const std::string& what) {
        for (auto& ev : e->audio().log())
            if (ev.source == source && ev.kind + ":" + ev.clip == what) return ev.t;
        return -1;
    }
    // The clips a source played as one-shots whose names begin with `prefix`.
    std::vector<std::string> oneShots(const std::string& prefix, const std::string& source = "Controller") {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log())
            if (ev.source == source && ev.kind == "oneshot" && ev.clip.rfind(prefix, 0) == 0) out.push_back(ev.clip);
        return out;
    }
};

}  // namespace number_scenes

// The player as a fixture, in the language of the parameter; open() opens the scene.
struct Scena : ::testing::TestWithParam<const char*>, number_scenes::Igrok {
    Scena() : Igrok("", GetParam()) {}
    void open(const std::string& name) { ASSERT_TRUE(start(name)); }
};
