// The reacting character: a tap plays its animation and sound once, and it stays deaf until
// armed again by name.
#include <gtest/gtest.h>

#include "kit/reacting.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Sem_Babochka's way: its own clip, re-armed after the clip's length, and "off" when re-armed.
class Babochka : public ReactingCharacter {
public:
    Babochka() { rearmAfterClip = true; }
    void MojnoNajat() override {
        ReactingCharacter::MojnoNajat();
        if (anim) anim->SetTrigger("off");
    }
};

class Reacting : public ::testing::Test {
protected:
    testing_support::TestEngine e;
    Object* hero = nullptr;
    Animator* anim = nullptr;
    AudioSource* aus = nullptr;

    // A character on a 2x2 hit area at the origin: "idle", and "on" played once for 1 s with
    // "MojnoNajat" at its end (unless `rearmEvent` is off).
    template <class T = ReactingCharacter> T* make(bool rearmEvent = true) {
        e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e->startWith("s");
        hero = e->CreateObject("Hero");
        hero->AddComponent<BoxCollider2D>()->size = {2, 2};
        aus = hero->AddComponent<AudioSource>();
        aus->clip = AudioClip::silent("own", 0.5f);
        anim = hero->AddComponent<Animator>();
        anim->addState("idle", AnimClip{"idle", 1, AnimWrap::Loop});
        AnimClip on{"on", 1, AnimWrap::Once};
        if (rearmEvent) on.events = {{1.f, "MojnoNajat"}};
        anim->addState("on", on, "idle");
        anim->addState("off", AnimClip{"off", 1, AnimWrap::Loop});
        anim->addTransition("on", "on");
        anim->addTransition("off", "off");
        T* c = hero->AddComponent<T>();
        e->step();
        return c;
    }
    void tap() {
        Vec3 p = e->mainCamera()->WorldToScreenPoint({0.3f, 0.2f, 0});
        e->input().pointerDown(p.xy());
        e->step();
        e->input().pointerUp(p.xy());
        e->step();
    }
    int sounded(const std::string& kind) {
        int n = 0;
        for (auto& ev : e->audio().log()) n += ev.source == "Hero" && ev.kind == kind;
        return n;
    }
};

}  // namespace

TEST_F(Reacting, TapsWhileBusyAreIgnoredUntilTheAnimationArmsIt) {
    auto* c = make();
    EXPECT_EQ(c->anim, anim);
    EXPECT_EQ(c->aus, aus);
    tap();
    tap();
    tap();
    EXPECT_TRUE(c->ujeNajali);
    EXPECT_EQ(anim->currentState(), "on");
    EXPECT_EQ(sounded("play"), 1);
    EXPECT_FALSE(anim->isTriggerSet("on"));  // no second trigger waiting to restart it
    e->advance(1.0);
    EXPECT_FALSE(c->ujeNajali);
    EXPECT_EQ(anim->currentState(), "idle");
    tap();
    EXPECT_EQ(anim->currentState(), "on");
    EXPECT_EQ(sounded("play"), 2);
}

TEST_F(Reacting, ArmedAgainByNameAfterItsClipOrByAMessage) {
    auto* c = make<Babochka>(false);
    tap();
    EXPECT_TRUE(c->ujeNajali);
    e->advance(0.4);
    tap();
    EXPECT_EQ(sounded("play"), 1);
    e->advance(0.1);  // the clip is 0.5 s long: "MojnoNajat" is called by name, then "off"
    EXPECT_FALSE(c->ujeNajali);
    e->step();
    EXPECT_EQ(anim->currentState(), "off");

    // Sent by anyone, the name arms it too; an armed character stays armed.
    c->ujeNajali = true;
    hero->SendMessage("MojnoNajat");
    EXPECT_FALSE(c->ujeNajali);
    hero->SendMessage("MojnoNajat");
    EXPECT_FALSE(c->ujeNajali);
}

TEST_F(Reacting, StartingBusyWaitsForTheFirstArming) {
    // Sem_Ej: deaf from the start until its animation first calls MojnoNajat.
    struct Ej : ReactingCharacter {
        Ej() {
            ujeNajali = true;
            trigger = "schitaet";
        }
    };
    auto* c = make<Ej>();
    tap();
    EXPECT_EQ(sounded("play"), 0);
    EXPECT_FALSE(anim->isTriggerSet("schitaet"));
    c->MojnoNajat();
    tap();
    EXPECT_EQ(sounded("play"), 1);
    EXPECT_TRUE(anim->isTriggerSet("schitaet"));  // nothing leads there: it waits
}

TEST_F(Reacting, AnimatorSwitchedOnForEachReactionFromItsDefaultState) {
    // The menu's bear: its animator sleeps while idle; each tap plays the default state anew.
    struct Medved : ReactingCharacter {
        Medved() {
            trigger = "";
            animatorWhileBusy = true;
            sound = TapSound::OneShot;
            oneShot = AudioClip::silent("pop", 0.2f);
        }
    };
    auto* c = make<Medved>();
    anim->Play("on");  // where the scene left it does not matter
    EXPECT_FALSE(anim->enabled());
    tap();
    EXPECT_TRUE(anim->enabled());
    EXPECT_EQ(anim->currentState(), "idle");  // the default state, from its start
    EXPECT_EQ(sounded("oneshot"), 1);
    EXPECT_EQ(sounded("play"), 0);
    anim->Play("on");
    e->advance(1.1);
    EXPECT_FALSE(c->ujeNajali);
    EXPECT_FALSE(anim->enabled());
}

TEST_F(Reacting, OwnClipMayStartLater) {
    // Pyat_Lisa: trigger "on", its own clip after 2 s.
    struct Lisa : ReactingCharacter {
        Lisa() { soundDelay = 2; }
    };
    make<Lisa>();
    tap();
    EXPECT_EQ(anim->currentState(), "on");
    EXPECT_EQ(sounded("delayed"), 1);
    e->advance(1.9);
    EXPECT_EQ(aus->time(), 0);
    e->advance(0.2);
    EXPECT_GT(aus->time(), 0);
}
