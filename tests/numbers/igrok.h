// Playing a real number scene as a child does: taps through the input system where the
// pictures are, the back key, and what sounded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/glavnaya.h"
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

    explicit Igrok(const std::string& scene, const std::string& language = "Russian") : e(true, language) {
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        started = game::start(*e, scene);
        e->step();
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

    eng::Vec2 screen(eng::Vec3 world) { return e->mainCamera()->WorldToScreenPoint(world); }
    void tap(eng::Vec3 world) {
        e->input().pointerDown(screen(world));
        e->input().pointerUp(screen(world));
        e->step();
    }
    // The middle of the first box collider on `o` or under it, where it is now.
    static eng::Vec3 middleOf(eng::Object& o) {
        auto* box = o.GetComponent<eng::BoxCollider2D>();
        if (!box) box = o.GetComponentInChildren<eng::BoxCollider2D>();
        if (!box) return o.transform().position();
        eng::Vec2 p = box->transform().worldMatrix().apply(box->offset);
        return {p.x, p.y, 0};
    }
    void tapOn(eng::Object* o) {
        if (o) tap(middleOf(*o));
    }
    void back() {
        e->input().keyDown(eng::Key::Back);
        e->step();
    }
    void run(double seconds) { e->advance(seconds); }
    bool until(const std::function<bool()>& done, double limit = 10) {
        double end = e->time() + limit;
        while (!done() && e->time() < end) e->step();
        return done();
    }
    bool inScene(const std::string& name, double limit = 3) {
        return until([&] { return e->activeSceneName() == name; }, limit);
    }

    // What a source played, in order, as "kind:clip".
    std::vector<std::string> heard(const std::string& source = "Controller") {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log())
            if (ev.source == source) out.push_back(ev.kind + ":" + ev.clip);
        return out;
    }
    // The clips a source played as one-shots whose names begin with `prefix`.
    std::vector<std::string> oneShots(const std::string& prefix, const std::string& source = "Controller") {
        std::vector<std::string> out;
        for (auto& ev : e->audio().log())
            if (ev.source == source && ev.kind == "oneshot" && ev.clip.rfind(prefix, 0) == 0) out.push_back(ev.clip);
        return out;
    }
    // When `clip` first sounded as `kind` on `source`; -1 when it did not.
    double when(const std::string& kind, const std::string& clip, const std::string& source = "Controller") {
        for (auto& ev : e->audio().log())
            if (ev.source == source && ev.kind == kind && ev.clip == clip) return ev.t;
        return -1;
    }
};

}  // namespace number_scenes
