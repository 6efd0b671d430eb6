// A scene: the objects that live together and are replaced together.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

namespace eng {

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

    // Makes an object; with a parent it becomes that parent's last child.
    Object* CreateObject(std::string name, Transform* parent = nullptr);

    // Root objects in their order; every object depth first.
    const std::vector<Object*>& roots() const { return roots_; }
    std::vector<Object*> allObjects() const;
    // The first object with this name, at any depth (active or not).
    Object* Find(const std::string& name) const;

    // While building, components added to objects wait for their Awake until the build ends.
    bool building() const { return building_ > 0; }

private:
    friend class Engine;
    friend class Object;
    friend class Transform;
    void removeRoot(Object* o);
    void addRoot(Object* o);
    std::unique_ptr<Object> take(Object* o);  // releases ownership of one object

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> roots_;
    int building_ = 0;
};

enum class LoadSceneMode { Single };

}  // namespace eng
