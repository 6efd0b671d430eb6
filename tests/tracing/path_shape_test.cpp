// A stroke's markers, start area and ink routines; a digit's current stroke, markers,
// hand triggers, title and voice.
#include <gtest/gtest.h>

#include "app/audio_sources.h"
#include "platform/localization.h"
#include "tests/support.h"
#include "tests/tracing/copybook.h"

using namespace eng;
using namespace Propisi;
using copybook::StrokeDef;

namespace {

// Checks strokes and the digit that owns them on a small copybook scene, without a finger. A test
// calls build() first: it registers and starts a scene with a three-stroke digit and fills the
// shape, stroke and animator pointers that the helpers dereference. The tests then set completion
// flags or call stroke and digit methods directly, step the engine where time has to pass, and
// read back markers, start areas, ink, triggers and the sound log.
struct Strokes : ::testing::Test {
    testing_support::TestEngine e;
    Shape* shape = nullptr;
    std::vector<Path*> paths;
    Animator* anim = nullptr;

    // A digit "A-x" of three strokes, the last one without a marker.
    void build(bool markers = true) {
        // The lambda runs inside startWith and refers to build's own parameter, so the scene has
        // to be made before build returns. The pointers it stores belong to the scene's objects.
        e->registerScene("strokes", [&](Scene& s) {
            scenes::addCamera(s);
            Object* sources = s.CreateObject("AudioSources");
            sources->AddComponent<AudioSource>();
            sources->AddComponent<AudioSource>();
            sources->AddComponent<AudioSources>();
            std::vector<StrokeDef> defs(3);
            for (int i = 0; i < 3; ++i) {
                defs[size_t(i)].name = "Path" + std::to_string(i + 1);
                defs[size_t(i)].marker = markers && i < 2;
            }
            Object* root = copybook::digit("A-x", defs, "cifra3")(s);
            shape = root->GetComponent<Shape>();
            anim = root->GetComponent<Animator>();
            for (auto& p : shape->paths) paths.push_back(p.get());
        });
        e->startWith("strokes");
    }
    Collider2D* start(int i) { return paths[size_t(i)]->transform().find("Start")->object().GetComponent<Collider2D>(); }
    // Needs a stroke that was built with a marker, so index 2 is out, and so is every index after
    // build(false).
    Image* marker(int i) { return paths[size_t(i)]->firstNumber->object().GetComponent<Image>(); }
    Image& ink(int i) { return *paths[size_t(i)]->fillImage; }
    // Frames until the ink stops changing; how many steps it took, the first one included.
    int stepsOf(int i, float before) {
        // A routine may move the ink before the first frame passes; comparing with the value from
        // before the call counts that step too. If 0.99 has already become 1 here, the count
        // starts at 1 and the next frame, without a change, ends the loop.
        int steps = ink(i).fillAmount != before ? 1 : 0;
        for (float last = ink(i).fillAmount; steps < 200; ++steps) {
            e->step();
            if (ink(i).fillAmount == last) break;
            last = ink(i).fillAmount;
        }
        return steps;
    }
};

}  // namespace

TEST_F(Strokes, TheFirstStrokeIsLitAndLiveTheOthersDimmedAndOff) {
    build();
    e->step();  // the digit's first update
    EXPECT_EQ(shape->GetCurrentPathIndex(), 0);
    EXPECT_TRUE(shape->IsCurrentPath(paths[0]));
    EXPECT_FALSE(shape->IsCurrentPath(paths[1]));
    EXPECT_FALSE(shape->IsCurrentPath(paths[2]));
    EXPECT_FALSE(shape->IsCurrentPath(nullptr));
    EXPECT_EQ(marker(0)->color, Color(1, 1, 1, 1));
    EXPECT_EQ(marker(1)->color, Color(1, 1, 1, 0.3f));
    EXPECT_TRUE(start(0)->enabled());
    EXPECT_FALSE(start(1)->enabled());
    // No marker: its start area keeps what the scene gave it.
    EXPECT_TRUE(start(2)->enabled());
}

TEST_F(Strokes, MarkersAndStartAreasFollowTheStrokesAsTheyComplete) {
    build();
    e->step();
    struct Case {
        int completed;  // strokes completed so far
        int current;
        bool lit0, lit1;
    } cases[] = {{1, 1, false, true}, {2, 2, false, false}, {3, -1, false, false}};
    // The rows build on each other, one more stroke done in each, so their order matters. After
    // two strokes the third is current, and as it has no marker both others are dim; after three
    // the index is -1 and nothing is lit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        paths[size_t(c.completed - 1)]->completed = true;
        // The flag was set by hand, so the markers are refreshed by hand as well, from an index
        // computed after the change.
        shape->ShowPathNumbers(shape->GetCurrentPathIndex());
        EXPECT_EQ(shape->GetCurrentPathIndex(), c.current);
        EXPECT_EQ(start(0)->enabled(), c.lit0);
        EXPECT_EQ(start(1)->enabled(), c.lit1);
        EXPECT_FLOAT_EQ(marker(0)->color.a, c.lit0 ? 1.f : 0.3f);
        EXPECT_FLOAT_EQ(marker(1)->color.a, c.lit1 ? 1.f : 0.3f);
        // Every stroke whose predecessors are done passes, done or not; a stroke of
        // another digit counts as current.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shape->IsCurrentPath(paths[size_t(i)]), i <= c.completed);
    }
    EXPECT_TRUE(shape->IsCurrentPath(e->CreateObject("Chujoy")->AddComponent<Path>()));
}

TEST_F(Strokes, HandTriggersFollowTheNamingRuleAndStopWhenAllAreDone) {
    build();
    // The first wait stays short of the delay before the hand appears; the second brings the sum
    // to 0.25 s, past it.
    e->advance(0.1);
    EXPECT_FALSE(anim->isTriggerSet("A1on"));
    e->advance(0.15);  // 0.2 s after the digit's first update
    EXPECT_EQ(anim->currentState(), "Path1");
    paths[0]->completed = true;
    shape->EnableTracingHand();
    // Read before the step, while the trigger is still pending; the step lets the animator take it
    // before the hand is switched off.
    EXPECT_TRUE(anim->isTriggerSet("A2on"));
    e->step();
    shape->DisableTracingHand();
    EXPECT_TRUE(anim->isTriggerSet("DisableTracingHand"));
    e->step();
    EXPECT_EQ(anim->currentState(), "Idle");
    for (Path* p : paths) p->completed = true;
    shape->EnableTracingHand();
    shape->DisableTracingHand();
    EXPECT_FALSE(anim->isTriggerSet("A3on"));
    EXPECT_FALSE(anim->isTriggerSet("DisableTracingHand"));
}

TEST(ShapeNames, TitleAndHandTrigger) {
    testing_support::TestEngine e;
    Object* o = e->CreateObject("x");
    auto* shape = o->AddComponent<Shape>();
    struct { const char* name; const char* title; } titles[] = {
        {"A-x", "A"}, {"Cifra10-propis", "Cifra10"}, {"Eight", "Eight"}, {"a-b-c", "a"}, {"-x", ""}};
    for (auto& t : titles) {
        o->name = t.name;
        EXPECT_EQ(shape->GetTitle(), t.title) << t.name;
    }
    // Each "Path" in the stroke's name gives way to the title, and "on" is appended: "PathPath"
    // with B becomes BBon, while "Stroke" has nothing to replace and the title is lost.
    struct { const char* title; const char* path; const char* trigger; } triggers[] = {
        {"A", "Path2", "A2on"}, {"10", "Path1", "101on"}, {"B", "PathPath", "BBon"}, {"C", "Stroke", "Strokeon"}};
    for (auto& t : triggers) EXPECT_EQ(Shape::HandTrigger(t.title, t.path), t.trigger);
}

TEST_F(Strokes, SpellReplacesWhatTheEffectsSourcePlaysAndSaysNothingWithoutAClip) {
    e->localization().define("Russian", "cifra3", "3", AudioClip::silent("cifra3", 0.5f));
    build();
    AudioSource* effects = AudioSources::instance->audioSources[1];
    effects->clip = AudioClip::silent("other", 3);
    effects->Play();
    shape->Spell();
    EXPECT_EQ(effects->clip->name, "cifra3");
    EXPECT_TRUE(effects->isPlaying());
    int stops = 0;
    for (const SoundEvent& ev : e->audio().log()) stops += ev.kind == "stop";
    // The one stop is the three-second clip being cut off when Spell takes over the source.
    EXPECT_EQ(stops, 1);
    shape->clip = "";
    e->audio().log().clear();
    shape->Spell();
    EXPECT_TRUE(e->audio().log().empty());
}

TEST_F(Strokes, WithoutMarkersStatusAndVisibilityChangeNothing) {
    build(false);
    e->step();
    start(0)->setEnabled(false);
    paths[0]->SetNumbersStatus(true);
    EXPECT_FALSE(start(0)->enabled());
    paths[0]->SetNumbersVisibility(false);  // nothing to hide, nothing breaks
    paths[0]->EnableStartCollider();
    EXPECT_TRUE(start(0)->enabled());
    paths[0]->DisableStartCollider();
    EXPECT_FALSE(start(0)->enabled());
}

TEST_F(Strokes, AutoFillAndReleaseStepOncePerFrame) {
    build();
    e->step();
    // The ink moves about 0.02 a step: 0.15 left to fill takes 8 steps, 0.5 to drain takes 25, and
    // 0.01 is done in one, cut off at 1. Rounding can add or drop a step, hence the tolerance of
    // 1.
    struct Case {
        float from;
        bool autoFill;
        int steps;
        float to;
    } cases[] = {{0.85f, true, 8, 1}, {0.99f, true, 1, 1}, {0.5f, false, 25, 0}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        SetFill(ink(0), c.from);
        if (c.autoFill) paths[0]->AutoFill();
        else paths[0]->Reset();
        int steps = stepsOf(0, c.from);
        EXPECT_NEAR(steps, c.steps, 1);
        EXPECT_FLOAT_EQ(ink(0).fillAmount, c.to);
    }
    // A full stroke drains in about 50 steps; the image never leaves 0..1.
    SetFill(ink(0), 1);
    paths[0]->Reset();
    int steps = stepsOf(0, 1);
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, 51);
    EXPECT_EQ(ink(0).fillAmount, 0.f);
    SetFill(ink(0), 1.7f);
    EXPECT_EQ(ink(0).fillAmount, 1.f);
}

TEST_F(Strokes, ResetShowsTheMarkerAgainAndClearsCompleted) {
    build();
    e->step();
    paths[0]->completed = true;
    paths[0]->SetNumbersVisibility(false);
    EXPECT_FALSE(paths[0]->firstNumber->object().activeSelf());
    paths[0]->Reset();
    // No frame passes between Reset and these checks, so marker and flag must change at once, not
    // when the ink has drained.
    EXPECT_TRUE(paths[0]->firstNumber->object().activeSelf());
    EXPECT_FALSE(paths[0]->completed);
}
