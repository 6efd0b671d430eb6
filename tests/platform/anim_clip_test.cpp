// Keyframe tracks, clips on the animator, and cut-out figures.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim_clip.h"
#include "platform/animator.h"
#include "platform/cutout.h"
#include "platform/engine.h"

using namespace eng;

namespace {

SpritePtr picture(const std::string& name, Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->size = size;
    s->pivot = pivot;
    return s;
}

// Counts the messages it answers.
struct Ears : Component {
    std::vector<std::string> heard;
    explicit Ears(std::vector<std::string> names) : names_(std::move(names)) {}
    void Awake() override {
        for (const std::string& m : names_) OnMessage(m, [this, m] { heard.push_back(m); });
    }
    int count(const std::string& m) const { return int(std::count(heard.begin(), heard.end(), m)); }

private:
    std::vector<std::string> names_;
};

// A figure: a root, a body with a picture, a leg and a head hanging on the body.
class Figure : public ::testing::Test {
protected:
    Engine e;
    Object* root = nullptr;
    Animator* anim = nullptr;
    Ears* ears = nullptr;
    SpritePtr open = picture("open"), shut = picture("shut");
    void SetUp() override {
        e.registerScene("t", [](Scene&) {});
        e.startWith("t");
        root = BuildCutout(e.activeScene(), "Hero",
                           {{"body", "", picture("body", {2, 1}), {0, 1}, 2},
                            {"leg_l", "body", picture("leg", {0.3f, 0.8f}, {0.5f, 1}), {0.5f, -0.3f}, 3},
                            {"head", "body", open, {1.2f, 0.4f}, 4}},
                           {5, 0, 0});
        ears = root->AddComponent<Ears>(std::vector<std::string>{"Start", "Mid", "End", "MojnoNajat"});
        anim = root->AddComponent<Animator>();
    }
    Transform& part(const std::string& path) { return FindChildPath(*root, path)->transform(); }
    SpriteRenderer& sr(const std::string& path) { return *FindChildPath(*root, path)->GetComponent<SpriteRenderer>(); }
};

}  // namespace

TEST(AnimTrack, EachKeyEasesFromTheKeyBeforeAndTheEndsHold) {
    AnimTrack t = RotateTrack("", {{2, 0, Ease::OutQuad}, {0, 0}, {1, 100, Ease::InQuad}, {2, 50}, {3, 50}});
    // Keys given out of order are sorted; two keys at 2 s make a jump.
    struct Case { float t, want; } cases[] = {
        {-1, 0},                           // before the first key: the first value
        {0, 0},
        {0.5f, 100 * 0.25f},               // InQuad into the key at 1 s
        {1, 100},
        {1.5f, 100 - 100 * evaluate(Ease::OutQuad, 0.5f)},  // OutQuad into the key at 2 s
        {1.999f, 100 - 100 * evaluate(Ease::OutQuad, 0.999f)},
        {2, 50},                           // the later of the two keys at 2 s
        {2.5f, 50},
        {9, 50},                           // after the last key: the last value
    };
    for (const Case& c : cases) EXPECT_NEAR(sampleTrack(t, c.t).value[0], c.want, 1e-3f) << "t=" << c.t;

    AnimTrack tint = TintTrack("", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}, Ease::Linear}});
    AnimSample mid = sampleTrack(tint, 0.25f);
    EXPECT_NEAR(mid.value[0], 0.75f, 1e-5f);
    EXPECT_NEAR(mid.value[2], 0.25f, 1e-5f);
    EXPECT_NEAR(mid.value[3], 0.75f, 1e-5f);
    EXPECT_EQ(sampleTrack(AnimTrack{}, 1).value[0], 0);  // a track without keys
}

TEST(AnimTrack, SpriteAndOrderKeysSwitchAtTheirTime) {
    SpritePtr a = picture("a"), b = picture("b");
    AnimTrack sprites = SpriteTrack("head", {{0.5f, b}, {0, a}});
    AnimTrack orders = OrderTrack("leg", {{0, 3}, {0.5f, 1}, {1, -2}});
    EXPECT_EQ(sampleTrack(sprites, -1).sprite, a);
    EXPECT_EQ(sampleTrack(sprites, 0.49f).sprite, a);
    EXPECT_EQ(sampleTrack(sprites, 0.5f).sprite, b);
    EXPECT_EQ(sampleTrack(orders, 0.99f).value[0], 1);  // no blending between orders
    EXPECT_EQ(sampleTrack(orders, 1).value[0], -2);
}

TEST_F(Figure, PartsMoveIndependentlyAndOffsetsAddToWhereTheyStood) {
    AnimClip walk{"walk", 1, AnimWrap::Loop,
                  {RotateTrack("body/leg_l", {{0, 0}, {0.5f, 30, Ease::InOutSine}, {1, 0, Ease::InOutSine}}),
                   OffsetTrack("body", {{0, {0, 0}}, {0.5f, {0, 0.2f}}, {1, {0, 0}}}),
                   ScaleTrack("body/head", {{0, 1}, {0.5f, {1.2f, 0.8f}}, {1, 1}}),
                   FadeTrack("body/head", {{0, 1}, {0.5f, 0.5f}, {1, 1}})}};
    anim->addState("walk", walk);
    anim->advance(0.5f);
    EXPECT_NEAR(part("body/leg_l").localEulerAngles().z, 30, 1e-4f);
    EXPECT_EQ(part("body").localEulerAngles().z, 0);
    EXPECT_EQ(part("body/head").localEulerAngles().z, 0);
    // The body rose 0.2 above its place; the leg and the head ride with it.
    EXPECT_NEAR(part("body").localPosition().y, 1.2f, 1e-5f);
    EXPECT_NEAR(part("body").localPosition().x, 0, 1e-5f);
    EXPECT_NEAR(part("body/leg_l").position().y, 1.2f - 0.3f, 1e-5f);
    EXPECT_NEAR(part("body/leg_l").position().x, 5.5f, 1e-5f);
    EXPECT_NEAR(part("body/head").localScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(part("body/head").localScale().y, 0.8f, 1e-5f);
    EXPECT_EQ(part("body/head").localScale().z, 1);
    EXPECT_NEAR(sr("body/head").color.a, 0.5f, 1e-5f);
    EXPECT_EQ(sr("body/head").color.r, 1);
    // The leg turns about its joint at its top: the joint stays where it was.
    EXPECT_NEAR(part("body/leg_l").localPosition().x, 0.5f, 1e-6f);
    EXPECT_EQ(root->transform().position(), (Vec3{5, 0, 0}));
}

TEST_F(Figure, SpriteSwapAndOrderKeysOnTheParts) {
    AnimClip blink{"blink", 1, AnimWrap::Loop,
                   {SpriteTrack("body/head", {{0, open}, {0.5f, shut}}),
                    OrderTrack("body/leg_l", {{0, 3}, {0.5f, 1}})}};
    anim->addState("blink", blink);
    anim->advance(0.4f);
    EXPECT_EQ(sr("body/head").sprite, open);
    EXPECT_EQ(sr("body/leg_l").sortingOrder, 3);
    anim->advance(0.2f);
    EXPECT_EQ(sr("body/head").sprite, shut);
    EXPECT_EQ(sr("body/leg_l").sortingOrder, 1);  // now behind the body (2)
    EXPECT_EQ(sr("body").sortingOrder, 2);
    anim->advance(0.5f);  // the next pass starts over
    EXPECT_EQ(sr("body/head").sprite, open);
    EXPECT_EQ(sr("body/leg_l").sortingOrder, 3);
}

TEST_F(Figure, LoopingClipWrapsAndAOnceClipEndsOnItsLastPoseOrMovesOn) {
    AnimClip spin{"spin", 1, AnimWrap::Loop, {RotateTrack("body", {{0, 0}, {1, -360}})}};
    AnimClip nod{"nod", 0.5f, AnimWrap::Once, {RotateTrack("body/head", {{0, 0}, {0.5f, 20}})}};
    anim->addState("spin", spin);
    anim->addState("nod", nod);
    anim->addState("nodThenSpin", nod, "spin");
    anim->advance(2.25f);
    EXPECT_EQ(anim->currentState(), "spin");
    EXPECT_NEAR(part("body").localEulerAngles().z, -90, 1e-3f);
    EXPECT_NEAR(anim->normalizedTime(), 2.25f, 1e-4f);

    anim->Play("nod");
    anim->advance(3);
    EXPECT_EQ(anim->currentState(), "nod");
    EXPECT_NEAR(part("body/head").localEulerAngles().z, 20, 1e-5f);  // held

    anim->Play("nodThenSpin");
    anim->advance(0.75f);
    EXPECT_EQ(anim->currentState(), "spin");
    EXPECT_NEAR(anim->stateTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(part("body").localEulerAngles().z, -90, 1e-3f);
}

TEST_F(Figure, EventsFireOncePerPassWhateverTheFrameStep) {
    AnimClip loop{"loop", 0.5f, AnimWrap::Loop, {RotateTrack("body", {{0, 0}, {0.5f, 10}})},
                  {{0, "Start"}, {0.25f, "Mid"}, {0.5f, "End"}}};
    AnimClip once{"once", 0.4f, AnimWrap::Once, {}, {{0.1f, "Mid"}, {0.4f, "MojnoNajat"}}};
    AnimClip still{"still", 1, AnimWrap::Loop};
    anim->addState("loop", loop);
    anim->addState("still", still);
    anim->addState("once", once, "still");
    // Three ways through the same 2.2 s: small frames, one huge step, steps ending on events.
    std::vector<std::vector<float>> ways{std::vector<float>(132, 1.f / 60), {2.2f}, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.2f}};
    for (const auto& steps : ways) {
        ears->heard.clear();
        anim->Play("loop");
        for (float dt : steps) anim->advance(dt);
        SCOPED_TRACE(steps.size());
        EXPECT_EQ(ears->count("Start"), 5);  // passes start at 0, 0.5, 1, 1.5, 2
        EXPECT_EQ(ears->count("Mid"), 4);
        EXPECT_EQ(ears->count("End"), 4);
    }
    // A once clip crossed by one long frame: each event once, then the next state.
    ears->heard.clear();
    anim->Play("once");
    anim->advance(10);
    EXPECT_EQ(ears->count("Mid"), 1);
    EXPECT_EQ(ears->count("MojnoNajat"), 1);
    EXPECT_EQ(anim->currentState(), "still");
}

TEST_F(Figure, TriggersSwitchClipStatesAndWhatTheNewClipLeavesAloneGoesBack) {
    AnimClip idle{"idle", 2, AnimWrap::Loop, {OffsetTrack("body", {{0, {0, 0}}, {1, {0, 0.1f}}, {2, {0, 0}}})}};
    AnimClip kick{"kick", 1, AnimWrap::Once,
                  {RotateTrack("body/leg_l", {{0, 0}, {0.5f, 45}}),
                   TintTrack("body/head", {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}}),
                   OrderTrack("body/leg_l", {{0, 1}})},
                  {{1, "MojnoNajat"}}};
    anim->addState("idle", idle);
    anim->addState("kick", kick, "idle");
    anim->addTransition("on", "kick");  // from any state
    e.step();
    anim->advance(0.5f);
    EXPECT_GT(part("body").localPosition().y, 1);

    anim->SetTrigger("on");
    e.step();
    EXPECT_EQ(anim->currentState(), "kick");
    // The body, which the kick does not drive, is back at its place.
    EXPECT_NEAR(part("body").localPosition().y, 1, 1e-6f);
    anim->advance(0.6f);
    EXPECT_NEAR(part("body/leg_l").localEulerAngles().z, 45, 1e-4f);
    EXPECT_EQ(sr("body/leg_l").sortingOrder, 1);
    EXPECT_LT(sr("body/head").color.g, 1);

    anim->advance(0.5f);  // the kick ends: idle again, leg straight, colour and order restored
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(ears->count("MojnoNajat"), 1);
    EXPECT_EQ(part("body/leg_l").localEulerAngles().z, 0);
    EXPECT_EQ(sr("body/leg_l").sortingOrder, 3);
    EXPECT_EQ(sr("body/head").color, Color::white());
}

TEST_F(Figure, MissingPartsAndBadKeysAreSkipped) {
    AnimClip odd{"odd", 1, AnimWrap::Loop,
                 {RotateTrack("body/wing", {{0, 0}, {1, 90}}),
                  SpriteTrack("", {{0, open}}),  // the root has no sprite renderer
                  RotateTrack("body", {{0, 0}, {1, std::nanf("")}}),
                  RotateTrack("body/head", {{0, 0}, {1, 40}})}};
    anim->addState("odd", odd);
    anim->advance(0.5f);
    EXPECT_NEAR(part("body/head").localEulerAngles().z, 20, 1e-4f);
    EXPECT_EQ(part("body").localEulerAngles().z, 0);
    EXPECT_EQ(root->GetComponent<SpriteRenderer>(), nullptr);
    // A part destroyed under the animator is looked for again, and not touched once gone.
    Destroy(FindChildPath(*root, "body/head"));
    e.step();
    anim->advance(0.25f);
    EXPECT_EQ(FindChildPath(*root, "body/head"), nullptr);
}

TEST_F(Figure, CodePosesStillRunAfterTheClip) {
    AnimClip sway{"sway", 1, AnimWrap::Loop, {RotateTrack("body", {{0, 0}, {1, 10}})}};
    AnimState s{"sway", 1, true, [](Object& o, float t) {
                    Transform* body = o.transform().find("body");
                    Vec3 r = body->localEulerAngles();
                    body->setLocalEulerAngles({0, 0, r.z + 100 * t});  // on top of the clip's value
                }};
    s.clip = std::make_shared<const AnimClip>(sway);
    anim->addState(s);
    anim->advance(0.5f);
    EXPECT_NEAR(part("body").localEulerAngles().z, 5 + 50, 1e-4f);
}

TEST_F(Figure, BoundsCoverEveryPart) {
    root->transform().setLocalScale({2, 2, 1});  // the bounds are in the root's own space
    Rect r = FigureBounds(*root);
    // The body spans x -1..1; the head at (1.2, 1.4) reaches x 1.7 and y 1.9; the leg hangs
    // from its joint at y 0.7 down to -0.1.
    EXPECT_NEAR(r.x, -1, 1e-5f);
    EXPECT_NEAR(r.x + r.width, 1.7f, 1e-5f);
    EXPECT_NEAR(r.y + r.height, 1.9f, 1e-5f);
    EXPECT_NEAR(r.y, -0.1f, 1e-5f);
}
