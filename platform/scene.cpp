/*
 * Builds and holds a tree of objects. One flat list owns the objects, while the root list and the
 * parent and child links are plain pointers to them, so ownership and place in the tree change
 * separately: take hands an object over without unlinking it.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace eng {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() = default;

Object* Scene::CreateObject(std::string n, Transform* parent) {
    owned_.push_back(std::make_unique<Object>(*this, std::move(n)));
    Object* o = owned_.back().get();
    // A parent from another scene is passed over and the object becomes a root here.
    if (parent && &parent->object().scene() == this) {
        o->parent_ = &parent->object();
        o->parent_->children_.push_back(o);
    } else {
        roots_.push_back(o);
    }
    return o;
}

static void collect(Object* o, std::vector<Object*>& out) {
    out.push_back(o);
    for (Object* c : o->children()) collect(c, out);
}

std::vector<Object*> Scene::allObjects() const {
    std::vector<Object*> out;
    for (Object* r : roots_) collect(r, out);
    return out;
}

Object* Scene::Find(const std::string& n) const {
    // Searches in the order of owned_, not depth first, which decides between equal names.
    for (auto& o : owned_)
        if (o->name == n && !o->destroyed()) return o.get();
    return nullptr;
}

void Scene::removeRoot(Object* o) { roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end()); }
void Scene::addRoot(Object* o) { roots_.push_back(o); }

std::unique_ptr<Object> Scene::take(Object* o) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->get() == o) {
            std::unique_ptr<Object> out = std::move(*it);
            owned_.erase(it);
            return out;
        }
    }
    return nullptr;
}

}  // namespace eng
