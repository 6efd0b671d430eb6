// A tap on a button acts wherever on the button it lands: the press squashes the button under
// the finger, and the release is measured against the button as it stood when pressed (with a
// finger's slop). The click sounds only when the button acts. The first finger down owns the
// press: a second finger neither steals nor cancels it.
#include <gtest/gtest.h>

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
        if (p.x > view.x + 1 && p.x < view.x + view.width - 1 && p.y > view.y + 1 && p.y < view.y + view.height - 1)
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
    testing_support::TestEngine e{true};
    std::string name;
    bool upper;
    explicit Opened(const std::string& n, bool up = false) : name(n), upper(up) {
        e->setScreenSize(1280, 720);
        Glavnaya::izZadaniya = upper;
        game::registerScenes(*e);
        EXPECT_TRUE(game::start(*e, name));
        settle();
    }
    void settle() { e->advance(1.0); }  // past the grace a new scene's buttons wait out
    void reset() {
        if (testing_support::dialogUp(*e)) testing_support::tapDialog(*e, false);
        Glavnaya::izZadaniya = upper;
        e->LoadScene(name);
        e->step();
        settle();
    }
};

}  // namespace

TEST(ButtonEdge, ATapAcrossTheEdgeOfEveryKindOfButtonActsOnlyOnTheButton) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(std::string(k.scene) + " " + k.button);
        Opened s(k.scene, k.upper);
        Object* b = findButton(*s.e, k.button);
        ASSERT_NE(b, nullptr);
        const std::string name = b->name;
        int tried = 0;
        // Across the right edge and across the top, from just inside to just outside.
        for (Vec2 dir : {Vec2{1, 0}, Vec2{0, 1}}) {
            for (float at : {0.9f, 0.97f, 0.995f, 1.5f}) {
                b = s.e->activeScene().Find(name);
                ASSERT_NE(b, nullptr);
                Rect box = testing_support::boxOf(*b->GetComponent<BoxCollider2D>());
                Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
                Vec2 p = centre + Vec2{dir.x * box.width / 2 * at, dir.y * box.height / 2 * at};
                Camera* cam = s.e->mainCamera();
                Vec2 screen = cam->WorldToScreenPoint(Vec3(p));
                const bool inside = at < 1;
                if (screen.x < 0 || screen.y < 0 || screen.x > 1280 || screen.y > 720) continue;
                if (inside && tapHandler(*s.e, screen) != b) continue;  // something else stands there
                int acted = 0;
                b->GetComponent<Button>()->onClick.connect([&acted] { ++acted; });
                s.e->audio().log().clear();
                s.e->input().pointerDown(screen);
                s.e->step();
                s.e->step();
                s.e->input().pointerUp(screen);
                s.e->step();
                SCOPED_TRACE("at " + std::to_string(at) + (dir.x > 0 ? " of the half width" : " of the half height"));
                if (inside) {
                    ++tried;
                    EXPECT_EQ(acted, 1) << "a tap on the button acts";
                    EXPECT_EQ(clicksSounded(*s.e, name), b->GetComponent<Button>()->clickSound ? 1 : 0);
                } else {
                    EXPECT_EQ(acted, 0) << "a tap beside the button does nothing to it";
                    EXPECT_EQ(clicksSounded(*s.e, name), 0) << "and makes no click";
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
    Object* home = s.e->activeScene().Find("Home");
    ASSERT_NE(home, nullptr);
    Rect box = testing_support::boxOf(*home->GetComponent<BoxCollider2D>());
    Camera* cam = s.e->mainCamera();
    Vec2 edge = cam->WorldToScreenPoint(Vec3(Vec2{box.x + box.width * 0.99f, box.y + box.height / 2}));
    for (float beyond : {4.f, 40.f}) {
        SCOPED_TRACE(std::to_string(beyond) + " px beyond the edge");
        s.e->input().pointerDown(edge);
        s.e->step();
        s.e->input().pointerMove(edge + Vec2{beyond, 0});
        s.e->step();
        s.e->input().pointerUp(edge + Vec2{beyond, 0});
        for (int i = 0; i < 30 && s.e->activeSceneName() == "morkovka"; ++i) s.e->step();
        EXPECT_EQ(s.e->activeSceneName(), beyond < 10 ? "glavnaya" : "morkovka");
        if (s.e->activeSceneName() != "morkovka") s.reset();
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
            Object* home = s.e->activeScene().Find("Home");
            ASSERT_NE(home, nullptr);
            Camera* cam = s.e->mainCamera();
            Vec2 a = cam->WorldToScreenPoint(home->transform().position());
            Vec2 b = secondOnHome ? a + Vec2{6, -6} : Vec2{640, 200};
            s.e->input().pointerDown(a, 0);
            s.e->step();
            s.e->input().pointerDown(b, 1);
            s.e->step();
            if (firstLiftsFirst) {
                s.e->input().pointerUp(a, 0);
                s.e->step();
                s.e->input().pointerUp(b, 1);
            } else {
                s.e->input().pointerUp(b, 1);
                s.e->step();
                s.e->input().pointerUp(a, 0);
            }
            for (int i = 0; i < 30 && s.e->activeSceneName() == "morkovka"; ++i) s.e->step();
            EXPECT_EQ(s.e->activeSceneName(), "glavnaya");
        }
}
