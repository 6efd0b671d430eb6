/*
 * Flies balloons through a running engine and checks their looks, motion, burst and lifetime. The
 * fixture opens a scene with a camera and measures half the view's width, which serves as the side
 * limit; balloons start at y = -6 from the real template, with settings altered before the copy
 * wakes so that random ranges can be narrowed to known values. Tests then step the engine and read
 * the component's state, after at least one step where they need the boundary or the current
 * speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "kit/progress.h"
#include "kit/sharik.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "scenes/balloon.h"
#include "scenes/common.h"
#include "tests/support.h"

using namespace eng;

namespace {

// Owns the balloon routine in the tests of the reward.
struct Owner : Component {};

struct Balloons : ::testing::Test {
    testing_support::TestEngine e;
    float edge = 0;  // half the view's width

    void SetUp() override {
        e->registerScene("nebo", [](Scene& s) {
            scenes::addCamera(s);
            s.CreateObject("Owner")->AddComponent<Owner>()->object().AddComponent<AudioSource>();
        });
        e->startWith("nebo");
        e->step();
        edge = e->mainCamera()->halfWidth();
    }

    // The real template with some of its settings changed before the copy wakes.
    Prefab tweaked(std::function<void(Sharik&)> tweak) {
        // Both are captured by value because the returned prefab runs after this function has
        // ended. The change comes before the copy wakes, so a palette set here is the one its
        // colour is drawn from.
        Prefab base = scenes::balloonTemplate();
        return [base, tweak](Scene& s) {
            Object* o = base(s);
            tweak(*o->GetComponent<Sharik>());
            return o;
        };
    }
    Sharik* make(float x, std::function<void(Sharik&)> tweak = [](Sharik&) {}) {
        Object* o = e->Instantiate(tweaked(std::move(tweak)), {x, -6, 0});
        return o->GetComponent<Sharik>();
    }
    Owner* owner() { return e->activeScene().Find("Owner")->GetComponent<Owner>(); }
};

}  // namespace

TEST_F(Balloons, MadeWithSizeSpeedAndColourInRange) {
    Prefab t = scenes::balloonTemplate();
    std::set<unsigned> colours;
    std::vector<Color> palette;
    for (int i = 0; i < 300; ++i) {
        Object* o = e->Instantiate(t, {0, -6, 0});
        auto* sh = o->GetComponent<Sharik>();
        if (palette.empty()) palette = sh->massivCvetov;
        float s = o->transform().localScale().x;
        EXPECT_GE(s, 0.5f);
        EXPECT_LE(s, 1.f);
        EXPECT_EQ(o->transform().localScale(), (Vec3{s, s, s}));
        EXPECT_GE(sh->moveSpeed, 1.f);
        EXPECT_LE(sh->moveSpeed, 2.f);
        Color c = o->GetComponent<SpriteRenderer>()->color;
        EXPECT_EQ(sh->explosion->GetComponent<ParticleSystem>()->startColor, c);
        for (size_t k = 0; k < palette.size(); ++k)
            if (palette[k] == c) colours.insert(unsigned(k));
        EXPECT_FALSE(sh->explosion->activeSelf());
        e->Destroy(o);
    }
    ASSERT_EQ(palette.size(), 8u);
    // With even draws, the chance that 300 balloons miss one of 8 colours is about 8 * (7/8)^300,
    // below 1e-16.
    EXPECT_EQ(colours.size(), palette.size()) << "every colour of the template turns up";
    // The template's swerve settings are usable ranges.
    auto* sh = make(0);
    EXPECT_GE(sh->dodge, 1.f);
    EXPECT_LE(sh->startWait.x, sh->startWait.y);
    EXPECT_LE(sh->maneuverTime.x, sh->maneuverTime.y);
    EXPECT_LE(sh->maneuverWait.x, sh->maneuverWait.y);
}

TEST_F(Balloons, OneColourGivesEveryBalloonAndBurstThatColour) {
    const Color only = Color::hex(0x3a86ff);
    std::vector<Sharik*> made;
    for (int i = 0; i < 20; ++i) made.push_back(make(float(i) - 10, [&](Sharik& s) { s.massivCvetov = {only}; }));
    e->step();
    for (Sharik* s : made) EXPECT_EQ(s->GetComponent<SpriteRenderer>()->color, only);
    // Fetched before the burst, because the balloon is destroyed by it while the puff lives on.
    Object* boom = made[3]->explosion.get();
    made[3]->NajaliSharik();
    e->step();
    auto* ps = boom->GetComponent<ParticleSystem>();
    ASSERT_GT(ps->particleCount(), 0);
    EXPECT_EQ(ps->startColor, only);
    DrawList list;
    e->collectDraw(list);
    int puffs = 0;
    for (auto& item : list.items)
        if (item.sprite == ps->sprite) {
            ++puffs;
            EXPECT_EQ((Color{item.color.r, item.color.g, item.color.b, 1}), only);
        }
    EXPECT_EQ(puffs, ps->particleCount());
}

TEST_F(Balloons, RisesStraightAtItsOwnSpeedUntilItSwerves) {
    // Equal ends make the random wait exactly 1 s, so the 0.8 s measured below holds no swerve.
    auto* s = make(2, [](Sharik& b) { b.startWait = {1, 1}; });
    float speed = s->moveSpeed;
    e->step();
    EXPECT_NEAR(s->boundary.xMin, -edge, 1e-5f);
    EXPECT_NEAR(s->boundary.xMax, edge, 1e-5f);
    EXPECT_FLOAT_EQ(s->currentSpeed, speed);
    double t0 = e->time();
    float y0 = s->transform().position().y;
    e->advance(0.8);
    EXPECT_FLOAT_EQ(s->transform().position().x, 2);
    EXPECT_NEAR(s->transform().position().y - y0, speed * (e->time() - t0), 0.05);
}

TEST_F(Balloons, FirstSwerveHeadsTowardTheMiddle) {
    // The sign is that of the expected sideways speed. It points away from the balloon's own side,
    // and exactly 0 counts as the right half, so it heads left.
    struct Case { float x; float sign; } cases[] = {{0, -1}, {3, -1}, {-0.01f, 1}, {-6, 1}};
    for (auto c : cases) {
        auto* s = make(c.x, [](Sharik& b) {
            b.startWait = {0.2f, 0.2f};
            b.maneuverTime = {1, 1};
            b.dodge = 3;
        });
        // After 0.1 s the 0.2 s wait is still on. At 0.3 s the swerve has begun, and at 0.8 s it
        // is still going, since it lasts until 1.2 s.
        e->advance(0.1);
        EXPECT_EQ(s->targetManeuver, 0) << c.x;
        e->advance(0.2);
        EXPECT_EQ(std::copysign(1.f, s->targetManeuver), c.sign) << c.x;
        EXPECT_GE(std::fabs(s->targetManeuver), 1.f);
        EXPECT_LE(std::fabs(s->targetManeuver), 3.f);
        e->advance(0.5);
        EXPECT_EQ(std::copysign(1.f, s->transform().position().x - c.x), c.sign) << "moved that way from " << c.x;
        e->Destroy(&s->object());
        e->step();
    }
}

TEST_F(Balloons, HeldOnTheEdgeStaysWithItsCentreOnTheEdgeAndKeepsRising) {
    // Just left of the middle: the swerve heads right, crosses the middle and runs into the
    // right edge long before it ends.
    auto* s = make(-0.05f, [](Sharik& b) {
        b.startWait = {0, 0};
        b.maneuverTime = {30, 30};
        b.dodge = 4;
        // Speed may change by 50 * 0.02 = 1 per physics step, so even the full 4 units/s is
        // reached in four steps.
        b.smoothing = 50;
    });
    e->advance(0.05);
    ASSERT_GT(s->targetManeuver, 0);
    e->advance(10);  // at 1 unit/s or more, the edge is reached within 9 s
    ASSERT_FLOAT_EQ(s->transform().position().x, edge);
    float speed = s->currentSpeed;
    for (int i = 0; i < 120; ++i) {
        float y = s->transform().position().y;
        e->step();
        ASSERT_FLOAT_EQ(s->transform().position().x, edge) << "frame " << i;
        EXPECT_NEAR(s->transform().position().y - y, speed * e->deltaTime(), 0.05f);
        EXPECT_FLOAT_EQ(s->rb->velocity().y, speed);
    }
    EXPECT_GT(s->targetManeuver, 0) << "still swerving";
}

TEST_F(Balloons, DodgeOfOneMakesEverySwerveExactlyOneUnitPerSecond) {
    auto* s = make(1, [](Sharik& b) {
        // The strength is drawn between 1 and dodge, so it can be 1 and nothing else; just the
        // sign is left open.
        b.dodge = 1;
        // 200 * 0.02 = 4 per physics step, more than the widest change of 2 from -1 to 1, so the
        // speed lands on its target in one step and can be compared exactly.
        b.smoothing = 200;
        b.startWait = {0.1f, 0.3f};
        b.maneuverTime = {0.3f, 0.6f};
        b.maneuverWait = {0.2f, 0.4f};
    });
    int swerveFrames = 0;
    std::set<float> seen;
    for (int i = 0; i < 600; ++i) {
        e->step();
        seen.insert(s->targetManeuver);
        float vx = s->rb->velocity().x;
        EXPECT_LE(std::fabs(vx), 1.f + 1e-6f);
        if (s->targetManeuver != 0 && std::fabs(vx) == 1.f) ++swerveFrames;
    }
    for (float v : seen) EXPECT_TRUE(v == 0 || v == 1 || v == -1) << v;
    EXPECT_GT(seen.size(), 1u);
    EXPECT_GT(swerveFrames, 100);
}

TEST_F(Balloons, SteeringChangesSidewaysSpeedBySmoothingPerStep) {
    auto* s = make(5, [](Sharik& b) {
        b.smoothing = 2;  // 0.04 per physics step
        // Keeps the balloon's own routine from replacing the target set by hand below.
        b.startWait = {100, 100};
    });
    e->step();
    s->targetManeuver = -0.1f;
    // Whole physics steps: 0.04, 0.08, then the last 0.02 closes the gap exactly.
    float expected[] = {-0.04f, -0.08f, -0.1f, -0.1f};
    for (float v : expected) {
        s->FixedUpdate();
        EXPECT_NEAR(s->rb->velocity().x, v, 1e-6f);
        EXPECT_FLOAT_EQ(s->rb->velocity().y, s->currentSpeed);
    }
}

TEST_F(Balloons, TapBurstsIntoAPuffThatOutlivesTheBalloonForAFifthOfASecond) {
    auto* s = make(1, [](Sharik& b) { b.startWait = {100, 100}; });
    e->advance(1.0);
    Object* balloon = &s->object();
    // Ids are kept because the pointers cannot be used to ask whether an object still exists once
    // it is destroyed.
    std::uint64_t id = balloon->id();
    Object* boom = s->explosion.get();
    std::uint64_t boomId = boom->id();
    auto* hit = balloon->GetComponent<CircleCollider2D>();
    // The collider's offset goes through the world matrix because the balloon's scale is random,
    // from 0.5 to 1.
    Vec2 centre = balloon->transform().worldMatrix().apply(hit->offset);
    Vec2 screen = e->mainCamera()->WorldToScreenPoint({centre.x, centre.y, 0});
    e->input().pointerDown(screen);
    e->input().pointerUp(screen);
    e->step();
    double burst = e->time();
    EXPECT_EQ(e->findObject(id), nullptr);
    ASSERT_EQ(e->findObject(boomId), boom);
    EXPECT_TRUE(boom->activeSelf());
    EXPECT_EQ(boom->parent(), nullptr) << "moved to the balloon's parent";
    EXPECT_GT(boom->GetComponent<ParticleSystem>()->particleCount(), 10);
    EXPECT_NEAR(boom->transform().position().x, centre.x, 0.05f);
    // 0.18 s and 0.22 s bracket the puff's life of 0.2 s by about a frame on either side.
    e->advanceTo(burst + 0.18);
    EXPECT_NE(e->findObject(boomId), nullptr);
    e->advanceTo(burst + 0.22);
    EXPECT_EQ(e->findObject(boomId), nullptr);
}

TEST_F(Balloons, RewardSaysYeeOnceAndEachBalloonLivesTenSeconds) {
    std::map<std::uint64_t, double> born;
    Prefab t = scenes::balloonTemplate();
    // Notes the birth time of each balloon as the reward makes it. The map is held by reference,
    // so it must outlive the coroutine's spawning.
    Prefab counted = [&, t](Scene& s) {
        Object* o = t(s);
        born[o->id()] = Engine::current().time();
        return o;
    };
    auto yee = AudioClip::silent("yee", 1.f);
    Owner* o = owner();
    o->StartCoroutine(BalloonReward(counted, edge, yee, o->GetComponent<AudioSource>(), 0.2f, 0.4f));
    std::set<std::uint64_t> gone;
    for (int i = 0; i < 60 * 25; ++i) {
        e->step();
        for (auto& [id, t0] : born) {
            bool alive = e->findObject(id) != nullptr;
            double age = e->time() - t0;
            // Ages within 0.02 s of 10 are left unchecked, as removal falls on a frame and a frame
            // is 1/60 s, about 0.017 s.
            if (age < 10 - 0.02) {
                EXPECT_TRUE(alive) << "age " << age;
            }
            if (age > 10 + 0.02) {
                EXPECT_FALSE(alive) << "age " << age;
            }
            if (!alive) gone.insert(id);
        }
    }
    // Balloons born in the first 15 s have had time to go: about 15 / 0.3 = 50, so 30 leaves a
    // margin.
    EXPECT_GT(gone.size(), 30u);
    // 25 s at 0.3 s on average: about 83 balloons.
    EXPECT_NEAR(double(born.size()), 25 / 0.3, 12);
    int yees = 0;
    for (auto& ev : e->audio().log())
        if (ev.clip == "yee") ++yees;
    EXPECT_EQ(yees, 1);
}
