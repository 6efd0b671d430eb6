/*
 * Mirrors colliders and rigidbodies into a Box2D world, steps that world and copies the resulting
 * movement back to the transforms. A collider's shapes hang on the body of the rigidbody it is
 * attached to, or on a static body of its own when no enabled one exists. Each step syncs bodies,
 * then colliders, then masses, before Box2D runs; afterwards it tests kinematic triggers, writes
 * positions back and delivers enter events. Contact callbacks only update the `touching` map and
 * queue events, so component handlers run when the world is unlocked and may change it.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/engine.h"
#include "platform/polygon.h"
#include "platform/render.h"

namespace eng {

namespace {

constexpr float kDeg = kDegToRad;
constexpr float kMinExtent = 1e-3f;  // smaller shapes are left out of the world
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 b2v(Vec2 v) { return {v.x, v.y}; }
bool finite(float v) { return std::isfinite(v); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// Null for a collider's own static body, which is created without user data; callers use that to
// tell the two kinds of body apart.
Rigidbody2D* rigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

// The tolerance grows with the values: around 100 it is about 0.0002. This keeps rounding in the
// matrix chain from causing rebuilds, and a NaN on either side counts as different.
bool near(float a, float b) { return std::fabs(a - b) <= 1e-6f * (1 + std::fabs(a) + std::fabs(b)); }

// The point in the object's local space; false when the object is squashed to nothing.
bool toLocal(const Transform& t, Vec2 world, Vec2& out) {
    // The determinant is the factor by which the transform scales area, so near zero there is no
    // usable inverse. The negated comparison also catches NaN.
    Affine m = t.worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    if (!(std::fabs(det) > 1e-12f) || !finite(det)) return false;
    out = m.inverse().apply(world);
    return finite(out);
}

float validMass(float m) { return finite(m) && m > 0 ? m : 1.f; }

// A convex piece Box2D keeps as it is: three corners or more that its welding (half the
// linear slop) leaves apart, and an area like the smallest box's.
bool boxable(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > std::size_t(b2_maxPolygonVertices)) return false;
    // Repeats the welding beforehand, because b2PolygonShape::Set needs at least three distinct
    // corners. The area limit equals a box with both half extents at kMinExtent: 0.002 by 0.002,
    // or 0.000004.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<Vec2> kept;
    for (Vec2 p : piece) {
        bool close = false;
        for (Vec2 q : kept) close = close || (p - q).length() < weld;
        if (!close) kept.push_back(p);
    }
    return kept.size() >= 3 && std::fabs(signedArea(piece)) >= 4 * kMinExtent * kMinExtent;
}

// Puts the two pointers in a fixed order so that (a, b) and (b, a) share one map key. std::less
// gives a total order even for unrelated pointers, which plain < does not promise.
std::pair<Collider2D*, Collider2D*> pairOf(Collider2D* a, Collider2D* b) {
    return std::less<Collider2D*>()(a, b) ? std::make_pair(a, b) : std::make_pair(b, a);
}

}  // namespace

struct Physics2D::Impl : b2ContactListener, b2DestructionListener {
    explicit Impl(Physics2D& p) : self(p) {}
    Physics2D& self;

    // Pairs touching now. A pair whose shape is being rebuilt stays (Suspended) until the
    // next step renews it, so a rebuild does not notify a second enter.
    // A pair of colliders may touch through several fixtures (polygon pieces): Box2D
    // pairs count their contacts and end with the last.
    enum class Touch { Box2D, Suspended, Manual };
    // `contacts` matters only for the Box2D kind, where it is at least 1; the other two kinds
    // carry 0.
    struct TouchState {
        Touch kind;
        int contacts;
    };
    std::map<PairKey, TouchState> touching;

    // An enter event waiting for deliver. The ids are copied along with the pointers so that
    // deliver can ask whether the objects are still alive before it touches them.
    struct Enter {
        Collider2D* a;
        Collider2D* b;
        Object* ao;
        Object* bo;
        std::uint64_t aid, bid;
        bool trigger;
    };
    std::vector<Enter> enters;
    // While above zero, a pair whose last contact ends is parked as Suspended instead of being
    // erased. It is raised just around the Box2D calls that tear down shapes which are about to
    // come back.
    int suspend = 0;

    void BeginContact(b2Contact* c) override { self.beginContact(c); }
    void EndContact(b2Contact* c) override { self.endContact(c); }
    void SayGoodbye(b2Joint*) override {}
    // Box2D calls this for fixtures that go down with their body, not for those removed by
    // DestroyFixture, so dropFixture does its own bookkeeping.
    void SayGoodbye(b2Fixture* f) override { self.fixtureGone(f); }
};

// ---- the world ----

Physics2D::Physics2D(Engine& e)
    : engine_(e), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), impl_(std::make_unique<Impl>(*this)) {
    world_->SetContactListener(impl_.get());
    world_->SetDestructionListener(impl_.get());
}

Physics2D::~Physics2D() {
    // Scenes are gone by now; anything still registered only loses its pointers.
    for (Collider2D* c : colliders_) {
        // Collider and rigidbody destructors that run later find physics_ null and skip their
        // removal calls, which would reach into a dead world.
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->physics_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->physics_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

b2World& Physics2D::world() { return *world_; }

Vec2 Physics2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vec2 g) {
    if (!finite(g)) return;
    world_->SetGravity(b2v(g));
    // Box2D does not integrate sleeping bodies, so without this a resting body would ignore the
    // new gravity until something else woke it.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// ---- registration ----

void Physics2D::addCollider(Collider2D& c) {
    // Awake and OnEnable both register, so the second call must do nothing. No shape is built
    // here; the dirty flag leaves that to the next sync.
    if (c.physics_) return;
    c.physics_ = this;
    c.dirty_ = true;
    colliders_.push_back(&c);
}

void Physics2D::removeCollider(Collider2D& c) {
    if (c.physics_ != this) return;
    // Dropping the shapes ends their Box2D contacts, but pairs found by the manual trigger test
    // have no contact to end, so forgetPairs must clear those. Switching the collider on again can
    // then notify a fresh enter.
    dropFixture(c);
    dropOwnBody(c);
    forgetPairs(c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    c.physics_ = nullptr;
}

void Physics2D::addBody(Rigidbody2D& rb) {
    if (rb.physics_) return;
    rb.physics_ = this;
    bodies_.push_back(&rb);
    createBody(rb);
}

// body_ is already null when DestroyBody raises its callbacks. Those callbacks erase the touching
// pairs, since nothing is suspended here, so the rebuilt colliders may notify enter again.
void Physics2D::removeBody(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    // Its shapes go with it (fixtureGone); their colliders rebuild on their own next step.
    if (rb.body_) world_->DestroyBody(std::exchange(rb.body_, nullptr));
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    rb.physics_ = nullptr;
}

// Builds the Box2D body from the transform and the settings, replacing values that are not finite
// with defaults. Velocities set before the body existed are passed in through the definition.
void Physics2D::createBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    Vec3 p = t.position();
    float a = t.eulerAngles().z;
    if (!finite(p.xy())) p = {};
    if (!finite(a)) a = 0;
    b2BodyDef d;
    d.type = toB2(rb.bodyType);
    d.position = {p.x, p.y};
    d.angle = a * kDeg;
    d.gravityScale = finite(rb.gravityScale) ? rb.gravityScale : 1.f;
    d.fixedRotation = rb.freezeRotation;
    d.linearVelocity = b2v(rb.pendingVelocity_);
    d.angularVelocity = rb.pendingAngular_ * kDeg;
    d.linearDamping = finite(rb.drag) ? std::max(0.f, rb.drag) : 0.f;
    d.angularDamping = finite(rb.angularDrag) ? std::max(0.f, rb.angularDrag) : 0.f;
    d.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&d);
    rb.lastPos_ = p.xy();
    rb.lastAngle_ = a;
    rb.massDirty_ = true;
    // Forces added before the body existed were summed up. They are handed over once and cleared,
    // because Box2D consumes them in its next step and a body created later must not get them
    // again.
    if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0) {
        rb.body_->ApplyForceToCenter(b2v(rb.pendingForce_), true);
        rb.pendingForce_ = {};
    }
}

// Callers decide through `suspend` whether touching pairs survive, because DestroyFixture ends
// contacts on the spot. It also makes Box2D recompute the mass from the shapes that remain, hence
// massDirty_. Clearing the key makes the next sync see a change.
void Physics2D::dropFixture(Collider2D& c) {
    if (c.fixtures_.empty()) return;
    for (b2Fixture* f : std::exchange(c.fixtures_, {})) {
        b2Body* b = f->GetBody();
        if (Rigidbody2D* rb = rigidbodyOf(b)) rb->massDirty_ = true;
        b->DestroyFixture(f);
    }
    c.key_ = {};
}

// The shapes die with the body. Each one reports to fixtureGone, which marks the collider dirty,
// so its next sync builds new shapes on whichever body it then has.
void Physics2D::dropOwnBody(Collider2D& c) {
    if (!c.ownBody_) return;
    world_->DestroyBody(std::exchange(c.ownBody_, nullptr));
    c.fixtures_.clear();
    c.key_ = {};
}

void Physics2D::fixtureGone(b2Fixture* f) {
    Collider2D* c = colliderOf(f);
    if (!c) return;
    // Removes the pointer before it dangles. A polygon may have several pieces on the body, and
    // this runs once for each of them.
    auto it = std::find(c->fixtures_.begin(), c->fixtures_.end(), f);
    if (it == c->fixtures_.end()) return;
    c->fixtures_.erase(it);
    c->key_ = {};
    c->dirty_ = true;
}

void Physics2D::forgetPairs(const Collider2D& c) {
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        if (it->first.first == &c || it->first.second == &c) it = impl_->touching.erase(it);
        else ++it;
    }
}

// Wakes the dynamic bodies near a body that code has moved, so they notice it.
void Physics2D::wakeAround(b2Body* body) {
    // The contact list still describes the old place, so a box resting on a platform that was
    // moved away wakes and falls. The query below covers the new place.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
    struct Query : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() == b2_dynamicBody) b->SetAwake(true);
            return true;
        }
    } q;
    q.self = body;
    // A disabled body has no broad-phase boxes, so GetAABB must not be called on its fixtures.
    if (!body->IsEnabled()) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&q, f->GetAABB(0));
}

// ---- keeping bodies and shapes where their objects are ----

void Physics2D::applyBodyType(Rigidbody2D& rb) {
    if (!rb.body_) return;
    b2BodyType t = toB2(rb.bodyType);
    if (rb.body_->GetType() != t) {
        // SetType destroys the body's contacts. Suspending keeps the touching pairs until the next
        // step finds them again, so no second enter is sent. Box2D also recomputes the mass there,
        // which is why applyMass follows.
        ++impl_->suspend;
        rb.body_->SetType(t);
        --impl_->suspend;
    }
    applyMass(rb);
}

// Makes the body weigh `mass` whatever its shapes are. Density 1 first yields the total area as
// mass, then one common density scales it: mass 6 over an area of 3 gives density 2. Centre and
// inertia follow from the shapes.
void Physics2D::applyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    // Cleared for static and kinematic bodies too; a later change to dynamic passes through
    // applyBodyType, which calls this again.
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    if (b->GetType() != b2_dynamicBody) return;
    float m = validMass(rb.mass);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(1);
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    bool fromShapes = b->GetFixtureList() && md.mass > 0;
    if (fromShapes) {
        float k = m / md.mass;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(k);
        b->ResetMassData();
    } else {
        // With no shapes to derive it from, the mass sits at the body's origin, and zero inertia
        // leaves the body without any rotational response.
        md.mass = m;
        md.center.SetZero();
        md.I = 0;
        b->SetMassData(&md);
    }
}

// The settings are public fields that can change without a call, so each step compares them with
// what Box2D holds. Mass changes are only flagged here, because the shapes may still change in
// syncCollider.
void Physics2D::syncBody(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || !b->IsEnabled()) return;
    if (b->GetType() != toB2(rb.bodyType)) applyBodyType(rb);
    float gs = finite(rb.gravityScale) ? rb.gravityScale : 1.f;
    if (b->GetGravityScale() != gs) {
        b->SetGravityScale(gs);
        b->SetAwake(true);
    }
    if (b->IsFixedRotation() != rb.freezeRotation) {
        // Box2D recomputes the mass from the shapes here, which would lose the mass set by hand on
        // a body without any.
        b->SetFixedRotation(rb.freezeRotation);
        rb.massDirty_ = true;
    }
    float ld = finite(rb.drag) ? std::max(0.f, rb.drag) : 0.f;
    float ad = finite(rb.angularDrag) ? std::max(0.f, rb.angularDrag) : 0.f;
    if (b->GetLinearDamping() != ld) b->SetLinearDamping(ld);
    if (b->GetAngularDamping() != ad) b->SetAngularDamping(ad);
    if (rb.mass != rb.appliedMass_) rb.massDirty_ = true;

    const Transform& t = rb.transform();
    Vec3 p = t.position();
    float a = t.eulerAngles().z;
    // A difference means other code moved the object since the last sync or write-back. Exact
    // comparison works because the remembered values were themselves read from the transform. A
    // transform that is not finite is ignored and the body stays where it was.
    if ((p.x != rb.lastPos_.x || p.y != rb.lastPos_.y || a != rb.lastAngle_) && finite(p.xy()) && finite(a)) {
        b->SetTransform({p.x, p.y}, a * kDeg);
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
        else wakeAround(b);
        rb.lastPos_ = p.xy();
        rb.lastAngle_ = a;
    }
}

// Picks the body, describes the wanted shape as a ShapeKey in that body's frame, and rebuilds the
// fixtures only if the key differs from the last one built. An unchanged collider therefore keeps
// its contacts from step to step.
void Physics2D::syncCollider(Collider2D& c) {
    if (!c.isActiveAndEnabled()) {
        dropFixture(c);
        dropOwnBody(c);
        return;
    }
    Rigidbody2D* rb = c.attachedRigidbody();
    b2Body* body = nullptr;
    const Object* bodyObject = nullptr;
    // A disabled rigidbody counts as none: its colliders move to static bodies of their own until
    // it is enabled again.
    if (rb && rb->body_ && rb->body_->IsEnabled()) {
        ++impl_->suspend;
        dropOwnBody(c);
        --impl_->suspend;
        body = rb->body_;
        bodyObject = &rb->object();
    } else {
        const Transform& t = c.transform();
        Vec3 p = t.position();
        float a = t.eulerAngles().z;
        if (!finite(p.xy()) || !finite(a)) {
            dropFixture(c);
            dropOwnBody(c);
            return;
        }
        if (!c.ownBody_) {
            b2BodyDef d;
            d.type = b2_staticBody;
            d.position = {p.x, p.y};
            d.angle = a * kDeg;
            c.ownBody_ = world_->CreateBody(&d);
            c.lastPos_ = p.xy();
            c.lastAngle_ = a;
        } else if (p.x != c.lastPos_.x || p.y != c.lastPos_.y || a != c.lastAngle_) {
            // The fixtures move with their body, so a moved static collider needs no rebuild, only
            // a wake-up of its surroundings.
            c.ownBody_->SetTransform({p.x, p.y}, a * kDeg);
            wakeAround(c.ownBody_);
            c.lastPos_ = p.xy();
            c.lastAngle_ = a;
        }
        body = c.ownBody_;
        bodyObject = &c.object();
    }

    // The shape in the body's frame: the local chain from the body's object down to the
    // collider's object, with the body object's scale (a body itself has no scale).
    Affine rel;
    float relAngle = 0;
    for (const Object* o = &c.object(); o && o != bodyObject; o = o->parent()) {
        // Each parent's matrix goes on the left, so a point passes from the collider's object
        // upwards. When the collider sits on the body's own object the loop does not run and `rel`
        // stays the identity.
        rel = o->transform().localMatrix() * rel;
        relAngle += o->transform().localEulerAngles().z;
    }
    Vec2 q = rel.apply(c.offset);
    // `rel` already holds the scales below the body's object, so the centre needs only that
    // object's scale, while sizes need the collider's full scale. A child at local x 1 under a
    // body object scaled by 2 gets its centre at x 2.
    Vec3 bs = bodyObject->transform().lossyScale();
    Vec3 s = c.transform().lossyScale();
    Collider2D::ShapeKey k;
    k.body = body;
    k.sensor = c.isTrigger;
    k.cx = q.x * bs.x;
    k.cy = q.y * bs.y;
    const auto* box = dynamic_cast<const BoxCollider2D*>(&c);
    const auto* circle = dynamic_cast<const CircleCollider2D*>(&c);
    const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c);
    if (polygon) {
        // The corners already include offset, rotation and scale, so the centre stays at zero.
        k.cx = k.cy = 0;
        for (Vec2 p : polygon->points) {
            Vec2 r = rel.apply(p + c.offset);
            k.corners.push_back({r.x * bs.x, r.y * bs.y});
        }
        k.valid = k.corners.size() >= 3;
        for (Vec2 v : k.corners) k.valid = k.valid && finite(v) && std::fabs(v.x) < 1e6f && std::fabs(v.y) < 1e6f;
    } else if (box) {
        k.angle = relAngle * kDeg;
        // Half extents, as SetAsBox expects. The absolute value lets mirrored objects work: size 2
        // at scale -1.5 gives 1.5.
        k.hx = std::fabs(box->size.x * s.x) / 2;
        k.hy = std::fabs(box->size.y * s.y) / 2;
        k.valid = k.hx >= kMinExtent && k.hy >= kMinExtent;
    } else if (circle) {
        // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale
        // (2, 1) gives 1.
        k.hx = k.hy = std::fabs(circle->radius) * std::max(std::fabs(s.x), std::fabs(s.y));
        k.valid = k.hx >= kMinExtent;
    }
    k.valid = k.valid && finite(k.cx) && finite(k.cy) && finite(k.angle) && finite(k.hx) && finite(k.hy) &&
              k.hx < 1e6f && k.hy < 1e6f;

    const Collider2D::ShapeKey& o = c.key_;
    // The body is part of the comparison because a fixture cannot move to another body. Friction
    // and bounciness are left out, since they can be changed in place.
    bool same = !c.dirty_ && o.body == k.body && o.sensor == k.sensor && o.valid == k.valid &&
                near(o.cx, k.cx) && near(o.cy, k.cy) && near(o.angle, k.angle) && near(o.hx, k.hx) &&
                near(o.hy, k.hy) && o.corners.size() == k.corners.size();
    for (std::size_t i = 0; same && i < k.corners.size(); ++i)
        same = near(o.corners[i].x, k.corners[i].x) && near(o.corners[i].y, k.corners[i].y);
    // An unchanged invalid key also ends here, as there is nothing to build from it.
    if (same && (c.hasShape() || !k.valid)) {
        for (b2Fixture* f : c.fixtures_) {
            if (f->GetFriction() != c.friction) f->SetFriction(std::max(0.f, c.friction));
            if (f->GetRestitution() != c.bounciness) f->SetRestitution(std::max(0.f, c.bounciness));
        }
        return;
    }
    // Suspended so that pairs touching now survive the rebuild. The new key must be stored after
    // dropFixture, which clears the old one; it is stored even when invalid, so a bad shape is not
    // torn down again each step.
    ++impl_->suspend;
    dropFixture(c);
    --impl_->suspend;
    c.key_ = k;
    c.dirty_ = false;
    if (!k.valid) return;

    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = finite(c.friction) ? std::max(0.f, c.friction) : 0.f;
    fd.restitution = finite(c.bounciness) ? std::max(0.f, c.bounciness) : 0.f;
    fd.isSensor = c.isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    if (polygon) {
        // Box2D polygons must be convex and have a limited number of corners, so the outline is
        // split. All pieces carry the same collider as user data, which lets beginContact count
        // them as one pair.
        for (const std::vector<Vec2>& piece : convexPieces(k.corners, b2_maxPolygonVertices)) {
            if (!boxable(piece)) continue;  // Box2D would weld it to nothing
            b2Vec2 pts[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < piece.size(); ++i) pts[i] = b2v(piece[i]);
            b2PolygonShape poly;
            poly.Set(pts, int32(piece.size()));
            // CreateFixture clones the shape, so the local `poly` may go out of scope afterwards.
            fd.shape = &poly;
            c.fixtures_.push_back(body->CreateFixture(&fd));
        }
        if (c.fixtures_.empty()) return;
    } else if (box) {
        b2PolygonShape poly;
        poly.SetAsBox(k.hx, k.hy, {k.cx, k.cy}, k.angle);
        fd.shape = &poly;
        c.fixtures_.push_back(body->CreateFixture(&fd));
    } else {
        b2CircleShape disc;
        disc.m_p = {k.cx, k.cy};
        disc.m_radius = k.hx;
        fd.shape = &disc;
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    if (Rigidbody2D* owner = rigidbodyOf(body)) owner->massDirty_ = true;
    // Sleeping bodies make no contacts; wake whatever the new shape may touch.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    else wakeAround(body);
}

// ---- the step ----

void Physics2D::step(float dt) {
    // Rejects zero, negative and NaN steps before any syncing, so a paused clock leaves bodies and
    // pairs as they are.
    if (!(dt > 0) || !finite(dt)) return;
    // Bodies come first because colliders attach to them, and masses come after both because they
    // are spread over the final shapes.
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
    for (Collider2D* c : colliders_) syncCollider(*c);
    for (Rigidbody2D* rb : bodies_) {
        if (rb->massDirty_) applyMass(*rb);
        if (b2Body* b = rb->body_) {
            // The pose just before the step lets writeBack tell movement made by Box2D from
            // movement made by other code.
            rb->stepX_ = b->GetPosition().x;
            rb->stepY_ = b->GetPosition().y;
            rb->stepA_ = b->GetAngle();
        }
    }

    world_->Step(dt, kVelocityIterations, kPositionIterations);

    // Runs before the purge below, so a suspended pair can be renewed by Box2D's own contacts or
    // by this test. Whatever is still suspended afterwards no longer touches and is dropped.
    findKinematicTriggers();
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        if (it->second.kind == Impl::Touch::Suspended) it = impl_->touching.erase(it);
        else ++it;
    }
    // Positions are written before events are delivered, so handlers see where the objects ended
    // up.
    writeBack();
    deliver();
}

void Physics2D::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float a = b->GetAngle();
        // A body the step did not move leaves its transform untouched, which spares resting
        // objects tiny rounding changes.
        if (p.x == rb->stepX_ && p.y == rb->stepY_ && a == rb->stepA_) continue;
        Transform& t = rb->transform();
        Vec3 wp = t.position();
        t.setPosition({p.x, p.y, wp.z});
        if (a != rb->stepA_) {
            Vec3 we = t.eulerAngles();
            t.setEulerAngles({we.x, we.y, a / kDeg});
        }
        // Read back through the transform, which may round the position or wrap the angle. Storing
        // the Box2D values instead could make the next syncBody mistake the difference for a move
        // by other code.
        rb->lastPos_ = t.position().xy();
        rb->lastAngle_ = t.eulerAngles().z;
    }
}

// Box2D makes no contacts unless one body is dynamic; a trigger on a kinematic body (say, a
// dragged piece) still has to notice static and kinematic colliders it passes over.
void Physics2D::findKinematicTriggers() {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> hits;
        bool ReportFixture(b2Fixture* f) override {
            hits.push_back(f);
            return true;
        }
    };
    std::set<PairKey> found;
    for (Collider2D* c : colliders_) {
        for (b2Fixture* f : c->fixtures_) {
            b2Body* b = f->GetBody();
            // Pairs with a dynamic body are left to Box2D's own contacts. The checks below also
            // drop pairs of two static bodies and pairs without a trigger.
            if (!b->IsEnabled() || b->GetType() == b2_dynamicBody) continue;
            Query q;
            world_->QueryAABB(&q, f->GetAABB(0));
            for (b2Fixture* g : q.hits) {
                if (g == f) continue;
                b2Body* gb = g->GetBody();
                if (gb == b || gb->GetType() == b2_dynamicBody) continue;
                if (b->GetType() != b2_kinematicBody && gb->GetType() != b2_kinematicBody) continue;
                if (!f->IsSensor() && !g->IsSensor()) continue;
                Collider2D* other = colliderOf(g);
                if (!other || other == c) continue;
                // The query compares bounding boxes only, so the real shapes must be tested: a
                // circle near a box's corner can share its bounds without touching it.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, b->GetTransform(), gb->GetTransform()))
                    continue;
                // The same pair may turn up from either side and through several polygon pieces;
                // the ordered key and the set reduce it to one entry.
                found.insert(pairOf(c, other));
            }
        }
    }
    for (const PairKey& key : found) {
        // Only a pair not yet in the map queues an enter. A suspended pair turns Manual silently,
        // and one already held by Box2D or by this test is left alone.
        auto [it, inserted] = impl_->touching.emplace(key, Impl::TouchState{Impl::Touch::Manual, 0});
        if (inserted) {
            impl_->enters.push_back({key.first, key.second, &key.first->object(), &key.second->object(),
                                     key.first->object().id(), key.second->object().id(), true});
        } else if (it->second.kind == Impl::Touch::Suspended) {
            it->second = {Impl::Touch::Manual, 0};
        }
    }
    // No Box2D callback ends a manual pair, so it ends here as soon as the test stops finding it.
    for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
        if (it->second.kind == Impl::Touch::Manual && !found.count(it->first)) it = impl_->touching.erase(it);
        else ++it;
    }
}

void Physics2D::beginContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    if (a == b) return;  // two pieces of one polygon
    // The first contact of a pair queues the enter and later ones only count. If two pieces of a
    // polygon land on a floor, `contacts` goes to 1, then 2, with one event.
    auto [it, inserted] = impl_->touching.emplace(pairOf(a, b), Impl::TouchState{Impl::Touch::Box2D, 1});
    if (!inserted) {
        // Another piece of the same pair, or the pair renewed after a rebuild or taken over
        // from the manual trigger test.
        if (it->second.kind == Impl::Touch::Box2D) ++it->second.contacts;
        else it->second = {Impl::Touch::Box2D, 1};
        return;
    }
    // Queued rather than sent, because Box2D calls this in the middle of its step, when bodies and
    // shapes must not be created or destroyed.
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    impl_->enters.push_back({a, b, &a->object(), &b->object(), a->object().id(), b->object().id(), trigger});
}

void Physics2D::endContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = impl_->touching.find(pairOf(a, b));
    if (it == impl_->touching.end()) return;
    // Other pieces still touch: going from 2 contacts to 1 keeps the pair, and only the last one
    // ends it.
    if (it->second.kind == Impl::Touch::Box2D && it->second.contacts > 1) {
        --it->second.contacts;
        return;
    }
    if (impl_->suspend > 0) it->second = {Impl::Touch::Suspended, 0};
    else impl_->touching.erase(it);
}

void Physics2D::deliver() {
    // The queue is taken over first, so enters queued while handlers run wait for the next
    // delivery. A moved-from vector has no promised content, hence the clear.
    auto list = std::move(impl_->enters);
    impl_->enters.clear();
    for (const Impl::Enter& e : list) {
        // A handler may destroy or switch off either side.
        auto bothLive = [&] {
            // The order matters: the colliders are read only once both objects are known to be
            // alive. A collider switched off by an earlier handler has physics_ null, which
            // cancels the rest of the event.
            return engine_.alive(e.ao, e.aid) && engine_.alive(e.bo, e.bid) && e.a->physics_ && e.b->physics_;
        };
        auto send = [&](Object* self, Object* other, Collider2D* otherCollider) {
            // Components that a handler adds do not get this event. The size is checked again on
            // each pass because a handler may also remove some.
            size_t n = self->components().size();
            for (size_t i = 0; i < n; ++i) {
                if (!bothLive() || i >= self->components().size()) return;
                Component* comp = self->components()[i].get();
                if (e.trigger) comp->OnTriggerEnter2D(*otherCollider);
                else comp->OnCollisionEnter2D(Collision2D{other, otherCollider});
            }
        };
        send(e.ao, e.bo, e.b);
        send(e.bo, e.ao, e.a);
    }
}

// ---- point queries ----

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, unsigned layerMask) const {
    std::vector<Collider2D*> out;
    if (!finite(world)) return out;
    for (Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        int layer = c->object().layer;
        // Layer 3 gives the bit 8. A layer outside 0 to 31 gets no bit, since such a shift is
        // undefined, and is found only with the full mask.
        unsigned bit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
        if (!(layerMask & bit) && layerMask != ~0u) continue;
        // Tests the current transforms instead of the Box2D world, so an object moved since the
        // last step is found at its new place.
        if (c->HitTest(world)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, unsigned layerMask) const {
    auto all = OverlapPointAll(world, layerMask);
    // With overlapping colliders the one registered first wins; drawing order plays no part.
    return all.empty() ? nullptr : all.front();
}

// ---- colliders ----

Collider2D::~Collider2D() {
    // removeCollider sets physics_ to null, so of OnDisable, OnDestroy and this destructor only
    // the first to run does the work.
    if (physics_) physics_->removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return object().GetComponentInParent<Rigidbody2D>(); }

void Collider2D::Awake() { engine().physics().addCollider(*this); }
void Collider2D::OnEnable() { engine().physics().addCollider(*this); }

void Collider2D::OnDisable() {
    if (physics_) physics_->removeCollider(*this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->removeCollider(*this);
}

void Collider2D::refresh() {
    dirty_ = true;
    // Box2D forbids shape changes during its step, so while the world is locked only the dirty
    // flag is left for the next sync. Otherwise the shape is rebuilt at once.
    if (physics_ && !physics_->world_->IsLocked()) physics_->syncCollider(*this);
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 p;
    if (!toLocal(transform(), world, p)) return false;
    // In local space the object's rotation and scale are already undone, so the plain size can be
    // compared. Points exactly on the edge count as inside.
    p = p - offset;
    return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 p;
    if (points.size() < 3 || !toLocal(transform(), world, p)) return false;
    return pointInPolygon(points, p - offset);
}

namespace {

// The most opaque of the pictures of an object and its active children at a world point;
// none when no picture there can tell.
std::optional<float> pictureAlpha(const Object& o, Vec2 world) {
    // Empty differs from 0: empty means no picture could answer, while 0 means one is there but
    // fully transparent at this point.
    std::optional<float> best;
    for (const auto& c : o.components()) {
        auto* r = dynamic_cast<const Renderer*>(c.get());
        if (!r || !r->enabled()) continue;
        if (auto a = r->alphaAt(world); a && (!best || *a > *best)) best = a;
    }
    for (const Object* ch : o.children()) {
        // Skipping an inactive child leaves out everything beneath it as well.
        if (!ch->activeSelf() || ch->destroyed()) continue;
        if (auto a = pictureAlpha(*ch, world); a && (!best || *a > *best)) best = a;
    }
    return best;
}

}  // namespace

bool Collider2D::HitTest(Vec2 world) const {
    if (!OverlapPoint(world)) return false;
    // The picture search walks the object's children, so it runs only after the shape test passes
    // and a threshold is set. At a threshold of 0.5, an alpha of 0.3 misses and 0.7 hits.
    if (!(alphaHitThreshold > 0)) return true;
    std::optional<float> a = pictureAlpha(object(), world);
    return !a || *a >= alphaHitThreshold;  // no picture that can tell: the shape decides
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 p;
    if (!toLocal(transform(), world, p)) return false;
    p = p - offset;
    // Comparing squares avoids a root and treats a negative radius like a positive one.
    return p.x * p.x + p.y * p.y <= radius * radius;
}

// ---- bodies ----

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->removeBody(*this);
}

void Rigidbody2D::Awake() { engine().physics().addBody(*this); }

void Rigidbody2D::OnEnable() {
    // OnDisable keeps the body and merely disables it, so velocity and settings survive being
    // switched off and on.
    if (body_) body_->SetEnabled(true);
    else engine().physics().addBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (physics_) physics_->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!finite(v)) return;
    // Remembered even when a body exists; createBody starts a new body from this value.
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity(b2v(v));
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(Vec2 p) {
    if (!finite(p)) return;
    Transform& t = transform();
    t.setPosition({p.x, p.y, t.position().z});
    if (!body_) return;
    float a = t.eulerAngles().z;
    body_->SetTransform(b2v(p), a * kDeg);
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
    else if (physics_) physics_->wakeAround(body_);
    // Recording the new pose keeps the next syncBody from taking this move for one made by other
    // code and applying it a second time.
    lastPos_ = t.position().xy();
    lastAngle_ = a;
}

// Box2D's angle is not wrapped, so a body that has spun twice can read 720 here.
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() / kDeg : transform().eulerAngles().z; }

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() / kDeg : pendingAngular_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!finite(degreesPerSecond)) return;
    pendingAngular_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg);
}

void Rigidbody2D::setBodyType(BodyType t) {
    bodyType = t;
    // Applied at once, so later calls in the same frame already meet a body of the new type; a
    // type written straight to the field waits for syncBody.
    if (body_ && physics_) physics_->applyBodyType(*this);
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!finite(f) || bodyType != BodyType::Dynamic) return;
    // An impulse changes the velocity immediately: 6 on a mass of 2 adds 3. It also works before
    // the body exists, because setVelocity remembers the value.
    if (mode == ForceMode2D::Impulse) {
        // The body's mass is `mass` by construction, so the change of velocity is known now.
        setVelocity(velocity() + f * (1.f / validMass(mass)));
        return;
    }
    // A force acts over the next step only, so a lasting push must be added again for each step.
    // Without a body the forces add up until createBody hands them over.
    if (body_) body_->ApplyForceToCenter(b2v(f), true);
    else pendingForce_ = pendingForce_ + f;
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

}  // namespace eng
