// A tap on a button acts wherever on the button it lands: the press squashes the button under
// the finger, and the release is measured against the button as it stood when pressed (with a
// finger's slop). The click sounds only when the button acts. The first finger down owns the
// press: a second finger neither steals nor cancels it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/glavnaya.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Kind {
    const char* scene;
    const char* button;  // a name, or the start of one
    bool upper = false;  // the menu opens at its upper half, the games
};

// One button of each kind: the menu's scene and number plates, its scroll arrow, music,
// language and rating buttons; a game's home button; a number scene's home and next arrows;
// the copybook's arrows.
const Kind kKinds[] = {
    {"glavnaya", "Knopka_", true}, {"glavnaya", "Cifra_"}, {"glavnaya", "NajliV"}, {"glavnaya", "Music"},
    {"glavnaya", "Language"}, {"glavnaya", "Ocenit"}, {"morkovka", "Home"},     {"1", "Domoy"},
    {"1", "Dalshe"},          {"propisi", "Vpered"}, {"propisi", "Nazad"},
};

// The first button in view whose name starts with `prefix`.
Object* findButton(Engine& e, const std::string& prefix) {
    Rect view = e.mainCamera()->viewRect();
    for (Object* o : e.activeScene().allObjects()) {
        if (o->name.rfind(prefix, 0) != 0 || !o->GetComponent<Button>() || !o->GetComponent<BoxCollider2D>() ||
            !o->activeInHierarchy())
            continue;
        Vec3 p = o->transform().position();
        if (p.x > view.x && p.x < view.x + view.width && p.y > view.y && p.y < view.y + view.height)
            return o;
    }
    return nullptr;
}

Object* tapHandler(Engine& e, Vec2 screen) {
    for (Object* o = e.pickObject(screen); o; o = o->parent())
        if (o->GetComponent<Button>()) return o;
    return nullptr;
}

int clicksSounded(Engine& e, const std::string& source) {
    int n = 0;
    for (const SoundEvent& s : e.audio().log())
        if (s.source == source && s.clip == "click") ++n;
    return n;
}

struct Opened {
    std::unique_ptr<testing_support::TestEngine> engine;
    std::string name;
    bool upper;
    explicit Opened(const std::string& n, bool up = false) : name(n), upper(up) { open(); }
    Engine* operator->() { return engine->engine.get(); }
    Engine& operator*() { return **engine; }
    void open() {
        engine.reset();  // one engine at a time
        engine = std::make_unique<testing_support::TestEngine>(true);
        (*engine)->setScreenSize(1280, 720);
        Glavnaya::izZadaniya = upper;
        game::registerScenes(**engine);
        EXPECT_TRUE(game::start(**engine, name));
        (*engine)->advance(1.0);  // past the grace a new scene's buttons wait out
    }
    // The scene as it opened: loaded again, or in a new run when a tap opened a dialog.
    void reset() {
        (*engine)->step();
        if (testing_support::dialogUp(**engine)) return open();
        Glavnaya::izZadaniya = upper;
        (*engine)->LoadScene(name);
        (*engine)->step();
        (*engine)->advance(1.0);
    }
};

}  // namespace

TEST(ButtonEdge, ATapAcrossTheEdgeOfEveryKindOfButtonActsOnlyOnTheButton) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(std::string(k.scene) + " " + k.button);
        Opened s(k.scene, k.upper);
        Object* b = findButton(*s, k.button);
        ASSERT_NE(b, nullptr);
        const std::string name = b->name;
        int tried = 0;
        // Across the right edge and across the top, from just inside to just outside.
        for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 1}}) {
            for (float at : {0.9f, 0.97f, 0.995f, 1.5f}) {
                b = s->activeScene().Find(name);
                ASSERT_NE(b, nullptr);
                Rect box = testing_support::boxOf(*b->GetComponent<BoxCollider2D>());
                Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
                Vec2 p = centre + Vec2{dir.x * box.width / 2 * at, dir.y * box.height / 2 * at};
                Camera* cam = s->mainCamera();
                Vec2 screen = cam->WorldToScreenPoint(Vec3(p));
                const bool inside = at < 1;
                if (screen.x < 0 || screen.y < 0 || screen.x > 1280 || screen.y > 720) continue;
                if (inside && tapHandler(*s, screen) != b) continue;  // something else stands there
                int acted = 0;
                b->GetComponent<Button>()->onClick.connect([&acted] { ++acted; });
                s->audio().log().clear();
                s->input().pointerDown(screen);
                s->step();
                s->step();
                s->input().pointerUp(screen);
                s->step();
                SCOPED_TRACE("at " + std::to_string(at) + (dir.x > 0 ? " of the half width" : " of the half height"));
                if (inside) {
                    ++tried;
                    EXPECT_EQ(acted, 1) << "a tap on the button acts";
                    EXPECT_EQ(clicksSounded(*s, name), b->GetComponent<Button>()->clickSound ? 1 : 0);
                } else {
                    EXPECT_EQ(acted, 0) << "a tap beside the button does nothing to it";
                    EXPECT_EQ(clicksSounded(*s, name), 0) << "and makes no click";
                }
                s.reset();
            }
        }
        EXPECT_GE(tried, 4);
    }
}

// The press squashes the button; a release that slid a little off it (within a finger's
// slop) still acts, one that left the button does not.
TEST(ButtonEdge, AReleaseWithinAFingersSlopOfTheButtonActs) {
    Opened s("morkovka");
    Object* home = s->activeScene().Find("Home");
    ASSERT_NE(home, nullptr);
    Rect box = testing_support::boxOf(*home->GetComponent<BoxCollider2D>());
    Camera* cam = s->mainCamera();
    Vec2 edge = cam->WorldToScreenPoint(Vec3(Vec2{box.x + box.width * 0.99f, box.y + box.height / 2}));
    for (float beyond : {4.f, 40.f}) {
        SCOPED_TRACE(std::to_string(beyond) + " px beyond the edge");
        s->input().pointerDown(edge);
        s->step();
        s->input().pointerMove(edge + Vec2{beyond, 0});
        s->step();
        s->input().pointerUp(edge + Vec2{beyond, 0});
        for (int i = 0; i < 30 && s->activeSceneName() == "morkovka"; ++i) s->step();
        EXPECT_EQ(s->activeSceneName(), beyond < 10 ? "glavnaya" : "morkovka");
        if (s->activeSceneName() != "morkovka") s.reset();
    }
}

// Two fingers on the home button, or the first on it and a second elsewhere: the first finger
// owns the press, and its lift goes home whichever finger lifts first.
TEST(ButtonEdge, TheFirstFingerDownOwnsTheButton) {
    for (bool secondOnHome : {false, true})
        for (bool firstLiftsFirst : {false, true}) {
            SCOPED_TRACE(std::string(secondOnHome ? "second finger on home" : "second finger elsewhere") +
                         (firstLiftsFirst ? ", first lifts first" : ", second lifts first"));
            Opened s("morkovka");
            Object* home = s->activeScene().Find("Home");
            ASSERT_NE(home, nullptr);
            Camera* cam = s->mainCamera();
            Vec2 a = cam->WorldToScreenPoint(home->transform().position());
            Vec2 b = secondOnHome ? a + Vec2{6, -6} : Vec2{640, 200};
            s->input().pointerDown(a, 0);
            s->step();
            s->input().pointerDown(b, 1);
            s->step();
            if (firstLiftsFirst) {
                s->input().pointerUp(a, 0);
                s->step();
                s->input().pointerUp(b, 1);
            } else {
                s->input().pointerUp(b, 1);
                s->step();
                s->input().pointerUp(a, 0);
            }
            for (int i = 0; i < 30 && s->activeSceneName() == "morkovka"; ++i) s->step();
            EXPECT_EQ(s->activeSceneName(), "glavnaya");
        }
}
