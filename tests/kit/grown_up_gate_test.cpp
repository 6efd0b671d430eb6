// The grown-ups' gate: the right answer follows the link once; a wrong one closes it and
// shuts it for 10 s; a child's early taps, storms of taps and long presses never get through,
// on the bare component and on the real menu's pad.
#include <gtest/gtest.h>

#include "app/glavnaya.h"
#include "kit/grown_up_gate.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "program/game.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct Gate : ::testing::Test {
    testing_support::TestEngine e;
    GrownUpGate* gate = nullptr;
    int passed = 0;
    void SetUp() override {
        e->registerScene("s", [](Scene& s) { s.CreateObject("Main Camera")->AddComponent<Camera>(); });
        e->startWith("s");
        gate = e->CreateObject("Vorota")->AddComponent<GrownUpGate>();
        e->step();
    }
    bool open() {
        return gate->Open([this] { ++passed; });
    }
    // The digits of `value`, `gap` seconds apart, after the gate's first moments.
    void type(int value, double gap = 0.4) {
        e->advance(GrownUpGate::kReady);
        for (char c : std::to_string(value)) {
            gate->Key(c - '0');
            e->advance(gap);
        }
    }
    int right() const { return gate->first() * gate->second(); }
};

}  // namespace

TEST_F(Gate, TheRightAnswerFollowsTheLinkOnceAndAWrongOneShutsTheGateForTenSeconds) {
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(open()) << round;
        EXPECT_GE(gate->first(), 3);
        EXPECT_LE(gate->first(), 9);
        EXPECT_GE(gate->second(), 3);
        EXPECT_LE(gate->second(), 9);
        EXPECT_GE(right(), 10) << "always two digits";
        EXPECT_FALSE(open()) << "open already";
        type(right());
        EXPECT_EQ(passed, round + 1);
        EXPECT_FALSE(gate->isOpen());
    }

    ASSERT_TRUE(open());
    type(right() == 99 ? 98 : right() + 1);
    EXPECT_EQ(passed, 20);
    EXPECT_FALSE(gate->isOpen());
    EXPECT_TRUE(gate->locked());
    e->advance(GrownUpGate::kLock - 0.5);
    EXPECT_FALSE(open()) << "shut for 10 s";
    EXPECT_FALSE(gate->isOpen());
    e->advance(0.5);
    ASSERT_TRUE(open());
    type(right());
    EXPECT_EQ(passed, 21);

    // Closed without an answer: nothing follows, nothing is shut.
    ASSERT_TRUE(open());
    e->advance(GrownUpGate::kReady);
    gate->Key(right() / 10);
    gate->Close();
    EXPECT_FALSE(gate->locked());
    ASSERT_TRUE(open());
    EXPECT_EQ(gate->typed(), "") << "a new question starts empty";
    type(right());
    EXPECT_EQ(passed, 22);
}

TEST_F(Gate, EarlyTapsAndStormsNeverGetThrough) {
    // The tap that opened it and a double tap: ignored, the gate stays open and empty.
    ASSERT_TRUE(open());
    for (int d = 0; d < 10; ++d) {
        gate->Key(d);
        e->advance(0.04);
    }
    EXPECT_TRUE(gate->isOpen());
    EXPECT_EQ(gate->typed(), "");
    // The right digits, but mashed: a storm, not an answer.
    e->advance(GrownUpGate::kReady);
    gate->Key(right() / 10);
    e->advance(GrownUpGate::kMash / 2);
    gate->Key(right() % 10);
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(gate->locked());
}

TEST(GateQuestion, IsWrittenOutInTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* question;
    };
    for (Case c : {Case{"Russian", "семь умножить на восемь?"}, Case{"English", "seven times eight?"}}) {
        testing_support::TestEngine game(true, c.language);
        EXPECT_EQ(GrownUpGate::QuestionText(7, 8), c.question) << c.language;
    }
}

// On the real menu: a child mashing the pad, holding keys down, tapping all over the card,
// for two minutes, the gate opened again each time it may be. The link is never followed.
TEST(GateOnTheMenu, AChildsTapsOnThePadNeverFollowTheLink) {
    testing_support::TestEngine e{true, "English"};
    Glavnaya::izZadaniya = false;
    e->setScreenSize(1280, 720);
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e));
    e->advance(0.5);
    Glavnaya* menu = e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>();
    ASSERT_TRUE(menu->vorota);
    GrownUpGate& gate = *menu->vorota;
    int passed = 0, opened = 0;
    Random& r = e->random();
    while (e->time() < 120) {
        if (!gate.isOpen() && gate.Open([&] { ++passed; })) ++opened;
        if (!gate.isOpen()) {
            e->step();
            continue;
        }
        // A key, or anywhere on the card, pressed for a moment or held; the next soon after.
        Vec3 at;
        if (r.value() < 0.8f) {
            Object* key = testing_support::gateKey(*e, gate, r.Range(0, 10));
            ASSERT_NE(key, nullptr);
            at = key->transform().position();
        } else {
            at = Vec3{r.Range(-4.7f, 4.7f), r.Range(-3.7f, 3.7f), 0};
        }
        Vec2 p = e->mainCamera()->WorldToScreenPoint(at);
        e->input().pointerDown(p);
        e->advance(r.value() < 0.2f ? r.Range(0.5f, 2.5f) : 0.03f);
        e->input().pointerUp(p);
        e->advance(r.Range(0.02f, 0.1f));
    }
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(e->openedUrls().empty());
    EXPECT_GE(opened, 10) << "it was tried again and again";
    EXPECT_FALSE(e->quitRequested());
    EXPECT_EQ(e->activeSceneName(), "glavnaya");
}

TEST(GateOnTheMenu, AGrownUpTappingTheAnswerOnThePadFollowsTheLink) {
    testing_support::TestEngine e{true, "Russian"};
    Glavnaya::izZadaniya = false;
    e->setScreenSize(1024, 768);
    game::registerScenes(*e);
    ASSERT_TRUE(game::start(*e));
    e->advance(0.5);
    Glavnaya* menu = e->activeScene().Find("Glavnaya")->GetComponent<Glavnaya>();
    int passed = 0;
    ASSERT_TRUE(menu->vorota->Open([&] { ++passed; }));
    EXPECT_EQ(testing_support::openGate(*e), menu->vorota.get());
    ASSERT_TRUE(testing_support::answerGate(*e));
    EXPECT_EQ(passed, 1);
    // The close button closes it; the back key in the menu closes it too, and opens no exit
    // window.
    ASSERT_TRUE(menu->vorota->Open([&] { ++passed; }));
    e->advance(GrownUpGate::kReady);
    Object* close = nullptr;
    for (Object* o : e->activeScene().allObjects())
        if (o->name == "Zakryt") close = o;
    ASSERT_NE(close, nullptr);
    testing_support::tapWorld(*e, close->transform().position());
    EXPECT_FALSE(menu->vorota->isOpen());
    ASSERT_TRUE(menu->vorota->Open([&] { ++passed; }));
    e->input().keyDown(Key::Back);
    e->step();
    EXPECT_FALSE(menu->vorota->isOpen());
    e->input().keyDown(Key::Back);
    e->step();
    EXPECT_FALSE(e->quitRequested());
    EXPECT_EQ(passed, 1);
}
