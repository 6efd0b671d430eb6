// 2D physics on Box2D: bodies, colliders, triggers, contact notices and point queries.
//
// A collider on an object without a body gets a static body of its own; a body follows its
// object's transform before each step and writes dynamic motion back after it.
#pragma once

#include <memory>
#include <vector>

#include "platform/object.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    Rigidbody2D* attachedRigidbody() const;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the shape after size, radius or offset changed.
    void refresh();

protected:
    friend class Physics2D;
    friend class Rigidbody2D;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when the object has no Rigidbody2D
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

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool freezeRotation = false;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    Vec2 position() const;
    void setPosition(Vec2 p);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void setBodyType(BodyType t);
    void AddForce(Vec2 f);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    b2Body* body_ = nullptr;
    Vec2 pendingVelocity_;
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

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
