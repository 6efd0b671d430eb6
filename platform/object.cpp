/*
 * Keeps the tree of scene objects and passes changes in it on to the engine. Transforms store
 * local values alone and work out world values on demand by walking up the parents, so moving a
 * parent needs no update below it, but a world read costs more the deeper the object lies.
 * Reparenting edits the child lists or the scene's roots and then solves for new local values.
 * Components reach the engine through their object, so those calls need attach() to have run
 * first.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene.h"

namespace eng {

// ---- Transform ----

Affine Transform::localMatrix() const {
    return Affine::trs(localPos_.xy(), localEuler_.z, localScale_.xy());
}

Affine Transform::worldMatrix() const {
    Affine m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through the object's own transform
    // first and the root's last.
    for (Object* p = owner_.parent_; p; p = p->parent_) m = p->transform_.localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Vec2 p = worldMatrix().apply({0, 0});
    float z = localPos_.z;
    // Depth is a plain sum up the parents, untouched by their scale or rotation.
    for (Object* o = owner_.parent_; o; o = o->parent_) z += o->transform_.localPos_.z;
    return {p.x, p.y, z};
}

void Transform::setPosition(Vec3 p) {
    if (!owner_.parent_) { localPos_ = p; return; }
    const Transform& pt = owner_.parent_->transform_;
    // Undoes the parent's whole world transform for x and y; z takes off the parent's summed
    // depth, matching position().
    Vec2 local = pt.worldMatrix().inverse().apply(p.xy());
    localPos_ = {local.x, local.y, p.z - pt.position().z};
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    // Angles are added without wrapping: 350 under a parent at 30 reads 380.
    for (Object* o = owner_.parent_; o; o = o->parent_) e = e + o->transform_.localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 e) {
    localEuler_ = owner_.parent_ ? e - owner_.parent_->transform_.eulerAngles() : e;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Object* o = owner_.parent_; o; o = o->parent_) {
        Vec3 ps = o->transform_.localScale_;
        // Multiplied axis by axis, leaving rotation out, so under a turned parent with uneven
        // scale it is an approximation.
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::up() const {
    Vec2 v = worldMatrix().applyVector({0, 1});
    float len = v.length();
    // With the y axis scaled to nothing there is no direction to normalise, so it comes from the
    // angle instead: 90 degrees gives (-1, 0).
    if (len < 1e-9f) {
        float rad = eulerAngles().z * kDegToRad;
        return {-std::sin(rad), std::cos(rad), 0};
    }
    return {v.x / len, v.y / len, 0};
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

int Transform::childCount() const { return int(owner_.children_.size()); }

Transform* Transform::child(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return &owner_.children_[size_t(i)]->transform_;
}

Transform* Transform::find(const std::string& childName) const {
    for (Object* c : owner_.children_)
        if (c->name == childName) return &c->transform_;
    return nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    Object* np = newParent ? &newParent->owner_ : nullptr;
    if (np == owner_.parent_) return;
    for (Object* a = np; a; a = a->parent_)
        if (a == &owner_) return;  // would make a cycle
    // Taken before the links change, because these getters walk the parents and would otherwise
    // answer for the new place.
    Vec3 wp = position(), we = eulerAngles(), ws = lossyScale();
    if (owner_.parent_) {
        auto& sib = owner_.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &owner_), sib.end());
    } else {
        owner_.scene_->removeRoot(&owner_);
    }
    owner_.parent_ = np;
    // The object joins at the end of the new parent's children, which shifts the indices child()
    // uses for the siblings it left behind.
    if (np) np->children_.push_back(&owner_);
    else owner_.scene_->addRoot(&owner_);
    if (worldPositionStays) {
        setPosition(wp);
        setEulerAngles(we);
        Vec3 ps = np ? np->transform_.lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent of 4 becomes 0.5. Where the parent's scale is almost
        // zero, the world value is kept as the local one instead of dividing by it.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
}

// ---- Component ----

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool e) {
    enabled_ = e;
    // object_ is null until attach(), and engine() goes through it, so it is tested first.
    if (e && !started_ && object_) engine().markUnstarted();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && !object_->destroyed() && object_->activeInHierarchy();
}

std::uint64_t Component::StartCoroutine(Routine r) { return engine().startRoutine(*this, std::move(r)); }
void Component::StopCoroutine(std::uint64_t id) { engine().stopRoutine(id); }
void Component::StopAllCoroutines() { engine().stopRoutines(*this); }

bool Component::receive(const std::string& name) {
    auto it = messages_.find(name);
    if (it == messages_.end()) return false;
    auto fn = it->second;  // the handler may replace itself
    fn();
    return true;
}

void Component::Invoke(const std::string& name, float delay) { engine().invoke(*this, name, delay); }
void Component::CancelInvoke() { engine().cancelInvoke(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { engine().cancelInvoke(*this, &name); }
bool Component::IsInvoking(const std::string& name) const { return engine().isInvoking(*this, name); }

// ---- Object ----

Object::Object(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), id_(Engine::nextObjectId()), transform_(*this) {
    scene.engine().registerObject(*this);
}

Object::~Object() {
    // Objects can outlive the engine at shutdown, and then there is no registry to leave.
    if (Engine::hasCurrent()) scene_->engine().unregisterObject(*this);
}

Engine& Object::engine() const { return scene_->engine(); }

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    // Compared before and after the flag changes, since a parent may decide the outcome: switching
    // on a child of an inactive parent stores the flag but tells the engine nothing.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was == now) return;
    if (now) engine().objectActivated(*this);
    else engine().objectDeactivated(*this);
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    // Taken before the move, which leaves c empty.
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // While the scene is being built, or while the object is inactive, awake() is not called from
    // here.
    if (!scene_->building() && activeInHierarchy()) engine().awake(*raw);
}

void Object::SendMessage(const std::string& msg) {
    // Goes by index and reads the size afresh, because a handler may add a component and make the
    // vector move its storage. One added this way gets the message too.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->receive(msg);
}

}  // namespace eng
