/*
 * Runs the Box2D-backed physics through the engine and checks what game objects see of it. Bodies
 * write their motion back to transforms, transforms moved by code carry bodies along, and contacts
 * reach component handlers once per entry. Tests build objects with the fixture's helpers, then
 * either advance time or take single fixed steps. A collider with no rigidbody at or above it
 * stands still as part of the static world. Expected motion is computed from whole fixed steps,
 * not from the seconds asked for.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>

#include "platform/engine.h"
#include "platform/physics.h"

using namespace eng;

namespace {

constexpr float kG = 9.81f;

// Counts what it is told and keeps the latest partner. Collisions and triggers share lastCollider,
// so it shows whichever came last.
struct Recorder : Component {
    int collisions = 0;
    int triggers = 0;
    Object* lastOther = nullptr;
    Collider2D* lastCollider = nullptr;
    std::function<void(const Collision2D&)> onCollision;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisions;
        lastOther = c.other;
        lastCollider = c.otherCollider;
        // The hook runs after the counts are updated, so a hook that destroys objects does not
        // lose the record.
        if (onCollision) onCollision(c);
    }
    void OnTriggerEnter2D(Collider2D& c) override {
        ++triggers;
        lastCollider = &c;
    }
};

class Physics : public ::testing::Test {
protected:
    Engine e;
    void SetUp() override {
        e.registerScene("t", [](Scene&) {});
        e.startWith("t");
    }
    Object* make(const char* name, Vec2 pos, Transform* parent = nullptr) {
        Object* o = e.CreateObject(name, parent);
        // The position is in world space even under a parent: a child made at (100, -3) below a
        // carrier at (100, 0) sits 3 under it.
        o->transform().setPosition(pos);
        return o;
    }
    BoxCollider2D* box(Object* o, Vec2 size, Vec2 offset = {}) {
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = size;
        c->offset = offset;
        return c;
    }
    // The slab is one unit thick, so its top lies half a unit above y: floorAt(-2) has its surface
    // at -1.5.
    Object* floorAt(float y, float width = 20) {
        Object* f = make("floor", {0, y});
        box(f, {width, 1});
        return f;
    }
    Object* ball(Vec2 pos, float radius = 0.5f) {
        Object* b = make("ball", pos);
        b->AddComponent<CircleCollider2D>()->radius = radius;
        b->AddComponent<Rigidbody2D>();
        return b;
    }
    // Seconds of physics that have run so far.
    double fixedTime() const { return double(steps) * Engine::kFixedDeltaTime; }
    void run(double seconds) {
        e.advance(seconds);
        // Counted from the engine's total time, so repeated runs add up. The small addend keeps a
        // quotient like 49.99999 from being cut to 49. Steps taken through fixedStep are not
        // counted until the next run.
        steps = long(e.time() / Engine::kFixedDeltaTime + 1e-4);
    }
    void fixedStep() { e.step(Engine::kFixedDeltaTime); }
    long steps = 0;
};

}  // namespace

TEST_F(Physics, DynamicBodyFallsWithGravityAndWritesBack) {
    EXPECT_EQ(e.physics().gravity(), Vec2(0, -kG));
    Object* b = ball({1, 0});
    auto* rb = b->GetComponent<Rigidbody2D>();
    run(1.0);
    float t = float(fixedTime());
    // Box2D updates velocity before position, so a body falls slightly further than the continuous
    // formula says; the tolerance takes that in.
    EXPECT_NEAR(b->transform().position().y, -0.5f * kG * t * t, 0.15f);
    EXPECT_NEAR(b->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(rb->velocity().y, -kG * t, 0.05f);
    EXPECT_EQ(rb->position(), b->transform().position().xy());
}

TEST_F(Physics, VelocitySetBeforeTheBodyExistsIsApplied) {
    Rigidbody2D* early = nullptr;
    e.registerScene("v", [&](Scene& s) {
        Object* o = s.CreateObject("mover");
        early = o->AddComponent<Rigidbody2D>();
        // No gravity, and no angular drag below, so both velocities stay as set and distance is
        // simply rate times time.
        early->gravityScale = 0;
        early->setVelocity({3, 0});
        early->setAngularVelocity(90);
        early->angularDrag = 0;
        EXPECT_EQ(early->velocity(), Vec2(3, 0));  // kept while waiting for the body
    });
    e.LoadScene("v");
    // LoadScene only asks for the change; the body is there once this step has carried it out.
    e.step();  // the load
    ASSERT_NE(early->body(), nullptr);
    run(1.0);
    EXPECT_NEAR(early->object().transform().position().x, 3 * fixedTime(), 0.05);
    // Angular velocity is in degrees per second, the unit of the transform's angles.
    EXPECT_NEAR(early->object().transform().eulerAngles().z, 90 * fixedTime(), 1.0);
    EXPECT_NEAR(early->angularVelocity(), 90, 1e-3);
}

TEST_F(Physics, KinematicIgnoresGravityButMovesWithItsVelocity) {
    Object* b = ball({0, 2});
    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->bodyType = BodyType::Kinematic;  // plain assignment is read at the next step
    rb->setVelocity({1, 0});
    run(1.0);
    EXPECT_FLOAT_EQ(b->transform().position().y, 2);
    EXPECT_NEAR(b->transform().position().x, fixedTime(), 1e-3);
    // Switching to dynamic at run time makes it fall.
    rb->setBodyType(BodyType::Dynamic);
    run(0.5);
    // Half a second of falling covers about 1.2 units, from 2 to roughly 0.8.
    EXPECT_LT(b->transform().position().y, 1.5f);
}

TEST_F(Physics, MassSetsDensityAndImpulseUsesIt) {
    Object* o = make("crate", {0, 0});
    // The area is 2, so a mass of 2 means density 1 and a mass of 5 means 2.5.
    box(o, {2, 1});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->mass = 2;
    rb->gravityScale = 0;
    fixedStep();
    EXPECT_NEAR(rb->body()->GetMass(), 2, 1e-4);
    rb->mass = 5;
    fixedStep();
    EXPECT_NEAR(rb->body()->GetMass(), 5, 1e-4);
    rb->AddForce({10, 0}, ForceMode2D::Impulse);
    // An impulse of 10 on a mass of 5 changes the velocity by 2, and does so at once, with no step
    // between.
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4);
    // A collider added later changes the shapes, not the mass.
    Object* part = make("part", {3, 0}, &o->transform());
    // The circle adds area to the body, so density has to be spread anew for the total to stay at
    // 5.
    part->AddComponent<CircleCollider2D>();
    fixedStep();
    EXPECT_NEAR(rb->body()->GetMass(), 5, 1e-4);
    // A collider on a child belongs to the rigidbody of its parent.
    EXPECT_EQ(part->GetComponent<Collider2D>()->attachedRigidbody(), rb);
}

TEST_F(Physics, BodiesFollowObjectsMovedByCode) {
    // A ball teleported by its transform, and a floor carried by its parent.
    Object* carrier = make("carrier", {100, 0});
    Object* f = make("floor", {100, -3}, &carrier->transform());
    box(f, {4, 1});
    Object* b = ball({0, 0});
    b->transform().setPosition({0, 1});
    fixedStep();
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->position().y, 1, 0.01);
    // Moving the carrier by -100 brings the floor to (0, -3), under the ball. Its top is at -2.5,
    // and the ball's radius of 0.5 puts it to rest at -2.
    carrier->transform().setPosition({0, 0});
    run(2.0);
    EXPECT_NEAR(b->transform().position().y, -2.5f + 0.5f, 0.05);

    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->setPosition({7, 4});
    // setPosition on the body updates the transform immediately, without waiting for a step.
    EXPECT_EQ(b->transform().position().xy(), Vec2(7, 4));
    EXPECT_EQ(rb->position(), Vec2(7, 4));
}

TEST_F(Physics, CollisionEnterBetweenFallingBoxAndFloor) {
    Object* fl = floorAt(-2);
    auto* floorRec = fl->AddComponent<Recorder>();
    Object* b = make("crate", {0, 0});
    BoxCollider2D* crateCollider = box(b, {1, 1});
    b->AddComponent<Rigidbody2D>();
    auto* rec = b->AddComponent<Recorder>();
    auto* rec2 = b->AddComponent<Recorder>();
    run(2.0);
    // The crate lies on the floor for most of the run, yet only the first touch is reported.
    EXPECT_EQ(rec->collisions, 1);
    EXPECT_EQ(rec2->collisions, 1);  // every component of the object
    EXPECT_EQ(rec->lastOther, fl);
    EXPECT_EQ(rec->lastCollider, fl->GetComponent<Collider2D>());
    EXPECT_EQ(floorRec->collisions, 1);
    EXPECT_EQ(floorRec->lastOther, b);
    EXPECT_EQ(floorRec->lastCollider, crateCollider);
    EXPECT_EQ(rec->triggers, 0);
    // The floor's top is at -1.5 and half the crate is 0.5.
    EXPECT_NEAR(b->transform().position().y, -1.0f, 0.05);
}

TEST_F(Physics, TriggerEnterIsNotifiedOnce) {
    Object* zone = make("zone", {0, -3});
    box(zone, {4, 1})->isTrigger = true;
    auto* zoneRec = zone->AddComponent<Recorder>();
    Object* b = ball({0, 0}, 0.25f);
    auto* rec = b->AddComponent<Recorder>();
    run(2.0);
    EXPECT_EQ(rec->triggers, 1);
    EXPECT_EQ(zoneRec->triggers, 1);
    EXPECT_EQ(rec->collisions, 0);
    EXPECT_EQ(rec->lastCollider, zone->GetComponent<Collider2D>());
    EXPECT_LT(b->transform().position().y, -5);  // fell through
}

TEST_F(Physics, PulsingTriggerDoesNotRenotify) {
    // A trigger whose scale changes every frame is rebuilt every step; the ball inside it
    // entered once.
    Object* zone = make("zone", {0, 0});
    box(zone, {4, 4})->isTrigger = true;
    Object* b = ball({0, 0});
    b->GetComponent<Rigidbody2D>()->gravityScale = 0;
    auto* rec = b->AddComponent<Recorder>();
    for (int i = 0; i < 60; ++i) {
        // The scale climbs from 1 to about 1.17 and drops back every seven steps; the ball stays
        // well inside throughout.
        float s = 1 + 0.2f * float(i % 7) / 7.f;
        zone->transform().setLocalScale({s, s, 1});
        fixedStep();
    }
    EXPECT_EQ(rec->triggers, 1);
    // Leaving and coming back is a new enter.
    zone->SetActive(false);
    // This step gives the world a moment in which the pair is apart, so that the return counts as
    // a new entry.
    fixedStep();
    zone->SetActive(true);
    run(0.1);
    EXPECT_EQ(rec->triggers, 2);
}

TEST_F(Physics, KinematicTriggerNoticesStaticCollider) {
    // A dragged piece (kinematic) over a target (static): Box2D itself makes no contact here.
    Object* target = make("target", {3, 0});
    box(target, {1, 1});
    auto* targetRec = target->AddComponent<Recorder>();
    Object* piece = make("piece", {0, 0});
    box(piece, {1, 1})->isTrigger = true;
    piece->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    auto* rec = piece->AddComponent<Recorder>();
    fixedStep();
    EXPECT_EQ(rec->triggers, 0);
    // The piece travels from 0 to 2.9. The unit boxes begin to overlap once its centre passes 2,
    // about two thirds of the way, and stay overlapped to the end, so one notice is due on each
    // side.
    for (int i = 0; i < 30; ++i) {
        piece->transform().setPosition({0.1f * float(i), 0});
        fixedStep();
    }
    EXPECT_EQ(rec->triggers, 1);
    EXPECT_EQ(targetRec->triggers, 1);
    EXPECT_EQ(rec->lastCollider, target->GetComponent<Collider2D>());
}

TEST_F(Physics, OverlapPointUsesOffsetRotationScaleAndLayers) {
    // Box: centre offset (0.5, 0) in local units, scaled (2, 1), turned 90 degrees at (2, 1):
    // covers x 1.5..2.5, y 1..3 in the world.
    Object* o = make("box", {2, 1});
    o->transform().setLocalEulerAngles({0, 0, 90});
    o->transform().setLocalScale({2, 1, 1});
    o->layer = 3;
    BoxCollider2D* c = box(o, {1, 1}, {0.5f, 0});
    // Circle under a scaled parent: radius 0.5 * 2 = 1 around (-5 + 2 * 1, 0).
    Object* parent = make("parent", {-5, 0});
    parent->transform().setLocalScale({2, 2, 1});
    Object* child = make("disc", {-5, 0}, &parent->transform());
    auto* disc = child->AddComponent<CircleCollider2D>();
    disc->offset = {1, 0};

    struct Case {
        Vec2 p;
        unsigned mask;
        Collider2D* hit;
    };
    // The points lie just inside and just outside each shape. The mask has one bit per layer: the
    // box on layer 3 answers to 1 << 3 and not to 1 << 2, and the disc, whose layer was not set,
    // answers to bit 0. The disc spans x from -4 to -2, so -3.9 hits and -1.9 misses.
    Case cases[] = {
        {{2, 2}, ~0u, c},
        {{2, 2.95f}, ~0u, c},
        {{1.55f, 1.05f}, ~0u, c},
        {{2.6f, 2}, ~0u, nullptr},
        {{2, 0.9f}, ~0u, nullptr},
        {{2, 2}, 1u << 3, c},
        {{2, 2}, 1u << 2, nullptr},
        {{-3, 0.9f}, ~0u, disc},
        {{-3.9f, 0}, 1u << 0, disc},
        {{-1.9f, 0}, ~0u, nullptr},
    };
    for (const Case& k : cases) {
        auto all = e.physics().OverlapPointAll(k.p, k.mask);
        if (k.hit) {
            ASSERT_EQ(all.size(), 1u) << k.p.x << "," << k.p.y;
            EXPECT_EQ(all[0], k.hit);
        } else {
            EXPECT_TRUE(all.empty()) << k.p.x << "," << k.p.y;
        }
    }
    EXPECT_EQ(e.physics().OverlapPoint({2, 2}), c);

    // No step runs between these changes and the queries, so a query must heed the active and
    // enabled state as it is now.
    o->SetActive(false);
    EXPECT_EQ(e.physics().OverlapPoint({2, 2}), nullptr);
    o->SetActive(true);
    EXPECT_EQ(e.physics().OverlapPoint({2, 2}), c);
    c->setEnabled(false);
    EXPECT_EQ(e.physics().OverlapPoint({2, 2}), nullptr);
    c->setEnabled(true);

    // Squashed to nothing: no hit, and the world leaves the shape out.
    o->transform().setLocalScale({0, 1, 1});
    // With an x scale of 0 the offset vanishes too, so (2, 1) is the exact centre of the flattened
    // box and still must not hit.
    EXPECT_EQ(e.physics().OverlapPoint({2, 1}), nullptr);
    fixedStep();
    EXPECT_FALSE(c->hasShape());
    o->transform().setLocalScale({2, 1, 1});
    fixedStep();
    EXPECT_TRUE(c->hasShape());
}

TEST_F(Physics, RefreshAfterSizeAndOffsetChange) {
    Object* fl = make("ledge", {0, -2});
    // At this size the ledge ends at x = 0.5 and the ball at x = 3 would fall past it.
    BoxCollider2D* c = box(fl, {1, 1});
    Object* b = ball({3, 0});
    auto* rec = b->AddComponent<Recorder>();
    fixedStep();
    // The ledge now covers x from -2 to 8 with its top at -1.5, so the ball comes to rest at -1.
    c->size = {10, 1};
    c->offset = {3, 0};
    c->refresh();
    EXPECT_TRUE(c->hasShape());
    run(2.0);
    EXPECT_NEAR(b->transform().position().y, -1.5f + 0.5f, 0.05);
    EXPECT_EQ(rec->collisions, 1);
    // Rebuilding while touching is no new contact.
    c->size = {12, 1};
    c->refresh();
    run(0.5);
    EXPECT_EQ(rec->collisions, 1);
    EXPECT_NEAR(b->transform().position().y, -1.0f, 0.05);
}

TEST_F(Physics, DestroyingBodiesMidRunIsSafe) {
    floorAt(-3);
    std::vector<Object*> balls;
    for (int i = 0; i < 6; ++i) balls.push_back(ball({float(i) - 3, float(i)}));
    // A body on a parent with a collider on a child; the rigidbody before its own collider.
    Object* holder = make("holder", {5, 0});
    holder->AddComponent<Rigidbody2D>();
    box(holder, {1, 1});
    box(make("arm", {6, 0}, &holder->transform()), {1, 0.2f});
    run(0.3);
    Destroy(balls[0]);
    Destroy(balls[1]);
    balls[2]->SetActive(false);
    run(0.3);
    // Destroying the holder takes its arm along, so both of their colliders go.
    Destroy(holder);
    balls[2]->SetActive(true);
    run(2.0);
    // Six balls less the two destroyed; the one switched off is back and counts again.
    EXPECT_EQ(e.physics().bodies().size(), 4u);
    EXPECT_EQ(e.physics().world().GetBodyCount(), 4 + 1);  // the floor's own static body
    // Four balls and the floor.
    EXPECT_EQ(e.physics().colliders().size(), 5u);
}

TEST_F(Physics, DestroyingInsideAContactHandlerIsSafe) {
    // Every handler removes both sides; after the first one nothing more is delivered.
    struct Case {
        bool destroy;  // else switch the other side off
    };
    for (Case k : {Case{true}, Case{false}}) {
        // The rounds are 10 units apart, so what is left of one cannot touch the next.
        Object* fl = make("floor", {float(k.destroy) * 10, -2});
        box(fl, {4, 1});
        Object* b = ball({float(k.destroy) * 10, 0});
        int total = 0;
        // Each side gets two recorders, so four notices would be due for this one contact; the
        // first handler to run must cancel the other three.
        for (Object* o : {fl, fl, b, b}) {
            Recorder* r = o->AddComponent<Recorder>();
            r->onCollision = [r, k, &total](const Collision2D& c) {
                ++total;
                if (k.destroy) {
                    Destroy(c.other);
                    Destroy(&r->object());
                } else {
                    c.other->SetActive(false);
                }
            };
        }
        // The ball reaches the floor after about 0.45 s, which leaves time for any stray notice to
        // show.
        run(1.5);
        EXPECT_EQ(total, 1) << (k.destroy ? "destroy" : "deactivate");
    }
    EXPECT_EQ(e.physics().colliders().size(), 1u);  // the deactivated pair keeps one side
    // A further run steps the world after the removals, with the surviving collider still in it.
    run(1.0);
}
