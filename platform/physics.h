// 2D physics on Box2D: bodies, colliders, triggers, contact notices and point queries.
//
// A collider on an object without a body gets a static body of its own; a collider under a
// Rigidbody2D (on its object or a parent) is a shape of that body. Before each step every body
// whose object was moved by code (tweens, parents, scene code) is put where its object is, and
// shapes whose size, offset or world scale changed are rebuilt; after the step dynamic and
// kinematic bodies write their motion back to their objects.
//
// Point queries use our own geometry on the objects' world matrices, so they work before the
// first step and for colliders whose shapes are degenerate (a scale of 0 hits nothing). A
// collider with an alphaHitThreshold holds a point only where the pictures of its object
// (and of the object's children) are that opaque, so a ring is not tapped through its hole.
//
// A polygon collider takes any simple outline, concave too. In the world it is cut into
// convex pieces (Box2D polygons of up to eight corners, one fixture each, all belonging to
// the one collider; see convexPieces), so it has an inside: triggers notice what enters its
// area and bodies rest on its real edges. A chain of edges would have no inside.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/object.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace eng {

class Rigidbody2D;
class Physics2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    // Above 0: point queries hit only where the picture is at least this opaque (0..1).
    float alphaHitThreshold = 0;

    // The shape alone.
    virtual bool OverlapPoint(Vec2 world) const = 0;
    // The shape, and the picture when alphaHitThreshold asks for it: what point queries and
    // so the pointer use.
    bool HitTest(Vec2 world) const;
    Rigidbody2D* attachedRigidbody() const;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the shape after size, radius or offset changed (also noticed at the next step).
    void refresh();

    // True while the collider has a shape in the world (none for a scale or size of 0).
    bool hasShape() const { return !fixtures_.empty(); }
    int shapeCount() const { return int(fixtures_.size()); }

protected:
    friend class Physics2D;
    friend class Rigidbody2D;
    // The shape relative to the body it belongs to: what a rebuild compares against.
    struct ShapeKey {
        b2Body* body = nullptr;
        float cx = 0, cy = 0, angle = 0, hx = 0, hy = 0;
        std::vector<Vec2> corners;  // a polygon's outline in the body's frame
        bool sensor = false;
        bool valid = false;
    };
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // static body when the object has no Rigidbody2D
    Physics2D* physics_ = nullptr;  // set while registered
    bool dirty_ = true;
    ShapeKey key_;
    Vec2 lastPos_;
    float lastAngle_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 world) const override;
};

// An outline of its own, in local units around `offset`: any simple polygon, either winding.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    bool OverlapPoint(Vec2 world) const override;
};

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    // Read at every step, so plain assignment works too.
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;  // the shapes' density is chosen so the body has this mass
    bool freezeRotation = false;
    float drag = 0;          // linear damping
    float angularDrag = 0.05f;

    // Before the body exists (object not awake yet) velocities are kept and applied later.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    Vec2 position() const;
    // Moves the body and the object's transform together.
    void setPosition(Vec2 p);
    float rotation() const;  // degrees
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    void setBodyType(BodyType t);
    void AddForce(Vec2 f, ForceMode2D mode = ForceMode2D::Force);
    bool isAwake() const;
    b2Body* body() const { return body_; }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    b2Body* body_ = nullptr;
    Physics2D* physics_ = nullptr;  // set while registered
    Vec2 pendingVelocity_;
    float pendingAngular_ = 0;
    Vec2 pendingForce_, pendingImpulse_;
    bool massDirty_ = true;
    float appliedMass_ = -1;
    Vec2 lastPos_;       // the object's world pose last written or read
    float lastAngle_ = 0;
    float stepX_ = 0, stepY_ = 0, stepA_ = 0;  // the body's pose before the step
};

class Physics2D {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D();

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // One fixed step: sync bodies from transforms, step the world, write motion back, then
    // deliver enter notices (collision and trigger) to the components of both objects.
    void step(float dt);

    // Every enabled collider on an active object whose layer is in the mask and which holds
    // the point.
    std::vector<Collider2D*> OverlapPointAll(Vec2 world, unsigned layerMask = ~0u) const;
    Collider2D* OverlapPoint(Vec2 world, unsigned layerMask = ~0u) const;

    b2World& world();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;
    friend struct Impl;
    using PairKey = std::pair<Collider2D*, Collider2D*>;

    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void createBody(Rigidbody2D& rb);
    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider2D& c);
    void dropFixture(Collider2D& c);
    void dropOwnBody(Collider2D& c);
    void applyMass(Rigidbody2D& rb);
    void applyBodyType(Rigidbody2D& rb);
    void forgetPairs(const Collider2D& c);
    void findKinematicTriggers();
    void writeBack();
    void deliver();
    void beginContact(b2Contact* contact);
    void endContact(b2Contact* contact);
    void fixtureGone(b2Fixture* fixture);
    void wakeAround(b2Body* body);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
