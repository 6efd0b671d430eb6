// The wiring of every scene's characters, which nothing else checks because it is names: every
// clip track finds its part (else a wing never flaps), every clip event reaches a component
// of its object (else the hare hops with no sound) unless the clip marks it silent, and every
// trigger the scene sets while its characters are tapped is taken by some state (else the tap
// does nothing), through transitions between states the animator has. A broken fixture
// shows the check fails on each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "cast/character.h"
#include "platform/anim_clip.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "program/game.h"
#include "scenes/builders.h"
#include "tests/support.h"

using namespace eng;

namespace {

bool answered(const Object& o, const std::string& message) {
    for (const auto& c : o.components())
        if (c->answers(message)) return true;
    return false;
}

// What is wrong with the wiring of the scene's animators, one line each.
std::vector<std::string> wiringFaults(Scene& scene) {
    std::vector<std::string> faults;
    for (Object* o : scene.allObjects())
        for (Animator* a : o->GetComponents<Animator>()) {
            for (const AnimState& state : a->states()) {
                const std::string clip = "\"" + o->name + "\", state \"" + state.name + "\": ";
                if (state.clip)
                    for (const AnimTrack& t : state.clip->tracks)
                        if (!t.path.empty() && !FindChildPath(*o, t.path)) faults.push_back(clip + "no part \"" + t.path + "\"");
                if (!state.next.empty() && !a->hasState(state.next))
                    faults.push_back(clip + "it goes on to \"" + state.next + "\", which it does not have");
                for (const auto& [time, event] : state.events) {
                    bool silent = state.clip && std::count(state.clip->silent.begin(), state.clip->silent.end(), event);
                    std::string f = clip + "no one answers the event \"" + event + "\"";
                    if (!silent && !answered(*o, event) && !std::count(faults.begin(), faults.end(), f)) faults.push_back(f);
                }
            }
            for (const Animator::Transition& t : a->transitions())
                for (const std::string& state : {t.to, t.from})
                    if (!state.empty() && !a->hasState(state))
                        faults.push_back("\"" + o->name + "\": the trigger \"" + t.trigger + "\" names the state \"" + state +
                                         "\", which it does not have");
            for (const std::string& t : a->triggersSet())
                if (!a->takes(t)) faults.push_back("\"" + o->name + "\": no state takes the trigger \"" + t + "\"");
        }
    return faults;
}

// The middle of a collider, in the world.
Vec2 middleOf(const Collider2D& c) {
    Vec2 at = c.offset;
    if (auto* p = dynamic_cast<const PolygonCollider2D*>(&c); p && !p->points.empty()) {
        float x0 = p->points[0].x, x1 = x0, y0 = p->points[0].y, y1 = y0;
        for (Vec2 q : p->points) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        at = at + Vec2{(x0 + x1) / 2, (y0 + y1) / 2};
    }
    return c.transform().worldMatrix().apply(at);
}

// Taps every animated character of the scene once, as a child would, so the scene sets its
// characters' triggers; stops if a tap leaves the scene.
void tapCharacters(Engine& e) {
    const std::string name = e.activeScene().name();
    std::vector<Vec2> taps;
    for (Object* o : e.activeScene().allObjects()) {
        if (!o->activeInHierarchy() || !o->GetComponent<Animator>()) continue;
        auto* c = o->GetComponentInChildren<Collider2D>();
        if (c && c->enabled()) taps.push_back(middleOf(*c));
    }
    for (Vec2 at : taps) {
        Vec2 p = e.mainCamera()->WorldToScreenPoint(Vec3(at));
        e.input().pointerDown(p);
        e.step();
        e.input().pointerUp(p);
        e.advance(0.6);
        if (e.activeScene().name() != name) return;
    }
    e.advance(3);
}

}  // namespace

TEST(SceneWiring, EveryCharacterOfEverySceneIsWired) {
    int scenes = 0;
    for (const app::SceneInfo& row : scenes::sceneTable()) {
        if (!row.build) continue;
        SCOPED_TRACE(row.name);
        testing_support::TestEngine e(true);
        Glavnaya::izZadaniya = false;
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, row.name));
        e->advance(1);
        tapCharacters(*e);
        for (const std::string& f : wiringFaults(e->activeScene())) ADD_FAILURE() << f;
        ++scenes;
    }
    EXPECT_GE(scenes, 20);
}

// A character with a track on a part it lacks, an event no one answers, a silent one, a
// trigger no state takes and a transition to a state it lacks: the check names the four
// faults and passes the silent event over.
TEST(SceneWiring, ABrokenCharacterFails) {
    testing_support::TestEngine e;
    e->registerScene("broken", [](Scene& s) {
        s.CreateObject("Camera")->AddComponent<Camera>();
        cast::CharacterDef d;
        d.name = "Slomannyj";
        d.parts = {{"body", "", nullptr, {0, 0}}};
        AnimClip wave{"mahat", 1, AnimWrap::Once, {RotateTrack("body/arm", {{0, 0}, {1, 30}})}, {{0.5f, "Bum"}, {0.7f, "Tik"}}};
        wave.silent = {"Tik"};
        d.states = {{"idle", AnimClip{"idle", 1, AnimWrap::Loop}}, {"mahat", wave, "idle"}};
        d.triggers = {{"mahat", "mahat"}, {"sest", "sidit"}};
        d.hit.kind = cast::HitDef::None;
        Object* o = cast::spawn(s, d, {0, 0, 0}, 0);
        o->GetComponent<Animator>()->SetTrigger("mahat");
        o->GetComponent<Animator>()->SetTrigger("prygat");
    });
    e->startWith("broken");
    e->advance(1);
    std::vector<std::string> faults = wiringFaults(e->activeScene());
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    ASSERT_EQ(faults.size(), 4u) << all;
    EXPECT_NE(all.find("no part \"body/arm\""), std::string::npos) << all;
    EXPECT_NE(all.find("the event \"Bum\""), std::string::npos) << all;
    EXPECT_NE(all.find("the trigger \"prygat\""), std::string::npos) << all;
    EXPECT_NE(all.find("the state \"sidit\""), std::string::npos) << all;
}
