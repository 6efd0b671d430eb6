// A reference to a scene object, its transform or one of its components that cannot dangle.
//
//   eng::Ref<eng::Transform> autobus;          // set like a pointer: autobus = &bus->transform();
//   if (autobus) DOMove(*autobus, to, 3);      // reads as empty once the bus is gone
//
// A Ref keeps the pointer and the id of the object it belongs to, and every read asks the
// engine whether that object still lives: from the moment the object (or a parent) is
// destroyed, the reference is empty, even when a new object later takes the same memory.
// A component reference also checks that the component is still attached to its object.
// Copying is cheap (three words); two references compare equal when they read the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/object.h"

namespace eng {

// True while the object with this address and id is registered and not marked destroyed.
bool objectAlive(const Object* object, std::uint64_t id);

template <class T>
class Ref {
    using Bare = std::remove_const_t<T>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }  // implicit, so wiring code assigns pointers as before
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    void reset(T* p = nullptr) {
        ptr_ = p;
        owner_ = p ? ownerOf(p) : nullptr;
        id_ = owner_ ? owner_->id() : 0;
    }

    // The pointer while its object lives, else null.
    T* get() const { return ptr_ && objectAlive(owner_, id_) && attached() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The id of the object referred to (0 for none); kept after the object is gone.
    std::uint64_t objectId() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    static Object* ownerOf(T* p) {
        if constexpr (std::is_same_v<Bare, Object>) return const_cast<Object*>(p);
        else return &p->object();
    }
    bool attached() const {
        if constexpr (std::is_base_of_v<Component, Bare>) {
            const Component* mine = ptr_;
            for (const auto& c : owner_->components())
                if (c.get() == mine) return true;
            return false;
        } else {
            return true;
        }
    }

    T* ptr_ = nullptr;
    Object* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace eng
