// Signals: a list of listeners, called in the order they connected.
//
//   eng::Signal<Scene&, LoadSceneMode> loaded;
//   eng::Connection c = loaded.connect([](Scene& s, LoadSceneMode) { ... });
//   loaded.emit(scene, LoadSceneMode::Single);
//   c.disconnect();
//
// Connecting and disconnecting while the signal emits is safe: a listener connected then is
// first called by the next emit; one disconnected then is not called again, not even later
// in the same emit. A listener may destroy the signal that calls it. A Connection outlives
// its signal harmlessly; a ScopedConnection disconnects when it goes away, so a component
// that keeps one as a member stops listening when it is destroyed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}

    void disconnect() {
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotBase> slot_;
};

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection& operator=(Connection c) {
        c_.disconnect();
        c_ = std::move(c);
        return *this;
    }
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection())) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, Connection());
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }

    void disconnect() { c_.disconnect(); }
    bool connected() const { return c_.connected(); }

private:
    Connection c_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // An empty function connects nothing (the connection reads as disconnected).
    Connection connect(Listener fn) {
        if (!fn) return {};
        if (!state_) state_ = std::make_shared<State>();
        prune(*state_);
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        state_->slots.push_back(slot);
        return Connection(std::weak_ptr<detail::SlotBase>(slot));
    }

    // Calls every listener connected when the emit began and still connected when its turn comes.
    void emit(Args... args) const {
        if (!state_) return;
        std::shared_ptr<State> keep = state_;  // a listener may destroy this signal
        std::vector<std::shared_ptr<Slot>> now = keep->slots;
        for (const auto& s : now)
            if (s->connected) s->fn(args...);
        prune(*keep);
    }
    void operator()(Args... args) const { emit(args...); }

    void disconnectAll() {
        if (!state_) return;
        for (auto& s : state_->slots) s->connected = false;
        state_->slots.clear();
    }
    // Listeners connected now.
    std::size_t size() const {
        std::size_t n = 0;
        if (state_)
            for (const auto& s : state_->slots) n += s->connected;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Slot : detail::SlotBase {
        Listener fn;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    static void prune(State& st) {
        auto& v = st.slots;
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::shared_ptr<Slot>& s) { return !s->connected; }),
                v.end());
    }
    std::shared_ptr<State> state_;
};

}  // namespace eng
