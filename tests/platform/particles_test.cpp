/*
 * Checks when a particle system emits, how its particles move and die, what it hands to the draw
 * list and how it copes with out-of-range settings. Each test configures a system on an inactive
 * object and then activates it, since activation is what starts a system that plays on awake. It
 * then advances the engine and reads particle counts, positions or collected draw items. Where
 * exact step timing matters, the checks allow a tolerance or use the engine's own clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/render.h"

using namespace eng;

namespace {

class Particles : public ::testing::Test {
protected:
    Engine e{EngineOptions{"", "", "", false, 7}};
    void SetUp() override {
        e.registerScene("t", [](Scene&) {});
        e.startWith("t");
    }
    // A system on an inactive object, set up by `setup`, then switched on.
    ParticleSystem* make(const std::function<void(ParticleSystem&)>& setup, Vec2 pos = {}) {
        Object* o = e.CreateObject("fx");
        o->transform().setPosition(pos);
        // The object is switched off before the component is added, so the burst fired on
        // activation sees the values from setup and not the defaults.
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        setup(*p);
        o->SetActive(true);
        return p;
    }
    std::vector<DrawItem> draw() {
        DrawList list;
        e.collectDraw(list);
        return list.items;
    }
};

}  // namespace

TEST_F(Particles, BurstOnActivationThenDieAfterTheirLifetime) {
    auto* p = make([](ParticleSystem& p) {
        p.burstCount = 25;
        p.startLifetimeMin = 0.4f;
        p.startLifetimeMax = 0.6f;
        p.duration = 0.1f;
    });
    EXPECT_EQ(p->particleCount(), 25);
    EXPECT_TRUE(p->isPlaying());
    // 0.35 s is under the shortest lifetime of 0.4, so nobody has died. The next 0.3 brings it to
    // 0.65, past the longest of 0.6.
    e.advance(0.35);
    EXPECT_EQ(p->particleCount(), 25);
    e.advance(0.3);
    EXPECT_EQ(p->particleCount(), 0);
    // Playing ends once emission is over and the last particle is gone, not when the 0.1 s
    // duration runs out.
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_EQ(p->particleCount(), 25);
    p->object().SetActive(false);  // switching off clears
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, WaitsForPlayWithoutPlayOnAwake) {
    auto* p = make([](ParticleSystem& p) {
        p.playOnAwake = false;
        p.burstCount = 5;
    });
    e.advance(0.5);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(Particles, RateOverTimeDurationAndLooping) {
    auto cfg = [](bool looping) {
        return [looping](ParticleSystem& p) {
            p.rateOverTime = 20;
            p.burstCount = 3;
            p.duration = 0.5f;
            p.looping = looping;
            // The lifetime far exceeds the test, so the count equals the number emitted.
            p.startLifetimeMin = p.startLifetimeMax = 100;
        };
    };
    auto* once = make(cfg(false));
    auto* loop = make(cfg(true));
    e.advance(1.1);
    // The burst of 3 plus 20 a second for 0.5 s.
    EXPECT_EQ(once->particleCount(), 3 + 10);  // one cycle
    EXPECT_FALSE(once->isEmitting());
    // Three bursts of 3 plus 20 * 1.1 make 31; a step's rounding may shift it by one.
    EXPECT_NEAR(loop->particleCount(), 3 * 3 + 22, 1);  // bursts at 0, 0.5 and 1.0
    loop->Stop();
    int n = loop->particleCount();
    e.advance(0.5);
    // Stop ends emission but leaves living particles; Clear is what removes them.
    EXPECT_EQ(loop->particleCount(), n);
    loop->Clear();
    EXPECT_EQ(loop->particleCount(), 0);
}

TEST_F(Particles, MotionInWorldSpaceWithGravityDragAndShape) {
    auto* p = make(
        [](ParticleSystem& p) {
            p.burstCount = 50;
            // Without a starting speed, gravity alone moves the particles.
            p.startSpeedMin = p.startSpeedMax = 0;
            p.shapeRadius = 2;
            p.gravityModifier = 1;
            p.startLifetimeMin = p.startLifetimeMax = 10;
        },
        {5, 5});
    for (auto& q : p->particles()) EXPECT_LE((q.position - Vec2(5, 5)).length(), 2.0001f);
    std::vector<Vec2> start;
    for (auto& q : p->particles()) start.push_back(q.position);
    p->object().transform().setPosition({-50, 0});  // the emitter moves, its particles do not
    e.advance(1.0);
    // The fall is computed from the time actually simulated, which steps may make differ from the
    // second asked for.
    float t = float(e.time());
    // Particles are paired by index, which holds because a lifetime of 10 lets none die and
    // reorder the list.
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(p->particles()[i].position.x, start[i].x, 1e-4);
        EXPECT_NEAR(p->particles()[i].position.y, start[i].y - 0.5f * 9.81f * t * t, 0.15f);
    }

    auto* slow = make([](ParticleSystem& p) {
        p.burstCount = 10;
        p.startSpeedMin = p.startSpeedMax = 4;
        p.drag = 2;
        p.startLifetimeMin = p.startLifetimeMax = 10;
    });
    e.advance(1.0);
    // A drag of 2 acting for one second leaves about 4 * e^-2 = 0.54, well under the limit of 0.8.
    for (auto& q : slow->particles()) EXPECT_LT(q.velocity.length(), 4 * 0.2f);
}

TEST_F(Particles, DrawsOneItemPerParticleInItsColour) {
    const Color gold = Color::hex(0xFFD54F, 0.8f);
    auto* squares = make([&](ParticleSystem& p) {
        p.burstCount = 12;
        p.startColor = gold;
        // Fading is off here so the colour can be compared exactly; the stars below keep the
        // default and must fade.
        p.fadeOut = false;
        p.startSizeMin = p.startSizeMax = 0.3f;
        p.sortingOrder = 7;
    });
    auto star = std::make_shared<Sprite>();
    star->size = {2, 1};
    auto* stars = make([&](ParticleSystem& p) {
        p.burstCount = 4;
        p.sprite = star;
        p.startSizeMin = p.startSizeMax = 0.5f;
        p.startColor = gold;
    });
    e.step();
    auto items = draw();
    ASSERT_EQ(items.size(), size_t(squares->particleCount() + stars->particleCount()));
    int quads = 0, sprites = 0;
    for (const DrawItem& d : items) {
        if (d.kind == DrawItem::ColorQuad) {
            ++quads;
            EXPECT_EQ(d.color, gold);
            EXPECT_EQ(d.sortingOrder, 7);
            EXPECT_FLOAT_EQ(d.world.a * d.local.width, 0.3f);
        } else {
            ASSERT_EQ(d.kind, DrawItem::SpriteQuad);
            ++sprites;
            EXPECT_EQ(d.sprite, star);
            // The sprite is 2 by 1, so a size of 0.5 means a scale of 0.25 and a height of 0.25.
            EXPECT_FLOAT_EQ(d.world.a * d.local.width, 0.5f);  // the larger side
            EXPECT_LT(d.color.a, gold.a);                       // fading
            EXPECT_GT(d.color.a, 0);
        }
    }
    EXPECT_EQ(quads, 12);
    EXPECT_EQ(sprites, 4);
}

TEST_F(Particles, CapAndBadValuesAreSafe) {
    auto* p = make([](ParticleSystem& p) {
        p.burstCount = 5000;
        p.maxParticles = 100;
        p.rateOverTime = 1e9f;
        p.looping = true;
        // Half a second holds five million such cycles, each due a burst, so both the cap and the
        // time spent catching up are put to the test.
        p.duration = 1e-7f;
        p.startLifetimeMin = -1;
        p.startLifetimeMax = 1;
        p.startSizeMin = -3;
    });
    EXPECT_LE(p->particleCount(), 100);
    e.advance(0.5);
    EXPECT_LE(p->particleCount(), 100);
    for (auto& q : p->particles()) {
        // The lifetime range starts at -1 and the size range at -3, yet no particle may end up
        // with a lifetime of zero or less or a negative size.
        EXPECT_GT(q.lifetime, 0);
        EXPECT_GE(q.size, 0);
    }
    // Nothing is compared; this only runs the drawing path over particles made from these
    // settings.
    draw();
}
