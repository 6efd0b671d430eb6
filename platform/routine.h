// Timed routines: coroutines owned by a component and resumed by the engine once a frame.
//
//   Routine Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); ... }
//   StartCoroutine(Blink());
//
// A routine runs synchronously up to its first co_await when it is started. It ends when
// its body returns, when its owner component is destroyed or its object deactivated, or
// when the owner stops it. `co_await Other()` runs Other to its end and then goes on.
//
// A routine that throws is reported on stderr with its owner's object name; then the
// program stops (EngineOptions::abortOnRoutineError, on in debug builds) or that routine
// alone ends, with the routines it was waiting on.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/coro.h"

namespace eng {

struct WaitState {
    enum Kind { None, Seconds, Frame, Until, Child } kind = None;
    double wakeTime = 0;      // Seconds: resume when the clock reaches it
    long long wakeFrame = 0;  // Frame: resume on this frame or later
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        coro::coroutine_handle<promise_type> child;  // set by co_await Routine
        std::exception_ptr error;                    // what the body threw; read by the engine
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await another routine: it runs to its end first.
    bool await_ready() const noexcept { return !h_; }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> parent) noexcept {
        parent.promise().wait.kind = WaitState::Child;
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// Awaitables. They need the current engine clock, so they are resolved by the engine.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntilTrue {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = WaitState::Until;
        h.promise().wait.until = condition;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitUntilTrue WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace eng
