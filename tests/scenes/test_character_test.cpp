// The pig of the hidden character scene, driven as a child would: it dances once by itself,
// then a tap gives one grunt and one hop however fast the taps come.
#include <gtest/gtest.h>

#include "program/game.h"
#include "platform/anim_clip.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "tests/support.h"

using namespace eng;

namespace {

struct PigScene : ::testing::Test {
    testing_support::TestEngine e{true};
    Object* pig = nullptr;
    Animator* anim = nullptr;
    void SetUp() override {
        game::registerScenes(*e);
        ASSERT_TRUE(game::start(*e, "test_character"));
        e->step();
        pig = e->Find("Svinya");
        ASSERT_NE(pig, nullptr);
        anim = pig->GetComponent<Animator>();
        ASSERT_NE(anim, nullptr);
    }
    int sounded(const std::string& kind, const std::string& clip) {
        int n = 0;
        for (auto& ev : e->audio().log()) n += ev.source == "Svinya" && ev.kind == kind && ev.clip == clip;
        return n;
    }
    Transform& part(const std::string& path) { return FindChildPath(*pig, path)->transform(); }
    int order(const std::string& path) { return FindChildPath(*pig, path)->GetComponent<SpriteRenderer>()->sortingOrder; }
    void tap() {
        Vec3 at = pig->transform().position() + Vec3{0, 2, 0};
        Vec2 p = e->mainCamera()->WorldToScreenPoint(at);
        e->input().pointerDown(p);
        e->step();
        e->input().pointerUp(p);
        e->step();
    }
};

}  // namespace

TEST_F(PigScene, DancesOnceWithItsMusicAndItsLegStepsBehindAndBack) {
    EXPECT_EQ(anim->currentState(), "idle");
    e->advance(1.1);
    EXPECT_EQ(anim->currentState(), "dance");
    EXPECT_EQ(sounded("play", "yee"), 1);  // "NachatTanec" at the dance's start
    EXPECT_EQ(order("body/leg_fl"), 3);
    e->advance(1.0);
    EXPECT_EQ(order("body/leg_fl"), 1);  // behind the body (2)
    EXPECT_EQ(order("body/leg_bl"), 3);
    e->advance(1.6);
    EXPECT_EQ(order("body/leg_fl"), 3);
    e->advance(0.7);  // 3.2 s after it began
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(sounded("play", "yee"), 1);
}

TEST_F(PigScene, FastTapsGiveOneGruntAndOneHopThenItListensAgain) {
    e->advance(4.5);  // the dance is over
    ASSERT_EQ(anim->currentState(), "idle");
    float legRest = part("body/leg_fl").localEulerAngles().z;
    float bodyRest = part("body").localPosition().y;
    tap();
    tap();
    tap();
    EXPECT_EQ(sounded("oneshot", "grunt"), 1);
    EXPECT_EQ(anim->currentState(), "on");
    e->advance(0.3);
    // Mid-hop the body is up and the legs tuck, each its own way, while the head turns.
    EXPECT_GT(part("body").localPosition().y, bodyRest + 0.2f);
    EXPECT_GT(part("body/leg_fl").localEulerAngles().z, legRest + 10);
    EXPECT_LT(part("body/leg_bl").localEulerAngles().z, -10);
    EXPECT_GT(part("body/head").localEulerAngles().z, 5);
    e->advance(0.9);
    EXPECT_EQ(anim->currentState(), "idle");
    tap();
    EXPECT_EQ(sounded("oneshot", "grunt"), 2);
}
