// The menu's animals on the real menu: fast taps play an animal once until its animation calls
// back, the goat's steps, the pear that falls on the fox and comes back, and none of them
// in the way of a button.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/glavnaya.h"
#include "app/glavnaya_zveri.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/cutout.h"
#include "platform/physics.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Each test gets a fresh fixture and so its own engine. No scene is up until start() opens the
// real menu or the test registers a bare scene of its own. The helpers all work on whichever scene
// is active.
struct Zveri : ::testing::Test {
    testing_support::TestEngine e{true};
    // The screen size is set before the game starts, so the menu is laid out for it from its first
    // frame. izZadaniya is static and outlives a test, so it is put back here. A failed ASSERT
    // leaves only this function, not the test that called it.
    void start(int w = 1280, int h = 720) {
        Glavnaya::izZadaniya = false;
        e->setScreenSize(w, h);
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e));
        e->advance(0.3);
    }
    Object* find(const char* name) { return e->activeScene().Find(name); }
    // A tap takes two frames, since press and release are each followed by a step. It goes in as
    // screen input, so the engine's own picking decides what it hits, and three taps in a row cost
    // six frames.
    void tapWorld(Vec2 at) {
        Vec2 p = e->mainCamera()->WorldToScreenPoint(Vec3(at));
        e->input().pointerDown(p);
        e->step();
        e->input().pointerUp(p);
        e->step();
    }
    // The middle of what an animal shows, in the world.
    Vec2 middleOf(Object* o) {
        // The bounds are in the object's own space, so their centre goes through its world matrix
        // to give a point to tap.
        Rect r = FigureBounds(*o);
        return o->transform().worldMatrix().apply({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Counts over the whole log, which no test here clears, so the numbers expected grow: 1 after
    // the first reaction, 2 after the second.
    int heard(const std::string& source, const std::string& clip) {
        int n = 0;
        for (const SoundEvent& ev : e->audio().log())
            if (ev.source == source && ev.clip == clip) ++n;
        return n;
    }
};

using testing_support::boxOf;

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from 0
// to 2 and b starting at 2, 2 < 2 fails.
bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST_F(Zveri, FastTapsPlayAnAnimalOnceUntilItsAnimationCallsBack) {
    start();
    struct Animal {
        const char* name;
        const char* clip;   // the sound of one reaction
        // Counted from the last tap. It must outlast the animation's call back, or the checks for
        // a free animal below would fail.
        float settle;       // seconds its reaction takes
    };
    for (Animal a : {Animal{"Medved", "growl", 1.7f}, {"Sova", "hoot", 1.7f}, {"Ej", "sniff", 1.9f}, {"Koza", "meee", 1.6f}}) {
        Object* o = find(a.name);
        ASSERT_NE(o, nullptr) << a.name;
        auto* c = o->GetComponent<ReactingCharacter>();
        auto* anim = o->GetComponent<Animator>();
        ASSERT_NE(c, nullptr) << a.name;
        // Only some animals have their Animator switched on for the reaction alone; for the others
        // its state is not checked.
        const bool switchedOn = c->animatorWhileBusy;
        if (switchedOn) {
            EXPECT_FALSE(anim->enabled()) << a.name << ": still while nobody taps";
        }
        for (int i = 0; i < 3; ++i) tapWorld(middleOf(o));
        EXPECT_TRUE(c->ujeNajali) << a.name;
        if (switchedOn) {
            EXPECT_TRUE(anim->enabled()) << a.name;
        }
        e->advance(0.2);
        EXPECT_EQ(heard(a.name, a.clip), 1) << a.name << ": the tap is answered at once";
        // Completes the settle time: for the bear 0.2 s and then 1.5 s make 1.7 s.
        e->advance(a.settle - 0.2);
        EXPECT_EQ(heard(a.name, a.clip), 1) << a.name << ": three taps, one reaction";
        EXPECT_FALSE(c->ujeNajali) << a.name << ": its animation called back";
        if (switchedOn) {
            EXPECT_FALSE(anim->enabled()) << a.name;
        }
        tapWorld(middleOf(o));
        e->advance(a.settle);
        EXPECT_EQ(heard(a.name, a.clip), 2) << a.name << ": armed again";
    }
}

// The clip lasts one second but carries no call back, so after 30 s the owl still refuses a press
// and its Animator is still on. Being free again hangs on the animation's event, not on time
// passed.
TEST_F(Zveri, AnOwlWhoseAnimationNeverCallsBackStaysDeaf) {
    e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
    e->startWith("s");
    Object* o = e->CreateObject("Sova");
    o->AddComponent<Animator>()->addState("on", AnimClip{"on", 1, AnimWrap::Once});  // no "MojnoNajat"
    auto* owl = o->AddComponent<Glavnaya_Sova>();
    e->step();
    EXPECT_TRUE(owl->Najali());
    e->advance(30);
    EXPECT_FALSE(owl->Najali());
    EXPECT_TRUE(o->GetComponent<Animator>()->enabled());
}

TEST_F(Zveri, TheGoatsStepsMoveTheCabbageAndTheHandAndTheThirdArmsIt) {
    start();
    auto* koza = find("Koza")->GetComponent<glabnaya_koza>();
    ASSERT_TRUE(koza->kapusta && koza->lruka);
    // Read from the scene, because step 7 must leave both orders as they were.
    const int cabbage = koza->kapusta->sortingOrder, hand = koza->lruka->sortingOrder;
    ASSERT_TRUE(koza->Najali());
    struct Step { int shag, cabbage, hand; bool busy; };
    // The rows run in order on one goat and build on each other: step 0 keeps the 3 and 3 that
    // step 1 set, and step 3 keeps the 5 and 6 of step 2 and only ends the busy state.
    for (Step s : {Step{7, cabbage, hand, true}, {1, 3, 3, true}, {0, 3, 3, true}, {2, 5, 6, true}, {3, 5, 6, false}}) {
        koza->AnimaciaKoza(s.shag);
        EXPECT_EQ(koza->kapusta->sortingOrder, s.cabbage) << s.shag;
        EXPECT_EQ(koza->lruka->sortingOrder, s.hand) << s.shag;
        EXPECT_EQ(koza->ujeNajali, s.busy) << s.shag;
    }
    // Played through, the animation sends the steps itself.
    e->advance(2);
    // Najali() above also set the real animation going; it has to run out first, or the tap below
    // would be ignored.
    ASSERT_FALSE(koza->ujeNajali);
    tapWorld(middleOf(find("Koza")));
    e->advance(0.8);
    EXPECT_EQ(koza->kapusta->sortingOrder, 3) << "at its mouth, behind its head";
    EXPECT_TRUE(koza->ujeNajali);
    e->advance(0.8);
    EXPECT_EQ(koza->kapusta->sortingOrder, 5);
    EXPECT_FALSE(koza->ujeNajali);
}

TEST_F(Zveri, ThePearFallsOnTheFoxOnceAFallAndGoesBackToItsBranch) {
    start();
    Object* bird = find("Vorobey");
    Object* pear = find("Grusha");
    auto* lisa = find("Lisa")->GetComponent<Glavnaya_Lisa>();
    auto* vorobey = bird->GetComponent<Glavnay_Vorobey>();
    ASSERT_TRUE(bird && pear && lisa && vorobey);
    auto* sr = pear->GetComponent<SpriteRenderer>();
    const Vec3 onBranch = pear->transform().position();
    auto* rb = pear->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, BodyType::Kinematic) << "it hangs";
    e->advance(1);
    EXPECT_EQ(pear->transform().position(), onBranch);

    for (int fall = 1; fall <= 2; ++fall) {
        // Taken before the taps, so every advanceTo below is measured from the start of the fall
        // and the six frames of tapping do not shift the times.
        const double t0 = e->time();
        // A child taps fast, on the bird, then beside the small pear (it hangs in a tap area).
        const Vec2 at = fall == 1 ? middleOf(bird) : onBranch.xy() + Vec2{-0.4f, -0.35f};
        // The first tap must switch the sparrow's collider off; the other two would show up as
        // extra chirps in the count below.
        for (int i = 0; i < 3; ++i) tapWorld(at);
        EXPECT_FALSE(vorobey->bc2d->enabled()) << "the sparrow takes no more taps";
        EXPECT_EQ(rb->bodyType, BodyType::Dynamic);
        e->advanceTo(t0 + 1.5);
        EXPECT_TRUE(lisa->ujeUpala) << "the pear reached the fox";
        EXPECT_LT(pear->transform().position().y, onBranch.y - 1);
        e->advanceTo(t0 + 2.5);
        const Vec3 fallen = pear->transform().position();
        EXPECT_EQ(heard("Lisa", "bonk"), fall) << "once a fall, however it bounced";
        EXPECT_EQ(heard("Vorobey", "chirp"), fall);
        e->advanceTo(t0 + 6.9);
        EXPECT_LT((pear->transform().position() - fallen).length(), 0.05f) << "it stays where it fell for 7 s";
        EXPECT_FLOAT_EQ(sr->color.a, 1);
        e->advanceTo(t0 + 7.45);
        EXPECT_LT(sr->color.a, 0.5f) << "then fades";
        e->advanceTo(t0 + 7.6);
        EXPECT_LT((pear->transform().position() - onBranch).length(), 1e-4f) << "and is back on its branch";
        // The fall may turn the pear and the tap may tilt the bird, so the angles must be restored
        // as well as the place.
        EXPECT_EQ(pear->transform().eulerAngles().z, 0);
        EXPECT_EQ(bird->transform().localEulerAngles().z, 0);
        EXPECT_EQ(rb->bodyType, BodyType::Kinematic);
        EXPECT_FALSE(vorobey->bc2d->enabled());
        e->advanceTo(t0 + 8.1);
        EXPECT_FLOAT_EQ(sr->color.a, 1);
        EXPECT_TRUE(vorobey->bc2d->enabled()) << "the sparrow answers taps again";
        // The fox has to be re-armed too, or the second fall would bring no bonk.
        EXPECT_FALSE(lisa->ujeUpala);
        // A body left dynamic would drop from the branch during this second.
        e->advance(1);
        EXPECT_LT((pear->transform().position() - onBranch).length(), 1e-4f) << "hanging still";
    }
}

// The collision handler is called directly, so no physics takes part. A stone and a collision with
// no object must both leave the fox alone.
TEST_F(Zveri, TheFoxTakesOnlyThePearAndOnlyOnce) {
    e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
    e->startWith("s");
    Object* fox = e->CreateObject("Lisa");
    auto* anim = fox->AddComponent<Animator>();
    anim->addState("idle", AnimClip{"idle", 1, AnimWrap::Loop});
    auto* lisa = fox->AddComponent<Glavnaya_Lisa>();
    lisa->lisaAnim = anim;
    Object* stone = e->CreateObject("Kamen");
    Object* pear = e->CreateObject("Grusha");
    pear->tag = "Grusha";
    lisa->OnCollisionEnter2D({stone, nullptr});
    lisa->OnCollisionEnter2D({nullptr, nullptr});
    EXPECT_FALSE(lisa->ujeUpala);
    EXPECT_FALSE(anim->isTriggerSet("grusha"));
    lisa->OnCollisionEnter2D({pear, nullptr});
    EXPECT_TRUE(anim->isTriggerSet("grusha"));
    // Cleared by hand so that a trigger set by the second bounce would show; ujeUpala stays set,
    // and that is what must hold it back.
    anim->ResetTrigger("grusha");
    lisa->OnCollisionEnter2D({pear, nullptr});  // the second bounce
    EXPECT_FALSE(anim->isTriggerSet("grusha"));
}

TEST_F(Zveri, NoAnimalIsInTheWayOfAButtonOnAnyScreen) {
    // A 16:9, a 4:3 and a wider 7:3 screen. Each pass starts the game again, so objects are looked
    // up afresh.
    for (Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}}) {
        start(int(size.x), int(size.y));
        std::vector<std::pair<std::string, Rect>> animals;
        for (const char* name : {"Medved", "Sova", "Ej", "Koza", "Lisa", "Vorobey", "Grusha", "Grushevoe derevo"}) {
            Object* o = find(name);
            ASSERT_NE(o, nullptr) << name;
            for (SpriteRenderer* sr : o->GetComponentsInChildren<SpriteRenderer>())
                if (Rect r = sr->worldBounds(); r.width > 0) animals.push_back({name, r});
        }
        auto* menu = find("Glavnaya")->GetComponent<Glavnaya>();
        // The lower stop must come first, since nothing scrolls the menu back down. The animals'
        // rectangles were read once before the scroll and serve for both stops.
        for (bool upper : {false, true}) {
            if (upper) {
                menu->NajliVverx();
                e->advance(1.2);
            }
            int buttons = 0;
            for (Object* o : e->activeScene().allObjects()) {
                auto* box = o->GetComponent<BoxCollider2D>();
                if (!o->activeInHierarchy() || !box || !o->GetComponent<Button>()) continue;
                ++buttons;
                Rect b = boxOf(*box);
                for (auto& [name, r] : animals)
                    EXPECT_FALSE(overlap(b, r)) << name << " over " << o->name << " at " << size.x << "x" << size.y
                                                << (upper ? ", upper stop" : ", lower stop");
            }
            // Without this floor the overlap check would pass on a menu where no button was found.
            EXPECT_GE(buttons, 8);
        }
    }
}
