// Tweens: a value of a target driven from where it is to an end value over a duration.
//
//   DOMove(t, {0, 1.88f, 0}, 3).SetEase(Ease::Linear).OnComplete([&] { ... });
//
// The start value is read when the tween starts (after its delay). A tween is killed with
// its target object. Loops: 2 with Yoyo goes to the end and back.
//
// Timing: a tween made during a frame (or between frames) counts from the next frame's
// update; it ends on the first frame where delay + duration * loops have passed, with the
// exact end value, then calls OnComplete once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/signal.h"

namespace eng {

class Renderer;
class Image;
class AudioSource;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, InSine, OutSine, InOutSine, InCubic, OutCubic, OutBounce, OutElastic };
enum class LoopType { Restart, Yoyo };

float evaluate(Ease ease, float t);  // t in 0..1
constexpr float kBackOvershoot = 1.70158f;

struct TweenData;

// A handle to a tween; stays safe to use after the tween ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenData> d) : d_(std::move(d)) {}
    Tween& SetEase(Ease e);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& SetId(const void* id);
    // Adds a listener to the tween's completion; several parties may each add one, and
    // they run in the order they were added.
    Tween& OnComplete(std::function<void()> fn);
    // The same, for a party that may go away first: it disconnects to stop listening.
    Connection connectComplete(std::function<void()> fn);
    Tween& Pause();  // right after creation: waits until Play
    Tween& Play();
    // Stops the tween; with `complete` it first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    bool active() const;
    bool playing() const;
    float duration() const;
private:
    std::shared_ptr<TweenData> d_;
};

class TweenEngine {
public:
    explicit TweenEngine(Engine& engine) : engine_(engine) {}
    ~TweenEngine();
    // A tween of `target` that sets values via `apply(v)` after `begin()` captured the start.
    // v is the eased progress: 0 at the start value, exactly 1 at the end (back and elastic
    // eases go beyond 0..1 on the way).
    Tween create(Object* target, float duration, std::function<void()> begin, std::function<void(float)> apply);
    // Takes a prepared tween (used by the DO functions).
    Tween add(std::shared_ptr<TweenData> data);
    void update(float dt);
    // The object is going away: its tweens stop without callbacks and never touch it again.
    void killTarget(const Object* target);
    // By target object or id; each returns how many tweens it changed.
    int Play(const void* targetOrId);
    int Pause(const void* targetOrId);
    int Kill(const void* targetOrId, bool complete = false);
    int countActive() const;
    // Seconds until a tween next changes something: 0 while one plays, the rest of the
    // shortest delay while all wait for theirs; paused ones never.
    double idleFor() const;
    int countFor(const void* targetOrId) const;
private:
    template <class Fn> void forMatching(const void* targetOrId, Fn fn);
    Engine& engine_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
    std::vector<std::shared_ptr<TweenData>> added_;
    bool updating_ = false;
};

// A value read through `getter` when the tween starts (after its delay) and written through
// `setter` on the way to `end`. The tween is killed with `target` (null: it belongs to no
// object and runs until it ends, so what the functions touch must outlive it). An empty
// getter or setter makes no tween. Every DO function below is one of these.
//
//   To(obj, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, 0.f, 0.5f);
Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

// Transform tweens.
Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, float to, float duration);
Tween DORotate(Transform& t, Vec3 euler, float duration);  // world, the shortest way
Tween DOLocalRotate(Transform& t, Vec3 euler, float duration);
// Anything drawn (sprites, images, labels, particles...), filled images, audio.
Tween DOColor(Renderer& r, Color to, float duration);
Tween DOFade(Renderer& r, float alpha, float duration);
Tween DOFillAmount(Image& i, float to, float duration);
Tween DOFade(AudioSource& a, float volume, float duration);
// A plain value: the setter gets the eased value from `from` to `to`.
Tween DOValue(Object* target, float from, float to, float duration, std::function<void(float)> set);

}  // namespace eng
