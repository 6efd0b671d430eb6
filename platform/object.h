// Scene objects, their transforms and their components.
//
// An object has a name, a tag, a layer, an active flag, a parent and children, a transform
// and components. Objects belong to a scene, which owns them; Destroy() removes an object
// and its children at the end of the frame, ending their routines, delayed calls and tweens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

namespace eng {

class Object;
class Component;
class Scene;
class Engine;
class Camera;
class Collider2D;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // World values; only the z rotation takes part in the 2D world transform.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const;
    Vec3 up() const;  // the object's y axis in the world

    Affine localMatrix() const;
    Affine worldMatrix() const;

    Transform* parent() const;
    // Moves this transform under `parent` (null: to the scene root). With worldPositionStays
    // the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int i) const;
    Transform* find(const std::string& childName) const;  // a direct child by name

private:
    Object& owner_;
    Vec3 localPos_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
};

// What a pointer event tells its handler.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;        // screen pixels, origin at the bottom left
    Vec2 pressPosition;   // where the press began
    Camera* camera = nullptr;  // the camera that saw the press
    Object* pointerPress = nullptr;
    Object* pointerDrag = nullptr;  // the object being dragged, if any
};

struct Collision2D {
    Object* other = nullptr;
    Collider2D* otherCollider = nullptr;
};

// Bits saying which pointer events a component answers; the event system looks for the
// nearest object, from the hit object up through its parents, with a component that
// answers the event.
enum PointerEvents : unsigned {
    kPointerDown = 1u << 0,
    kPointerClick = 1u << 1,
    kBeginDrag = 1u << 2,
    kDrag = 1u << 3,
    kEndDrag = 1u << 4,
    kDrop = 1u << 5,
    kAllDrag = kBeginDrag | kDrag | kEndDrag,
};

class Component {
public:
    virtual ~Component();

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    template <class T> T* GetComponent() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Moments called by the engine.
    virtual void Awake() {}        // when the object is created (after the scene has wired it)
    virtual void Start() {}        // before the first Update
    virtual void Update() {}       // every frame
    virtual void LateUpdate() {}   // every frame after routines and tweens
    virtual void FixedUpdate() {}  // every physics step
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

    // Rendering components add their pictures to the draw list.
    virtual void collectDraw(class DrawList&, int /*hierarchyIndex*/) {}

    unsigned pointerEvents() const { return pointerEvents_; }

    // Routines owned by this component.
    std::uint64_t StartCoroutine(Routine r);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();

    // Messages by name: a component registers what it answers; Invoke calls one of this
    // component's answers after a delay, SendMessage on an object calls all of them now.
    void OnMessage(const std::string& name, std::function<void()> fn) { messages_[name] = std::move(fn); }
    bool answers(const std::string& name) const { return messages_.count(name) != 0; }
    bool receive(const std::string& name);
    void Invoke(const std::string& name, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // Updated (Update, LateUpdate) in the frames the engine is paused too.
    bool runsWhilePaused() const { return runWhilePaused_; }

protected:
    Component() = default;
    void answerPointer(unsigned events) { pointerEvents_ |= events; }
    void runWhilePaused() { runWhilePaused_ = true; }

private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool runWhilePaused_ = false;
    unsigned pointerEvents_ = 0;
    std::unordered_map<std::string, std::function<void()>> messages_;
};

class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    std::uint64_t id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Object* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents.
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void SendMessage(const std::string& name);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void setActiveChanged(bool wasActive);

    Scene* scene_;
    std::uint64_t id_;
    Transform transform_;
    bool active_ = true;
    bool destroyPending_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }

// A function that builds an object (and its children) into a scene: a prefab.
using Prefab = std::function<Object*(Scene&)>;

}  // namespace eng
